// The free-text options window (window 7): the text searched in the note columns, the choice of
// all words or any word and the note columns searched. OK turns them into the free-text
// condition of the selector; the read-only field of the select plants view shows its text.
#pragma once

// Opens window 7 near the mouse with the text of the view's free-text field, all words chosen
// and only the description ticked, and disables the main window.
void OpenFreeTextOptionsWindow();

// OK or Return: builds the free-text condition from the window, shows its text in the view's
// field (empty when no note column is ticked, since nothing is searched then), and closes.
void BuildFreeTextCondition();

// Clear: empties the window's text and the view's field, ticks only the description.
void ClearFreeTextOptions();

// A change of the window's text shows it in the view's field at once.
void CopyFreeTextToField();

// Cancel, and the close box: the view's field shows again the text of the condition in force,
// and the window closes.
void CancelFreeTextOptions();
