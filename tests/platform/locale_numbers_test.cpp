// Locale separators read without touching the program's locale, and number texts that never
// depend on the locale and read back exactly.
#include "platform/locale_numbers.h"

#include "support/environment.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <locale.h>

using namespace platform;
using testsupport::ScopedEnvironment;

namespace {

// 1 when locale `name` is installed on this machine.
int IsLocaleInstalled(const char* name)
{
    // newlocale builds a separate locale object and leaves the program's locale alone. It returns
    // zero for an unknown name; an object it does return has to be freed.
    locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0))
        return 0;
    freelocale(probe);
    return 1;
}

// The environment of one separator case: LC_ALL, LC_NUMERIC and LANG (nullptr: unset).
class NumericEnvironment {
public:
    NumericEnvironment(const char* all, const char* numeric, const char* lang)
        : all_("LC_ALL", all), numeric_("LC_NUMERIC", numeric), lang_("LANG", lang)
    {
    }

private:
    // LC_ALL overrides LC_NUMERIC, which overrides LANG. Each case therefore fixes all three, or a
    // value from the machine's own environment could decide the result.
    ScopedEnvironment all_;
    ScopedEnvironment numeric_;
    ScopedEnvironment lang_;
};

// The first installed German locale, or nullptr.
const char* GermanLocale()
{
    // Systems list the same locale under different spellings, so several are tried.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (IsLocaleInstalled(name))
            return name;
    return nullptr;
}

}  // namespace

TEST(LocaleSeparators, CLocaleAndUnknownLocalesGivePointAndNoGrouping)
{
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
    };
    // An unknown name and no setting at all must end like the C locale, with a point and no
    // grouping.
    const Case cases[] = {
        {"C", nullptr, nullptr},
        {nullptr, nullptr, "C.UTF-8"},
        {nullptr, nullptr, "POSIX"},
        {nullptr, nullptr, "xx_NOWHERE.UTF-8"},
        {nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        NumericEnvironment environment(c.all, c.numeric, c.lang);
        const LocaleSeparators separators = ReadLocaleSeparators();
        EXPECT_EQ(separators.decimal, ".") << (c.lang ? c.lang : "");
        EXPECT_EQ(separators.thousands, "") << (c.lang ? c.lang : "");
    }
}

TEST(LocaleSeparators, GermanLocaleFromNumericOrLangWithoutChangingTheProgramLocale)
{
    const char* german = GermanLocale();
    if (!german)
        GTEST_SKIP() << "no German locale installed (locale -a)";
    // With nullptr setlocale only asks. The answer is copied into a string because later calls may
    // overwrite the library's buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    {
        // LANG says "C" here, so a comma can only come from LC_NUMERIC.
        NumericEnvironment environment(nullptr, german, "C");
        const LocaleSeparators separators = ReadLocaleSeparators();
        EXPECT_EQ(separators.decimal, ",");
        EXPECT_EQ(separators.thousands, ".");
    }
    {
        NumericEnvironment environment(nullptr, nullptr, german);
        EXPECT_EQ(ReadLocaleSeparators().decimal, ",");
    }
    {
        // LC_ALL wins over both German settings, and the point returns.
        NumericEnvironment environment("C", german, german);
        EXPECT_EQ(ReadLocaleSeparators().decimal, ".");
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(LocaleSeparators, ReadingLeavesTheProgramLocaleAsItWas)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    NumericEnvironment environment(nullptr, nullptr, "C.UTF-8");
    ReadLocaleSeparators();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(NumberTexts, FormatDoubleReadsBackBitForBit)
{
    // Includes the ends of the range: 5e-324 is the smallest positive double and DBL_MAX the
    // largest finite one. 1.0 / 3.0 has no finite decimal form and needs enough digits to come
    // back exactly.
    const double values[] = {0.1,     1.0 / 3.0, -2.5,        1e300,   5e-324, DBL_MAX,
                             -DBL_MIN, 0.0,      51.4778923,  -0.1278, 1e21,   123456789.125};
    for (const double value : values) {
        const std::string text = FormatDouble(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        double back = 0;
        ASSERT_EQ(ParseDouble(text, back), 1) << text;
        // Compares the bytes because == treats 0.0 and -0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(-2.5), "-2.5");
}

TEST(NumberTexts, FormatFixedRoundsToTheGivenDecimals)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // 2.675 is stored slightly below its decimal value and so gives 2.67. 0.125 is stored exactly,
    // and the tie goes to the even digit, 0.12. A result that rounds to zero loses its minus sign,
    // and a negative count of decimals acts as 0.
    const Case cases[] = {
        {1.5, 6, "1.500000"},      {0.1, 6, "0.100000"},   {-2.5, 6, "-2.500000"},
        {2.675, 2, "2.67"},        {0.125, 2, "0.12"},     {-0.0001, 2, "0.00"},
        {-0.0, 3, "0.000"},        {1e21, 0, "1000000000000000000000"},
        {12345.6789, 3, "12345.679"}, {7, -1, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST(NumberTexts, FormattingIgnoresTheProgramLocale)
{
    const char* german = GermanLocale();
    if (!german)
        GTEST_SKIP() << "no German locale installed (locale -a)";
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // From here on, printf and strtod in this process use the decimal comma, so formatting or
    // parsing built on them without precautions would fail below.
    std::setlocale(LC_NUMERIC, german);
    EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
    EXPECT_EQ(FormatDouble(0.25), "0.25");
    double value = 0;
    EXPECT_EQ(ParseDouble("0.25", value), 1);
    EXPECT_EQ(value, 0.25);
    // The locale belongs to the whole process and is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(NumberTexts, ParseDoubleTakesOnlyWholePointDecimalNumbers)
{
    struct Case {
        const char* text;
        int ok;
        double value;
    };
    // Blanks and tabs are allowed around the number but not inside it. "1e999" is refused because
    // it is too large for a double.
    const Case cases[] = {
        {"1.5", 1, 1.5},    {" 2.5\t", 1, 2.5}, {"+3", 1, 3},      {"-0.25", 1, -0.25},
        {"1e3", 1, 1000},   {".5", 1, 0.5},     {"1,5", 0, 0},     {"", 0, 0},
        {"  ", 0, 0},       {"abc", 0, 0},      {"inf", 0, 0},     {"nan", 0, 0},
        {"1e999", 0, 0},    {"+-5", 0, 0},      {"--5", 0, 0},     {"1.5x", 0, 0},
        {"1 000", 0, 0},
    };
    for (const Case& c : cases) {
        // No accepted case has the value -99, so finding it again proves that a refused text
        // leaves the output untouched.
        double value = -99;
        EXPECT_EQ(ParseDouble(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
}

TEST(NumberTexts, ParseIntegerValueReadsDecimalHexAndBinaryPrefixes)
{
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    // Unlike ParseDouble, this reads as far as the digits go: "%102" stops at the 2 and gives
    // binary 10, which is 2, and "$FFz" gives 255. The sign stands before the prefix, so "-$10" is
    // -16, and a blank after the sign gives 0. The magnitude of INT64_MIN is one more than
    // INT64_MAX, so it can't be read as a positive value and then negated.
    const Case cases[] = {
        {"42", 42},        {"  -17x", -17}, {"\t+8", 8},        {"$ff", 255},
        {"$FFz", 255},     {"%101", 5},     {"-$10", -16},      {"%102", 2},
        {"abc", 0},        {"", 0},         {"12.9", 12},       {"$", 0},
        {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
        {"- 5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIntegerValue(c.text), c.expected) << '"' << c.text << '"';
}
