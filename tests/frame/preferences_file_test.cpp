// Settings-style files: the bytes the program writes, reading back in both encodings, names in
// any letter case, where new keys and groups go, and files left alone when nothing changed.
#include "frame/preferences_file.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

const std::string kBom = "\xEF\xBB\xBF";

struct stat StatOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

TEST(PreferencesFile, WrittenFileHasTheMarkAnEmptyLineCrLfAndSpacedEquals)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.file("Florivane.prefs");
    PreferencesFile file;
    ASSERT_EQ(CreatePreferences(file, path), 1);
    SelectPreferenceGroup(file, "Files");
    WritePreferenceText(file, "PlantDataBase", "Florivane.gvb2");
    SelectPreferenceGroup(file, "Config");
    WritePreferenceInteger(file, "StartTab", 2);
    WritePreferenceInteger(file, "DataBackColour", 13565439);
    ASSERT_EQ(ClosePreferences(file), 1);

    EXPECT_EQ(ReadBytes(path), kBom + "\r\n[Files]\r\nPlantDataBase = Florivane.gvb2\r\n[Config]\r\nStartTab = 2\r\n"
                                      "DataBackColour = 13565439\r\n");
    EXPECT_EQ(testsupport::RunCommand("head -c 26 " + testsupport::ShellQuote(path) + " | xxd -p"),
              "efbbbf0d0a5b46696c65735d0d0a506c616e7444617461426173\n");
}

TEST(PreferencesFile, ReadsNamesInAnyCaseSpacesAroundEqualsAndEveryLineEnd)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.file("mixed.prefs");
    WriteBytes(path, kBom + "orphan = 1\r\n  ; a comment\n[config]  trailing words\r\n\tstarttab=2\r\n"
                            "Language =   Deutsch \t\rEmpty =\n[Windows\nWinMax = 0\n\n\n[Config]\nStartTab = 9\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "CONFIG");
    EXPECT_EQ(ReadPreferenceInteger(file, "StartTab", -1), 2);  // the first group and key of the name win
    EXPECT_EQ(ReadPreferenceText(file, "LANGUAGE", "English"), "Deutsch");
    EXPECT_EQ(ReadPreferenceText(file, "Empty", "default"), "");
    EXPECT_EQ(ReadPreferenceText(file, "orphan", "not in a group"), "not in a group");
    EXPECT_EQ(ReadPreferenceInteger(file, "Missing", 42), 42);
    SelectPreferenceGroup(file, "windows");
    EXPECT_EQ(ReadPreferenceInteger(file, "winmax", 1), 0);
    SelectPreferenceGroup(file, "Report");
    EXPECT_EQ(ReadPreferenceInteger(file, "HTML5", 1), 1);
    ClosePreferences(file);
}

TEST(PreferencesFile, IntegersReadAsTheProgramReadsNumbers)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.file("numbers.prefs");
    WriteBytes(path, "[Config]\r\nWhite = 16777215\r\nWord = black\r\nNegative = -999\r\nLeading = 12px\r\n"
                     "Big = 9000000000\r\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Config");
    EXPECT_EQ(ReadPreferenceInteger(file, "White", 0), 16777215);
    EXPECT_EQ(ReadPreferenceInteger(file, "Word", 5), 0);
    EXPECT_EQ(ReadPreferenceInteger(file, "Negative", 0), -999);
    EXPECT_EQ(ReadPreferenceInteger(file, "Leading", 0), 12);
    EXPECT_EQ(ReadPreferenceInteger(file, "Big", 0), 9000000000LL);
    ClosePreferences(file);
}

TEST(PreferencesFile, FileWithoutTheMarkIsReadAsLatin1AndWrittenBackAsUtf8)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.file("latin1.prefs");
    WriteBytes(path, "[Files]\r\nPlantDataBase = /home/Jos\xE9/plantes.gvb2\r\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Files");
    EXPECT_EQ(ReadPreferenceText(file, "PlantDataBase", ""), "/home/Jos\xC3\xA9/plantes.gvb2");
    WritePreferenceText(file, "PictureLib1", "");
    ASSERT_EQ(ClosePreferences(file), 1);
    EXPECT_EQ(ReadBytes(path),
              kBom + "\r\n[Files]\r\nPlantDataBase = /home/Jos\xC3\xA9/plantes.gvb2\r\nPictureLib1 = \r\n");
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Files");
    EXPECT_EQ(ReadPreferenceText(file, "PlantDataBase", ""), "/home/Jos\xC3\xA9/plantes.gvb2");
    ClosePreferences(file);
}

TEST(PreferencesFile, FileThatWasEmptyGetsTheMarkWhenWritten)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.file("empty.prefs");
    WriteBytes(path, "");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Config");
    WritePreferenceText(file, "Tagline", "Gärten");
    ASSERT_EQ(ClosePreferences(file), 1);
    EXPECT_EQ(ReadBytes(path), kBom + "\r\n[Config]\r\nTagline = Gärten\r\n");
}

TEST(PreferencesFile, ExistingKeysChangeInPlaceNewKeysEndTheirGroupNewGroupsEndTheFile)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.file("order.prefs");
    WriteBytes(path, kBom + "\r\n;first comment\r\n[Config]\r\nToolbar=1\r\n; keep me\r\nStatusbar = 1\r\n"
                            "[Windows]\r\nWinMax = 1\r\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "config");
    WritePreferenceInteger(file, "TOOLBAR", 0);
    WritePreferenceInteger(file, "SmallScreen", 1);
    SelectPreferenceGroup(file, "Report");
    WritePreferenceInteger(file, "HTML5", 0);
    SelectPreferenceGroup(file, "Windows");
    WritePreferenceInteger(file, "MainWinW", 994);
    ASSERT_EQ(ClosePreferences(file), 1);
    EXPECT_EQ(ReadBytes(path), kBom + "\r\n; first comment\r\n[Config]\r\nToolbar = 0\r\n; keep me\r\nStatusbar = 1\r\n"
                                      "SmallScreen = 1\r\n[Windows]\r\nWinMax = 1\r\nMainWinW = 994\r\n[Report]\r\n"
                                      "HTML5 = 0\r\n");
}

TEST(PreferencesFile, UnchangedFileIsNotRewritten)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.file("same.prefs");
    const std::string bytes = "[Config]\r\nToolbar=1\r\nLanguage = English   \r\n";
    WriteBytes(path, bytes);
    const struct stat before = StatOf(path);
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Config");
    WritePreferenceInteger(file, "Toolbar", 1);
    ReadPreferenceText(file, "Language", "");
    ASSERT_EQ(ClosePreferences(file), 1);
    const struct stat after = StatOf(path);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST(PreferencesFile, MissingFileDoesNotOpenAndFailedWriteKeepsTheOldFile)
{
    testsupport::ScratchFolder folder;
    PreferencesFile file;
    EXPECT_EQ(OpenPreferences(file, folder.file("missing.prefs")), 0);
    WritePreferenceInteger(file, "Toolbar", 1);
    EXPECT_EQ(ClosePreferences(file), 1);
    EXPECT_EQ(testsupport::ReadBytes(folder.file("missing.prefs")), "");

    ASSERT_EQ(CreatePreferences(file, folder.file("no such folder/new.prefs")), 1);
    EXPECT_EQ(ClosePreferences(file), 0);
}

}  // namespace
