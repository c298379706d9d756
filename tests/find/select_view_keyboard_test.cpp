// The keyboard on the select plants view: after a click on its tab the botanical-name criterion
// takes what the user types, and Return runs the selector from it.
#include "find_fixture.h"

#include "find/find_numbers.h"
#include "mainwindow/main_window_state.h"
#include "plants/record_sets.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "tabbar/tabbar.h"
#include "tabbar/tabbar_records.h"

#include <QApplication>
#include <QTest>

namespace findtest {
namespace {

// Runs the event loop until no event waits.
void RunWaitingEvents()
{
    QApplication::processEvents();
    while (DispatchNextEvent(50) != runtime::EventKindNone) {
    }
}

TEST_F(FindWindowTest, AfterAClickOnTheSelectTabTypingAndReturnReachTheBotanicalNameAndRunTheSelector)
{
    runtime::HideWindow(WindowMain, 0);
    runtime::ActivateWindow(WindowMain);
    ASSERT_TRUE(QTest::qWaitFor([] { return runtime::GetActiveWindow() == WindowMain; }, 2000));
    RunWaitingEvents();
    ASSERT_EQ(SessionState.CurrentView, ViewPlantPage);

    const TabBarRecord* bar = FindTabBarRecord(ControlMainTabBar);
    ASSERT_NE(bar, nullptr);
    const std::int64_t index = ResolveTabBarIndex(ControlMainTabBar, ViewTabs[ViewSelectPlants]);
    ASSERT_GE(index, 0);
    const TabBarItem& tab = *bar->Items[static_cast<std::size_t>(index)];
    QTest::mouseClick(runtime::ControlWidget(ControlMainTabBar), Qt::LeftButton, {},
                      QPoint(tab.BoxX + tab.BoxWidth / 2, tab.BoxY + tab.BoxHeight / 2));
    RunWaitingEvents();
    ASSERT_EQ(SessionState.CurrentView, ViewSelectPlants);

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(runtime::GetFocusedControl(), ControlSelectBotanicalName);
    QTest::keyClicks(focus, "ros");
    RunWaitingEvents();
    EXPECT_EQ(runtime::GetControlText(ControlSelectBotanicalName), "ros");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    RunWaitingEvents();
    EXPECT_EQ(SessionState.ResultsPanelShown, 1);
    // The plants whose name or a synonym begins with "ros".
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 6);
}

}  // namespace
}  // namespace findtest
