// The state of the plant lists that only the lists use: whether the list panel is shown, the plant
// waiting to be added while it is hidden, the entry behind each record of the Listed set and the
// entry open in the list entry window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ListStateRecord {
    std::int64_t ListPanelShown = 0;  // the list panel is shown (also while the lookup panel covers it)
    std::string PendingListPlant;     // a plant to add when the panel is next shown
    // The Counter of the entry behind each record of ListedRecordIds, in the same order.
    std::vector<std::int64_t> ListedCounters;
    std::int64_t EditedEntry = -1;    // Counter of the entry open in the list entry window
    int CancelChangeIcon = -1;        // the image of the chooser's "cancel list change" row
};

extern ListStateRecord ListState;

// Puts the record back to its start values (process start and tests).
void ResetListState();
