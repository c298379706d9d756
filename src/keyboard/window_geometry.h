// The arithmetic of the keyboard window's place and height: placing it into the bottom-right
// corner of the work area, snapping it into a corner after a move, and the heights that follow
// the key area and the symbol panel. No window is needed; the window code applies the results.
#pragma once

#include "keyboard/keyboard_state.h"

// A window position on the screen.
struct WindowPoint {
    int x = 0;
    int y = 0;
};

// How near (in pixels) to two edges a window must come to be snapped into their corner.
constexpr int SnapDistance = 30;

// Height of the strip below the key area that holds the bottom row; the symbol panel adds 75.
constexpr int BottomRowHeight = 25;
constexpr int SymbolPanelHeight = 75;

// The outer position that puts a window of outer size `width` × `height` into the bottom-right
// corner of `workArea`; on systems above code 60 the window goes 4 pixels further right and down.
WindowPoint BottomRightPosition(const ScreenRect& workArea, int width, int height, int osVersionCode);

// The outer position after a move to (x, y) of a window of outer size `width` × `height`, with
// `right` and `bottom` those of the work area: near two edges (within 30 pixels) the window goes
// into that corner, near one edge or none it stays. The left and top edges are the screen's (0).
WindowPoint SnappedPosition(int x, int y, int width, int height, int right, int bottom,
                            int osVersionCode);

// The window height after the key area changes from `keyAreaHeight` to `newKeyAreaHeight`: it
// grows or shrinks by the difference, so the symbol panel keeps its state.
int WindowHeightForKeyArea(int windowHeight, int keyAreaHeight, int newKeyAreaHeight);

// 1 while the symbol panel is shown (the window is more than the key area and the bottom row), else 0.
int IsSymbolPanelShown(int windowHeight, int keyAreaHeight);

// The window height after the symbol panel is shown or hidden in turn.
int WindowHeightAfterToggle(int windowHeight, int keyAreaHeight);

// The outer top edge that keeps the bottom edge where it is when the client height changes from
// `clientHeight` to `newClientHeight`: the window grows or shrinks upward.
int OuterTopForHeight(int outerTop, int clientHeight, int newClientHeight);

// The y of a bottom-row control or of the symbol panel in a window of client height `windowHeight`:
// `offset` is how far above the bottom it stands (97 the panel, 20 "on top", 18 the label, 22 the rest).
constexpr int BottomRowY(int windowHeight, int offset) { return windowHeight - offset; }
