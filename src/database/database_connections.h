// The numbered database connections of Florivane2 and the calls through which every part of the
// program reads and writes them: open and close a file, run changing statements, run a query and
// step through its rows, read columns, bind "?" parameters, read the last error.
// Each connection has at most one open query; starting a new one finishes the old one.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Connection numbers.
constexpr int DbMain = 0;                // the main database; picture library files attached to it
constexpr int DbPictureLib1 = 1;         // picture library files opened on their own (one job)
constexpr int DbPictureLib2 = 2;
constexpr int DbPictureLib3 = 3;
constexpr int DbExtractOutput = 4;       // the new file of an extract
constexpr int DbImportSource = 5;        // the source file of an import
constexpr int DbImportSourceSecond = 6;  // a second handle on an import source file
constexpr int DatabaseConnectionCount = 7;

// How long a statement waits for a file that another connection or program holds locked before
// it fails as busy, in milliseconds.
constexpr int DefaultDatabaseBusyTimeoutMs = 3000;

// Sets the busy wait of the connections opened from now on (DefaultDatabaseBusyTimeoutMs until
// then). Returns the wait that was set before.
int SetDatabaseBusyTimeout(int milliseconds);

// Opens the SQLite file at `path` (resolved against the program folder when relative) as
// `connection`, closing what that connection held before. The file must exist. Returns 1, or 0
// when it cannot be opened (the error text is then kept for DatabaseErrorText).
int OpenDatabaseConnection(int connection, const std::string& path);

// Opens the database file at `path` (resolved as OpenDatabaseConnection) as `connection` for
// reading only, for files the program reads but never changes: a file the user may not write
// opens, a kind stamp stays on disk (SQLite is shown the plain header in its place), and any
// statement that would write the file fails. Views and triggers of the file cannot call
// functions with side effects. Returns 1 or 0 as OpenDatabaseConnection.
int OpenReadOnlyDatabaseConnection(int connection, const std::string& path);

// Opens or creates the file at `path` as `connection` (used when making a new database file).
// Returns 1 or 0 as OpenDatabaseConnection.
int CreateDatabaseConnection(int connection, const std::string& path);

// Finishes the open query and closes `connection`; nothing happens when it is not open. The hooks
// added with AddDatabaseCloseHook run first, so statements kept by other parts of the program are
// finalized and the file is really closed.
void CloseDatabaseConnection(int connection);

// Adds `hook`, called with the connection number before any connection is closed. Adding the
// same hook again does nothing.
void AddDatabaseCloseHook(void (*hook)(int connection));

// Calls `callback` about every `instructions` steps of SQLite's machine while a statement of
// `connection` runs, so that one long statement can keep the windows painted; a null callback
// (or `instructions` 0) removes it. The callback cannot stop the statement and must not use the
// connection. Nothing happens for a connection that is not open.
void SetDatabaseProgressCallback(int connection, int instructions, void (*callback)());

// 1 when `connection` is open, else 0.
int IsDatabaseConnectionOpen(int connection);

// The last error text of `connection` (also of a failed open); empty when there was none.
std::string DatabaseErrorText(int connection);

// 1 when the SQLite result code `rc` says another connection or program held the file (busy or
// locked), else 0.
int IsBusyResultCode(int rc);

// 1 when the last failure on `connection` came from another connection or program holding the
// file (busy or locked after the busy wait), else 0.
int IsDatabaseBusyError(int connection);

// Keeps `text` as the last error text of `connection`, for the parts of the database layer that
// work on its SQLite handle (prepared statements). Nothing happens for an unknown connection.
void SetDatabaseErrorText(int connection, const std::string& text);

// The SQLite handle of `connection`, or null when it is not open; for code that needs SQLite
// calls this interface does not offer (backups, pragmas with callbacks).
sqlite3* DatabaseHandle(int connection);

// Binding of "?" parameters (index from 0) for the next RunDatabaseUpdate or RunDatabaseQuery on
// `connection`; the values apply to the first statement of that text and are then dropped.
void BindDatabaseText(int connection, int index, const std::string& value);
void BindDatabaseInteger(int connection, int index, long long value);
void BindDatabaseDouble(int connection, int index, double value);
void BindDatabaseNull(int connection, int index);
void BindDatabaseBlob(int connection, int index, const std::vector<unsigned char>& value);

// Runs a changing statement text on `connection`. The text may hold several statements separated
// by ";": they run in order and the run stops at the first that fails. Returns 1 when all ran,
// 0 on the first failure (DatabaseErrorText tells why). Nothing is shown.
int RunDatabaseUpdate(int connection, const std::string& statements);

// Rows changed by the last RunDatabaseUpdate on `connection` (summed over its statements).
long long DatabaseChangedRows(int connection);

// Prepares the query `statement` on `connection` (finishing a query still open there). Returns 1
// when it is ready to step with NextDatabaseRow, 0 when it cannot be prepared.
int RunDatabaseQuery(int connection, const std::string& statement);

// Steps the open query of `connection` to its next row. Returns 1 while a row is current, 0 at
// the end or on an error (the query stays open until FinishDatabaseQuery).
int NextDatabaseRow(int connection);

// Ends the open query of `connection`; nothing happens when none is open.
void FinishDatabaseQuery(int connection);

// Columns of the current row of the open query. Without a current row (or with a column out of
// range) the readers give the empty values: 0, 0.0, "" and no bytes; IsDatabaseColumnNull gives 1.
int DatabaseColumnCount(int connection);
std::string DatabaseColumnName(int connection, int column);
int IsDatabaseColumnNull(int connection, int column);
int DatabaseColumnLong(int connection, int column);         // 32-bit
long long DatabaseColumnQuad(int connection, int column);   // 64-bit
double DatabaseColumnDouble(int connection, int column);
std::string DatabaseColumnText(int connection, int column);  // UTF-8
std::vector<unsigned char> DatabaseColumnBlob(int connection, int column);

// 1 when the file at `path` is the main file or an attached file of any open connection (same
// device and inode), else 0.
int IsOpenDatabaseFile(const std::string& path);
