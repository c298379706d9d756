// Toolbars, numbered, at the top of a window's control area, under the menu bar and over the
// controls. Buttons show image numbers and raise the menu event of their number.
#pragma once

#include <string>
#include <vector>

namespace runtime {

// Makes toolbar `toolbar` (a number or FreeNumber) on window `window`. Returns 1 (or the new
// number), or 0 when it could not be made.
int CreateToolBar(int toolbar, int window);

void FreeToolBar(int toolbar);
int IsToolBar(int toolbar);

// Button flags.
constexpr int ToolBarButtonToggle = 0x1;

// Adds a button raising menu event `item`, showing image `image` (-1: blank). Returns 1 or 0.
int AddToolBarButton(int toolbar, int item, int image, int flags = 0);

// Adds a separator.
void AddToolBarSeparator(int toolbar);

// Tooltip of a button.
void SetToolBarButtonToolTip(int toolbar, int item, const std::string& text);
std::string GetToolBarButtonToolTip(int toolbar, int item);

// Disables (1) or enables (0) the button; 1 when enabled, 0 disabled, -1 absent.
void DisableToolBarButton(int toolbar, int item, int disable);
int IsToolBarButtonEnabled(int toolbar, int item);

// State of a toggle button (1 pressed), and the image a button shows.
void SetToolBarButtonState(int toolbar, int item, int state);
int GetToolBarButtonState(int toolbar, int item);
int GetToolBarButtonImage(int toolbar, int item);

// Hides (1) or shows (0) the toolbar.
void HideToolBar(int toolbar, int hide);

// Height of the toolbar, 0 while hidden or missing.
int ToolBarHeight(int toolbar);

// The item numbers (menu events) of the toolbar's buttons in the order they were added; none for
// a toolbar that does not exist.
std::vector<int> ToolBarButtonNumbers(int toolbar);

}  // namespace runtime
