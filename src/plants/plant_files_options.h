// What the plant records do when the database files close and open again (a switch or a
// compaction) and when the options window applies its options.
#pragma once

#include "frame/subsystem.h"

// Asked before the files close: while a record is added or edited the user is told (`FindLock`)
// and 0 keeps the files open; otherwise 1.
int RefuseFilesCloseWhileEditing();

// Before the files close: browsing leaves the Selected or Listed set for All (as the All toggle
// does), both sets are emptied, and a compaction also empties the record form.
void LeavePlantSetsBeforeFilesClose(int reason);

// After the files opened again: browsing starts on the new files (the control row's plant, else
// the first).
void RestartBrowsingAfterFilesOpen(int reason);

// The options taken: the conversion tooltips of the data view's height and width follow
// `ConvTips`, and a new data background colour repaints what is drawn in it.
void ApplyPlantOptions(int stage, const OptionChanges& changes);
