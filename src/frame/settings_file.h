// Where the settings file "Florivane.prefs" is found or made: the program folder, then (unless in
// portable mode) the per-user and the all-users settings folders, then, with the user's consent,
// a new file in the program folder.
#pragma once

#include <string>

// The settings file of the program folder: program folder + "Florivane.prefs".
std::string ProgramFolderPrefsFile();

// The per-user and all-users copies: the settings folder + "Marrowick/Florivane2/Florivane.prefs".
std::string PerUserPrefsFile();
std::string AllUsersPrefsFile();

// Settles DatabaseFiles.PrefsFile when not in portable mode: the program folder file when it holds
// at least one byte, else the per-user copy, else the all-users copy; else asks the user whether
// to make a new, empty settings file in the program folder and makes it. Returns 1 when PrefsFile
// names a settings file, 0 when the program must end (the user said No, or the file could not be
// made, which has been reported).
int LocatePreferencesFile();

// The settings step of the start-up: PrefsFile becomes the program folder file; when that holds
// at least one byte and opens, its `Portable` is read into ConfigSettings; when not portable,
// LocatePreferencesFile settles the file. The file in use is registered as a file in use, so it
// is never stamped or replaced as a database file. The file in use is read once and held in
// memory for the readers of the start-up, until EndStartupSettingsReads. Returns 1, or 0 when
// the program must end.
int SetUpPreferencesFile();

// Ends the start-up's reading of the settings file: later readers and writers open the file on
// disk again.
void EndStartupSettingsReads();
