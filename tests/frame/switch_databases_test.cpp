// Opening other database files through window 14 and switching to them: the steps of both forms,
// the stamps of the old and new files, the paths that reach the settings file, the stale main
// path of an earlier use, and a library that will not detach.
#include "database_files_fixture.h"

#include "frame/open_database_dialog.h"
#include "frame/switch_databases.h"
#include "runtime/requesters.h"
#include "support/requesters.h"

#include <sqlite3.h>

using namespace filestest;

namespace {

// Switches the program from one set of open SQLite files to another, through the dialog's controls
// or by calling SwitchDatabases directly, and checks what is left behind. Each fixture test makes
// its files, opens them with OpenFiles and only then acts, because the dialog starts from the
// paths of the open files. Results are read from outside the switching code: header bytes on disk,
// the DatabaseFiles paths, the text of the settings file and rows fetched through DbMain. The
// table of names stands apart and needs no open file.
struct NameCase {
    const char* path;
    int valid;
};

// Only the part after the last slash is judged: a colon passes in the folder of
// "/data/odd:folder/garden.gvb2" but fails in "c:garden.gvb2". A path that ends in its separator
// has no file name left and is refused like an empty one.
const NameCase kNames[] = {
    {"/data/garden.gvb2", 1},  {"garden.gvb2", 1},         {"/data/odd:folder/garden.gvb2", 1},
    {"", 0},                    {"/data/", 0},              {"C:\\data\\", 0},
    {"/data/gar*den.gvb2", 0},  {"/data/garden?.gvb2", 0},  {"/data/a\"b.gvb2", 0},
    {"/data/a<b>.gvb2", 0},     {"/data/a|b.gvb2", 0},      {"/data/c:garden.gvb2", 0},
    {"/data/tab\tname.gvb2", 0},
};

TEST(DatabaseFileNames, AFileNameMustBeGivenAndHoldOnlyPortableCharacters)
{
    // EXPECT keeps the loop going after a failure, so one run reports every wrong row, each with
    // its path.
    for (const NameCase& c : kNames)
        EXPECT_EQ(IsValidDatabaseFileName(c.path), c.valid) << c.path;
}

class Switching : public DatabaseFilesTest {
protected:
    // The settings file's value of `key` in group `Files`.
    std::string FilesSetting(const std::string& key)
    {
        // Read from disk on each call, so the answer is what was really written and not what the
        // program holds in memory.
        const std::string text = testsupport::ReadBytes(DatabaseFiles.PrefsFile);
        // The first match in the whole text is taken, so a key asked for here must not be the tail
        // of a longer key that stands earlier.
        const std::size_t at = text.find(key + " = ");
        // A marker instead of an empty string, so that a missing key and a key with an empty value
        // fail differently.
        if (at == std::string::npos)
            return "<missing>";
        // The 3 is the length of " = ": for "PictureLib1" found at 100 the value starts at 100 +
        // 11 + 3 = 114.
        const std::size_t start = at + key.size() + 3;
        // The value ends at the carriage return. Without one, find gives npos, the length becomes
        // huge and substr cuts it to the rest of the text.
        return text.substr(start, text.find('\r', start) - start);
    }

    // The names of the plants of the open main file, in name order.
    static std::string PlantNames()
    {
        std::string names;
        // Asks the connection and not a path, so the names are those of whichever main file is
        // open at the time of the call.
        RunDatabaseQuery(DbMain, "SELECT Name FROM Plant_Master ORDER BY Name;");
        while (NextDatabaseRow(DbMain))
            names += DatabaseColumnText(DbMain, 0) + ",";
        // An unfinished statement would stay active on the connection that the tests go on to
        // switch away from.
        FinishDatabaseQuery(DbMain);
        return names;
    }
};

// An open file must begin with SQLite's own 15 letters "SQLite format 3", or SQLite could not read
// it. A file that is left gets a stamp of the same length in their place, so the headers tell
// which files are in use.
TEST_F(Switching, TheOldFilesAreStampedAndTheNewOnesPlainWhileOpen)
{
    testsupport::ScriptedRequesters requesters(false);
    const std::string oldLibrary = LibraryFile("old-lib1.gvb2", 1, 2);
    // Five pictures against two in the old library, so the count of 5 further down can come only
    // from this file.
    const std::string newLibrary = LibraryFile("new-lib1.gvb2", 1, 5);
    const std::string oldMain = MainFile("old.gvb2", {2, 3}, "Abelia");
    // The new main file names its library in Control.DB1. The dialog is never given that path
    // here, so the switch has to take it from the file itself.
    const std::string newMain =
        MainFile("new.gvb2", {2, 3}, "Camellia,Daphne", "UPDATE Control SET DB1 = '" + newLibrary + "';");
    OpenFiles(oldMain, oldLibrary);

    RunMenu(MenuOpenDB);
    // ASSERT, because the steps below type into controls that exist only with this window.
    ASSERT_TRUE(runtime::IsWindow(WindowOpenDatabase));
    EXPECT_EQ(runtime::GetWindowTitle(WindowOpenDatabase), "Open Database - Main Plant Data File");
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(runtime::GetControlText(ControlOpenDbPath), oldMain);
    TypeInto(ControlOpenDbPath, newMain);
    Click(ControlOpenDbOk);

    EXPECT_FALSE(runtime::IsWindow(WindowOpenDatabase));
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    EXPECT_EQ(Header(oldMain), "Florivane2 main");
    EXPECT_EQ(Header(oldLibrary), "Florivane2 lib1");
    EXPECT_EQ(Header(newMain), "SQLite format 3");
    EXPECT_EQ(Header(newLibrary), "SQLite format 3");
    EXPECT_EQ(IsOpenDatabaseFile(newLibrary), 1);
    EXPECT_EQ(LibraryPictureCounts[1], 5);
    EXPECT_EQ(PlantNames(), "Camellia,Daphne,");
    EXPECT_EQ(FilesSetting("PlantDataBase"), newMain);
    EXPECT_EQ(FilesSetting("PictureLib1"), newLibrary);
    EXPECT_EQ(DatabaseFiles.PreviousPlantDataBase, oldMain);
    // One close, then one open: the old connection is gone before the new one is made.
    EXPECT_EQ(SeenHooks(), (std::vector<std::string>{"close:1", "open:1"}));
    EXPECT_TRUE(requesters.calls().empty());
}

TEST_F(Switching, SwitchingToTheSameFilesShowsTheSameDataAndKeepsTheCurrentPlant)
{
    testsupport::ScriptedRequesters requesters(false);
    const std::string library = LibraryFile("lib1.gvb2", 1, 2);
    const std::string main = MainFile("main.gvb2", {2, 3}, "Abelia,Buddleja");
    OpenFiles(main, library);
    // Second in name order, so a switch that fell back to the first plant, Abelia, would show.
    SessionState.CurrentPlantName = "Buddleja";
    const std::string before = PlantNames();

    RunMenu(MenuOpenDB);
    // Nothing was typed, so the path the dialog offers, that of the open main file, is the one
    // switched to. The same file is then both old and new and must end with the plain header.
    Click(ControlOpenDbOk);

    EXPECT_EQ(PlantNames(), before);
    EXPECT_EQ(SessionState.CurrentPlantName, "Buddleja");
    EXPECT_EQ(OpenDatabases[1], 1);
    EXPECT_EQ(IsOpenDatabaseFile(library), 1);
    EXPECT_EQ(Header(main), "SQLite format 3");
    EXPECT_EQ(Header(library), "SQLite format 3");
}

TEST_F(Switching, TheLibraryFormGoesThroughThreeStepsAndCancelLeavesEverything)
{
    testsupport::ScriptedRequesters requesters(false);
    const std::string library = LibraryFile("lib1.gvb2", 1, 2);
    const std::string main = MainFile("main.gvb2", {2, 3}, "Abelia");
    OpenFiles(main, library);
    // Taken after OpenFiles, so the comparison at the end covers only what the dialog did.
    const std::string settings = testsupport::ReadBytes(DatabaseFiles.PrefsFile);

    RunMenu(MenuOpenLibs);
    EXPECT_EQ(runtime::GetWindowTitle(WindowOpenDatabase), "Open Database - Primary Picture Library File");
    EXPECT_EQ(runtime::IsControl(ControlOpenDbAlsoLibraries), 0);
    EXPECT_EQ(runtime::GetControlText(ControlOpenDbOk), "Continue...");
    EXPECT_EQ(runtime::GetControlText(ControlOpenDbPath), library);
    // No library is made under this name, yet the step goes on: a step checks the form of the
    // name, not that the file is there.
    TypeInto(ControlOpenDbPath, folder.file("other-lib1.gvb2"));
    Click(ControlOpenDbOk);
    EXPECT_EQ(runtime::GetWindowTitle(WindowOpenDatabase), "Open Database - Secondary Picture Library File");
    TypeInto(ControlOpenDbPath, "lib2.gvb2");
    Click(ControlOpenDbOk);
    EXPECT_EQ(runtime::GetWindowTitle(WindowOpenDatabase), "Open Database - Picture Link Library File");
    EXPECT_EQ(runtime::GetControlText(ControlOpenDbOk), "OK");
    Click(ControlOpenDbCancel);

    EXPECT_FALSE(runtime::IsWindow(WindowOpenDatabase));
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    EXPECT_EQ(testsupport::ReadBytes(DatabaseFiles.PrefsFile), settings);
    EXPECT_EQ(DatabaseFiles.PictureLib1, library);
    EXPECT_EQ(DatabaseFiles.PlantDataBase, main);
    // Cancel at the last step must come before any connection is closed or opened, not undo a
    // switch already made.
    EXPECT_TRUE(SeenHooks().empty());
}

TEST_F(Switching, AMainPathOfAnEarlierCancelledUseNeverSwitchesTheMainFile)
{
    testsupport::ScriptedRequesters requesters(false);
    const std::string library = LibraryFile("lib1.gvb2", 1, 2);
    const std::string otherLibrary = LibraryFile("lib1-other.gvb2", 1, 4);
    const std::string main = MainFile("main.gvb2", {2, 3}, "Abelia");
    const std::string other = MainFile("other.gvb2", {2, 3}, "Zelkova");
    OpenFiles(main, library);

    // The main form: another main file typed, the box ticked, then cancelled at library 1.
    RunMenu(MenuOpenDB);
    TypeInto(ControlOpenDbPath, other);
    // Ticking the box adds the library steps after the main one, so the button no longer ends the
    // dialog.
    Click(ControlOpenDbAlsoLibraries);
    EXPECT_EQ(runtime::GetControlText(ControlOpenDbOk), "Continue...");
    Click(ControlOpenDbOk);
    EXPECT_EQ(runtime::GetWindowTitle(WindowOpenDatabase), "Open Database - Primary Picture Library File");
    Click(ControlOpenDbCancel);
    // The typed path outlives the cancelled dialog. Without this leftover the rest of the test
    // would prove nothing, hence ASSERT.
    ASSERT_EQ(DialogPlantDataBase, other);

    // The library form then changes library 1 and leaves the main file alone.
    RunMenu(MenuOpenLibs);
    TypeInto(ControlOpenDbPath, otherLibrary);
    Click(ControlOpenDbOk);
    // A bare file name without a folder passes the check as well, so steps two and three can be
    // got through to the final OK.
    TypeInto(ControlOpenDbPath, "inside.gvb2");
    Click(ControlOpenDbOk);
    TypeInto(ControlOpenDbPath, "inside.gvb2");
    Click(ControlOpenDbOk);

    EXPECT_FALSE(runtime::IsWindow(WindowOpenDatabase));
    EXPECT_EQ(DatabaseFiles.PlantDataBase, main);
    EXPECT_EQ(PlantNames(), "Abelia,");
    EXPECT_EQ(DatabaseFiles.PictureLib1, otherLibrary);
    EXPECT_EQ(LibraryPictureCounts[1], 4);
    EXPECT_EQ(Header(library), "Florivane2 lib1");
    EXPECT_EQ(Header(otherLibrary), "SQLite format 3");
    EXPECT_EQ(FilesSetting("PictureLib1"), otherLibrary);
    EXPECT_EQ(FilesSetting("PlantDataBase"), main);
}

TEST_F(Switching, AnInvalidNameKeepsTheStepAndBrowseFillsTheLineOfTheStep)
{
    testsupport::ScriptedRequesters requesters(false);
    const std::string library = LibraryFile("lib1.gvb2", 1, 2);
    const std::string main = MainFile("main.gvb2", {2, 3}, "Abelia");
    OpenFiles(main, library);

    RunMenu(MenuOpenDB);
    Click(ControlOpenDbAlsoLibraries);
    Click(ControlOpenDbAlsoLibraries);
    EXPECT_EQ(runtime::GetControlText(ControlOpenDbOk), "OK");
    // The third click leaves the box ticked, so the next two presses of the button go from the
    // main file to library 1 and on to library 2.
    Click(ControlOpenDbAlsoLibraries);
    Click(ControlOpenDbOk);
    Click(ControlOpenDbOk);
    EXPECT_EQ(runtime::GetWindowTitle(WindowOpenDatabase), "Open Database - Secondary Picture Library File");
    TypeInto(ControlOpenDbPath, "/data/");
    // The answer has to be queued before the click that raises the requester.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlOpenDbOk);
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text, "Invalid File Name!");
    EXPECT_EQ(runtime::GetWindowTitle(WindowOpenDatabase), "Open Database - Secondary Picture Library File");

    runtime::ScriptRequesterAnswer(folder.file("chosen-lib2.gvb2"));
    Click(ControlOpenDbBrowse);
    // Index 1, because the call at index 0 is the refusal of the name above.
    EXPECT_EQ(requesters.calls()[1].title, "Select database file");
    EXPECT_EQ(runtime::GetControlText(ControlOpenDbPath), folder.file("chosen-lib2.gvb2"));
    EXPECT_EQ(runtime::GetControlText(ControlDbFileLib2), folder.file("chosen-lib2.gvb2"));
    EXPECT_EQ(runtime::GetControlText(ControlDbFileMain), main);
}

// A statement left running on the library, so that its DETACH fails; finished as the main file
// closes. Records the library's header at that moment.
sqlite3_stmt* heldStatement = nullptr;
// These are globals because the close hook is a plain function that is handed only the connection
// number.
std::string libraryHeaderAtClose;
std::string heldLibrary;

// Runs as a close hook and ignores connections other than DbMain. Once the statement is finished
// the pointer is null, so a later close leaves the recorded header as it is.
void FinishHeldStatement(int connection)
{
    if (connection != DbMain || heldStatement == nullptr)
        return;
    // Read before the statement is finalized, while the library is still attached.
    libraryHeaderAtClose = Header(heldLibrary);
    sqlite3_finalize(heldStatement);
    heldStatement = nullptr;
}

TEST_F(Switching, ALibraryThatWillNotDetachIsStampedOnlyOnceTheMainFileClosed)
{
    testsupport::ScriptedRequesters requesters(false);
    heldLibrary = LibraryFile("lib1.gvb2", 1, 3);
    const std::string main = MainFile("main.gvb2", {2, 3}, "Abelia");
    const std::string other = MainFile("other.gvb2", {1, 2, 3}, "Zelkova");
    OpenFiles(main, heldLibrary);
    ASSERT_EQ(sqlite3_prepare_v2(DatabaseHandle(DbMain), "SELECT Name FROM PicLib1.PictureLib1;", -1, &heldStatement,
                                 nullptr),
              SQLITE_OK);
    // A prepared statement holds nothing until it is stepped. One step of three rows leaves it in
    // the middle of its read, which makes SQLite refuse the DETACH.
    ASSERT_EQ(sqlite3_step(heldStatement), SQLITE_ROW);
    AddDatabaseCloseHook(FinishHeldStatement);

    // The test fills in the old and the new paths itself, since no dialog runs before
    // SwitchDatabases here.
    DatabaseFiles.PreviousPlantDataBase = main;
    DatabaseFiles.PreviousPictureLib1 = heldLibrary;
    DatabaseFiles.PlantDataBase = other;
    SwitchDatabases();

    EXPECT_EQ(heldStatement, nullptr);
    // Still plain at this point: a stamp written earlier would have overwritten the header of a
    // file SQLite had attached.
    EXPECT_EQ(libraryHeaderAtClose, "SQLite format 3");
    EXPECT_EQ(Header(heldLibrary), "Florivane2 lib1");
    EXPECT_EQ(Header(main), "Florivane2 main");
    EXPECT_EQ(PlantNames(), "Zelkova,");
}

}  // namespace
