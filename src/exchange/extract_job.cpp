// The extract's running state and its row copier.
#include "exchange/extract_job.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "exchange/exchange_numbers.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/events.h"

#include <cstdio>
#include <vector>

ExtractJobRecord ExtractJob;

void ShowExtractStep(const std::string& text)
{
    if (!runtime::IsControl(ControlExtractStepText))
        return;
    runtime::SetControlText(ControlExtractStepText, text);
    runtime::RepaintNow();
}

void ShowExtractProgress()
{
    if (!runtime::IsControl(ControlExtractProgress))
        return;
    runtime::SetControlState(ControlExtractProgress, static_cast<int>(ExtractJob.runningCount));
    runtime::RepaintNow();
}

namespace {

// Binds column `column` of the current row of `source` to parameter `column` of `target` as
// `kind` says.
void BindCopiedValue(int source, int target, int column, int kind)
{
    const int missing = IsStatementColumnNull(source, column);
    switch (kind) {
    case CopyText:
        BindStatementText(target, column, StatementColumnText(source, column));
        break;
    case CopyTrimmedText:
        BindStatementText(target, column, platform::TrimBlanks(StatementColumnText(source, column)));
        break;
    case CopyFlag:
        BindStatementInteger(target, column, StatementColumnInteger(source, column));
        break;
    case CopyNumber:
        if (missing)
            BindStatementNull(target, column);
        else
            BindStatementInteger(target, column, StatementColumnInteger(source, column));
        break;
    default:
        if (missing)
            BindStatementNull(target, column);
        else
            BindStatementDouble(target, column, StatementColumnDouble(source, column));
        break;
    }
}

}  // namespace

int CopyExtractRows(const std::string& query, const std::string& parameter, const std::string& table,
                    const std::string& targetNames, const CopyColumn* columns, int count, std::int64_t& written,
                    int interval, const std::function<void(int)>& afterRow)
{
    std::string select = "SELECT ";
    std::string values;
    for (int i = 0; i < count; ++i) {
        select += std::string(i ? "," : "") + columns[i].source;
        values += i ? ",?" : "?";
    }
    const int source = PrepareStatement(DbMain, select + " " + query);
    if (source < 0)
        return 0;
    if (!parameter.empty())
        BindStatementText(source, 0, parameter);
    const int target =
        PrepareStatement(DbExtractOutput, "INSERT INTO " + table + " (" + targetNames + ") VALUES (" + values + ");");
    BeginExtractTransaction();
    int step = 0;
    while ((step = StepStatement(source)) == 1) {
        for (int i = 0; i < count; ++i)
            BindCopiedValue(source, target, i, columns[i].kind);
        if (StepStatement(target) == 0) {
            ++written;
            if (++ExtractJob.runningCount % interval == 0)
                ShowExtractProgress();
            if (afterRow)
                afterRow(source);
        } else {
            ++ExtractJob.failedRows;
            std::fprintf(stderr, "extract: a row of %s was not written: %s\n", table.c_str(),
                         target < 0 ? DatabaseErrorText(DbExtractOutput).c_str() : StatementErrorText(target).c_str());
        }
        ResetStatement(target);
    }
    if (step < 0)
        std::fprintf(stderr, "extract: reading %s stopped: %s\n", table.c_str(), StatementErrorText(source).c_str());
    CommitExtractTransaction();
    FinalizeStatement(target);
    FinalizeStatement(source);
    ShowExtractProgress();
    return 1;
}

std::string ExtractSelectionJoin(const std::string& table, int copyNew)
{
    if (copyNew)
        return "FROM " + table + " JOIN Plant_Master ON " + table + ".Name = Plant_Master.Name WHERE Plant_Master.Upd = 9999 OR " +
               table + ".Upd = 9999";
    return "FROM " + table + " WHERE " + table + ".Name IN (SELECT Name FROM Plant_List WHERE List_Name = ?)";
}

int BeginExtractTransaction()
{
    return RunDatabaseUpdate(DbExtractOutput, "BEGIN IMMEDIATE");
}

int CommitExtractTransaction()
{
    return RunDatabaseUpdate(DbExtractOutput, "COMMIT");
}
