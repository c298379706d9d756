// The history of the plants looked at, newest first (PlantHistory, PlantHistoryPosition), with the
// HistoryBack and HistoryForward commands. Moving through the history browses the all-records
// set. Loading and saving the history lives with the main database opening (frame).
#pragma once

// Records the plant at the current set's position as the newest entry, unless it already is;
// the history position goes back to the newest entry. Enables HistoryBack once an older entry
// exists and disables HistoryForward (menu items and toolbar buttons).
void PushPlantHistory();

// Shows the next older (GoHistoryBack) or newer (GoHistoryForward) plant of the history in the
// all-records set, skipping entries whose plant this file no longer holds, and sets the two
// commands' states. Nothing happens under the edit lock or at the end of the history.
void GoHistoryBack();
void GoHistoryForward();

// Enables (1) or disables (0) a history command: its item in the menu bar of the main window and
// its toolbar button.
void SetHistoryCommandEnabled(int menuEvent, int enabled);
