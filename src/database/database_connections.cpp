// The registry of numbered SQLite connections and its statement, query and column calls.
#include "database/database_connections.h"
#include "database/read_only_files.h"
#include "database/sqlite_columns.h"

#include "platform/file_paths.h"
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <variant>

namespace {

using BoundValue = std::variant<std::monostate, std::string, long long, double, std::vector<unsigned char>>;

// One slot of the registry; a null handle marks it as closed. The slot outlives its handle:
// errorText, busyError and changedRows can still be read after closing, while query, progress and
// bindings are dropped then.
struct DatabaseConnection {
    sqlite3* handle = nullptr;
    sqlite3_stmt* query = nullptr;
    // True only while the last sqlite3_step on query gave a row; the column readers return their
    // defaults otherwise.
    bool rowCurrent = false;
    std::string errorText;
    bool busyError = false;
    long long changedRows = 0;
    // Values waiting for the next update or query, by zero-based index, with at most one entry for
    // an index.
    std::vector<std::pair<int, BoundValue>> bindings;
    void (*progress)() = nullptr;
};

DatabaseConnection connections[DatabaseConnectionCount];
// Read when a connection opens, so a change does not reach connections that are already open.
int busyTimeoutMs = DefaultDatabaseBusyTimeoutMs;

// Keeps the error of the last call on the connection's handle, whose result was `rc`.
void KeepError(DatabaseConnection& c, int rc)
{
    // Call this before any other SQLite call on the handle: sqlite3_errmsg describes the latest
    // call, so a later one could replace the message.
    c.busyError = IsBusyResultCode(rc) != 0;
    c.errorText = sqlite3_errmsg(c.handle);
}

// Gives the slot whether it is open or not, and null only for a number out of range. Calls that
// must work on a closed connection, such as reading its error, use this one.
DatabaseConnection* ConnectionOf(int connection)
{
    if (connection < 0 || connection >= DatabaseConnectionCount)
        return nullptr;
    return &connections[connection];
}

DatabaseConnection* OpenConnectionOf(int connection)
{
    DatabaseConnection* c = ConnectionOf(connection);
    return c && c->handle ? c : nullptr;
}

// Hands the waiting values to the statement and forgets them, so they serve one run only. SQLite
// counts parameters from 1, so index 0 goes to ?1. SQLITE_TRANSIENT makes SQLite take its own copy
// of texts and blobs, which is needed because the list is cleared at the end.
void ApplyBindings(DatabaseConnection& c, sqlite3_stmt* statement)
{
    for (const auto& [index, value] : c.bindings) {
        const int slot = index + 1;
        if (const auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(statement, slot, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else if (const auto* integer = std::get_if<long long>(&value))
            sqlite3_bind_int64(statement, slot, *integer);
        else if (const auto* real = std::get_if<double>(&value))
            sqlite3_bind_double(statement, slot, *real);
        else if (const auto* blob = std::get_if<std::vector<unsigned char>>(&value))
            sqlite3_bind_blob(statement, slot, blob->data(), static_cast<int>(blob->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement, slot);
    }
    c.bindings.clear();
}

// Keeps the value until the next run. Binding an index again replaces its value: 5 and then 7 at
// index 0 leaves just 7. A closed slot accepts values too, but opening it clears them.
void Bind(int connection, int index, BoundValue value)
{
    DatabaseConnection* c = ConnectionOf(connection);
    if (!c || index < 0)
        return;
    for (auto& binding : c->bindings)
        if (binding.first == index) {
            binding.second = std::move(value);
            return;
        }
    c->bindings.emplace_back(index, std::move(value));
}

// Closes whatever the slot held before it looks at the path, so a failed open leaves the slot
// closed and not on its former file. The handle is stored only after success.
int OpenWithFlags(int connection, const std::string& path, int flags, const char* vfs = nullptr)
{
    DatabaseConnection* c = ConnectionOf(connection);
    if (!c)
        return 0;
    CloseDatabaseConnection(connection);
    c->errorText.clear();
    c->busyError = false;
    c->bindings.clear();
    const std::string file = platform::ResolveProgramPath(path);
    if (file.empty()) {
        c->errorText = "no file name";
        return 0;
    }
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &handle, flags, vfs);
    if (rc != SQLITE_OK) {
        // The message must be copied before sqlite3_close, because it belongs to the handle.
        // Without a handle only the text of the result code is left.
        c->errorText = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        return 0;
    }
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    c->handle = handle;
    return 1;
}

// The gate for the column value readers: it gives the statement only when the connection is open,
// a row is current and the column exists.
sqlite3_stmt* CurrentRow(int connection, int column)
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    if (!c || !c->query || !c->rowCurrent || column < 0 || column >= sqlite3_column_count(c->query))
        return nullptr;
    return c->query;
}

}  // namespace

// Returns the former value so that a caller can put it back later.
int SetDatabaseBusyTimeout(int milliseconds)
{
    const int before = busyTimeoutMs;
    busyTimeoutMs = milliseconds;
    return before;
}

// Without the create flag a missing file makes this fail instead of making an empty database.
int OpenDatabaseConnection(int connection, const std::string& path)
{
    return OpenWithFlags(connection, path, SQLITE_OPEN_READWRITE);
}

int OpenReadOnlyDatabaseConnection(int connection, const std::string& path)
{
    const char* vfs = ReadOnlyFilesVfsName();
    if (!vfs) {
        if (DatabaseConnection* c = ConnectionOf(connection))
            c->errorText = "no file layer for reading";
        return 0;
    }
    if (!OpenWithFlags(connection, path, SQLITE_OPEN_READONLY, vfs))
        return 0;
    // Indexing directly is in range here, since OpenWithFlags succeeds only for a valid number.
    sqlite3* handle = connections[connection].handle;
    // Stops views, triggers and other parts of the file's schema from calling SQL functions that
    // are not marked as innocuous.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Refuses SQL that could deliberately corrupt the file, such as direct writes to shadow
    // tables.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    return 1;
}

int CreateDatabaseConnection(int connection, const std::string& path)
{
    return OpenWithFlags(connection, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// The list is built on the first call, so a hook can be added even while another file's static
// objects are being set up.
std::vector<void (*)(int)>& CloseHooks()
{
    static std::vector<void (*)(int)> hooks;
    return hooks;
}

// Adding the same hook twice keeps one entry, so it runs once for each close.
void AddDatabaseCloseHook(void (*hook)(int connection))
{
    auto& hooks = CloseHooks();
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end())
        hooks.push_back(hook);
}

void CloseDatabaseConnection(int connection)
{
    DatabaseConnection* c = ConnectionOf(connection);
    if (!c || !c->handle)
        return;
    // Hooks run while the handle is still set, so they can finalize statements prepared on it.
    for (void (*hook)(int) : CloseHooks())
        hook(connection);
    FinishDatabaseQuery(connection);
    // If statements are still unfinalized, sqlite3_close_v2 puts off the real closing until the
    // last one is gone, where sqlite3_close would refuse.
    sqlite3_close_v2(c->handle);
    c->handle = nullptr;
    c->progress = nullptr;
    c->bindings.clear();
}

// Runs the progress callback of the connection `data`; the statement goes on.
int RunProgressCallback(void* data)
{
    if (void (*progress)() = static_cast<DatabaseConnection*>(data)->progress)
        progress();
    // Any other result would make SQLite interrupt the running statement.
    return 0;
}

// The callback runs about once per `instructions` steps of SQLite's virtual machine. A null
// callback or a count of zero or less turns it off. SQLite keeps the pointer to the slot, which
// stays valid because the slots are a static array.
void SetDatabaseProgressCallback(int connection, int instructions, void (*callback)())
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    if (!c)
        return;
    c->progress = callback;
    if (callback && instructions > 0)
        sqlite3_progress_handler(c->handle, instructions, RunProgressCallback, c);
    else
        sqlite3_progress_handler(c->handle, 0, nullptr, nullptr);
}

int IsDatabaseConnectionOpen(int connection)
{
    return OpenConnectionOf(connection) ? 1 : 0;
}

std::string DatabaseErrorText(int connection)
{
    DatabaseConnection* c = ConnectionOf(connection);
    return c ? c->errorText : std::string();
}

void SetDatabaseErrorText(int connection, const std::string& text)
{
    if (DatabaseConnection* c = ConnectionOf(connection))
        c->errorText = text;
}

int IsBusyResultCode(int rc)
{
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? 1 : 0;
}

int IsDatabaseBusyError(int connection)
{
    DatabaseConnection* c = ConnectionOf(connection);
    return c && c->busyError ? 1 : 0;
}

sqlite3* DatabaseHandle(int connection)
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    return c ? c->handle : nullptr;
}

void BindDatabaseText(int connection, int index, const std::string& value) { Bind(connection, index, value); }
void BindDatabaseInteger(int connection, int index, long long value) { Bind(connection, index, value); }
void BindDatabaseDouble(int connection, int index, double value) { Bind(connection, index, value); }
void BindDatabaseNull(int connection, int index) { Bind(connection, index, std::monostate{}); }
void BindDatabaseBlob(int connection, int index, const std::vector<unsigned char>& value)
{
    Bind(connection, index, value);
}

// Prepares and runs the statements of the text one after another and stops at the first that
// fails. Nothing is rolled back here, so the effects of earlier ones stay unless the text opened a
// transaction itself. The waiting values are dropped on every way out.
int RunDatabaseUpdate(int connection, const std::string& statements)
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    if (!c) {
        if (DatabaseConnection* closed = ConnectionOf(connection)) {
            closed->errorText = "database connection is not open";
            closed->bindings.clear();
        }
        return 0;
    }
    // Ends the open query of this connection, so an update inside a loop over its rows ends that
    // loop; use another connection for it.
    FinishDatabaseQuery(connection);
    c->changedRows = 0;
    c->errorText.clear();
    c->busyError = false;
    const char* rest = statements.c_str();
    bool first = true;
    while (*rest) {
        while (*rest && std::isspace(static_cast<unsigned char>(*rest)))
            ++rest;
        if (!*rest)
            break;
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        const int prepared = sqlite3_prepare_v2(c->handle, rest, -1, &statement, &tail);
        if (prepared != SQLITE_OK) {
            KeepError(*c, prepared);
            c->bindings.clear();
            return 0;
        }
        // Moving on before the null check lets the loop get past a comment instead of preparing it
        // forever.
        rest = tail;
        if (!statement)  // only a comment or a lone ";"
            continue;
        // Only the first real statement gets the bound values; a comment before it does not use
        // them up.
        if (first) {
            ApplyBindings(*c, statement);
            first = false;
        }
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            KeepError(*c, rc);
            sqlite3_finalize(statement);
            c->bindings.clear();
            return 0;
        }
        c->changedRows += sqlite3_changes(c->handle);
        sqlite3_finalize(statement);
    }
    c->bindings.clear();
    return 1;
}

long long DatabaseChangedRows(int connection)
{
    DatabaseConnection* c = ConnectionOf(connection);
    return c ? c->changedRows : 0;
}

// Prepares the query without stepping it, so no row is current until NextDatabaseRow, and errors
// met while running show up there. Only the first statement of the text is used; text without one
// returns 0.
int RunDatabaseQuery(int connection, const std::string& statement)
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    if (!c) {
        if (DatabaseConnection* closed = ConnectionOf(connection))
            closed->bindings.clear();
        return 0;
    }
    FinishDatabaseQuery(connection);
    c->errorText.clear();
    c->busyError = false;
    sqlite3_stmt* query = nullptr;
    const int prepared = sqlite3_prepare_v2(c->handle, statement.c_str(), -1, &query, nullptr);
    if (prepared != SQLITE_OK || !query) {
        KeepError(*c, prepared);
        sqlite3_finalize(query);
        c->bindings.clear();
        return 0;
    }
    ApplyBindings(*c, query);
    c->query = query;
    c->rowCurrent = false;
    return 1;
}

// Returns 0 both at the end of the rows and on an error; an error also leaves its text in
// DatabaseErrorText, which RunDatabaseQuery had cleared. The query stays open after either.
int NextDatabaseRow(int connection)
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    if (!c || !c->query)
        return 0;
    const int rc = sqlite3_step(c->query);
    c->rowCurrent = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        KeepError(*c, rc);
    return c->rowCurrent ? 1 : 0;
}

// Does nothing when no query is open, so it may be called again at will.
void FinishDatabaseQuery(int connection)
{
    DatabaseConnection* c = ConnectionOf(connection);
    if (!c || !c->query)
        return;
    sqlite3_finalize(c->query);
    c->query = nullptr;
    c->rowCurrent = false;
}

int DatabaseColumnCount(int connection)
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    return c && c->query ? sqlite3_column_count(c->query) : 0;
}

// Needs no current row, unlike the values: names can be read as soon as RunDatabaseQuery succeeds.
std::string DatabaseColumnName(int connection, int column)
{
    DatabaseConnection* c = OpenConnectionOf(connection);
    if (!c || !c->query || column < 0 || column >= sqlite3_column_count(c->query))
        return std::string();
    const char* name = sqlite3_column_name(c->query, column);
    return name ? name : "";
}

// Also 1 when there is no current row or no such column.
int IsDatabaseColumnNull(int connection, int column)
{
    sqlite3_stmt* row = CurrentRow(connection, column);
    return !row || sqlite3_column_type(row, column) == SQLITE_NULL ? 1 : 0;
}

// Keeps the low 32 bits of a larger value: 4294967297 comes back as 1. DatabaseColumnQuad gives
// all 64.
int DatabaseColumnLong(int connection, int column)
{
    sqlite3_stmt* row = CurrentRow(connection, column);
    return row ? static_cast<int>(sqlite3_column_int64(row, column)) : 0;
}

long long DatabaseColumnQuad(int connection, int column)
{
    sqlite3_stmt* row = CurrentRow(connection, column);
    return row ? sqlite3_column_int64(row, column) : 0;
}

double DatabaseColumnDouble(int connection, int column)
{
    sqlite3_stmt* row = CurrentRow(connection, column);
    return row ? sqlite3_column_double(row, column) : 0.0;
}

std::string DatabaseColumnText(int connection, int column)
{
    sqlite3_stmt* row = CurrentRow(connection, column);
    return row ? ReadColumnText(row, column) : std::string();
}

std::vector<unsigned char> DatabaseColumnBlob(int connection, int column)
{
    sqlite3_stmt* row = CurrentRow(connection, column);
    return row ? ReadColumnBlob(row, column) : std::vector<unsigned char>();
}

// Looks at each open connection's main file and the files attached to it. The path is resolved as
// for opening, so both sides are compared in the same form.
int IsOpenDatabaseFile(const std::string& path)
{
    const std::string target = platform::ResolveProgramPath(path);
    for (const DatabaseConnection& c : connections) {
        if (!c.handle)
            continue;
        for (int n = 0;; ++n) {
            const char* schema = sqlite3_db_name(c.handle, n);
            if (!schema)
                break;
            const char* file = sqlite3_db_filename(c.handle, schema);
            // Temporary and in-memory databases have an empty file name and are passed over.
            if (file && *file && platform::IsSameFile(target, file))
                return 1;
        }
    }
    return 0;
}
