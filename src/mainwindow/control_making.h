// Small creation helpers shared by the view builders of the main window: a control made with its
// font and colours in one call. Each returns what the runtime's creation call returned.
#pragma once

#include <string>

#include "runtime/numbers.h"

// A static text with `font` (-1: the window's default font) and colours (runtime::DefaultColour:
// not set).
int MakeLabel(int control, int x, int y, int w, int h, const std::string& text, int font = -1,
              int front = runtime::DefaultColour, int back = runtime::DefaultColour, int flags = 0);

// A single-line text field (editor with runtime::FieldMultiLine in `flags`) with its font and
// colours.
int MakeField(int control, int x, int y, int w, int h, int flags, int font = -1,
              int front = runtime::DefaultColour, int back = runtime::DefaultColour);

// A combo box with its font, hidden when `hidden` is set.
int MakeCombo(int control, int w, int h, int flags, int font, bool hidden);

// A numeric spin of range `minimum` to `maximum` with its font (-1: default), hidden when
// `hidden` is set.
int MakeSpin(int control, int w, int h, int minimum, int maximum, int font, bool hidden);

// A record-set toggle: a 70 x 20 toggle image button with its normal and pressed faces, hidden
// when `hidden` is set (the layout places it).
int MakeRecordSetToggle(int control, int normal, int pressed, bool hidden);

// The disabled 70 x 20 toggle text button (text `key` of group `Btn`, Small Fonts) that stands in
// for a record set that is empty.
int MakeRecordSetTextButton(int control, const char* key);

// The text `key` of group `PM` with its first character in upper case.
std::string UpperFirstPM(const char* key);
