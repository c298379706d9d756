// Date-time texts in the stored form, their strict reading and their distance in seconds, the
// monotonic counter and pauses.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace platform;

// Runs the clock functions against each other and against the C library. A text passes through
// ParseDateTimeText into DateTimeFields, and DateTimeSeconds turns those fields into seconds since
// 1970, so the parse has to succeed before the count means anything. The current-time test parses
// a freshly made text back, and the last test measures pauses with ElapsedMilliseconds.
TEST(Clock, ParseDateTimeTextTakesOnlyTheStoredForm)
{
    struct Case {
        const char* text;
        int ok;
    };
    // 2000 divides by 400 and is a leap year, 1900 divides only by 100 and is not, so 29 February
    // is taken for one and refused for the other.
    const Case cases[] = {
        {"2013-03-05 14:03:09", 1}, {"2001-12-31 23:59:59", 1}, {"2012-02-29 00:00:00", 1},
        {"2000-02-29 12:00:00", 1}, {"2013/03/05 14:03:09", 0}, {"", 0},
        {"2013-3-05 14:03:09", 0},  {"2013-02-29 00:00:00", 0}, {"1900-02-29 00:00:00", 0},
        {"2001-12-31 24:00:00", 0}, {"2001-13-01 00:00:00", 0}, {"2001-00-10 00:00:00", 0},
        {"2001-04-31 10:00:00", 0}, {"2013-03-05 14:03:09 ", 0}, {" 2013-03-05 14:03:09", 0},
        {"2013-03-05T14:03:09", 0}, {"2013-03-05 14:60:00", 0}, {"2013-03-05 14:03", 0},
    };
    for (const Case& c : cases) {
        DateTimeFields fields;
        EXPECT_EQ(ParseDateTimeText(c.text, fields), c.ok) << '"' << c.text << '"';
    }
    DateTimeFields fields;
    ASSERT_EQ(ParseDateTimeText("2013-03-05 14:03:09", fields), 1);
    EXPECT_EQ(fields.year, 2013);
    EXPECT_EQ(fields.month, 3);
    EXPECT_EQ(fields.day, 5);
    EXPECT_EQ(fields.hour, 14);
    EXPECT_EQ(fields.minute, 3);
    EXPECT_EQ(fields.second, 9);
}

TEST(Clock, DateTimeSecondsCountsUtcSecondsWithoutZoneShifts)
{
    const char* const texts[] = {"1970-01-01 00:00:00", "1969-12-31 23:59:59",
                                 "2000-03-01 00:00:00", "2013-03-31 01:59:59",
                                 "2013-03-31 03:00:00", "2038-01-19 03:14:08",
                                 "1601-01-01 00:00:00", "2400-12-31 23:59:59"};
    for (const char* text : texts) {
        DateTimeFields fields;
        ASSERT_EQ(ParseDateTimeText(text, fields), 1) << text;
        // timegm reads these fields as UTC whatever the zone of the machine. struct tm counts
        // years from 1900 and months from 0, so March 2013 becomes 113 and 2.
        struct tm broken {};
        broken.tm_year = fields.year - 1900;
        broken.tm_mon = fields.month - 1;
        broken.tm_mday = fields.day;
        broken.tm_hour = fields.hour;
        broken.tm_min = fields.minute;
        broken.tm_sec = fields.second;
        EXPECT_EQ(DateTimeSeconds(fields), static_cast<std::int64_t>(timegm(&broken))) << text;
    }
    DateTimeFields before;
    DateTimeFields after;
    ParseDateTimeText("2013-03-31 01:59:59", before);
    ParseDateTimeText("2013-03-31 03:00:00", after);
    // Central European clocks jump from 02:00 to 03:00 on this night. Local time would give 1
    // second, plain UTC counting gives one hour and one second.
    EXPECT_EQ(DateTimeSeconds(after) - DateTimeSeconds(before), 3601);
}

TEST(Clock, CurrentUtcTextIsTheStoredFormOfNow)
{
    const std::int64_t before = static_cast<std::int64_t>(time(nullptr));
    const std::string text = CurrentUtcDateTimeText();
    const std::int64_t after = static_cast<std::int64_t>(time(nullptr));
    DateTimeFields fields;
    ASSERT_EQ(ParseDateTimeText(text, fields), 1) << text;
    // The text holds whole seconds, so the two time() readings bracket it even when the second
    // turns during the call.
    EXPECT_GE(DateTimeSeconds(fields), before);
    EXPECT_LE(DateTimeSeconds(fields), after);
    EXPECT_EQ(ParseDateTimeText(CurrentLocalDateTimeText(), fields), 1);
}

TEST(Clock, SleepPassesAtLeastTheTimeOnTheMonotonicCounter)
{
    const std::int64_t start = ElapsedMilliseconds();
    SleepMilliseconds(60);
    const std::int64_t slept = ElapsedMilliseconds() - start;
    EXPECT_GE(slept, 60);
    EXPECT_GE(ElapsedMilliseconds(), start);
    const std::int64_t again = ElapsedMilliseconds();
    SleepMilliseconds(0);
    SleepMilliseconds(-5);
    // Zero and negative pauses must return at once; 50 ms leaves room for scheduling.
    EXPECT_LT(ElapsedMilliseconds() - again, 50);
}
