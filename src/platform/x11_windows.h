// Top-level windows of the X11 desktop: listing other programs' windows with their titles,
// finding one by its title and bringing it to the front. Works with a window manager (EWMH
// client list and active window) and without one (the root window's children, raise and focus).
// Used by the keyboard program for its target list and by the plant database to find the
// keyboard's window.
#pragma once

#include <string>
#include <vector>

namespace platform {

// An X11 window id; 0 is no window.
using X11Window = unsigned long;

// One top-level window: its id, its title (UTF-8) and its class (WM_CLASS, the class part).
struct TopLevelWindow {
    X11Window id = 0;
    std::string title;
    std::string windowClass;
};

// The same, on a connection of its own that is closed again at once: for the check before the
// toolkit starts, which leaves the program's own connection to be opened when first needed.
int CanOpenX11Display();

// Lists the top-level windows that a person can see and use, the topmost first: mapped, not
// minimised, not owned by another window (no WM_TRANSIENT_FOR), neither the desktop nor a
// panel or dock; windows without a title are listed too, with an empty title. Returns an empty
// list when no display can be reached.
std::vector<TopLevelWindow> ListTopLevelWindows();

// Finds a top-level window whose whole title equals `title`, hidden windows included, the
// topmost first; with `ignoreCase` 1 letter case does not count (Unicode case folding), with 0
// the titles must be identical. Returns the window, or 0 when none has that title or no display
// can be reached.
X11Window FindWindowByTitle(const std::string& title, int ignoreCase = 1);

// 1 while `window` still exists on the display, else 0.
int IsX11WindowAlive(X11Window window);

// Brings `window` to the front and gives it the keyboard focus: through the window manager
// (_NET_ACTIVE_WINDOW, waiting up to `waitMilliseconds` until it reports the window active), or
// without one by raising it and setting the input focus. Returns 1 when the window is active
// afterwards, 0 when it is not (refused, gone, or no display).
int BringWindowToFront(X11Window window, int waitMilliseconds = 500);

// 1 while `window` is viewable (it and the windows around it are mapped), else 0.
int IsX11WindowViewable(X11Window window);

// Shows (maps) another program's top-level `window`, also one that its program withdrew, and
// waits up to `waitMilliseconds` until it is viewable. Returns 1 when the window is viewable
// afterwards, 0 when it is not (gone, refused, or no display).
int ShowX11Window(X11Window window, int waitMilliseconds = 500);

// The window that has the keyboard focus now (the window manager's active window when there is
// one), or 0 when none can be told.
X11Window ActiveX11Window();

}  // namespace platform
