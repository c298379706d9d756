// The spine of Keyvella: start-up, the one event loop (its rows are in keyboard_dispatch.h), the
// two pop-up menus, showing and hiding the window, "on top", and placing and snapping the window.
#pragma once

#include "keyboard/keyboard_dispatch.h"

// Runs the program: the command line, the window, the target list, "on top", then the event loop
// until "Quit Keyvella" (or Shift+Escape, or the system asking the program to end); then removes
// the icon and closes the window. Returns the exit code 0; 1 only when no window can be made
// (the reason is written to the error output).
int KeyvellaMain(int argc, char** argv);

// Makes `MenuTray` and `MenuKeySets` with their items.
void CreateKeyboardMenus();

// Shows (1) the window in its normal state and activates it, or hides it (0); the tray menu's
// "Show" is enabled only while the window is hidden and "Close" only while it is shown. Without
// a notification area to bring it back from, the window is not hidden.
void ShowKeyboardWindow(int show);

// Opens the tray menu with "Show" enabled only while the window is hidden and "Close" only while
// it is shown, also after another program (the plant database) showed the window.
void ShowTrayMenu();

// Keeps the window above all others while "on top" is checked, else makes it an ordinary window.
void ApplyOnTop();

// Moves the window into the bottom-right corner of the work area and remembers the work area.
// Nothing happens when the work area cannot be read.
void PlaceWindowBottomRight();

// After a move, puts the window into the corner when it lies within 30 pixels of two edges;
// without a work area (it could not be read) the window stays where it was moved.
void SnapWindowToCorner();

// Selects the command line's target title in the target list when a window of that title (in
// any letter case) is listed; otherwise the selection stays where it is.
void ApplyCommandLineTarget();

// Opens the key-set menu up and to the left of the key-set icon.
void OpenKeySetMenu();

// Opens the maker's web page for Keyvella with the system's browser; a failure is not reported.
void OpenMakerWebPage();
