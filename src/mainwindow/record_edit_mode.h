// The record-edit mode of the main window: viewing, or adding or editing a plant or a picture.
// Plants and pictures change it through the named transitions below; the faces of the add, edit
// and save/delete buttons and the status bar's mode field are drawn from it, and the edit lock
// (commands that would show another record refuse while it holds) is read from it.
#pragma once

constexpr int EditModeViewing = 0;
constexpr int EditModeAddingPlant = 1;
constexpr int EditModeEditingPlant = 2;
constexpr int EditModeAddingPicture = 3;
constexpr int EditModeEditingPicture = 4;

// The mode now.
int CurrentEditMode();

// 1 while a plant or a picture is added or edited (the edit lock holds), else 0.
int IsEditLockHeld();

// 1 while a plant or a picture is added, else 0.
int IsRecordBeingAdded();

// 1 while a plant or a picture is edited, else 0.
int IsRecordBeingEdited();

// Enters `mode` (one of the adding or editing modes) from viewing: the add or edit button shows
// the cancel face, the save/delete button the save face and the status bar the mode's badge.
// Returns 1; a mode that is not one of those, or a call while a record is already added or
// edited, changes nothing, is written to standard error and returns 0.
int EnterEditMode(int mode);

// Goes back to viewing from an adding or editing mode and puts the normal faces and the status
// bar's normal-mode text back. Returns 1; a call while viewing changes nothing, is written to
// standard error and returns 0.
int LeaveEditMode();

// Forgets the mode without drawing anything: the main window's buttons are being made anew with
// their normal faces.
void ResetEditMode();
