// Drawing on images: modes, primitives, gradients, text and alpha, checked pixel by pixel.
#include "runtime/drawing.h"
#include "runtime/fonts.h"
#include "runtime/images.h"

#include <gtest/gtest.h>

namespace {

using namespace runtime;

// Colours hold red in the low byte, then green, then blue, so pure red is 0x0000FF and pure blue
// 0xFF0000.
constexpr int Red = 0x0000FF;
constexpr int Blue = 0xFF0000;
constexpr int White = 0xFFFFFF;

int RedOf(int c) { return c & 0xFF; }
int GreenOf(int c) { return (c >> 8) & 0xFF; }
int BlueOf(int c) { return (c >> 16) & 0xFF; }
// Alpha fills the top byte, so a colour such as 0x80FF0000 is negative as an int; it is shifted as
// unsigned and gives 0x80.
int AlphaOf(int c) { return (static_cast<unsigned>(c) >> 24) & 0xFF; }

// Reads pixel (x, y) of image `image` through the drawing calls.
int PixelOf(int image, int x, int y)
{
    // Needs that no drawing is running, since a second start returns 0. EXPECT is used because
    // gtest's ASSERT macros cannot stand in a function that returns a value.
    EXPECT_EQ(StartDrawing(ImageOutput(image)), 1);
    const int colour = Point(x, y);
    StopDrawing();
    return colour;
}

// The bounding box of the pixels of `image` that differ from `background`.
struct Extent { int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; };
Extent InkExtent(int image, int background)
{
    // Starts inverted, with left and top huge and right and bottom -1, so an image without ink
    // comes back with right < left.
    Extent e;
    StartDrawing(ImageOutput(image));
    for (int y = 0; y < OutputHeight(); ++y)
        for (int x = 0; x < OutputWidth(); ++x)
            if ((Point(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    StopDrawing();
    return e;
}

TEST(Drawing, StartFailsOnAMissingImageAndWhileAnotherDrawingRuns)
{
    EXPECT_EQ(StartDrawing(ImageOutput(424242)), 0);
    ASSERT_EQ(CreateImage(1, 4, 4), 1);
    ASSERT_EQ(StartDrawing(ImageOutput(1)), 1);
    // One drawing at a time: the second start is refused even for the same image, and a single
    // StopDrawing then ends the first.
    EXPECT_EQ(StartDrawing(ImageOutput(1)), 0);
    StopDrawing();
    EXPECT_EQ(IsDrawing(), 0);
    FreeImage(1);
}

TEST(Drawing, LinesIncludeBothEndPointsAndBoxesCoverTheirSize)
{
    ASSERT_EQ(CreateImage(1, 12, 12, 24, White), 1);
    StartDrawing(ImageOutput(1));
    // LineXY takes two end points, while Line and Box take a position and a size.
    LineXY(1, 1, 5, 1, Red);
    Line(1, 3, 1, 4, Blue);  // vertical, rows 3 to 6
    Box(7, 7, 3, 2, Red);
    // Affects only the box below, which spans columns 0 to 3 and rows 9 to 11; its inner pixel (1,
    // 10) has to stay white.
    DrawingMode(DrawingModeOutlined);
    Box(0, 9, 4, 3, Blue);
    // Pairs pixels on the last drawn column or row with the ones just past it: the filled box
    // covers columns 7 to 9 and rows 7 to 8, so (9, 8) is red but (10, 8) and (9, 9) are white.
    const struct { int x, y, colour; } expected[] = {
        {1, 1, Red}, {5, 1, Red}, {6, 1, White}, {0, 1, White},
        {1, 3, Blue}, {1, 6, Blue}, {1, 7, White},
        {7, 7, Red}, {9, 8, Red}, {10, 8, White}, {9, 9, White},
        {0, 9, Blue}, {3, 11, Blue}, {1, 10, White},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Point(e.x, e.y), e.colour) << e.x << "," << e.y;
    StopDrawing();
    FreeImage(1);
}

TEST(Drawing, GradientRunsFromItsFirstStopToItsLast)
{
    ASSERT_EQ(CreateImage(1, 8, 32, 24, White), 1);
    StartDrawing(ImageOutput(1));
    DrawingMode(DrawingModeGradient);
    LinearGradient(0, 0, 0, 31);
    ResetGradientColors();
    GradientColor(0.0, Red);
    GradientColor(1.0, Blue);
    Box(0, 0, 8, 32, 0);
    const int top = Point(3, 0);
    const int bottom = Point(3, 31);
    // Row 16 lies 16/31 of the way down, so about 123 of the 255 red is left, within the tolerance
    // of 20 around 128.
    const int middle = Point(3, 16);
    StopDrawing();
    EXPECT_GT(RedOf(top), 240);
    EXPECT_LT(BlueOf(top), 15);
    EXPECT_GT(BlueOf(bottom), 240);
    EXPECT_LT(RedOf(bottom), 15);
    EXPECT_NEAR(RedOf(middle), 128, 20);
    FreeImage(1);
}

TEST(Drawing, XorLineDrawnTwiceRestoresThePixels)
{
    ASSERT_EQ(CreateImage(1, 10, 10, 32, 0x00336699), 1);
    StartDrawing(ImageOutput(1));
    Box(2, 2, 5, 5, 0x00C08040);
    const int before = Point(4, 4);
    const int outside = Point(0, 0);
    DrawingMode(DrawingModeXor);
    // XOR with white flips each colour bit: 0xC08040 turns into 0x3F7FBF, and the second pass
    // flips it back.
    LineXY(0, 4, 9, 4, 0x00FFFFFF);
    const int changed = Point(4, 4);
    LineXY(0, 4, 9, 4, 0x00FFFFFF);
    DrawingMode(DrawingModeDefault);
    EXPECT_NE(changed & 0xFFFFFF, before & 0xFFFFFF);
    EXPECT_EQ(Point(4, 4), before);
    // (0, 4) is on the line but outside the box, so it has to return to the image's fill colour.
    EXPECT_EQ(Point(0, 4), outside);
    StopDrawing();
    FreeImage(1);
}

TEST(Drawing, AlphaImageOverABoxBlends)
{
    ASSERT_EQ(CreateImage(1, 4, 4, 24, Red), 1);
    ASSERT_EQ(CreateImage(2, 4, 4, 32, ImageTransparent), 1);
    StartDrawing(ImageOutput(2));
    // In this mode the box stores its alpha in the image as well, which the blend below depends
    // on.
    DrawingMode(DrawingModeAllChannels);
    Box(0, 0, 4, 4, static_cast<int>(0x80FF0000u));  // blue at half alpha
    EXPECT_EQ(AlphaOf(Point(1, 1)), 0x80);
    StopDrawing();
    StartDrawing(ImageOutput(1));
    DrawAlphaImage(2, 0, 0);
    const int blended = Point(1, 1);
    StopDrawing();
    // Alpha 0x80 is 128/255, so blue contributes 128 and the red beneath keeps 255 - 128 = 127.
    EXPECT_NEAR(RedOf(blended), 127, 3);
    EXPECT_NEAR(BlueOf(blended), 128, 3);
    EXPECT_EQ(GreenOf(blended), 0);
    FreeImage(1);
    FreeImage(2);
}

TEST(Drawing, TextAtNegativeCoordinatesIsClippedAndTurnedTextIsTallerThanWide)
{
    const int font = LoadFont(-1, "Arial", 12, FontBold);
    ASSERT_GT(font, 0);
    ASSERT_EQ(CreateImage(1, 40, 40, 24, White), 1);
    StartDrawing(ImageOutput(1));
    DrawingFont(font);
    DrawingMode(DrawingModeTransparent);
    DrawText(-4, -5, "W", 0, White);
    StopDrawing();
    const Extent clipped = InkExtent(1, White);
    // With no ink at all left and top would be 1 << 30, so these checks also prove that part of
    // the letter was drawn.
    EXPECT_EQ(clipped.left, 0);
    EXPECT_EQ(clipped.top, 0);

    // Image 1 has not been freed; creating it again under the same number has to succeed and give
    // a fresh white image.
    ASSERT_EQ(CreateImage(1, 120, 120, 24, White), 1);
    StartDrawing(ImageOutput(1));
    DrawingFont(font);
    DrawingMode(DrawingModeTransparent);
    const int width = TextWidth("Plant page");
    // At 90 degrees the text runs upwards from y = 110, so its ink height is close to the
    // unrotated width and nothing lies below row 110.
    DrawRotatedText(20, 110, "Plant page", 90, 0);
    StopDrawing();
    const Extent turned = InkExtent(1, White);
    // Stops here if no ink was found, as the differences below would then be meaningless.
    ASSERT_GE(turned.right, turned.left);
    EXPECT_GT(turned.bottom - turned.top, 2 * (turned.right - turned.left));
    EXPECT_NEAR(turned.bottom - turned.top, width, 4);
    EXPECT_LE(turned.bottom, 110);
    FreeImage(1);
    FreeFont(font);
}

TEST(Drawing, OpaqueTextFillsItsBackColour)
{
    const int font = LoadFont(-1, "Tahoma", 8);
    ASSERT_EQ(CreateImage(1, 60, 20, 24, White), 1);
    StartDrawing(ImageOutput(1));
    DrawingFont(font);
    // DrawText returns the x just after the text, so column `end` is the first one the back colour
    // leaves untouched.
    const int end = DrawText(2, 2, "ab", 0x000000, Blue);
    EXPECT_EQ(end, 2 + TextWidth("ab"));
    EXPECT_EQ(Point(2, 2), Blue);
    EXPECT_EQ(Point(end, 2), White);
    StopDrawing();
    FreeImage(1);
    FreeFont(font);
}

TEST(Fonts, WindowsFacesMapToInstalledFacesAt96DotsPerInch)
{
    // The lower-case entry shows that case is ignored, and the last one that an unknown face falls
    // back to Liberation Sans.
    const struct { const char* face; const char* resolved; } faces[] = {
        {"Arial", "Liberation Sans"},
        {"times new roman", "Liberation Serif"},
        {"Verdana", "DejaVu Sans"},
        {"Tahoma", "Tahoma"},
        {"Marlett", "Marlett"},
        {"No Such Face", "Liberation Sans"},
    };
    for (const auto& f : faces)
        EXPECT_EQ(ResolveFontFace(f.face), f.resolved) << f.face;
    const int font = LoadFont(-1, "Arial", 12);
    // Passing -1 asks for a generated number; these start at 100000, well above the small fixed
    // numbers used here.
    EXPECT_GE(font, 100000);
    EXPECT_EQ(IsFont(font), 1);
    // 12 points at 96 dots per inch are 16 pixels of em height.
    EXPECT_GE(TextHeightInFont(font, "|"), 16);
    EXPECT_LE(TextHeightInFont(font, "|"), 20);
    EXPECT_GT(TextWidthInFont(font, "WWW"), TextWidthInFont(font, "iii"));
    EXPECT_EQ(FreeFont(font), 1);
    EXPECT_EQ(IsFont(font), 0);
    EXPECT_EQ(LoadFont(5, "Arial", 0), 0);
}

TEST(Images, CreateCopyGrabAndResizeKeepSizesAndPixels)
{
    ASSERT_EQ(CreateImage(1, 20, 10, 32, ImageTransparent), 1);
    EXPECT_EQ(ImageDepth(1), 32);
    EXPECT_EQ(AlphaOf(PixelOf(1, 3, 3)), 0);
    StartDrawing(ImageOutput(1));
    Box(10, 0, 10, 10, Red);
    StopDrawing();
    // Takes columns 10 to 19, exactly the red half, so its pixel (0, 0) is the source's (10, 0).
    const int half = GrabImage(1, -1, 10, 0, 10, 10);
    ASSERT_GE(half, 100000);
    EXPECT_EQ(ImageWidth(half), 10);
    EXPECT_EQ(PixelOf(half, 0, 0) & 0xFFFFFF, Red);
    const int copy = CopyImage(1, -1);
    ASSERT_EQ(ResizeImage(copy, 40, 20), 1);
    EXPECT_EQ(ImageWidth(copy), 40);
    EXPECT_EQ(ImageHeight(copy), 20);
    EXPECT_EQ(ResizeImage(copy, 0, 20), 0);
    // 100000 x 100000 is 10^10 pixels, more than a 32-bit int can count; the call has to fail and,
    // like the zero width, leave no image 2 behind.
    EXPECT_EQ(CreateImage(2, 100000, 100000), 0);
    EXPECT_EQ(CreateImage(2, 0, 5), 0);
    EXPECT_EQ(IsImage(2), 0);
    FreeImage(half);
    FreeImage(copy);
    FreeImage(1);
}

TEST(Images, JpegQualityScaleMapsOntoTheEncoderScale)
{
    // The expected values follow 10 + 9 * scale, so 7 gives 73; scales outside 0 to 10 are clamped
    // first, so -3 gives 10 and 12 gives 100.
    const struct { int scale, quality; } cases[] = {{0, 10}, {7, 73}, {10, 100}, {-3, 10}, {12, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(JpegQualityFromScale(c.scale), c.quality) << c.scale;
}

}  // namespace
