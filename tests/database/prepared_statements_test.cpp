// Prepared statements: exact round trips of texts with NUL bytes and bytes that are not UTF-8,
// blobs and NULLs; binding by name; reset and reuse; failures that are never taken for success;
// statements finalized with their connection; a kept statement prepared once and again after its
// connection closed.
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "support/commands.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

// Each test drives the statement functions through one connection slot, Db, against a new scratch
// file whose table t the fixture creates. A statement is a plain int number that goes through
// prepare, bind, step, column reads and then reset or finalize. A step gives 1 for a row, 0 for
// the end and -1 for a failure, so results are compared with exact values. Where stored bytes or
// locks matter, the sqlite3 tool looks at the same file from outside.
constexpr int Db = DbImportSource;

class PreparedStatements : public ::testing::Test {
public:
    // When an ASSERT fails here, GoogleTest skips the test body but still runs TearDown.
    void SetUp() override
    {
        file = folder.file("statements.gvb2");
        ASSERT_EQ(CreateDatabaseConnection(Db, file), 1);
        // UNIQUE on name is what the failing insert further down runs into. An INTEGER PRIMARY KEY
        // holds 64-bit values.
        ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE, r REAL, b BLOB);"), 1);
    }
    // All tests share the slot number, so it is freed before the next SetUp uses it. TearDown runs
    // before the members are destroyed, so the file is closed while its folder still exists.
    void TearDown() override { CloseDatabaseConnection(Db); }

    testsupport::ScratchFolder folder;
    std::string file;
};

TEST_F(PreparedStatements, TextsWithNulAndInvalidUtf8BlobsAndNullsComeBackByteForByte)
{
    // The length 7 is needed because a string built from the bare literal would stop at the first
    // NUL and hold only "a". The literal is split after \xfe because a hex escape takes in every
    // hex digit that follows, and the letter c is one.
    const std::string text("a\0b\xff\xfe" "c\xc3", 7);
    const std::vector<unsigned char> blob = {0x00, 0xff, 0x10, 0x00, 0x80};
    const int insert = PrepareStatement(Db, "INSERT INTO t (id, name, r, b) VALUES (?, ?, ?, ?);");
    ASSERT_GE(insert, 0);
    // Positions count from 0, and the value does not fit in 32 bits, so a narrowing on the way in
    // or out would show.
    EXPECT_EQ(BindStatementInteger(insert, 0, 9000000000LL), 1);
    EXPECT_EQ(BindStatementText(insert, 1, text), 1);
    EXPECT_EQ(BindStatementNull(insert, 2), 1);
    EXPECT_EQ(BindStatementBlob(insert, 3, blob), 1);
    // An insert yields no row, so its first successful step already reports the end.
    EXPECT_EQ(StepStatement(insert), 0);

    // What is stored, as another program reads it.
    EXPECT_EQ(testsupport::Sqlite3(file, "SELECT id, hex(name), typeof(name), typeof(r), hex(b) FROM t;"),
              "9000000000|610062FFFE63C3|text|null|00FF100080\n");

    const int select = PrepareStatement(Db, "SELECT id, name, r, b FROM t;");
    ASSERT_GE(select, 0);
    ASSERT_EQ(StepStatement(select), 1);
    EXPECT_EQ(StatementColumnInteger(select, 0), 9000000000LL);
    EXPECT_EQ(StatementColumnText(select, 1), text);
    // A text that contains a NUL byte is still not an SQL NULL.
    EXPECT_EQ(IsStatementColumnNull(select, 1), 0);
    EXPECT_EQ(IsStatementColumnNull(select, 2), 1);
    // NULL reads as 0.0, so only the null test tells it from a stored zero.
    EXPECT_EQ(StatementColumnDouble(select, 2), 0.0);
    EXPECT_EQ(StatementColumnBlob(select, 3), blob);
    EXPECT_EQ(StepStatement(select), 0);
    EXPECT_EQ(IsStatementColumnNull(select, 0), 1);  // no current row
    EXPECT_EQ(StatementColumnText(select, 1), "");
}

TEST_F(PreparedStatements, ParametersAreBoundByNameAndColumnsFoundByName)
{
    // The parameters use all three name signs and stand in another order than the table's columns,
    // so a mix-up of position and column would store wrong values.
    const int insert = PrepareStatement(Db, "INSERT INTO t (name, r, id) VALUES (:name, @ratio, $id);");
    ASSERT_GE(insert, 0);
    EXPECT_EQ(StatementParameterPosition(insert, ":name"), 0);
    EXPECT_EQ(StatementParameterPosition(insert, "$id"), 2);
    EXPECT_EQ(StatementParameterPosition(insert, "name"), -1);  // the sign is part of the name
    EXPECT_EQ(BindStatementInteger(insert, "$id", 7), 1);
    EXPECT_EQ(BindStatementDouble(insert, "@ratio", 2.5), 1);
    EXPECT_EQ(BindStatementText(insert, ":name", "Rosa"), 1);
    // An unknown name and a position past the end (3, where 0 to 2 exist) are refused with 0. The
    // values bound before them stay, as the row read back below shows.
    EXPECT_EQ(BindStatementText(insert, ":missing", "x"), 0);
    EXPECT_EQ(BindStatementInteger(insert, 3, 1), 0);
    EXPECT_EQ(StepStatement(insert), 0);
    EXPECT_EQ(testsupport::Sqlite3(file, "SELECT id, name, r FROM t;"), "7|Rosa|2.5\n");

    const int select = PrepareStatement(Db, "SELECT r AS ratio, name, id FROM t;");
    // Column count and names are available before the first step.
    EXPECT_EQ(StatementColumnCount(select), 3);
    EXPECT_EQ(StatementColumnName(select, 0), "ratio");
    // Column names match without regard to case. The alias replaces the source name, so "r" is not
    // found.
    EXPECT_EQ(StatementColumnIndex(select, "ID"), 2);
    EXPECT_EQ(StatementColumnIndex(select, "r"), -1);
    ASSERT_EQ(StepStatement(select), 1);
    EXPECT_EQ(StatementColumnText(select, StatementColumnIndex(select, "name")), "Rosa");
}

TEST_F(PreparedStatements, OneStatementIsResetAndReusedAndHoldsNoLockAfterReset)
{
    const int insert = PrepareStatement(Db, "INSERT INTO t (id, name) VALUES (?, ?);");
    for (int id = 1; id <= 3; ++id) {
        BindStatementInteger(insert, 0, id);
        BindStatementText(insert, 1, "plant " + std::to_string(id));
        ASSERT_EQ(StepStatement(insert), 0) << id;
        // SQLite refuses new bindings on a stepped statement until it is reset, so without this
        // the second pass could not bind id 2.
        ResetStatement(insert);
    }
    const int select = PrepareStatement(Db, "SELECT name FROM t WHERE id >= ? ORDER BY id;");
    BindStatementInteger(select, 0, 2);
    ASSERT_EQ(StepStatement(select), 1);
    EXPECT_EQ(StatementColumnText(select, 0), "plant 2");
    // The reset goes back before the first row. With 2 still bound, the next steps give plant 2
    // and plant 3 again.
    ResetStatement(select);  // the binding stays
    ASSERT_EQ(StepStatement(select), 1);
    EXPECT_EQ(StatementColumnText(select, 0), "plant 2");
    ASSERT_EQ(StepStatement(select), 1);
    EXPECT_EQ(StatementColumnText(select, 0), "plant 3");
    // The last step returned a row and not the end, so the read stays open until this reset.
    ResetStatement(select);
    // Another process can take the file for writing: the reset statement holds no read lock.
    EXPECT_EQ(testsupport::Sqlite3(file, "BEGIN EXCLUSIVE; UPDATE t SET r = 1; COMMIT; SELECT count(*) FROM t WHERE r = 1;"),
              "3\n");
}

TEST_F(PreparedStatements, FailedPrepareAndStepAreReportedAsFailures)
{
    EXPECT_EQ(PrepareStatement(Db, "SELECT * FROM nowhere;"), -1);
    EXPECT_EQ(DatabaseErrorText(Db), "no such table: nowhere");
    EXPECT_EQ(PrepareStatement(DbPictureLib3, "SELECT 1;"), -1);  // not open

    const int insert = PrepareStatement(Db, "INSERT INTO t (name) VALUES (?);");
    BindStatementText(insert, 0, "same");
    EXPECT_EQ(StepStatement(insert), 0);
    // The reset keeps "same" bound, so the second step inserts the same name again. The id is left
    // out and chosen by SQLite, so only name can collide.
    ResetStatement(insert);
    EXPECT_EQ(StepStatement(insert), -1);
    EXPECT_EQ(StatementErrorText(insert), "UNIQUE constraint failed: t.name");
    // A broken constraint must not look like a lock, which a caller could wait out.
    EXPECT_EQ(IsStatementBusyError(insert), 0);
    // A number that no prepare gave out fails with -1; a 0 would read as a finished statement.
    EXPECT_EQ(StepStatement(-5), -1);
}

TEST_F(PreparedStatements, ClosingTheConnectionFinalizesItsStatementsAndNumbersAreNotReused)
{
    const int first = PrepareStatement(Db, "SELECT 1;");
    ASSERT_GE(first, 0);
    // The statement is left standing on its row, so the close has to deal with one that is still
    // in use.
    ASSERT_EQ(StepStatement(first), 1);
    CloseDatabaseConnection(Db);
    EXPECT_EQ(IsStatement(first), 0);
    EXPECT_EQ(StepStatement(first), -1);
    EXPECT_EQ(StatementColumnInteger(first, 0), 0);

    ASSERT_EQ(OpenDatabaseConnection(Db, file), 1);
    const int second = PrepareStatement(Db, "SELECT 2;");
    // A larger number means that a caller still holding the old one cannot reach the new statement
    // by accident.
    EXPECT_GT(second, first);
    FinalizeStatement(second);
    EXPECT_EQ(IsStatement(second), 0);
}

TEST_F(PreparedStatements, AKeptStatementIsPreparedOnceAndAgainOnlyAfterItsConnectionClosed)
{
    ASSERT_EQ(RunDatabaseUpdate(Db, "INSERT INTO t (id, name) VALUES (1, 'one');"), 1);
    // The holder outlives the connection, so it comes to hold the number of a statement that is
    // already finalized.
    ScopedStatement kept;
    const std::string sql = "SELECT name FROM t WHERE id=?;";
    const int first = KeepStatement(kept, Db, sql);
    ASSERT_GE(first, 0);
    for (int run = 0; run < 3; ++run) {
        // The same number on every pass shows that the text was not prepared again.
        EXPECT_EQ(KeepStatement(kept, Db, sql), first) << run;
        BindStatementInteger(first, 0, 1);
        ASSERT_EQ(StepStatement(first), 1);
        EXPECT_EQ(StatementColumnText(first, 0), "one");
        ResetStatement(first);
    }

    // The file changes under another name in between: the connection closes and opens another file.
    CloseDatabaseConnection(Db);
    const std::string other = folder.file("other.gvb2");
    // Same table and id but another name: reading "one" below would mean that the old file was
    // still being used.
    testsupport::Sqlite3(other, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO t VALUES (1, 'other');");
    ASSERT_EQ(OpenDatabaseConnection(Db, other), 1);
    // Slot and text are unchanged, so neither can show that the kept statement is gone; it has to
    // be found dead and prepared anew.
    const int second = KeepStatement(kept, Db, sql);
    ASSERT_GT(second, first);
    BindStatementInteger(second, 0, 1);
    ASSERT_EQ(StepStatement(second), 1);
    EXPECT_EQ(StatementColumnText(second, 0), "other");
    ResetStatement(second);

    // A text that does not prepare keeps nothing and is tried again on the next use.
    ScopedStatement failing;
    EXPECT_EQ(KeepStatement(failing, Db, "SELECT * FROM nowhere;"), -1);
    // Once the table exists, the very same text prepares, which shows that the earlier failure was
    // not remembered.
    ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE nowhere (x);"), 1);
    EXPECT_GE(KeepStatement(failing, Db, "SELECT * FROM nowhere;"), 0);
}

}  // namespace
