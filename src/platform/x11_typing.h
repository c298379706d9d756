// Typed input on the X11 desktop through the XTest extension: one character as a key press and
// a key release, into the window that has the keyboard focus, whatever the keyboard layout.
#pragma once

namespace platform {

// How long a character typed through a borrowed key waits before the key's own meaning comes
// back, so that the receiving program reads the key with the borrowed meaning.
constexpr int BorrowedKeyHoldMilliseconds = 300;

// The X keysym of a Unicode code point: the code point itself for Latin-1 characters, else
// 0x01000000 plus the code point. 0 for a code point that no keysym names (controls, surrogates).
unsigned long KeysymForCodePoint(unsigned codePoint);

// Types `codePoint` into the focused window as one key press and one key release. A character
// that the keyboard layout has on a key without Shift uses that key; any other is typed through
// a spare key that carries it for the moment, and the spare key is emptied again afterwards.
// Returns 1 when the key events were sent, 0 when no display, no XTest extension, no keysym or no
// spare key was at hand (nothing is typed then).
int TypeCodePoint(unsigned codePoint);

}  // namespace platform
