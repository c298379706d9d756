// Adding plants to the active list (see list_adding.h). Called by the Add to list command, by the
// selector results' pop-up menu and by the list panel for a pending plant.
#include "lists/list_adding.h"

#include "database/change_stamp.h"
#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lists/active_list_rows.h"
#include "lists/list_detail_view.h"
#include "lists/list_panel.h"
#include "lists/list_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_names.h"
#include "plants/plant_statements.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <array>

namespace {

// The plant name sources of the views other than the plant page and the data view.
std::array<std::string (*)(), ViewCount>& NameSources()
{
    static std::array<std::string (*)(), ViewCount> sources{};
    return sources;
}

// Makes the active list's row in Plant_List_Name when it is missing. Returns 1, or 0 with `error`.
int EnsureActiveListRow(std::string& error)
{
    const DatabaseChangeStamp before = ReadDatabaseChangeStamp(DbMain);
    const int done = RunBound("INSERT OR IGNORE INTO Plant_List_Name VALUES (?,'',datetime('now'))",
                              {TextValue(SessionState.CurrentListName)}, error);
    NoteActiveListWrite(before, done ? 1 : 0, -1, "");
    return done;
}

// Writes one entry of `name` into the active list inside the caller's transaction, unless
// duplicates are refused and the name is listed already. Returns 1 when written, 0 when skipped,
// -1 when a statement failed (`error` set).
int InsertListEntry(const std::string& name, std::string& error)
{
    // The names of the list are held in memory: a failed read goes on to insert.
    std::string countError;
    if (!ConfigSettings.AllowListDups && IsNameInActiveList(name, countError) > 0)
        return 0;
    const DatabaseChangeStamp before = ReadDatabaseChangeStamp(DbMain);
    std::string insertError;
    const long long counter =
        QueryInteger("INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Plan_Ref,lat,lon,ele,Purchase_cost,"
                     "Sale_price,[When]) VALUES (?,?,?,null,null,null,null,null,null,null,datetime('now')) "
                     "RETURNING [Counter]",
                     {TextValue(SessionState.CurrentListName), TextValue(name), TextValue(MakeSortName(name))},
                     insertError);
    if (!insertError.empty()) {
        error = insertError;
        ForgetActiveListRows();
        return -1;
    }
    if (counter < 0) {
        // Nothing was written (a trigger of the file dropped the row).
        ForgetActiveListRows();
        return 0;
    }
    NoteActiveListWrite(before, 1, counter, name);
    return 1;
}

// Adds every name of `names` in one transaction. Returns the number of entries written; a failed
// statement rolls everything back and is told once (0 is returned).
int AddNamesInOneTransaction(const std::vector<std::string>& names)
{
    HideListChooser();
    std::string error;
    WriteTransaction transaction(DbMain);
    if (!transaction.begun()) {
        ReportFailedStatement(transaction.errorText());
        return 0;
    }
    int written = 0;
    int ok = EnsureActiveListRow(error);
    for (size_t i = 0; ok && i < names.size(); ++i) {
        const int result = InsertListEntry(names[i], error);
        if (result < 0)
            ok = 0;
        else
            written += result;
    }
    if (ok && transaction.commit())
        return written;
    ForgetActiveListRows();
    transaction.rollBack();
    ReportFailedStatement(ok ? transaction.errorText() : error);
    return 0;
}

// Adds `name` now when the panel is shown, else keeps it pending and shows the panel.
void AddOrKeepPending(const std::string& name)
{
    if (IsListPanelShown()) {
        AddPlantToListAndRefresh(name);
        return;
    }
    ListState.PendingListPlant = name;
    ShowListPanel();
}

}  // namespace

int AddPlantToCurrentList(const std::string& name)
{
    return AddNamesInOneTransaction({name});
}

void AddPlantToListAndRefresh(const std::string& name)
{
    if (name.empty())
        return;
    AddPlantToCurrentList(name);
    if (!UpdateKeptListPanel())
        FillListPanel();
    if (IsListDetailOpen())
        FillListDetail();
}

void AddViewedPlantToList()
{
    const int view = static_cast<int>(SessionState.CurrentView);
    std::string name;
    if (view == ViewPlantPage || view == ViewDataView)
        name = runtime::GetControlText(ControlDataName);
    else if (view >= 0 && view < ViewCount && NameSources()[static_cast<size_t>(view)])
        name = NameSources()[static_cast<size_t>(view)]();
    if (name.empty())
        return;
    AddOrKeepPending(name);
}

void AddSelectedResultToList(const std::string& name)
{
    AddOrKeepPending(name);
}

int AddAllResultsToList(const std::vector<std::string>& names)
{
    if (SessionState.CurrentListName.empty()) {
        runtime::MessageRequester(LookupText("List", "PlantList"), LookupText("Msg", "NoActiveList-All"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return 0;
    }
    const int written = names.empty() ? 0 : AddNamesInOneTransaction(names);
    if (IsListPanelShown()) {
        FillListPanel();
        if (IsListDetailOpen())
            FillListDetail();
    } else {
        ShowListPanel();
    }
    return written;
}

void SetListPlantNameSource(int view, std::string (*source)())
{
    if (view >= 0 && view < ViewCount)
        NameSources()[static_cast<size_t>(view)] = source;
}
