// The drawing of a laid-out tab bar on its canvas: background, tabs row by row, base line, edge
// fades, arrow buttons, new-tab item and popup button. Called with drawing started on the canvas.
#pragma once

#include <cstdint>

#include "tabbar/tabbar_records.h"

// Draws the whole bar. Returns 0.
int DrawTabBar(TabBarRecord& record);

// Draws one tab or the new-tab item.
void DrawTabBarItem(TabBarRecord& record, TabBarItem& item);

// The box of a hovered button: `look` 1 raised, -1 pressed, 0 nothing.
void DrawTabBarButtonBox(int x, int y, int width, int height, int look, std::uint32_t colour, bool vertical);

// An arrow glyph centred on (centreX, centreY); `which` is the previous, next or popup button.
void DrawTabBarArrow(int centreX, int centreY, int which, std::uint32_t colour, std::uint64_t attributes);

// The cross of a close box of side `size` at (x, y).
void DrawTabBarCloseCross(int x, int y, int size, std::uint32_t colour);

// `colour` with `step` added to (subtracted from) each of red, green and blue, held within 0 to
// 255; the alpha of `colour` is kept.
std::uint32_t AddColourClamped(std::uint32_t colour, std::uint32_t step);
std::uint32_t SubtractColourClamped(std::uint32_t colour, std::uint32_t step);
