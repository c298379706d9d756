// Settings folders from the environment, the program's own file and folder, and the system's
// temporary folder.
#include "platform/special_folders.h"

#include "support/environment.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using namespace platform;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;

namespace {

struct FolderCase {
    const char* variable;  // nullptr: unset
    const char* expected;
};

}  // namespace

TEST(SpecialFolders, UserConfigFolderFollowsXdgConfigHomeOrHome)
{
    // HOME is fixed so that the fallback folder is the same on every machine.
    ScopedEnvironment home("HOME", "/home/gardener");
    // A relative, empty or unset value falls back to .config below HOME. A slash at the end is
    // added when missing and not doubled when present.
    const FolderCase cases[] = {
        {"/srv/config", "/srv/config/"},
        {"/srv/config/", "/srv/config/"},
        {"relative/config", "/home/gardener/.config/"},
        {"", "/home/gardener/.config/"},
        {nullptr, "/home/gardener/.config/"},
    };
    for (const FolderCase& c : cases) {
        ScopedEnvironment configHome("XDG_CONFIG_HOME", c.variable);
        EXPECT_EQ(UserConfigFolder(), c.expected) << (c.variable ? c.variable : "(unset)");
    }
}

TEST(SpecialFolders, CommonConfigFolderIsTheFirstAbsoluteXdgConfigDir)
{
    // The list is separated by colons, and entries that are not absolute are passed over:
    // "relative:/usr/share/xdg" gives its second entry, and ":/second" starts with an empty entry
    // that is skipped too. With no usable entry the result is /etc/xdg/.
    const FolderCase cases[] = {
        {"/opt/xdg:/etc/xdg", "/opt/xdg/"},
        {"/opt/xdg/", "/opt/xdg/"},
        {"relative:/usr/share/xdg", "/usr/share/xdg/"},
        {":/second", "/second/"},
        {"", "/etc/xdg/"},
        {nullptr, "/etc/xdg/"},
    };
    for (const FolderCase& c : cases) {
        ScopedEnvironment configDirs("XDG_CONFIG_DIRS", c.variable);
        EXPECT_EQ(CommonConfigFolder(), c.expected) << (c.variable ? c.variable : "(unset)");
    }
}

TEST(SpecialFolders, ProgramFolderHoldsTheRunningProgram)
{
    char resolved[PATH_MAX];
    ASSERT_NE(realpath("/proc/self/exe", resolved), nullptr);
    EXPECT_EQ(ProgramFile(), resolved);
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // Depends on the test program being built under the name test_platform. The sum also shows
    // that folder and file name join without another slash.
    EXPECT_EQ(folder + "test_platform", ProgramFile());
}

TEST(SpecialFolders, SystemTempFolderIsTmpdirWhenItIsAFolder)
{
    ScratchFolder temp;
    // Kept in a named string because the cases hold bare pointers into it, which must stay valid
    // through the loop.
    const std::string withSlash = temp.path() + "/";
    // TMPDIR counts only when it is absolute and names an existing folder; otherwise the answer is
    // /tmp/.
    const FolderCase cases[] = {
        {temp.path().c_str(), withSlash.c_str()},
        {withSlash.c_str(), withSlash.c_str()},
        {"/no/such/folder", "/tmp/"},
        {"relative", "/tmp/"},
        {nullptr, "/tmp/"},
    };
    for (const FolderCase& c : cases) {
        ScopedEnvironment tmpdir("TMPDIR", c.variable);
        EXPECT_EQ(SystemTempFolder(), c.expected) << (c.variable ? c.variable : "(unset)");
    }
}
