// The commands on one entry of the active list, for the selected row of the list panel's list
// (366) or of the list-detail grid (381): duplicate, copy the name, delete, show the plant, and
// show the panel's entry in the list-detail view.
#pragma once

// Writes a copy of the selected entry (with the current time) while duplicates are allowed, and
// refills the list views; browsing the Listed set shows its current record again.
void DuplicateListEntry(int list);

// Puts the plant name of the selected row on the clipboard (an empty text without a selection).
void CopyListItemName(int list);

// Deletes the selected entry with its journal row in List_Deletes, in one transaction, and
// refills the list views. Browsing the Listed set keeps the plant on the screen: deleting the
// entry shown switches browsing to all records at that plant, deleting another keeps the entry
// shown current. A failed statement is rolled back and told once.
void DeleteListRecord(int list);

// Shows the plant of the selected row and makes the Listed set the one browsed, on the default
// view when a view other than the plant views is current. Refused with a message while a record
// is added or edited, and when the entry's plant is missing; nothing without a selected row.
void ShowPlantOfListRow(int list);

// Opens the list-detail view (or makes it current) and selects there the entry selected in the
// panel's list.
void ShowListDetailRecord();
