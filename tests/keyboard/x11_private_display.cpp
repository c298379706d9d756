// Starts one Xvfb for the whole test program and ends it when the program ends.
#include "x11_private_display.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

pid_t gServer = 0;
std::string gDisplayName;

// Ends the server at the program's exit.
void StopServer()
{
    if (gServer > 0) {
        kill(gServer, SIGTERM);
        waitpid(gServer, nullptr, 0);
        gServer = 0;
    }
}

// True while the server this program started still runs.
bool ServerRuns()
{
    if (gServer <= 0)
        return false;
    if (waitpid(gServer, nullptr, WNOHANG) == 0)
        return true;
    gServer = 0;  // ended and reaped
    return false;
}

// Starts Xvfb on display `number` and waits until it answers. Returns 1 when it is this program's
// own server that answers; 0 when it ended (the display was taken) or never answered.
int TryDisplay(int number)
{
    const std::string name = ":" + std::to_string(number);
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (access(lock.c_str(), F_OK) == 0)
        return 0;
    gServer = fork();
    if (gServer == 0) {
        execl("/usr/bin/Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (gServer < 0)
        return 0;
    for (int i = 0; i < 200 && ServerRuns(); ++i) {
        Display* probe = XOpenDisplay(name.c_str());
        if (probe) {
            XCloseDisplay(probe);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!ServerRuns())
                break;
            setenv("DISPLAY", name.c_str(), 1);
            gDisplayName = name;
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    StopServer();
    return 0;
}

}  // namespace

// Tries displays from a number drawn from the process id, so that test programs started at the
// same time rarely try the same one, and makes sure the server that answers is this program's own.
int StartPrivateXServer()
{
    if (!gDisplayName.empty())
        return 1;
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        return 0;
    static bool registered = false;
    if (!registered) {
        std::atexit(StopServer);
        registered = true;
    }
    const int first = 300 + static_cast<int>(getpid() % 1500) * 3;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (TryDisplay(first + attempt))
            return 1;
    }
    return 0;
}

std::string PrivateXDisplayName()
{
    return gDisplayName;
}
