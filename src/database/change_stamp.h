// What tells whether the file of a database connection may have changed since a moment: the
// connection's own changes, the commits of other connections and the schema (a trigger made
// later could change rows unseen). Kept by the parts of the program that hold rows of the main
// file in memory, to read them again when the stamp differs.
#pragma once

struct DatabaseChangeStamp {
    long long ownChanges = -1;
    long long dataVersion = -1;
    long long schemaVersion = -1;
    bool operator==(const DatabaseChangeStamp&) const = default;
};

// The stamp of `connection` now; all fields -1 when the connection is not open (such a stamp
// never counts as current: see IsDatabaseChangeStampKnown).
DatabaseChangeStamp ReadDatabaseChangeStamp(int connection);

// 1 when `stamp` was read on an open connection, else 0.
int IsDatabaseChangeStampKnown(const DatabaseChangeStamp& stamp);
