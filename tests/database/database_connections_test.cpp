// The numbered connections: opening only existing files, reading columns of every type and of no
// row, blobs, changed-row counts, one open query per connection, and calls on closed connections.
#include "database/database_connections.h"
#include "database/database_test_base.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseConnections, OpeningNeedsAnExistingFileAndKeepsTheError)
{
    dbtest::ScratchFolder folder;
    EXPECT_EQ(OpenDatabaseConnection(DbPictureLib1, folder.file("missing.gvb2")), 0);
    EXPECT_FALSE(DatabaseErrorText(DbPictureLib1).empty());
    EXPECT_EQ(IsDatabaseConnectionOpen(DbPictureLib1), 0);
    EXPECT_EQ(dbtest::ReadBytes(folder.file("missing.gvb2")), "");
    // Numbers run from 0 to DatabaseConnectionCount - 1, so the count itself and -1 are the
    // nearest values outside the range on each side. Both are refused before any file matters.
    EXPECT_EQ(OpenDatabaseConnection(DatabaseConnectionCount, folder.file("x.gvb2")), 0);
    EXPECT_EQ(OpenDatabaseConnection(-1, folder.file("x.gvb2")), 0);

    // The refused opening leaves the connection closed, so each call below has to answer with its
    // failure value. The update also replaces the text kept from the failed opening with its own.
    EXPECT_EQ(RunDatabaseUpdate(DbPictureLib1, "CREATE TABLE t (x);"), 0);
    EXPECT_EQ(DatabaseErrorText(DbPictureLib1), "database connection is not open");
    EXPECT_EQ(RunDatabaseQuery(DbPictureLib1, "SELECT 1"), 0);
    EXPECT_EQ(NextDatabaseRow(DbPictureLib1), 0);
    EXPECT_EQ(DatabaseHandle(DbPictureLib1), nullptr);
}

TEST(DatabaseConnections, ColumnsRowsBlobsAndChangedRows)
{
    dbtest::ScratchFolder folder;
    ASSERT_EQ(CreateDatabaseConnection(DbPictureLib2, folder.file("columns.gvb2")), 1);
    // One text holds three statements, and all of them must run. The doubled quote is SQL's way of
    // writing one quote inside a string, and the second row is NULL throughout to test reading
    // without values.
    ASSERT_EQ(RunDatabaseUpdate(DbPictureLib2, "CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB);"
                                                "INSERT INTO t VALUES (5000000000, 2.5, 'Rosa ''Albertine''', x'00ff10');"
                                                "INSERT INTO t VALUES (NULL, NULL, NULL, NULL);"),
              1);
    // The count covers the whole text: two INSERT statements of one row each give 2, where the
    // last statement alone would give 1.
    EXPECT_EQ(DatabaseChangedRows(DbPictureLib2), 2);
    // The remark after the last semicolon is no statement. It must neither fail the call nor wipe
    // out the count of 2.
    ASSERT_EQ(RunDatabaseUpdate(DbPictureLib2, "UPDATE t SET r = 1; -- both rows\n"), 1);
    EXPECT_EQ(DatabaseChangedRows(DbPictureLib2), 2);

    ASSERT_EQ(RunDatabaseQuery(DbPictureLib2, "SELECT i, r, s, b FROM t ORDER BY rowid"), 1);
    EXPECT_EQ(DatabaseColumnCount(DbPictureLib2), 4);
    EXPECT_EQ(DatabaseColumnName(DbPictureLib2, 2), "s");
    EXPECT_EQ(IsDatabaseColumnNull(DbPictureLib2, 0), 1) << "no row is current yet";
    ASSERT_EQ(NextDatabaseRow(DbPictureLib2), 1);
    EXPECT_EQ(DatabaseColumnQuad(DbPictureLib2, 0), 5000000000LL);
    // The value needs more than 32 bits, so the int reading keeps its low 32 bits: 5000000000 -
    // 4294967296 = 705032704.
    EXPECT_EQ(DatabaseColumnLong(DbPictureLib2, 0), static_cast<int>(5000000000LL));
    // The inserted 2.5 is gone because the UPDATE set r to 1 in both rows.
    EXPECT_EQ(DatabaseColumnDouble(DbPictureLib2, 1), 1.0);
    EXPECT_EQ(DatabaseColumnText(DbPictureLib2, 2), "Rosa 'Albertine'");
    EXPECT_EQ(DatabaseColumnBlob(DbPictureLib2, 3), (std::vector<unsigned char>{0x00, 0xFF, 0x10}));
    // The query has columns 0 to 3, so index 9 is out of range and reads as empty text.
    EXPECT_EQ(DatabaseColumnText(DbPictureLib2, 9), "");
    ASSERT_EQ(NextDatabaseRow(DbPictureLib2), 1);
    // Column 1 is left out because the UPDATE gave this row a value there too.
    for (int column : {0, 2, 3})
        EXPECT_EQ(IsDatabaseColumnNull(DbPictureLib2, column), 1) << column;
    EXPECT_EQ(IsDatabaseColumnNull(DbPictureLib2, 1), 0);
    EXPECT_EQ(DatabaseColumnText(DbPictureLib2, 2), "");
    EXPECT_EQ(NextDatabaseRow(DbPictureLib2), 0);
    EXPECT_EQ(DatabaseColumnQuad(DbPictureLib2, 0), 0);

    // A new query finishes the open one; so does a changing statement.
    ASSERT_EQ(RunDatabaseQuery(DbPictureLib2, "SELECT count(*) FROM t"), 1);
    ASSERT_EQ(RunDatabaseQuery(DbPictureLib2, "SELECT 7"), 1);
    ASSERT_EQ(NextDatabaseRow(DbPictureLib2), 1);
    EXPECT_EQ(DatabaseColumnLong(DbPictureLib2, 0), 7);
    // The blob is bound before the statement is given and waits for the next one that runs. Index
    // 0 means the first question mark, although SQLite itself counts parameters from 1. The three
    // bytes come back as length 3 below.
    BindDatabaseBlob(DbPictureLib2, 0, {1, 2, 3});
    ASSERT_EQ(RunDatabaseUpdate(DbPictureLib2, "UPDATE t SET b = ? WHERE i IS NULL;"), 1);
    EXPECT_EQ(NextDatabaseRow(DbPictureLib2), 0);
    ASSERT_EQ(RunDatabaseQuery(DbPictureLib2, "SELECT length(b) FROM t WHERE i IS NULL"), 1);
    ASSERT_EQ(NextDatabaseRow(DbPictureLib2), 1);
    EXPECT_EQ(DatabaseColumnLong(DbPictureLib2, 0), 3);

    EXPECT_EQ(RunDatabaseQuery(DbPictureLib2, "SELECT x FROM nowhere"), 0);
    EXPECT_EQ(DatabaseErrorText(DbPictureLib2), "no such table: nowhere");
    CloseDatabaseConnection(DbPictureLib2);
    // Closing a connection that is already closed has to be harmless.
    CloseDatabaseConnection(DbPictureLib2);
    EXPECT_EQ(IsDatabaseConnectionOpen(DbPictureLib2), 0);
}

}  // namespace

namespace {

// A short busy wait, so that the tests of a lock held past the wait end quickly.
constexpr int ShortBusyWaitMs = 200;

TEST(DatabaseConnections, AWriteWaitsForALockThatAnotherProgramSoonReleases)
{
    dbtest::ScratchFolder folder;
    const std::string file = folder.file("shared.gvb2");
    ASSERT_EQ(dbtest::Sqlite3(file, "CREATE TABLE t (x);"), "");
    ASSERT_EQ(OpenDatabaseConnection(DbImportSource, file), 1);
    // The constructor returns only when BEGIN EXCLUSIVE has run, so the lock is certain to be held
    // before the insert starts.
    dbtest::SqliteLockHolder other(file, "BEGIN EXCLUSIVE;");
    // This does not wait: sqlite3 sleeps 0.3 seconds and commits while the insert below is already
    // waiting for the lock.
    other.send(".shell sleep 0.3\nCOMMIT;");
    EXPECT_EQ(RunDatabaseUpdate(DbImportSource, "INSERT INTO t VALUES (1);"), 1) << DatabaseErrorText(DbImportSource);
    EXPECT_EQ(RunDatabaseQuery(DbImportSource, "SELECT count(*) FROM t;"), 1);
    EXPECT_EQ(NextDatabaseRow(DbImportSource), 1);
    EXPECT_EQ(DatabaseColumnQuad(DbImportSource, 0), 1);
    CloseDatabaseConnection(DbImportSource);
}

TEST(DatabaseConnections, ALockHeldPastTheBusyWaitFailsAsBusy)
{
    dbtest::ScratchFolder folder;
    const std::string file = folder.file("held.gvb2");
    ASSERT_EQ(dbtest::Sqlite3(file, "CREATE TABLE t (x);"), "");
    // The short wait is set before the opening and put back straight after it, so this connection
    // keeps 200 ms and later tests get the earlier value.
    const int before = SetDatabaseBusyTimeout(ShortBusyWaitMs);
    ASSERT_EQ(OpenDatabaseConnection(DbImportSource, file), 1);
    SetDatabaseBusyTimeout(before);
    {
        // An open read transaction keeps a shared lock, which is enough to stop another connection
        // from committing a write.
        dbtest::SqliteLockHolder reader(file, "BEGIN; SELECT count(*) FROM t;");
        EXPECT_EQ(RunDatabaseUpdate(DbImportSource, "INSERT INTO t VALUES (1);"), 0);
        EXPECT_EQ(DatabaseErrorText(DbImportSource), "database is locked");
        EXPECT_EQ(IsDatabaseBusyError(DbImportSource), 1);
    }
    // The end of the block has ended the reader's process, so the same connection can write again.
    // Only the 2 is stored, as the last check shows.
    EXPECT_EQ(RunDatabaseUpdate(DbImportSource, "INSERT INTO t VALUES (2);"), 1);
    EXPECT_EQ(IsDatabaseBusyError(DbImportSource), 0);
    // A failure for another reason must not count as busy, or a caller would retry in vain.
    EXPECT_EQ(RunDatabaseUpdate(DbImportSource, "INSERT INTO nowhere VALUES (2);"), 0);
    EXPECT_EQ(IsDatabaseBusyError(DbImportSource), 0);
    CloseDatabaseConnection(DbImportSource);
    EXPECT_EQ(dbtest::Sqlite3(file, "SELECT x FROM t;"), "2\n");
}

}  // namespace
