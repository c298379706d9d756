// Placing the window into the bottom-right corner, snapping it into corners, and the heights
// that follow the key area and the symbol panel.
#include "keyboard/window_geometry.h"

#include <gtest/gtest.h>

namespace {

// Feeds plain numbers to the geometry functions, so no window is opened, and walks the snapping
// and height cases as tables whose loops print the name of a failing row. The corner depends on
// the last argument: with 110 the window runs 4 pixels past the right and bottom edges (x 821, y
// 854), with 60 it ends exactly on them, as 817 + 463 = 1280 and 850 + 150 = 1000.
TEST(WindowGeometry, PlacesTheWindowIntoTheBottomRightCornerOfTheWorkArea)
{
    const ScreenRect workArea{0, 0, 1280, 1000};
    const WindowPoint modern = BottomRightPosition(workArea, 463, 150, 110);
    EXPECT_EQ(modern.x, 1280 - 463 + 4);
    EXPECT_EQ(modern.y, 1000 - 150 + 4);
    const WindowPoint classic = BottomRightPosition(workArea, 463, 150, 60);
    EXPECT_EQ(classic.x, 817);
    EXPECT_EQ(classic.y, 850);
}

struct SnapCase {
    const char* what;
    int x, y;
    int osVersionCode;
    int expectedX, expectedY;
};

// A window of outer size 465 × 154 on a work area whose right and bottom are 1280 and 1000.
// With code 110 it counts as 461 × 150 with a margin of 3: the corners are x 819 or 4, y 850 or 3.
// With code 60 it counts as 465 × 154 with no margin: the corners are x 815 or 1, y 846 or 0.
constexpr int kWidth = 465;
constexpr int kHeight = 154;
constexpr int kRight = 1280;
constexpr int kBottom = 1000;

// A position snaps only when it is less than 30 from a corner on both axes. For code 110, x 789 is
// exactly 30 from 819 and y 820 exactly 30 from 850, so that row stays put, and on the left x 29
// snaps while x 30 does not. Positions past a corner are pulled back to it, as 900, 900 shows.
const SnapCase kSnaps[] = {
    {"near bottom right", 800, 830, 110, 819, 850},
    {"just outside the bottom-right zone", 789, 820, 110, 789, 820},
    {"near bottom left", 20, 840, 110, 4, 850},
    {"near top right", 810, 10, 110, 819, 3},
    {"near top left", 12, 25, 110, 4, 3},
    {"exactly in the top-left corner", 0, 0, 110, 4, 3},
    {"beyond the bottom right", 900, 900, 110, 819, 850},
    {"left edge only, halfway down", 10, 400, 110, 10, 400},
    {"bottom edge only, in the middle", 400, 840, 110, 400, 840},
    {"right edge only", 815, 500, 110, 815, 500},
    {"top edge only", 400, 5, 110, 400, 5},
    {"nowhere near an edge", 500, 400, 110, 500, 400},
    {"at the snapping limit, x 30 is not near the left", 30, 840, 110, 30, 840},
    {"at the snapping limit, x 29 is", 29, 840, 110, 4, 850},
    {"classic: near bottom right", 800, 830, 60, 815, 846},
    {"classic: near top left", 12, 25, 60, 1, 0},
    {"classic: near bottom left", 5, 820, 60, 1, 846},
    {"classic: near top right", 790, 29, 60, 815, 0},
};

TEST(WindowGeometry, SnapsIntoACornerOnlyNearTwoEdges)
{
    for (const SnapCase& c : kSnaps) {
        const WindowPoint p = SnappedPosition(c.x, c.y, kWidth, kHeight, kRight, kBottom, c.osVersionCode);
        EXPECT_EQ(p.x, c.expectedX) << c.what;
        EXPECT_EQ(p.y, c.expectedY) << c.what;
    }
}

// A snapped position must be a fixed point: 800, 830 becomes 819, 850, and snapping that again
// must give the same, or a window snapped repeatedly would creep.
TEST(WindowGeometry, SnappingAPlacedWindowLeavesItWhereItIs)
{
    const WindowPoint once = SnappedPosition(800, 830, kWidth, kHeight, kRight, kBottom, 110);
    const WindowPoint twice = SnappedPosition(once.x, once.y, kWidth, kHeight, kRight, kBottom, 110);
    EXPECT_EQ(twice.x, once.x);
    EXPECT_EQ(twice.y, once.y);
}

struct HeightCase {
    const char* what;
    int windowHeight, keyAreaHeight, newKeyArea;
    int expected;
};

// The panel state is read from the difference between window and key area: 25 means hidden, 100
// means shown. So 251 over 151 is a shown panel, and going back to 99 gives 99 + 100 = 199.
const HeightCase kHeights[] = {
    {"first layout, same area", 124, 99, 99, 124},
    {"panel hidden, to Armenian", 124, 99, 126, 151},
    {"panel hidden, to Turkic", 124, 99, 151, 176},
    {"panel shown, to Armenian", 199, 99, 126, 226},
    {"panel shown, to Turkic", 199, 99, 151, 251},
    {"panel shown, Turkic back to four rows", 251, 151, 99, 199},
    {"panel hidden, Armenian back to four rows", 151, 126, 99, 124},
};

TEST(WindowGeometry, TheWindowFollowsTheKeyAreaAndKeepsThePanelState)
{
    for (const HeightCase& c : kHeights) {
        const int height = WindowHeightForKeyArea(c.windowHeight, c.keyAreaHeight, c.newKeyArea);
        EXPECT_EQ(height, c.expected) << c.what;
        EXPECT_EQ(IsSymbolPanelShown(height, c.newKeyArea), IsSymbolPanelShown(c.windowHeight, c.keyAreaHeight))
            << c.what;
    }
}

TEST(WindowGeometry, TogglingThePanelAddsOrTakesSeventyFive)
{
    EXPECT_EQ(IsSymbolPanelShown(124, 99), 0);
    EXPECT_EQ(WindowHeightAfterToggle(124, 99), 199);
    EXPECT_EQ(IsSymbolPanelShown(199, 99), 1);
    EXPECT_EQ(WindowHeightAfterToggle(199, 99), 124);
    EXPECT_EQ(WindowHeightAfterToggle(151, 126), 226);
    // The second argument is the distance from the window's bottom: 199 - 97 = 102, and a window
    // 27 higher moves the row down by 27.
    EXPECT_EQ(BottomRowY(199, 97), 102);
    EXPECT_EQ(BottomRowY(199, 20), 179);
    EXPECT_EQ(BottomRowY(226, 97), 129);
}

TEST(WindowGeometry, GrowingKeepsTheBottomEdge)
{
    // The bottom edge is 800 + 124 = 924, so a height of 199 needs the top at 725, and shrinking
    // back returns it to 800.
    EXPECT_EQ(OuterTopForHeight(800, 124, 199), 725);
    EXPECT_EQ(OuterTopForHeight(725, 199, 124), 800);
    const int top = OuterTopForHeight(800, 124, 251);
    EXPECT_EQ(top + 251, 800 + 124);
}

}  // namespace
