// The TGA decoder, our own: colour-mapped, true-colour and grey pictures, uncompressed or RLE,
// 8, 15, 16, 24 and 32 bits, with alpha where the header gives alpha bits, either origin.
// TGA files have no signature; LooksLikeTga judges a header by its sanity.
#include <algorithm>
#include <cstring>

#include "codecs/decoders.h"

namespace codecs {

namespace {

constexpr std::size_t TgaHeaderSize = 18;

// Image types.
constexpr int TgaColourMapped = 1;
constexpr int TgaTrueColour = 2;
constexpr int TgaGrey = 3;
constexpr int TgaRleFlag = 8;

// Descriptor bits.
constexpr int TgaAlphaBitsMask = 0x0F;
constexpr int TgaRightToLeft = 0x10;
constexpr int TgaTopToBottom = 0x20;
constexpr int TgaInterleaveMask = 0xC0;

// The largest number of pixels in one RLE packet.
constexpr int TgaMaxPacketPixels = 128;

// What a TGA header says.
struct TgaHeader {
    int idLength = 0;
    int colourMapType = 0;
    int kind = 0;  // TgaColourMapped, TgaTrueColour or TgaGrey
    bool rle = false;
    int mapFirst = 0;
    int mapLength = 0;
    int mapEntryBits = 0;
    int width = 0;
    int height = 0;
    int depth = 0;
    int alphaBits = 0;
    bool rightToLeft = false;
    bool topToBottom = false;
    std::size_t mapOffset = 0;
    std::size_t dataOffset = 0;
};

bool IsTrueColourDepth(int bits)
{
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

// Reads and checks a TGA header. Returns 1, or 0 when it is not a sane TGA header.
int ReadTgaHeader(const std::uint8_t* data, std::size_t size, TgaHeader& header)
{
    if (!data || size < TgaHeaderSize)
        return 0;
    header.idLength = data[0];
    header.colourMapType = data[1];
    const int type = data[2];
    header.kind = type & ~TgaRleFlag;
    header.rle = (type & TgaRleFlag) != 0;
    header.mapFirst = static_cast<int>(ReadLe16(data + 3));
    header.mapLength = static_cast<int>(ReadLe16(data + 5));
    header.mapEntryBits = data[7];
    header.width = static_cast<int>(ReadLe16(data + 12));
    header.height = static_cast<int>(ReadLe16(data + 14));
    header.depth = data[16];
    const int descriptor = data[17];
    header.alphaBits = descriptor & TgaAlphaBitsMask;
    header.rightToLeft = (descriptor & TgaRightToLeft) != 0;
    header.topToBottom = (descriptor & TgaTopToBottom) != 0;

    if (header.colourMapType > 1 || (descriptor & TgaInterleaveMask) || type > 11 ||
        (header.kind != TgaColourMapped && header.kind != TgaTrueColour && header.kind != TgaGrey))
        return 0;
    if (header.width <= 0 || header.height <= 0 || header.alphaBits > 8)
        return 0;
    if (header.colourMapType == 1 && (!IsTrueColourDepth(header.mapEntryBits) || header.mapLength == 0))
        return 0;
    switch (header.kind) {
    case TgaColourMapped:
        if (header.colourMapType != 1 || (header.depth != 8 && header.depth != 16))
            return 0;
        break;
    case TgaTrueColour:
        if (!IsTrueColourDepth(header.depth))
            return 0;
        break;
    default:
        if (header.depth != 8 && header.depth != 16)
            return 0;
        break;
    }
    header.mapOffset = TgaHeaderSize + header.idLength;
    const std::size_t mapBytes =
        header.colourMapType ? static_cast<std::size_t>(header.mapLength) * ((header.mapEntryBits + 7) / 8) : 0;
    header.dataOffset = header.mapOffset + mapBytes;
    return header.dataOffset <= size ? 1 : 0;
}

// Whether the pixels carry alpha: the header gives alpha bits and the pixels have room for them.
bool HasAlphaChannel(const TgaHeader& header)
{
    if (header.alphaBits == 0)
        return false;
    switch (header.kind) {
    case TgaTrueColour: return header.depth == 32 || header.depth == 16;
    case TgaGrey: return header.depth == 16;
    default: return header.mapEntryBits == 32 || header.mapEntryBits == 16;
    }
}

// Turns one true-colour value of `bits` bits at `p` into BGRA at `out`; alpha counts only when
// `alpha` is set.
inline void TrueColourPixel(const std::uint8_t* p, int bits, bool alpha, std::uint8_t* out)
{
    if (bits <= 16) {
        const unsigned v = ReadLe16(p);
        out[0] = static_cast<std::uint8_t>((v & 0x1F) * 255 / 31);
        out[1] = static_cast<std::uint8_t>(((v >> 5) & 0x1F) * 255 / 31);
        out[2] = static_cast<std::uint8_t>(((v >> 10) & 0x1F) * 255 / 31);
        out[3] = alpha && !(v & 0x8000) ? 0 : 0xFF;
        return;
    }
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
    out[3] = bits == 32 && alpha ? p[3] : 0xFF;
}

// Decodes pixels of the picture one by one, each from the bytes at a stored pixel.
class TgaPixelWriter {
public:
    TgaPixelWriter(const std::uint8_t* data, const TgaHeader& header, Picture& picture)
        : data_(data), header_(header), picture_(picture), alpha_(HasAlphaChannel(header))
    {
    }

    // Converts the stored pixel at `p` into BGRA at `out`.
    void Convert(const std::uint8_t* p, std::uint8_t* out) const
    {
        if (header_.kind == TgaTrueColour) {
            TrueColourPixel(p, header_.depth, alpha_, out);
        } else if (header_.kind == TgaGrey) {
            out[0] = out[1] = out[2] = p[0];
            out[3] = header_.depth == 16 && alpha_ ? p[1] : 0xFF;
        } else {
            const int index = (header_.depth == 16 ? static_cast<int>(ReadLe16(p)) : p[0]) - header_.mapFirst;
            if (index < 0 || index >= header_.mapLength) {
                out[0] = out[1] = out[2] = 0;
                out[3] = 0xFF;
                return;
            }
            const int entryBytes = (header_.mapEntryBits + 7) / 8;
            TrueColourPixel(data_ + header_.mapOffset + static_cast<std::size_t>(index) * entryBytes,
                            header_.mapEntryBits, alpha_, out);
        }
    }

    // Where the `i`-th stored pixel goes in the picture.
    std::uint8_t* Target(std::size_t i) const
    {
        const std::size_t width = static_cast<std::size_t>(header_.width);
        std::size_t x = i % width;
        std::size_t y = i / width;
        if (header_.rightToLeft)
            x = width - 1 - x;
        if (!header_.topToBottom)
            y = header_.height - 1 - y;
        return picture_.pixels.get() + (y * width + x) * PictureBytesPerPixel;
    }

private:
    const std::uint8_t* data_;
    const TgaHeader& header_;
    Picture& picture_;
    bool alpha_;
};

}  // namespace

int LooksLikeTga(const std::uint8_t* data, std::size_t size)
{
    TgaHeader header;
    return ReadTgaHeader(data, size, header);
}

int DecodeTga(const std::uint8_t* data, std::size_t size, Picture& picture)
{
    ClearPicture(picture);
    TgaHeader header;
    if (!ReadTgaHeader(data, size, header))
        return 0;
    const std::size_t count = static_cast<std::size_t>(header.width) * header.height;
    const std::size_t bytesPerPixel = static_cast<std::size_t>((header.depth + 7) / 8);
    const std::size_t available = size - header.dataOffset;
    // An RLE packet holds at most 128 pixels, so too few bytes cannot make the picture.
    const std::size_t fewest = header.rle ? (count + TgaMaxPacketPixels - 1) / TgaMaxPacketPixels * (1 + bytesPerPixel)
                                          : count * bytesPerPixel;
    if (available < fewest)
        return 0;
    if (!AllocatePicturePixels(picture, header.width, header.height))
        return 0;
    picture.hasAlpha = HasAlphaChannel(header);
    const TgaPixelWriter writer(data, header, picture);
    const std::uint8_t* p = data + header.dataOffset;
    const std::uint8_t* end = data + size;
    if (!header.rle) {
        for (std::size_t i = 0; i < count; ++i, p += bytesPerPixel)
            writer.Convert(p, writer.Target(i));
        MakeOpaqueWhenAllTransparent(picture);
        return 1;
    }
    std::size_t i = 0;
    while (i < count) {
        if (p >= end) {
            ClearPicture(picture);
            return 0;
        }
        const int packet = *p++;
        const std::size_t length = std::min<std::size_t>((packet & 0x7F) + 1, count - i);
        const bool run = (packet & 0x80) != 0;
        const std::size_t needed = run ? bytesPerPixel : length * bytesPerPixel;
        if (static_cast<std::size_t>(end - p) < needed) {
            ClearPicture(picture);
            return 0;
        }
        if (run) {
            std::uint8_t colour[4];
            writer.Convert(p, colour);
            for (std::size_t k = 0; k < length; ++k)
                std::memcpy(writer.Target(i + k), colour, 4);
        } else {
            for (std::size_t k = 0; k < length; ++k)
                writer.Convert(p + k * bytesPerPixel, writer.Target(i + k));
        }
        p += needed;
        i += length;
    }
    MakeOpaqueWhenAllTransparent(picture);
    return 1;
}

int ReadTgaSize(const std::uint8_t* data, std::size_t size, int& width, int& height)
{
    TgaHeader header;
    if (!ReadTgaHeader(data, size, header))
        return 0;
    width = header.width;
    height = header.height;
    return 1;
}

}  // namespace codecs
