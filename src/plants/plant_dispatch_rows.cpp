// The rows of the plant handlers in the dispatch tables of the event loop.
#include "plants/plant_dispatch_rows.h"

#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lookup/colour_chooser_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/fahrenheit_entry_window.h"
#include "plants/imperial_entry_window.h"
#include "plants/name_popups.h"
#include "plants/notes_tabs.h"
#include "plants/plant_history.h"
#include "plants/plant_delete_copy.h"
#include "plants/plant_editing.h"
#include "plants/plant_page.h"
#include "plants/record_browsing.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

namespace {

// ---- Menu handlers ----

// The plant page's text put on the clipboard.
void CopyPlantPageToClipboard() { CopyPlantPageText(); }


// One row per menu command: the command number, the handler and a number that is 0 throughout.
// These commands reach the same functions as the buttons in the control table, so a change to a
// handler affects both ways in. MenuDelete and MenuSave share SaveOrDeleteRecord, as does the
// delete button, so the choice between saving and deleting is made there and not by the row.
const MenuDispatchRow kPlantMenuRows[] = {
    {MenuFirstRecord, GoToFirstRecord, 0},
    {MenuBack, GoToPreviousRecord, 0},
    {MenuNext, GoToNextRecord, 0},
    {MenuLastRecord, GoToLastRecord, 0},
    {MenuHistoryBack, GoHistoryBack, 0},
    {MenuHistoryForward, GoHistoryForward, 0},
    {MenuCopyPage, CopyPlantPageToClipboard, 0},
    {MenuAdd, ToggleAddMode, 0},
    {MenuEdit, ToggleEditMode, 0},
    {MenuDelete, SaveOrDeleteRecord, 0},
    {MenuSave, SaveOrDeleteRecord, 0},
    {MenuCopyRecord, CopyPlantRecord, 0},
    {MenuPasteRecord, PastePlantRecord, 0},
};

// ---- Control handlers ----


// The pop-ups open only when no record is being added or edited, the focus comes from another
// control, and no pop-up is open.
int NotePopupMayOpen()
{
    // Without the comparison of the two event controls, a repeated focus event of the same field,
    // for example when the main window is activated again, could reopen a pop-up that was just
    // closed. The window check keeps a second pop-up from being opened under the same window
    // number 13. During adding or editing the pop-ups stay away so that they do not cover fields
    // in use.
    return !IsEditLockHeld() && CurrentEventControl != PreviousEventControl && !runtime::IsWindow(WindowNotePopup);
}

using runtime::EventTypeChange;
using runtime::EventTypeFocus;
using runtime::EventTypeLeftClick;
using runtime::EventTypeMouseEnter;
using runtime::EventTypeMouseLeave;

// Each row names the window, the control, the event type, the handler and a number, and the pop-up
// rows add a condition. The number is 0 where the handler works on the control that raised the
// event; the colour buttons and swatches give their combo instead, so PickColourForCombo knows
// which one to fill. The size fields take any event type because their handler sorts focus from
// change itself and must see every event to manage the skip flag. The Fahrenheit spin has two rows
// so that typing and arrow clicks reach the same handler.
const ControlDispatchRow kPlantControlRows[] = {
    {WindowMain, ControlButtonAdd, DispatchAnyType, ToggleAddMode, 0},
    {WindowMain, ControlButtonEdit, DispatchAnyType, ToggleEditMode, 0},
    {WindowMain, ControlButtonDelete, DispatchAnyType, SaveOrDeleteRecord, 0},
    {WindowMain, ControlDataSetAll, DispatchAnyType, SwitchRecordSet, 0},
    {WindowMain, ControlPageSetAll, DispatchAnyType, SwitchRecordSet, 0},
    {WindowMain, ControlDataSetSelected, DispatchAnyType, SwitchRecordSet, 0},
    {WindowMain, ControlPageSetSelected, DispatchAnyType, SwitchRecordSet, 0},
    {WindowMain, ControlDataSetListed, DispatchAnyType, SwitchRecordSet, 0},
    {WindowMain, ControlPageSetListed, DispatchAnyType, SwitchRecordSet, 0},
    {WindowMain, ControlDataFirst, DispatchAnyType, GoToFirstRecord, 0},
    {WindowMain, ControlPageFirst, DispatchAnyType, GoToFirstRecord, 0},
    {WindowMain, ControlDataPrevious, DispatchAnyType, GoToPreviousRecord, 0},
    {WindowMain, ControlPagePrevious, DispatchAnyType, GoToPreviousRecord, 0},
    {WindowMain, ControlDataNext, DispatchAnyType, GoToNextRecord, 0},
    {WindowMain, ControlPageNext, DispatchAnyType, GoToNextRecord, 0},
    {WindowMain, ControlDataLast, DispatchAnyType, GoToLastRecord, 0},
    {WindowMain, ControlPageLast, DispatchAnyType, GoToLastRecord, 0},
    {WindowMain, ControlDataName, EventTypeFocus, SelectPlantNameOnFocus, 0},
    {WindowMain, ControlDataCommonName, EventTypeFocus, ShowNameListPopup, 0, NotePopupMayOpen},
    {WindowMain, ControlDataSynonyms, EventTypeFocus, ShowNameListPopup, 0, NotePopupMayOpen},
    {WindowMain, ControlDataFamily, EventTypeFocus, ShowFamilyNotePopup, 0, NotePopupMayOpen},
    {WindowMain, ControlNoteTab1, EventTypeMouseEnter, ShowNotesTabHover, 0},
    {WindowMain, ControlNoteTab1, EventTypeMouseLeave, HideNotesTabHover, 0},
    {WindowMain, ControlNoteTab1, EventTypeLeftClick, SelectNotesTab, 0},
    {WindowMain, ControlNoteTab2, EventTypeMouseEnter, ShowNotesTabHover, 0},
    {WindowMain, ControlNoteTab2, EventTypeMouseLeave, HideNotesTabHover, 0},
    {WindowMain, ControlNoteTab2, EventTypeLeftClick, SelectNotesTab, 0},
    {WindowMain, ControlNoteTab3, EventTypeMouseEnter, ShowNotesTabHover, 0},
    {WindowMain, ControlNoteTab3, EventTypeMouseLeave, HideNotesTabHover, 0},
    {WindowMain, ControlNoteTab3, EventTypeLeftClick, SelectNotesTab, 0},
    {WindowMain, ControlNoteTab4, EventTypeMouseEnter, ShowNotesTabHover, 0},
    {WindowMain, ControlNoteTab4, EventTypeMouseLeave, HideNotesTabHover, 0},
    {WindowMain, ControlNoteTab4, EventTypeLeftClick, SelectNotesTab, 0},
    {WindowMain, ControlNoteTab5, EventTypeMouseEnter, ShowNotesTabHover, 0},
    {WindowMain, ControlNoteTab5, EventTypeMouseLeave, HideNotesTabHover, 0},
    {WindowMain, ControlNoteTab5, EventTypeLeftClick, SelectNotesTab, 0},
    {WindowMain, ControlDataHeight, DispatchAnyType, HandleSizeFieldControlEvent, 0},
    {WindowMain, ControlDataWidth, DispatchAnyType, HandleSizeFieldControlEvent, 0},
    {WindowMain, ControlSelectHeightMin, DispatchAnyType, HandleSizeFieldControlEvent, 0},
    {WindowMain, ControlSelectHeightMax, DispatchAnyType, HandleSizeFieldControlEvent, 0},
    {WindowMain, ControlSelectWidthMin, DispatchAnyType, HandleSizeFieldControlEvent, 0},
    {WindowMain, ControlSelectWidthMax, DispatchAnyType, HandleSizeFieldControlEvent, 0},
    {WindowMain, ControlDataMinTempSpin, DispatchAnyType, HandleTemperatureSpinEvent, 0},
    {WindowMain, ControlSelectMinTempSpin, DispatchAnyType, HandleTemperatureSpinEvent, 0},
    {WindowMain, ControlDataMinTempEdit, EventTypeFocus, OpenFahrenheitWindow, 0},
    {WindowMain, ControlDataMinTempEdit, EventTypeChange, CheckTemperatureEntry, 0},
    {WindowMain, ControlSelectMinTemp, EventTypeFocus, OpenFahrenheitWindow, 0},
    {WindowMain, ControlSelectMinTemp, EventTypeChange, CheckTemperatureEntry, 0},
    {WindowImperialSize, ControlImperialHeightMinFeet, EventTypeChange, ApplyImperialEntry, 0},
    {WindowImperialSize, ControlImperialHeightMinInches, EventTypeChange, ApplyImperialEntry, 0},
    {WindowImperialSize, ControlImperialWidthMinFeet, EventTypeChange, ApplyImperialEntry, 0},
    {WindowImperialSize, ControlImperialWidthMinInches, EventTypeChange, ApplyImperialEntry, 0},
    {WindowImperialSize, ControlImperialHeightMaxFeet, EventTypeChange, ApplyImperialEntry, 0},
    {WindowImperialSize, ControlImperialHeightMaxInches, EventTypeChange, ApplyImperialEntry, 0},
    {WindowImperialSize, ControlImperialWidthMaxFeet, EventTypeChange, ApplyImperialEntry, 0},
    {WindowImperialSize, ControlImperialWidthMaxInches, EventTypeChange, ApplyImperialEntry, 0},
    {WindowFahrenheit, ControlFahrenheitSpin, EventTypeChange, ApplyFahrenheitEntry, 0},
    {WindowFahrenheit, ControlFahrenheitSpin, DispatchSpinArrow, ApplyFahrenheitEntry, 0},
    {WindowMain, ControlDataLeafColourPick, EventTypeLeftClick, PickColourForCombo, ControlDataLeafColourCombo},
    {WindowMain, ControlDataFlowerColourPick, EventTypeLeftClick, PickColourForCombo, ControlDataFlowerColourCombo},
    {WindowMain, ControlDataFruitColourPick, EventTypeLeftClick, PickColourForCombo, ControlDataFruitColourCombo},
    {WindowMain, ControlDataStemColourPick, EventTypeLeftClick, PickColourForCombo, ControlDataStemColourCombo},
    {WindowMain, ControlDataLeafSwatch, EventTypeLeftClick, PickColourForCombo, ControlDataLeafColourCombo},
    {WindowMain, ControlDataFlowerSwatch, EventTypeLeftClick, PickColourForCombo, ControlDataFlowerColourCombo},
    {WindowMain, ControlDataFruitSwatch, EventTypeLeftClick, PickColourForCombo, ControlDataFruitColourCombo},
    {WindowMain, ControlDataStemSwatch, EventTypeLeftClick, PickColourForCombo, ControlDataStemColourCombo},
    {WindowMain, ControlDataLeafColourCombo, DispatchAnyType, UpdateColourSwatch, 0},
    {WindowMain, ControlDataFlowerColourCombo, DispatchAnyType, UpdateColourSwatch, 0},
    {WindowMain, ControlDataFruitColourCombo, DispatchAnyType, UpdateColourSwatch, 0},
    {WindowMain, ControlDataStemColourCombo, DispatchAnyType, UpdateColourSwatch, 0},
};

// ---- Window handlers ----

int PlantPageIsCurrent()
{
    // Condition of the page's context menu row; on other views a right click does not open that
    // menu.
    return SessionState.CurrentView == ViewPlantPage;
}


// The note pop-up's close box does not close it: the focus goes back to the plant type field.
void FocusPlantTypeField() { runtime::SetControlFocus(ControlDataPlantType); }

// The generic close command closes the note pop-up with its shortcuts.
void CloseNotePopupWindow(int window)
{
    // The shortcuts belong to the window, so they are removed while it still exists.
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}

// 1 while the data view is shown with the note pop-up open.
int NotePopupOpenOnDataView()
{
    // The view is checked as well as the window, so that clicks on other views are left to their
    // own rows.
    return SessionState.CurrentView == ViewDataView && runtime::IsWindow(WindowNotePopup);
}

// A click on the main window's own area closes the note pop-up and returns the focus to the
// plant type field.
void CloseNotePopupByClick(int)
{
    // The plant type field has no row in kPlantControlRows, so giving it the focus opens no new
    // pop-up, unlike the family, common-name and synonym fields.
    runtime::SetControlFocus(ControlDataPlantType);
    // Forgets the last control, so the next focus of the same name or family field counts as
    // coming from another control and NotePopupMayOpen lets its pop-up open again.
    PreviousEventControl = 0;
    // Closed last, after the focus has already been placed in the main window.
    runtime::CloseWindow(WindowNotePopup);
}

// Each row names the kind of event, the window and the handler, with an optional condition. Window
// 13 appears twice: its close box only moves the focus, while the close command, raised by Alt+C
// or Escape in the pop-up, really closes it. The main window has two rows for a right click, whose
// conditions ask for different views, so at most one of them applies: the data view closes the
// pop-up and the plant page opens its menu.
const WindowDispatchRow kPlantWindowRows[] = {
    {runtime::EventKindCloseWindow, WindowNotePopup, FocusPlantTypeField},
    {runtime::EventKindCloseWindow, WindowFahrenheit, CloseFahrenheitEntryWindow},
    {runtime::EventKindCloseWindow, WindowImperialSize, CloseImperialEntryWindow},
    {runtime::EventKindRightClick, WindowMain, CloseNotePopupByClick, NotePopupOpenOnDataView},
    {runtime::EventKindLeftClick, WindowMain, CloseNotePopupByClick, NotePopupOpenOnDataView},
    {runtime::EventKindRightClick, WindowMain, ShowPlantPagePopupMenu, PlantPageIsCurrent},
    {DispatchCloseDialog, WindowNotePopup, CloseNotePopupWindow},
};

}  // namespace

// The handlers and tables above are local to this file and reach the event loop only through this
// call, so it has to run before the loop can serve any plant command, control or window.
void AddPlantDispatchRows()
{
    // The tables are passed whole without a count, so a row added to one of them needs no change
    // here.
    AddMenuDispatchRows(kPlantMenuRows);
    AddControlDispatchRows(kPlantControlRows);
    AddWindowDispatchRows(kPlantWindowRows);
}
