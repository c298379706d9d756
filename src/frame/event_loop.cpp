// The event loop and the window dispatch.
#include "frame/event_loop.h"

#include "frame/control_dispatch.h"
#include "runtime/clipboard.h"
#include "runtime/events.h"
#include "runtime/windows.h"

#include <vector>

namespace {

// Takes one runtime event at a time and routes it by kind: menu and control events go to their own
// dispatchers, window and timer events to a search of the shared row list. Subsystems fill that
// list beforehand, and rows are tried in the order they were added, with one separate handler as
// the fallback for close requests. The dialog close command uses the same search under a kind of
// its own, while the clipboard commands go straight to the focused control.
std::vector<WindowDispatchRow> windowRows;
WindowHandler otherWindowClose;

}  // namespace

void AddWindowDispatchRows(const WindowDispatchRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i].handler)
            windowRows.push_back(rows[i]);
}

void SetOtherWindowCloseHandler(WindowHandler handler)
{
    otherWindowClose = handler;
}

int DispatchWindowEvent(int kind, int number)
{
    bool named = false;
    for (std::size_t i = 0; i < windowRows.size(); ++i) {
        // A copy, so that a condition or handler that adds or clears rows cannot invalidate the
        // row in use.
        const WindowDispatchRow row = windowRows[i];
        if (row.kind != kind || row.number != number)
            continue;
        // Set before the condition is tested: a window whose close row is held back by its
        // condition still counts as named, so the fallback does not run for it.
        named = true;
        if (row.condition && !row.condition())
            continue;
        row.handler(number, number);
        return 1;
    }
    if (kind == runtime::EventKindCloseWindow && !named && otherWindowClose) {
        otherWindowClose(number, number);
        return 1;
    }
    return 0;
}

void ClearWindowDispatchRows()
{
    windowRows.clear();
    otherWindowClose = WindowHandler();
}

int DispatchNextEvent(int timeoutMs)
{
    const int kind = runtime::WaitWindowEvent(timeoutMs);
    switch (kind) {
    case runtime::EventKindMenu:
        DispatchMenuEvent(runtime::EventMenu());
        break;
    case runtime::EventKindControl:
        DispatchControlEvent(runtime::EventWindow(), runtime::EventControl(), runtime::EventType());
        break;
    case runtime::EventKindMaximizeWindow:
    case runtime::EventKindMoveWindow:
    case runtime::EventKindCloseWindow:
    case runtime::EventKindRightClick:
    case runtime::EventKindLeftClick:
        DispatchWindowEvent(kind, runtime::EventWindow());
        break;
    case runtime::EventKindTimer:
        // Rows of this kind match the timer's number, not a window's; the kind keeps timer 3 apart
        // from window 3.
        DispatchWindowEvent(kind, runtime::EventTimer());
        break;
    default:
        break;
    }
    return kind;
}

void RunEventLoop()
{
    for (;;)
        DispatchNextEvent(-1);
}

void CutToClipboard()
{
    runtime::CutFocusedControl();
}

void CopyFocusedText()
{
    runtime::CopyFocusedControl();
}

void PasteToActiveControl()
{
    runtime::PasteFocusedControl();
}

void SelectFocusedText()
{
    runtime::SelectAllFocusedControl();
}

void CloseActiveDialog()
{
    const int window = runtime::GetActiveWindow();
    if (window >= 0)
        DispatchWindowEvent(DispatchCloseDialog, window);
}
