// The rows of the lookup handlers in the dispatch tables of the event loop.
#include "lookup/lookup_dispatch_rows.h"

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/window_numbers.h"
#include "lookup/colour_chooser_window.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"
#include "lookup/lookup_save.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/events.h"

namespace {

// The Add and Edit buttons of the panel.
void PressLookupAdd() { ToggleLookupAddEdit(1); }
// Passing 0 means editing. The same button also cancels: ToggleLookupAddEdit ends the mode when it
// is pressed while that mode is on.
void PressLookupEdit() { ToggleLookupAddEdit(0); }

using runtime::EventTypeLeftButtonDown;
using runtime::EventTypeLeftButtonUp;
using runtime::EventTypeLeftClick;
using runtime::EventTypeMouseMove;

// Each row carries the number of a panel button as its argument, because
// ShowLookupMaintenanceTable finds its table by button number. A new table needs its row here and
// a click row for its button below.
const MenuDispatchRow kLookupMenuRows[] = {
    {MenuMaintainFamilies, ShowLookupMaintenanceTable, ControlMaintFamiliesButton},
    {MenuMaintainOrigin, ShowLookupMaintenanceTable, ControlMaintOriginButton},
    {MenuMaintainColour, ShowLookupMaintenanceTable, ControlMaintColourButton},
    {MenuMaintainHabit, ShowLookupMaintenanceTable, ControlMaintHabitButton},
    {MenuMaintainLeaf, ShowLookupMaintenanceTable, ControlMaintLeafButton},
    {MenuMaintainTypes, ShowLookupMaintenanceTable, ControlMaintTypesButton},
};

// Both order options run the same handler, since FillColourRows reads for itself which option is
// checked. The sample reacts to the button going down, and ChooseScreenColour takes the ring from
// the mouse position of that event. The marker needs its three rows together: the press grabs it,
// the moves drag it and the release snaps it under a swatch.
const ControlDispatchRow kLookupControlRows[] = {
    {WindowMain, ControlMaintFamiliesButton, EventTypeLeftClick, ShowLookupMaintenanceTable, 0},
    {WindowMain, ControlMaintOriginButton, EventTypeLeftClick, ShowLookupMaintenanceTable, 0},
    {WindowMain, ControlMaintColourButton, EventTypeLeftClick, ShowLookupMaintenanceTable, 0},
    {WindowMain, ControlMaintTypesButton, EventTypeLeftClick, ShowLookupMaintenanceTable, 0},
    {WindowMain, ControlMaintHabitButton, EventTypeLeftClick, ShowLookupMaintenanceTable, 0},
    {WindowMain, ControlMaintLeafButton, EventTypeLeftClick, ShowLookupMaintenanceTable, 0},
    {WindowMain, ControlMaintAdd, EventTypeLeftClick, PressLookupAdd, 0},
    {WindowMain, ControlMaintEdit, EventTypeLeftClick, PressLookupEdit, 0},
    {WindowMain, ControlMaintSave, EventTypeLeftClick, SaveLookupRecord, 0},
    {WindowMain, ControlMaintDelete, EventTypeLeftClick, DeleteLookupRecord, 0},
    {WindowMain, ControlMaintList, DispatchAnyType, ShowLookupRecord, 0},
    {WindowMain, ControlMaintByCode, EventTypeLeftClick, FillLookupColourList, 0},
    {WindowMain, ControlMaintAlphabetic, EventTypeLeftClick, FillLookupColourList, 0},
    {WindowMain, ControlMaintColourSample, EventTypeLeftButtonDown, ChooseScreenColour, 0},
    {WindowSelectColour, ControlColourChoiceCombo, DispatchAnyType, MoveColourMarker, 0},
    {WindowSelectColour, ControlColourCancel, EventTypeLeftClick, CloseSelectColourWindow, 0},
    {WindowSelectColour, ControlColourOK, EventTypeLeftClick, AcceptColourChoice, 0},
    {WindowSelectColour, ControlColourMarker, EventTypeLeftButtonDown, StartColourMarkerDrag, 0},
    {WindowSelectColour, ControlColourMarker, EventTypeMouseMove, DragColourMarker, 0},
    {WindowSelectColour, ControlColourMarker, EventTypeLeftButtonUp, EndColourMarkerDrag, 0},
};

// Closing the window in either way runs the handler of Cancel, so the target combo keeps the
// choice it had.
const WindowDispatchRow kLookupWindowRows[] = {
    {runtime::EventKindCloseWindow, WindowSelectColour, CloseSelectColourWindow},
    {DispatchCloseDialog, WindowSelectColour, CloseSelectColourWindow},
};

}  // namespace

// The handlers are reached through these rows once this has run. The three tables are constants of
// the file, so they stay valid after the call.
void AddLookupDispatchRows()
{
    AddMenuDispatchRows(kLookupMenuRows);
    AddControlDispatchRows(kLookupControlRows);
    AddWindowDispatchRows(kLookupWindowRows);
}
