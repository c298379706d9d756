// Editing services of text fields, editors, spins and editable combo boxes: selection, caret,
// wrapped line count, tab stops and the read-only form. Positions count characters (code points).
#pragma once

#include <string>
#include <vector>

namespace runtime {

// Start and end of the selection; with nothing selected both are the caret position. -1 for a
// control that holds no editable text.
int GetTextSelectionStart(int control);
int GetTextSelectionEnd(int control);

// Selects from `start` to `end` (-1: to the end of the text); (0, -1) selects all.
void SetTextSelection(int control, int start, int end);

// Puts the caret at `position` with nothing selected.
void SetTextCaret(int control, int position);

// Number of lines of the text as wrapped at the control's present width (text fields and editors).
int CountTextLines(int control);

// Tab stops of an editor, in dialog units (4 to an average character width), one after another.
void SetTextTabStops(int control, const std::vector<int>& dialogUnits);

// Makes a text field or editor read-only (1) or editable (0), keeping its number, text, position,
// size, font, colours and tooltip.
void SetTextReadOnly(int control, int readOnly);

}  // namespace runtime
