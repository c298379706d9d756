// The PNG decoder over libpng: every colour type and bit depth, interlaced or not, read from
// memory into BGRA. libpng reports errors by longjmp to the setjmp in DecodePngInto.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "codecs/decoders.h"

namespace codecs {

namespace {

// Where libpng reads from: the bytes of the picture and how far it has read.
struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

// Hands libpng the next `length` bytes; running out of bytes is an error (a truncated file).
void ReadPngBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->position)
        png_error(png, "truncated");
    std::memcpy(out, source->data + source->position, length);
    source->position += length;
}

// Quiet error and warning handlers: a failed decode is reported by the result only.
void PngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Everything DecodePngInto needs that must outlive a longjmp: only plain data lives in its frame.
struct PngJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource source{};
    Picture* picture = nullptr;
    png_bytep* rows = nullptr;
    bool sizeOnly = false;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
};

// Reads the header, sets the transformations to 8-bit BGRA and reads all rows into the job's
// picture (or only the size, for a size-only job). Returns 1, or 0 on any libpng error.
int DecodePngInto(PngJob& job)
{
    if (setjmp(png_jmpbuf(job.png)))
        return 0;
    png_set_read_fn(job.png, &job.source, ReadPngBytes);
    png_set_user_limits(job.png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(job.png, job.info);
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
    png_get_IHDR(job.png, job.info, &job.width, &job.height, &bitDepth, &colourType, &interlace,
                 nullptr, nullptr);
    if (!IsPictureSizeAllowed(job.width, job.height))
        return 0;
    if (job.sizeOnly)
        return 1;

    const bool transparentColour = png_get_valid(job.png, job.info, PNG_INFO_tRNS) != 0;
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(job.png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(job.png);
    if (transparentColour)
        png_set_tRNS_to_alpha(job.png);
    if (bitDepth == 16)
        png_set_scale_16(job.png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(job.png);
    png_set_bgr(job.png);
    const bool alphaChannel = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    if (!alphaChannel && !transparentColour)
        png_set_filler(job.png, 0xFF, PNG_FILLER_AFTER);
    if (interlace != PNG_INTERLACE_NONE)
        png_set_interlace_handling(job.png);
    png_read_update_info(job.png, job.info);
    if (png_get_rowbytes(job.png, job.info) != static_cast<png_size_t>(job.width) * PictureBytesPerPixel)
        return 0;

    Picture& picture = *job.picture;
    if (!AllocatePicturePixels(picture, static_cast<int>(job.width), static_cast<int>(job.height)))
        return 0;
    picture.hasAlpha = alphaChannel || transparentColour;
    job.rows = static_cast<png_bytep*>(png_malloc(job.png, sizeof(png_bytep) * job.height));
    for (png_uint_32 y = 0; y < job.height; ++y)
        job.rows[y] = picture.pixels.get() + static_cast<std::size_t>(y) * job.width * PictureBytesPerPixel;
    png_read_image(job.png, job.rows);
    return 1;
}

// Runs a decode job with a fresh libpng reader and frees what libpng allocated.
int RunPngJob(PngJob& job)
{
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!job.png)
        return 0;
    job.info = png_create_info_struct(job.png);
    int result = job.info ? DecodePngInto(job) : 0;
    if (job.rows)
        png_free(job.png, job.rows);
    png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr);
    return result;
}

}  // namespace

int DecodePng(const std::uint8_t* data, std::size_t size, Picture& picture)
{
    ClearPicture(picture);
    PngJob job;
    job.source = PngSource{data, size, 0};
    job.picture = &picture;
    if (!RunPngJob(job)) {
        ClearPicture(picture);
        return 0;
    }
    return 1;
}

int ReadPngSize(const std::uint8_t* data, std::size_t size, int& width, int& height)
{
    Picture unused;
    PngJob job;
    job.source = PngSource{data, size, 0};
    job.picture = &unused;
    job.sizeOnly = true;
    if (!RunPngJob(job))
        return 0;
    width = static_cast<int>(job.width);
    height = static_cast<int>(job.height);
    return 1;
}

}  // namespace codecs
