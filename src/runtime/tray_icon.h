// Numbered notification-area icons: an icon with a picture and a tooltip, bound to a window,
// whose clicks arrive as events of that window in the program's one queue.
#pragma once

#include <string>

namespace runtime {

// Event kind (WaitWindowEvent's result) of a notification-area icon's click. EventWindow() is the
// window the icon is bound to, EventData() the icon's number and EventType() one of
// EventTypeLeftButtonDown, EventTypeLeftDoubleClick and EventTypeRightButtonDown (events.h);
// DesktopMouseX() and DesktopMouseY() tell where the mouse is.
constexpr int EventKindTrayIcon = 20;

// 1 when the desktop has a notification area to show icons in, else 0.
int IsTrayAvailable();

// Adds icon `icon` (a number from 0) to the notification area, bound to window `window`, showing
// image `image`. An icon with the same number is removed first. Returns 1, or 0 when the window
// is not open or the image does not exist (no icon is added then).
int AddTrayIcon(int icon, int window, int image);

// Removes the icon; nothing happens when there is none.
void RemoveTrayIcon(int icon);

// 1 when the icon is shown in a notification area now, else 0 (also when it does not exist).
int IsTrayIconShown(int icon);

// The icon's tooltip (lines split by "\r\n" or "\n"), and reading it back ("" for no icon).
void SetTrayIconToolTip(int icon, const std::string& text);
std::string GetTrayIconToolTip(int icon);

}  // namespace runtime
