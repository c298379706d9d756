// The texts that the HTML report makes from plant data (see report_formatting.h).
#include "output/report_formatting.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "plants/plant_units.h"

#include <cstdio>

namespace {

// It is 64 bits wide like the picture sizes, so the products in FitReportPicture are computed in
// 64 bits before they are divided.
constexpr std::int64_t PictureBox = 560;

// `text` with every `from` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // An empty `from` would be found at every position, and the loop would insert `to` without
    // end. FormatReportSize passes looked-up words here, so an empty word leaves its text
    // unchanged.
    if (from.empty())
        return text;
    std::string::size_type at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search goes on behind the inserted text, so a `to` that contains `from` is not
        // replaced again.
        at += to.size();
    }
    return text;
}

// A size in metres with 2 decimals (3 below 0.05) and `decimalSeparator` as its point.
std::string MetresText(float metres, const std::string& decimalSeparator)
{
    char buffer[64];
    // The third decimal keeps small sizes readable: 0.04 gives "0.040", while 2.5 gives "2.50".
    std::snprintf(buffer, sizeof buffer, metres >= 0.05f ? "%.2f" : "%.3f", static_cast<double>(metres));
    return WithDecimalSeparator(buffer, decimalSeparator);
}

// "a x b" when both texts are there, else the one that is.
std::string JoinDimensions(const std::string& first, const std::string& second)
{
    if (!first.empty() && !second.empty())
        return first + " x " + second;
    return first.empty() ? second : first;
}

}  // namespace

// Escaping has to come first, or the "<" and ">" of the inserted "<br>" would be escaped too. CR
// LF goes before LF, since the other order would leave a CR in front of each "<br>".
std::string EscapeHtmlText(const std::string& text)
{
    // The quotes that EscapeHtmlName turns into references hold no line break, so escaping them
    // together with the other characters gives what escaping them last would.
    return ReplaceAll(ReplaceAll(EscapeHtmlName(text), "\r\n", "<br>"), "\n", "<br>");
}

// Each character is looked at once and the references go into a separate string, so their own "&"
// is not escaped again: "<" gives "&lt;", not "&amp;lt;".
std::string EscapeHtmlName(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

ReportSizeTexts FormatReportSize(float height, float width, const std::string& decimalSeparator, int showImperial)
{
    ReportSizeTexts texts;
    const std::string heightWord = LookupText("PM", "height");
    const std::string widthWord = LookupText("PM", "width");
    // The test holds when both sizes are given and also when neither is, so a plant without sizes
    // still gets both words, with an empty value.
    if ((height > 0) == (width > 0))
        texts.words = heightWord + " x " + widthWord;
    else
        texts.words = height > 0 ? heightWord : widthWord;
    const std::string metric = JoinDimensions(height > 0 ? MetresText(height, decimalSeparator) : "",
                                              width > 0 ? MetresText(width, decimalSeparator) : "");
    if (metric.empty())
        return texts;
    texts.value = metric + " " + LookupText("Misc", "metres");
    if (showImperial) {
        std::string imperial = JoinDimensions(height > 0 ? FormatLengthImperial(height) : "",
                                              width > 0 ? FormatLengthImperial(width) : "");
        // The words are swapped after joining, so one pass for each unit covers height and width
        // alike.
        imperial = ReplaceAll(imperial, LookupText("PM", "ins"), "\"");
        imperial = ReplaceAll(imperial, LookupText("PM", "ft"), "'");
        texts.value += "  (" + imperial + ")";
    }
    return texts;
}

std::string FormatReportTemperature(std::int64_t hundredths, const std::string& decimalSeparator)
{
    const double celsius = static_cast<double>(hundredths) / 100.0;
    return LookupText("PM", "MinTemp") + " " + FormatMinimumTemperature(hundredths, decimalSeparator) + "°C (" +
           ReplaceAll(FormatFahrenheit(celsius), " ", "") + ")";
}

std::string FormatReportZone(std::int64_t zone, int hasZoneMax, std::int64_t zoneMax)
{
    std::string text = "USDA " + UppercaseFirstChar(LookupText("PM", "zone")) + " " + std::to_string(zone);
    if (hasZoneMax && zoneMax != zone)
        text += " " + LookupText("PM", "to") + " " + std::to_string(zoneMax);
    return text;
}

std::string SafeReportFileName(const std::string& text, std::size_t maxBytes)
{
    static const std::string refused = "/\\<>:\"|?*";
    std::string safe;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
        // character below 0x20.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '.' && i + 1 < text.size() && text[i + 1] == '.') {
            // This stops on the last dot of the run, which the for loop then steps past: "a...b"
            // gives "a_b". A single dot is kept.
            while (i + 1 < text.size() && text[i + 1] == '.')
                ++i;
            safe += '_';
        } else if (c < 0x20 || c == 0x7F || refused.find(static_cast<char>(c)) != std::string::npos) {
            safe += '_';
        } else {
            safe += static_cast<char>(c);
        }
    }
    if (safe.size() > maxBytes) {
        std::size_t cut = maxBytes;
        // `safe[cut]` is the first byte to be dropped. While it is a UTF-8 continuation byte
        // (binary 10xxxxxx), the cut would split a character, so it moves back: with a two-byte
        // character at 199 and 200 and a limit of 200, the cut is at 199.
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80)
            --cut;
        safe.resize(cut);
    }
    return safe.empty() ? "_" : safe;
}

std::string PercentEncodePath(const std::string& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char ch : path) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            encoded += ch;
        } else {
            encoded += '%';
            // The unsigned byte keeps both indexes within 0 to 15: a space, 0x20, gives "%20".
            encoded += hex[c >> 4];
            encoded += hex[c & 0xF];
        }
    }
    return encoded;
}

std::string ReportFileAddress(const std::string& path)
{
    return "file://" + PercentEncodePath(path);
}

// The second step works on the result of the first: 1000 x 2000 becomes 560 x 1120, then 280 x
// 560. Smaller pictures are not enlarged, and a zero size is never a divisor. Division drops
// fractions, so 3000 x 1 gets height 0.
FittedPictureSize FitReportPicture(std::int64_t width, std::int64_t height)
{
    FittedPictureSize size{width, height};
    if (size.width > PictureBox) {
        size.height = size.height * PictureBox / size.width;
        size.width = PictureBox;
    }
    if (size.height > PictureBox) {
        size.width = size.width * PictureBox / size.height;
        size.height = PictureBox;
    }
    return size;
}

std::string PercentDecodePath(const std::string& path)
{
    const auto hexValue = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string decoded;
    for (std::string::size_type i = 0; i < path.size(); ++i) {
        // The length check makes sure that both digits exist, and the second is read only when the
        // first is valid. Otherwise just the "%" is copied and the following characters are
        // handled in their own turns.
        const int high = path[i] == '%' && i + 2 < path.size() ? hexValue(path[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(path[i + 2]) : -1;
        if (low < 0) {
            decoded += path[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        // Decoded bytes are not looked at again, so "%2541" gives "%41" and not "A".
        i += 2;
    }
    return decoded;
}
