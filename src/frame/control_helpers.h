// Small helpers over numbered controls and texts shared by many windows: visibility and state
// tests, combo selection by text, tooltips, the editable and read-only forms of a text field,
// z-order, tab stops, the numeric-text test with its input guard, first-letter case changes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// The tooltip text last given to a control by the unit-conversion code, keyed by the control
// number in decimal, so that a control made again gets its tooltip back.
extern std::map<std::string, std::string> ControlTips;

// 1 when the control and every parent up to its window are shown, else 0.
int IsControlVisible(int control);

// 1 when the control's state is exactly 1 (a ticked check box, a chosen option), else 0.
int IsControlChecked(int control);

// Ticks the check box when `flag` is not 0, else clears it.
void SetCheckBoxState(int control, int flag);

// Sets the control's state to its own state again (an image control repaints with its image).
void RefreshControlState(int control);

// Clears the combo's selection, then selects the first item whose text equals `text` exactly
// (letter case counts). Returns 1 when one was selected, 0 otherwise (nothing selected).
int SelectComboItemByText(int control, const std::string& text);

// The remembered tooltip text of `control` (ControlTips), or "".
std::string GetControlTipText(int control);

// Makes a tooltip over `control` showing `text`, popping down after 32 seconds, wrapped at
// `maxWidth` pixels (0: lines of a text with "\r\n" are shown as they are). Returns the tooltip's
// number, which the caller frees with runtime::FreeToolTip; 0 when the control is missing.
int CreateControlToolTip(int control, const std::string& text, int maxWidth);

// Makes the text field editable (flag not 0) or read-only, keeping its text, position, size and
// font; a read-only field takes the data background colour, an editable one the default colours;
// the remembered tooltip text (ControlTips) is put back on it.
void SetStringControlEditable(int control, int editable);

// Puts the control below its siblings when `position` is negative, otherwise above them.
void SetControlZOrder(int control, int position);

// Sets the tab stops of a multi-line field from comma-separated numbers of average character
// widths (a field that is not a number reads as 0).
void SetEditorTabStops(int control, const std::string& list);

// 1 when `text`, without blanks and without the locale's thousands and decimal separators, holds
// only the characters + , - . / and digits (also when nothing remains), else 0.
int IsNumericText(const std::string& text);

// Run after a change of a number field: when its text is not numeric, shows "Entered value must be
// Numeric!" and removes the character before the caret, leaving the caret where it was typed.
void RejectNonNumericInput(int control);

// Refuses the character just typed into `control`: shows "Entered value must be Numeric!" and
// removes the character before the caret, leaving the caret where it was typed.
void RefuseTypedCharacter(int control);

// `text` with its first character in upper or lower case; "" stays "".
std::string UppercaseFirstChar(const std::string& text);
std::string LowercaseFirstChar(const std::string& text);
