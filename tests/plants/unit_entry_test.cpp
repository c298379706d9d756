// The conversions behind the feet-and-inches and Fahrenheit entry windows and the temperature
// that a hardiness zone gives, as tables of values.
#include "plants/unit_entry.h"

#include "frame/language_table.h"
#include "frame/number_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::LocaleSeparators;

// Checks the conversions between metric and imperial units on plain values, with no window
// involved. Each test walks a table row by row and prints the row's input on a mismatch. A size
// goes from metres to one imperial text, which is then split into feet and inches, and another
// table leads from the two boxes back to metres. Both size conversions take the separators as an
// argument, so a single table can mix point and comma input.
const LocaleSeparators kPoint{".", ""};
const LocaleSeparators kGerman{",", "."};

class UnitEntry : public ::testing::Test {
protected:
    void SetUp() override { LoadLanguage(""); }
};

TEST_F(UnitEntry, SizeFieldFillsTheFeetAndInchesBoxes)
{
    // One metre is 39.37 inches, so 3 ft 3.37 in, shown as "3ft 3ins". 0.3 m is 11.81 inches,
    // which rounds up to a full foot and leaves no inches part. Small sizes keep decimals, as 0.05
    // m does with 1.97. Malformed and negative sizes give an empty text.
    const struct {
        const char* size;
        const LocaleSeparators* separators;
        const char* imperial;
        const char* feet;
        const char* inches;
    } cases[] = {
        {"1", &kPoint, "3ft 3ins", "3", "3"},      {"0.3", &kPoint, "1ft", "1", ""},
        {"2,5", &kGerman, "8ft 2ins", "8", "2"},   {"0,05", &kGerman, "1.97ins", "", "1.97"},
        {"0.004", &kPoint, "0.1575ins", "", "0.1575"}, {"", &kPoint, "", "", ""},
        {"1..5", &kPoint, "", "", ""},             {"-1", &kPoint, "", "", ""},
    };
    for (const auto& c : cases) {
        const std::string imperial = ImperialTextOfSize(c.size, *c.separators);
        EXPECT_EQ(imperial, c.imperial) << c.size;
        const ImperialBoxTexts boxes = SplitImperialText(imperial);
        EXPECT_EQ(boxes.feet, c.feet) << c.size;
        EXPECT_EQ(boxes.inches, c.inches) << c.size;
    }
}

TEST_F(UnitEntry, SplitFindsInchesAfterTheFirstBlankOnly)
{
    // The feet are whatever stands before "ft", so "5ins 2ft" yields "5ins 2"; the inches are
    // sought behind the first blank, where "2ft" has none.
    const struct {
        const char* text;
        const char* feet;
        const char* inches;
    } cases[] = {
        {"12ft 11ins", "12", "11"}, {"ins", "", ""}, {"5ins 2ft", "5ins 2", ""}, {"ft ins", "", ""},
    };
    for (const auto& c : cases) {
        const ImperialBoxTexts boxes = SplitImperialText(c.text);
        EXPECT_EQ(boxes.feet, c.feet) << c.text;
        EXPECT_EQ(boxes.inches, c.inches) << c.text;
    }
}

TEST_F(UnitEntry, FeetAndInchesBoxesGiveTheMetresText)
{
    // Smaller results carry more decimals: 39 inches are 0.9906 m and give "0.99", 6 inches give
    // "0.152", 1.5 inches "0.0381". Text that is no number counts as zero, while two blank boxes
    // give an empty text.
    const struct {
        const char* feet;
        const char* inches;
        const LocaleSeparators* separators;
        const char* metres;
    } cases[] = {
        {"3", "3", &kPoint, "0.99"},   {"0", "1", &kPoint, "0.0254"}, {"", "1", &kPoint, "0.0254"},
        {"0", "6", &kPoint, "0.152"},  {"12", "", &kPoint, "3.66"},   {"0", "1,5", &kGerman, "0.0381"},
        {"1x", "", &kPoint, "0.0000"}, {"", "", &kPoint, ""},         {"  ", " ", &kPoint, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MetresTextOfImperialBoxes(c.feet, c.inches, *c.separators), c.metres)
            << c.feet << " ft " << c.inches << " in";
}

TEST_F(UnitEntry, FahrenheitBoxFollowsTheCelsiusValue)
{
    // The position is rounded from the shown text, halves away from zero: -23.61 °C is -10.498 °F,
    // shown as "-10.5", hence -11.
    const struct {
        double celsius;
        const char* text;
        int position;
    } cases[] = {
        {-12.5, "9.5", 10}, {0, "32", 32}, {-40, "-40", -40}, {-9.44, "15", 15}, {-23.61, "-10.5", -11},
    };
    for (const auto& c : cases) {
        const SpinEntry entry = FahrenheitEntryOfCelsius(c.celsius);
        EXPECT_EQ(entry.text, c.text) << c.celsius;
        EXPECT_EQ(entry.position, c.position) << c.celsius;
    }
}

TEST_F(UnitEntry, FahrenheitValueGivesTheTrimmedCelsiusText)
{
    // The text keeps at most two decimals without trailing zeros, while the position is a whole
    // number: 31.1 °F is -0.5 °C, hence -1.
    const struct {
        double fahrenheit;
        const char* text;
        int position;
    } cases[] = {
        {14, "-10", -10}, {15, "-9.44", -9}, {32, "0", 0},         {212, "100", 100},
        {0, "-17.78", -18}, {33, "0.56", 1}, {41, "5", 5},         {31.1, "-0.5", -1},
    };
    for (const auto& c : cases) {
        const SpinEntry entry = CelsiusEntryOfFahrenheit(c.fahrenheit);
        EXPECT_EQ(entry.text, c.text) << c.fahrenheit;
        EXPECT_EQ(entry.position, c.position) << c.fahrenheit;
    }
}

TEST_F(UnitEntry, ZoneGivesTheRoundedLowerLimitOfTheZone)
{
    // Numbers outside zones 1 to 13 give 0.
    const struct {
        long long zone;
        int celsius;
    } cases[] = {
        {1, -45}, {2, -40}, {3, -34}, {4, -29}, {5, -23}, {6, -18}, {7, -12}, {8, -7},
        {9, -1},  {10, 4},  {11, 10}, {12, 16}, {13, 21}, {0, 0},   {14, 0},  {-3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinimumTemperatureOfZone(c.zone), c.celsius) << c.zone;

    std::string literal;
    // The SQL literal holds hundredths of a degree, so -12 becomes -1200.
    ASSERT_EQ(FormatTypedTemperatureAsSql(std::to_string(MinimumTemperatureOfZone(7)), kPoint, literal), 1);
    EXPECT_EQ(literal, "-1200");
}

}  // namespace
