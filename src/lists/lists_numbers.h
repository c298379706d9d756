// The numbered objects of the plant lists: the manage-lists window and the list entry window with
// their controls, the controls of the plant-list panel and the title of the list-detail view.
// The list panel's container and close icon and the list-detail view's page and close icon are the
// main window's (mainwindow_numbers.h), which lays them out.
#pragma once

// ---- Windows ----
constexpr int WindowExportList = 5;
constexpr int WindowImportList = 8;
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

// ---- Window 0: plant-list panel of the side panel (its container 358 and close icon 359 are the
// main window's) ----
constexpr int ControlListChooseIcon = 368;
constexpr int ControlListChooseTitle = 363;
constexpr int ControlListName = 364;
constexpr int ControlListPlants = 366;
constexpr int ControlListChooser = 367;
constexpr int ControlListCount = 365;
constexpr int ControlListManage = 360;
constexpr int ControlListNew = 361;
constexpr int ControlListDetail = 362;

// ---- Window 0: list-detail view (view 4) ----
constexpr int ControlListDetailList = 381;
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

// ---- Window 5: plant-list export ----
constexpr int ControlExportListBrowse = 601;
constexpr int ControlExportListClose = 602;
constexpr int ControlExportListHelp = 603;
constexpr int ControlExportListNow = 604;
constexpr int ControlExportListFormatFrame = 605;
constexpr int ControlExportListDone = 606;
constexpr int ControlExportListStatus = 607;
constexpr int ControlExportListBanner = 609;
constexpr int ControlExportListFile = 610;
constexpr int ControlExportListSimple = 611;
constexpr int ControlExportListCSV = 612;

// ---- Window 8: plant-list import ----
constexpr int ControlImportListBrowse = 630;
constexpr int ControlImportListClose = 631;
constexpr int ControlImportListHelp = 632;
constexpr int ControlImportListNow = 633;
constexpr int ControlImportListSourceFrame = 634;
constexpr int ControlImportListDone = 635;
constexpr int ControlImportListStatus = 636;
constexpr int ControlImportListTargetLabel = 637;
constexpr int ControlImportListAdded = 638;
constexpr int ControlImportListSourceLabel = 639;
constexpr int ControlImportListBanner = 640;
constexpr int ControlImportListFile = 641;
constexpr int ControlImportListSourceList = 642;
constexpr int ControlImportListTarget = 643;
constexpr int ControlImportListTextFile = 644;
constexpr int ControlImportListDBFile = 645;
