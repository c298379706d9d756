// Prepared statements on the numbered database connections: prepared once, bound by position or by
// name, stepped, read column by column, reset and used again, finalized. Texts and blobs are bound
// and read with their length, so NUL bytes and bytes that are not UTF-8 pass through unchanged.
// Statements are numbered; a number is never handed out twice. Closing a connection finalizes
// its statements, whose numbers are then unknown (IsStatement gives 0), so no statement keeps a
// closed file open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Prepares the single statement `sql` on `connection` for long use. Returns its number (0 or
// more), or -1 when the connection is not open or the text cannot be prepared (DatabaseErrorText
// of the connection then tells why).
int PrepareStatement(int connection, const std::string& sql);

// 1 when `statement` is a prepared statement that has not been finalized, else 0.
int IsStatement(int statement);

// Binds a value to a parameter, by its position (0 for the first parameter) or by its name with
// its sign (":name", "@name" or "$name"). Binding ends the current run of the statement; the value
// stays bound through steps and resets until it is bound again. Returns 1, or 0 for an unknown statement, position or name.
int BindStatementInteger(int statement, int position, long long value);
int BindStatementDouble(int statement, int position, double value);
int BindStatementText(int statement, int position, const std::string& value);
int BindStatementBlob(int statement, int position, const std::vector<unsigned char>& value);
int BindStatementNull(int statement, int position);
int BindStatementInteger(int statement, const std::string& name, long long value);
int BindStatementDouble(int statement, const std::string& name, double value);
int BindStatementText(int statement, const std::string& name, const std::string& value);
int BindStatementBlob(int statement, const std::string& name, const std::vector<unsigned char>& value);
int BindStatementNull(int statement, const std::string& name);

// The position of the parameter called `name` (with its sign), or -1 when the statement has none.
int StatementParameterPosition(int statement, const std::string& name);

// Runs the statement to its next row. Returns 1 while a row is current, 0 when it has run to its
// end, -1 when it fails or is unknown (StatementErrorText tells why; IsStatementBusyError says
// whether another connection held the file). After the end or a failure, ResetStatement runs it again.
int StepStatement(int statement);

// The rows that the last run of the statement to its end inserted, changed or deleted (an
// INSERT ... SELECT counts every row it wrote); 0 for an unknown statement or one never run to
// its end.
long long StatementChangedRows(int statement);

// Ends the current run of the statement so that it can run again with its bindings; it then holds
// no lock on the file. Nothing happens for an unknown statement.
void ResetStatement(int statement);

// Finalizes the statement; its number is unknown from then on. Nothing happens for an unknown one.
void FinalizeStatement(int statement);

// The error text of the last failed prepare or step of the statement; empty when none failed.
std::string StatementErrorText(int statement);

// 1 when the last step of the statement failed because another connection held the file (busy
// or locked after the busy timeout), else 0.
int IsStatementBusyError(int statement);

// 1 when the last step of the statement failed because the row broke a rule of its table (a
// unique key, NOT NULL, a check), else 0: the row was refused, the file itself is sound.
int IsStatementConstraintError(int statement);

// Result columns of the statement: their count, names and the position of a name (compared
// without regard to ASCII case; -1 when no column has it). Known also before the first step.
int StatementColumnCount(int statement);
std::string StatementColumnName(int statement, int column);
int StatementColumnIndex(int statement, const std::string& name);

// Values of the current row. Without a current row, or for a column out of range, the readers
// give 0, 0.0, "" and no bytes, and IsStatementColumnNull gives 1.
int IsStatementColumnNull(int statement, int column);
long long StatementColumnInteger(int statement, int column);
double StatementColumnDouble(int statement, int column);
std::string StatementColumnText(int statement, int column);

// 1 when the value of the column in the current row is a blob, else 0 (also without a current row).
int IsStatementColumnBlob(int statement, int column);

// The text of the column in the current row without a copy: valid until the statement is stepped,
// reset or finalized (empty without a current row).
std::string_view StatementColumnTextView(int statement, int column);
std::vector<unsigned char> StatementColumnBlob(int statement, int column);
