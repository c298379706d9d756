// The one application object of a program that uses the runtime.
#pragma once

namespace runtime {

// Makes the application object when there is none yet (with the classic "Windows" style and the
// program's name) and returns 1. Every runtime call that needs the toolkit calls this first, so
// requesters work before any window exists. `argc`/`argv` are used only by the first call.
// When the program is to show its windows on an X display and none can be reached, it prints
// "<program>: cannot open the X display ..." on the error output and ends with exit code 1.
int EnsureApplication(int argc = 0, char** argv = nullptr);

// From now on a request to end the process from outside (SIGTERM, SIGHUP) runs `handler` from the
// event processing of the GUI thread, between two events, instead of ending the process at once;
// the signal itself only wakes the event wait. Returns 1, or 0 when the signals cannot be caught
// (they then end the process as before).
int OnEndRequest(void (*handler)());

}  // namespace runtime
