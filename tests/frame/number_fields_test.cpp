// Typed numbers read as one well-formed number under the C and the German locale (separators
// read from the locale as the program reads them at start-up), and the SQL literals written from
// the values read.
#include "frame/number_fields.h"

#include "support/environment.h"

#include <iterator>
#include <locale.h>
#include <string>

#include <gtest/gtest.h>

namespace {

using platform::LocaleSeparators;

constexpr int Read = TypedNumberRead;
constexpr int Empty = TypedNumberEmpty;
constexpr int Invalid = TypedNumberInvalid;

// The value is checked for every result, so rows for empty and invalid text also state what the
// reader must store: 0.
struct NumberCase {
    const char* text;
    int result;
    double value;
};

// The separators of locale `name` as the program reads them from the environment, or none
// (decimal "") when the locale is not installed here.
LocaleSeparators SeparatorsOfLocale(const char* name)
{
    // Only asks whether the locale is installed, and the handle is freed at once. Without this
    // check a missing locale could not be told from one with unexpected separators.
    locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0))
        return LocaleSeparators{"", ""};
    freelocale(probe);
    // LC_ALL takes precedence over LC_NUMERIC and LANG, so the result does not depend on the
    // tester's own settings. The object has to live until the separators have been read.
    testsupport::ScopedEnvironment all("LC_ALL", name);
    return platform::ReadLocaleSeparators();
}

// Checks every case of `cases` under `separators`.
void ExpectNumbers(const LocaleSeparators& separators, const NumberCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        // Starts at a number no case expects, so a reader that left the value untouched would be
        // noticed.
        double value = -99;
        EXPECT_EQ(ReadTypedNumber(cases[i].text, separators, value), cases[i].result) << '"' << cases[i].text << '"';
        EXPECT_DOUBLE_EQ(value, cases[i].value) << '"' << cases[i].text << '"';
    }
}

TEST(TypedNumbers, CLocaleTakesPointCommaSlashOrInnerMinusAsTheDecimalPoint)
{
    const LocaleSeparators separators = SeparatorsOfLocale("C");
    ASSERT_EQ(separators.decimal, ".");
    // A minus is a sign in front and a decimal point between digits, so "3-4" is 3.4. Plain blanks
    // are dropped anywhere, but a no-break space is refused. A point may come first, as in ".5",
    // while a slash needs a digit before it. "1,234.5" is invalid because it holds two decimal
    // marks and this locale has no grouping.
    const NumberCase cases[] = {
        {"2.5", Read, 2.5},     {"1,5", Read, 1.5},      {" 2 .5 ", Read, 2.5},  {"3-4", Read, 3.4},
        {"3/4", Read, 3.4},     {"-12.2", Read, -12.2},  {"+5", Read, 5},        {".5", Read, 0.5},
        {"5.", Read, 5},        {"0.0254", Read, 0.0254}, {"1 000", Read, 1000}, {"-0", Read, 0},
        {"", Empty, 0},         {"   ", Empty, 0},       {"1+1", Invalid, 0},    {"1..5", Invalid, 0},
        {"1.2.3", Invalid, 0},  {"1/2/3", Invalid, 0},   {"--1", Invalid, 0},    {"-", Invalid, 0},
        {"1e5", Invalid, 0},    {".", Invalid, 0},       {"/5", Invalid, 0},     {"-/5", Invalid, 0},
        {"abc", Invalid, 0},    {"1,234.5", Invalid, 0}, {"+-5", Invalid, 0},    {"0x10", Invalid, 0},
        {"1\u00A0000", Invalid, 0},
    };
    ExpectNumbers(separators, cases, std::size(cases));
}

TEST(TypedNumbers, GermanLocaleTakesCommaOrPointAndDropsGroupingPoints)
{
    const LocaleSeparators separators = SeparatorsOfLocale("de_DE.UTF-8");
    // An empty decimal separator is the sign from SeparatorsOfLocale that the locale is not
    // installed.
    if (separators.decimal.empty())
        GTEST_SKIP() << "no German locale installed (locale -a)";
    ASSERT_EQ(separators.decimal, ",");
    ASSERT_EQ(separators.thousands, ".");
    // A single point is a decimal point, so "1.234" is 1.234. It groups only when a comma follows,
    // as in "1.234,5", or when there are several, as in "1.234.567". Groups after the first need
    // three digits, and the first may not be a lone zero: "12.34,5" and "0.123.456" are refused.
    const NumberCase cases[] = {
        {"2,5", Read, 2.5},         {"2.5", Read, 2.5},           {"0.152", Read, 0.152},
        {"1.234", Read, 1.234},     {"1.234,5", Read, 1234.5},    {"-1.234,5", Read, -1234.5},
        {"1.234.567", Read, 1234567}, {"12.345.678,25", Read, 12345678.25}, {"3-4", Read, 3.4},
        {"", Empty, 0},             {"12.34,5", Invalid, 0},      {"1.2.3", Invalid, 0},
        {"1,2,3", Invalid, 0},      {"1,234.5", Invalid, 0},      {"0.123.456", Invalid, 0},
        {"1.234,5,6", Invalid, 0},  {"1.234,5.6", Invalid, 0},    {"1+1", Invalid, 0},
    };
    ExpectNumbers(separators, cases, std::size(cases));
}

TEST(TypedNumbers, OtherThousandsSeparatorsGroupOnlyInThrees)
{
    // The same rule with the marks exchanged: one comma alone is a decimal point, so "1,234" is
    // 1.234, while "1,234,567" and "1,234.5" are grouped.
    const NumberCase commaGrouping[] = {
        {"1,234.5", Read, 1234.5}, {"1,234,567", Read, 1234567}, {"1,234", Read, 1.234},
        {"1,5", Read, 1.5},        {"1,23.4", Invalid, 0},
    };
    ExpectNumbers(LocaleSeparators{".", ","}, commaGrouping, std::size(commaGrouping));
    const NumberCase narrowSpaceGrouping[] = {
        {"1\u202F234,5", Read, 1234.5}, {"1\u202F234", Read, 1234}, {"-12\u202F000", Read, -12000},
        {"12\u202F34", Invalid, 0},     {"1,5\u202F000", Invalid, 0}, {"\u202F5", Invalid, 0},
    };
    ExpectNumbers(LocaleSeparators{",", "\u202F"}, narrowSpaceGrouping, std::size(narrowSpaceGrouping));
}

TEST(TypedNumbers, SqlLiteralComesFromTheValueAtFullPrecision)
{
    const LocaleSeparators point{".", ""};
    const LocaleSeparators german{",", "."};
    // Blank text is a success and gives null. The literal has a decimal point whatever the
    // separators, and enough digits to keep the value: 17 for the long number, yet plain "0.1" for
    // 0.1.
    const struct {
        const char* text;
        const LocaleSeparators* separators;
        const char* literal;
    } cases[] = {
        {"1,5", &point, "1.5"},      {" 2 .5 ", &point, "2.5"}, {"3-4", &point, "3.4"},
        {"", &point, "null"},        {"  ", &point, "null"},    {"2", &point, "2"},
        {"0.1", &point, "0.1"},      {"1.2345678901234567", &point, "1.2345678901234567"},
        {"1.234,5", &german, "1234.5"}, {"-0,25", &german, "-0.25"},
    };
    for (const auto& c : cases) {
        std::string literal = "unset";
        EXPECT_EQ(FormatTypedNumberAsSql(c.text, *c.separators, literal), 1) << '"' << c.text << '"';
        EXPECT_EQ(literal, c.literal) << '"' << c.text << '"';
    }
    // Refused text returns 0 and leaves the caller's literal as it was, so the result has to be
    // checked before the literal is used.
    for (const char* text : {"1+1", "1..5", "--", "1/2/3", "1e5", "5;"}) {
        std::string literal = "unset";
        EXPECT_EQ(FormatTypedNumberAsSql(text, point, literal), 0) << text;
        EXPECT_EQ(literal, "unset") << text;
    }
}

TEST(TypedNumbers, TemperatureLiteralIsInRoundedHundredths)
{
    const LocaleSeparators point{".", ""};
    const LocaleSeparators german{",", "."};
    // Ties go to the even neighbour: 0.125 gives 12.5 and then 12, 0.375 gives 37.5 and then 38.
    // -0.001 rounds to "0" without a minus sign. A number of twenty digits is well formed but too
    // large, and is refused.
    const struct {
        const char* text;
        const LocaleSeparators* separators;
        int ok;
        const char* literal;
    } cases[] = {
        {"-12.2", &point, 1, "-1220"}, {"-12,5", &german, 1, "-1250"}, {"-12", &point, 1, "-1200"},
        {"10.05", &point, 1, "1005"},  {"0.125", &point, 1, "12"},     {"0.375", &point, 1, "38"},
        {"-0.001", &point, 1, "0"},    {"", &point, 1, "null"},        {"1e5", &point, 0, "unset"},
        {"1..2", &point, 0, "unset"},  {"99999999999999999999", &point, 0, "unset"},
    };
    for (const auto& c : cases) {
        std::string literal = "unset";
        EXPECT_EQ(FormatTypedTemperatureAsSql(c.text, *c.separators, literal), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(literal, c.literal) << '"' << c.text << '"';
    }
}

// Blank and malformed text both give 0, so a caller that must tell them from a typed 0 needs
// ReadTypedNumber instead.
TEST(TypedNumbers, ConversionsReadANonNumberAsZero)
{
    const LocaleSeparators german{",", "."};
    EXPECT_DOUBLE_EQ(TypedNumberOrZero("2,5", german), 2.5);
    EXPECT_DOUBLE_EQ(TypedNumberOrZero("1.234,5", german), 1234.5);
    EXPECT_DOUBLE_EQ(TypedNumberOrZero("1..5", german), 0);
    EXPECT_DOUBLE_EQ(TypedNumberOrZero("", german), 0);
}

struct WholeCase {
    const char* text;
    int result;
    long long value;
};

// Outer blanks are dropped but an inner one is refused, unlike in ReadTypedNumber. The limit is 18
// digits: 999999999999999999 is read, and the next number up is invalid although a long long could
// hold it.
const WholeCase kWholeNumbers[] = {
    {"33", Read, 33},
    {"  -7 ", Read, -7},
    {"+12", Read, 12},
    {"000", Read, 0},
    {"999999999999999999", Read, 999999999999999999LL},
    {"", Empty, 0},
    {"   ", Empty, 0},
    {"abc", Invalid, 0},
    {"12abc", Invalid, 0},
    {"1 2", Invalid, 0},
    {"4.5", Invalid, 0},
    {"4,0", Invalid, 0},
    {"1e3", Invalid, 0},
    {"-", Invalid, 0},
    {"--1", Invalid, 0},
    {"$1F", Invalid, 0},
    {"1000000000000000000", Invalid, 0},
};

TEST(TypedNumbers, WholeNumbersAreDigitsWithAnOptionalSignAndNothingElse)
{
    for (const WholeCase& c : kWholeNumbers) {
        // No row expects -1, so this shows that the value is set to 0 for empty and invalid text
        // too.
        long long value = -1;
        EXPECT_EQ(ReadWholeNumber(c.text, value), c.result) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
}

}  // namespace
