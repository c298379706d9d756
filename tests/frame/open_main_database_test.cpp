// Opening the main database on fixture files: valid, plain and stamped files, wrong structures,
// text files, the browse questions, picture libraries inside the main file and in files of their
// own, portable paths, the control row and the saved history.
#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/kind_stamp.h"
#include "database/sql_helpers.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/plant_history_store.h"
#include "frame/program_state.h"
#include "frame_test_support.h"
#include "platform/special_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dbtest::ReadBytes;
using dbtest::Sqlite3;
using runtime::MessageResultNo;
using runtime::MessageResultYes;

// The tail of a CREATE TABLE statement that follows the table name. The leading space parts it
// from the name, and the closing semicolon lets callers string more SQL behind it. An insert has
// to supply only Name: SQLite numbers Counter itself and the other columns take a default or NULL.
// When stands in brackets because it is an SQL keyword.
const char* const kLibraryColumns =
    " (Counter INTEGER PRIMARY KEY Not NULL, Name TEXT(70) Not NULL, picwidth INTEGER Default 0, picheight INTEGER"
    " Default 0, filesize INTEGER Default 0, path TEXT(255), Caption TEXT(255), Photo TEXT(255), PicNote TEXT(0),"
    " Upd INTEGER Default 0, [When] DATETIME);";

// The number is part of the table name, so n = 2 gives "CREATE TABLE PictureLib2 (Counter ...".
// The columns are the same for all libraries, which leaves the name as the sole mark of which
// library a file holds.
std::string LibraryTable(int n)
{
    return "CREATE TABLE PictureLib" + std::to_string(n) + kLibraryColumns;
}

// Kept outside the fixture because the hook that counts is a free function without access to the
// fixture's members. SetUp sets it back to 0, since it would otherwise carry over between tests.
int questionsSeen = 0;
void CountQuestion() { ++questionsSeen; }

// Tests make files in the scratch folder, put their paths into the global DatabaseFiles, queue the
// answers to the coming questions and then call OpenMainDatabase. Answers are used up in the order
// they were queued, so each test has to queue them in the order in which the questions arise.
// Results are read from the program's global state, from the bytes of the files and from the
// recorded requester calls.
class OpeningMainDatabase : public ::testing::Test {
public:
    void SetUp() override
    {
        LoadLanguage("");
        ResetProgramState();
        // Paths and flags are set after ResetProgramState, so that the reset cannot undo them.
        DatabaseFiles.PrefsFile = folder.file("Florivane.prefs");
        // Starting from an existing but empty settings file lets tests compare its whole content:
        // it is still "" when no path was stored, and otherwise holds exactly the lines that
        // opening wrote.
        dbtest::WriteBytes(DatabaseFiles.PrefsFile, "");
        // With 0 the library paths set by the test count; with 1 those recorded in the main file's
        // Control row replace them.
        UseRecordedLibraryPaths = 0;
        questionsSeen = 0;
        BeforeDatabaseQuestion = CountQuestion;
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown before it destroys the fixture, so the connection is closed
        // while the scratch folder still exists.
        CloseDatabaseConnection(DbMain);
        // The hook is global and would go on counting in later tests if it stayed set.
        BeforeDatabaseQuestion = nullptr;
    }

    // A new main file made by the program, stamped as a main file, with `extra` run on it.
    std::string MainFile(const std::string& name, const std::string& extra = "")
    {
        // The order matters: the file is made, `extra` runs on it, and the stamp comes last. A
        // stamp overwrites the "SQLite format 3" text at the start of the file, and SQLite does
        // not accept a file without that text, so no SQL could be run after stamping.
        const std::string path = folder.file(name);
        // Made through the connection DbExtractOutput, which leaves DbMain for the opening under
        // test.
        EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, path), 1);
        if (!extra.empty())
            EXPECT_EQ(Sqlite3(path, extra), "");
        StampDatabaseHeader(path, DatabaseKindMain);
        return path;
    }

    // A picture library file of library `n` with `pictures` rows, stamped with its kind.
    std::string LibraryFile(const std::string& name, int n, int pictures)
    {
        // `n` picks both the table and the stamp: 1 gives table PictureLib1 and a file starting
        // with "Florivane2 lib1". With `pictures` at 0 the table exists but is empty. As in
        // MainFile, stamping comes after the SQL.
        const std::string path = folder.file(name);
        std::string sql = LibraryTable(n);
        for (int i = 0; i < pictures; ++i)
            sql += "INSERT INTO PictureLib" + std::to_string(n) + " (Name) VALUES ('Plant " + std::to_string(i) + "');";
        EXPECT_EQ(Sqlite3(path, sql), "");
        StampDatabaseHeader(path, n);
        return path;
    }

    // Sets the paths only; no file is touched until OpenMainDatabase runs. An empty path makes the
    // opening ask about that library, unless the main file holds the library's table itself.
    void SetLibraries(const std::string& one, const std::string& two, const std::string& three)
    {
        DatabaseFiles.PictureLib1 = one;
        DatabaseFiles.PictureLib2 = two;
        DatabaseFiles.PictureLib3 = three;
    }

    static std::string Text(const char* group, const char* key) { return LookupText(group, key); }
    // The library number is part of the key, so 2 looks up "PicLib2 not found". Yes to this
    // question leads to a file requester, No skips the library and the opening goes on.
    static std::string NotFoundQuestion(int n)
    {
        const std::string number = std::to_string(n);
        return LookupText("Msg", ("PicLib" + number + " not found").c_str()) + "\r\n\r\n" +
               LookupText("Msg", "Browse or Skip");
    }
    // Asked when the main file could not be opened. Yes leads to a file requester, while No makes
    // OpenMainDatabase return 0.
    static std::string BrowseOrEnd()
    {
        return LookupText("Msg", "DatabaseNotOpen") + "\r\n\r\n" + LookupText("Msg", "Browse or End");
    }

    dbtest::ScratchFolder folder;
};

// A main file has to carry the plain SQLite header while it is open, whether it was stamped before
// or not. Two files with three unset libraries each give the 2 x 3 = 6 questions checked at the
// end.
TEST_F(OpeningMainDatabase, StampedAndPlainMainFilesOpenAndStayUnstampedWhileOpen)
{
    dbtest::ScriptedRequesters requesters(false);
    const std::string stamped = MainFile("stamped.gvb2");
    const std::string plain = MainFile("plain.gvb2");
    UnstampDatabaseHeader(plain);
    for (const std::string& path : {stamped, plain}) {
        // Closes the file of the previous pass; in the first pass no main file is open yet.
        CloseDatabaseConnection(DbMain);
        DatabaseFiles.PlantDataBase = path;
        SetLibraries("", "", "");
        // One No for each library, asked in the order 1, 2, 3, as the checks after the loop
        // confirm for the first file.
        for (int i = 0; i < 3; ++i)
            runtime::ScriptRequesterAnswer(MessageResultNo);
        ASSERT_EQ(OpenMainDatabase(), 1) << path;
        EXPECT_EQ(OpenDatabases[0], 1);
        // SQLite's header text is 15 characters followed by a zero byte; 15 is also the length of
        // the stamp "Florivane2 main", so the same cut tells the two apart.
        EXPECT_EQ(ReadBytes(path).substr(0, 15), "SQLite format 3");
        EXPECT_EQ(IsOpenDatabaseFile(path), 1);
    }
    ASSERT_EQ(requesters.calls().size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requesters.calls()[i].title, Text("Msg", "Error"));
        EXPECT_EQ(requesters.calls()[i].text, NotFoundQuestion(i + 1));
        EXPECT_EQ(requesters.calls()[i].flags, runtime::MessageButtonsYesNo | runtime::MessageIconError);
    }
    EXPECT_EQ(questionsSeen, 6);
    // Library numbers index the array directly, hence 1 to 3 and no entry 0.
    EXPECT_EQ(PictureLibraryAvailable[1] + PictureLibraryAvailable[2] + PictureLibraryAvailable[3], 0);
}

// A file that SQLite can read but that has the wrong content gets a message of its own before the
// Browse-or-End question. A file that is no database, is empty or is missing gets that question
// alone. In both cases No ends the attempt, no connection stays open and the file keeps the start
// it had.
TEST_F(OpeningMainDatabase, WrongFilesAreRefusedWithTheirMessageThenBrowseOrEnd)
{
    struct Case {
        const char* what;
        std::string file;
        const char* message;  // nullptr: none before Browse-or-End
        std::string afterwards;
    };
    // One missing table is enough for a refusal.
    const std::string tooFew = MainFile("fourteen.gvb2", "DROP TABLE Plant_Order;");
    // All the tables are there and only a column is gone, so counting tables would not find this
    // one; the check has to look at the columns too.
    const std::string noZone = MainFile("no-zone.gvb2", "ALTER TABLE Plant_Master DROP COLUMN zone;");
    const std::string library = LibraryFile("library.gvb2", 1, 2);
    const std::string noTables = folder.file("empty-sqlite.gvb2");
    // SQLite writes nothing to a new file until something is changed. Setting user_version forces
    // the first page out; without it this would be the same case as the empty file.
    ASSERT_EQ(Sqlite3(noTables, "PRAGMA user_version = 1;"), "");
    const std::string text = folder.file("notes.txt");
    // The text starts with the same word as a stamp, so a check of "Florivane2" alone would take
    // it for a database. Its first 15 bytes, "Florivane2 is n", have to survive the attempt.
    dbtest::WriteBytes(text, "Florivane2 is not in here\r\n");
    const std::string empty = folder.file("empty.gvb2");
    dbtest::WriteBytes(empty, "");
    // The last field is what the first 15 bytes must be after the refusal: the stamp for the two
    // main files and the library, the plain header for the file that never had a stamp, and "" for
    // the empty and the missing file.
    const Case cases[] = {
        {"14 tables", tooFew, "DBOpenIncorrect2", "Florivane2 main"},
        {"Plant_Master without its column zone", noZone, "DBOpenIncorrect2", "Florivane2 main"},
        {"a picture library given as main", library, "DBOpenIncorrect3", "Florivane2 lib1"},
        {"an SQLite file without tables", noTables, "DBOpenIncorrect1", "SQLite format 3"},
        {"a text file", text, nullptr, "Florivane2 is n"},
        {"an empty file", empty, nullptr, ""},
        {"a missing file", folder.file("missing.gvb2"), nullptr, ""},
    };
    for (const auto& c : cases) {
        dbtest::ScriptedRequesters requesters(false);
        DatabaseFiles.PlantDataBase = c.file;
        // The answer to the message is queued before the answer to Browse-or-End because the
        // message comes first. Queueing it for a case without a message would shift the answers by
        // one.
        if (c.message)
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        runtime::ScriptRequesterAnswer(MessageResultNo);
        EXPECT_EQ(OpenMainDatabase(), 0) << c.what;
        ASSERT_EQ(requesters.calls().size(), c.message ? 2u : 1u) << c.what;
        if (c.message) {
            EXPECT_EQ(requesters.calls()[0].title, Text("Msg", "Error"));
            EXPECT_EQ(requesters.calls()[0].text, Text("Msg", c.message)) << c.what;
            EXPECT_EQ(requesters.calls()[0].flags, runtime::MessageButtonsOk | runtime::MessageIconWarning);
        }
        EXPECT_EQ(requesters.calls().back().text, BrowseOrEnd()) << c.what;
        EXPECT_EQ(requesters.calls().back().flags, runtime::MessageButtonsYesNo | runtime::MessageIconError);
        EXPECT_EQ(OpenDatabases[0], 0) << c.what;
        // The program's own flag and the state of the connection are kept apart, so both are
        // checked.
        EXPECT_EQ(IsDatabaseConnectionOpen(DbMain), 0) << c.what;
        // A file shorter than 15 bytes is compared as far as it goes, which gives "" for an empty
        // one.
        EXPECT_EQ(ReadBytes(c.file).substr(0, 15), c.afterwards) << c.what << ": its stamp is given back";
    }
    // The checks in the loop read the expected text from the same table as the program and would
    // agree even on a wrong wording. This one fixes the wording itself.
    EXPECT_EQ(Text("Msg", "DBOpenIncorrect2"), "Database file has an invalid structure. It may be from an old release");
}

// A lock held elsewhere says nothing about the structure of a file, so the user must be told that
// it is busy. The inner block sets how long the lock lasts.
TEST_F(OpeningMainDatabase, AFileThatAnotherProgramHoldsIsReportedAsInUseNotAsIncorrect)
{
    constexpr int ShortBusyWaitMs = 200;
    const std::string path = MainFile("held.gvb2");
    // The lock holder opens the file through SQLite, which needs the plain header.
    UnstampDatabaseHeader(path);
    DatabaseFiles.PlantDataBase = path;
    // The call hands back the earlier wait, which is restored below. A short wait keeps the test
    // from standing still until the usual time has run out.
    const int wait = SetDatabaseBusyTimeout(ShortBusyWaitMs);
    {
        // An exclusive transaction keeps out readers as well as writers, so even the first look at
        // the tables fails. The lock goes when `other` leaves this block.
        dbtest::SqliteLockHolder other(path, "BEGIN EXCLUSIVE;");
        dbtest::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        runtime::ScriptRequesterAnswer(MessageResultNo);
        EXPECT_EQ(OpenMainDatabase(), 0);
        ASSERT_EQ(requesters.calls().size(), 2u);
        EXPECT_EQ(requesters.calls()[0].title, Text("Msg", "Error"));
        // The program's own message, a blank line, then SQLite's text for a busy database.
        EXPECT_EQ(requesters.calls()[0].text, Text("Msg", "DBOpenBusy") + "\r\n\r\ndatabase is locked");
        EXPECT_EQ(requesters.calls()[0].flags, runtime::MessageButtonsOk | runtime::MessageIconWarning);
        EXPECT_EQ(requesters.calls()[1].text, BrowseOrEnd());
        EXPECT_EQ(IsDatabaseConnectionOpen(DbMain), 0);
    }
    SetDatabaseBusyTimeout(wait);
    EXPECT_EQ(ReadBytes(path).substr(0, 15), "SQLite format 3");

    // Once the other program has let go, the same file opens.
    dbtest::ScriptedRequesters requesters(false);
    for (int i = 0; i < 3; ++i)
        runtime::ScriptRequesterAnswer(MessageResultNo);
    EXPECT_EQ(OpenMainDatabase(), 1);
}

// Three attempts in turn: the file requester is cancelled, a file with a wrong structure is
// chosen, and a good file is chosen. Only the last may change the settings file.
TEST_F(OpeningMainDatabase, BrowsingForTheMainFile)
{
    const std::string good = MainFile("good.gvb2");
    const std::string bad = MainFile("bad.gvb2", "DROP TABLE Leaf;");
    DatabaseFiles.PlantDataBase = folder.file("gone.gvb2");
    {
        dbtest::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(MessageResultYes);
        // An empty answer stands for a cancelled file requester.
        runtime::ScriptRequesterAnswer(std::string());
        EXPECT_EQ(OpenMainDatabase(), 0);
        ASSERT_EQ(requesters.calls().size(), 2u);
        EXPECT_EQ(requesters.calls()[1].kind, "open");
        EXPECT_EQ(requesters.calls()[1].title, Text("Msg", "Select database"));
        // The requester starts from the path that could not be opened.
        EXPECT_EQ(requesters.calls()[1].text, folder.file("gone.gvb2"));
        EXPECT_EQ(requesters.calls()[1].filter,
                  "Florivane database (*.gvb2,*.gvbm)|*.gvb2;*.gvbm|All files(*.*)|*.*");
    }
    {
        dbtest::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(MessageResultYes);
        runtime::ScriptRequesterAnswer(bad);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        runtime::ScriptRequesterAnswer(MessageResultNo);
        EXPECT_EQ(OpenMainDatabase(), 0);
        // Call 0 is Browse-or-End, call 1 the file requester and call 2 the message about the
        // chosen file; the second Browse-or-End follows it.
        EXPECT_EQ(requesters.calls()[2].text, Text("Msg", "DBOpenIncorrect2"));
        EXPECT_EQ(dbtest::ReadBytes(DatabaseFiles.PrefsFile), "");
    }
    {
        dbtest::ScriptedRequesters requesters(false);
        // Set again so that this attempt does not depend on the path the refused choice left
        // behind.
        DatabaseFiles.PlantDataBase = folder.file("gone.gvb2");
        SetLibraries("", "", "");
        runtime::ScriptRequesterAnswer(MessageResultYes);
        runtime::ScriptRequesterAnswer(good);
        for (int i = 0; i < 3; ++i)
            runtime::ScriptRequesterAnswer(MessageResultNo);
        EXPECT_EQ(OpenMainDatabase(), 1);
        EXPECT_EQ(DatabaseFiles.PlantDataBase, good);
        EXPECT_NE(ReadBytes(DatabaseFiles.PrefsFile).find("[Files]\r\nPlantDataBase = " + good + "\r\n"),
                  std::string::npos);
    }
}

// Libraries 1 and 2 are tables of the main file and need no file of their own, so they are
// available while their OpenDatabases entries stay 0. Library 3 comes from its own file and has
// both set. An empty library still counts as available: the picture counts are 0, 1 and 4.
TEST_F(OpeningMainDatabase, LibrariesInsideTheMainFileAndLibraryThreeInItsOwnFile)
{
    dbtest::ScriptedRequesters requesters(false);
    const std::string main =
        MainFile("main.gvb2", LibraryTable(1) + LibraryTable(2) + "INSERT INTO PictureLib2 (Name) VALUES ('Acer');");
    // The apostrophe would end an SQL string early if the path were put into a statement without
    // doubling it; the path reaches the Control row below.
    const std::string three = LibraryFile("O'Neill's pictures.gvb2", 3, 4);
    DatabaseFiles.PlantDataBase = main;
    // The first two names are left over from separate files. Because the main file has those
    // tables, the paths are emptied instead of being looked for, and no question comes up.
    SetLibraries("PicLib1.gvb2", "PicLib2.gvb2", three);
    ASSERT_EQ(OpenMainDatabase(), 1);
    EXPECT_TRUE(requesters.calls().empty());
    EXPECT_EQ((std::array<int, 4>{OpenDatabases[0], OpenDatabases[1], OpenDatabases[2], OpenDatabases[3]}),
              (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ((std::array<int, 3>{PictureLibraryAvailable[1], PictureLibraryAvailable[2], PictureLibraryAvailable[3]}),
              (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ((std::array<std::int64_t, 3>{LibraryPictureCounts[1], LibraryPictureCounts[2], LibraryPictureCounts[3]}),
              (std::array<std::int64_t, 3>{0, 1, 4}));
    EXPECT_EQ(DatabaseFiles.PictureLib1, "");
    EXPECT_EQ(DatabaseFiles.PictureLib3, three);
    EXPECT_EQ(ReadBytes(three).substr(0, 15), "SQLite format 3");
    EXPECT_EQ(IsOpenDatabaseFile(three), 1);
    // The whole file: the UTF-8 byte order mark, an empty line, then the group. Emptied paths are
    // written as empty values. PlantDataBase is absent because the main path was not chosen anew.
    EXPECT_EQ(ReadBytes(DatabaseFiles.PrefsFile),
              "\xEF\xBB\xBF\r\n[Files]\r\nPictureLib1 = \r\nPictureLib2 = \r\nPictureLib3 = " + three + "\r\n");
    ASSERT_EQ(RunDatabaseQuery(DbMain, "SELECT DB0, DB1, DB2, DB3 FROM Control"), 1);
    ASSERT_EQ(NextDatabaseRow(DbMain), 1);
    EXPECT_EQ(DatabaseColumnText(DbMain, 0), main);
    EXPECT_EQ(DatabaseColumnText(DbMain, 1), "");
    EXPECT_EQ(DatabaseColumnText(DbMain, 3), three);
    FinishDatabaseQuery(DbMain);
    // The library's table is reached through the main connection, although it lies in another
    // file.
    EXPECT_EQ(CountTableRows(DbMain, "PictureLib3", ""), 4);
}

// Each library takes another way: 1 is refused and skipped, 2 is refused and replaced by browsing,
// 3 is missing and its browsing is cancelled. That makes one, two and two requesters, five in all,
// and the main file opens regardless.
TEST_F(OpeningMainDatabase, LibraryFileMustHoldItsOwnTableAndCanBeBrowsedForOrSkipped)
{
    dbtest::ScriptedRequesters requesters(false);
    const std::string main = MainFile("main.gvb2");
    const std::string otherMain = MainFile("other main.gvb2");
    const std::string wrongLibrary = LibraryFile("lib1.gvb2", 1, 1);
    const std::string two = LibraryFile("lib2.gvb2", 2, 3);
    DatabaseFiles.PlantDataBase = main;
    SetLibraries(otherMain, wrongLibrary, folder.file("missing3.gvb2"));
    runtime::ScriptRequesterAnswer(MessageResultNo);        // library 1: a main file, skip it
    runtime::ScriptRequesterAnswer(MessageResultYes);       // library 2: library 1's file, browse
    runtime::ScriptRequesterAnswer(two);
    runtime::ScriptRequesterAnswer(MessageResultYes);       // library 3: missing, browse and cancel
    runtime::ScriptRequesterAnswer(std::string());
    ASSERT_EQ(OpenMainDatabase(), 1);

    ASSERT_EQ(requesters.calls().size(), 5u);
    EXPECT_EQ(requesters.calls()[0].text, NotFoundQuestion(1));
    EXPECT_EQ(requesters.calls()[1].text, NotFoundQuestion(2));
    EXPECT_EQ(requesters.calls()[2].title, Text("Msg", "Select PicLib2"));
    EXPECT_EQ(requesters.calls()[2].text, wrongLibrary);
    EXPECT_EQ(requesters.calls()[4].title, Text("Msg", "Select PicLib3"));
    EXPECT_EQ((std::array<int, 3>{OpenDatabases[1], OpenDatabases[2], OpenDatabases[3]}), (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(PictureLibraryAvailable[1], 0);
    EXPECT_EQ(LibraryPictureCounts[2], 3);
    // Skipping keeps the path in memory, while a cancelled requester empties it, as library 3
    // shows.
    EXPECT_EQ(DatabaseFiles.PictureLib1, otherMain);
    EXPECT_EQ(DatabaseFiles.PictureLib2, two);
    EXPECT_EQ(DatabaseFiles.PictureLib3, "");
    // Both refused files have to be back under their own stamps, as they were before the attempt.
    EXPECT_EQ(ReadBytes(otherMain).substr(0, 15), "Florivane2 main");
    EXPECT_EQ(ReadBytes(wrongLibrary).substr(0, 15), "Florivane2 lib1");
    EXPECT_EQ(IsOpenDatabaseFile(otherMain), 0);
    // Only the path found by browsing is stored; the emptied path of library 3 is not.
    EXPECT_EQ(ReadBytes(DatabaseFiles.PrefsFile), "\xEF\xBB\xBF\r\n[Files]\r\nPictureLib2 = " + two + "\r\n");
}

TEST_F(OpeningMainDatabase, LibrariesRecordedInTheMainFileReplaceThePathsWhenAsked)
{
    dbtest::ScriptedRequesters requesters(false);
    const std::string one = LibraryFile("one.gvb2", 1, 2);
    // The library file is made first because its full path goes into the Control row of the main
    // file.
    const std::string main = MainFile("main.gvb2", "UPDATE Control SET DB1 = '" + one + "', DB2 = '', DB3 = '';");
    DatabaseFiles.PlantDataBase = main;
    // None of these files exists, so library 1 can open only if the recorded path is used.
    SetLibraries("elsewhere1.gvb2", "elsewhere2.gvb2", "elsewhere3.gvb2");
    UseRecordedLibraryPaths = 1;
    // Two answers are enough: library 1 opens from its recorded path, and the empty paths of 2 and
    // 3 raise a question each.
    runtime::ScriptRequesterAnswer(MessageResultNo);
    runtime::ScriptRequesterAnswer(MessageResultNo);
    ASSERT_EQ(OpenMainDatabase(), 1);
    EXPECT_EQ(DatabaseFiles.PictureLib1, one);
    EXPECT_EQ(OpenDatabases[1], 1);
    EXPECT_EQ(DatabaseFiles.PictureLib2, "");
    EXPECT_EQ(requesters.calls().size(), 2u);
}

TEST_F(OpeningMainDatabase, RelativePathsNameFilesOfTheProgramFolderAndPortableModeStoresThem)
{
    const std::string programFolder = platform::ProgramFolder();
    // The folder lies inside the program folder because relative paths are resolved from there.
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer.
    std::string sub = programFolder + "open-main-XXXXXX";
    ASSERT_NE(mkdtemp(sub.data()), nullptr);
    // Cutting off the program folder leaves a path such as "open-main-a1B2c3/".
    const std::string relativeFolder = sub.substr(programFolder.size()) + "/";
    const std::string inside = sub + "/inside.gvb2";
    ASSERT_EQ(CreateDatabaseFile(DbExtractOutput, inside), 1);
    // This library gets no stamp, so the block below also shows that a plain library file is
    // accepted.
    ASSERT_EQ(Sqlite3(sub + "/lib3.gvb2", LibraryTable(3)), "");
    const std::string outside = MainFile("outside.gvb2");

    {
        dbtest::ScriptedRequesters requesters(false);
        DatabaseFiles.PlantDataBase = relativeFolder + "inside.gvb2";
        SetLibraries("", "", relativeFolder + "lib3.gvb2");
        runtime::ScriptRequesterAnswer(MessageResultNo);
        runtime::ScriptRequesterAnswer(MessageResultNo);
        EXPECT_EQ(OpenMainDatabase(), 1);
        EXPECT_EQ(OpenDatabases[3], 1);
        EXPECT_EQ(DatabaseFiles.PictureLib3, relativeFolder + "lib3.gvb2");
    }
    ConfigSettings.Portable = 1;
    struct Case {
        std::string chosen, stored;
    };
    // In portable mode a file inside the program folder is stored relative to it, while one
    // outside keeps its full path.
    const Case cases[] = {{inside, relativeFolder + "inside.gvb2"}, {outside, outside}};
    for (const auto& c : cases) {
        dbtest::ScriptedRequesters requesters(false);
        CloseDatabaseConnection(DbMain);
        DatabaseFiles.PlantDataBase = folder.file("gone.gvb2");
        SetLibraries("", "", "");
        runtime::ScriptRequesterAnswer(MessageResultYes);
        runtime::ScriptRequesterAnswer(c.chosen);
        runtime::ScriptRequesterAnswer(MessageResultNo);
        runtime::ScriptRequesterAnswer(MessageResultNo);
        runtime::ScriptRequesterAnswer(MessageResultNo);
        EXPECT_EQ(OpenMainDatabase(), 1) << c.chosen;
        EXPECT_EQ(DatabaseFiles.PlantDataBase, c.stored);
        EXPECT_NE(ReadBytes(DatabaseFiles.PrefsFile).find("PlantDataBase = " + c.stored + "\r\n"), std::string::npos);
    }
    EXPECT_EQ(StoredDatabasePath(programFolder + "Florivane.gvb2"), "Florivane.gvb2");
    ConfigSettings.Portable = 0;
    EXPECT_EQ(StoredDatabasePath(programFolder + "Florivane.gvb2"), programFolder + "Florivane.gvb2");
    // The file is closed before its folder is deleted. TearDown would be too late for that, and
    // this folder is outside the scratch folder, so the test has to remove it itself.
    CloseDatabaseConnection(DbMain);
    std::filesystem::remove_all(sub);
}

// Three states of the Control row are told apart: a row fills the session values, a missing row
// empties them, and a closed connection leaves them as they were.
TEST_F(OpeningMainDatabase, ControlRowAndLibraryCaptions)
{
    dbtest::ScriptedRequesters requesters(false);
    // In SQL a doubled quote inside a string stands for one quote, so the stored name is Rosa
    // 'Albertine'.
    DatabaseFiles.PlantDataBase =
        MainFile("main.gvb2", "UPDATE Control SET Current_PlantName = 'Rosa ''Albertine''', Current_List = 'Front',"
                              " DBRelease = 12;");
    SetLibraries("", "", "");
    for (int i = 0; i < 3; ++i)
        runtime::ScriptRequesterAnswer(MessageResultNo);
    ASSERT_EQ(OpenMainDatabase(), 1);
    EXPECT_EQ(ReadControlRecord(), 0);
    EXPECT_EQ(SessionState.CurrentPlantName, "Rosa 'Albertine'");
    EXPECT_EQ(SessionState.CurrentListName, "Front");
    EXPECT_EQ(SessionState.DBRelease, 12);
    ASSERT_EQ(RunDatabaseUpdate(DbMain, "DELETE FROM Control;"), 1);
    ReadControlRecord();
    EXPECT_EQ(SessionState.CurrentPlantName, "");
    EXPECT_EQ(SessionState.DBRelease, 0);
    CloseDatabaseConnection(DbMain);
    // A value that neither a row nor a reset would give, so finding it again proves that nothing
    // was written.
    SessionState.CurrentListName = "kept";
    ReadControlRecord();
    EXPECT_EQ(SessionState.CurrentListName, "kept");

    EXPECT_EQ(FormatLibraryFileCaption(2, ""), "   no attached file for Picture Library 2");
    EXPECT_EQ(FormatLibraryFileCaption(3, "PicLib3.gvb2"), "PicLib3.gvb2");
}

// Saving writes entries 0 to 200, but loading takes back only 0 to 199. Entry 200 is therefore on
// disk, yet reads as -1 after reopening.
TEST_F(OpeningMainDatabase, HistoryIsSavedAs201RowsAndLoadedAs200)
{
    dbtest::ScriptedRequesters requesters(false);
    DatabaseFiles.PlantDataBase = MainFile("main.gvb2");
    SetLibraries("", "", "");
    // Three questions for each of the two openings.
    for (int i = 0; i < 6; ++i)
        runtime::ScriptRequesterAnswer(MessageResultNo);
    // Any value other than -1 would do; it shows that opening really empties the history.
    PlantHistory.fill(77);
    ASSERT_EQ(OpenMainDatabase(), 1);
    for (std::int64_t entry : PlantHistory)
        ASSERT_EQ(entry, -1) << "a file without a saved history opens with an empty one";

    // Each entry gets a value that tells its index, so entry 200 holds 1200, the value looked for
    // in the last saved row.
    for (int i = 0; i < PlantHistorySize; ++i)
        PlantHistory[i] = 1000 + i;
    SavePlantHistory();
    EXPECT_EQ(CountTableRows(DbMain, "PM_History", ""), 201);
    EXPECT_EQ(CountTableRows(DbMain, "PM_History", "histrowindx = 200 AND PMrowid = 1200"), 1);
    // A second save has to replace the rows of the first; adding to them would give 402.
    SavePlantHistory();
    EXPECT_EQ(CountTableRows(DbMain, "PM_History", ""), 201);

    CloseDatabaseConnection(DbMain);
    ASSERT_EQ(OpenMainDatabase(), 1);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(PlantHistory[i], 1000 + i) << i;
    EXPECT_EQ(PlantHistory[200], -1);
    EXPECT_EQ(PlantHistory[201], -1);
}

}  // namespace
