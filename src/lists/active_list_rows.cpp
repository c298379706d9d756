// The active list held in memory (see active_list_rows.h). Called by the panel's fill and by the
// adding of plants.
#include "lists/active_list_rows.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/program_state.h"
#include "lists/list_state.h"

#include <algorithm>

namespace {

// The columns of a panel row, and the join that finds the entry's plant; the Counter keeps entries
// of equal name and plan reference in one fixed order.
constexpr const char* kPanelColumns =
    "SELECT Plant_List.[Counter], Plant_List.Name, Plant_Master.rowid, Plant_List.SortName, "
    "typeof(Plant_List.SortName), Plant_List.Plan_Ref IS NULL";
constexpr const char* kPanelJoin = " FROM Plant_List LEFT JOIN Plant_Master ON Plant_List.Name = Plant_Master.Name";

// `statement` when it is still prepared, else `sql` prepared anew on the main file into it.
// Returns the statement, or -1.
int Prepared(ScopedStatement& statement, const std::string& sql)
{
    if (!IsStatement(statement))
        statement = ScopedStatement(DbMain, sql);
    return statement;
}

// Whether `held` (a stamp of what is held, read through `reader`) is the stamp of the main file
// now, `now`, with the reader still on that file.
bool HeldAt(const DatabaseChangeStamp& held, int reader, const DatabaseChangeStamp& now)
{
    return IsStatement(reader) && IsDatabaseChangeStampKnown(now) && held == now;
}

// Whether the names held are those of the active list at `stamp`.
bool NamesCurrentAt(const DatabaseChangeStamp& stamp)
{
    return ListState.NamesListName == SessionState.CurrentListName &&
           HeldAt(ListState.NamesStamp, ListState.NamesReader, stamp);
}

// The number of triggers of the main file and of the connection's temporary ones, read once for
// each schema version of the file; -1 when it cannot be read. A trigger can change rows unseen.
long long TriggerCount(const DatabaseChangeStamp& now)
{
    if (ListState.TriggerReader == ListState.NamesReader && ListState.TriggerSchema == now.schemaVersion)
        return ListState.Triggers;
    const ScopedStatement statement(DbMain, "SELECT (SELECT count(*) FROM sqlite_master WHERE type='trigger') + "
                                            "(SELECT count(*) FROM sqlite_temp_master WHERE type='trigger')");
    const long long count = StepStatement(statement) == 1 ? StatementColumnInteger(statement, 0) : -1;
    ListState.TriggerReader = ListState.NamesReader;
    ListState.TriggerSchema = now.schemaVersion;
    ListState.Triggers = count;
    return count;
}

// Reads the names of the active list again. Returns 1, or 0 with `error` set (nothing is held then).
int ReadListNames(std::string& error)
{
    ForgetActiveListRows();
    const int reader = Prepared(ListState.NamesReader, "SELECT Name FROM Plant_List WHERE List_Name=?");
    if (reader < 0) {
        error = DatabaseErrorText(DbMain);
        return 0;
    }
    const DatabaseChangeStamp stamp = ReadDatabaseChangeStamp(DbMain);
    BindStatementText(reader, 0, SessionState.CurrentListName);
    int step = 0;
    while ((step = StepStatement(reader)) == 1)
        ListState.ListNames.insert(StatementColumnText(reader, 0));
    if (step < 0)
        error = StatementErrorText(reader);
    ResetStatement(reader);
    if (step < 0) {
        ListState.ListNames.clear();
        return 0;
    }
    ListState.NamesListName = SessionState.CurrentListName;
    ListState.NamesStamp = stamp;
    return 1;
}

}  // namespace

int SortClassOfType(const std::string& type)
{
    if (type == "null")
        return 0;
    if (type == "integer" || type == "real")
        return 1;
    return type == "text" ? 2 : 3;
}

int ListPanelRowsStatement()
{
    return Prepared(ListState.PanelRowsReader, std::string(kPanelColumns) + kPanelJoin +
                                                   " WHERE Plant_List.List_Name=? ORDER BY Plant_List.SortName, "
                                                   "Plant_List.Plan_Ref, Plant_List.[Counter]");
}

int ListPanelEntryStatement()
{
    return Prepared(ListState.PanelEntryReader,
                    std::string(kPanelColumns) + ", Plant_List.List_Name" + kPanelJoin + " WHERE Plant_List.[Counter]=?");
}

DatabaseChangeStamp BeginListPanelRows()
{
    ForgetActiveListRows();
    return ReadDatabaseChangeStamp(DbMain);
}

void RememberListPanelRow(const ListPanelRowKey& key, const std::string& name)
{
    ListState.PanelRows.push_back(key);
    ListState.ListNames.insert(name);
}

void EndListPanelRows(int ok, const DatabaseChangeStamp& stamp)
{
    // The names reader marks the file the names were read from.
    if (!ok || Prepared(ListState.NamesReader, "SELECT Name FROM Plant_List WHERE List_Name=?") < 0) {
        ForgetActiveListRows();
        return;
    }
    ListState.NamesListName = SessionState.CurrentListName;
    ListState.PanelRowsListName = SessionState.CurrentListName;
    ListState.NamesStamp = stamp;
    ListState.PanelRowsStamp = stamp;
}

void ForgetActiveListRows()
{
    ListState.NamesListName.clear();
    ListState.PanelRowsListName.clear();
    ListState.NamesStamp = {};
    ListState.PanelRowsStamp = {};
    ListState.ListNames.clear();
    ListState.PanelRows.clear();
    ListState.UnshownEntries.clear();
}

int AreActiveListNamesCurrent()
{
    return NamesCurrentAt(ReadDatabaseChangeStamp(DbMain)) ? 1 : 0;
}

int AreListPanelRowsKept(int shownRows)
{
    const DatabaseChangeStamp now = ReadDatabaseChangeStamp(DbMain);
    return NamesCurrentAt(now) && ListState.PanelRowsListName == SessionState.CurrentListName &&
                   HeldAt(ListState.PanelRowsStamp, ListState.PanelRowsReader, now) &&
                   shownRows == static_cast<int>(ListState.PanelRows.size())
               ? 1
               : 0;
}

int AreListPanelRowsCurrent(int shownRows)
{
    return ListState.UnshownEntries.empty() && AreListPanelRowsKept(shownRows) ? 1 : 0;
}

int IsNameInActiveList(const std::string& name, std::string& error)
{
    if (!AreActiveListNamesCurrent() && !ReadListNames(error))
        return -1;
    return ListState.ListNames.count(name) ? 1 : 0;
}

void NoteActiveListWrite(const DatabaseChangeStamp& before, long long maxChanges, std::int64_t addedEntry,
                         const std::string& addedName)
{
    const DatabaseChangeStamp now = ReadDatabaseChangeStamp(DbMain);
    const long long changed = now.ownChanges - before.ownChanges;
    if (!NamesCurrentAt(before) || !IsDatabaseChangeStampKnown(now) || now.dataVersion != before.dataVersion ||
        now.schemaVersion != before.schemaVersion || changed < 0 || changed > maxChanges || TriggerCount(now) != 0) {
        ForgetActiveListRows();
        return;
    }
    if (!addedName.empty())
        ListState.ListNames.insert(addedName);
    ListState.NamesStamp = now;
    if (ListState.PanelRowsListName == SessionState.CurrentListName &&
        HeldAt(ListState.PanelRowsStamp, ListState.PanelRowsReader, before)) {
        ListState.PanelRowsStamp = now;
        if (addedEntry >= 0)
            ListState.UnshownEntries.push_back(addedEntry);
    }
}

std::size_t ListPanelRowPlace(const ListPanelRowKey& key)
{
    // A row stands before `key` when its SortName is less (null, numbers, texts, blobs in that order;
    // texts byte by byte, as the file's binary collation compares them), or equal with its Plan_Ref
    // less (null first), or both equal with a smaller Counter.
    const auto before = [&key](const ListPanelRowKey& row) {
        if (row.sortClass != key.sortClass)
            return row.sortClass < key.sortClass;
        if (row.sortClass == 2) {
            const int order = row.sortName.compare(key.sortName);
            if (order != 0)
                return order < 0;
        }
        if (row.planRefNull != key.planRefNull)
            return row.planRefNull;
        return row.counter < key.counter;
    };
    const auto& rows = ListState.PanelRows;
    return static_cast<std::size_t>(std::partition_point(rows.begin(), rows.end(), before) - rows.begin());
}

std::size_t ListedRowsBefore(std::size_t place)
{
    const auto& rows = ListState.PanelRows;
    const auto end = rows.begin() + static_cast<std::ptrdiff_t>(std::min(place, rows.size()));
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), end, [](const ListPanelRowKey& row) { return row.listed; }));
}

void KeepListPanelRow(std::size_t place, const ListPanelRowKey& key)
{
    ListState.PanelRows.insert(ListState.PanelRows.begin() + static_cast<std::ptrdiff_t>(place), key);
}
