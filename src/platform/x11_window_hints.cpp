// The stay-above state of the program's own X11 windows and what the window manager heeds of
// their title bar boxes.
#include "platform/x11_window_hints.h"

#include <QString>  // before the X11 headers, whose macros clash with Qt's names

#include "platform/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

// Reads a property of 32-bit items of type `type`; empty when it is missing.
std::vector<unsigned long> ReadItems(Display* display, Window window, Atom property, Atom type)
{
    std::vector<unsigned long> items;
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &actualFormat,
                           &count, &after, &data) == Success && data) {
        if (actualFormat == 32) {
            const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

// 1 when the window manager looks after the window (its WM_STATE is normal or iconic).
int IsManaged(Display* display, Window window)
{
    const Atom wmState = X11Atom("WM_STATE");
    const std::vector<unsigned long> state = ReadItems(display, window, wmState, wmState);
    return !state.empty() && state[0] != WithdrawnState ? 1 : 0;
}

// Adds or removes _NET_WM_STATE_ABOVE in the window's own _NET_WM_STATE, as a client does before
// it maps a window.
void EditStateProperty(Display* display, Window window, int above)
{
    const Atom property = X11Atom("_NET_WM_STATE");
    const Atom aboveAtom = X11Atom("_NET_WM_STATE_ABOVE");
    std::vector<unsigned long> states = ReadItems(display, window, property, XA_ATOM);
    std::erase(states, aboveAtom);
    if (above)
        states.push_back(aboveAtom);
    if (states.empty())
        XDeleteProperty(display, window, property);
    else
        XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

// Asks the window manager to add or remove _NET_WM_STATE_ABOVE (a request from an application).
void SendStateMessage(Display* display, Window window, int above)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = X11Atom("_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = above ? 1 : 0;  // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    event.xclient.data.l[1] = static_cast<long>(X11Atom("_NET_WM_STATE_ABOVE"));
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1;  // from an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
}

}  // namespace

// A withdrawn window gets the state in its property; the message follows in every case, so a
// manager that takes the window on between the two still hears of it.
int SetX11WindowAbove(X11Window window, int above)
{
    Display* display = X11Display();
    if (!display || !window)
        return 0;
    X11ErrorTrap trap;
    if (!IsManaged(display, window))
        EditStateProperty(display, window, above);
    SendStateMessage(display, window, above);
    return trap.Failed() ? 0 : 1;
}

// Reads the name of the manager's check window (_NET_SUPPORTING_WM_CHECK, _NET_WM_NAME).
int X11ManagerNeedsToolbarTypeForNoBoxes()
{
    Display* display = X11Display();
    if (!display)
        return 0;
    X11ErrorTrap trap;
    const std::vector<unsigned long> check =
        ReadItems(display, DefaultRootWindow(display), X11Atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    if (check.empty())
        return 0;
    std::string name;
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, check[0], X11Atom("_NET_WM_NAME"), 0, 256, False, X11Atom("UTF8_STRING"),
                           &actualType, &actualFormat, &count, &after, &data) == Success && data) {
        if (actualFormat == 8)
            name.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    if (trap.Failed())
        return 0;
    return name == "Openbox" ? 1 : 0;
}

}  // namespace platform
