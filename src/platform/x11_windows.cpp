// Listing, finding and activating other programs' top-level X11 windows.
#include "platform/x11_windows.h"

#include <QString>  // before the X11 headers, whose macros clash with Qt's names

#include "platform/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

namespace {

// Reads a window property of 32-bit items (XIDs, atoms, cardinals); empty when it is missing.
std::vector<unsigned long> ReadLongProperty(Display* display, Window window, const char* name,
                                            Atom type)
{
    std::vector<unsigned long> values;
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, X11Atom(name), 0, 1 << 16, False, type, &actualType,
                           &actualFormat, &count, &after, &data) == Success && data) {
        if (actualFormat == 32) {
            const unsigned long* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

// Reads a UTF-8 text property such as _NET_WM_NAME; empty when missing.
std::string ReadUtf8Property(Display* display, Window window, const char* name)
{
    std::string text;
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, X11Atom(name), 0, 1 << 16, False,
                           X11Atom("UTF8_STRING"), &actualType, &actualFormat, &count, &after,
                           &data) == Success && data) {
        if (actualFormat == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

// The title of a window: _NET_WM_NAME, else WM_NAME converted to UTF-8.
std::string ReadWindowTitle(Display* display, Window window)
{
    std::string title = ReadUtf8Property(display, window, "_NET_WM_NAME");
    if (!title.empty())
        return title;
    XTextProperty property{};
    if (XGetWMName(display, window, &property) && property.value) {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list) {
            if (count > 0 && list[0])
                title = list[0];
            XFreeStringList(list);
        }
        XFree(property.value);
    }
    return title;
}

// The class part of WM_CLASS.
std::string ReadWindowClass(Display* display, Window window)
{
    std::string windowClass;
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint)) {
        if (hint.res_class)
            windowClass = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return windowClass;
}

// True when a window manager runs (it announces itself on the root window).
bool HasWindowManager(Display* display)
{
    return !ReadLongProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK",
                             XA_WINDOW).empty();
}

// The managed clients, topmost first: _NET_CLIENT_LIST_STACKING reversed, else _NET_CLIENT_LIST.
std::vector<unsigned long> ManagedClients(Display* display)
{
    const Window root = DefaultRootWindow(display);
    std::vector<unsigned long> clients =
        ReadLongProperty(display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    if (!clients.empty()) {
        std::reverse(clients.begin(), clients.end());
        return clients;
    }
    return ReadLongProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW);
}

// The children of the root window, topmost first.
std::vector<unsigned long> RootChildren(Display* display)
{
    std::vector<unsigned long> windows;
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = count; i > 0; --i)
            windows.push_back(children[i - 1]);
        if (children)
            XFree(children);
    }
    return windows;
}

// True when a window is minimised: _NET_WM_STATE holds _NET_WM_STATE_HIDDEN or WM_STATE is Iconic.
bool IsMinimised(Display* display, Window window)
{
    const Atom hidden = X11Atom("_NET_WM_STATE_HIDDEN");
    for (unsigned long state : ReadLongProperty(display, window, "_NET_WM_STATE", XA_ATOM)) {
        if (state == hidden)
            return true;
    }
    const Atom wmState = X11Atom("WM_STATE");
    const std::vector<unsigned long> icccm = ReadLongProperty(display, window, "WM_STATE", wmState);
    return !icccm.empty() && icccm[0] == IconicState;
}

// True for the desktop window and for panels and docks.
bool IsDesktopOrDock(Display* display, Window window)
{
    const Atom desktop = X11Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const Atom dock = X11Atom("_NET_WM_WINDOW_TYPE_DOCK");
    for (unsigned long type : ReadLongProperty(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM)) {
        if (type == desktop || type == dock)
            return true;
    }
    return false;
}

// True when a window is shown on the screen (it and its frame are mapped).
bool IsShownOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) &&
           attributes.map_state == IsViewable && attributes.c_class == InputOutput;
}

// True when a window names another as its owner.
bool IsOwned(Display* display, Window window)
{
    Window owner = 0;
    return XGetTransientForHint(display, window, &owner) && owner != 0;
}

// Compares two titles, with or without regard to letter case.
bool TitlesEqual(const std::string& a, const std::string& b, int ignoreCase)
{
    if (!ignoreCase)
        return a == b;
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// True when a window names its program in WM_CLASS, as every program's own window does (the
// toolkits' hidden helper windows, which may carry the program's name as title, do not).
bool HasClassHint(Display* display, Window window)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return true;
}

// The top-level windows to look at: the managed clients, then the root's other children that
// carry a class hint.
std::vector<unsigned long> CandidateWindows(Display* display, bool withUnmanaged)
{
    std::vector<unsigned long> windows;
    if (HasWindowManager(display))
        windows = ManagedClients(display);
    if (windows.empty() || withUnmanaged) {
        const size_t managed = windows.size();
        for (unsigned long child : RootChildren(display)) {
            if (std::find(windows.begin(), windows.begin() + managed, child) == windows.begin() + managed &&
                HasClassHint(display, child))
                windows.push_back(child);
        }
    }
    return windows;
}

}  // namespace

int CanOpenX11Display()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    XCloseDisplay(display);
    return 1;
}

// Walks the client list (or the root's children without a window manager) and keeps the
// windows a person can see and use.
std::vector<TopLevelWindow> ListTopLevelWindows()
{
    std::vector<TopLevelWindow> list;
    Display* display = X11Display();
    if (!display)
        return list;
    X11ErrorTrap trap;
    for (unsigned long window : CandidateWindows(display, false)) {
        if (!IsShownOnScreen(display, window) || IsMinimised(display, window) ||
            IsOwned(display, window) || IsDesktopOrDock(display, window))
            continue;
        TopLevelWindow entry;
        entry.id = window;
        entry.title = ReadWindowTitle(display, window);
        entry.windowClass = ReadWindowClass(display, window);
        list.push_back(entry);
    }
    return list;
}

// Looks through the managed windows first, then every other child of the root (hidden ones too).
X11Window FindWindowByTitle(const std::string& title, int ignoreCase)
{
    Display* display = X11Display();
    if (!display)
        return 0;
    X11ErrorTrap trap;
    for (unsigned long window : CandidateWindows(display, true)) {
        if (TitlesEqual(ReadWindowTitle(display, window), title, ignoreCase))
            return window;
    }
    return 0;
}

// Asks the server for the window's attributes; an error means it is gone.
int IsX11WindowAlive(X11Window window)
{
    Display* display = X11Display();
    if (!display || window == 0)
        return 0;
    X11ErrorTrap trap;
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(display, window, &attributes);
    return ok && !trap.Failed() ? 1 : 0;
}

// The window manager's active window, else the input focus (PointerRoot and None count as none).
X11Window ActiveX11Window()
{
    Display* display = X11Display();
    if (!display)
        return 0;
    X11ErrorTrap trap;
    if (HasWindowManager(display)) {
        const std::vector<unsigned long> active =
            ReadLongProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return active.empty() ? 0 : active[0];
    }
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus == PointerRoot || focus == None ? 0 : focus;
}

// Sends the activation request as a pager would (always honoured by the window manager), or
// raises and focuses the window itself; then waits until the window is the active one.
int BringWindowToFront(X11Window window, int waitMilliseconds)
{
    Display* display = X11Display();
    if (!display || !IsX11WindowAlive(window))
        return 0;
    {
        X11ErrorTrap trap;
        const Window root = DefaultRootWindow(display);
        if (HasWindowManager(display)) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = X11Atom("_NET_ACTIVE_WINDOW");
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2;  // the request comes from a pager-like tool
            event.xclient.data.l[1] = CurrentTime;
            event.xclient.data.l[2] = 0;
            XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &event);
        } else {
            XRaiseWindow(display, window);
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
        }
        XFlush(display);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    while (ActiveX11Window() != window) {
        if (std::chrono::steady_clock::now() >= deadline)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 1;
}

// Asks for the map (a window manager maps a withdrawn window on this request as well), then
// waits until the server reports the window viewable.
int ShowX11Window(X11Window window, int waitMilliseconds)
{
    Display* display = X11Display();
    if (!display || !IsX11WindowAlive(window))
        return 0;
    {
        X11ErrorTrap trap;
        XMapWindow(display, window);
        XFlush(display);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    while (!IsX11WindowViewable(window)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 1;
}

// Asks the server for the window's map state; an error (the window is gone) counts as not viewable.
int IsX11WindowViewable(X11Window window)
{
    Display* display = X11Display();
    if (!display || window == 0)
        return 0;
    X11ErrorTrap trap;
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(display, window, &attributes);
    return ok && !trap.Failed() && attributes.map_state == IsViewable ? 1 : 0;
}

}  // namespace platform
