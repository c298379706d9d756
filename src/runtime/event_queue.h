// Inside the runtime: how widgets raise events into the program's one queue.
#pragma once

#include <cstdint>

class QMouseEvent;
class QWidget;

namespace runtime {

// The kind of a runtime task: a posted event that runs its own handler when the loop fetches it
// and never reaches the program (far above the kinds of events.h).
constexpr int EventKindTask = 0x3FF00;

// One event as raised, with what the accessors of events.h read from it.
struct RaisedEvent {
    int kind = 0;
    int window = -1;
    int windowGeneration = 0;
    int control = -1;
    int controlGeneration = 0;
    int type = 0;
    int menu = -1;
    int timer = -1;
    std::int64_t data = 0;
    int mouseX = 0;
    int mouseY = 0;
    int buttons = 0;
    int modifiers = 0;
    int key = 0;
    int input = 0;
    int wheel = 0;
    bool deferred = false;   // callbacks run when the loop fetches it (posted and timer events)
    void (*task)() = nullptr;  // what a task event runs
};

// A control event of `type` for `control`, with its window, the mouse position inside the control
// and the buttons and modifiers held now. An event with kind 0 when the control does not exist.
RaisedEvent ControlEventFor(int control, int type);

// The same with the mouse position and buttons taken from `mouse` (relative to `widget`).
RaisedEvent ControlMouseEventFor(int control, int type, const QMouseEvent* mouse, const QWidget* widget);

// A window event of `kind` for `window`.
RaisedEvent WindowEventFor(int window, int kind);

// Raises the event: drops it when its window or control is gone, runs the bound callback now
// (deferred events and events raised while RepaintNow runs: when the loop fetches them), then
// queues it for the loop unless it is a size event.
void RaiseEvent(RaisedEvent event);

// Queues a task event that runs `task` when the loop fetches it, as posted events run theirs
// (never inside RepaintNow or a modal requester).
void PostTask(void (*task)());

// Shorthands.
void RaiseControlEvent(int control, int type);
void RaiseWindowEvent(int window, int kind);
void RaiseMenuEvent(int window, int menu);

// True when the queue holds an event of timer `timer` of `window`; drops such events.
bool HasQueuedTimerEvent(int window, int timer);
void DropQueuedTimerEvents(int window, int timer);

// Modifier bits (keys.h) of the keys held now.
int CurrentModifiers();

}  // namespace runtime
