// The table of the control dispatch and its lookup.
#include "frame/control_dispatch.h"

#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "runtime/events.h"

#include <vector>

// Keeps the rows in one list in the order they were added and runs at most one handler for a
// control event. Subsystems see the event before the rows are searched, and the two event-control
// values are shared with the handlers.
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

}  // namespace

void AddControlDispatchRows(const ControlDispatchRow* rows, std::size_t count)
{
    // Rows without a handler are dropped here, so the dispatch can call row.handler untested.
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i].handler)
            controlRows.push_back(rows[i]);
}

int DispatchControlEvent(int window, int control, int eventType)
{
    CurrentEventControl = control;
    NotifySubsystemsOfControlEvent(window, control, eventType);
    int handled = 0;
    for (std::size_t i = 0; i < controlRows.size(); ++i) {
        // The row is copied because a handler that adds rows may reallocate the list, which would
        // leave a reference dangling.
        const ControlDispatchRow row = controlRows[i];
        if (row.window != window || row.control != control || !TypeApplies(row.eventType, eventType))
            continue;
        // A refused condition moves on to later rows, so several rows can share one control and
        // event type.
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

int HasControlDispatchRow(int window, int control)
{
    for (const ControlDispatchRow& row : controlRows)
        if (row.window == window && row.control == control)
            return 1;
    return 0;
}

void ClearControlDispatchRows()
{
    controlRows.clear();
    CurrentEventControl = 0;
    PreviousEventControl = 0;
}
