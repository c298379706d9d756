// The change stamps of the database connections (see change_stamp.h).
#include "database/change_stamp.h"

#include <sqlite3.h>

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"

namespace {

// The two version queries of each connection, kept from one stamp to the next; closing a
// connection finalizes its own, and the next stamp prepares them again.
ScopedStatement DataVersionQueries[DatabaseConnectionCount];
ScopedStatement SchemaVersionQueries[DatabaseConnectionCount];

// The first column of the one-row statement `sql` kept in `kept` for `connection` as a number; -1
// when it cannot run.
long long QueryNumber(ScopedStatement& kept, int connection, const char* sql)
{
    const int statement = KeepStatement(kept, connection, sql);
    const long long value = StepStatement(statement) == 1 ? StatementColumnInteger(statement, 0) : -1;
    ResetStatement(statement);
    return value;
}

}  // namespace

DatabaseChangeStamp ReadDatabaseChangeStamp(int connection)
{
    sqlite3* handle = DatabaseHandle(connection);
    if (!handle)  // also for a number that names no connection
        return {};
    return {static_cast<long long>(sqlite3_total_changes64(handle)),
            QueryNumber(DataVersionQueries[connection], connection, "PRAGMA data_version"),
            QueryNumber(SchemaVersionQueries[connection], connection, "PRAGMA schema_version")};
}

int IsDatabaseChangeStampKnown(const DatabaseChangeStamp& stamp)
{
    return stamp.ownChanges >= 0 && stamp.dataVersion >= 0 && stamp.schemaVersion >= 0;
}
