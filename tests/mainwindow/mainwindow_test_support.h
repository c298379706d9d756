// Helpers of the main window tests and of the program that shows the main window under X: the
// program state as the start-up leaves it before the main window is built (texts, fonts, system
// colours, settings read from a settings file of the test's own).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/record_sets.h"
#include "runtime/application.h"
#include "runtime/windows.h"

namespace mwtest {

// A scratch folder of the test process.
inline std::string ScratchFolder()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mainwindow_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

// Writes `text` as the settings file of the test and makes it the file in use.
inline void UseSettingsText(const std::string& text)
{
    const std::string path = ScratchFolder() + "Florivane.prefs";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    DatabaseFiles.PrefsFile = path;
}

// The program state as the start-up leaves it just before the main window is built, with the
// settings of `settingsText` (a settings file's text): state reset, texts built in, fonts
// loaded, system colours read and the start-up settings read.
inline void PrepareStartup(const std::string& settingsText)
{
    runtime::EnsureApplication();
    runtime::CloseWindow(WindowMain);
    CloseDatabaseConnection(DbMain);
    ResetProgramState();
    ResetMainWindowState();
    ResetRecordSets();
    UseProgramSubsystems();
    LoadLanguage("");
    LoadFonts();
    ReadSystemColours();
    UseSettingsText(settingsText);
    std::int64_t pictureX = 0;
    std::int64_t pictureY = 0;
    ReadStartupSettings(pictureX, pictureY);
}

// Opens a copy of the database file `database` (the sample database of the program folder) as
// the main database in the scratch folder, with its control row read. Returns 1 when it is open.
inline int OpenDatabaseCopy(const std::string& database)
{
    if (database.empty() || !std::filesystem::exists(database))
        return 0;
    const std::string copy = ScratchFolder() + "Florivane.gvb2";
    std::filesystem::copy_file(database, copy, std::filesystem::copy_options::overwrite_existing);
    DatabaseFiles.PlantDataBase = copy;
    if (!OpenMainDatabase())
        return 0;
    ReadControlRecord();
    return 1;
}

}  // namespace mwtest
