// Keeping the visited-plants history (PlantHistory) in the table PM_History of the main database:
// loaded when the main database is opened, saved once at exit.
#pragma once

// Reads the saved history of DbMain into PlantHistory entries 0, 1, 2 … (at most 200). A file
// without PM_History leaves the history as it is. Nothing is shown.
void LoadPlantHistory();

// Writes PlantHistory entries 0 to 200 into a new PM_History table of DbMain in one transaction.
// Returns 1 when it was saved, 0 when any statement or the commit failed (DatabaseErrorText of
// DbMain tells why); a failed save is rolled back and leaves the previous table (or none). Nothing
// is shown: the caller reports it.
int SavePlantHistory();
