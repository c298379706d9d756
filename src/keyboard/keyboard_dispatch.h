// The dispatch of Keyvella's event loop: three tables of rows name every command the user can
// reach (menu items and shortcuts by menu event; the window's controls by control and event type;
// the window's own events and the notification-area icon's clicks by event kind and type), and
// the loop runs the row that an event meets. An event that meets no row is ignored.
#pragma once

// What a row runs: a command of the program taken as it is, of one of three shapes, so that no
// row needs an adapter. A command of one value gets the row's argument (or, when the argument is
// `EventValueArgument`, the event's own value: its menu event or its control); a command of two
// values gets the event's value and the row's argument.
class KeyboardCommand {
public:
    constexpr KeyboardCommand() = default;
    constexpr KeyboardCommand(decltype(nullptr)) {}
    constexpr KeyboardCommand(void (*run)()) : none_(run) {}
    constexpr KeyboardCommand(void (*run)(int)) : one_(run) {}
    constexpr KeyboardCommand(void (*run)(int, int)) : two_(run) {}

    // 1 when the row has a command to run.
    constexpr explicit operator bool() const { return none_ || one_ || two_; }

    // Runs the command for an event of value `eventValue` and a row of argument `argument`.
    void operator()(int eventValue, int argument) const;

private:
    void (*none_)() = nullptr;
    void (*one_)(int) = nullptr;
    void (*two_)(int, int) = nullptr;
};

// The argument that hands a one-value command the event's own value instead.
constexpr int EventValueArgument = -1;

// The event type of a row that answers every type of its event.
constexpr int AnyEventType = 0;

// A row of the menu dispatch: menu events `firstEvent` to `lastEvent` run `command`; a row that
// ends the loop (`endsLoop` 1) ends the program after its command, if it has one.
struct KeyboardMenuRow {
    int firstEvent;
    int lastEvent;
    KeyboardCommand command;
    int argument;
    int endsLoop = 0;
};

// A row of the control dispatch: an event of type `eventType` of a control from `firstControl`
// to `lastControl` runs `command`.
struct KeyboardControlRow {
    int firstControl;
    int lastControl;
    int eventType;
    KeyboardCommand command;
    int argument;
};

// A row of the window dispatch: an event of kind `eventKind` (runtime::EventKind…) and type
// `eventType` (or any type) of the keyboard window or of its notification-area icon runs
// `command`.
struct KeyboardWindowRow {
    int eventKind;
    int eventType;
    KeyboardCommand command;
    int argument;
};

// The row that menu event `event` meets, or null.
const KeyboardMenuRow* FindKeyboardMenuRow(int event);

// The row that an event of `type` of `control` meets, or null.
const KeyboardControlRow* FindKeyboardControlRow(int control, int type);

// The row that a window or icon event of `kind` and `type` meets, or null.
const KeyboardWindowRow* FindKeyboardWindowRow(int kind, int type);

// Handles one menu event by its row. Returns 0 for the event that ends the program ("Quit
// Keyvella", Shift+Escape), else 1 (also for an event that meets no row).
int HandleKeyboardMenuEvent(int menu);

// Handles one control event of the window by its row.
void HandleKeyboardControlEvent(int control, int type);

// Handles one event of the keyboard window itself (close box, move, right click on its own
// surface) or of its notification-area icon, by its row.
void HandleKeyboardWindowEvent(int kind, int type);
