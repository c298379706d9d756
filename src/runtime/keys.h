// Key codes (the classic virtual-key numbers) and modifier bits, used by keyboard shortcuts and
// by the key events of canvases.
#pragma once

namespace runtime {

constexpr int KeyBack = 0x08;
constexpr int KeyTab = 0x09;
constexpr int KeyReturn = 0x0D;
constexpr int KeyShift = 0x10;
constexpr int KeyControl = 0x11;
constexpr int KeyAlt = 0x12;
constexpr int KeyEscape = 0x1B;
constexpr int KeySpace = 0x20;
constexpr int KeyPageUp = 0x21;
constexpr int KeyPageDown = 0x22;
constexpr int KeyEnd = 0x23;
constexpr int KeyHome = 0x24;
constexpr int KeyLeft = 0x25;
constexpr int KeyUp = 0x26;
constexpr int KeyRight = 0x27;
constexpr int KeyDown = 0x28;
constexpr int KeyInsert = 0x2D;
constexpr int KeyDelete = 0x2E;
constexpr int Key0 = 0x30;  // Key0 + n for the digits 0 to 9
constexpr int KeyA = 0x41;  // KeyA + n for the letters A to Z (capital-letter codes)
constexpr int KeyF1 = 0x70; // KeyF1 + n for F1 to F12

// Modifier bits, added to a key code to make a shortcut, and returned by EventModifiers().
constexpr int ModifierShift = 0x10000;
constexpr int ModifierControl = 0x20000;
constexpr int ModifierAlt = 0x40000;

// Shortcut keys: a key code plus modifier bits, for example ModifierControl | (KeyA + 'O' - 'A').
constexpr int ShortcutKey(int key, int modifiers = 0) { return key | modifiers; }

}  // namespace runtime
