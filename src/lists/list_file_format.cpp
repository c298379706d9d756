// The plant-list text and CSV files (see list_file_format.h). Used by the list export and import.
#include "lists/list_file_format.h"

#include "platform/locale_numbers.h"
#include "platform/text_utf8.h"
#include "frame/number_fields.h"
#include "plants/plant_names.h"

#include <QChar>
#include <QString>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <iconv.h>

const char* const ListCsvHeader = "Name,Size,Qty,Location,Plan Ref,Lat,Lon,Ele,Notes,Cost";

namespace {

constexpr int MaxHeaderColumns = 9;
constexpr int PositionDecimals = 6;
constexpr int CostDecimals = 2;
// The name rules converge in a few passes (each takes out at least half of the signs left).
constexpr int MaxNameRulePasses = 32;
// Room for any double in fixed notation: 309 digits before the point, 1074 after it at most.
constexpr int MaxFixedNumberLength = 1100;

// `value` with `decimals` decimals when those read back as the same value, else the shortest
// text without an exponent that does (the import reads no exponents); "" for none.
std::string FormatNumberField(const std::optional<double>& value, int decimals)
{
    if (!value || !std::isfinite(*value))
        return std::string();
    const std::string fixed = platform::FormatFixed(*value, decimals);
    double back = 0;
    if (platform::ParseDouble(fixed, back) && back == *value)
        return QuoteCsvField(fixed);
    char buffer[MaxFixedNumberLength];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::fixed);
    if (written.ec != std::errc())
        return QuoteCsvField(platform::FormatDouble(*value));
    return QuoteCsvField(std::string(buffer, written.ptr));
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

// What a text field read from a list file may hold: a plant name, a one-line text (size,
// location) or the notes, which keep their line breaks and tabs.
enum class FieldKind { Name, Line, Notes };

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t ByteOrderMark = 0xFEFF;
constexpr char32_t FirstOldQuote = 0x91;  // the curly quotes of the old Windows code page, which
constexpr char32_t LastOldQuote = 0x94;   // the name rules turn into apostrophes

// 1 when `text` holds printable ASCII characters only, so that no cleaning can change it.
int IsPlainAscii(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return 0;
    return 1;
}

// 1 when `c` breaks a line or stands for a blank in running text.
int IsLineBreakOrTab(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// `text` without what a typed field of `kind` could not hold: bytes that are not UTF-8 become
// U+FFFD; line breaks and tabs become blanks (the notes keep CR, LF and tabs); the other control
// characters, NUL among them, and the byte-order mark are removed, and in a name every other
// format character too (zero-width and direction marks). `changed` is set to 1 when anything was
// replaced or removed, else left as it is.
std::string CleanFieldText(const std::string& text, FieldKind kind, int& changed)
{
    if (IsPlainAscii(text))
        return text;
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (decoded.toUtf8() != QByteArray(text.data(), static_cast<qsizetype>(text.size())))
        changed = 1;
    std::u32string kept;
    for (const char32_t c : decoded.toStdU32String()) {
        const int keepsBreaks = kind == FieldKind::Notes && (c == '\t' || c == '\n' || c == '\r');
        const int oldQuote = kind == FieldKind::Name && c >= FirstOldQuote && c <= LastOldQuote;
        const QChar::Category category = QChar::category(c);
        if (keepsBreaks || oldQuote) {
            kept += c;
        } else if (IsLineBreakOrTab(c)) {
            kept += U' ';
            changed = 1;
        } else if (category == QChar::Other_Control || c == ByteOrderMark ||
                   (kind == FieldKind::Name && category == QChar::Other_Format)) {
            changed = 1;
        } else {
            kept += c;
        }
    }
    const QByteArray cleaned = QString::fromStdU32String(kept).toUtf8();
    return std::string(cleaned.constData(), static_cast<size_t>(cleaned.size()));
}

// A name read from a list file under the rules of a typed name: cleaned as CleanFieldText does,
// then as NormalisePlantName does until that changes nothing more (one pass leaves the second
// sign of " × × " and the blank after a sign that stands alone), trimmed as every value of the
// file is, and cut to the length of the name field. So a name reads back the same from a file
// that the export wrote. `changed` is set to 1 when characters were removed or replaced or the
// name was cut; the spelling rules that a typed name gets too do not count as a change.
std::string CleanListFileName(const std::string& text, int& changed)
{
    std::string name = CleanFieldText(text, FieldKind::Name, changed);
    for (int pass = 0; pass < MaxNameRulePasses; ++pass) {
        std::string spelt = platform::TrimBlanks(NormalisePlantName(name));
        if (spelt == name)
            break;
        name = std::move(spelt);
    }
    if (platform::CountCodePoints(name) > PlantNameMaxLength) {
        name = platform::TrimBlanks(platform::LeftCodePoints(name, PlantNameMaxLength));
        changed = 1;
    }
    return name;
}

// A text value (size, location, notes) read from a list file: cleaned as CleanFieldText does for
// `kind` and trimmed again; NULL when that leaves it empty.
std::optional<std::string> CleanTextOrNull(const std::string& value, FieldKind kind, int& changed)
{
    return TextOrNull(platform::TrimBlanks(CleanFieldText(value, kind, changed)));
}

// Stores `value` as the column `column` of `entry`; `changed` is set to 1 when the value lost
// characters that its field could not hold (a number is read after they are taken out).
void StoreColumnValue(ListEntryValues& entry, ListFileColumn column, const std::string& text, int& changed)
{
    const int number = column == ListFileColumn::Quantity || column == ListFileColumn::PlanRef ||
                       column == ListFileColumn::Lat || column == ListFileColumn::Lon ||
                       column == ListFileColumn::Ele || column == ListFileColumn::Cost;
    const std::string value = number ? CleanFieldText(text, FieldKind::Line, changed) : text;
    switch (column) {
    case ListFileColumn::Size: entry.size = CleanTextOrNull(value, FieldKind::Line, changed); break;
    case ListFileColumn::Quantity: entry.quantity = IntegerOrNull(value); break;
    case ListFileColumn::Location: entry.location = CleanTextOrNull(value, FieldKind::Line, changed); break;
    case ListFileColumn::PlanRef: entry.planRef = IntegerOrNull(value); break;
    case ListFileColumn::Lat: entry.lat = NumberOrNull(value); break;
    case ListFileColumn::Lon: entry.lon = NumberOrNull(value); break;
    case ListFileColumn::Ele: entry.ele = NumberOrNull(value); break;
    case ListFileColumn::Notes: entry.notes = CleanTextOrNull(value, FieldKind::Notes, changed); break;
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

// Counts the lines of a text as a reading moves forward through it (CR LF, LF and CR each end one).
struct LineCounter {
    size_t counted = 0;  // the bytes before this position are counted
    int line = 1;        // the line that the byte at `counted` is on

    // The line (from 1) that byte `position` is on; `position` never moves back.
    int LineAt(const std::string& text, size_t position)
    {
        for (; counted < position && counted < text.size(); ++counted)
            if (text[counted] == '\n' || (text[counted] == '\r' && (counted + 1 >= text.size() || text[counted + 1] != '\n')))
                ++line;
        return line;
    }
};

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
                columns.push_back(names[i].empty() ? ListFileColumn::Ignored : ColumnNamed(names[i]));
        }
    }
    LineCounter lines;
    for (SkipBlankLines(text, position); position < text.size(); SkipBlankLines(text, position)) {
        const int line = lines.LineAt(text, position);
        const std::vector<std::string> fields = ReadRecord(text, position, contents.separator);
        if (fields[0].empty()) {
            ++contents.skippedWithoutName;
            continue;
        }
        int changed = 0;
        ListEntryValues entry;
        entry.name = CleanListFileName(fields[0], changed);
        if (entry.name.empty()) {
            ++contents.linesLeftOut;
            contents.cleaningLog.push_back("line " + std::to_string(line) + ": left out, its name holds no character a name can hold");
            continue;
        }
        for (size_t i = 0; i < columns.size() && i + 1 < fields.size(); ++i)
            StoreColumnValue(entry, columns[i], fields[i + 1], changed);
        if (changed) {
            ++contents.linesCleaned;
            contents.cleaningLog.push_back("line " + std::to_string(line) + ": read as " + entry.name);
        }
        contents.entries.push_back(std::move(entry));
    }
    return contents;
}
