// Window timers: a Qt timer per window and number whose firing queues one timer event.
#include "runtime/timers.h"

#include "runtime/event_queue.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"

#include <QTimer>

namespace runtime {

// Keeps one QTimer per window and number in the window's record. A repeated add finds the slot
// filled and restarts that timer, so its timeout stays connected once. The timeout queues nothing
// while an earlier event of the timer waits.
int AddWindowTimer(int window, int timer, int ms)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return 0;
    QTimer*& qtimer = record->timers[timer];
    if (!qtimer) {
        qtimer = new QTimer(record->widget.data());
        QObject::connect(qtimer, &QTimer::timeout, [window, timer] {
            if (HasQueuedTimerEvent(window, timer))
                return;
            RaisedEvent e = WindowEventFor(window, EventKindTimer);
            if (e.kind == 0)
                return;
            e.timer = timer;
            e.deferred = true;
            RaiseEvent(e);
        });
    }
    // At least 1 ms: a zero-interval QTimer would fire on every pass of an idle event loop.
    qtimer->start(std::max(1, ms));
    return 1;
}

void RemoveWindowTimer(int window, int timer)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return;
    auto it = record->timers.find(timer);
    if (it != record->timers.end()) {
        delete it->second;
        record->timers.erase(it);
    }
    // An event queued before the timer stopped would otherwise still arrive.
    DropQueuedTimerEvents(window, timer);
}

}  // namespace runtime
