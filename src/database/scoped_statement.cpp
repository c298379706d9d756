// Prepared statements that finalize themselves.
#include "database/scoped_statement.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"

#include <utility>

// Ties a statement to the life of an object: construction prepares it, destruction finalizes it,
// and a move leaves -1 behind so that one object owns the number. KeepStatement and
// ScopedStatementSet build on this for reuse and for groups. PrepareSqliteStatement bypasses the
// numbered registry, so closing the connection does not finalize its result through the registry's
// hook; the holder must release it first.
ScopedStatement::ScopedStatement(int connection, const std::string& sql)
    : statement_(PrepareStatement(connection, sql))
{
}

ScopedStatement::~ScopedStatement()
{
    FinalizeStatement(statement_);
}

ScopedStatement::ScopedStatement(ScopedStatement&& other) noexcept : statement_(std::exchange(other.statement_, -1))
{
}

ScopedStatement& ScopedStatement::operator=(ScopedStatement&& other) noexcept
{
    // Without this check, a self-move would finalize the statement the object is meant to keep.
    if (this != &other) {
        FinalizeStatement(statement_);
        statement_ = std::exchange(other.statement_, -1);
    }
    return *this;
}

int ScopedStatement::number() const
{
    return statement_;
}

int KeepStatement(ScopedStatement& kept, int connection, const std::string& sql)
{
    // `kept` converts to its number here. While that number is live, `connection` and `sql` are
    // ignored, so one holder must stay with one text.
    if (!IsStatement(kept))
        kept = ScopedStatement(connection, sql);
    return kept.number();
}

int ScopedStatementSet::prepare(int connection, const std::string& sql)
{
    ScopedStatement statement(connection, sql);
    const int number = statement.number();
    if (number >= 0)
        statements_.push_back(std::move(statement));
    return number;
}

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqliteStatement PrepareSqliteStatement(int connection, const char* sql)
{
    sqlite3* handle = DatabaseHandle(connection);
    sqlite3_stmt* statement = nullptr;
    if (!handle || sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return SqliteStatement(statement);
}
