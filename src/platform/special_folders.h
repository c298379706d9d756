// Folders the program finds on this system: the per-user and all-users settings folders, the
// program's own file and folder, and the system's temporary folder. Every path ends in "/".
// Read by start-up (settings file location), restart, help and the portable lookups.
#pragma once

#include <string>

namespace platform {

// The per-user settings folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config. Ends in "/". Returns "" when neither the variable nor a home folder is known.
std::string UserConfigFolder();

// The all-users settings folder: the first absolute entry of $XDG_CONFIG_DIRS, else /etc/xdg.
// Ends in "/".
std::string CommonConfigFolder();

// The full path of the running program file (from /proc/self/exe); when the file was replaced
// while the program runs, the path of the file now there. Returns "" when the system does not
// tell it.
std::string ProgramFile();

// The folder of the running program file, ending in "/". Returns "" when it is not known.
std::string ProgramFolder();

// The system's temporary folder: $TMPDIR when it names an existing folder by an absolute path,
// else /tmp. Ends in "/". The program keeps its own files in a private folder below it
// (see temp_files.h).
std::string SystemTempFolder();

}  // namespace platform
