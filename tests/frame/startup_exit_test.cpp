// The exit: the quit question under the edit lock, the settings written at exit, the control row,
// and the whole exit on a real main file (stamped again, exit code 0).
#include "dispatch_test_fixture.h"
#include "support/commands.h"
#include "support/environment.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"
#include "support/sqlite_lock_holder.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "database/kind_stamp.h"
#include "frame/language_table.h"
#include "frame/settings_file.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "platform/instance_lock.h"
#include "runtime/requesters.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>

#include <filesystem>
#include <fstream>

using namespace dispatchtest;
using testsupport::ReadBytes;

namespace {

// A subsystem of the test: it writes PicWinX at exit unless testPictureX is -1, refuses the exit
// while testRefusesExit is 1, and records its exit hooks in testHooksRan and, one per line, in the
// file testHookRecord (so that an exit that ends the process leaves them behind).
std::int64_t testPictureX = -1;
std::int64_t testClosedWindowX = -1;
int testRefusesExit = 0;
std::vector<std::string> testHooksRan;
std::string testHookRecord;

void RecordHook(const std::string& hook)
{
    testHooksRan.push_back(hook);
    if (!testHookRecord.empty())
        std::ofstream(testHookRecord, std::ios::app) << hook << "\n";
}

void WriteTestExitKeys(PreferencesFile& file)
{
    if (testPictureX >= 0)
        WriteSetting(file, SettingPicWinX, testPictureX);
}

int TestMayExit() { return testRefusesExit ? 0 : 1; }
// Records the hook and, unless testClosedWindowX is -1, saves it in the settings file on its own,
// as a window that keeps its place does when the exit closes it.
void TestBeforeExit()
{
    RecordHook("before exit");
    if (testClosedWindowX < 0)
        return;
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        WriteSetting(file, SettingPicWinY, testClosedWindowX);
        ClosePreferences(file);
    }
}
void TestDatabaseClose(int connection) { RecordHook("close " + std::to_string(connection)); }

const Subsystem kExitTestSubsystem = {
    .name = "exit test",
    .mayExit = TestMayExit,
    .beforeExit = TestBeforeExit,
    .writeExitSettings = WriteTestExitKeys,
    .onDatabaseClose = TestDatabaseClose,
};

class ExitTest : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        LoadLanguage("");
        DatabaseFiles.PrefsFile = folder.file("Florivane.prefs");
        testsupport::WriteBytes(DatabaseFiles.PrefsFile, "\xEF\xBB\xBF\r\n[Windows]\r\nPicWinX = 7\r\nPicWinY = 8\r\n");
        MainWindowLayout.WinMax = 0;
        MainWindowLayout.MainWinX = 130;
        MainWindowLayout.MainWinY = 90;
        MainWindowLayout.MainWinW = 994;
        MainWindowLayout.MainWinH = 656;
        MainWindowLayout.MainSplitV = 710;
        testPictureX = -1;
        testClosedWindowX = -1;
        testRefusesExit = 0;
        testHooksRan.clear();
        testHookRecord.clear();
        static const Subsystem* const kTest[] = {&kExitTestSubsystem};
        UseSubsystems(kTest);
    }

    // A main database file made by the program, open as the main connection with its stamp off.
    std::string OpenMainFile()
    {
        const std::string path = folder.file("Florivane.gvb2");
        EXPECT_EQ(CreateDatabaseFile(DbExtractOutput, path), 1);
        CloseDatabaseConnection(DbExtractOutput);
        EXPECT_EQ(testsupport::Sqlite3(path, "INSERT OR REPLACE INTO Control (CtrlNum, AutoSync, ProgVer) VALUES (1, 0, '2.0');"), "");
        EXPECT_EQ(OpenDatabaseConnection(DbMain, path), 1);
        DatabaseFiles.PlantDataBase = path;
        OpenDatabases[0] = 1;
        return path;
    }

    testsupport::ScratchFolder folder;
};

}  // namespace

TEST_F(ExitTest, SettingsWrittenAtExit)
{
    ASSERT_EQ(WriteExitSettings(), 1);
    const std::string text = ReadBytes(DatabaseFiles.PrefsFile);
    for (const char* line : {"WinMax = 0\r\n", "MainWinX = 130\r\n", "MainWinY = 90\r\n", "MainWinW = 994\r\n",
                             "MainWinH = 656\r\n", "MainSplitV = 710\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // A key that no subsystem writes keeps the value the file had.
    EXPECT_NE(text.find("PicWinX = 7\r\n"), std::string::npos);

    // A subsystem's own keys go into the same file.
    testPictureX = 40;
    ASSERT_EQ(WriteExitSettings(), 1);
    const std::string moved = ReadBytes(DatabaseFiles.PrefsFile);
    EXPECT_NE(moved.find("PicWinX = 40\r\n"), std::string::npos);
    EXPECT_NE(moved.find("PicWinY = 8\r\n"), std::string::npos);
}

TEST_F(ExitTest, SettingsFileThatDoesNotOpenIsLeftAlone)
{
    DatabaseFiles.PrefsFile = folder.file("missing/Florivane.prefs");
    EXPECT_EQ(WriteExitSettings(), 0);
    EXPECT_FALSE(std::filesystem::exists(DatabaseFiles.PrefsFile));
}

TEST_F(ExitTest, ControlRowTakesPlantListAndVersion)
{
    const std::string path = OpenMainFile();
    SessionState.CurrentPlantName = "Rosa 'Gertrude Jekyll'";
    SessionState.CurrentListName = "Front border";
    ASSERT_EQ(WriteExitControlRecord(), 1);
    CloseDatabaseConnection(DbMain);
    EXPECT_EQ(testsupport::Sqlite3(path, "SELECT Current_PlantName, Current_List, ProgVer, [When] IS NOT NULL FROM Control;"),
              "Rosa 'Gertrude Jekyll'|Front border|2.1.6|1\n");
}

TEST_F(ExitTest, ExitRefusedByASubsystemChangesNothing)
{
    const std::string before = ReadBytes(DatabaseFiles.PrefsFile);
    OpenMainFile();
    testRefusesExit = 1;
    EXPECT_EQ(ExitProgram(0), 0);
    EXPECT_TRUE(testHooksRan.empty());
    EXPECT_EQ(runtime::IsWindow(WindowMain), 1);
    EXPECT_EQ(IsDatabaseConnectionOpen(DbMain), 1);
    EXPECT_EQ(ReadBytes(DatabaseFiles.PrefsFile), before);
    CloseDatabaseConnection(DbMain);
}

TEST_F(ExitTest, ExitWritesEverythingStampsTheFileAndEndsWithCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string path = OpenMainFile();
    SessionState.CurrentPlantName = "Cornus alba";
    // The exit runs in a child process: only it may hold the file, as when the program ends, since
    // a file that another process has open is not stamped.
    CloseDatabaseConnection(DbMain);
    EXPECT_EXIT((OpenDatabaseConnection(DbMain, path), ExitProgram(0)), ::testing::ExitedWithCode(0), "");
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 15), "Florivane2 main");
    EXPECT_EQ(bytes[15], '\0');
    EXPECT_NE(ReadBytes(DatabaseFiles.PrefsFile).find("MainSplitV = 710\r\n"), std::string::npos);
    ASSERT_EQ(UnstampDatabaseHeader(path), DatabaseKindMain);
    EXPECT_EQ(testsupport::Sqlite3(path, "SELECT Current_PlantName, ProgVer FROM Control;"), "Cornus alba|2.1.6\n");
}

TEST_F(ExitTest, SubsystemsCloseTheirWindowsThenHearTheMainDatabaseClose)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    OpenMainFile();
    testHookRecord = folder.file("hooks");
    EXPECT_EXIT(ExitProgram(0), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(testHookRecord), "before exit\nclose " + std::to_string(DbMain) + "\n");
    CloseDatabaseConnection(DbMain);
}

// Writes each message that the exit shows to stderr, where the death test reads it.
void PrintMessage(const runtime::RequesterCall& call)
{
    std::fprintf(stderr, "message: %s / %s\n", call.title.c_str(), call.text.c_str());
}

TEST_F(ExitTest, ExitWritesThatAnotherProgramBlocksAreReported)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    constexpr int ShortBusyWaitMs = 200;
    const int wait = SetDatabaseBusyTimeout(ShortBusyWaitMs);
    const std::string path = OpenMainFile();
    SetDatabaseBusyTimeout(wait);
    SessionState.CurrentPlantName = "Cornus alba";
    PlantHistory.fill(-1);
    PlantHistory[0] = 3;
    {
        testsupport::SqliteLockHolder reader(path, "BEGIN; SELECT count(*) FROM Plant_Master;");
        runtime::StartRequesterScript();
        runtime::SetRequesterFailureHandler(PrintMessage);
        EXPECT_EXIT(ExitProgram(0), ::testing::ExitedWithCode(0),
                    "message: " + LookupText("Msg", "Error") + " / " + LookupText("Msg", "DBWriteErr") +
                        "\r\n\r\ndatabase is locked\n");
        runtime::SetRequesterFailureHandler(nullptr);
        runtime::StopRequesterScript();
    }
    CloseDatabaseConnection(DbMain);
    UnstampDatabaseHeader(path);
    EXPECT_EQ(testsupport::Sqlite3(path, "SELECT count(*) FROM sqlite_master WHERE name = 'PM_History';"), "0\n");
    EXPECT_EQ(testsupport::Sqlite3(path, "SELECT ifnull(Current_PlantName, '') FROM Control;"), "\n");
}

// The file where AppendMessage writes each message the exit shows.
std::string testMessageRecord;

// Appends each message that the exit shows to testMessageRecord, one a line, so that the test
// reads them back after the exit ended its process.
void AppendMessage(const runtime::RequesterCall& call)
{
    std::ofstream(testMessageRecord, std::ios::app) << call.title << " / " << call.text << "\n";
}

// Opens the main file at `path` and ends the program in this process as if its disk were full
// beyond `bytes` per file: a write past that size fails (instead of ending the process).
void ExitWithFileSizeLimit(const std::string& path, rlim_t bytes)
{
    OpenDatabaseConnection(DbMain, path);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    ExitProgram(0);
}

TEST_F(ExitTest, SettingsThatAFullDiskRefusesAtExitAreToldOnceAndTheFileStaysWhole)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    // The settings file is larger than the files the child may write, the database file smaller,
    // so of everything the exit writes only the settings find the disk full.
    constexpr rlim_t FileSizeLimit = 1024 * 1024;
    const std::string before = "\xEF\xBB\xBF\r\n[Windows]\r\nPicWinX = 7\r\nPicWinY = 8\r\n; " +
                               std::string(2 * FileSizeLimit, 'x') + "\r\n";
    testsupport::WriteBytes(DatabaseFiles.PrefsFile, before);
    const std::string path = OpenMainFile();
    ASSERT_LT(ReadBytes(path).size(), FileSizeLimit / 2);
    SessionState.CurrentPlantName = "Cornus alba";
    testPictureX = 40;
    testClosedWindowX = 50;
    testMessageRecord = folder.file("messages");
    runtime::StartRequesterScript();
    runtime::SetRequesterFailureHandler(AppendMessage);
    // Only the child may hold the file, as when the program ends, since a file that another
    // process has open is not stamped.
    CloseDatabaseConnection(DbMain);
    EXPECT_EXIT(ExitWithFileSizeLimit(path, FileSizeLimit), ::testing::ExitedWithCode(0), "");
    runtime::SetRequesterFailureHandler(nullptr);
    runtime::StopRequesterScript();
    EXPECT_EQ(ReadBytes(testMessageRecord), LookupText("Msg", "Error") + " / " + LookupText("Msg", "ExitSettingsErr") + "\n");
    EXPECT_TRUE(ReadBytes(DatabaseFiles.PrefsFile) == before) << "the settings file changed";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    // What the exit writes into the database still arrives.
    ASSERT_EQ(UnstampDatabaseHeader(path), DatabaseKindMain);
    EXPECT_EQ(testsupport::Sqlite3(path, "SELECT Current_PlantName FROM Control;"), "Cornus alba\n");
}

TEST_F(ExitTest, ExitMenuAndMainWindowCloseBoxEndTheSameWay)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(RunMenuEvent(13), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(DispatchWindowEvent(runtime::EventKindCloseWindow, WindowMain), ::testing::ExitedWithCode(0), "");
}

// The restart starts the program's own file again, with no arguments, once the single-instance
// lock is released. Here the program file is this test program: the new copy runs only the probe
// below (chosen through the environment it inherits), which records what it found.
TEST(RestartProbe, NewCopyRecordsItsStart)
{
    const char* marker = std::getenv("FLORIVANE_RESTART_MARKER");
    if (!marker)
        GTEST_SKIP() << "runs only as the restarted copy";
    const int lock = platform::AcquireInstanceLock(InstanceLockName);
    testsupport::WriteBytes(std::string(marker) + ".part",
                       std::to_string(getpid()) + " " + (lock > 0 ? "lock-taken" : "lock-held") + "\n");
    std::filesystem::rename(std::string(marker) + ".part", marker);
}

TEST_F(ExitTest, RestartStartsANewCopyAfterReleasingTheLock)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    testsupport::ScratchFolder lockFolder;
    const std::string marker = folder.file("restarted");
    {
        testsupport::ScopedEnvironment lockPlace("XDG_RUNTIME_DIR", lockFolder.path().c_str());
        testsupport::ScopedEnvironment markerPlace("FLORIVANE_RESTART_MARKER", marker.c_str());
        testsupport::ScopedEnvironment probeOnly("GTEST_FILTER", "RestartProbe.*");
        EXPECT_EXIT(
            {
                TakeSingleInstanceLock();
                ExitProgram(1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i)
        QTest::qWait(100);
    const std::string record = ReadBytes(marker);
    ASSERT_FALSE(record.empty()) << "no new copy started";
    EXPECT_NE(record.find(" lock-taken"), std::string::npos) << record;
    EXPECT_NE(std::stoi(record), getpid());
}
