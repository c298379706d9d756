// What the program tells the window manager about its own top-level X11 windows beyond what the
// toolkit says: kept above the others, and whether the manager heeds the wish for no minimise and
// maximise boxes. Used by the runtime's windows.
#pragma once

#include "platform/x11_windows.h"

namespace platform {

// Keeps `window` (one of the program's own) above the other windows (`above` 1) or not (0), with
// the same window: a window the manager looks after is changed through it (_NET_WM_STATE
// message), a withdrawn one gets the state it is to be mapped with. Returns 1, or 0 when there is
// no display or the window is gone.
int SetX11WindowAbove(X11Window window, int above);

// 1 while the running window manager shows minimise and maximise boxes on every window with a
// title bar whatever its Motif hints ask, and leaves them out only for windows typed as
// toolbars (openbox); 0 for managers that follow the hints, without a manager or a display.
int X11ManagerNeedsToolbarTypeForNoBoxes();

}  // namespace platform
