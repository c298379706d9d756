// The menu bar of the main window (menu 0) with its seven titles, and the keyboard shortcuts of
// the main window; and the one way to enable or disable a command, which changes the menu item
// and the toolbar button of the same number together.
#pragma once

#include <string>

// One line of the menu bar, in the order it is built: a title, an item or a separator.
struct MainMenuLine {
    int kind;            // MainMenuTitle, MainMenuItem or MainMenuSeparator
    int event;           // the menu event of an item (-1 for titles and separators)
    const char* group;   // group of the text in the language table
    const char* key;     // key of the text
    const char* suffix;  // fixed English text after it ("...", " Florivane")
    int state;           // MainMenuDisabled, MainMenuChecked (both only for items), or 0
    int shortcut;        // the item's keyboard shortcut (key code plus modifier bits), or 0
};

constexpr int MainMenuTitle = 1;
constexpr int MainMenuItem = 2;
constexpr int MainMenuSeparator = 3;

constexpr int MainMenuDisabled = 0x1;  // disabled when the menu is built
constexpr int MainMenuChecked = 0x2;   // a check item, checked when the menu is built
constexpr int MainMenuKeyOfField = 0x4;  // its shortcut is shown only: the focused field takes the key

// One keyboard shortcut of the main window: a key (runtime key code plus modifier bits) and the
// menu event it raises.
struct MainShortcut {
    int key;
    int event;
};

// The label of a shortcut as a menu item shows it after a tab: the modifiers Ctrl+, Shift+ and
// Alt+ in that order, then the letter, F1 to F12, Ins or Del ("Ctrl+Shift+L", "Shift+Del", "F8").
std::string ShortcutLabel(int shortcut);

// Builds menu 0 on window 0 (freeing one that exists first) with its titles, items, separators,
// disabled and checked items, each item's shortcut shown after its text, then adds the 22
// shortcuts of window 0 (those of the items and the two that no item names). Texts come from the
// language table; a missing key gives the not-found text and the item is made all the same.
// When the menu cannot be made nothing is built: the window has no menu bar and no shortcuts,
// and nothing is shown.
void BuildMainMenu();

// Disables (1) or enables (0) command `event` in the menu bar and on the toolbar together
// (whichever of the two has it).
void DisableMainCommand(int event, int disable);
