// Numbers as text: the user's locale separators for what the program shows, and
// locale-independent forms ("." as the decimal point, no grouping) for everything written into
// SQL or a file and read back from them.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The decimal and thousands separators of the user's locale.
struct LocaleSeparators {
    std::string decimal;    // in full, for example "." or ","
    std::string thousands;  // at most two characters; "" when the locale groups with none
};

// Reads the separators of the locale that the environment names for numbers (LC_ALL, else
// LC_NUMERIC, else LANG), without changing the program's own locale. A locale that is not
// installed gives the "C" locale's ".", "". The caller reads them once at start-up.
LocaleSeparators ReadLocaleSeparators();

// `value` as the shortest decimal text that reads back as exactly the same double ("0.1",
// "1e+300", "-2.5"), with "." and no grouping. Not-a-number gives "nan", infinities "inf"/"-inf".
std::string FormatDouble(double value);

// `value` rounded to `decimals` decimals (0 to 17) with "." and no grouping ("1.500000",
// "-2.50"). Minus zero is written "0.00…".
std::string FormatFixed(double value, int decimals);

// Reads a whole text written with "." as the decimal point (an optional sign, digits, a fraction,
// an exponent; blanks around it allowed). Returns 1 and sets `value`, or 0 when the text is not
// such a number or lies out of range of a double.
int ParseDouble(const std::string& text, double& value);

// Reads an integer the way the program reads one from settings and command lines: blanks and
// tabs are skipped, then an optional "+" or "-", then decimal digits, or "$" and hexadecimal
// digits, or "%" and binary digits, up to the first other character. No digits gives 0; a value
// beyond 64 bits is cut to the lowest 64 bits.
std::int64_t ParseIntegerValue(const std::string& text);

}  // namespace platform
