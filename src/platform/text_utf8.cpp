// UTF-8 code point helpers and Unicode case mapping.
#include "platform/text_utf8.h"

#include <QChar>
#include <QString>

namespace platform {

namespace {

// The length in bytes of the character starting at `offset` of `text`: the length of a valid
// UTF-8 sequence there, or 1 for a byte that starts none.
size_t SequenceLength(const std::string& text, size_t offset, int* codePoint = nullptr)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    size_t length = 1;
    int value = lead;
    // The smallest code point that needs this many bytes. Comparing against it later turns down
    // overlong forms: E0 80 80 decodes to 0, below 0x800, so it is no valid sequence.
    int minimum = 0;
    // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF match no branch and keep length 1, as ASCII does.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    if (length > 1) {
        // A sequence cut off by the end of the text counts as single bytes. Testing this first
        // keeps the loop below from reading past the end.
        if (offset + length > text.size()) {
            length = 1;
        } else {
            for (size_t i = 1; i < length; ++i) {
                const unsigned char next = byte(offset + i);
                if ((next & 0xC0) != 0x80) {
                    length = 1;
                    break;
                }
                // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
                value = (value << 6) | (next & 0x3F);
            }
            if (length > 1 && (value < minimum || value > 0x10FFFF ||
                               (value >= 0xD800 && value <= 0xDFFF)))
                length = 1;
        }
        // The loop may have left a half-built value, so a rejected sequence reports its raw lead
        // byte instead.
        if (length == 1)
            value = lead;
    }
    if (codePoint)
        *codePoint = value;
    return length;
}

// `text` with each character's code point replaced through `map`, one character for one.
// Bytes outside a valid sequence are kept as they are.
template <typename Map>
std::string MapCodePoints(const std::string& text, Map map)
{
    std::string result;
    result.reserve(text.size());
    size_t offset = 0;
    while (offset < text.size()) {
        int codePoint = 0;
        const size_t length = SequenceLength(text, offset, &codePoint);
        // Length 1 with a high byte means an invalid byte. Encoding its value would change the
        // data, for example 0xE9 into C3 A9, so it is copied untouched.
        if (length == 1 && static_cast<unsigned char>(text[offset]) >= 0x80)
            result += text[offset];
        else
            result += CodePointToUtf8(static_cast<int>(map(static_cast<char32_t>(codePoint))));
        offset += length;
    }
    return result;
}

}  // namespace

// An invalid byte counts as one character, so "a", E2 82 AC, FF gives 3.
int CountCodePoints(const std::string& text)
{
    int count = 0;
    for (size_t offset = 0; offset < text.size(); offset += SequenceLength(text, offset))
        ++count;
    return count;
}

// Walks from the start, so the cost grows with `index`. An index past the end gives text.size(), a
// negative one 0.
size_t CodePointOffset(const std::string& text, int index)
{
    size_t offset = 0;
    for (int i = 0; i < index && offset < text.size(); ++i)
        offset += SequenceLength(text, offset);
    return offset;
}

// For an invalid byte the result is its raw value, 0x80 to 0xFF.
int CodePointAt(const std::string& text, int index)
{
    if (index < 0)
        return -1;
    const size_t offset = CodePointOffset(text, index);
    if (offset >= text.size())
        return -1;
    int codePoint = 0;
    SequenceLength(text, offset, &codePoint);
    return codePoint;
}

std::string CodePointToUtf8(int codePoint)
{
    std::string out;
    // Surrogates and values out of range have no UTF-8 form and give an empty string.
    if (codePoint < 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

std::string LeftCodePoints(const std::string& text, int count)
{
    if (count <= 0)
        return std::string();
    return text.substr(0, CodePointOffset(text, count));
}

std::string RightCodePoints(const std::string& text, int count)
{
    const int total = CountCodePoints(text);
    if (count <= 0)
        return std::string();
    if (count >= total)
        return text;
    // Characters are found from the front only: with 5 characters and `count` 2, the first 3 are
    // skipped.
    return text.substr(CodePointOffset(text, total - count));
}

std::string MidCodePoints(const std::string& text, int start, int count)
{
    if (start < 0)
        start = 0;
    const size_t begin = CodePointOffset(text, start);
    // A negative `count` means up to the end. `begin` never exceeds text.size(), so substr cannot
    // throw.
    if (count < 0)
        return text.substr(begin);
    // Continues from `begin`, which avoids a second walk and the sum start + count, which could
    // overflow.
    size_t end = begin;
    for (int i = 0; i < count && end < text.size(); ++i)
        end += SequenceLength(text, end);
    return text.substr(begin, end - begin);
}

// The byte length may change (U+0131, two bytes, becomes "I"), so offsets into `text` do not carry
// over to the result.
std::string UpperCase(const std::string& text)
{
    return MapCodePoints(text, [](char32_t c) { return QChar::toUpper(c); });
}

std::string LowerCase(const std::string& text)
{
    return MapCodePoints(text, [](char32_t c) { return QChar::toLower(c); });
}

int EqualIgnoringCase(const std::string& a, const std::string& b)
{
    // Decoding replaces invalid bytes with U+FFFD, so unlike in LowerCase their original values
    // play no part here.
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
                       .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                                Qt::CaseInsensitive) == 0
               ? 1
               : 0;
}

std::string TrimBlanks(const std::string& text)
{
    const std::string::size_type first = text.find_first_not_of(" \t");
    // Empty or all-blank text must leave here, since substr would throw with npos as its start.
    if (first == std::string::npos)
        return std::string();
    const std::string::size_type last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace platform
