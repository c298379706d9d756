// Recognising a picture's format from its bytes and handing it to that format's decoder; reading
// picture files; the size checks every decoder makes before it allocates.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "codecs/decoders.h"

namespace codecs {

namespace {

const std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// JPEG 2000 comes in two forms, the boxed file format and the bare codestream, and both of these
// signatures lead to the same decoder.
const std::uint8_t kJp2Signature[] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
const std::uint8_t kJ2kSignature[] = {0xFF, 0x4F, 0xFF, 0x51};

// Whether `data` of `size` bytes starts with the `length` bytes of `signature`.
bool StartsWith(const std::uint8_t* data, std::size_t size, const std::uint8_t* signature,
                std::size_t length)
{
    // The length is tested first so that memcmp never reads beyond a buffer shorter than the
    // signature.
    return size >= length && std::memcmp(data, signature, length) == 0;
}

// Whether the bytes start with a BMP file header followed by an info header of a known length.
bool LooksLikeBmp(const std::uint8_t* data, std::size_t size)
{
    // 18 bytes cover the 14-byte file header and the 4-byte length field read at offset 14.
    if (size < 18 || data[0] != 'B' || data[1] != 'M')
        return false;
    const std::uint32_t headerSize = ReadLe32(data + 14);
    // Two letters alone would match plenty of other data, so the header length must also be one of
    // these values.
    return headerSize == 12 || headerSize == 16 || headerSize == 40 || headerSize == 52 ||
           headerSize == 56 || headerSize == 64 || headerSize == 108 || headerSize == 124;
}

// Whether the bytes start with a TIFF header of either byte order (classic or big TIFF).
bool LooksLikeTiff(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return false;
    // The number 42 or 43 is stored in the file's own byte order, so its low byte comes first
    // after "II" and second after "MM".
    const bool little = data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0;
    const bool big = data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43);
    return little || big;
}

// Reads the whole file at `path` into `bytes`. Only regular files are read (a path naming a
// pipe or a device, which another file may name, neither blocks nor streams forever). Returns 1,
// or 0 when it cannot be opened or read or is larger than MaxPictureFileBytes.
int ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    // O_NONBLOCK lets the open of a pipe without a writer return at once. The type is then checked
    // on the descriptor, so the file checked is the file read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int result = 0;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MaxPictureFileBytes) {
        try {
            bytes.resize(static_cast<std::size_t>(status.st_size));
            std::size_t done = 0;
            // A read may deliver less than was asked for, so the loop continues from `done`. If
            // the file shrinks meanwhile, read returns 0 and the short count makes the result 0.
            while (done < bytes.size()) {
                const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            // An empty file counts as read, with no bytes; DetectPictureFormat then finds no
            // format in it.
            result = done == bytes.size() ? 1 : 0;
        } catch (const std::bad_alloc&) {
            result = 0;
        }
    }
    ::close(fd);
    if (!result)
        bytes.clear();
    return result;
}

}  // namespace

int IsPictureSizeAllowed(long long width, long long height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Each side is bounded before the multiplication, so huge header values are turned away
    // without forming their product.
    if (width > MaxPicturePixels || height > MaxPicturePixels)
        return 0;
    return width * height <= MaxPicturePixels ? 1 : 0;
}

void ClearPicture(Picture& picture)
{
    picture = Picture{};
}

// The picture is cleared first, so a failure leaves it empty. Decoders must set fields such as
// hasAlpha or a differing source size after this call, or they would be lost.
int AllocatePicturePixels(Picture& picture, int width, int height)
{
    ClearPicture(picture);
    if (!IsPictureSizeAllowed(width, height))
        return 0;
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * PictureBytesPerPixel;
    // The pixels are left uninitialised, so a decoder has to fill every row or report failure.
    // Lack of memory gives null here, not an exception.
    picture.pixels.reset(new (std::nothrow) std::uint8_t[bytes]);
    if (!picture.pixels)
        return 0;
    picture.width = width;
    picture.height = height;
    picture.sourceWidth = width;
    picture.sourceHeight = height;
    return 1;
}

void MakeOpaqueWhenAllTransparent(Picture& picture)
{
    if (!picture.hasAlpha || !picture.pixels)
        return;
    const std::size_t bytes = static_cast<std::size_t>(picture.width) * picture.height * PictureBytesPerPixel;
    std::uint8_t* pixels = picture.pixels.get();
    // Alpha is the fourth byte of each pixel, so a picture of two pixels is tested at offsets 3
    // and 7. A single non-zero alpha leaves the whole picture untouched.
    for (std::size_t i = 3; i < bytes; i += PictureBytesPerPixel)
        if (pixels[i] != 0)
            return;
    for (std::size_t i = 3; i < bytes; i += PictureBytesPerPixel)
        pixels[i] = 0xFF;
    picture.hasAlpha = false;
}

// Doubles the denominator while the reduced picture still covers both minimums. For 4000x3000 with
// minimums 800x600 and a limit of 8, 2 gives 2000x1500 and 4 gives 1000x750, but 8 gives 500x375,
// so the result is 4. A picture already below a minimum gets 1.
int ChooseReduction(int width, int height, int minWidth, int minHeight, int maxDenominator)
{
    // With no minimum at all the picture keeps its full size. If just one is positive, the other
    // side places no limit on the reduction.
    if (minWidth <= 0 && minHeight <= 0)
        return 1;
    int chosen = 1;
    for (int denominator = 2; denominator <= maxDenominator; denominator *= 2) {
        // Rounds up, as libjpeg does for its scaled output: a width of 1001 halves to 501. The sum
        // is made in long long so that it cannot overflow int.
        const long long reducedWidth = (static_cast<long long>(width) + denominator - 1) / denominator;
        const long long reducedHeight = (static_cast<long long>(height) + denominator - 1) / denominator;
        if (reducedWidth < minWidth || reducedHeight < minHeight)
            break;
        chosen = denominator;
    }
    return chosen;
}

int DetectPictureFormat(const std::uint8_t* data, std::size_t size)
{
    if (!data || size == 0)
        return PictureFormatNone;
    if (StartsWith(data, size, kPngSignature, sizeof kPngSignature))
        return PictureFormatPng;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return PictureFormatJpeg;
    if (StartsWith(data, size, kJp2Signature, sizeof kJp2Signature) ||
        StartsWith(data, size, kJ2kSignature, sizeof kJ2kSignature))
        return PictureFormatJpeg2000;
    if (LooksLikeTiff(data, size))
        return PictureFormatTiff;
    if (LooksLikeBmp(data, size))
        return PictureFormatBmp;
    // TGA has no signature at its start, so it is tried only after every other format has been
    // ruled out.
    if (LooksLikeTga(data, size))
        return PictureFormatTga;
    return PictureFormatNone;
}

int DecodePicture(const std::uint8_t* data, std::size_t size, Picture& picture, int minWidth,
                  int minHeight)
{
    ClearPicture(picture);
    int result = 0;
    const int format = DetectPictureFormat(data, size);
    switch (format) {
    case PictureFormatPng: result = DecodePng(data, size, picture); break;
    // The minimum size reaches only the two JPEG family decoders, which can decode at a reduced
    // size; the other formats ignore it.
    case PictureFormatJpeg: result = DecodeJpeg(data, size, picture, minWidth, minHeight); break;
    case PictureFormatJpeg2000: result = DecodeJpeg2000(data, size, picture, minWidth, minHeight); break;
    case PictureFormatTiff: result = DecodeTiff(data, size, picture); break;
    case PictureFormatBmp: result = DecodeBmp(data, size, picture); break;
    case PictureFormatTga: result = DecodeTga(data, size, picture); break;
    default: break;
    }
    // A decoder may fail after filling some rows, so the picture is emptied and callers never see
    // a partial one.
    if (!result) {
        ClearPicture(picture);
        return 0;
    }
    // Set after decoding, because the decoders clear the picture and would wipe an earlier value.
    picture.format = format;
    return 1;
}

int LoadPictureFile(const std::string& path, Picture& picture, int minWidth, int minHeight)
{
    ClearPicture(picture);
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return 0;
    return DecodePicture(bytes.data(), bytes.size(), picture, minWidth, minHeight);
}

int ReadPictureInfo(const std::uint8_t* data, std::size_t size, PictureInfo& info)
{
    info = PictureInfo{};
    int width = 0;
    int height = 0;
    int result = 0;
    const int format = DetectPictureFormat(data, size);
    switch (format) {
    case PictureFormatPng: result = ReadPngSize(data, size, width, height); break;
    case PictureFormatJpeg: result = ReadJpegSize(data, size, width, height); break;
    case PictureFormatJpeg2000: result = ReadJpeg2000Size(data, size, width, height); break;
    case PictureFormatTiff: result = ReadTiffSize(data, size, width, height); break;
    case PictureFormatBmp: result = ReadBmpSize(data, size, width, height); break;
    case PictureFormatTga: result = ReadTgaSize(data, size, width, height); break;
    default: break;
    }
    // Applies one size limit to all formats, whatever their readers checked. `info` is filled only
    // past this point, so on failure it keeps its defaults.
    if (!result || !IsPictureSizeAllowed(width, height))
        return 0;
    info.width = width;
    info.height = height;
    info.format = format;
    return 1;
}

int ReadPictureFileInfo(const std::string& path, PictureInfo& info)
{
    // Reset here too, because an unreadable file returns before ReadPictureInfo can do it.
    info = PictureInfo{};
    std::vector<std::uint8_t> bytes;
    // The whole file is loaded even though only the size is wanted, so MaxPictureFileBytes applies
    // here as well.
    if (!ReadWholeFile(path, bytes))
        return 0;
    return ReadPictureInfo(bytes.data(), bytes.size(), info);
}

}  // namespace codecs
