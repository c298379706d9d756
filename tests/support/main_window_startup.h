// The program state as the start-up leaves it before the main window is built, for the main
// window tests and the programs that show the main window under X: texts, fonts, system colours,
// settings read from a settings file of the test's own, and a copy of a database opened as the
// main database.
#pragma once

#include <string>

namespace testsupport {

// Writes `text` as the settings file of the test program and makes it the file in use.
void UseSettingsText(const std::string& text);

// Resets the program state as a fresh start-up does just before the main window is built, with
// the settings of `settingsText` (a settings file's text): texts built in, fonts loaded, system
// colours read and the start-up settings read.
void PrepareStartup(const std::string& settingsText);

// Opens a copy of the database file `database` as the main database, in the test program's
// scratch folder, with its control row read. Returns 1 when it is open, 0 when the file is
// missing or does not open.
int OpenDatabaseCopy(const std::string& database);

// Prepares the start-up with `settingsText`, opens a copy of the sample database and builds the
// main window. Returns 1 when the main window stands on the open copy, 0 when the copy did not
// open (the window is built all the same).
int BuildMainWindowOnSampleCopy(const std::string& settingsText);

}  // namespace testsupport
