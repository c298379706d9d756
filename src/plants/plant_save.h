// Saving the data view's record form into Plant_Master while a plant is added or edited.
#pragma once

// Checks the name (not empty, not another plant's, a question when other plants list it as a
// synonym), offers to add a family or origin area that the lookup tables lack, and writes the
// whole row with every typed number read as one number. A new plant's row, the row's columns and
// a rename's moves of pictures, references and list entries with the journal row of the old name
// run in one transaction: when a statement fails nothing is written, one message shows the
// database's error and the form keeps what was typed. The write lock of the main file is taken
// before the save reads anything, so while another program holds the file the save waits for it
// once and fails there with one message. Returns 1 when the record was written, 0
// when the save was refused, cancelled or failed (the form is then left as it is).
int SavePlantRecord();
