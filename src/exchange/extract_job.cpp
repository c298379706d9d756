// The extract's running state and its row copier.
#include "exchange/extract_job.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "exchange/exchange_numbers.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/events.h"

#include <cstdio>
#include <vector>

ExtractJobRecord ExtractJob;

void FailExtract(const std::string& reason)
{
    std::fprintf(stderr, "extract: given up: %s\n", reason.c_str());
    if (!ExtractJob.failed)
        ExtractJob.failure = reason;
    ExtractJob.failed = 1;
}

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

// The SQL expression that reads `source` of the open database as `kind` writes it into the
// extract file: the value that BindCopiedValue binds for a row copied one by one.
std::string CopiedValueExpression(const char* source, int kind)
{
    const std::string text = "CAST(" + std::string(source) + " AS TEXT)";
    switch (kind) {
    case CopyText:
        return "coalesce(" + text + ",'')";
    case CopyTrimmedText:
        return "trim(coalesce(" + text + ",''),' '||char(9))";
    case CopyFlag:
        return "coalesce(CAST(" + std::string(source) + " AS INTEGER),0)";
    case CopyNumber:
        return "CAST(" + std::string(source) + " AS INTEGER)";
    default:
        return "CAST(" + std::string(source) + " AS REAL)";
    }
}

// SQLite machine steps between two paints of the windows while one statement copies a table.
constexpr int StepsBetweenPaints = 200000;

// Paints the windows while one statement copies a table (the bar moves when the table is done).
void PaintDuringCopy()
{
    runtime::RepaintNow();
}

// Writes the rows of "SELECT <the columns> " + `query` into `table` of the attached extract file
// with one INSERT ... SELECT on the open database, in one transaction. Returns 1 when they were
// written (counted in `written` and the running count), -1 when a row broke a rule of the table
// (nothing of the table was written: the caller copies the rows one by one), 0 after giving up
// the extract.
int CopyExtractRowsAtOnce(const std::string& query, const std::string& parameter, const std::string& table,
                          const std::string& targetNames, const CopyColumn* columns, int count, std::int64_t& written)
{
    std::string select = "SELECT ";
    for (int i = 0; i < count; ++i)
        select += std::string(i ? "," : "") + CopiedValueExpression(columns[i].source, columns[i].kind);
    const ScopedStatement insert(DbMain, "INSERT INTO " + std::string(ExtractSchema) + "." + table + " (" +
                                             targetNames + ") " + select + " " + query + ";");
    if (insert < 0) {
        FailExtract(table + ": " + DatabaseErrorText(DbMain));
        return 0;
    }
    if (!parameter.empty())
        BindStatementText(insert, 0, parameter);
    WriteTransaction transaction(DbMain);
    if (!transaction.begun()) {
        FailExtract(transaction.failedStatement() + ": " + transaction.errorText());
        return 0;
    }
    SetDatabaseProgressCallback(DbMain, StepsBetweenPaints, PaintDuringCopy);
    const int step = StepStatement(insert);
    SetDatabaseProgressCallback(DbMain, 0, nullptr);
    if (step != 0) {
        const int refused = IsStatementConstraintError(insert);
        if (!refused)
            FailExtract(table + ": " + StatementErrorText(insert));
        ResetStatement(insert);
        transaction.rollBack();
        return refused ? -1 : 0;
    }
    const long long rows = StatementChangedRows(insert);
    if (!transaction.commit()) {
        FailExtract(transaction.failedStatement() + ": " + transaction.errorText());
        return 0;
    }
    written += rows;
    ExtractJob.runningCount += rows;
    return 1;
}

}  // namespace

int CopyExtractRows(const std::string& query, const std::string& parameter, const std::string& table,
                    const std::string& targetNames, const CopyColumn* columns, int count, std::int64_t& written,
                    int interval, const std::function<void(int, WriteTransaction&)>& afterRow)
{
    if (ExtractJob.failed)
        return 0;
    if (ExtractJob.attached && !afterRow) {
        const int done = CopyExtractRowsAtOnce(query, parameter, table, targetNames, columns, count, written);
        if (done >= 0) {
            ShowExtractProgress();
            return done;
        }
    }
    std::string select = "SELECT ";
    std::string values;
    for (int i = 0; i < count; ++i) {
        select += std::string(i ? "," : "") + columns[i].source;
        values += i ? ",?" : "?";
    }
    const ScopedStatement source(DbMain, select + " " + query);
    if (source < 0) {
        FailExtract(table + ": " + DatabaseErrorText(DbMain));
        return 0;
    }
    if (!parameter.empty())
        BindStatementText(source, 0, parameter);
    const ScopedStatement target(DbExtractOutput, "INSERT INTO " + table + " (" + targetNames + ") VALUES (" + values + ");");
    if (target < 0)
        FailExtract(table + ": " + DatabaseErrorText(DbExtractOutput));
    int step = 0;
    if (!ExtractJob.failed) {
        WriteTransaction transaction(DbExtractOutput);
        if (!transaction.begun())
            FailExtract(transaction.failedStatement() + ": " + transaction.errorText());
        while (!ExtractJob.failed && (step = StepStatement(source)) == 1) {
            for (int i = 0; i < count; ++i)
                BindCopiedValue(source, target, i, columns[i].kind);
            if (StepStatement(target) == 0) {
                ++written;
                if (++ExtractJob.runningCount % interval == 0)
                    ShowExtractProgress();
                if (afterRow)
                    afterRow(source, transaction);
            } else if (IsStatementConstraintError(target)) {
                ++ExtractJob.failedRows;
                std::fprintf(stderr, "extract: a row of %s was not written: %s\n", table.c_str(),
                             StatementErrorText(target).c_str());
            } else {
                FailExtract(table + ": " + StatementErrorText(target));
            }
            ResetStatement(target);
        }
        if (step < 0)
            FailExtract(table + ": " + StatementErrorText(source));
        if (!ExtractJob.failed && !transaction.commit())
            FailExtract(transaction.failedStatement() + ": " + transaction.errorText());
    }
    ShowExtractProgress();
    return ExtractJob.failed ? 0 : 1;
}

std::string ExtractSelectionJoin(const std::string& table, int copyNew)
{
    if (copyNew)
        return "FROM " + table + " JOIN main.Plant_Master ON " + table +
               ".Name = Plant_Master.Name WHERE Plant_Master.Upd = 9999 OR " + table + ".Upd = 9999";
    return "FROM " + table + " WHERE " + table + ".Name IN (SELECT Name FROM main.Plant_List WHERE List_Name = ?)";
}

int CommitExtractBatch(WriteTransaction& transaction)
{
    if (transaction.commit() && transaction.begin())
        return 1;
    FailExtract(transaction.failedStatement() + ": " + transaction.errorText());
    return 0;
}
