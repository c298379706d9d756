// The plant lists' plug-in record and the hooks it names: the pop-up menus and the hooks into the
// plant records made with the main window, the layout of the list panel and the list-detail view,
// and what closes at exit and when the main database closes.
#include "lists/lists_subsystem.h"

#include "database/database_connections.h"
#include "frame/context_help.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lists/active_list_rows.h"
#include "lists/list_detail_view.h"
#include "lists/list_dispatch_rows.h"
#include "lists/list_entry_window.h"
#include "lists/list_export_window.h"
#include "lists/list_import_window.h"
#include "lists/list_panel.h"
#include "lists/list_panel_controls.h"
#include "lists/list_state.h"
#include "lists/lists_numbers.h"
#include "lists/manage_lists_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/windows.h"

namespace {

// After a plant record was saved or deleted: the chooser closes and the list views show the
// lists as stored.
void RefreshListsAfterPlantChange(std::int64_t, int)
{
    HideListChooser();
    if ((runtime::IsControl(ControlListPlants) && runtime::IsControlVisible(ControlListPlants)) || IsListDetailOpen())
        FillListPanel();
    FillListDetail();
}

// The Edit command on the list-detail view edits the selected entry.
int TakeListRecordCommand(int command, int)
{
    if (command != RecordCommandEdit || SessionState.CurrentView != ViewListDetail)
        return 0;
    OpenListEntryWindow();
    return 1;
}

// Made with the main window: the pop-up menus of the list views and the close operations of their
// close icons.
void StartListsOnMainWindow()
{
    ResetListState();
    CreateListPopupMenus();
    SetPanelCloseOperation(ControlListPanelClose, CloseListPanel);
    SetPanelCloseOperation(ControlListDetailClose, CloseListDetailTab);
}

// The layout hook: the list panel on every layout, the list-detail view while it is current.
void LayoutListPanes(int view)
{
    LayoutListPanel();
    if (view == ViewListDetail)
        LayoutListDetail(ListDetailPageWidth(), ListDetailPageHeight());
}

// Before the exit writes the settings: the list-detail view closes, writing its column widths.
void CloseListsBeforeExit()
{
    if (runtime::IsWindow(WindowPlantListEdit))
        CloseListEntryWindow();
    CloseListDetailTab();
}

// The main database closes: the list windows (also the export and import windows) and the list-detail view close, the panel is hidden
// and emptied and the Listed set is emptied.
void CloseListsOnDatabaseClose(int connection)
{
    if (connection != DbMain)
        return;
    if (runtime::IsWindow(WindowPlantListEdit))
        CloseListEntryWindow();
    if (runtime::IsWindow(WindowManageLists))
        CloseManageListsWindow();
    if (runtime::IsWindow(WindowExportList))
        CloseExportListWindow();
    if (runtime::IsWindow(WindowImportList))
        CloseImportListWindow();
    CloseListDetailTab();
    HideListChooser();
    ListState.ListPanelShown = 0;
    if (runtime::IsControl(ControlListPanel)) {
        runtime::HideControl(ControlListPanel, 1);
        runtime::ClearControlItems(ControlListPlants);
    }
    ListedRecordIds.assign(1, 0);
    ListState.ListedCounters.clear();
    ForgetActiveListRows();
    RecordSetCounts[RecordSetListed] = 0;
    RecordSetPositions[RecordSetListed] = -1;
}

// Whether the list panel was shown when the files closed for a compaction.
int ListPanelShownBeforeCompaction = 0;

// The files close for a compaction: the panel closes with them and is shown again afterwards.
void RememberListPanelBeforeFilesClose(int reason)
{
    ListPanelShownBeforeCompaction = reason == FilesCompact && IsListPanelShown();
}

// The files are open again: after a compaction the list panel comes back as it was.
void ShowListPanelAfterFilesOpen(int reason)
{
    if (reason == FilesCompact && ListPanelShownBeforeCompaction)
        ShowListPanel();
    ListPanelShownBeforeCompaction = 0;
}

// The options window applies its options: the list pop-up menus follow the duplicates option.
void ApplyListOptions(int stage, const OptionChanges&)
{
    if (stage == OptionStageApply)
        CreateListPopupMenus();
}

// The plant lists' windows that have a topic page of their own.
const WindowHelpTopic kHelpTopics[] = {
    {WindowExportList, "html\\exportinglists.htm"},
    {WindowImportList, "html\\importinglists.htm"},
};

// The topic page of `window` when it is one of the plant lists', else nullptr.
const char* ListsHelpTopic(int window)
{
    return FindWindowHelpTopic(kHelpTopics, window);
}

}  // namespace

const Subsystem ListsSubsystem = {
    .name = "lists",
    .addDispatchRows = AddListDispatchRows,
    .buildOnSidePanel = BuildListPanel,
    .startOnMainWindow = StartListsOnMainWindow,
    .layoutPanes = LayoutListPanes,
    .beforeExit = CloseListsBeforeExit,
    .onDatabaseClose = CloseListsOnDatabaseClose,
    .beforeFilesClose = RememberListPanelBeforeFilesClose,
    .afterFilesOpen = ShowListPanelAfterFilesOpen,
    .applyOptions = ApplyListOptions,
    .contextHelpTopic = ListsHelpTopic,
    .onPlantRecordsChanged = RefreshListsAfterPlantChange,
    .onListedEntryShown = SelectListedEntry,
    .takeRecordCommand = TakeListRecordCommand,
};
