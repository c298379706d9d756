// The toolbar, status bar and button panel toggles, the record command states of the views and
// the dispatch rows of these commands; run from the event loop and the view switch.
#include "mainwindow/panel_toggles.h"

#include "frame/control_dispatch.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/companion_program.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "mainwindow/view_switching.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/statusbar.h"
#include "runtime/toolbar.h"

namespace {

// ---- Dispatch ----


const MenuDispatchRow kMenuRows[] = {
    {MenuKeyvella, StartKeyvella, 0},
    {MenuMenuPanel, ToggleMenuPanel, 0},
    {MenuToolbar, ToggleToolbar, 0},
    {MenuStatusbar, ToggleStatusBar, 0},
};

// The collapse strip answers a left click at either width. The edge strip's row carries
// IsMenuPanelCollapsed as its condition, so a click there can only expand the panel.
const ControlDispatchRow kControlRows[] = {
    {WindowMain, ControlPanelCollapse, runtime::EventTypeLeftClick, ToggleMenuPanel, 0},
    {WindowMain, ControlPanelEdge, runtime::EventTypeLeftClick, ToggleMenuPanel, 0, IsMenuPanelCollapsed},
};

}  // namespace

void ToggleToolbar()
{
    if (!runtime::IsToolBar(ToolBarMain))
        return;
    // A stored height of 0 doubles as the hidden flag; no separate flag is kept, so whatever
    // writes this field also decides what the next toggle does. CreateMainToolbar stores 0 as well
    // when no toolbar could be made.
    if (MainWindowLayout.ToolBarHeight == 0) {
        runtime::HideToolBar(ToolBarMain, 0);
        runtime::CheckMenuItem(MenuMain, MenuToolbar, 1);
        MainWindowLayout.ToolBarHeight = runtime::ToolBarHeight(ToolBarMain);
    } else {
        runtime::HideToolBar(ToolBarMain, 1);
        runtime::CheckMenuItem(MenuMain, MenuToolbar, 0);
        MainWindowLayout.ToolBarHeight = 0;
    }
    // Runs after the height is stored, so that the layout finds the new value in MainWindowLayout.
    ResizeMainWindowContent();
}

void ToggleStatusBar()
{
    if (!runtime::IsStatusBar(StatusBarMain))
        return;
    // Works as in ToggleToolbar: height 0 means hidden, and showing the bar reads its real height
    // back from the control.
    if (MainWindowLayout.StatusBarHeight == 0) {
        runtime::HideStatusBar(StatusBarMain, 0);
        runtime::CheckMenuItem(MenuMain, MenuStatusbar, 1);
        MainWindowLayout.StatusBarHeight = runtime::StatusBarHeight(StatusBarMain);
    } else {
        runtime::HideStatusBar(StatusBarMain, 1);
        runtime::CheckMenuItem(MenuMain, MenuStatusbar, 0);
        MainWindowLayout.StatusBarHeight = 0;
    }
    ResizeMainWindowContent();
}

int IsMenuPanelCollapsed()
{
    return runtime::ControlWidth(ControlButtonPanel) == CollapsedButtonPanelWidth ? 1 : 0;
}

void ToggleMenuPanel()
{
    // Any width other than the full one counts as collapsed and is expanded. From 80 the test is
    // true and the panel goes to 6; from 6 it is false and the panel returns to 80.
    const bool collapse = runtime::ControlWidth(ControlButtonPanel) == ButtonPanelWidth;
    runtime::ResizeControl(ControlButtonPanel, runtime::Unchanged, runtime::Unchanged,
                           collapse ? CollapsedButtonPanelWidth : ButtonPanelWidth, runtime::Unchanged);
    const int cursor = collapse ? runtime::CursorSizeWE : runtime::CursorDefault;
    runtime::SetControlCursor(ControlPanelCollapse, cursor);
    runtime::SetControlCursor(ControlPanelEdge, cursor);
    ResizeMainWindowContent();
}

void SetRecordCommandsDisabled(int disable)
{
    for (int event : {MenuBack, MenuNext, MenuFirstRecord, MenuLastRecord, MenuShowRefs})
        DisableMainCommand(event, disable);
    // Add is not in this list, so disabling leaves it as it was.
    if (disable) {
        for (int event : {MenuEdit, MenuDelete, MenuSave, MenuHistoryBack, MenuHistoryForward})
            DisableMainCommand(event, 1);
        return;
    }
    // While a plant is being edited the lock is held, so Save is enabled here, Add is left alone
    // and Edit is enabled; the Edit button shows the cancel face in that mode.
    DisableMainCommand(IsEditLockHeld() ? MenuSave : MenuDelete, 0);
    if (!IsRecordBeingEdited())
        DisableMainCommand(MenuAdd, 0);
    if (!IsRecordBeingAdded())
        DisableMainCommand(MenuEdit, 0);
    if (PlantHistory[1] >= 0)
        DisableMainCommand(MenuHistoryBack, 0);
    if (SessionState.PlantHistoryPosition > 0)
        DisableMainCommand(MenuHistoryForward, 0);
}

void AddPanelCommandDispatchRows()
{
    AddMenuDispatchRows(kMenuRows);
    AddControlDispatchRows(kControlRows);
}
