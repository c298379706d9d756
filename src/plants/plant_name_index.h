// The names of every plant (botanical name, common names, synonyms), kept in memory for the
// finder: read from the main file on first use and read again whenever anything may have written
// the file since, except for the program's own writes of named plants, which are passed on. A name
// condition of LIKE terms is answered from memory with exactly the plants and the order that
// SQLite gives for "SELECT rowid FROM Plant_Master WHERE … ORDER BY SortName".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The columns of Plant_Master that the names in memory hold.
constexpr int PlantNameColumnName = 0;
constexpr int PlantNameColumnCommon = 1;
constexpr int PlantNameColumnSynonym = 2;

// One term of a name condition: `column` LIKE `pattern`, and NOT `column` LIKE `unless` when
// `unless` is not empty. The patterns are as LIKE reads them (no escape character): "%" any run
// of characters, "_" one character, the letters A to Z in either case, every other character
// itself.
struct PlantNameTerm {
    int column = PlantNameColumnName;
    std::string pattern;
    std::string unless;
};

// The rowids of the main file's plants for which any of `terms` holds, in SortName order (NULL
// first, equal SortNames in rowid order). Returns 1, or 0 with `error` set when the names cannot
// be read or a pattern is longer than SQLite's LIKE takes (the query would fail the same way).
int FindPlantsByName(const std::vector<PlantNameTerm>& terms, std::vector<std::int64_t>& ids, std::string& error);

// Takes the stamp of the main file before a write of the program's own that changes the names of
// known plants: when the names in memory are current then (and the file has no triggers),
// PlantNamesWritten keeps them current after the write.
void NotePlantNamesBeforeWrite();

// After the write noted, committed or rolled back, that changed in Plant_Master at most the rows
// of `rowids` (updated, inserted or deleted; -1 names none): reads those plants' names from the
// file into their places in memory when no other connection wrote the file meanwhile; otherwise
// every name is read again on the next find.
void PlantNamesWritten(const std::vector<std::int64_t>& rowids);

// How many times every name has been read from the file since the program started.
std::size_t PlantNameIndexReads();

// The bytes the names in memory take now, and the number of plants they hold.
std::size_t PlantNameIndexBytes();
std::size_t PlantNameIndexCount();
