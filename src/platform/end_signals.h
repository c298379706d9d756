// Requests to end the process from outside (the desktop session ending, a service manager or
// `kill`): SIGTERM and SIGHUP are turned into bytes on a pipe, so that the program ends through
// its own exit sequence, from its event loop, instead of at an arbitrary point.
#pragma once

namespace platform {

// From now on SIGTERM and SIGHUP no longer end the process: each writes one byte to a pipe.
// Returns the pipe's reading end (non-blocking), the same on every call, or -1 when the pipe
// or the handlers cannot be set up (the signals then keep ending the process).
int WatchEndSignals();

// Reads away the bytes waiting on `fd` (the reading end of WatchEndSignals). Returns how many
// requests had arrived.
int TakeEndSignals(int fd);

}  // namespace platform
