// Pauses, the monotonic counter and date-time texts.
#include "platform/clock.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

// `moment` broken down as "yyyy-mm-dd hh:ii:ss".
std::string FormatBrokenDownTime(const struct tm& moment)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", moment.tm_year + 1900,
                  moment.tm_mon + 1, moment.tm_mday, moment.tm_hour, moment.tm_min,
                  moment.tm_sec);
    return text;
}

// Reads `count` decimal digits of `text` from `position` into `value`. Returns 1, or 0 when a
// character there is not a digit.
int ReadDigits(const std::string& text, size_t position, int count, int& value)
{
    value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[position + static_cast<size_t>(i)];
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return 1;
}

// 1 when `year` is a leap year of the Gregorian calendar.
int IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0;
}

// The number of days of `month` (1 to 12) in `year`.
int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

void SleepMilliseconds(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    struct timespec wait {};
    wait.tv_sec = milliseconds / 1000;
    wait.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

std::int64_t ElapsedMilliseconds()
{
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::string CurrentUtcDateTimeText()
{
    const time_t now = time(nullptr);
    struct tm moment {};
    gmtime_r(&now, &moment);
    return FormatBrokenDownTime(moment);
}

std::string CurrentLocalDateTimeText()
{
    const time_t now = time(nullptr);
    struct tm moment {};
    localtime_r(&now, &moment);
    return FormatBrokenDownTime(moment);
}

int ParseDateTimeText(const std::string& text, DateTimeFields& fields)
{
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return 0;
    DateTimeFields read;
    if (!ReadDigits(text, 0, 4, read.year) || !ReadDigits(text, 5, 2, read.month) ||
        !ReadDigits(text, 8, 2, read.day) || !ReadDigits(text, 11, 2, read.hour) ||
        !ReadDigits(text, 14, 2, read.minute) || !ReadDigits(text, 17, 2, read.second))
        return 0;
    if (read.month < 1 || read.month > 12 || read.day < 1 ||
        read.day > DaysInMonth(read.year, read.month) || read.hour > 23 || read.minute > 59 ||
        read.second > 59)
        return 0;
    fields = read;
    return 1;
}

std::int64_t DateTimeSeconds(const DateTimeFields& fields)
{
    // Days from 1970-01-01 to the date, by the civil-calendar day count (no library time zone).
    const int year = fields.year - (fields.month <= 2 ? 1 : 0);
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int monthFromMarch = fields.month + (fields.month > 2 ? -3 : 9);
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + fields.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
    return days * 86400 + fields.hour * 3600 + fields.minute * 60 + fields.second;
}

}  // namespace platform
