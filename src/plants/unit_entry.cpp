// Unit conversions of the feet-and-inches and Fahrenheit entry windows, and zone temperatures.
#include "plants/unit_entry.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/number_fields.h"
#include "plants/plant_units.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"

#include <cmath>

namespace {

// The lower limits in degrees Celsius of hardiness zones 1 to 13.
constexpr double kZoneMinimumCelsius[] = {-45.0, -40.0, -34.4, -28.9, -23.3, -17.8, -12.2,
                                          -6.7,  -1.1,  4.4,   10.0,  15.6,  21.1};
// The bounds must match the table's length, because MinimumTemperatureOfZone indexes it with zone
// - kFirstZone.
constexpr std::int64_t kFirstZone = 1;
constexpr std::int64_t kLastZone = 13;

// The length of the unit " °F" that ends a Fahrenheit text, in characters.
constexpr int kFahrenheitUnitLength = 3;

// `text` (a number with "." as the point) as a box entry, its value rounded to a whole number,
// halves away from zero.
SpinEntry EntryOfText(const std::string& text)
{
    double value = 0;
    platform::ParseDouble(text, value);
    // The text keeps its fraction while the position is whole: "9.5" gives position 10 and "-12.5"
    // gives -13.
    return SpinEntry{text, static_cast<int>(std::lround(value))};
}

}  // namespace

platform::LocaleSeparators UserLocaleSeparators()
{
    return platform::LocaleSeparators{SessionState.DecimalSeparator, SessionState.ThousandSeparator};
}

void RejectMalformedNumber(int control)
{
    const std::string text = runtime::GetControlText(control);
    double value = 0;
    // A text without a digit, such as a lone "-", is left alone, as a number may still follow.
    if (text.find_first_of("0123456789") != std::string::npos &&
        ReadTypedNumber(text, UserLocaleSeparators(), value) == TypedNumberInvalid)
        RefuseTypedCharacter(control);
}

std::string ImperialTextOfSize(const std::string& sizeText, const platform::LocaleSeparators& separators)
{
    return FormatLengthImperial(static_cast<float>(TypedNumberOrZero(sizeText, separators)));
}

ImperialBoxTexts SplitImperialText(const std::string& text)
{
    ImperialBoxTexts boxes;
    const size_t feetWord = text.find(LookupText("PM", "ft"));
    if (feetWord != std::string::npos)
        boxes.feet = text.substr(0, feetWord);
    const size_t blank = text.find(' ');
    const size_t inchesStart = blank == std::string::npos ? 0 : blank + 1;
    const size_t inchesWord = text.find(LookupText("PM", "ins"));
    // Both positions are unsigned, so an inches word before the start would make the length wrap.
    // In "3ft 3ins" the blank is at 3, the start at 4 and the word at 5, which leaves "3".
    if (inchesWord != std::string::npos && inchesWord >= inchesStart)
        boxes.inches = text.substr(inchesStart, inchesWord - inchesStart);
    return boxes;
}

std::string MetresTextOfImperialBoxes(const std::string& feetText, const std::string& inchesText,
                                      const platform::LocaleSeparators& separators)
{
    // A blank box reads as 0 below, so this check is what keeps two empty boxes apart from two
    // typed zeros.
    if (platform::TrimBlanks(feetText).empty() && platform::TrimBlanks(inchesText).empty())
        return std::string();
    return FeetInchesToMetresText(static_cast<float>(TypedNumberOrZero(feetText, separators)),
                                  static_cast<float>(TypedNumberOrZero(inchesText, separators)));
}

SpinEntry FahrenheitEntryOfCelsius(double celsius)
{
    const std::string text = FormatFahrenheit(celsius);
    // Counted in characters because the degree sign takes two bytes in UTF-8: "9.5 °F" has six, so
    // three are kept.
    return EntryOfText(platform::LeftCodePoints(text, platform::CountCodePoints(text) - kFahrenheitUnitLength));
}

SpinEntry CelsiusEntryOfFahrenheit(double fahrenheit)
{
    // The position comes from the trimmed text, not the raw result: 15 gives -9.444, the text
    // "-9.44" and position -9.
    return EntryOfText(TrimTemperatureText(platform::FormatFixed((fahrenheit - 32.0) * 5.0 / 9.0, 2)));
}

int MinimumTemperatureOfZone(std::int64_t zone)
{
    // No zone's limit rounds to 0, so 0 cannot be mistaken for a real minimum.
    if (zone < kFirstZone || zone > kLastZone)
        return 0;
    return static_cast<int>(std::lround(kZoneMinimumCelsius[zone - kFirstZone]));
}
