// Tab lengths, text cutting, scrolling, rows, dragged-tab easing and the boxes of the layout.
#include <gtest/gtest.h>

#include "fake_tabbar_services.h"
#include "tabbar/tabbar_layout.h"
#include "tabbar/tabbar_operations.h"

namespace {

// Checks the numbers a layout leaves in the bar and its tabs. MakeBar builds a bar without laying
// it out, so a test can still set attributes or count the resize event of the first layout, and
// then calls UpdateTabBarLayout itself. Sizes in a horizontal bar follow from a few values: 4
// pixels of margin at both ends, 7 pixels a character plus 12 for a plain tab, and one pixel
// shared by neighbours.
class TabBarLayout : public ::testing::Test {
protected:
    void SetUp() override { InstallFakeTabBarServices(); }

    // A bar of `count` tabs that are `minimum` pixels long (short texts, minimum tab length).
    void MakeBar(int width, int height, int count, int minimum = 100, std::uint64_t attributes = 0)
    {
        bar = MakeFakeTabBar(width, height, attributes);
        // A minimum of 0 leaves the length to the text.
        SetTabBarAttribute(*bar, TabBarAttrMinTabLength, minimum);
        for (int i = 0; i < count; ++i)
            AddTabBarItem(*bar, TabBarPosNone, std::string(1, static_cast<char>('a' + i)), TabBarNoImage, i);
    }

    TabBarItem& Tab(int index) { return *bar->Items[static_cast<size_t>(index)]; }

    std::unique_ptr<TabBarRecord> bar;
};

// Texts of 10 and 4 characters need 82 and 40 pixels and are raised to 100; the third needs 201
// and keeps it.
TEST_F(TabBarLayout, MainBarGivesEveryTabItsMinimumAndRowHeight21)
{
    MakeBar(600, 25, 0);
    SetTabBarAttribute(*bar, TabBarAttrCornerRadius, 7);
    AddTabBarItem(*bar, TabBarPosNone, "Plant page", TabBarNoImage, 0);
    AddTabBarItem(*bar, TabBarPosNone, "Data", TabBarNoImage, 1);
    AddTabBarItem(*bar, TabBarPosNone, "Select plants from the list", TabBarNoImage, 2);
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(bar->RowHeight, 21);
    EXPECT_EQ(Tab(0).Length, 100);
    EXPECT_EQ(Tab(1).Length, 100);
    EXPECT_EQ(Tab(2).Length, 27 * 7 + 12);
    EXPECT_EQ(Tab(0).Position, 4);
    EXPECT_EQ(Tab(1).Position, 103);  // neighbours share one pixel
    EXPECT_EQ(TakePostedEvents(EventTabBarResize).size(), 1u);  // the first layout, 25 high again
    EXPECT_EQ(FakeWorld.canvasSizes[8].second, 25);
}

TEST_F(TabBarLayout, TabsThatFitShowNoArrowsAndNeverScroll)
{
    MakeBar(210, 25, 2);  // 199 pixels of tabs in 202: fits, though not with room for a fade
    // A leftover position that the layout must set back to 0, because nothing has to scroll.
    bar->ScrollPosition = 1;
    UpdateTabBarLayout(*bar);
    EXPECT_FALSE(bar->Attributes & (TabBarFlagPreviousArrow | TabBarFlagNextArrow));
    EXPECT_EQ(bar->MaxScrollPosition, 0);
    EXPECT_EQ(bar->ScrollPosition, 0);
    EXPECT_EQ(Tab(0).Position, 4);
    EXPECT_TRUE(Tab(1).Visible);
}

TEST_F(TabBarLayout, FiveTabsOf100In300Scroll)
{
    MakeBar(300, 25, 5);
    UpdateTabBarLayout(*bar);
    EXPECT_TRUE(bar->Attributes & TabBarFlagPreviousArrow);
    EXPECT_TRUE(bar->Attributes & TabBarFlagNextArrow);
    EXPECT_EQ(GetTabBarAvailableLength(*bar, true), 300 - 8 - 24);
    EXPECT_EQ(bar->LayoutLength, 496);
    // At position 3 the start fade leaves 236 pixels, and d and e take 199. From position 2 three
    // tabs would need 298, so 3 is the first position that shows the end.
    EXPECT_EQ(bar->MaxScrollPosition, 3);
    EXPECT_EQ(Tab(0).Position, 16);  // after the previous arrow
    EXPECT_TRUE(Tab(3).Visible);      // beneath the end fade
    EXPECT_FALSE(Tab(4).Visible);
    EXPECT_EQ(bar->PrevArrowX, 6);
    EXPECT_EQ(bar->PrevArrowY, 14);
    EXPECT_EQ(bar->NextArrowX, 294);

    SetTabBarAttribute(*bar, TabBarAttrScrollPosition, 3);
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(bar->ScrollPosition, 3);
    EXPECT_EQ(Tab(3).Position, 48);             // after arrow, margin and start fade
    EXPECT_EQ(Tab(2).Position, 48 - 100 + 1);   // ends beneath the start fade
    EXPECT_TRUE(Tab(2).Visible);
    EXPECT_FALSE(Tab(1).Visible);
    EXPECT_EQ(Tab(1).Position, -65535);
    EXPECT_EQ(bar->RowLength, 268 - 32);

    bar->ScrollPosition = 9;  // held within range by the next layout
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(bar->ScrollPosition, 3);
}

struct ShowCurrentCase {
    const char* name;
    int scrollBefore;
    int current;
    int expectedScroll;
};

const ShowCurrentCase kShowCurrentCases[] = {
    {"the last tab scrolls to the end", 0, 4, 3},
    {"a tab before the scroll position becomes the first shown", 3, 1, 1},
    {"a tab already shown in full keeps the position", 0, 1, 0},
    {"a tab partly shown scrolls on until it fits", 0, 2, 1},
};

// A partly shown tab moves the position on until it fits: at 0, c covers x 214 to 313 and passes
// the limit of 284; at 1 it covers 147 to 246. The limit is the width less the end margin and the
// next arrow.
TEST_F(TabBarLayout, MakingATabCurrentScrollsItIntoView)
{
    for (const auto& c : kShowCurrentCases) {
        MakeBar(300, 25, 5);
        UpdateTabBarLayout(*bar);
        bar->ScrollPosition = c.scrollBefore;
        SetTabBarCurrentItem(*bar, c.current);
        UpdateTabBarLayout(*bar);
        EXPECT_EQ(bar->ScrollPosition, c.expectedScroll) << c.name;
        const TabBarItem& current = Tab(c.current);
        EXPECT_TRUE(current.Visible) << c.name;
        EXPECT_LE(current.Position + current.Length - 1, 300 - 4 - 12) << c.name;
        // The request is used up by one layout, so it cannot pull back a later scroll.
        EXPECT_FALSE(bar->ShowCurrentPending) << c.name;
    }
}

TEST_F(TabBarLayout, MaximumLengthCutsTheTextAndANewMaximumRestoresIt)
{
    MakeBar(600, 25, 0, 0);
    AddTabBarItem(*bar, TabBarPosNone, "Abcdefghijklmnop", TabBarNoImage, 0);
    SetTabBarAttribute(*bar, TabBarAttrMaxTabLength, 80);
    UpdateTabBarLayout(*bar);
    // Seven letters and two dots make 75 pixels; one more letter would make 82, over the limit of
    // 80.
    EXPECT_EQ(Tab(0).DisplayText, "Abcdefg..");
    EXPECT_EQ(Tab(0).Length, 9 * 7 + 12);
    EXPECT_EQ(Tab(0).Text, "Abcdefghijklmnop");
    SetTabBarAttribute(*bar, TabBarAttrMaxTabLength, 1000);
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(Tab(0).DisplayText, "Abcdefghijklmnop");
    EXPECT_EQ(Tab(0).Length, 16 * 7 + 12);
    // A one-character text is never cut.
    AddTabBarItem(*bar, TabBarPosNone, "W", TabBarNoImage, 1);
    SetTabBarAttribute(*bar, TabBarAttrMaxTabLength, 5);
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(Tab(1).DisplayText, "W");
}

struct CutCase {
    const char* name;
    int width;
    const char* expected[3];
};

const CutCase kCutCases[] = {
    {"room for all keeps every text", 200, {"Chrysanthemum", "Rose", "Iris"}},
    {"the longest text is cut until the tabs fit", 150, {"Chrys..", "Rose", "Iris"}},
    {"no text drops below three characters", 60, {"Chr..", "Ros..", "Iri.."}},
};

// At width 150 there is room for 142 pixels. Chrys.. needs 61 and the others 40 each, together 139
// with two shared pixels; a sixth letter would make it 146. At width 60 the tabs do not fit even
// when cut, and the limit of three letters wins.
TEST_F(TabBarLayout, TextCuttingShortensTheLongestTextsFirst)
{
    for (const auto& c : kCutCases) {
        MakeBar(c.width, 25, 0, 0, TabBarFlagCutTexts);
        for (const char* text : {"Chrysanthemum", "Rose", "Iris"})
            AddTabBarItem(*bar, TabBarPosNone, text, TabBarNoImage, 0);
        UpdateTabBarLayout(*bar);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Tab(i).DisplayText, c.expected[i]) << c.name << " tab " << i;
    }
    // Still the narrow bar of the last case; turning the flag off restores the text without
    // another layout call.
    SetTabBarAttribute(*bar, TabBarFlagCutTexts, 0);
    EXPECT_EQ(Tab(0).DisplayText, "Chrysanthemum");
}

// Two tabs take 199 of the 292 pixels in a row and three would take 298, so six tabs make three
// rows.
TEST_F(TabBarLayout, MultiRowBarGrowsToItsRowsAndJustifiesFullRows)
{
    MakeBar(300, 25, 6, 100, TabBarFlagMultiRow);
    UpdateTabBarLayout(*bar, true);  // the left button is held: no resize yet
    EXPECT_EQ(FakeWorld.canvasSizes[8].second, 25);
    EXPECT_TRUE(TakePostedEvents(EventTabBarResize).empty());
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(bar->RowCount, 3);
    EXPECT_EQ(FakeWorld.canvasSizes[8].second, 3 * 21 + 4);
    EXPECT_EQ(FakeWorld.canvasSizes[8].first, 300);
    EXPECT_EQ(TakePostedEvents(EventTabBarResize).size(), 1u);
    const int rows[] = {0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Tab(i).Row, rows[i]) << i;
    EXPECT_EQ(Tab(0).Length, 146);  // (292 - 199) / 2 more each
    EXPECT_EQ(Tab(1).Position, 4 + 145);
    EXPECT_EQ(Tab(4).Length, 100);  // the last row keeps its lengths
    // Row 0 is at the bottom and later rows lie above it.
    EXPECT_EQ(Tab(0).BoxY, 67 - 21);
    EXPECT_EQ(Tab(4).BoxY, 67 - 3 * 21);
    EXPECT_FALSE(bar->Attributes & (TabBarFlagPreviousArrow | TabBarFlagNextArrow));
    UpdateTabBarLayout(*bar);
    EXPECT_TRUE(TakePostedEvents(EventTabBarResize).empty());  // same rows: no resize
}

struct EaseCase {
    const char* name;
    int mouseX;
    int expectedPosition;
};

const EaseCase kEaseCases[] = {
    {"10 pixels from its slot moves 10 x (10/24)^2, rounded", 4 + 50 + 10, 6},
    {"beyond 24 pixels it sits under the mouse", 4 + 50 + 30, 34},
    {"not before the bar's start", 10, 4},
    {"not beyond the end of the last tab", 590, 4 + 297 - 100 + 1},
};

// The distance is measured from the middle of the tab in its slot, 4 + 50. At 10 pixels the shift
// is about 1.7, rounded to 2, giving 6; at 30 it is the full 30, giving 34. The last case would
// put the tab at 540 but is held at 202, the slot of the last tab.
TEST_F(TabBarLayout, DraggedTabEasesTowardsTheMouse)
{
    for (const auto& c : kEaseCases) {
        MakeBar(600, 25, 3);
        UpdateTabBarLayout(*bar);
        // Set by hand in place of a real drag, after a first layout has given the tabs their
        // slots.
        bar->MovingItem = &Tab(0);
        bar->MouseX = c.mouseX;
        UpdateTabBarLayout(*bar);
        EXPECT_EQ(Tab(0).Position, c.expectedPosition) << c.name;
        EXPECT_EQ(Tab(0).State, TabBarStateDragged) << c.name;
    }
}

struct BoxCase {
    const char* name;
    std::uint64_t attributes;
    int width, height;
    bool current;
    int boxX, boxY, boxWidth, boxHeight, textX, textY;
};

// A current tab gains 2 pixels at both ends and 4 on one long side, so a box at 4, 4 of 100 by 22
// becomes one at 2, 0 of 104 by 26. Along the bar the text starts 10 pixels from the end where the
// tabs begin, which for an unmirrored vertical bar is the bottom: 300 - 10 = 290.
const BoxCase kBoxCases[] = {
    {"horizontal", 0, 300, 25, false, 4, 4, 100, 22, 10, 8},
    {"horizontal, current grows by the margin", 0, 300, 25, true, 2, 0, 104, 26, 10, 6},
    {"horizontal mirrored", TabBarFlagMirrored, 300, 25, false, 4, -1, 100, 22, 10, 3},
    {"horizontal mirrored, current", TabBarFlagMirrored, 300, 25, true, 2, -1, 104, 26, 10, 5},
    {"vertical, from the bottom upwards", TabBarFlagVertical, 25, 300, false, 4, 196, 22, 100, 8, 290},
    {"vertical, current", TabBarFlagVertical, 25, 300, true, 0, 194, 26, 104, 6, 290},
    {"vertical mirrored, from the top down", TabBarFlagVertical | TabBarFlagMirrored, 25, 300, false,
     -1, 4, 22, 100, 16, 10},
};

TEST_F(TabBarLayout, TabBoxesInEveryOrientation)
{
    for (const auto& c : kBoxCases) {
        MakeBar(c.width, c.height, 2, 100, c.attributes);
        if (c.current)
            SetTabBarCurrentItem(*bar, 0);
        UpdateTabBarLayout(*bar);
        const TabBarItem& tab = Tab(0);
        EXPECT_EQ(tab.BoxX, c.boxX) << c.name;
        EXPECT_EQ(tab.BoxY, c.boxY) << c.name;
        EXPECT_EQ(tab.BoxWidth, c.boxWidth) << c.name;
        EXPECT_EQ(tab.BoxHeight, c.boxHeight) << c.name;
        EXPECT_EQ(tab.TextX, c.textX) << c.name;
        EXPECT_EQ(tab.TextY, c.textY) << c.name;
        EXPECT_EQ(tab.State, c.current ? TabBarStateActive : TabBarStateNormal) << c.name;
    }
}

TEST_F(TabBarLayout, VerticalTextsAreMeasuredFivePercentLonger)
{
    MakeBar(25, 600, 0, 0, TabBarFlagVertical);
    AddTabBarItem(*bar, TabBarPosNone, "Twenty characters ok", TabBarNoImage, 0);
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(Tab(0).Length, 147 + 12);  // 140 x 1.05
}

// Rose takes 28 pixels for its text, 12 for padding and 12 for the close box. The new-tab item is
// 28 long but costs the tabs 27, because it shares a pixel with the last tab.
TEST_F(TabBarLayout, NewTabItemAndCloseBoxesTakeTheirRoom)
{
    MakeBar(600, 25, 0, 0, TabBarFlagCloseButtons);
    AddTabBarItem(*bar, TabBarPosNone, "Rose", TabBarNoImage, 0);
    AddTabBarItem(*bar, TabBarPosNewTab, "", TabBarNoImage, 0);
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(Tab(0).Length, 28 + 12 + 12);
    EXPECT_EQ(bar->NewTabItem.Length, 12 + 16);
    EXPECT_EQ(bar->NewTabItem.Position, Tab(0).Position + Tab(0).Length - 1);
    EXPECT_EQ(Tab(0).CloseX, 4 + 52 - 13 - 6 + 3);
    EXPECT_EQ(GetTabBarAvailableLength(*bar, true), 600 - 8 + 1 - 28);
}

}  // namespace
