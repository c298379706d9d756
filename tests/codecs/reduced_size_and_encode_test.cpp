// Thumbnail decoding at a reduced size (JPEG DCT scaling, JPEG 2000 resolution levels) and JPEG
// encoding with a quality, checked by decoding again and by ImageMagick's `identify`.
#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "codecs/codecs.h"
#include "picture_fixtures.h"

using namespace codecs;
using namespace codecs_test;

namespace {

// A 400 x 300 version of the Colours source (each quadrant 200 x 150).
constexpr int LargeWidth = 400;
constexpr int LargeHeight = 300;

std::string LargeFixture(const std::string& prefix, const std::string& name)
{
    return MakeFixture(Source::Colours, {"-scale", "1000%", "-quality", "95"}, prefix, name);
}

// What `identify -format <format> <path>` prints.
std::string Identify(const std::string& format, const std::string& path)
{
    return ProgramOutput({"identify", "-format", format, path});
}

struct ReducedCase {
    int minWidth;
    int minHeight;
    int width;
    int height;
};

// Decodes the 400 x 300 picture at `path` with each case's request and checks the size decoded,
// the size reported for the file, and the quadrant colours at the reduced size.
void CheckReducedCases(const std::string& path, const std::vector<ReducedCase>& cases)
{
    for (const ReducedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.minWidth) + "x" + std::to_string(c.minHeight));
        Picture picture;
        ASSERT_EQ(LoadPictureFile(path, picture, c.minWidth, c.minHeight), 1);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.sourceWidth, LargeWidth);
        EXPECT_EQ(picture.sourceHeight, LargeHeight);
        EXPECT_EQ(ComparePixels(picture, Source::Colours, 24, 10.0 * picture.width / LargeWidth), "");
    }
}

}  // namespace

TEST(ReducedSize, JpegPicksTheLargestDctScalingThatStillCoversTheRequest)
{
    const std::string path = LargeFixture("jpg:", "large.jpg");
    const std::vector<ReducedCase> cases = {
        {0, 0, 400, 300},     // no request: full size
        {400, 300, 400, 300}, // exactly the full size
        {401, 1, 400, 300},   // larger than the picture: full size, never enlarged
        {200, 150, 200, 150}, // exactly half
        {201, 150, 400, 300}, // just over half a side: full size
        {199, 149, 200, 150},
        {100, 0, 100, 75},    // one side only
        {0, 75, 100, 75},
        {51, 38, 100, 75},
        {50, 38, 50, 38},     // 1/8, rounding up 37.5
        {1, 1, 50, 38},       // never below 1/8
    };
    CheckReducedCases(path, cases);
}

TEST(ReducedSize, JpegThumbnailAtOneEighthOfAPhotoSizedPicture)
{
    const std::string path =
        MakeFixture(Source::Colours, {"-resize", "4000x3000!", "-quality", "85"}, "jpg:", "photo-size.jpg");
    Picture picture;
    ASSERT_EQ(LoadPictureFile(path, picture, 160, 120), 1);
    EXPECT_EQ(picture.width, 500);
    EXPECT_EQ(picture.height, 375);
    EXPECT_EQ(picture.sourceWidth, 4000);
    EXPECT_EQ(picture.sourceHeight, 3000);
    EXPECT_EQ(ComparePixels(picture, Source::Colours, 24, 500.0 / SourceWidth), "");
}

TEST(ReducedSize, Jpeg2000DecodesAtAReducedResolutionLevel)
{
    for (const char* prefix : {"jp2:", "j2k:"}) {
        SCOPED_TRACE(prefix);
        const std::string path = LargeFixture(prefix, std::string("large.") + (prefix[2] == '2' ? "jp2" : "j2k"));
        const std::vector<ReducedCase> cases = {
            {0, 0, 400, 300}, {200, 150, 200, 150}, {201, 150, 400, 300}, {100, 75, 100, 75}, {50, 38, 50, 38},
            {25, 19, 25, 19},  // 1/16: JPEG 2000 goes further than JPEG
        };
        CheckReducedCases(path, cases);
    }
}

TEST(ReducedSize, OtherFormatsIgnoreTheRequest)
{
    const std::string path = MakeFixture(Source::Colours, {"-scale", "1000%"}, "png24:", "large.png");
    Picture picture;
    ASSERT_EQ(LoadPictureFile(path, picture, 50, 38), 1);
    EXPECT_EQ(picture.width, LargeWidth);
    EXPECT_EQ(picture.height, LargeHeight);
}

TEST(EncodeJpeg, QualityIsWhatImageMagickReadsBack)
{
    Picture source;
    ASSERT_EQ(LoadPictureFile(SourceFile(Source::Colours), source), 1);
    for (int quality : {85, 50, 100}) {
        SCOPED_TRACE(quality);
        std::vector<std::uint8_t> jpeg;
        ASSERT_EQ(EncodeJpeg(source, quality, jpeg), 1);
        const std::string path = FixtureFolder() + "encoded-" + std::to_string(quality) + ".jpg";
        WriteBytes(path, jpeg);
        EXPECT_EQ(Identify("%m %w %h %Q", path), "JPEG 40 30 " + std::to_string(quality));

        Picture decoded;
        ASSERT_EQ(DecodePicture(jpeg.data(), jpeg.size(), decoded), 1);
        EXPECT_EQ(ComparePixels(decoded, Source::Colours, 48), "");
    }
}

TEST(EncodeJpeg, SavedFileReplacesAnEarlierOneWhole)
{
    Picture source;
    ASSERT_EQ(LoadPictureFile(SourceFile(Source::Colours), source), 1);
    const std::string path = FixtureFolder() + "saved.jpg";
    WriteBytes(path, std::vector<std::uint8_t>(100000, 'x'));
    ASSERT_EQ(SaveJpegFile(path, source, 85), 1);
    EXPECT_EQ(Identify("%m %w %h %Q", path), "JPEG 40 30 85");
    Picture decoded;
    ASSERT_EQ(LoadPictureFile(path, decoded), 1);
    EXPECT_EQ(ComparePixels(decoded, Source::Colours, 48), "");
    for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder()))
        EXPECT_EQ(entry.path().filename().string().rfind("saved.jpg.", 0), std::string::npos)
            << "a temporary file was left: " << entry.path();
}

TEST(EncodeJpeg, RowsAreReadWithTheGivenStrideAndAlphaIsIgnored)
{
    // 2 x 2 pixels in rows of 16 bytes: red, lime / blue, white, each with a different alpha.
    const std::array<std::uint8_t, 32> pixels = {
        0, 0, 255, 0,    0, 255, 0, 77,      9, 9, 9, 9, 9, 9, 9, 9,
        255, 0, 0, 255,  255, 255, 255, 128, 9, 9, 9, 9, 9, 9, 9, 9,
    };
    std::vector<std::uint8_t> jpeg;
    ASSERT_EQ(EncodeJpeg(pixels.data(), 2, 2, 16, 100, jpeg), 1);
    Picture decoded;
    ASSERT_EQ(DecodePicture(jpeg.data(), jpeg.size(), decoded), 1);
    ASSERT_EQ(decoded.width, 2);
    ASSERT_EQ(decoded.height, 2);
    EXPECT_FALSE(decoded.hasAlpha);
    EXPECT_EQ(PixelAt(decoded, 0, 0).a, 255);
    EXPECT_EQ(PixelAt(decoded, 1, 1).a, 255);
    // Chroma of the four colours is averaged over the 2 x 2 block; the luma keeps them apart.
    EXPECT_LT(PixelAt(decoded, 0, 1).r + PixelAt(decoded, 0, 1).g, PixelAt(decoded, 1, 1).r + PixelAt(decoded, 1, 1).g);
}

TEST(EncodeJpeg, RefusesQualityAndSizeOutOfRange)
{
    const std::array<std::uint8_t, 4> pixel = {0, 0, 0, 255};
    std::vector<std::uint8_t> jpeg;
    EXPECT_EQ(EncodeJpeg(pixel.data(), 1, 1, 4, 0, jpeg), 0);
    EXPECT_EQ(EncodeJpeg(pixel.data(), 1, 1, 4, 101, jpeg), 0);
    EXPECT_EQ(EncodeJpeg(pixel.data(), 0, 1, 4, 85, jpeg), 0);
    EXPECT_EQ(EncodeJpeg(pixel.data(), 1, 1, 3, 85, jpeg), 0);
    EXPECT_EQ(EncodeJpeg(nullptr, 1, 1, 4, 85, jpeg), 0);
    EXPECT_TRUE(jpeg.empty());
    EXPECT_EQ(EncodeJpeg(pixel.data(), 1, 1, 4, 1, jpeg), 1);
    EXPECT_EQ(SaveJpegFile(FixtureFolder() + "no-such-folder/x.jpg", pixel.data(), 1, 1, 4, 85), 0);
}
