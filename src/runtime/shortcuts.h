// Keyboard shortcuts, one table per window, added and removed at run time. A shortcut raises a
// menu event of its number in its window while that window is active, before the focused control
// sees the key; it does nothing while an item of the same number in that window's menu bar is
// disabled.
#pragma once

#include <vector>

namespace runtime {

// Adds (or replaces) shortcut `key` (a key code plus Modifier… bits, keys.h) raising menu event
// `menu` in window `window`. Returns 1, or 0 when the window is not open.
int AddKeyboardShortcut(int window, int key, int menu);

// Removes one shortcut (harmless when absent) or all of a window's shortcuts.
void RemoveKeyboardShortcut(int window, int key);
void RemoveAllKeyboardShortcuts(int window);

// The menu number of a shortcut, or -1 when the window has none for that key.
int GetKeyboardShortcut(int window, int key);

// The keys (key code plus Modifier… bits) of every shortcut of window `window`, in increasing
// order; none when the window is not open.
std::vector<int> KeyboardShortcutKeys(int window);

}  // namespace runtime
