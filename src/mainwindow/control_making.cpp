/*
 * Creates one control per call with the runtime and then applies font, colours, hiding or
 * disabling to it. The label, field, combo and spin makers share one styling step, while the two
 * record-set makers set their own picture or font. The creation result is kept and returned
 * untouched; the later steps go by the `control` number passed in, so that number must be the one
 * the new control is known by.
 */
#include "mainwindow/control_making.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"

namespace {

// Gives a new control its font and colours.
void Style(int control, int font, int front, int back)
{
    // Any negative font and the value DefaultColour mean no call at all, so the control keeps what
    // it was created with.
    if (font >= 0)
        runtime::SetControlFont(control, font);
    if (front != runtime::DefaultColour)
        runtime::SetControlColour(control, runtime::ColourFront, front);
    if (back != runtime::DefaultColour)
        runtime::SetControlColour(control, runtime::ColourBack, back);
}

}  // namespace

int MakeLabel(int control, int x, int y, int w, int h, const std::string& text, int font, int front,
              int back, int flags)
{
    const int made = runtime::CreateText(control, x, y, w, h, text, flags);
    Style(control, font, front, back);
    return made;
}

int MakeField(int control, int x, int y, int w, int h, int flags, int font, int front, int back)
{
    // The multi-line flag alone picks the kind of control; both kinds receive the full flags, and
    // the single-line field starts with empty text.
    const int made = (flags & runtime::FieldMultiLine) ? runtime::CreateEditor(control, x, y, w, h, flags)
                                                        : runtime::CreateTextField(control, x, y, w, h, "", flags);
    Style(control, font, front, back);
    return made;
}

int MakeCombo(int control, int w, int h, int flags, int font, bool hidden)
{
    // Created at 0, 0 because no position is taken here; a layout has to place the combo
    // afterwards.
    const int made = runtime::CreateComboBox(control, 0, 0, w, h, flags);
    Style(control, font, runtime::DefaultColour, runtime::DefaultColour);
    if (hidden)
        runtime::HideControl(control, 1);
    return made;
}

int MakeSpin(int control, int w, int h, int minimum, int maximum, int font, bool hidden)
{
    const int made = runtime::CreateSpin(control, 0, 0, w, h, minimum, maximum, runtime::SpinNumeric);
    Style(control, font, runtime::DefaultColour, runtime::DefaultColour);
    if (hidden)
        runtime::HideControl(control, 1);
    return made;
}

std::string UpperFirstPM(const char* key)
{
    return UppercaseFirstChar(LookupText("PM", key));
}

int MakeRecordSetToggle(int control, int normal, int pressed, bool hidden)
{
    const int result = runtime::CreateImageButton(control, 0, 0, 70, 20, normal, runtime::ButtonToggle);
    runtime::SetControlAttribute(control, runtime::AttributePressedImage, pressed);
    if (hidden)
        runtime::HideControl(control, 1);
    return result;
}

int MakeRecordSetTextButton(int control, const char* key)
{
    const int result =
        runtime::CreateButton(control, 0, 0, 70, 20, LookupText("Btn", key), runtime::ButtonToggle);
    runtime::SetControlFont(control, FontSmall7);
    runtime::DisableControl(control, 1);
    return result;
}
