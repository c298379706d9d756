// The manage-lists window (window 10): choosing or creating the active list in both its forms,
// and in the manage form renaming, copying and deleting lists.
#pragma once

#include <string>

// Opens the window in its new-list form (`newListForm` 1) or its manage form (0), with the lists
// in its combos and the active list chosen; the main window is disabled while it is open.
void OpenManageListsWindow(int newListForm);

// The two forms for the buttons of the list panel.
void OpenNewListWindow();
void OpenManageListsForm();

// OK: makes the chosen or typed list the active list (a new name creates an empty list) and
// shows the panel; the none entry drops the active list. An empty name is refused with a message.
void ApplyChosenList();

// Renames the list chosen in the lower combo to the typed new name, both tables in one
// transaction that is rolled back when a statement fails. A name already used is refused.
void RenamePlantList();

// Copies the list chosen in the lower combo to a new list of the typed name, with the names only
// or with all entry data, in one transaction. A name already used is refused.
void CopyPlantList();

// Deletes the list named in the upper combo with all its entries and one journal row for the
// whole list, in one transaction; deleting the active list drops it.
void DeletePlantList();

// Closes the window and enables the main window.
void CloseManageListsWindow();

// A list name typed for a rename or a copy: trimmed, each run of two blanks made one in a single
// pass from the left.
std::string TidyNewListName(const std::string& typed);
