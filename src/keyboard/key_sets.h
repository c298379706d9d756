// The key sets shown in Keyvella's window and the symbol panel: turning a key table into key
// buttons, the twelve builders, clearing a set before the next, and building the symbol panel.
#pragma once

#include "keyboard/key_tables.h"

// The tooltip of the notification-area icon names the program and the key set shown.
constexpr char TrayToolTipPrefix[] = "Marrowick Keyvella\r\n";

// Shows `set`: the window's key area takes the set's height, a key button is made for every
// slot with a character (control number = slot number, caption = the character, tooltip = its
// name, in the key font), the set's item of the key-set menu is checked and the icon's tooltip
// names the set. The keys of the set shown before must have been cleared (ClearKeySet).
void BuildKeySet(const KeySetDef& set);

// Builds the set whose key-set menu item has `menuEvent` (7 to 18). Returns 1, or 0
// for any other number.
int BuildKeySetForMenuEvent(int menuEvent);

// The command of the key-set menu's items: clears the set shown and builds the set whose item has
// `menuEvent` (7 to 18).
void ShowKeySetOfMenuEvent(int menuEvent);

// Frees every key button 1 to 114 that exists and unchecks the shown set's menu item.
void ClearKeySet();

// Builds the hidden symbol panel with its 57 keys (controls 115 to 171); once, at start-up.
void BuildSymbolPanel();
