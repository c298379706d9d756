// Handing files and addresses to the desktop's opener: one argument exactly as meant, files only
// as documents, launchers refused until the user agrees, and no child left behind.
#include "platform/system_open.h"

#include "platform/clock.h"
#include "platform/special_folders.h"

#include "support/environment.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::ReadBytes;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

namespace {

// A stand-in opener on PATH that writes each argument it gets as "[argument]" lines into a
// record file, so a test sees exactly what the desktop's opener would have been given.
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(mkdir((folder / "bin").c_str(), 0755), 0);
        // The arguments go into a ".part" file that is then renamed. A rename within one folder
        // happens in one step, so a test that sees the record file sees all of its lines.
        WriteBytes(folder / "bin/xdg-open",
                      "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" + record() +
                          ".part\"\nmv \"" + record() + ".part\" \"" + record() + "\"\n");
        chmod((folder / "bin/xdg-open").c_str(), 0755);
    }

    // The record file of the stand-in opener.
    std::string record() const { return folder / "opened"; }

    // What the opener was given, waiting up to five seconds for it; "" when it never ran.
    std::string WaitForOpened()
    {
        // The record stays in place after it is read. A test that opens something twice has to
        // remove it in between, or the second wait returns the first result at once.
        for (int waited = 0; waited < 5000; waited += 20) {
            if (access(record().c_str(), F_OK) == 0)
                return ReadBytes(record());
            SleepMilliseconds(20);
        }
        return std::string();
    }

    // 1 when the opener never ran within a short wait.
    int NothingOpened()
    {
        // The opener runs on its own, so a wrong start would show up only after a moment. An older
        // record also counts as opened, so it must be removed before this check.
        SleepMilliseconds(150);
        return access(record().c_str(), F_OK) != 0 ? 1 : 0;
    }

    ScratchFolder folder;
    std::string searchPath = folder.path() + "/bin:/usr/bin:/bin";
    // Fields are built in the order they are declared, so folder and searchPath have to stand
    // above this one, which reads searchPath. PATH is thus already changed when SetUp runs.
    ScopedEnvironment path{"PATH", searchPath.c_str()};
};

}  // namespace

TEST_F(OpenerTest, WebAndMailAddressesReachTheOpenerAsOneArgument)
{
    // Blanks, "&", ";" and "$HOME" would split or change the address if a shell saw it. The last
    // entry shows that the scheme matches in capitals and that the text is passed on unchanged.
    const char* const addresses[] = {
        "http://example.invalid/plants?a=1&b=2 3;rm -rf x",
        "mailto:gardener@example.invalid?subject=Roses",
        "HTTPS://Example.invalid/$HOME",
    };
    for (const char* address : addresses) {
        std::remove(record().c_str());
        EXPECT_EQ(OpenAddressWithSystem(address), OpenStarted) << address;
        EXPECT_EQ(WaitForOpened(), std::string("[") + address + "]\n") << address;
    }
}

TEST_F(OpenerTest, FileAddressesAndTextsWithoutSchemeAreRefused)
{
    // Covered here are the file scheme in both cases, a text without a scheme, one that the opener
    // could read as an option, an empty text, an empty scheme, and a scheme starting with a digit,
    // which the URI syntax does not allow.
    for (const char* address : {"file:///etc/passwd", "FILE:/tmp/x.desktop", "www.example.invalid",
                                "-help", "", ":nothing", "1http://x"}) {
        EXPECT_EQ(OpenAddressWithSystem(address), OpenFailed) << address;
    }
    // One check after the loop is enough, since a start by any of the texts would have left a
    // record.
    EXPECT_EQ(NothingOpened(), 1);
}

TEST_F(OpenerTest, DocumentIsOpenedByItsAbsolutePath)
{
    const std::string report = folder / "report 1.html";
    WriteBytes(report, "<html></html>");
    EXPECT_EQ(OpenFileWithSystem(report), OpenStarted);
    EXPECT_EQ(WaitForOpened(), "[" + report + "]\n");
}

TEST_F(OpenerTest, DocumentIsOpenedByItsFileAddressWhileLaunchersAndOtherAddressesAreRefused)
{
    const std::string report = folder / "report 1.html";
    WriteBytes(report, "<html></html>");
    // The blank of the file name is written as %20 here. The opener has to receive this address as
    // it is, not the path and not a decoded form.
    const std::string address = "file://" + folder.path() + "/report%201.html";
    EXPECT_EQ(OpenFileAddressWithSystem(report, address), OpenStarted);
    EXPECT_EQ(WaitForOpened(), "[" + address + "]\n");

    // Clears the record of the successful open, which NothingOpened below would otherwise report.
    std::remove(record().c_str());
    const std::string launcher = folder / "report.desktop";
    WriteBytes(launcher, "[Desktop Entry]\n");
    EXPECT_EQ(OpenFileAddressWithSystem(launcher, "file://" + launcher), OpenAsksFirst);
    // The document exists and may be opened, so the refusal comes from the address alone, which is
    // no file address.
    EXPECT_EQ(OpenFileAddressWithSystem(report, "http://example.invalid/"), OpenFailed);
    EXPECT_EQ(OpenFileAddressWithSystem(folder / "missing.html", "file://" + folder / "missing.html"), OpenFailed);
    EXPECT_EQ(NothingOpened(), 1);
}

TEST_F(OpenerTest, FolderIsOpenedAlthoughItCarriesExecuteBits)
{
    // On a folder the execute bits mean permission to enter it, so they must not make it count as
    // a program.
    EXPECT_EQ(IsLaunchableFile(folder.path()), 0);
    EXPECT_EQ(OpenFileWithSystem(folder.path()), OpenStarted);
    EXPECT_EQ(WaitForOpened(), "[" + folder.path() + "]\n");
}

TEST_F(OpenerTest, LaunchableFilesAskFirstAndOpenOnlyWhenConfirmed)
{
    struct Case {
        const char* name;
        mode_t mode;
    };
    // The first three are launchable through an execute bit, where the owner's alone is enough
    // (0744). The last three have no such bit and are recognised by their ending, in capitals or
    // not.
    const Case cases[] = {
        {"tool", 0755},           {"script.sh", 0700},  {"notes.txt", 0744},
        {"garden.desktop", 0644}, {"Setup.EXE", 0644},  {"run.Bat", 0600},
    };
    for (const Case& c : cases) {
        const std::string file = folder / c.name;
        WriteBytes(file, "#!/bin/sh\n");
        chmod(file.c_str(), c.mode);
        EXPECT_EQ(IsLaunchableFile(file), 1) << c.name;
        EXPECT_EQ(OpenFileWithSystem(file), OpenAsksFirst) << c.name;
    }
    EXPECT_EQ(NothingOpened(), 1);

    // The file is still there from the loop. The same launcher that was held back above is opened
    // once the second argument is 1.
    const std::string launcher = folder / "garden.desktop";
    EXPECT_EQ(OpenFileWithSystem(launcher, 1), OpenStarted);
    EXPECT_EQ(WaitForOpened(), "[" + launcher + "]\n");
}

TEST_F(OpenerTest, LinkToALauncherUnderAHarmlessNameAsksFirst)
{
    const std::string launcher = folder / "garden.desktop";
    WriteBytes(launcher, "[Desktop Entry]\n");
    chmod(launcher.c_str(), 0644);
    // Neither the link's ending nor the mode of its target gives the launcher away. Only following
    // the link to the name garden.desktop does.
    const std::string link = folder / "picture.jpg";
    ASSERT_EQ(symlink(launcher.c_str(), link.c_str()), 0);
    EXPECT_EQ(IsLaunchableFile(link), 1);
    EXPECT_EQ(OpenFileWithSystem(link), OpenAsksFirst);

    // The counterpart: a plain text file without execute bits must not ask, or the checks above
    // would also pass if everything counted as launchable.
    const std::string document = folder / "plain.txt";
    WriteBytes(document, "text");
    chmod(document.c_str(), 0644);
    EXPECT_EQ(IsLaunchableFile(document), 0);
}

TEST_F(OpenerTest, RelativeAndBackslashPathsAreTakenFromTheProgramFolder)
{
    // The process id keeps two test runs that share the program folder from using the same file.
    const std::string name = "opener-test-" + std::to_string(getpid()) + ".txt";
    const std::string inProgramFolder = ProgramFolder() + name;
    WriteBytes(inProgramFolder, "text");
    chmod(inProgramFolder.c_str(), 0644);
    EXPECT_EQ(OpenFileWithSystem(name), OpenStarted);
    EXPECT_EQ(WaitForOpened(), "[" + inProgramFolder + "]\n");
    // This file lies outside the scratch folder, so the test has to remove it itself.
    std::remove(inProgramFolder.c_str());

    ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
    WriteBytes(folder / "sub/doc.txt", "text");
    std::remove(record().c_str());
    // Backslashes are taken as folder separators, and the opener gets the path with forward
    // slashes.
    EXPECT_EQ(OpenFileWithSystem(folder.path() + "\\sub\\doc.txt"), OpenStarted);
    EXPECT_EQ(WaitForOpened(), "[" + (folder / "sub/doc.txt") + "]\n");
}

TEST_F(OpenerTest, MissingFileOrMissingOpenerStartsNothing)
{
    EXPECT_EQ(OpenFileWithSystem(folder / "missing.html"), OpenFailed);
    EXPECT_EQ(OpenFileWithSystem(""), OpenFailed);
    // From here on PATH leads to no opener. The document written next exists, so only the missing
    // opener can make the calls fail.
    ScopedEnvironment noOpener("PATH", "/nonexistent");
    WriteBytes(folder / "doc.txt", "text");
    EXPECT_EQ(OpenFileWithSystem(folder / "doc.txt"), OpenFailed);
    EXPECT_EQ(OpenAddressWithSystem("http://example.invalid/"), OpenFailed);
    EXPECT_EQ(NothingOpened(), 1);
}

TEST_F(OpenerTest, AnOpenerThatCannotBeRunStartsNothing)
{
    struct Case {
        const char* what;
        const char* script;
        mode_t mode;
    };
    // Both files have the execute bit and are found on PATH, so the failure comes only when they
    // are run, and the caller must still learn of it. The second literal is split because "E" is a
    // hexadecimal digit and would otherwise become part of the \x7f escape.
    const Case cases[] = {
        {"its interpreter is missing", "#!/nonexistent/sh\nexit 0\n", 0755},
        {"it is no program at all", "\x7f" "ELF broken", 0755},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / "bin/xdg-open", c.script);
        chmod((folder / "bin/xdg-open").c_str(), c.mode);
        WriteBytes(folder / "doc.txt", "text");
        EXPECT_EQ(OpenAddressWithSystem("http://example.invalid/"), OpenFailed) << c.what;
        EXPECT_EQ(OpenFileWithSystem(folder / "doc.txt"), OpenFailed) << c.what;
    }
}

TEST_F(OpenerTest, OpenerIsNoChildOfTheProgram)
{
    WriteBytes(folder / "doc.txt", "text");
    ASSERT_EQ(OpenFileWithSystem(folder / "doc.txt"), OpenStarted);
    // The result is not needed; the wait gives the opener time to finish, so that a child left as
    // a zombie would be there to find.
    WaitForOpened();
    int status = 0;
    // Cleared so that an ECHILD left by an earlier call cannot satisfy the check below.
    errno = 0;
    // With -1 waitpid looks at all children, and it fails with ECHILD only when there are none,
    // running or zombie. A child left over from an earlier test in the same process would fail
    // this too.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}
