// Settings-style files: the bytes the program writes, reading back in both encodings, names in
// any letter case, where new keys and groups go, and files left alone when nothing changed.
#include "database/database_test_support.h"
#include "frame/preferences_file.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

namespace {

using dbtest::ReadBytes;
using dbtest::WriteBytes;

// The UTF-8 byte order mark. Tests put it in front of input that is to be read as UTF-8 and expect
// it at the start of what the program writes; text without it is read as Latin-1.
const std::string kBom = "\xEF\xBB\xBF";

struct stat StatOf(const std::string& path)
{
    // stat follows symbolic links, so a link's path gives the file behind it, and the link test
    // below has to call lstat to see the link itself. Starting from zeros keeps the result defined
    // when the call fills nothing in.
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

TEST(PreferencesFile, WrittenFileHasTheMarkAnEmptyLineCrLfAndSpacedEquals)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("Florivane.prefs");
    PreferencesFile file;
    // Creating gives 1 even for a path that cannot be written, as the missing-folder case further
    // down shows. It is the result of ClosePreferences that tells whether the bytes reached the
    // disk.
    ASSERT_EQ(CreatePreferences(file, path), 1);
    SelectPreferenceGroup(file, "Files");
    WritePreferenceText(file, "PlantDataBase", "Florivane.gvb2");
    SelectPreferenceGroup(file, "Config");
    WritePreferenceInteger(file, "StartTab", 2);
    WritePreferenceInteger(file, "DataBackColour", 13565439);
    ASSERT_EQ(ClosePreferences(file), 1);

    EXPECT_EQ(ReadBytes(path), kBom + "\r\n[Files]\r\nPlantDataBase = Florivane.gvb2\r\n[Config]\r\nStartTab = 2\r\n"
                                      "DataBackColour = 13565439\r\n");
    // The same start of the file seen by an outside tool, so that the check does not rest on
    // ReadBytes alone. The 26 bytes are 3 for the mark, 2 for the empty line, 7 for "[Files]", 2
    // for its line end and 12 for "PlantDataBas".
    EXPECT_EQ(dbtest::RunCommand("head -c 26 " + dbtest::ShellQuote(path) + " | xxd -p"),
              "efbbbf0d0a5b46696c65735d0d0a506c616e7444617461426173\n");
}

TEST(PreferencesFile, ReadsNamesInAnyCaseSpacesAroundEqualsAndEveryLineEnd)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("mixed.prefs");
    // The text mixes CR LF, a lone CR after the Deutsch line and lone LFs, so each of them has to
    // end a line. It also holds a key ahead of the first group, words after a closing bracket, a
    // group name with no closing bracket and a second [Config] whose StartTab differs.
    WriteBytes(path, kBom + "orphan = 1\r\n  ; a comment\n[config]  trailing words\r\n\tstarttab=2\r\n"
                            "Language =   Deutsch \t\rEmpty =\n[Windows\nWinMax = 0\n\n\n[Config]\nStartTab = 9\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "CONFIG");
    EXPECT_EQ(ReadPreferenceInteger(file, "StartTab", -1), 2);  // the first group and key of the name win
    // The spaces before the value and the space and tab after it are cut off.
    EXPECT_EQ(ReadPreferenceText(file, "LANGUAGE", "English"), "Deutsch");
    // A key with nothing after its equals sign is present with an empty value; the default is for
    // keys that are absent.
    EXPECT_EQ(ReadPreferenceText(file, "Empty", "default"), "");
    EXPECT_EQ(ReadPreferenceText(file, "orphan", "not in a group"), "not in a group");
    EXPECT_EQ(ReadPreferenceInteger(file, "Missing", 42), 42);
    SelectPreferenceGroup(file, "windows");
    EXPECT_EQ(ReadPreferenceInteger(file, "winmax", 1), 0);
    // Selecting a group the file does not have is allowed, and the read then gives the caller's
    // default.
    SelectPreferenceGroup(file, "Report");
    EXPECT_EQ(ReadPreferenceInteger(file, "HTML5", 1), 1);
    ClosePreferences(file);
}

TEST(PreferencesFile, IntegersReadAsTheProgramReadsNumbers)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("numbers.prefs");
    WriteBytes(path, "[Config]\r\nWhite = 16777215\r\nWord = black\r\nNegative = -999\r\nLeading = 12px\r\n"
                     "Big = 9000000000\r\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Config");
    EXPECT_EQ(ReadPreferenceInteger(file, "White", 0), 16777215);
    // The key exists, so the default of 5 is not used; text that does not start with a number
    // counts as 0. In the same way "12px" below gives 12, the digits up to the first letter.
    EXPECT_EQ(ReadPreferenceInteger(file, "Word", 5), 0);
    EXPECT_EQ(ReadPreferenceInteger(file, "Negative", 0), -999);
    EXPECT_EQ(ReadPreferenceInteger(file, "Leading", 0), 12);
    // 9000000000 is above 4294967295, the largest unsigned 32-bit number, so this fails if the
    // value passes through a 32-bit type.
    EXPECT_EQ(ReadPreferenceInteger(file, "Big", 0), 9000000000LL);
    ClosePreferences(file);
}

TEST(PreferencesFile, FileWithoutTheMarkIsReadAsLatin1AndWrittenBackAsUtf8)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("latin1.prefs");
    // The byte E9 is an accented e in Latin-1 and becomes the two bytes C3 A9 in UTF-8.
    WriteBytes(path, "[Files]\r\nPlantDataBase = /home/Jos\xE9/plantes.gvb2\r\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Files");
    EXPECT_EQ(ReadPreferenceText(file, "PlantDataBase", ""), "/home/Jos\xC3\xA9/plantes.gvb2");
    // Adding a key makes the file count as changed. Without a change the close would write
    // nothing, and the path would stay in Latin-1 on disk.
    WritePreferenceText(file, "PictureLib1", "");
    ASSERT_EQ(ClosePreferences(file), 1);
    EXPECT_EQ(ReadBytes(path),
              kBom + "\r\n[Files]\r\nPlantDataBase = /home/Jos\xC3\xA9/plantes.gvb2\r\nPictureLib1 = \r\n");
    // The second reading finds the mark and must take C3 A9 as it stands. Converting it from
    // Latin-1 again would turn the two bytes into four.
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Files");
    EXPECT_EQ(ReadPreferenceText(file, "PlantDataBase", ""), "/home/Jos\xC3\xA9/plantes.gvb2");
    ClosePreferences(file);
}

TEST(PreferencesFile, FileThatWasEmptyGetsTheMarkWhenWritten)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("empty.prefs");
    WriteBytes(path, "");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Config");
    // The value is handed over as UTF-8 and must arrive on disk byte for byte, although the file
    // had no mark when it was opened.
    WritePreferenceText(file, "Tagline", "Gärten");
    ASSERT_EQ(ClosePreferences(file), 1);
    EXPECT_EQ(ReadBytes(path), kBom + "\r\n[Config]\r\nTagline = Gärten\r\n");
}

TEST(PreferencesFile, ExistingKeysChangeInPlaceNewKeysEndTheirGroupNewGroupsEndTheFile)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("order.prefs");
    WriteBytes(path, kBom + "\r\n;first comment\r\n[Config]\r\nToolbar=1\r\n; keep me\r\nStatusbar = 1\r\n"
                            "[Windows]\r\nWinMax = 1\r\n");
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "config");
    // The key is found whatever its letter case, and the file's own spelling stays: the result has
    // "Toolbar", not "TOOLBAR".
    WritePreferenceInteger(file, "TOOLBAR", 0);
    WritePreferenceInteger(file, "SmallScreen", 1);
    // Report is written before Windows is selected, yet its group must come after [Windows],
    // because a new group goes to the end of the file while MainWinW joins the group that is
    // already there.
    SelectPreferenceGroup(file, "Report");
    WritePreferenceInteger(file, "HTML5", 0);
    SelectPreferenceGroup(file, "Windows");
    WritePreferenceInteger(file, "MainWinW", 994);
    ASSERT_EQ(ClosePreferences(file), 1);
    // Lines nobody set are tidied as well once the file is rewritten: ";first comment" gains a
    // space after the semicolon. Comments keep their places between the keys.
    EXPECT_EQ(ReadBytes(path), kBom + "\r\n; first comment\r\n[Config]\r\nToolbar = 0\r\n; keep me\r\nStatusbar = 1\r\n"
                                      "SmallScreen = 1\r\n[Windows]\r\nWinMax = 1\r\nMainWinW = 994\r\n[Report]\r\n"
                                      "HTML5 = 0\r\n");
}

TEST(PreferencesFile, UnchangedFileIsNotRewritten)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("same.prefs");
    // A rewrite would show in these bytes: it would add the mark and the empty line and put spaces
    // around the first equals sign.
    const std::string bytes = "[Config]\r\nToolbar=1\r\nLanguage = English   \r\n";
    WriteBytes(path, bytes);
    const struct stat before = StatOf(path);
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, path), 1);
    SelectPreferenceGroup(file, "Config");
    // Writing the value a key already has does not count as a change.
    WritePreferenceInteger(file, "Toolbar", 1);
    ReadPreferenceText(file, "Language", "");
    ASSERT_EQ(ClosePreferences(file), 1);
    const struct stat after = StatOf(path);
    EXPECT_EQ(ReadBytes(path), bytes);
    // A new inode would mean the file was replaced, a new time that it was written in place. The
    // nanoseconds matter because the whole test can run within one second.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST(PreferencesFile, MissingFileDoesNotOpenAndFailedWriteKeepsTheOldFile)
{
    dbtest::ScratchFolder folder;
    PreferencesFile file;
    EXPECT_EQ(OpenPreferences(file, folder.file("missing.prefs")), 0);
    // With nothing open, a write is accepted and dropped: the close still gives 1, and no bytes
    // may turn up at the path.
    WritePreferenceInteger(file, "Toolbar", 1);
    EXPECT_EQ(ClosePreferences(file), 1);
    EXPECT_EQ(dbtest::ReadBytes(folder.file("missing.prefs")), "");

    ASSERT_EQ(CreatePreferences(file, folder.file("no such folder/new.prefs")), 1);
    EXPECT_EQ(ClosePreferences(file), 0);
}

// The names in `folder`, without "." and "..".
std::set<std::string> FolderNames(const std::string& folder)
{
    // A set makes the comparison independent of the order in which readdir returns the names. A
    // folder that cannot be opened gives an empty set.
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

// Opens the settings-style file at `path`, sets Config/Toolbar to 0 and closes it; returns what
// ClosePreferences returned.
int ChangeToolbarKey(const std::string& path)
{
    PreferencesFile file;
    // -1 keeps a failed open apart from the 0 of a failed close. The read-only test expects 0,
    // which shows that the file did open and only the writing was refused.
    if (!OpenPreferences(file, path))
        return -1;
    SelectPreferenceGroup(file, "Config");
    WritePreferenceInteger(file, "Toolbar", 0);
    return ClosePreferences(file);
}

// The exact bytes before and after ChangeToolbarKey. The input has no mark, so the rewrite adds
// the mark and the empty line besides changing the value.
const std::string kBefore = "[Config]\r\nToolbar = 1\r\n";
const std::string kAfter = kBom + "\r\n[Config]\r\nToolbar = 0\r\n";

// Sets the process's mask for new files for one test.
class ScopedUmask {
public:
    // umask sets the new mask and returns the one before it, so a single call both saves and sets.
    // The mask belongs to the whole process, hence the destructor puts it back for the tests that
    // follow.
    explicit ScopedUmask(mode_t mask) : saved_(umask(mask)) {}
    ~ScopedUmask() { umask(saved_); }

private:
    mode_t saved_;
};

// Reads Config/Toolbar of the file at `path` (-1 when it does not open).
std::int64_t ReadToolbarKey(const std::string& path)
{
    PreferencesFile file;
    if (!OpenPreferences(file, path))
        return -1;
    SelectPreferenceGroup(file, "Config");
    const std::int64_t value = ReadPreferenceInteger(file, "Toolbar", -1);
    ClosePreferences(file);
    return value;
}

TEST(PreferencesSnapshot, HeldFileServesItsOpensUntilItChangesOnDiskOrIsReleased)
{
    dbtest::ScratchFolder folder;
    const std::string path = folder.file("Florivane.prefs");
    const std::string other = folder.file("other.prefs");
    WriteBytes(path, kBefore);
    WriteBytes(other, kBefore);
    // The count is compared with its value at the start, so reads made by earlier tests do not
    // matter. From there it goes to 1 for the hold, 2 for the overlapping open, 3 for the other
    // file, 4 for the outside change and 5 after the release.
    const int start = PreferencesFileReads();
    ASSERT_EQ(HoldPreferencesSnapshot(path), 1);
    // Holding the same file again succeeds without another read; the count of 1 below covers both
    // holds and all three opens.
    EXPECT_EQ(HoldPreferencesSnapshot(path), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadToolbarKey(path), 1);
    EXPECT_EQ(PreferencesFileReads() - start, 1);

    // A write goes to disk and is what later opens see, without reading the file back.
    EXPECT_EQ(ChangeToolbarKey(path), 1);
    EXPECT_EQ(ReadBytes(path), kAfter);
    EXPECT_EQ(ReadToolbarKey(path), 0);
    EXPECT_EQ(PreferencesFileReads() - start, 1);

    // A second open while the first still has the lines reads the file; both give the lines back.
    PreferencesFile first, second;
    ASSERT_EQ(OpenPreferences(first, path), 1);
    ASSERT_EQ(OpenPreferences(second, path), 1);
    EXPECT_EQ(PreferencesFileReads() - start, 2);
    for (PreferencesFile* open : {&first, &second}) {
        SelectPreferenceGroup(*open, "Config");
        EXPECT_EQ(ReadPreferenceInteger(*open, "Toolbar", -1), 0);
    }
    ClosePreferences(second);
    ClosePreferences(first);
    // Whichever of the two was closed last, the next open is served without a further read.
    EXPECT_EQ(ReadToolbarKey(path), 0);
    EXPECT_EQ(PreferencesFileReads() - start, 2);

    // Another file is read from disk as ever.
    EXPECT_EQ(ReadToolbarKey(other), 1);
    EXPECT_EQ(PreferencesFileReads() - start, 3);

    // A change made outside the program is read.
    WriteBytes(path, "[Config]\r\nToolbar = 7\r\nStatusbar = 0\r\n");
    EXPECT_EQ(ReadToolbarKey(path), 7);
    EXPECT_EQ(PreferencesFileReads() - start, 4);

    ReleasePreferencesSnapshot();
    EXPECT_EQ(ReadToolbarKey(path), 7);
    EXPECT_EQ(PreferencesFileReads() - start, 5);
    EXPECT_EQ(HoldPreferencesSnapshot(folder.file("missing.prefs")), 0);
}

struct ModeCase {
    mode_t mode;
};

const ModeCase kKeptModes[] = {{0600}, {0640}, {0664}, {0666}};

TEST(PreferencesFileWriting, ReplacedFileKeepsItsModeAndOwnerAndLeavesNoTemporaryFile)
{
    // With this mask a file made with mode 0666 ends up as 0644. None of the modes in the table is
    // 0644, so each row passes only if the old file's mode is carried over on purpose.
    const ScopedUmask mask(022);
    // Only the system administrator can give a file to another user; others keep their own.
    const uid_t owner = geteuid() == 0 ? 4321 : geteuid();
    const gid_t group = geteuid() == 0 ? 4322 : getegid();
    for (const ModeCase& c : kKeptModes) {
        dbtest::ScratchFolder folder;
        const std::string path = folder.file("Florivane.prefs");
        WriteBytes(path, kBefore);
        ASSERT_EQ(chown(path.c_str(), owner, group), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        const struct stat before = StatOf(path);
        EXPECT_EQ(ChangeToolbarKey(path), 1) << std::oct << c.mode;
        const struct stat after = StatOf(path);
        EXPECT_EQ(ReadBytes(path), kAfter);
        // 07777 drops the file type bits from st_mode and keeps the permission, set-id and sticky
        // bits.
        EXPECT_EQ(after.st_mode & 07777, c.mode) << std::oct << c.mode;
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
        EXPECT_NE(after.st_ino, before.st_ino) << "written to a new file that took the old one's place";
        EXPECT_EQ(FolderNames(folder.path()), std::set<std::string>{"Florivane.prefs"});
    }
}

TEST(PreferencesFileWriting, LinkedFileIsWrittenThroughTheLinkWhichStays)
{
    dbtest::ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.file("real").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(folder.file("program").c_str(), 0755), 0);
    const std::string real = folder.file("real/Florivane.prefs");
    const std::string link = folder.file("program/Florivane.prefs");
    WriteBytes(real, kBefore);
    ASSERT_EQ(chmod(real.c_str(), 0600), 0);
    // The target is relative and counts from the folder of the link, "program", not from the
    // working directory, so the writer has to resolve it from there.
    ASSERT_EQ(symlink("../real/Florivane.prefs", link.c_str()), 0);

    EXPECT_EQ(ChangeToolbarKey(link), 1);
    struct stat linkInfo {};
    // Renaming a new file onto the link's path would leave an ordinary file here and the old bytes
    // in "real".
    ASSERT_EQ(lstat(link.c_str(), &linkInfo), 0);
    EXPECT_TRUE(S_ISLNK(linkInfo.st_mode));
    EXPECT_EQ(ReadBytes(real), kAfter);
    EXPECT_EQ(StatOf(real).st_mode & 07777, 0600u);
}

TEST(PreferencesFileWriting, FileInReadOnlyFolderOrWithTwoNamesIsWrittenInPlace)
{
    dbtest::ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.file("locked").c_str(), 0755), 0);
    const std::string locked = folder.file("locked/Florivane.prefs");
    WriteBytes(locked, kBefore);
    // Without write permission on the folder no file can be made or renamed in it, while the file
    // inside can still be written. That leaves writing in place as the only way.
    ASSERT_EQ(chmod(folder.file("locked").c_str(), 0555), 0);
    const std::string twice = folder.file("twice.prefs");
    WriteBytes(twice, kBefore);
    // Both names lead to one inode. Replacing the file under one name would split them and leave
    // the old bytes under the other.
    ASSERT_EQ(link(twice.c_str(), folder.file("other name.prefs").c_str()), 0);

    for (const std::string& path : {locked, twice}) {
        const struct stat before = StatOf(path);
        EXPECT_EQ(ChangeToolbarKey(path), 1) << path;
        EXPECT_EQ(ReadBytes(path), kAfter) << path;
        EXPECT_EQ(StatOf(path).st_ino, before.st_ino) << path;
    }
    EXPECT_EQ(FolderNames(folder.file("locked")), std::set<std::string>{"Florivane.prefs"});
    EXPECT_EQ(ReadBytes(folder.file("other name.prefs")), kAfter);
    // Deleting an entry needs write permission on its folder, so it is given back before the
    // scratch folder goes away.
    chmod(folder.file("locked").c_str(), 0755);
}

TEST(PreferencesFileWriting, ReadOnlyFileGetsNothing)
{
    dbtest::ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.file("locked").c_str(), 0755), 0);
    const std::string inOpenFolder = folder.file("Florivane.prefs");
    const std::string inLockedFolder = folder.file("locked/Florivane.prefs");
    WriteBytes(inOpenFolder, kBefore);
    WriteBytes(inLockedFolder, kBefore);
    // Replacing a file by renaming needs permission on the folder only, so in the open folder a
    // replacement could succeed in spite of this mode. The test asks that the file's own read-only
    // mode decides.
    ASSERT_EQ(chmod(inOpenFolder.c_str(), 0444), 0);
    ASSERT_EQ(chmod(inLockedFolder.c_str(), 0444), 0);
    // The folder is locked last, since the file inside could not be made afterwards.
    ASSERT_EQ(chmod(folder.file("locked").c_str(), 0555), 0);

    for (const std::string& path : {inOpenFolder, inLockedFolder}) {
        const struct stat before = StatOf(path);
        EXPECT_EQ(ChangeToolbarKey(path), 0) << path;
        EXPECT_EQ(ReadBytes(path), kBefore) << path;
        EXPECT_EQ(StatOf(path).st_ino, before.st_ino) << path;
        EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u) << path;
    }
    EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string>{"Florivane.prefs", "locked"}));
    chmod(folder.file("locked").c_str(), 0755);
}

}  // namespace
