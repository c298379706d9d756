// The names of every plant (botanical name, common names, synonyms), kept in memory for the
// finder: read from the main file on first use and read again whenever anything may have written
// the file since. A name condition of LIKE terms is answered from memory with exactly the plants
// and the order that SQLite gives for "SELECT rowid FROM Plant_Master WHERE … ORDER BY SortName".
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

// The bytes the names in memory take now, and the number of plants they hold.
std::size_t PlantNameIndexBytes();
std::size_t PlantNameIndexCount();
