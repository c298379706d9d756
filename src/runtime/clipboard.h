// The system clipboard's text, and cut, copy, paste and select-all on the focused control.
#pragma once

#include <string>

namespace runtime {

// Replaces the clipboard's content with `text`.
void SetClipboardText(const std::string& text);

// The clipboard's text, or "" when it holds none.
std::string GetClipboardText();

// Emptying the clipboard and its pictures: ClearClipboard, SetClipboardImage, GetClipboardImage
// (images.h).

// Cut, copy, paste and select all in the focused text field, editor, spin or editable combo box.
// Each returns 1 when a control took the command, else 0.
int CutFocusedControl();
int CopyFocusedControl();
int PasteFocusedControl();
int SelectAllFocusedControl();

}  // namespace runtime
