// The change stamp of a connection: it differs after the connection's own change, after another
// program's commit and after a change of the schema, and stays the same while nothing changed;
// its version queries are kept from one stamp to the next and follow the connection to another
// file; a closed connection has no known stamp.
#include "database/change_stamp.h"
#include "database/database_connections.h"
#include "support/commands.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int Db = DbImportSource;

// The statement of `connection` still prepared whose text is `sql`, or null.
sqlite3_stmt* KeptStatement(int connection, const std::string& sql)
{
    sqlite3* handle = DatabaseHandle(connection);
    for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
        if (sql == sqlite3_sql(s))
            return s;
    return nullptr;
}

class ChangeStamp : public ::testing::Test {
public:
    void SetUp() override
    {
        file = folder.file("stamp.gvb2");
        ASSERT_EQ(CreateDatabaseConnection(Db, file), 1);
        ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"), 1);
    }
    void TearDown() override { CloseDatabaseConnection(Db); }

    testsupport::ScratchFolder folder;
    std::string file;
};

TEST_F(ChangeStamp, EachKindOfChangeGivesANewStampAndNoChangeTheSame)
{
    const DatabaseChangeStamp start = ReadDatabaseChangeStamp(Db);
    ASSERT_EQ(IsDatabaseChangeStampKnown(start), 1);
    EXPECT_EQ(ReadDatabaseChangeStamp(Db), start);

    ASSERT_EQ(RunDatabaseUpdate(Db, "INSERT INTO t (name) VALUES ('own');"), 1);
    const DatabaseChangeStamp own = ReadDatabaseChangeStamp(Db);
    EXPECT_NE(own.ownChanges, start.ownChanges);

    testsupport::Sqlite3(file, "INSERT INTO t (name) VALUES ('other');");
    const DatabaseChangeStamp other = ReadDatabaseChangeStamp(Db);
    EXPECT_NE(other.dataVersion, own.dataVersion);
    EXPECT_EQ(other.schemaVersion, own.schemaVersion);

    testsupport::Sqlite3(file, "CREATE TRIGGER later AFTER INSERT ON t BEGIN SELECT 1; END;");
    const DatabaseChangeStamp schema = ReadDatabaseChangeStamp(Db);
    EXPECT_NE(schema.schemaVersion, other.schemaVersion);
    EXPECT_EQ(ReadDatabaseChangeStamp(Db), schema);
}

TEST_F(ChangeStamp, TheVersionQueriesAreKeptAndFollowTheConnectionToAnotherFile)
{
    constexpr int stamps = 4;
    for (int i = 0; i < stamps; ++i)
        ReadDatabaseChangeStamp(Db);
    for (const char* sql : {"PRAGMA data_version", "PRAGMA schema_version"}) {
        sqlite3_stmt* kept = KeptStatement(Db, sql);
        ASSERT_NE(kept, nullptr) << sql;
        EXPECT_GE(sqlite3_stmt_status(kept, SQLITE_STMTSTATUS_RUN, 0), stamps) << sql;
        EXPECT_EQ(sqlite3_stmt_busy(kept), 0) << sql;  // reset: it holds no read lock
    }

    CloseDatabaseConnection(Db);
    EXPECT_EQ(IsDatabaseChangeStampKnown(ReadDatabaseChangeStamp(Db)), 0);
    const std::string other = folder.file("other.gvb2");
    testsupport::Sqlite3(other, "CREATE TABLE a (x); CREATE TABLE b (x); CREATE TABLE c (x);");
    ASSERT_EQ(OpenDatabaseConnection(Db, other), 1);
    const DatabaseChangeStamp stamp = ReadDatabaseChangeStamp(Db);
    ASSERT_EQ(IsDatabaseChangeStampKnown(stamp), 1);
    EXPECT_EQ(std::to_string(stamp.schemaVersion) + "\n", testsupport::Sqlite3(other, "PRAGMA schema_version;"));
}

}  // namespace
