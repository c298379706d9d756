// Record sets browsed step by step, and the switching between them.
#include "plants/record_browsing.h"

#include "database/database_connections.h"
#include "database/scoped_statement.h"
#include "database/sql_helpers.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/menu_numbers.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "mainwindow/toolbar_statusbar.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_history.h"
#include "plants/plant_query.h"
#include "plants/plant_record_display.h"
#include "plants/record_sets.h"
#include "plants/plant_state.h"
#include "platform/clock.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/statusbar.h"
#include "runtime/tooltips.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

int PositionTipData = 0;
int PositionTipPage = 0;

namespace {

constexpr int StartShowDelayMs = 200;

// The toggles of each set on the plant page and the data view.
constexpr int kPageToggles[] = {ControlPageSetAll, ControlPageSetSelected, ControlPageSetListed};
constexpr int kDataToggles[] = {ControlDataSetAll, ControlDataSetSelected, ControlDataSetListed};

// Frees the tooltips over the two position fields.
void FreePositionTips()
{
    if (PositionTipData)
        runtime::FreeToolTip(PositionTipData);
    if (PositionTipPage)
        runtime::FreeToolTip(PositionTipPage);
    PositionTipData = 0;
    PositionTipPage = 0;
}

// The set of a toggle control, or -1 for any other control.
int SetOfToggle(int control)
{
    for (int set = 0; set < 3; ++set)
        if (control == kPageToggles[set] || control == kDataToggles[set])
            return set;
    return -1;
}

// Checks the two toggles of `set` and unchecks the other four.
void CheckSetToggles(int set)
{
    for (int s = 0; s < 3; ++s) {
        runtime::SetControlState(kPageToggles[s], s == set ? 1 : 0);
        runtime::SetControlState(kDataToggles[s], s == set ? 1 : 0);
    }
}

// Hides the toggles of an emptied set and shows its disabled text buttons instead.
void ShowEmptySetTexts(int set)
{
    const int pageText = set == RecordSetSelected ? ControlPageSelectedText : ControlPageListedText;
    const int dataText = set == RecordSetSelected ? ControlDataSelectedText : ControlDataListedText;
    runtime::HideControl(kDataToggles[set], 1);
    runtime::HideControl(kPageToggles[set], 1);
    runtime::HideControl(dataText, 0);
    runtime::HideControl(pageText, 0);
    runtime::DisableControl(dataText, 1);
    runtime::DisableControl(pageText, 1);
}

// The rowid of the plant shown in `from` when switching to `target`: the one at its position, or
// when it has none the first of All (and the emptied set's toggles give way to their text
// buttons) or the first of `from`.
std::int64_t RowIdForSwitch(int from, int target)
{
    const std::int64_t position = RecordSetPositions[static_cast<size_t>(from)];
    if (position >= 0 || from == RecordSetAll)
        return RecordSetRowId(from, position);
    if (target == RecordSetAll) {
        ShowEmptySetTexts(from);
        return RecordSetRowId(RecordSetAll, 0);
    }
    return RecordSetRowId(from, 0);
}

// The position text "n / count".
std::string PositionText(std::int64_t position, std::int64_t count)
{
    return std::to_string(position + 1) + " / " + std::to_string(count);
}

// Shows the row of the plant query: the views, the name, the position fields and their tooltips.
void ShowQueriedPlant(int set, std::int64_t position)
{
    ShowPlantRecordDetails();
    SessionState.CurrentPlantName = PlantColumnText(PlantColumnName);
    const std::string positionText = PositionText(position, RecordSetCounts[static_cast<size_t>(set)]);
    runtime::SetControlText(ControlDataRecordPosition, positionText);
    runtime::SetControlText(ControlPageRecordPosition, positionText);
    std::string release = std::to_string(PlantColumnInteger(PlantColumnUpd));
    if (release.rfind("9999", 0) == 0)
        release = LookupText("Pic", "User modified");
    const std::string when = PlantColumnText(PlantColumnWhen);
    const std::string tip = SessionState.RecordLabel + std::to_string(position + 1) + "\r\n" +
                            SessionState.ReleaseLabel + release + "\r\n" + FormatDbDateTime(when);
    PositionTipData = CreateControlToolTip(ControlDataRecordPosition, tip, 0);
    PositionTipPage = CreateControlToolTip(ControlPageRecordPosition, tip, 0);
    PlantViewState.ShownRecordUpd = PlantColumnInteger(PlantColumnUpd);
    PlantViewState.ShownRecordWhen = when;
}

// Selects `row` of a list when it has rows.
void SelectListRow(int list, int row)
{
    if (runtime::CountControlItems(list) > 0)
        runtime::SetControlState(list, row);
}

// The browsing commands on the list-detail view: `step` as for ShowPlantRecord.
void StepListDetail(int step)
{
    const int count = runtime::CountControlItems(ControlListDetailList);
    if (count <= 0)
        return;
    const int selected = runtime::GetControlState(ControlListDetailList);
    int row = 0;
    if (step == StepLast)
        row = count - 1;
    else if (step == StepPrevious)
        row = selected > 0 ? selected - 1 : 0;
    else if (step == StepNext)
        row = selected < 0 ? 0 : std::min(selected + 1, count - 1);
    SelectListRow(ControlListDetailList, row);
}

void RunBrowsingCommand(int step)
{
    switch (SessionState.CurrentView) {
    case ViewPlantPage:
    case ViewDataView:
    case ViewReferences:
        ShowPlantRecord(static_cast<int>(PlantViewState.CurrentRecordSet), step);
        break;
    case ViewListDetail:
        StepListDetail(step);
        break;
    default:
        SubsystemTookRecordCommand(RecordCommandBrowse, step);
        break;
    }
}

}  // namespace

void ShowPlantRecord(int set, int step)
{
    if (IsEditLockHeld() || set < 0 || set > 2)
        return;
    const size_t s = static_cast<size_t>(set);
    std::int64_t position = RecordSetPositions[s];
    const std::int64_t count = RecordSetCounts[s];
    if (position < 0 || count <= 0)
        return;
    switch (step) {
    case StepNext: position = std::min(position + 1, count - 1); break;
    case StepPrevious: position = std::max<std::int64_t>(position - 1, 0); break;
    case StepLast: position = count - 1; break;
    case StepFirst: position = 0; break;
    default: break;
    }
    RecordSetPositions[s] = position;
    if (step != StepCurrent)
        PushPlantHistory();
    FreePositionTips();
    const std::int64_t rowid = RecordSetRowId(set, position);
    if (set == RecordSetListed)
        NotifySubsystemsOfListedEntryShown(position);
    const int found = RunPlantQuery(rowid);
    if (found < 0) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "ErrorPMRecord"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    if (found > 0)
        ShowQueriedPlant(set, position);
    FinishPlantQuery();
    if (found > 0)
        NotifySubsystemsOfPlantShown(1);
}

int CompareSortNames(int kindA, std::string_view a, int kindB, std::string_view b)
{
    if (kindA != kindB)
        return kindA < kindB ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The rowids in SortName order from one scan ordered in memory; the names are read in place from
// SQLite's row into one buffer. Returns the rowids; none when the table cannot be read.
std::vector<std::int64_t> ReadRecordIdsByScan()
{
    struct Row {
        std::int64_t rowid;
        int kind;  // SortNameNull, SortNameText or SortNameBlob
        size_t offset;
        size_t length;
    };
    const SqliteStatement statement = PrepareSqliteStatement(DbMain, "SELECT ROWID, SortName FROM Plant_Master");
    sqlite3_stmt* scan = statement.get();
    if (!scan)
        return {};
    std::vector<Row> rows;
    std::string names;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
        const int type = sqlite3_column_type(scan, 1);
        const int kind = type == SQLITE_NULL ? SortNameNull : (type == SQLITE_BLOB ? SortNameBlob : SortNameText);
        const void* bytes = kind == 2 ? sqlite3_column_blob(scan, 1) : sqlite3_column_text(scan, 1);
        const size_t length = kind ? static_cast<size_t>(sqlite3_column_bytes(scan, 1)) : 0;
        rows.push_back({sqlite3_column_int64(scan, 0), kind, names.size(), length});
        names.append(static_cast<const char*>(bytes ? bytes : ""), length);
    }
    if (rc != SQLITE_DONE)
        return {};
    const char* text = names.data();
    std::stable_sort(rows.begin(), rows.end(), [text](const Row& a, const Row& b) {
        return CompareSortNames(a.kind, std::string_view(text + a.offset, a.length), b.kind,
                                std::string_view(text + b.offset, b.length)) < 0;
    });
    std::vector<std::int64_t> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows)
        ids.push_back(row.rowid);
    return ids;
}

namespace {

// The sorter threads SQLite may use for the all-records query.
constexpr int SortThreads = 4;

// The rowids of "SELECT ROWID FROM Plant_Master ORDER BY SortName, ROWID" read straight into
// `ids`: SQLite sorts in parts of bounded memory (spilling to temporary files) and merges them,
// so neither the scan's rows nor the names are held here. The connection's sorter threads are
// raised for the query and put back after. Returns SQLITE_DONE, or the error that stopped it (a
// full temporary folder among them).
int ReadRecordIdsSortedBySqlite(sqlite3* handle, std::vector<std::int64_t>& ids)
{
    const int threads = sqlite3_limit(handle, SQLITE_LIMIT_WORKER_THREADS, SortThreads);
    int rc = SQLITE_ERROR;
    {
        sqlite3_stmt* prepared = nullptr;
        rc = sqlite3_prepare_v2(handle, "SELECT ROWID FROM Plant_Master ORDER BY SortName, ROWID", -1, &prepared,
                                nullptr);
        const SqliteStatement query(prepared);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(query.get())) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int64(query.get(), 0));
    }
    sqlite3_limit(handle, SQLITE_LIMIT_WORKER_THREADS, threads);
    return rc;
}

}  // namespace

// The rowids in SortName order as SQLite sorts them, else from the scan. Returns the rowids; none
// when the table cannot be read.
std::vector<std::int64_t> ReadRecordIdsBySortName()
{
    sqlite3* handle = DatabaseHandle(DbMain);
    if (!handle)
        return {};
    std::vector<std::int64_t> ids;
    if (ReadRecordIdsSortedBySqlite(handle, ids) == SQLITE_DONE) {
        ids.shrink_to_fit();
        return ids;
    }
    std::vector<std::int64_t>().swap(ids);
    return ReadRecordIdsByScan();
}

void LoadAllRecordIds()
{
    AllRecordIds = ReadRecordIdsBySortName();
    const long long stored = static_cast<long long>(AllRecordIds.size());
    RecordSetCounts[RecordSetAll] = stored;
    if (AllRecordIds.empty())
        AllRecordIds.assign(1, 0);
    runtime::SetStatusBarFieldText(StatusBarMain, StatusFieldRecords,
                                   LookupText("Status", "AvailableRecords") + ": " + std::to_string(stored));
}

void StartRecordBrowsing()
{
    PreparePlantQuery();
    LoadAllRecordIds();
    if (RecordSetCounts[RecordSetAll] <= 0) {
        RecordSetPositions[RecordSetAll] = -1;
        ClearRecordDisplay();
        return;
    }
    RecordSetPositions[RecordSetAll] = 0;
    if (!SessionState.CurrentPlantName.empty()) {
        BindDatabaseText(DbMain, 0, SessionState.CurrentPlantName);
        if (RunDatabaseQuery(DbMain, "SELECT rowid FROM Plant_Master WHERE Name = ?")) {
            if (NextDatabaseRow(DbMain)) {
                const std::int64_t index = FindRecordInSet(RecordSetAll, DatabaseColumnQuad(DbMain, 0));
                if (index >= 0)
                    RecordSetPositions[RecordSetAll] = index;
            }
            FinishDatabaseQuery(DbMain);
        }
    }
    platform::SleepMilliseconds(StartShowDelayMs);
    ShowPlantRecord(RecordSetAll, StepCurrent);
    PushPlantHistory();
}

void SwitchRecordSet(int control)
{
    const int current = static_cast<int>(PlantViewState.CurrentRecordSet);
    const int target = SetOfToggle(control);
    if (IsEditLockHeld()) {
        if (target >= 0)
            CheckSetToggles(current);
        return;
    }
    if (target < 0) {
        ShowPlantRecord(current, StepCurrent);
        return;
    }
    CheckSetToggles(target);
    if (target == current)
        return;
    const size_t t = static_cast<size_t>(target);
    const std::int64_t rowid = RowIdForSwitch(current, target);
    if (RecordSetCounts[t] <= 0) {
        // An empty set has no record to show: its text buttons stand in for its toggles.
        RecordSetPositions[t] = -1;
        PlantViewState.CurrentRecordSet = target;
        if (target != RecordSetAll)
            ShowEmptySetTexts(target);
        ClearRecordDisplay();
        return;
    }
    const std::int64_t index = FindRecordInSet(target, rowid);
    if (index >= 0) {
        RecordSetPositions[t] = index;
    } else {
        RecordSetPositions[t] = 0;
        if (target != RecordSetAll)
            PushPlantHistory();
    }
    PlantViewState.CurrentRecordSet = target;
    ShowPlantRecord(target, StepCurrent);
}

void GoToFirstRecord() { RunBrowsingCommand(StepFirst); }
void GoToPreviousRecord() { RunBrowsingCommand(StepPrevious); }
void GoToNextRecord() { RunBrowsingCommand(StepNext); }
void GoToLastRecord() { RunBrowsingCommand(StepLast); }
