// Images decoded from files and memory keep their colours and alpha; JPEG files written by the
// runtime read back at their size, and thumbnails decode at a reduced size.
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using namespace runtime;

// Makes a picture file with ImageMagick; returns its path.
std::string MakePicture(const QTemporaryDir& folder, const std::string& name, const std::string& recipe)
{
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    // The command goes through a shell. The path is quoted here, but a recipe must quote its own
    // brackets. The file extension selects the format.
    const std::string command = "convert " + recipe + " '" + path + "'";
    // An ASSERT needs a function returning void, so a failure is only recorded here and the path
    // is returned anyway.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
}

// Point() reads from the current drawing output, so it has to stand between StartDrawing and
// StopDrawing.
int PixelAt(int image, int x, int y)
{
    StartDrawing(ImageOutput(image));
    const int colour = Point(x, y);
    StopDrawing();
    return colour;
}

TEST(ImageFiles, DecodedPicturesKeepColoursAndAlpha)
{
    QTemporaryDir folder;
    const std::string png = MakePicture(folder, "half.png", "-size 4x3 xc:'rgba(255,0,0,0.5)'");
    const int image = LoadImage(FreeNumber, png);
    ASSERT_GT(image, 0);
    EXPECT_EQ(ImageWidth(image), 4);
    EXPECT_EQ(ImageHeight(image), 3);
    EXPECT_EQ(ImageDepth(image), 32);
    const int pixel = PixelAt(image, 1, 1);
    // An alpha of 0.5 is about 128, which sets the top bit of the int, so the shift is done on an
    // unsigned value.
    EXPECT_NEAR((static_cast<unsigned>(pixel) >> 24) & 0xFF, 128, 2);
    // Red is the lowest byte. It stays near 255, so the colour has not been darkened by its alpha.
    EXPECT_NEAR(pixel & 0xFF, 255, 2);
    EXPECT_EQ((pixel >> 16) & 0xFF, 0);

    const std::string bmp = MakePicture(folder, "blue.bmp", "-size 5x2 xc:'rgb(0,0,255)' -type TrueColor");
    std::ifstream in(bmp, std::ios::binary);
    // The extra brackets around the first argument keep this from being read as a function
    // declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(CatchImage(7, bytes.data(), bytes.size()), 1);
    EXPECT_EQ(ImageDepth(7), 24);
    // Blue lies in bits 16 to 23, so pure blue reads as 0xFF0000.
    EXPECT_EQ(PixelAt(7, 4, 1), 0xFF0000);
    // Twenty bytes end inside the BMP headers. The call fails and leaves no image 8 behind.
    EXPECT_EQ(CatchImage(8, bytes.data(), 20), 0);
    EXPECT_EQ(IsImage(8), 0);
    FreeImage(image);
    FreeImage(7);
}

TEST(ImageFiles, JpegSavedByTheRuntimeReadsBackAndThumbnailsDecodeSmaller)
{
    QTemporaryDir folder;
    ASSERT_EQ(CreateImage(1, 640, 480, 24, 0x3080C0), 1);
    const std::string jpeg = folder.filePath("saved.jpg").toStdString();
    ASSERT_EQ(SaveImage(1, jpeg, JpegQualityFromScale(7)), 1);
    const int full = LoadImage(FreeNumber, jpeg);
    ASSERT_GT(full, 0);
    EXPECT_EQ(ImageWidth(full), 640);
    // JPEG is lossy, so the red part, 0xC0 or 192, may be off by up to 6.
    EXPECT_NEAR(PixelAt(full, 10, 10) & 0xFF, 0xC0, 6);
    // 80 by 60 keeps the 4:3 shape of 640 by 480, so both sides can be met exactly.
    const int thumb = LoadImage(FreeNumber, jpeg, 80, 60);
    ASSERT_GT(thumb, 0);
    EXPECT_EQ(ImageWidth(thumb), 80);
    EXPECT_EQ(ImageHeight(thumb), 60);
    EXPECT_FALSE(EncodeImageJpeg(1, 85).empty());
    EXPECT_TRUE(EncodeImageJpeg(424242, 85).empty());
    EXPECT_EQ(LoadImage(FreeNumber, folder.filePath("missing.jpg").toStdString()), 0);
    // There is no fixture here to clean up, so each test frees its own image numbers.
    FreeImage(1);
    FreeImage(full);
    FreeImage(thumb);
}

}  // namespace
