// The plant-list file format on its own: the field reader (quotes, doubled quotes, line breaks
// inside quotes, an unclosed quote), the reading of whole files with and without a header, and
// the conversions of the values, and the CSV line of an entry with missing values.
#include "lists/list_file_format.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    const char* name;
    const char* text;
    const char* fields;  // the fields of the first line joined by "|"
    size_t next;         // where the next line begins
};

const FieldCase kFields[] = {
    {"plain", "a,b,c\nx", "a|b|c", 6},
    {"blanks are trimmed", "  a , b \r\nx", "a|b", 10},
    {"quoted comma", "\"a,b\",c\n", "a,b|c", 8},
    {"doubled quote", "\"say \"\"hi\"\"\",c\n", "say \"hi\"|c", 15},
    {"text after the closing quote", "\"a\"b,c\n", "ab|c", 7},
    {"line break inside quotes", "\"one\r\ntwo\",c\r\nx", "one\r\ntwo|c", 14},
    {"unclosed quote reads to the line end", "\"open, field\nnext,line\n", "open, field", 13},
    {"empty fields", ",,\n", "||", 3},
    {"last line without line end", "a,\"b\"", "a|b", 5},
};

TEST(ListFileFormat, TheFieldReaderFollowsQuotesOverLineBreaksAndEndsUnclosedOnesAtTheLine)
{
    for (const FieldCase& c : kFields) {
        const std::string text = c.text;
        size_t position = 0;
        int lineEnded = 0;
        std::string joined;
        for (int first = 1; !lineEnded; first = 0)
            joined += (first ? "" : "|") + ReadNextCsvField(text, position, ',', lineEnded);
        EXPECT_EQ(joined, c.fields) << c.name;
        EXPECT_EQ(position, c.next) << c.name;
    }
}

// The entries of `text` as "name[size,qty,location,planref,lat,lon,ele,notes,cost]" with "-" for
// NULL, one a line.
std::string Entries(const std::string& text)
{
    const auto t = [](const std::optional<std::string>& v) { return v ? *v : std::string("-"); };
    const auto i = [](const std::optional<long long>& v) { return v ? std::to_string(*v) : std::string("-"); };
    const auto d = [](const std::optional<double>& v) {
        if (!v)
            return std::string("-");
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.10g", *v);
        return std::string(buffer);
    };
    std::string out;
    for (const ListEntryValues& e : ReadListFileText(text).entries)
        out += e.name + "[" + t(e.size) + "," + i(e.quantity) + "," + t(e.location) + "," + i(e.planRef) + "," +
               d(e.lat) + "," + d(e.lon) + "," + d(e.ele) + "," + t(e.notes) + "," + d(e.cost) + "]\n";
    return out;
}

struct FileCase {
    const char* name;
    const char* text;
    const char* entries;
};

const FileCase kFiles[] = {
    {"bare names, the rest of a line ignored", "Acer\r\n\r\n  Buxus , 3\r\n",
     "Acer[-,-,-,-,-,-,-,-,-]\nBuxus[-,-,-,-,-,-,-,-,-]\n"},
    {"simple header skipped", "Name\r\nAcer\r\n", "Acer[-,-,-,-,-,-,-,-,-]\n"},
    {"the export's header",
     "Name,Size,Qty,Location,Plan Ref,Lat,Lon,Ele,Notes,Cost\r\n"
     "Acer,\"2 l\",3,\"Bed\",7,\"51.477800\",\"-0.001400\",\"12.500000\",\"x\",\"12.50\"\r\n",
     "Acer[2 l,3,Bed,7,51.4778,-0.0014,12.5,x,12.5]\n"},
    {"empty cells store NULL, zeros stay zeros", "Name,Qty,Lat,Cost,Notes\nAcer,,,,\nBuxus,0,0.000000,0.00,\n",
     "Acer[-,-,-,-,-,-,-,-,-]\nBuxus[-,0,-,-,0,-,-,-,0]\n"},
    {"numbers: the whole part of a quantity, text that is no number is NULL", "Name,Qty,Plan Ref,Lat\nAcer,3.5,x,1,5\n",
     "Acer[-,3,-,-,1,-,-,-,-]\n"},
    {"semicolons", "Name;Qty;Notes\r\nAcer;2;\"a;b\"\r\n", "Acer[-,2,-,-,-,-,-,a;b,-]\n"},
    {"tabs", "Name\tLocation\tQty\nAcer\tBed 1\t4\n", "Acer[-,4,Bed 1,-,-,-,-,-,-]\n"},
    {"unknown and empty column names", "Name,Colour,,Qty\nAcer,red,2\n", "Acer[-,2,-,-,-,-,-,-,-]\n"},
    {"a line without a name is skipped", "Name,Qty\n,4\nAcer,1\n", "Acer[-,1,-,-,-,-,-,-,-]\n"},
    {"notes over two lines", "Name,Notes\n\"Acer, red\",\"one\r\ntwo\"\nBuxus,\n",
     "Acer, red[-,-,-,-,-,-,-,one\r\ntwo,-]\nBuxus[-,-,-,-,-,-,-,-,-]\n"},
};

TEST(ListFileFormat, FilesAreReadWithTheirHeaderSeparatorAndConversions)
{
    for (const FileCase& c : kFiles)
        EXPECT_EQ(Entries(c.text), c.entries) << c.name;
    EXPECT_EQ(ReadListFileText("Name,Qty\n,4\n\"\",2\nAcer,1\n").skippedWithoutName, 2);
}

TEST(ListFileFormat, ACsvLineQuotesTheNameWhenNeededAndLeavesMissingValuesEmpty)
{
    ListEntryValues entry;
    entry.name = "Rosa \"Albertine\", climbing";
    EXPECT_EQ(FormatListCsvLine(entry), "\"Rosa \"\"Albertine\"\", climbing\",,,,,,,,,");
    entry.name = "Acer";
    entry.quantity = 0;
    entry.lat = 0;
    entry.cost = 1234567.891;
    entry.notes = "";
    EXPECT_EQ(FormatListCsvLine(entry), "Acer,,0,,,\"0.000000\",,,\"\",\"1234567.891\"");
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    int result;
    const char* text;
};

TEST(ListFileFormat, TheEncodingFollowsTheByteOrderMarkOrTheBytes)
{
    const EncodingCase cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" "G\xC3\xA9ranium", ListFileDecoded, "G\xC3\xA9ranium"},
        {"UTF-8 without a mark", "G\xC3\xA9ranium", ListFileDecoded, "G\xC3\xA9ranium"},
        {"UTF-16LE with a mark", std::string("\xFF\xFEG\0\xE9\0", 6), ListFileDecoded, "G\xC3\xA9"},
        {"Windows-1252", "G\xE9ranium \x80", ListFileDecoded, "G\xC3\xA9ranium \xE2\x82\xAC"},
        {"UTF-16BE refused", std::string("\xFE\xFF\0G", 4), ListFileWrongEncoding, ""},
        {"UTF-32LE refused", std::string("\xFF\xFE\0\0G\0\0\0", 8), ListFileWrongEncoding, ""},
        {"UTF-32BE refused", std::string("\0\0\xFE\xFF\0\0\0G", 8), ListFileWrongEncoding, ""},
    };
    for (const EncodingCase& c : cases) {
        std::string text;
        EXPECT_EQ(DecodeListFileBytes(c.bytes, text), c.result) << c.name;
        if (c.result == ListFileDecoded)
            EXPECT_EQ(text, c.text) << c.name;
    }
}

}  // namespace
