// A file attached to a connection for one job: its name bound, never pasted; rows copied into it
// with one statement and counted, a failed run counting none; the name already taken refused; a detach refused while a
// statement still reads it, and done when the scope ends; the progress callback of a long statement.
#include "database/attached_database.h"
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

// Attaches a second database file to an open connection under a schema name, copies rows into it,
// and checks row counts, refusals and the progress callback against real SQLite files. SetUp fills
// `t` in the main file and creates an empty `t` in the target, so a copy only has to qualify the
// table names. The target is prepared and later inspected through the separate connection
// DbExtractOutput, while the work under test runs on `Db`.
constexpr int Db = DbImportSource;

// The schemas attached to `Db`, by name, separated by blanks.
std::string AttachedNames()
{
    std::string names;
    const ScopedStatement list(Db, "SELECT name FROM pragma_database_list WHERE name NOT IN ('main','temp') ORDER BY name;");
    while (StepStatement(list) == 1)
        names += (names.empty() ? "" : " ") + StatementColumnText(list, 0);
    return names;
}

// GoogleTest builds a new fixture for each test, so none sees another's rows. TearDown runs before
// the members are destroyed, closing `Db` while `folder` still exists.
class AttachedDatabaseTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_EQ(CreateDatabaseConnection(Db, folder.file("main.gvb2")), 1);
        // The recursion adds one while i < 3000, so the last value is 3000 and `t` holds 1 to 3000
        // once each.
        ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE t (x);"
                                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                                        "INSERT INTO t SELECT i FROM n;"),
                  1);
        // A file name that breaks a statement it would be pasted into.
        target = folder.file("it's; DETACH main.gvb2");
        ASSERT_EQ(CreateDatabaseConnection(DbExtractOutput, target), 1);
        ASSERT_EQ(RunDatabaseUpdate(DbExtractOutput, "CREATE TABLE t (x);"), 1);
        CloseDatabaseConnection(DbExtractOutput);
    }
    void TearDown() override { CloseDatabaseConnection(Db); }

    testsupport::ScratchFolder folder;
    std::string target;
};

TEST_F(AttachedDatabaseTest, RowsGoIntoTheAttachedFileWhichIsDetachedWhenTheScopeEnds)
{
    {
        AttachedDatabase attached(Db, target, "ext");
        ASSERT_EQ(attached.attached(), 1) << attached.errorText();
        EXPECT_EQ(AttachedNames(), "ext");
        // The multiples of 3 from 3 to 3000 make 1000 rows, the count expected below.
        const ScopedStatement copy(Db, "INSERT INTO ext.t SELECT x FROM main.t WHERE x % 3 = 0;");
        ASSERT_EQ(StepStatement(copy), 0);
        EXPECT_EQ(StatementChangedRows(copy), 1000);

        // A different file under the same schema name, so the clash can only come from the name.
        AttachedDatabase again(Db, folder.file("other.gvb2"), "ext");
        EXPECT_EQ(again.attached(), 0);
        EXPECT_NE(again.errorText().find("ext"), std::string::npos) << again.errorText();

        // One step leaves the SELECT in the middle of its rows, and SQLite refuses to detach a
        // database that is still being read.
        const ScopedStatement reading(Db, "SELECT x FROM ext.t;");
        ASSERT_EQ(StepStatement(reading), 1);
        EXPECT_EQ(attached.detach(), 0) << "a statement still reads the file";
        EXPECT_FALSE(attached.errorText().empty());
        EXPECT_EQ(attached.attached(), 1);
        // Ends the read, so that the detach at the end of the scope can succeed. `attached` was
        // declared first and is therefore destroyed last, after the statements that use its
        // schema.
        ResetStatement(reading);
    }
    EXPECT_EQ(AttachedNames(), "");
    // Reading through another connection shows that the rows reached the file itself.
    ASSERT_EQ(OpenDatabaseConnection(DbExtractOutput, target), 1);
    const ScopedStatement count(DbExtractOutput, "SELECT count(*), min(x), max(x) FROM t;");
    ASSERT_EQ(StepStatement(count), 1);
    EXPECT_EQ(StatementColumnText(count, 0) + "|" + StatementColumnText(count, 1) + "|" + StatementColumnText(count, 2),
              "1000|3|3000");
    CloseDatabaseConnection(DbExtractOutput);
}

TEST_F(AttachedDatabaseTest, ChangedRowsCountTheLastRunToItsEndOnly)
{
    ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE u (x UNIQUE); INSERT INTO u VALUES (1);"), 1);
    const ScopedStatement insert(Db, "INSERT INTO u SELECT x FROM t WHERE x > ?;");
    EXPECT_EQ(StatementChangedRows(insert), 0) << "never run";
    BindStatementInteger(insert, 0, 2990);
    ASSERT_EQ(StepStatement(insert), 0);
    EXPECT_EQ(StatementChangedRows(insert), 10);
    // SQLite accepts new bindings only after a statement has been reset.
    ResetStatement(insert);
    // Now every x from 1 is selected, and 1 breaks the UNIQUE rule. SQLite undoes the whole
    // statement by default, so the count is 0 and not the earlier 10.
    BindStatementInteger(insert, 0, 0);
    EXPECT_EQ(StepStatement(insert), -1) << "row 1 is there already";
    EXPECT_EQ(StatementChangedRows(insert), 0);
    EXPECT_EQ(IsStatementConstraintError(insert), 1);
}

// Global because the callback takes no argument through which a counter could be passed.
int progressCalls = 0;

void CountProgress()
{
    ++progressCalls;
}

TEST_F(AttachedDatabaseTest, TheProgressCallbackRunsDuringALongStatementUntilItIsRemoved)
{
    // Each a.x from 1 to 3000 has exactly one partner, 3001 - a.x, hence 3000 matches. Finding
    // them among 9 million pairs keeps the statement busy long enough for many callbacks.
    const std::string longQuery = "SELECT count(*) FROM t AS a, t AS b WHERE a.x + b.x = 3001;";
    SetDatabaseProgressCallback(Db, 1000, CountProgress);
    {
        const ScopedStatement query(Db, longQuery);
        ASSERT_EQ(StepStatement(query), 1);
        EXPECT_EQ(StatementColumnInteger(query, 0), 3000) << "the callback does not stop the statement";
    }
    EXPECT_GT(progressCalls, 100);
    SetDatabaseProgressCallback(Db, 0, nullptr);
    // The counter is not set back to zero, so the second run is compared with its value after
    // removal.
    const int before = progressCalls;
    {
        const ScopedStatement query(Db, longQuery);
        ASSERT_EQ(StepStatement(query), 1);
    }
    EXPECT_EQ(progressCalls, before);
}

}  // namespace
