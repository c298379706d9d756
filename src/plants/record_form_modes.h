// The two forms of the data view's record form: the view form (read-only texts, tick images) and
// the edit form (editable fields, lookup combos, check boxes, spins at the same places), the swap
// of each twin, and the menu, toolbar and tab bar states while a plant is added or edited.
// Called by adding, editing, saving and pasting a plant record.
#pragma once

// Kinds of SetRecordEditUiState.
constexpr int RecordEditNeither = 0;
constexpr int RecordEditAdding = 1;
constexpr int RecordEditEditing = 2;

// Switches the record form to the edit form (`editing` 1) or the view form (0): remembers the
// shown family and origin when editing begins, swaps every twin, makes the name, list, size and
// note fields editable or read-only, redraws the notes tabs, shows the colour pick buttons of
// combos without a choice, and enables Cut and Paste only in the edit form. No result.
void SetPlantRecordEditMode(int editing);

// Swaps a tick image and its check box: the box is ticked exactly when the image shows the tick,
// and the image shows the tick exactly when the box is ticked. No result.
void SwapCheckDisplay(int tickControl, int checkBoxControl, int editing);

// Swaps a display text and its spin. Entering the edit form gives the spin the text's leading
// number rounded (halves to even) as its value and the text itself as its text; the minimum
// temperature's entry field follows its spin, with the Fahrenheit tooltip when conversion tips
// are on. Leaving it gives the text the spin's text. No result.
void SwapSpinField(int textControl, int spinControl, int editing);

// Ticks the check box when `image` is the tick-on image, else clears it. No result.
void SetCheckFromImage(int checkBoxControl, int image);

// The commands' states while a plant is added (kind 1) or edited (2), or after a save (0): `on` 1
// when the mode begins, 0 when it ends. The main tab bar and the browsing, delete, find and
// picture commands are off while on is 1; Save is on only then; Add and Edit and their texts
// and tooltips follow the kind. No result.
void SetRecordEditUiState(int kind, int on);
