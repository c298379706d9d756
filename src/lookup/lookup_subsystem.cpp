// The lookup tables' plug-in record and the hooks it names.
#include "lookup/lookup_subsystem.h"

#include "database/database_connections.h"
#include "frame/context_help.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_combos.h"
#include "lookup/lookup_dispatch_rows.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"

namespace {

// The code tables and the lookup combos of the data view.
void FillLookupTables()
{
    InitCodeTables();
    FillAllLookupCombos();
}

// The maintenance panel follows the side panel whatever view is shown.
void LayoutLookupPanes(int)
{
    LayoutLookupMaintenancePanel();
}

// The main database is closing: the maintenance panel, which shows its rows, closes.
void CloseLookupPanelWithDatabase(int connection)
{
    if (connection == DbMain)
        CloseLookupMaintenancePanel();
}

// After a switch the lookup combos are filled from the new main file.
void RefillLookupCombosAfterSwitch(int reason)
{
    if (reason == FilesSwitch)
        FillAllLookupCombos();
}

// The lookup tables' windows that have a topic page of their own.
const WindowHelpTopic kHelpTopics[] = {
    {WindowSelectColour, "html\\colourfields.htm"},
};

// The topic page of `window` when it is one of the lookup tables', else nullptr.
const char* LookupHelpTopic(int window)
{
    return FindWindowHelpTopic(kHelpTopics, window);
}

}  // namespace

const Subsystem LookupSubsystem = {
    .name = "lookup",
    .addDispatchRows = AddLookupDispatchRows,
    .startOnMainWindow = FillLookupTables,
    .layoutPanes = LayoutLookupPanes,
    .onDatabaseClose = CloseLookupPanelWithDatabase,
    .afterFilesOpen = RefillLookupCombosAfterSwitch,
    .contextHelpTopic = LookupHelpTopic,
};
