// Fitting the main window's remembered geometry to the desktop's work area; called by the
// builder of the main window before window 0 is opened.
#include "mainwindow/window_placement.h"

#include "frame/program_state.h"
#include "runtime/windows.h"

#include <algorithm>

// Clamps the remembered size and then the position of the main window to the desktop's work area,
// writing the results back into MainWindowLayout.
int FitWindowSize(std::int64_t size, int minimum, int room)
{
    // Both bounds are adjusted so that smallest never exceeds largest, as std::clamp requires:
    // minimum 400 with room 300 gives 300.
    const std::int64_t largest = std::max(1, room);
    const std::int64_t smallest = std::min<std::int64_t>(minimum, largest);
    return static_cast<int>(std::clamp<std::int64_t>(size, smallest, largest));
}

int FitWindowPosition(std::int64_t position, int size, int start, int room)
{
    // A window longer than the room makes last equal start.
    const std::int64_t last = static_cast<std::int64_t>(start) + std::max(0, room - size);
    return static_cast<int>(std::clamp<std::int64_t>(position, start, last));
}

void FitMainWindowToWorkArea(int withPosition)
{
    int x = 0, y = 0, width = 0, height = 0;
    runtime::DesktopWorkArea(x, y, width, height);
    MainWindowLayoutRecord& l = MainWindowLayout;
    l.MainWinW = FitWindowSize(l.MainWinW, MinMainWindowWidth, width - MainFrameAllowanceWidth);
    l.MainWinH = FitWindowSize(l.MainWinH, MinMainWindowHeight, height - MainFrameAllowanceHeight);
    if (!withPosition)
        return;
    // Uses the size fitted above plus the frame, so the sizes must be fitted first.
    l.MainWinX = FitWindowPosition(l.MainWinX, static_cast<int>(l.MainWinW) + MainFrameAllowanceWidth, x, width);
    l.MainWinY = FitWindowPosition(l.MainWinY, static_cast<int>(l.MainWinH) + MainFrameAllowanceHeight, y, height);
}
