// The program's own files: what an output the user names must never overwrite.
#pragma once

#include <string>

// 1 when `path` names one of the program's own files (the main database, a picture library, the
// settings file, or any file an open connection or the program holds), however it is spelt
// (compared by device and inode); else 0.
int IsProgramOwnFile(const std::string& path);
