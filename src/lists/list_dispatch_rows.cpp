// The rows of the plant lists in the dispatch tables of the event loop: the list commands of the
// menus and pop-up menus, the list panel's controls, the manage-lists window and the list entry
// window.
#include "lists/list_dispatch_rows.h"

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/window_numbers.h"
#include "lists/list_adding.h"
#include "lists/list_detail_view.h"
#include "lists/list_entries.h"
#include "lists/list_entry_window.h"
#include "lists/list_export_window.h"
#include "lists/list_import_window.h"
#include "lists/list_panel.h"
#include "lists/lists_numbers.h"
#include "lists/manage_lists_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/events.h"

namespace {

using runtime::EventTypeChange;
using runtime::EventTypeLeftClick;
using runtime::EventTypeLeftDoubleClick;
using runtime::EventTypeMouseEnter;
using runtime::EventTypeRightClick;

// The third value tells apart commands that share a handler. MenuListDelete and MenuDetailDelete
// both name DeleteListRecord, one with the panel's list and the other with the detail grid;
// MenuChooseList and MenuNewList both open the manage-lists window, with 0 and 1. A wrong control
// here would point a command at the other list.
const MenuDispatchRow kListMenuRows[] = {
    {MenuShowList, ShowListPanel, 0},
    {MenuAddtoList, AddViewedPlantToList, 0},
    {MenuChooseList, OpenManageListsWindow, 0},
    {MenuNewList, OpenManageListsWindow, 1},
    {MenuAllowDup, ToggleAllowListDuplicates, 0},
    {MenuListChooserEscape, ShowListChooser, 0},
    {MenuListShowPlant, ShowPlantOfListRow, ControlListPlants},
    {MenuListDetailRec, ShowListDetailRecord, 0},
    {MenuListDuplicate, DuplicateListEntry, ControlListPlants},
    {MenuListDelete, DeleteListRecord, ControlListPlants},
    {MenuListCopyName, CopyListItemName, ControlListPlants},
    {MenuDetailShowPlant, ShowPlantOfListRow, ControlListDetailList},
    {MenuEditListRecord, OpenListEntryWindow, 0},
    {MenuDetailDuplicate, DuplicateListEntry, ControlListDetailList},
    {MenuDetailDelete, DeleteListRecord, ControlListDetailList},
    {MenuDetailCopyName, CopyListItemName, ControlListDetailList},
};

// Buttons take any event type, while the lists and the chooser are matched by type, so that a
// double click shows the plant and a right click opens the pop-up menu. The chooser has two rows
// with the same handler, so a change and a left click both reach ChooseActiveList. The chooser
// itself is opened by the mouse entering its icon, without a click.
const ControlDispatchRow kListControlRows[] = {
    {WindowMain, ControlButtonAddToList, DispatchAnyType, AddViewedPlantToList, 0},
    {WindowMain, ControlButtonPlantList, DispatchAnyType, ShowListPanel, 0},
    {WindowMain, ControlListManage, DispatchAnyType, OpenManageListsForm, 0},
    {WindowMain, ControlListNew, DispatchAnyType, OpenNewListWindow, 0},
    {WindowMain, ControlListDetail, DispatchAnyType, OpenListDetailTab, 0},
    {WindowMain, ControlListChooseIcon, EventTypeMouseEnter, ShowListChooser, 0},
    {WindowMain, ControlListChooser, EventTypeChange, ChooseActiveList, 0},
    {WindowMain, ControlListChooser, EventTypeLeftClick, ChooseActiveList, 0},
    {WindowMain, ControlListPlants, EventTypeLeftDoubleClick, ShowPlantOfListRow, 0},
    {WindowMain, ControlListPlants, EventTypeRightClick, ShowListPanelPopupMenu, 0},
    {WindowMain, ControlListDetailList, EventTypeLeftDoubleClick, ShowPlantOfListRow, 0},
    {WindowMain, ControlListDetailList, EventTypeRightClick, ShowListDetailPopupMenu, 0},
    {WindowManageLists, ControlManageListsOK, DispatchAnyType, ApplyChosenList, 0},
    {WindowManageLists, ControlManageListsClose, DispatchAnyType, CloseManageListsWindow, 0},
    {WindowManageLists, ControlManageListsRename, DispatchAnyType, RenamePlantList, 0},
    {WindowManageLists, ControlManageListsCopy, DispatchAnyType, CopyPlantList, 0},
    {WindowManageLists, ControlManageListsDelete, DispatchAnyType, DeletePlantList, 0},
    {WindowPlantListEdit, ControlListEntrySave, DispatchAnyType, SavePlantListEntry, 0},
    {WindowPlantListEdit, ControlListEntryCancel, DispatchAnyType, CloseListEntryWindow, 0},
};

// Closing a window runs the same handler as its Close or Cancel button, so both ways out share one
// path. The list entry window has a second row, for DispatchCloseDialog, which the manage-lists
// window does not have.
const WindowDispatchRow kListWindowRows[] = {
    {runtime::EventKindCloseWindow, WindowManageLists, CloseManageListsWindow},
    {runtime::EventKindCloseWindow, WindowPlantListEdit, CloseListEntryWindow},
    {DispatchCloseDialog, WindowPlantListEdit, CloseListEntryWindow},
};

}  // namespace

void AddListDispatchRows()
{
    // The tables are passed as whole arrays without a separate count, so a row added above needs
    // no change here. They have static storage and outlive this call.
    AddMenuDispatchRows(kListMenuRows);
    AddControlDispatchRows(kListControlRows);
    AddWindowDispatchRows(kListWindowRows);
    // The export and import windows add their own rows, so a control of theirs belongs in those
    // functions and not in the tables above.
    AddExportListDispatchRows();
    AddImportListDispatchRows();
}
