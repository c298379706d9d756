// Windows, menus, toolbar, status bar, cursors and modal requesters on real widgets.
#include "runtime_fixture.h"

#include "runtime/cursors.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/statusbar.h"
#include "runtime/timers.h"
#include "runtime/toolbar.h"
#include "support/test_environment.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace runtime_test {
namespace {

using namespace runtime;

class MenusAndWindows : public RuntimeTest {};

TEST_F(MenusAndWindows, WindowsTakeNumbersKeepTitlesDataAndCloseWithTheirOwner)
{
    // The last argument makes the test window the owner, and the close at the end depends on it.
    const int dialog = OpenWindow(FreeNumber, 10, 10, 300, 200, "Find Plant",
                                  WindowSystemMenu | WindowToolWindow | WindowInvisible, TestWindow);
    ASSERT_GE(dialog, FirstFreeNumber);
    EXPECT_EQ(IsWindowHidden(dialog), 1);
    EXPECT_EQ(GetWindowTitle(dialog), "Find Plant");
    SetWindowTitle(dialog, "Step 2");
    EXPECT_EQ(GetWindowTitle(dialog), "Step 2");
    // This number does not fit in 32 bits, so it shows that window data is kept as a 64-bit value.
    SetWindowData(dialog, 1234567890123LL);
    EXPECT_EQ(GetWindowData(dialog), 1234567890123LL);
    EXPECT_EQ(WindowInnerWidth(dialog), 300);
    EXPECT_EQ(WindowInnerHeight(dialog), 200);
    ResizeWindow(dialog, Unchanged, Unchanged, 320, Unchanged);
    EXPECT_EQ(WindowInnerWidth(dialog), 320) << "a fixed-size window can still be sized by the program";
    EXPECT_EQ(WindowInnerHeight(dialog), 200);
    ASSERT_EQ(CreateButton(200, 0, 0, 50, 20, "OK"), 1);
    EXPECT_EQ(ControlWindow(200), dialog) << "a new window becomes the creation list";

    // Only the owner is closed. The dialog and the button in it must follow, and asking for the
    // title of the missing window gives an empty text instead of failing.
    CloseWindow(TestWindow);
    EXPECT_EQ(IsWindow(dialog), 0) << "an owned window closes with its owner";
    EXPECT_EQ(IsControl(200), 0);
    EXPECT_EQ(GetWindowTitle(dialog), "");
}

TEST_F(MenusAndWindows, OpeningAnOpenNumberAgainMakesItAfresh)
{
    ASSERT_EQ(CreateText(210, 0, 0, 50, 20, "old"), 1);
    // Reusing a number replaces the window: the old one goes together with its controls, so text
    // 210 no longer exists.
    ASSERT_EQ(OpenWindow(TestWindow, 0, 0, 200, 100, "Again", WindowSystemMenu), 1);
    EXPECT_EQ(IsControl(210), 0);
    EXPECT_EQ(GetWindowTitle(TestWindow), "Again");
}

TEST_F(MenusAndWindows, MaximisingIsReadBackAsTheWindowState)
{
    EXPECT_EQ(GetWindowState(TestWindow), WindowStateNormal);
    SetWindowState(TestWindow, WindowStateMaximized);
    // Maximising goes through the window system, so some time is given for the new state and size
    // to arrive.
    QTest::qWait(20);
    EXPECT_EQ(GetWindowState(TestWindow), WindowStateMaximized);
    EXPECT_GT(WindowInnerWidth(TestWindow), 400);
    EXPECT_LE(WindowOuterWidth(TestWindow), DesktopWidth());
    while (WindowEvent() != EventKindNone)
        EXPECT_NE(EventKind(), EventKindMaximizeWindow) << "the program's own change raises no maximise event";
}

TEST_F(MenusAndWindows, MenuBarItemsAreFoundByNumberAndTheBarTakesItsHeight)
{
    ASSERT_EQ(CreateMenuBar(0, TestWindow), 1);
    AddMenuTitle(0, "&File");
    AddMenuItem(0, 1, "&Open...\tCtrl+O");
    AddMenuSeparator(0);
    OpenSubMenu(0, "Recent");
    AddMenuItem(0, 2, "First");
    CloseSubMenu(0);
    AddMenuItem(0, 108, "&Toolbar", MenuItemCheckable);
    AddMenuTitle(0, "&Edit");
    AddMenuItem(0, 10, "Cu&t\tCtrl+X");

    EXPECT_EQ(GetMenuItemText(0, 1), "&Open...\tCtrl+O");
    SetMenuItemText(0, 1, "Cancel &add");
    EXPECT_EQ(GetMenuItemText(0, 1), "Cancel &add");
    DisableMenuItem(0, 10, 1);
    EXPECT_EQ(IsMenuItemEnabled(0, 10), 0);
    // An unknown item gives -1, which keeps it apart from 0 for an item that exists but is
    // disabled.
    EXPECT_EQ(IsMenuItemEnabled(0, 97), -1);
    CheckMenuItem(0, 108, 1);
    EXPECT_EQ(IsMenuItemChecked(0, 108), 1);
    // The 0 here is the number of the menu made above, not a sign of failure.
    EXPECT_EQ(GetWindowMenuBar(TestWindow), 0);

    const int height = MenuBarHeight(TestWindow);
    EXPECT_GT(height, 10);
    ASSERT_EQ(CreateText(220, 0, 0, 50, 20, "top"), 1);
    // The text was placed at 0, 0, yet in the whole window's coordinates it lies one bar height
    // down. Hiding the bar moves it up to 0, so controls keep their own coordinates while the area
    // moves.
    EXPECT_EQ(Widget(220)->mapTo(WindowWidget(TestWindow), QPoint(0, 0)).y(), height)
        << "controls start below the menu bar";
    HideMenuBar(TestWindow, 1);
    EXPECT_EQ(MenuBarHeight(TestWindow), 0);
    EXPECT_EQ(Widget(220)->mapTo(WindowWidget(TestWindow), QPoint(0, 0)).y(), 0);

    QMenuBar* bar = WindowWidget(TestWindow)->menuBarWidget();
    // The first action of the bar is the File title, and the first in its menu is item 1.
    // Triggering it raises the event although the bar is hidden.
    bar->actions()[0]->menu()->actions()[0]->trigger();
    ASSERT_EQ(WindowEvent(), EventKindMenu);
    EXPECT_EQ(EventMenu(), 1);
    EXPECT_EQ(EventWindow(), TestWindow);
    FreeMenu(0);
    EXPECT_EQ(IsMenu(0), 0);
    EXPECT_EQ(MenuBarHeight(TestWindow), 0);
}

TEST_F(MenusAndWindows, PopupMenuItemsRaiseMenuEventsOfTheWindowTheyWereShownFor)
{
    // A second window is used so that the event can be checked to name window 4, for which the
    // popup is shown, and not the test window.
    ASSERT_EQ(OpenWindow(4, 50, 50, 200, 100, "Deletions", WindowSystemMenu), 1);
    ASSERT_EQ(CreatePopupMenu(10), 1);
    AddMenuItem(10, 33, "Remove");
    AddMenuItem(10, 34, "Other");
    DisableMenuItem(10, 34, 1);
    ShowPopupMenu(10, 4, 60, 60);
    QMenu* popup = nullptr;
    // ShowPopupMenu returns while the popup is still open. Popups are top-level widgets in Qt, so
    // the visible QMenu among them is the one just shown.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
            popup = menu;
    ASSERT_NE(popup, nullptr);
    popup->actions()[0]->trigger();
    // Triggering an action from code does not close the menu, so it is closed explicitly.
    popup->close();
    bool found = false;
    while (WindowEvent() != EventKindNone)
        if (EventKind() == EventKindMenu) {
            found = true;
            EXPECT_EQ(EventMenu(), 33);
            EXPECT_EQ(EventWindow(), 4);
        }
    EXPECT_TRUE(found);
    ASSERT_EQ(CreatePopupMenu(10), 1) << "a menu is made again under its number";
    // Item 33 belonged to the earlier menu. The answer -1 shows that the new one starts without
    // the old items.
    EXPECT_EQ(IsMenuItemEnabled(10, 33), -1);
}

TEST_F(MenusAndWindows, ToolbarButtonsRaiseMenuEventsAndTheBarHasAHeightOnlyWhileShown)
{
    ASSERT_EQ(CreateToolBar(11, TestWindow), 1);
    ASSERT_EQ(AddToolBarButton(11, 1, 40), 1);
    AddToolBarSeparator(11);
    ASSERT_EQ(AddToolBarButton(11, 124, -1), 1);
    ASSERT_EQ(AddToolBarButton(11, 109, 41, ToolBarButtonToggle), 1);
    SetToolBarButtonToolTip(11, 1, "Open a database");
    DisableToolBarButton(11, 124, 1);
    EXPECT_EQ(GetToolBarButtonToolTip(11, 1), "Open a database");
    EXPECT_EQ(IsToolBarButtonEnabled(11, 124), 0);
    EXPECT_EQ(GetToolBarButtonImage(11, 109), 40 + 1);
    SetToolBarButtonState(11, 109, 1);
    EXPECT_EQ(GetToolBarButtonState(11, 109), 1);
    // Setting the toggle from the program raised nothing; only the click further down produces a
    // menu event.
    EXPECT_EQ(WindowEvent(), EventKindNone);

    const int height = ToolBarHeight(11);
    EXPECT_GT(height, 16);
    auto* bar = WindowWidget(TestWindow)->findChild<QToolBar*>();
    // The button belonging to the first action is looked up so that a real mouse click can be
    // tested, not just a triggered action.
    QWidget* button = bar->widgetForAction(bar->actions()[0]);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(WindowEvent(), EventKindMenu);
    EXPECT_EQ(EventMenu(), 1);

    HideToolBar(11, 1);
    EXPECT_EQ(ToolBarHeight(11), 0);
    FreeToolBar(11);
    EXPECT_EQ(IsToolBar(11), 0);
}

TEST_F(MenusAndWindows, StatusBarFieldsHoldTextsAndImagesAtTheBottom)
{
    ASSERT_EQ(CreateStatusBar(12, TestWindow), 1);
    // Each call returns the index of the new field, counted from 0, and the later calls address
    // the fields by it.
    EXPECT_EQ(AddStatusBarField(12, StatusBarRemainingWidth), 0);
    EXPECT_EQ(AddStatusBarField(12, 100), 1);
    EXPECT_EQ(AddStatusBarField(12, 120), 2);
    SetStatusBarFieldText(12, 0, "Searching database for matching plants");
    SetStatusBarFieldText(12, 2, "pictures: 3", StatusBarRaised | StatusBarCenter);
    SetStatusBarFieldImage(12, 1, 92, StatusBarRaised);
    EXPECT_EQ(GetStatusBarFieldText(12, 2), "pictures: 3");
    EXPECT_EQ(GetStatusBarFieldImage(12, 1), 92);
    // Only the indexes 0 to 2 exist, so 7 gives an empty text.
    EXPECT_EQ(GetStatusBarFieldText(12, 7), "");
    const int height = StatusBarHeight(12);
    EXPECT_GT(height, 12);
    HideStatusBar(12, 1);
    EXPECT_EQ(StatusBarHeight(12), 0);
    CloseWindow(TestWindow);
    EXPECT_EQ(IsStatusBar(12), 0) << "bars go with their window";
}

TEST_F(MenusAndWindows, CursorsAreKeptPerControlAndWindowAndTheWaitCursorNests)
{
    ASSERT_EQ(CreateCanvas(230, 0, 0, 6, 100), 1);
    SetControlCursor(230, CursorSizeWE);
    EXPECT_EQ(GetControlCursor(230), CursorSizeWE);
    EXPECT_EQ(Widget(230)->cursor().shape(), Qt::SizeHorCursor);
    SetWindowCursor(TestWindow, CursorWait);
    EXPECT_EQ(GetWindowCursor(TestWindow), CursorWait);
    // The wait cursor counts its calls: two begins and one end leave it in place, and the second
    // end removes it. Each begin therefore needs its own end.
    BeginWaitCursor();
    BeginWaitCursor();
    EndWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MenusAndWindows, AModalMessageBoxWorksInsideTheLoopAndWhatArrivesMeanwhileIsQueued)
{
    testsupport::RealDialogs realDialogs;
    AddWindowTimer(TestWindow, 111, 10);
    // This has to be set up before the message box opens, because MessageRequester does not return
    // until it is answered. The click comes from the event loop running inside that call.
    QTimer::singleShot(150, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
            box->button(QMessageBox::No)->click();
    });
    const int answer = MessageRequester("Florivane", "Quit now?", MessageButtonsYesNo | MessageIconQuestion);
    EXPECT_EQ(answer, MessageResultNo);
    // The box stays open for about 150 ms, some fifteen intervals of the 10 ms timer, and still
    // only one timer event may be waiting afterwards.
    int timers = 0;
    while (WindowEvent() != EventKindNone)
        if (EventKind() == EventKindTimer) {
            ++timers;
            EXPECT_EQ(EventTimer(), 111);
        }
    EXPECT_EQ(timers, 1) << "the timer fired meanwhile and waited, once, in the queue";
}

}  // namespace
}  // namespace runtime_test
