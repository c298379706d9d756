// The dispatch rows of the view switch, splitters, close icons and window reset.
#include "mainwindow/layout_dispatch_rows.h"

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "mainwindow/view_switching.h"
#include "mainwindow/window_reset.h"
#include "runtime/events.h"
#include "tabbar/tabbar.h"
#include "tabbar/tabbar_records.h"

namespace {

void MenuResetWindowLayout(int) { ResetWindowLayout(); }

// Makes the select plants view current.
void MenuShowSelectPlantsView(int)
{
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewSelectPlants]);
    ApplyMainTab();
}

const MenuDispatchRow kLayoutMenuRows[] = {
    {MenuResetWindow, MenuResetWindowLayout, 0},
    {MenuSelectPlants, MenuShowSelectPlantsView, 0},
};

void BarSetCursor(int bar, int) { SetSplitterCursor(bar); }
void BarResetCursor(int bar, int) { ResetSplitterCursor(bar); }
void BarStartDrag(int bar, int) { StartSplitterDrag(bar); }
void BarEndDrag(int bar, int) { EndSplitterDrag(bar); }
void BarDrag(int bar, int) { DragSplitter(bar); }
void TabBarApplyView(int, int) { ApplyMainTab(); }
void CloseIconEvent(int control, int) { HandlePanelCloseIconEvent(control); }

const ControlDispatchRow kLayoutControlRows[] = {
    {WindowMain, ControlSplitterH1, runtime::EventTypeMouseEnter, BarSetCursor, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeMouseLeave, BarResetCursor, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeLeftButtonDown, BarStartDrag, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeLeftButtonUp, BarEndDrag, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeMouseMove, BarDrag, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeMouseEnter, BarSetCursor, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeMouseLeave, BarResetCursor, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeLeftButtonDown, BarStartDrag, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeLeftButtonUp, BarEndDrag, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeMouseMove, BarDrag, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeMouseEnter, BarSetCursor, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeMouseLeave, BarResetCursor, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeLeftButtonDown, BarStartDrag, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeLeftButtonUp, BarEndDrag, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeMouseMove, BarDrag, 0},
    {WindowMain, ControlMainTabBar, EventTabBarChange, TabBarApplyView, 0},
    {WindowMain, ControlResultsClose, DispatchAnyType, CloseIconEvent, 0},
    {WindowMain, ControlPicMaintClose, DispatchAnyType, CloseIconEvent, 0},
    {WindowMain, ControlListPanelClose, DispatchAnyType, CloseIconEvent, 0},
    {WindowMain, ControlListDetailClose, DispatchAnyType, CloseIconEvent, 0},
    {WindowMain, ControlReferencesClose, DispatchAnyType, CloseIconEvent, 0},
    {WindowMain, ControlMaintPanelClose, DispatchAnyType, CloseIconEvent, 0},
};

void MaximisedMainWindow(int) { ResizeMainWindowContent(); }

const WindowDispatchRow kLayoutWindowRows[] = {
    {runtime::EventKindMaximizeWindow, WindowMain, MaximisedMainWindow},
};

}  // namespace

void AddLayoutDispatchRows()
{
    AddMenuDispatchRows(kLayoutMenuRows);
    AddControlDispatchRows(kLayoutControlRows);
    AddWindowDispatchRows(kLayoutWindowRows);
}
