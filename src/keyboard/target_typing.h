// Keyvella's target list and what a key press does: the character goes to the clipboard and,
// when a target window is chosen, into that window.
#pragma once

#include <string>

// The first item of the target list: no target, copy only.
constexpr char CopyOnlyItem[] = "nowhere - Copy only";

// The box shown when the target window cannot be found.
constexpr char TargetErrorTitle[] = "Error";
constexpr char TargetErrorText[] = "Could Not find target application Or document";

// How long the target is given to take the focus before the character is typed.
constexpr int ForegroundPauseMilliseconds = 50;

// Refills the target list: "nowhere - Copy only", then the titles of the other programs' windows
// in the desktop's order (topmost first, titles may repeat); selects the first item.
void RefreshTargetList();

// 1 when a window of `title` and class `windowClass` belongs in the target list: it has a title,
// is not the keyboard itself and is not the desktop, a file-explorer or a help window.
int IsListedTargetWindow(const std::string& title, const std::string& windowClass);

// The handler of every key: puts the key's caption (blanks at both ends removed) on the
// clipboard and, with a target chosen, brings that window to the front and types the character
// into it. When no window has the target's title an "Error" box says so; the character stays on
// the clipboard.
void SendKeyCharacter(int control);

// Types the first character of `text` into the window that has the focus, as a key press and a
// key release. Returns 1 when it was sent, 0 when nothing could be typed.
int TypeCharacter(const std::string& text);

// `text` without U+0020 blanks at both ends (other spaces, such as U+00A0, stay).
std::string TrimBlanks(const std::string& text);
