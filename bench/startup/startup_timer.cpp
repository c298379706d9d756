// A timing tool for start-up on X: starts a program (its arguments as given, no shell) and waits
// until a top-level window of that process whose title begins with the given text is mapped,
// then ends the process; repeats and prints the median and the fastest time from the start of
// the process to the window mapped, and the median and the largest peak memory (VmHWM of
// /proc/<pid>/status) the process had reached when its window was mapped.
// Usage: bench_startup_timer <runs> <title prefix> <program> [arguments...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double GiveUpSeconds = 30;

// The process id a window names in _NET_WM_PID, or 0.
long WindowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// The title of a window (_NET_WM_NAME, else WM_NAME).
std::string WindowTitle(Display* display, Window window)
{
    static const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, nameAtom, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// 1 when a viewable window below `parent` (depth first) belongs to `pid` and its title begins with `prefix`.
int MappedWindowOf(Display* display, Window parent, long pid, const std::string& prefix, int depth)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    int found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (WindowPid(display, children[i]) == pid && WindowTitle(display, children[i]).rfind(prefix, 0) == 0)
            found = 1;
        else if (depth < 2)
            found = MappedWindowOf(display, children[i], pid, prefix, depth + 1);
    }
    if (children)
        XFree(children);
    return found;
}

// The peak resident memory of process `pid` in kB (VmHWM of /proc/<pid>/status), or -1.
long PeakMemoryKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// An error handler that ignores X errors of windows that vanish while they are looked at.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <runs> <title prefix> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string prefix = argv[2];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    std::vector<double> times;
    std::vector<long> peaks;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", argv[3]);
            return 1;
        }
        double seconds = 0;
        int mapped = 0;
        while (!mapped && seconds < GiveUpSeconds) {
            mapped = MappedWindowOf(display, root, pid, prefix, 0);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!mapped)
                usleep(500);
        }
        peaks.push_back(mapped ? PeakMemoryKb(pid) : -1);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!mapped) {
            std::fprintf(stderr, "no window \"%s\" of %s within %.0f s\n", prefix.c_str(), argv[3], GiveUpSeconds);
            return 1;
        }
        times.push_back(seconds * 1000);
    }
    XCloseDisplay(display);
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    std::printf("start-up of %s until its window is mapped: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d runs)\n",
                argv[3], times[times.size() / 2], times.front(), times.back(), runs);
    if (peaks.front() >= 0)
        std::printf("peak memory of %s until its window is mapped: %.1f MB, largest %.1f MB (%d runs)\n", argv[3],
                    peaks[peaks.size() / 2] / 1024.0, peaks.back() / 1024.0, runs);
    return 0;
}
