// The Reset window command of the main window: the splitter bars back to their defaults for the
// desktop size, the open picture windows cascaded, the stored window size forgotten.
#pragma once

#include <vector>

// Puts the splitter positions and the remembered positions of views 0 to 2 back to their
// defaults: the larger ones on a maximised window of a large desktop, the second bar of a record
// view without a bottom pane at the bottom of the work area (inner height `workAreaInnerHeight`).
void ResetSplitterPositions(int desktopWidth, int desktopHeight, int maximised, int workAreaInnerHeight);

// One picture window to cascade: its slot, outer size and whether the slot holds an open window.
struct CascadeWindow {
    int slot = 0;
    int open = 0;
    int width = 0;
    int height = 0;
};

// A position on the desktop.
struct WindowPlace {
    int x = 0;
    int y = 0;
};

// The cascade of `windows` (in slot order) on a desktop `desktopWidth` x `desktopHeight`: the
// window of slot 0 centred, each later one 25 pixels right of and below the window placed before
// it (centred when none was), kept inside the desktop. Free slots get no place; the result holds
// one place per open window, in order.
std::vector<WindowPlace> CascadeWindowPlaces(int desktopWidth, int desktopHeight,
                                             const std::vector<CascadeWindow>& windows);

// The Reset window command: splitter defaults, relayout, each subsystem's own windows put back
// in place (picture windows cascaded with CascadeWindowPlaces), and the keys
// `MainWinW`, `MainWinH`, `PicWinX` and `PicWinY` removed from the settings file, so that the
// next start uses the default window size; the window keeps its current size.
void ResetWindowLayout();
