// The plant-list file format on its own: the field reader (quotes, doubled quotes, line breaks
// inside quotes, an unclosed quote), the reading of whole files with and without a header, the
// conversions of the values, names and texts read as typed fields could hold them, the CSV line
// of an entry with missing and very small values, and the inputs that once broke the reading.
#include "lists/list_file_format.h"

#include "../fuzz/list_file_checks.h"
#include "plants/plant_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// One line of CSV text and what reading it field by field must give. Both the field values and the
// stopping place are fixed, so a reader that returns the right fields but leaves part of a line
// end behind still fails.
struct FieldCase {
    const char* name;
    const char* text;
    const char* fields;  // the fields of the first line joined by "|"
    // A byte offset into `text`, equal to the text's length when nothing follows the line. In
    // "a,b,c\nx" the line feed is byte 5, so the next line begins at 6; with "\r\n" both bytes are
    // passed over.
    size_t next;         // where the next line begins
};

// The unclosed quote keeps the comma in its field but gives up at the line feed, byte 12, so the
// next line begins at 13 and is not swallowed. The closed quote in "one\r\ntwo" carries the field
// over its line break instead.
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
        // The reader moves `position` on and sets `lineEnded`, which is what ends this loop. The
        // bar depends on `first` and not on `joined` being empty, since leading fields may be
        // empty: ",,\n" has three empty fields and must give "||".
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
    // An empty text stays empty here and only a missing one becomes "-", so the two can be told
    // apart in the expected strings.
    const auto t = [](const std::optional<std::string>& v) { return v ? *v : std::string("-"); };
    const auto i = [](const std::optional<long long>& v) { return v ? std::to_string(*v) : std::string("-"); };
    const auto d = [](const std::optional<double>& v) {
        if (!v)
            return std::string("-");
        char buffer[40];
        // Ten significant digits without trailing zeros: "51.477800" in a file shows as 51.4778
        // and "0.00" as 0. The longest result, with sign and exponent, fits the buffer easily.
        std::snprintf(buffer, sizeof buffer, "%.10g", *v);
        return std::string(buffer);
    };
    std::string out;
    // `entries` is a data member, so the loop's reference to it keeps a temporary result alive
    // until the loop ends. Taking it through a function call on the temporary could leave the
    // reference dangling.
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

// Values are matched to columns by position. In "Buxus,red,2" the 2 falls under the empty column
// name, so the quantity stays NULL. "Acer,3.5,x,1,5" gives quantity 3, no plan reference and
// latitude 1, and the 5 lies beyond the last column. Nine places after the name are used and empty
// column names take them up too, so a Qty behind that many is not read.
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
    {"unknown and empty column names keep their places", "Name,Colour,,Qty\nAcer,red,x,2\nBuxus,red,2\n",
     "Acer[-,2,-,-,-,-,-,-,-]\nBuxus[-,-,-,-,-,-,-,-,-]\n"},
    {"an empty column name before the quantity", "Name,,Qty\nAcer griseum,ignored,7\n",
     "Acer griseum[-,7,-,-,-,-,-,-,-]\n"},
    {"an empty column name before two others", "Name,,Qty,Notes\nAcer griseum,ignored,7,n\n",
     "Acer griseum[-,7,-,-,-,-,-,n,-]\n"},
    {"empty column names count among the nine", "Name,,,,,,,,,,Qty\nAcer,,,,,,,,,,7\n", "Acer[-,-,-,-,-,-,-,-,-]\n"},
    {"a line without a name is skipped", "Name,Qty\n,4\nAcer,1\n", "Acer[-,1,-,-,-,-,-,-,-]\n"},
    {"notes over two lines", "Name,Notes\n\"Acer, red\",\"one\r\ntwo\"\nBuxus,\n",
     "Acer, red[-,-,-,-,-,-,-,one\r\ntwo,-]\nBuxus[-,-,-,-,-,-,-,-,-]\n"},
};

TEST(ListFileFormat, FilesAreReadWithTheirHeaderSeparatorAndConversions)
{
    for (const FileCase& c : kFiles)
        EXPECT_EQ(Entries(c.text), c.entries) << c.name;
    // A bare empty name and a quoted empty one count alike; the header line is not counted.
    EXPECT_EQ(ReadListFileText("Name,Qty\n,4\n\"\",2\nAcer,1\n").skippedWithoutName, 2);
}

struct NameCase {
    const char* name;
    // A std::string because one case holds a NUL, where a plain C string would end. The test puts
    // this text between quotes without doubling any, so a case must not contain a plain double
    // quote.
    std::string field;     // the name field as the file holds it
    std::string expected;  // the name read ("" when the line is left out)
    // Stays 0 for a change that is only a matter of spelling, such as a doubled blank or a curly
    // quote, and for a line that is left out, which has its own count.
    int cleaned;           // 1 when the reading counts the line as changed
};

TEST(ListFileFormat, NamesAreReadAsATypedNameCouldHoldThem)
{
    // The limit counts characters, not bytes: with a limit of 70, 68 letters and two two-byte
    // letters make 72 bytes and stay whole. Trimming comes after the cut: 69 letters and " bc" are
    // cut behind the blank, which then goes too, leaving 69.
    const NameCase cases[] = {
        {"a byte-order mark inside", "Z\xEF\xBB\xBFinnia elegans", "Zinnia elegans", 1},
        {"a tab", "Acer\tgriseum", "Acer griseum", 1},
        {"bell and escape", "\aAcer griseum\x1B", "Acer griseum", 1},
        {"a NUL", std::string("Acer\0 griseum", 13), "Acer griseum", 1},
        {"a zero-width space and a direction mark", "Acer\xE2\x80\x8B griseum\xE2\x80\x8E", "Acer griseum", 1},
        {"a C1 control", "Acer\xC2\x85griseum", "Acer griseum", 1},
        {"a byte that is not UTF-8", "Acer \xFF", "Acer \xEF\xBF\xBD", 1},
        {"a long name is cut to the name field", std::string(1000000, 'a'), std::string(PlantNameMaxLength, 'a'), 1},
        {"a cut leaves no blank at the end", std::string(PlantNameMaxLength - 1, 'a') + " bc",
         std::string(PlantNameMaxLength - 1, 'a'), 1},
        {"seventy characters stay", std::string(PlantNameMaxLength - 2, 'a') + "\xC3\xA9\xC3\xA9",
         std::string(PlantNameMaxLength - 2, 'a') + "\xC3\xA9\xC3\xA9", 0},
        {"the spelling rules of a typed name are no change", "Rosa  \xE2\x80\x9CPeace\xE2\x80\x9D", "Rosa 'Peace'", 0},
        {"an old curly quote is an apostrophe", "Rosa \xC2\x92Peace\xC2\x92", "Rosa 'Peace'", 0},
        {"a hybrid sign alone keeps no blank", "\xC3\x97", "x", 0},
        {"hybrid signs in a row are all spelt x", "Acer \xC3\x97 \xC3\x97 \xC3\x97 griseum", "Acer x x x griseum", 0},
        {"nothing but control characters", "\a\x1B\xEF\xBB\xBF", "", 0},
    };
    for (const NameCase& c : cases) {
        // The Buxus line shows that reading goes on properly after the field under test, and it
        // leaves one entry to look at when the first line is dropped.
        const ListFileContents contents = ReadListFileText("Name,Qty\n\"" + c.field + "\",2\nBuxus,1\n");
        // The checks below index the first entry, so an empty result has to end the test here.
        ASSERT_FALSE(contents.entries.empty()) << c.name;
        const int leftOut = c.expected.empty();
        EXPECT_EQ(contents.entries.size(), leftOut ? 1u : 2u) << c.name;
        EXPECT_EQ(contents.entries[0].name, leftOut ? "Buxus" : c.expected) << c.name;
        if (!leftOut)
            EXPECT_EQ(contents.entries[0].quantity, 2) << c.name;
        EXPECT_EQ(contents.linesCleaned, c.cleaned) << c.name;
        EXPECT_EQ(contents.linesLeftOut, leftOut) << c.name;
        // A line gets one log entry when it was changed or left out, and none for mere spelling
        // changes.
        EXPECT_EQ(contents.cleaningLog.size(), static_cast<size_t>(c.cleaned + leftOut)) << c.name;
    }
}

TEST(ListFileFormat, TextsLoseControlCharactersAndTheNotesKeepTheirLineBreaks)
{
    using namespace std::string_literals;
    // The `s` suffix applies to the three joined literals and keeps their full length; without it
    // the text would end at the NUL in the first note.
    const std::string text = "Name,Size,Location,Notes\r\n"
                             "Acer,\"2\tl\x07\",\"Bed\r\n1\",\"one\r\n\ttwo\0\x1B\xEF\xBB\xBF\"\r\n"
                             "Buxus,\"\x07\",,\"plain\"\r\n"s;
    const ListFileContents contents = ReadListFileText(text);
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[0].size, "2 l");
    // The carriage return and the line feed each become a blank, hence two of them.
    EXPECT_EQ(contents.entries[0].location, "Bed  1");
    EXPECT_EQ(contents.entries[0].notes, "one\r\n\ttwo");
    // A text with nothing left after cleaning is stored as missing, not as an empty text.
    EXPECT_EQ(contents.entries[1].size, std::nullopt);
    EXPECT_EQ(contents.entries[1].notes, "plain");
    EXPECT_EQ(contents.linesCleaned, 2);
    EXPECT_EQ(contents.cleaningLog, (std::vector<std::string>{"line 2: read as Acer", "line 5: read as Buxus"}));
    // Numbers are read once the characters that a number field cannot hold are out.
    const ListFileContents numbers = ReadListFileText("Name,Qty,Plan Ref,Cost\nAcer,1\0" "2,\"\x1B" "7\",\"3.5\xEF\xBB\xBF\"\n"s);
    // The literals above are split because "\0" followed directly by 2, or "\x1B" by 7, would be
    // read as one longer escape.
    ASSERT_EQ(numbers.entries.size(), 1u);
    EXPECT_EQ(numbers.entries[0].quantity, 12);
    EXPECT_EQ(numbers.entries[0].planRef, 7);
    EXPECT_EQ(numbers.entries[0].cost, 3.5);
    // Three fields were changed, but they are on one line, and lines are what is counted.
    EXPECT_EQ(numbers.linesCleaned, 1);
}

TEST(ListFileFormat, NumbersTooSmallForTheirDecimalsAreWrittenSoThatTheyReadBack)
{
    ListEntryValues entry;
    entry.name = "Acer";
    entry.cost = 0.000005;
    // Six decimals would turn this into 0.000000, which reads back as zero.
    entry.lat = 1.0e-9;
    entry.ele = -1.0e20;
    const std::string line = FormatListCsvLine(entry);
    // The search starts behind the name because "Acer" itself holds an e; one found later would be
    // an exponent.
    EXPECT_EQ(line.find_first_of("eE", entry.name.size()), std::string::npos) << line;
    // The header is needed: without it only the names are read and the rest of each line is
    // ignored. The formatted line carries no line end of its own.
    const ListFileContents contents = ReadListFileText(std::string(ListCsvHeader) + "\r\n" + line + "\r\n");
    ASSERT_EQ(contents.entries.size(), 1u);
    // Compared exactly, without a tolerance, so the written digits must give back the same double.
    EXPECT_EQ(contents.entries[0].cost, entry.cost);
    EXPECT_EQ(contents.entries[0].lat, entry.lat);
    EXPECT_EQ(contents.entries[0].ele, entry.ele);
}

TEST(ListFileFormat, InputsThatOnceBrokeTheReadingAreReadByItsRules)
{
    const std::filesystem::path folder = std::filesystem::path(TEST_SOURCE_DIR) / "lists" / "regressions";
    // Iterating over a folder that does not exist would throw, so the test stops here with a plain
    // failure.
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().filename() == "README.md")
            continue;
        // Binary mode keeps line ends and control bytes as they are in the file.
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string text;
        // The decoded text is checked when there is one, and the raw bytes are checked in either
        // case, so a file whose encoding is refused still exercises the reader.
        if (DecodeListFileBytes(bytes, text) == ListFileDecoded)
            EXPECT_EQ(listfilechecks::CheckListFileReading(text), "") << file.path().filename();
        EXPECT_EQ(listfilechecks::CheckListFileReading(bytes), "") << file.path().filename();
        ++files;
    }
    // Without this the test would pass on a folder that holds nothing but its README.md.
    EXPECT_GT(files, 0);
}

TEST(ListFileFormat, ACsvLineQuotesTheNameWhenNeededAndLeavesMissingValuesEmpty)
{
    ListEntryValues entry;
    entry.name = "Rosa \"Albertine\", climbing";
    // The nine commas stand for the nine missing values, so every column keeps its place.
    EXPECT_EQ(FormatListCsvLine(entry), "\"Rosa \"\"Albertine\"\", climbing\",,,,,,,,,");
    entry.name = "Acer";
    entry.quantity = 0;
    entry.lat = 0;
    entry.cost = 1234567.891;
    // An empty text is written as a pair of quotes, while a missing one leaves nothing between the
    // commas.
    entry.notes = "";
    EXPECT_EQ(FormatListCsvLine(entry), "Acer,,0,,,\"0.000000\",,,\"\",\"1234567.891\"");
}

struct EncodingCase {
    const char* name;
    // A std::string with an explicit length where needed, because UTF-16 and UTF-32 text holds NUL
    // bytes.
    std::string bytes;
    int result;
    const char* text;
};

TEST(ListFileFormat, TheEncodingFollowsTheByteOrderMarkOrTheBytes)
{
    // The UTF-32LE mark begins with the same two bytes, FF FE, as the UTF-16LE one, so the two
    // zero bytes after them must be taken into account before the text is accepted as UTF-16. In
    // the Windows-1252 case E9 followed by "r" is not valid UTF-8, so the bytes are read as that
    // code page and 80 becomes the euro sign.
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
        // For a refused encoding only the result code is fixed; what `text` then holds is left
        // open.
        if (c.result == ListFileDecoded)
            EXPECT_EQ(text, c.text) << c.name;
    }
}

}  // namespace
