// Tooltips: the plain tooltip text of a control, and numbered tooltip objects over a control
// with their own pop-down delay and maximum width. Texts show "&" as it is.
#pragma once

#include <string>

#include "runtime/numbers.h"

namespace runtime {

// The control's tooltip text ("" removes it).
void SetControlToolTip(int control, const std::string& text);
std::string GetControlToolTip(int control);

// Makes tooltip `tooltip` (a number or FreeNumber) over the whole of `control`, showing `text`
// (lines split by "\r\n" or "\n"), wrapped at `maxWidth` pixels (0: only at its line breaks),
// popping down after `popDownMs` milliseconds. It replaces the control's plain tooltip while it
// exists. Returns 1 (or the new number), or 0 when the control is missing.
int CreateToolTip(int tooltip, int control, const std::string& text, int maxWidth, int popDownMs);

// Frees it (freeing its control frees it too); IsToolTip is 1 while it exists.
void FreeToolTip(int tooltip);
int IsToolTip(int tooltip);

// The control a tooltip lies over, or -1.
int ToolTipControl(int tooltip);

}  // namespace runtime
