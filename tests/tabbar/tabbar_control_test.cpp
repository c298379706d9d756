// The tab bar on a real canvas of the runtime (offscreen): creation, the one deferred update
// through the queue, clicks reaching the loop as change events, renaming with the keyboard and
// the clipboard, the pixels on the canvas, and the release of bars whose canvas is gone.
#include "runtime/runtime_fixture.h"

#include "runtime/clipboard.h"
#include "runtime/drawing.h"
#include "tabbar/tabbar.h"

#include <vector>

namespace {

using runtime_test::RuntimeTest;
using runtime_test::TestWindow;

// Tests the tab bar through the runtime's own canvas, windows and event queue. The fixture creates
// a bar with three tabs and empties the queue. A test then changes the bar or sends Qt mouse and
// key events to its canvas, and collects what the loop received with TakeTabBarEvents. Since
// redrawing waits in the queue, the order of changing, draining and checking matters.
constexpr int ControlBar = 8;
constexpr int SecondWindow = 2;
constexpr int ControlSecondBar = 722;

struct TabBarEvent {
    int control;
    int type;
    std::int64_t data;
    std::int64_t currentData;  // GetTabBarItemData(control, -3) when the loop got the event
};

class TabBarControl : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        InitTabBarDefaults();
        ASSERT_EQ(CreateTabBar(ControlBar, 0, 2, 400, 25, 0, TestWindow), 1);
        SetTabBarAttribute(ControlBar, TabBarAttrCornerRadius, 7);
        SetTabBarAttribute(ControlBar, TabBarAttrMinTabLength, 100);
        // The count is read before the tab is added, so the three tabs get data 10, 11 and 12.
        for (const char* text : {"Plant page", "Data view", "Select plants"})
            AddTabBarItem(ControlBar, TabBarPosNone, text, TabBarNoImage, CountTabBarItems(ControlBar) + 10);
        SetTabBarCurrentItem(ControlBar, 0);
        // Drops the update posted by the calls above, so that a test counts just the events it
        // causes.
        TakeTabBarEvents();
    }

    // Runs the loop over every waiting event; returns the bars' own events it received.
    std::vector<TabBarEvent> TakeTabBarEvents()
    {
        std::vector<TabBarEvent> events;
        // The values read here belong to the event WindowEvent has just taken, so they are copied
        // before the next call. Window events and control events with a type below
        // EventTabBarFirst are discarded.
        while (runtime::WindowEvent() != runtime::EventKindNone)
            if (runtime::EventKind() == runtime::EventKindControl && runtime::EventType() >= EventTabBarFirst)
                events.push_back({runtime::EventControl(), runtime::EventType(), runtime::EventData(),
                                  GetTabBarItemData(runtime::EventControl(), TabBarPosCurrent)});
        return events;
    }

    static std::vector<TabBarEvent> OfType(const std::vector<TabBarEvent>& events, int type)
    {
        std::vector<TabBarEvent> result;
        for (const auto& e : events)
            if (e.type == type)
                result.push_back(e);
        return result;
    }

    // Centre of the tab's box as last laid out, in canvas coordinates; the tests drain the queue
    // between a change and this call.
    QPoint TabCentre(int index)
    {
        const TabBarItem& tab = *FindTabBarRecord(ControlBar)->Items[static_cast<size_t>(index)];
        return QPoint(tab.BoxX + tab.BoxWidth / 2, tab.BoxY + tab.BoxHeight / 2);
    }

    unsigned CanvasPixel(int x, int y, int control = ControlBar)
    {
        EXPECT_EQ(runtime::StartDrawing(runtime::CanvasOutput(control)), 1);
        const unsigned colour = static_cast<unsigned>(runtime::Point(x, y));
        runtime::StopDrawing();
        // Without the alpha byte, colours compare as plain values such as 0xA0A0A0.
        return colour & 0xFFFFFF;
    }
};

TEST_F(TabBarControl, CreationDrawsAnEmptyBarOnAKeyboardCanvas)
{
    ASSERT_EQ(CreateTabBar(ControlSecondBar, 0, 40, 300, 25, TabBarFlagBaseLine, TestWindow), 1);
    EXPECT_EQ(runtime::ControlKind(ControlSecondBar), runtime::KindCanvas);
    TabBarRecord* record = FindTabBarRecord(ControlSecondBar);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RowHeight, 21);
    EXPECT_EQ(record->EventItem, -1);
    EXPECT_EQ(CountTabBarItems(ControlSecondBar), 0);
    EXPECT_EQ(GetTabBarItemData(ControlSecondBar, TabBarPosCurrent), 0);
    EXPECT_EQ(runtime::ControlHeight(ControlSecondBar), 25);
    // The canvas is 25 high, so row 24 is its last; row 10 lies above the line and, with no tabs,
    // shows the background.
    EXPECT_EQ(CanvasPixel(150, 24, ControlSecondBar), 0xA0A0A0u);  // the base line
    EXPECT_EQ(CanvasPixel(150, 10, ControlSecondBar), TabBarDefaults.TabBarBackColour & 0xFFFFFF);

    // FreeNumber leaves the choice of number to the call, which returns that number instead of the
    // 1 it gives for a fixed one.
    const int free = CreateTabBar(runtime::FreeNumber, 0, 80, 300, 25, 0, TestWindow);
    EXPECT_GE(free, runtime::FirstFreeNumber);
    EXPECT_NE(FindTabBarRecord(free), nullptr);
    EXPECT_EQ(CreateTabBar(30, 0, 0, 100, 25, 0, 77), 0);  // no such window
}

TEST_F(TabBarControl, ManyChangesReachTheQueueAsOneUpdate)
{
    AddTabBarItem(ControlBar, TabBarPosNone, "Pictures", TabBarNoImage, 13);
    SetTabBarCurrentItem(ControlBar, 3);
    // Data 10, 11, 12, 13 becomes 10, 12, 13: the current tab slides from index 3 to 2 and stays
    // the one with data 13.
    RemoveTabBarItem(ControlBar, 1);
    SetTabBarAttribute(ControlBar, TabBarFlagBaseLine, 1);
    EXPECT_EQ(GetTabBarItemData(ControlBar, TabBarPosCurrent), 13);  // at once, before drawing
    const auto events = TakeTabBarEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EventTabBarUpdate);
    EXPECT_EQ(events[0].data, -1);
    // The mark is down again once the update has been taken, and the next change posts a new one.
    EXPECT_EQ(FindTabBarRecord(ControlBar)->UpdatePosted, 0);
    RemoveTabBarItem(ControlBar, 0);
    EXPECT_EQ(OfType(TakeTabBarEvents(), EventTabBarUpdate).size(), 1u);
}

TEST_F(TabBarControl, ClickOnAnotherTabReachesTheLoopAsChange)
{
    QTest::mouseClick(Widget(ControlBar), Qt::LeftButton, {}, TabCentre(2));
    auto changes = OfType(TakeTabBarEvents(), EventTabBarChange);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].control, ControlBar);
    // The event carries the tab's index, 2, while currentData holds the data of that item, 12.
    EXPECT_EQ(changes[0].data, 2);
    EXPECT_EQ(changes[0].currentData, 12);  // the loop finds the clicked tab current
    EXPECT_EQ(ResolveTabBarIndex(ControlBar, TabBarPosEventItem), 2);
    // The tab is already current, so this click brings no change event.
    QTest::mouseClick(Widget(ControlBar), Qt::LeftButton, {}, TabCentre(2));
    EXPECT_TRUE(OfType(TakeTabBarEvents(), EventTabBarChange).empty());
}

TEST_F(TabBarControl, DraggingOnTheCanvasMovesATab)
{
    QWidget* canvas = Widget(ControlBar);
    // This value names the item and not its place: after the drag it resolves to index 1 instead
    // of 0.
    const std::int64_t first = GetTabBarItem(ControlBar, 0);
    const QPoint start = TabCentre(0);
    QTest::mousePress(canvas, Qt::LeftButton, {}, start);
    for (int x : {start.x() + 5, 104, 110}) {
        // A move has NoButton as the button that caused it and LeftButton among those held, which
        // makes it part of a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, start.y()), canvas->mapToGlobal(QPointF(x, start.y())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(110, start.y()));
    auto moves = OfType(TakeTabBarEvents(), EventTabBarItemMoved);
    ASSERT_EQ(moves.size(), 1u);
    // The three moves give one event, sent with the index where the tab ended up.
    EXPECT_EQ(moves[0].data, 1);
    EXPECT_EQ(ResolveTabBarIndex(ControlBar, first), 1);
    EXPECT_EQ(GetTabBarItemData(ControlBar, 1), 10);
}

TEST_F(TabBarControl, RenamingWithKeysAndTheClipboard)
{
    SetTabBarAttribute(ControlBar, TabBarFlagRename, 1);
    TakeTabBarEvents();
    QWidget* canvas = Widget(ControlBar);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, TabCentre(1));
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, TabCentre(1));
    TakeTabBarEvents();
    ASSERT_NE(FindTabBarRecord(ControlBar)->RenameState.Item, nullptr);
    // Copying yields the whole name, so renaming starts with all of it selected, and typing
    // replaces it.
    QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(runtime::GetClipboardText(), "Data view");
    QTest::keyClicks(canvas, "Notes");
    // Escape drops the typed "Notes": no rename event comes and the old text stands.
    QTest::keyClick(canvas, Qt::Key_Escape);
    EXPECT_TRUE(OfType(TakeTabBarEvents(), EventTabBarItemRenamed).empty());
    EXPECT_EQ(FindTabBarRecord(ControlBar)->Items[1]->Text, "Data view");

    QTest::mouseDClick(canvas, Qt::LeftButton, {}, TabCentre(1));
    runtime::SetClipboardText("Data");
    // The paste replaces the selected "Data view" with "Data", and the keys that follow go in
    // after it, giving "Data sheet".
    QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(canvas, " sheet");
    QTest::keyClick(canvas, Qt::Key_Return);
    auto renames = OfType(TakeTabBarEvents(), EventTabBarItemRenamed);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].data, 1);
    EXPECT_EQ(FindTabBarRecord(ControlBar)->Items[1]->Text, "Data sheet");
}

TEST_F(TabBarControl, CanvasShowsTheCurrentTabGrownOverItsNeighbours)
{
    QTest::mouseClick(Widget(ControlBar), Qt::LeftButton, {}, TabCentre(1));
    // The click leaves its redraw in the queue, so boxes and pixels are read after the loop has
    // run.
    TakeTabBarEvents();
    const TabBarRecord& record = *FindTabBarRecord(ControlBar);
    const TabBarItem& current = *record.Items[1];
    const TabBarItem& normal = *record.Items[2];
    EXPECT_EQ(current.BoxY, 0);
    EXPECT_EQ(CanvasPixel(current.BoxX + 50, 0), 0xA0A0A0u);   // top outline of the grown tab
    EXPECT_EQ(CanvasPixel(normal.BoxX + 50, 4), 0xA0A0A0u);    // a normal tab starts at the margin
    EXPECT_GE(CanvasPixel(normal.BoxX + 50, 5) & 0xFF, 0xFAu); // near face + 0x20, held at white
    EXPECT_EQ(CanvasPixel(current.BoxX, 12), 0xA0A0A0u);       // over the left neighbour
}

TEST_F(TabBarControl, BarsAreReleasedWithTheirCanvas)
{
    const int before = CountTabBarRecords();
    // Each round reuses the same window and control numbers; a record that outlived its canvas
    // would push the count above `before`.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(runtime::OpenWindow(SecondWindow, 50, 50, 720, 200, "Journal", runtime::WindowSystemMenu), 1);
        ASSERT_EQ(CreateTabBar(ControlSecondBar, 0, 2, 720, 25, 0, SecondWindow), 1);
        AddTabBarItem(ControlSecondBar, TabBarPosNone, " Plants", TabBarNoImage, 0);
        runtime::CloseWindow(SecondWindow);  // an update is still queued for its bar
        ReleaseFreedTabBars();
        EXPECT_EQ(CountTabBarRecords(), before) << round;
    }
    EXPECT_TRUE(TakeTabBarEvents().empty());  // the queued updates of the closed window are gone
    EXPECT_EQ(FindTabBarRecord(ControlSecondBar), nullptr);
    // -1 means there is no bar, while a bar without tabs counts 0.
    EXPECT_EQ(CountTabBarItems(ControlSecondBar), -1);

    // Leaves an update queued for the old bar. The new canvas has the same number, yet no bar is
    // found on it and the old update does not arrive: a number alone does not tie a bar to a
    // canvas.
    AddTabBarItem(ControlBar, TabBarPosNone, "Pictures", TabBarNoImage, 13);
    runtime::FreeControl(ControlBar);
    runtime::CreateCanvas(ControlBar, 0, 2, 400, 25);  // another canvas under the same number
    EXPECT_EQ(FindTabBarRecord(ControlBar), nullptr);
    EXPECT_TRUE(TakeTabBarEvents().empty());
}

}  // namespace
