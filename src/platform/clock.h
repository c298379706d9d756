// Time on this system: pauses, the monotonic millisecond counter and date-time texts in the
// form the database stores ("yyyy-mm-dd hh:ii:ss", as SQLite's datetime('now') writes it).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Pauses the calling thread for `milliseconds` (nothing for 0 or less). Runs nothing meanwhile.
void SleepMilliseconds(int milliseconds);

// Milliseconds on the system's monotonic clock (counted from about the system's start; never
// goes back when the wall clock is changed).
std::int64_t ElapsedMilliseconds();

// The current date and time in UTC as "yyyy-mm-dd hh:ii:ss", the text datetime('now') stores.
std::string CurrentUtcDateTimeText();

// The current local date and time as "yyyy-mm-dd hh:ii:ss".
std::string CurrentLocalDateTimeText();

// The fields of a date-time text.
struct DateTimeFields {
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
};

// Reads `text` with the mask "yyyy-mm-dd hh:ii:ss": exactly four, two, two, two, two and two
// digits with "-", "-", " ", ":", ":" between them and nothing before or after. Fields out of
// range (month 13, day 32 or a day the month does not have, hour 24, …) fail.
// Returns 1 and fills `fields`, or 0 when the text does not match.
int ParseDateTimeText(const std::string& text, DateTimeFields& fields);

// Seconds since 1970-01-01 00:00:00 of `fields` read as UTC (no time zone or daylight-saving
// shift), so the difference of two stored values is their true distance in seconds.
std::int64_t DateTimeSeconds(const DateTimeFields& fields);

}  // namespace platform
