// The unit rules of the plant display: feet and inches, metres, Celsius and Fahrenheit, and the
// hardiness level, each as a table of values.
#include "frame/language_table.h"
#include "plants/plant_units.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversions between stored plant sizes and temperatures and their shown text, the
// hardiness levels, and the reading of a shown number back into a value. Each test runs a table of
// values chosen around rounding, small sizes and level limits.
class PlantUnits : public ::testing::Test {
protected:
    void SetUp() override { LoadLanguage(""); }
};

TEST_F(PlantUnits, MetresInFeetAndInches)
{
    const struct { float metres; const char* text; } cases[] = {
        {1.0f, "3ft 3ins"}, {0.3f, "1ft"},       {2.5f, "8ft 2ins"}, {0.05f, "1.97ins"}, {0.0f, ""},
        {-1.0f, ""},        {0.004f, "0.1575ins"}, {30.0f, "98ft 5ins"}, {0.6f, "2ft"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLengthImperial(c.metres), c.text) << c.metres;
}

// Small results get more decimals: one inch gives 0.0254, six give 0.152 and one foot gives 0.30.
TEST_F(PlantUnits, FeetAndInchesInMetres)
{
    const struct { float feet, inches; const char* text; } cases[] = {
        {3, 3, "0.99"}, {0, 1, "0.0254"}, {0, 6, "0.152"}, {12, 0, "3.66"}, {0, 0, "0.0000"}, {1, 0, "0.30"}, {0, 11, "0.279"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeetInchesToMetresText(c.feet, c.inches), c.text) << c.feet << " ft " << c.inches << " in";
}

// One decimal is kept unless it is zero: -9.44 °C is 15.008 °F and shows as 15.
TEST_F(PlantUnits, FahrenheitDropsAWholeDecimal)
{
    const struct { double celsius; const char* text; } cases[] = {
        {-12.5, "9.5 °F"}, {0, "32 °F"}, {-40, "-40 °F"}, {-9.44, "15 °F"}, {21.1, "70 °F"}, {-1.1, "30 °F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFahrenheit(c.celsius), c.text) << c.celsius;
}

// Trimming stops at the separator, so 1000 gives 10 and not 1. The sign survives a zero whole
// part: -5 gives -0.05.
TEST_F(PlantUnits, StoredMinimumTemperatureShownTrimmed)
{
    const struct { long long hundredths; const char* separator; const char* text; } cases[] = {
        {-1250, ".", "-12.5"}, {-1200, ".", "-12"}, {1005, ".", "10.05"}, {-1250, ",", "-12,5"},
        {0, ".", "0"},         {-1210, ".", "-12.1"}, {1000, ".", "10"},  {-5, ".", "-0.05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMinimumTemperature(c.hundredths, c.separator), c.text) << c.hundredths;
}

// Two decimals are usual, but 0.04 gets three and 0.004 gets four.
TEST_F(PlantUnits, SizesKeepTheirSmallDigits)
{
    const struct { float metres; const char* separator; const char* text; } cases[] = {
        {0.004f, ".", "0.0040"}, {0.04f, ".", "0.040"}, {0.4f, ".", "0.40"}, {2.5f, ",", "2,50"},
        {12.0f, ".", "12.00"},  {0.05f, ".", "0.05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSizeMetres(c.metres, c.separator), c.text) << c.metres;
}

// Each limit belongs to the milder level: exactly -14 is level 3, and anything below it is level
// 4.
TEST_F(PlantUnits, HardinessLevelsAtTheirEdges)
{
    EXPECT_EQ(HardinessLevelOfTemperature(-14.01f), 4);
    EXPECT_EQ(HardinessLevelOfTemperature(-14.0f), 3);
    EXPECT_EQ(HardinessLevelOfTemperature(-4.01f), 3);
    EXPECT_EQ(HardinessLevelOfTemperature(-4.0f), 2);
    EXPECT_EQ(HardinessLevelOfTemperature(0.99f), 2);
    EXPECT_EQ(HardinessLevelOfTemperature(1.0f), 1);
    const struct { long long zone; int level; } zones[] = {{1, 4}, {7, 4}, {8, 3}, {9, 2}, {10, 1}, {13, 1}};
    for (const auto& z : zones)
        EXPECT_EQ(HardinessLevelOfZone(z.zone), z.level) << z.zone;
}

}  // namespace

namespace {

// Blanks are dropped, a leading minus is the sign, and another mark between digits counts as the
// decimal separator, so 3/4 reads as 3.4. Text without digits reads as 0.
TEST(ShownNumbers, ReadWithTheUsersSeparator)
{
    const struct { const char* text; const char* separator; double value; } cases[] = {
        {"2.50", ".", 2.5}, {"2,50", ",", 2.5}, {" 1 200,5", ",", 1200.5}, {"3/4", ".", 3.4},
        {"-12,5", ",", -12.5}, {"1-5", ".", 1.5}, {"", ".", 0}, {"abc", ".", 0}, {"0.0040", ".", 0.004},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadShownNumber(c.text, c.separator), c.value) << c.text;
}

}  // namespace
