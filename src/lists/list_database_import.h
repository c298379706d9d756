// The database source of the plant-list import window: inspecting another database file for its
// lists, following the chosen source list with the target, and copying one list or all lists into
// the main database. The source is opened as the import-source connection only while it is
// inspected and read, for reading only: its bytes (a kind stamp too) stay as they were.
#pragma once

#include <string>

// Inspects the file named in the source field: it is usable when it opens and holds a Plant_List
// table with the columns that the import reads, and its columns and list names can be read whole. A usable file fills the source list combo (the
// all-lists item, then its lists), enables it, disables the target part and enables Import Now;
// otherwise the user is told with the path and the field is emptied.
void InspectListImportDatabase();

// A change of the source list combo: the all-lists item disables the target part; a single list
// chooses the target list of the same name (adding that name when the main database lacks it),
// enables the target part and hides the counts.
void SyncImportTargetList();

// Copies the chosen source list into the target list, or every list under its own name, in one
// transaction with the duplicate rule and the placeholders. Numbers are copied as stored. A source
// that cannot be opened or read is told. Then the counts are shown.
void ImportListFromDatabase();
