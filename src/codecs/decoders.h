// The decoders of each picture format and the helpers they share. Used by picture_decode.cpp,
// which picks the decoder from the bytes, and by the fuzz targets; callers use codecs.h.
#pragma once

#include "codecs/codecs.h"

namespace codecs {

// Checks that a declared size is a picture that may be decoded: both sides above 0 and at most
// MaxPicturePixels pixels in all. Returns 1 or 0.
int IsPictureSizeAllowed(long long width, long long height);

// Empties `picture`, then allocates its pixels for `width` x `height` after checking the size
// with IsPictureSizeAllowed. The pixels are not cleared. Returns 1, or 0 when the size is refused
// or memory runs out (then `picture` stays empty).
int AllocatePicturePixels(Picture& picture, int width, int height);

// Empties `picture` (no pixels, size 0, format none).
void ClearPicture(Picture& picture);

// Makes a picture whose alpha is 0 in every pixel opaque (hasAlpha false, alpha 255): BMP and TGA
// writers that leave the fourth byte of each pixel unused give such files, which would otherwise
// show nothing at all.
void MakeOpaqueWhenAllTransparent(Picture& picture);

// The reduction (1, 2, 4 or 8, at most `maxDenominator`, a power of 2) by which a
// `width` x `height` picture can be divided, rounding up, and still be at least `minWidth` wide
// and `minHeight` tall. Returns 1 when no reduced size is asked for.
int ChooseReduction(int width, int height, int minWidth, int minHeight, int maxDenominator);

// Each decoder: decodes the whole picture of its format in `data` into `picture`, at a reduced
// size where the format can and `minWidth`/`minHeight` ask for it. Returns 1, or 0 (then
// `picture` is empty).
int DecodePng(const std::uint8_t* data, std::size_t size, Picture& picture);
int DecodeJpeg(const std::uint8_t* data, std::size_t size, Picture& picture, int minWidth,
               int minHeight);
int DecodeJpeg2000(const std::uint8_t* data, std::size_t size, Picture& picture, int minWidth,
                   int minHeight);
int DecodeTiff(const std::uint8_t* data, std::size_t size, Picture& picture);
int DecodeBmp(const std::uint8_t* data, std::size_t size, Picture& picture);
int DecodeTga(const std::uint8_t* data, std::size_t size, Picture& picture);

// Each header reader: reads the declared width and height of a picture of its format.
// Returns 1, or 0 when the header is broken.
int ReadPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
int ReadJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
int ReadJpeg2000Size(const std::uint8_t* data, std::size_t size, int& width, int& height);
int ReadTiffSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
int ReadBmpSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
int ReadTgaSize(const std::uint8_t* data, std::size_t size, int& width, int& height);

// Whether `data` starts with a TGA header that is sane enough to be taken for one.
int LooksLikeTga(const std::uint8_t* data, std::size_t size);

// Little-endian and big-endian reads of 16 and 32 bits at `p`.
inline unsigned ReadLe16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
inline std::uint32_t ReadLe32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
inline std::uint32_t ReadBe32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

}  // namespace codecs
