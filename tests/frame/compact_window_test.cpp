// Compacting the database files through window 30: the files shrink and stay whole, each status
// tells its reduction, a failing VACUUM is told and the job goes on, and the files are open again
// afterwards with browsing restarted through the subsystems' hooks.
#include "database_files_fixture.h"

#include "frame/compact_window.h"
#include "support/requesters.h"
#include "support/sqlite_lock_holder.h"

#include <sys/stat.h>

using namespace filestest;

namespace {

// Sizes are in bytes, with -1 standing for a size that could not be read, as SizeOf returns it.
struct ReductionCase {
    std::int64_t before;
    std::int64_t after;
    const char* expected;
};

// The percentage is the saved part of the old size: 1024000 to 768000 saves 256000, which is 25%.
// Growth gives a negative figure, so 1000 to 1100 reads -10%, and 33.3 is shown as 33. An old size
// of 0 would mean dividing by zero and -1 is no size at all, so those rows expect the bare "done".
const ReductionCase kReductions[] = {
    {1024000, 768000, "done...reduced by 25%"},
    {1000, 1100, "done...reduced by -10%"},
    {3000, 2000, "done...reduced by 33%"},
    {4096, 4096, "done...reduced by 0%"},
    {0, 4096, "done"},
    {-1, 4096, "done"},
    {4096, -1, "done"},
};

TEST(CompactStatus, TheReductionIsRoundedAndGuardedWhenASizeIsUnknown)
{
    // The statuses are compared as literal text, so the language has to be loaded before the first
    // one is formatted.
    LoadLanguage("");
    for (const ReductionCase& c : kReductions)
        EXPECT_EQ(FormatCompactReduction(c.before, c.after), c.expected) << c.before << " " << c.after;
}

std::int64_t SizeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Rows of about 1 KB each that are deleted again, leaving free pages in the file.
const char* const kDeletedRows =
    "CREATE TABLE Junk (x BLOB);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
    "INSERT INTO Junk SELECT randomblob(1000) FROM n;"
    "DELETE FROM Junk;";

class Compacting : public DatabaseFilesTest {};

TEST_F(Compacting, FilesWithManyDeletedRowsShrinkStayWholeAndAreOpenAgain)
{
    testsupport::ScriptedRequesters requesters(false);
    const std::string main = MainFile("main.gvb2", {2, 3}, "Abelia,Buddleja", kDeletedRows);
    const std::string library = LibraryFile("lib1.gvb2", 1, 3, kDeletedRows);
    OpenFiles(main, library);
    // The sizes are taken after the files are opened, so whatever opening does to them is already
    // in the starting value.
    const std::int64_t mainBefore = SizeOf(main);
    const std::int64_t libraryBefore = SizeOf(library);
    // A current plant is set so that the check after the job can show that closing and reopening
    // the files did not lose it.
    SessionState.CurrentPlantName = "Buddleja";

    RunMenu(MenuCompactDatabase);
    ASSERT_TRUE(runtime::IsWindow(WindowCompactDatabase));
    // The main window stays disabled while the compact window is open and is enabled again once
    // that window closes.
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(runtime::GetControlText(ControlCompactMainFile), main);
    EXPECT_EQ(runtime::GetControlText(ControlCompactLib1File), library);
    EXPECT_EQ(runtime::GetControlText(ControlCompactLib2File), FormatLibraryFileCaption(2, ""));
    Click(ControlCompactNow);

    // About 2 MB of deleted blobs outweighs the few remaining rows by far, so less than half the
    // old size is a loose bound that does not depend on the exact page layout.
    EXPECT_LT(SizeOf(main), mainBefore / 2);
    EXPECT_LT(SizeOf(library), libraryBefore / 2);
    for (const std::string& file : {main, library}) {
        // A freelist count of 0 means that no unused page is left in the file, and "ok" is
        // SQLite's answer when it finds no damage.
        EXPECT_EQ(testsupport::Sqlite3(file, "PRAGMA freelist_count; PRAGMA integrity_check;"), "0\nok\n") << file;
        EXPECT_EQ(Header(file), "SQLite format 3") << file;
    }
    // The 18 characters compared end just before the percentage, which varies with the file's
    // size.
    EXPECT_EQ(runtime::GetControlText(ControlCompactMainStatus).substr(0, 18), "done...reduced by ");
    EXPECT_EQ(runtime::GetControlColour(ControlCompactMainStatus, runtime::ColourFront), 0xFF0000);
    EXPECT_EQ(runtime::GetControlText(ControlCompactLib1Status).substr(0, 18), "done...reduced by ");
    // Slots without a file are passed over, and their status stays blank.
    EXPECT_EQ(runtime::GetControlText(ControlCompactLib2Status), "");
    EXPECT_EQ(runtime::GetControlText(ControlCompactLib3Status), "");
    EXPECT_EQ(OpenDatabases[0], 1);
    EXPECT_EQ(OpenDatabases[1], 1);
    EXPECT_EQ(IsOpenDatabaseFile(library), 1);
    EXPECT_EQ(SessionState.CurrentPlantName, "Buddleja");
    // Two files are compacted, yet the hooks run once each: a single close before the job and a
    // single open after it.
    EXPECT_EQ(SeenHooks(), (std::vector<std::string>{"close:2", "open:2"}));
    EXPECT_EQ(runtime::IsControlEnabled(ControlCompactClose), 1);
    EXPECT_TRUE(requesters.calls().empty());

    Click(ControlCompactClose);
    EXPECT_FALSE(runtime::IsWindow(WindowCompactDatabase));
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
}

TEST_F(Compacting, AFailingVacuumIsToldAndTheOtherFilesAreStillCompacted)
{
    testsupport::ScriptedRequesters requesters(false);
    const std::string main = MainFile("main.gvb2", {2, 3}, "Abelia", kDeletedRows);
    const std::string library = LibraryFile("lib1.gvb2", 1, 3, kDeletedRows);
    OpenFiles(main, library);
    // With a short busy timeout the blocked VACUUM gives up quickly. The previous value is kept
    // and put back after the job.
    const int busyWait = SetDatabaseBusyTimeout(50);
    const std::int64_t libraryBefore = SizeOf(library);
    const std::int64_t mainBefore = SizeOf(main);
    {
        // The open transaction keeps its read lock after the SELECT has finished, so VACUUM cannot
        // get the exclusive access it needs to rewrite the library. The lock ends with this block,
        // before the file is checked.
        testsupport::SqliteLockHolder reader(library, "BEGIN; SELECT count(*) FROM PictureLib1;");
        RunMenu(MenuCompactDatabase);
        // The answer has to be waiting before the click, because the failure message comes up
        // while the click is still being handled.
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        Click(ControlCompactNow);
    }
    SetDatabaseBusyTimeout(busyWait);

    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].title, "Compact Database");
    EXPECT_EQ(requesters.calls()[0].text.substr(0, 24), "Library 1 compact failed");
    // A failed file keeps its progress text and never reaches "done", and its colour is 255 where
    // a finished file has 0xFF0000.
    EXPECT_EQ(runtime::GetControlText(ControlCompactLib1Status), "...compacting");
    EXPECT_EQ(runtime::GetControlColour(ControlCompactLib1Status, runtime::ColourFront), 255);
    EXPECT_EQ(SizeOf(library), libraryBefore);
    EXPECT_LT(SizeOf(main), mainBefore / 2);
    // The failed VACUUM leaves the library intact, with the same three pictures it was created
    // with.
    EXPECT_EQ(testsupport::Sqlite3(library, "PRAGMA integrity_check; SELECT count(*) FROM PictureLib1;"), "ok\n3\n");
    EXPECT_EQ(OpenDatabases[0], 1);
    EXPECT_EQ(OpenDatabases[1], 1);
}

}  // namespace
