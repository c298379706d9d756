// Numbers that users type into fields (sizes, temperatures, zones, costs, coordinates,
// quantities): the reading of a field's text as one well-formed number in the user's locale, and
// the SQL literals that the saves write from the value read, never from the typed text.
#pragma once

#include "platform/locale_numbers.h"

#include <string>

// Results of ReadTypedNumber.
constexpr int TypedNumberRead = 1;
constexpr int TypedNumberEmpty = 0;
constexpr int TypedNumberInvalid = -1;

// Reads the text of a number field as one number. Blanks anywhere are ignored. The decimal point
// may be the locale's decimal separator, ".", "," or, after a digit, "/" or "-" ("3-4" is 3.4);
// a number holds at most one of them and at least one digit, with an optional leading "-" or "+".
// The locale's thousands separator is dropped where it groups the whole part in threes ("1.234,5"
// under a German locale); a "." or "," that groups only counts as grouping when the locale's
// decimal separator follows or it groups more than once, and is a decimal point otherwise.
// Exponents, signs inside the number and any other character make the text no number.
// Returns TypedNumberRead with `value` set, TypedNumberEmpty for a text of blanks (`value` 0), or
// TypedNumberInvalid (`value` 0); the caller refuses an invalid text with its message.
int ReadTypedNumber(const std::string& text, const platform::LocaleSeparators& separators, double& value);

// Reads the text of a whole-number field (a key or a count): blanks around it, an optional "-" or
// "+", then 1 to 18 decimal digits and nothing else. Returns TypedNumberRead with `value` set,
// TypedNumberEmpty for a text of blanks, or TypedNumberInvalid (`value` 0 in both); the caller
// refuses an invalid text with its message.
int ReadWholeNumber(const std::string& text, long long& value);

// The value of a number field for the unit conversions, which never fail: the number read by
// ReadTypedNumber, or 0 for an empty text or one that is no number.
double TypedNumberOrZero(const std::string& text, const platform::LocaleSeparators& separators);

// The SQL literal of a number field: "null" for a text of blanks, otherwise the value read by
// ReadTypedNumber written locale-independently at full precision ("1.5", "2", "0.1"). Returns 1
// with `literal` set, or 0 (`literal` untouched) when the text is no number.
int FormatTypedNumberAsSql(const std::string& text, const platform::LocaleSeparators& separators,
                           std::string& literal);

// The SQL literal of a minimum temperature typed in degrees Celsius, stored in hundredths of a
// degree: "null" for a text of blanks, otherwise the value times 100 rounded to the nearest
// integer, halves to even ("-12.2" gives "-1220"). Returns 1 with `literal` set, or 0 (`literal`
// untouched) when the text is no number or too large to store.
int FormatTypedTemperatureAsSql(const std::string& text, const platform::LocaleSeparators& separators,
                                std::string& literal);
