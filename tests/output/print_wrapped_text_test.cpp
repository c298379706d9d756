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
