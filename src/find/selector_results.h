// The selector results panel (container 397): its title with the count, its close icon and the
// list of the matching plants, row n being element n of the Selected set. In the normal layout
// it fills the bottom panel, which it shares with the references panel; in small-screen mode it
// is the page of its own tab (view 6). From a row the user shows the plant as a record of the
// Selected set or copies its name.
#pragma once

#include <string>
#include <vector>

#include "runtime/control_items.h"

// Creates the panel (with its tab in small-screen mode), the column widths read from the
// settings (MainSR0 to MainSR2, 280 each by default).
void CreateSelectorResultsPanel();

// Fills the results list with `rows` (name, common names and synonyms separated by "\n"), taking
// them over, and sets the title to "Selector Results - n records found".
void FillSelectorResults(runtime::ListRowTexts&& rows);

// Lets the rows of the results list go while a new run reads its rows: the list is emptied and
// the title shows no count. Returns 1 when there was a list to empty, else 0.
int EmptySelectorResultsForRun();

// Shows the panel when the view in force gives the bottom panel (or the results tab) to it:
// never over the references panel.
void ShowSelectorResultsPanel();

// Closes the panel: writes the column widths, leaves the Selected set for all records when it
// is browsed (at once, or once the edit lock is released), empties the Selected set and
// withdraws its toggles; in small-screen mode removes the results tab and returns to the
// select plants view. Nothing happens when the panel does not exist.
void CloseSelectorResultsPanel();

// Frees the panel without writing the column widths (the database is about to close): the
// Selected set is emptied and browsing returns to all records.
void DiscardSelectorResultsPanel();

// Puts the botanical name of the selected result on the clipboard; nothing without a selected
// row.
void CopySelectedResultName();

// Shows the plant of the selected result as a record of the Selected set and selects a record
// view. Refused under the edit lock (message); nothing without a selected row.
void ShowPlantOfResult();

// The botanical name of the selected result, or empty when no row is selected (or no panel
// exists).
std::string SelectedResultName();

// The name the Add to list command takes on the select plants view: the selected result's while
// the results panel is shown, else empty.
std::string ResultNameForList();

// Add to list of the results pop-up: the selected result goes to the active list.
void AddSelectedResultToActiveList();

// Add all to list: every result, in the order of the list, goes to the active list.
void AddAllResultsToActiveList();

// A right click on the results list shows the results pop-up menu at the mouse.
void ShowResultsPopupMenu();

// Leaves an emptied Selected set for all records once the edit lock no longer holds (run before
// each event).
void SettleSelectedSetAfterEdit();

// Shows the record-set toggles of `set` (0 All, 1 Selected, 2 Listed) pressed and the others
// released, on the plant page and the data view.
void PressRecordSetToggles(int set);

// Makes the Selected set's toggles available (`available` 1) or shows their text buttons (0).
void SetSelectedTogglesAvailable(int available);

// The main window's layout of the panel for view `view`: hidden while the references panel
// holds the bottom panel.
void LayoutSelectorResultsPanel(int view);
