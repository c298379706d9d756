// The shared rules of the import: the date difference of two stored date-times and the conflict
// test of two check texts.
#include "exchange/import_rules.h"

#include <gtest/gtest.h>

namespace {

// Both tests walk a table and check each row with EXPECT_EQ, so a failing row prints its two texts
// and the rows after it still run.
struct DateDiffCase {
    const char* first;
    const char* second;
    long long expected;
};

// The result is second minus first, so swapping the first pair turns 1 into -1. An empty text
// stands for 1970-01-01 00:00:00. A trailing character, missing seconds, month 13 or a T between
// date and time gives 0, the same value as equal times.
const DateDiffCase kDateDiffs[] = {
    {"2024-05-01 10:00:00", "2024-05-01 10:00:01", 1},
    {"2024-05-01 10:00:01", "2024-05-01 10:00:00", -1},
    {"", "", 0},
    {"", "1970-01-02 00:00:00", 86400},
    {"", "2000-03-01 00:00:00", 951868800},
    {"2023-12-31 23:59:59", "2024-01-01 00:00:00", 1},
    {"2024-02-28 00:00:00", "2024-03-01 00:00:00", 2 * 86400},
    {"2024-05-01 10:00:00", "2024-05-01 10:00:01x", 0},
    {"2024-05-01 10:00:00", "2024-05-01 10:00", 0},
    {"2024-13-01 10:00:00", "2024-05-01 10:00:00", 0},
    {"2024-05-01T10:00:00", "2024-05-01 10:00:05", 0},
};

TEST(ImportRules, DateDiffSecondsReadsWholeDateTimesAndEmptyTextsAsTheEpoch)
{
    for (const auto& c : kDateDiffs)
        EXPECT_EQ(DateDiffSeconds(c.first, c.second), c.expected) << c.first << " / " << c.second;
}

struct ConflictCase {
    const char* a;
    const char* b;
    int flagA, flagB;
    int expected;
};

// Case counts: Rosaceae against rosaceae conflicts. One empty text or one zero flag is enough for
// 0.
const ConflictCase kConflicts[] = {
    {"Rosaceae", "rosaceae", 1, 1, 1},
    {"Rosaceae", "Rosaceae", 1, 1, 0},
    {"", "Rosaceae", 1, 1, 0},
    {"Rosaceae", "", 1, 1, 0},
    {"Rosaceae", "Fagaceae", 0, 1, 0},
    {"Rosaceae", "Fagaceae", 1, 0, 0},
};

TEST(ImportRules, CheckTextsConflictOnlyWhenBothAreThereAndDiffer)
{
    for (const auto& c : kConflicts)
        EXPECT_EQ(ImportValueConflicts(c.a, c.b, c.flagA, c.flagB), c.expected) << c.a << " / " << c.b;
}

}  // namespace
