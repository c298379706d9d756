// Helpers of the main window tests and of the program that shows the main window under X: the
// program state as the start-up leaves it before the main window is built (texts, fonts, system
// colours, settings read from a settings file of the test's own).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "platform/system_colours.h"
#include "runtime/application.h"
#include "runtime/fonts.h"
#include "runtime/windows.h"

namespace mwtest {

// The start-up's font table.
inline void LoadFontTable()
{
    struct Entry { int number; const char* face; double points; int flags; };
    static const Entry fonts[] = {
        {FontArial7, "Arial", 7, 0},          {FontArial8Bold, "Arial", 8, runtime::FontBold},
        {FontArial10Bold, "Arial", 10, runtime::FontBold}, {FontArial12Bold, "Arial", 12, runtime::FontBold},
        {FontArial16Bold, "Arial", 16, runtime::FontBold}, {FontSmall7, "Small Fonts", 7, 0},
        {FontSmall7Bold, "Small Fonts", 7, runtime::FontBold}, {FontMarlett12, "Marlett", 12, 0},
        {FontTahoma7Bold, "Tahoma", 7, runtime::FontBold}, {FontTahoma8, "Tahoma", 8, 0},
        {FontTahoma9, "Tahoma", 9, 0},        {FontTahoma10, "Tahoma", 10, 0},
        {FontTahoma10Bold, "Tahoma", 10, runtime::FontBold}, {FontVerdana8, "Verdana", 8, 0},
        {FontVerdana8Bold, "Verdana", 8, runtime::FontBold}, {FontVerdana9, "Verdana", 9, 0},
        {FontVerdana9Edit, "Verdana", 9, 0},  {FontVerdana9Bold, "Verdana", 9, runtime::FontBold},
        {FontVerdana10, "Verdana", 10, 0}};
    for (const Entry& f : fonts)
        runtime::LoadFont(f.number, f.face, f.points, f.flags);
}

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
    LoadLanguage("");
    LoadFontTable();
    SessionState.ColourBtnFace = platform::SystemColour(platform::ColourBtnFace);
    SessionState.ColourBtnShadow = platform::SystemColour(platform::ColourBtnShadow);
    SessionState.Colour3DDkShadow = platform::SystemColour(platform::Colour3DDkShadow);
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
