// The record-edit mode and the button faces and status field drawn from it.
#include "mainwindow/record_edit_mode.h"

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/toolbar_statusbar.h"
#include "runtime/controls.h"
#include "runtime/statusbar.h"

#include <cstdio>

namespace {

// The one record of the mode; viewing until a plant or picture is added or edited.
int editMode = EditModeViewing;

bool IsAdding(int mode) { return mode == EditModeAddingPlant || mode == EditModeAddingPicture; }
bool IsEditing(int mode) { return mode == EditModeEditingPlant || mode == EditModeEditingPicture; }

// Draws the faces of the add, edit and save/delete buttons and the status bar's mode field
// for the mode now.
void ShowEditMode()
{
    runtime::SetControlImage(ControlButtonAdd, IsAdding(editMode) ? ImageFaceCancel : ImageFaceAdd);
    runtime::SetControlImage(ControlButtonEdit, IsEditing(editMode) ? ImageFaceCancel : ImageFaceEdit);
    runtime::SetControlImage(ControlButtonDelete, editMode == EditModeViewing ? ImageFaceDelete : ImageFaceSave);
    if (editMode == EditModeViewing)
        runtime::SetStatusBarFieldText(StatusBarMain, StatusFieldEditMode, LookupText("Status", "NormalMode"));
    else
        runtime::SetStatusBarFieldImage(StatusBarMain, StatusFieldEditMode,
                                        IsAdding(editMode) ? ImageStatusAddMode : ImageStatusEditMode);
}

}  // namespace

int CurrentEditMode()
{
    return editMode;
}

int IsEditLockHeld()
{
    return editMode != EditModeViewing ? 1 : 0;
}

int IsRecordBeingAdded()
{
    return IsAdding(editMode) ? 1 : 0;
}

int IsRecordBeingEdited()
{
    return IsEditing(editMode) ? 1 : 0;
}

int EnterEditMode(int mode)
{
    if (editMode != EditModeViewing || !(IsAdding(mode) || IsEditing(mode))) {
        std::fprintf(stderr, "edit mode: cannot enter mode %d from mode %d\n", mode, editMode);
        return 0;
    }
    editMode = mode;
    ShowEditMode();
    return 1;
}

int LeaveEditMode()
{
    if (editMode == EditModeViewing) {
        std::fprintf(stderr, "edit mode: left while viewing\n");
        return 0;
    }
    editMode = EditModeViewing;
    ShowEditMode();
    return 1;
}

void ResetEditMode()
{
    editMode = EditModeViewing;
}
