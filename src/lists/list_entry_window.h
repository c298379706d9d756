// The list entry window (window 12): the planting details of one entry of the list-detail grid,
// edited and saved.
#pragma once

// Opens the window for the entry selected in the list-detail grid, each field starting with the
// text of the grid row's column ("45.00" for a cost); the main window is disabled while it is
// open. Nothing happens while the view is closed or no row is selected; an entry that is no longer
// stored is told.
void OpenListEntryWindow();

// Saves the entry: every number field must hold one number (a whole number for the quantity and
// the plan reference) or nothing, else the user is told and the field gets the focus; a number
// field that still shows the grid's text keeps its stored value at full precision. The entry is
// written in one statement; only when it succeeded are the list views refilled and the window
// closed. A failed statement is told and the window stays open with what was typed.
void SavePlantListEntry();

// Closes the window without saving and enables the main window.
void CloseListEntryWindow();

