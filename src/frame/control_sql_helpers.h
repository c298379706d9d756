// SQL literals taken from form controls: the row id behind a lookup combo's selection and the
// state of a check box.
#pragma once

#include <string>

// The item data of the combo's selected item in decimal; "null" when nothing is selected or the
// selected item is the "<unknown>" or "<none>" item (the words of group `PM` in the current
// language, between "<" and ">").
std::string FormatComboIdAsSql(int control);

// "1" when the check box is ticked (state exactly 1), otherwise "0" (also in its third state).
std::string FormatCheckBoxAsSql(int control);
