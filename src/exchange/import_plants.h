// The import steps that change the plant records of the open database from a source main
// database open as the import source connection.
#pragma once

// Removes the own plant rows that the source's journal PM_Deletes records as deleted: a journal
// row deletes the own row of the same name only while its release number and date are the ones
// the journal recorded. One transaction; adds to ImportCounts.PlantDeleteRows once it committed.
// A source without the journal deletes nothing and shows nothing; a journal that lacks columns
// or a deletion that fails is told to the user and nothing is deleted.
void ApplyImportedPlantDeletions();

// Applies the deletions first when the job applies the journals, then adds the source's plant
// rows that the open database lacks and updates the others under `mode` (lookup ids translated
// through the id maps). One transaction. Returns 1 when every source row was handled (also when
// the source has no plant table), 0 when the user answered Cancel, the source's plant table lacks
// columns, or a write failed (the user is told; nothing of the step stays).
int ImportPlantRecords(int mode);
