// Switching the database files in use for the ones chosen in the open-database dialog, and the
// steps that the switch shares with the compaction: the current plant kept in the control row and
// the detaching of the picture library files.
#pragma once

#include <string>

// The path in use of picture library `library` (1 to 3): DatabaseFiles.PictureLib1 to 3.
std::string& LibraryFilePath(int library);

// The path that library `library` (1 to 3) had before the switch.
std::string& PreviousLibraryFilePath(int library);

// Writes CurrentPlantName and CurrentListName into the control row of DbMain. Returns 1 when the
// statement ran, else 0.
int SaveCurrentPlantInControlRow();

// Detaches library `library` (1 to 3), attached from a file of its own, from DbMain. Returns 1
// when it is detached, 0 when the DETACH failed (the file stays attached).
int DetachLibraryFile(int library);

// Applies the files now held in DatabaseFiles (the ones before the switch in the Previous…
// paths): lets the subsystems close what shows data of the old files, writes the current plant
// and list into the old main file, detaches and stamps the old library files and closes and stamps
// the old main file, then opens the new files, lets the subsystems fill and show them again and
// shows the picture count in the status bar. A file is stamped only once it is closed: a library
// whose DETACH failed stays attached, unstamped, until the main file closes, and is stamped then.
// The settings file gets the new paths only once they opened (the opening writes them). When the
// new files cannot be opened and the user gives up, the program ends. Returns 0.
int SwitchDatabases();
