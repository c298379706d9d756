// Locale separators and locale-independent number texts.
#include "platform/locale_numbers.h"

#include "platform/text_utf8.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <system_error>

namespace platform {

namespace {

// Reads the user's number separators and converts numbers to and from text independently of them.
// Only ReadLocaleSeparators consults the locale; the formatters and parsers use std::to_chars,
// std::from_chars or plain digit arithmetic, so their decimal mark is always a point. ParseDouble
// demands that the whole text be a number, while ParseIntegerValue takes the leading digits and
// ignores the rest.
constexpr int kThousandsSeparatorMaxLength = 2;

// 1 for a blank or a tab.
int IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t' ? 1 : 0;
}

}  // namespace

LocaleSeparators ReadLocaleSeparators()
{
    LocaleSeparators separators{".", ""};
    // The empty name selects the locale set in the environment. A separate locale object leaves
    // the process's global locale unchanged.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0))
        return separators;
    const char* decimal = nl_langinfo_l(RADIXCHAR, numeric);
    const char* thousands = nl_langinfo_l(THOUSEP, numeric);
    // An empty decimal mark keeps the default "."; an empty thousands separator is accepted as it
    // is.
    if (decimal && decimal[0])
        separators.decimal = decimal;
    if (thousands)
        separators.thousands = LeftCodePoints(thousands, kThousandsSeparatorMaxLength);
    // The texts from nl_langinfo_l belong to this locale object, so it is freed only after they
    // have been copied.
    freelocale(numeric);
    return separators;
}

std::string FormatDouble(double value)
{
    if (std::isnan(value))
        return "nan";
    char text[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.1 gives "0.1".
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string FormatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 17)
        decimals = 17;
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // The largest double has 309 digits before the point; with sign, point and 17 decimals that
    // makes 328 characters, which fit.
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // For example, -0.004 with two decimals arrives here as "-0.00" and leaves as "0.00", while
    // "-0.01" keeps its sign.
    std::string formatted(text, result.ptr);
    // A value that rounds to zero is written without a minus sign.
    if (formatted[0] == '-' && formatted.find_first_not_of("-0.") == std::string::npos)
        formatted.erase(0, 1);
    return formatted;
}

int ParseDouble(const std::string& text, double& value)
{
    size_t start = 0;
    size_t end = text.size();
    while (start < end && IsBlankOrTab(text[start]))
        ++start;
    while (end > start && IsBlankOrTab(text[end - 1]))
        --end;
    // from_chars accepts no leading plus, so one is skipped. In "+-5" it stays, and the check
    // below then refuses the text.
    if (start < end && text[start] == '+' && end - start > 1 && text[start + 1] != '-')
        ++start;
    // A digit or a decimal point must follow the sign ("inf" and "nan" are no numbers here).
    const size_t first = start < end && text[start] == '-' ? start + 1 : start;
    if (first >= end || !((text[first] >= '0' && text[first] <= '9') || text[first] == '.'))
        return 0;
    double read = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + end, read,
                                        std::chars_format::general);
    // Trailing characters ("1.5x") and numbers out of range ("1e999") are refused, with `value`
    // left untouched.
    if (result.ec != std::errc() || result.ptr != text.data() + end)
        return 0;
    value = read;
    return 1;
}

std::int64_t ParseIntegerValue(const std::string& text)
{
    size_t position = 0;
    while (position < text.size() && IsBlankOrTab(text[position]))
        ++position;
    // The sign comes before the base mark: "-$10" gives -16, "%101" gives 5.
    int negative = 0;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        negative = text[position] == '-';
        ++position;
    }
    unsigned base = 10;
    if (position < text.size() && text[position] == '$') {
        base = 16;
        ++position;
    } else if (position < text.size() && text[position] == '%') {
        base = 2;
        ++position;
    }
    std::uint64_t value = 0;
    for (; position < text.size(); ++position) {
        const char c = text[position];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        // A digit too large for the base ends the number like any other character: "12a" gives 12,
        // "%12" gives 1. Text without digits gives 0.
        if (digit >= base)
            break;
        // Unsigned arithmetic wraps modulo 2^64 on overflow instead of being undefined.
        value = value * base + digit;
    }
    // Negating while still unsigned lets the lowest 64-bit value pass without signed overflow.
    // "$FFFFFFFFFFFFFFFF" comes out as -1.
    return static_cast<std::int64_t>(negative ? ~value + 1 : value);
}

}  // namespace platform
