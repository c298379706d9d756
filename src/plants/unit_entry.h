// The unit conversions of the entry windows: the feet-and-inches boxes beside a size field and
// the Fahrenheit box beside a minimum-temperature field, and the minimum temperature that a
// hardiness zone gives. The texts of the fields are read with ReadTypedNumber's rules.
#pragma once

#include "platform/locale_numbers.h"

#include <cstdint>
#include <string>

// The two box texts of one size in feet and inches.
struct ImperialBoxTexts {
    std::string feet;
    std::string inches;
};

// A number box of an entry window: the text it shows and the whole number its spin stands at.
struct SpinEntry {
    std::string text;
    int position;
};

// The decimal and thousands separators of the user's locale, as read at start-up.
platform::LocaleSeparators UserLocaleSeparators();

// Run after a change of a number field of the entry forms whose characters passed the numeric
// check: when the text holds a digit but is not one number (a second decimal point, a sign
// inside it), the character just typed is refused with the numeric message and removed.
void RejectMalformedNumber(int control);

// The feet-and-inches text of a size field's text in metres, with the words `ft` and `ins` of
// group `PM` ("3ft 3ins" for "1"); empty for zero, less, or a text that is no number.
std::string ImperialTextOfSize(const std::string& sizeText, const platform::LocaleSeparators& separators);

// Splits a feet-and-inches text into its box texts: the feet before the word `ft` (none without
// it), the inches between the first blank (or the start) and the word `ins` (none without it):
// "3ft 3ins" gives 3 and 3, "1ft" gives 1 and "", "1.97ins" gives "" and 1.97.
ImperialBoxTexts SplitImperialText(const std::string& text);

// The metres text that a size field takes from its feet and inches boxes ("0.99" for 3 and 3,
// with "." as the point); empty when both boxes hold nothing but blanks. A box that holds no
// number counts as 0.
std::string MetresTextOfImperialBoxes(const std::string& feetText, const std::string& inchesText,
                                      const platform::LocaleSeparators& separators);

// What the Fahrenheit box shows for a Celsius value: the Fahrenheit value with one decimal, a
// trailing ".0" dropped ("9.5" for -12.5), and that value rounded as the box's position.
SpinEntry FahrenheitEntryOfCelsius(double celsius);

// What the minimum-temperature fields take from a Fahrenheit value: the Celsius value with two
// decimals, trailing zeros and a bare point dropped, "." as the point ("-10" for 14, "-9.44" for
// 15), and that value rounded as the spin's position (-9).
SpinEntry CelsiusEntryOfFahrenheit(double fahrenheit);

// The minimum temperature in whole degrees Celsius that hardiness zone `zone` (1 to 13) gives:
// the lower limit of the zone, -45 for zone 1 and -12 for zone 7; 0 for any other zone.
int MinimumTemperatureOfZone(std::int64_t zone);
