// Making a new main database file: the schema as the sqlite3 command line sees it, the control
// row, column defaults, and every way the making can be refused or fail.
#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/database_test_base.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using dbtest::Sqlite3;

// The names stand in column order, each followed by a line end, which is how the sqlite3 command
// line prints one value per row. Two tests compare with this text: one reads the columns of a new
// file, the other joins PlantMasterColumns, so the schema and that list cannot drift apart
// unnoticed.
const char* const kPlantMasterColumns =
    "Upd\nWhen\nName\nSortName\nFamilyID\nCommon_name\nsynonym\nTypeID\nevergreen\nsemi_evergreen\n"
    "ground_cover\nscented\npoisonous\nspinescent\ninvasive\nedible\nmedicinal\nPH_tolerance\nPH_preference\n"
    "full_sun\npart_shade\nshade\nclay_soil\nsandy_soil\ndry_soil\nmoist_soil\nwet_soil\ncoastal\n"
    "high_tolerance\nzone\nzonemax\nminimum_temp\nheight\nwidth\ngrowth_rate\nhabitid\nleafid\nSeasonID\n"
    "leaf_colour_code\nflower_colour_code\nfruit_colour_code\nstem_colour_code\nOriginID\ndescription\n"
    "cultivation\npropagation\ndesign_note\nuser_note\n";

TEST(DatabaseSchema, NewFileHasFifteenTablesNineIndexesAndTheControlRow)
{
    dbtest::ScratchFolder folder;
    dbtest::ScriptedDatabaseMessages messages;
    const std::string file = folder.file("new.gvb2");
    ASSERT_EQ(CreateDatabaseFile(DbExtractOutput, file), 1);
    EXPECT_TRUE(messages.calls().empty());
    // The making closes its connection again, so the number is free and the command line can read
    // the finished file.
    EXPECT_EQ(IsDatabaseConnectionOpen(DbExtractOutput), 0);

    // SQLite compares names byte by byte here, so capitals sort before small letters: PM_Deletes
    // comes before Pic_Deletes.
    EXPECT_EQ(Sqlite3(file, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;"),
              "Colour\nControl\nLeaf\nList_Deletes\nOriginArea\nPM_Deletes\nPic_Deletes\nPlant_Family\n"
              "Plant_List\nPlant_List_Name\nPlant_Master\nPlant_Order\nPlant_Type\nReference\nShape\n");
    // Indexes that SQLite makes by itself for UNIQUE or PRIMARY KEY have no SQL text, so the
    // condition leaves just those the schema creates by statement.
    EXPECT_EQ(Sqlite3(file, "SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL ORDER BY name;"),
              "flower_colour_code\nfruit_colour_code\nleaf_colour_code\nleafid\npm_ref_family\npm_ref_habit\n"
              "pm_ref_season\npm_ref_type\nstem_colour_code\n");
    EXPECT_EQ(Sqlite3(file, "SELECT name FROM pragma_table_info('Plant_Master') ORDER BY cid;"), kPlantMasterColumns);
    EXPECT_EQ(Sqlite3(file, "SELECT count(*) FROM pragma_table_info('Plant_Master');"), "48\n");

    const std::string control = Sqlite3(file, "SELECT * FROM Control WHERE CtrlNum = 1;");
    // The last of the 12 columns holds the time of making, which differs in every run. Cutting at
    // the last bar leaves the 11 fixed values to compare.
    EXPECT_EQ(control.substr(0, control.rfind('|')), "1|||||||1|2011-11-11 00:00:00|-9999|2.1.6");
    // The clock may move on between the making and this query, so any time within the last minute
    // is accepted as well as the present second.
    EXPECT_EQ(Sqlite3(file, "SELECT [When] = datetime('now') OR [When] > datetime('now','-1 minute') FROM Control;"),
              "1\n");
    EXPECT_EQ(Sqlite3(file, "SELECT count(*) FROM pragma_table_info('Control');"), "12\n");
    // The length is given because the 16th byte is zero; a string built from the literal alone
    // would stop after 15.
    EXPECT_EQ(dbtest::ReadBytes(file).substr(0, 16), std::string("SQLite format 3\0", 16));
}

TEST(DatabaseSchema, PlantRowWithOnlyANameTakesTheDefaultsAndNamesAreUnique)
{
    dbtest::ScratchFolder folder;
    dbtest::ScriptedDatabaseMessages messages;
    const std::string file = folder.file("new.gvb2");
    ASSERT_EQ(CreateDatabaseFile(DbExtractOutput, file), 1);
    // Adding the 19 flags checks them all at once: a single NULL would make the whole sum NULL and
    // print nothing, so 0 shows that each has a value. The typeof columns show that the defaults
    // are stored as integers and not as text.
    EXPECT_EQ(Sqlite3(file, "INSERT INTO Plant_Master (Name) VALUES ('Acer campestre');"
                            "SELECT Upd, evergreen + semi_evergreen + ground_cover + scented + poisonous + spinescent"
                            " + invasive + edible + medicinal + full_sun + part_shade + shade + clay_soil + sandy_soil"
                            " + dry_soil + moist_soil + wet_soil + coastal + high_tolerance,"
                            " typeof(evergreen), typeof(coastal) FROM Plant_Master;"),
              "0|0|integer|integer\n");
    // The Sqlite3 helper merges error output into its result, so the refused second insert can be
    // recognised by the word in its message.
    EXPECT_NE(Sqlite3(file, "INSERT INTO Plant_Master (Name) VALUES ('Acer campestre');").find("UNIQUE"),
              std::string::npos);
}

TEST(DatabaseSchema, ExistingFileIsKeptUnlessTheUserAgreesToReplaceIt)
{
    dbtest::ScratchFolder folder;
    dbtest::ScriptedDatabaseMessages messages;
    const std::string file = folder.file("old.gvb2");
    // The contents are no database at all, so the question must depend on the file being there and
    // not on what it holds.
    dbtest::WriteBytes(file, "precious");

    // 0 answers No, and the old bytes must then survive untouched.
    messages.answer(0);
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, file), 0);
    EXPECT_EQ(dbtest::ReadBytes(file), "precious");
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, "");
    EXPECT_EQ(messages.calls()[0].text, file + "\r\n\r\nMsg/FileExists");
    EXPECT_EQ(messages.calls()[0].kind, DatabaseMessageQuestion);

    // 1 answers Yes. The 15 tables show that the old bytes were replaced by a complete new schema.
    messages.answer(1);
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, file), 1);
    EXPECT_EQ(Sqlite3(file, "SELECT count(*) FROM sqlite_master WHERE type='table';"), "15\n");
}

TEST(DatabaseSchema, EmptyPathIsRefusedWithoutAMessage)
{
    dbtest::ScriptedDatabaseMessages messages;
    // No answer is scripted, so a message here would fail the test from within the reporter as
    // well.
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, ""), 0);
    EXPECT_TRUE(messages.calls().empty());
}

TEST(DatabaseSchema, FileThatCannotBeMadeOrReplacedIsReported)
{
    dbtest::ScratchFolder folder;
    dbtest::ScriptedDatabaseMessages messages;
    // An error message offers no choice, but the reporter still takes one scripted answer for it;
    // 0 stands for OK.
    messages.answer(0);
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, folder.file("no such folder/new.gvb2")), 0);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, "Msg/Error");
    EXPECT_EQ(messages.calls()[0].text, "Msg/DatabaseCreateErr");
    EXPECT_EQ(messages.calls()[0].kind, DatabaseMessageError);

    // A file the program holds open is never replaced.
    const std::string open = folder.file("open.gvb2");
    ASSERT_EQ(CreateDatabaseConnection(DbImportSource, open), 1);
    ASSERT_EQ(RunDatabaseUpdate(DbImportSource, "CREATE TABLE kept (x);"), 1);
    // Two messages are to come: the question whether to replace the file, answered Yes, and then
    // the error that it cannot be done, answered OK.
    messages.answer(1);
    messages.answer(0);
    EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, open), 0);
    // The record runs on through the whole test: one message from the missing folder, then the
    // question and the error.
    ASSERT_EQ(messages.calls().size(), 3u);
    EXPECT_EQ(messages.calls()[2].text, "Msg/FileExistsErr");
    EXPECT_EQ(dbtest::Sqlite3(open, "SELECT name FROM sqlite_master;"), "kept\n");
    CloseDatabaseConnection(DbImportSource);
}

// Denies the creation of Plant_Master on every connection opened while it is registered.
int DenyPlantMaster(void*, int action, const char* table, const char*, const char*, const char*)
{
    // SQLite passes the table name in this argument for SQLITE_CREATE_TABLE, but it can be null
    // for other actions, so it is tested before a string is made from it.
    return action == SQLITE_CREATE_TABLE && table && std::string(table) == "Plant_Master" ? SQLITE_DENY : SQLITE_OK;
}

// SQLite calls this for each connection as it opens. Returning SQLITE_OK lets the opening succeed,
// so the failure comes later, when the CREATE TABLE statement is prepared.
int InstallDenyPlantMaster(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_set_authorizer(db, DenyPlantMaster, nullptr);
    return SQLITE_OK;
}

TEST(DatabaseSchema, AnyFailingStatementFailsTheMakingAndLeavesNoFile)
{
    dbtest::ScratchFolder folder;
    dbtest::ScriptedDatabaseMessages messages;
    const std::string file = folder.file("broken.gvb2");
    messages.answer(0);
    // The registration takes a plain function pointer, while SQLite calls it with the three
    // arguments above, hence the cast. It holds for the whole process, so it is undone before the
    // first check: a failing ASSERT leaves the test at once and would pass the denial on to later
    // tests.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(InstallDenyPlantMaster));
    const int result = CreateDatabaseFile(DbExtractOutput, file);
    sqlite3_reset_auto_extension();

    EXPECT_EQ(result, 0);
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].title, "Msg/Error");
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins: SQLite's error, a blank line, then the failing statement.
    EXPECT_EQ(messages.calls()[0].text.rfind("not authorized\r\n\r\nCREATE TABLE [Plant_Master] ([Upd]", 0), 0u)
        << messages.calls()[0].text;
    // The file existed while the statements ran, so its absence shows that a half-made database is
    // deleted.
    EXPECT_NE(access(file.c_str(), F_OK), 0);
    EXPECT_EQ(IsDatabaseConnectionOpen(DbExtractOutput), 0);
}

struct ColumnCheckCase {
    const char* what;
    const char* change;  // run on a new main file before the check
    int expected;
};

// Names are compared without regard to case and extra columns are allowed, but one missing column
// is enough for 0. A missing table is answered the same way, as a table without the columns.
const ColumnCheckCase kColumnChecks[] = {
    {"a new file", "", 1},
    {"a column spelt in another case", "ALTER TABLE Plant_Master RENAME COLUMN user_note TO USER_NOTE;", 1},
    {"an extra column", "ALTER TABLE Plant_Master ADD COLUMN extra TEXT;", 1},
    {"one column missing", "ALTER TABLE Plant_Master DROP COLUMN zonemax;", 0},
    {"no Plant_Master", "DROP TABLE Plant_Master;", 0},
};

TEST(DatabaseSchema, PlantMasterColumnsAreThoseOfANewFileAndAreCheckedByName)
{
    std::string listed;
    for (const char* column : PlantMasterColumns)
        listed += std::string(column) + "\n";
    EXPECT_EQ(listed, kPlantMasterColumns);

    for (const auto& c : kColumnChecks) {
        // Each case has its own folder, so the file never exists yet and the making has no reason
        // to ask about replacing it.
        dbtest::ScratchFolder folder;
        const std::string file = folder.file("columns.gvb2");
        ASSERT_EQ(CreateDatabaseFile(DbExtractOutput, file), 1);
        // The command line prints nothing when a change succeeds, so any output is an error
        // message.
        ASSERT_EQ(Sqlite3(file, c.change), "") << c.what;
        ASSERT_EQ(OpenDatabaseConnection(DbImportSource, file), 1);
        EXPECT_EQ(HasPlantMasterColumns(DbImportSource), c.expected) << c.what;
        CloseDatabaseConnection(DbImportSource);
    }
}

}  // namespace
