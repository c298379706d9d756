// Images as numbered objects: made, decoded from files and memory, copied, cut, resized, encoded
// as JPEG, saved, and passed through the clipboard. Colours are COLORREF values (0x00BBGGRR).
// A 24-bit image has no alpha; a 32-bit image keeps an alpha channel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// Background value of CreateImage that makes a 32-bit image fully transparent.
constexpr int ImageTransparent = -1;

// Makes image `number` (-1: a number of the runtime's own) of `width` x `height` at `depth` 24 or
// 32, filled with `background` (COLORREF; ImageTransparent for a transparent 32-bit image).
// Returns the new number for -1, else 1; 0 for a size that is not positive or too large.
// A number already in use is replaced.
int CreateImage(int number, int width, int height, int depth = 24, int background = 0xFFFFFF);

// Frees image `number`. Returns 1, or 0 when there is none.
int FreeImage(int number);

// 1 when image `number` exists.
int IsImage(int number);

// Size and depth (24 or 32) of image `number`; 0 when there is none.
int ImageWidth(int number);
int ImageHeight(int number);
int ImageDepth(int number);

// Copies image `source` into image `number` (-1: a new number). Returns as CreateImage; 0 when
// the source does not exist.
int CopyImage(int source, int number);

// Copies the rectangle (x, y, width, height) of image `source` into image `number` (-1: a new
// number). Parts outside the source are transparent (32 bit) or black (24 bit).
int GrabImage(int source, int number, int x, int y, int width, int height);

// Resizes image `number` to `width` x `height`, smoothly or by taking the nearest pixels.
// Returns 1, or 0 when the image does not exist or the size is not positive.
int ResizeImage(int number, int width, int height, bool smooth = true);

// Decodes the picture file at `path` (PNG, JPEG, JPEG 2000, TIFF, BMP or TGA, recognised from its
// bytes) into image `number` (-1: a new number). With `wantWidth` and `wantHeight` above 0 a JPEG
// or JPEG 2000 picture is decoded at the smallest reduction that is still at least that size (a
// quick thumbnail); the result is not resized to it. Returns as CreateImage; 0 when the file
// cannot be read or decoded, or its picture is too large.
int LoadImage(int number, const std::string& path, int wantWidth = 0, int wantHeight = 0);

// The same from `size` bytes at `data` (a picture stored in a database, or one built into the
// program).
int CatchImage(int number, const void* data, size_t size, int wantWidth = 0, int wantHeight = 0);

// Encodes image `number` as a JPEG file in memory with `quality` 1 to 100. Empty when the image
// does not exist or encoding fails.
std::vector<uint8_t> EncodeImageJpeg(int number, int quality);

// Maps the program's picture quality scale 0 (lowest) to 10 (best) linearly onto the encoder's
// scale: 0 is 10, 7 is 73, 10 is 100.
int JpegQualityFromScale(int scale);

// Writes image `number` as a JPEG file with `quality` 1 to 100. The file is written under a
// temporary name and renamed into place, so a failed write leaves an earlier file whole.
// Returns 1, or 0 when the image does not exist or the file cannot be written.
int SaveImage(int number, const std::string& path, int quality = 90);

// Puts image `number` on the clipboard. Returns 1, or 0 when it does not exist.
int SetClipboardImage(int number);

// Takes the picture on the clipboard into image `number` (-1: a new number): a picture file
// offered as PNG, JPEG, BMP, TIFF, JPEG 2000 or TGA bytes is decoded by the program's decoders,
// else the clipboard's own image is taken. Returns as CreateImage; 0 when the clipboard holds no
// picture.
int GetClipboardImage(int number);

// Empties the clipboard.
void ClearClipboard();

}  // namespace runtime
