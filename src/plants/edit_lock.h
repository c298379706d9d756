// The edit lock: while a plant or picture record is being added or edited, the save/delete button
// of the button panel shows its save face. Browsing and the jumps to a plant test it.
#pragma once

// 1 while the save/delete button shows the save face, else 0.
int IsEditLockHeld();
