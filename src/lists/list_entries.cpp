// The commands on one list entry (see list_entries.h). Called by the pop-up menus of the list
// views and by double clicks on their rows.
#include "lists/list_entries.h"

#include "database/change_stamp.h"
#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lists/active_list_rows.h"
#include "lists/list_detail_view.h"
#include "lists/list_panel.h"
#include "lists/list_state.h"
#include "lists/lists_numbers.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_history.h"
#include "plants/plant_state.h"
#include "plants/plant_statements.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/clipboard.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "tabbar/tabbar.h"

#include <cstdint>
#include <string>

namespace {

// The Counter of the selected row of `list`, or -1 without a selection.
std::int64_t SelectedEntry(int list)
{
    // A list control that does not exist gives the same -1 as an empty selection, so callers only
    // have to test for a negative result.
    if (!runtime::IsControl(list))
        return -1;
    const int row = runtime::GetControlState(list);
    // The row's item data is the entry's Counter. It stays unambiguous when duplicates put the
    // same plant name on several rows, which the row's text would not.
    return row >= 0 ? runtime::GetControlItemData(list, row) : -1;
}

// Refills the panel and an open list-detail view.
void RefillListViews()
{
    FillListPanel();
    FillListDetail();
}

// The Listed set becomes the one browsed: its toggles are shown and pressed, the others released.
void PressListedToggles()
{
    // Both the data view and the page view are set, whichever is on the screen, so that the two
    // agree after a change of view.
    runtime::HideControl(ControlDataListedText, 1);
    runtime::HideControl(ControlPageListedText, 1);
    for (int control : {ControlDataSetListed, ControlPageSetListed}) {
        runtime::HideControl(control, 0);
        runtime::SetControlState(control, 1);
    }
    // The other sets' toggles are released here on both views, so that only the Listed one stays
    // pressed.
    for (int control : {ControlDataSetAll, ControlDataSetSelected, ControlPageSetAll, ControlPageSetSelected})
        runtime::SetControlState(control, 0);
}

}  // namespace

// The row is copied inside the database by INSERT ... SELECT, so no value passes through the
// program and stored numbers keep their full precision. Only [When] differs, and RETURNING hands
// back the copy's Counter from the same statement.
void DuplicateListEntry(int list)
{
    const std::int64_t counter = SelectedEntry(list);
    if (!ConfigSettings.AllowListDups || counter < 0)
        return;
    // Read ahead of the INSERT: NoteActiveListWrite below needs the stamp from before the write,
    // together with the number of rows written (1).
    const DatabaseChangeStamp before = ReadDatabaseChangeStamp(DbMain);
    std::string error;
    const long long copy =
        QueryInteger("INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Size,Location,Plan_ref,lat,lon,ele,"
                     "Notes,Purchase_cost,Sale_price,[When]) SELECT List_Name,Name,SortName,Quantity,Size,Location,"
                     "Plan_ref,lat,lon,ele,Notes,Purchase_cost,Sale_price,datetime('now') FROM Plant_List "
                     "WHERE [Counter]=? RETURNING [Counter]",
                     {IntegerValue(counter)}, error);
    if (!error.empty()) {
        // After a failure the kept rows are given up, not relied on. The lists on the screen stay
        // as they are, since nothing was copied.
        ForgetActiveListRows();
        ReportFailedStatement(error);
        return;
    }
    // The copy's name is listed already when the entry is one of the active list's; the panel puts
    // the copy's row in at its place (or is refilled when it cannot).
    if (copy < 0)
        ForgetActiveListRows();
    else
        NoteActiveListWrite(before, 1, copy, "");
    // Updating the kept panel is tried first; the full refill runs only when that reports 0.
    if (!UpdateKeptListPanel())
        FillListPanel();
    FillListDetail();
    if (PlantViewState.CurrentRecordSet == RecordSetListed)
        ShowPlantRecord(RecordSetListed, StepCurrent);
}

void CopyListItemName(int list)
{
    const int row = runtime::IsControl(list) ? runtime::GetControlState(list) : -1;
    // The clipboard is written even without a selection, so its former text is then replaced by an
    // empty one.
    runtime::SetClipboardText(row >= 0 ? runtime::GetControlItemText(list, row) : "");
}

// The order is lock, read, journal, delete, commit, and only then the screen. Every failure before
// the commit rolls back and returns, except an entry that is no longer found, which goes on to the
// refresh.
void DeleteListRecord(int list)
{
    const std::int64_t counter = SelectedEntry(list);
    if (counter < 0)
        return;
    // The write lock is taken before the entry is read: a file held by another program is waited
    // for once and told here.
    std::string error;
    WriteTransaction transaction(DbMain);
    if (!transaction.begun()) {
        ReportFailedStatement(transaction.errorText());
        return;
    }
    std::string listName, name, when;
    int found = 0;
    // Parameters count from 0 here, so this fills the query's only question mark; it has to be
    // bound before the query is run.
    BindDatabaseInteger(DbMain, 0, counter);
    // datetime() gives NULL for a missing or unreadable time; ifnull turns that into an empty text
    // for the journal's orig_when.
    if (!RunDatabaseQuery(DbMain, "SELECT [Counter],List_Name,Name,ifnull(datetime([When]),'') FROM Plant_List "
                                  "WHERE [Counter]=?")) {
        transaction.rollBack();
        runtime::MessageRequester(LookupText("List", "PlantList"), LookupText("Msg", "NoListRec"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        // The refill comes after the rollback and the message, so the lists are read again outside
        // the transaction.
        RefillListViews();
        return;
    }
    // The texts are copied into strings while the row is current, because the query is finished
    // before the writes below begin.
    if (NextDatabaseRow(DbMain)) {
        found = 1;
        listName = DatabaseColumnText(DbMain, 1);
        name = DatabaseColumnText(DbMain, 2);
        when = DatabaseColumnText(DbMain, 3);
    }
    FinishDatabaseQuery(DbMain);
    // The entry can be gone although its row is still shown. Nothing is written then, but the
    // refresh below still runs, so the stale row does not stay in the lists.
    if (!found) {
        transaction.rollBack();
    } else {
        // The journal row goes in first and the DELETE runs only when that worked. With both in
        // one transaction, no entry disappears without its trace in List_Deletes.
        int ok = RunBound("INSERT INTO List_Deletes ([Counter],List_Name,Name,orig_when,del_when) "
                          "VALUES (?,?,?,?,datetime('now'))",
                          {IntegerValue(counter), TextValue(listName), TextValue(name), TextValue(when)}, error);
        ok = ok && RunBound("DELETE FROM Plant_List WHERE [Counter]=?", {IntegerValue(counter)}, error);
        if (!(ok && transaction.commit())) {
            transaction.rollBack();
            // If `ok` is still set, both statements worked and the commit failed, so the text
            // comes from the transaction; otherwise `error` holds the text of the statement that
            // failed.
            ReportFailedStatement(ok ? transaction.errorText() : error);
            return;
        }
    }
    // Worked out before FillListPanel runs, while position and counters still belong together.
    // With counters 12, 40, 57 and position 1, deleting 40 sets shownDeleted, while deleting 57
    // leaves it 0. The range test keeps a position outside the vector from being used as an index.
    const std::int64_t position = RecordSetPositions[RecordSetListed];
    const int browsingListed = PlantViewState.CurrentRecordSet == RecordSetListed;
    const int shownDeleted = position >= 0 && position < static_cast<std::int64_t>(ListState.ListedCounters.size()) &&
                             ListState.ListedCounters[static_cast<size_t>(position)] == counter;
    if (browsingListed && (RecordSetCounts[RecordSetListed] <= 0 || shownDeleted))
        SwitchRecordSet(ControlDataSetAll);
    FillListPanel();
    // The count is tested again because FillListPanel has run since the first test. When the shown
    // entry was deleted, browsing has already moved to all records and this step is skipped.
    if (browsingListed && !shownDeleted && RecordSetCounts[RecordSetListed] > 0) {
        ShowPlantRecord(RecordSetListed, StepCurrent);
        PushPlantHistory();
    }
    FillListDetail();
}

void ShowPlantOfListRow(int list)
{
    // Tested before anything is changed, so a refusal leaves the set, the position and the view as
    // they were.
    if (IsEditLockHeld()) {
        runtime::MessageRequester(LookupText("Msg", "FindRecord"), LookupText("Msg", "FindLock"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    const int row = runtime::IsControl(list) ? runtime::GetControlState(list) : -1;
    if (row < 0)
        return;
    // A list row is not itself a position in the Listed set, so it is translated; a negative
    // result means there is no plant to show for the row.
    const std::int64_t position = ListedPositionOfRow(list, row);
    if (position < 0) {
        runtime::MessageRequester(LookupText("Msg", "FindRecord"), LookupText("Msg", "PlantNotFound"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    // Position and current set are stored first, because StepCurrent shows the record at the
    // position already set instead of moving to another.
    RecordSetPositions[RecordSetListed] = position;
    PlantViewState.CurrentRecordSet = RecordSetListed;
    ShowPlantRecord(RecordSetListed, StepCurrent);
    PushPlantHistory();
    // Views numbered above ViewDataView do not show a plant, so the default tab is selected and
    // then applied. On a plant view the user stays where he is.
    if (SessionState.CurrentView > ViewDataView) {
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[static_cast<size_t>(ConfigSettings.DefaultTab)]);
        ApplyMainTab();
    }
    PressListedToggles();
}

void ShowListDetailRecord()
{
    // Opening reports no result, so whether the view is there is asked separately before its grid
    // is touched.
    OpenListDetailTab();
    if (!IsListDetailOpen())
        return;
    // The entry is looked up by its Counter and not by row number, so the panel and the grid need
    // not have their rows in the same order.
    const int row = FindListRowOfEntry(ControlListDetailList, SelectedEntry(ControlListPlants));
    runtime::SetControlState(ControlListDetailList, row);
}
