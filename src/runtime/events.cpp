// The event queue and the program's loop: raising, bound callbacks, posting, waiting, the current
// event's accessors, and painting without dispatch.
#include "runtime/events.h"

#include "runtime/application.h"
#include "runtime/event_queue.h"
#include "runtime/keys.h"
#include "runtime/registry.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include <deque>

namespace runtime {

namespace {

// Holds the program's one event queue and feeds its entries to the loop one at a time. RaiseEvent
// either runs the bound callback at once and then queues the event, or leaves a deferred event for
// TakeEvent, which runs the callback when WaitWindowEvent fetches it. The accessors read
// `current`, which RunCallback swaps for the length of a handler and TakeEvent sets for the loop.
// Events name their window and control by number and generation rather than by pointer, so IsAlive
// can drop those whose target is gone. While RepaintNow has `holding` set, whatever is raised
// becomes deferred.
struct EventQueue {
    std::deque<RaisedEvent> events;
    RaisedEvent current;
    bool holding = false;   // RepaintNow runs: callbacks wait for the loop
};

EventQueue& Queue()
{
    static EventQueue queue;
    return queue;
}

// A number alone does not identify a target, because a later window or control may carry the same
// one. An event stamped with control 7, generation 3, is dead once record 7 shows generation 4. A
// negative number means no target, so a task event, which has neither, always passes.
bool IsAlive(const RaisedEvent& e)
{
    if (e.window >= 0) {
        const WindowRecord* w = FindWindowRecord(e.window);
        if (!w || w->generation != e.windowGeneration)
            return false;
    }
    if (e.control >= 0) {
        const ControlRecord* c = FindControlRecord(e.control);
        if (!c || c->generation != e.controlGeneration)
            return false;
    }
    return true;
}

// The handler is looked up when it is about to run, so a deferred event uses whatever is bound at
// fetch time, not at posting time. Menu events have no callback and reach the program through the
// loop only.
EventHandler HandlerFor(const RaisedEvent& e)
{
    if (e.kind == EventKindTask)
        return e.task;
    if (e.kind == EventKindControl) {
        const ControlRecord* c = FindControlRecord(e.control);
        return c ? c->handler : nullptr;
    }
    if (e.kind == EventKindMenu)
        return nullptr;
    const WindowRecord* w = FindWindowRecord(e.window);
    if (!w)
        return nullptr;
    auto it = w->handlers.find(e.kind);
    return it == w->handlers.end() ? nullptr : it->second;
}

void RunCallback(const RaisedEvent& e)
{
    EventHandler handler = HandlerFor(e);
    if (!handler)
        return;
    EventQueue& q = Queue();
    Registry& r = TheRegistry();
    // Handlers can nest: one may raise another event or wait for events itself, and both overwrite
    // `current`. Restoring the copy gives the outer handler, or the loop, its own event back.
    const RaisedEvent saved = q.current;
    q.current = e;
    // A nonzero depth keeps a WaitWindowEvent called from inside a handler from destroying
    // widgets.
    ++r.callbackDepth;
    handler();
    --r.callbackDepth;
    q.current = saved;
}

int ButtonsOf(Qt::MouseButtons buttons)
{
    int held = 0;
    if (buttons & Qt::LeftButton)
        held |= ButtonLeftHeld;
    if (buttons & Qt::RightButton)
        held |= ButtonRightHeld;
    if (buttons & Qt::MiddleButton)
        held |= ButtonMiddleHeld;
    return held;
}

// Takes the next live event off the queue into `current`; false when the queue is empty.
bool TakeEvent()
{
    EventQueue& q = Queue();
    while (!q.events.empty()) {
        // The event is copied and popped before its callback runs, since the handler may add to or
        // erase from the deque and would invalidate a reference into it.
        RaisedEvent e = q.events.front();
        q.events.pop_front();
        if (!IsAlive(e))
            continue;
        if (e.deferred) {
            RunCallback(e);
            // The callback may have freed the event's own window or control; the loop must not
            // receive the event then.
            if (!IsAlive(e))
                continue;
        }
        // These two have done their work once the callback has run. A size event gets this far
        // only when it was deferred, for example by RepaintNow.
        if (e.kind == EventKindSizeWindow || e.kind == EventKindTask)
            continue;
        q.current = e;
        return true;
    }
    return false;
}

}  // namespace

int CurrentModifiers()
{
    const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    int bits = 0;
    if (m & Qt::ShiftModifier)
        bits |= ModifierShift;
    if (m & Qt::ControlModifier)
        bits |= ModifierControl;
    if (m & Qt::AltModifier)
        bits |= ModifierAlt;
    return bits;
}

namespace {

// A control event of `type` for `control` with its window, without the mouse position.
RaisedEvent BaseControlEvent(int control, int type)
{
    // When the control is missing, the kind stays 0; callers test for that, and RaiseEvent ignores
    // such an event.
    RaisedEvent e;
    const ControlRecord* c = FindControlRecord(control);
    if (!c)
        return e;
    e.kind = EventKindControl;
    e.control = control;
    e.controlGeneration = c->generation;
    e.window = c->window;
    if (const WindowRecord* w = FindWindowRecord(c->window))
        e.windowGeneration = w->generation;
    e.type = type;
    e.buttons = ButtonsOf(QGuiApplication::mouseButtons());
    e.modifiers = CurrentModifiers();
    return e;
}

}  // namespace

RaisedEvent ControlEventFor(int control, int type)
{
    RaisedEvent e = BaseControlEvent(control, type);
    if (e.kind == 0)
        return e;
    const QPoint p = ControlWidget(control)->mapFromGlobal(QCursor::pos());
    e.mouseX = p.x();
    e.mouseY = p.y();
    return e;
}

RaisedEvent ControlMouseEventFor(int control, int type, const QMouseEvent* mouse, const QWidget* widget)
{
    if (!mouse)
        return ControlEventFor(control, type);
    RaisedEvent e = BaseControlEvent(control, type);
    if (e.kind == 0)
        return e;
    const QWidget* outer = ControlWidget(control);
    // The mouse event may come from a child widget inside the control, so its position is shifted
    // into the control's coordinates. A child at (20, 5) clicked at (3, 4) gives (23, 9).
    // QWidget::mapTo requires `outer` to be an ancestor of `widget`.
    const QPoint p = widget && outer && widget != outer
                         ? widget->mapTo(outer, mouse->position().toPoint())
                         : mouse->position().toPoint();
    e.mouseX = p.x();
    e.mouseY = p.y();
    // Replaces the state sampled from the application with the state recorded in the mouse event
    // itself.
    e.buttons = ButtonsOf(mouse->buttons());
    e.modifiers = 0;
    if (mouse->modifiers() & Qt::ShiftModifier)
        e.modifiers |= ModifierShift;
    if (mouse->modifiers() & Qt::ControlModifier)
        e.modifiers |= ModifierControl;
    if (mouse->modifiers() & Qt::AltModifier)
        e.modifiers |= ModifierAlt;
    return e;
}

RaisedEvent WindowEventFor(int window, int kind)
{
    RaisedEvent e;
    const WindowRecord* w = FindWindowRecord(window);
    if (!w)
        return e;
    e.kind = kind;
    e.window = window;
    e.windowGeneration = w->generation;
    e.modifiers = CurrentModifiers();
    e.buttons = ButtonsOf(QGuiApplication::mouseButtons());
    return e;
}

void RaiseEvent(RaisedEvent e)
{
    if (e.kind == 0 || !IsAlive(e))
        return;
    EventQueue& q = Queue();
    // Deferring here moves the callback to TakeEvent, so painting never runs program code through
    // a raised event.
    if (q.holding)
        e.deferred = true;
    if (!e.deferred) {
        RunCallback(e);
        if (e.kind == EventKindSizeWindow || !IsAlive(e))
            return;
    }
    q.events.push_back(e);
}

void RaiseControlEvent(int control, int type)
{
    RaiseEvent(ControlEventFor(control, type));
}

void RaiseWindowEvent(int window, int kind)
{
    RaiseEvent(WindowEventFor(window, kind));
}

void RaiseMenuEvent(int window, int menu)
{
    RaisedEvent e = WindowEventFor(window, EventKindMenu);
    if (e.kind == 0)
        return;
    e.menu = menu;
    RaiseEvent(e);
}

bool HasQueuedTimerEvent(int window, int timer)
{
    for (const RaisedEvent& e : Queue().events)
        if (e.kind == EventKindTimer && e.window == window && e.timer == timer)
            return true;
    return false;
}

void DropQueuedTimerEvents(int window, int timer)
{
    auto& events = Queue().events;
    // Erasing returns the iterator to the next entry, so the loop advances by itself only when it
    // keeps one.
    for (auto it = events.begin(); it != events.end();) {
        if (it->kind == EventKindTimer && it->window == window && it->timer == timer)
            it = events.erase(it);
        else
            ++it;
    }
}

int WaitWindowEvent(int timeoutMs)
{
    EnsureApplication();
    EventQueue& q = Queue();
    // Deletion waits until no callback is running, because the code that raised the event is still
    // on the stack below the handler. The deferred deletes are sent explicitly because
    // processEvents, called without a running event loop, does not deliver them.
    if (TheRegistry().callbackDepth == 0) {
        DestroyBuriedWidgets();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QTimer* wake = nullptr;
    if (!wake) {
        wake = new QTimer(qApp);
        wake->setSingleShot(true);
    }
    QElapsedTimer clock;
    clock.start();
    // Events already queued are returned before the toolkit gets a turn, so a backlog is worked
    // off without waiting.
    if (TakeEvent())
        return q.current.kind;
    for (;;) {
        if (timeoutMs == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        } else {
            // Recomputed on each pass, because the toolkit can wake up for something that yields
            // no event for the program. With a timeout of 100 and 30 ms gone, the timer is set to
            // 70. Without a limit, `left` is -1 and no timer is started.
            const qint64 left = timeoutMs < 0 ? -1 : timeoutMs - clock.elapsed();
            // Time can run out between the check at the loop's end and this one. Waiting now would
            // block without a timer to end it, so one pass that does not block is made instead.
            if (timeoutMs > 0 && left <= 0) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            } else {
                if (left > 0)
                    wake->start(static_cast<int>(left));
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                wake->stop();
            }
        }
        if (TakeEvent())
            return q.current.kind;
        if (timeoutMs == 0 || (timeoutMs > 0 && clock.elapsed() >= timeoutMs)) {
            // After a timeout the accessors return their defaults, such as -1 for the window,
            // instead of values from the previous event.
            q.current = RaisedEvent{};
            return EventKindNone;
        }
    }
}

int WindowEvent()
{
    return WaitWindowEvent(0);
}

int EventKind() { return Queue().current.kind; }
int EventWindow() { return Queue().current.window; }
int EventControl() { return Queue().current.control; }
int EventType() { return Queue().current.type; }
int EventMenu() { return Queue().current.menu; }
int EventTimer() { return Queue().current.timer; }
std::int64_t EventData() { return Queue().current.data; }
int EventMouseX() { return Queue().current.mouseX; }
int EventMouseY() { return Queue().current.mouseY; }
int EventButtons() { return Queue().current.buttons; }
int EventModifiers() { return Queue().current.modifiers; }
int EventKey() { return Queue().current.key; }
int EventInput() { return Queue().current.input; }
int EventWheelDelta() { return Queue().current.wheel; }

void BindControlEvents(int control, EventHandler handler)
{
    if (ControlRecord* c = FindControlRecord(control))
        c->handler = handler;
}

void UnbindControlEvents(int control)
{
    BindControlEvents(control, nullptr);
}

void BindWindowEvent(int kind, int window, EventHandler handler)
{
    WindowRecord* w = FindWindowRecord(window);
    if (!w)
        return;
    if (handler)
        w->handlers[kind] = handler;
    else
        w->handlers.erase(kind);
}

void UnbindWindowEvent(int kind, int window)
{
    BindWindowEvent(kind, window, nullptr);
}

void PostControlEvent(int window, int control, int type, std::int64_t data)
{
    RaisedEvent e = ControlEventFor(control, type);
    if (e.kind == 0)
        return;
    // The event starts out with the control's own window. Naming another one replaces number and
    // generation together, so the event then depends on that window and the control both still
    // existing.
    if (window != e.window) {
        const WindowRecord* w = FindWindowRecord(window);
        if (!w)
            return;
        e.window = window;
        e.windowGeneration = w->generation;
    }
    e.data = data;
    e.deferred = true;
    RaiseEvent(e);
}

void PostMenuEvent(int window, int menu)
{
    RaisedEvent e = WindowEventFor(window, EventKindMenu);
    if (e.kind == 0)
        return;
    e.menu = menu;
    e.deferred = true;
    RaiseEvent(e);
}

void PostTask(void (*task)())
{
    // Window and control stay -1, so no freed window or control can cancel the task.
    RaisedEvent e;
    e.kind = EventKindTask;
    e.task = task;
    e.deferred = true;
    RaiseEvent(e);
}

// Counts raw entries, including tasks and events whose target has gone, so the loop may receive
// fewer than this.
int CountPendingEvents()
{
    return static_cast<int>(Queue().events.size());
}

void RepaintNow()
{
    if (!QApplication::instance())
        return;
    EventQueue& q = Queue();
    // The earlier value is restored rather than false, so an inner call does not end the holding
    // of an outer one.
    const bool wasHolding = q.holding;
    q.holding = true;
    // User input is not lost: Qt keeps it for the next processEvents call without this flag. The
    // line after it delivers repaint requests still posted at that point.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    q.holding = wasHolding;
}

}  // namespace runtime
