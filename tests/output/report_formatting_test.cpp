// The texts the report makes from plant data: escaping, sizes, hardiness, safe file names,
// percent-encoding and fitted picture sizes.
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "output/report_formatting.h"

#include <gtest/gtest.h>

namespace {

// Checks the report's text and size helpers by passing fixed inputs and comparing the results
// exactly; no test here writes a file. The fixture resets the program state and then loads the
// language before each test, so nothing an earlier test changed can reach the next. Where a test
// walks a table of cases, the input is printed on a mismatch, which identifies the failing row.
class ReportFormatting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        LoadLanguage("");
    }
};

struct TextCase {
    const char* text;
    const char* expected;
};

TEST_F(ReportFormatting, EscapedNotesKeepTheirMarkupIntactAndTheirLineBreaks)
{
    // A "\r\n" pair gives one break, not two, and a lone "\r" stays. An ampersand is escaped even
    // where it already starts an entity, so the reader sees the text as it was typed.
    const TextCase cases[] = {
        {"plain", "plain"},
        {"a & b < c > d", "a &amp; b &lt; c &gt; d"},
        {"first\r\nsecond\nthird", "first<br>second<br>third"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"lone\rcarriage", "lone\rcarriage"},
        {"&lt; already", "&amp;lt; already"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(EscapeHtmlText(c.text), c.expected) << c.text;
    // Unlike the notes, a name keeps its line break as it is and gets no <br>.
    EXPECT_EQ(EscapeHtmlName("A & B <\"x\">\nC"), "A &amp; B &lt;&quot;x&quot;&gt;\nC");
}

struct SizeCase {
    float height;
    float width;
    const char* separator;
    int imperial;
    const char* words;
    const char* value;
};

TEST_F(ReportFormatting, SizeLinesNameTheDimensionsGivenWithMetresAndOptionalFeetAndInches)
{
    // A dimension of 0 counts as not given. 2.5 m is 98.4 inches, shown as 8' 2", while 0.04 m
    // stays in inches and gets a third decimal in metres. 0.3 m is 11.8 inches, which rounds to 12
    // and must carry over to 1'.
    const SizeCase cases[] = {
        {2.5f, 0.04f, ".", 0, "height x width", "2.50 x 0.040 metres"},
        {2.5f, 0.04f, ".", 1, "height x width", "2.50 x 0.040 metres  (8' 2\" x 1.57\")"},
        {2.5f, 0.04f, ",", 0, "height x width", "2,50 x 0,040 metres"},
        {0.0f, 0.0f, ".", 1, "height x width", ""},
        {1.2f, 0.0f, ".", 0, "height", "1.20 metres"},
        {0.0f, 0.3f, ".", 1, "width", "0.30 metres  (1')"},
    };
    for (const SizeCase& c : cases) {
        const ReportSizeTexts texts = FormatReportSize(c.height, c.width, c.separator, c.imperial);
        EXPECT_EQ(texts.words, c.words) << c.height << " x " << c.width;
        EXPECT_EQ(texts.value, c.value) << c.height << " x " << c.width;
    }
}

TEST_F(ReportFormatting, HardinessShowsWholeAndHalfDegreesWithFahrenheitAndTheZoneRange)
{
    // Temperatures are passed in hundredths of a degree Celsius: -1500 is -15°C, and -15 * 1.8 +
    // 32 gives 5°F.
    EXPECT_EQ(FormatReportTemperature(-1500, "."), "minimum temperature -15°C (5°F)");
    // The separator applies to the Celsius figure only; Fahrenheit keeps its point.
    EXPECT_EQ(FormatReportTemperature(-1250, ","), "minimum temperature -12,5°C (9.5°F)");
    // The exact value is 9.95°F, and the expected text is 9.9, so rounding it up to 10.0 would
    // fail here.
    EXPECT_EQ(FormatReportTemperature(-1225, "."), "minimum temperature -12.25°C (9.9°F)");
    EXPECT_EQ(FormatReportZone(7, 1, 7), "USDA Zone 7");
    EXPECT_EQ(FormatReportZone(7, 0, 0), "USDA Zone 7");
    EXPECT_EQ(FormatReportZone(7, 1, 9), "USDA Zone 7 to 9");
}

TEST_F(ReportFormatting, PlantNamesBecomeFileNamesThatStayInsideTheirFolder)
{
    // Each ".." and each separator becomes one underscore, so "../../" gives four. A single
    // trailing dot stays, and an empty name still yields a usable one. The literal after \x01 is
    // split because the "c" of "controls" would otherwise be read as a hex digit.
    const TextCase cases[] = {
        {"Acer griseum", "Acer griseum"},
        {"../../etc/passwd", "____etc_passwd"},
        {"a\\b/c", "a_b_c"},
        {"Rosa 'Gertrude Jekyll'", "Rosa 'Gertrude Jekyll'"},
        {"x Fatshedera lizei.", "x Fatshedera lizei."},
        {"name\twith\x01" "controls", "name_with_controls"},
        {"what? <this> \"is\" | it*:", "what_ _this_ _is_ _ it__"},
        {"..", "_"},
        {"", "_"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(SafeReportFileName(c.text, 200), c.expected) << c.text;
    // The limit counts bytes, not characters. Three bytes would cut the second two-byte "é" in
    // half, so it is dropped whole.
    EXPECT_EQ(SafeReportFileName("\xC3\xA9\xC3\xA9", 3), "\xC3\xA9");
}

TEST_F(ReportFormatting, AddressesArePercentEncodedExceptForUnreservedCharactersAndSlashes)
{
    EXPECT_EQ(PercentEncodePath("garden_files/Acer griseum_1.jpg"), "garden_files/Acer%20griseum_1.jpg");
    // A raw "#" or "?" would end the path part of an address, and "%" must be encoded for decoding
    // to be reversible.
    EXPECT_EQ(PercentEncodePath("a#b%c?d&e'f"), "a%23b%25c%3Fd%26e%27f");
    EXPECT_EQ(PercentEncodePath("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(ReportFileAddress("/home/me/my report.html"), "file:///home/me/my%20report.html");
}

TEST_F(ReportFormatting, PicturesFitInto560PixelsWithWholeNumbers)
{
    struct FitCase {
        int width, height, fittedWidth, fittedHeight;
    };
    // Fractions are cut off: 10 * 560 / 2000 is 2.8 and gives 2. Smaller pictures are not
    // enlarged, and 0 x 0 must come through without a division by zero.
    const FitCase cases[] = {
        {1200, 800, 560, 373}, {800, 1200, 373, 560}, {400, 300, 400, 300}, {560, 560, 560, 560},
        {2000, 10, 560, 2},    {0, 0, 0, 0},
    };
    for (const FitCase& c : cases) {
        const FittedPictureSize fitted = FitReportPicture(c.width, c.height);
        EXPECT_EQ(fitted.width, c.fittedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(fitted.height, c.fittedHeight) << c.width << " x " << c.height;
    }
}

TEST_F(ReportFormatting, DecodedAddressesGiveBackWhatWasEncodedAndLeaveBrokenEscapesAlone)
{
    for (const char* path : {"garden_files/Rosa #1 & 'Ève'_1.jpg", "a%b", "100%", "plain/name-1.jpg"})
        EXPECT_EQ(PercentDecodePath(PercentEncodePath(path)), path) << path;
    struct DecodeCase {
        const char* encoded;
        const char* decoded;
    };
    // Hex digits of either case are accepted. A "%" without two hex digits after it is kept as
    // plain text.
    const DecodeCase cases[] = {{"%41%62", "Ab"}, {"%", "%"}, {"%4", "%4"}, {"%G1", "%G1"}, {"x%2fy", "x/y"}};
    for (const DecodeCase& c : cases)
        EXPECT_EQ(PercentDecodePath(c.encoded), c.decoded) << c.encoded;
}

}  // namespace
