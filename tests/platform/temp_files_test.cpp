// The private temporary folder and its exclusively created "cb…" files.
#include "platform/temp_files.h"

#include "platform/special_folders.h"

#include "support/environment.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;

namespace {

// A fresh system temporary folder (TMPDIR) for each test.
class TempFilesTest : public ::testing::Test {
protected:
    ScratchFolder systemTemp;
    // Has to follow systemTemp, whose path it reads while the fields are being built.
    ScopedEnvironment tmpdir{"TMPDIR", systemTemp.path().c_str()};

    // The private folder's expected path.
    std::string PrivateFolder() const
    {
        // The name joins the test program's name and the effective user id: for user 1000 the
        // folder is "test_platform-1000/".
        return systemTemp / ("test_platform-" + std::to_string(geteuid())) + "/";
    }
};

}  // namespace

TEST_F(TempFilesTest, PrivateFolderIsMadeForThisUserAlone)
{
    const std::string folder = TempFolder();
    ASSERT_EQ(folder, PrivateFolder());
    struct stat info {};
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask 07777 takes in the set-id and sticky bits as well, so none of them may be set
    // either.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST_F(TempFilesTest, OpenedUpFolderIsMadePrivateAgain)
{
    const std::string folder = PrivateFolder();
    ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
    // mkdir reduces its mode by the umask (0777 becomes 0755 under 022), while chmod does not.
    // Only this call really opens the folder to everybody.
    chmod(folder.c_str(), 0777);
    EXPECT_EQ(TempFolder(), folder);
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST_F(TempFilesTest, LinkInPlaceOfTheFolderIsRefused)
{
    ScratchFolder elsewhere;
    std::string folder = PrivateFolder();
    // The link needs a path without the final slash, because symlink cannot create a name that
    // ends in one.
    folder.pop_back();
    ASSERT_EQ(symlink(elsewhere.path().c_str(), folder.c_str()), 0);
    EXPECT_EQ(TempFolder(), "");
    // MakeTempFile has to fail along with the folder, or its file would land wherever the link
    // points.
    EXPECT_EQ(MakeTempFile("jpg"), "");
}

TEST_F(TempFilesTest, FolderOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    std::string folder = PrivateFolder();
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The folder has the right name and mode, so its owner is the only reason left to refuse it.
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_EQ(TempFolder(), "");
    EXPECT_EQ(MakeTempFile("tmp"), "");
}

TEST_F(TempFilesTest, TempFilesAreNewPrivateFilesWithCbNames)
{
    const std::regex name("cb[0-9]+\\.jpg");
    std::set<std::string> made;
    for (int i = 0; i < 40; ++i) {
        const std::string path = MakeTempFile("jpg");
        // rfind with start 0 can match only at the beginning, so this tests that the path starts
        // with the private folder.
        ASSERT_EQ(path.rfind(PrivateFolder(), 0), 0u) << path;
        EXPECT_TRUE(std::regex_match(path.substr(PrivateFolder().size()), name)) << path;
        struct stat info {};
        ASSERT_EQ(lstat(path.c_str(), &info), 0) << path;
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_size, 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        made.insert(path);
    }
    // The set drops duplicates, so 40 entries mean that no name was given out twice. The files
    // stay on disk meanwhile, so each new name has to avoid all the earlier ones.
    EXPECT_EQ(made.size(), 40u);
}

TEST_F(TempFilesTest, ExtensionWithAFolderIsRefused)
{
    // Joined to a file name, this extension would lead out of the private folder.
    EXPECT_EQ(MakeTempFile("../../evil"), "");
    const std::string path = MakeTempFile("tmp");
    EXPECT_EQ(path.substr(path.size() - 4), ".tmp");
}
