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

// Makes the select plants view current.
void MenuShowSelectPlantsView()
{
    // The tab has to be selected before ApplyMainTab runs, because that function is given no view
    // number. It is the same handler that the tab bar's change event runs in the control rows
    // below, so the command and a click on the tab end in the same code.
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewSelectPlants]);
    ApplyMainTab();
}

// Both commands go to handlers without arguments, so a command that needs a particular view gets a
// small wrapper such as MenuShowSelectPlantsView.
const MenuDispatchRow kLayoutMenuRows[] = {
    {MenuResetWindow, ResetWindowLayout, 0},
    {MenuSelectPlants, MenuShowSelectPlantsView, 0},
};

// The three bars share one set of five handlers, and no row tells a handler which bar it serves. A
// further bar needs all five rows: with the press row but no release row, a drag would start and
// EndSplitterDrag would not be called for it. The close icons have one row each with
// DispatchAnyType, so the rows do no sorting by event type for HandlePanelCloseIconEvent.
const ControlDispatchRow kLayoutControlRows[] = {
    {WindowMain, ControlSplitterH1, runtime::EventTypeMouseEnter, SetSplitterCursor, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeMouseLeave, ResetSplitterCursor, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeLeftButtonDown, StartSplitterDrag, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeLeftButtonUp, EndSplitterDrag, 0},
    {WindowMain, ControlSplitterH1, runtime::EventTypeMouseMove, DragSplitter, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeMouseEnter, SetSplitterCursor, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeMouseLeave, ResetSplitterCursor, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeLeftButtonDown, StartSplitterDrag, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeLeftButtonUp, EndSplitterDrag, 0},
    {WindowMain, ControlSplitterH2, runtime::EventTypeMouseMove, DragSplitter, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeMouseEnter, SetSplitterCursor, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeMouseLeave, ResetSplitterCursor, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeLeftButtonDown, StartSplitterDrag, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeLeftButtonUp, EndSplitterDrag, 0},
    {WindowMain, ControlSplitterV, runtime::EventTypeMouseMove, DragSplitter, 0},
    {WindowMain, ControlMainTabBar, EventTabBarChange, ApplyMainTab, 0},
    {WindowMain, ControlResultsClose, DispatchAnyType, HandlePanelCloseIconEvent, 0},
    {WindowMain, ControlPicMaintClose, DispatchAnyType, HandlePanelCloseIconEvent, 0},
    {WindowMain, ControlListPanelClose, DispatchAnyType, HandlePanelCloseIconEvent, 0},
    {WindowMain, ControlListDetailClose, DispatchAnyType, HandlePanelCloseIconEvent, 0},
    {WindowMain, ControlReferencesClose, DispatchAnyType, HandlePanelCloseIconEvent, 0},
    {WindowMain, ControlMaintPanelClose, DispatchAnyType, HandlePanelCloseIconEvent, 0},
};

// Only the maximise event is tied to ResizeMainWindowContent here.
const WindowDispatchRow kLayoutWindowRows[] = {
    {runtime::EventKindMaximizeWindow, WindowMain, ResizeMainWindowContent},
};

}  // namespace

// The three tables have static storage, so their rows stay valid after this function returns.
void AddLayoutDispatchRows()
{
    AddMenuDispatchRows(kLayoutMenuRows);
    AddControlDispatchRows(kLayoutControlRows);
    AddWindowDispatchRows(kLayoutWindowRows);
}
