// The rows that reach the view switch, the layout, the close icons and the window reset through
// the program's dispatch: a click on a tab of the main tab bar switches the view, the Select
// plants and Reset window commands, the maximise event of the main window, and the close
// icons' hover faces and close operations. Also the frame on the built window in small-screen mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>

#include "database/database_connections.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/layout_dispatch_rows.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "mainwindow/view_switching.h"
#include "plants/plants_numbers.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "tabbar/tabbar.h"
#include "tabbar/tabbar_records.h"

namespace {

using namespace runtime;

void Build(const std::string& config = "")
{
    ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n" + config +
                                                       "[Windows]\r\nWinMax = 0\r\n"),
              1);
    HideWindow(WindowMain, 0);
    QApplication::processEvents();
    ClearMenuDispatchRows();
    ClearControlDispatchRows();
    ClearWindowDispatchRows();
    AddLayoutDispatchRows();
}

// Hands every waiting control event to the control dispatch.
void DispatchWaitingEvents()
{
    QApplication::processEvents();
    while (WindowEvent() != EventKindNone)
        if (EventKind() == EventKindControl)
            DispatchControlEvent(EventWindow(), EventControl(), EventType());
}

// The colour of a pixel of a canvas, without its alpha.
int CanvasPixel(int control, int x, int y)
{
    if (!StartDrawing(CanvasOutput(control)))
        return -1;
    const int colour = Point(x, y) & 0xFFFFFF;
    StopDrawing();
    return colour;
}

TEST(LayoutDispatch, ClickOnATabSwitchesTheView)
{
    Build();
    ASSERT_EQ(SessionState.CurrentView, ViewPlantPage);
    const TabBarRecord* bar = FindTabBarRecord(ControlMainTabBar);
    ASSERT_NE(bar, nullptr);
    const TabBarItem& tab = *bar->Items[1];
    QTest::mouseClick(ControlWidget(ControlMainTabBar), Qt::LeftButton, {},
                      QPoint(tab.BoxX + tab.BoxWidth / 2, tab.BoxY + tab.BoxHeight / 2));
    DispatchWaitingEvents();
    EXPECT_EQ(SessionState.CurrentView, ViewDataView);
    EXPECT_EQ(IsControlHidden(ControlDataView), 0);
    EXPECT_EQ(IsControlHidden(ControlPlantPage), 1);
}

TEST(LayoutDispatch, SelectPlantsAndResetWindowCommands)
{
    Build();
    EXPECT_EQ(DispatchMenuEvent(MenuSelectPlants), 1);
    EXPECT_EQ(SessionState.CurrentView, ViewSelectPlants);
    EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent), ViewSelectPlants);
    MainWindowLayout.MainSplitV = 900;
    ViewSplitterPositions[ViewSelectPlants][1] = 470;
    EXPECT_EQ(DispatchMenuEvent(MenuResetWindow), 1);
    EXPECT_EQ(MainWindowLayout.MainSplitV, 710);
    EXPECT_EQ(ViewSplitterPositions[ViewSelectPlants][1], 390);
    EXPECT_EQ(ControlX(ControlSplitterV), 710);
}

TEST(LayoutDispatch, MaximiseEventLaysTheWindowOut)
{
    Build();
    ResizeWindow(WindowMain, Unchanged, Unchanged, 1200, 800);
    QApplication::processEvents();
    UnbindWindowEvent(EventKindSizeWindow, WindowMain);  // only the dispatch row lays out now
    ResizeControl(ControlWorkArea, Unchanged, Unchanged, 100, 100);
    EXPECT_EQ(DispatchWindowEvent(EventKindMaximizeWindow, WindowMain), 1);
    EXPECT_EQ(ControlWidth(ControlWorkArea), 1200 - 80);
}

TEST(LayoutDispatch, CloseIconShowsItsHoverFaceAndRunsItsCloseOperation)
{
    Build();
    static int closed = 0;
    closed = 0;
    SetPanelCloseOperation(ControlListPanelClose, [] { ++closed; });
    const int normal = CanvasPixel(ControlListPanelClose, 1, 1);
    PostControlEvent(WindowMain, ControlListPanelClose, EventTypeMouseEnter);
    DispatchWaitingEvents();
    EXPECT_EQ(CanvasPixel(ControlListPanelClose, 1, 1), MakeColour(204, 62, 62));  // the hover half
    PostControlEvent(WindowMain, ControlListPanelClose, EventTypeMouseLeave);
    DispatchWaitingEvents();
    EXPECT_EQ(CanvasPixel(ControlListPanelClose, 1, 1), normal);
    EXPECT_EQ(closed, 0);
    PostControlEvent(WindowMain, ControlListPanelClose, EventTypeLeftClick);
    PostControlEvent(WindowMain, ControlListPanelClose, EventTypeRightClick);
    DispatchWaitingEvents();
    EXPECT_EQ(closed, 2);
    // A control that is not a close icon takes no close operation.
    SetPanelCloseOperation(ControlSplitterV, [] { ++closed; });
    HandlePanelCloseIconEvent(ControlSplitterV);
    EXPECT_EQ(closed, 2);
}

TEST(LayoutDispatch, AnotherViewClosesTheUnitEntryWindows)
{
    Build();
    for (int window : {WindowImperialSize, WindowFahrenheit})
        ASSERT_EQ(OpenWindow(window, 10, 10, 100, 60, "entry", WindowSystemMenu, WindowMain), 1);
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewDataView]);
    ApplyMainTab();
    EXPECT_EQ(IsWindow(WindowImperialSize), 0);
    EXPECT_EQ(IsWindow(WindowFahrenheit), 0);
    EXPECT_EQ(SessionState.CurrentView, ViewDataView);
}

TEST(LayoutDispatch, SmallScreenFrameOnTheBuiltWindow)
{
    Build("SmallScreen = 1\r\n");
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewDataView]);
    ApplyMainTab();
    const int workHeight = ControlHeight(ControlWorkArea);
    // The bars go to the bottom of the work area; the strip stands in the side panel.
    EXPECT_EQ(MainWindowLayout.MainSplitH1, workHeight - 10);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, workHeight - 10);
    EXPECT_EQ(ControlX(ControlThumbnailStrip), 0);
    EXPECT_EQ(ControlHeight(ControlThumbnailStrip), ControlHeight(ControlSidePanel));
    EXPECT_EQ(ControlHeight(ControlDataView), workHeight - 10 - 29);
    // The layout needs the strip beside the side panel: MainSplitV + strip + 194 + 6.
    EXPECT_GE(GetControlAttribute(ControlWorkArea, AttributeInnerWidth), 710 + 150 + 194 + 6);
}

}  // namespace
