// The format of a main database file of Florivane2 (fifteen tables, nine indexes, one control
// row) and the making of a new, empty main file.
#pragma once

#include <string>

// Program version written into the control row.
constexpr const char* ProgramVersionText = "2.1.6";

// Makes a new, empty main database file at `path` through `connection`: asks before replacing an
// existing file (No keeps it), creates the fifteen tables, nine indexes and the control row in one
// transaction, closes the connection again and leaves the file unstamped; the caller fills and
// stamps it. Returns 1 when the file was made, 0 otherwise: after a message (replace refused,
// replace or create failed, open failed, a statement failed; the failed statement is shown and
// the half-made file removed), or at once for an empty path. A file the program holds open is
// never replaced.
int CreateDatabaseFile(int connection, const std::string& path);
