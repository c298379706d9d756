// Fonts as numbered objects: loaded by face, size in points and style, used on controls and as the
// drawing font. Sizes are points at 96 dots per inch on every output (screen, preview, paper), so
// fixed pixel layouts hold everywhere. Windows face names map to installed faces: Arial to
// Liberation Sans, Times New Roman to Liberation Serif, Tahoma, Marlett and Small Fonts to the
// program's own copies of those faces, Verdana to DejaVu Sans; an unknown face falls back to
// Liberation Sans.
#pragma once

#include <string>

namespace runtime {

// Style flags of LoadFont.
constexpr int FontBold = 1;
constexpr int FontItalic = 2;
constexpr int FontUnderline = 4;

// Loads `face` at `points` with the style `flags` as font `number`, or under a number of the
// runtime's own when `number` is -1. Returns the new number for -1, else 1; 0 when the size is
// not positive. A number already in use is replaced.
int LoadFont(int number, const std::string& face, double points, int flags = 0);

// Frees font `number`; controls that use it keep their look. Returns 1, or 0 when there is none.
int FreeFont(int number);

// 1 when font `number` exists.
int IsFont(int number);

// The installed face that `face` is drawn with (for example "Liberation Sans" for "Arial").
std::string ResolveFontFace(const std::string& face);

// The font that new controls get when they are created (-1: the toolkit's own default).
void SetDefaultControlFont(int number);
int DefaultControlFont();

// Width and height in pixels of `text` in font `number` (the default control font for -1),
// measured as drawing would place it. 0 when the font does not exist.
int TextWidthInFont(int number, const std::string& text);
int TextHeightInFont(int number, const std::string& text);

// Registers a font file for this process alone (not for the desktop). Returns the family name
// the toolkit knows it by, or "" when the file is not a usable font.
std::string RegisterFontFile(const std::string& path);

}  // namespace runtime
