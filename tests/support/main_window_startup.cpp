// Start-up state and sample database copies for the main window tests.
#include "support/main_window_startup.h"

#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/record_sets.h"
#include "runtime/application.h"
#include "runtime/windows.h"
#include "support/file_bytes.h"
#include "support/sample_database.h"
#include "support/scratch_folder.h"

#include <cstdint>
#include <filesystem>

namespace testsupport {

// Brings the program to a fresh start-up state and builds the main window on a scratch copy of a
// database. PrepareStartup comes first, then the copy is opened, then the window is built. The
// window is built even when no database could be opened, and the returned 0 tells the caller so.
void UseSettingsText(const std::string& text)
{
    const std::string path = ProgramScratchFolder() + "Florivane.prefs";
    WriteBytes(path, text);
    DatabaseFiles.PrefsFile = path;
}

void PrepareStartup(const std::string& settingsText)
{
    runtime::EnsureApplication();
    // Window and connection left by an earlier test are closed before the state behind them is
    // reset.
    runtime::CloseWindow(WindowMain);
    CloseDatabaseConnection(DbMain);
    ResetProgramState();
    ResetMainWindowState();
    ResetRecordSets();
    UseProgramSubsystems();
    LoadLanguage("");
    LoadFonts();
    ReadSystemColours();
    // Has to come before ReadStartupSettings, which would otherwise run with the settings path not
    // yet pointing at this text.
    UseSettingsText(settingsText);
    std::int64_t pictureX = 0;
    std::int64_t pictureY = 0;
    ReadStartupSettings(pictureX, pictureY);
}

int OpenDatabaseCopy(const std::string& database)
{
    // An empty name or a missing file ends here, before PlantDataBase is changed.
    if (database.empty() || !std::filesystem::exists(database))
        return 0;
    const std::string copy = ProgramScratchFolder() + "Florivane.gvb2";
    // Replaces the copy of an earlier call, so changes made by one test reach neither the next one
    // nor the source file.
    std::filesystem::copy_file(database, copy, std::filesystem::copy_options::overwrite_existing);
    DatabaseFiles.PlantDataBase = copy;
    if (!OpenMainDatabase())
        return 0;
    ReadControlRecord();
    return 1;
}

int BuildMainWindowOnSampleCopy(const std::string& settingsText)
{
    PrepareStartup(settingsText);
    const int open = OpenDatabaseCopy(SampleDatabaseFile());
    BuildMainWindow();
    return open;
}

}  // namespace testsupport
