// The shared SQL helpers: SQL string literals, running changing statements with a reported
// failure, counting rows, inserting a row and learning its rowid, turning query columns into SQL
// literals, showing stored date-times, temporary file names.
// The helpers that read form controls (combo ids, check boxes) are in frame/control_sql_helpers.h.
#pragma once

#include <string>

// Twelve comma-separated month abbreviations in calendar order (first three characters of the
// month names of the current language), read by FormatDbDateTime. Built with the main window.
extern std::string MonthAbbreviations;

// The SQL string literal of `text`: each "'" doubled, the whole enclosed in single quotes.
std::string QuoteSqlString(const std::string& text);

// Runs `statements` (one or more, separated by ";") on `connection`; the run stops at the first
// failing statement. On failure reports a failed-statement message (ReportDatabaseMessage; a
// message box in the program) titled with the text `Error` of group `Msg`, holding the database's
// error text, an empty line and the whole statement text.
// Returns 1 on success, 0 on failure.
int ExecuteSql(int connection, const std::string& statements);

// Runs each text of `runs` through ExecuteSql in order, stopping at the first that fails (which
// has then been reported). Returns 1 only when every text ran.
int ExecuteSqlRuns(int connection, const std::string* runs, int count);

// Row count of `table` on `connection`, with " WHERE " + `condition` when the condition is not
// empty. Returns 0 when the query gives no row, -1 when it cannot be run or breaks off with an
// error; nothing is shown.
// `table` and `condition` are spliced into the SQL text as they are: pass program constants or
// quoted values only.
long long CountTableRows(int connection, const std::string& table, const std::string& condition);

// Runs "INSERT INTO " + table + " " + rest + ";" on `connection` and returns the rowid of the new
// row, read back through the temporary table `lastadd`; -1 when the insert fails, 0 when the rowid
// cannot be read back. Nothing is shown; `lastadd` is left empty. Callers wrap it in a transaction.
long long InsertReturningRowId(int connection, const std::string& table, const std::string& rest);

// Column `column` of the current query row of `connection` as an SQL literal: "null" for NULL,
// else a signed 32-bit or 64-bit integer in decimal.
std::string FormatLongColumnAsSql(int connection, int column);
std::string FormatQuadColumnAsSql(int connection, int column);

// Column `column` of the current row as an SQL number literal at full double precision, with "."
// and no grouping: six decimals when those give back the same value (1.5 gives 1.500000),
// otherwise the shortest text that does. NULL gives "null".
std::string FormatFloatColumnAsSql(int connection, int column);

// A stored date-time "yyyy-mm-dd hh:ii:ss" (UTC, as datetime('now') writes it) for display:
// day without leading zero, "-", month abbreviation, "-", year, " ", "hh:ii:ss". A value that
// cannot be read gives "invalid date".
std::string FormatDbDateTime(const std::string& stored);

// A new, empty temporary file with the extension `extension`, named "cb" + numbers, made
// exclusively in the program's private temporary folder (per user, mode 0700). Returns its full
// path, or "" when none could be made (callers then fail their own file operation).
std::string MakeTempFileName(const std::string& extension);
