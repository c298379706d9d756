// The lookup tables' plug-in record and the hooks it names.
#include "lookup/lookup_subsystem.h"

#include "lookup/code_tables.h"
#include "lookup/lookup_combos.h"

namespace {

// The code tables and the lookup combos of the data view.
void FillLookupTables()
{
    InitCodeTables();
    FillAllLookupCombos();
}

// After a switch the lookup combos are filled from the new main file.
void RefillLookupCombosAfterSwitch(int reason)
{
    if (reason == FilesSwitch)
        FillAllLookupCombos();
}

}  // namespace

const Subsystem LookupSubsystem = {
    .name = "lookup",
    .startOnMainWindow = FillLookupTables,
    .afterFilesOpen = RefillLookupCombosAfterSwitch,
};
