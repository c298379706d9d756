// Window 7, the free-text search options (see free_text_window.h).
#include "find/free_text_window.h"

#include <string>

#include "find/find_conditions.h"
#include "find/find_numbers.h"
#include "find/find_state.h"
#include "frame/control_helpers.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/shortcuts.h"
#include "runtime/text_fields.h"
#include "runtime/windows.h"

namespace {

constexpr int WindowWidth = 450;
constexpr int WindowHeight = 230;
// The window opens 80 to the left of the mouse and 18 below it: with the mouse at 500, 300 its
// corner is at 420, 318.
constexpr int MouseOffsetX = -80;
constexpr int MouseOffsetY = 18;

// The note boxes and their columns, in box order.
struct NoteBox {
    int control;
    const char* key;
    const char* column;
};
// The order counts twice: CreateFreeTextControls places the boxes in it, and
// BuildFreeTextCondition collects the ticked columns in it. `key` finds the label in the language
// table, while `column` goes into the search options.
const NoteBox kNoteBoxes[] = {
    {ControlFreeTextDescription, "PlantDesc", "description"},
    {ControlFreeTextCultivation, "cultivation", "cultivation"},
    {ControlFreeTextPropagation, "propagation", "propagation"},
    {ControlFreeTextDesignUse, "designanduse", "design_note"},
    {ControlFreeTextOtherNotes, "other notes", "user_note"},
};

// Ticks the description box and unticks the other note boxes.
void TickDescriptionOnly()
{
    for (const NoteBox& box : kNoteBoxes)
        runtime::SetControlState(box.control, box.control == ControlFreeTextDescription ? 1 : 0);
}

// The controls of window 7.
void CreateFreeTextControls()
{
    runtime::CreateText(runtime::FreeNumber, 10, 8, 430, 16, LookupText("PM", "FreeTxt-1"));
    runtime::CreateTextField(ControlFreeTextText, 10, 26, 430, 24, "");
    runtime::CreateFrame(ControlFreeTextFrame, 10, 56, 140, 62, "");
    runtime::CreateOption(ControlFreeTextAllWords, 20, 70, 120, 18, LookupText("PM", "FreeTextAll"));
    runtime::CreateOption(ControlFreeTextAnyWord, 20, 92, 120, 18, LookupText("PM", "FreeTextAny"));
    runtime::CreateText(runtime::FreeNumber, 170, 58, 270, 16, LookupText("PM", "FreeTxt-2"));
    int y = 76;
    for (const NoteBox& box : kNoteBoxes) {
        // The side is chosen by control number, so numbers up to ControlFreeTextPropagation stand
        // on the left. y goes 76, 96, 116, then restarts at 76 after the propagation box for the
        // two boxes on the right. A new or renumbered box must fit both tests.
        const int x = box.control <= ControlFreeTextPropagation ? 170 : 310;
        runtime::CreateCheckBox(box.control, x, y, 130, 18, LookupText("PM", box.key));
        y = box.control == ControlFreeTextPropagation ? 76 : y + 20;
    }
    runtime::CreateText(ControlFreeTextHint, 10, 146, 430, 30,
                        LookupText("PM", "FreeTxt-3") + "\r\n" + LookupText("PM", "FreeTxt-4"));
    runtime::SetControlFont(ControlFreeTextHint, FontArial7);
    runtime::CreateButton(ControlFreeTextClear, 10, 190, 90, 28, LookupText("Btn", "Clear"));
    runtime::CreateButton(ControlFreeTextCancel, 250, 190, 90, 28, LookupText("Btn", "Cancel"));
    runtime::CreateButton(ControlFreeTextOK, 350, 190, 90, 28, LookupText("Btn", "OK"), runtime::ButtonDefault);
}

// Enables the main window again and closes window 7.
void CloseFreeTextWindow()
{
    runtime::RemoveAllKeyboardShortcuts(WindowFreeTextOptions);
    // Undoes the disabling done by OpenFreeTextOptionsWindow, so every way of closing window 7 has
    // to come through here. The main window is enabled first because a disabled window cannot take
    // the focus when window 7 goes.
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(WindowFreeTextOptions);
}

}  // namespace

void OpenFreeTextOptionsWindow()
{
    // A second request leaves the open window, and what was typed in it, as it is.
    if (runtime::IsWindow(WindowFreeTextOptions))
        return;
    const int x = runtime::DesktopMouseX() + MouseOffsetX;
    const int y = runtime::DesktopMouseY() + MouseOffsetY;
    if (!runtime::OpenWindow(WindowFreeTextOptions, x, y, WindowWidth, WindowHeight, LookupText("PM", "FreeTextOptions"),
                             runtime::WindowSystemMenu, WindowMain))
        return;
    // The current control list is put back after the controls are made, so that controls created
    // later do not land in window 7.
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowFreeTextOptions);
    CreateFreeTextControls();
    runtime::SetControlList(list);
    const std::string text = runtime::GetControlText(ControlSelectFreeText);
    FindState.FreeTextBefore = text;
    runtime::SetControlText(ControlFreeTextText, text);
    runtime::SetControlFont(ControlFreeTextText, FontTahoma10);
    // Only the text carries over from the view. The word choice and the ticks start afresh at each
    // opening, so OK rebuilds the condition from these defaults unless the user changes them.
    runtime::SetControlState(ControlFreeTextAllWords, 1);
    TickDescriptionOnly();
    runtime::SetControlFocus(ControlFreeTextText);
    runtime::SetTextSelection(ControlFreeTextText, 0, -1);
    // Return reaches BuildFreeTextCondition through the menu row of MenuFreeTextSearch, the same
    // function as the OK button.
    runtime::AddKeyboardShortcut(WindowFreeTextOptions, runtime::KeyReturn, MenuFreeTextSearch);
    runtime::AddKeyboardShortcut(WindowFreeTextOptions, runtime::KeyF1, MenuContextHelp);
    // Done last, after the early returns, so a window that fails to open never leaves the main
    // window disabled.
    runtime::DisableWindow(WindowMain, 1);
}

void BuildFreeTextCondition()
{
    if (!runtime::IsWindow(WindowFreeTextOptions))
        return;
    FreeTextOptions options;
    options.text = runtime::GetControlText(ControlFreeTextText);
    options.anyWord = IsControlChecked(ControlFreeTextAnyWord);
    for (const NoteBox& box : kNoteBoxes)
        if (IsControlChecked(box.control))
            options.columns.push_back(box.column);
    // This is the overload that takes the options, not a recursion. BuildSelectorCondition later
    // adds the stored text in brackets when it is not empty.
    FindState.FreeTextCondition = BuildFreeTextCondition(options);
    // Text and condition are emptied together, so the view's field never shows words that the
    // selector would not search for.
    FindState.FreeTextText = FindState.FreeTextCondition.empty() ? "" : platform::TrimBlanks(options.text);
    runtime::SetControlText(ControlSelectFreeText, FindState.FreeTextText);
    CloseFreeTextWindow();
}

// FindState is left alone: the condition in force lasts until OK, and Cancel after Clear brings
// its text back.
void ClearFreeTextOptions()
{
    runtime::SetControlText(ControlFreeTextText, "");
    runtime::SetControlText(ControlSelectFreeText, "");
    TickDescriptionOnly();
}

void CopyFreeTextToField()
{
    runtime::SetControlText(ControlSelectFreeText, runtime::GetControlText(ControlFreeTextText));
}

void CancelFreeTextOptions()
{
    if (!runtime::IsWindow(WindowFreeTextOptions))
        return;
    // Takes back what CopyFreeTextToField showed while typing: with a condition built from "fern",
    // typing "moss" and cancelling shows "fern" again.
    runtime::SetControlText(ControlSelectFreeText, FindState.FreeTextText);
    CloseFreeTextWindow();
}
