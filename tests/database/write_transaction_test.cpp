// The scoped write transaction and statements: a transaction not committed leaves the file as it
// was, a commit keeps the rows, a begin after a commit goes on under the lock, a failed begin is
// told once only when asked for, an open query survives the begin, and a statement finalizes
// itself.
#include "database/database_connections.h"
#include "database/database_messages.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/write_transaction.h"
#include "support/commands.h"
#include "support/scratch_folder.h"
#include "support/sqlite_lock_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test begins a write transaction on the slot Db and checks what is left once its scope has
// ended. The rows are read by the sqlite3 tool, which sees committed data only, while failures
// reach a recording reporter. Statement holders are tested the same way, by asking after their
// scope whether the numbers still live.
constexpr int Db = DbImportSource;

// The reporter is a plain function without an object, so its texts are kept at file level; SetUp
// empties them for each test.
std::vector<std::string> reported;

int RecordReport(int, const std::string&, const std::string& text)
{
    reported.push_back(text);
    return 0;
}

class WriteTransactions : public ::testing::Test {
public:
    void SetUp() override
    {
        file = folder.file("transactions.gvb2");
        ASSERT_EQ(CreateDatabaseConnection(Db, file), 1);
        ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE t (v INTEGER);"), 1);
        reported.clear();
        SetDatabaseFailureReporter(RecordReport);
    }
    void TearDown() override
    {
        // The reporter is taken out first, so a failure during the close is not recorded.
        SetDatabaseFailureReporter(nullptr);
        CloseDatabaseConnection(Db);
    }
    // group_concat over no rows is NULL, which the tool prints as an empty line; an empty table
    // therefore gives "\n".
    std::string Rows() const { return testsupport::Sqlite3(file, "SELECT group_concat(v) FROM t;"); }

    testsupport::ScratchFolder folder;
    std::string file;
};

// How a transaction ends.
struct EndCase {
    const char* name;
    // Runs while the transaction is still in scope, so its destructor acts after whatever this
    // did.
    void (*end)(WriteTransaction&);
    const char* kept;
};

const EndCase kEnds[] = {
    {"going out of scope", [](WriteTransaction&) {}, "\n"},
    {"an explicit rollback", [](WriteTransaction& t) { t.rollBack(); }, "\n"},
    {"a commit", [](WriteTransaction& t) { EXPECT_EQ(t.commit(), 1); }, "1,2\n"},
    {"a commit, more rows and no commit",
     [](WriteTransaction& t) {
         EXPECT_EQ(t.commit(), 1);
         // The same object begins again after its commit. Row 3 belongs to this second transaction
         // and is lost when the scope ends, while 1 and 2 stay.
         EXPECT_EQ(t.begin(), 1);
         EXPECT_EQ(RunDatabaseUpdate(Db, "INSERT INTO t VALUES (3);"), 1);
     },
     "1,2\n"},
};

TEST_F(WriteTransactions, OnlyCommittedRowsStay)
{
    for (const EndCase& c : kEnds) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(RunDatabaseUpdate(Db, "DELETE FROM t;"), 1);
        {
            WriteTransaction transaction(Db);
            ASSERT_EQ(transaction.begun(), 1);
            ASSERT_EQ(RunDatabaseUpdate(Db, "INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);"), 1);
            c.end(transaction);
        }
        // Autocommit is 1 only when no transaction is open, so this catches one left behind even
        // where the rows look right.
        EXPECT_EQ(sqlite3_get_autocommit(DatabaseHandle(Db)), 1);
        EXPECT_EQ(Rows(), c.kept);
    }
}

TEST_F(WriteTransactions, AFailedBeginIsToldOnlyWhenAskedAndKeepsItsError)
{
    // The connection is opened again between setting the short timeout and restoring the old one,
    // so that it works with the short one and the blocked begins fail quickly.
    const int previous = SetDatabaseBusyTimeout(10);
    CloseDatabaseConnection(Db);
    ASSERT_EQ(OpenDatabaseConnection(Db, file), 1);
    SetDatabaseBusyTimeout(previous);
    // BEGIN IMMEDIATE takes the write lock at once, and SQLite allows one writer at a time, so
    // both begins below must fail.
    testsupport::SqliteLockHolder other(file, "BEGIN IMMEDIATE;");
    {
        WriteTransaction silent(Db);
        EXPECT_EQ(silent.begun(), 0);
        // A commit without a begun transaction fails rather than passing for a success.
        EXPECT_EQ(silent.commit(), 0);
        EXPECT_NE(silent.errorText().find("locked"), std::string::npos) << silent.errorText();
        EXPECT_EQ(silent.failedStatement(), "BEGIN IMMEDIATE");
        EXPECT_EQ(DatabaseErrorText(Db), silent.errorText());
    }
    EXPECT_TRUE(reported.empty());
    {
        WriteTransaction told(Db, WriteTransaction::ReportFailure);
        EXPECT_EQ(told.begun(), 0);
    }
    // Exactly one report: the silent attempt adds none, and neither does the end of either object.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("BEGIN IMMEDIATE"), std::string::npos) << reported[0];
}

TEST_F(WriteTransactions, AnOpenQueryStaysOpenThroughBeginAndARollbackKeepsTheLastError)
{
    ASSERT_EQ(RunDatabaseUpdate(Db, "INSERT INTO t VALUES (7); INSERT INTO t VALUES (8);"), 1);
    ASSERT_EQ(RunDatabaseQuery(Db, "SELECT v FROM t ORDER BY v;"), 1);
    // The query now stands on 7, so the step made after the begin must go on to 8 and not start
    // over.
    ASSERT_EQ(NextDatabaseRow(Db), 1);
    {
        WriteTransaction transaction(Db);
        ASSERT_EQ(transaction.begun(), 1);
        EXPECT_EQ(NextDatabaseRow(Db), 1);
        EXPECT_EQ(DatabaseColumnLong(Db, 0), 8);
        FinishDatabaseQuery(Db);
        // This failure and the missing commit make the scope end in a rollback.
        EXPECT_EQ(RunDatabaseUpdate(Db, "INSERT INTO missing VALUES (1);"), 0);
    }
    // SQLite replaces its error text on later calls, so the insert's error has to survive the
    // rollback that follows it.
    EXPECT_NE(DatabaseErrorText(Db).find("missing"), std::string::npos) << DatabaseErrorText(Db);
}

TEST_F(WriteTransactions, ScopedStatementsAreFinalizedWhenTheyGo)
{
    std::vector<int> numbers;
    {
        ScopedStatementSet set;
        const ScopedStatement one(Db, "SELECT 1;");
        numbers.push_back(one);
        EXPECT_EQ(IsStatement(one), 1);
        const int other = set.prepare(Db, "SELECT 2;");
        // A text that does not prepare gives -1 and leaves the statement already in the set alive.
        EXPECT_EQ(set.prepare(Db, "SELECT FROM nothing"), -1);
        EXPECT_EQ(IsStatement(other), 1);
        ScopedStatement moved = ScopedStatement(Db, "SELECT 3;");
        const int third = moved;
        // Assigning an empty holder finalizes the statement held until then, at once and not at
        // the end of the scope.
        moved = ScopedStatement();
        EXPECT_EQ(IsStatement(third), 0);
        numbers.push_back(other);
    }
    for (int number : numbers)
        EXPECT_EQ(IsStatement(number), 0) << number;
    // A holder whose text failed to prepare has the number -1.
    EXPECT_EQ(ScopedStatement(Db, "not sql").number(), -1);
}

}  // namespace
