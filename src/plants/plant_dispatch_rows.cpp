// The rows of the plant handlers in the dispatch tables of the event loop.
#include "plants/plant_dispatch_rows.h"

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/edit_lock.h"
#include "plants/name_popups.h"
#include "plants/notes_tabs.h"
#include "plants/plant_history.h"
#include "plants/plant_page.h"
#include "plants/record_browsing.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

namespace {

// ---- Menu handlers ----

void MenuFirstRecordRun(int) { GoToFirstRecord(); }
void MenuPreviousRecordRun(int) { GoToPreviousRecord(); }
void MenuNextRecordRun(int) { GoToNextRecord(); }
void MenuLastRecordRun(int) { GoToLastRecord(); }
void MenuHistoryBackRun(int) { GoHistoryBack(); }
void MenuHistoryForwardRun(int) { GoHistoryForward(); }
void MenuCopyPageRun(int) { CopyPlantPageText(); }

const MenuDispatchRow kPlantMenuRows[] = {
    {MenuFirstRecord, MenuFirstRecordRun, 0},
    {MenuBack, MenuPreviousRecordRun, 0},
    {MenuNext, MenuNextRecordRun, 0},
    {MenuLastRecord, MenuLastRecordRun, 0},
    {MenuHistoryBack, MenuHistoryBackRun, 0},
    {MenuHistoryForward, MenuHistoryForwardRun, 0},
    {MenuCopyPage, MenuCopyPageRun, 0},
};

// ---- Control handlers ----

void ButtonFirstRecord(int, int) { GoToFirstRecord(); }
void ButtonPreviousRecord(int, int) { GoToPreviousRecord(); }
void ButtonNextRecord(int, int) { GoToNextRecord(); }
void ButtonLastRecord(int, int) { GoToLastRecord(); }
void ToggleRecordSet(int control, int) { SwitchRecordSet(control); }
void NoteTabEnter(int control, int) { ShowNotesTabHover(control); }
void NoteTabLeave(int control, int) { HideNotesTabHover(control); }
void NoteTabClick(int control, int) { SelectNotesTab(control); }
void NameFieldFocus(int, int) { SelectPlantNameOnFocus(); }
void NameListFocus(int control, int) { ShowNameListPopup(control); }
void FamilyFieldFocus(int, int) { ShowFamilyNotePopup(); }

// The pop-ups open only when no record is being added or edited, the focus comes from another
// control, and no pop-up is open.
int NotePopupMayOpen()
{
    return !IsEditLockHeld() && CurrentEventControl != PreviousEventControl && !runtime::IsWindow(WindowNotePopup);
}

using runtime::EventTypeFocus;
using runtime::EventTypeLeftClick;
using runtime::EventTypeMouseEnter;
using runtime::EventTypeMouseLeave;

const ControlDispatchRow kPlantControlRows[] = {
    {WindowMain, ControlDataSetAll, DispatchAnyType, ToggleRecordSet, 0},
    {WindowMain, ControlPageSetAll, DispatchAnyType, ToggleRecordSet, 0},
    {WindowMain, ControlDataSetSelected, DispatchAnyType, ToggleRecordSet, 0},
    {WindowMain, ControlPageSetSelected, DispatchAnyType, ToggleRecordSet, 0},
    {WindowMain, ControlDataSetListed, DispatchAnyType, ToggleRecordSet, 0},
    {WindowMain, ControlPageSetListed, DispatchAnyType, ToggleRecordSet, 0},
    {WindowMain, ControlDataFirst, DispatchAnyType, ButtonFirstRecord, 0},
    {WindowMain, ControlPageFirst, DispatchAnyType, ButtonFirstRecord, 0},
    {WindowMain, ControlDataPrevious, DispatchAnyType, ButtonPreviousRecord, 0},
    {WindowMain, ControlPagePrevious, DispatchAnyType, ButtonPreviousRecord, 0},
    {WindowMain, ControlDataNext, DispatchAnyType, ButtonNextRecord, 0},
    {WindowMain, ControlPageNext, DispatchAnyType, ButtonNextRecord, 0},
    {WindowMain, ControlDataLast, DispatchAnyType, ButtonLastRecord, 0},
    {WindowMain, ControlPageLast, DispatchAnyType, ButtonLastRecord, 0},
    {WindowMain, ControlDataName, EventTypeFocus, NameFieldFocus, 0},
    {WindowMain, ControlDataCommonName, EventTypeFocus, NameListFocus, 0, NotePopupMayOpen},
    {WindowMain, ControlDataSynonyms, EventTypeFocus, NameListFocus, 0, NotePopupMayOpen},
    {WindowMain, ControlDataFamily, EventTypeFocus, FamilyFieldFocus, 0, NotePopupMayOpen},
    {WindowMain, ControlNoteTab1, EventTypeMouseEnter, NoteTabEnter, 0},
    {WindowMain, ControlNoteTab1, EventTypeMouseLeave, NoteTabLeave, 0},
    {WindowMain, ControlNoteTab1, EventTypeLeftClick, NoteTabClick, 0},
    {WindowMain, ControlNoteTab2, EventTypeMouseEnter, NoteTabEnter, 0},
    {WindowMain, ControlNoteTab2, EventTypeMouseLeave, NoteTabLeave, 0},
    {WindowMain, ControlNoteTab2, EventTypeLeftClick, NoteTabClick, 0},
    {WindowMain, ControlNoteTab3, EventTypeMouseEnter, NoteTabEnter, 0},
    {WindowMain, ControlNoteTab3, EventTypeMouseLeave, NoteTabLeave, 0},
    {WindowMain, ControlNoteTab3, EventTypeLeftClick, NoteTabClick, 0},
    {WindowMain, ControlNoteTab4, EventTypeMouseEnter, NoteTabEnter, 0},
    {WindowMain, ControlNoteTab4, EventTypeMouseLeave, NoteTabLeave, 0},
    {WindowMain, ControlNoteTab4, EventTypeLeftClick, NoteTabClick, 0},
    {WindowMain, ControlNoteTab5, EventTypeMouseEnter, NoteTabEnter, 0},
    {WindowMain, ControlNoteTab5, EventTypeMouseLeave, NoteTabLeave, 0},
    {WindowMain, ControlNoteTab5, EventTypeLeftClick, NoteTabClick, 0},
};

// ---- Window handlers ----

int PlantPageIsCurrent()
{
    return SessionState.CurrentView == ViewPlantPage;
}

void RightClickOnPlantPage(int) { ShowPlantPagePopupMenu(); }

// The note pop-up's close box does not close it: the focus goes back to the plant type field.
void FocusPlantTypeField(int) { runtime::SetControlFocus(ControlDataPlantType); }

// The generic close command closes the note pop-up with its shortcuts.
void CloseNotePopupWindow(int window)
{
    runtime::RemoveAllKeyboardShortcuts(window);
    runtime::CloseWindow(window);
}

// 1 while the data view is shown with the note pop-up open.
int NotePopupOpenOnDataView()
{
    return SessionState.CurrentView == ViewDataView && runtime::IsWindow(WindowNotePopup);
}

// A click on the main window's own area closes the note pop-up and returns the focus to the
// plant type field.
void CloseNotePopupByClick(int)
{
    runtime::SetControlFocus(ControlDataPlantType);
    PreviousEventControl = 0;
    runtime::CloseWindow(WindowNotePopup);
}

const WindowDispatchRow kPlantWindowRows[] = {
    {runtime::EventKindCloseWindow, WindowNotePopup, FocusPlantTypeField},
    {runtime::EventKindRightClick, WindowMain, CloseNotePopupByClick, NotePopupOpenOnDataView},
    {runtime::EventKindLeftClick, WindowMain, CloseNotePopupByClick, NotePopupOpenOnDataView},
    {runtime::EventKindRightClick, WindowMain, RightClickOnPlantPage, PlantPageIsCurrent},
    {DispatchCloseDialog, WindowNotePopup, CloseNotePopupWindow},
};

}  // namespace

void AddPlantDispatchRows()
{
    AddMenuDispatchRows(kPlantMenuRows);
    AddControlDispatchRows(kPlantControlRows);
    AddWindowDispatchRows(kPlantWindowRows);
}
