// Requests to end from outside: SIGTERM and SIGHUP arrive as bytes on the pipe instead of ending
// the process.
#include "platform/end_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Exit codes of the forked child.
constexpr int kChildCountedBoth = 10;
constexpr int kChildCountedOther = 11;
constexpr int kChildNoPipe = 12;

TEST(EndSignals, TermAndHupAreCountedOnThePipeAndTheProcessLivesOn)
{
    // In a child, so that the test program's own signals stay as they were.
    const pid_t child = fork();
    if (child == 0) {
        const int fd = WatchEndSignals();
        if (fd < 0 || WatchEndSignals() != fd)
            _exit(kChildNoPipe);
        const int none = TakeEndSignals(fd);
        raise(SIGTERM);
        raise(SIGHUP);
        const int both = TakeEndSignals(fd);
        _exit(none == 0 && both == 2 && TakeEndSignals(fd) == 0 ? kChildCountedBoth : kChildCountedOther);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kChildCountedBoth);
}

}  // namespace
