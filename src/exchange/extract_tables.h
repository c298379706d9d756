// The copy steps of an extract that write the lookup tables, the plant records of the selection
// and their references into the extract file.
#pragma once

// Copies the rows of the six lookup tables that are not deleted, keeping their ids, names
// trimmed; missing numbers stay missing. Counts the rows written. Returns 1.
int ExtractLookupTables();

// Copies the plant records of the selection, each once, in the order of their sort names, as new
// rows of the extract file. Returns 1 when it ran, 0 when the selection names no list (nothing is
// written then).
int ExtractPlantRecords();

// Copies the references of the selection, keeping their counters. A reference query that cannot
// run gives up the extract.
void ExtractReferences();
