// The format of a main database file of Florivane2 (fifteen tables, nine indexes, one control
// row) and the making of a new, empty main file.
#pragma once

#include <string>

// Program version written into the control row.
constexpr const char* ProgramVersionText = "2.1.6";

// The columns of Plant_Master in the order a new main file holds them. A main file is used only
// when its Plant_Master has every one of them (in any order), and the plant query reads them by
// these names.
constexpr int PlantMasterColumnCount = 48;
extern const char* const PlantMasterColumns[PlantMasterColumnCount];

// 1 when the table Plant_Master of `connection` has every column of PlantMasterColumns (names
// compared without regard to ASCII case, as SQLite compares them), 0 when one is missing or the
// columns cannot be read (DatabaseErrorText and IsDatabaseBusyError then tell why). Nothing is shown.
int HasPlantMasterColumns(int connection);

// Makes a new, empty main database file at `path` through `connection`: asks before replacing an
// existing file (No keeps it), creates the fifteen tables, nine indexes and the control row in one
// transaction, closes the connection again and leaves the file unstamped; the caller fills and
// stamps it. Returns 1 when the file was made, 0 otherwise: after a message (replace refused,
// replace or create failed, open failed, a statement failed; the failed statement is shown and
// the half-made file removed), or at once for an empty path. A file the program holds open is
// never replaced.
int CreateDatabaseFile(int connection, const std::string& path);
