// The splash window's tag line: very long tag lines are split and drawn in one pass over the text,
// and the drawn tag line stays clear of the splash picture's circles.
#include "frame/program_state.h"
#include "frame/splash_window.h"
#include "frame/startup_steps.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "platform/text_utf8.h"
#include "runtime/application.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int LongTaglineLength = 2000000;

// Rows of the splash picture that the two tag-line rows cover, and the first column of the
// picture's circles on them.
constexpr int TaglineRowsTop = 210;
constexpr int TaglineRowsBottom = 245;
constexpr int ArtworkLeft = 300;

// The colours of image 0 right of the tag line's room on the tag line's rows, after the splash
// was drawn with `tagline`. The splash is closed again.
std::vector<int> ArtworkBesideTagline(const std::string& tagline)
{
    ConfigSettings.Tagline = tagline;
    ShowSplashWindow();
    std::vector<int> colours;
    if (runtime::IsImage(ImageScratch) && runtime::StartDrawing(runtime::ImageOutput(ImageScratch))) {
        for (int y = TaglineRowsTop; y < TaglineRowsBottom; ++y)
            for (int x = ArtworkLeft; x < runtime::ImageWidth(ImageScratch); ++x)
                colours.push_back(runtime::Point(x, y));
        runtime::StopDrawing();
    }
    CloseSplashWindow(0);
    return colours;
}

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::EnsureApplication();
        ResetProgramState();
        LoadFonts();
    }
    void TearDown() override
    {
        CloseSplashWindow(0);
        ConfigSettings.Tagline.clear();
    }
};

}  // namespace

TEST(SplashTagline, AVeryLongTaglineIsSplitInOnePass)
{
    const std::string noSpace(LongTaglineLength, 'a');
    std::string first, rest;
    SplitSplashTagline(noSpace, first, rest);
    EXPECT_EQ(first.size(), noSpace.size());
    EXPECT_TRUE(rest.empty());

    // Two-byte characters before a space near the end, so the split counts characters, not bytes.
    std::string accented;
    for (int i = 0; i < LongTaglineLength / 2; ++i)
        accented += "\xC3\xA9";
    SplitSplashTagline(accented + " end", first, rest);
    EXPECT_EQ(first, accented);
    EXPECT_EQ(rest, "end");
}

TEST_F(SplashTest, ALineTooWideForTheRoomIsCutWithAMark)
{
    ASSERT_EQ(runtime::CreateImage(ImageScratch, 50, 20, 24, 0), 1);
    ASSERT_EQ(runtime::StartDrawing(runtime::ImageOutput(ImageScratch)), 1);
    runtime::DrawingFont(FontTahoma10);
    const int room = 270;
    const std::string shortLine = "Plants for every garden";
    EXPECT_EQ(FitSplashLine(shortLine, room), shortLine);
    const std::string words = "Plants for every garden, every season and every soil, with their "
                              "sizes, colours and hardiness";
    for (const std::string& line : {words, std::string(LongTaglineLength, 'm')}) {
        const std::string cut = FitSplashLine(line, room);
        const std::string kept = cut.substr(0, cut.size() - std::string(SplashCutMark).size());
        EXPECT_LE(runtime::TextWidth(cut), room);
        EXPECT_EQ(cut.substr(kept.size()), SplashCutMark);
        EXPECT_EQ(line.compare(0, kept.size(), kept), 0) << "not the start of the line: " << kept;
        // One character more would not fit.
        const std::string longer = platform::LeftCodePoints(line, platform::CountCodePoints(kept) + 1);
        EXPECT_GT(runtime::TextWidth(longer + SplashCutMark), room);
    }
    runtime::StopDrawing();
    runtime::FreeImage(ImageScratch);
}

TEST_F(SplashTest, TheTaglineLeavesThePicturesCirclesAsTheyAre)
{
    const std::vector<int> plain = ArtworkBesideTagline("");
    ASSERT_FALSE(plain.empty()) << "no splash image was drawn";
    const std::string words = "Plants for every garden, every season and every soil, with all "
                              "their sizes, colours, flowering months and hardiness zones";
    EXPECT_EQ(ArtworkBesideTagline(words), plain);
    EXPECT_EQ(ArtworkBesideTagline(std::string(LongTaglineLength, 'W')), plain);
}
