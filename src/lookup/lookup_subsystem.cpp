// The lookup tables' plug-in record and the hook it names.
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

}  // namespace

const Subsystem LookupSubsystem = {
    .name = "lookup",
    .startOnMainWindow = FillLookupTables,
};
