// Conventions shared by every numbered object of the runtime: the free number, unchanged values
// and COLORREF colours (0x00BBGGRR, red in the low byte).
#pragma once

#include <cstdint>

namespace runtime {

// Passed as an object number, asks the runtime to hand out a number; the create call then
// returns the new number. Handed-out numbers start at FirstFreeNumber, above every fixed range.
constexpr int FreeNumber = -1;
constexpr int FirstFreeNumber = 100000;

// Passed as a position or size, keeps that value as it is.
constexpr int Unchanged = -2147483647 - 1;

// Makes a COLORREF from its red, green and blue parts (0 to 255 each).
constexpr int MakeColour(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The parts of a COLORREF.
constexpr int ColourRed(int colour) { return colour & 0xFF; }
constexpr int ColourGreen(int colour) { return (colour >> 8) & 0xFF; }
constexpr int ColourBlue(int colour) { return (colour >> 16) & 0xFF; }

// A colour value that means "none set" (the control's default colour).
constexpr int DefaultColour = -1;

}  // namespace runtime
