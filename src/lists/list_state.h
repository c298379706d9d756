// The state of the plant lists that only the lists use: whether the list panel is shown, the plant
// waiting to be added while it is hidden, the entry behind each record of the Listed set and the
// entry open in the list entry window.
#pragma once

#include "database/change_stamp.h"
#include "database/scoped_statement.h"
#include "lists/active_list_rows.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

struct ListStateRecord {
    std::int64_t ListPanelShown = 0;  // the list panel is shown (also while the lookup panel covers it)
    std::string PendingListPlant;     // a plant to add when the panel is next shown
    // The Counter of the entry behind each record of ListedRecordIds, in the same order.
    std::vector<std::int64_t> ListedCounters;
    std::int64_t EditedEntry = -1;    // Counter of the entry open in the list entry window
    int CancelChangeIcon = -1;        // the image of the chooser's "cancel list change" row
    // The active list held in memory (lists/active_list_rows.h). The statements are prepared on
    // the main file and finalized when it closes, which marks what was read as another file's.
    std::string NamesListName;                     // the list whose names are held
    DatabaseChangeStamp NamesStamp;                // the stamp the names are current at
    std::unordered_set<std::string> ListNames;     // the plant names of its entries
    std::string PanelRowsListName;                 // the list whose panel rows are held
    DatabaseChangeStamp PanelRowsStamp;            // the stamp the panel rows are current at
    std::vector<ListPanelRowKey> PanelRows;        // the panel's rows in their order
    std::vector<std::int64_t> UnshownEntries;      // entries added since, not yet in the panel
    ScopedStatement NamesReader;                   // reads the names of a list
    ScopedStatement PanelRowsReader;               // reads the panel's rows of a list
    ScopedStatement PanelEntryReader;              // reads the panel's row of one entry
    int TriggerReader = -1;                        // NamesReader when the trigger count was read
    long long TriggerSchema = -1;                  // the schema version it was read at
    long long Triggers = -1;                       // the number of triggers then
};

extern ListStateRecord ListState;

// Puts the record back to its start values (process start and tests).
void ResetListState();
