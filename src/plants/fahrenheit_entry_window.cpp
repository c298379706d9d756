// Window 3, the Fahrenheit entry of the minimum-temperature fields, and the handlers of those
// fields, their spins and the window's spin.
#include "plants/fahrenheit_entry_window.h"

#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_state.h"
#include "frame/number_fields.h"
#include "plants/plant_units.h"
#include "plants/plants_numbers.h"
#include "plants/unit_entry.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/numbers.h"
#include "runtime/text_fields.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"

#include <string>

namespace {

constexpr int WindowWidth = 200;
constexpr int WindowHeight = 50;
constexpr int WindowOffsetX = -170;  // from the field's right edge
constexpr int WindowOffsetY = 10;    // below the field's bottom edge
constexpr int SpinLowest = -100;
constexpr int SpinHighest = 200;

// A minimum-temperature entry field with the spin beside it.
struct TemperaturePair {
    int spin;
    int field;
};

constexpr TemperaturePair kDataViewPair = {ControlDataMinTempSpin, ControlDataMinTempEdit};
constexpr TemperaturePair kSelectorPair = {ControlSelectMinTempSpin, ControlSelectMinTemp};

// Shows `entry` in a spin: its position first, then its text (setting the position rewrites it).
void ShowSpinEntry(int spin, const SpinEntry& entry)
{
    runtime::SetControlState(spin, entry.position);
    runtime::SetControlText(spin, entry.text);
}

// The Fahrenheit entry of the Celsius text `text` (a number in the user's locale).
SpinEntry FahrenheitEntryOfText(const std::string& text)
{
    return FahrenheitEntryOfCelsius(TypedNumberOrZero(text, UserLocaleSeparators()));
}

// Reads the text of the Fahrenheit box as one number within the box's range into `fahrenheit`.
// A character that makes the text a malformed number or one outside the range is refused with
// the numeric message and removed, and the corrected text is read. Returns TypedNumberRead,
// TypedNumberEmpty, or TypedNumberInvalid while the text is no number yet (a sign or a point
// alone, or what a refusal left).
int ReadFahrenheitBox(double& fahrenheit)
{
    RejectMalformedNumber(ControlFahrenheitSpin);
    const auto read = [&fahrenheit] {
        return ReadTypedNumber(runtime::GetControlText(ControlFahrenheitSpin), UserLocaleSeparators(), fahrenheit);
    };
    const auto inRange = [&fahrenheit] { return fahrenheit >= SpinLowest && fahrenheit <= SpinHighest; };
    int result = read();
    if (result == TypedNumberRead && !inRange()) {
        RefuseTypedCharacter(ControlFahrenheitSpin);
        result = read();
    }
    return result == TypedNumberRead && !inRange() ? TypedNumberInvalid : result;
}

}  // namespace

void CheckTemperatureEntry(int control)
{
    const std::string text = runtime::GetControlText(control);
    if (!IsNumericText(text)) {
        RejectNonNumericInput(control);
        return;
    }
    RejectMalformedNumber(control);
    const std::string typed = platform::TrimBlanks(runtime::GetControlText(control));
    if (typed.empty()) {
        runtime::SetControlToolTip(control, "");
    } else {
        if (ConfigSettings.ConvTips)
            runtime::SetControlToolTip(control,
                                       FormatFahrenheit(TypedNumberOrZero(typed, UserLocaleSeparators())));
        if (runtime::IsWindow(WindowFahrenheit))
            ShowSpinEntry(ControlFahrenheitSpin, FahrenheitEntryOfText(typed));
    }
    for (const TemperaturePair& pair : {kDataViewPair, kSelectorPair})
        if (control == pair.field)
            runtime::SetControlText(pair.spin, typed);
}

void OpenFahrenheitWindow(int control)
{
    if (PlantViewState.SkipFahrenheitEntry) {
        PlantViewState.SkipFahrenheitEntry = 0;
        return;
    }
    if (PlantViewState.SkipImperialEntry) {
        PlantViewState.SkipImperialEntry = 0;
        return;
    }
    if (!ConfigSettings.Fahrenheit || runtime::IsWindow(WindowFahrenheit))
        return;
    const int x = runtime::ControlScreenX(control) + runtime::ControlWidth(control) + WindowOffsetX;
    const int y = runtime::ControlScreenY(control) + runtime::ControlHeight(control) + WindowOffsetY;
    if (!runtime::OpenWindow(WindowFahrenheit, x, y, WindowWidth, WindowHeight, LookupText("PM", "EnterFahrenheit"),
                             runtime::WindowToolWindow | runtime::WindowSystemMenu, WindowMain))
        return;
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowFahrenheit);
    runtime::CreateText(runtime::FreeNumber, 5, 10, 115, 16, LookupText("PM", "MinTemp"), runtime::TextCenter);
    // The box takes decimals: what is typed is checked as a whole when it changes.
    runtime::CreateSpin(ControlFahrenheitSpin, 120, 8, 55, 20, SpinLowest, SpinHighest, 0);
    runtime::CreateText(runtime::FreeNumber, 180, 10, 18, 16, "°F");
    runtime::SetControlList(list);
    const std::string typed = platform::TrimBlanks(runtime::GetControlText(control));
    if (!typed.empty())
        ShowSpinEntry(ControlFahrenheitSpin, FahrenheitEntryOfText(typed));
    runtime::ActivateWindow(WindowFahrenheit);
    runtime::SetControlFocus(ControlFahrenheitSpin);
}

void ApplyFahrenheitEntry()
{
    RejectNonNumericInput(ControlFahrenheitSpin);
    const TemperaturePair targets = SessionState.CurrentView == ViewDataView ? kDataViewPair : kSelectorPair;
    double fahrenheit = 0;
    const int read = ReadFahrenheitBox(fahrenheit);
    if (read == TypedNumberEmpty) {
        runtime::SetControlText(targets.spin, "");
        runtime::SetControlText(targets.field, "");
        return;
    }
    if (read != TypedNumberRead)
        return;
    const SpinEntry celsius = CelsiusEntryOfFahrenheit(fahrenheit);
    ShowSpinEntry(targets.spin, celsius);
    runtime::SetControlText(targets.field, celsius.text);
    if (ConfigSettings.ConvTips)
        runtime::SetControlToolTip(targets.field, runtime::GetControlText(ControlFahrenheitSpin));
}

void HandleTemperatureSpinEvent(int control)
{
    if (control != PreviousEventControl)
        OpenFahrenheitWindow(control);
    const int type = runtime::EventType();
    if (type == runtime::EventTypeChange) {
        CheckTemperatureEntry(control);
        return;
    }
    if (type != runtime::EventTypeUp && type != runtime::EventTypeDown)
        return;
    const int field = control == kDataViewPair.spin ? kDataViewPair.field : kSelectorPair.field;
    runtime::SetControlText(field, runtime::GetControlText(control));
    CheckTemperatureEntry(field);
    runtime::SetControlFocus(field);
    runtime::SetTextSelection(field, 0, -1);
}

void FillMinTempFromZone()
{
    if (!runtime::GetControlText(ControlDataMinTempSpin).empty())
        return;
    const std::string degrees =
        std::to_string(MinimumTemperatureOfZone(runtime::GetControlState(ControlDataZoneFromSpin)));
    runtime::SetControlText(ControlDataMinTempSpin, degrees);
    runtime::SetControlText(ControlDataMinTempEdit, degrees);
}

void CloseFahrenheitEntryWindow(int window)
{
    PlantViewState.SkipFahrenheitEntry = 1;
    runtime::CloseWindow(window);
}
