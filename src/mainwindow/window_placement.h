// Where the main window is placed at start: its remembered size and position, taken from the
// settings file, kept on the desktop's work area whatever the file holds.
#pragma once

#include <cstdint>

// The smallest inner size the main window is given at start.
constexpr int MinMainWindowWidth = 400;
constexpr int MinMainWindowHeight = 300;

// Room kept around the inner size for the window's frame (title bar and borders), which the
// window manager adds outside it and which is not known before the window is shown.
constexpr int MainFrameAllowanceWidth = 10;
constexpr int MainFrameAllowanceHeight = 40;

// `size` (a remembered inner width or height, any value) made to fit a work area `room` pixels
// long: at least `minimum` (or `room` when that is smaller), at most `room`.
int FitWindowSize(std::int64_t size, int minimum, int room);

// `position` (a remembered left or top, any value) moved so that a window `size` pixels long
// lies on the work area that starts at `start` and is `room` pixels long; a window longer than
// the area starts at `start`.
int FitWindowPosition(std::int64_t position, int size, int start, int room);

// Keeps the main window's remembered inner size (MainWinW, MainWinH) with its frame on the
// desktop's work area, and its position (MainWinX, MainWinY, the frame's top left) when
// `withPosition` is 1, so that the window is placed whole on the screen. The fitted values are
// the ones the program keeps and writes back.
void FitMainWindowToWorkArea(int withPosition);
