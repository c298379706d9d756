// Helpers of the tests that run real windows: showing a window active, emptying the event queue,
// taking the menu events off it, and reading a pixel of a numbered image.
#pragma once

#include <vector>

namespace testsupport {

// Shows window `window`, makes it the active window (so its shortcuts act) and waits until the
// system reports it active; fails the test when it does not become active.
void ShowActive(int window);

// Takes every waiting event off the runtime's queue without acting on it; returns how many there
// were.
int DrainEvents();

// Takes every waiting event off the queue and returns the menu event numbers among them, in order.
std::vector<int> TakeMenuEvents();

// The colour (0xRRGGBB) of the pixel at (x, y) of image `image`, or -1 when the image cannot be
// drawn on.
int ImagePixel(int image, int x, int y);

}  // namespace testsupport
