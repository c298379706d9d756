// The start-up's reading of the settings: every key's default from an empty file, the values of
// a full file, the range of the start views, and a file that does not open.
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsKeys, EmptyFileGivesEveryKeyItsDefault)
{
    testsupport::ScratchFolder folder;
    ResetProgramState();
    DatabaseFiles.PrefsFile = folder.file("Florivane.prefs");
    // An empty file still opens, so the call returns 1 and fills in the defaults; a missing file
    // gives 0 and fills in nothing.
    testsupport::WriteBytes(DatabaseFiles.PrefsFile, "");
    std::int64_t picX = 0, picY = 0;
    ASSERT_EQ(ReadStartupSettings(picX, picY), 1);
    EXPECT_EQ(DatabaseFiles.PlantDataBase, "Florivane.gvb2");
    EXPECT_EQ(DatabaseFiles.PictureLib1, "PicLib1.gvb2");
    EXPECT_EQ(DatabaseFiles.PictureLib2, "PicLib2.gvb2");
    EXPECT_EQ(DatabaseFiles.PictureLib3, "PicLib3.gvb2");
    const ConfigSettingsRecord& c = ConfigSettings;
    EXPECT_EQ(c.Language, "English");
    // Runs in step with the defaults below, so a new field needs the same position in both. The
    // number in a failure message is that position: "field 6" is Toolbar, whose default is 1.
    const std::int64_t values[] = {c.SmallScreen, c.AllowListDups, c.ConvShow, c.ConvTips, c.Imperial,
                                   c.Fahrenheit, c.Toolbar, c.Statusbar, c.SelectCultivars, c.SelectNearColours,
                                   c.SelectSynonyms, c.SmallThumbnails, c.PicAutoClose, c.PicShow1st,
                                   c.SizePictures, c.StartTab, c.DefaultTab};
    const std::int64_t defaults[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0};
    for (size_t i = 0; i < std::size(defaults); ++i)
        EXPECT_EQ(values[i], defaults[i]) << "field " << i;
    // The same number as the decimal 13565439 that stands for this key in a settings file.
    EXPECT_EQ(c.DataBackColour, 0xCEFDFF);
    EXPECT_EQ(StartupSettings.SkipSplash, 0);
    EXPECT_EQ(StartupSettings.MenuPanel, 1);
    EXPECT_EQ(MainWindowLayout.WinMax, 1);
    EXPECT_EQ(picX, -999);
    EXPECT_EQ(picY, -999);
    EXPECT_EQ(SessionState.ListDetailTab, -1);
    EXPECT_EQ(SessionState.PictureMaintenanceTab, -1);
    EXPECT_EQ(SessionState.ReferencesTab, -1);
    EXPECT_EQ(SessionState.ResultsTab, -1);
    // Reading defaults must not write them back to the file.
    EXPECT_EQ(testsupport::ReadBytes(DatabaseFiles.PrefsFile), "");
}

TEST(SettingsKeys, ValuesOfTheFileAreReadAndStartViewsKeptInRange)
{
    testsupport::ScratchFolder folder;
    ResetProgramState();
    DatabaseFiles.PrefsFile = folder.file("Florivane.prefs");
    struct Case {
        const char* startTab;
        const char* defaultTab;
        std::int64_t start, fallback;
    };
    // A view outside its range falls back to 0 and not to the nearest limit: StartTab 3 gives 0,
    // not 2. The limits differ, as StartTab keeps 2 while DefaultTab keeps 1 but turns 2 into 0.
    // The "x" gives 0 because text without a number reads as 0.
    const Case cases[] = {{"2", "1", 2, 1}, {"3", "2", 0, 0}, {"-1", "-5", 0, 0}, {"x", "1", 0, 1}};
    for (const auto& k : cases) {
        testsupport::WriteBytes(DatabaseFiles.PrefsFile,
                           std::string("[Files]\r\nPlantDataBase = /data/mine.gvb2\r\nPictureLib2 =\r\n[Config]\r\n"
                                       "Language = Deutsch\r\nDataBackColour = 16777215\r\nSkipSplash = 1\r\n"
                                       "MenuPanel = 0\r\nTagline = Plants for every garden\r\nStartTab = ") +
                               k.startTab + "\r\nDefaultTab = " + k.defaultTab +
                               "\r\n[Windows]\r\nWinMax = 0\r\nPicWinX = 10\r\nPicWinY = 20\r\n");
        std::int64_t picX = 0, picY = 0;
        ASSERT_EQ(ReadStartupSettings(picX, picY), 1);
        EXPECT_EQ(ConfigSettings.StartTab, k.start) << k.startTab;
        EXPECT_EQ(ConfigSettings.DefaultTab, k.fallback) << k.defaultTab;
        EXPECT_EQ(DatabaseFiles.PlantDataBase, "/data/mine.gvb2");
        // The key is there with nothing after the equals sign, so it stays empty and does not
        // become "PicLib2.gvb2".
        EXPECT_EQ(DatabaseFiles.PictureLib2, "");
        EXPECT_EQ(ConfigSettings.Language, "Deutsch");
        EXPECT_EQ(ConfigSettings.DataBackColour, 16777215);
        EXPECT_EQ(ConfigSettings.Tagline, "Plants for every garden");
        EXPECT_EQ(StartupSettings.SkipSplash, 1);
        EXPECT_EQ(StartupSettings.MenuPanel, 0);
        EXPECT_EQ(MainWindowLayout.WinMax, 0);
        EXPECT_EQ(picX, 10);
        EXPECT_EQ(picY, 20);
    }
}

TEST(SettingsKeys, FileThatDoesNotOpenLeavesTheValuesAlone)
{
    testsupport::ScratchFolder folder;
    ResetProgramState();
    DatabaseFiles.PrefsFile = folder.file("missing.prefs");
    // Values that neither a default nor a reset would give, so a stray write to them would show.
    std::int64_t picX = 5, picY = 6;
    EXPECT_EQ(ReadStartupSettings(picX, picY), 0);
    // Empty and not "English": the defaults come from reading a file that opened, not from the
    // reset. DataBackColour is different and has its colour from the reset already.
    EXPECT_EQ(ConfigSettings.Language, "");
    EXPECT_EQ(ConfigSettings.Toolbar, 0);
    EXPECT_EQ(ConfigSettings.DataBackColour, 0xCEFDFF);
    EXPECT_EQ(DatabaseFiles.PlantDataBase, "");
    EXPECT_EQ(picX, 5);
}

TEST(SettingsKeys, WritersReplaceInPlaceAndCutLongKeysTo32Bits)
{
    testsupport::ScratchFolder folder;
    // OpenSettingsFile is given no path; it opens the file named here.
    DatabaseFiles.PrefsFile = folder.file("Florivane.prefs");
    testsupport::WriteBytes(DatabaseFiles.PrefsFile, "[Windows]\r\nMainSplitH1-2=300\r\n");
    PreferencesFile file;
    ASSERT_EQ(OpenSettingsFile(file), 1);
    EXPECT_EQ(ReadSetting(file, SettingMainSplitH1View2), 300);
    // The file has no such key, so the default passed by the caller comes back: 166 + 490 = 656.
    EXPECT_EQ(ReadSetting(file, SettingMainWinH, 166 + 490), 656);
    WriteSetting(file, SettingMainSplitH1View2, 420);
    // The low 32 bits of 0x1FFFFFFFF are all ones, which is -1 as a signed 32-bit number, and -1
    // is what the file gets.
    WriteSetting(file, SettingDataBackColour, 0x1FFFFFFFFLL);
    WriteSetting(file, PictureLibrarySetting(3), "Pics/PicLib3.gvb2");
    ASSERT_EQ(ClosePreferences(file), 1);
    // MainSplitH1-2 changes where it stands and gains spaces around the equals sign. The two
    // missing groups follow in the order of their first write, Config and then Files. Library
    // number 3 became the key PictureLib3.
    EXPECT_EQ(testsupport::ReadBytes(DatabaseFiles.PrefsFile),
              "\xEF\xBB\xBF\r\n[Windows]\r\nMainSplitH1-2 = 420\r\n[Config]\r\nDataBackColour = -1\r\n[Files]\r\n"
              "PictureLib3 = Pics/PicLib3.gvb2\r\n");
}

}  // namespace
