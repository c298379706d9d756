// The three record sets that drive browsing: all plant records in SortName order, the selector
// results and the plants of the active plant list, with their counts and positions. Record
// browsing loads All; the finding and list code fills Selected and Listed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Set numbers.
constexpr int RecordSetAll = 0;
constexpr int RecordSetSelected = 1;
constexpr int RecordSetListed = 2;

// Plant_Master rowids of each set. An empty set reads as the single rowid 0 (no plant).
extern std::vector<std::int64_t> AllRecordIds;
extern std::vector<std::int64_t> SelectedRecordIds;
extern std::vector<std::int64_t> ListedRecordIds;

// Per set (0 All, 1 Selected, 2 Listed): the number of records, and the index of the record shown
// (-1 = no record). A position is -1 or lies in 0 … count - 1; a count of 0 goes with -1.
extern std::array<std::int64_t, 3> RecordSetCounts;
extern std::array<std::int64_t, 3> RecordSetPositions;

// The rowid array of `set` (All for a number out of range).
std::vector<std::int64_t>& RecordSetIds(int set);

// The rowid at `index` of `set`, or 0 when the index lies outside the array.
std::int64_t RecordSetRowId(int set, std::int64_t index);

// The rowid at the position of `set`; 0 when the position is -1.
std::int64_t RecordSetCurrentRowId(int set);

// The first index of `rowid` in `set` (a linear search from index 0), or -1.
std::int64_t FindRecordInSet(int set, std::int64_t rowid);

// Puts the three sets back to their start (one element 0 each, counts and positions 0) and the
// plant views' state (PlantViewState) back to its start values.
void ResetRecordSets();
