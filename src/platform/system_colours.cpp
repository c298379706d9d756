// The fixed palette of system colours.
#include "platform/system_colours.h"

namespace platform {

namespace {

// COLORREF of red, green and blue.
constexpr int Rgb(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

constexpr int kNoColour = -1;

// Index by index, the desktop's standard light palette.
constexpr int kSystemColours[] = {
    Rgb(200, 200, 200),  // scroll bar
    Rgb(0, 0, 0),        // desktop background
    Rgb(153, 180, 209),  // active caption
    Rgb(191, 205, 219),  // inactive caption
    Rgb(240, 240, 240),  // menu
    Rgb(255, 255, 255),  // window
    Rgb(100, 100, 100),  // window frame
    Rgb(0, 0, 0),        // menu text
    Rgb(0, 0, 0),        // window text
    Rgb(0, 0, 0),        // caption text
    Rgb(180, 180, 180),  // active border
    Rgb(244, 247, 252),  // inactive border
    Rgb(171, 171, 171),  // application workspace
    Rgb(51, 153, 255),   // highlight
    Rgb(255, 255, 255),  // highlighted text
    Rgb(240, 240, 240),  // button face
    Rgb(160, 160, 160),  // button shadow
    Rgb(109, 109, 109),  // grey text
    Rgb(0, 0, 0),        // button text
    Rgb(67, 78, 84),     // inactive caption text
    Rgb(255, 255, 255),  // button highlight
    Rgb(105, 105, 105),  // dark 3D shadow
    Rgb(227, 227, 227),  // 3D light
    Rgb(0, 0, 0),        // tooltip text
    Rgb(255, 255, 225),  // tooltip background
    kNoColour,           // (no colour 25)
    Rgb(0, 102, 204),    // hot-tracked item
    Rgb(185, 209, 234),  // active caption gradient
    Rgb(215, 228, 242),  // inactive caption gradient
    Rgb(51, 153, 255),   // menu highlight
    Rgb(240, 240, 240),  // menu bar
};

constexpr int kSystemColourCount = static_cast<int>(sizeof kSystemColours / sizeof kSystemColours[0]);

}  // namespace

int SystemColour(int index)
{
    if (index < 0 || index >= kSystemColourCount)
        return kNoColour;
    return kSystemColours[index];
}

int IsThemeActive()
{
    return 1;
}

}  // namespace platform
