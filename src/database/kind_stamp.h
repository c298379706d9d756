// The kind stamp that a database file of Florivane2 carries at rest in place of the first 15
// bytes of the SQLite header ("SQLite format 3"); byte 15 and everything after it stay untouched.
#pragma once

#include <string>

// Kinds of a database file (`DatabaseFileKind`).
constexpr int DatabaseKindMain = 0;        // "Florivane2 main"
constexpr int DatabaseKindLibrary1 = 1;    // "Florivane2 lib1"
constexpr int DatabaseKindLibrary2 = 2;    // "Florivane2 lib2"
constexpr int DatabaseKindLibrary3 = 3;    // "Florivane2 lib3"
constexpr int DatabaseKindPlain = -1;      // a plain SQLite file, no stamp
constexpr int DatabaseKindUnknown = -2;    // anything else, or the file cannot be opened

// The kind that the first 15 bytes at `head` (`length` of them, fewer is no kind) stand for: 0
// to 3 for a kind stamp, -1 for the plain SQLite header, -2 for anything else.
int KindOfHeaderBytes(const char* head, long length);

// Reads the kind of the file at `path` (trimmed of blanks, relative to the program folder when
// relative) from its first bytes, opening it for reading only, so that a file the user may read
// but not write, or one that another part of the program holds open, is read as it stands.
// Returns the kind as KindOfHeaderBytes; -2 when the file cannot be read. Nothing is shown.
int ReadDatabaseFileKind(const std::string& path);

// Reads the stamp of the file at `path` (trimmed of blanks, relative to the program folder when
// relative) and, when it is a kind stamp 0 to 3, writes "SQLite format 3" back over it so that
// SQLite can open the file. Returns the kind; -2 when the file cannot be opened, is shorter than
// 15 bytes, holds neither a stamp nor the SQLite header, or is held open by the program (it is
// then left alone). Nothing is shown.
int UnstampDatabaseHeader(const std::string& path);

// Writes the stamp of `kind` (0 to 3) over the first 15 bytes of the file at `path`, whatever the
// file held, while holding SQLite's exclusive lock bytes of the file. A file that cannot be
// opened, that the program holds open, that a connection of another process is using or that
// another process has open is left alone (plain, which the next opening accepts); so is any call
// with a kind outside 0 to 3. Returns 1 when the stamp was written, 0 when the file was left alone.
int StampDatabaseHeader(const std::string& path, int kind);
