// Numbered top-level windows: opening with flags, geometry (outer position, inner size), title,
// state, activation, enabling, the desktop and the mouse. A window's inner area holds its menu bar
// at the top; controls are placed below the menu bar, the toolbar and status bar lie over them.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/numbers.h"

namespace runtime {

// Window flags, added together.
constexpr int WindowSystemMenu = 0x0001;     // title bar with system menu and close box
constexpr int WindowMinimizeBox = 0x0002;    // a minimise box
constexpr int WindowMaximizeBox = 0x0004;    // a maximise box
constexpr int WindowSizeable = 0x0008;       // a sizing border (otherwise the size is fixed)
constexpr int WindowBorderless = 0x0010;     // no title and no border
constexpr int WindowToolWindow = 0x0020;     // small title, no task-list entry
constexpr int WindowInvisible = 0x0040;      // created hidden
constexpr int WindowScreenCentered = 0x0080; // centred on the desktop
constexpr int WindowWindowCentered = 0x0100; // centred on the owner window
constexpr int WindowMaximize = 0x0200;       // opened maximised (and shown, unless invisible)
constexpr int WindowMinimize = 0x0400;       // opened minimised
constexpr int WindowStayOnTop = 0x0800;      // kept above the other windows
constexpr int WindowThinBorder = 0x1000;     // with WindowBorderless: a one-pixel border
constexpr int WindowNoActivate = 0x2000;     // showing it does not take activation (pop-ups)
constexpr int WindowNoCloseBox = 0x4000;     // a title bar without a close box

// No owner window.
constexpr int NoOwner = -1;

// Window states.
constexpr int WindowStateNormal = 0;
constexpr int WindowStateMinimized = 1;
constexpr int WindowStateMaximized = 2;

// Opens window `window` (a number from 0, or FreeNumber) with its outer top-left corner at
// (x, y) on the desktop and an inner size of `innerWidth` x `innerHeight`, titled `title`.
// `owner` is the window it belongs to (it stays above it, closes with it and is centred on it
// with WindowWindowCentered), or NoOwner. A window with the same number is closed first.
// Returns 1 (the new number with FreeNumber), or 0 when the window could not be made.
int OpenWindow(int window, int x, int y, int innerWidth, int innerHeight, const std::string& title,
               int flags, int owner = NoOwner);

// Closes the window with its controls, menus, toolbar, status bar, timers and shortcuts, and the
// windows it owns. Pending events of these objects are dropped. Nothing happens when it is not open.
void CloseWindow(int window);

// 1 when the window is open (shown or hidden), else 0.
int IsWindow(int window);

// Hides (`hide` 1) or shows (0) the window; showing does not activate a WindowNoActivate window.
void HideWindow(int window, int hide);

// 1 when the window is hidden, else 0 (also 0 when it does not exist).
int IsWindowHidden(int window);

// Brings the window to the front, gives it the keyboard focus and restores it when minimised.
void ActivateWindow(int window);

// The number of the program's active window, or -1 when none of its windows is active.
int GetActiveWindow();

// Disables (`disable` 1) or enables (0) the window: while disabled it takes no mouse or key input
// and its close requests are dropped, but it keeps painting and its controls keep their look.
void DisableWindow(int window, int disable);

// 1 when the window is enabled, 0 when disabled or missing.
int IsWindowEnabled(int window);

// The title, and setting it. Missing windows give "".
void SetWindowTitle(int window, const std::string& title);
std::string GetWindowTitle(int window);

// Outer position of the window's frame on the desktop, and moving it (the size stays).
int WindowX(int window);
int WindowY(int window);

// Inner size (the area inside the frame, with the menu bar) and outer size (with the frame).
int WindowInnerWidth(int window);
int WindowInnerHeight(int window);
int WindowOuterWidth(int window);
int WindowOuterHeight(int window);

// Moves the window's outer corner to (x, y) and sets its inner size; any value may be Unchanged.
// Raises no move event.
void ResizeWindow(int window, int x, int y, int innerWidth, int innerHeight);

// Smallest inner size the user can drag the window to.
void SetWindowMinimumSize(int window, int innerWidth, int innerHeight);

// Sets and reads the state (WindowStateNormal, WindowStateMinimized, WindowStateMaximized).
// Setting a state shows the window.
void SetWindowState(int window, int state);
int GetWindowState(int window);

// Keeps the window above all others (1) or not (0).
void SetWindowStayOnTop(int window, int onTop);

// Background colour of the window's inner area (COLORREF, or DefaultColour).
void SetWindowColour(int window, int colour);

// One 64-bit value kept with the window for the program.
void SetWindowData(int window, std::int64_t value);
std::int64_t GetWindowData(int window);

// Shows the window fading in over `ms` milliseconds and activates it. Runs no events meanwhile.
void ShowWindowAnimated(int window, int ms);

// Hides the window fading out over `ms` milliseconds. Runs no events while it fades.
void HideWindowAnimated(int window, int ms);

// Size of the primary desktop, and its work area (without panels and docks).
int DesktopWidth();
int DesktopHeight();
void DesktopWorkArea(int& x, int& y, int& width, int& height);

// The mouse position on the desktop, and relative to the window's control area (below its menu
// bar, where its controls are placed).
int DesktopMouseX();
int DesktopMouseY();
int WindowMouseX(int window);
int WindowMouseY(int window);

}  // namespace runtime
