// Status bars, numbered, at the bottom of a window's control area, over the controls. Fields have
// fixed widths (or take the rest), a text and an image.
#pragma once

#include <string>

namespace runtime {

// Makes status bar `statusbar` (a number or FreeNumber) on window `window`. Returns 1 (or the
// new number), or 0.
int CreateStatusBar(int statusbar, int window);

void FreeStatusBar(int statusbar);
int IsStatusBar(int statusbar);

// A field width that takes the width the other fields leave.
constexpr int StatusBarRemainingWidth = -1;

// Adds a field of `width` pixels. Returns its index, or -1.
int AddStatusBarField(int statusbar, int width);

// Field flags.
constexpr int StatusBarRaised = 0x1;
constexpr int StatusBarBorderless = 0x2;
constexpr int StatusBarCenter = 0x4;
constexpr int StatusBarRight = 0x8;

// A look value that leaves the field's look as it is. A new field is sunken and left-aligned.
constexpr int StatusBarKeepLook = -1;

// Text of a field with its look (StatusBar… flags, or StatusBarKeepLook).
void SetStatusBarFieldText(int statusbar, int field, const std::string& text, int flags = StatusBarKeepLook);
std::string GetStatusBarFieldText(int statusbar, int field);

// Image shown in a field (-1 none), with its look (StatusBar… flags, or StatusBarKeepLook).
void SetStatusBarFieldImage(int statusbar, int field, int image, int flags = StatusBarKeepLook);
int GetStatusBarFieldImage(int statusbar, int field);

// The look of a field (StatusBar… flags), or -1 when there is no such field.
int GetStatusBarFieldLook(int statusbar, int field);

// Hides (1) or shows (0) the status bar.
void HideStatusBar(int statusbar, int hide);

// Height of the status bar, 0 while hidden or missing.
int StatusBarHeight(int statusbar);

}  // namespace runtime
