// The plant records' plug-in record: their dispatch rows, the plant page and data view with their
// tabs, the start of record browsing, the note pop-up's closing rules and the quit question while
// a record is edited.
#pragma once

#include "frame/subsystem.h"

// Asks whether to quit while a record is being added or edited. Returns 1 to go on (also when no
// record is edited), 0 when the user keeps the program.
int ConfirmQuitWhileEditing();

// 1 when an event of `control` and `eventType` in the main window leaves the note pop-up open:
// mouse enter, leave and move, and events of the pop-up's owner, the main tab bar and a note tab.
int KeepsNotePopupOpen(int control, int eventType);

extern const Subsystem PlantsSubsystem;
