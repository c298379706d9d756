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

}  // namespace

// Lets Xvfb choose a free display itself (it reports the number on a pipe), so that servers
// started at the same time by other test programs never clash.
int StartPrivateXServer()
{
    if (!gDisplayName.empty())
        return 1;
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        return 0;
    int report[2];
    if (pipe(report) != 0)
        return 0;
    gServer = fork();
    if (gServer == 0) {
        close(report[0]);
        const std::string fd = std::to_string(report[1]);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(report[1]);
    if (gServer < 0) {
        close(report[0]);
        return 0;
    }
    std::atexit(StopServer);
    std::string number;
    char c = 0;
    while (read(report[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(report[0]);
    if (number.empty())
        return 0;
    const std::string name = ":" + number;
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
