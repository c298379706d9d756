// The application images: every number of the main window's image table with its size, and
// the look of the drawn ones.
#include <gtest/gtest.h>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/app_images.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/application.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/window_events.h"

namespace {

using namespace runtime;

class AppImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::PrepareStartup("");
        ConfigSettings.DataBackColour = MakeColour(200, 220, 240);
        LoadAppImages();
    }
};

TEST_F(AppImagesTest, EveryImageWithItsSize)
{
    const struct { int image; int w; int h; } table[] = {
        {33, 28, 14}, {56, 16, 16}, {58, 16, 16}, {59, 16, 16}, {62, 32, 16}, {65, 16, 16}, {67, 16, 16},
        {66, 16, 16}, {74, 16, 16}, {75, 18, 16}, {60, 16, 16}, {68, 16, 16}, {61, 16, 16}, {57, 16, 16},
        {85, 24, 24}, {88, 24, 24}, {90, 24, 24}, {79, 24, 24}, {80, 24, 24}, {81, 24, 24}, {89, 20, 20},
        {4, 16, 16},  {5, 16, 16},  {6, 16, 16},  {7, 16, 16},  {63, 16, 16}, {64, 16, 16}, {31, 14, 14},
        {2, 16, 16},  {1, 16, 16},  {3, 16, 16},  {11, 14, 14}, {10, 14, 14}, {15, 74, 36}, {16, 74, 36},
        {86, 16, 16}, {87, 16, 16}};
    EXPECT_EQ(std::size(table), 37u);
    for (const auto& row : table) {
        SCOPED_TRACE("image " + std::to_string(row.image));
        ASSERT_EQ(IsImage(row.image), 1);
        EXPECT_EQ(ImageWidth(row.image), row.w);
        EXPECT_EQ(ImageHeight(row.image), row.h);
    }
}

TEST_F(AppImagesTest, TickBoxesInTheDataBackground)
{
    const int back = MakeColour(200, 220, 240);
    for (int image : {ImageTickOff, ImageTickOn}) {
        EXPECT_EQ(testsupport::ImagePixel(image, 0, 0), 8421504) << image;
        EXPECT_EQ(testsupport::ImagePixel(image, 13, 13), 8421504) << image;
        EXPECT_EQ(testsupport::ImagePixel(image, 13, 6), 8421504) << image;
    }
    EXPECT_EQ(testsupport::ImagePixel(ImageTickOff, 7, 7), back);
    // The tick leaves green pixels inside the box; the empty box has none.
    int green = 0;
    for (int x = 1; x < 13; ++x)
        for (int y = 1; y < 13; ++y)
            green += testsupport::ImagePixel(ImageTickOn, x, y) == 31232;
    EXPECT_GT(green, 5);
    // A new background colour redraws both boxes.
    ConfigSettings.DataBackColour = MakeColour(255, 255, 255);
    DrawTickBoxImages();
    EXPECT_EQ(testsupport::ImagePixel(ImageTickOff, 7, 7), MakeColour(255, 255, 255));
}

TEST_F(AppImagesTest, CancelAndSaveFaces)
{
    EXPECT_EQ(testsupport::ImagePixel(ImageFaceCancel, 1, 1), MakeColour(200, 220, 240));
    EXPECT_EQ(testsupport::ImagePixel(ImageFaceSave, 1, 1), 65280);
    // Black text in the middle row band of each face.
    for (int face : {ImageFaceCancel, ImageFaceSave}) {
        int black = 0;
        for (int x = 5; x < 69; ++x)
            for (int y = 12; y < 24; ++y)
                black += testsupport::ImagePixel(face, x, y) == 0;
        EXPECT_GT(black, 10) << face;
    }
}

TEST_F(AppImagesTest, ReferencesMarksOnTheButtonFace)
{
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    // A corner of each half of the references icon is transparent and shows the button face.
    EXPECT_EQ(testsupport::ImagePixel(ImageRefsNone, 0, 0), face);
    EXPECT_EQ(testsupport::ImagePixel(ImageRefsSome, 0, 0), face);
    // The two marks show different halves.
    bool differ = false;
    for (int x = 0; x < 16 && !differ; ++x)
        for (int y = 0; y < 16 && !differ; ++y)
            differ = testsupport::ImagePixel(ImageRefsNone, x, y) != testsupport::ImagePixel(ImageRefsSome, x, y);
    EXPECT_TRUE(differ);
}

}  // namespace
