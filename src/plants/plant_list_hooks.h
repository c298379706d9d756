// What the plant lists attach to the plant records, so that the records reach the lists without
// knowing them: the selection of the shown entry in the list views, the refresh of the list views
// after a plant record was saved or deleted, and the Edit command on the list-detail view. The
// lists set the hooks when they start on the main window; each is null until then.
#pragma once

#include <cstdint>

struct PlantListHooksRecord {
    // ShowPlantRecord of the Listed set at `position`: selects that entry's rows in the list views.
    void (*selectListedEntry)(std::int64_t position) = nullptr;
    // A plant record was saved or deleted: the list views show the lists as stored.
    void (*plantRecordChanged)() = nullptr;
    // The Edit command while the list-detail view is current: edits the selected entry.
    void (*editListEntry)() = nullptr;
};

extern PlantListHooksRecord PlantListHooks;
