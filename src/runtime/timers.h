// Window timers: numbered per window, repeating until removed; their events reach the program
// only through the loop, one pending event per timer however many intervals passed.
#pragma once

namespace runtime {

// Starts (or restarts with a new interval) timer `timer` of window `window`, firing every `ms`
// milliseconds. Returns 1, or 0 when the window is not open.
int AddWindowTimer(int window, int timer, int ms);

// Stops the timer and drops its pending event. Harmless when there is no such timer.
void RemoveWindowTimer(int window, int timer);

}  // namespace runtime
