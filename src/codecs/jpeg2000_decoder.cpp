// The JPEG 2000 decoder over OpenJPEG: bare codestreams and JP2 files, grey, colour, sYCC and
// CMYK with or without alpha, any precision, decoded at a reduced resolution for thumbnails.
// Strict mode makes a truncated codestream a failed decode.
#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "codecs/decoders.h"

namespace codecs {

namespace {

// The most decoding threads used for one picture.
#ifdef CODECS_FUZZING
constexpr unsigned MaxJpeg2000Threads = 1;
#else
constexpr unsigned MaxJpeg2000Threads = 8;
#endif

// The largest reduction asked of OpenJPEG (2^16).
constexpr int MaxJpeg2000Reduction = 1 << 16;

const std::uint8_t kJp2Box[] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' '};

// The most tiles times components a picture may have. OpenJPEG allocates several kilobytes for
// each while it reads the main header, so a few hundred bytes declaring 1048600 x 18 pixels in
// 24 x 18 tiles of 4 components would take half a gigabyte; a photo of 100 megapixels in tiles of
// 256 x 256 needs under 5000.
constexpr long long MaxJpeg2000TileComponents = 16384;

// What the image and tile size marker (SIZ) of a codestream says.
struct Jpeg2000Layout {
    long long width = 0;
    long long height = 0;
    long long tiles = 0;
    int components = 0;
};

// Reads the SIZ marker at the start of the codestream at `p` (`size` bytes).
// Returns 1, or 0 when it is missing or inconsistent: the picture empty or larger than
// MaxPicturePixels, or its first tile not holding the picture's top left corner (then the tiles
// could outnumber the pixels many times over).
int ReadSizMarker(const std::uint8_t* p, std::size_t size, Jpeg2000Layout& layout)
{
    constexpr std::size_t SizFixedBytes = 4 + 38;  // SOC, SIZ marker and its fixed fields
    if (size < SizFixedBytes || p[0] != 0xFF || p[1] != 0x4F || p[2] != 0xFF || p[3] != 0x51)
        return 0;
    const long long x1 = ReadBe32(p + 8), y1 = ReadBe32(p + 12);
    const long long x0 = ReadBe32(p + 16), y0 = ReadBe32(p + 20);
    const long long tileWidth = ReadBe32(p + 24), tileHeight = ReadBe32(p + 28);
    const long long tileX0 = ReadBe32(p + 32), tileY0 = ReadBe32(p + 36);
    layout.components = (p[40] << 8) | p[41];
    if (x1 <= x0 || y1 <= y0 || tileWidth == 0 || tileHeight == 0 || tileX0 > x0 || tileY0 > y0 ||
        tileX0 + tileWidth <= x0 || tileY0 + tileHeight <= y0 || layout.components == 0 ||
        !IsPictureSizeAllowed(x1 - x0, y1 - y0))
        return 0;
    layout.width = x1 - x0;
    layout.height = y1 - y0;
    layout.tiles = ((x1 - tileX0 + tileWidth - 1) / tileWidth) * ((y1 - tileY0 + tileHeight - 1) / tileHeight);
    return 1;
}

// Finds the codestream in a JP2 file (its top-level "jp2c" box) or takes the bytes as a bare
// codestream, and reads its SIZ marker. Returns 1, or 0 when none is found.
int ReadJpeg2000Layout(const std::uint8_t* data, std::size_t size, bool boxed, Jpeg2000Layout& layout)
{
    if (!boxed)
        return ReadSizMarker(data, size, layout);
    std::size_t position = 0;
    while (size - position >= 8) {
        unsigned long long length = ReadBe32(data + position);
        const std::uint8_t* type = data + position + 4;
        std::size_t header = 8;
        if (length == 1) {
            if (size - position < 16)
                return 0;
            length = (static_cast<unsigned long long>(ReadBe32(data + position + 8)) << 32) |
                     ReadBe32(data + position + 12);
            header = 16;
        } else if (length == 0) {
            length = size - position;
        }
        if (length < header || length > size - position)
            return 0;
        if (std::memcmp(type, "jp2c", 4) == 0)
            return ReadSizMarker(data + position + header, static_cast<std::size_t>(length) - header, layout);
        position += static_cast<std::size_t>(length);
    }
    return 0;
}

// Where OpenJPEG reads from: the bytes of the picture and how far it has read.
struct Jpeg2000Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

OPJ_SIZE_T ReadJpeg2000Bytes(void* buffer, OPJ_SIZE_T length, void* user)
{
    auto* source = static_cast<Jpeg2000Source*>(user);
    if (source->position >= source->size)
        return static_cast<OPJ_SIZE_T>(-1);
    const std::size_t n = std::min<std::size_t>(length, source->size - source->position);
    std::memcpy(buffer, source->data + source->position, n);
    source->position += n;
    return n;
}

OPJ_OFF_T SkipJpeg2000Bytes(OPJ_OFF_T length, void* user)
{
    auto* source = static_cast<Jpeg2000Source*>(user);
    const long long target = static_cast<long long>(source->position) + length;
    if (target < 0 || target > static_cast<long long>(source->size))
        return -1;
    source->position = static_cast<std::size_t>(target);
    return length;
}

OPJ_BOOL SeekJpeg2000Bytes(OPJ_OFF_T position, void* user)
{
    auto* source = static_cast<Jpeg2000Source*>(user);
    if (position < 0 || static_cast<unsigned long long>(position) > source->size)
        return OPJ_FALSE;
    source->position = static_cast<std::size_t>(position);
    return OPJ_TRUE;
}

// OpenJPEG's messages are not shown: a failed decode is reported by the result only.
void QuietJpeg2000Message(const char*, void*) {}

// The OpenJPEG objects of one decode, freed together.
struct Jpeg2000Decoder {
    Jpeg2000Source source{};
    opj_stream_t* stream = nullptr;
    opj_codec_t* codec = nullptr;
    opj_image_t* image = nullptr;
    ~Jpeg2000Decoder()
    {
        if (image)
            opj_image_destroy(image);
        if (codec)
            opj_destroy_codec(codec);
        if (stream)
            opj_stream_destroy(stream);
    }
};

// Checks the codestream's declared size and tiles, then opens the decoder on the bytes and reads
// the main header into decoder.image. Returns 1, or 0 when the header is broken or refused.
int OpenJpeg2000(Jpeg2000Decoder& decoder, const std::uint8_t* data, std::size_t size)
{
    if (!data || size == 0)
        return 0;
    const bool boxed = size >= sizeof kJp2Box && std::memcmp(data, kJp2Box, sizeof kJp2Box) == 0;
    Jpeg2000Layout layout;
    if (!ReadJpeg2000Layout(data, size, boxed, layout) ||
        layout.tiles * layout.components > MaxJpeg2000TileComponents)
        return 0;
    decoder.source = Jpeg2000Source{data, size, 0};
    decoder.stream = opj_stream_create(std::min<std::size_t>(size, OPJ_J2K_STREAM_CHUNK_SIZE), OPJ_TRUE);
    if (!decoder.stream)
        return 0;
    opj_stream_set_read_function(decoder.stream, ReadJpeg2000Bytes);
    opj_stream_set_skip_function(decoder.stream, SkipJpeg2000Bytes);
    opj_stream_set_seek_function(decoder.stream, SeekJpeg2000Bytes);
    opj_stream_set_user_data(decoder.stream, &decoder.source, nullptr);
    opj_stream_set_user_data_length(decoder.stream, size);

    decoder.codec = opj_create_decompress(boxed ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    if (!decoder.codec)
        return 0;
    opj_set_info_handler(decoder.codec, QuietJpeg2000Message, nullptr);
    opj_set_warning_handler(decoder.codec, QuietJpeg2000Message, nullptr);
    opj_set_error_handler(decoder.codec, QuietJpeg2000Message, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(decoder.codec, &parameters))
        return 0;
    opj_decoder_set_strict_mode(decoder.codec, OPJ_TRUE);
    if (opj_has_thread_support()) {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MaxJpeg2000Threads);
        opj_codec_set_threads(decoder.codec, static_cast<int>(threads));
    }
    if (!opj_read_header(decoder.stream, decoder.codec, &decoder.image) || !decoder.image)
        return 0;
    return decoder.image->numcomps >= 1 && decoder.image->x1 > decoder.image->x0 &&
                   decoder.image->y1 > decoder.image->y0
               ? 1
               : 0;
}

// The fewest resolution levels of any component in the main header (1 when unknown).
int CountJpeg2000Resolutions(opj_codec_t* codec, int components)
{
    opj_codestream_info_v2_t* info = opj_get_cstr_info(codec);
    if (!info)
        return 1;
    int levels = 1;
    if (info->m_default_tile_info.tccp_info) {
        levels = static_cast<int>(info->m_default_tile_info.tccp_info[0].numresolutions);
        for (int c = 1; c < components && c < static_cast<int>(info->nbcomps); ++c)
            levels = std::min(levels, static_cast<int>(info->m_default_tile_info.tccp_info[c].numresolutions));
    }
    opj_destroy_cstr_info(&info);
    return std::max(levels, 1);
}

// A component's sample scaled to 8 bits.
inline int ScaleSample(const opj_image_comp_t& component, int sample)
{
    const int precision = static_cast<int>(component.prec);
    long long value = sample;
    if (component.sgnd)
        value += 1LL << (precision - 1);
    const long long top = (1LL << precision) - 1;
    value = std::clamp(value, 0LL, top);
    if (precision > 8)
        return static_cast<int>(value >> (precision - 8));
    if (precision < 8)
        return static_cast<int>(value * 255 / top);
    return static_cast<int>(value);
}

inline std::uint8_t ClampByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// How the components of a decoded picture make its colours.
enum class Jpeg2000Colours { Grey, Rgb, Ycc, Cmyk };

// Copies the decoded components into `picture` (allocated here) as BGRA.
// Returns 1, or 0 when the components are unusable.
int ConvertJpeg2000Image(const opj_image_t& image, Picture& picture)
{
    const int used = static_cast<int>(std::min<OPJ_UINT32>(image.numcomps, 4));
    const opj_image_comp_t* comps = image.comps;
    const int width = static_cast<int>(comps[0].w);
    const int height = static_cast<int>(comps[0].h);
    for (int c = 0; c < used; ++c)
        if (!comps[c].data || comps[c].w == 0 || comps[c].h == 0 || comps[c].prec < 1 || comps[c].prec > 31)
            return 0;

    Jpeg2000Colours colours = Jpeg2000Colours::Rgb;
    int alpha = -1;
    if (used <= 2) {
        colours = Jpeg2000Colours::Grey;
        alpha = used == 2 ? 1 : -1;
    } else {
        const bool subsampledChroma = used >= 3 && (comps[1].dx > comps[0].dx || comps[1].dy > comps[0].dy);
        if (image.color_space == OPJ_CLRSPC_SYCC || (image.color_space != OPJ_CLRSPC_SRGB && subsampledChroma))
            colours = Jpeg2000Colours::Ycc;
        if (image.color_space == OPJ_CLRSPC_CMYK && used == 4)
            colours = Jpeg2000Colours::Cmyk;
        else if (used == 4)
            alpha = 3;
    }
    if (!AllocatePicturePixels(picture, width, height))
        return 0;
    picture.hasAlpha = alpha >= 0;

    // The samples of the pixel being converted, each scaled to 8 bits.
    int channel[4] = {0, 0, 0, 0};
    std::uint8_t* out = picture.pixels.get();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            for (int c = 0; c < used; ++c) {
                const opj_image_comp_t& comp = comps[c];
                const std::size_t cx = comp.w == comps[0].w ? x : static_cast<std::size_t>(x) * comp.w / width;
                const std::size_t cy = comp.h == comps[0].h ? y : static_cast<std::size_t>(y) * comp.h / height;
                channel[c] = ScaleSample(comp, comp.data[cy * comp.w + cx]);
            }
            int r = channel[0], g = channel[0], b = channel[0];
            if (colours == Jpeg2000Colours::Rgb) {
                g = channel[1];
                b = channel[2];
            } else if (colours == Jpeg2000Colours::Ycc) {
                const int cb = channel[1] - 128;
                const int cr = channel[2] - 128;
                r = ClampByte(channel[0] + ((91881 * cr) >> 16));
                g = ClampByte(channel[0] - ((22554 * cb + 46802 * cr) >> 16));
                b = ClampByte(channel[0] + ((116130 * cb) >> 16));
            } else if (colours == Jpeg2000Colours::Cmyk) {
                const int k = 255 - channel[3];
                r = (255 - channel[0]) * k / 255;
                g = (255 - channel[1]) * k / 255;
                b = (255 - channel[2]) * k / 255;
            }
            out[0] = static_cast<std::uint8_t>(b);
            out[1] = static_cast<std::uint8_t>(g);
            out[2] = static_cast<std::uint8_t>(r);
            out[3] = alpha >= 0 ? static_cast<std::uint8_t>(channel[alpha]) : 0xFF;
        }
    }
    return 1;
}

}  // namespace

int DecodeJpeg2000(const std::uint8_t* data, std::size_t size, Picture& picture, int minWidth,
                   int minHeight)
{
    ClearPicture(picture);
    Jpeg2000Decoder decoder;
    if (!OpenJpeg2000(decoder, data, size))
        return 0;
    const opj_image_t& header = *decoder.image;
    const long long sourceWidth = static_cast<long long>(header.x1) - header.x0;
    const long long sourceHeight = static_cast<long long>(header.y1) - header.y0;
    if (!IsPictureSizeAllowed(sourceWidth, sourceHeight))
        return 0;
    const int levels = CountJpeg2000Resolutions(decoder.codec, static_cast<int>(header.numcomps));
    const int maxReduction = levels >= 17 ? MaxJpeg2000Reduction : 1 << (levels - 1);
    const int reduction = ChooseReduction(static_cast<int>(sourceWidth), static_cast<int>(sourceHeight),
                                          minWidth, minHeight, maxReduction);
    int factor = 0;
    while ((1 << factor) < reduction)
        ++factor;
    if (factor > 0 && !opj_set_decoded_resolution_factor(decoder.codec, static_cast<OPJ_UINT32>(factor)))
        return 0;
    if (!opj_decode(decoder.codec, decoder.stream, decoder.image) ||
        !opj_end_decompress(decoder.codec, decoder.stream))
        return 0;
    if (!ConvertJpeg2000Image(*decoder.image, picture)) {
        ClearPicture(picture);
        return 0;
    }
    picture.sourceWidth = static_cast<int>(sourceWidth);
    picture.sourceHeight = static_cast<int>(sourceHeight);
    return 1;
}

int ReadJpeg2000Size(const std::uint8_t* data, std::size_t size, int& width, int& height)
{
    Jpeg2000Decoder decoder;
    if (!OpenJpeg2000(decoder, data, size))
        return 0;
    // OpenJpeg2000 has checked the size against MaxPicturePixels.
    width = static_cast<int>(decoder.image->x1 - decoder.image->x0);
    height = static_cast<int>(decoder.image->y1 - decoder.image->y0);
    return 1;
}

}  // namespace codecs
