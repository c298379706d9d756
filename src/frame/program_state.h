// The process-wide state records of Florivane2 (`ProgramState`): plain records that live for the
// whole process, zero or empty at start, given their start values by the start-up and the
// main-window builder. Every part of the program reaches them directly.
// The state of one subsystem alone lives with that subsystem.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Geometry of the main window and the state of its splitters.
struct MainWindowLayoutRecord {
    std::int64_t MainWinX = 0, MainWinY = 0;  // position of window 0
    std::int64_t MainWinW = 0, MainWinH = 0;  // inner size while not maximised
    std::int64_t WinMax = 0;                  // window 0 is maximised
    std::int64_t DraggingSplitH1 = 0, DraggingSplitH2 = 0, DraggingSplitV = 0;
    std::int64_t GrabOffsetH1 = 0, GrabOffsetH2 = 0, GrabOffsetV = 0;
    std::int64_t MainSplitH1 = 0;       // y of splitter bar 5
    std::int64_t MainSplitH2 = 0;       // y of splitter bar 6
    std::int64_t MainSplitV = 0;        // x of splitter bar 7
    std::int64_t ThumbStripHeight = 0;  // default height of the thumbnail strip
    std::int64_t StatusBarHeight = 0;   // 0 while hidden
    std::int64_t ToolBarHeight = 0;     // 0 while hidden
};

// The settings of group `Config`; each field bears the name of its settings key.
struct ConfigSettingsRecord {
    std::string Language;
    std::int64_t Portable = 0;
    std::int64_t SmallScreen = 0;
    std::int64_t Toolbar = 0;
    std::int64_t Statusbar = 0;
    std::int64_t StartTab = 0;
    std::int64_t DefaultTab = 0;
    std::int64_t AllowListDups = 0;
    std::int64_t ConvShow = 0;
    std::int64_t ConvTips = 0;
    std::int64_t Imperial = 0;
    std::int64_t Fahrenheit = 0;
    std::int64_t SelectCultivars = 0;
    std::int64_t SelectNearColours = 0;
    std::int64_t SelectSynonyms = 0;
    std::int64_t SmallThumbnails = 0;
    std::int64_t PicAutoClose = 0;
    std::int64_t SizePictures = 0;
    std::int64_t PicShow1st = 0;
    std::int64_t DataBackColour = 13565439;  // 0xBBGGRR; 0xCEFDFF until the settings are read
    std::string Tagline;
    std::string Taglink;
};

// Start-up values of group `Config` kept apart from ConfigSettings: read at start-up only.
struct StartupSettingsRecord {
    std::int64_t SkipSplash = 0;  // no splash window
    std::int64_t MenuPanel = 0;   // 0 collapses the button panel after the main window is built
};

// The state of the interactive session.
struct SessionStateRecord {
    std::int64_t CurrentView = 0;  // 0 plant page … 6 selector results
    std::int64_t InstanceSemaphore = 0;  // the single-instance lock
    std::int64_t ColourBtnFace = 0;
    std::int64_t Colour3DDkShadow = 0;
    std::int64_t ColourBtnShadow = 0;
    std::int64_t DBRelease = 0;  // DBRelease of the Control row; -9999 marks an extract file
    std::int64_t CompanionProgram = 0;  // process id of the Keyvella started by this program, 0 none
    std::int64_t PlantHistoryPosition = 0;
    std::int64_t ReferencesPanelShown = 0;
    std::int64_t ResultsPanelShown = 0;
    std::int64_t ListDetailTab = -1;          // -1 while absent; 0 is a valid position
    std::int64_t PictureMaintenanceTab = -1;  // -1 while absent
    std::int64_t ReferencesTab = -1;          // -1 while absent
    std::int64_t ResultsTab = -1;             // -1 while absent
    std::int64_t ThemeActive = 0;
    std::string CurrentListName;
    std::string CurrentPlantName;
    std::string RecordLabel;
    std::string ReleaseLabel;
    std::string DecimalSeparator;
    std::string ThousandSeparator;
};

// File paths.
struct DatabaseFilesRecord {
    std::string PlantDataBase;
    std::string PictureLib1, PictureLib2, PictureLib3;
    std::string PreviousPlantDataBase;
    std::string PreviousPictureLib1, PreviousPictureLib2, PreviousPictureLib3;
    std::string PrefsFile;  // the settings file in use
    std::string HelpFile;
};

extern MainWindowLayoutRecord MainWindowLayout;
extern ConfigSettingsRecord ConfigSettings;
extern StartupSettingsRecord StartupSettings;
extern SessionStateRecord SessionState;
extern DatabaseFilesRecord DatabaseFiles;

// Database state kept by the opening of the main database.
// [0] the main database is open and valid; [1..3] library n is attached from a file of its own;
// [4] belongs to the data import.
extern std::array<int, 5> OpenDatabases;
// [1..3]: the tables of library n can be used (inside the main file or attached).
extern std::array<int, 4> PictureLibraryAvailable;
// [1..3]: rows of the index table of library n.
extern std::array<std::int64_t, 4> LibraryPictureCounts;

// The visited-plants history: Plant_Master rowids, index 0 the newest, -1 an empty entry.
constexpr int PlantHistorySize = 202;
extern std::array<std::int64_t, PlantHistorySize> PlantHistory;

// Puts every record above back to its start value (zero or empty, the optional-tab positions -1,
// DataBackColour 0xCEFDFF). Used at process start and by tests.
void ResetProgramState();
