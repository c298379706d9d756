// The plant-list text and CSV files: the values of one list entry, the lines the export writes,
// the decoding of an import file's bytes by its byte-order mark, the field reader and the reading
// of a whole file into entries. Called by the export and import windows and by the benchmarks.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The planting details of one list entry as stored; an empty optional is a NULL column.
struct ListEntryValues {
    std::string name;
    std::optional<std::string> size, location, notes;
    std::optional<long long> quantity, planRef;
    std::optional<double> lat, lon, ele, cost, salePrice;
};

// The header line of the CSV form, without its line end.
extern const char* const ListCsvHeader;

// `text` between double quotes with every double quote inside doubled.
std::string QuoteCsvField(const std::string& text);

// `text` as it stands when it holds no comma, double quote, line break and no blank at either
// end; otherwise QuoteCsvField of it.
std::string QuoteCsvFieldWhenNeeded(const std::string& text);

// One line of the CSV form for `entry`, without its line end: ten fields in the header's order.
// The name is quoted when it needs it, the texts always; quantity and plan reference in decimal;
// the positions and the cost with "." and six (two for the cost) decimals, or more when those
// do not give back the stored value. A NULL column gives an empty field.
std::string FormatListCsvLine(const ListEntryValues& entry);

// Results of DecodeListFileBytes.
constexpr int ListFileDecoded = 1;
constexpr int ListFileWrongEncoding = 0;

// Turns the bytes of an import file into UTF-8 text by its byte-order mark: UTF-8 (EF BB BF) and
// UTF-16 little-endian (FF FE) are read as such; UTF-16 big-endian and UTF-32 of either byte
// order are refused; without a mark, bytes that are valid UTF-8 are read as UTF-8, other bytes
// as Windows-1252. Returns ListFileDecoded with `text` set (without the mark), or
// ListFileWrongEncoding.
int DecodeListFileBytes(const std::string& bytes, std::string& text);

// Reads the field that begins at byte `position` of `text`, with `separator` between fields. A
// field that begins with a double quote (after blanks) runs to its closing double quote, over
// line breaks, a pair of double quotes standing for one; text after the closing quote up to the
// separator is added to it. A quote that never closes reads to the end of its line. Other fields
// run to the separator or the end of the line. The value is trimmed of blanks. `position` is
// moved past the field and its separator; `lineEnded` is set to 1 when the field was the last of
// its line (the line end is passed over too), else 0.
std::string ReadNextCsvField(const std::string& text, size_t& position, char separator, int& lineEnded);

// The column that a header names (its name matched exactly, letter case included).
enum class ListFileColumn { Ignored, Size, Quantity, Location, PlanRef, Lat, Lon, Ele, Notes, Cost };

// What ReadListFileText found in a file.
struct ListFileContents {
    std::vector<ListEntryValues> entries;  // the data lines with a name, in file order
    int skippedWithoutName = 0;            // data lines whose name field was empty
    char separator = ',';                  // the field separator the header showed
    int linesCleaned = 0;   // entries whose name or texts lost characters, or whose name was cut
    int linesLeftOut = 0;   // data lines whose name held only characters that a name cannot hold
    std::vector<std::string> cleaningLog;  // "line N: …" for each of those lines, in file order
};

// Reads decoded file text into entries. Empty lines are skipped. Before the first data line a
// line that begins with "Name" is a header: "Name" alone is skipped; a longer one names up to nine
// further columns, separated by the character after "Name" when that is ";" or a tab, else by
// ",". A column of an unknown or empty name is read and ignored, so every column keeps its place.
// Without a header only the first field of a line, the name, is read. The name follows the rules
// of a typed name (NormalisePlantName) after the characters that a typed name cannot hold are
// taken out (control and format characters, the byte-order mark; tabs and line breaks become
// blanks; bytes that are not UTF-8 become U+FFFD), and is cut to PlantNameMaxLength characters;
// a line whose name is left empty by that is left out. Converted values: the texts with control
// characters and the byte-order mark taken out (the notes keep line breaks and tabs; empty gives
// NULL); quantity and plan reference as the integer part of a number (NULL when empty or not a
// number); positions and cost as numbers (NULL when empty or not a number).
ListFileContents ReadListFileText(const std::string& text);
