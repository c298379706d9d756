// The one event queue of the program and its loop: waiting, what the current event carries,
// bound callbacks, posting, and painting without dispatch.
//
// Rules: a callback bound to an event runs when the event is raised, before the loop receives it
// (posted events and timer events run their callbacks when the loop fetches them); size events
// reach bound callbacks only; changes made by the program raise no events; events of freed windows
// and controls are dropped; a close request never closes a window; a disabled window raises no
// input and no close request. What is raised while a modal requester is open is queued.
#pragma once

#include <cstdint>

namespace runtime {

// Event kinds (WaitWindowEvent's result).
constexpr int EventKindNone = 0;          // the wait timed out
constexpr int EventKindMenu = 1;          // menu item, toolbar button or keyboard shortcut: EventMenu()
constexpr int EventKindControl = 2;       // a control: EventControl(), EventType(), EventData()
constexpr int EventKindCloseWindow = 3;   // close box, system close or Alt+F4
constexpr int EventKindMoveWindow = 4;    // the user or the window manager moved the window
constexpr int EventKindSizeWindow = 5;    // inner size changed (bound callbacks only)
constexpr int EventKindMaximizeWindow = 6;
constexpr int EventKindMinimizeWindow = 7;
constexpr int EventKindRestoreWindow = 8;
constexpr int EventKindActivateWindow = 9;
constexpr int EventKindDeactivateWindow = 10;
constexpr int EventKindLeftClick = 11;    // on the window's own area, not on a control
constexpr int EventKindRightClick = 12;   // on the window's own area, not on a control
constexpr int EventKindTimer = 13;        // EventTimer() holds the timer number

// Control event types (EventType()); all below 0x40000, which is left to the program's own
// posted types.
constexpr int EventTypeLeftClick = 1;     // buttons, check boxes, options, hyperlinks, lists, images, canvases
constexpr int EventTypeRightClick = 2;
constexpr int EventTypeLeftDoubleClick = 3;
constexpr int EventTypeRightDoubleClick = 4;
constexpr int EventTypeFocus = 5;
constexpr int EventTypeLostFocus = 6;
constexpr int EventTypeChange = 7;        // the user changed text, selection, value or page
constexpr int EventTypeUp = 8;            // spin up arrow (the value and text are already changed)
constexpr int EventTypeDown = 9;          // spin down arrow
constexpr int EventTypeMouseEnter = 10;   // canvases, images
constexpr int EventTypeMouseLeave = 11;
constexpr int EventTypeMouseMove = 12;
constexpr int EventTypeLeftButtonDown = 13;
constexpr int EventTypeLeftButtonUp = 14;
constexpr int EventTypeMiddleButtonDown = 15;
constexpr int EventTypeMiddleButtonUp = 16;
constexpr int EventTypeRightButtonDown = 17;
constexpr int EventTypeRightButtonUp = 18;
constexpr int EventTypeMouseWheel = 19;   // EventWheelDelta(): +1 per notch away from the user
constexpr int EventTypeKeyDown = 20;      // canvases with CanvasKeyboard: EventKey(), EventModifiers()
constexpr int EventTypeKeyUp = 21;
constexpr int EventTypeInput = 22;        // a typed character: EventInput()
constexpr int EventTypeProgramFirst = 0x40000; // first type free for the program's posted events

// Mouse buttons held (EventButtons()).
constexpr int ButtonLeftHeld = 0x1;
constexpr int ButtonRightHeld = 0x2;
constexpr int ButtonMiddleHeld = 0x4;

// Waits up to `timeoutMs` milliseconds (-1: without limit) for the next event and makes it the
// current event. Returns its kind, or EventKindNone on timeout.
int WaitWindowEvent(int timeoutMs = -1);

// Takes the next event without waiting; EventKindNone when there is none.
int WindowEvent();

// The current event: inside a bound callback the event being raised, else the last one fetched.
int EventKind();
int EventWindow();            // its window, or -1
int EventControl();           // its control (control events), or -1
int EventType();              // its type (control events), or 0
int EventMenu();              // the menu number (menu events), or -1
int EventTimer();             // the timer number (timer events), or -1
std::int64_t EventData();     // the posted data value, or 0
int EventMouseX();            // mouse position inside the control (or window) of the event
int EventMouseY();
int EventButtons();           // mouse buttons held (ButtonLeftHeld…)
int EventModifiers();         // Modifier… bits held (keys.h)
int EventKey();               // key code (keys.h) of key events
int EventInput();             // the character (code point) of input events
int EventWheelDelta();        // wheel notches, positive away from the user

// A callback reads the current event through the accessors above.
using EventHandler = void (*)();

// Binds `handler` to every event of control `control`, or removes it. One handler per control;
// binding again replaces it. Freeing the control removes it.
void BindControlEvents(int control, EventHandler handler);
void UnbindControlEvents(int control);

// Binds `handler` to window events of kind `kind` (EventKindSizeWindow, EventKindMoveWindow, …) of window
// `window`, or removes it. Closing the window removes it.
void BindWindowEvent(int kind, int window, EventHandler handler);
void UnbindWindowEvent(int kind, int window);

// Queues a control event of `type` with `data` for `control` of `window`. The control's bound
// callback runs when the loop fetches it; it is dropped when the control is freed before then.
void PostControlEvent(int window, int control, int type, std::int64_t data = 0);

// Queues a menu event for `window`.
void PostMenuEvent(int window, int menu);

// Number of events waiting in the queue.
int CountPendingEvents();

// Paints every window and control that changed (texts, progress bars, cursors, newly shown
// windows) at once, without running any bound callback or handing input to anyone. What the
// system raises meanwhile is queued for the loop.
void RepaintNow();

}  // namespace runtime
