// Starting programs from an argument vector, watching them and ending them without leaving a
// zombie, and never signalling a process this program did not start.
#include "platform/processes.h"

#include "platform/clock.h"

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

namespace {

// 1 when `pid` is no child of this process any more (reaped), so it cannot be a zombie of ours.
int IsReaped(int pid)
{
    // waitpid gives 0 for a child that still runs and the pid for a zombie, so both count as not
    // reaped. Only -1 with ECHILD means that somebody collected the child before this call. The
    // call itself collects a zombie it meets, so a second call for the same pid would answer 1.
    int status = 0;
    return waitpid(pid, &status, WNOHANG) < 0 && errno == ECHILD ? 1 : 0;
}

// Waits up to `milliseconds` for the file at `path` to hold a complete last line.
std::string WaitForFileLine(const std::string& path, int milliseconds)
{
    // Only the sleeps are counted, not the reads, so 5000 means at most 250 rounds of 20 ms.
    for (int waited = 0; waited < milliseconds; waited += 20) {
        const std::string content = ReadBytes(path);
        // The shell creates the file before echo writes into it, so a file that exists may still
        // be empty. The newline at the end marks the line as complete.
        if (!content.empty() && content.back() == '\n')
            return content;
        SleepMilliseconds(20);
    }
    // After the time limit the caller gets whatever is there, and its comparison then fails
    // showing that text.
    return ReadBytes(path);
}

}  // namespace

TEST(Processes, StartedProgramRunsUntilEndedAndIsReaped)
{
    const int pid = StartProcess("sleep", {"30"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(IsProcessRunning(pid), 1);
    EXPECT_EQ(EndProcess(pid), 1);
    EXPECT_EQ(IsProcessRunning(pid), 0);
    EXPECT_EQ(IsReaped(pid), 1);
    // The pid has been reaped and the kernel may give it to a stranger, so a second end request
    // has to answer 0.
    EXPECT_EQ(EndProcess(pid), 0);
}

TEST(Processes, ProgramThatEndsByItselfIsReapedByTheRunningTest)
{
    const int pid = StartProcess("/bin/true", {});
    ASSERT_GT(pid, 0);
    int running = 1;
    for (int waited = 0; running && waited < 5000; waited += 10) {
        running = IsProcessRunning(pid);
        if (running)
            SleepMilliseconds(10);
    }
    EXPECT_EQ(running, 0);
    // Nothing called EndProcess before this line, and IsReaped answers 0 for a zombie it has to
    // collect itself. It therefore passes only when IsProcessRunning did the reaping as it noticed
    // the end.
    EXPECT_EQ(IsReaped(pid), 1);
    EXPECT_EQ(EndProcess(pid), 0);
}

TEST(Processes, ProgramIgnoringTheEndRequestIsKilled)
{
    ScratchFolder folder;
    const std::string ready = folder / "ready";
    // An ignored signal stays ignored across exec, so the sleep that replaces the shell ignores
    // SIGTERM too. With sh -c the first argument after the script becomes $0, here the path of the
    // ready file.
    const int pid = StartProcess("/bin/sh", {"-c", "trap '' TERM; echo ready > \"$0\"; exec sleep 30", ready});
    ASSERT_GT(pid, 0);
    // The script writes the line after setting the trap. Without this wait SIGTERM could arrive
    // first and end the shell in the ordinary way.
    ASSERT_EQ(WaitForFileLine(ready, 5000), "ready\n");
    const std::int64_t start = ElapsedMilliseconds();
    EXPECT_EQ(EndProcess(pid, 200), 1);
    // The program would sleep for 30 seconds, so returning within 5 shows that it was killed after
    // the 200 ms of patience rather than waited for.
    EXPECT_LT(ElapsedMilliseconds() - start, 5000);
    EXPECT_EQ(IsReaped(pid), 1);
}

TEST(Processes, ArgumentsArriveExactlyAsGivenWithoutAShell)
{
    ScratchFolder folder;
    const std::string out = folder / "arguments";
    // Each of these would come out differently if a shell evaluated it again: split at the blank,
    // expanded, cut at the semicolon, stripped of its quotes, matched against file names, or
    // dropped because it is empty.
    const std::vector<std::string> arguments = {"a b", "$HOME", "x;y", "\"Florivane\"", "*", ""};
    std::vector<std::string> all = {"-c", "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0\"", out};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const int pid = StartProcess("/bin/sh", all);
    ASSERT_GT(pid, 0);
    while (IsProcessRunning(pid))
        SleepMilliseconds(10);
    EXPECT_EQ(ReadBytes(out), "[a b]\n[$HOME]\n[x;y]\n[\"Florivane\"]\n[*]\n[]\n");
}

TEST(Processes, StartedProgramHasNoBlockedSignals)
{
    ScratchFolder folder;
    const std::string out = folder / "status";
    sigset_t term;
    sigset_t old;
    sigemptyset(&term);
    // A signal mask is inherited through fork and exec, so without a reset in StartProcess the new
    // program would begin with these two blocked.
    sigaddset(&term, SIGTERM);
    sigaddset(&term, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &term, &old);
    // cp copies its own status, so the line shows the started program's blocked signals.
    const int pid = StartProcess("cp", {"/proc/self/status", out});
    // Restored before the assertion below, which may leave the test early and would otherwise keep
    // the signals blocked for later tests.
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ASSERT_GT(pid, 0);
    while (IsProcessRunning(pid))
        SleepMilliseconds(10);
    const std::string status = ReadBytes(out);
    // The mask is printed in hexadecimal, with signal n as bit n - 1. Where SIGUSR1 is 10 and
    // SIGTERM 15, an inherited mask would read 0000000000004200.
    EXPECT_NE(status.find("SigBlk:\t0000000000000000\n"), std::string::npos) << status;
}

TEST(Processes, EndAsksTheProgramToEndBeforeKillingIt)
{
    ScratchFolder folder;
    const std::string ready = folder / "ready";
    const std::string ended = folder / "ended";
    // The shell runs a trap only after its current foreground command ends, so the loop sleeps in
    // steps of 0.05 seconds to answer SIGTERM quickly. $0 is the ready file and $1 the ended file.
    const int pid = StartProcess(
        "/bin/sh", {"-c", "trap 'echo asked > \"$1\"; exit 0' TERM; echo ready > \"$0\"; "
                          "while :; do sleep 0.05; done",
                    ready, ended});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitForFileLine(ready, 5000), "ready\n");
    EXPECT_EQ(EndProcess(pid), 1);
    // Read without waiting: the trap writes the line before it exits, and EndProcess is expected
    // to return only after that exit.
    EXPECT_EQ(ReadBytes(ended), "asked\n");
    EXPECT_EQ(IsReaped(pid), 1);
}

TEST(Processes, MissingOrNonExecutableProgramIsNotStarted)
{
    ScratchFolder folder;
    const std::string plain = folder / "Keyvella";
    WriteBytes(plain, "not a program");
    // Without an execute bit even root cannot run the file.
    chmod(plain.c_str(), 0644);
    EXPECT_EQ(StartProcess(folder / "missing", {}), -1);
    EXPECT_EQ(StartProcess(plain, {"Florivane"}), -1);
    EXPECT_EQ(StartProcess("no-such-program-here", {}), -1);
    EXPECT_EQ(StartProcess("", {}), -1);
}

TEST(Processes, ProcessNotStartedHereIsNeverSignalled)
{
    // Forked directly, so it is a real child of this process that StartProcess knows nothing
    // about.
    const pid_t other = fork();
    if (other == 0) {
        pause();
        // The child must not return from the test body, or a second copy of the test run would go
        // on from here.
        _exit(0);
    }
    ASSERT_GT(other, 0);
    EXPECT_EQ(IsProcessRunning(other), 0);
    EXPECT_EQ(EndProcess(other, 100), 0);
    int status = 0;
    // 0 means that the child exists and has not ended. Its pid would mean it was killed, and -1
    // that it was already collected.
    EXPECT_EQ(waitpid(other, &status, WNOHANG), 0) << "the other process was ended";
    kill(other, SIGKILL);
    waitpid(other, &status, 0);
}
