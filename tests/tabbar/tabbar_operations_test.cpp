// Adding, finding, removing and selecting tabs, attributes and the one deferred update.
#include <gtest/gtest.h>

#include "fake_tabbar_services.h"
#include "tabbar/tabbar_layout.h"
#include "tabbar/tabbar_operations.h"

namespace {

// Exercises the tab bar's operations against fake services, with a new bar for each test. Tests
// build a bar from one-letter tab names, change it through the public operations, then compare the
// order, the current tab or the record's fields with literal strings and numbers. The bar record
// is the state shared by the helpers and the tests. Table-driven tests call SetUp again for each
// row, which replaces the record, so no tab pointer or handle may be kept across that call.
class TabBarOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallFakeTabBarServices();
        bar = MakeFakeTabBar(600, 25);
    }

    // Appends tabs named by the letters of `names`, each with its position as data.
    void AddTabs(const std::string& names)
    {
        // The size is read before the tab is added, so "abc" on an empty bar gets the data 0, 1
        // and 2. Tests rely on this to tell from Data which tab they found.
        for (char c : names)
            AddTabBarItem(*bar, TabBarPosNone, std::string(1, c), TabBarNoImage,
                          static_cast<std::int64_t>(bar->Items.size()));
    }

    // Joins the tab texts from first to last. The result is unambiguous only while each text is a
    // single letter.
    std::string Order() const
    {
        std::string order;
        for (const auto& tab : bar->Items)
            order += tab->Text;
        return order;
    }

    std::string Current() const { return bar->CurrentItem ? bar->CurrentItem->Text : "-"; }

    // Returns the first tab with this text, or null when there is none. The bar keeps ownership,
    // so the pointer must not be used after that tab is removed or SetUp runs again.
    TabBarItem* Tab(const std::string& text)
    {
        for (auto& tab : bar->Items)
            if (tab->Text == text)
                return tab.get();
        return nullptr;
    }

    std::unique_ptr<TabBarRecord> bar;
};

TEST_F(TabBarOperations, NewBarStartsEmptyWithTheDefaults)
{
    EXPECT_EQ(CountTabBarItems(*bar), 0);
    EXPECT_EQ(bar->CurrentItem, nullptr);
    EXPECT_EQ(bar->EventItem, -1);
    EXPECT_EQ(bar->ScrollPosition, 0);
    EXPECT_EQ(bar->RowHeight, 0);
    EXPECT_EQ(bar->CornerRadius, 3);
    EXPECT_EQ(bar->MaxTabLength, 1000);
    // The row height stays 0 until a layout computes it, which is why it is checked on both sides
    // of this call.
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(bar->RowHeight, 21);
}

// The real handles exist only once a bar has been filled, so the table holds TabBarFirstHandle + n
// as a placeholder and the test swaps in the handle of tab n.
struct AddCase {
    const char* name;
    std::int64_t position;  // TabBarFirstHandle + n: the handle of tab n
    std::int64_t expectedResult;  // TabBarFirstHandle + n: that handle again
    const char* expectedOrder;
    bool newTabShown;
};

// Inserting before a handle returns that same handle, while the appending rows return the new
// index. With the handle of tab 2, "c", the order becomes "abXc" and the result is c's handle, not
// 2.
const AddCase kAddCases[] = {
    {"at index 1 inserts before the second tab", 1, 1, "aXbc", false},
    {"at -1 appends and returns the new last index", TabBarPosNone, 3, "abcX", false},
    {"past the end appends", 7, 3, "abcX", false},
    {"at -2 fills the new-tab item", TabBarPosNewTab, TabBarPosNewTab, "abc", true},
    {"before a handle", TabBarFirstHandle + 2, TabBarFirstHandle + 2, "abXc", false},
    {"an unknown handle appends", TabBarFirstHandle + 1000000, 3, "abcX", false},
};

TEST_F(TabBarOperations, AddingATabByPosition)
{
    for (const auto& c : kAddCases) {
        SetUp();
        AddTabs("abc");
        std::int64_t position = c.position;
        std::int64_t expected = c.expectedResult;
        // Only offsets below 100 are placeholders, and n must be a valid index among the three
        // tabs. The offset 1000000 falls outside this window, so it reaches AddTabBarItem
        // unchanged as a handle that no tab has.
        if (position >= TabBarFirstHandle && position < TabBarFirstHandle + 100) {
            position = bar->Items[static_cast<size_t>(position - TabBarFirstHandle)]->Handle;
            expected = position;
        }
        EXPECT_EQ(AddTabBarItem(*bar, position, "X", TabBarNoImage, 42), expected) << c.name;
        EXPECT_EQ(Order(), c.expectedOrder) << c.name;
        EXPECT_EQ((bar->Attributes & TabBarFlagNewTabButton) != 0, c.newTabShown) << c.name;
        EXPECT_EQ(bar->CurrentItem, nullptr) << c.name;
    }
    // The new-tab item is kept in NewTabItem and not in Items, so filling it leaves the tab count
    // at 0.
    SetUp();
    AddTabBarItem(*bar, TabBarPosNewTab, "+", TabBarNoImage, 5);
    EXPECT_EQ(bar->NewTabItem.Text, "+");
    EXPECT_EQ(bar->NewTabItem.Data, 5);
    EXPECT_EQ(CountTabBarItems(*bar), 0);
}

TEST_F(TabBarOperations, HandlesFollowTheirTabAndAreNeverIndexes)
{
    AddTabs("abc");
    const std::int64_t handleC = bar->Items[2]->Handle;
    // Handles lie far above any realistic index, so one position argument can carry either without
    // confusion.
    EXPECT_GT(handleC, 1000000);
    EXPECT_EQ(ResolveTabBarIndex(*bar, handleC), 2);
    // Inserting at the front moves "c" from index 2 to 3, while its handle still finds it.
    AddTabBarItem(*bar, 0, "X", TabBarNoImage, 0);
    EXPECT_EQ(ResolveTabBarIndex(*bar, handleC), 3);
    EXPECT_EQ(FindTabBarItem(*bar, handleC)->Text, "c");
    RemoveTabBarItem(*bar, handleC);
    EXPECT_EQ(ResolveTabBarIndex(*bar, handleC), -1);
    EXPECT_EQ(FindTabBarItem(*bar, handleC), nullptr);
}

TEST_F(TabBarOperations, ResolvingPositions)
{
    AddTabs("abc");
    EXPECT_EQ(ResolveTabBarIndex(*bar, TabBarPosCurrent), -1);
    EXPECT_EQ(ResolveTabBarIndex(*bar, 2), 2);
    EXPECT_EQ(ResolveTabBarIndex(*bar, 3), -1);
    EXPECT_EQ(ResolveTabBarIndex(*bar, TabBarPosNone), -1);
    EXPECT_EQ(ResolveTabBarIndex(*bar, TabBarPosNewTab), -2);
    EXPECT_EQ(ResolveTabBarIndex(*bar, -7), -1);
    // EventItem holds an index, so 1 resolves to the second tab, "b".
    bar->EventItem = 1;
    EXPECT_EQ(ResolveTabBarIndex(*bar, TabBarPosEventItem), 1);
    EXPECT_EQ(FindTabBarItem(*bar, TabBarPosEventItem)->Text, "b");
    SetTabBarCurrentItem(*bar, 2);
    EXPECT_EQ(ResolveTabBarIndex(*bar, TabBarPosCurrent), 2);
    EXPECT_EQ(FindTabBarItem(*bar, TabBarPosCurrent)->Data, 2);
}

TEST_F(TabBarOperations, CurrentTabPositions)
{
    AddTabs("abc");
    SetTabBarCurrentItem(*bar, 1);
    EXPECT_EQ(Current(), "b");
    EXPECT_TRUE(Tab("b")->Selected);
    SetTabBarCurrentItem(*bar, TabBarPosCurrent);
    EXPECT_EQ(Current(), "b");
    EXPECT_FALSE(Tab("b")->Selected);  // stays current, loses its mark
    // An index past the end leaves the current tab alone, unlike the new-tab and none positions
    // below, which clear it.
    SetTabBarCurrentItem(*bar, 9);
    EXPECT_EQ(Current(), "b");
    SetTabBarCurrentItem(*bar, bar->Items[2]->Handle);
    EXPECT_EQ(Current(), "c");
    EXPECT_EQ(Tab("c")->PreviousCurrent, Tab("b"));
    SetTabBarCurrentItem(*bar, TabBarPosNewTab);
    EXPECT_EQ(Current(), "-");
    // Makes a tab current again first; otherwise the bar would already have none and the next
    // check would prove nothing.
    SetTabBarCurrentItem(*bar, 0);
    SetTabBarCurrentItem(*bar, TabBarPosNone);
    EXPECT_EQ(Current(), "-");
}

struct RemovalCase {
    const char* name;
    const char* currentSequence;  // tabs made current in turn
    const char* remove;           // tabs removed in turn
    const char* expectedCurrent;  // "-" for none
};

// In the "abc", "bc" row, c remembers b and b remembers a. Removing b hands a on to c, so removing
// c then makes a current. In the "abcd" removal row no tab has a previous one, so the current tab
// moves from a to b, c and d, then to none.
const RemovalCase kRemovalCases[] = {
    {"back to the tab current before", "ac", "c", "a"},
    {"the next tab when none was current before", "b", "b", "c"},
    {"the preceding tab for the last tab", "d", "d", "c"},
    {"the only tab leaves none", "a", "abcd", "-"},
    {"a removed previous tab is skipped for its own previous", "abc", "bc", "a"},
    {"the chain back through several tabs", "abcd", "dc", "b"},
    {"removing a tab that is not current keeps the current", "ab", "a", "b"},
    {"without any current tab none becomes current", "", "b", "-"},
};

TEST_F(TabBarOperations, RemovingTheCurrentTabFollowsTheChain)
{
    for (const auto& c : kRemovalCases) {
        SetUp();
        AddTabs("abcd");
        // Each letter is turned into an index just before use, because earlier removals shift the
        // later tabs. A letter must name a tab still on the bar, since Tab returns null otherwise.
        for (const char* p = c.currentSequence; *p; ++p)
            SetTabBarCurrentItem(*bar, TabBarItemIndex(*bar, Tab(std::string(1, *p))));
        for (const char* p = c.remove; *p; ++p)
            RemoveTabBarItem(*bar, TabBarItemIndex(*bar, Tab(std::string(1, *p))));
        EXPECT_EQ(Current(), c.expectedCurrent) << c.name;
        if (bar->CurrentItem)
            EXPECT_TRUE(bar->CurrentItem->Selected) << c.name;
    }
}

TEST_F(TabBarOperations, ATabInheritsThePreviousTabOfARemovedOne)
{
    AddTabs("abc");
    SetTabBarCurrentItem(*bar, 0);
    SetTabBarCurrentItem(*bar, 1);
    SetTabBarCurrentItem(*bar, 2);
    RemoveTabBarItem(*bar, 1);
    EXPECT_EQ(Tab("c")->PreviousCurrent, Tab("a"));
    // No tab may ever name itself as its own previous tab.
    SetUp();
    AddTabs("ab");
    SetTabBarCurrentItem(*bar, 0);
    SetTabBarCurrentItem(*bar, 1);
    SetTabBarCurrentItem(*bar, 0);  // a remembers b, b remembers a
    // Inheriting b's previous tab would make a point to itself, so the link has to become null
    // instead.
    RemoveTabBarItem(*bar, 1);
    EXPECT_EQ(Tab("a")->PreviousCurrent, nullptr);
    EXPECT_EQ(Current(), "a");
}

TEST_F(TabBarOperations, RemovingPositionsThatNameNoTab)
{
    AddTabs("abc");
    AddTabBarItem(*bar, TabBarPosNewTab, "+", TabBarNoImage, 0);
    RemoveTabBarItem(*bar, 5);
    RemoveTabBarItem(*bar, TabBarPosNone);
    RemoveTabBarItem(*bar, TabBarPosCurrent);  // no current tab
    EXPECT_EQ(Order(), "abc");
    // Removing the new-tab position only clears its flag; the stored text survives.
    RemoveTabBarItem(*bar, TabBarPosNewTab);
    EXPECT_FALSE(bar->Attributes & TabBarFlagNewTabButton);
    EXPECT_EQ(bar->NewTabItem.Text, "+");
}

TEST_F(TabBarOperations, RemovedTabLeavesNoReferenceBehind)
{
    AddTabs("abc");
    // The pointers are set directly, without simulating mouse input. Any of them left set after
    // the removal would refer to a tab the bar no longer holds.
    bar->HoverItem = bar->PressItem = bar->MovingItem = bar->PressTarget = Tab("b");
    bar->RenameState.Item = Tab("b");
    RemoveTabBarItem(*bar, 1);
    EXPECT_EQ(bar->HoverItem, nullptr);
    EXPECT_EQ(bar->PressItem, nullptr);
    EXPECT_EQ(bar->MovingItem, nullptr);
    EXPECT_EQ(bar->PressTarget, nullptr);
    EXPECT_EQ(bar->RenameState.Item, nullptr);
}

TEST_F(TabBarOperations, ScrollPositionAttributeIsClamped)
{
    // Sets the upper limit by hand, so the accepted range is 0 to 2: -5 becomes 0, 99 becomes 2
    // and 1 is kept.
    bar->MaxScrollPosition = 2;
    SetTabBarAttribute(*bar, TabBarAttrScrollPosition, -5);
    EXPECT_EQ(bar->ScrollPosition, 0);
    SetTabBarAttribute(*bar, TabBarAttrScrollPosition, 99);
    EXPECT_EQ(bar->ScrollPosition, 2);
    SetTabBarAttribute(*bar, TabBarAttrScrollPosition, 1);
    EXPECT_EQ(bar->ScrollPosition, 1);
}

TEST_F(TabBarOperations, AttributesSetAndClearFlags)
{
    AddTabs("ab");
    // Any nonzero value switches a flag on; the 5 itself is not stored, as the exact comparison of
    // Attributes shows.
    SetTabBarAttribute(*bar, TabBarFlagCloseButtons, 5);
    SetTabBarAttribute(*bar, TabBarFlagRename, 1);
    EXPECT_EQ(bar->Attributes, TabBarFlagCloseButtons | TabBarFlagRename);
    SetTabBarAttribute(*bar, TabBarFlagCloseButtons, 0);
    SetTabBarAttribute(*bar, 0x1000, 1);  // no such attribute
    EXPECT_EQ(bar->Attributes, TabBarFlagRename);
    SetTabBarAttribute(*bar, TabBarAttrCornerRadius, 7);
    SetTabBarAttribute(*bar, TabBarAttrMinTabLength, 100);
    EXPECT_EQ(bar->CornerRadius, 7);
    EXPECT_EQ(bar->MinTabLength, 100);

    SetTabBarAttribute(*bar, TabBarFlagMultiSelect, 1);
    SetTabBarCurrentItem(*bar, 0);
    SelectTabBarItem(*bar, Tab("b"));
    EXPECT_TRUE(Tab("a")->Selected);
    // Switching multiple selection off must also reduce an existing selection to one tab; here b
    // keeps its mark and a loses it.
    SetTabBarAttribute(*bar, TabBarFlagMultiSelect, 0);
    EXPECT_FALSE(Tab("a")->Selected);
    EXPECT_TRUE(Tab("b")->Selected);
}

TEST_F(TabBarOperations, ManyChangesPostOneUpdate)
{
    AddTabs("abcde");
    SetTabBarCurrentItem(*bar, 2);
    SetTabBarAttribute(*bar, TabBarAttrCornerRadius, 7);
    RemoveTabBarItem(*bar, 0);
    // Five additions, a change of current tab, an attribute and a removal have posted a single
    // event by now. Taking the events also empties the queue, so the later count covers only what
    // follows.
    auto updates = TakePostedEvents(EventTabBarUpdate);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].control, 8);
    EXPECT_EQ(updates[0].data, -1);
    // The layout clears UpdatePosted, which lets the next change post again. Without that reset,
    // adding "f" would post nothing.
    UpdateTabBarLayout(*bar);
    EXPECT_EQ(bar->UpdatePosted, 0);
    AddTabs("f");
    EXPECT_EQ(TakePostedEvents(EventTabBarUpdate).size(), 1u);
}

}  // namespace
