// The plant-list text and CSV files (see list_file_format.h). Used by the list export and import.
#include "lists/list_file_format.h"

#include "platform/locale_numbers.h"
#include "platform/text_utf8.h"
#include "frame/number_fields.h"

#include <QString>

#include <cerrno>
#include <cmath>
#include <iconv.h>

const char* const ListCsvHeader = "Name,Size,Qty,Location,Plan Ref,Lat,Lon,Ele,Notes,Cost";

namespace {

constexpr int MaxHeaderColumns = 9;
constexpr int PositionDecimals = 6;
constexpr int CostDecimals = 2;

// `value` with `decimals` decimals when those read back as the same value, else the shortest
// text that does; "" for none.
std::string FormatNumberField(const std::optional<double>& value, int decimals)
{
    if (!value || !std::isfinite(*value))
        return std::string();
    const std::string fixed = platform::FormatFixed(*value, decimals);
    double back = 0;
    if (platform::ParseDouble(fixed, back) && back == *value)
        return QuoteCsvField(fixed);
    return QuoteCsvField(platform::FormatDouble(*value));
}

// A text column as a field: quoted, empty for NULL.
std::string FormatTextField(const std::optional<std::string>& text)
{
    return text ? QuoteCsvField(*text) : std::string();
}

// An integer column as a field: decimal, empty for NULL.
std::string FormatIntegerField(const std::optional<long long>& value)
{
    return value ? std::to_string(*value) : std::string();
}

// 1 when `c` ends a line.
int IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Moves `position` past one line end (CR LF, LF or CR) when one stands there.
void PassLineEnd(const std::string& text, size_t& position)
{
    if (position < text.size() && text[position] == '\r')
        ++position;
    if (position < text.size() && text[position] == '\n')
        ++position;
}

// Converts `bytes` from the iconv code set `from` to UTF-8. A byte that the code set does not
// define is taken as the Latin-1 character of that value. Returns 1, or 0 when the conversion
// cannot be made.
int ConvertToUtf8(const std::string& bytes, const char* from, std::string& text)
{
    iconv_t converter = iconv_open("UTF-8", from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return 0;
    text.clear();
    std::string input = bytes;
    char* in = input.data();
    size_t inLeft = input.size();
    char buffer[4096];
    int ok = 1;
    while (ok && inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        text.append(buffer, static_cast<size_t>(out - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        if (errno == EILSEQ && inLeft > 0 && std::string(from) == "WINDOWS-1252") {
            text += platform::CodePointToUtf8(static_cast<unsigned char>(*in));
            ++in;
            --inLeft;
        } else {
            ok = 0;
        }
    }
    iconv_close(converter);
    return ok;
}

// 1 when `bytes` are valid UTF-8 throughout.
int IsValidUtf8(const std::string& bytes)
{
    const QString decoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decoded.toUtf8() == QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// 1 when `bytes` begin with `mark`.
int BeginsWith(const std::string& bytes, const std::string& mark)
{
    return bytes.compare(0, mark.size(), mark) == 0;
}

// The column named `name` in a header.
ListFileColumn ColumnNamed(const std::string& name)
{
    static const struct {
        const char* name;
        ListFileColumn column;
    } kColumns[] = {
        {"Size", ListFileColumn::Size},   {"Qty", ListFileColumn::Quantity}, {"Location", ListFileColumn::Location},
        {"Plan Ref", ListFileColumn::PlanRef}, {"Lat", ListFileColumn::Lat}, {"Lon", ListFileColumn::Lon},
        {"Ele", ListFileColumn::Ele},     {"Notes", ListFileColumn::Notes},  {"Cost", ListFileColumn::Cost},
    };
    for (const auto& c : kColumns)
        if (name == c.name)
            return c.column;
    return ListFileColumn::Ignored;
}

// A text value: NULL when empty.
std::optional<std::string> TextOrNull(const std::string& value)
{
    if (value.empty())
        return std::nullopt;
    return value;
}

// A number value written with "." or ",": NULL when empty or not one number.
std::optional<double> NumberOrNull(const std::string& value)
{
    static const platform::LocaleSeparators kFileSeparators{".", ""};
    double number = 0;
    if (ReadTypedNumber(value, kFileSeparators, number) != TypedNumberRead)
        return std::nullopt;
    return number;
}

// An integer value: the whole part of a number, NULL when empty or not a number.
std::optional<long long> IntegerOrNull(const std::string& value)
{
    const std::optional<double> number = NumberOrNull(value);
    if (!number || std::fabs(*number) > 9.0e18)
        return std::nullopt;
    return static_cast<long long>(std::trunc(*number));
}

// Stores `value` as the column `column` of `entry`.
void StoreColumnValue(ListEntryValues& entry, ListFileColumn column, const std::string& value)
{
    switch (column) {
    case ListFileColumn::Size: entry.size = TextOrNull(value); break;
    case ListFileColumn::Quantity: entry.quantity = IntegerOrNull(value); break;
    case ListFileColumn::Location: entry.location = TextOrNull(value); break;
    case ListFileColumn::PlanRef: entry.planRef = IntegerOrNull(value); break;
    case ListFileColumn::Lat: entry.lat = NumberOrNull(value); break;
    case ListFileColumn::Lon: entry.lon = NumberOrNull(value); break;
    case ListFileColumn::Ele: entry.ele = NumberOrNull(value); break;
    case ListFileColumn::Notes: entry.notes = TextOrNull(value); break;
    case ListFileColumn::Cost: entry.cost = NumberOrNull(value); break;
    case ListFileColumn::Ignored: break;
    }
}

// Reads the fields of the line (record) at `position` with `separator`, moving past it.
std::vector<std::string> ReadRecord(const std::string& text, size_t& position, char separator)
{
    std::vector<std::string> fields;
    int lineEnded = 0;
    while (!lineEnded)
        fields.push_back(ReadNextCsvField(text, position, separator, lineEnded));
    return fields;
}

// Moves `position` past blank lines and the blanks that begin the next line.
void SkipBlankLines(const std::string& text, size_t& position)
{
    while (position < text.size() &&
           (text[position] == ' ' || text[position] == '\t' || IsLineEnd(text[position])))
        ++position;
}

// The rest of the line at `position`, trimmed.
std::string RestOfLine(const std::string& text, size_t position)
{
    size_t end = position;
    while (end < text.size() && !IsLineEnd(text[end]))
        ++end;
    return platform::TrimBlanks(text.substr(position, end - position));
}

}  // namespace

std::string QuoteCsvField(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string QuoteCsvFieldWhenNeeded(const std::string& text)
{
    const int needs = text.find_first_of(",\"\r\n") != std::string::npos || platform::TrimBlanks(text) != text;
    return needs ? QuoteCsvField(text) : text;
}

std::string FormatListCsvLine(const ListEntryValues& entry)
{
    return QuoteCsvFieldWhenNeeded(entry.name) + "," + FormatTextField(entry.size) + "," +
           FormatIntegerField(entry.quantity) + "," + FormatTextField(entry.location) + "," +
           FormatIntegerField(entry.planRef) + "," + FormatNumberField(entry.lat, PositionDecimals) + "," +
           FormatNumberField(entry.lon, PositionDecimals) + "," + FormatNumberField(entry.ele, PositionDecimals) +
           "," + FormatTextField(entry.notes) + "," + FormatNumberField(entry.cost, CostDecimals);
}

int DecodeListFileBytes(const std::string& bytes, std::string& text)
{
    const std::string utf8Mark = "\xEF\xBB\xBF";
    const std::string utf16LeMark = "\xFF\xFE";
    const std::string utf32LeMark = std::string("\xFF\xFE\0\0", 4);
    const std::string utf16BeMark = "\xFE\xFF";
    const std::string utf32BeMark = std::string("\0\0\xFE\xFF", 4);
    if (BeginsWith(bytes, utf32LeMark) || BeginsWith(bytes, utf32BeMark) || BeginsWith(bytes, utf16BeMark))
        return ListFileWrongEncoding;
    if (BeginsWith(bytes, utf8Mark)) {
        text = bytes.substr(utf8Mark.size());
        return ListFileDecoded;
    }
    if (BeginsWith(bytes, utf16LeMark))
        return ConvertToUtf8(bytes.substr(utf16LeMark.size()), "UTF-16LE", text) ? ListFileDecoded
                                                                                  : ListFileWrongEncoding;
    if (IsValidUtf8(bytes)) {
        text = bytes;
        return ListFileDecoded;
    }
    return ConvertToUtf8(bytes, "WINDOWS-1252", text) ? ListFileDecoded : ListFileWrongEncoding;
}

std::string ReadNextCsvField(const std::string& text, size_t& position, char separator, int& lineEnded)
{
    lineEnded = 0;
    while (position < text.size() && (text[position] == ' ' || (text[position] == '\t' && separator != '\t')))
        ++position;
    std::string value;
    if (position < text.size() && text[position] == '"') {
        const size_t opening = position;
        size_t at = opening + 1;
        int closed = 0;
        while (at < text.size() && !closed) {
            if (text[at] != '"') {
                value += text[at++];
            } else if (at + 1 < text.size() && text[at + 1] == '"') {
                value += '"';
                at += 2;
            } else {
                closed = 1;
                ++at;
            }
        }
        if (!closed) {
            size_t end = opening + 1;
            while (end < text.size() && !IsLineEnd(text[end]))
                ++end;
            value = text.substr(opening + 1, end - opening - 1);
            at = end;
        }
        position = at;
    }
    while (position < text.size() && text[position] != separator && !IsLineEnd(text[position]))
        value += text[position++];
    if (position < text.size() && text[position] == separator) {
        ++position;
    } else {
        PassLineEnd(text, position);
        lineEnded = 1;
    }
    return platform::TrimBlanks(value);
}

ListFileContents ReadListFileText(const std::string& text)
{
    ListFileContents contents;
    std::vector<ListFileColumn> columns;
    size_t position = 0;
    SkipBlankLines(text, position);
    if (text.compare(position, 4, "Name") == 0) {
        const size_t after = position + 4;
        if (RestOfLine(text, after).empty()) {
            ReadRecord(text, position, ',');
        } else {
            const char mark = text[after];
            contents.separator = mark == ';' || mark == '\t' ? mark : ',';
            std::vector<std::string> names = ReadRecord(text, position, contents.separator);
            for (size_t i = 1; i < names.size() && static_cast<int>(columns.size()) < MaxHeaderColumns; ++i)
                if (!names[i].empty())
                    columns.push_back(ColumnNamed(names[i]));
        }
    }
    for (SkipBlankLines(text, position); position < text.size(); SkipBlankLines(text, position)) {
        const std::vector<std::string> fields = ReadRecord(text, position, contents.separator);
        if (fields[0].empty()) {
            ++contents.skippedWithoutName;
            continue;
        }
        ListEntryValues entry;
        entry.name = fields[0];
        for (size_t i = 0; i < columns.size() && i + 1 < fields.size(); ++i)
            StoreColumnValue(entry, columns[i], fields[i + 1]);
        contents.entries.push_back(std::move(entry));
    }
    return contents;
}
