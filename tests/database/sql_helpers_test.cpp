// The SQL helpers in one table of cases over a small fixture database, then the failure report of
// ExecuteSql, the read-back table of InsertReturningRowId and the temporary file names.
#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "database/database_test_base.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

namespace {

constexpr int Db = DbImportSource;

class SqlHelpers : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_EQ(CreateDatabaseConnection(Db, folder.file("helpers.gvb2")), 1);
        // Each row serves a case: the largest 32-bit integer, a negative number, an integer beyond
        // 32 bits, NULLs, and reals that need few digits, many digits or an exponent. With ids 1
        // to 7 in use, the next insert gets 8.
        ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE, r REAL, i INTEGER);"
                                         "INSERT INTO t VALUES (1, 'a', 0.1, 2147483647);"
                                         "INSERT INTO t VALUES (2, 'b', -2.5, -7);"
                                         "INSERT INTO t VALUES (3, 'c', 1.5, 9000000000);"
                                         "INSERT INTO t VALUES (4, 'd', NULL, NULL);"
                                         "INSERT INTO t VALUES (5, 'e', 123456.78, 0);"
                                         "INSERT INTO t VALUES (6, 'f', 51.4778562, 1);"
                                         "INSERT INTO t VALUES (7, 'g', 1e-7, 1);"),
                  1);
        // The date formatter takes its month names from this shared list, which TearDown empties
        // so that nothing carries over into other tests.
        MonthAbbreviations = "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec";
    }
    void TearDown() override
    {
        CloseDatabaseConnection(Db);
        MonthAbbreviations.clear();
    }

    // Runs `formatter` on column `column` of row `id` of the fixture table.
    std::string OnRow(int id, int column, std::string (*formatter)(int, int))
    {
        // The text "no row" matches no expected literal, so a failed query shows up as a failed
        // case.
        if (!RunDatabaseQuery(Db, "SELECT id, name, r, i FROM t WHERE id = " + std::to_string(id)) ||
            !NextDatabaseRow(Db))
            return "no row";
        // The column has to be formatted while the row is current, since ending the query takes
        // the row away.
        const std::string result = formatter(Db, column);
        FinishDatabaseQuery(Db);
        return result;
    }

    dbtest::ScratchFolder folder;
};

struct HelperCase {
    const char* what;
    // Taking the fixture as argument lets a case call OnRow. Numeric results are turned into text
    // so that one table can hold them all.
    std::function<std::string(SqlHelpers&)> run;
    std::string expected;
};

TEST_F(SqlHelpers, CasesGiveTheExactLiteralsAndResults)
{
    dbtest::ScriptedDatabaseMessages messages;
    // The order matters because the cases share one database: 7 rows are counted before the
    // inserts return 8 and 9. A failed count gives -1, which keeps it apart from an empty table.
    // Six decimals are not always enough for a real: 51.4778562 would become 51.477856, and 1e-7
    // would become 0.000000.
    const HelperCase cases[] = {
        {"quote: two apostrophes doubled", [](SqlHelpers&) { return QuoteSqlString("Rosa 'Albertine' x"); },
         "'Rosa ''Albertine'' x'"},
        {"quote: empty text", [](SqlHelpers&) { return QuoteSqlString(""); }, "''"},
        {"quote: nothing else escaped", [](SqlHelpers&) { return QuoteSqlString("50% \"_\\\n"); }, "'50% \"_\\\n'"},
        {"float: 0.1", [](SqlHelpers& t) { return t.OnRow(1, 2, FormatFloatColumnAsSql); }, "0.100000"},
        {"float: -2.5", [](SqlHelpers& t) { return t.OnRow(2, 2, FormatFloatColumnAsSql); }, "-2.500000"},
        {"float: 1.5", [](SqlHelpers& t) { return t.OnRow(3, 2, FormatFloatColumnAsSql); }, "1.500000"},
        {"float: NULL", [](SqlHelpers& t) { return t.OnRow(4, 2, FormatFloatColumnAsSql); }, "null"},
        {"float: full precision kept", [](SqlHelpers& t) { return t.OnRow(5, 2, FormatFloatColumnAsSql); },
         "123456.780000"},
        {"float: latitude keeps its digits", [](SqlHelpers& t) { return t.OnRow(6, 2, FormatFloatColumnAsSql); },
         "51.4778562"},
        {"float: tiny value not rounded to 0", [](SqlHelpers& t) { return t.OnRow(7, 2, FormatFloatColumnAsSql); },
         "1e-07"},
        {"long: largest 32-bit", [](SqlHelpers& t) { return t.OnRow(1, 3, FormatLongColumnAsSql); }, "2147483647"},
        {"long: negative", [](SqlHelpers& t) { return t.OnRow(2, 3, FormatLongColumnAsSql); }, "-7"},
        {"long: NULL", [](SqlHelpers& t) { return t.OnRow(4, 3, FormatLongColumnAsSql); }, "null"},
        {"quad: beyond 32 bits", [](SqlHelpers& t) { return t.OnRow(3, 3, FormatQuadColumnAsSql); }, "9000000000"},
        {"quad: NULL", [](SqlHelpers& t) { return t.OnRow(4, 3, FormatQuadColumnAsSql); }, "null"},
        {"date: stored value", [](SqlHelpers&) { return FormatDbDateTime("2013-03-05 14:03:09"); },
         "5-Mar-2013 14:03:09"},
        {"date: end of year", [](SqlHelpers&) { return FormatDbDateTime("2001-12-31 23:59:59"); },
         "31-Dec-2001 23:59:59"},
        {"date: empty", [](SqlHelpers&) { return FormatDbDateTime(""); }, "invalid date"},
        {"date: slashes", [](SqlHelpers&) { return FormatDbDateTime("2013/03/05 14:03:09"); }, "invalid date"},
        {"date: no such day", [](SqlHelpers&) { return FormatDbDateTime("2013-02-30 10:00:00"); }, "invalid date"},
        {"date: short month names are taken whole",
         [](SqlHelpers&) {
             // Names of two letters show that the list is split at its commas and not cut at a
             // fixed width. Month 06 takes the sixth entry, "Ju".
             MonthAbbreviations = "Ja,Fe,Ma,Ap,Ma,Ju,Ju,Au,Se,Oc,No,De";
             const std::string shown = FormatDbDateTime("2020-06-01 00:00:00");
             // The usual names return before the result does, so later cases see the normal list.
             MonthAbbreviations = "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec";
             return shown;
         },
         "1-Ju-2020 00:00:00"},
        {"count: no condition", [](SqlHelpers&) { return std::to_string(CountTableRows(Db, "t", "")); }, "7"},
        {"count: condition", [](SqlHelpers&) { return std::to_string(CountTableRows(Db, "t", "r IS NULL")); }, "1"},
        {"count: no such table", [](SqlHelpers&) { return std::to_string(CountTableRows(Db, "missing", "")); }, "-1"},
        {"count: library table not attached",
         [](SqlHelpers&) { return std::to_string(CountTableRows(Db, "PictureLib2", "")); }, "-1"},
        {"insert: rowid of the new row",
         [](SqlHelpers&) { return std::to_string(InsertReturningRowId(Db, "t", "(name) VALUES ('h')")); }, "8"},
        {"insert: next rowid",
         [](SqlHelpers&) { return std::to_string(InsertReturningRowId(Db, "t", "(name) VALUES ('i')")); }, "9"},
        {"insert: constraint violated",
         [](SqlHelpers&) { return std::to_string(InsertReturningRowId(Db, "t", "(name) VALUES ('a')")); }, "-1"},
        {"insert: lastadd left empty",
         [](SqlHelpers&) { return std::to_string(CountTableRows(Db, "lastadd", "")); }, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.run(*this), c.expected) << c.what;
    // Even the cases that end in -1 must not bring up a message.
    EXPECT_TRUE(messages.calls().empty());
}

TEST_F(SqlHelpers, FloatLiteralsReadBackAsTheSameValue)
{
    // The copy has no id column of its own. Its rowids run from 1 in insertion order, and since
    // the literals are read in id order, rowid 3 belongs to id 3.
    ASSERT_EQ(RunDatabaseUpdate(Db, "CREATE TABLE copy (r REAL);"), 1);
    ASSERT_EQ(RunDatabaseQuery(Db, "SELECT r FROM t ORDER BY id"), 1);
    std::vector<std::string> literals;
    while (NextDatabaseRow(Db))
        literals.push_back(FormatFloatColumnAsSql(Db, 0));
    // All literals are collected first, so the inserts run with no query open on the connection.
    FinishDatabaseQuery(Db);
    for (const auto& literal : literals)
        ASSERT_EQ(RunDatabaseUpdate(Db, "INSERT INTO copy VALUES (" + literal + ");"), 1) << literal;
    // This counts the copied rows that lack an exact match. NULL = NULL is not true in SQL, so the
    // NULL in row 4 needs the second test.
    EXPECT_EQ(CountTableRows(Db, "copy", "rowid NOT IN (SELECT copy.rowid FROM copy, t WHERE copy.rowid = t.id"
                                         " AND (copy.r = t.r OR (copy.r IS NULL AND t.r IS NULL)))"),
              0);
}

TEST_F(SqlHelpers, ExecuteSqlStopsAtTheFirstFailureAndShowsErrorAndStatement)
{
    dbtest::ScriptedDatabaseMessages messages;
    EXPECT_EQ(ExecuteSql(Db, "UPDATE t SET i = 1 WHERE id = 1; UPDATE t SET i = 2 WHERE id = 2;"), 1);
    EXPECT_TRUE(messages.calls().empty());

    messages.answer(0);
    // The failing statement stands in the middle, so the test can see both what ran before it and
    // what was not reached.
    const std::string statements = "UPDATE t SET i = 10 WHERE id = 1; UPDATE nowhere SET i = 1; UPDATE t SET i = 30;";
    EXPECT_EQ(ExecuteSql(Db, statements), 0);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, "Msg/Error");
    // The message holds SQLite's error, an empty line and then the whole list as passed in, not
    // just the statement that failed.
    EXPECT_EQ(messages.calls()[0].text, "no such table: nowhere\r\n\r\n" + statements);
    EXPECT_EQ(messages.calls()[0].kind, DatabaseMessageFailedStatement);
    // The first update stays, because the list is not undone as a whole.
    EXPECT_EQ(CountTableRows(Db, "t", "i = 10"), 1);
    // The last update has no WHERE, so it would have set all rows to 30 if it had run.
    EXPECT_EQ(CountTableRows(Db, "t", "i = 30"), 0);
}

TEST_F(SqlHelpers, BoundParametersReachTheFirstStatementOnly)
{
    // Values are bound before the SQL is given and wait for the next statement run on this
    // connection. The apostrophe goes in undoubled, because a bound value is not parsed as SQL.
    BindDatabaseText(Db, 0, "O'Brien's rose");
    BindDatabaseInteger(Db, 1, 1);
    ASSERT_EQ(RunDatabaseUpdate(Db, "UPDATE t SET name = ? WHERE id = ?;"), 1);
    // The quoted literal has to equal the text that was bound, which checks both routes against
    // each other.
    EXPECT_EQ(CountTableRows(Db, "t", "name = " + QuoteSqlString("O'Brien's rose")), 1);
    // The earlier values were used up by the update, so position 0 is bound afresh. 2.25 * 2 is
    // exactly 4.5 in binary, so plain equality holds.
    BindDatabaseDouble(Db, 0, 2.25);
    ASSERT_EQ(RunDatabaseQuery(Db, "SELECT ? * 2"), 1);
    ASSERT_EQ(NextDatabaseRow(Db), 1);
    EXPECT_EQ(DatabaseColumnDouble(Db, 0), 4.5);
    FinishDatabaseQuery(Db);
    // With the query finished there is no current row: the text reads as empty and the column
    // counts as NULL.
    EXPECT_EQ(DatabaseColumnText(Db, 0), "");
    EXPECT_EQ(IsDatabaseColumnNull(Db, 0), 1);
}

TEST(TempFileNames, AreNewPrivateFilesInAPrivateFolder)
{
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const std::string name = MakeTempFileName("tmp");
        ASSERT_FALSE(name.empty());
        // insert gives false in second for a name already in the set, so a repeat among the 20
        // fails.
        EXPECT_TRUE(names.insert(name).second) << name;
        const std::string file = name.substr(name.rfind('/') + 1);
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(file.rfind("cb", 0), 0u) << name;
        EXPECT_EQ(file.substr(file.size() - 4), ".tmp");
        struct stat info {};
        // lstat does not follow links, so a symbolic link would fail the regular file test. Its
        // success also shows that the file already exists, not just its name.
        ASSERT_EQ(lstat(name.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        // The mask picks the group and other bits: mode 0600 gives 0, while 0644 would give 044
        // and fail.
        EXPECT_EQ(info.st_mode & 077, 0u);
        ASSERT_EQ(stat(name.substr(0, name.rfind('/')).c_str(), &info), 0);
        // The folder must give its owner full access and everyone else none.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // Each call leaves a real file behind, so the test deletes them itself.
    for (const auto& name : names)
        unlink(name.c_str());
}

}  // namespace
