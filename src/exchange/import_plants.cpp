// The plant records and plant deletions of a data import. Source rows are read by column name and
// every value is bound as a parameter, so texts with any bytes arrive unchanged.
#include "exchange/import_plants.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/write_transaction.h"
#include "exchange/import_job.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"
#include "plants/plant_names.h"

#include <cstdint>
#include <string>

namespace {

// How a column's value travels from the source to the statement.
enum class PlantValue {
    Flag,      // integer, a null read as 0
    Text,      // text, a null read as the empty text
    Number,    // integer or null
    Real,      // double or null
    SortName,  // text; an empty one is derived from the name
    Family, Type, Habit, Leaf, Origin,  // lookup ids, translated through their map
};

// The kind of each column of PlantMasterColumns, in the same order.
const PlantValue kPlantValues[PlantMasterColumnCount] = {
    PlantValue::Flag,   PlantValue::Text,   PlantValue::Text,   PlantValue::SortName, PlantValue::Family,
    PlantValue::Text,   PlantValue::Text,   PlantValue::Type,   PlantValue::Flag,     PlantValue::Flag,
    PlantValue::Flag,   PlantValue::Flag,   PlantValue::Flag,   PlantValue::Flag,     PlantValue::Flag,
    PlantValue::Flag,   PlantValue::Flag,   PlantValue::Number, PlantValue::Number,   PlantValue::Flag,
    PlantValue::Flag,   PlantValue::Flag,   PlantValue::Flag,   PlantValue::Flag,     PlantValue::Flag,
    PlantValue::Flag,   PlantValue::Flag,   PlantValue::Flag,   PlantValue::Flag,     PlantValue::Number,
    PlantValue::Number, PlantValue::Number, PlantValue::Real,   PlantValue::Real,     PlantValue::Number,
    PlantValue::Habit,  PlantValue::Leaf,   PlantValue::Number, PlantValue::Number,   PlantValue::Number,
    PlantValue::Number, PlantValue::Number, PlantValue::Origin, PlantValue::Text,     PlantValue::Text,
    PlantValue::Text,   PlantValue::Text,   PlantValue::Text,
};

constexpr int ColumnUpd = 0;
constexpr int ColumnWhen = 1;
constexpr int ColumnName = 2;
constexpr int ColumnSortName = 3;

// The id map of a lookup column kind, or null for any other kind.
const ImportIdMap* IdMapOf(PlantValue kind)
{
    switch (kind) {
    case PlantValue::Family: return &ImportFamilyIds;
    case PlantValue::Type: return &ImportTypeIds;
    case PlantValue::Habit: return &ImportHabitIds;
    case PlantValue::Leaf: return &ImportLeafIds;
    case PlantValue::Origin: return &ImportOriginIds;
    default: return nullptr;
    }
}

// Binds column `column` of the current source row (read by `source` at the same position) to
// parameter `position` of `target`.
void BindPlantValue(int target, int position, int source, int column)
{
    const PlantValue kind = kPlantValues[column];
    if (kind == PlantValue::Text) {
        BindStatementText(target, position, StatementColumnText(source, column));
        return;
    }
    if (kind == PlantValue::SortName) {
        std::string sortName = StatementColumnText(source, column);
        if (sortName.empty())
            sortName = MakeSortName(StatementColumnText(source, ColumnName));
        BindStatementText(target, position, sortName);
        return;
    }
    if (kind != PlantValue::Flag && IsStatementColumnNull(source, column)) {
        BindStatementNull(target, position);
        return;
    }
    if (kind == PlantValue::Real) {
        BindStatementDouble(target, position, StatementColumnDouble(source, column));
        return;
    }
    std::int64_t value = StatementColumnInteger(source, column);
    if (const ImportIdMap* map = IdMapOf(kind)) {
        const auto found = map->find(std::to_string(value));
        if (found != map->end())
            value = found->second;
    }
    BindStatementInteger(target, position, value);
}

// The source query: every plant column by name, in sort-name order.
std::string SourcePlantQuery()
{
    std::string columns;
    for (const char* name : PlantMasterColumns)
        columns += std::string(columns.empty() ? "" : ",") + "[" + name + "]";
    return "SELECT " + columns + " FROM Plant_Master ORDER BY SortName;";
}

// The insert of a whole plant row.
std::string PlantInsertStatement()
{
    std::string columns;
    for (const char* name : PlantMasterColumns)
        columns += std::string(columns.empty() ? "" : ",") + "[" + name + "]";
    return "INSERT INTO Plant_Master (" + columns + ") VALUES (" + Placeholders(PlantMasterColumnCount) + ");";
}

// The update of every column but the name and the sort name, the name bound last.
std::string PlantUpdateStatement()
{
    std::string sets;
    for (int column = 0; column < PlantMasterColumnCount; ++column)
        if (column != ColumnName && column != ColumnSortName)
            sets += std::string(sets.empty() ? "" : ",") + "[" + PlantMasterColumns[column] + "]=?";
    return "UPDATE Plant_Master SET " + sets + " WHERE Name=?;";
}

// The plant rows of the step: the source query and the three own statements.
struct PlantStatements {
    int source = -1, own = -1, insert = -1, update = -1;
};

// Writes the current source row as a new own row, or over the own row of its name. Returns 1
// when the statement ran, 0 when it failed.
int WritePlantRow(const PlantStatements& s, int asUpdate)
{
    const int target = asUpdate ? s.update : s.insert;
    int position = 0;
    for (int column = 0; column < PlantMasterColumnCount; ++column)
        if (!asUpdate || (column != ColumnName && column != ColumnSortName))
            BindPlantValue(target, position++, s.source, column);
    if (asUpdate)
        BindStatementText(target, position, StatementColumnText(s.source, ColumnName));
    const int result = StepStatement(target);
    ResetStatement(target);
    return result == 0;
}

// Handles the current source row under `mode`: looks up the own row of its name and inserts or
// updates. Returns 1 when the row was written, 0 when nothing changed, -1 when the user
// cancelled, -2 when a statement failed (`error` then tells why).
int ImportPlantRow(const PlantStatements& s, int mode, std::string& error)
{
    const std::string name = StatementColumnText(s.source, ColumnName);
    BindStatementText(s.own, 0, name);
    const int found = StepStatement(s.own);
    if (found < 0) {
        error = StatementErrorText(s.own);
        ResetStatement(s.own);
        return -2;
    }
    if (found == 0) {
        ResetStatement(s.own);
        if (WritePlantRow(s, 0))
            return 1;
        error = StatementErrorText(s.insert) + "\r\n\r\n" + name;
        return -2;
    }
    const std::int64_t ownUpd = StatementColumnInteger(s.own, 0);
    const std::string ownWhen = StatementColumnText(s.own, 1);
    ResetStatement(s.own);
    const int decision = DecideImportUpdate(mode, ownUpd, ownWhen, StatementColumnText(s.source, ColumnWhen),
                                            LookupText("Pic", "Plant name") + " = " + name + "\r\n\r\n");
    if (decision == ImportCancelStep)
        return -1;
    if (decision == ImportKeepRow)
        return 0;
    if (WritePlantRow(s, 1))
        return 1;
    error = StatementErrorText(s.update) + "\r\n\r\nAttempting Update: " + name;
    return -2;
}

}  // namespace

void ApplyImportedPlantDeletions()
{
    ShowImportStep(LookupText("ImportFV", "PMDeletes"));
    if (!SourceHasTable(DbImportSource, "PM_Deletes"))
        return;
    static const char* const columns[] = {"Name", "Upd", "orig_when"};
    const std::vector<std::string> missing = MissingColumns(DbImportSource, "PM_Deletes", columns, 3);
    if (!missing.empty()) {
        ReportMissingSourceColumns("PM_Deletes", missing);
        return;
    }
    ScopedStatementSet statements;
    const int journal = statements.prepare(DbImportSource, "SELECT Name,Upd,orig_when FROM PM_Deletes;");
    const int count = statements.prepare(DbMain, "SELECT count(*) FROM Plant_Master WHERE Name=? AND Upd=? AND [When]=?;");
    const int remove = statements.prepare(DbMain, "DELETE FROM Plant_Master WHERE Name=? AND Upd=? AND [When]=?;");
    std::string error = DatabaseErrorText(DbMain);
    std::int64_t deleted = 0;
    WriteTransaction transaction(DbMain);
    int ok = journal >= 0 && count >= 0 && remove >= 0 && transaction.begun();
    int row = 0;
    while (ok && (row = StepStatement(journal)) == 1) {
        for (int statement : {count, remove}) {
            BindStatementText(statement, 0, StatementColumnText(journal, 0));
            BindStatementInteger(statement, 1, StatementColumnInteger(journal, 1));
            BindStatementText(statement, 2, StatementColumnText(journal, 2));
        }
        const int counted = StepStatement(count);
        const std::int64_t matches = counted == 1 ? StatementColumnInteger(count, 0) : 0;
        if (counted < 0) {
            error = StatementErrorText(count);
            ok = 0;
        }
        ResetStatement(count);
        if (!ok)
            break;
        if (matches == 0)
            continue;
        if (StepStatement(remove) < 0) {
            error = StatementErrorText(remove);
            ok = 0;
        }
        ResetStatement(remove);
        deleted += ok;
    }
    if (ok && row < 0) {
        error = StatementErrorText(journal);
        ok = 0;
    }
    if (ok && transaction.commit()) {
        ImportCounts.PlantDeleteRows += deleted;
        return;
    }
    if (error.empty())
        error = DatabaseErrorText(DbMain);
    transaction.rollBack();
    ReportFailedImportStep("PM_Deletes", error);
}

int ImportPlantRecords(int mode)
{
    if (ImportJob.applyDeletes)
        ApplyImportedPlantDeletions();
    ImportCounts.PlantRows = 0;
    ShowImportStep(LookupText("ImportFV", "PMData"));
    if (!SourceHasTable(DbImportSource, "Plant_Master")) {
        ShowImportProgress();
        return 1;
    }
    const std::vector<std::string> missing =
        MissingColumns(DbImportSource, "Plant_Master", PlantMasterColumns, PlantMasterColumnCount);
    if (!missing.empty()) {
        ReportMissingSourceColumns("Plant_Master", missing);
        return 0;
    }
    ScopedStatementSet statements;
    PlantStatements s;
    s.source = statements.prepare(DbImportSource, SourcePlantQuery());
    s.own = statements.prepare(DbMain, "SELECT Upd,[When] FROM Plant_Master WHERE Name=?;");
    s.insert = statements.prepare(DbMain, PlantInsertStatement());
    s.update = statements.prepare(DbMain, PlantUpdateStatement());
    std::string error;
    WriteTransaction transaction(DbMain);
    if (s.source < 0 || s.own < 0 || s.insert < 0 || s.update < 0 || !transaction.begun()) {
        ReportFailedImportStep("Plant_Master", s.source < 0 ? DatabaseErrorText(DbImportSource) : DatabaseErrorText(DbMain));
        return 0;
    }
    std::int64_t written = 0;
    int row = 0;
    int outcome = 0;
    while ((row = StepStatement(s.source)) == 1) {
        AdvanceImportCount(100);
        const int result = ImportPlantRow(s, mode, error);
        if (result < 0) {
            outcome = result;
            break;
        }
        written += result;
    }
    if (outcome == 0 && row < 0) {
        error = StatementErrorText(s.source);
        outcome = -2;
    }
    if (outcome == 0 && !transaction.commit()) {
        error = DatabaseErrorText(DbMain);
        outcome = -2;
    }
    if (outcome < 0) {
        transaction.rollBack();
        if (outcome == -2)
            ReportFailedImportStep("Plant_Master", error);
        else
            ReportCancelledImportStep("Plant_Master");
        return 0;
    }
    ImportCounts.PlantRows = written;
    ShowImportProgress();
    return 1;
}
