// The table of the control dispatch, its lookup and the note pop-up rule of the main window.
#include "frame/control_dispatch.h"

#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/events.h"
#include "runtime/windows.h"

#include <vector>

int CurrentEventControl = 0;
int PreviousEventControl = 0;

namespace {

std::vector<ControlDispatchRow> controlRows;

// 1 when a row of type `rowType` serves an event of type `eventType`.
int TypeApplies(int rowType, int eventType)
{
    if (rowType == DispatchAnyType)
        return 1;
    if (rowType == DispatchSpinArrow)
        return eventType == runtime::EventTypeUp || eventType == runtime::EventTypeDown;
    return rowType == eventType;
}

// 1 when an event of `control` and `eventType` in the main window leaves the note pop-up open.
int KeepsNotePopupOpen(int control, int eventType)
{
    if (eventType == runtime::EventTypeMouseEnter || eventType == runtime::EventTypeMouseLeave ||
        eventType == runtime::EventTypeMouseMove)
        return 1;
    if (control == SessionState.PopupOwnerControl || control == ControlMainTabBar)
        return 1;
    return control >= ControlNoteTab1 && control <= ControlNoteTab5;
}

}  // namespace

void AddControlDispatchRows(const ControlDispatchRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i].handler)
            controlRows.push_back(rows[i]);
}

int DispatchControlEvent(int window, int control, int eventType)
{
    CurrentEventControl = control;
    if (window == WindowMain && runtime::IsWindow(WindowNotePopup) && !KeepsNotePopupOpen(control, eventType))
        runtime::CloseWindow(WindowNotePopup);
    int handled = 0;
    for (std::size_t i = 0; i < controlRows.size(); ++i) {
        const ControlDispatchRow row = controlRows[i];
        if (row.window != window || row.control != control || !TypeApplies(row.eventType, eventType))
            continue;
        if (row.condition && !row.condition())
            continue;
        row.handler(control, row.argument);
        handled = 1;
        break;
    }
    if (window == WindowMain)
        PreviousEventControl = CurrentEventControl;
    return handled;
}

void ClearControlDispatchRows()
{
    controlRows.clear();
    CurrentEventControl = 0;
    PreviousEventControl = 0;
}
