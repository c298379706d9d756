// SQL literals from form controls.
#include "frame/control_sql_helpers.h"

#include "frame/language_table.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"

// Turns form controls into SQL literals. The placeholder items are recognised by their shown
// words, looked up at each call, so the combo must have been filled in the language now current.
std::string FormatComboIdAsSql(int control)
{
    const int selected = runtime::GetControlState(control);
    const std::string shown = runtime::GetControlText(control);
    if (selected < 0 || shown == "<" + LookupText("PM", "unknown") + ">" || shown == "<" + LookupText("PM", "none") + ">")
        return "null";
    return std::to_string(runtime::GetControlItemData(control, selected));
}

std::string FormatCheckBoxAsSql(int control)
{
    return runtime::GetControlState(control) == runtime::CheckBoxChecked ? "1" : "0";
}
