// The manage-lists window (see manage_lists_window.h). Opened by the list panel's buttons, the
// list menu commands and the panel when no list is active.
#include "lists/manage_lists_window.h"

#include "database/database_connections.h"
#include "database/write_transaction.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lists/list_detail_view.h"
#include "lists/list_panel.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_statements.h"
#include "platform/text_utf8.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <vector>

namespace {

// Lets the user choose, create, rename, copy and delete plant lists in one window number that has
// two layouts. The actions read the names from the combos and the new name field, collect their
// writes as bound statements and pass them to RunInOneTransaction. SessionState and the controls
// are changed after the commit, so a failed write leaves the window showing the old state.
// SessionState.CurrentListName holds the active list and decides which entry the upper combo
// shows. Opening disables the main window, so the window has to be left through
// CloseManageListsWindow, which enables it again.
constexpr int WindowWidth = 480;
constexpr int NewFormHeight = 220;
constexpr int ManageFormHeight = 430;
constexpr int ButtonWidth = 110;
constexpr int RowHeight = 24;

// The none entry of the upper combo: choosing it means no active list.
std::string NoneEntry()
{
    // ApplyChosenList and DeletePlantList recognise the entry by comparing the combo's text with
    // this result, so typing the same text counts as choosing it.
    return "<" + LookupText("PM", "none") + ">";
}

// The lists of the database in name order.
std::vector<std::string> ListNames()
{
    std::vector<std::string> names;
    // A query that cannot run gives an empty vector, and the combos then offer no lists.
    // FinishDatabaseQuery belongs to the successful branch and ends the query before DbMain is
    // used for the next one.
    if (RunDatabaseQuery(DbMain, "SELECT List_Name FROM Plant_List_Name ORDER BY List_Name")) {
        while (NextDatabaseRow(DbMain))
            names.push_back(DatabaseColumnText(DbMain, 0));
        FinishDatabaseQuery(DbMain);
    }
    return names;
}

// 1 while the window shows its manage form.
int IsManageForm()
{
    // BuildRenameOrCopyPart is the one place that creates this combo, and it runs for the manage
    // form alone, so the control's existence tells the two forms apart without a stored flag.
    return runtime::IsControl(ControlManageListsExisting);
}

// Fills the upper combo (the none entry, then the lists) with the active list chosen and, in the
// manage form, the lower combo with the lists and `lowerChoice` chosen.
void FillListCombos(const std::string& lowerChoice)
{
    // Read once, so that both combos show the same names in the same order.
    const std::vector<std::string> names = ListNames();
    runtime::ClearControlItems(ControlManageListsChoice);
    // The none entry has to stay the first item: DeletePlantList selects it by position 0.
    runtime::AddControlItem(ControlManageListsChoice, -1, NoneEntry());
    for (const std::string& name : names)
        runtime::AddControlItem(ControlManageListsChoice, -1, name);
    SelectComboItemByText(ControlManageListsChoice, SessionState.CurrentListName);
    // The new-list form has no lower combo to fill.
    if (!IsManageForm())
        return;
    runtime::ClearControlItems(ControlManageListsExisting);
    for (const std::string& name : names)
        runtime::AddControlItem(ControlManageListsExisting, -1, name);
    SelectComboItemByText(ControlManageListsExisting, lowerChoice);
}

// The explanation above the upper combo in each form.
std::string ExplanationText(int newListForm)
{
    const std::string blankLine = "\r\n\r\n";
    if (newListForm)
        return LookupText("List", "SelectNew-1") + ". " + LookupText("List", "SelectNew-2") + "." + blankLine +
               LookupText("List", "SelectNew-3") + ".";
    return LookupText("List", "Select-1") + "." + blankLine + LookupText("List", "Select-2") + "." + blankLine +
           LookupText("List", "DeleteTxt-1") + " " + LookupText("List", "DeleteTxt-2");
}

// The controls of the manage form's lower part: the rename-or-copy part.
void BuildRenameOrCopyPart()
{
    runtime::CreateFrame(ControlManageListsRenameFrame, 5, 215, 470, 170, "");
    runtime::CreateText(-1, 15, 225, 330, 18, LookupText("List", "RenameOrCopy"));
    runtime::CreateText(-1, 15, 258, 100, 18, LookupText("List", "ExistingList"));
    runtime::CreateComboBox(ControlManageListsExisting, 120, 255, 225, RowHeight);
    runtime::CreateText(-1, 15, 291, 100, 18, LookupText("List", "NewName"));
    runtime::CreateTextField(ControlManageListsNewName, 120, 288, 225, RowHeight, "");
    runtime::CreateOption(ControlManageListsNamesOnly, 120, 322, 115, 20, LookupText("List", "NamesOnly"));
    runtime::CreateOption(ControlManageListsAllData, 240, 322, 115, 20, LookupText("List", "AllData"));
    // One of the two options is chosen from the start. CopyPlantList asks for this one and takes
    // its being off to mean all data.
    runtime::SetControlState(ControlManageListsNamesOnly, 1);
    runtime::CreateButton(ControlManageListsRename, 355, 255, ButtonWidth, RowHeight, LookupText("Btn", "Rename"));
    runtime::CreateButton(ControlManageListsCopy, 355, 288, ButtonWidth, RowHeight, LookupText("Menu", "Copy"));
}

// A statement with its "?" values.
struct BoundStatement {
    std::string sql;
    // One value for each "?" of the statement, in the order in which they stand in the text.
    std::vector<SqlValue> values;
};

// Runs `statements` in one transaction. Returns 1, or 0 after a rollback that the user was told
// of once.
int RunInOneTransaction(const std::vector<BoundStatement>& statements)
{
    // Stays empty until a statement fails, which later tells a failed statement from a failed
    // begin or commit.
    std::string error;
    WriteTransaction transaction(DbMain);
    // A transaction that did not begin skips the loop and the commit and goes straight to the
    // rollback and the message.
    int ok = transaction.begun();
    // Stops at the first failing statement, so later ones never run on a half-made change.
    for (size_t i = 0; ok && i < statements.size(); ++i)
        ok = RunBound(statements[i].sql, statements[i].values, error);
    if (ok && transaction.commit())
        return 1;
    transaction.rollBack();
    // Without a statement's error the failure came from the transaction itself, so its own text is
    // reported.
    ReportFailedStatement(error.empty() ? transaction.errorText() : error);
    return 0;
}

// The old (lower combo) and the tidied new name of a rename or copy; 0 when either is empty, or
// when the new name is used already (the user is told and the new name field gets the focus).
int ReadRenameOrCopyNames(std::string& oldName, std::string& newName)
{
    // The old name is taken exactly as the combo holds it because it must match the stored name;
    // the typed name alone is tidied.
    oldName = runtime::GetControlText(ControlManageListsExisting);
    newName = TidyNewListName(runtime::GetControlText(ControlManageListsNewName));
    // An empty name ends the action without a message.
    if (oldName.empty() || newName.empty())
        return 0;
    std::string error;
    // The old name is in the table too, so renaming a list to its own name is refused like a name
    // used by another list.
    if (QueryInteger("SELECT count(*) FROM Plant_List_Name WHERE List_Name=?", {TextValue(newName)}, error) > 0) {
        runtime::MessageRequester(LookupText("Menu", "ChooseList"), LookupText("Msg", "ListExists"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        runtime::SetControlFocus(ControlManageListsNewName);
        return 0;
    }
    return 1;
}

// After a rename or copy: the combos show the lists with `newName` chosen below, the new name
// field is emptied and the lower combo gets the focus.
void RefreshAfterRenameOrCopy(const std::string& newName)
{
    // Reads the lists again, which puts the new name at its place in the name order. The upper
    // combo goes back to SessionState.CurrentListName, so a rename of the active list must update
    // that before calling here.
    FillListCombos(newName);
    runtime::SetControlText(ControlManageListsNewName, "");
    runtime::SetControlFocus(ControlManageListsExisting);
}

}  // namespace

// Copies the trimmed text character by character and, after copying a blank, skips one directly
// following blank. Two blanks between words become one, but three become two: the first pair gives
// one blank and the third, now followed by a letter, is copied as it is. Four also become two.
std::string TidyNewListName(const std::string& typed)
{
    const std::string trimmed = platform::TrimBlanks(typed);
    std::string tidy;
    for (size_t i = 0; i < trimmed.size(); ++i) {
        tidy += trimmed[i];
        // The length test comes first so that the last character is not compared with one past the
        // end.
        if (trimmed[i] == ' ' && i + 1 < trimmed.size() && trimmed[i + 1] == ' ')
            ++i;
    }
    return tidy;
}

void OpenManageListsWindow(int newListForm)
{
    HideListChooser();
    // Both forms share one window number, so a window open in either form is closed before the new
    // one is made.
    if (runtime::IsWindow(WindowManageLists))
        runtime::CloseWindow(WindowManageLists);
    const int height = newListForm ? NewFormHeight : ManageFormHeight;
    const std::string title = LookupText("List", newListForm ? "MakeNewList" : "ManageListsTitle");
    if (!runtime::OpenWindow(WindowManageLists, 0, 0, WindowWidth, height, title,
                             runtime::WindowSystemMenu | runtime::WindowToolWindow | runtime::WindowWindowCentered,
                             WindowMain))
        return;
    // Directs the controls created from here on into this window, until CloseControlList ends it.
    runtime::UseWindowControls(WindowManageLists);
    if (newListForm) {
        runtime::CreateText(-1, 15, 15, 450, 100, ExplanationText(1));
        // Editable in both forms, so a name that is not in the list can be typed and
        // ApplyChosenList can create it.
        runtime::CreateComboBox(ControlManageListsChoice, 15, 125, 330, RowHeight, runtime::ComboEditable);
        runtime::CreateButton(ControlManageListsOK, 355, 125, ButtonWidth, RowHeight, LookupText("Btn", "OK"));
        runtime::CreateButton(ControlManageListsClose, 355, 185, ButtonWidth, RowHeight, LookupText("Btn", "Cancel"));
    } else {
        runtime::CreateFrame(ControlManageListsChooseFrame, 5, 5, 470, 200, "");
        runtime::CreateText(-1, 15, 15, 450, 100, ExplanationText(0));
        runtime::CreateComboBox(ControlManageListsChoice, 15, 125, 330, RowHeight, runtime::ComboEditable);
        runtime::CreateButton(ControlManageListsOK, 355, 125, ButtonWidth, RowHeight, LookupText("Btn", "OK"));
        runtime::CreateButton(ControlManageListsDelete, 355, 160, ButtonWidth, RowHeight,
                              LookupText("List", "DeleteList"));
        BuildRenameOrCopyPart();
        runtime::CreateButton(ControlManageListsClose, 355, 395, ButtonWidth, RowHeight, LookupText("Btn", "Close"));
    }
    runtime::CloseControlList();
    // Has to follow the creation of the controls: FillListCombos looks for the lower combo to know
    // whether to fill it.
    FillListCombos(SessionState.CurrentListName);
    runtime::DisableWindow(WindowMain, 1);
}

void OpenNewListWindow() { OpenManageListsWindow(1); }
void OpenManageListsForm() { OpenManageListsWindow(0); }

void CloseManageListsWindow()
{
    // The main window is enabled before this one closes because Windows cannot activate a disabled
    // window; in the other order the focus could go to another program.
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(WindowManageLists);
}

void ApplyChosenList()
{
    // Trims the ends only; blanks inside the name stay as typed, unlike in TidyNewListName.
    const std::string name = platform::TrimBlanks(runtime::GetControlText(ControlManageListsChoice));
    if (name.empty()) {
        runtime::MessageRequester(LookupText("List", "ChooseList"), LookupText("Msg", "NoListGiven"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    // Tested before the insert, so that the none entry is not stored as a list of that name.
    if (name == NoneEntry()) {
        DropActiveList();
        CloseManageListsWindow();
        return;
    }
    // OR IGNORE skips an insert that would break a unique key without raising an error, so the
    // same two statements serve a new name and an existing one. Storing the choice in Control
    // belongs to the same transaction, so a new list and its choice are saved together or not at
    // all. SQLite's datetime('now') gives the time in UTC.
    if (!RunInOneTransaction({{"INSERT OR IGNORE INTO Plant_List_Name VALUES (?,'',datetime('now'))", {TextValue(name)}},
                              {"UPDATE Control SET Current_List=? WHERE CtrlNum = 1", {TextValue(name)}}}))
        return;
    // Set after the commit; when the write fails, the session keeps its former list and the window
    // stays open for another try.
    SessionState.CurrentListName = name;
    LeaveListedSet();
    CloseManageListsWindow();
    ShowListPanel();
}

void RenamePlantList()
{
    std::string oldName, newName;
    if (!ReadRenameOrCopyNames(oldName, newName))
        return;
    // Both statements take the new name first and the old name second, so they share one vector.
    const std::vector<SqlValue> names = {TextValue(newName), TextValue(oldName)};
    // The entries in Plant_List refer to their list by name. Changing one table without the other
    // would separate the entries from their list.
    if (!RunInOneTransaction({{"UPDATE Plant_List_Name SET List_Name=? WHERE List_Name=?", names},
                              {"UPDATE Plant_List SET List_Name=? WHERE List_Name=?", names}}))
        return;
    if (oldName == SessionState.CurrentListName) {
        // Must come before the refills below, which choose the upper combo's entry by this name.
        SessionState.CurrentListName = newName;
        if (IsListPanelShown()) {
            runtime::SetControlText(ControlListName, newName);
            FillListPanel();
            FillListDetail();
        }
    }
    RefreshAfterRenameOrCopy(newName);
}

void CopyPlantList()
{
    std::string source, newName;
    if (!ReadRenameOrCopyNames(source, newName))
        return;
    // The first "?" is the new list's name, selected as a constant for each copied row, and the
    // second is the source list. Ordering by Counter inserts the entries in their original
    // sequence, and [When] keeps the source entry's value instead of the time of copying.
    const char* copyEntries =
        IsControlChecked(ControlManageListsNamesOnly)
            ? "INSERT INTO Plant_List (List_Name,Name,SortName,[When]) SELECT ?,Name,SortName,[When] "
              "FROM Plant_List WHERE List_Name=? ORDER BY [Counter]"
            : "INSERT INTO Plant_List (List_Name,Name,SortName,Supply_as,Quantity,Size,Location,Plan_Ref,lat,lon,"
              "ele,Notes,Purchase_cost,Sale_price,[When]) SELECT ?,Name,SortName,Supply_as,Quantity,Size,Location,"
              "Plan_Ref,lat,lon,ele,Notes,Purchase_cost,Sale_price,[When] FROM Plant_List WHERE List_Name=? "
              "ORDER BY [Counter]";
    // A plain INSERT, since ReadRenameOrCopyNames has already refused a used name. The values go
    // in by position, so a change to the table's columns needs a change here. Copying does not
    // alter the active list.
    if (!RunInOneTransaction({{"INSERT INTO Plant_List_Name VALUES (?,'',datetime('now'))", {TextValue(newName)}},
                              {copyEntries, {TextValue(newName), TextValue(source)}}}))
        return;
    RefreshAfterRenameOrCopy(newName);
}

void DeletePlantList()
{
    const std::string name = runtime::GetControlText(ControlManageListsChoice);
    if (name.empty()) {
        runtime::MessageRequester(LookupText("List", "DeletePlantList"), LookupText("Msg", "NoListGiven"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    if (name == NoneEntry())
        return;
    // The journal statement is prepared first because it needs the list's name and date from the
    // row that the later statements delete.
    std::vector<BoundStatement> statements;
    BindDatabaseText(DbMain, 0, name);
    // SQLite's datetime gives NULL for a missing or unreadable date; ifnull turns that into an
    // empty text to bind as orig_when.
    if (RunDatabaseQuery(DbMain, "SELECT List_Name, ifnull(datetime([When]),'') FROM Plant_List_Name WHERE List_Name=?")) {
        if (NextDatabaseRow(DbMain))
            statements.push_back({"INSERT INTO List_Deletes ([Counter],List_Name,Name,orig_when,del_when) "
                                  "VALUES (6666, ?, '>>>ALL<<<', ?, datetime('now'))",
                                  {TextValue(DatabaseColumnText(DbMain, 0)), TextValue(DatabaseColumnText(DbMain, 1))}});
        FinishDatabaseQuery(DbMain);
    } else {
        runtime::MessageRequester(LookupText("List", "PlantList"), LookupText("Msg", "ListNotFound"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    statements.push_back({"DELETE FROM Plant_List WHERE List_Name=?", {TextValue(name)}});
    statements.push_back({"DELETE FROM Plant_List_Name WHERE List_Name=?", {TextValue(name)}});
    // Worked out before anything is dropped, since the session's name is needed for the
    // comparison.
    const int active = name == SessionState.CurrentListName;
    // Part of the same transaction, so that Control does not go on naming a list that has been
    // deleted.
    if (active)
        statements.push_back({"UPDATE Control SET Current_List = '' WHERE CtrlNum = 1", {}});
    if (!RunInOneTransaction(statements))
        return;
    // The window stays open after a deletion, so the one item is removed in place instead of
    // filling the combos again.
    const int upper = runtime::FindControlItem(ControlManageListsChoice, name);
    if (upper >= 0)
        runtime::RemoveControlItem(ControlManageListsChoice, upper);
    // Item 0 is the none entry that FillListCombos put first.
    runtime::SetControlState(ControlManageListsChoice, 0);
    if (IsManageForm()) {
        const int lower = runtime::FindControlItem(ControlManageListsExisting, name);
        if (lower >= 0)
            runtime::RemoveControlItem(ControlManageListsExisting, lower);
    }
    // Left until after the commit, so a rolled-back deletion keeps the list active.
    if (active)
        DropActiveList();
}
