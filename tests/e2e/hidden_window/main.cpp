// Test program for the runtime's windows on real X windows. Opens a window hidden and titled
// "Keyvella" (as the keyboard does when started with "/noshow"), a plain window whose stay-on-top
// setting is switched on command, and windows with and without title bar boxes. Reads commands
// from stdin, one a line, and answers on stdout, so the test can look at the X windows between
// steps.
//
// Windows: 0 "Keyvella" (hidden tool window), 1 "Stay On Top Test", 2 "Tool Window Test",
// 3 "Close Box Only Test", 4 "All Boxes Test", 5 "Fixed Tool Window Test", 6 "On Top From Start
// Test" (hidden, on top), 7 "Tool Window With Boxes Test".
// Commands: "ontop <window> <1|0>", "show <window>", "hide <window>", "quit".
// Lines written: "ready"; "done <command>" after each command; "end".
#include "runtime/runtime.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

constexpr int WindowHidden = 0;
constexpr int WindowOnTop = 1;
constexpr int WindowTool = 2;
constexpr int WindowCloseOnly = 3;
constexpr int WindowAllBoxes = 4;
constexpr int WindowFixedTool = 5;
constexpr int WindowOnTopFromStart = 6;
constexpr int WindowToolWithBoxes = 7;
constexpr int WindowOwner = 8;
constexpr int WindowOwnedMinimizeBox = 9;
constexpr int WindowOwnedAllBoxes = 10;
constexpr int WindowOwnedDialog = 11;
constexpr int WindowOwnedTool = 12;
constexpr int WindowOwnedNoCloseBox = 13;
constexpr int TimerCommands = 1;

using namespace runtime;

// Opens every test window; returns 1, or 0 when one could not be made.
int OpenTestWindows()
{
    const struct {
        int number;
        int x, y;
        const char* title;
        int flags;
        int owner;
    } windows[] = {
        {WindowHidden, 40, 40, "Keyvella", WindowSystemMenu | WindowToolWindow | WindowInvisible, NoOwner},
        {WindowOnTop, 40, 200, "Stay On Top Test", WindowSystemMenu | WindowMinimizeBox | WindowSizeable, NoOwner},
        {WindowTool, 400, 40, "Tool Window Test", WindowSystemMenu | WindowToolWindow | WindowSizeable, NoOwner},
        {WindowCloseOnly, 400, 200, "Close Box Only Test", WindowSystemMenu | WindowSizeable, NoOwner},
        {WindowAllBoxes, 400, 360, "All Boxes Test",
         WindowSystemMenu | WindowMinimizeBox | WindowMaximizeBox | WindowSizeable, NoOwner},
        {WindowFixedTool, 400, 520, "Fixed Tool Window Test", WindowSystemMenu | WindowToolWindow, NoOwner},
        {WindowOnTopFromStart, 40, 360, "On Top From Start Test", WindowSystemMenu | WindowStayOnTop | WindowInvisible, NoOwner},
        {WindowToolWithBoxes, 40, 520, "Tool Window With Boxes Test",
         WindowSystemMenu | WindowToolWindow | WindowMinimizeBox | WindowMaximizeBox | WindowSizeable, NoOwner},
        {WindowOwner, 700, 40, "Owner Test", WindowSystemMenu | WindowMinimizeBox | WindowMaximizeBox | WindowSizeable,
         NoOwner},
        {WindowOwnedMinimizeBox, 720, 200, "Owned Minimise Box Test", WindowSystemMenu | WindowMinimizeBox, WindowOwner},
        {WindowOwnedAllBoxes, 720, 360, "Owned All Boxes Test",
         WindowSystemMenu | WindowMinimizeBox | WindowMaximizeBox | WindowSizeable, WindowOwner},
        {WindowOwnedDialog, 720, 520, "Owned Dialog Test", WindowSystemMenu, WindowOwner},
        {WindowOwnedTool, 1000, 200, "Owned Tool Test", WindowSystemMenu | WindowToolWindow, WindowOwner},
        {WindowOwnedNoCloseBox, 1000, 360, "Owned No Close Box Test",
         WindowSystemMenu | WindowToolWindow | WindowNoCloseBox, WindowOwner},
    };
    for (const auto& w : windows) {
        if (!OpenWindow(w.number, w.x, w.y, 300, 100, w.title, w.flags, w.owner))
            return 0;
        CreateText(FreeNumber, 10, 10, 280, 20, w.title);
    }
    return 1;
}

// Carries out one command line; returns 0 for "quit", else 1.
int RunCommand(const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    int window = -1;
    int value = 0;
    in >> verb >> window >> value;
    if (verb == "quit")
        return 0;
    if (verb == "ontop")
        SetWindowStayOnTop(window, value);
    else if (verb == "show")
        HideWindow(window, 0);
    else if (verb == "hide")
        HideWindow(window, 1);
    RepaintNow();
    std::printf("done %s\n", line.c_str());
    std::fflush(stdout);
    return 1;
}

// Reads the commands waiting on stdin and carries them out; returns 0 once "quit" came or stdin
// was closed, else 1.
int ReadCommands(std::string& pending)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (poll(&input, 1, 0) > 0) {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            return 0;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!RunCommand(line))
                return 0;
        }
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    EnsureApplication(argc, argv);
    if (!OpenTestWindows())
        return 1;
    AddWindowTimer(WindowOnTop, TimerCommands, 20);
    std::printf("ready\n");
    std::fflush(stdout);

    std::string pending;
    bool running = true;
    while (running) {
        if (WaitWindowEvent() == EventKindTimer && EventTimer() == TimerCommands)
            running = ReadCommands(pending) != 0;
    }
    std::printf("end\n");
    std::fflush(stdout);
    return 0;
}
