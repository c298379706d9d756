// The copy steps of an extract that write all plant lists and the three deletion journals into
// the extract file, whatever plants the selection holds.
#pragma once

// Copies every list name and every list entry (keeping its counter); counts the entries
// written. Returns 1.
int ExtractCopyPlantLists();

// Copies the journals of deleted plants, pictures and list entries (with the rows that record a
// whole deleted list); the rows get new row numbers. Counts the rows written. Returns 1.
int ExtractCopyDeleteLogs();
