// The list entry window (window 12): the planting details of one entry of the list-detail grid,
// edited and saved.
#pragma once

#include <string>

// Opens the window for the entry selected in the list-detail grid, its fields holding the stored
// values (numbers at full precision in the user's decimal separator); the main window is disabled
// while it is open. Nothing happens while the view is closed or no row is selected.
void OpenListEntryWindow();

// Saves the entry: every number field must hold one number (a whole number for the quantity and
// the plan reference) or nothing, else the user is told and the field gets the focus. The entry is
// written in one statement; only when it succeeded are the list views refilled and the window
// closed. A failed statement is told and the window stays open with what was typed.
void SavePlantListEntry();

// Closes the window without saving and enables the main window.
void CloseListEntryWindow();

// The text a number field starts with for a stored real `value`: the shortest decimal that reads
// back as the same double, never with an exponent, the point replaced by `decimalSeparator`.
std::string FormatStoredNumber(double value, const std::string& decimalSeparator);
