// The rows of Keyvella's dispatch and their lookup.
#include "keyboard/keyboard_dispatch.h"

#include "keyboard/key_sets.h"
#include "keyboard/keyboard_main.h"
#include "keyboard/keyboard_numbers.h"
#include "keyboard/keyboard_window.h"
#include "keyboard/target_typing.h"
#include "runtime/events.h"
#include "runtime/tray_icon.h"

namespace {

// Menu items of both pop-up menus and the window's keyboard shortcuts.
const KeyboardMenuRow MenuRows[] = {
    {MenuTrayQuit, MenuTrayQuit, nullptr, 0, 1},
    {MenuTrayClose, MenuTrayClose, ShowKeyboardWindow, 0},
    {MenuTrayShow, MenuTrayShow, ShowKeyboardWindow, 1},
    {MenuMoreLess, MenuMoreLess, ToggleSymbolPanel, 0},
    {MenuTrayAbout, MenuTrayAbout, ShowAbout, 0},
    {MenuTrayVisitWebsite, MenuTrayVisitWebsite, OpenMakerWebPage, 0},
    {MenuChangeKeySet, MenuChangeKeySet, OpenKeySetMenu, 0},
    {MenuFirstKeySet, MenuLastKeySet, ShowKeySetOfMenuEvent, EventValueArgument},
};

// The window's controls; the two icon canvases also follow the mouse. The target list, the
// label and the symbol panel have no row: their events are ignored.
const KeyboardControlRow ControlRows[] = {
    {ControlFirstKey, ControlLastCharacterKey, runtime::EventTypeLeftClick, SendKeyCharacter,
     EventValueArgument},
    {ControlOnTop, ControlOnTop, runtime::EventTypeLeftClick, ApplyOnTop, 0},
    {ControlRefreshTargets, ControlRefreshTargets, runtime::EventTypeLeftClick, RefreshTargetList, 0},
    {ControlMoreLess, ControlMoreLess, runtime::EventTypeLeftClick, ToggleSymbolPanel, 0},
    {ControlHelpIcon, ControlHelpIcon, runtime::EventTypeLeftClick, OpenHelpFile, 0},
    {ControlHelpIcon, ControlHelpIcon, runtime::EventTypeMouseEnter, DrawCanvasIcon, ImageHelpIconHot},
    {ControlHelpIcon, ControlHelpIcon, runtime::EventTypeMouseLeave, DrawCanvasIcon, ImageHelpIcon},
    {ControlKeySetIcon, ControlKeySetIcon, runtime::EventTypeLeftClick, OpenKeySetMenu, 0},
    {ControlKeySetIcon, ControlKeySetIcon, runtime::EventTypeMouseEnter, DrawCanvasIcon,
     ImageKeySetIconHot},
    {ControlKeySetIcon, ControlKeySetIcon, runtime::EventTypeMouseLeave, DrawCanvasIcon, ImageKeySetIcon},
};

// The window's close box only hides it; a move snaps it into a corner; a right click on its own
// surface opens the tray menu. The icon: a left press or double click shows the window, a right
// press opens the tray menu (a right double click does nothing).
const KeyboardWindowRow WindowRows[] = {
    {runtime::EventKindCloseWindow, AnyEventType, ShowKeyboardWindow, 0},
    {runtime::EventKindMoveWindow, AnyEventType, SnapWindowToCorner, 0},
    {runtime::EventKindRightClick, AnyEventType, ShowTrayMenu, 0},
    {runtime::EventKindTrayIcon, runtime::EventTypeLeftButtonDown, ShowKeyboardWindow, 1},
    {runtime::EventKindTrayIcon, runtime::EventTypeLeftDoubleClick, ShowKeyboardWindow, 1},
    {runtime::EventKindTrayIcon, runtime::EventTypeRightButtonDown, ShowTrayMenu, 0},
};

}  // namespace

// One value: the argument, or the event's value for `EventValueArgument`; two: both.
void KeyboardCommand::operator()(int eventValue, int argument) const
{
    if (none_)
        none_();
    else if (one_)
        one_(argument == EventValueArgument ? eventValue : argument);
    else if (two_)
        two_(eventValue, argument);
}

// The first row whose range holds the event.
const KeyboardMenuRow* FindKeyboardMenuRow(int event)
{
    for (const KeyboardMenuRow& row : MenuRows)
        if (event >= row.firstEvent && event <= row.lastEvent)
            return &row;
    return nullptr;
}

// The first row whose range holds the control and whose type is the event's.
const KeyboardControlRow* FindKeyboardControlRow(int control, int type)
{
    for (const KeyboardControlRow& row : ControlRows)
        if (control >= row.firstControl && control <= row.lastControl && type == row.eventType)
            return &row;
    return nullptr;
}

// The first row of the kind whose type is the event's or any.
const KeyboardWindowRow* FindKeyboardWindowRow(int kind, int type)
{
    for (const KeyboardWindowRow& row : WindowRows)
        if (kind == row.eventKind && (row.eventType == AnyEventType || type == row.eventType))
            return &row;
    return nullptr;
}

// Runs the row's command; only the ending row answers 0.
int HandleKeyboardMenuEvent(int menu)
{
    const KeyboardMenuRow* row = FindKeyboardMenuRow(menu);
    if (!row)
        return 1;
    if (row->command)
        row->command(menu, row->argument);
    return row->endsLoop ? 0 : 1;
}

// Runs the row's command with the control.
void HandleKeyboardControlEvent(int control, int type)
{
    if (const KeyboardControlRow* row = FindKeyboardControlRow(control, type))
        row->command(control, row->argument);
}

// Runs the row's command.
void HandleKeyboardWindowEvent(int kind, int type)
{
    if (const KeyboardWindowRow* row = FindKeyboardWindowRow(kind, type))
        row->command(kind, row->argument);
}
