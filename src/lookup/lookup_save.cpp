// Saving and deleting lookup rows (see lookup_save.h).
#include "lookup/lookup_save.h"

#include "database/database_connections.h"
#include "database/database_messages.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/sql_helpers.h"
#include "database/write_transaction.h"
#include "frame/control_sql_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lookup/lookup_combos.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"
#include "lookup/lookup_state.h"
#include "lookup/lookup_tables.h"
#include "mainwindow/mainwindow_numbers.h"
#include "frame/number_fields.h"
#include "platform/text_utf8.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <string>
#include <vector>

namespace {

constexpr std::int64_t NewRowUpd = 9999;

// A statement with its "?" values, bound in order.
struct BoundStatement {
    std::string sql;
    std::vector<std::string> texts;
};

// Shows a message of the panel: title `DataMaintenance`, `text`, the icon of `icon`.
void ShowPanelMessage(const std::string& text, int icon)
{
    runtime::MessageRequester(LookupText("Maint", "DataMaintenance"), text, runtime::MessageButtonsOk | icon);
}

// Shows that `statement` failed on the main database: the database's error text and the statement.
void ReportFailedLookupStatement(const std::string& statement)
{
    ReportDatabaseMessage(DatabaseMessageFailedStatement, LookupText("Msg", "Error"),
                          DatabaseErrorText(DbMain) + "\r\n\r\n" + statement);
}

// Runs `statement` on the main database; a refused statement is shown. Returns 1 when it ran.
int RunLookupStatement(const BoundStatement& statement)
{
    for (std::size_t i = 0; i < statement.texts.size(); ++i)
        BindDatabaseText(DbMain, static_cast<int>(i), statement.texts[i]);
    if (RunDatabaseUpdate(DbMain, statement.sql))
        return 1;
    ReportFailedLookupStatement(statement.sql);
    return 0;
}

// Ends `transaction`, of a lookup save or delete: commits it when `ok` (a failed commit is
// shown), otherwise rolls it back. Returns 1 when it was committed.
int EndLookupTransaction(WriteTransaction& transaction, int ok)
{
    if (ok && transaction.commit())
        return 1;
    transaction.rollBack();
    return 0;
}

// The id of the row selected in the list, or -1.
std::int64_t SelectedRowId()
{
    const int item = runtime::GetControlState(ControlMaintList);
    return item >= 0 ? runtime::GetControlItemData(ControlMaintList, item) : -1;
}

// The statement that writes the panel's fields as a new row (`adding`) or over row `id`; a new
// colour takes `id` as its code. `writeCheckText`: the changed row gets its name as checktext (its
// checktext was empty).
BoundStatement ComposeSave(const LookupTableInfo& t, int adding, std::int64_t id, std::int64_t upd,
                           const std::string& name, int writeCheckText)
{
    const std::string note = runtime::GetControlText(ControlMaintComment);
    BoundStatement s;
    s.texts = {name, note};
    if (t.kind == LookupColours) {
        const LookupMaintStateRecord& m = LookupMaintState;
        const std::string screens[] = {std::to_string(m.ColourScreenCodes[1]), std::to_string(m.ColourScreenCodes[2]),
                                       std::to_string(m.ColourScreenCodes[3])};
        if (adding) {
            s.sql = "INSERT INTO Colour (colour,colour_note,colour_code,screen_code1,screen_code2,screen_code3,Upd,[When])"
                    " VALUES (?,?," + std::to_string(id) + "," + screens[0] + "," + screens[1] + "," + screens[2] +
                    ",9999,datetime('now'));";
        } else {
            s.sql = "UPDATE Colour SET colour=?,colour_note=?,screen_code1=" + screens[0] + ",screen_code2=" + screens[1] +
                    ",screen_code3=" + screens[2] + ",Upd=" + std::to_string(upd) +
                    ",[When]=datetime('now') WHERE colour_code=" + std::to_string(id) + ";";
        }
        return s;
    }
    const bool areas = t.kind == LookupOrigins;
    const std::string in1 = areas ? FormatComboIdAsSql(ControlMaintIncludedIn1Combo) : std::string();
    const std::string in2 = areas ? FormatComboIdAsSql(ControlMaintIncludedIn2Combo) : std::string();
    if (adding) {
        s.texts.push_back(name);
        s.sql = std::string("INSERT INTO ") + t.table + " (" + t.nameColumn + "," + t.noteColumn + ",Upd," +
                t.timeColumn + ",checktext" + (areas ? ",InId,In2Id" : "") + ") VALUES (?,?,9999,datetime('now'),?" +
                (areas ? "," + in1 + "," + in2 : std::string()) + ");";
        return s;
    }
    s.sql = std::string("UPDATE ") + t.table + " SET " + t.nameColumn + "=?," + t.noteColumn + "=?,Upd=" +
            std::to_string(upd) + "," + t.timeColumn + "=datetime('now')";
    if (writeCheckText) {
        s.sql += ",checktext=?";
        s.texts.push_back(name);
    }
    if (areas)
        s.sql += ",InId=" + in1 + ",In2Id=" + in2;
    s.sql += std::string(" WHERE ") + t.idColumn + "=" + std::to_string(id) + ";";
    return s;
}

// Reads the code typed for a new colour into `code`. Returns 1, or 0 after telling the user that
// the code is empty or not a whole number (the code field gets the focus).
int ReadNewColourCode(std::int64_t& code)
{
    long long read = 0;
    const int result = ReadWholeNumber(runtime::GetControlText(ControlMaintColourCode), read);
    if (result == TypedNumberRead) {
        code = read;
        return 1;
    }
    runtime::SetControlFocus(ControlMaintColourCode);
    ShowPanelMessage(LookupText("Msg", result == TypedNumberEmpty ? "EmptyKeyField" : "MustBeNumeric"),
                     runtime::MessageIconError);
    return 0;
}

// The id of the row the last insert made on the main database.
std::int64_t InsertedRowId()
{
    std::int64_t id = -1;
    if (RunDatabaseQuery(DbMain, "SELECT last_insert_rowid();")) {
        if (NextDatabaseRow(DbMain))
            id = DatabaseColumnQuad(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    return id;
}

// Makes sure table `t` has its checktext column and gives the checktext of row `id`.
std::string CheckTextOf(const LookupTableInfo& t, std::int64_t id)
{
    return GetOrAddCheckText(t.table, t.idColumn, id, t.checkTextColumn, t.checkTextWidth);
}

}  // namespace

void PrepareLookupRowInsert(const std::string& table)
{
    const LookupTableInfo* info = FindLookupTableNamed(table);
    if (info && info->checkTextColumn >= 0)
        CheckTextOf(*info, 1);
}

void ShowAddedLookupRow(const std::string& table)
{
    const LookupTableInfo* info = FindLookupTableNamed(table);
    if (info && runtime::IsControl(ControlMaintPanel) && LookupMaintState.Kind == info->kind)
        ShowLookupMaintenanceTable(info->button);
}

void ShowLookupPanelTableAgain()
{
    const LookupTableInfo* info = FindLookupTable(LookupMaintState.Kind);
    if (info && runtime::IsControl(ControlMaintPanel))
        ShowLookupMaintenanceTable(info->button);
}

std::int64_t ChangedLookupUpd(std::int64_t shownUpd, std::int64_t release)
{
    if (shownUpd == NewRowUpd)
        return NewRowUpd;
    return release > 0 ? release : 1;
}

void RefillLookupCombos(int kind)
{
    switch (kind) {
    case LookupFamilies: FillFamilyCombos(); break;
    case LookupOrigins:
        FillOriginCombos();
        FillIncludedInCombos();
        break;
    case LookupColours: FillColourCombos(); break;
    case LookupHabits: FillGrowthHabitCombos(); break;
    case LookupLeafShapes: FillLeafShapeCombos(); break;
    case LookupTypes: FillTypeCombos(); break;
    default: break;
    }
}

int SaveLookupRecord()
{
    LookupMaintStateRecord& m = LookupMaintState;
    const LookupTableInfo* table = FindLookupTable(m.Kind);
    if (!table || m.Mode == LookupBrowsing)
        return 0;
    const std::string name = platform::TrimBlanks(runtime::GetControlText(ControlMaintName));
    if (name.empty()) {
        ShowPanelMessage(LookupText("Msg", "EmptyKeyField"), runtime::MessageIconError);
        return 0;
    }
    // The write lock is taken before anything is read: a file held by another program is waited
    // for once and shown here.
    WriteTransaction transaction(DbMain, WriteTransaction::ReportFailure);
    if (!transaction.begun())
        return 0;
    const int adding = m.Mode == LookupAdding;
    std::int64_t id = adding ? SelectedRowId() : m.EditedId;
    if (adding && table->kind == LookupColours && !ReadNewColourCode(id))
        return 0;
    int writeCheckText = 0;
    if (table->kind != LookupColours)
        writeCheckText = CheckTextOf(*table, id).empty() ? 1 : 0;
    const BoundStatement statement =
        ComposeSave(*table, adding, id, ChangedLookupUpd(m.LookupUpd, SessionState.DBRelease), name, writeCheckText);
    if (!EndLookupTransaction(transaction, RunLookupStatement(statement)))
        return 0;
    const std::int64_t savedId = adding && table->kind != LookupColours ? InsertedRowId() : id;
    EndLookupAddEdit();
    FillLookupMaintList(table->kind);
    SelectLookupListRow(savedId);
    RefillLookupCombos(table->kind);
    ShowLookupRecord();
    return 1;
}

int DeleteLookupRecord()
{
    const LookupMaintStateRecord& m = LookupMaintState;
    const LookupTableInfo* table = FindLookupTable(m.Kind);
    if (!table || m.Mode != LookupBrowsing)
        return 0;
    const std::string name = runtime::GetControlText(ControlMaintName);
    const std::int64_t id = SelectedRowId();
    if (name.empty() || runtime::GetControlState(ControlMaintList) < 0)
        return 0;
    WriteTransaction transaction(DbMain, WriteTransaction::ReportFailure);
    if (!transaction.begun())
        return 0;
    const std::string n = std::to_string(id);
    const std::string condition =
        table->kind == LookupColours
            ? "leaf_colour_code = " + n + " OR flower_colour_code = " + n + " OR fruit_colour_code = " + n +
                  " OR stem_colour_code = " + n
            : std::string(table->idColumn) + "=" + n;
    const long long count = CountTableRows(DbMain, "Plant_Master", condition);
    if (count < 0) {
        ReportFailedLookupStatement("SELECT count(*) FROM Plant_Master WHERE " + condition + ";");
        EndLookupTransaction(transaction, 0);
        return 0;
    }
    if (count > 0) {
        EndLookupTransaction(transaction, 0);
        ShowLookupInUseMessage(table->kind, count);
        return 0;
    }
    BoundStatement retire;
    retire.texts = {"deleted", name + " deleted"};
    retire.sql = std::string("UPDATE ") + table->table + " SET Upd=-1," + table->nameColumn + "=?," +
                 table->noteColumn + "=?," + table->timeColumn + "=datetime('now')";
    if (table->kind != LookupColours) {
        CheckTextOf(*table, id);
        retire.sql += ",checktext=''";
    }
    retire.sql += std::string(" WHERE ") + table->idColumn + "=" + n + ";";
    if (!EndLookupTransaction(transaction, RunLookupStatement(retire)))
        return 0;
    FillLookupMaintList(table->kind);
    ClearLookupFields();
    ResetColourSamples();
    RefillLookupCombos(table->kind);
    return 1;
}

void ShowLookupInUseMessage(int kind, long long count)
{
    const std::string text = LookupText("Msg", "MaintDelete-" + std::to_string(kind)) + " " + std::to_string(count) +
                             " " + LookupText("Msg", "MaintDelete-7") + "\r\n\r\n" +
                             LookupText("Msg", "MaintDeleteHint");
    ShowPanelMessage(text, runtime::MessageIconWarning);
}

std::string GetOrAddCheckText(const std::string& table, const std::string& idColumn, std::int64_t id,
                              int checkColumn, int width)
{
    const ScopedStatement statement(DbMain,
                                    "SELECT * FROM " + table + " WHERE " + idColumn + " = " + std::to_string(id) + ";");
    if (statement < 0)
        return "";
    // The columns are counted after the first step, which prepares the query again when the
    // table changed since it was prepared.
    const int row = StepStatement(statement);
    if (row >= 0 && StatementColumnCount(statement) == checkColumn) {
        ResetStatement(statement);
        ExecuteSql(DbMain, "ALTER TABLE " + table + " ADD COLUMN checktext TEXT(" + std::to_string(width) + ");");
        return "";
    }
    return row == 1 ? StatementColumnText(statement, checkColumn) : std::string();
}
