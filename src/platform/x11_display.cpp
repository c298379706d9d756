// The program's own X display connection and the error guard around calls on other programs' windows.
#include "platform/x11_display.h"

namespace platform {

namespace {

Display* gDisplay = nullptr;
int gTrappedErrors = 0;

// Counts the error instead of letting Xlib end the program.
int CountError(Display*, XErrorEvent*)
{
    ++gTrappedErrors;
    return 0;
}

}  // namespace

// Opens the connection at the first call that finds a display; later calls return it.
Display* X11Display()
{
    if (!gDisplay)
        gDisplay = XOpenDisplay(nullptr);
    return gDisplay;
}

// Installs the counting handler; the previous one comes back when the trap ends.
X11ErrorTrap::X11ErrorTrap()
{
    if (X11Display())
        XSync(X11Display(), False);
    gTrappedErrors = 0;
    previous_ = XSetErrorHandler(CountError);
}

// Waits for the server's answers so that late errors are caught, then restores the handler.
X11ErrorTrap::~X11ErrorTrap()
{
    if (X11Display())
        XSync(X11Display(), False);
    XSetErrorHandler(previous_);
}

// True when an error arrived since the trap was made.
bool X11ErrorTrap::Failed()
{
    if (X11Display())
        XSync(X11Display(), False);
    return gTrappedErrors != 0;
}

// Interns the atom.
Atom X11Atom(const char* name)
{
    Display* display = X11Display();
    return display ? XInternAtom(display, name, False) : None;
}

}  // namespace platform
