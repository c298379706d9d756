// Private temporary files: pasted and resized pictures and the language template's work file.
// They live in a folder of the program's own below the system's temporary folder, readable by
// this user alone, and each is created exclusively so no other process can slip a file or a
// link in under the same name.
#pragma once

#include <string>

namespace platform {

// The program's private temporary folder: the system's temporary folder + the program file's
// name + "-" + the user id, ending in "/". Made with mode 0700 when missing; an existing one is
// used only when it is a real folder (not a link) owned by this user, and its mode is set back to
// 0700. Returns "" when no such folder can be had; callers then fail their own file step.
std::string TempFolder();

// Creates a new empty file in the private temporary folder, exclusively and with mode 0600,
// named "cb" + a random number 0 to 21 + the monotonic millisecond counter + a try number 0 to
// 255 + "." + `extension` (given without the dot). The first try whose name is free is taken.
// Returns the file's full path, or "" when all 256 names are taken, the folder is not usable or
// `extension` holds a "/".
std::string MakeTempFile(const std::string& extension);

}  // namespace platform
