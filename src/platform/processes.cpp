// Starting, watching and ending the processes this program starts.
#include "platform/processes.h"

#include "platform/clock.h"

#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

constexpr int kEndPollMilliseconds = 10;

// The processes started and not yet reaped, so only they are ever signalled or waited for.
std::mutex gStartedMutex;
std::set<int> gStartedProcesses;

// 1 when `pid` is in the started set.
int IsStartedProcess(int pid)
{
    std::lock_guard<std::mutex> lock(gStartedMutex);
    return gStartedProcesses.count(pid) ? 1 : 0;
}

// Takes `pid` out of the started set.
void ForgetStartedProcess(int pid)
{
    std::lock_guard<std::mutex> lock(gStartedMutex);
    gStartedProcesses.erase(pid);
}

// Reaps `pid` when it has ended, without waiting. Returns 1 when it has ended (and is reaped or
// was reaped elsewhere), 0 while it runs.
int ReapIfEnded(int pid)
{
    int status = 0;
    pid_t result = 0;
    do {
        result = waitpid(pid, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    return result == 0 ? 0 : 1;
}

}  // namespace

int StartProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty())
        return -1;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return -1;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    std::lock_guard<std::mutex> lock(gStartedMutex);
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0 || pid <= 0)
        return -1;
    gStartedProcesses.insert(pid);
    return pid;
}

int IsProcessRunning(int pid)
{
    if (pid <= 0 || !IsStartedProcess(pid))
        return 0;
    if (!ReapIfEnded(pid))
        return 1;
    ForgetStartedProcess(pid);
    return 0;
}

int EndProcess(int pid, int waitMilliseconds)
{
    if (pid <= 0 || !IsStartedProcess(pid))
        return 0;
    if (ReapIfEnded(pid)) {
        ForgetStartedProcess(pid);
        return 1;
    }
    kill(pid, SIGTERM);
    for (int waited = 0; waited < waitMilliseconds; waited += kEndPollMilliseconds) {
        if (ReapIfEnded(pid)) {
            ForgetStartedProcess(pid);
            return 1;
        }
        SleepMilliseconds(kEndPollMilliseconds);
    }
    if (!ReapIfEnded(pid)) {
        kill(pid, SIGKILL);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ForgetStartedProcess(pid);
    return 1;
}

}  // namespace platform
