// Opening files, folders, web and mail addresses with the programs the desktop associates with
// them (through xdg-open, started with an argument vector, never a shell). A file is only ever
// opened as a document: a file that would run as a program is reported so the caller can ask
// the user first.
#pragma once

#include <string>

namespace platform {

// Results of the open calls.
constexpr int OpenStarted = 1;      // the opener was started (it reports its own failures)
constexpr int OpenFailed = 0;       // nothing was started: no opener, or it could not be run
constexpr int OpenAsksFirst = -2;   // the file would run as a program; not opened

// 1 when opening the file at `path` would run a program rather than show a document: an
// executable file (any execute bit), a desktop launcher (".desktop") or a program file of
// another system (".exe", ".com", ".bat", ".cmd", ".msi", ".scr", ".pif", ".jar", ".appimage"),
// judged by the path and, for a link, by the file it points to. Folders are never such files.
int IsLaunchableFile(const std::string& path);

// Opens the web or mail address `address` ("http://…", "https://…", "mailto:…"; any address
// starting with a scheme and ":") in the user's browser or mail program, without waiting.
// "file:" addresses and texts without a scheme are refused (open files with OpenFileWithSystem).
// Returns OpenStarted or OpenFailed.
int OpenAddressWithSystem(const std::string& address);

// Opens the file or folder at `path` with the program the desktop associates with it, without
// waiting. "\\" in `path` is read as "/", and a relative path is taken relative to the program
// folder. A launchable file (see IsLaunchableFile) gives OpenAsksFirst unless
// `launchableConfirmed` is 1 (the user agreed), and is then handed to the opener as a document
// like any other. Returns OpenStarted, OpenFailed (missing file, no opener) or OpenAsksFirst.
int OpenFileWithSystem(const std::string& path, int launchableConfirmed = 0);

// Opens the document at `path` by handing the opener its "file://" address `address` (which must
// begin so), as a browser wants a page. A launchable file gives OpenAsksFirst and is not opened.
// Returns OpenStarted, OpenFailed (missing file, another address, no opener) or OpenAsksFirst.
int OpenFileAddressWithSystem(const std::string& path, const std::string& address);

}  // namespace platform
