// The numbered objects of the main window: the controls of its frame and button panel (one
// numbering across all windows), the containers of the views and the containers and close icons
// of the panes it lays out and closes for other subsystems, its views and the numbered
// application images, grouped by window and listed in the order the main window's tables give
// them. The window itself and the fonts are the frame's (window_numbers.h, frame_numbers.h).
#pragma once

#include "frame/frame_numbers.h"
#include "frame/window_numbers.h"

// ---- Window 0: frame controls ----
constexpr int ControlBottomPanel = 0;
constexpr int ControlButtonPanel = 1;
constexpr int ControlSidePanel = 2;
constexpr int ControlWorkArea = 3;
constexpr int ControlThumbnailStrip = 4;
constexpr int ControlSplitterH1 = 5;
constexpr int ControlSplitterH2 = 6;
constexpr int ControlSplitterV = 7;
constexpr int ControlMainTabBar = 8;

// ---- Window 0: button panel (number 23 is not used) ----
constexpr int ControlButtonAdd = 9;
constexpr int ControlButtonEdit = 10;
constexpr int ControlButtonDelete = 11;
constexpr int ControlButtonFind = 12;
constexpr int ControlButtonAddToList = 13;
constexpr int ControlButtonAddPicture = 14;
constexpr int ControlButtonReferences = 15;
constexpr int ControlButtonPlantList = 16;
constexpr int ControlButtonManagePictures = 17;
constexpr int ControlButtonSlideShow = 18;
constexpr int ControlButtonHelp = 19;
constexpr int ControlButtonExit = 20;
constexpr int ControlPanelCollapse = 21;
constexpr int ControlPanelEdge = 22;
constexpr int ControlPanelLogo = 24;
constexpr int ControlVersionText = 25;

// ---- Window 0: view containers ----
constexpr int ControlPlantPage = 35;
constexpr int ControlDataView = 122;
constexpr int ControlSelectView = 260;

// ---- Window 0: panes built by other subsystems (the containers, close icons and parts the frame
// lays out and closes; their other controls are in each subsystem's numbers header) ----
// Plant-list panel of the side panel.
constexpr int ControlListPanel = 358;
constexpr int ControlListPanelClose = 359;
// List detail (view 4).
constexpr int ControlListDetailClose = 383;
constexpr int ControlListDetailPage = 384;
// Selector results (view 6).
constexpr int ControlResultsClose = 355;
constexpr int ControlResultsPane = 397;
constexpr int ControlResultsList = 398;
constexpr int ControlResultsTitle = 399;
// References (view 5).
constexpr int ControlReferencesPane = 400;
constexpr int ControlReferencesClose = 403;
// Picture maintenance (view 3).
constexpr int ControlPictureMaint = 453;
constexpr int ControlPicMaintClose = 475;
// Lookup maintenance panel of the side panel (its members 525 to 555 belong to that panel).
constexpr int ControlMaintPanel = 524;
constexpr int ControlMaintPanelClose = 553;

// ---- Views: the data value of each view's tab in the main tab bar ----
constexpr int ViewPlantPage = 0;
constexpr int ViewDataView = 1;
constexpr int ViewSelectPlants = 2;
constexpr int ViewPictureMaintenance = 3;
constexpr int ViewListDetail = 4;
constexpr int ViewReferences = 5;
constexpr int ViewSelectorResults = 6;
constexpr int ViewCount = 7;

// ---- Images (32, 78 and 91 are not used) ----
// Made by LoadAppImages, in the order it makes them.
constexpr int ImageCloseIcons = 33;
constexpr int ImageIconAdd = 56;
constexpr int ImageIconDelete = 58;
constexpr int ImageIconEdit = 59;
constexpr int ImageIconReferences = 62;
constexpr int ImageIconHelp = 65;
constexpr int ImageIconList = 67;
constexpr int ImageIconPictures = 66;
constexpr int ImageIconSave = 74;
constexpr int ImageIconSlideShow = 75;
constexpr int ImageIconKeyvella = 60;
constexpr int ImageIconOptions = 68;
constexpr int ImageIconFind = 61;
constexpr int ImageIconAddToList = 57;
constexpr int ImageCharPoisonous = 85;
constexpr int ImageCharScented = 88;
constexpr int ImageCharSpiny = 90;
constexpr int ImageCharEdible = 79;
constexpr int ImageCharInvasive = 80;
constexpr int ImageCharMedicinal = 81;
constexpr int ImageLevel = 89;
constexpr int ImageNavFirst = 4;
constexpr int ImageNavPrevious = 5;
constexpr int ImageNavNext = 6;
constexpr int ImageNavLast = 7;
constexpr int ImageIconRunBack = 63;
constexpr int ImageIconRunForward = 64;
constexpr int ImageColourButton = 31;
constexpr int ImageTabPlantPage = 2;
constexpr int ImageTabDataView = 1;
constexpr int ImageTabSelect = 3;
constexpr int ImageTickOff = 11;
constexpr int ImageTickOn = 10;
constexpr int ImageFaceCancel = 15;
constexpr int ImageFaceSave = 16;
constexpr int ImageRefsNone = 86;
constexpr int ImageRefsSome = 87;
// Made by other builders.
constexpr int ImageHistoryBack = 8;
constexpr int ImageHistoryForward = 9;
constexpr int ImageFaceAdd = 12;
constexpr int ImageFaceEdit = 13;
constexpr int ImageFaceDelete = 14;
constexpr int ImageSwatchLeaf = 17;
constexpr int ImageSwatchFlower = 18;
constexpr int ImageSwatchFruit = 19;
constexpr int ImageSwatchStem = 20;
constexpr int ImageNoteTabFirst = 34;  // 34 to 48: the faces of the five note tabs
constexpr int ImageNoteTabLast = 48;
constexpr int ImageStatusAddMode = 92;
constexpr int ImageStatusEditMode = 93;
