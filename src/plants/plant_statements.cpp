// Bound statements of the plant record saves and deletes on the main database.
#include "plants/plant_statements.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/language_table.h"
#include "runtime/requesters.h"

namespace {

// Prepares `sql` on the main database and binds `values` in order. Returns the statement, whose
// number is -1 when it cannot be prepared.
ScopedStatement PrepareBound(const std::string& sql, const std::vector<SqlValue>& values)
{
    ScopedStatement scoped(DbMain, sql);
    const int statement = scoped.number();
    for (std::size_t i = 0; statement >= 0 && i < values.size(); ++i) {
        const int position = static_cast<int>(i);
        const SqlValue& v = values[i];
        if (v.kind == SqlValue::Text)
            BindStatementText(statement, position, v.text);
        else if (v.kind == SqlValue::Integer)
            BindStatementInteger(statement, position, v.integer);
        else if (v.kind == SqlValue::Real)
            BindStatementDouble(statement, position, v.real);
        else
            BindStatementNull(statement, position);
    }
    return scoped;
}

}  // namespace

// The first column of the first row of `sql` with `values` bound, as an integer. Returns it, or
// -1 when the statement fails or gives no row; `error` then holds the database's error text.
long long QueryInteger(const std::string& sql, const std::vector<SqlValue>& values, std::string& error)
{
    const ScopedStatement scoped = PrepareBound(sql, values);
    const int statement = scoped.number();
    if (statement < 0) {
        error = DatabaseErrorText(DbMain);
        return -1;
    }
    long long result = -1;
    if (StepStatement(statement) == 1)
        result = StatementColumnInteger(statement, 0);
    else
        error = StatementErrorText(statement);
    return result;
}

// Runs the changing statement `sql` with `values` bound. Returns 1, or 0 with `error` set.
int RunBound(const std::string& sql, const std::vector<SqlValue>& values, std::string& error)
{
    const ScopedStatement scoped = PrepareBound(sql, values);
    const int statement = scoped.number();
    if (statement < 0) {
        error = DatabaseErrorText(DbMain);
        return 0;
    }
    const int done = StepStatement(statement) >= 0 ? 1 : 0;
    if (!done)
        error = StatementErrorText(statement);
    return done;
}


SqlValue TextValue(const std::string& text) { return {SqlValue::Text, text, 0, 0}; }
SqlValue IntegerValue(long long value) { return {SqlValue::Integer, "", value, 0}; }
SqlValue RealValue(double value) { return {SqlValue::Real, "", 0, value}; }

SqlValue IntegerLiteralValue(const std::string& literal)
{
    return literal == "null" ? SqlValue{} : IntegerValue(std::stoll(literal));
}

void ReportFailedStatement(const std::string& error)
{
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "SQLError") + ": " + error,
                              runtime::MessageButtonsOk);
}
