// SIGTERM and SIGHUP through a pipe.
#include "platform/end_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Carries signals into ordinary code over a pipe that stays open once set up. NoteEndSignal writes
// the bytes, and TakeEndSignals later drains and counts them. WatchEndSignals must come first,
// since it creates the pipe and installs the handler.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP};

int gReadEnd = -1;
volatile sig_atomic_t gWriteEnd = -1;

// The signal handler: one byte to the pipe, nothing else (errno kept for the code it interrupted).
void NoteEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    if (gWriteEnd >= 0)
        (void)!write(gWriteEnd, &byte, 1);
    errno = saved;
}

}  // namespace

int WatchEndSignals()
{
    if (gReadEnd >= 0)
        return gReadEnd;
    int ends[2];
    // Non-blocking ends keep a full pipe from stalling the handler and let the draining read stop
    // when nothing is left.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    gWriteEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = NoteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals)
        if (sigaction(signal, &action, nullptr) != 0) {
            // The handlers go before the pipe is closed, so none can write to a closed descriptor.
            for (int installed : kEndSignals)
                std::signal(installed, SIG_DFL);
            gWriteEnd = -1;
            close(ends[0]);
            close(ends[1]);
            return -1;
        }
    gReadEnd = ends[0];
    return gReadEnd;
}

int TakeEndSignals(int fd)
{
    int count = 0;
    char buffer[64];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            count += static_cast<int>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return count;
    }
}

}  // namespace platform
