// The database source of the plant-list import (see list_database_import.h). Called by the list
// import window's Browse, its source list combo and Import Now.
#include "lists/list_database_import.h"

#include "database/database_connections.h"
#include "database/kind_stamp.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "lists/list_import_job.h"
#include "lists/list_import_window.h"
#include "lists/lists_numbers.h"
#include "platform/files.h"
#include "platform/text_utf8.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <vector>

namespace {

// The columns of the source's Plant_List that the import reads, in the order of the query.
const char* const kSourceColumns[] = {"List_Name", "Name",  "SortName", "Quantity", "Size",          "Location",
                                      "Plan_Ref",  "lat",   "lon",      "ele",      "Notes",         "Purchase_cost",
                                      "Sale_price"};
enum SourceColumn {
    SrcListName, SrcName, SrcSortName, SrcQuantity, SrcSize, SrcLocation, SrcPlanRef, SrcLat, SrcLon, SrcEle,
    SrcNotes, SrcCost, SrcSalePrice
};

// The source file opened on the import-source connection, with the kind its stamp had.
struct OpenedSource {
    std::string path;
    int kind = DatabaseKindUnknown;
    int open = 0;
};

// Opens the file at `path` as the import source for reading only (a stamped file keeps its stamp).
// Returns the source; its `open` is 0 when the file is missing, empty, not a database file or
// cannot be opened.
OpenedSource OpenListSource(const std::string& path)
{
    OpenedSource source;
    source.path = path;
    if (platform::FileSize(path) < 1)
        return source;
    source.kind = ReadDatabaseFileKind(path);
    if (source.kind == DatabaseKindUnknown)
        return source;
    source.open = OpenReadOnlyDatabaseConnection(DbImportSource, path);
    return source;
}

// Closes the import source.
void CloseListSource(OpenedSource& source)
{
    if (!source.open)
        return;
    CloseDatabaseConnection(DbImportSource);
    source.open = 0;
}

// 1 when the open source has a Plant_List table holding every column that the import reads; 0
// also when its columns cannot be read whole.
int HasListColumns()
{
    std::vector<std::string> names;
    if (!RunDatabaseQuery(DbImportSource, "PRAGMA table_info(Plant_List)"))
        return 0;
    while (NextDatabaseRow(DbImportSource))
        names.push_back(DatabaseColumnText(DbImportSource, 1));
    const int whole = DatabaseErrorText(DbImportSource).empty();
    FinishDatabaseQuery(DbImportSource);
    if (!whole)
        return 0;
    for (const char* wanted : kSourceColumns) {
        int found = 0;
        for (const std::string& name : names)
            found |= platform::EqualIgnoringCase(name, wanted);
        if (!found)
            return 0;
    }
    return 1;
}

// Reads the list names of the open source into `names`: those of its Plant_List_Name table, or
// those its entries carry when it has no such table. Returns 1, or 0 when they cannot be read
// whole (`names` is then left empty).
int ReadSourceListNames(std::vector<std::string>& names)
{
    names.clear();
    if (!RunDatabaseQuery(DbImportSource, "SELECT List_Name FROM Plant_List_Name ORDER BY List_Name") &&
        !RunDatabaseQuery(DbImportSource, "SELECT DISTINCT List_Name FROM Plant_List ORDER BY List_Name"))
        return 1;
    while (NextDatabaseRow(DbImportSource))
        names.push_back(DatabaseColumnText(DbImportSource, 0));
    const int whole = DatabaseErrorText(DbImportSource).empty();
    FinishDatabaseQuery(DbImportSource);
    if (!whole)
        names.clear();
    return whole;
}

// Tells the user that `key` of group Msg holds for the file at `path`.
void ShowSourceMessage(const char* key, const std::string& path)
{
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", key) + path,
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

// The entry of the current source row: its numbers as stored (NULL stays NULL), its texts with
// NULL read as the empty text.
ListEntryValues ReadSourceEntry(int statement)
{
    ListEntryValues entry;
    entry.name = StatementColumnText(statement, SrcName);
    entry.size = StatementColumnText(statement, SrcSize);
    entry.location = StatementColumnText(statement, SrcLocation);
    entry.notes = StatementColumnText(statement, SrcNotes);
    const auto integer = [statement](int column) -> std::optional<long long> {
        if (IsStatementColumnNull(statement, column))
            return std::nullopt;
        return StatementColumnInteger(statement, column);
    };
    const auto number = [statement](int column) -> std::optional<double> {
        if (IsStatementColumnNull(statement, column))
            return std::nullopt;
        return StatementColumnDouble(statement, column);
    };
    entry.quantity = integer(SrcQuantity);
    entry.planRef = integer(SrcPlanRef);
    entry.lat = number(SrcLat);
    entry.lon = number(SrcLon);
    entry.ele = number(SrcEle);
    entry.cost = number(SrcCost);
    entry.salePrice = number(SrcSalePrice);
    return entry;
}

// The query of the source entries, its columns named: all lists, or one list (bound as "?").
std::string SourceQuery(int allLists)
{
    std::string columns;
    for (const char* column : kSourceColumns)
        columns += std::string(columns.empty() ? "" : ",") + "[" + column + "]";
    return "SELECT " + columns + " FROM Plant_List" + (allLists ? " ORDER BY List_Name" : " WHERE List_Name=?");
}

}  // namespace

void InspectListImportDatabase()
{
    const std::string path = runtime::GetControlText(ControlImportListFile);
    OpenedSource source = OpenListSource(path);
    std::vector<std::string> lists;
    const int usable = source.open && HasListColumns() && ReadSourceListNames(lists);
    CloseListSource(source);
    if (!usable) {
        ShowSourceMessage("ImportListDBErr", path);
        runtime::SetControlText(ControlImportListFile, "");
        runtime::DisableControl(ControlImportListNow, 1);
        return;
    }
    runtime::ClearControlItems(ControlImportListSourceList);
    runtime::AddControlItem(ControlImportListSourceList, -1, LookupText("ImportList", "AllRecs"));
    for (const std::string& name : lists)
        runtime::AddControlItem(ControlImportListSourceList, -1, name);
    runtime::DisableControl(ControlImportListSourceLabel, 0);
    runtime::DisableControl(ControlImportListSourceList, 0);
    runtime::SetControlState(ControlImportListSourceList, 0);
    runtime::DisableControl(ControlImportListTargetLabel, 1);
    runtime::DisableControl(ControlImportListTarget, 1);
    runtime::DisableControl(ControlImportListNow, 0);
}

void SyncImportTargetList()
{
    if (runtime::GetControlState(ControlImportListSourceList) <= 0) {
        runtime::DisableControl(ControlImportListTargetLabel, 1);
        runtime::DisableControl(ControlImportListTarget, 1);
        return;
    }
    const std::string name = runtime::GetControlText(ControlImportListSourceList);
    const int target = runtime::GetControlState(ControlImportListTarget);
    if (target <= 0 && !SelectComboItemByText(ControlImportListTarget, name)) {
        runtime::AddControlItem(ControlImportListTarget, -1, name);
        SelectComboItemByText(ControlImportListTarget, name);
    }
    runtime::DisableControl(ControlImportListTargetLabel, 0);
    runtime::DisableControl(ControlImportListTarget, 0);
    runtime::HideControl(ControlImportListDone, 1);
    runtime::SetControlText(ControlImportListStatus, "");
    runtime::SetControlText(ControlImportListAdded, "");
}

void ImportListFromDatabase()
{
    const int allLists = runtime::GetControlState(ControlImportListSourceList) <= 0;
    const std::string sourceList = runtime::GetControlText(ControlImportListSourceList);
    std::string target;
    if (!allLists && (target = ReadImportTargetList()).empty())
        return;
    const std::string path = runtime::GetControlText(ControlImportListFile);
    OpenedSource source = OpenListSource(path);
    const ScopedStatement statement =
        source.open && HasListColumns() ? ScopedStatement(DbImportSource, SourceQuery(allLists)) : ScopedStatement();
    if (statement < 0) {
        CloseListSource(source);
        ShowSourceMessage("ImportListDBErr", path);
        return;
    }
    if (!allLists)
        BindStatementText(statement, 0, sourceList);
    ListImportJob job;
    int step = 0;
    if (BeginListImport(job)) {
        while ((step = StepStatement(statement)) == 1) {
            const ListEntryValues entry = ReadSourceEntry(statement);
            if (!entry.name.empty())
                StoreListEntry(job, allLists ? StatementColumnText(statement, SrcListName) : target, entry,
                               StatementColumnText(statement, SrcSortName), 1);
        }
        const std::string readError = step < 0 ? StatementErrorText(statement) : std::string();
        CloseListSource(source);
        if (step < 0) {
            AbandonListImport(job);
            ShowSourceMessage("ImportListDBErr", path + "\r\n\r\n" + readError);
        } else if (FinishListImport(job)) {
            ShowListImportCounts(job.stored, job.placeholders);
        }
    }
    CloseListSource(source);
}
