// The one event loop of Florivane2 and the dispatch of everything that is not a menu or control
// event: maximise, move and close of windows, clicks on a window's own area, timers, and the
// generic close command of the dialogs. Also the generic clipboard commands on the focused
// control. Window rows, like menu and control rows, are added by the subsystem that builds the
// handler.
#pragma once

#include "frame/menu_dispatch.h"

#include <cstddef>

// The kind of the rows that serve the generic close command (CloseActiveDialog), beside the
// runtime's event kinds (runtime::EventKindCloseWindow, EventKindMaximizeWindow, …).
constexpr int DispatchCloseDialog = 100;

// A window handler, given the event's window (for timers: the timer number), or nothing.
using WindowHandler = DispatchCommand;

// A row of the window dispatch: an event of `kind` (a runtime event kind, or DispatchCloseDialog)
// of window `number` (for EventKindTimer: of timer `number`) runs `handler` while `condition` is
// null or returns 1.
struct WindowDispatchRow {
    int kind;
    int number;
    WindowHandler handler;
    DispatchCondition condition = nullptr;
};

// Adds rows to the window dispatch; rows are tested in the order they were added and the first
// that applies runs.
void AddWindowDispatchRows(const WindowDispatchRow* rows, std::size_t count);
template <std::size_t N>
void AddWindowDispatchRows(const WindowDispatchRow (&rows)[N])
{
    AddWindowDispatchRows(rows, N);
}

// Sets the handler of a close request of a window that no row names (the picture windows), or
// none.
void SetOtherWindowCloseHandler(WindowHandler handler);

// Runs the row of `kind` and `number` that applies; for a close request of a window without a
// row, the other-window close handler. Returns 1 when a handler ran, else 0.
int DispatchWindowEvent(int kind, int number);

// Empties the window dispatch and forgets the other-window close handler (tests, start-up).
void ClearWindowDispatchRows();

// Waits up to `timeoutMs` milliseconds (-1: without limit) for the next event and dispatches it
// by its kind: menu, control, maximise, move, close, right click, left click, timer; other kinds
// are dropped. Returns the event's kind (runtime::EventKindNone when none came).
int DispatchNextEvent(int timeoutMs);

// The event loop: dispatches events until the process ends. Never returns.
[[noreturn]] void RunEventLoop();

// Cut, copy and paste on the control with the keyboard focus; nothing when no control has it.
void CutToClipboard();
void CopyFocusedText();
void PasteToActiveControl();

// Selects the whole text of the control with the keyboard focus; nothing when none has it.
void SelectFocusedText();

// The generic close command (menu event 6): acts on the active window through the rows of kind
// DispatchCloseDialog; nothing for a window without one.
void CloseActiveDialog();
