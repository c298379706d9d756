// The change stamps of the database connections (see change_stamp.h).
#include "database/change_stamp.h"

#include <sqlite3.h>

#include "database/database_connections.h"
#include "database/prepared_statements.h"

namespace {

// The first column of a one-row statement on `connection` as a number; -1 when it cannot run.
long long QueryNumber(int connection, const char* sql)
{
    const int statement = PrepareStatement(connection, sql);
    const long long value = StepStatement(statement) == 1 ? StatementColumnInteger(statement, 0) : -1;
    FinalizeStatement(statement);
    return value;
}

}  // namespace

DatabaseChangeStamp ReadDatabaseChangeStamp(int connection)
{
    sqlite3* handle = DatabaseHandle(connection);
    if (!handle)
        return {};
    return {static_cast<long long>(sqlite3_total_changes64(handle)), QueryNumber(connection, "PRAGMA data_version"),
            QueryNumber(connection, "PRAGMA schema_version")};
}

int IsDatabaseChangeStampKnown(const DatabaseChangeStamp& stamp)
{
    return stamp.ownChanges >= 0 && stamp.dataVersion >= 0 && stamp.schemaVersion >= 0;
}
