// The edit lock, read from the face of the save/delete button.
#include "plants/edit_lock.h"

#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"

int IsEditLockHeld()
{
    return runtime::GetControlImage(ControlButtonDelete) == ImageFaceSave ? 1 : 0;
}
