// Reading Keyvella's arguments into the state record.
#include "keyboard/command_line.h"

#include "keyboard/keyboard_state.h"

#include <climits>

namespace {

constexpr char kNoShowArgument[] = "/noshow";
constexpr char kKeySetPrefix[] = "keyset=";

// Lower-cases ASCII letters only; the arguments compared here are ASCII words.
std::string LowerAscii(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The value of one digit in `base`, or -1 when `c` is no digit of that base.
int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

// Reads a signed decimal, "$" hexadecimal or "%" binary number; no digits give 0. A value that
// does not fit stops growing at the largest number.
long long ReadIntegerValue(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            break;
        if (value > (LLONG_MAX - digit) / base)
            value = LLONG_MAX;
        else
            value = value * base + digit;
    }
    return negative ? -value : value;
}

// Goes through the arguments in order and sets the three command-line fields of the state.
void ParseCommandLine(const std::vector<std::string>& arguments)
{
    const size_t prefixLength = sizeof(kKeySetPrefix) - 1;
    for (const std::string& argument : arguments) {
        const std::string lower = LowerAscii(argument);
        if (lower == kNoShowArgument) {
            KeyboardState.NoShow = 1;
        } else if (lower.compare(0, prefixLength, kKeySetPrefix) == 0) {
            const std::string value = argument.substr(prefixLength);
            if (!value.empty()) {
                const long long number = ReadIntegerValue(value);
                KeyboardState.KeySetNumber =
                    (number < INT_MIN || number > INT_MAX) ? 0 : static_cast<int>(number);
            }
        } else if (argument.empty() || argument[0] != '/') {
            KeyboardState.TargetTitle = argument;
        }
    }
}
