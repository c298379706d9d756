// The splash window shown while the program starts (window 11): the splash picture with the
// version, the tag line and the maker's notice, faded out by its timer once the event loop runs.
#pragma once

#include <string>

// Builds and shows window 11 centred on the screen, kept above the other windows, with image 0
// drawn from the splash picture, and starts timer 111 (3000 ms). A window that cannot be opened
// is skipped silently.
void ShowSplashWindow();

// Fades window 11 out over `fadeMs` milliseconds (0: at once), closes it and frees image 0.
// Nothing happens while there is no splash window.
void CloseSplashWindow(int fadeMs);

// The timer of the splash window (timer 111): fades it out over 500 ms and closes it.
void HandleSplashTimer(int timer);

// Splits the tag line for the splash: a line longer than 38 characters with a space at character
// 38 or later (counting from 1) is split at the first such space into `first` and `rest` (without
// the space); otherwise `first` is the whole line and `rest` is empty.
void SplitSplashTagline(const std::string& tagline, std::string& first, std::string& rest);

// What marks the end of a tag line cut short on the splash.
constexpr const char* SplashCutMark = "\xE2\x80\xA6";

// `line` as the splash draws it within `width` pixels in the drawing font: the whole line when
// it fits, otherwise as many of its first characters as fit with SplashCutMark after them.
std::string FitSplashLine(const std::string& line, int width);
