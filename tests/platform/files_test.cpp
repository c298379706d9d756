// Files and folders: sizes, renaming without and with replacing (also across file systems),
// copying in one step, listing, and "the same file" by device and inode.
#include "platform/files.h"

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

namespace {

// The names in `folder`, sorted, to see that no temporary file was left behind.
std::vector<std::string> Names(const std::string& folder)
{
    // Nothing sorts here: the order is the name order that ListFolder delivers. Subfolders are
    // listed too.
    std::vector<FolderEntry> entries;
    ListFolder(folder, "*", entries);
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name);
    return names;
}

// A folder on another file system than /tmp (/dev/shm), or "" when there is none.
std::string OtherFileSystemFolder(const std::string& than)
{
    struct stat a {};
    struct stat b {};
    // Differing st_dev values mean two file systems, which is what makes a plain rename between
    // the folders impossible. Any failed check leads to "", and the caller then skips its test.
    if (stat(than.c_str(), &a) != 0 || stat("/dev/shm", &b) != 0 || a.st_dev == b.st_dev ||
        access("/dev/shm", W_OK) != 0)
        return std::string();
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal. The caller has to remove the folder.
    char pattern[] = "/dev/shm/platform-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

}  // namespace

TEST(Files, SizeTellsMissingFolderEmptyAndBytes)
{
    ScratchFolder folder;
    WriteBytes(folder / "three", "abc");
    WriteBytes(folder / "empty", "");
    EXPECT_EQ(FileSize(folder / "three"), 3);
    EXPECT_EQ(FileSize(folder / "empty"), 0);
    // A missing file and a folder have their own result codes, so an empty file's 0 can't be
    // mistaken for either. An empty path counts as missing.
    EXPECT_EQ(FileSize(folder / "missing"), FileSizeMissing);
    EXPECT_EQ(FileSize(folder.path()), FileSizeFolder);
    EXPECT_EQ(FileSize(""), FileSizeMissing);
    EXPECT_EQ(FileExists(folder / "empty"), 1);
    EXPECT_EQ(FileExists(folder / "missing"), 0);
}

TEST(Files, DateIsTheModificationTime)
{
    ScratchFolder folder;
    WriteBytes(folder / "dated", "x");
    // The first entry is the access time, the second the modification time. Setting them
    // explicitly allows an exact comparison instead of one against the current time.
    const struct timespec times[2] = {{1362492189, 0}, {1362492189, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / "dated").c_str(), times, 0), 0);
    EXPECT_EQ(FileDate(folder / "dated"), 1362492189);
    EXPECT_EQ(FileDate(folder / "missing"), -1);
}

TEST(Files, DeleteRemovesFilesButNotFolders)
{
    ScratchFolder folder;
    WriteBytes(folder / "old.jpg", "x");
    ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
    EXPECT_EQ(DeleteFile(folder / "old.jpg"), 1);
    EXPECT_EQ(FileExists(folder / "old.jpg"), 0);
    // The second delete finds nothing and reports 0, so a result of 1 means that this call removed
    // the file.
    EXPECT_EQ(DeleteFile(folder / "old.jpg"), 0);
    EXPECT_EQ(DeleteFile(folder / "sub"), 0);
    EXPECT_EQ(FileSize(folder / "sub"), FileSizeFolder);
}

TEST(Files, RenameRefusesToOverwriteAndReplaceOverwrites)
{
    ScratchFolder folder;
    WriteBytes(folder / "new", "new");
    WriteBytes(folder / "target", "old");
    // A refused rename must leave both files as they were, so both contents are read back.
    EXPECT_EQ(RenameFile(folder / "new", folder / "target"), 0);
    EXPECT_EQ(ReadBytes(folder / "target"), "old");
    EXPECT_EQ(ReadBytes(folder / "new"), "new");

    EXPECT_EQ(RenameFile(folder / "new", folder / "moved"), 1);
    EXPECT_EQ(ReadBytes(folder / "moved"), "new");
    EXPECT_EQ(FileExists(folder / "new"), 0);

    EXPECT_EQ(ReplaceFile(folder / "moved", folder / "target"), 1);
    EXPECT_EQ(ReadBytes(folder / "target"), "new");
    // Only the target may remain: the source name is gone and no helper file is left over.
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"target"});
    EXPECT_EQ(RenameFile(folder / "missing", folder / "other"), 0);
    EXPECT_EQ(ReplaceFile(folder / "missing", folder / "target"), 0);
}

TEST(Files, RenameAndReplaceWorkOntoAnotherFileSystem)
{
    ScratchFolder folder;
    const std::string other = OtherFileSystemFolder(folder.path());
    if (other.empty())
        GTEST_SKIP() << "no second writable file system (/dev/shm)";
    WriteBytes(other + "/template.tmp", "language template");
    WriteBytes(folder / "de.lang", "old");
    // rename(2) can't cross file systems, so the bytes have to be copied and the source deleted.
    // The refusal to overwrite must hold on this route too, and the source must survive it for the
    // replace that follows.
    EXPECT_EQ(RenameFile(other + "/template.tmp", folder / "de.lang"), 0);
    EXPECT_EQ(ReplaceFile(other + "/template.tmp", folder / "de.lang"), 1);
    EXPECT_EQ(ReadBytes(folder / "de.lang"), "language template");
    EXPECT_EQ(FileExists(other + "/template.tmp"), 0);

    WriteBytes(other + "/picture.jpg", "jpeg bytes");
    EXPECT_EQ(RenameFile(other + "/picture.jpg", folder / "picture.jpg"), 1);
    EXPECT_EQ(ReadBytes(folder / "picture.jpg"), "jpeg bytes");
    EXPECT_EQ(FileExists(other + "/picture.jpg"), 0);
    // The copying route could leave a partial or temporary file beside the target; the listing
    // would show it.
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"de.lang", "picture.jpg"}));
    // `folder` is a ScratchFolder, but `other` came from mkdtemp and is removed by hand.
    std::filesystem::remove_all(other);
}

TEST(Files, CopyWritesEveryByteAndReplacesTheTargetWhole)
{
    ScratchFolder folder;
    std::string bytes(200000, '\0');
    // Every seventh byte gets a value, for example 7 at index 7 and 1 at index 252, and the others
    // stay zero. A copy that stopped at a zero byte or mixed up its blocks would differ from the
    // source.
    for (size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] = static_cast<char>(i % 251);
    WriteBytes(folder / "source.gvb2", bytes);
    // The target starts out shorter and with other bytes, so the comparison below also proves that
    // nothing of it survives.
    WriteBytes(folder / "copy.gvb2", "an older, shorter file");
    EXPECT_EQ(CopyFile(folder / "source.gvb2", folder / "copy.gvb2"), 1);
    EXPECT_EQ(ReadBytes(folder / "copy.gvb2"), bytes);
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"copy.gvb2", "source.gvb2"}));
}

TEST(Files, FailedCopyLeavesTheTargetAndNoTemporaryFile)
{
    ScratchFolder folder;
    WriteBytes(folder / "target", "keep me");
    ASSERT_EQ(mkdir((folder / "a folder").c_str(), 0755), 0);
    EXPECT_EQ(CopyFile(folder / "missing", folder / "target"), 0);
    // Linux lets a folder be opened for reading and fails only at the read, so this failure can
    // come later than that of a missing source. The target must be untouched in both cases.
    EXPECT_EQ(CopyFile(folder / "a folder", folder / "target"), 0);
    EXPECT_EQ(ReadBytes(folder / "target"), "keep me");
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"a folder", "target"}));
    EXPECT_EQ(CopyFile(folder / "target", folder / "no such folder/target"), 0);
}

TEST(Files, SiblingTempFileIsNewAndBesideTheTarget)
{
    ScratchFolder folder;
    const std::string first = MakeSiblingTempFile(folder / "Florivane.prefs");
    const std::string second = MakeSiblingTempFile(folder / "Florivane.prefs");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    // rfind with position 0 matches only at the start, so the result 0 means that the temporary
    // path begins with the whole target path. It therefore lies in the same folder, where a rename
    // onto the target stays within one file system.
    EXPECT_EQ(first.rfind(folder / "Florivane.prefs", 0), 0u);
    // The file already exists and is empty, so its name is taken; that is why the second call has
    // to find another.
    EXPECT_EQ(FileSize(first), 0);
    EXPECT_EQ(MakeSiblingTempFile(folder / "missing folder/x"), "");
}

TEST(Files, CreateFolderAcceptsAnExistingFolderButNotAFile)
{
    ScratchFolder folder;
    EXPECT_EQ(CreateFolder(folder / "report_files"), 1);
    EXPECT_EQ(FileSize(folder / "report_files"), FileSizeFolder);
    // Creating a folder that exists counts as success, so callers need no check beforehand. A
    // plain file of that name does not, nor is a missing parent created.
    EXPECT_EQ(CreateFolder(folder / "report_files"), 1);
    WriteBytes(folder / "plain", "x");
    EXPECT_EQ(CreateFolder(folder / "plain"), 0);
    EXPECT_EQ(CreateFolder(folder / "missing/child"), 0);
}

TEST(Files, ListFolderMatchesPatternsIgnoringCaseInNameOrder)
{
    ScratchFolder folder;
    WriteBytes(folder / "b.lang", "12345");
    WriteBytes(folder / "A.LANG", "");
    WriteBytes(folder / "c.txt", "x");
    ASSERT_EQ(mkdir((folder / "d.lang").c_str(), 0755), 0);
    std::vector<FolderEntry> entries;
    // The count includes the folder d.lang, since the pattern looks at names and not at kinds. It
    // is asserted because the lines below index the entries.
    ASSERT_EQ(ListFolder(folder.path(), "*.lang", entries), 3);
    EXPECT_EQ(entries[0].name, "A.LANG");
    EXPECT_EQ(entries[1].name, "b.lang");
    EXPECT_EQ(entries[1].size, 5);
    EXPECT_EQ(entries[1].isFolder, 0);
    EXPECT_EQ(entries[2].name, "d.lang");
    EXPECT_EQ(entries[2].isFolder, 1);
    // An empty pattern matches everything, here three files and one folder, and a trailing slash
    // on the folder does no harm.
    EXPECT_EQ(ListFolder(folder.path() + "/", "", entries), 4);
    EXPECT_EQ(ListFolder(folder / "missing", "*", entries), -1);
    // The vector still held four entries from the call before, so a failed listing has to clear
    // it.
    EXPECT_TRUE(entries.empty());
}

TEST(Files, SameFileIsToldByDeviceAndInodeNotBySpelling)
{
    ScratchFolder folder;
    ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
    WriteBytes(folder / "Florivane.gvb2", "database");
    WriteBytes(folder / "copy.gvb2", "database");
    // A hard link is a second name for the same inode, and a symbolic link leads to it when
    // followed. copy.gvb2 has equal bytes but an inode of its own, so it counts as another file.
    ASSERT_EQ(link((folder / "Florivane.gvb2").c_str(), (folder / "hard.gvb2").c_str()), 0);
    ASSERT_EQ(symlink((folder / "Florivane.gvb2").c_str(), (folder / "soft.gvb2").c_str()), 0);
    const std::string original = folder / "Florivane.gvb2";
    struct Case {
        std::string other;
        int same;
    };
    const Case cases[] = {
        {folder / "hard.gvb2", 1},
        {folder / "soft.gvb2", 1},
        {folder / "sub/../Florivane.gvb2", 1},
        {folder.path() + "/./Florivane.gvb2", 1},
        {folder.path() + "//Florivane.gvb2", 1},
        {folder / "copy.gvb2", 0},
        {folder / "missing.gvb2", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameFile(original, c.other), c.same) << c.other;
    // Equal spelling is not enough: without a file there is no device and inode to compare, and
    // the answer is 0.
    EXPECT_EQ(IsSameFile(folder / "missing", folder / "missing"), 0);
}
