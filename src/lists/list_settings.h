// The settings keys of the plant lists: the column widths of the list-detail grid (group
// `Windows`, MainLD0 to MainLD9), read when the view opens and written when it closes.
#pragma once

#include <array>

// The widths of the ten grid columns from the settings file; every width is 0 when the file does
// not open.
std::array<int, 10> ReadListDetailColumnWidths();

// Writes the ten widths to the settings file (nothing when it does not open).
void WriteListDetailColumnWidths(const std::array<int, 10>& widths);
