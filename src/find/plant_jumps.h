// What the finder and the results list share when they show a plant: the edit lock's refusal
// and the choice of the record view afterwards.
#pragma once

// 1 when a plant or picture record is being added or edited: the user is told (the find lock
// message, with a warning icon) and the jump must not happen; else 0.
int RefuseJumpUnderEditLock();

// When the current view is neither the plant page nor the data view, makes the view named by
// the DefaultTab setting current.
void SelectDefaultRecordView();
