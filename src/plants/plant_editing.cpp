// The Add and Edit commands and the save/delete button of the plant records.
#include "plants/plant_editing.h"

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "mainwindow/toolbar_statusbar.h"
#include "mainwindow/view_switching.h"
#include "plants/plant_delete_copy.h"
#include "plants/plant_history.h"
#include "plants/plant_save.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_form_modes.h"
#include "plants/plant_record_display.h"
#include "runtime/controls.h"
#include "runtime/statusbar.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

// Moves the plant form between viewing, adding and editing, with PlantEditState.Mode deciding what
// each command does. A command pressed again in its own mode cancels: the mode returns to viewing,
// the form is unlocked, and ShowPlantRecord puts the record at the current set's position back
// over what was typed. Saving takes the same way out, but only after SavePlantRecord succeeds.
// EditOriginalName carries the name from the start of an edit through to the save, and is empty
// for an added plant.
PlantEditStateRecord PlantEditState;

namespace {

// Closes the feet-and-inches and Fahrenheit entry windows when they are open.
void CloseEntryWindows()
{
    for (int window : {WindowImperialSize, WindowFahrenheit})
        if (runtime::IsWindow(window))
            runtime::CloseWindow(window);
}

// 1 when no plant is added or edited and a subsystem took record command `command` on its own
// current view (the picture maintenance view, the list-detail view).
int SubsystemTookCommand(int command)
{
    // The mode is tested first, so a subsystem is not even asked while a plant is added or edited.
    return PlantEditState.Mode == PlantFormViewing && SubsystemTookRecordCommand(command, 0);
}

// 1 while the current view is the plant page or the data view.
int OnPlantView()
{
    return SessionState.CurrentView == ViewPlantPage || SessionState.CurrentView == ViewDataView;
}

}  // namespace

void SetPlantFormMode(int mode)
{
    PlantEditState.Mode = mode;
    if (mode == PlantFormViewing)
        LeaveEditMode();
    else
        EnterEditMode(mode == PlantFormAdding ? EditModeAddingPlant : EditModeEditingPlant);
}

void SelectDataView()
{
    // Without a main tab bar there is no tab to select, so the current view stays as it is.
    if (SessionState.CurrentView == ViewDataView || !runtime::IsControl(ControlMainTabBar))
        return;
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewDataView]);
    ApplyMainTab();
}

void ToggleAddMode()
{
    if (SubsystemTookCommand(RecordCommandAdd))
        return;
    if (PlantEditState.Mode == PlantFormEditing)
        return;
    if (PlantEditState.Mode == PlantFormViewing) {
        SetPlantFormMode(PlantFormAdding);
        SelectDataView();
        SetPlantRecordEditMode(1);
        ClearRecordForm();
        NotifySubsystemsOfPlantShown(0);
        // The empty name marks the record as new: SaveRecordAndLeaveEdit tests it to decide
        // whether to push the plant onto the history.
        PlantEditState.EditOriginalName.clear();
        SetRecordEditUiState(RecordEditAdding, 1);
        return;
    }
    SetPlantFormMode(PlantFormViewing);
    SetRecordEditUiState(RecordEditAdding, 0);
    SetPlantRecordEditMode(0);
    ShowPlantRecord(static_cast<int>(PlantViewState.CurrentRecordSet), StepCurrent);
    CloseEntryWindows();
}

void ToggleEditMode()
{
    if (SubsystemTookCommand(RecordCommandEdit))
        return;
    if (PlantEditState.Mode == PlantFormAdding || !OnPlantView())
        return;
    if (PlantEditState.Mode == PlantFormEditing) {
        SetPlantFormMode(PlantFormViewing);
        SetRecordEditUiState(RecordEditEditing, 0);
        SetPlantRecordEditMode(0);
        ShowPlantRecord(static_cast<int>(PlantViewState.CurrentRecordSet), StepCurrent);
        CloseEntryWindows();
        return;
    }
    SetPlantFormMode(PlantFormEditing);
    SelectDataView();
    SetPlantRecordEditMode(1);
    // Read before the user can type, so it holds the name the record had when the edit began.
    PlantEditState.EditOriginalName = runtime::GetControlText(ControlDataName);
    SetRecordEditUiState(RecordEditEditing, 1);
}

void SaveOrDeleteRecord()
{
    // An open add or edit comes before everything else, so the button can reach the delete only in
    // viewing mode.
    if (PlantEditState.Mode != PlantFormViewing)
        SaveRecordAndLeaveEdit();
    else if (SubsystemTookCommand(RecordCommandSaveOrDelete))
        return;
    else if (OnPlantView())
        DeletePlantRecord();
}

void SaveRecordAndLeaveEdit()
{
    // Leaving before any mode change keeps the typed fields and the edit lock for another try.
    if (!SavePlantRecord())
        return;
    SetPlantFormMode(PlantFormViewing);
    SetRecordEditUiState(RecordEditNeither, 0);
    SetPlantRecordEditMode(0);
    ShowPlantRecord(static_cast<int>(PlantViewState.CurrentRecordSet), StepCurrent);
    // This follows ShowPlantRecord because PushPlantHistory takes the row at the current set's
    // position, not a rowid handed to it.
    if (PlantEditState.EditOriginalName.empty())
        PushPlantHistory();
    SessionState.CurrentPlantName = runtime::GetControlText(ControlDataName);
    CloseEntryWindows();
}
