// The numbered objects of the plant lists: the manage-lists window and the list entry window with
// their controls, and the title of the list-detail view. The list panel's controls and the
// list-detail view's page, grid and close icon are the main window's (mainwindow_numbers.h).
#pragma once

// ---- Windows ----
constexpr int WindowManageLists = 10;
constexpr int WindowPlantListEdit = 12;

// ---- Window 10: choosing, creating, renaming, copying and deleting lists ----
constexpr int ControlManageListsDelete = 369;
constexpr int ControlManageListsClose = 370;
constexpr int ControlManageListsOK = 371;
constexpr int ControlManageListsRename = 372;
constexpr int ControlManageListsCopy = 373;
constexpr int ControlManageListsChooseFrame = 374;
constexpr int ControlManageListsRenameFrame = 375;
constexpr int ControlManageListsNamesOnly = 376;
constexpr int ControlManageListsAllData = 377;
constexpr int ControlManageListsNewName = 378;
constexpr int ControlManageListsChoice = 379;
constexpr int ControlManageListsExisting = 380;

// ---- Window 0: list-detail view (view 4) ----
constexpr int ControlListDetailTitle = 382;

// ---- Window 12: one list entry's details ----
constexpr int ControlListEntryCancel = 385;
constexpr int ControlListEntrySave = 386;
constexpr int ControlListEntrySize = 387;
constexpr int ControlListEntryQuantity = 388;
constexpr int ControlListEntryLocation = 389;
constexpr int ControlListEntryPlanRef = 390;
constexpr int ControlListEntryLatitude = 391;
constexpr int ControlListEntryLongitude = 392;
constexpr int ControlListEntryElevation = 393;
constexpr int ControlListEntryNotes = 394;
constexpr int ControlListEntryCost = 395;
constexpr int ControlListEntryPlant = 396;
