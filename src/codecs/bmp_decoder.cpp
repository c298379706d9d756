// The BMP decoder, our own: OS/2 and Windows headers (core, info, v4, v5), 1, 4 and 8 bits with a
// palette, 16 and 32 bits with or without bit fields (alpha when a mask says so), 24 bits, RLE8 and
// RLE4, bottom-up and top-down rows. Every offset is checked against the file's length.
#include <algorithm>
#include <cstring>

#include "codecs/decoders.h"

namespace codecs {

namespace {

// Compression codes of the info header.
constexpr std::uint32_t BmpUncompressed = 0;
constexpr std::uint32_t BmpRle8 = 1;
constexpr std::uint32_t BmpRle4 = 2;
constexpr std::uint32_t BmpBitFields = 3;
constexpr std::uint32_t BmpAlphaBitFields = 6;

constexpr std::size_t BmpFileHeaderSize = 14;
constexpr std::uint32_t BmpCoreHeaderSize = 12;
constexpr std::uint32_t BmpInfoHeaderSize = 40;
// The shortest info headers that hold the red, green and blue bit-field masks, and the alpha
// mask as well.
constexpr std::uint32_t BmpRgbMasksHeaderSize = 52;
constexpr std::uint32_t BmpRgbaMasksHeaderSize = 56;
constexpr std::size_t BmpMaskBytes = 4;

// One colour channel of a bit-field pixel: its mask, the shift to its lowest bit and its width.
struct BmpChannel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
};

// What the headers of a BMP file say.
struct BmpHeader {
    long long width = 0;
    long long height = 0;
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = BmpUncompressed;
    std::uint32_t pixelOffset = 0;
    std::uint32_t palettePosition = 0;
    int paletteEntrySize = 4;
    std::uint32_t coloursUsed = 0;
    BmpChannel channels[4];  // red, green, blue, alpha
};

BmpChannel MakeChannel(std::uint32_t mask)
{
    BmpChannel channel;
    channel.mask = mask;
    if (!mask)
        return channel;
    while (!((mask >> channel.shift) & 1u))
        ++channel.shift;
    while (channel.shift + channel.bits < 32 && ((mask >> (channel.shift + channel.bits)) & 1u))
        ++channel.bits;
    return channel;
}

// The 8-bit value of `channel` in the pixel `value`.
inline std::uint8_t ChannelValue(const BmpChannel& channel, std::uint32_t value)
{
    if (!channel.mask)
        return 0;
    const std::uint32_t v = (value & channel.mask) >> channel.shift;
    if (channel.bits >= 8)
        return static_cast<std::uint8_t>(v >> (channel.bits - 8));
    return static_cast<std::uint8_t>(v * 255u / ((1u << channel.bits) - 1u));
}

// Reads and checks the file and info headers. Returns 1, or 0 when they are broken or of a kind
// not handled.
int ReadBmpHeader(const std::uint8_t* data, std::size_t size, BmpHeader& header)
{
    if (!data || size < BmpFileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M')
        return 0;
    header.pixelOffset = ReadLe32(data + 10);
    const std::uint32_t infoSize = ReadLe32(data + BmpFileHeaderSize);
    if (infoSize < BmpCoreHeaderSize || infoSize > size - BmpFileHeaderSize)
        return 0;
    const std::uint8_t* info = data + BmpFileHeaderSize;
    if (infoSize == BmpCoreHeaderSize) {
        header.width = ReadLe16(info + 4);
        header.height = ReadLe16(info + 6);
        header.bitCount = static_cast<int>(ReadLe16(info + 10));
        header.paletteEntrySize = 3;
    } else {
        if (infoSize < 16)
            return 0;
        header.width = static_cast<std::int32_t>(ReadLe32(info + 4));
        header.height = static_cast<std::int32_t>(ReadLe32(info + 8));
        header.bitCount = static_cast<int>(ReadLe16(info + 14));
        if (infoSize >= 20)
            header.compression = ReadLe32(info + 16);
        if (infoSize >= 36)
            header.coloursUsed = ReadLe32(info + 32);
    }
    if (header.height < 0) {
        header.topDown = true;
        header.height = -header.height;
    }
    if (!IsPictureSizeAllowed(header.width, header.height))
        return 0;

    std::size_t afterHeader = BmpFileHeaderSize + infoSize;
    const bool bitFields = header.compression == BmpBitFields || header.compression == BmpAlphaBitFields;
    switch (header.compression) {
    case BmpUncompressed:
        if (header.bitCount != 1 && header.bitCount != 4 && header.bitCount != 8 && header.bitCount != 16 &&
            header.bitCount != 24 && header.bitCount != 32)
            return 0;
        break;
    case BmpRle8:
        if (header.bitCount != 8)
            return 0;
        break;
    case BmpRle4:
        if (header.bitCount != 4)
            return 0;
        break;
    case BmpBitFields:
    case BmpAlphaBitFields:
        if (header.bitCount != 16 && header.bitCount != 32)
            return 0;
        break;
    default:
        return 0;
    }

    // Bit fields: the masks start after the first 40 bytes of the info header. A 40-byte header
    // is followed by all of them, a 52-byte one with an alpha mask by that mask; every mask is
    // checked to lie inside the file before it is read.
    std::uint32_t masks[4] = {0, 0, 0, 0};
    if (bitFields) {
        if (infoSize != BmpInfoHeaderSize && infoSize < BmpRgbMasksHeaderSize)
            return 0;
        const std::size_t count =
            header.compression == BmpAlphaBitFields || infoSize >= BmpRgbaMasksHeaderSize ? 4 : 3;
        const std::size_t inHeader =
            std::min<std::size_t>(count, (infoSize - BmpInfoHeaderSize) / BmpMaskBytes);
        const std::size_t masksEnd = BmpFileHeaderSize + BmpInfoHeaderSize + BmpMaskBytes * count;
        if (masksEnd > size)
            return 0;
        afterHeader += BmpMaskBytes * (count - inHeader);
        const std::uint8_t* maskData = info + BmpInfoHeaderSize;
        for (std::size_t i = 0; i < count; ++i)
            masks[i] = ReadLe32(maskData + BmpMaskBytes * i);
    } else if (header.bitCount == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    } else if (header.bitCount == 32) {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }
    for (int i = 0; i < 4; ++i)
        header.channels[i] = MakeChannel(masks[i]);
    header.palettePosition = static_cast<std::uint32_t>(afterHeader);
    if (header.pixelOffset < afterHeader || header.pixelOffset > size)
        return 0;
    return 1;
}

// Reads the palette (at most 256 entries, as many as the header and the file hold) into
// `palette` as BGRA words; entries it does not fill are opaque black.
void ReadBmpPalette(const std::uint8_t* data, const BmpHeader& header, std::uint8_t palette[256][4])
{
    for (int i = 0; i < 256; ++i) {
        palette[i][0] = palette[i][1] = palette[i][2] = 0;
        palette[i][3] = 0xFF;
    }
    if (header.bitCount > 8)
        return;
    std::size_t count = header.coloursUsed ? header.coloursUsed : (1u << header.bitCount);
    if (count > 256)
        count = 256;
    const std::size_t room = (header.pixelOffset - header.palettePosition) / header.paletteEntrySize;
    if (count > room)
        count = room;
    const std::uint8_t* entry = data + header.palettePosition;
    for (std::size_t i = 0; i < count; ++i, entry += header.paletteEntrySize) {
        palette[i][0] = entry[0];
        palette[i][1] = entry[1];
        palette[i][2] = entry[2];
    }
}

// The output row of the `stored`-th row of the file (files store the bottom row first unless
// they are top-down).
inline std::uint8_t* OutputRow(Picture& picture, const BmpHeader& header, long long stored)
{
    const long long y = header.topDown ? stored : header.height - 1 - stored;
    return picture.pixels.get() + static_cast<std::size_t>(y) * picture.width * PictureBytesPerPixel;
}

// The bytes from one stored row to the next in a file without compression.
inline std::size_t BmpRowBytes(const BmpHeader& header)
{
    return static_cast<std::size_t>((header.width * header.bitCount + 31) / 32) * 4;
}

// Whether a file without compression holds all its rows (the last one may lack its padding).
bool HoldsAllBmpRows(std::size_t size, const BmpHeader& header)
{
    const std::size_t lastRowBytes = static_cast<std::size_t>((header.width * header.bitCount + 7) / 8);
    const std::size_t needed = BmpRowBytes(header) * static_cast<std::size_t>(header.height - 1) + lastRowBytes;
    return size - header.pixelOffset >= needed;
}

// Decodes rows stored without compression, which HoldsAllBmpRows has found complete.
void DecodeBmpRows(const std::uint8_t* data, const BmpHeader& header,
                   const std::uint8_t palette[256][4], Picture& picture)
{
    const std::size_t rowBytes = BmpRowBytes(header);
    const int width = picture.width;
    for (long long stored = 0; stored < header.height; ++stored) {
        const std::uint8_t* in = data + header.pixelOffset + rowBytes * static_cast<std::size_t>(stored);
        std::uint8_t* out = OutputRow(picture, header, stored);
        for (int x = 0; x < width; ++x, out += 4) {
            switch (header.bitCount) {
            case 1:
            case 4:
            case 8: {
                const int bitsPerPixel = header.bitCount;
                const int bit = x * bitsPerPixel;
                const int index = (in[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1 << bitsPerPixel) - 1);
                std::memcpy(out, palette[index], 4);
                break;
            }
            case 24:
                out[0] = in[3 * x];
                out[1] = in[3 * x + 1];
                out[2] = in[3 * x + 2];
                out[3] = 0xFF;
                break;
            default: {
                const std::uint32_t value =
                    header.bitCount == 16 ? ReadLe16(in + 2 * x) : ReadLe32(in + 4 * x);
                out[0] = ChannelValue(header.channels[2], value);
                out[1] = ChannelValue(header.channels[1], value);
                out[2] = ChannelValue(header.channels[0], value);
                out[3] = header.channels[3].mask ? ChannelValue(header.channels[3], value) : 0xFF;
                break;
            }
            }
        }
    }
}

// Decodes RLE8 or RLE4 data. Pixels that the data skips keep palette colour 0. Returns 1, or 0
// when the data ends before the end-of-picture code and before the last row.
int DecodeBmpRle(const std::uint8_t* data, std::size_t size, const BmpHeader& header,
                 const std::uint8_t palette[256][4], Picture& picture)
{
    const bool four = header.compression == BmpRle4;
    const std::size_t pixelCount = static_cast<std::size_t>(picture.width) * picture.height;
    std::uint8_t* all = picture.pixels.get();
    for (std::size_t i = 0; i < pixelCount; ++i)
        std::memcpy(all + 4 * i, palette[0], 4);

    const std::uint8_t* p = data + header.pixelOffset;
    const std::uint8_t* end = data + size;
    long long x = 0;
    long long row = 0;
    auto put = [&](int index) {
        if (x < header.width && row < header.height)
            std::memcpy(OutputRow(picture, header, row) + x * 4, palette[index], 4);
        ++x;
    };
    while (row < header.height) {
        if (end - p < 2)
            return 0;
        const int count = p[0];
        const int value = p[1];
        p += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(four ? (i % 2 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return 1;
        } else if (value == 2) {
            if (end - p < 2)
                return 0;
            x += p[0];
            row += p[1];
            p += 2;
        } else {
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            if (static_cast<std::size_t>(end - p) < bytes)
                return 0;
            for (int i = 0; i < value; ++i)
                put(four ? (i % 2 ? p[i / 2] & 0x0F : p[i / 2] >> 4) : p[i]);
            p += std::min<std::size_t>(padded, end - p);
        }
    }
    return 1;
}

}  // namespace

int DecodeBmp(const std::uint8_t* data, std::size_t size, Picture& picture)
{
    ClearPicture(picture);
    BmpHeader header;
    if (!ReadBmpHeader(data, size, header))
        return 0;
    const bool rle = header.compression == BmpRle8 || header.compression == BmpRle4;
    if (!rle && !HoldsAllBmpRows(size, header))
        return 0;
    std::uint8_t palette[256][4];
    ReadBmpPalette(data, header, palette);
    if (!AllocatePicturePixels(picture, static_cast<int>(header.width), static_cast<int>(header.height)))
        return 0;
    picture.hasAlpha = header.channels[3].mask != 0;
    if (!rle) {
        DecodeBmpRows(data, header, palette, picture);
        MakeOpaqueWhenAllTransparent(picture);
        return 1;
    }
    if (!DecodeBmpRle(data, size, header, palette, picture)) {
        ClearPicture(picture);
        return 0;
    }
    return 1;
}

int ReadBmpSize(const std::uint8_t* data, std::size_t size, int& width, int& height)
{
    BmpHeader header;
    if (!ReadBmpHeader(data, size, header))
        return 0;
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    return 1;
}

}  // namespace codecs
