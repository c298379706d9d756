// Picture codecs: recognise, decode and measure PNG, JPEG, JPEG 2000, TIFF, BMP and TGA pictures
// from memory or a file, and encode JPEG. Called by the runtime's images; no toolkit below it.
//
// Pixels: every decoded picture is 8-bit BGRA with straight (not premultiplied) alpha, rows top to
// bottom with no padding (bytes per line = width * 4). On a little-endian machine this is the
// memory order of a 32-bit ARGB word 0xAARRGGBB, so it can be wrapped as QImage::Format_ARGB32
// without copying. Opaque pictures have alpha 255 everywhere.
//
// Pictures come from other people's database files and folders, so they are untrusted: sizes are
// checked against MaxPicturePixels before any pixel memory is allocated, and a broken, truncated
// or hostile file is a failed decode (result 0), never a crash or a huge allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace codecs {

// Picture formats, recognised from the bytes.
constexpr int PictureFormatNone = 0;
constexpr int PictureFormatPng = 1;
constexpr int PictureFormatJpeg = 2;
constexpr int PictureFormatJpeg2000 = 3;  // the bare codestream and the JP2 box form
constexpr int PictureFormatTiff = 4;      // both byte orders
constexpr int PictureFormatBmp = 5;
constexpr int PictureFormatTga = 6;

// The largest picture decoded, in pixels (width times height as the file declares it).
#ifdef CODECS_FUZZING
constexpr long long MaxPicturePixels = 1'000'000;
#else
constexpr long long MaxPicturePixels = 100'000'000;
#endif

// The largest picture file read from disk.
constexpr long long MaxPictureFileBytes = 1'000'000'000;

// Bytes per pixel of a decoded picture.
constexpr int PictureBytesPerPixel = 4;

// A decoded picture. `pixels` holds width * height * 4 bytes (B, G, R, A per pixel, straight
// alpha, top row first) allocated with new[]: the runtime may release() it into an image that
// frees it with delete[]. `sourceWidth` and `sourceHeight` are the size stored in the file, which
// is larger than width and height when a reduced size was asked for.
struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t[]> pixels;
    bool hasAlpha = false;  // the file stores transparency (an alpha channel or a transparent colour)
    int format = PictureFormatNone;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

// What the header of a picture says, read without decoding the pixels.
struct PictureInfo {
    int width = 0;
    int height = 0;
    int format = PictureFormatNone;
};

// Recognises the format of the picture in `data` from its first bytes (TGA, which has no
// signature, by a sane header once no other format matches). Returns a PictureFormat…, or
// PictureFormatNone when the bytes are no picture of a known format.
int DetectPictureFormat(const std::uint8_t* data, std::size_t size);

// Decodes the picture in `data` into `picture` (replacing what it held). With `minWidth` or
// `minHeight` above 0, JPEG and JPEG 2000 pictures are decoded at the smallest reduced size
// (1/2, 1/4, 1/8 for JPEG; halvings for JPEG 2000) that is still at least that wide and that
// tall, which makes thumbnails fast; other formats ignore them. Returns 1, or 0 when the bytes
// are no picture, are broken or truncated, or declare more than MaxPicturePixels (then `picture`
// is empty).
int DecodePicture(const std::uint8_t* data, std::size_t size, Picture& picture, int minWidth = 0,
                  int minHeight = 0);

// Reads the file at `path` and decodes it as DecodePicture does. Returns 1, or 0 when the file
// cannot be read, is larger than MaxPictureFileBytes, or does not decode.
int LoadPictureFile(const std::string& path, Picture& picture, int minWidth = 0, int minHeight = 0);

// Reads the width, height and format of the picture in `data` from its header, without decoding
// the pixels. Returns 1, or 0 when the header is not one of a known format or declares an empty
// or oversized picture.
int ReadPictureInfo(const std::uint8_t* data, std::size_t size, PictureInfo& info);

// Reads the file at `path` and reads its header as ReadPictureInfo does. Returns 1 or 0.
int ReadPictureFileInfo(const std::string& path, PictureInfo& info);

// Encodes `width` x `height` pixels in B, G, R, x byte order (the fourth byte is ignored, so
// alpha is dropped), `bytesPerLine` bytes from one row to the next, as a baseline JPEG of
// `quality` 1 to 100 with 4:2:0 colour sampling, into `jpeg` (replacing what it held).
// Returns 1, or 0 when the size or quality is out of range or the encoder fails.
int EncodeJpeg(const std::uint8_t* pixels, int width, int height, int bytesPerLine, int quality,
               std::vector<std::uint8_t>& jpeg);

// Encodes a decoded picture as EncodeJpeg does.
int EncodeJpeg(const Picture& picture, int quality, std::vector<std::uint8_t>& jpeg);

// Encodes the pixels as EncodeJpeg does and writes them to the file at `path`, through a
// temporary file beside it that is renamed into place, so a failed write leaves any earlier file
// whole. Returns 1, or 0 when encoding or writing fails.
int SaveJpegFile(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 int bytesPerLine, int quality);

// Writes a decoded picture as SaveJpegFile does.
int SaveJpegFile(const std::string& path, const Picture& picture, int quality);

}  // namespace codecs
