// Adding and editing plant records: the Add and Edit commands, which start and cancel the modes,
// and the save/delete button, which saves in either mode and deletes otherwise. The mode is kept
// in PlantEditState together with the faces of the button panel that show it.
#pragma once

// Puts the faces of the add, edit and save/delete buttons and the status bar's mode field for
// `mode` (PlantFormViewing, PlantFormAdding or PlantFormEditing) and records the mode. No result.
void SetPlantFormMode(int mode);

// The Add command: starts adding a plant on the data view with an empty edit form, or cancels
// the add and shows the record that was current before. Does nothing while a plant is edited.
void ToggleAddMode();

// The Edit command on the plant page or the data view: starts editing the shown record on the
// data view, or cancels the edit and shows the stored record again. On the list-detail view it
// edits the selected list entry instead (through the lists' hook). Does nothing while a plant
// is added and on the other views.
void ToggleEditMode();

// The save/delete button (and Save, Delete): saves while a plant is added or edited, deletes the
// shown plant on the plant page or the data view otherwise.
void SaveOrDeleteRecord();

// Saves the plant record; when the save is written the form returns to the view form and shows
// the saved record from the file (a new plant is pushed onto the history). A refused or failed
// save leaves the form in edit mode with everything typed.
void SaveRecordAndLeaveEdit();

// Makes the data view the current view when it is not (through the main tab bar).
void SelectDataView();
