// Keyvella's notification-area icon `TrayIconKeyboard`: adding it and its tooltip (what its
// clicks do are rows of keyboard_dispatch.cpp).
#pragma once

#include <string>

// The longest tooltip the icon shows; a longer text is cut there.
constexpr int TrayToolTipMaxCharacters = 63;

// Adds the icon with `ImageTrayIcon`, bound to the keyboard window. Returns 1, or 0 when it could
// not be added.
int AddKeyboardTrayIcon();

// Sets the icon's tooltip, cut after 63 characters.
void SetKeyboardTrayToolTip(const std::string& text);

// The first `count` characters (code points) of `text`.
std::string CutToCharacters(const std::string& text, int count);

// 1 while the icon is shown in a notification area, so a hidden window can be brought back.
int IsKeyboardTrayShown();

// Removes the icon (at the end of the program).
void RemoveKeyboardTrayIcon();
