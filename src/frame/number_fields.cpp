// The reading of typed numbers and the SQL literals written from them.
#include "frame/number_fields.h"

#include <cmath>
#include <string>

namespace {

// Hundredths beyond this size cannot be stored as an integer.
constexpr double kLargestStoredHundredths = 9.0e18;

// The most digits a whole number may have, so that it always fits a 64-bit integer.
constexpr size_t kMostWholeDigits = 18;

// 1 when `c` is an ASCII digit, else 0.
int IsDigit(char c)
{
    return c >= '0' && c <= '9' ? 1 : 0;
}

// 1 when `separator` is one of the characters that a typed number may use as its decimal point.
int IsPointCharacter(const std::string& separator)
{
    return separator == "." || separator == "," || separator == "/" || separator == "-" ? 1 : 0;
}

// 1 when `part` is a group of the whole part of a number: 1 to 3 digits, not starting with 0, for
// the first group, exactly 3 digits for the others.
int IsDigitGroup(const std::string& part, int first)
{
    if (part.empty() || part.size() > 3 || (!first && part.size() != 3) || (first && part[0] == '0'))
        return 0;
    for (char c : part)
        if (!IsDigit(c))
            return 0;
    return 1;
}

// Drops the locale's thousands separators from `compact` (a number text without blanks) where they
// group its whole part in threes. A "." or "," used for grouping counts as grouping only when the
// locale's decimal separator follows or it stands more than once; otherwise it stays, to be read
// as a decimal point. Returns 1 with `result` set; 0 when a thousands separator that cannot be a
// decimal point stands anywhere but between groups of the whole part.
int DropThousandsSeparators(const std::string& compact, const platform::LocaleSeparators& separators,
                            std::string& result)
{
    const std::string& group = separators.thousands;
    result = compact;
    if (group.empty() || group == separators.decimal || compact.find(group) == std::string::npos)
        return 1;
    const size_t sign = compact[0] == '-' || compact[0] == '+' ? 1 : 0;
    const size_t decimalAt =
        separators.decimal.empty() ? std::string::npos : compact.find(separators.decimal, sign);
    const size_t wholeEnd = decimalAt == std::string::npos ? compact.size() : decimalAt;

    int grouped = compact.find(group, wholeEnd) == std::string::npos ? 1 : 0;
    int separatorsSeen = 0;
    std::string whole;
    for (size_t start = sign;;) {
        const size_t at = compact.find(group, start);
        const size_t end = at == std::string::npos || at >= wholeEnd ? wholeEnd : at;
        const std::string part = compact.substr(start, end - start);
        if (!IsDigitGroup(part, separatorsSeen == 0))
            grouped = 0;
        whole += part;
        if (end == wholeEnd)
            break;
        ++separatorsSeen;
        start = end + group.size();
    }
    const int pointLike = IsPointCharacter(group);
    if (grouped && (!pointLike || decimalAt != std::string::npos || separatorsSeen > 1)) {
        result = compact.substr(0, sign) + whole + compact.substr(wholeEnd);
        return 1;
    }
    return pointLike;
}

}  // namespace

int ReadTypedNumber(const std::string& text, const platform::LocaleSeparators& separators, double& value)
{
    value = 0;
    std::string compact;
    for (char c : text)
        if (c != ' ')
            compact += c;
    if (compact.empty())
        return TypedNumberEmpty;
    std::string number;
    if (!DropThousandsSeparators(compact, separators, number))
        return TypedNumberInvalid;

    // The number in plain form: an optional "-", digits and at most one ".".
    const std::string& decimal = separators.decimal;
    std::string plain;
    int digits = 0;
    int points = 0;
    size_t at = 0;
    if (number[0] == '-' || number[0] == '+') {
        if (number[0] == '-')
            plain += '-';
        at = 1;
    }
    while (at < number.size()) {
        const char c = number[at];
        size_t width = 1;
        int point = 0;
        if (!decimal.empty() && number.compare(at, decimal.size(), decimal) == 0) {
            point = 1;
            width = decimal.size();
        } else if (IsDigit(c)) {
            plain += c;
            ++digits;
        } else if (c == '.' || c == ',' || ((c == '/' || c == '-') && at > 0 && IsDigit(number[at - 1]))) {
            point = 1;
        } else {
            return TypedNumberInvalid;
        }
        if (point) {
            if (++points > 1)
                return TypedNumberInvalid;
            plain += '.';
        }
        at += width;
    }
    double read = 0;
    if (digits == 0 || !platform::ParseDouble(plain, read))
        return TypedNumberInvalid;
    value = read == 0 ? 0 : read;  // minus zero reads as 0
    return TypedNumberRead;
}

int ReadWholeNumber(const std::string& text, long long& value)
{
    value = 0;
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return TypedNumberEmpty;
    const size_t end = text.find_last_not_of(' ') + 1;
    const int negative = text[start] == '-' ? 1 : 0;
    if (text[start] == '-' || text[start] == '+')
        ++start;
    const size_t digits = end - start;
    if (digits == 0 || digits > kMostWholeDigits)
        return TypedNumberInvalid;
    long long read = 0;
    for (size_t at = start; at < end; ++at) {
        if (!IsDigit(text[at]))
            return TypedNumberInvalid;
        read = read * 10 + (text[at] - '0');
    }
    value = negative ? -read : read;
    return TypedNumberRead;
}

double TypedNumberOrZero(const std::string& text, const platform::LocaleSeparators& separators)
{
    double value = 0;
    ReadTypedNumber(text, separators, value);
    return value;
}

int FormatTypedNumberAsSql(const std::string& text, const platform::LocaleSeparators& separators,
                           std::string& literal)
{
    double value = 0;
    const int read = ReadTypedNumber(text, separators, value);
    if (read == TypedNumberInvalid)
        return 0;
    literal = read == TypedNumberEmpty ? "null" : platform::FormatDouble(value);
    return 1;
}

int FormatTypedTemperatureAsSql(const std::string& text, const platform::LocaleSeparators& separators,
                                std::string& literal)
{
    double value = 0;
    const int read = ReadTypedNumber(text, separators, value);
    if (read == TypedNumberInvalid)
        return 0;
    if (read == TypedNumberEmpty) {
        literal = "null";
        return 1;
    }
    const double hundredths = std::nearbyint(value * 100.0);
    if (std::fabs(hundredths) > kLargestStoredHundredths)
        return 0;
    literal = std::to_string(static_cast<long long>(hundredths));
    return 1;
}
