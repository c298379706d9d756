// The JPEG decoder and encoder over libjpeg(-turbo): grey, colour and CMYK pictures (Adobe's
// inverted CMYK too), decoded with DCT scaling to 1/2, 1/4 or 1/8 for thumbnails; baseline
// encoding with a quality. libjpeg reports errors by longjmp to the setjmp of each job.
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>

#include "codecs/decoders.h"

#ifndef JCS_EXTENSIONS
#error "The JPEG codec needs libjpeg-turbo's BGRA colour spaces (JCS_EXT_BGRA)"
#endif

namespace codecs {

namespace {

// The largest DCT scaling used for reduced sizes (1/8).
constexpr int MaxJpegReduction = 8;

// A progressive JPEG with more scans than this is refused: a few bytes per scan can otherwise
// keep the decoder busy for minutes.
constexpr int MaxJpegScans = 500;

// The most memory libjpeg may take for its own buffers of one picture.
constexpr long MaxJpegWorkingMemory = 1'000'000'000;

// libjpeg's error manager with the place to jump back to.
struct JpegErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Leaves the job on any libjpeg error, without printing.
void JpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Ignores libjpeg's messages, but leaves the job when the data ends before the picture does,
// at the end of the file or at a marker (libjpeg would otherwise fill the rest with grey and call
// it a warning).
void JpegMessage(j_common_ptr info, int level)
{
    if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER))
        JpegErrorExit(info);
}

// Leaves the job when a progressive picture has too many scans.
void JpegProgress(j_common_ptr info)
{
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans)
        JpegErrorExit(info);
}

// Routes a libjpeg object's errors to `errors` and silences its messages.
void InstallJpegErrors(j_common_ptr info, JpegErrorManager& errors)
{
    info->err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegErrorExit;
    errors.manager.emit_message = JpegMessage;
}

// Everything a decode job needs that must outlive a longjmp: only plain data lives in the frame
// that calls setjmp.
struct JpegDecodeJob {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    jpeg_progress_mgr progress;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    Picture* picture = nullptr;
    bool sizeOnly = false;
    int minWidth = 0;
    int minHeight = 0;
    int width = 0;
    int height = 0;
};

// Turns a row of CMYK pixels (inverted, as Adobe writes them, when `inverted`) into BGRA in place.
void ConvertCmykRow(std::uint8_t* row, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, row += 4) {
        int c = row[0], m = row[1], y = row[2], k = row[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        const int r = (c * k + 127) / 255;
        const int g = (m * k + 127) / 255;
        const int b = (y * k + 127) / 255;
        row[0] = static_cast<std::uint8_t>(b);
        row[1] = static_cast<std::uint8_t>(g);
        row[2] = static_cast<std::uint8_t>(r);
        row[3] = 0xFF;
    }
}

// Reads the header and, unless only the size is wanted, decodes all rows into the job's picture.
// Returns 1, or 0 on a libjpeg error, a truncated file or a refused size.
int DecodeJpegInto(JpegDecodeJob& job)
{
    if (setjmp(job.errors.jump))
        return 0;
    jpeg_create_decompress(&job.info);
    job.info.mem->max_memory_to_use = MaxJpegWorkingMemory;
    job.progress.progress_monitor = JpegProgress;
    job.info.progress = &job.progress;
    jpeg_mem_src(&job.info, job.data, static_cast<unsigned long>(job.size));
    if (jpeg_read_header(&job.info, TRUE) != JPEG_HEADER_OK)
        return 0;
    job.width = static_cast<int>(job.info.image_width);
    job.height = static_cast<int>(job.info.image_height);
    if (!IsPictureSizeAllowed(job.width, job.height))
        return 0;
    if (job.sizeOnly)
        return 1;

    const bool cmyk = job.info.jpeg_color_space == JCS_CMYK || job.info.jpeg_color_space == JCS_YCCK;
    job.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    job.info.scale_num = 1;
    job.info.scale_denom = static_cast<unsigned>(
        ChooseReduction(job.width, job.height, job.minWidth, job.minHeight, MaxJpegReduction));
    jpeg_calc_output_dimensions(&job.info);
    const int outWidth = static_cast<int>(job.info.output_width);
    const int outHeight = static_cast<int>(job.info.output_height);
    if (job.info.output_components != PictureBytesPerPixel)
        return 0;
    Picture& picture = *job.picture;
    if (!AllocatePicturePixels(picture, outWidth, outHeight))
        return 0;
    picture.sourceWidth = job.width;
    picture.sourceHeight = job.height;
    jpeg_start_decompress(&job.info);
    if (static_cast<int>(job.info.output_width) != outWidth ||
        static_cast<int>(job.info.output_height) != outHeight)
        return 0;
    const std::size_t stride = static_cast<std::size_t>(outWidth) * PictureBytesPerPixel;
    while (job.info.output_scanline < job.info.output_height) {
        JSAMPROW row = picture.pixels.get() + job.info.output_scanline * stride;
        if (jpeg_read_scanlines(&job.info, &row, 1) != 1)
            return 0;
        if (cmyk)
            ConvertCmykRow(row, outWidth, job.info.saw_Adobe_marker);
    }
    return 1;
}

// Runs a decode job and frees libjpeg's state.
int RunJpegDecodeJob(JpegDecodeJob& job)
{
    if (!job.data || job.size == 0)
        return 0;
    std::memset(&job.info, 0, sizeof job.info);
    InstallJpegErrors(reinterpret_cast<j_common_ptr>(&job.info), job.errors);
    const int result = DecodeJpegInto(job);
    jpeg_destroy_decompress(&job.info);
    return result;
}

// Everything an encode job needs that must outlive a longjmp.
struct JpegEncodeJob {
    jpeg_compress_struct info;
    JpegErrorManager errors;
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    int quality = 0;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
};

// Compresses the job's pixels into a buffer that libjpeg allocates (job.output).
// Returns 1, or 0 on a libjpeg error.
int EncodeJpegInto(JpegEncodeJob& job)
{
    if (setjmp(job.errors.jump))
        return 0;
    jpeg_create_compress(&job.info);
    jpeg_mem_dest(&job.info, &job.output, &job.outputSize);
    job.info.image_width = static_cast<JDIMENSION>(job.width);
    job.info.image_height = static_cast<JDIMENSION>(job.height);
    job.info.input_components = PictureBytesPerPixel;
    job.info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&job.info);
    jpeg_set_quality(&job.info, job.quality, TRUE);
    jpeg_start_compress(&job.info, TRUE);
    while (job.info.next_scanline < job.info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(job.pixels) +
                       static_cast<std::size_t>(job.info.next_scanline) * job.bytesPerLine;
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    return 1;
}

}  // namespace

int DecodeJpeg(const std::uint8_t* data, std::size_t size, Picture& picture, int minWidth,
               int minHeight)
{
    ClearPicture(picture);
    auto job = std::make_unique<JpegDecodeJob>();
    job->data = data;
    job->size = size;
    job->picture = &picture;
    job->minWidth = minWidth;
    job->minHeight = minHeight;
    if (!RunJpegDecodeJob(*job)) {
        ClearPicture(picture);
        return 0;
    }
    return 1;
}

int ReadJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height)
{
    Picture unused;
    auto job = std::make_unique<JpegDecodeJob>();
    job->data = data;
    job->size = size;
    job->picture = &unused;
    job->sizeOnly = true;
    if (!RunJpegDecodeJob(*job))
        return 0;
    width = job->width;
    height = job->height;
    return 1;
}

int EncodeJpeg(const std::uint8_t* pixels, int width, int height, int bytesPerLine, int quality,
               std::vector<std::uint8_t>& jpeg)
{
    jpeg.clear();
    if (!pixels || quality < 1 || quality > 100 || width <= 0 || height <= 0 ||
        width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION ||
        bytesPerLine < width * PictureBytesPerPixel)
        return 0;
    auto job = std::make_unique<JpegEncodeJob>();
    std::memset(&job->info, 0, sizeof job->info);
    InstallJpegErrors(reinterpret_cast<j_common_ptr>(&job->info), job->errors);
    job->pixels = pixels;
    job->width = width;
    job->height = height;
    job->bytesPerLine = bytesPerLine;
    job->quality = quality;
    int result = EncodeJpegInto(*job);
    jpeg_destroy_compress(&job->info);
    if (result) {
        try {
            jpeg.assign(job->output, job->output + job->outputSize);
        } catch (const std::bad_alloc&) {
            jpeg.clear();
            result = 0;
        }
    }
    std::free(job->output);
    return result;
}

int EncodeJpeg(const Picture& picture, int quality, std::vector<std::uint8_t>& jpeg)
{
    return EncodeJpeg(picture.pixels.get(), picture.width, picture.height,
                      picture.width * PictureBytesPerPixel, quality, jpeg);
}

}  // namespace codecs
