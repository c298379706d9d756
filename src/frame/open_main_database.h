// Opening the main database file as connection DbMain with its three picture libraries (inside
// the main file or attached from files of their own as PicLib1 to PicLib3), reading its control
// row, and the caption by which a library file is shown.
#pragma once

#include <string>

// The filter of the requesters that choose a main database or a picture library file.
constexpr const char* DatabaseFileFilter = "Florivane database (*.gvb2,*.gvbm)|*.gvb2;*.gvbm|All files(*.*)|*.*";

// Set to 1 by the open-database dialog while it applies a new main file without new libraries:
// the opening then takes the library paths recorded in the new file's control row.
extern int UseRecordedLibraryPaths;

// Called, when set, before every question or message that opening the databases shows, so that
// the splash window never hides one.
extern void (*BeforeDatabaseQuestion)();

// Opens DatabaseFiles.PlantDataBase as DbMain after removing its kind stamp, checks its structure
// (Plant_Master with all its columns, Control, Leaf and at least 15 tables), finds or attaches the
// three picture libraries (asking to browse for or skip a missing one), records the paths in use in the
// settings file and the control row, and loads the plant history. A main file that cannot be
// used is reported and the user may browse for another. Returns 1 when the main database is open
// and valid, 0 when the user gave up (the caller ends the program). Paths are used trimmed of
// blanks, as the kind stamp uses them, and relative paths name files of the program folder.
int OpenMainDatabase();

// Reads Current_PlantName, Current_List and DBRelease of the control row of DbMain into
// SessionState (empty values when there is no row; nothing changes when the query cannot run).
// Returns 0.
int ReadControlRecord();

// `path` when it is not empty; otherwise "   no attached file for Picture Library n" in the
// current language.
std::string FormatLibraryFileCaption(int library, const std::string& path);

// `path` made relative to the program folder when portable mode is on and it lies inside the
// program folder (exact comparison of the start); otherwise `path` unchanged.
std::string StoredDatabasePath(const std::string& path);
