// The running import's shared state and the tools its steps use.
#include "exchange/import_job.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_rules.h"
#include "frame/language_table.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/requesters.h"

ImportIdMap ImportFamilyIds;
ImportIdMap ImportHabitIds;
ImportIdMap ImportLeafIds;
ImportIdMap ImportOriginIds;
ImportIdMap ImportTypeIds;
// Holds the choices and the progress of one import. The id maps and ImportCounts are separate
// globals and are not reset by assigning to it.
ImportJobRecord ImportJob;

// Called when an import starts, through ResetImportJob, and again when it ends, so ids of one
// source are never applied to the next.
void ClearImportIdMaps()
{
    for (ImportIdMap* map : {&ImportFamilyIds, &ImportHabitIds, &ImportLeafIds, &ImportOriginIds, &ImportTypeIds})
        map->clear();
}

void ResetImportJob()
{
    // Replaces the whole record with its defaults, so mode, applyDeletes and maximum must be set
    // after this call, as ImportDatabaseFile does.
    ImportJob = ImportJobRecord();
    ClearImportIdMaps();
}

void ShowImportProgress()
{
    // The import can also run with its window closed; progress is then simply not shown.
    if (!runtime::IsControl(ControlImportProgress))
        return;
    // Capped because more rows may be handled than were counted beforehand: at 230 of 200 the bar
    // stays at 200.
    const std::int64_t shown = ImportJob.runningCount < ImportJob.maximum ? ImportJob.runningCount : ImportJob.maximum;
    runtime::SetControlState(ControlImportProgress, static_cast<int>(shown));
    runtime::RepaintNow();
}

// Counts each row but repaints only at multiples of `interval`, which must not be 0. With 50, rows
// 50 and 100 move the bar and row 99 does not.
void AdvanceImportCount(int interval)
{
    ++ImportJob.runningCount;
    if (ImportJob.runningCount % interval == 0)
        ShowImportProgress();
}

void ShowImportStep(const std::string& text)
{
    if (!runtime::IsControl(ControlImportStatusText))
        return;
    runtime::SetControlText(ControlImportStatusText, text);
    runtime::RepaintNow();
}

// The name is bound as a value, and SQLite compares it with regard to case, so "leaf" does not
// find "Leaf". A statement that cannot be prepared counts as no table.
int SourceHasTable(int connection, const std::string& table)
{
    const ScopedStatement statement(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?;");
    if (statement < 0)
        return 0;
    BindStatementText(statement, 0, table);
    const int found = StepStatement(statement) == 1;
    return found;
}

std::vector<std::string> MissingColumns(int connection, const std::string& table, const char* const* names, int count)
{
    std::vector<std::string> missing;
    // LIMIT 0 makes the column names available without reading a row, so an empty table can be
    // checked too.
    const ScopedStatement statement(connection, "SELECT * FROM [" + table + "] LIMIT 0;");
    // If the table cannot be queried, every name is returned as missing. Otherwise the result
    // keeps the order of `names`.
    for (int i = 0; i < count; ++i)
        if (statement < 0 || StatementColumnIndex(statement, names[i]) < 0)
            missing.emplace_back(names[i]);
    return missing;
}

void ReportMissingSourceColumns(const std::string& table, const std::vector<std::string>& missing)
{
    std::string columns;
    for (const std::string& name : missing)
        columns += (columns.empty() ? "" : ", ") + name;
    runtime::MessageRequester(LookupText("Msg", "Error"),
                              LookupText("ImportFV", "ColumnsMissing") + "\r\n\r\n" + table + ": " + columns,
                              runtime::MessageIconError);
}

// Builds the text from ImportCounts alone, so any counter above 0 is reported as kept. A step that
// was undone must have its counter back at 0 before this runs.
std::string ImportKeptRowsText()
{
    const TransferCounts& c = ImportCounts;
    // In the order of the steps; the journals' rows are deletions.
    const struct {
        const char* table;
        std::int64_t rows;
        const char* key;
    } steps[] = {
        {"Leaf", c.LeafRows, "RecsImported"},
        {"OriginArea", c.OriginAreaRows, "RecsImported"},
        {"Plant_Family", c.PlantFamilyRows, "RecsImported"},
        {"Plant_Type", c.PlantTypeRows, "RecsImported"},
        {"Shape", c.ShapeRows, "RecsImported"},
        {"Colour", c.ColourRows, "RecsImported"},
        {"PM_Deletes", c.PlantDeleteRows, "RecsDeleted"},
        {"Plant_Master", c.PlantRows, "RecsImported"},
        {"Reference", c.ReferenceRows, "RecsImported"},
        {"Pic_Deletes", c.PictureDeleteRows, "RecsDeleted"},
        {"PictureLib1", c.PictureRows[1], "RecsImported"},
        {"PictureLib2", c.PictureRows[2], "RecsImported"},
        {"PictureLib3", c.PictureRows[3], "RecsImported"},
    };
    std::string lines;
    // Steps without rows are left out. With 12 Leaf rows and no others, the heading is followed by
    // the single line for Leaf.
    for (const auto& step : steps)
        if (step.rows > 0)
            lines += "\r\n" + std::string(step.table) + ": " + LookupText("ImportFV", step.key) + " = " +
                     std::to_string(step.rows);
    if (lines.empty())
        return LookupText("ImportFV", "NothingKept");
    return LookupText("ImportFV", "StepsKept") + lines;
}

namespace {

// Tells the user that the step writing `what` was undone (`headKey` says why, `detail` follows
// when not empty), what the steps before it wrote and keep, and that a new import completes it.
void ReportUndoneImportStep(const char* headKey, const std::string& what, const std::string& detail)
{
    // The parts are separated by blank lines. An empty detail drops its own separator as well, so
    // a cancelled step shows no gap.
    runtime::MessageRequester(LookupText("Msg", "Error"),
                              LookupText("ImportFV", headKey) + " " + what + "\r\n\r\n" +
                                  (detail.empty() ? "" : detail + "\r\n\r\n") + ImportKeptRowsText() +
                                  "\r\n\r\n" + LookupText("ImportFV", "RunAgain"),
                              runtime::MessageIconError);
}

}  // namespace

void ReportFailedImportStep(const std::string& what, const std::string& error)
{
    ReportUndoneImportStep("StepFailed", what, error);
}

void ReportCancelledImportStep(const std::string& what)
{
    ReportUndoneImportStep("StepCancelled", what, "");
}

std::string Placeholders(int count)
{
    // For the value list of a statement: 3 gives "?,?,?", while 0 or less gives an empty text.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += i ? ",?" : "?";
    return text;
}
