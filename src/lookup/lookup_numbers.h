// Numbered objects of the lookup tables: the controls of the lookup maintenance panel in the side
// panel of the main window (its container and close icon are in mainwindow/mainwindow_numbers.h),
// the controls of the select-colour window, and the images both draw.
#pragma once

// ---- Windows ----
constexpr int WindowSelectColour = 24;

// ---- Window 0: the lookup maintenance panel ----
constexpr int ControlMaintFamiliesButton = 525;
constexpr int ControlMaintOriginButton = 526;
constexpr int ControlMaintColourButton = 527;
constexpr int ControlMaintTypesButton = 528;
constexpr int ControlMaintHabitButton = 529;
constexpr int ControlMaintLeafButton = 530;
constexpr int ControlMaintAdd = 531;
constexpr int ControlMaintEdit = 532;
constexpr int ControlMaintSave = 533;
constexpr int ControlMaintDelete = 534;
constexpr int ControlMaintColourSample = 535;
constexpr int ControlMaintIncludedIn1Combo = 536;
constexpr int ControlMaintIncludedIn2Combo = 537;
constexpr int ControlMaintList = 538;
constexpr int ControlMaintComment = 539;
constexpr int ControlMaintName = 540;
constexpr int ControlMaintColourCode = 541;
constexpr int ControlMaintIncludedIn1 = 542;
constexpr int ControlMaintIncludedIn2 = 543;
constexpr int ControlMaintHeading = 544;
constexpr int ControlMaintListLabel = 545;
constexpr int ControlMaintCommentLabel = 546;
constexpr int ControlMaintNameLabel = 547;
constexpr int ControlMaintColourCodeLabel = 548;
constexpr int ControlMaintSampleLabel = 549;
constexpr int ControlMaintIncludedIn1Label = 550;
constexpr int ControlMaintIncludedIn2Label = 551;
constexpr int ControlMaintStamp = 552;
constexpr int ControlMaintByCode = 554;
constexpr int ControlMaintAlphabetic = 555;

// ---- Window 24: the select-colour window ----
constexpr int ControlColourChoiceCombo = 588;
constexpr int ControlColourCancel = 589;
constexpr int ControlColourOK = 590;
constexpr int ControlColourMarker = 591;

// ---- Images ----
constexpr int ImageMaintFamilies = 49;
constexpr int ImageMaintOrigin = 50;
constexpr int ImageMaintColour = 51;
constexpr int ImageMaintHabit = 52;
constexpr int ImageMaintLeaf = 53;
constexpr int ImageMaintTypes = 54;
constexpr int ImageColourSample = 55;
constexpr int ImageIconOrigin = 69;
constexpr int ImageIconFamilies = 70;
constexpr int ImageIconColour = 71;
constexpr int ImageIconHabit = 72;
constexpr int ImageIconLeaf = 73;
constexpr int ImageIconTypes = 76;
constexpr int ImageColourSwatches = 77;
