// The single-instance lock: held once, refused to a second holder (in this process or another),
// free again after release or after the holder ends, and never inherited by started programs.
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/processes.h"
#include "platform/temp_files.h"

#include "platform_test_support.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using platform_test::ScopedEnvironment;
using platform_test::ScratchFolder;

namespace {

// Takes and releases a named lock in this process and in forked children, and compares what each
// of them gets. AcquireInstanceLock returns a handle above zero or one of two refusal codes, and
// ReleaseInstanceLock takes the handle back. Children report through their exit codes or a pipe.
// The tests point XDG_RUNTIME_DIR, and where the fallback matters TMPDIR, at scratch folders, so
// the lock files stay apart from those of a running program.
const char* const kInstanceName = "MarrowickFlorivane 2";

// Exit codes of the forked child that tries the lock.
constexpr int kChildGotLock = 10;
constexpr int kChildLockHeld = 11;
constexpr int kChildLockUnavailable = 12;

// Forks a child process that tries to take lock `name` and ends; returns what it found
// (kChildGotLock, kChildLockHeld or kChildLockUnavailable), -1 when the child failed.
int TryLockInOtherProcess(const std::string& name)
{
    const pid_t child = fork();
    if (child == 0) {
        // The child never releases the handle, so a lock it gets is freed by its end. It leaves
        // through _exit, which runs no destructors or exit handlers, so the forked copy can't
        // clean up what the parent still uses.
        const int handle = AcquireInstanceLock(name);
        _exit(handle > 0                              ? kChildGotLock
              : handle == InstanceLockHeldElsewhere ? kChildLockHeld
                                                    : kChildLockUnavailable);
    }
    int status = 0;
    // WEXITSTATUS is meaningful only after a normal exit; a child ended by a signal counts as
    // failed.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Gives each test an empty runtime folder of its own, so no lock file carries over from one test
// to the next.
class InstanceLockTest : public ::testing::Test {
protected:
    ScratchFolder runtimeFolder;
    // Has to stay below runtimeFolder: members are built in the order of their declaration, and
    // this one needs the finished path. They are destroyed in reverse, so the folder outlives this
    // setting.
    ScopedEnvironment runtimeDir{"XDG_RUNTIME_DIR", runtimeFolder.path().c_str()};
};

}  // namespace

TEST_F(InstanceLockTest, SecondHolderInThisProcessIsRefusedUntilRelease)
{
    const int first = AcquireInstanceLock(kInstanceName);
    ASSERT_GT(first, 0);
    // A lock owned by the process as a whole, such as a POSIX fcntl record lock, would let this
    // second call through. The refusal has to apply to each acquisition.
    EXPECT_EQ(AcquireInstanceLock(kInstanceName), InstanceLockHeldElsewhere);
    EXPECT_EQ(ReleaseInstanceLock(first), 1);

    const int again = AcquireInstanceLock(kInstanceName);
    EXPECT_GT(again, 0);
    EXPECT_EQ(ReleaseInstanceLock(again), 1);
}

TEST_F(InstanceLockTest, OtherProcessIsRefusedWhileHeldAndGetsItAfterRelease)
{
    const int handle = AcquireInstanceLock(kInstanceName);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildLockHeld);
    ReleaseInstanceLock(handle);
    EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildGotLock);
}

TEST_F(InstanceLockTest, EndedHolderLeavesTheLockFree)
{
    // The child takes the lock and ends without releasing it: the system frees it.
    EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildGotLock);
    const int handle = AcquireInstanceLock(kInstanceName);
    EXPECT_GT(handle, 0);
    ReleaseInstanceLock(handle);
}

TEST_F(InstanceLockTest, StartedProgramDoesNotKeepTheLockAfterRelease)
{
    const int handle = AcquireInstanceLock(kInstanceName);
    ASSERT_GT(handle, 0);
    // The program has to outlive the checks below, otherwise a lock it had inherited would be
    // freed by its end and the test would prove nothing.
    const int pid = StartProcess("sleep", {"30"});
    ASSERT_GT(pid, 0);
    ReleaseInstanceLock(handle);
    // The restart's new copy must find the lock free although the started program still runs.
    EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildGotLock);
    EXPECT_EQ(EndProcess(pid), 1);
}

TEST_F(InstanceLockTest, HolderThatEndsWithoutReleaseFreesTheLockThoughItsProgramRuns)
{
    // A child takes the lock, starts a long program and ends without releasing (as a crash
    // would); the lock must not live on in the program it started.
    int pipeEnds[2];
    // The pipe brings back the process id of the started program, which would not fit into the 8
    // bits of an exit code.
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        close(pipeEnds[0]);
        // Stays -1 when the lock is refused, and the parent's check for a positive id then fails.
        int started = -1;
        if (AcquireInstanceLock(kInstanceName) > 0)
            started = StartProcess("sleep", {"30"});
        (void)!write(pipeEnds[1], &started, sizeof started);
        _exit(0);
    }
    // With the parent's write end closed, the read can meet the end of the file instead of waiting
    // for a writer that is this process itself.
    close(pipeEnds[1]);
    int started = -1;
    ASSERT_EQ(read(pipeEnds[0], &started, sizeof started), static_cast<ssize_t>(sizeof started));
    close(pipeEnds[0]);
    int status = 0;
    // The holder must be gone before the lock is tried, or it could still hold it itself.
    waitpid(holder, &status, 0);
    ASSERT_GT(started, 0);
    EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildGotLock);
    // The program was started by the holder and is no child of this process, so it is ended by a
    // plain signal and not waited for.
    kill(started, SIGKILL);
}

TEST_F(InstanceLockTest, LockFileLivesInTheRuntimeFolderUnderTheInstanceName)
{
    EXPECT_EQ(InstanceLockPath(kInstanceName), runtimeFolder / "MarrowickFlorivane 2.lock");
    // The slash becomes an underscore, which keeps the name a single file in the folder.
    EXPECT_EQ(InstanceLockPath("a/b"), runtimeFolder / "a_b.lock");
    const int handle = AcquireInstanceLock(kInstanceName);
    ASSERT_GT(handle, 0);
    struct stat info {};
    ASSERT_EQ(stat((runtimeFolder / "MarrowickFlorivane 2.lock").c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets only the owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ReleaseInstanceLock(handle);
}

TEST(InstanceLock, WithoutRuntimeFolderTheLockIsInThePrivateTemporaryFolder)
{
    ScratchFolder temp;
    ScopedEnvironment tmpdir("TMPDIR", temp.path().c_str());
    // Unset, relative and nonexistent values are all passed over in favour of the temporary
    // folder.
    for (const char* runtimeDir : {static_cast<const char*>(nullptr), "relative/dir", "/no/such/folder"}) {
        ScopedEnvironment unset("XDG_RUNTIME_DIR", runtimeDir);
        EXPECT_EQ(InstanceLockPath(kInstanceName), TempFolder() + "MarrowickFlorivane 2.lock")
            << (runtimeDir ? runtimeDir : "(unset)");
    }
    ScopedEnvironment unset("XDG_RUNTIME_DIR", nullptr);
    const int handle = AcquireInstanceLock(kInstanceName);
    EXPECT_GT(handle, 0);
    EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildLockHeld);
    ReleaseInstanceLock(handle);
}

struct BrokenRuntimeFolderCase {
    const char* what;
    // Receives both paths, and each case uses the one it needs. The lambdas capture nothing, so
    // they convert to this plain function pointer.
    void (*breakIt)(const std::string& runtimeFolder, const std::string& lockFile);
};

// The link points to a file that doesn't exist: opening it for creation through the link would
// make elsewhere.lock, which the test looks for afterwards.
const BrokenRuntimeFolderCase kBrokenRuntimeFolders[] = {
    {"lock path is a folder", [](const std::string&, const std::string& lock) { mkdir(lock.c_str(), 0700); }},
    {"lock path is a link",
     [](const std::string& folder, const std::string& lock) {
         (void)!symlink((folder + "/elsewhere.lock").c_str(), lock.c_str());
     }},
    {"runtime folder refuses new files", [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0500); }},
};

TEST(InstanceLock, UnusableRuntimeLockFallsBackToThePrivateLockThatASecondProcessMeets)
{
    for (const BrokenRuntimeFolderCase& c : kBrokenRuntimeFolders) {
        // New folders for each case keep the damage of one from reaching the next.
        ScratchFolder temp;
        ScratchFolder runtimeFolder;
        ScopedEnvironment tmpdir("TMPDIR", temp.path().c_str());
        ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtimeFolder.path().c_str());
        const std::string lockFile = runtimeFolder / "MarrowickFlorivane 2.lock";
        c.breakIt(runtimeFolder.path(), lockFile);

        const int handle = AcquireInstanceLock(kInstanceName);
        EXPECT_GT(handle, 0) << c.what;
        // The other process meets the same obstacle and must choose the same fallback file, or
        // both would believe they were alone.
        EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildLockHeld) << c.what;
        EXPECT_EQ(ReleaseInstanceLock(handle), 1) << c.what;
        EXPECT_EQ(TryLockInOtherProcess(kInstanceName), kChildGotLock) << c.what;
        EXPECT_EQ(FileExists(runtimeFolder / "elsewhere.lock"), 0) << c.what << ": nothing made through the link";
        // Deleting entries needs write permission on their folder, so it is given back before the
        // scratch folder is cleaned up.
        chmod(runtimeFolder.path().c_str(), 0700);
    }
}

TEST_F(InstanceLockTest, WithNoLockFileAnywhereTheLockIsUnavailable)
{
    // A file in the place of the private temporary folder leaves no fallback.
    ScratchFolder temp;
    ScopedEnvironment tmpdir("TMPDIR", temp.path().c_str());
    std::string privateFolder = TempFolder();
    ASSERT_FALSE(privateFolder.empty());
    // Drops the trailing slash, with which open could not create a plain file at this path.
    privateFolder.pop_back();
    ASSERT_EQ(rmdir(privateFolder.c_str()), 0);
    // close returns 0 only for a valid descriptor, so this one check covers the open as well.
    ASSERT_EQ(close(open(privateFolder.c_str(), O_WRONLY | O_CREAT, 0600)), 0);
    ASSERT_EQ(TempFolder(), "");
    ASSERT_EQ(mkdir((runtimeFolder / "Blocked.lock").c_str(), 0700), 0);
    EXPECT_EQ(AcquireInstanceLock("Blocked"), InstanceLockUnavailable);
    // Refusal codes are not handles, and releasing one reports 0.
    EXPECT_EQ(ReleaseInstanceLock(InstanceLockHeldElsewhere), 0);
    EXPECT_EQ(ReleaseInstanceLock(InstanceLockUnavailable), 0);
}
