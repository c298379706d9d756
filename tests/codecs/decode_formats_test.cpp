// Decoding every supported variant of each picture format from files that ImageMagick made
// (or that a test derived from them byte by byte), checking size, alpha and quadrant colours.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "codecs/codecs.h"
#include "picture_fixtures.h"

using namespace codecs;
using namespace codecs_test;

namespace {

// A variant: how ImageMagick makes it, what decoding it must give, and a byte of the file that
// proves the file is the variant it claims to be (offset -1: none).
struct FormatCase {
    // Doubles as the fixture's file name and as the label that a failing check prints.
    const char* name;
    Source source;
    std::vector<std::string> options;
    // ImageMagick's format prefix settles which encoder runs, whatever extension the name has.
    const char* prefix;
    int format;
    bool alpha;
    // Largest difference ComparePixels is given to allow: 0 where the format keeps the colours
    // exactly, up to 48 where JPEG compression blurs them.
    int tolerance;
    // Zero is a real offset (the TIFF and codestream rows use it), which is why only a negative
    // one switches the check off.
    int checkOffset;
    // Compared with a single byte, so for a wider little-endian field this is its lowest byte.
    int checkValue;
};

// Decodes the file of a case from its path and checks it against the source picture.
void CheckDecodedFile(const std::string& path, const FormatCase& c)
{
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    // A fatal failure returns from this function only, so CheckCases still goes on to the next
    // case.
    ASSERT_FALSE(bytes.empty());
    if (c.checkOffset >= 0) {
        // Must be fatal and come first, since the next line indexes the bytes without a bounds
        // check.
        ASSERT_GT(bytes.size(), static_cast<std::size_t>(c.checkOffset));
        EXPECT_EQ(bytes[c.checkOffset], c.checkValue) << "the fixture is not the variant it claims to be";
    }
    // Detection from the bytes, the header-only read and the full decode are three separate entry
    // points, and all three must agree on the format.
    EXPECT_EQ(DetectPictureFormat(bytes.data(), bytes.size()), c.format);

    PictureInfo info;
    ASSERT_EQ(ReadPictureFileInfo(path, info), 1);
    EXPECT_EQ(info.width, SourceWidth);
    EXPECT_EQ(info.height, SourceHeight);
    EXPECT_EQ(info.format, c.format);

    Picture picture;
    // Fatal, because the size and pixel checks below mean nothing without a decoded picture.
    ASSERT_EQ(LoadPictureFile(path, picture), 1);
    EXPECT_EQ(picture.width, SourceWidth);
    EXPECT_EQ(picture.height, SourceHeight);
    EXPECT_EQ(picture.sourceWidth, SourceWidth);
    EXPECT_EQ(picture.format, c.format);
    EXPECT_EQ(picture.hasAlpha, c.alpha);
    EXPECT_EQ(ComparePixels(picture, c.source, c.tolerance), "");
}

// Each fixture is made under its case's name, so a name used in two tests must stand for the same
// source and options. 24.bmp, for example, is made here and again as raw material for the derived
// variants.
void CheckCases(const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases)
        CheckDecodedFile(MakeFixture(c.source, c.options, c.prefix, c.name), c);
}

// Offsets of header fields that prove a variant.
constexpr int PngColourTypeOffset = 25;
// The signature (8), chunk length (4), chunk type (4), width (4) and height (4) come first, which
// puts the bit depth at 24 and the colour type right after it.
constexpr int PngBitDepthOffset = 24;
// The info header starts at 14 and holds its bit count 14 bytes in. That holds for headers of 40
// bytes and more; the 12-byte OS/2 header is laid out differently, so its case checks the header
// size instead.
constexpr int BmpBitCountOffset = 28;
constexpr int BmpCompressionOffset = 30;
constexpr int BmpInfoSizeOffset = 14;
// Compression value saying that red, green and blue masks describe the pixels; the next constant
// adds an alpha mask.
constexpr std::uint32_t BmpBitFields = 3;
constexpr std::uint32_t BmpAlphaBitFields = 6;
// Types 1, 2 and 3 are colour-mapped, true-colour and grey; run-length coding adds 8, giving 9, 10
// and 11.
constexpr int TgaTypeOffset = 2;
constexpr int TgaDepthOffset = 16;
// Bit 0x20 says the rows start at the top, bit 0x10 that the pixels run from right to left.
constexpr int TgaDescriptorOffset = 17;

}  // namespace

TEST(DecodePicture, PngColourTypesDepthsAndInterlacing)
{
    // Colour types in byte 25 are 0 grey, 2 RGB, 3 palette, 4 grey with alpha and 6 RGBA. A
    // transparent palette picture keeps type 3 and must still decode with alpha. Byte 28, checked
    // by the last row, is the interlace method.
    CheckCases({
        {"rgb.png", Source::Colours, {}, "png24:", PictureFormatPng, false, 0, PngColourTypeOffset, 2},
        {"rgba.png", Source::Alpha, {}, "png32:", PictureFormatPng, true, 1, PngColourTypeOffset, 6},
        {"palette.png", Source::Colours, {}, "png8:", PictureFormatPng, false, 0, PngColourTypeOffset, 3},
        {"palette-transparent.png", Source::Transparent, {}, "png8:", PictureFormatPng, true, 0,
         PngColourTypeOffset, 3},
        {"palette-1bit.png", Source::BlackWhite, {"-define", "png:color-type=3"}, "png:", PictureFormatPng, false,
         0, PngBitDepthOffset, 1},
        {"grey.png", Source::Greys, {"-define", "png:color-type=0"}, "png:", PictureFormatPng, false, 0,
         PngColourTypeOffset, 0},
        {"grey-2bit.png", Source::Greys, {"-define", "png:color-type=0", "-define", "png:bit-depth=2"}, "png:",
         PictureFormatPng, false, 0, PngBitDepthOffset, 2},
        {"grey-alpha.png", Source::GreyAlpha, {"-define", "png:color-type=4"}, "png:", PictureFormatPng, true, 1,
         PngColourTypeOffset, 4},
        {"rgb16.png", Source::Colours, {"-depth", "16"}, "png48:", PictureFormatPng, false, 0, PngBitDepthOffset, 16},
        {"rgba16.png", Source::Alpha, {"-depth", "16"}, "png64:", PictureFormatPng, true, 1, PngBitDepthOffset, 16},
        {"interlaced.png", Source::Alpha, {"-interlace", "PNG"}, "png32:", PictureFormatPng, true, 1, 28, 1},
    });
}

// No byte is checked here, so only the encoder options tell the variants apart. The 2x2
// subsampling needs the wide tolerance of 48: one colour sample covers two rows, and with 30 rows
// the middle edge falls between rows 14 and 15, inside such a block.
TEST(DecodePicture, JpegGreyColourCmykAndProgressive)
{
    CheckCases({
        {"full-chroma.jpg", Source::Colours, {"-quality", "95", "-sampling-factor", "1x1"}, "jpg:",
         PictureFormatJpeg, false, 12, -1, 0},
        {"subsampled.jpg", Source::Colours, {"-quality", "90", "-sampling-factor", "2x2"}, "jpg:",
         PictureFormatJpeg, false, 48, -1, 0},
        {"progressive.jpg", Source::Colours, {"-interlace", "JPEG", "-quality", "95", "-sampling-factor", "1x1"},
         "jpg:", PictureFormatJpeg, false, 12, -1, 0},
        {"grey.jpg", Source::Greys, {"-type", "Grayscale", "-quality", "95"}, "jpg:", PictureFormatJpeg, false, 8,
         -1, 0},
        {"cmyk.jpg", Source::Colours, {"-colorspace", "CMYK", "-quality", "95", "-sampling-factor", "1x1"}, "jpg:",
         PictureFormatJpeg, false, 16, -1, 0},
    });
}

// ImageMagick's encoder loses colour on a 40 x 30 picture with its default six resolution
// levels, so the fixtures use three.
TEST(DecodePicture, Jpeg2000CodestreamAndBoxForms)
{
    const std::string levels = "jp2:number-resolutions=3";
    // A boxed file starts with a four-byte box length followed by the box type, whose first letter
    // is the 'j' at offset 4. A bare codestream starts with a marker, hence 0xFF at offset 0.
    CheckCases({
        {"colours.jp2", Source::Colours, {"-define", levels}, "jp2:", PictureFormatJpeg2000, false, 2, 4, 'j'},
        {"colours.j2k", Source::Colours, {"-define", levels}, "j2k:", PictureFormatJpeg2000, false, 2, 0, 0xFF},
        {"alpha.jp2", Source::Alpha, {"-define", levels}, "jp2:", PictureFormatJpeg2000, true, 2, 4, 'j'},
        {"greys.j2k", Source::Greys, {"-define", levels, "-type", "Grayscale"}, "j2k:", PictureFormatJpeg2000, false,
         2, 0, 0xFF},
        {"lossy.jp2", Source::Colours, {"-define", levels, "-quality", "30"}, "jp2:", PictureFormatJpeg2000, false,
         40, 4, 'j'},
    });
}

TEST(DecodePicture, TiffCompressionsByteOrdersAndLayouts)
{
    // The first byte gives only the byte order, 'I' for little-endian and 'M' for big-endian; it
    // does not prove the compression. With 16 x 16 tiles a 40 x 30 picture takes three by two, so
    // the right and bottom tiles are only partly covered by the picture.
    CheckCases({
        {"none.tif", Source::Colours, {"-type", "TrueColor", "-compress", "None"}, "tiff:", PictureFormatTiff,
         false, 0, 0, 'I'},
        {"lzw.tif", Source::ManyColours, {"-compress", "LZW"}, "tiff:", PictureFormatTiff, false, 0, 0, 'I'},
        {"zip.tif", Source::Colours, {"-type", "TrueColor", "-compress", "Zip"}, "tiff:", PictureFormatTiff, false,
         0, 0, 'I'},
        {"big-endian.tif", Source::Colours, {"-type", "TrueColor", "-define", "tiff:endian=msb"}, "tiff:", PictureFormatTiff,
         false, 0, 0, 'M'},
        {"alpha.tif", Source::Alpha, {}, "tiff:", PictureFormatTiff, true, 1, -1, 0},
        {"alpha-associated.tif", Source::Alpha, {"-define", "tiff:alpha=associated"}, "tiff:", PictureFormatTiff,
         true, 2, -1, 0},
        {"grey.tif", Source::Greys, {"-type", "Grayscale"}, "tiff:", PictureFormatTiff, false, 0, -1, 0},
        {"grey-alpha.tif", Source::GreyAlpha, {"-type", "GrayscaleAlpha"}, "tiff:", PictureFormatTiff, true, 1, -1,
         0},
        {"palette.tif", Source::Colours, {"-type", "Palette"}, "tiff:", PictureFormatTiff, false, 0, -1, 0},
        {"tiled.tif", Source::Colours, {"-type", "TrueColor", "-define", "tiff:tile-geometry=16x16"}, "tiff:",
         PictureFormatTiff, false, 0, -1, 0},
        {"jpeg.tif", Source::Colours, {"-type", "TrueColor", "-compress", "JPEG", "-quality", "95"}, "tiff:",
         PictureFormatTiff, false, 48, -1, 0},
    });
}

TEST(DecodePicture, BmpDepthsBitFieldsAndRle8)
{
    // The 565 and 555 rows both check for 16 bits, so that byte cannot tell them apart. The exact
    // colour comparison does: pure red is 0xF800 in one layout and 0x7C00 in the other, and the
    // wrong masks would give another colour.
    CheckCases({
        {"24.bmp", Source::Colours, {"-type", "TrueColor"}, "bmp3:", PictureFormatBmp, false, 0, BmpBitCountOffset, 24},
        {"8.bmp", Source::ManyColours, {"-type", "Palette"}, "bmp3:", PictureFormatBmp, false, 0, BmpBitCountOffset, 8},
        {"4.bmp", Source::Colours, {"-type", "Palette"}, "bmp3:", PictureFormatBmp, false, 0, BmpBitCountOffset, 4},
        {"1.bmp", Source::BlackWhite, {"-type", "Bilevel"}, "bmp3:", PictureFormatBmp, false, 0, BmpBitCountOffset, 1},
        {"os2-core.bmp", Source::Colours, {"-type", "Palette"}, "bmp2:", PictureFormatBmp, false, 0,
         BmpInfoSizeOffset, 12},
        {"rle8.bmp", Source::Colours, {"-type", "Palette", "-compress", "RLE"}, "bmp3:", PictureFormatBmp, false, 0,
         BmpCompressionOffset, 1},
        {"rle8-many.bmp", Source::ManyColours, {"-type", "Palette", "-compress", "RLE"}, "bmp3:", PictureFormatBmp,
         false, 0, BmpCompressionOffset, 1},
        {"565.bmp", Source::Colours, {"-type", "TrueColor", "-define", "bmp:subtype=RGB565"}, "bmp:",
         PictureFormatBmp, false, 0, BmpBitCountOffset, 16},
        {"555.bmp", Source::Colours, {"-type", "TrueColor", "-define", "bmp:subtype=RGB555"}, "bmp:",
         PictureFormatBmp, false, 0, BmpBitCountOffset, 16},
        {"32-alpha.bmp", Source::Alpha, {}, "bmp:", PictureFormatBmp, true, 1, BmpBitCountOffset, 32},
    });
}

// ImageMagick writes a TGA's rows in the order it holds them and only tags the origin, so the
// bottom-left files are flipped first to make their stored rows really start at the bottom.
TEST(DecodePicture, TgaUncompressedRleMappedGreyAndOrigins)
{
    // Most rows prove the image type; the 32-bit and 16-bit ones prove the depth instead, as they
    // share type 2 with the plain 24-bit file. The last row is made without -flip, because its
    // rows are meant to start at the top.
    CheckCases({
        {"24.tga", Source::Colours, {"-flip", "-type", "TrueColor"}, "tga:", PictureFormatTga, false, 0, TgaTypeOffset, 2},
        {"32.tga", Source::Alpha, {"-flip"}, "tga:", PictureFormatTga, true, 0, TgaDepthOffset, 32},
        {"16.tga", Source::Colours, {"-flip", "-type", "TrueColor", "-depth", "5"}, "tga:", PictureFormatTga, false, 0,
         TgaDepthOffset, 16},
        {"rle24.tga", Source::ManyColours, {"-flip", "-type", "TrueColor", "-compress", "RLE"}, "tga:", PictureFormatTga,
         false, 0, TgaTypeOffset, 10},
        {"rle32.tga", Source::Alpha, {"-flip", "-compress", "RLE"}, "tga:", PictureFormatTga, true, 0, TgaTypeOffset, 10},
        {"mapped.tga", Source::Colours, {"-flip", "-type", "Palette"}, "tga:", PictureFormatTga, false, 0, TgaTypeOffset, 1},
        {"mapped-rle.tga", Source::Colours, {"-flip", "-type", "Palette", "-compress", "RLE"}, "tga:", PictureFormatTga, false,
         0, TgaTypeOffset, 9},
        {"grey.tga", Source::Greys, {"-flip", "-type", "Grayscale"}, "tga:", PictureFormatTga, false, 0, TgaTypeOffset, 3},
        {"grey-rle.tga", Source::Greys, {"-flip", "-type", "Grayscale", "-compress", "RLE"}, "tga:", PictureFormatTga, false, 0,
         TgaTypeOffset, 11},
        {"top-left.tga", Source::Colours, {"-type", "TrueColor", "-orient", "TopLeft"}, "tga:", PictureFormatTga,
         false, 0, TgaDescriptorOffset, 0x20},
    });
}

namespace {

// Rewrites a bottom-up 24-bit BMP (no padding needed at 40 pixels) as a top-down one.
std::vector<std::uint8_t> MakeTopDownBmp(std::vector<std::uint8_t> bmp)
{
    // The pixel offset is a little-endian number in bytes 10 to 13; a 14-byte file header and a
    // 40-byte info header with no palette give 54.
    const std::uint32_t offset = bmp[10] | (bmp[11] << 8) | (bmp[12] << 16) | (bmp[13] << 24);
    // BMP rows are padded to a multiple of four bytes. 40 * 3 = 120 already is one, while a width
    // of 41 would need 123 bytes stored as 124 and break this arithmetic.
    const std::size_t rowBytes = SourceWidth * 3;
    // Works from a copy because the loop overwrites rows it still needs: row 0 is replaced first,
    // yet its old content belongs in row 29.
    std::vector<std::uint8_t> rows(bmp.begin() + offset, bmp.begin() + offset + rowBytes * SourceHeight);
    for (int y = 0; y < SourceHeight; ++y)
        std::memcpy(bmp.data() + offset + y * rowBytes, rows.data() + (SourceHeight - 1 - y) * rowBytes, rowBytes);
    // A negative height is how a BMP says that its first stored row is the top one. Reversing the
    // rows as well keeps the picture itself unchanged.
    const std::int32_t negative = -SourceHeight;
    std::memcpy(bmp.data() + 22, &negative, 4);
    return bmp;
}

// Rewrites a 16-bit BMP whose bit fields are 5-5-5 as one without bit fields (whose pixels are
// 5-5-5 by definition).
std::vector<std::uint8_t> MakePlain16BitBmp(std::vector<std::uint8_t> bmp)
{
    // The field is four bytes wide, but the bit-fields value 3 sits in the lowest one, so clearing
    // that is enough. The masks stay where they are, and the pixel offset remains right.
    bmp[BmpCompressionOffset] = 0;
    return bmp;
}

// Rewrites the info header length and compression of a BMP with a 124-byte header whose bit
// fields are its bytes 54 to 69, keeping every other byte: with a 40-byte header the masks follow
// the header, with a 52-byte one the alpha mask does.
std::vector<std::uint8_t> WithBmpInfoHeader(std::vector<std::uint8_t> bmp, std::uint32_t infoSize,
                                            std::uint32_t compression)
{
    // The four masks start at bytes 54, 58, 62 and 66. A header of 40 bytes ends at 14 + 40 = 54,
    // just before the red mask; one of 52 ends at 66, just before the alpha mask. The pixel offset
    // is not touched, so the pixels are still found.
    std::memcpy(bmp.data() + BmpInfoSizeOffset, &infoSize, 4);
    std::memcpy(bmp.data() + BmpCompressionOffset, &compression, 4);
    return bmp;
}

// Rewrites an uncompressed 24-bit bottom-left TGA with its rows stored right to left.
std::vector<std::uint8_t> MakeRightToLeftTga(std::vector<std::uint8_t> tga)
{
    // An 18-byte header is followed by an identification text whose length is byte 0. A
    // true-colour file without a colour map has its pixels straight after that.
    const std::size_t offset = 18 + tga[0];
    for (int y = 0; y < SourceHeight; ++y) {
        std::uint8_t* row = tga.data() + offset + y * SourceWidth * 3;
        // Stops at half the width so that each pair is swapped once: x = 0 with 39, up to x = 19
        // with 20. Going the full width would swap everything back.
        for (int x = 0; x < SourceWidth / 2; ++x)
            std::swap_ranges(row + x * 3, row + x * 3 + 3, row + (SourceWidth - 1 - x) * 3);
    }
    // Announces the reversed columns, so the decoder has to mirror them back and the expected
    // picture is the same as before.
    tga[TgaDescriptorOffset] |= 0x10;
    return tga;
}

// Builds an RLE4 BMP of the Colours source by hand (ImageMagick writes no RLE4): palette red,
// lime, blue, white; runs for most rows, absolute mode for some, a delta, and the end code.
std::vector<std::uint8_t> MakeRle4Bmp()
{
    // The pixel stream is built before the headers because they record its length.
    std::vector<std::uint8_t> data;
    auto add = [&data](std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes)
            data.push_back(b);
    };
    // Counts rows in stored order, from the bottom of the picture upwards, which matches the
    // positive height written below.
    for (int stored = 0; stored < SourceHeight; ++stored) {
        const bool bottom = stored < SourceHeight / 2;
        // Values are palette indices: red and lime for the upper half, blue and white for the
        // lower one.
        const std::uint8_t left = bottom ? 2 : 0;
        const std::uint8_t right = bottom ? 3 : 1;
        // Of every five rows, one takes this branch and one the next, so both halves of the
        // picture contain absolute-mode rows as well as plain runs.
        if (stored % 5 == 1) {
            // Absolute mode: 20 pixels in 10 bytes (an even count, no padding), then a run.
            add({0, 20});
            // Each byte holds two pixels, one per four bits, so 20 pixels of index 2 are ten bytes
            // of 0x22.
            data.resize(data.size() + 10, static_cast<std::uint8_t>(left << 4 | left));
            add({20, static_cast<std::uint8_t>(right << 4 | right)});
        } else if (stored % 5 == 3) {
            // Absolute mode of 3 pixels (2 bytes) then a run of 17 and a run of 20.
            add({0, 3, static_cast<std::uint8_t>(left << 4 | left),
                                     static_cast<std::uint8_t>(left << 4)});
            // The pixels of a row must add up to the width: 3 + 17 + 20 = 40. The odd count of 17
            // also makes a run end halfway through its pair of pixels.
            add({17, static_cast<std::uint8_t>(left << 4 | left)});
            add({20, static_cast<std::uint8_t>(right << 4 | right)});
        } else {
            add({20, static_cast<std::uint8_t>(left << 4 | left)});
            add({20, static_cast<std::uint8_t>(right << 4 | right)});
        }
        // A zero count followed by 0 ends the row and moves on to the next one up.
        add({0, 0});
    }
    // A zero count followed by 1 ends the whole bitmap.
    add({0, 1});

    // Entries are stored as blue, green, red and an unused byte, so {0, 0, 255, 0} is red.
    const std::uint8_t palette[4][4] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
    // 14 + 40 + 16 = 70, the size of both headers and the four palette entries.
    const std::uint32_t offset = 14 + 40 + sizeof palette;
    // Starts zero-filled, so header fields that are not set below, such as the resolution, read as
    // 0.
    std::vector<std::uint8_t> bmp(offset, 0);
    // Copies the number in the machine's own byte order, which has to be little-endian to match
    // the file format.
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(bmp.data() + at, &v, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<std::uint32_t>(offset + data.size()));
    put32(10, offset);
    put32(14, 40);
    put32(18, SourceWidth);
    put32(22, SourceHeight);
    bmp[26] = 1;
    bmp[28] = 4;
    // Compression 2 is four-bit run-length coding, valid only with the bit count of 4 set above.
    put32(30, 2);
    // The length of compressed data cannot be worked out from width and height, so it is stated
    // here.
    put32(34, static_cast<std::uint32_t>(data.size()));
    // Without this count a four-bit BMP is taken to have 16 palette entries, 64 bytes, which would
    // reach past the real palette into the pixel data.
    put32(46, 4);
    std::memcpy(bmp.data() + 54, palette, sizeof palette);
    for (std::uint8_t b : data)
        bmp.push_back(b);
    return bmp;
}

// Writes derived bytes as a fixture file and returns its path.
std::string WriteFixture(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    // The name is appended without a separator, so the folder's path has to end with one.
    const std::string path = FixtureFolder() + name;
    WriteBytes(path, bytes);
    return path;
}

}  // namespace

TEST(DecodePicture, BmpAndTgaVariantsDerivedByteByByte)
{
    // These fixtures are raw material: each is read into memory, rewritten there and saved under a
    // new name, so the original file stays as ImageMagick made it.
    const std::string bmp24 = MakeFixture(Source::Colours, {"-type", "TrueColor"}, "bmp3:", "24.bmp");
    const std::string bmp555 =
        MakeFixture(Source::Colours, {"-type", "TrueColor", "-define", "bmp:subtype=RGB555"}, "bmp:", "555.bmp");
    const std::string bmp565 =
        MakeFixture(Source::Colours, {"-type", "TrueColor", "-define", "bmp:subtype=RGB565"}, "bmp:", "565.bmp");
    const std::string bmpAlpha = MakeFixture(Source::Alpha, {}, "bmp:", "32-alpha.bmp");
    const std::string tga24 = MakeFixture(Source::Colours, {"-flip", "-type", "TrueColor"}, "tga:", "24.tga");
    // The options and prefix of the derived cases play no part, since CheckDecodedFile does not
    // read them.
    const FormatCase topDown{"top-down.bmp", Source::Colours, {}, "", PictureFormatBmp, false, 0, -1, 0};
    CheckDecodedFile(WriteFixture(topDown.name, MakeTopDownBmp(ReadBytes(bmp24))), topDown);
    const FormatCase plain16{"plain-16.bmp", Source::Colours, {}, "", PictureFormatBmp, false, 0, BmpCompressionOffset, 0};
    CheckDecodedFile(WriteFixture(plain16.name, MakePlain16BitBmp(ReadBytes(bmp555))), plain16);
    // Starts from 5-6-5 pixels on purpose: a decoder that overlooked the masks would fall back to
    // 5-5-5 and show wrong colours, which a 5-5-5 file would not reveal.
    const FormatCase masksAfter40{"masks-after-40-byte-header.bmp", Source::Colours, {}, "", PictureFormatBmp,
                                  false, 0, BmpInfoSizeOffset, 40};
    CheckDecodedFile(WriteFixture(masksAfter40.name, WithBmpInfoHeader(ReadBytes(bmp565), 40, BmpBitFields)), masksAfter40);
    const FormatCase alphaAfter52{"alpha-mask-after-52-byte-header.bmp", Source::Alpha, {}, "", PictureFormatBmp,
                                  true, 1, BmpInfoSizeOffset, 52};
    CheckDecodedFile(WriteFixture(alphaAfter52.name, WithBmpInfoHeader(ReadBytes(bmpAlpha), 52, BmpAlphaBitFields)), alphaAfter52);
    const FormatCase rle4{"rle4.bmp", Source::Colours, {}, "", PictureFormatBmp, false, 0, BmpCompressionOffset, 2};
    CheckDecodedFile(WriteFixture(rle4.name, MakeRle4Bmp()), rle4);
    const FormatCase rightToLeft{"right-to-left.tga", Source::Colours, {}, "", PictureFormatTga, false, 0, -1, 0};
    CheckDecodedFile(WriteFixture(rightToLeft.name, MakeRightToLeftTga(ReadBytes(tga24))), rightToLeft);
}

TEST(DecodePicture, Rle4BmpBuiltByHandAgreesWithImageMagick)
{
    // The hand-made RLE4 file is only a fair fixture if an independent decoder reads it alike.
    const std::string path = WriteFixture("rle4-check.bmp", MakeRle4Bmp());
    const std::string png = FixtureFolder() + "rle4-check.png";
    // ImageMagick decodes the RLE4 file and hands the result back as PNG, so this library's own
    // BMP decoder has no part in the verdict.
    ASSERT_EQ(RunProgram({"convert", path, "png32:" + png}), 0);
    Picture picture;
    ASSERT_EQ(LoadPictureFile(png, picture), 1);
    EXPECT_EQ(ComparePixels(picture, Source::Colours, 0), "");
}

TEST(DecodePicture, FormatIsRecognisedFromTheBytesNotTheName)
{
    const std::string png = MakeFixture(Source::Colours, {}, "png24:", "named-wrongly.jpg");
    const std::string jpeg = MakeFixture(Source::Colours, {}, "jpg:", "named-wrongly.bmp");
    // TGA is the hardest of the three to recognise, as its header has no signature at the start
    // and can only be judged by its field values.
    const std::string tga = MakeFixture(Source::Colours, {"-flip", "-type", "TrueColor"}, "tga:", "named-wrongly.png");
    // One object serves all three loads, so each must replace what the one before left in it.
    Picture picture;
    ASSERT_EQ(LoadPictureFile(png, picture), 1);
    EXPECT_EQ(picture.format, PictureFormatPng);
    ASSERT_EQ(LoadPictureFile(jpeg, picture), 1);
    EXPECT_EQ(picture.format, PictureFormatJpeg);
    ASSERT_EQ(LoadPictureFile(tga, picture), 1);
    EXPECT_EQ(picture.format, PictureFormatTga);
}

TEST(DecodePicture, BytesOfNoKnownFormatAreRefused)
{
    struct NotAPicture {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The text is 19 bytes, longer than a TGA header, so it has to be refused for its contents:
    // its third byte, 'l' or 108, is no image type. The last case is a complete 1 x 1 picture at
    // 24 bits, 18 + 3 bytes, in which only the type is wrong.
    const std::vector<NotAPicture> cases = {
        {"empty", {}},
        {"text", {'H', 'e', 'l', 'l', 'o', ',', ' ', 'g', 'a', 'r', 'd', 'e', 'n', 'e', 'r', 's', '!', '\n', 'x'}},
        {"zeros", std::vector<std::uint8_t>(64, 0)},
        {"PNG signature only", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
        {"JPEG start only", {0xFF, 0xD8, 0xFF}},
        {"BM with no header", {'B', 'M', 0, 0}},
        {"TGA header of type 4", {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 0, 0, 0}},
    };
    for (const NotAPicture& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        // In the empty case the pointer may be null with a size of 0, and that must be refused
        // like the others.
        EXPECT_EQ(DecodePicture(c.bytes.data(), c.bytes.size(), picture), 0);
        // A refused decode must leave no pixels or size behind that a caller could take for a
        // picture.
        EXPECT_EQ(picture.pixels, nullptr);
        EXPECT_EQ(picture.width, 0);
        PictureInfo info;
        EXPECT_EQ(ReadPictureInfo(c.bytes.data(), c.bytes.size(), info), 0);
    }
    Picture picture;
    // A missing file gives the same 0 as contents that cannot be decoded.
    EXPECT_EQ(LoadPictureFile(FixtureFolder() + "no-such-file.png", picture), 0);
}

TEST(DecodePicture, OnlyRegularFilesAreRead)
{
    // A picture path comes from another database file: one naming a pipe must not wait for a
    // writer, one naming a device or a folder must not be read as a picture.
    const std::string pipe = FixtureFolder() + "picture-pipe";
    // mkfifo fails when the name already exists, so the fixture folder must not hold a pipe from
    // an earlier run.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Picture picture;
    PictureInfo info;
    // All the elements have to be std::string, or the type of the list could not be deduced.
    for (const std::string& path : {pipe, std::string("/dev/zero"), FixtureFolder()}) {
        SCOPED_TRACE(path);
        // Opening the pipe in the ordinary blocking way, or reading /dev/zero to its end, would
        // hang the test here rather than fail it.
        EXPECT_EQ(LoadPictureFile(path, picture), 0);
        EXPECT_EQ(ReadPictureFileInfo(path, info), 0);
    }
}

TEST(DecodePicture, BmpAndTgaWithAlphaZeroEverywhereAreShownOpaque)
{
    // Writers that leave the fourth byte unused give 32-bit files whose alpha is 0 throughout.
    const std::string bmp = MakeFixture(Source::Colours, {"-alpha", "set"}, "bmp:", "opaque-32.bmp");
    const std::string tga = MakeFixture(Source::Colours, {"-flip", "-alpha", "set"}, "tga:", "opaque-32.tga");
    std::vector<std::uint8_t> bmpBytes = ReadBytes(bmp);
    std::vector<std::uint8_t> tgaBytes = ReadBytes(tga);
    // The loops below step four bytes at a time, which is right only for 32-bit pixels; hence the
    // fatal checks.
    ASSERT_EQ(bmpBytes[BmpBitCountOffset], 32);
    ASSERT_EQ(tgaBytes[TgaDepthOffset], 32);
    // Two of the four offset bytes are enough for an offset below 65536.
    const std::size_t bmpPixels = bmpBytes[10] | (bmpBytes[11] << 8);
    const std::size_t tgaPixels = 18 + tgaBytes[0];
    // Pixels are stored as blue, green, red and alpha, so the first alpha is 3 bytes in. Rows of
    // 32-bit pixels need no padding, which keeps the step of 4 aligned from row to row.
    for (std::size_t i = bmpPixels + 3; i < bmpBytes.size(); i += 4)
        bmpBytes[i] = 0;
    for (std::size_t i = tgaPixels + 3; i < tgaBytes.size(); i += 4)
        tgaBytes[i] = 0;
    for (const auto* bytes : {&bmpBytes, &tgaBytes}) {
        Picture picture;
        ASSERT_EQ(DecodePicture(bytes->data(), bytes->size(), picture), 1);
        EXPECT_FALSE(picture.hasAlpha);
        // Ignoring the alpha must leave the colours as they were, so the comparison is exact.
        EXPECT_EQ(ComparePixels(picture, Source::Colours, 0), "");
    }
    // One pixel with alpha keeps the alpha of all.
    bmpBytes[bmpPixels + 3] = 1;
    Picture picture;
    ASSERT_EQ(DecodePicture(bmpBytes.data(), bmpBytes.size(), picture), 1);
    EXPECT_TRUE(picture.hasAlpha);
    // The pixel changed was the first one stored, a corner, while (10, 7) lies inside the top left
    // quadrant. Its alpha must still be 0 and not have been filled in as opaque.
    EXPECT_EQ(PixelAt(picture, 10, 7).a, 0);
}
