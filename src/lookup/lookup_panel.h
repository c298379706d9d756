// The lookup maintenance panel in the side panel of the main window: its six table buttons, the
// list of the table shown, the row's fields, the add and edit states and the colour sample. Built
// on demand by the menu commands and the table buttons; closed by its close icon, by the
// plant-list panel and when the main database closes. Saving and deleting rows are in
// lookup_save.h.
#pragma once

#include <cstdint>
#include <string>

// Shows the table of table button `button` (525 to 530), building the panel first when it does
// not exist. Refused without a word while a row is being added or edited.
void ShowLookupMaintenanceTable(int button);

// Closes the panel with its controls and images, dropping a pending add or edit without a
// question, and gives the side panel back its colour; the thumbnail strip (small-screen mode) and
// the plant-list panel come back when the panel hid them.
void CloseLookupMaintenancePanel();

// Lays the panel out to the size of the side panel (nothing below a width of 190); nothing when
// the panel does not exist.
void LayoutLookupMaintenancePanel();

// The Add button (`adding` 1) and the Edit button (0): starts adding or editing, or cancels it
// when that button shows Cancel (the row selected in the list is shown again). Edit with no row
// shown does nothing.
void ToggleLookupAddEdit(int adding);

// Shows the row selected in the list, read by its id (for colours its code): name, note, record
// stamp, the enclosing areas or the colour code and sample. Nothing without a selection; a failed
// query leaves the fields as they were.
void ShowLookupRecord();

// Refills the list with the visible rows of table `kind`, by name (colours in the chosen order).
void FillLookupMaintList(int kind);

// Refills the colour list ordered by name for option 555, else by code, and selects the colour
// that was selected before when it is still listed. Ignored while a row is added or edited.
void FillLookupColourList(int option);

// Selects the list row whose item data is `id`; nothing is selected when none has it.
void SelectLookupListRow(std::int64_t id);

// Ends adding or editing: Save disabled, Add and Edit with their own texts, the fields read-only,
// the list, Delete and the order options enabled again.
void EndLookupAddEdit();

// Empties the row fields (name, note, colour code, enclosing areas, stamp).
void ClearLookupFields();

// The record stamp: "record last updated: " with the formatted `when`, and the row id on a
// second line when `id` is not negative.
void ShowMaintRecordStamp(const std::string& when, std::int64_t id);

// Sets the three grey screen colours and shows the sample.
void ResetColourSamples();
// Draws the sample of ColourScreenCodes into image 55 and shows it on the sample canvas.
void DrawMaintColourSample();

// Which screen colour a click at (`x`, `y`) inside the sample chooses: 1 the outer band, 2 the
// middle square, 3 the centre.
int ScreenColourIndexAt(int x, int y);

// A left button pressed on the colour sample: while adding or editing, asks for the screen colour
// under the mouse with the colour requester and shows it; a cancelled requester changes nothing.
void ChooseScreenColour();
// The same for a click at (`x`, `y`) inside the sample.
void ChooseScreenColourAt(int x, int y);

// 1 while a row is being added or edited, else 0.
int IsLookupRowPending();
