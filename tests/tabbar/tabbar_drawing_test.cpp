// Pixels of a drawn tab bar: tab faces by state, the grown current tab, the base line, the
// background, arrow glyphs and fades, the rename caret, item images and the colour steps.
#include <gtest/gtest.h>

#include "fake_tabbar_services.h"
#include "runtime/application.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "tabbar/tabbar_drawing.h"
#include "tabbar/tabbar_input.h"
#include "tabbar/tabbar_layout.h"
#include "tabbar/tabbar_operations.h"
#include "tabbar/tabbar_services.h"

#include <cstdlib>

namespace {

// The canvas of these tests is a 32-bit runtime image numbered like the bar's control.
constexpr int CanvasImage = 700;

int ImageCanvasStart(int control) { return runtime::StartDrawing(runtime::ImageOutput(control)); }
void ImageCanvasStop() { runtime::StopDrawing(); }
int ImageCanvasWidth(int control) { return runtime::ImageWidth(control); }
int ImageCanvasHeight(int control) { return runtime::ImageHeight(control); }
void ImageCanvasResize(int control, int width, int height) { runtime::ResizeImage(control, width, height, false); }

struct Rgb {
    int r, g, b;
};

class TabBarDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::EnsureApplication();
        InstallFakeTabBarServices();
        TabBarServices.StartCanvasDrawing = ImageCanvasStart;
        TabBarServices.StopCanvasDrawing = ImageCanvasStop;
        TabBarServices.CanvasWidth = ImageCanvasWidth;
        TabBarServices.CanvasHeight = ImageCanvasHeight;
        TabBarServices.ResizeCanvas = ImageCanvasResize;
        TabBarDefaults.TabBarFaceColour = 0xFF808080;  // far from 0 and 255: no channel saturates
    }

    void TearDown() override { runtime::FreeImage(CanvasImage); }

    void MakeBar(int width, int count, std::uint64_t attributes = 0)
    {
        runtime::CreateImage(CanvasImage, width, 25, 32, 0);
        bar = MakeTabBarRecord(CanvasImage, 0, attributes);
        SetTabBarAttribute(*bar, TabBarAttrMinTabLength, 100);
        for (int i = 0; i < count; ++i)
            AddTabBarItem(*bar, TabBarPosNone, "", TabBarNoImage, i);
    }

    Rgb Pixel(int x, int y)
    {
        runtime::StartDrawing(runtime::ImageOutput(CanvasImage));
        const int colour = runtime::Point(x, y);
        runtime::StopDrawing();
        return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    }

    int Grey(int x, int y) { return Pixel(x, y).g; }

    std::unique_ptr<TabBarRecord> bar;
};

TEST(TabBarColours, StepsSaturateAndKeepTheAlpha)
{
    EXPECT_EQ(AddColourClamped(0xFFF0F0F0, 0xFF202020), 0xFFFFFFFFu);
    EXPECT_EQ(AddColourClamped(0x80102030, 0x00010203), 0x80112233u);
    EXPECT_EQ(SubtractColourClamped(0xFFF0F0F0, 0xFF303030), 0xFFC0C0C0u);
    EXPECT_EQ(SubtractColourClamped(0xC0102040, 0xFF303030), 0xC0000010u);
}

TEST_F(TabBarDrawing, NormalTabFaceRunsFromLightToDark)
{
    MakeBar(400, 2);
    RedrawTabBar(*bar);
    const TabBarItem& tab = *bar->Items[1];
    const int x = tab.BoxX + tab.BoxWidth / 2;
    const int height = tab.BoxHeight + bar->CornerRadius;  // the gradient spans the grown box
    EXPECT_NEAR(Grey(x, tab.BoxY + 1), 0xA0 - 0x20 * 2 / height, 3);  // face + 0x20 at the top
    EXPECT_NEAR(Grey(x, tab.BoxY + height / 2), 0x80, 3);
    const int bottom = 24;
    const double t = static_cast<double>(bottom - tab.BoxY) / height;
    EXPECT_NEAR(Grey(x, bottom), 0x70 - (t - 0.6) / 0.4 * 0x20, 3);  // towards face - 0x30
    EXPECT_EQ(Grey(x, tab.BoxY), 0xA0);  // the outline in the border colour
    const Rgb red = Pixel(x, tab.BoxY + height / 2);
    EXPECT_EQ(red.r, red.b);
}

TEST_F(TabBarDrawing, CurrentTabIsGrownByTheMarginAndCoversTheBaseLine)
{
    MakeBar(400, 3, TabBarFlagBaseLine);
    SetTabBarCurrentItem(*bar, 1);
    RedrawTabBar(*bar);
    const TabBarItem& normal = *bar->Items[0];
    const TabBarItem& current = *bar->Items[1];
    EXPECT_EQ(current.BoxY, 0);
    EXPECT_EQ(current.BoxX, current.Position - 2);
    const int middle = current.BoxX + current.BoxWidth / 2;
    EXPECT_EQ(Grey(middle, 0), 0xA0);            // its outline on the top row
    EXPECT_EQ(Grey(normal.BoxX + 50, 4), 0xA0);  // a normal tab starts 4 lower
    EXPECT_NE(Grey(normal.BoxX + 50, 0), 0xA0);
    // The current tab's face: face + 0x10, lighter at the top than a normal tab at that depth.
    EXPECT_NEAR(Grey(middle, (current.BoxHeight + bar->CornerRadius) / 2), 0x90, 3);
    // Its left edge lies 2 pixels before its slot, over the tab before it.
    EXPECT_EQ(Grey(current.BoxX, 12), 0xA0);
    // The base line runs along the bottom row, except where the current tab covers it.
    EXPECT_EQ(Grey(380, 24), 0xA0);
    EXPECT_NE(Grey(middle, 24), 0xA0);
    EXPECT_EQ(Grey(normal.BoxX + 50, 24), 0xA0);  // drawn over the unselected tabs
}

TEST_F(TabBarDrawing, BackgroundIsReadAtEveryDrawing)
{
    MakeBar(400, 1);
    RedrawTabBar(*bar);
    EXPECT_EQ(Grey(300, 10), 0xF0);
    TabBarDefaults.TabBarBackColour = 0xFF102030;
    RedrawTabBar(*bar);
    const Rgb back = Pixel(300, 10);
    EXPECT_EQ(back.r, 0x30);
    EXPECT_EQ(back.g, 0x20);
    EXPECT_EQ(back.b, 0x10);
}

TEST_F(TabBarDrawing, ArrowsFadeAtTheEndsOfTheScrollRange)
{
    MakeBar(300, 5);
    RedrawTabBar(*bar);
    // Scroll position 0: faint previous arrow, no start fade, next arrow at half strength.
    const int faint = Grey(bar->PrevArrowX + 2, bar->PrevArrowY - 2);
    const int half = Grey(bar->NextArrowX - 3, bar->NextArrowY - 2);
    EXPECT_NEAR(faint, 0xF0 * (255 - 0x20) / 255, 3);
    EXPECT_NEAR(half, 0xF0 * (255 - 0x80) / 255, 3);
    EXPECT_NE(Grey(30, 20), 0xF0);  // the first tab shows, no fade over it
    SetTabBarAttribute(*bar, TabBarAttrScrollPosition, 3);
    RedrawTabBar(*bar);
    EXPECT_NEAR(Grey(bar->PrevArrowX + 2, bar->PrevArrowY - 2), half, 3);
    EXPECT_NEAR(Grey(bar->NextArrowX - 3, bar->NextArrowY - 2), faint, 3);
    EXPECT_EQ(Grey(4, 20), 0xF0);  // the start fade is opaque at the edge
}

TEST_F(TabBarDrawing, RenameCaretInvertsTheTextBackground)
{
    MakeBar(400, 0, TabBarFlagRename);
    AddTabBarItem(*bar, TabBarPosNone, "Roses", TabBarNoImage, 0);
    RedrawTabBar(*bar);
    const TabBarItem& tab = *bar->Items[0];
    const int x = tab.TextX - 1, y = tab.TextY + 2;
    const Rgb before = Pixel(x, y);
    const Rgb nextBefore = Pixel(x + 1, y);
    bar->RenameState.Item = bar->Items[0].get();
    bar->RenameState.Caret = 0;
    RedrawTabBar(*bar);
    const Rgb caret = Pixel(x, y);
    EXPECT_EQ(caret.g, 255 - before.g);
    EXPECT_EQ(caret.r, 255 - before.r);
    EXPECT_EQ(Pixel(x + 1, y).g, nextBefore.g);  // no selection: a caret of one pixel
}

TEST_F(TabBarDrawing, ItemImagesAreOwnCopiesTurnedForVerticalBars)
{
    MakeBar(400, 0);
    const int source = 701;
    runtime::CreateImage(source, 32, 32, 32, runtime::ImageTransparent);
    runtime::StartDrawing(runtime::ImageOutput(source));
    runtime::DrawingMode(runtime::DrawingModeAllChannels);
    runtime::Box(0, 0, 16, 16, static_cast<int>(0xFF0000FF));  // red top-left quarter
    runtime::StopDrawing();
    AddTabBarItem(*bar, TabBarPosNone, "Rose", source, 0);
    runtime::FreeImage(source);
    TabBarItem& tab = *bar->Items[0];
    ASSERT_NE(tab.Image, TabBarNoImage);
    EXPECT_EQ(runtime::ImageWidth(tab.Image), 16);
    EXPECT_EQ(runtime::ImageDepth(tab.DrawImage), 32);
    auto pixel = [](int image, int x, int y) {
        runtime::StartDrawing(runtime::ImageOutput(image));
        const unsigned colour = static_cast<unsigned>(runtime::Point(x, y));
        runtime::StopDrawing();
        return colour;
    };
    EXPECT_EQ(pixel(tab.DrawImage, 2, 2), 0xFF0000FFu);
    EXPECT_EQ(pixel(tab.DrawImage, 12, 12) >> 24, 0u);
    SetTabBarAttribute(*bar, TabBarFlagVertical, 1);  // counter-clockwise: top-left goes bottom-left
    EXPECT_EQ(pixel(tab.DrawImage, 2, 13), 0xFF0000FFu);
    EXPECT_EQ(pixel(tab.DrawImage, 2, 2) >> 24, 0u);
    SetTabBarAttribute(*bar, TabBarFlagMirrored, 1);  // clockwise: top-left goes top-right
    EXPECT_EQ(pixel(tab.DrawImage, 13, 2), 0xFF0000FFu);
    const int image = tab.Image, drawn = tab.DrawImage;
    RemoveTabBarItem(*bar, 0);
    EXPECT_FALSE(runtime::IsImage(image));
    EXPECT_FALSE(runtime::IsImage(drawn));
}

}  // namespace
