// The sizes and places of thumbnails, picture windows, the details window and the resize proposal.
#include "pictures/picture_geometry.h"

#include "pictures/picture_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A single-precision value to the nearest integer, halves to even.
int RoundHalfEven(float value)
{
    // nearbyint follows the current rounding mode, by default to nearest with halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// A value to the nearest integer, halves away from 0.
int RoundHalfAway(double value)
{
    // lround ignores the rounding mode: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(value));
}

constexpr int WindowFrameAllowance = 6;
constexpr int CaptionHeight = 18;
constexpr int DesktopHeightMargin = 78;
constexpr int BottomLimit = 120;
constexpr int TopWhenOutside = 30;
constexpr int DetailsRightRoom = 510;
// Equals DetailsBottomCheck + DetailsBottomGap (350 + 20); change them together, or a window moved
// up by PlaceDetailsWindow no longer lands exactly on the limit that is tested.
constexpr int DetailsBottomRoom = 370;
constexpr int DetailsBottomCheck = 350;
constexpr int DetailsBottomGap = 20;
// Proportions of a row and of the file that differ by more than this share disagree.
constexpr double ProportionTolerance = 0.02;
// A row side above this is no picture's size.
constexpr std::int64_t MaxRowSide = 1'000'000;

}  // namespace

PictureSize ThumbnailSize(std::int64_t width, std::int64_t height, int box)
{
    if (width <= 0 || height <= 0)
        return {};
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // A very thin picture would round to 0 pixels, so the side is held at 1: 10 x 2000 in a box of
    // 70 gives 0.35, then 0, then 1. For a landscape 300 x 200 the ratio is 1.5 and the height 70
    // / 1.5 = 46.7, so 70 x 47.
    if (height >= width)
        return {std::max(1, RoundHalfEven(static_cast<float>(box) * ratio)), box};
    return {box, std::max(1, RoundHalfEven(static_cast<float>(box) / ratio))};
}

PictureSize TrustedPictureSize(std::int64_t rowWidth, std::int64_t rowHeight, int ownWidth, int ownHeight)
{
    const bool ownKnown = ownWidth > 0 && ownHeight > 0;
    // The upper limit also keeps the 64-bit sides within int for the casts at the end.
    if (rowWidth <= 0 || rowHeight <= 0 || rowWidth > MaxRowSide || rowHeight > MaxRowSide)
        return ownKnown ? PictureSize{ownWidth, ownHeight} : PictureSize{};
    if (ownKnown) {
        const double rowRatio = static_cast<double>(rowWidth) / static_cast<double>(rowHeight);
        const double ownRatio = static_cast<double>(ownWidth) / static_cast<double>(ownHeight);
        // The tolerance is a share of the file's own ratio: for a file of 1000 x 500 (ratio 2) it
        // is 0.04. A row of 500 x 250 agrees and is used although it is smaller; one of 500 x 300
        // (ratio 1.67) does not.
        if (std::abs(rowRatio - ownRatio) > ProportionTolerance * ownRatio)
            return {ownWidth, ownHeight};
    }
    return {static_cast<int>(rowWidth), static_cast<int>(rowHeight)};
}

int ThumbnailCellX(int index, int row, int innerWidth, int cellWidth)
{
    // The integer division gives the whole cells per row, so cellWidth must not be 0. With a strip
    // of 500 and cells of 150 there are 3 per row; index 7 in row 2 is 7 - 6 = 1, so x is 150.
    return cellWidth * (index - row * (innerWidth / cellWidth));
}

PictureSize FitPictureToDesktop(int width, int height, int desktopWidth, int desktopHeight, int widthMargin)
{
    if (width <= 0 || height <= 0)
        return {width, height};
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    int w = width, h = height;
    // Both steps use the ratio of the unchanged picture, so the rounding of the first does not
    // spread to the second. 2000 x 1500 on 1280 x 800 with no margin becomes 1280 x 960, then, as
    // 960 is above 722, 963 x 722.
    if (w > desktopWidth - widthMargin) {
        w = desktopWidth - widthMargin;
        h = RoundHalfEven(static_cast<float>(w) / ratio);
    }
    if (h > desktopHeight - DesktopHeightMargin) {
        h = desktopHeight - DesktopHeightMargin;
        w = RoundHalfEven(ratio * static_cast<float>(h));
    }
    return {w, h};
}

PictureSize ZoomPictureSize(int canvasWidth, int pictureWidth, int pictureHeight, int step)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    // For step 0 the canvas width is replaced by the picture's own, which makes the factor exactly
    // 1. An 800 x 600 picture on a canvas 1000 wide has 1.25; step 1 makes it 1.35, so 1080 x 810.
    const float c = static_cast<float>(step == 0 ? pictureWidth : canvasWidth);
    const float factor = c / static_cast<float>(pictureWidth) + static_cast<float>(step) / 10.0f;
    const int w = RoundHalfAway(static_cast<double>(static_cast<float>(pictureWidth) * factor));
    const int h = RoundHalfAway(static_cast<double>(static_cast<float>(pictureHeight) * factor));
    if (w > MaxZoomedSide || h > MaxZoomedSide || w < MinZoomedSide || h < MinZoomedSide)
        return {};
    return {w, h};
}

PicturePlace PlacePictureWindow(PicturePlace wanted, int width, int height, int desktopWidth, int desktopHeight)
{
    PicturePlace place = wanted;
    if (wanted.x == PictureWindowCentred) {
        place.x = (desktopWidth - width - WindowFrameAllowance) / 2;
        place.y = (desktopHeight - height - WindowFrameAllowance) / 2;
    }
    if (place.x < 0)
        place.x = 0;
    if (place.x + width + WindowFrameAllowance > desktopWidth)
        place.x = desktopWidth - width - WindowFrameAllowance;
    // With a desktop 800 high, a y above 680 becomes 30. A centred window higher than the desktop
    // has a negative y and ends at 30 too.
    if (place.y < 0 || place.y > desktopHeight - BottomLimit)
        place.y = TopWhenOutside;
    return place;
}

PicturePlace RememberedPictureWindowPlace(int x, int y, int innerWidth, int innerHeight, int canvasWidth,
                                          int pictureWidth, int pictureHeight)
{
    PicturePlace place{x, y};
    // Differing widths mean the picture is zoomed. An inner size of 1200 x 918 around an 800 x 600
    // picture moves the corner by 200 and (918 - 618) / 2 = 150; a window zoomed out gives
    // negative shifts.
    if (canvasWidth != pictureWidth) {
        place.x += RoundHalfAway((innerWidth - pictureWidth) / 2.0);
        place.y += RoundHalfAway((innerHeight - (pictureHeight + CaptionHeight)) / 2.0);
    }
    return place;
}

PicturePlace PlaceDetailsWindow(PicturePlace wanted, int desktopWidth, int desktopHeight)
{
    PicturePlace place = wanted;
    if (desktopWidth < place.x + DetailsRightRoom)
        place.x = desktopWidth - DetailsRightRoom;
    // Tested after the right edge, so on a desktop narrower than 510 the left edge wins.
    if (place.x < 0)
        place.x = 0;
    if (desktopHeight - DetailsBottomGap < place.y + DetailsBottomCheck)
        place.y = desktopHeight - DetailsBottomRoom;
    if (place.y < 0)
        place.y = 0;
    return place;
}

PictureSize ProposePictureResize(int width, int height, int landscapeWidth, int portraitHeight)
{
    // A square picture takes the portrait branch below. A limit of 0 or less proposes no change.
    if (height < width) {
        // With a limit of 1600, 4000 x 3000 is scaled by 0.4 to 1600 x 1200.
        if (landscapeWidth > 0 && landscapeWidth < width)
            return {landscapeWidth, RoundHalfAway(height * (static_cast<double>(landscapeWidth) / width))};
        return {width, height};
    }
    if (portraitHeight > 0 && portraitHeight < height)
        return {RoundHalfAway(width * (static_cast<double>(portraitHeight) / height)), portraitHeight};
    return {width, height};
}

int LinkedResizeSide(double typed, int side, int otherSide)
{
    if (side <= 0)
        return 0;
    return RoundHalfAway(otherSide * (typed / side));
}
