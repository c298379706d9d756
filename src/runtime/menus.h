// Menu bars and pop-up menus, numbered. Items carry menu-event numbers (shared with toolbar
// buttons and shortcuts) and are found by that number. An item's text may hold "\t" followed by
// the shortcut label shown at its right, and "&" before its access key.
#pragma once

#include <string>
#include <vector>

#include "runtime/numbers.h"

namespace runtime {

// Makes menu bar `menu` (a number or FreeNumber) on window `window`, replacing the window's bar.
// Returns 1 (the new number with FreeNumber), or 0.
int CreateMenuBar(int menu, int window);

// Makes pop-up menu `menu` (a number or FreeNumber). Returns 1 (or the new number), or 0.
int CreatePopupMenu(int menu);

// Frees a menu; 1 when it exists.
void FreeMenu(int menu);
int IsMenu(int menu);

// Adds a title (a drop-down) to a menu bar; items then go under it.
void AddMenuTitle(int menu, const std::string& text);

// Opens a submenu titled `text` at the end of the current drop-down; items go into it until
// CloseSubMenu.
void OpenSubMenu(int menu, const std::string& text);
void CloseSubMenu(int menu);

// Item flags.
constexpr int MenuItemCheckable = 0x1; // shows a check mark while checked

// Adds item `item` (a menu-event number) with `text`. Returns 1, or 0 when the menu is missing.
int AddMenuItem(int menu, int item, const std::string& text, int flags = 0);
void AddMenuSeparator(int menu);

// Disables (1) or enables (0) the item; 1 when enabled, 0 when disabled, -1 when absent.
void DisableMenuItem(int menu, int item, int disable);
int IsMenuItemEnabled(int menu, int item);

// Checks (1) or clears (0) the item's check mark; 1 when checked.
void CheckMenuItem(int menu, int item, int check);
int IsMenuItemChecked(int menu, int item);

// Text of an item (with its "\t" part).
void SetMenuItemText(int menu, int item, const std::string& text);
std::string GetMenuItemText(int menu, int item);

// Shows pop-up menu `menu` for window `window` with its corner at desktop point (x, y), or at the
// mouse when x and y are Unchanged. Returns at once; the chosen item arrives as a menu event of
// `window`.
void ShowPopupMenu(int menu, int window, int x = Unchanged, int y = Unchanged);

// Hides (1) or shows (0) the window's menu bar.
void HideMenuBar(int window, int hide);

// Height of the window's menu bar, 0 when it has none or it is hidden.
int MenuBarHeight(int window);

// The menu bar of a window, or -1.
int GetWindowMenuBar(int window);

// The numbers of every menu bar and pop-up menu made and not freed, in increasing order.
std::vector<int> MenuNumbers();

// The item numbers (menu events) of menu `menu` in the order they were added, with those of its
// submenus; none for a menu that does not exist.
std::vector<int> MenuItemNumbers(int menu);

}  // namespace runtime
