// The process-wide state records.
#include "frame/program_state.h"

// Defines the state records that the whole program shares, with one function that puts them back
// to their start values.
MainWindowLayoutRecord MainWindowLayout;
ConfigSettingsRecord ConfigSettings;
StartupSettingsRecord StartupSettings;
SessionStateRecord SessionState;
DatabaseFilesRecord DatabaseFiles;

std::array<int, 5> OpenDatabases{};
std::array<int, 4> PictureLibraryAvailable{};
std::array<std::int64_t, 4> LibraryPictureCounts{};
std::array<std::int64_t, PlantHistorySize> PlantHistory{};

void ResetProgramState()
{
    MainWindowLayout = MainWindowLayoutRecord{};
    ConfigSettings = ConfigSettingsRecord{};
    StartupSettings = StartupSettingsRecord{};
    // Assigning a fresh record restores member defaults other than zero, such as -1 for
    // ListDetailTab.
    SessionState = SessionStateRecord{};
    DatabaseFiles = DatabaseFilesRecord{};
    OpenDatabases.fill(0);
    PictureLibraryAvailable.fill(0);
    LibraryPictureCounts.fill(0);
    PlantHistory.fill(0);
}
