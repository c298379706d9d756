// The page furniture of the printed pages: the line breaking of wrapped text against a measure
// with glyphs of one fixed width, the page break at the bottom margin, and the header rule.
#include "output/print_job.h"

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/startup_steps.h"
#include "runtime/application.h"
#include "runtime/drawing.h"
#include "runtime/images.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// Every character (code point) is 10 pixels wide.
int FixedWidth(const std::string& text)
{
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return 10 * count;
}

struct WrapCase {
    const char* name;
    const char* text;
    std::vector<std::string> endedLines;
    const char* lastLine;
};

// A column of 50 pixels holds five characters.
const WrapCase kWrapCases[] = {
    {"one character", "x", {}, "x"},
    {"empty text", "", {}, ""},
    {"text that fits exactly", "abcde", {}, "abcde"},
    {"break after the last space, which stays", "abc defg h", {"abc ", "defg "}, "h"},
    {"break after a hyphen", "well-known", {"well-"}, "known"},
    {"word wider than the column broken by character", "abcdefghijkl", {"abcde", "fghij"}, "kl"},
    {"long word after a short one", "a bcdefgh", {"a ", "bcdef"}, "gh"},
    {"leading line feed gives an empty line", "\nab", {""}, "ab"},
    {"leading CR LF gives an empty line", "\r\nab", {""}, "ab"},
    {"two line feeds give one empty line", "ab\n\ncd", {"ab", ""}, "cd"},
    {"two CR LFs give one empty line", "ab\r\n\r\ncd", {"ab", ""}, "cd"},
    {"CR LF between words, CR not drawn", "ab\r\ncd", {"ab"}, "cd"},
    {"trailing line feed leaves no last line", "ab\n", {"ab"}, ""},
    {"characters of several bytes count once", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
     {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}, "\xC3\xA9\xC3\xA9"},
};

TEST(PrintWrappedText, LinesBreakAtSpacesHyphensLineFeedsAndOverlongWords)
{
    for (const WrapCase& c : kWrapCases) {
        const WrappedLines lines = BreakWrappedLines(c.text, 50, FixedWidth);
        EXPECT_EQ(lines.endedLines, c.endedLines) << c.name;
        EXPECT_EQ(lines.lastLine, c.lastLine) << c.name;
    }
}

TEST(PrintWrappedText, ColumnNarrowerThanOneCharacterStillAdvancesOneCharacterPerLine)
{
    const WrappedLines lines = BreakWrappedLines("abc", 5, FixedWidth);
    EXPECT_EQ(lines.endedLines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lines.lastLine, "c");
}

// Letters of varying widths (i 3, m 12, space 4, others 7 pixels), counting its calls.
int measureCalls = 0;
int VaryingWidth(const std::string& text)
{
    ++measureCalls;
    int width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            width += c == 'i' ? 3 : c == 'm' ? 12 : c == ' ' ? 4 : 7;
    return width;
}

// The breaking rule measured the plain way: the line so far with the next character, each time.
WrappedLines BreakMeasuringEveryCharacter(const std::string& text, int width)
{
    WrappedLines result;
    std::size_t lineStart = 0, i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            std::size_t end = i;
            if (end > lineStart && text[end - 1] == '\r')
                --end;
            result.endedLines.push_back(text.substr(lineStart, end - lineStart));
            lineStart = ++i;
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        if (i > lineStart && VaryingWidth(text.substr(lineStart, next - lineStart)) > width) {
            const std::size_t breakAt = text.find_last_of(" -", i - 1);
            const std::size_t end = (breakAt != std::string::npos && breakAt >= lineStart) ? breakAt + 1 : i;
            result.endedLines.push_back(text.substr(lineStart, end - lineStart));
            lineStart = i = end;
            continue;
        }
        i = next;
    }
    result.lastLine = text.substr(lineStart);
    return result;
}

// The breaks are those of measuring the line at every character, for texts of words, hyphens,
// overlong words, line feeds, CR LFs, lone CRs and characters of several bytes in columns narrower
// than a character up to wider than the text; a long paragraph is measured about once per word.
TEST(PrintWrappedText, MeasuringOncePerWordBreaksWhereMeasuringEveryCharacterDoes)
{
    const char* pieces[] = {"mimi", " ", "well-known", "i", "mmmmmmmmmmmmmmmmmmmm", "\n", "\r\n", "\r", "\xC3\xA9t\xC3\xA9", "  ", "-", "Acer"};
    unsigned seed = 7;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int count = round % 40;
        for (int k = 0; k < count; ++k) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % (sizeof pieces / sizeof pieces[0])];
        }
        for (int width : {2, 7, 20, 45, 100, 400, 5000}) {
            const WrappedLines expected = BreakMeasuringEveryCharacter(text, width);
            const WrappedLines lines = BreakWrappedLines(text, width, VaryingWidth);
            ASSERT_EQ(lines.endedLines, expected.endedLines) << "text \"" << text << "\" width " << width;
            ASSERT_EQ(lines.lastLine, expected.lastLine) << "text \"" << text << "\" width " << width;
        }
    }
    std::string paragraph;
    for (int k = 0; k < 400; ++k)
        paragraph += "Salix alba ";
    measureCalls = 0;
    const WrappedLines lines = BreakWrappedLines(paragraph, 300, VaryingWidth);
    EXPECT_GT(lines.endedLines.size(), 20u);
    EXPECT_LT(measureCalls, 800 + 20 * static_cast<int>(lines.endedLines.size()))
        << "800 words should take about one measure each, not one per character (4,400)";
}

// A line that fits its column, the last line of a wrapped text and each paragraph of one are
// measured once as a whole, and a line that overflows a few times more; the breaks stay those of
// the rule.
TEST(PrintWrappedText, LinesAreMeasuredAFewTimesEachNotOncePerCharacter)
{
    const struct {
        const char* text;
        int width;
        int measures;  // at most
    } cases[] = {
        {"Rhododendron yakushimanum 'Golden Torch'", 1000, 1},
        {"Acer palmatum\nvar. dissectum\r\nAtropurpureum", 1000, 3},
        // A line that overflows: its rest, then its word ends by halving, then the next line's rest;
        // never each character of the word that overflows.
        {"Salix alba Salix alba Salix alba", 120, 5},
        {"Rhododendron yakushimanum 'Bench 5' x Rhododendron degronianum subsp. heptamerum 'Golden Torch' gx", 500, 5},
        {"Rhododendron yakushimanum 'Bench 5' x Rhododendron degronianum subsp. heptamerum 'Golden Torch' gx", 200, 12},
        // A word wider than the column is broken character by character, each measured once.
        {"Rhododendronyakushimanum", 60, 29},
    };
    for (const auto& c : cases) {
        measureCalls = 0;
        const WrappedLines lines = BreakWrappedLines(c.text, c.width, VaryingWidth);
        EXPECT_LE(measureCalls, c.measures) << c.text;
        const WrappedLines expected = BreakMeasuringEveryCharacter(c.text, c.width);
        EXPECT_EQ(lines.endedLines, expected.endedLines) << c.text;
        EXPECT_EQ(lines.lastLine, expected.lastLine) << c.text;
    }
}

// A preview rendering onto an 850 x 1200 image at one pixel per layout unit (margin 68).
class PrintPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::EnsureApplication();
        ResetProgramState();
        LoadLanguage("");
        ASSERT_EQ(runtime::CreateImage(kImage, 850, 1200), 1);
        PrintJob = PrintJobRecord{};
        PrintJob.PrintOutput = runtime::ImageOutput(kImage);
        PrintJob.PrintPreview = 1;
        PrintJob.PreviewPage = 1;
        PrintJob.PrintScale = 1;
    }
    void TearDown() override
    {
        if (runtime::IsDrawing())
            runtime::StopDrawing();
        runtime::FreeImage(kImage);
    }
    static constexpr int kImage = 90001;
};

TEST_F(PrintPageTest, NextLineExactlyAtTheBottomMarginStaysOnThePage)
{
    ASSERT_EQ(BeginPrintRendering(), 1);
    ASSERT_EQ(PrintJob.PageMargin, 68);
    EXPECT_EQ(DrawWrappedText(68, 1112, "a\nb", 500, 20, 0, 0xFFFFFF), 1132);
    EXPECT_EQ(PrintJob.PageNumber, 1);
    EndPrintRendering(1);
}

TEST_F(PrintPageTest, NextLineBelowTheBottomMarginCompletesThePreviewPage)
{
    ASSERT_EQ(BeginPrintRendering(), 1);
    EXPECT_EQ(DrawWrappedText(68, 1113, "a\nb", 500, 20, 0, 0xFFFFFF), -1);
    EXPECT_EQ(runtime::IsDrawing(), 0);
    EndPrintRendering(0);
}

TEST_F(PrintPageTest, PageBeforeTheWantedOneIsDiscardedAndTextGoesOnAtTheTopMargin)
{
    PrintJob.PreviewPage = 2;
    ASSERT_EQ(BeginPrintRendering(), 1);
    EXPECT_EQ(DrawWrappedText(68, 1113, "a\nb", 500, 20, 0, 0xFFFFFF), 68);
    EXPECT_EQ(PrintJob.PageNumber, 2);
    EndPrintRendering(1);
    EXPECT_EQ(PrintJob.PreviewPage, 2);
}

TEST_F(PrintPageTest, PreviewPagePastTheEndIsBroughtBackToTheLastPage)
{
    PrintJob.PreviewPage = 5;
    ASSERT_EQ(BeginPrintRendering(), 1);
    EXPECT_EQ(DrawWrappedText(68, 1113, "a\nb", 500, 20, 0, 0xFFFFFF), 68);
    EndPrintRendering(1);
    EXPECT_EQ(PrintJob.PreviewPage, 2);
}

struct RuleCase {
    float scale;
    int thickness;
};

TEST_F(PrintPageTest, HeaderRuleIsTwiceTheScaleThickAndOnePixelBelowTwo)
{
    const RuleCase cases[] = {{0.9f, 1}, {1.4f, 2}, {1.5f, 3}};
    for (const RuleCase& c : cases) {
        PrintJob.PrintScale = c.scale;
        ASSERT_EQ(BeginPrintRendering(), 1);
        const int top = static_cast<int>(std::lround(c.scale * 20 + std::lround(PrintJob.PageMargin * 0.4)));
        int rows = 0;
        while ((runtime::Point(PrintJob.PageMargin + 2, top + rows) & 0xFFFFFF) == 0)
            ++rows;
        EXPECT_EQ(rows, c.thickness) << c.scale;
        EXPECT_EQ(runtime::Point(PrintJob.PageMargin + 2, top - 1) & 0xFFFFFF, 0xFFFFFF) << c.scale;
        EndPrintRendering(1);
    }
}

}  // namespace
