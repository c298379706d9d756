// The view switch, the layout and the splitter drags on the built main window (offscreen): the
// frame and the pages after a resize, views that keep their own splitter positions when they
// are left and come back, a bar dragged with the mouse within its limits, the Return shortcut of
// the select plants view, closing an optional tab, and the window reset.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/layout_dispatch_rows.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "mainwindow/view_switching.h"
#include "mainwindow/window_reset.h"
#include "plants/plants_numbers.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/events.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/registry.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "tabbar/tabbar.h"

namespace {

using namespace runtime;

// Builds and shows the main window on a copy of the sample database after a start-up with the
// `Windows` lines `windows`, and lays it out as the size callback does.
void BuildShown(const std::string& windows = "")
{
    ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy(
                  "[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n[Windows]\r\nWinMax = 0\r\n" + windows),
              1)
        << "the sample database of the program folder did not open";
    HideWindow(WindowMain, 0);
    ResizeMainWindowContent();
    ClearControlDispatchRows();
    AddLayoutDispatchRows();
}

// Makes view `view` current as the program does everywhere.
void SwitchTo(int view)
{
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[view]);
    ApplyMainTab();
}

// Hands every waiting control event of the main window to the control dispatch.
void DispatchWaitingEvents()
{
    QApplication::processEvents();
    while (WindowEvent() != EventKindNone) {
        if (EventKind() == EventKindControl)
            DispatchControlEvent(EventWindow(), EventControl(), EventType());
    }
}

// The mouse at `point` of the work area's inner area, in the coordinates of bar `bar` where it
// stands now (a grabbed mouse reports its moves to the bar in the bar's own coordinates).
QPointF OnBar(int bar, QPoint point)
{
    return QPointF(point.x() - ControlX(bar), point.y() - ControlY(bar));
}

// Presses the left button on bar `bar` at `grab` inside it, moves the mouse by (dx, dy) in four
// steps, leaving the bar on the way, and releases it there.
void DragBar(int bar, QPoint grab, int dx, int dy)
{
    QWidget* canvas = ControlWidget(bar);
    ASSERT_NE(canvas, nullptr);
    const QPoint start(ControlX(bar) + grab.x(), ControlY(bar) + grab.y());
    QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
    DispatchWaitingEvents();
    for (int i = 1; i <= 4; ++i) {
        const QPointF local = OnBar(bar, start + QPoint(dx * i / 4, dy * i / 4));
        QMouseEvent move(QEvent::MouseMove, local, canvas->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        DispatchWaitingEvents();
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, OnBar(bar, start + QPoint(dx, dy)).toPoint());
    DispatchWaitingEvents();
}

// A rectangle of a control in its parent.
struct Rect {
    int control, x, y, w, h;
};

// The place a control takes on screen: a label takes no more than its text needs.
Rect RectOf(int control)
{
    Rect r{control, ControlX(control), ControlY(control), ControlWidth(control), ControlHeight(control)};
    if (ControlKind(control) == KindText) {
        r.w = std::min(r.w, ControlRequiredWidth(control));
        r.h = std::min(r.h, ControlRequiredHeight(control));
    }
    return r;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Fails for every pair of shown controls among `controls` that overlap, and for every one that
// reaches outside `width` x `height`.
void ExpectApart(const std::vector<int>& controls, int width, int height)
{
    std::vector<Rect> shown;
    for (int control : controls)
        if (IsControl(control) && !IsControlHidden(control) && ControlWidth(control) > 0 && ControlHeight(control) > 0)
            shown.push_back(RectOf(control));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Rect& a = shown[i];
        EXPECT_GE(a.x, 0) << a.control;
        EXPECT_GE(a.y, 0) << a.control;
        EXPECT_LE(a.x + a.w, width) << a.control;
        EXPECT_LE(a.y + a.h, height) << a.control;
        for (std::size_t k = i + 1; k < shown.size(); ++k)
            EXPECT_FALSE(Overlap(a, shown[k])) << a.control << " and " << shown[k].control;
    }
}

// The frame of the work area: tab bar, pages, bars, strip, panels.
const std::vector<int> kFrameControls = {ControlMainTabBar, ControlPlantPage,   ControlDataView,
                                         ControlSelectView, ControlSplitterH1,  ControlThumbnailStrip,
                                         ControlSplitterH2, ControlBottomPanel, ControlSplitterV,
                                         ControlSidePanel};

// The controls numbered `first` to `last` right inside `container` that stand side by side (frames and the notes box hold
// others and are left out).
std::vector<int> FormControls(int container, int first, int last, const std::vector<int>& without)
{
    std::vector<int> controls;
    for (int c = first; c <= last; ++c) {
        bool skip = false;
        for (int w : without)
            skip = skip || w == c;
        if (!skip && ControlParent(c) == container)
            controls.push_back(c);
    }
    return controls;
}

TEST(MainWindowLayoutOnScreen, FrameAndPagesStayApartAtEachSize)
{
    BuildShown();
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{994, 656}, Size{800, 480}, Size{1500, 950}}) {
        ResizeWindow(WindowMain, Unchanged, Unchanged, size.w, size.h);
        QApplication::processEvents();
        ResizeMainWindowContent();
        for (int view : {ViewPlantPage, ViewDataView, ViewSelectPlants}) {
            SCOPED_TRACE(testing::Message() << size.w << " x " << size.h << ", view " << view);
            SwitchTo(view);
            const int content = WindowInnerHeight(WindowMain) - MenuBarHeight(WindowMain) -
                                static_cast<int>(MainWindowLayout.ToolBarHeight + MainWindowLayout.StatusBarHeight);
            EXPECT_EQ(ControlX(ControlWorkArea), 80);
            EXPECT_EQ(ControlWidth(ControlWorkArea), size.w - 80);
            EXPECT_EQ(ControlHeight(ControlWorkArea), content);
            const int innerW = GetControlAttribute(ControlWorkArea, AttributeInnerWidth);
            const int innerH = GetControlAttribute(ControlWorkArea, AttributeInnerHeight);
            // Never smaller than the layout needs; the area scrolls when the window is smaller.
            EXPECT_GE(innerW, 710 + 194 + 6);
            EXPECT_GE(innerH, 390 + 166 + 6);
            EXPECT_GE(innerW, size.w - 80 - 4 - 17);
            // On the select plants view bar 6 lies on bar 5.
            std::vector<int> frame = kFrameControls;
            if (view == ViewSelectPlants) {
                EXPECT_EQ(ControlY(ControlSplitterH2), ControlY(ControlSplitterH1));
                frame.erase(std::find(frame.begin(), frame.end(), ControlSplitterH2));
            }
            ExpectApart(frame, innerW, innerH);
            EXPECT_EQ(ControlWidth(ControlSidePanel), innerW - 716);
            EXPECT_EQ(ControlHeight(ControlSplitterV), innerH);
            if (view == ViewDataView)
                ExpectApart(FormControls(ControlDataView, 103, 253, {ControlDataCharacteristicsFrame, ControlDataConditionsFrame,
                                                    ControlDataNotesBox}),
                            ControlWidth(ControlDataView), ControlHeight(ControlDataView));
            if (view == ViewSelectPlants)
                ExpectApart(FormControls(ControlSelectView, 254, 357, {ControlSelectCharacteristicsFrame, ControlSelectConditionsFrame}),
                            ControlWidth(ControlSelectView), ControlHeight(ControlSelectView));
        }
    }
}

TEST(MainWindowLayoutOnScreen, RecordViewsWithoutPaneFillTheStripToTheBottom)
{
    BuildShown();
    SwitchTo(ViewDataView);
    const int innerH = GetControlAttribute(ControlWorkArea, AttributeInnerHeight);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, innerH - 6);
    EXPECT_EQ(ControlY(ControlSplitterH2), innerH - 6);
    EXPECT_EQ(ControlY(ControlThumbnailStrip), 396);
    EXPECT_EQ(ControlHeight(ControlThumbnailStrip), innerH - 6 - 396);
    EXPECT_EQ(IsControlHidden(ControlThumbnailStrip), 0);
    EXPECT_EQ(ControlWidth(ControlDataView), 708);
    EXPECT_EQ(ControlHeight(ControlDataView), 362);
    SwitchTo(ViewSelectPlants);
    EXPECT_EQ(IsControlHidden(ControlThumbnailStrip), 1);
    EXPECT_EQ(IsControlHidden(ControlDataView), 1);
    EXPECT_EQ(IsControlHidden(ControlSelectView), 0);
    EXPECT_EQ(ControlY(ControlSplitterH2), 390);
}

TEST(MainWindowLayoutOnScreen, ViewsKeepTheirOwnSplitterPositions)
{
    BuildShown();
    SwitchTo(ViewDataView);
    DragBar(ControlSplitterH1, QPoint(100, 3), 0, 60);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 450);
    EXPECT_EQ(ViewSplitterPositions[ViewDataView][1], 450);
    EXPECT_EQ(ControlY(ControlSplitterH1), 450);
    EXPECT_EQ(ControlHeight(ControlDataView), 450 - 29);  // laid out again at the release

    SwitchTo(ViewSelectPlants);
    DragBar(ControlSplitterH2, QPoint(100, 3), 0, 30);
    EXPECT_EQ(ViewSplitterPositions[ViewSelectPlants][1], 420);
    SwitchTo(ViewPlantPage);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 390);
    EXPECT_EQ(ControlY(ControlSplitterH1), 390);
    SwitchTo(ViewDataView);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 450);
    EXPECT_EQ(ControlY(ControlSplitterH1), 450);
    SwitchTo(ViewSelectPlants);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 420);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 420);
}

TEST(MainWindowLayoutOnScreen, DraggedBarsStopAtTheirLimits)
{
    BuildShown();
    SwitchTo(ViewPlantPage);
    DragBar(ControlSplitterV, QPoint(3, 100), -200, 0);
    EXPECT_EQ(MainWindowLayout.MainSplitV, 710);
    EXPECT_EQ(ControlX(ControlSplitterV), 710);
    DragBar(ControlSplitterV, QPoint(3, 100), 100, 0);
    EXPECT_EQ(MainWindowLayout.MainSplitV, 810);
    EXPECT_EQ(ControlWidth(ControlPlantPage), 808);
    EXPECT_EQ(ControlWidth(ControlMainTabBar), 810);
    EXPECT_EQ(ControlX(ControlSidePanel), 816);

    DragBar(ControlSplitterH1, QPoint(100, 3), 0, -100);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 391);
    const std::int64_t second = MainWindowLayout.MainSplitH2;
    DragBar(ControlSplitterH1, QPoint(100, 3), 0, 2000);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, second - 3);
    EXPECT_EQ(ViewSplitterPositions[ViewPlantPage][1], second - 3);
    // While dragging the bar is painted green; after the release it is laid out and shown again.
    EXPECT_EQ(IsControlHidden(ControlSplitterH1), 0);
    EXPECT_EQ(MainWindowLayout.DraggingSplitH1, 0);
}

TEST(MainWindowLayoutOnScreen, BarsShowTheirResizeCursors)
{
    BuildShown();
    PostControlEvent(WindowMain, ControlSplitterV, EventTypeMouseEnter);
    PostControlEvent(WindowMain, ControlSplitterH1, EventTypeMouseEnter);
    DispatchWaitingEvents();
    EXPECT_EQ(GetControlCursor(ControlSplitterV), CursorSizeWE);
    EXPECT_EQ(GetControlCursor(ControlSplitterH1), CursorSizeNS);
    PostControlEvent(WindowMain, ControlSplitterV, EventTypeMouseLeave);
    DispatchWaitingEvents();
    EXPECT_EQ(GetControlCursor(ControlSplitterV), CursorDefault);
}

TEST(MainWindowLayoutOnScreen, ReturnRunsTheSelectorOnlyOnTheSelectPlantsView)
{
    BuildShown();
    EXPECT_EQ(GetKeyboardShortcut(WindowMain, KeyReturn), -1);
    SwitchTo(ViewSelectPlants);
    EXPECT_EQ(GetKeyboardShortcut(WindowMain, KeyReturn), MenuSelectorReturn);
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuCopyRecord), 0);
    SwitchTo(ViewDataView);
    EXPECT_EQ(GetKeyboardShortcut(WindowMain, KeyReturn), -1);
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuCopyRecord), 1);
}

// Appends the tab of optional view `view` as its creator does.
std::int64_t AddOptionalTab(int view)
{
    const std::int64_t index = AddTabBarItem(ControlMainTabBar, TabBarPosNone, " view  ", TabBarNoImage, view);
    ViewTabs[view] = GetTabBarItem(ControlMainTabBar, index);
    return index;
}

TEST(MainWindowLayoutOnScreen, PictureMaintenanceDisablesTheHistoryCommandsOnly)
{
    BuildShown();
    AddOptionalTab(ViewPictureMaintenance);
    SwitchTo(ViewPictureMaintenance);
    EXPECT_EQ(SessionState.CurrentView, ViewPictureMaintenance);
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuHistoryBack), 0);
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuHistoryForward), 0);
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuNext), 1);
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuCopyRecord), 0);
    // The bars stand at the bottom of the work area, the strip is hidden.
    EXPECT_EQ(MainWindowLayout.MainSplitH1, ControlHeight(ControlWorkArea) - 6);
    EXPECT_EQ(IsControlHidden(ControlThumbnailStrip), 1);
    EXPECT_EQ(IsControlHidden(ControlPlantPage), 1);
}

TEST(MainWindowLayoutOnScreen, ClosingAnOptionalTabKeepsTheOthersPositionsRight)
{
    BuildShown();
    SessionState.PictureMaintenanceTab = AddOptionalTab(ViewPictureMaintenance);
    SessionState.ListDetailTab = AddOptionalTab(ViewListDetail);
    SessionState.ResultsTab = AddOptionalTab(ViewSelectorResults);
    ASSERT_EQ(SessionState.PictureMaintenanceTab, 3);
    CloseViewTab(ViewPictureMaintenance);
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), 5);
    EXPECT_EQ(SessionState.ListDetailTab, 3);
    EXPECT_EQ(SessionState.ResultsTab, 4);
    EXPECT_EQ(SessionState.PictureMaintenanceTab, 3);  // its closer sets it to -1
    CloseViewTab(ViewSelectorResults);  // the last tab: nothing behind it
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), 4);
    EXPECT_EQ(SessionState.ListDetailTab, 3);
    EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, 3), ViewListDetail);
}

TEST(MainWindowLayoutOnScreen, ResetWindowPutsTheBarsBackAndForgetsTheSize)
{
    BuildShown("MainWinX = 40\r\nMainWinY = 30\r\nMainWinW = 1100\r\nMainWinH = 700\r\nMainSplitV = 900\r\n"
               "MainSplitH1-0 = 450\r\nMainSplitH2-0 = 640\r\nPicWinX = 100\r\nPicWinY = 50\r\n");
    SwitchTo(ViewPlantPage);
    ASSERT_EQ(MainWindowLayout.MainSplitV, 900);
    ASSERT_EQ(MainWindowLayout.MainSplitH1, 450);
    ResetWindowLayout();
    EXPECT_EQ(MainWindowLayout.MainSplitV, 710);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 390);
    EXPECT_EQ(ViewSplitterPositions[ViewPlantPage][1], 390);
    EXPECT_EQ(ViewSplitterPositions[ViewSelectPlants][2], 390);
    EXPECT_EQ(ControlX(ControlSplitterV), 710);
    EXPECT_EQ(ControlY(ControlSplitterH1), 390);
    // The window keeps its size; the next start takes the default size.
    EXPECT_EQ(WindowInnerWidth(WindowMain), 1100);
    EXPECT_EQ(MainWindowLayout.MainWinW, 994);
    EXPECT_EQ(MainWindowLayout.MainWinH, 656);
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, DatabaseFiles.PrefsFile), 1);
    SelectPreferenceGroup(file, "Windows");
    const std::vector<std::string> keys = PreferenceKeys(file);
    for (const char* gone : {"MainWinW", "MainWinH", "PicWinX", "PicWinY"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), gone), 0) << gone;
    for (const char* kept : {"MainWinX", "MainWinY", "MainSplitV", "MainSplitH1-0"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), kept), 1) << kept;
}

}  // namespace
