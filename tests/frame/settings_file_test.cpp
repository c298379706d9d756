// Where the settings file is found: the program folder, the per-user and all-users copies, the
// question when there is none, and portable mode.
#include "database/kind_stamp.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/preferences_file.h"
#include "frame/settings_file.h"
#include "frame/settings_keys.h"
#include "frame_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dbtest::WriteBytes;

// Fixture that gives each test a scratch folder with separate per-user and all-users trees, so the
// search for the settings file runs on copies the test controls. Only the folders are made here;
// each test decides which files exist and what they hold.
class SettingsLocation : public ::testing::Test {
public:
    void SetUp() override
    {
        LoadLanguage("");
        // The tests change global records such as DatabaseFiles and ConfigSettings, so each one
        // begins from the reset state.
        ResetProgramState();
        std::filesystem::create_directories(folder.file("user/Marrowick/Florivane2"));
        std::filesystem::create_directories(folder.file("common/Marrowick/Florivane2"));
    }
    std::string UserCopy() { return folder.file("user/Marrowick/Florivane2/Florivane.prefs"); }
    std::string CommonCopy() { return folder.file("common/Marrowick/Florivane2/Florivane.prefs"); }

    // Must stay ahead of settingsFolders: members are initialised in the order they are declared,
    // and the next one already calls folder.file().
    dbtest::ScratchFolder folder;
    frametest::SettingsFolders settingsFolders{folder.file("user"), folder.file("common")};
};

TEST_F(SettingsLocation, FirstFileHoldingBytesWinsInTheOrderProgramUserCommon)
{
    dbtest::ScriptedRequesters requesters(false);
    EXPECT_EQ(PerUserPrefsFile(), UserCopy());
    EXPECT_EQ(AllUsersPrefsFile(), CommonCopy());
    const std::string programFile = folder.file("program.prefs");
    struct Case {
        const char* what;
        const char* program;  // nullptr: no file
        const char* user;
        const char* common;
        std::string expected;
    };
    const Case cases[] = {
        {"program folder file", "[Config]\r\n", "[Config]\r\n", "[Config]\r\n", programFile},
        {"empty program file counts as missing", "", "[Config]\r\n", "[Config]\r\n", UserCopy()},
        {"missing program file", nullptr, "[Config]\r\n", nullptr, UserCopy()},
        {"empty per-user copy counts as missing", "", "", "[Config]\r\n", CommonCopy()},
    };
    // Each row starts with none of the three files; remove does not mind one that is not there. A
    // nullptr in the row then leaves the file out, while "" makes an empty one, and both have to
    // be passed over.
    for (const auto& c : cases) {
        std::filesystem::remove(programFile);
        std::filesystem::remove(UserCopy());
        std::filesystem::remove(CommonCopy());
        if (c.program)
            WriteBytes(programFile, c.program);
        if (c.user)
            WriteBytes(UserCopy(), c.user);
        if (c.common)
            WriteBytes(CommonCopy(), c.common);
        // LocatePreferencesFile starts from this path and overwrites it with the one it found. It
        // has to be set again for each row: after the second row, for example, it holds the
        // per-user copy.
        DatabaseFiles.PrefsFile = programFile;
        EXPECT_EQ(LocatePreferencesFile(), 1) << c.what;
        EXPECT_EQ(DatabaseFiles.PrefsFile, c.expected) << c.what;
    }
    // No answers were scripted, and none may be needed as long as one of the files holds bytes.
    EXPECT_TRUE(requesters.calls().empty());
}

// One test for everything that touches the settings file of the program folder, so that no two
// test processes use that file at once.
TEST_F(SettingsLocation, ProgramFolderFileIsMadeOnYesReportedWhenItCannotBeAndKeptInPortableMode)
{
    frametest::KeptFile kept(ProgramFolderPrefsFile());
    std::filesystem::remove(ProgramFolderPrefsFile());
    dbtest::ScriptedRequesters requesters(false);
    const std::string question =
        "Failed to open the settings file! (Florivane.prefs)\r\n\r\nMake a new, empty settings file in the program folder?";

    DatabaseFiles.PrefsFile = ProgramFolderPrefsFile();
    // Answers are queued before the call, because the requester appears while
    // LocatePreferencesFile is running. After No it returns 0 and makes no file.
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    EXPECT_EQ(LocatePreferencesFile(), 0);
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].title, "Florivane");
    EXPECT_EQ(requesters.calls()[0].text, question);
    EXPECT_EQ(requesters.calls()[0].flags, runtime::MessageButtonsYesNo | runtime::MessageIconWarning);
    EXPECT_FALSE(std::filesystem::exists(ProgramFolderPrefsFile()));

    // A file that cannot be made there (a folder stands in its place) is reported.
    std::filesystem::create_directory(ProgramFolderPrefsFile());
    DatabaseFiles.PrefsFile = ProgramFolderPrefsFile();
    // Two answers, as two boxes follow: Yes to the question, then OK to the error. With the box
    // from the No case the count reaches 3, and the error is at index 2.
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    EXPECT_EQ(LocatePreferencesFile(), 0);
    ASSERT_EQ(requesters.calls().size(), 3u);
    EXPECT_EQ(requesters.calls()[2].title, "Florivane");
    EXPECT_EQ(requesters.calls()[2].text, "Sorry, unable to create settings file!");
    EXPECT_EQ(requesters.calls()[2].flags, runtime::MessageButtonsOk | runtime::MessageIconError);
    // Takes away the empty folder, so that the same Yes can now succeed.
    std::filesystem::remove(ProgramFolderPrefsFile());

    DatabaseFiles.PrefsFile = ProgramFolderPrefsFile();
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    EXPECT_EQ(LocatePreferencesFile(), 1);
    EXPECT_EQ(DatabaseFiles.PrefsFile, ProgramFolderPrefsFile());
    // A new settings file is not quite empty: it holds the mark and one empty line, 5 bytes in
    // all.
    EXPECT_EQ(dbtest::ReadBytes(ProgramFolderPrefsFile()), "\xEF\xBB\xBF\r\n");
    EXPECT_EQ(requesters.calls().size(), 4u);

    // Portable mode: the program folder file is used and guarded; the per-user copy is not looked at.
    WriteBytes(UserCopy(), "[Config]\r\nPortable = 0\r\n");
    WriteBytes(ProgramFolderPrefsFile(), "[config]\r\nportable = 1\r\n");
    int reads = PreferencesFileReads();
    ASSERT_EQ(SetUpPreferencesFile(), 1);
    std::int64_t pictureX = 0, pictureY = 0;
    ASSERT_EQ(ReadStartupSettings(pictureX, pictureY), 1);
    // ReadStartupSettings reuses what SetUpPreferencesFile has read, and this call ends that
    // sharing. The order is set-up, read, end.
    EndStartupSettingsReads();
    EXPECT_EQ(PreferencesFileReads() - reads, 1) << "the settings set-up and the start-up settings share one read";
    EXPECT_EQ(ConfigSettings.Portable, 1);
    EXPECT_EQ(DatabaseFiles.PrefsFile, ProgramFolderPrefsFile());
    // Stamping is tried on the settings file itself; in portable mode it has to leave the bytes as
    // they are.
    StampDatabaseHeader(DatabaseFiles.PrefsFile, DatabaseKindMain);
    EXPECT_EQ(dbtest::ReadBytes(ProgramFolderPrefsFile()), "[config]\r\nportable = 1\r\n");

    // Clears the portable flag and the path left by the first half. The program folder file is
    // then emptied, so it counts as missing and the per-user copy is taken.
    ResetProgramState();
    WriteBytes(ProgramFolderPrefsFile(), "");
    WriteBytes(UserCopy(), "[Config]\r\nPortable = 0\r\nLanguage = Deutsch\r\n");
    reads = PreferencesFileReads();
    ASSERT_EQ(SetUpPreferencesFile(), 1);
    ASSERT_EQ(ReadStartupSettings(pictureX, pictureY), 1);
    EndStartupSettingsReads();
    EXPECT_EQ(PreferencesFileReads() - reads, 1);
    // The default is "English", so this value shows that the per-user copy was really read.
    EXPECT_EQ(ConfigSettings.Language, "Deutsch");
    EXPECT_EQ(ConfigSettings.Portable, 0);
    EXPECT_EQ(DatabaseFiles.PrefsFile, UserCopy());
    // Still the 4 boxes from the cases above: neither set-up had anything to ask.
    EXPECT_EQ(requesters.calls().size(), 4u);
}

}  // namespace
