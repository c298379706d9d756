// Placing, snapping and sizing arithmetic of the keyboard window.
#include "keyboard/window_geometry.h"

// Puts the window's outer rectangle into the work area's bottom-right corner.
WindowPoint BottomRightPosition(const ScreenRect& workArea, int width, int height, int osVersionCode)
{
    WindowPoint p{workArea.right - width, workArea.bottom - height};
    if (osVersionCode > 60) {
        p.x += 4;
        p.y += 4;
    }
    return p;
}

// Runs the six corner tests in order, each on the position left by the ones before it.
WindowPoint SnappedPosition(int x, int y, int width, int height, int right, int bottom,
                            int osVersionCode)
{
    int m = 0;
    if (osVersionCode > 60) {
        width -= 4;
        height -= 4;
        m = 3;
    }
    const int r = right - width;
    const int b = bottom - height;
    if (x > r - SnapDistance && y > b - SnapDistance)
        x = r;
    if (x < SnapDistance && y > b - SnapDistance)
        x = m + 1;
    if (y > b - SnapDistance && (x < SnapDistance || x > r - SnapDistance))
        y = b;
    if (y < SnapDistance && (x < SnapDistance || x > r - SnapDistance))
        y = m;
    if (x > r - SnapDistance && y < SnapDistance)
        x = r;
    if (x < SnapDistance && y < SnapDistance)
        x = m + 1;
    return WindowPoint{x, y};
}

// The key area's change goes straight into the window height.
int WindowHeightForKeyArea(int windowHeight, int keyAreaHeight, int newKeyAreaHeight)
{
    return windowHeight + newKeyAreaHeight - keyAreaHeight;
}

// The panel counts as hidden exactly when only the bottom row lies below the keys.
int IsSymbolPanelShown(int windowHeight, int keyAreaHeight)
{
    return windowHeight - keyAreaHeight == BottomRowHeight ? 0 : 1;
}

// Hidden: the window grows by the panel's height; shown: it shrinks by it.
int WindowHeightAfterToggle(int windowHeight, int keyAreaHeight)
{
    if (IsSymbolPanelShown(windowHeight, keyAreaHeight))
        return windowHeight - SymbolPanelHeight;
    return windowHeight + SymbolPanelHeight;
}

// Keeps the bottom edge: the top moves by the change of height.
int OuterTopForHeight(int outerTop, int clientHeight, int newClientHeight)
{
    return outerTop + clientHeight - newClientHeight;
}
