// Units of the plant display: sizes stored in metres shown in metres or in feet and inches,
// minimum temperatures stored in hundredths of a degree Celsius shown in Celsius with a
// Fahrenheit value, and the hardiness level drawn from them.
#pragma once

#include <cstdint>
#include <string>

// Metres as feet and inches with the words `ft` and `ins` of group `PM`: whole feet with the
// inches rounded ("3ft 3ins", "1ft"), or under a foot the inches with 2 decimals (4 below a
// quarter inch: "1.97ins"). Empty for zero or less.
std::string FormatLengthImperial(float metres);

// Feet and inches as a metres text with "." as the point: 4 decimals below 50 mm, 3 below
// 300 mm, else 2 ("0.99" for 3 ft 3 in).
std::string FeetInchesToMetresText(float feet, float inches);

// A Celsius value as Fahrenheit with one decimal, a trailing ".0" dropped, and " °F" ("9.5 °F").
std::string FormatFahrenheit(double celsius);

// Drops a trailing "0", then a second one together with a "." or "," it uncovers ("-12.50" gives
// "-12.5", "-12.00" gives "-12", "10.05" stays).
std::string TrimTemperatureText(const std::string& text);

// A stored minimum temperature (hundredths of a degree Celsius) as shown: the degrees with at most
// 2 decimals, trimmed, with `decimalSeparator` in place of ".".
std::string FormatMinimumTemperature(std::int64_t hundredths, const std::string& decimalSeparator);

// A stored size in metres as shown: 4 decimals below 0.005, 3 below 0.05, else 2, with
// `decimalSeparator` in place of ".".
std::string FormatSizeMetres(float metres, const std::string& decimalSeparator);

// The hardiness level 1 to 4 of a minimum temperature in °C (4 below -14, 3 below -4, 2 below 1).
int HardinessLevelOfTemperature(float celsius);

// The hardiness level 1 to 4 of a hardiness zone (4 up to zone 7, 3 zone 8, 2 zone 9, else 1).
int HardinessLevelOfZone(std::int64_t zone);

// The value of a number the user typed or the program showed: blanks removed, the user's decimal
// separator, "," and "/" and a "-" after the first character taken as the decimal point; the
// leading number of what remains (0 when there is none).
double ReadShownNumber(const std::string& text, const std::string& decimalSeparator);

// `text` with every "." replaced by `separator` (nothing changes for ".").
std::string WithDecimalSeparator(const std::string& text, const std::string& separator);
