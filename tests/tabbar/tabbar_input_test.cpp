// Event scripts on a tab bar: clicks, wheel, arrows, dragging, middle and double clicks,
// multi-select, close and check boxes, renaming, and the bar's own posted events.
#include <gtest/gtest.h>

#include "fake_tabbar_services.h"
#include "runtime/keys.h"
#include "tabbar/tabbar_input.h"
#include "tabbar/tabbar_layout.h"
#include "tabbar/tabbar_operations.h"

namespace {

// Lies inside the tab boxes of a one-row bar 25 pixels high: they run from y 4 to 25, or from -1
// to 20 when mirrored.
constexpr int RowY = 15;

// Feeds single raw events to a fake bar and checks what they leave behind: the fields of the bar
// and its tabs, and the events it posted. MakeBar builds a bar, lays it out and empties the event
// queue; the helpers then turn a click or a key into TabBarInput records for
// ProcessTabBarRawInput. Boxes and arrow places come from the layout, so a test that aims at them
// has to redraw first. With 100-pixel tabs and no arrows, a starts at x 4, b at 103 and c at 202.
class TabBarInputScripts : public ::testing::Test {
protected:
    void SetUp() override { InstallFakeTabBarServices(); }

    // A laid-out bar of `count` tabs of 100 pixels named a, b, c, ... (data = index).
    void MakeBar(int width, int count, std::uint64_t attributes = 0)
    {
        bar = MakeFakeTabBar(width, 25, attributes);
        SetTabBarAttribute(*bar, TabBarAttrMinTabLength, 100);
        for (int i = 0; i < count; ++i)
            AddTabBarItem(*bar, TabBarPosNone, std::string(1, static_cast<char>('a' + i)), TabBarNoImage, i);
        RedrawTabBar(*bar);
        // The first layout posts a resize event; it is dropped here so that a test sees what its
        // own input posted.
        TakePostedEvents();
    }

    void Send(int kind, int x, int y, int modifiers = 0, bool leftHeld = false)
    {
        TabBarInput input;
        input.Kind = kind;
        input.MouseX = x;
        input.MouseY = y;
        input.Modifiers = modifiers;
        input.LeftHeld = leftHeld;
        input.WheelDelta = 0;
        ProcessTabBarRawInput(*bar, input);
    }
    void Wheel(int delta, int x = 150)
    {
        TabBarInput input;
        input.Kind = TabBarInputWheel;
        input.MouseX = x;
        input.MouseY = RowY;
        input.WheelDelta = delta;
        ProcessTabBarRawInput(*bar, input);
    }
    void Key(int key, int modifiers = 0)
    {
        TabBarInput input;
        input.Kind = TabBarInputKeyDown;
        input.MouseX = lastX;
        input.MouseY = RowY;
        input.Key = key;
        input.Modifiers = modifiers;
        ProcessTabBarRawInput(*bar, input);
    }
    void Type(const std::string& characters)
    {
        for (char c : characters) {
            TabBarInput input;
            input.Kind = TabBarInputCharacter;
            input.MouseX = lastX;
            input.MouseY = RowY;
            // The cast keeps bytes above 127 from turning negative where char is signed.
            input.Character = static_cast<unsigned char>(c);
            ProcessTabBarRawInput(*bar, input);
        }
    }
    void Click(int x, int y = RowY, int modifiers = 0)
    {
        lastX = x;
        Send(TabBarInputLeftDown, x, y, modifiers, true);
        Send(TabBarInputLeftUp, x, y, modifiers);
    }
    void MiddleClick(int downX, int upX)
    {
        Send(TabBarInputMiddleDown, downX, RowY);
        Send(TabBarInputMiddleUp, upX, RowY);
    }
    // Runs a whole click first, then the double-click event in place of a second press, then the
    // last release. On a tab that is not current, the first click already posts a change.
    void DoubleClick(int x)
    {
        lastX = x;
        Click(x);
        Send(TabBarInputDoubleClick, x, RowY, 0, true);
        Send(TabBarInputLeftUp, x, RowY);
    }

    std::string Order() const
    {
        std::string order;
        for (const auto& tab : bar->Items)
            order += tab->Text;
        return order;
    }

    // The index is the present place in the bar, not the tab's identity: after a drag from abc to
    // bac, Tab(0) is b. There is no range check.
    TabBarItem& Tab(int index) { return *bar->Items[static_cast<size_t>(index)]; }

    std::unique_ptr<TabBarRecord> bar;
    int lastX = 0;
};

// MakeBar leaves no tab current, so the first click counts as a change; a click on the tab that is
// already current posts nothing.
TEST_F(TabBarInputScripts, ClickOnAnotherTabPostsChangeAndMakesItCurrent)
{
    MakeBar(600, 3);
    Click(150);
    auto changes = TakePostedEvents(EventTabBarChange);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].data, 1);
    EXPECT_EQ(changes[0].control, 8);
    EXPECT_EQ(bar->CurrentItem, &Tab(1));
    Click(150);  // the current tab again
    EXPECT_TRUE(TakePostedEvents(EventTabBarChange).empty());
    Click(60);
    changes = TakePostedEvents(EventTabBarChange);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].data, 0);
    EXPECT_FALSE(Tab(1).Selected);
}

TEST_F(TabBarInputScripts, HoverFollowsTheMouseAndLeavesWithIt)
{
    MakeBar(600, 3);
    Send(TabBarInputMouseMove, 250, RowY);
    EXPECT_EQ(bar->HoverItem, &Tab(2));
    EXPECT_EQ(Tab(2).State, TabBarStateHovered);
    EXPECT_EQ(bar->EventItem, 2);
    Send(TabBarInputMouseMove, 500, RowY);
    EXPECT_EQ(bar->HoverItem, nullptr);
    EXPECT_EQ(bar->EventItem, -1);
    Send(TabBarInputMouseMove, 250, RowY);
    Send(TabBarInputMouseLeave, 250, RowY);
    EXPECT_EQ(bar->HoverItem, nullptr);
    EXPECT_EQ(Tab(2).State, TabBarStateNormal);
}

struct WheelCase {
    const char* name;
    int width;
    int scrollBefore;
    int delta;
    int expectedScroll;
};

const WheelCase kWheelCases[] = {
    {"away from the user scrolls back", 300, 2, 1, 1},
    {"towards the user scrolls on", 300, 2, -1, 3},
    {"held at the start", 300, 0, 3, 0},
    {"held at the end", 300, 3, -2, 3},
    {"a bar whose tabs fit does not scroll", 600, 0, -1, 0},
};

// Five 100-pixel tabs in 300 pixels allow scroll positions 0 to 3, so a delta of 3 from 0 stays at
// 0 and one of -2 from 3 stays at 3.
TEST_F(TabBarInputScripts, WheelScrollsOnlyWhenTabsDoNotFit)
{
    for (const auto& c : kWheelCases) {
        MakeBar(c.width, c.width > 300 ? 3 : 5);
        SetTabBarAttribute(*bar, TabBarAttrScrollPosition, c.scrollBefore);
        RedrawTabBar(*bar);
        Wheel(c.delta);
        EXPECT_EQ(bar->ScrollPosition, c.expectedScroll) << c.name;
    }
}

TEST_F(TabBarInputScripts, ArrowsScrollOnReleaseOverThemOnly)
{
    MakeBar(300, 5);
    SetTabBarAttribute(*bar, TabBarAttrScrollPosition, 2);
    RedrawTabBar(*bar);
    const int prevX = bar->PrevArrowX, prevY = bar->PrevArrowY;
    const int nextX = bar->NextArrowX, nextY = bar->NextArrowY;
    Send(TabBarInputLeftDown, prevX, prevY, 0, true);
    // Leaves the arrow with the button still down, so the release at 150 falls outside it and the
    // press ends without a scroll.
    Send(TabBarInputMouseMove, 150, RowY, 0, true);
    Send(TabBarInputLeftUp, 150, RowY);
    EXPECT_EQ(bar->ScrollPosition, 2);
    Click(prevX, prevY);
    EXPECT_EQ(bar->ScrollPosition, 1);
    Click(nextX, nextY);
    Click(nextX, nextY);
    EXPECT_EQ(bar->ScrollPosition, 3);
    Click(nextX, nextY);  // the end: nothing more
    EXPECT_EQ(bar->ScrollPosition, 3);
    EXPECT_TRUE(TakePostedEvents(EventTabBarChange).empty());  // arrows are not tabs

    Send(TabBarInputMouseMove, nextX, nextY);
    EXPECT_EQ(bar->HoverButton, TabBarButtonNone);  // faded arrow: no button box
    Send(TabBarInputMouseMove, prevX, prevY);
    EXPECT_EQ(bar->HoverButton, TabBarButtonPrevious);
    EXPECT_EQ(bar->HoverItem, nullptr);
    SetTabBarAttribute(*bar, TabBarAttrScrollPosition, 0);
    RedrawTabBar(*bar);
    Send(TabBarInputMouseMove, prevX, prevY);
    EXPECT_EQ(bar->HoverButton, TabBarButtonNone);
}

struct DragStartCase {
    const char* name;
    int dx, dy;
    bool drags;
};

const DragStartCase kDragStartCases[] = {
    {"4 pixels along", 4, 0, false},
    {"5 pixels along", 5, 0, true},
    {"5 pixels back", -5, 0, true},
    {"5 pixels across", 0, 5, true},
    {"4 pixels both ways", 4, -4, false},
};

// The threshold is taken on each axis by itself: 5 pixels across start a drag, while 4 along and 4
// up do not, though together they are about 5.7 pixels in a straight line.
TEST_F(TabBarInputScripts, DragStartsAfterMoreThanFourPixels)
{
    for (const auto& c : kDragStartCases) {
        MakeBar(600, 3);
        Send(TabBarInputLeftDown, 50, RowY, 0, true);
        Send(TabBarInputMouseMove, 50 + c.dx, RowY + c.dy, 0, true);
        EXPECT_EQ(bar->MovingItem != nullptr, c.drags) << c.name;
        Send(TabBarInputLeftUp, 50 + c.dx, RowY + c.dy);
        EXPECT_EQ(bar->MovingItem, nullptr) << c.name;
        EXPECT_EQ(Order(), "abc") << c.name;
    }
}

TEST_F(TabBarInputScripts, DraggingTheFirstTabPastTheSecondMovesIt)
{
    MakeBar(600, 3);
    const std::int64_t handleA = Tab(0).Handle;
    Send(TabBarInputLeftDown, 50, RowY, 0, true);
    Send(TabBarInputMouseMove, 55, RowY, 0, true);
    Send(TabBarInputMouseMove, 103, RowY, 0, true);  // at the start of b: not yet past it
    EXPECT_EQ(Order(), "abc");
    EXPECT_TRUE(TakePostedEvents(EventTabBarItemMoved).empty());
    Send(TabBarInputMouseMove, 104, RowY, 0, true);
    auto moves = TakePostedEvents(EventTabBarItemMoved);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].data, 1);
    EXPECT_EQ(Order(), "bac");
    EXPECT_EQ(bar->EventItem, 1);
    EXPECT_EQ(ResolveTabBarIndex(*bar, handleA), 1);  // the handle follows the tab
    EXPECT_EQ(Tab(1).State, TabBarStateDragged);

    // Back over b: it passes only within the shorter length of b's start.
    Send(TabBarInputMouseMove, 60, RowY, 0, true);
    // After the swap b covers x 4 to 103. The mouse at 60 is 56 pixels from its start, within the
    // shorter of the two lengths, 100. Right after the swap it stood at 104, a full 100 pixels
    // from that start, so even a longer b would not have pulled the tab back at once.
    moves = TakePostedEvents(EventTabBarItemMoved);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].data, 0);
    EXPECT_EQ(Order(), "abc");
    Send(TabBarInputLeftUp, 60, RowY);
    EXPECT_EQ(bar->MovingItem, nullptr);
    Send(TabBarInputMouseMove, 250, RowY);
    EXPECT_TRUE(TakePostedEvents(EventTabBarItemMoved).empty());
}

// Rows count from the bottom and are 21 pixels apart: row 0 starts at y 46 and row 1 at 25, so y
// 55 presses tab a and y 35 lies among c and d.
TEST_F(TabBarInputScripts, DraggingIntoTheNextRowOfAMultiRowBar)
{
    MakeBar(300, 6, TabBarFlagMultiRow);  // three rows of two tabs, 67 pixels high
    ASSERT_EQ(bar->RowCount, 3);
    Send(TabBarInputLeftDown, 50, 55, 0, true);  // tab a in row 0, at the bottom
    Send(TabBarInputMouseMove, 50, 35, 0, true);  // up into row 1, before tab c
    Send(TabBarInputMouseMove, 10, 35, 0, true);
    auto moves = TakePostedEvents(EventTabBarItemMoved);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().data, 2);  // past b and c
    EXPECT_EQ(Order(), "bcadef");
}

struct VerticalClickCase {
    const char* name;
    std::uint64_t attributes;
    int x, y;
    int expectedIndex;
};

// In the 25 by 300 vertical bar the first tab covers y 196 to 295 and the second starts above it
// at 97; mirrored, the first covers y 4 to 103.
const VerticalClickCase kVerticalClicks[] = {
    {"normal: the first tab at the bottom", TabBarFlagVertical, 12, 250, 0},
    {"normal: the second tab above it", TabBarFlagVertical, 12, 150, 1},
    {"mirrored: the first tab at the top", TabBarFlagVertical | TabBarFlagMirrored, 12, 50, 0},
    {"mirrored horizontal: tabs hang from the top", TabBarFlagMirrored, 150, 5, 1},
};

TEST_F(TabBarInputScripts, ClicksFindTabsInEveryOrientation)
{
    for (const auto& c : kVerticalClicks) {
        const bool vertical = c.attributes & TabBarFlagVertical;
        bar = MakeFakeTabBar(vertical ? 25 : 300, vertical ? 300 : 25, c.attributes);
        SetTabBarAttribute(*bar, TabBarAttrMinTabLength, 100);
        for (int i = 0; i < 2; ++i)
            AddTabBarItem(*bar, TabBarPosNone, "t", TabBarNoImage, i);
        RedrawTabBar(*bar);
        TakePostedEvents();
        Click(c.x, c.y);
        auto changes = TakePostedEvents(EventTabBarChange);
        ASSERT_EQ(changes.size(), 1u) << c.name;
        EXPECT_EQ(changes[0].data, c.expectedIndex) << c.name;
    }
}

TEST_F(TabBarInputScripts, FixedOrderBarsDoNotDrag)
{
    MakeBar(600, 3, TabBarFlagFixedOrder);
    Send(TabBarInputLeftDown, 50, RowY, 0, true);
    Send(TabBarInputMouseMove, 150, RowY, 0, true);
    Send(TabBarInputMouseMove, 250, RowY, 0, true);
    EXPECT_EQ(bar->MovingItem, nullptr);
    EXPECT_EQ(Order(), "abc");
}

// A middle click is a request: the event names the tab, and removing it is left to whoever handles
// the event. Press and release have to fall on the same tab.
TEST_F(TabBarInputScripts, MiddleClickAsksToCloseButLeavesTheTab)
{
    MakeBar(600, 3);
    MiddleClick(150, 150);
    auto closes = TakePostedEvents(EventTabBarCloseItem);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].data, 1);
    EXPECT_EQ(Order(), "abc");
    MiddleClick(50, 150);  // pressed on another tab
    EXPECT_TRUE(TakePostedEvents(EventTabBarCloseItem).empty());
    // Also shows that the press of the mismatched pair before it was not kept.
    Send(TabBarInputMiddleUp, 150, RowY);  // no press before
    EXPECT_TRUE(TakePostedEvents(EventTabBarCloseItem).empty());
}

TEST_F(TabBarInputScripts, DoubleClickOnEmptyPlaceAndNewTabItemAskForANewTab)
{
    MakeBar(600, 2);
    AddTabBarItem(*bar, TabBarPosNewTab, "", TabBarNoImage, 0);
    RedrawTabBar(*bar);
    TakePostedEvents();
    DoubleClick(500);
    auto asks = TakePostedEvents(EventTabBarNewItem);
    // One request for the whole sequence: the plain click inside DoubleClick must not ask as well.
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].data, -1);
    const int newTabX = bar->NewTabItem.BoxX + 5;
    Click(newTabX);
    asks = TakePostedEvents(EventTabBarNewItem);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].data, -2);
    EXPECT_EQ(bar->CurrentItem, nullptr);
    DoubleClick(50);  // on a tab, without renaming: nothing
    EXPECT_TRUE(TakePostedEvents(EventTabBarNewItem).empty());
}

// Ctrl+click toggles one tab and leaves the others selected. Adding c makes it current; removing
// it hands that role back to a, and both steps post a change.
TEST_F(TabBarInputScripts, CtrlClickAddsAndRemovesTabsFromTheSelection)
{
    MakeBar(600, 3, TabBarFlagMultiSelect);
    Click(50);
    Click(250, RowY, runtime::ModifierControl);
    EXPECT_TRUE(Tab(0).Selected);
    EXPECT_TRUE(Tab(2).Selected);
    EXPECT_EQ(bar->CurrentItem, &Tab(2));
    auto changes = TakePostedEvents(EventTabBarChange);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].data, 2);
    Click(250, RowY, runtime::ModifierControl);
    EXPECT_FALSE(Tab(2).Selected);
    EXPECT_EQ(bar->CurrentItem, &Tab(0));  // back to the tab current before
    EXPECT_EQ(TakePostedEvents(EventTabBarChange).size(), 1u);
    Click(150);  // a plain click selects only that tab
    EXPECT_FALSE(Tab(0).Selected);
    EXPECT_TRUE(Tab(1).Selected);
}

TEST_F(TabBarInputScripts, CloseAndCheckBoxesReportOnRelease)
{
    MakeBar(600, 3, TabBarFlagCloseButtons | TabBarFlagCheckBoxes);
    const TabBarItem& b = Tab(1);
    const int closeX = b.CloseX + 6, closeY = b.CloseY + 6;
    Send(TabBarInputLeftDown, closeX, closeY, 0, true);
    EXPECT_EQ(bar->HoverCloseItem, &Tab(1));
    EXPECT_TRUE(TakePostedEvents(EventTabBarChange).empty());  // the close box is no tab click
    Send(TabBarInputLeftUp, closeX, closeY);
    auto closes = TakePostedEvents(EventTabBarCloseItem);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].data, 1);

    const int checkX = Tab(2).CheckX + 4, checkY = Tab(2).CheckY + 4;
    Click(checkX, checkY);
    auto checks = TakePostedEvents(EventTabBarCheckBox);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].data, 2);
    EXPECT_TRUE(Tab(2).Checked);
    Click(checkX, checkY);
    EXPECT_FALSE(Tab(2).Checked);
}

TEST_F(TabBarInputScripts, PopupButtonPostsItsEvent)
{
    MakeBar(600, 2, TabBarFlagPopupButton);
    Click(bar->PopupX, bar->PopupY);
    auto popups = TakePostedEvents(EventTabBarPopupButton);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].data, -1);
}

// The same click on the same bar makes b current in the first test. Without a canvas size the
// input is dropped before it changes the current tab or posts an event.
TEST_F(TabBarInputScripts, RawInputIsDroppedWhenTheCanvasCannotBeDrawn)
{
    MakeBar(600, 3);
    FakeWorld.canvasSizes.erase(8);
    Click(150);
    EXPECT_EQ(bar->CurrentItem, nullptr);
    EXPECT_TRUE(TakePostedEvents().empty());
}

// ProcessTabBarCustomEvent stores the data of scroll and change events in EventItem. For a scroll
// the data also choose the direction: 0x80000000 goes from 0 to 1, 0x40000000 goes back to 0, and
// a repeat stays at 0.
TEST_F(TabBarInputScripts, OwnEventsRecordTheirDataAndScrollOrUpdate)
{
    MakeBar(300, 5);
    ProcessTabBarCustomEvent(*bar, EventTabBarScroll, 0x80000000LL);
    EXPECT_EQ(bar->ScrollPosition, 1);
    EXPECT_EQ(bar->EventItem, 0x80000000LL);
    ProcessTabBarCustomEvent(*bar, EventTabBarScroll, 0x40000000);
    ProcessTabBarCustomEvent(*bar, EventTabBarScroll, 0x40000000);
    EXPECT_EQ(bar->ScrollPosition, 0);
    // Making a tab current marks an update as posted. The update event clears the mark, and the
    // scroll position is then 3, which shows the last tab.
    SetTabBarCurrentItem(*bar, 4);
    EXPECT_EQ(bar->UpdatePosted, 1);
    ProcessTabBarCustomEvent(*bar, EventTabBarUpdate, -1);
    EXPECT_EQ(bar->UpdatePosted, 0);
    EXPECT_EQ(bar->ScrollPosition, 3);
    ProcessTabBarCustomEvent(*bar, EventTabBarChange, 2);
    EXPECT_EQ(ResolveTabBarIndex(*bar, TabBarPosEventItem), 2);
}

// Starts its tests in the middle of a rename: the double click in SetUp has opened Roses for
// editing with the whole text selected. Texts measure 7 pixels a character, so a place in the text
// can be given as textX plus a multiple of 7.
class TabBarRenaming : public TabBarInputScripts {
protected:
    void SetUp() override
    {
        InstallFakeTabBarServices();
        bar = MakeFakeTabBar(600, 25, TabBarFlagRename);
        for (const char* text : {"Roses", "Iris"})
            AddTabBarItem(*bar, TabBarPosNone, text, TabBarNoImage, 0);
        RedrawTabBar(*bar);
        // Read before the rename begins; the text of a current tab starts at the same x in a
        // horizontal bar, so the value stays good for later clicks.
        textX = Tab(0).TextX;
        DoubleClick(textX + 10);
        TakePostedEvents();
    }
    int textX = 0;
};

// SelectionLength counts from the caret, so caret 0 with length 5 covers all of Roses and the
// first typed letter replaces it. Return then ends the rename and posts the tab's index.
TEST_F(TabBarRenaming, StartsWithAllSelectedAndTypingReplacesIt)
{
    EXPECT_EQ(bar->RenameState.Item, &Tab(0));
    EXPECT_EQ(bar->RenameState.Caret, 0);
    EXPECT_EQ(bar->RenameState.SelectionLength, 5);
    EXPECT_EQ(FakeWorld.cursor, 1);  // the I-beam over the tab
    Type("T");
    EXPECT_EQ(Tab(0).Text, "T");
    EXPECT_EQ(Tab(0).DisplayText, "T");
    Key(runtime::KeyReturn);
    auto renames = TakePostedEvents(EventTabBarItemRenamed);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].data, 0);
    EXPECT_EQ(bar->RenameState.Item, nullptr);
}

// Typing writes straight into Text and DisplayText, so Escape has to put the old text back into
// both.
TEST_F(TabBarRenaming, EscapeRestoresTheTextAndPostsNothing)
{
    Type("Tulip");
    Key(runtime::KeyEscape);
    EXPECT_EQ(Tab(0).Text, "Roses");
    EXPECT_EQ(Tab(0).DisplayText, "Roses");
    EXPECT_EQ(bar->RenameState.Item, nullptr);
    EXPECT_TRUE(TakePostedEvents(EventTabBarItemRenamed).empty());
}

TEST_F(TabBarRenaming, ReturnWithoutAChangePostsNothing)
{
    Key(runtime::KeyReturn);
    EXPECT_TRUE(TakePostedEvents(EventTabBarItemRenamed).empty());
    EXPECT_EQ(bar->RenameState.Item, nullptr);
}

// Caret and selection are a pair: a negative selection covers the characters before the caret.
// Caret 5 with -2 marks the es of Roses while the caret itself stays at 5.
struct RenameKeysCase {
    const char* name;
    std::vector<std::pair<int, int>> keys;  // key, modifiers
    const char* typed;
    const char* expectedText;
    int expectedCaret;
    int expectedSelection;
};

// A case starts with caret 0 and selection 5. End moves the caret to 5 and cuts the selection to
// 0; Left leaves caret 0 with nothing selected. Typing y with caret 5 and selection -2 takes out
// es and inserts at 3, giving Rosy with the caret at 4. Left, Left, Right ends at 1, so ! gives
// R!oses with the caret at 2.
const RenameKeysCase kRenameKeys[] = {
    {"End then Backspace removes the last letter", {{runtime::KeyEnd, 0}, {runtime::KeyRight, 0}, {runtime::KeyBack, 0}}, "", "Rose", 4, 0},
    {"Home then Delete removes the first letter", {{runtime::KeyLeft, 0}, {runtime::KeyHome, 0}, {runtime::KeyDelete, 0}}, "", "oses", 0, 0},
    {"Backspace removes the whole selection", {{runtime::KeyBack, 0}}, "", "", 0, 0},
    {"Shift+Left selects back from the caret", {{runtime::KeyEnd, 0}, {runtime::KeyRight, 0}, {runtime::KeyLeft, runtime::ModifierShift}, {runtime::KeyLeft, runtime::ModifierShift}}, "", "Roses", 5, -2},
    {"typing over a backward selection", {{runtime::KeyEnd, 0}, {runtime::KeyRight, 0}, {runtime::KeyLeft, runtime::ModifierShift}, {runtime::KeyLeft, runtime::ModifierShift}}, "y", "Rosy", 4, 0},
    {"Left and Right stay within the text", {{runtime::KeyLeft, 0}, {runtime::KeyLeft, 0}, {runtime::KeyRight, 0}}, "!", "R!oses", 2, 0},
    {"End keeps a selection cut back to the text", {{runtime::KeyEnd, 0}}, "", "Roses", 5, 0},
    {"Backspace at the start does nothing", {{runtime::KeyLeft, 0}, {runtime::KeyBack, 0}}, "", "Roses", 0, 0},
};

TEST_F(TabBarRenaming, EditingKeys)
{
    for (const auto& c : kRenameKeys) {
        // Builds a fresh bar and rename for each case, so no edit carries over; the framework has
        // already run SetUp once.
        SetUp();
        for (const auto& [key, modifiers] : c.keys)
            Key(key, modifiers);
        Type(c.typed);
        EXPECT_EQ(Tab(0).Text, c.expectedText) << c.name;
        EXPECT_EQ(bar->RenameState.Caret, c.expectedCaret) << c.name;
        EXPECT_EQ(bar->RenameState.SelectionLength, c.expectedSelection) << c.name;
        EXPECT_EQ(bar->RenameState.Item, &Tab(0)) << c.name;
    }
}

TEST_F(TabBarRenaming, CopyAndPasteGoThroughTheClipboard)
{
    Key(runtime::KeyA + ('C' - 'A'), runtime::ModifierControl);
    EXPECT_EQ(FakeWorld.clipboard, "Roses");
    Key(runtime::KeyEnd);
    // End and Right leave nothing selected, so the paste goes in after Roses instead of replacing
    // it.
    Key(runtime::KeyRight);
    FakeWorld.clipboard = " and\r\nlilies";
    Key(runtime::KeyA + ('V' - 'A'), runtime::ModifierControl);
    // Line breaks are dropped: 12 pasted characters become 10, and the caret lands at 5 + 10 = 15.
    EXPECT_EQ(Tab(0).Text, "Roses andlilies");
    EXPECT_EQ(bar->RenameState.Caret, 15);
}

TEST_F(TabBarRenaming, ClickPlacesTheCaretAndDraggingSelects)
{
    Click(textX + 14);  // two characters of 7 pixels in
    EXPECT_EQ(bar->RenameState.Caret, 2);
    EXPECT_EQ(bar->RenameState.SelectionLength, 0);
    // At 7 pixels a character no whole pixel is halfway between two boundaries. At 8, offset 20 is
    // exactly between 16 and 24, so the caret goes to 3.
    FakeWorld.charWidth = 8;
    Click(textX + 20);  // halfway between two boundaries: the later one wins
    EXPECT_EQ(bar->RenameState.Caret, 3);
    FakeWorld.charWidth = 7;
    // Offset 7 is boundary 1 and 28 is boundary 4, hence a selection of 3; deleting it takes ose
    // out of Roses.
    Send(TabBarInputLeftDown, textX + 7, RowY, 0, true);
    Send(TabBarInputMouseMove, textX + 28, RowY, 0, true);
    EXPECT_EQ(bar->RenameState.Caret, 1);
    EXPECT_EQ(bar->RenameState.SelectionLength, 3);
    EXPECT_EQ(bar->MovingItem, nullptr);  // no drag while renaming
    Send(TabBarInputLeftUp, textX + 28, RowY);
    Key(runtime::KeyDelete);
    EXPECT_EQ(Tab(0).Text, "Rs");
}

// Both ways out keep the typed text and post the rename, unlike Escape.
TEST_F(TabBarRenaming, ClickElsewhereOrLosingFocusEndsIt)
{
    Type("Tulip");
    Click(Tab(1).BoxX + 10);
    auto renames = TakePostedEvents(EventTabBarItemRenamed);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].data, 0);
    EXPECT_EQ(bar->RenameState.Item, nullptr);
    EXPECT_EQ(FakeWorld.cursor, 0);

    DoubleClick(Tab(1).TextX + 3);
    TakePostedEvents();
    Type("Lily");
    Send(TabBarInputFocusLost, 0, 0);
    renames = TakePostedEvents(EventTabBarItemRenamed);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].data, 1);
    EXPECT_EQ(Tab(1).Text, "Lily");
}

TEST_F(TabBarRenaming, RenamedTabIgnoresMiddleClickClose)
{
    MiddleClick(textX, textX);
    EXPECT_TRUE(TakePostedEvents(EventTabBarCloseItem).empty());
}

}  // namespace
