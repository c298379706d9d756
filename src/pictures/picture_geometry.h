// The arithmetic of the pictures, apart from any window: thumbnail sizes and cells, the fit of a
// picture window to the desktop, its zoom steps and its place, the place of the details window
// and the size proposed by the resize window.
#pragma once

#include <cstdint>

// A width and a height in pixels; 0 x 0 for "none".
struct PictureSize {
    int width = 0;
    int height = 0;
};

// A position on the desktop.
struct PicturePlace {
    int x = 0;
    int y = 0;
};

// The side of the square a thumbnail fits: 70 for small, 140 for large thumbnails.
constexpr int SmallThumbnailBox = 70;
constexpr int LargeThumbnailBox = 140;

// The largest width or height typed into the resize window.
constexpr int MaxTypedPictureSide = 16384;

// Limits of a zoomed picture window's canvas.
constexpr int MinZoomedSide = 120;
constexpr int MaxZoomedSide = 4096;

// The thumbnail size of a `width` x `height` picture in a `box` x `box` square: a portrait or
// square picture gets the box's height, any other the box's width, the other side in proportion
// (single precision, halves to even). 0 x 0 when either side is not positive.
PictureSize ThumbnailSize(std::int64_t width, std::int64_t height, int box);

// The size to scale a picture by: the size stored in its row, unless that is 0, absurdly large
// (a side above 1,000,000) or its proportions
// disagree with the picture's own size read from its file (`ownWidth` x `ownHeight`, 0 when
// unknown), which is then used instead.
PictureSize TrustedPictureSize(std::int64_t rowWidth, std::int64_t rowHeight, int ownWidth, int ownHeight);

// The x of thumbnail `index` in a strip `innerWidth` wide whose cells are `cellWidth` wide, with
// `row` as the row that takes it: cellWidth x (index - row x (innerWidth / cellWidth)).
int ThumbnailCellX(int index, int row, int innerWidth, int cellWidth);

// The display size of a `width` x `height` picture fitted to a desktop: a width above
// desktop width - `widthMargin` becomes that width, then a height above desktop height - 78
// becomes that height, the other side following the picture's proportions (single precision,
// halves to even). Sizes within the desktop stay.
PictureSize FitPictureToDesktop(int width, int height, int desktopWidth, int desktopHeight, int widthMargin);

// The canvas size after one zoom step of a `pictureWidth` x `pictureHeight` picture shown
// `canvasWidth` wide: step 1 adds and -1 takes away a tenth of the picture's own size, 0 goes
// back to it. 0 x 0 when the result would be wider or higher than 4096 or below 120.
PictureSize ZoomPictureSize(int canvasWidth, int pictureWidth, int pictureHeight, int step);

// The place of a picture window with a `width` x `height` canvas: `wanted` (or centred on the
// desktop when its x is PictureWindowCentred), kept inside the desktop: x at least 0 and the
// window's right edge inside the desktop; a y below 0 or within 120 pixels of the bottom becomes 30.
PicturePlace PlacePictureWindow(PicturePlace wanted, int width, int height, int desktopWidth, int desktopHeight);

// The position the first picture window leaves when it closes from (x, y) with an inner size of
// `innerWidth` x `innerHeight` showing a `pictureWidth` x `pictureHeight` picture: the window's
// own corner, or when zoomed, the corner at which the picture at its own size keeps the centre.
PicturePlace RememberedPictureWindowPlace(int x, int y, int innerWidth, int innerHeight, int canvasWidth,
                                          int pictureWidth, int pictureHeight);

// The place of the details window wanted at `wanted`, kept 510 pixels from the desktop's right
// edge and 370 from its bottom, and not left of or above the desktop.
PicturePlace PlaceDetailsWindow(PicturePlace wanted, int desktopWidth, int desktopHeight);

// The size the resize window proposes for a `width` x `height` picture: a landscape picture
// wider than `landscapeWidth` gets that width, a portrait or square one higher than
// `portraitHeight` that height, the other side in proportion; never larger than the picture.
PictureSize ProposePictureResize(int width, int height, int landscapeWidth, int portraitHeight);

// `otherSide` x (`typed` / `side`), rounded: the linked field's value when one field of the
// resize window is typed. 0 when `side` is not positive.
int LinkedResizeSide(double typed, int side, int otherSide);
