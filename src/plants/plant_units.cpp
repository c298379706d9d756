// Length and temperature conversions of the plant display.
#include "plants/plant_units.h"

#include "frame/language_table.h"
#include "platform/locale_numbers.h"

#include <cctype>
#include <cmath>

// Turns stored sizes and temperatures into the texts the display shows, reads such texts back as
// numbers, and grades cold into hardiness levels. No state is kept between calls. Where the user's
// decimal separator applies, it replaces the point as the last step, after rounding and trimming;
// reading goes the other way and restores the point before parsing.
std::string FormatLengthImperial(float metres)
{
    const float inches = metres * 39.37f;
    float feet = std::trunc(inches / 12.0f);
    float rest = inches - feet * 12.0f;
    // Inches that would round to 12 become one more foot: 0.3 m is 11.81 inches and gives "1ft",
    // not "12ins".
    if (std::round(rest) == 12.0f) {
        feet += 1.0f;
        rest = 0.0f;
    }
    if (feet >= 1.0f) {
        rest = std::round(rest);
        std::string text = platform::FormatFixed(feet, 0) + LookupText("PM", "ft");
        if (rest > 0.0f)
            text += " " + platform::FormatFixed(rest, 0) + LookupText("PM", "ins");
        return text;
    }
    if (rest > 0.0f)
        return platform::FormatFixed(rest, rest < 0.25f ? 4 : 2) + LookupText("PM", "ins");
    return std::string();
}

std::string FeetInchesToMetresText(float feet, float inches)
{
    // 3 ft 3 in is 39 inches or 990.6 mm, hence "0.99"; 1 inch is 25.4 mm and keeps four decimals,
    // "0.0254".
    const float mm = (inches + feet * 12.0f) * 25.4f;
    const int decimals = mm < 50.0f ? 4 : mm < 300.0f ? 3 : 2;
    return platform::FormatFixed(mm / 1000.0f, decimals);
}

std::string FormatFahrenheit(double celsius)
{
    std::string text = platform::FormatFixed(celsius * 9.0 / 5.0 + 32.0, 1);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.erase(text.size() - 2);
    // Must follow the removal of ".0": -17.8 °C is -0.04 °F, which rounds to "-0.0" and is cut to
    // "-0".
    if (text == "-0")
        text = "0";
    return text + " °F";
}

std::string TrimTemperatureText(const std::string& text)
{
    // The text needs two decimals, since zeros go without a search for a point: "100" would become
    // "1".
    std::string trimmed = text;
    if (!trimmed.empty() && trimmed.back() == '0') {
        trimmed.pop_back();
        if (!trimmed.empty() && trimmed.back() == '0') {
            trimmed.pop_back();
            if (!trimmed.empty() && (trimmed.back() == '.' || trimmed.back() == ','))
                trimmed.pop_back();
        }
    }
    return trimmed;
}

std::string FormatMinimumTemperature(std::int64_t hundredths, const std::string& decimalSeparator)
{
    const float degrees = static_cast<float>(hundredths) / 100.0f;
    return WithDecimalSeparator(TrimTemperatureText(platform::FormatFixed(degrees, 2)), decimalSeparator);
}

std::string FormatSizeMetres(float metres, const std::string& decimalSeparator)
{
    // Zero also takes the first branch and shows as "0.0000".
    const int decimals = metres < 0.005f ? 4 : metres < 0.05f ? 3 : 2;
    return WithDecimalSeparator(platform::FormatFixed(metres, decimals), decimalSeparator);
}

int HardinessLevelOfTemperature(float celsius)
{
    // The bounds are strict: exactly -14 gives level 3, exactly -4 level 2 and exactly 1 level 1.
    if (celsius < -14.0f)
        return 4;
    if (celsius < -4.0f)
        return 3;
    if (celsius < 1.0f)
        return 2;
    return 1;
}

int HardinessLevelOfZone(std::int64_t zone)
{
    if (zone <= 7)
        return 4;
    if (zone == 8)
        return 3;
    if (zone == 9)
        return 2;
    return 1;
}

double ReadShownNumber(const std::string& text, const std::string& decimalSeparator)
{
    std::string compact;
    for (char c : text)
        if (c != ' ')
            compact += c;
    // An empty separator must stay out, because it would match at every position and the loop
    // would never end.
    if (!decimalSeparator.empty() && decimalSeparator != ".")
        for (size_t at = compact.find(decimalSeparator); at != std::string::npos;
             at = compact.find(decimalSeparator, at + 1))
            compact.replace(at, decimalSeparator.size(), ".");
    for (size_t i = 0; i < compact.size(); ++i)
        if (compact[i] == ',' || compact[i] == '/' || (compact[i] == '-' && i > 0))
            compact[i] = '.';
    // The leading number: an optional sign, digits and one point.
    size_t end = 0;
    if (end < compact.size() && (compact[end] == '-' || compact[end] == '+'))
        ++end;
    bool point = false;
    // A second point or any other character ends the number: "1.250,5" reads as 1.25 and "3ft
    // 3ins" as 3.
    while (end < compact.size() && (std::isdigit(static_cast<unsigned char>(compact[end])) || (compact[end] == '.' && !point))) {
        point = point || compact[end] == '.';
        ++end;
    }
    double value = 0;
    if (!platform::ParseDouble(compact.substr(0, end), value))
        return 0;
    return value;
}

std::string WithDecimalSeparator(const std::string& text, const std::string& separator)
{
    // An empty separator keeps the point, so "1.50" cannot turn into "150".
    if (separator.empty() || separator == ".")
        return text;
    std::string result;
    for (char c : text) {
        if (c == '.')
            result += separator;
        else
            result += c;
    }
    return result;
}
