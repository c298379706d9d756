// Prepared statements that finalize themselves when they go out of scope: one statement, or the
// statements of one job prepared on demand and finalized together.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

class ScopedStatement {
public:
    // No statement (number -1), for one that is prepared later and moved in.
    ScopedStatement() = default;
    // Prepares `sql` on `connection` (PrepareStatement); number() is -1 when that fails.
    ScopedStatement(int connection, const std::string& sql);
    // Finalizes the statement (nothing happens when it was never prepared).
    ~ScopedStatement();
    ScopedStatement(ScopedStatement&& other) noexcept;
    ScopedStatement& operator=(ScopedStatement&& other) noexcept;
    ScopedStatement(const ScopedStatement&) = delete;
    ScopedStatement& operator=(const ScopedStatement&) = delete;

    // The statement's number for the calls of prepared_statements.h, or -1 when none; the
    // statement stands for its number in those calls.
    int number() const;
    operator int() const { return statement_; }

private:
    int statement_ = -1;
};

// The statement kept in `kept` for use after use: prepared from `sql` on `connection` when `kept`
// holds none that is still prepared (none yet, or one the closing of its connection finalized),
// else the one it holds, to be bound and run again. Returns its number, or -1 when it cannot be
// prepared (nothing is shown; DatabaseErrorText of the connection tells why).
int KeepStatement(ScopedStatement& kept, int connection, const std::string& sql);

class ScopedStatementSet {
public:
    ScopedStatementSet() = default;
    ScopedStatementSet(const ScopedStatementSet&) = delete;
    ScopedStatementSet& operator=(const ScopedStatementSet&) = delete;

    // Prepares `sql` on `connection`, finalized with the set. Returns its number, or -1 when it
    // cannot be prepared.
    int prepare(int connection, const std::string& sql);

private:
    std::vector<ScopedStatement> statements_;
};

// A statement prepared straight on a connection's SQLite handle, for reading rows in place without
// copying them; finalized when it goes out of scope.
struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// Prepares `sql` on the SQLite handle of `connection`. Returns the statement, or null when the
// connection is not open or the text cannot be prepared.
SqliteStatement PrepareSqliteStatement(int connection, const char* sql);
