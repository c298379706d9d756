// One libFuzzer entry point over the picture decoders; FUZZ_FORMAT_<name> picks the decoder
// (FUZZ_FORMAT_ANY goes through the format detection). Each input is decoded in full and at a
// reduced size and its header is read; a decoded picture's every pixel is read back, so that
// AddressSanitizer sees a buffer smaller than its size claims. The input is decoded from a copy
// that ends where an unreadable page begins, so that the picture libraries, which are not built
// with AddressSanitizer, crash when they read past its end.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "codecs/decoders.h"

namespace {

// Copies `size` bytes at `data` to the end of a readable region that an unreadable page follows
// (the region is made once and grown when an input does not fit). Returns the copy.
const std::uint8_t* PlaceBeforeGuardPage(const std::uint8_t* data, std::size_t size)
{
    static std::uint8_t* region = nullptr;
    static std::size_t readable = 0;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    if (!region || size > readable) {
        if (region)
            ::munmap(region, readable + page);
        readable = (std::max<std::size_t>(size, 1) + page - 1) / page * page;
        void* mapped = ::mmap(nullptr, readable + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            std::abort();
        region = static_cast<std::uint8_t*>(mapped);
        if (::mprotect(region + readable, page, PROT_NONE) != 0)
            std::abort();
    }
    std::uint8_t* copy = region + readable - size;
    if (size)
        std::memcpy(copy, data, size);
    return copy;
}

// Reads every byte of a decoded picture and checks what a caller relies on.
void CheckPicture(int decoded, const codecs::Picture& picture)
{
    if (!decoded) {
        if (picture.pixels || picture.width || picture.height)
            std::abort();
        return;
    }
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 ||
        static_cast<long long>(picture.width) * picture.height > codecs::MaxPicturePixels)
        std::abort();
    const std::size_t bytes =
        static_cast<std::size_t>(picture.width) * picture.height * codecs::PictureBytesPerPixel;
    volatile unsigned sum = 0;
    for (std::size_t i = 0; i < bytes; i += 1)
        sum = sum + picture.pixels[i];
}

int Decode(const std::uint8_t* data, std::size_t size, codecs::Picture& picture, int minSide)
{
#if defined(FUZZ_FORMAT_PNG)
    (void)minSide;
    return codecs::DecodePng(data, size, picture);
#elif defined(FUZZ_FORMAT_JPEG)
    return codecs::DecodeJpeg(data, size, picture, minSide, minSide);
#elif defined(FUZZ_FORMAT_JPEG2000)
    return codecs::DecodeJpeg2000(data, size, picture, minSide, minSide);
#elif defined(FUZZ_FORMAT_TIFF)
    (void)minSide;
    return codecs::DecodeTiff(data, size, picture);
#elif defined(FUZZ_FORMAT_BMP)
    (void)minSide;
    return codecs::DecodeBmp(data, size, picture);
#elif defined(FUZZ_FORMAT_TGA)
    (void)minSide;
    return codecs::DecodeTga(data, size, picture);
#else
    return codecs::DecodePicture(data, size, picture, minSide, minSide);
#endif
}

int ReadSize(const std::uint8_t* data, std::size_t size, int& width, int& height)
{
#if defined(FUZZ_FORMAT_PNG)
    return codecs::ReadPngSize(data, size, width, height);
#elif defined(FUZZ_FORMAT_JPEG)
    return codecs::ReadJpegSize(data, size, width, height);
#elif defined(FUZZ_FORMAT_JPEG2000)
    return codecs::ReadJpeg2000Size(data, size, width, height);
#elif defined(FUZZ_FORMAT_TIFF)
    return codecs::ReadTiffSize(data, size, width, height);
#elif defined(FUZZ_FORMAT_BMP)
    return codecs::ReadBmpSize(data, size, width, height);
#elif defined(FUZZ_FORMAT_TGA)
    return codecs::ReadTgaSize(data, size, width, height);
#else
    codecs::PictureInfo info;
    const int result = codecs::ReadPictureInfo(data, size, info);
    width = info.width;
    height = info.height;
    return result;
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size)
{
    const std::uint8_t* data = PlaceBeforeGuardPage(input, size);
    codecs::Picture picture;
    CheckPicture(Decode(data, size, picture, 0), picture);
    CheckPicture(Decode(data, size, picture, 16), picture);
    int width = 0;
    int height = 0;
    ReadSize(data, size, width, height);
    return 0;
}
