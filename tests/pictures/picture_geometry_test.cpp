// The arithmetic of thumbnails, picture windows, the details window and the resize proposal, as
// tables of cases with the numbers the program's behaviour is defined by.
#include "pictures/picture_geometry.h"
#include "pictures/picture_state.h"

#include <gtest/gtest.h>

namespace {

// A picture size, the side of the square box it must fit, and the thumbnail size expected.
struct SizeCase {
    const char* what;
    int width, height, box;
    int wantWidth, wantHeight;
};

// The longer side takes the box and the other follows, rounded to the nearest pixel: 400 * 140 /
// 600 = 93.3 gives 93, and 400 * 70 / 600 = 46.7 gives 47. The strip would come to 0.07 pixels
// high and is held at 1, while a side of 0 gives 0 x 0 with no division by it.
const SizeCase kThumbnailSizes[] = {
    {"landscape, large", 600, 400, LargeThumbnailBox, 140, 93},
    {"landscape, small", 600, 400, SmallThumbnailBox, 70, 47},
    {"portrait, large", 400, 600, LargeThumbnailBox, 93, 140},
    {"portrait, small", 400, 600, SmallThumbnailBox, 47, 70},
    {"square fills the box", 512, 512, LargeThumbnailBox, 140, 140},
    {"a thin strip keeps one pixel", 10000, 10, SmallThumbnailBox, 70, 1},
    {"no width", 0, 400, LargeThumbnailBox, 0, 0},
    {"no height", 600, 0, LargeThumbnailBox, 0, 0},
};

TEST(PictureGeometry, ThumbnailFitsItsBoxKeepingProportions)
{
    for (const SizeCase& c : kThumbnailSizes) {
        const PictureSize s = ThumbnailSize(c.width, c.height, c.box);
        EXPECT_EQ(s.width, c.wantWidth) << c.what;
        EXPECT_EQ(s.height, c.wantHeight) << c.what;
    }
}

// The row's size is 64 bits wide because a database column can hold numbers beyond int; the
// picture's own size comes from its header, with 0 for unreadable.
struct TrustCase {
    const char* what;
    std::int64_t rowWidth, rowHeight;
    int ownWidth, ownHeight;
    int wantWidth, wantHeight;
};

// What counts is the shape, not the exact size: 1200 x 800 and 600 x 400 are both 3:2, so the row
// stands, but 400 x 600 is turned and loses. 6,000,000,000 x 4,000,000,000 is 3:2 as well, yet
// does not fit an int and is dropped.
const TrustCase kTrustedSizes[] = {
    {"the row agrees", 600, 400, 600, 400, 600, 400},
    {"the row names the same shape at another size", 1200, 800, 600, 400, 1200, 800},
    {"a row size of 0 takes the picture's", 0, 0, 640, 480, 640, 480},
    {"a row height of 0 takes the picture's", 640, 0, 640, 480, 640, 480},
    {"a row of other proportions takes the picture's", 400, 600, 600, 400, 600, 400},
    {"an unreadable header keeps the row", 600, 400, 0, 0, 600, 400},
    {"an absurd row of the right proportions takes the picture's", 6'000'000'000, 4'000'000'000, 600, 400, 600, 400},
    {"an absurd row and no header give nothing", 6'000'000'000, 4'000'000'000, 0, 0, 0, 0},
    {"nothing known", 0, 0, 0, 0, 0, 0},
};

TEST(PictureGeometry, RowSizeIsTrustedOnlyWhenItAgreesWithThePicture)
{
    for (const TrustCase& c : kTrustedSizes) {
        const PictureSize s = TrustedPictureSize(c.rowWidth, c.rowHeight, c.ownWidth, c.ownHeight);
        EXPECT_EQ(s.width, c.wantWidth) << c.what;
        EXPECT_EQ(s.height, c.wantHeight) << c.what;
    }
}

TEST(PictureGeometry, CellsFillRowsAndANarrowStripStartsAtRowOne)
{
    // A strip 700 wide holds four 150-pixel cells a row: the fifth starts the next row.
    EXPECT_EQ(ThumbnailCellX(3, 0, 700, 150), 450);
    // The function does not wrap by itself: cell 4 asked for in row 0 starts at 600 and ends at
    // 750, past the strip's 700. That overrun is the sign to ask again with the next row, where
    // the cell starts at 0.
    EXPECT_LT(700, ThumbnailCellX(4, 0, 700, 150) + 150);
    EXPECT_EQ(ThumbnailCellX(4, 1, 700, 150), 0);
    // Narrower than one cell: every cell lies past the edge of its row, so each takes a new row.
    EXPECT_LT(100, ThumbnailCellX(0, 0, 100, 150) + 150);
}

// A picture size and the pixels to keep free across the desktop's width, with the fitted size
// expected.
struct FitCase {
    const char* what;
    int width, height, margin;
    int wantWidth, wantHeight;
};

// Width is limited first: 1920 - 12 = 1908 makes 3000 x 2000 into 1908 x 1272. That is higher than
// the 1002 allowed on this desktop, so the height then rules and the width becomes 1002 * 1.5 =
// 1503. The last case has 1920 - 20 = 1900 and 1000 * 1900 / 3000 = 633.
const FitCase kDesktopFits[] = {
    {"3000 x 2000 on 1920 x 1080: width, then height limit", 3000, 2000, 12, 1503, 1002},
    {"a picture that fits stays", 800, 600, 12, 800, 600},
    {"only too wide", 2400, 600, 12, 1908, 477},
    {"the reused first window keeps 20 pixels", 3000, 1000, 20, 1900, 633},
};

TEST(PictureGeometry, PictureWindowFitsTheDesktop)
{
    for (const FitCase& c : kDesktopFits) {
        const PictureSize s = FitPictureToDesktop(c.width, c.height, 1920, 1080, c.margin);
        EXPECT_EQ(s.width, c.wantWidth) << c.what;
        EXPECT_EQ(s.height, c.wantHeight) << c.what;
    }
}

TEST(PictureGeometry, ZoomStepsAreTenthsOfThePicturesOwnSize)
{
    PictureSize s = ZoomPictureSize(600, 600, 400, 1);
    EXPECT_EQ(s.width, 660);
    EXPECT_EQ(s.height, 440);
    // Each step takes off 60, a tenth of the own width of 600, not of the current width; otherwise
    // 660 would go to 594 and zooming in and out would not return to the same size.
    for (int expected : {600, 540, 480}) {
        s = ZoomPictureSize(s.width, 600, 400, -1);
        EXPECT_EQ(s.width, expected);
    }
    // Step 0 returns to the picture's own size whatever the current width.
    s = ZoomPictureSize(480, 600, 400, 0);
    EXPECT_EQ(s.width, 600);
    EXPECT_EQ(s.height, 400);
    // 4100 wide, or 110 high, is refused.
    EXPECT_EQ(ZoomPictureSize(4000, 1000, 800, 1).width, 0);
    // Width 0 is the mark of a refused step, so a caller has to test for it before resizing
    // anything.
    EXPECT_EQ(ZoomPictureSize(150, 1000, 800, -1).width, 0);
}

TEST(PictureGeometry, FirstWindowRemembersTheCornerOfItsOwnSizeWhenZoomed)
{
    // Zoomed to 660 x 440 from 600 x 400 at (100, 50): 30 right and 20 below.
    PicturePlace p = RememberedPictureWindowPlace(100, 50, 660, 458, 660, 600, 400);
    // Half the growth is added to each coordinate: (660 - 600) / 2 = 30 and (440 - 400) / 2 = 20.
    // The window heights passed in are 18 more than the picture's, 458 for 440 and 418 for 400.
    EXPECT_EQ(p.x, 130);
    EXPECT_EQ(p.y, 70);
    p = RememberedPictureWindowPlace(100, 50, 600, 418, 600, 600, 400);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 50);
}

// A wished corner and window size, with the corner expected on a 1920 x 1080 desktop.
struct PlaceCase {
    const char* what;
    int x, y, width, height;
    int wantX, wantY;
};

// The two axes are corrected differently. x is moved just far enough, to 0 on the left or 1920 -
// 600 - 6 = 1314 on the right, while a y out of range goes to 30 at either end. Centring gives 3
// less than the plain middle: 660 - 3 = 657 and 340 - 3 = 337.
const PlaceCase kWindowPlaces[] = {
    {"centred", static_cast<int>(PictureWindowCentred), 0, 600, 400, 657, 337},
    {"kept", 100, 50, 600, 400, 100, 50},
    {"left of the desktop", -40, 50, 600, 400, 0, 50},
    {"past the right edge", 1500, 50, 600, 400, 1314, 50},
    {"above the desktop", 100, -5, 600, 400, 100, 30},
    {"too near the bottom", 100, 961, 600, 400, 100, 30},
};

TEST(PictureGeometry, PictureWindowPlaceStaysOnTheDesktop)
{
    for (const PlaceCase& c : kWindowPlaces) {
        const PicturePlace p = PlacePictureWindow({c.x, c.y}, c.width, c.height, 1920, 1080);
        EXPECT_EQ(p.x, c.wantX) << c.what;
        EXPECT_EQ(p.y, c.wantY) << c.what;
    }
}

// The corner is kept at least 510 from the right edge and 370 from the bottom, and never below 0;
// between those limits it is left alone.
TEST(PictureGeometry, DetailsWindowKeepsItsRoomFromTheRightAndBottomEdges)
{
    PicturePlace p = PlaceDetailsWindow({1800, 1000}, 1920, 1080);
    EXPECT_EQ(p.x, 1920 - 510);
    EXPECT_EQ(p.y, 1080 - 370);
    p = PlaceDetailsWindow({-300, -140}, 1920, 1080);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    p = PlaceDetailsWindow({200, 300}, 1920, 1080);
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(p.y, 300);
}

struct ResizeCase {
    const char* what;
    int width, height;
    int wantWidth, wantHeight;
};

// Sizes are reduced to fit 640 x 640 by the longer side: 1600 x 1200 becomes 640 x 480 and 500 x
// 800 becomes 400 x 640. Whatever fits already is proposed unchanged.
const ResizeCase kResizeProposals[] = {
    {"landscape", 1600, 1200, 640, 480},
    {"portrait", 500, 800, 400, 640},
    {"small square stays", 300, 300, 300, 300},
    {"large square", 2000, 2000, 640, 640},
    {"small landscape stays", 600, 400, 600, 400},
};

TEST(PictureGeometry, ResizeProposalKeepsProportionsAndNeverEnlarges)
{
    for (const ResizeCase& c : kResizeProposals) {
        const PictureSize s = ProposePictureResize(c.width, c.height, 640, 640);
        EXPECT_EQ(s.width, c.wantWidth) << c.what;
        EXPECT_EQ(s.height, c.wantHeight) << c.what;
    }
    // The new side comes first, then its old length and the old length of the other side: 800 *
    // 1200 / 1600 = 600. An old length of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(LinkedResizeSide(800, 1600, 1200), 600);
    EXPECT_EQ(LinkedResizeSide(480, 1200, 1600), 640);
    EXPECT_EQ(LinkedResizeSide(100, 0, 1600), 0);
}

}  // namespace
