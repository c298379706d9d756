// The input of a tab bar: hover, clicks on tabs, arrows, popup, close and check boxes, the wheel,
// dragging tabs to another place, middle and double clicks and in-place renaming, and the events
// the bar posts about them. Works on the record and one raw input event at a time.
#pragma once

#include <cstdint>

#include "tabbar/tabbar_records.h"

// Kinds of raw input on a bar's canvas.
constexpr int TabBarInputOther = 0;
constexpr int TabBarInputMouseMove = 1;
constexpr int TabBarInputMouseLeave = 2;
constexpr int TabBarInputLeftDown = 3;
constexpr int TabBarInputLeftUp = 4;
constexpr int TabBarInputMiddleDown = 5;
constexpr int TabBarInputMiddleUp = 6;
constexpr int TabBarInputDoubleClick = 7;
constexpr int TabBarInputWheel = 8;
constexpr int TabBarInputKeyDown = 9;
constexpr int TabBarInputCharacter = 10;
constexpr int TabBarInputFocusLost = 11;

// One raw input event: the mouse position on the canvas, the wheel notches (positive away from
// the user), the key code and modifier bits of the runtime (keys.h), the typed character as a
// code point, and whether the left button is held.
struct TabBarInput {
    int Kind = TabBarInputOther;
    int MouseX = 0;
    int MouseY = 0;
    int WheelDelta = 0;
    int Key = 0;
    int Modifiers = 0;
    int Character = 0;
    bool LeftHeld = false;
};

// Interprets one raw event: hover, arrows, wheel, popup, close and check boxes, clicks,
// multi-select, middle clicks, double clicks, renaming and dragging; posts what the user did.
void ExamineTabBarInput(TabBarRecord& record, const TabBarInput& input);

// The renaming part of the input: caret, selection, typing, keys and the clipboard.
void HandleTabBarTextEdit(TabBarRecord& record, const TabBarInput& input);

// 1 when the mouse position of the event lies in the box (a negative width or height puts the
// box left of x or above y), else 0.
int IsMouseInTabBarBox(const TabBarRecord& record, int x, int y, int width, int height);

// A raw event as the bar's handler takes it: when the canvas can be drawn on, examines it, lays
// the bar out and draws it; otherwise drops it. Returns 1 when it was handled.
int ProcessTabBarRawInput(TabBarRecord& record, const TabBarInput& input);

// One of the bar's own events fetched from the queue: records its data as the event item;
// scroll and update events lay the bar out and draw it.
void ProcessTabBarCustomEvent(TabBarRecord& record, int type, std::int64_t data);

// Lays the bar out and draws it when the canvas can be drawn on. Returns 0.
int RedrawTabBar(TabBarRecord& record);
