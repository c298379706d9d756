// What other parts of the program ask to be told when a plant record was saved or deleted (the
// selector refreshes its results). A hook is set once, when the program's dispatch rows are made.
#pragma once

#include <cstdint>

// Told the rowid of a plant record just saved, or -1 after a plant record was deleted.
using PlantRecordsChangedHook = void (*)(std::int64_t savedRowid);

// Sets the hook (nullptr: none).
void SetPlantRecordsChangedHook(PlantRecordsChangedHook hook);

// Runs the hook, when one is set, for `savedRowid`.
void NotifyPlantRecordsChanged(std::int64_t savedRowid);
