// Starts one Xvfb for the whole test program and ends it when the program ends.
#include "x11_private_display.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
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

// A display number without a lock file or socket.
int FreeDisplayNumber()
{
    for (int n = 200; n < 400; ++n) {
        struct stat info{};
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (stat(lock.c_str(), &info) != 0 && stat(socket.c_str(), &info) != 0)
            return n;
    }
    return -1;
}

}  // namespace

int StartPrivateXServer()
{
    if (!gDisplayName.empty())
        return 1;
    const int number = FreeDisplayNumber();
    if (number < 0 || access("/usr/bin/Xvfb", X_OK) != 0)
        return 0;
    const std::string name = ":" + std::to_string(number);
    gServer = fork();
    if (gServer == 0) {
        execl("/usr/bin/Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (gServer < 0)
        return 0;
    std::atexit(StopServer);
    for (int i = 0; i < 200; ++i) {
        Display* probe = XOpenDisplay(name.c_str());
        if (probe) {
            XCloseDisplay(probe);
            setenv("DISPLAY", name.c_str(), 1);
            gDisplayName = name;
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return 0;
}

std::string PrivateXDisplayName()
{
    return gDisplayName;
}
