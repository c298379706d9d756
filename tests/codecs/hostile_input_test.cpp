// Broken and hostile pictures: truncated copies of every format fail to decode, headers edited to
// claim a huge picture are refused before memory is allocated (the test program counts the heap
// at malloc, so the libraries' own buffers count too), and the inputs that once
// went wrong in a decoder (tests/codecs/regressions/) give the result their names say. Each is
// decoded from a copy that ends at an unreadable page, so reading past the end crashes the test.
#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "codecs/codecs.h"
#include "picture_fixtures.h"

using namespace codecs;
using namespace codecs_test;

// ---- The heap memory taken while a check watches, counted at malloc for every library ----
// (Not in a build with AddressSanitizer, which owns malloc itself; there the peak reads 0.)

#if defined(__SANITIZE_ADDRESS__)
#define CODECS_TEST_COUNTS_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CODECS_TEST_COUNTS_HEAP 0
#endif
#endif
#ifndef CODECS_TEST_COUNTS_HEAP
#define CODECS_TEST_COUNTS_HEAP 1
#endif

#if CODECS_TEST_COUNTS_HEAP
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}
#endif

namespace {
std::atomic<bool> gWatchingHeap{false};
std::atomic<long long> gHeapInUse{0};
std::atomic<long long> gHeapPeak{0};

void CountHeap(void* p, bool taken)
{
    if (!p || !gWatchingHeap.load(std::memory_order_relaxed))
        return;
    const long long size = static_cast<long long>(malloc_usable_size(p));
    const long long now = gHeapInUse.fetch_add(taken ? size : -size) + (taken ? size : -size);
    long long peak = gHeapPeak.load(std::memory_order_relaxed);
    while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now)) {
    }
}

// Starts counting from zero.
void WatchHeap()
{
    gHeapInUse = 0;
    gHeapPeak = 0;
    gWatchingHeap = true;
}

// Stops counting and returns the most heap memory that was in use at once.
long long StopWatchingHeap()
{
    gWatchingHeap = false;
    return gHeapPeak.load();
}
}  // namespace

#if CODECS_TEST_COUNTS_HEAP
extern "C" {
void* malloc(std::size_t size)
{
    void* p = __libc_malloc(size);
    CountHeap(p, true);
    return p;
}
void* calloc(std::size_t count, std::size_t size)
{
    void* p = __libc_calloc(count, size);
    CountHeap(p, true);
    return p;
}
void* realloc(void* old, std::size_t size)
{
    CountHeap(old, false);
    void* p = __libc_realloc(old, size);
    CountHeap(p ? p : old, true);
    return p;
}
void* memalign(std::size_t alignment, std::size_t size)
{
    void* p = __libc_memalign(alignment, size);
    CountHeap(p, true);
    return p;
}
void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    void* p = memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p)
{
    CountHeap(p, false);
    __libc_free(p);
}
}
#endif

namespace {

// The most heap memory a refused or failed decode of a small file may take at once, in all
// libraries together.
constexpr long long SmallFileHeapLimit = 16 * 1024 * 1024;

// A copy of some bytes that ends where an unreadable page begins: a decoder that reads past the
// end of its input stops the test program there, instead of reading whatever memory follows.
class GuardedBytes {
public:
    explicit GuardedBytes(const std::vector<std::uint8_t>& bytes)
    {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t readable = (bytes.size() + page - 1) / page * page;
        length_ = readable + page;
        void* mapped = ::mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED || ::mprotect(static_cast<std::uint8_t*>(mapped) + readable, page, PROT_NONE) != 0)
            std::abort();
        base_ = static_cast<std::uint8_t*>(mapped);
        data_ = base_ + readable - bytes.size();
        size_ = bytes.size();
        if (size_)
            std::memcpy(data_, bytes.data(), size_);
    }
    ~GuardedBytes() { ::munmap(base_, length_); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::uint8_t* base_ = nullptr;
    std::size_t length_ = 0;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// Decodes `input` (also at a reduced size) from a copy that ends at an unreadable page and reads
// its header while watching the heap. Expects every call to fail, leaving the picture empty,
// without taking much memory and without reading past the end.
void ExpectRefused(const std::vector<std::uint8_t>& input)
{
    const GuardedBytes bytes(input);
    Picture picture;
    WatchHeap();
    const int full = DecodePicture(bytes.data(), bytes.size(), picture);
    const bool emptyAfterFull = !picture.pixels && picture.width == 0 && picture.height == 0;
    const int reduced = DecodePicture(bytes.data(), bytes.size(), picture, 8, 8);
    PictureInfo info;
    ReadPictureInfo(bytes.data(), bytes.size(), info);
    const long long peak = StopWatchingHeap();
    EXPECT_EQ(full, 0);
    EXPECT_EQ(reduced, 0);
    EXPECT_TRUE(emptyAfterFull);
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_LE(peak, SmallFileHeapLimit);
}

// One small file of each format and variant that the truncation and header checks work on.
struct HostileCase {
    const char* name;
    Source source;
    std::vector<std::string> options;
    const char* prefix;
};

const std::vector<HostileCase>& HostileCases()
{
    static const std::vector<HostileCase> cases = {
        {"h-rgba.png", Source::Alpha, {}, "png32:"},
        {"h-interlaced.png", Source::Alpha, {"-interlace", "PNG"}, "png32:"},
        {"h-palette.png", Source::Colours, {}, "png8:"},
        {"h-baseline.jpg", Source::ManyColours, {"-quality", "95"}, "jpg:"},
        {"h-progressive.jpg", Source::ManyColours, {"-interlace", "JPEG"}, "jpg:"},
        {"h-cmyk.jpg", Source::ManyColours, {"-colorspace", "CMYK"}, "jpg:"},
        {"h-colours.jp2", Source::ManyColours, {"-define", "jp2:number-resolutions=3"}, "jp2:"},
        {"h-colours.j2k", Source::ManyColours, {"-define", "jp2:number-resolutions=3"}, "j2k:"},
        {"h-none.tif", Source::ManyColours, {"-compress", "None"}, "tiff:"},
        {"h-lzw.tif", Source::ManyColours, {"-compress", "LZW", "-define", "tiff:endian=msb"}, "tiff:"},
        {"h-tiled.tif", Source::ManyColours, {"-define", "tiff:tile-geometry=16x16"}, "tiff:"},
        {"h-24.bmp", Source::ManyColours, {"-type", "TrueColor"}, "bmp3:"},
        {"h-8.bmp", Source::ManyColours, {"-type", "Palette", "-compress", "None"}, "bmp3:"},
        {"h-rle8.bmp", Source::ManyColours, {"-type", "Palette", "-compress", "RLE"}, "bmp3:"},
        {"h-32.bmp", Source::Alpha, {}, "bmp:"},
        {"h-24.tga", Source::ManyColours, {"-type", "TrueColor"}, "tga:"},
        {"h-rle32.tga", Source::Alpha, {"-compress", "RLE"}, "tga:"},
        {"h-mapped.tga", Source::Colours, {"-type", "Palette"}, "tga:"},
    };
    return cases;
}

// Without metadata, so that the pixel data runs to (nearly) the end of each file and every cut
// below the whole length loses pixels.
std::vector<std::uint8_t> HostileFixture(const HostileCase& c)
{
    std::vector<std::string> options = c.options;
    options.push_back("-strip");
    return ReadBytes(MakeFixture(c.source, options, c.prefix, c.name));
}

// The fixture of the case named `name`.
std::vector<std::uint8_t> HostileFixture(const std::string& name)
{
    for (const HostileCase& c : HostileCases())
        if (name == c.name)
            return HostileFixture(c);
    return {};
}

void PutBe32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

void PutLe32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Finds `needle` in `bytes` from `from`; returns its offset, or -1.
long Find(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& needle, std::size_t from = 0)
{
    for (std::size_t i = from; i + needle.size() <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, needle.data(), needle.size()) == 0)
            return static_cast<long>(i);
    return -1;
}

// Rewrites the size fields of a picture's header to claim `width` x `height` (each format's
// largest where its fields are narrower), keeping the file otherwise valid (PNG's chunk CRC is
// computed again). Returns false when the header fields were not found.
bool ClaimSize(std::vector<std::uint8_t>& bytes, int format, std::uint32_t width, std::uint32_t height)
{
    switch (format) {
    case PictureFormatPng: {
        PutBe32(bytes.data() + 16, width);
        PutBe32(bytes.data() + 20, height);
        PutBe32(bytes.data() + 29, static_cast<std::uint32_t>(crc32(0, bytes.data() + 12, 17)));
        return true;
    }
    case PictureFormatJpeg: {
        std::size_t p = 2;
        while (p + 9 < bytes.size() && bytes[p] == 0xFF) {
            const int marker = bytes[p + 1];
            const std::size_t length = (bytes[p + 2] << 8) | bytes[p + 3];
            if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
                // Within libjpeg's own limit of 65500, so that the refusal is the codecs' own.
                const unsigned w = std::min<std::uint32_t>(width, 60000), h = std::min<std::uint32_t>(height, 60000);
                bytes[p + 5] = static_cast<std::uint8_t>(h >> 8);
                bytes[p + 6] = static_cast<std::uint8_t>(h);
                bytes[p + 7] = static_cast<std::uint8_t>(w >> 8);
                bytes[p + 8] = static_cast<std::uint8_t>(w);
                return true;
            }
            p += 2 + length;
        }
        return false;
    }
    case PictureFormatJpeg2000: {
        const long ihdr = Find(bytes, {'i', 'h', 'd', 'r'});
        if (ihdr >= 0) {
            PutBe32(bytes.data() + ihdr + 4, height);
            PutBe32(bytes.data() + ihdr + 8, width);
        }
        const long siz = Find(bytes, {0xFF, 0x4F, 0xFF, 0x51});
        if (siz < 0)
            return false;
        PutBe32(bytes.data() + siz + 8, width);
        PutBe32(bytes.data() + siz + 12, height);
        PutBe32(bytes.data() + siz + 24, width);
        PutBe32(bytes.data() + siz + 28, height);
        return true;
    }
    case PictureFormatTiff: {
        const bool big = bytes[0] == 'M';
        auto get16 = [&](std::size_t at) { return big ? (bytes[at] << 8) | bytes[at + 1] : bytes[at] | (bytes[at + 1] << 8); };
        auto put16 = [&](std::size_t at, unsigned v) {
            bytes[at + (big ? 0 : 1)] = static_cast<std::uint8_t>(v >> 8);
            bytes[at + (big ? 1 : 0)] = static_cast<std::uint8_t>(v);
        };
        auto put32 = [&](std::size_t at, std::uint32_t v) { big ? PutBe32(&bytes[at], v) : PutLe32(&bytes[at], v); };
        const std::size_t ifd = big ? (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]
                                    : bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (bytes[7] << 24);
        if (ifd + 2 > bytes.size())
            return false;
        const unsigned entries = get16(ifd);
        int found = 0;
        for (unsigned i = 0; i < entries && ifd + 2 + 12 * (i + 1) <= bytes.size(); ++i) {
            const std::size_t entry = ifd + 2 + 12 * i;
            const unsigned tag = get16(entry);
            if (tag == 256 || tag == 257) {
                put16(entry + 2, 4);  // LONG
                put32(entry + 4, 1);
                put32(entry + 8, tag == 256 ? width : height);
                ++found;
            }
        }
        return found == 2;
    }
    case PictureFormatBmp:
        PutLe32(bytes.data() + 18, width);
        PutLe32(bytes.data() + 22, height);
        return true;
    case PictureFormatTga: {
        const unsigned w = std::min<std::uint32_t>(width, 0xFFFF), h = std::min<std::uint32_t>(height, 0xFFFF);
        bytes[12] = static_cast<std::uint8_t>(w);
        bytes[13] = static_cast<std::uint8_t>(w >> 8);
        bytes[14] = static_cast<std::uint8_t>(h);
        bytes[15] = static_cast<std::uint8_t>(h >> 8);
        return true;
    }
    default:
        return false;
    }
}

// How many bytes of the file a decoder needs: all but the closing chunk or marker that follows
// the pixel data (PNG's IEND, JPEG's EOI, JPEG 2000's EOC, the last end-of-line and
// end-of-picture codes of an RLE BMP); for TIFF, up to the end of the first
// directory, which ImageMagick writes after the pixel data and before the tag values that need
// no room in it.
std::size_t NeededLength(const std::vector<std::uint8_t>& bytes, int format)
{
    switch (format) {
    case PictureFormatPng: return bytes.size() - 12;
    case PictureFormatJpeg:
    case PictureFormatJpeg2000: return bytes.size() - 2;
    case PictureFormatTiff: {
        const bool big = bytes[0] == 'M';
        const std::size_t ifd = big ? (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]
                                    : bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (bytes[7] << 24);
        const std::size_t entries = big ? (bytes[ifd] << 8) | bytes[ifd + 1] : bytes[ifd] | (bytes[ifd + 1] << 8);
        return std::min(bytes.size(), ifd + 2 + 12 * entries + 4);
    }
    case PictureFormatBmp: return bytes[30] == 1 || bytes[30] == 2 ? bytes.size() - 4 : bytes.size();
    default: return bytes.size();
    }
}

}  // namespace

TEST(HostileInput, TruncatedCopiesOfEveryFormatFailCleanly)
{
    for (const HostileCase& c : HostileCases()) {
        const std::vector<std::uint8_t> whole = HostileFixture(c);
        ASSERT_GT(whole.size(), 64u) << c.name;
        Picture picture;
        ASSERT_EQ(DecodePicture(whole.data(), whole.size(), picture), 1) << c.name;
        const std::size_t needed = NeededLength(whole, DetectPictureFormat(whole.data(), whole.size()));
        std::vector<std::size_t> lengths = {0, 1, 2, 3, 8, 17, 40, needed - 1};
        for (int eighth = 1; eighth < 8; ++eighth)
            lengths.push_back(needed * eighth / 8);
        for (std::size_t length : lengths) {
            SCOPED_TRACE(std::string(c.name) + " cut to " + std::to_string(length) + " of " +
                         std::to_string(whole.size()) + " bytes");
            ExpectRefused(std::vector<std::uint8_t>(whole.begin(), whole.begin() + length));
        }
    }
}

TEST(HostileInput, HeaderClaimingAHugePictureIsRefusedBeforeAllocating)
{
    struct Claim {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
    };
    const std::vector<Claim> claims = {
        {"100000 x 100000", 100000, 100000},
        {"wider than the limit alone", static_cast<std::uint32_t>(MaxPicturePixels + 1), 1},
        {"zero width", 0, 30},
    };
    for (const HostileCase& c : HostileCases()) {
        const std::vector<std::uint8_t> whole = HostileFixture(c);
        const int format = DetectPictureFormat(whole.data(), whole.size());
        for (const Claim& claim : claims) {
            if ((format == PictureFormatTga || format == PictureFormatJpeg) && claim.width > 0xFFFF)
                continue;  // sizes of 16 bits: the most they can claim, 65535 x 1, is a fair size
            SCOPED_TRACE(std::string(c.name) + " claiming " + claim.name);
            std::vector<std::uint8_t> edited = whole;
            ASSERT_TRUE(ClaimSize(edited, format, claim.width, claim.height));
            ExpectRefused(edited);
            PictureInfo info;
            EXPECT_EQ(ReadPictureInfo(edited.data(), edited.size(), info), 0);
        }
    }
}

TEST(HostileInput, BmpWithNegativeWidthOrHugeTopDownHeightIsRefused)
{
    const std::vector<std::uint8_t> whole = HostileFixture("h-24.bmp");
    std::vector<std::uint8_t> negativeWidth = whole;
    PutLe32(negativeWidth.data() + 18, static_cast<std::uint32_t>(-40));
    ExpectRefused(negativeWidth);
    std::vector<std::uint8_t> hugeTopDown = whole;
    PutLe32(hugeTopDown.data() + 22, 0x80000000u);
    ExpectRefused(hugeTopDown);
}

namespace {

// Encodes a 16 x 16 grey JPEG whose progressive scan script sends every AC coefficient band on
// its own, in nine passes of successive approximation: 1 + 63 * (1 + `refinements`) scans.
std::vector<std::uint8_t> EncodeManyScanJpeg(int refinements)
{
    std::vector<jpeg_scan_info> scans;
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int band = 1; band < 64; ++band) {
        scans.push_back({1, {0}, band, band, 0, refinements});
        for (int al = refinements; al > 0; --al)
            scans.push_back({1, {0}, band, band, al, al - 1});
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
    jpeg_start_compress(&info, TRUE);
    std::uint8_t row[16];
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            row[x] = static_cast<std::uint8_t>((x * 37 + y * 91) & 0xFF);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

}  // namespace

TEST(HostileInput, ProgressiveJpegWithTooManyScansIsRefused)
{
    // 1 + 63 * 2 = 127 scans: unusual but within the limit.
    const std::vector<std::uint8_t> fair = EncodeManyScanJpeg(1);
    Picture picture;
    EXPECT_EQ(DecodePicture(fair.data(), fair.size(), picture), 1);
    EXPECT_EQ(picture.width, 16);
    // 1 + 63 * 9 = 568 scans: each costs a pass over the whole picture, so a small file of many
    // scans could keep the decoder busy for minutes.
    const std::vector<std::uint8_t> hostile = EncodeManyScanJpeg(8);
    ExpectRefused(hostile);
}

TEST(HostileInput, InputsThatOnceWentWrongInADecoderAreHandled)
{
    // Each file's name starts with what its decode must give: "fails-" or "decodes-".
    const std::filesystem::path folder = std::filesystem::path(TEST_SOURCE_DIR) / "codecs" / "regressions";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == "README.md")
            continue;
        SCOPED_TRACE(name);
        ++files;
        const bool mustDecode = name.rfind("decodes-", 0) == 0;
        ASSERT_TRUE(mustDecode || name.rfind("fails-", 0) == 0) << "the name says neither fails- nor decodes-";
        const std::vector<std::uint8_t> file = ReadBytes(entry.path().string());
        if (!mustDecode) {
            ExpectRefused(file);
            continue;
        }
        const GuardedBytes bytes(file);
        Picture picture;
        EXPECT_EQ(DecodePicture(bytes.data(), bytes.size(), picture), 1);
        EXPECT_EQ(DecodePicture(bytes.data(), bytes.size(), picture, 8, 8), 1);
        EXPECT_NE(picture.pixels, nullptr);
        PictureInfo info;
        EXPECT_EQ(ReadPictureInfo(bytes.data(), bytes.size(), info), 1);
    }
    EXPECT_GT(files, 0);
}
