// The deletions journal window (window 4): the journals of deleted plants, pictures and list
// entries, one at a time under a tab bar, with removal of single rows and Clear All Logs.
#pragma once

// Opens the journal window beside the main window (which stays usable) with the plant journal
// shown, or brings it to the front when it is open. Nothing happens when it cannot be opened.
void OpenDeletesLogWindow();

// Fills list `list` (718 to 720) from the journal `table`, oldest deletion first, each row
// carrying its journal row number; an empty journal shows one empty row with none.
void FillDeletesJournalList(int list, const char* table);

// Shows the list of the tab that is now current and hides the other two.
void ShowDeletesLogTab();

// Removes the journal row selected in the list of the current tab and selects the row now at
// its place (the one before it when it was the last). Nothing happens without a selected row.
void RemoveDeletesLogRecord();

// Empties the three journals without a question and refills the three lists.
void ClearDeletesLogs();

// Shows the pop-up menu of the lists, its item usable only while a row of the shown list is
// selected.
void ShowDeletesLogPopupMenu();

// Fits the tab bar, the lists and the buttons to the journal window's inner size; nothing while
// the journal window itself is minimised.
void ResizeDeletesLogWindowContent();

// The Close button and the close box: the window's size callback is unbound and it closes.
void CloseDeletesLogWindow();

// The rows of the journal window in the menu, control and window dispatch.
void AddDeletesLogWindowRows();
