// The record sets and their small accessors.
#include "plants/record_sets.h"

#include "plants/plant_state.h"

#include <cstddef>

// Keeps the browsing state in globals. The set number ties a rowid array to its count and
// position. RecordSetIds hands out the array itself, so code that refills it must set the other
// two as well.
PlantViewStateRecord PlantViewState;

std::vector<std::int64_t> AllRecordIds(1, 0);
std::vector<std::int64_t> SelectedRecordIds(1, 0);
std::vector<std::int64_t> ListedRecordIds(1, 0);
std::array<std::int64_t, 3> RecordSetCounts{};
std::array<std::int64_t, 3> RecordSetPositions{};

std::vector<std::int64_t>& RecordSetIds(int set)
{
    if (set == RecordSetSelected)
        return SelectedRecordIds;
    if (set == RecordSetListed)
        return ListedRecordIds;
    return AllRecordIds;
}

std::int64_t RecordSetRowId(int set, std::int64_t index)
{
    const std::vector<std::int64_t>& ids = RecordSetIds(set);
    // Tested while still signed, since -1 would become a huge index in the cast.
    if (index < 0 || index >= static_cast<std::int64_t>(ids.size()))
        return 0;
    return ids[static_cast<std::size_t>(index)];
}

std::int64_t RecordSetCurrentRowId(int set)
{
    // RecordSetIds accepts an unknown number, but the position array has just three elements.
    if (set < 0 || set > 2)
        return 0;
    return RecordSetRowId(set, RecordSetPositions[static_cast<std::size_t>(set)]);
}

std::int64_t FindRecordInSet(int set, std::int64_t rowid)
{
    const std::vector<std::int64_t>& ids = RecordSetIds(set);
    // After a reset, rowid 0 is found at index 0, the placeholder, instead of giving -1.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == rowid)
            return static_cast<std::int64_t>(i);
    return -1;
}

void ResetRecordSets()
{
    PlantViewState = PlantViewStateRecord{};
    AllRecordIds.assign(1, 0);
    SelectedRecordIds.assign(1, 0);
    ListedRecordIds.assign(1, 0);
    RecordSetCounts.fill(0);
    RecordSetPositions.fill(0);
}
