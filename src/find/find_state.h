// The state of finding and selecting plants that lives for the whole process: the finder's hits,
// the free-text condition in force and the count of conditions of the selector run being built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FindStateRecord {
    // Plant_Master rowids of the last find that ran, in query order; empty before the first
    // find, the single element -1 after a find without a hit.
    std::vector<std::int64_t> FoundPlantIds;
    std::int64_t FoundPlantIndex = 0;  // the hit shown last
    std::string FreeTextCondition;     // the free-text condition in force, or empty
    std::string FreeTextText;          // the text that condition was built from
    std::string FreeTextBefore;        // the text of the free-text field when its window opened
    int SelectorConditionCount = 0;    // conditions in the WHERE text of the run being built
    // 1 when the results panel was closed while the Selected set was browsed under the edit lock:
    // browsing leaves for all records once the lock is released.
    int LeaveSelectedWhenUnlocked = 0;
};

extern FindStateRecord FindState;

// Puts FindState back to its start values (start-up and tests).
void ResetFindState();
