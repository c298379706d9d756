// Inside the runtime: the toolkit objects behind numbered images and fonts, and the hook through
// which canvases offer their surface to drawing. Only runtime sources include this header.
#pragma once

#include <QFont>
#include <QImage>

#include <cstddef>
#include <string>

namespace runtime {

// The image behind `number`, or nullptr.
QImage* ImageObject(int number);

// Stores `image` as image `number` (-1: a number of the runtime's own). Returns the number,
// or 1 for a fixed number; 0 when the image is null.
int StoreImage(int number, QImage image);

// Decodes the picture of `size` bytes at `data`, or with `data` null the picture file at `path`,
// into an image of the runtime's formats, reduced as LoadImage and CatchImage reduce it. A null
// image when it does not decode. It touches no numbered object, so any thread may call it.
QImage DecodePictureImage(const void* data, std::size_t size, const std::string& path, int wantWidth, int wantHeight);

// `image` resized to `width` x `height` as ResizeImage resizes it; a null image for a size that
// is not allowed. Any thread may call it.
QImage ResizedImage(const QImage& image, int width, int height, bool smooth);

// The font behind `number`, or nullptr.
const QFont* FontObject(int number);

// The font for new controls (the toolkit's default when none was set).
QFont DefaultControlQFont();

// Canvases: the retained surface of canvas control `control` (nullptr when it is not a canvas),
// and the call that shows what was drawn once drawing stops. The control layer sets both.
using CanvasSurfaceFunction = QImage* (*)(int control);
using CanvasChangedFunction = void (*)(int control);
void SetCanvasSurfaceProvider(CanvasSurfaceFunction surface, CanvasChangedFunction changed);

// Makes the toolkit pixel size for `points` at 96 dots per inch.
int PointsToPixels(double points);

}  // namespace runtime
