// The TIFF decoder over libtiff: the first page of any TIFF that libtiff's RGBA reader handles
// (both byte orders, strips or tiles, any compression libtiff has), opened on memory with
// TIFFClientOpenExt and its messages silenced.
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "codecs/decoders.h"

namespace codecs {

namespace {

// The largest single buffer libtiff may allocate for one picture.
constexpr tmsize_t MaxTiffAllocation = 1'000'000'000;

// Where libtiff reads from: the bytes of the picture and how far it has read.
struct TiffSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

tmsize_t ReadTiffBytes(thandle_t handle, void* buffer, tmsize_t length)
{
    auto* source = static_cast<TiffSource*>(handle);
    if (length <= 0 || source->position >= source->size)
        return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), source->size - source->position);
    std::memcpy(buffer, source->data + source->position, n);
    source->position += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t WriteTiffBytes(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t SeekTiffBytes(thandle_t handle, toff_t offset, int whence)
{
    auto* source = static_cast<TiffSource*>(handle);
    unsigned long long base = 0;
    if (whence == SEEK_CUR)
        base = source->position;
    else if (whence == SEEK_END)
        base = source->size;
    const unsigned long long target = base + offset;
    if (target < base || target > source->size)
        return static_cast<toff_t>(-1);
    source->position = static_cast<std::size_t>(target);
    return target;
}

int CloseTiffBytes(thandle_t)
{
    return 0;
}

toff_t TiffByteCount(thandle_t handle)
{
    return static_cast<TiffSource*>(handle)->size;
}

int MapTiffBytes(thandle_t handle, void** base, toff_t* size)
{
    auto* source = static_cast<TiffSource*>(handle);
    *base = const_cast<std::uint8_t*>(source->data);
    *size = source->size;
    return 1;
}

void UnmapTiffBytes(thandle_t, void*, toff_t) {}

// libtiff's errors and warnings are not shown: a failed decode is reported by the result only.
int QuietTiffMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// An open libtiff reader on memory, closed with it.
struct TiffReader {
    TiffSource source{};
    TIFF* tiff = nullptr;
    ~TiffReader()
    {
        if (tiff)
            TIFFClose(tiff);
    }
};

// Opens `reader` on the bytes and reads the first directory. Returns 1, or 0 when it is broken.
int OpenTiff(TiffReader& reader, const std::uint8_t* data, std::size_t size)
{
    if (!data || size == 0)
        return 0;
    reader.source = TiffSource{data, size, 0};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        return 0;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, MaxTiffAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, QuietTiffMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, QuietTiffMessage, nullptr);
    reader.tiff = TIFFClientOpenExt("picture", "r", &reader.source, ReadTiffBytes, WriteTiffBytes,
                                    SeekTiffBytes, CloseTiffBytes, TiffByteCount, MapTiffBytes,
                                    UnmapTiffBytes, options);
    TIFFOpenOptionsFree(options);
    return reader.tiff ? 1 : 0;
}

// Undoes premultiplied alpha in BGRA pixels.
void UnpremultiplyPixels(std::uint8_t* pixels, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, pixels += 4) {
        const unsigned alpha = pixels[3];
        if (alpha == 0 || alpha == 255)
            continue;
        for (int c = 0; c < 3; ++c) {
            const unsigned value = (pixels[c] * 255u + alpha / 2) / alpha;
            pixels[c] = static_cast<std::uint8_t>(value > 255 ? 255 : value);
        }
    }
}

}  // namespace

int DecodeTiff(const std::uint8_t* data, std::size_t size, Picture& picture)
{
    ClearPicture(picture);
    TiffReader reader;
    if (!OpenTiff(reader, data, size))
        return 0;
    char message[1024] = {};
    if (!TIFFRGBAImageOK(reader.tiff, message))
        return 0;
    TIFFRGBAImage image;
    std::memset(&image, 0, sizeof image);
    if (!TIFFRGBAImageBegin(&image, reader.tiff, 1, message))
        return 0;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    int result = 0;
    if (image.width <= 0x7FFFFFFF && image.height <= 0x7FFFFFFF &&
        AllocatePicturePixels(picture, width, height)) {
        image.req_orientation = ORIENTATION_TOPLEFT;
        result = TIFFRGBAImageGet(&image, reinterpret_cast<std::uint32_t*>(picture.pixels.get()),
                                  image.width, image.height);
    }
    const bool grey = image.photometric == PHOTOMETRIC_MINISBLACK || image.photometric == PHOTOMETRIC_MINISWHITE;
    // libtiff hands colour pictures back premultiplied whichever alpha the file stores, grey ones
    // as the file stores them.
    const bool premultiplied = image.alpha == EXTRASAMPLE_ASSOCALPHA ||
                               (image.alpha == EXTRASAMPLE_UNASSALPHA && !grey);
    picture.hasAlpha = image.alpha != 0;
    TIFFRGBAImageEnd(&image);
    if (!result) {
        ClearPicture(picture);
        return 0;
    }
    // libtiff's pixels are 32-bit words 0xAABBGGRR; turn them into B, G, R, A bytes.
    std::uint8_t* p = picture.pixels.get();
    const std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        p[0] = static_cast<std::uint8_t>(TIFFGetB(word));
        p[1] = static_cast<std::uint8_t>(TIFFGetG(word));
        p[2] = static_cast<std::uint8_t>(TIFFGetR(word));
        p[3] = static_cast<std::uint8_t>(TIFFGetA(word));
    }
    if (premultiplied)
        UnpremultiplyPixels(picture.pixels.get(), count);
    return 1;
}

int ReadTiffSize(const std::uint8_t* data, std::size_t size, int& width, int& height)
{
    TiffReader reader;
    if (!OpenTiff(reader, data, size))
        return 0;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    if (!TIFFGetField(reader.tiff, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(reader.tiff, TIFFTAG_IMAGELENGTH, &h))
        return 0;
    if (!IsPictureSizeAllowed(w, h))
        return 0;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return 1;
}

}  // namespace codecs
