// Numbered controls of the data import window (window 9), the extract window (window 6) and the
// deletions journal window (window 4).
#pragma once

// ---- Windows ----
constexpr int WindowDeletesLog = 4;
// Also the key under which exchange_subsystem.cpp finds the help page of the window.
constexpr int WindowExtract = 6;
constexpr int WindowImportData = 9;

// ---- Window 9: Import data ----
constexpr int ControlImportBrowse = 646;
// Calls such as GetControlText and SetControlState take a control number without its window, so
// the controls of all windows share one range and a number must not be used twice. Each group for
// the three libraries is a run in library order: 647 to 649, 654 to 656 and 667 to 669.
constexpr int ControlImportLib1Change = 647;
constexpr int ControlImportLib2Change = 648;
constexpr int ControlImportLib3Change = 649;
constexpr int ControlImportClose = 650;
constexpr int ControlImportHelp = 651;
constexpr int ControlImportNow = 652;
constexpr int ControlImportDeletes = 653;
constexpr int ControlImportLib1Check = 654;
constexpr int ControlImportLib2Check = 655;
constexpr int ControlImportLib3Check = 656;
constexpr int ControlImportCurrentFrame = 657;
constexpr int ControlImportSourceFrame = 658;
constexpr int ControlImportActionsFrame = 659;
constexpr int ControlImportAll = 660;
constexpr int ControlImportOnlyNew = 661;
constexpr int ControlImportNewer = 662;
constexpr int ControlImportUserModProtect = 663;
constexpr int ControlImportUserModAsk = 664;
constexpr int ControlImportProgress = 665;
constexpr int ControlImportSourcePath = 666;
constexpr int ControlImportLib1Path = 667;
constexpr int ControlImportLib2Path = 668;
constexpr int ControlImportLib3Path = 669;
constexpr int ControlImportBanner = 671;
constexpr int ControlImportAssociatedLabel = 672;
constexpr int ControlImportStatusText = 673;
constexpr int ControlImportResultText = 674;

// ---- Window 6: Extract plant data ----
constexpr int ControlExtractBrowse = 613;
constexpr int ControlExtractHelp = 614;
constexpr int ControlExtractClose = 615;
constexpr int ControlExtractStart = 616;
constexpr int ControlExtractIncludePics = 617;
constexpr int ControlExtractIncludeRefs = 618;
constexpr int ControlExtractIncludeLists = 619;
constexpr int ControlExtractIncludeDeletes = 620;
constexpr int ControlExtractList = 621;
constexpr int ControlExtractSelectFrame = 622;
constexpr int ControlExtractCopyNew = 623;
constexpr int ControlExtractCopyListed = 624;
// StartExtractProgress sets its maximum to the number of rows counted beforehand, at least 1, and
// then shows it from zero.
constexpr int ControlExtractProgress = 625;
// RunExtract trims blanks from this text; when nothing is left, no extract starts.
constexpr int ControlExtractFilePath = 626;
// Emptied when a run starts and filled with the row total only after success.
constexpr int ControlExtractResultText = 627;
constexpr int ControlExtractStepText = 628;
constexpr int ControlExtractBanner = 629;

// ---- Window 4: Journal of deleted records ----
constexpr int ControlDeletesLogClearAll = 716;
constexpr int ControlDeletesLogClose = 717;
// The list numbers run against the tab order: 718 belongs to tab 2, 719 to tab 1 and 720 to tab 0.
// Go through kJournals to get from a tab to its list.
constexpr int ControlDeletesLogListDeletes = 718;
constexpr int ControlDeletesLogPictureDeletes = 719;
constexpr int ControlDeletesLogPlantDeletes = 720;
constexpr int ControlDeletesLogTabBar = 722;
