// The heading banner that several dialogs show at their top: a text drawn as an embossed heading
// on the button-face colour.
#pragma once

#include <string>

// Returns a new image of `width` x `height` (a number of the runtime's own) filled with the
// button-face colour and showing `text` in font 4 three times: at (2, 5) in the face colour
// darkened by 10, at (1, 3) darkened by 30 (each channel, never below 0) and at (0, 2) in dark
// green. The caller frees it. Returns -1 when the image cannot be made.
int CreateTitleBannerImage(const std::string& text, int width, int height);
