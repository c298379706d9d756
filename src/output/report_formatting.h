// The texts that the HTML report makes from plant data: escaped texts, the size and hardiness
// values, picture file names made safe, percent-encoded addresses and the fitted picture sizes.
// Used by the report writer and its pictures; none of them needs a window or a database.
#pragma once

#include <cstdint>
#include <string>

// `text` made safe for an HTML paragraph: "&", "<" and ">" become their character references
// (the ampersand first), then each CR LF and each remaining LF becomes "<br>", then each double
// quote becomes "&quot;". A lone CR stays.
std::string EscapeHtmlText(const std::string& text);

// `text` made safe inside an element or a double-quoted attribute value: "&", "<", ">" and the
// double quote become character references; line breaks stay as they are.
std::string EscapeHtmlName(const std::string& text);

// The size line's parts: the dimension words in the label and the value after it.
struct ReportSizeTexts {
    std::string words;  // "height x width", "height" or "width" in the current language
    std::string value;  // "2.50 x 0.040 metres  (8'  2\" x 1.57\")", or "" with both sizes 0
};

// The size texts of a plant `height` by `width` metres (0 for none), the metres with
// `decimalSeparator`; with `showImperial` the feet and inches follow in parentheses, the words
// `ft` and `ins` shown as the foot and inch signs.
ReportSizeTexts FormatReportSize(float height, float width, const std::string& decimalSeparator, int showImperial);

// The temperature part of the hardiness line for a minimum temperature of `hundredths` of a
// degree Celsius: "Min. temp -12.5°C (9.5°F)".
std::string FormatReportTemperature(std::int64_t hundredths, const std::string& decimalSeparator);

// The zone part of the hardiness line: "USDA Zone 7", or "USDA Zone 7 to 9" when `hasZoneMax` and
// `zoneMax` differs from `zone`.
std::string FormatReportZone(std::int64_t zone, int hasZoneMax, std::int64_t zoneMax);

// `text` made safe as part of a file name in the pictures folder: "/", "\", control characters
// and the characters other systems refuse in names (< > : " | ? *) become "_", runs of two or
// more dots become one "_", and the result is cut to at most `maxBytes` bytes at a character boundary.
// An empty result becomes "_".
std::string SafeReportFileName(const std::string& text, std::size_t maxBytes);

// `path` percent-encoded for a URL: every byte but the letters, digits, "-", ".", "_", "~" and
// "/" is written as "%" and two upper-case hex digits.
std::string PercentEncodePath(const std::string& path);

// `path` with each "%" and two hex digits read back as the byte they stand for (the reverse of
// PercentEncodePath); a "%" without two hex digits stays as it is.
std::string PercentDecodePath(const std::string& path);

// The address that shows the file at the absolute `path` in a browser: "file://" and the
// percent-encoded path.
std::string ReportFileAddress(const std::string& path);

// A picture's size fitted into 560 x 560 pixels with whole-number arithmetic: a width over 560
// becomes 560 with the height scaled, then a height over 560 becomes 560 with the width scaled.
struct FittedPictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
FittedPictureSize FitReportPicture(std::int64_t width, std::int64_t height);
