// The table of the menu dispatch and its lookup.
#include "frame/menu_dispatch.h"

#include "frame/subsystem.h"

#include <vector>

namespace {

// Keeps the menu rows in the order they were added and runs at most one handler for an event. A
// dispatch walks the list twice, first for a row whose condition holds now, then for the row
// without one, so a conditional row wins even when it was added later.
std::vector<MenuDispatchRow> menuRows;

}  // namespace

void AddMenuDispatchRows(const MenuDispatchRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const MenuDispatchRow& row = rows[i];
        if (!row.handler)
            continue;
        bool replaced = false;
        if (!row.condition) {
            for (MenuDispatchRow& old : menuRows) {
                // Replacing in place keeps at most one row without condition per event; rows with
                // a condition are always appended, even for an event already listed.
                if (old.event == row.event && !old.condition) {
                    old = row;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            menuRows.push_back(row);
    }
}

int DispatchMenuEvent(int event)
{
    NotifySubsystemsOfMenuEvent(event);
    for (const MenuDispatchRow& row : menuRows) {
        if (row.event == event && row.condition && row.condition()) {
            row.handler(row.argument, row.argument);
            return 1;
        }
    }
    for (const MenuDispatchRow& row : menuRows) {
        if (row.event == event && !row.condition) {
            row.handler(row.argument, row.argument);
            return 1;
        }
    }
    return 0;
}

int HasMenuDispatchRow(int event)
{
    for (const MenuDispatchRow& row : menuRows)
        if (row.event == event)
            return 1;
    return 0;
}

void ClearMenuDispatchRows()
{
    menuRows.clear();
}
