// Files that must never be stamped, unstamped, replaced or deleted while the program uses them:
// the files of every open database connection (main and attached) and the files registered
// here, such as the settings file in use. Files are compared by device and inode.
#pragma once

#include <string>

// Adds `path` to the registered files in use (a path already there is not added twice).
void RegisterFileInUse(const std::string& path);

// Removes `path` from the registered files in use.
void ForgetFileInUse(const std::string& path);

// 1 when `path` names a file of an open database connection or a registered file, else 0.
int IsFileInUse(const std::string& path);

// 1 when a process other than this one has the file at `path` open (among the processes whose
// open files this user may see), else 0.
int IsFileOpenInAnotherProcess(const std::string& path);
