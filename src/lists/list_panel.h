// The plant-list panel of the side panel and the active list: showing, filling, laying out and
// closing the panel, the chooser that switches the active list, the pop-up menus of the list
// views and the duplicates switch. The panel's controls are made hidden by the main window.
#pragma once

#include <cstdint>

// Shows the panel for the active list, closing the lookup-maintenance panel that covers it (through
// its close icon's operation) first. Without an active list, tells the user and opens the manage-lists
// window instead (its new-list form when no list exists). Browsing leaves the Listed set first,
// a pending plant is added, the panel and an open list-detail view are filled, the export command
// is enabled and the Listed toggles follow the number of listed plants.
void ShowListPanel();

// Refills the panel's list from the database with every entry of the active list (an entry whose
// plant is missing is shown greyed and is not browsable), the Listed record set with the entries
// whose plant exists and the count text. The Listed position stays on the same entry when it is
// still listed. A failed query leaves the panel and the Listed set empty and the count at 0.
void FillListPanel();

// Brings the panel's list, the Listed set and the count text to what FillListPanel would show
// (no row selected, the list at its top) without reading the whole list again, when the rows shown
// are those of the last fill with only entries added since by this program: their rows are put in
// at their places. Returns 1 when done, 0 when the panel must be refilled instead.
int UpdateKeptListPanel();

// The places of the panel's controls for a side panel `width` x `height`, with the thumbnail strip
// `stripWidth` wide standing at its left (0 when it does not).
struct ListPanelLayout {
    int x = 0, width = 0, height = 0;
    int buttonRows = 1;                 // 1, 2 or 3 rows of buttons
    int newX = 0, newY = 0;             // button 361
    int detailX = 0, detailY = 0;       // button 362
    int manageY = 0;                    // button 360 (x stays 0)
    int countY = 0;                     // count text 365
    int listWidth = 0, listHeight = 0;  // lists 366 and 367
    int titleWidth = 0;                 // texts 363 and 364
    int closeX = 0;                     // close icon 359
};
ListPanelLayout PlanListPanelLayout(int width, int height, int stripWidth);

// Places the panel's controls for the side panel's size; the panel is shown again only while it
// is meant to be shown and the lookup-maintenance panel does not cover it.
void LayoutListPanel();

// Hides the panel (its close icon): browsing leaves the Listed set and its toggles give way to
// their text buttons; the active list and the panel's rows stay.
void CloseListPanel();

// Opens the list chooser over the panel, or closes it when it is open. It opens only when there
// are at least two lists to choose from.
void ShowListChooser();

// Closes the list chooser (nothing happens when it is closed).
void HideListChooser();

// Takes the chooser's selected row as the active list and shows it; the two added rows and the
// active list itself only close the chooser.
void ChooseActiveList();

// The pop-up menu of the panel's list at the mouse, its row commands disabled without a selected
// row.
void ShowListPanelPopupMenu();

// The pop-up menu of the list-detail grid at the mouse.
void ShowListDetailPopupMenu();

// Builds the pop-up menus of the panel's list and of the list-detail grid anew: the duplicate
// items only while duplicates are allowed, the duplicates switch checked while they are.
void CreateListPopupMenus();

// Switches duplicates in lists on or off, writes the switch to the settings file (when it opens)
// and rebuilds the pop-up menus.
void ToggleAllowListDuplicates();

// Selects the entry of Listed position `position` in the panel's list and, while the list-detail
// view is open, in its grid; the rows are found by the entry's Counter.
void SelectListedEntry(std::int64_t position);

// The Listed position of the entry shown in `row` of `list` (366 or 381), or -1 when the row does
// not exist or its plant is missing.
std::int64_t ListedPositionOfRow(int list, int row);

// The row of `list` (366 or 381) that shows the entry `counter`, or -1.
int FindListRowOfEntry(int list, std::int64_t counter);

// Shows the Listed toggles of the plant page and the data view when the Listed set has a record,
// else their disabled text buttons.
void ShowListedToggles();

// Drops the active list: browsing leaves the Listed set, the list-detail view closes, the Listed
// set is emptied and the panel is ended as its close icon does. The control row is not written.
void DropActiveList();

// Browsing leaves the Listed set for all records when it is current (the plant shown stays).
void LeaveListedSet();

// 1 while the panel is meant to be shown (the lookup panel may cover it for a while), else 0.
int IsListPanelShown();
