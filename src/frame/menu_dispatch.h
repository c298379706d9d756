// The menu dispatch of the event loop: menu events (menu items, toolbar buttons and keyboard
// shortcuts share one numbering) run their handler by event number alone. The dispatch is a
// table of rows; each subsystem adds the rows of the handlers it builds.
#pragma once

#include "frame/dispatch_command.h"

#include <cstddef>

// A condition of a dispatch row: 1 when the row applies now.
using DispatchCondition = int (*)();

// A menu handler, given the argument of its row (or nothing).
using MenuHandler = DispatchCommand;

// A row of the menu dispatch: event `event` runs `handler(argument)` while `condition` is null or
// returns 1.
struct MenuDispatchRow {
    int event;
    MenuHandler handler;
    int argument;
    DispatchCondition condition = nullptr;
};

// Adds rows to the menu dispatch. For one event the rows with a condition are tested first, in
// the order they were added, then the row without one; the first that applies runs. A row without
// condition replaces an earlier one of the same event.
void AddMenuDispatchRows(const MenuDispatchRow* rows, std::size_t count);
template <std::size_t N>
void AddMenuDispatchRows(const MenuDispatchRow (&rows)[N])
{
    AddMenuDispatchRows(rows, N);
}

// Dispatches menu event `event`: lets every subsystem see the event first, then runs the first
// row that applies. Returns 1 when a handler ran, 0 when no row applies (the event is dropped).
int DispatchMenuEvent(int event);

// 1 when the dispatch holds a row for `event` (whatever its condition), else 0.
int HasMenuDispatchRow(int event);

// Empties the menu dispatch (tests, and before the start-up adds every subsystem's rows).
void ClearMenuDispatchRows();
