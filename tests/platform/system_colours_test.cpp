// The fixed system colours the frame, the tab bar and the panels paint with.
#include "platform/system_colours.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(SystemColours, ColoursThePanelsPaintWithAreTheFixedPalette)
{
    struct Case {
        int index;
        int colour;  // 0x00BBGGRR
    };
    const Case cases[] = {
        {ColourBtnFace, 0xF0F0F0},
        {ColourBtnShadow, 0xA0A0A0},
        {Colour3DDkShadow, 0x696969},
        {ColourBtnText, 0x000000},
        {ColourGradientInactiveCaption, 0xF2E4D7},  // red 215, green 228, blue 242
        {ColourWindow, 0xFFFFFF},
        {ColourHighlight, 0xFF9933},                 // red 51, green 153, blue 255
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemColour(c.index), c.colour) << c.index;
}

TEST(SystemColours, UnknownIndexesHaveNoColourAndThemesAreActive)
{
    for (const int index : {-1, 25, 31, 1000})
        EXPECT_EQ(SystemColour(index), -1) << index;
    EXPECT_EQ(IsThemeActive(), 1);
}
