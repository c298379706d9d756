// The control dispatch of the event loop: a control event runs the handler of its window, control
// and event type. The dispatch is a table of rows; each subsystem adds the rows of the handlers
// it builds. The two event-control values that handlers compare with live here.
#pragma once

#include "frame/menu_dispatch.h"

#include <cstddef>

// The control of the control event being dispatched; set first for every control event.
extern int CurrentEventControl;

// The control of the previous control event of the main window; set after every main-window
// control event, whether or not a handler ran (a handler may set it to 0).
extern int PreviousEventControl;

// Event types of a row besides the runtime's own (runtime::EventType…).
constexpr int DispatchAnyType = 0;     // every event type of the control
constexpr int DispatchSpinArrow = -1;  // either arrow of a spin (EventTypeUp or EventTypeDown)

// A control handler, given the event's control and the argument of its row (or fewer of them); it
// reads the rest of the event (its type, data, mouse) through the runtime's event accessors.
using ControlHandler = DispatchCommand;

// A row of the control dispatch: an event of `eventType` (or any, or a spin arrow) of control
// `control` in window `window` runs `handler(control, argument)` while `condition` is null or
// returns 1.
struct ControlDispatchRow {
    int window;
    int control;
    int eventType;
    ControlHandler handler;
    int argument;
    DispatchCondition condition = nullptr;
};

// Adds rows to the control dispatch. Rows are tested in the order they were added; the first
// row of the event's window and control whose type and condition apply runs.
void AddControlDispatchRows(const ControlDispatchRow* rows, std::size_t count);
template <std::size_t N>
void AddControlDispatchRows(const ControlDispatchRow (&rows)[N])
{
    AddControlDispatchRows(rows, N);
}

// Dispatches a control event of `control` in `window` of type `eventType`: sets
// CurrentEventControl; lets every subsystem see the event first; runs the first row that
// applies; after a main-window event sets PreviousEventControl. Returns 1 when a handler ran,
// else 0.
int DispatchControlEvent(int window, int control, int eventType);

// 1 when the dispatch holds a row for `control` in `window` (whatever its type and condition),
// else 0.
int HasControlDispatchRow(int window, int control);

// Empties the control dispatch and sets both event-control values to 0 (tests, start-up).
void ClearControlDispatchRows();
