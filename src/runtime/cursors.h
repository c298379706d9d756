// Mouse cursor shapes per control and per window, and the wait cursor during long jobs.
#pragma once

namespace runtime {

constexpr int CursorDefault = 0;
constexpr int CursorIBeam = 1;
constexpr int CursorWait = 2;
constexpr int CursorSizeNS = 3;   // up-down
constexpr int CursorSizeWE = 4;   // left-right
constexpr int CursorHand = 5;
constexpr int CursorCross = 6;
constexpr int CursorBusy = 7;     // arrow with hourglass
constexpr int CursorSizeAll = 8;

// The cursor shown over the control, and over the window's own area (its controls without a
// cursor of their own inherit it).
void SetControlCursor(int control, int cursor);
int GetControlCursor(int control);
void SetWindowCursor(int window, int cursor);
int GetWindowCursor(int window);

// Shows the wait cursor over every window of the program until EndWaitCursor; calls nest, and the
// cursor shown before comes back. Appears at once, also while the program runs no loop.
void BeginWaitCursor();
void EndWaitCursor();

}  // namespace runtime
