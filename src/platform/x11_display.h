// The program's own connection to the X display for window finding and typed input, beside the
// toolkit's connection, and a guard that keeps X errors on vanished windows from ending the program.
#pragma once

#include <X11/Xlib.h>

namespace platform {

// The program's X display connection, opened at the first call that reaches a display and kept
// until the process ends; nullptr while no display can be reached (each call tries again).
Display* X11Display();

// While one exists, X errors on this connection are caught instead of ending the program;
// Failed() tells whether any error arrived since it was made (it waits for the server first).
class X11ErrorTrap {
public:
    X11ErrorTrap();
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
    bool Failed();

private:
    int (*previous_)(Display*, XErrorEvent*);
};

// The atom named `name` on the program's connection (made when it does not exist yet).
Atom X11Atom(const char* name);

}  // namespace platform
