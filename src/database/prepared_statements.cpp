// The registry of prepared statements over the SQLite handles of the numbered connections.
#include "database/prepared_statements.h"

#include "database/database_connections.h"
#include "database/sqlite_columns.h"

#include <sqlite3.h>
#include <strings.h>

#include <map>

namespace {

// Keeps compiled SQLite statements in a map under plain integer numbers, so that callers hold a
// number and not a pointer. Each call turns its number into a record through StatementOf, and an
// unknown number yields a neutral result instead of a crash. The usual path is prepare, bind, step
// until no row is left, then reset or finalize. Binding, stepping and resetting all set
// rowCurrent, and the readers of column values depend on it through CurrentRow. Closing a
// connection runs FinalizeStatementsOf, which removes that connection's records.
struct PreparedStatement {
    int connection = -1;
    // Owned by this record: whoever erases the record must finalize the handle first, since
    // erasing alone would leak it.
    sqlite3_stmt* handle = nullptr;
    bool rowCurrent = false;
    bool busyError = false;
    bool constraintError = false;
    long long changedRows = 0;
    // Written only by a failed step, so it outlasts later successful steps and resets.
    std::string errorText;
};

// The registry is never destroyed, so a statement object that outlives main (a kept statement of
// the program) can still be finalized at exit.
std::map<int, PreparedStatement>& statements = *new std::map<int, PreparedStatement>();
// Only counts up, and erasing a record does not give its number back. After 0 and 1 are finalized
// the next statement is still 2, so a stale number finds nothing rather than someone else's
// statement.
int nextStatementNumber = 0;

// The pointer stays good while other statements are added or removed, because std::map does not
// move its elements; it dies when this statement is erased.
PreparedStatement* StatementOf(int statement)
{
    const auto found = statements.find(statement);
    return found == statements.end() ? nullptr : &found->second;
}

// The statement when it has a current row holding `column`, else null.
sqlite3_stmt* CurrentRow(int statement, int column)
{
    PreparedStatement* s = StatementOf(statement);
    // SQLite leaves column reads undefined without a current row or outside the column range, so
    // both are ruled out before the handle is given to a reader.
    if (!s || !s->rowCurrent || column < 0 || column >= sqlite3_column_count(s->handle))
        return nullptr;
    return s->handle;
}

// Finalizes every statement of `connection` before it is closed.
void FinalizeStatementsOf(int connection)
{
    for (auto it = statements.begin(); it != statements.end();) {
        if (it->second.connection == connection) {
            sqlite3_finalize(it->second.handle);
            // Continues from the iterator that erase returns, since the erased one can no longer
            // be incremented.
            it = statements.erase(it);
        } else {
            ++it;
        }
    }
}

// The SQLite parameter index of `position` (0 for the first) when the statement has it, else 0.
int ParameterSlot(PreparedStatement* s, int position)
{
    // The count is SQLite's largest parameter index, not the number of distinct parameters: a
    // statement whose only parameter is ?5 accepts positions 0 to 4.
    if (!s || position < 0 || position >= sqlite3_bind_parameter_count(s->handle))
        return 0;
    // SQLite numbers parameters from 1, which leaves 0 free to mean "no such parameter": with
    // three parameters, positions 0 to 2 become 1 to 3.
    return position + 1;
}

// Ends the current run of the statement (SQLite takes bindings only between runs); returns its handle.
sqlite3_stmt* ForBinding(PreparedStatement* s)
{
    s->rowCurrent = false;
    // The result is ignored because a reset repeats the error of the previous step, which is no
    // failure of the reset itself. Earlier bindings survive it.
    sqlite3_reset(s->handle);
    return s->handle;
}

}  // namespace

int PrepareStatement(int connection, const std::string& sql)
{
    sqlite3* db = DatabaseHandle(connection);
    if (!db)
        return -1;
    sqlite3_stmt* handle = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &handle, nullptr);
    // Empty text, or text holding only a comment, compiles with SQLITE_OK but gives no handle, so
    // the result code alone does not prove success.
    if (rc != SQLITE_OK || !handle) {
        SetDatabaseErrorText(connection, rc == SQLITE_OK ? "no statement to prepare" : sqlite3_errmsg(db));
        sqlite3_finalize(handle);
        return -1;
    }
    // Done before the record enters the map, so that no statement is registered without the hook
    // that finalizes it on closing.
    AddDatabaseCloseHook(FinalizeStatementsOf);
    const int number = nextStatementNumber++;
    statements[number] = PreparedStatement{connection, handle, false, false, false, 0, std::string()};
    return number;
}

int IsStatement(int statement)
{
    return StatementOf(statement) ? 1 : 0;
}

int BindStatementInteger(int statement, int position, long long value)
{
    PreparedStatement* s = StatementOf(statement);
    const int slot = ParameterSlot(s, position);
    // The order matters: slot 0 stops the expression before ForBinding, which needs a non-null
    // record. A wrong position therefore also leaves the current run and its row untouched. The
    // other bindings by position work the same way.
    return slot && sqlite3_bind_int64(ForBinding(s), slot, value) == SQLITE_OK ? 1 : 0;
}

int BindStatementDouble(int statement, int position, double value)
{
    PreparedStatement* s = StatementOf(statement);
    const int slot = ParameterSlot(s, position);
    return slot && sqlite3_bind_double(ForBinding(s), slot, value) == SQLITE_OK ? 1 : 0;
}

int BindStatementText(int statement, int position, const std::string& value)
{
    PreparedStatement* s = StatementOf(statement);
    const int slot = ParameterSlot(s, position);
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so `value` may be destroyed
    // right afterwards.
    return slot && sqlite3_bind_text64(ForBinding(s), slot, value.data(), value.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8) == SQLITE_OK
               ? 1
               : 0;
}

int BindStatementBlob(int statement, int position, const std::vector<unsigned char>& value)
{
    PreparedStatement* s = StatementOf(statement);
    const int slot = ParameterSlot(s, position);
    return slot && sqlite3_bind_blob64(ForBinding(s), slot, value.data(), value.size(), SQLITE_TRANSIENT) ==
                       SQLITE_OK
               ? 1
               : 0;
}

int BindStatementNull(int statement, int position)
{
    PreparedStatement* s = StatementOf(statement);
    const int slot = ParameterSlot(s, position);
    return slot && sqlite3_bind_null(ForBinding(s), slot) == SQLITE_OK ? 1 : 0;
}

// An unknown name becomes position -1, which ParameterSlot turns down, so the binding by name
// returns 0 without a check of its own.
int BindStatementInteger(int statement, const std::string& name, long long value)
{
    return BindStatementInteger(statement, StatementParameterPosition(statement, name), value);
}

int BindStatementDouble(int statement, const std::string& name, double value)
{
    return BindStatementDouble(statement, StatementParameterPosition(statement, name), value);
}

int BindStatementText(int statement, const std::string& name, const std::string& value)
{
    return BindStatementText(statement, StatementParameterPosition(statement, name), value);
}

int BindStatementBlob(int statement, const std::string& name, const std::vector<unsigned char>& value)
{
    return BindStatementBlob(statement, StatementParameterPosition(statement, name), value);
}

int BindStatementNull(int statement, const std::string& name)
{
    return BindStatementNull(statement, StatementParameterPosition(statement, name));
}

int StatementParameterPosition(int statement, const std::string& name)
{
    PreparedStatement* s = StatementOf(statement);
    if (!s || name.empty())
        return -1;
    // SQLite gives an index from 1, or 0 for an unknown name; subtracting one yields both the
    // position and the -1. A name found at index 2 is position 1.
    return sqlite3_bind_parameter_index(s->handle, name.c_str()) - 1;
}

int StepStatement(int statement)
{
    PreparedStatement* s = StatementOf(statement);
    if (!s)
        return -1;
    // Cleared at each step, so a count is present only after a step that reached the end; while
    // rows are still coming it reads 0.
    s->changedRows = 0;
    const int rc = sqlite3_step(s->handle);
    // Set before the branches, so that the end of the run and a failure also shut the column
    // readers.
    s->rowCurrent = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW)
        return 1;
    if (rc == SQLITE_DONE) {
        // SQLite keeps this count per connection, so it is copied at once, before a write by
        // another statement replaces it.
        s->changedRows = sqlite3_changes64(sqlite3_db_handle(s->handle));
        return 0;
    }
    s->busyError = IsBusyResultCode(rc) != 0;
    // Extended result codes carry the primary code in their low byte: SQLITE_CONSTRAINT_UNIQUE is
    // 2067, and 2067 & 0xFF is 19, SQLITE_CONSTRAINT.
    s->constraintError = (rc & 0xFF) == SQLITE_CONSTRAINT;
    // Copied because SQLite may overwrite its message at the next call on the same connection.
    s->errorText = sqlite3_errmsg(sqlite3_db_handle(s->handle));
    return -1;
}

long long StatementChangedRows(int statement)
{
    const PreparedStatement* s = StatementOf(statement);
    return s ? s->changedRows : 0;
}

void ResetStatement(int statement)
{
    if (PreparedStatement* s = StatementOf(statement)) {
        // Only the row is given up; the changed-row count and the error text of the last run can
        // still be read after the reset.
        s->rowCurrent = false;
        sqlite3_reset(s->handle);
    }
}

void FinalizeStatement(int statement)
{
    const auto found = statements.find(statement);
    if (found == statements.end())
        return;
    sqlite3_finalize(found->second.handle);
    statements.erase(found);
}

std::string StatementErrorText(int statement)
{
    PreparedStatement* s = StatementOf(statement);
    return s ? s->errorText : std::string();
}

int IsStatementBusyError(int statement)
{
    PreparedStatement* s = StatementOf(statement);
    return s && s->busyError ? 1 : 0;
}

int IsStatementConstraintError(int statement)
{
    PreparedStatement* s = StatementOf(statement);
    return s && s->constraintError ? 1 : 0;
}

int StatementColumnCount(int statement)
{
    PreparedStatement* s = StatementOf(statement);
    return s ? sqlite3_column_count(s->handle) : 0;
}

std::string StatementColumnName(int statement, int column)
{
    PreparedStatement* s = StatementOf(statement);
    if (!s || column < 0 || column >= sqlite3_column_count(s->handle))
        return std::string();
    const char* name = sqlite3_column_name(s->handle, column);
    // SQLite can return null here when memory runs out, and a std::string must not be built from
    // null.
    return name ? name : "";
}

// The leftmost match wins when names repeat. Each call copies and compares names one by one, so
// look an index up once before a loop over rows.
int StatementColumnIndex(int statement, const std::string& name)
{
    const int count = StatementColumnCount(statement);
    for (int column = 0; column < count; ++column)
        if (strcasecmp(StatementColumnName(statement, column).c_str(), name.c_str()) == 0)
            return column;
    return -1;
}

int IsStatementColumnNull(int statement, int column)
{
    sqlite3_stmt* row = CurrentRow(statement, column);
    return !row || sqlite3_column_type(row, column) == SQLITE_NULL ? 1 : 0;
}

long long StatementColumnInteger(int statement, int column)
{
    sqlite3_stmt* row = CurrentRow(statement, column);
    // SQLite converts other types, so the text '12abc' reads as 12 and NULL as 0;
    // IsStatementColumnNull tells NULL from a real zero.
    return row ? sqlite3_column_int64(row, column) : 0;
}

double StatementColumnDouble(int statement, int column)
{
    sqlite3_stmt* row = CurrentRow(statement, column);
    return row ? sqlite3_column_double(row, column) : 0.0;
}

std::string StatementColumnText(int statement, int column)
{
    sqlite3_stmt* row = CurrentRow(statement, column);
    return row ? ReadColumnText(row, column) : std::string();
}

// Ask for the type before reading the value as text: once SQLite has converted a value, the type
// it reports is undefined.
int IsStatementColumnBlob(int statement, int column)
{
    sqlite3_stmt* row = CurrentRow(statement, column);
    return row && sqlite3_column_type(row, column) == SQLITE_BLOB ? 1 : 0;
}

std::string_view StatementColumnTextView(int statement, int column)
{
    sqlite3_stmt* row = CurrentRow(statement, column);
    if (!row)
        return {};
    const unsigned char* text = sqlite3_column_text(row, column);
    if (!text)
        return {};
    // The length is asked for after the text, so that it counts the bytes of the converted UTF-8
    // form. The view points into SQLite's memory, and reading the same column as another type can
    // also invalidate it.
    return std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

std::vector<unsigned char> StatementColumnBlob(int statement, int column)
{
    sqlite3_stmt* row = CurrentRow(statement, column);
    return row ? ReadColumnBlob(row, column) : std::vector<unsigned char>();
}
