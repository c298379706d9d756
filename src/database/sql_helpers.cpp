// The shared SQL helpers.
#include "database/sql_helpers.h"

#include "database/database_connections.h"
#include "database/database_messages.h"
#include "database/database_texts.h"

#include "platform/clock.h"
#include "platform/locale_numbers.h"
#include "platform/temp_files.h"

#include <cmath>
#include <sstream>

// Builds SQL text, runs it on numbered connections and turns stored values into SQL literals or
// readable dates. ExecuteSql reports a failure to the user, whereas CountTableRows and
// InsertReturningRowId only signal it by their result. The column formatters read the current row,
// so a query must be standing on one when they are called. MonthAbbreviations is a comma-separated
// list that FormatDbDateTime reads anew at each call.
std::string MonthAbbreviations;

std::string QuoteSqlString(const std::string& text)
{
    std::string result = "'";
    for (char c : text) {
        result += c;
        // Doubling the quote keeps it inside the literal: O'Brien becomes 'O''Brien'.
        if (c == '\'')
            result += '\'';
    }
    result += '\'';
    return result;
}

int ExecuteSql(int connection, const std::string& statements)
{
    if (RunDatabaseUpdate(connection, statements))
        return 1;
    ReportDatabaseMessage(DatabaseMessageFailedStatement, DatabaseText("Msg", "Error"),
                          DatabaseErrorText(connection) + "\r\n\r\n" + statements);
    return 0;
}

// Stops at the first failure; the runs before it stay executed, as nothing here rolls them back.
int ExecuteSqlRuns(int connection, const std::string* runs, int count)
{
    for (int i = 0; i < count; ++i)
        if (!ExecuteSql(connection, runs[i]))
            return 0;
    return 1;
}

long long CountTableRows(int connection, const std::string& table, const std::string& condition)
{
    std::string query = "SELECT count(*) FROM " + table;
    if (!condition.empty())
        query += " WHERE " + condition;
    query += ";";
    if (!RunDatabaseQuery(connection, query))
        return -1;
    long long count = 0;
    // A missing row alone does not show a failure, so the connection's error text decides between
    // 0 and -1.
    if (NextDatabaseRow(connection))
        count = DatabaseColumnQuad(connection, 0);
    else if (!DatabaseErrorText(connection).empty())
        count = -1;
    FinishDatabaseQuery(connection);
    return count;
}

long long InsertReturningRowId(int connection, const std::string& table, const std::string& rest)
{
    // Provides one row that will carry the new row id; its -1 remains if the UPDATE below fails.
    RunDatabaseUpdate(connection,
                      "CREATE TEMPORARY TABLE IF NOT EXISTS lastadd (row_id INTEGER); INSERT INTO lastadd VALUES (-1);");
    long long result = -1;
    if (RunDatabaseUpdate(connection, "INSERT INTO " + table + " " + rest + ";")) {
        // Must directly follow the insert, because another insert on this connection would change
        // last_insert_rowid().
        RunDatabaseUpdate(connection, "UPDATE lastadd SET row_id = last_insert_rowid();");
        // From here the row is in the table, so 0 means "inserted, but the id could not be
        // queried", apart from -1 for a failed insert.
        result = 0;
        if (RunDatabaseQuery(connection, "SELECT row_id FROM lastadd")) {
            while (NextDatabaseRow(connection))
                result = DatabaseColumnQuad(connection, 0);
            FinishDatabaseQuery(connection);
        }
    }
    // Empties the table so that the next call again starts with a single row.
    RunDatabaseUpdate(connection, "DELETE FROM lastadd;");
    return result;
}

std::string FormatLongColumnAsSql(int connection, int column)
{
    if (IsDatabaseColumnNull(connection, column))
        return "null";
    return std::to_string(DatabaseColumnLong(connection, column));
}

std::string FormatQuadColumnAsSql(int connection, int column)
{
    if (IsDatabaseColumnNull(connection, column))
        return "null";
    return std::to_string(DatabaseColumnQuad(connection, column));
}

std::string FormatFloatColumnAsSql(int connection, int column)
{
    if (IsDatabaseColumnNull(connection, column))
        return "null";
    const double value = DatabaseColumnDouble(connection, column);
    if (std::isnan(value))
        return "null";
    // SQL has no word for infinity; 9e999 lies beyond the range of a double, so SQLite reads it as
    // infinity.
    if (std::isinf(value))
        return value > 0 ? "9e999" : "-9e999";
    const std::string fixed = platform::FormatFixed(value, 6);
    double back = 0;
    // The short form is used only if it reads back as the same double: 0.5 survives six decimals,
    // while 0.0000001 would turn into 0 and takes the form below.
    if (platform::ParseDouble(fixed, back) && back == value)
        return fixed;
    return platform::FormatDouble(value);
}

namespace {

// The abbreviation of month `month` (1 to 12) in MonthAbbreviations; "" when it has none.
std::string MonthAbbreviation(int month)
{
    std::stringstream list(MonthAbbreviations);
    std::string field;
    // Reads one field per month, so month 3 returns the third. For month 0 the loop does not run
    // and the result is empty.
    for (int i = 1; i <= month; ++i)
        if (!std::getline(list, field, ','))
            return std::string();
    return field;
}

// Right for 0 to 99 only: 7 gives "07" and 42 gives "42".
std::string TwoDigits(int value)
{
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

// The day is not padded but the time is: 5 March 2024, 09:07:02 starts with "5-" and ends with
// "-2024 09:07:02".
std::string FormatDbDateTime(const std::string& stored)
{
    platform::DateTimeFields when;
    if (!platform::ParseDateTimeText(stored, when))
        return "invalid date";
    return std::to_string(when.day) + "-" + MonthAbbreviation(when.month) + "-" + std::to_string(when.year) + " " +
           TwoDigits(when.hour) + ":" + TwoDigits(when.minute) + ":" + TwoDigits(when.second);
}

std::string MakeTempFileName(const std::string& extension)
{
    return platform::MakeTempFile(extension);
}
