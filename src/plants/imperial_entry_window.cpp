// Window 2, the feet-and-inches entry of the size fields, and the handlers of its boxes and fields.
#include "plants/imperial_entry_window.h"

#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/unit_entry.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/numbers.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"

#include <string>

namespace {

constexpr int WindowWidth = 290;
constexpr int DataViewFormHeight = 60;
constexpr int SelectorFormHeight = 80;
constexpr int BoxWidth = 40;
constexpr int BoxHeight = 20;
constexpr int FirstRowY = 22;
constexpr int SecondRowY = 50;
constexpr int LabelHeight = 16;

// A size field with the feet and inches boxes that stand for it in window 2.
struct SizeBoxes {
    int field;
    int feet;
    int inches;
};

// The pairs of the data view's form, then those of the selector's form.
constexpr SizeBoxes kDataViewBoxes[] = {
    {ControlDataHeight, ControlImperialHeightMinFeet, ControlImperialHeightMinInches},
    {ControlDataWidth, ControlImperialWidthMinFeet, ControlImperialWidthMinInches},
};
constexpr SizeBoxes kSelectorBoxes[] = {
    {ControlSelectHeightMin, ControlImperialHeightMinFeet, ControlImperialHeightMinInches},
    {ControlSelectWidthMin, ControlImperialWidthMinFeet, ControlImperialWidthMinInches},
    {ControlSelectHeightMax, ControlImperialHeightMaxFeet, ControlImperialHeightMaxInches},
    {ControlSelectWidthMax, ControlImperialWidthMaxFeet, ControlImperialWidthMaxInches},
};

// 1 when `control` is a size field of the data view, else 0.
int IsDataViewSizeField(int control)
{
    return control == ControlDataHeight || control == ControlDataWidth;
}

// The pair of size field `field` in either form, or null for any other control.
const SizeBoxes* BoxesOfField(int field)
{
    for (const SizeBoxes& boxes : kDataViewBoxes)
        if (boxes.field == field)
            return &boxes;
    for (const SizeBoxes& boxes : kSelectorBoxes)
        if (boxes.field == field)
            return &boxes;
    return nullptr;
}

// The pair that box `box` belongs to in the form of the current view (the data view's form on
// the data view, the selector's otherwise), or null when the box has no field there.
const SizeBoxes* BoxesOfBox(int box)
{
    if (SessionState.CurrentView == ViewDataView) {
        for (const SizeBoxes& boxes : kDataViewBoxes)
            if (boxes.feet == box || boxes.inches == box)
                return &boxes;
        return nullptr;
    }
    for (const SizeBoxes& boxes : kSelectorBoxes)
        if (boxes.feet == box || boxes.inches == box)
            return &boxes;
    return nullptr;
}

// Shows the feet and inches of the metres text `sizeText` in the boxes of `boxes`.
void FillBoxes(const SizeBoxes& boxes, const std::string& sizeText)
{
    const ImperialBoxTexts texts = SplitImperialText(ImperialTextOfSize(sizeText, UserLocaleSeparators()));
    runtime::SetControlText(boxes.feet, texts.feet);
    runtime::SetControlText(boxes.inches, texts.inches);
}

// Remembers `text` as the conversion tooltip of `control` and shows it.
void SetConversionTip(int control, const std::string& text)
{
    ControlTips[std::to_string(control)] = text;
    runtime::SetControlToolTip(control, text);
}

// A centred label of group `PM` made in the window being filled.
void BoxLabel(int x, int y, int w, const std::string& text)
{
    runtime::CreateText(runtime::FreeNumber, x, y, w, LabelHeight, text, runtime::TextCenter);
}

// One row of boxes at `y`: the height pair at x 40 and the width pair at x 162, each a feet box,
// the word `ft`, an inches box and the word `ins`.
void BoxRow(int y, const SizeBoxes& height, const SizeBoxes& width)
{
    const std::string feetWord = LookupText("PM", "ft");
    const std::string inchesWord = " " + LookupText("PM", "ins");
    int x = 40;
    for (const SizeBoxes* boxes : {&height, &width}) {
        runtime::CreateTextField(boxes->feet, x, y, BoxWidth, BoxHeight, "", runtime::FieldCenter);
        BoxLabel(x + 40, y + 2, 12, feetWord);
        runtime::CreateTextField(boxes->inches, x + 52, y, BoxWidth, BoxHeight, "", runtime::FieldCenter);
        runtime::CreateText(runtime::FreeNumber, x + 92, y + 2, 20, LabelHeight, inchesWord);
        x += 122;
    }
}

}  // namespace

void OpenImperialSizeDialog(int control)
{
    if (!ConfigSettings.Imperial || runtime::IsWindow(WindowImperialSize))
        return;
    if (PlantViewState.SkipImperialEntry) {
        PlantViewState.SkipImperialEntry = 0;
        return;
    }
    if (PlantViewState.SkipFahrenheitEntry) {
        PlantViewState.SkipFahrenheitEntry = 0;
        return;
    }
    if (SessionState.CurrentView == ViewDataView && !IsEditLockHeld())
        return;
    const int dataView = IsDataViewSizeField(control);
    const int x = dataView ? runtime::ControlScreenX(control)
                           : runtime::ControlScreenX(control) + runtime::ControlWidth(control) + 5;
    const int y = dataView ? runtime::ControlScreenY(control) + runtime::ControlHeight(control) + 10
                           : runtime::ControlScreenY(control) - 20;
    if (!runtime::OpenWindow(WindowImperialSize, x, y, WindowWidth, dataView ? DataViewFormHeight : SelectorFormHeight,
                             LookupText("PM", "EnterImperial"),
                             runtime::WindowToolWindow | runtime::WindowSystemMenu, WindowMain))
        return;
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowImperialSize);
    BoxLabel(40, 5, 92, LookupText("PM", "height"));
    BoxLabel(162, 5, 92, LookupText("PM", "width"));
    if (dataView) {
        BoxRow(FirstRowY, kDataViewBoxes[0], kDataViewBoxes[1]);
        for (const SizeBoxes& boxes : kDataViewBoxes)
            FillBoxes(boxes, runtime::GetControlText(boxes.field));
    } else {
        runtime::CreateText(runtime::FreeNumber, 5, FirstRowY + 2, 35, LabelHeight, LookupText("PM", "min"));
        runtime::CreateText(runtime::FreeNumber, 5, SecondRowY + 2, 35, LabelHeight, LookupText("PM", "max"));
        BoxRow(FirstRowY, kSelectorBoxes[0], kSelectorBoxes[1]);
        BoxRow(SecondRowY, kSelectorBoxes[2], kSelectorBoxes[3]);
        for (const SizeBoxes& boxes : kSelectorBoxes)
            FillBoxes(boxes, runtime::GetControlText(boxes.field));
    }
    runtime::SetControlList(list);
    runtime::ActivateWindow(WindowImperialSize);
    const SizeBoxes* own = BoxesOfField(control);
    if (own)
        runtime::SetControlFocus(own->feet);
}

void HandleSizeFieldEvent(int control)
{
    const int type = runtime::EventType();
    if (type == runtime::EventTypeFocus) {
        OpenImperialSizeDialog(control);
        return;
    }
    if (type != runtime::EventTypeChange)
        return;
    if (!IsNumericText(runtime::GetControlText(control))) {
        RejectNonNumericInput(control);
        return;
    }
    RejectMalformedNumber(control);
    const std::string imperial = ImperialTextOfSize(runtime::GetControlText(control), UserLocaleSeparators());
    const SizeBoxes* boxes = BoxesOfField(control);
    if (runtime::IsWindow(WindowImperialSize) && boxes) {
        const ImperialBoxTexts texts = SplitImperialText(imperial);
        runtime::SetControlText(boxes->feet, texts.feet);
        runtime::SetControlText(boxes->inches, texts.inches);
    }
    if (ConfigSettings.ConvTips)
        SetConversionTip(control, imperial);
}

void HandleSizeFieldControlEvent(int control)
{
    if (control != PreviousEventControl)
        PlantViewState.SkipImperialEntry = 0;
    HandleSizeFieldEvent(control);
}

void ApplyImperialEntry(int control)
{
    RejectNonNumericInput(control);
    RejectMalformedNumber(control);
    const SizeBoxes* boxes = BoxesOfBox(control);
    if (boxes)
        ApplyFeetInchesEntry(boxes->field, boxes->feet, boxes->inches);
}

void ApplyFeetInchesEntry(int target, int feetControl, int inchesControl)
{
    const platform::LocaleSeparators separators = UserLocaleSeparators();
    const std::string metres = MetresTextOfImperialBoxes(runtime::GetControlText(feetControl),
                                                         runtime::GetControlText(inchesControl), separators);
    runtime::SetControlText(target, metres);
    if (ConfigSettings.ConvTips)
        SetConversionTip(target, metres.empty() ? std::string() : ImperialTextOfSize(metres, separators));
}

void CloseImperialEntryWindow(int window)
{
    PlantViewState.SkipImperialEntry = 1;
    runtime::CloseWindow(window);
}
