// One list import into the main database (see list_import_job.h). Called by the text and the
// database import of the list import window.
#include "lists/list_import_job.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "frame/menu_numbers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lists/list_detail_view.h"
#include "lists/list_panel.h"
#include "mainwindow/toolbar_statusbar.h"
#include "plants/plant_names.h"
#include "plants/plant_state.h"
#include "plants/plant_statements.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/cursors.h"
#include "runtime/events.h"
#include "runtime/requesters.h"
#include "runtime/statusbar.h"

#include <iostream>

namespace {

// Both constants are bound in AddPlaceholderPlant, as TypeID and Upd of the new Plant_Master row.
constexpr int PlaceholderTypeId = 12;
constexpr int UserChangedRelease = 9999;

// Binds an optional text, integer or number to `position` of `statement` (NULL when empty).
void BindOptional(int statement, int position, const std::optional<std::string>& value)
{
    // NULL is bound explicitly because one prepared statement serves the whole job: with each
    // position set for each entry, a missing value can't depend on what the previous entry had
    // bound there.
    if (value)
        BindStatementText(statement, position, *value);
    else
        BindStatementNull(statement, position);
}
void BindOptional(int statement, int position, const std::optional<long long>& value)
{
    if (value)
        BindStatementInteger(statement, position, *value);
    else
        BindStatementNull(statement, position);
}
void BindOptional(int statement, int position, const std::optional<double>& value)
{
    if (value)
        BindStatementDouble(statement, position, *value);
    else
        BindStatementNull(statement, position);
}

// Runs `statement` once to its end and makes it ready again. Returns 1, or 0 when it failed.
int RunOnce(int statement)
{
    // A negative step result is a failure. The reset comes before the return on both outcomes, so
    // the statement can be bound again even after an error.
    const int result = StepStatement(statement);
    ResetStatement(statement);
    return result >= 0;
}

// The names listed in `target`, read once per job. Returns null when they cannot be read whole
// (the first such error is kept in the job's `readError`, which fails the import).
std::set<std::string>* ListedNames(ListImportJob& job, const std::string& target, int makeList)
{
    // The first call for a target runs the query and later ones are answered from the job, so 500
    // entries for one list cost one read. This also means `makeList` has an effect only on the
    // first call for a target.
    auto found = job.listedNames.find(target);
    if (found != job.listedNames.end())
        return &found->second;
    if (makeList) {
        BindStatementText(job.insertListName, 0, target);
        RunOnce(job.insertListName);
    }
    std::set<std::string> names;
    BindDatabaseText(DbMain, 0, target);
    // The row loop ends in the same way at the last row and on an error, so the error text tells
    // the two apart. It is fetched before the query is finished, while it still belongs to this
    // read.
    const int run = RunDatabaseQuery(DbMain, "SELECT Name FROM Plant_List WHERE List_Name=?");
    while (run && NextDatabaseRow(DbMain))
        names.insert(DatabaseColumnText(DbMain, 0));
    const std::string error = DatabaseErrorText(DbMain);
    FinishDatabaseQuery(DbMain);
    if (!run || !error.empty()) {
        // `readError` must not be empty after a failure, because StoreListEntry and
        // FinishListImport test just that; the table name stands in when the database gives no
        // text.
        job.readError = error.empty() ? std::string("Plant_List") : error;
        return nullptr;
    }
    // Reached once per target, since later calls return from the cache above. A list is thus
    // recorded even if all its entries are then refused as duplicates.
    job.targets.push_back(target);
    // The pointer leads to the set kept in the job, not to a copy, so names that StoreListEntry
    // inserts are seen by the next duplicate check.
    return &job.listedNames.emplace(target, std::move(names)).first->second;
}

// Frees the job's prepared statements.
void FreeStatements(ListImportJob& job)
{
    // Assigning an empty ScopedStatement releases the old one. Callers do this before they commit
    // or roll back, so no statement of the job is still open when the transaction ends.
    for (ScopedStatement* statement : {&job.insertEntry, &job.countPlant, &job.insertPlaceholder, &job.insertListName})
        *statement = ScopedStatement();
}

// Reloads the all-records set after placeholders were added, keeping the plant shown current;
// while all records are browsed the plant is shown again, so its position text counts them.
void ReloadAllRecordsKeepingPosition()
{
    // The row id is taken before the reload because a position is only an index: a plant at
    // position 40 may stand at 42 once two placeholders are sorted in before it.
    const std::int64_t shown = RecordSetCurrentRowId(RecordSetAll);
    LoadAllRecordIds();
    const std::int64_t index = FindRecordInSet(RecordSetAll, shown);
    // When the plant is no longer found, the position falls back to the first record, or to -1 for
    // an empty set.
    RecordSetPositions[RecordSetAll] = index >= 0 ? index : (RecordSetCounts[RecordSetAll] > 0 ? 0 : -1);
    if (PlantViewState.CurrentRecordSet == RecordSetAll)
        ShowPlantRecord(RecordSetAll, 0);
}

// Shows how many entries of the job were offered so far (of how many, when known) in the message
// field of the main window's status bar and paints it at once.
void ShowListImportProgress(const ListImportJob& job)
{
    if (!runtime::IsStatusBar(StatusBarMain))
        return;
    // A negative `total` means the number is not known, and the text then ends after the count:
    // "…: 200" instead of "…: 200 / 1500".
    std::string text = LookupText("ImportList", "Progress") + ": " + std::to_string(job.offered);
    if (job.total >= 0)
        text += " / " + std::to_string(job.total);
    runtime::SetStatusBarFieldText(StatusBarMain, StatusFieldMessage, text);
    runtime::RepaintNow();
}

// Empties the message field of the main window's status bar after an import.
void ClearListImportProgress()
{
    if (runtime::IsStatusBar(StatusBarMain))
        runtime::SetStatusBarFieldText(StatusBarMain, StatusFieldMessage, "");
}

}  // namespace

int BeginListImport(ListImportJob& job)
{
    job.placeholderDescription = "< " + LookupText("PM", "NEED INFORMATION") + " >";
    std::string error;
    // The transaction opens before anything is written, so list names, entries and placeholders
    // are kept or undone together.
    job.transaction = std::make_unique<WriteTransaction>(DbMain);
    if (!job.transaction->begun()) {
        ReportFailedStatement(job.transaction->errorText());
        return 0;
    }
    job.insertEntry = ScopedStatement(
        DbMain, "INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Size,Location,Plan_Ref,lat,lon,ele,Notes,"
                "Purchase_cost,Sale_price,[When]) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,datetime('now'))");
    job.countPlant = ScopedStatement(DbMain, "SELECT count(*) FROM Plant_Master WHERE Name=?");
    job.insertPlaceholder = ScopedStatement(
        DbMain, "INSERT INTO Plant_Master (Name,SortName,description,TypeID,Upd,[When]) VALUES (?,?,?,?,?,datetime('now'))");
    job.insertListName = ScopedStatement(DbMain, "INSERT OR IGNORE INTO Plant_List_Name VALUES (?,'',datetime('now'))");
    // A negative handle marks a statement that could not be prepared. The error text is copied
    // first, as freeing and rolling back work on the same connection and could replace it.
    if (job.insertEntry < 0 || job.countPlant < 0 || job.insertPlaceholder < 0 || job.insertListName < 0) {
        error = DatabaseErrorText(DbMain);
        FreeStatements(job);
        job.transaction->rollBack();
        ReportFailedStatement(error);
        return 0;
    }
    // The wait cursor starts after the last point of failure. A caller that got 0 therefore has
    // nothing to close, while after 1 it must call FinishListImport or AbandonListImport, which
    // both end the cursor.
    runtime::BeginWaitCursor();
    ShowListImportProgress(job);
    return 1;
}

// Returns the number of plants that already have this name, 0 when a placeholder was added, or -1
// when the count or the insert failed. A second call for the same name finds the row just
// inserted, although it is not yet committed.
long long AddPlaceholderPlant(ListImportJob& job, const std::string& name)
{
    BindStatementText(job.countPlant, 0, name);
    // The count is read before the reset, which gives up the current row.
    const long long count = StepStatement(job.countPlant) == 1 ? StatementColumnInteger(job.countPlant, 0) : -1;
    ResetStatement(job.countPlant);
    if (count != 0)
        return count;
    BindStatementText(job.insertPlaceholder, 0, name);
    BindStatementText(job.insertPlaceholder, 1, MakeSortName(name));
    BindStatementText(job.insertPlaceholder, 2, job.placeholderDescription);
    BindStatementInteger(job.insertPlaceholder, 3, PlaceholderTypeId);
    BindStatementInteger(job.insertPlaceholder, 4, UserChangedRelease);
    return RunOnce(job.insertPlaceholder) ? 0 : -1;
}

// Returns 1 when the entry was stored, and 0 for a duplicate, a failed insert or an unreadable
// list. A failed insert doesn't stop the job; the caller can go on with the next entry.
int StoreListEntry(ListImportJob& job, const std::string& target, const ListEntryValues& entry,
                   const std::string& sortName, int makeList)
{
    // Counted before any check, so refused and failed entries move the progress on too.
    if (++job.offered % ListImportProgressStep == 0)
        ShowListImportProgress(job);
    // After a read error the remaining entries pass through without database work, since
    // FinishListImport will roll everything back.
    if (!job.readError.empty())
        return 0;
    std::set<std::string>* listed = ListedNames(job, target, makeList);
    if (!listed)
        return 0;
    // The set holds the names stored by this job as well as the older ones, so the second of two
    // equal lines in a file is refused. The comparison is exact: "Rosa" and "rosa" are two names.
    if (!ConfigSettings.AllowListDups && listed->count(entry.name))
        return 0;
    const int s = job.insertEntry;
    BindStatementText(s, 0, target);
    BindStatementText(s, 1, entry.name);
    BindStatementText(s, 2, sortName);
    BindOptional(s, 3, entry.quantity);
    BindOptional(s, 4, entry.size);
    BindOptional(s, 5, entry.location);
    BindOptional(s, 6, entry.planRef);
    BindOptional(s, 7, entry.lat);
    BindOptional(s, 8, entry.lon);
    BindOptional(s, 9, entry.ele);
    BindOptional(s, 10, entry.notes);
    BindOptional(s, 11, entry.cost);
    BindOptional(s, 12, entry.salePrice);
    if (StepStatement(s) < 0) {
        const std::string error = StatementErrorText(s);
        ResetStatement(s);
        // The post-increment makes the test true for the first failure alone, whose text is shown
        // at the end.
        if (job.failed++ == 0)
            job.firstError = error;
        std::cerr << "Florivane2: list entry not stored: " << target << ": " << entry.name << ": " << error << "\n";
        return 0;
    }
    ResetStatement(s);
    // Added only after a successful insert, so a failed entry does not block a later one with the
    // same name.
    listed->insert(entry.name);
    ++job.stored;
    if (AddPlaceholderPlant(job, entry.name) == 0)
        ++job.placeholders;
    return 1;
}

// Ends a job that BeginListImport started. Returns 1 once the transaction is committed, even if
// single entries failed, and 0 when everything was rolled back.
int FinishListImport(ListImportJob& job)
{
    runtime::EndWaitCursor();
    ClearListImportProgress();
    FreeStatements(job);
    if (!job.readError.empty()) {
        job.transaction->rollBack();
        ReportFailedStatement(job.readError);
        // The counts are cleared because the rows they stand for were undone.
        job.stored = job.placeholders = 0;
        return 0;
    }
    const int committed = job.transaction->commit();
    if (!committed) {
        job.transaction->rollBack();
        ReportFailedStatement(job.transaction->errorText());
        job.stored = job.placeholders = 0;
    } else if (job.failed > 0) {
        runtime::MessageRequester(LookupText("Msg", "Error"),
                                  LookupText("Msg", "ImportListLinesErr") + " " + std::to_string(job.failed) +
                                      "\r\n\r\n" + job.firstError,
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
    }
    if (!committed)
        return 0;
    // The views are refilled only when the list now active was among the targets, and after the
    // commit, so they show stored data.
    int activeTarget = 0;
    for (const std::string& target : job.targets)
        activeTarget |= target == SessionState.CurrentListName;
    if (activeTarget && IsListPanelShown())
        FillListPanel();
    if (activeTarget && IsListDetailOpen())
        FillListDetail();
    if (job.placeholders > 0)
        ReloadAllRecordsKeepingPosition();
    return 1;
}

// Undoes a started job without a message. No view is refreshed, because the rollback leaves the
// tables as they were.
void AbandonListImport(ListImportJob& job)
{
    runtime::EndWaitCursor();
    ClearListImportProgress();
    FreeStatements(job);
    job.transaction->rollBack();
    job.stored = job.placeholders = 0;
}
