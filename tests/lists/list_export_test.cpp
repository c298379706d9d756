// The plant-list export window on the built main window: the CSV form read back by Python's csv
// module, the bytes of the file (byte-order mark, CR LF), the simple form, the extension added
// by Browse, and the refusals: one of the program's own files however its path is spelt, a file
// that cannot be written and a failed query, each leaving no file behind.
#include "lists/list_export_window.h"
#include "lists/list_panel.h"
#include "list_window_fixture.h"

#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <filesystem>

namespace {

using liststest::ListWindowTest;
using testsupport::ReadBytes;
using testsupport::RunCommand;
using testsupport::ShellQuote;

// A list "Border" of three entries (one duplicated, one without a plant record) with every kind
// of detail, made active with its panel shown and window 5 open.
class ListExportTest : public ListWindowTest {
protected:
    void SetUp() override
    {
        ListWindowTest::SetUp();
        MakeActiveList("Border");
        Sql("INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Size,Location,Plan_Ref,lat,lon,ele,Notes,"
            "Purchase_cost) VALUES "
            "('Border','Rosa ''Albertine'', climbing','rosa albertine',3,'2 l pot','North wall',12,51.4778,"
            "-0.0014,12.5,'Prune, then \"feed\"' || char(13,10) || 'in March',12.5),"
            "('Border','Acer palmatum','acer palmatum',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),"
            "('Border','Acer palmatum','acer palmatum',1,'',NULL,NULL,1.23456789,NULL,NULL,NULL,0.125),"
            "('Other','Buxus','buxus',1,'',NULL,NULL,NULL,NULL,NULL,NULL,NULL);");
        ShowListPanel();
        OpenExportListWindow();
        ASSERT_TRUE(runtime::IsWindow(WindowExportList));
    }
    void TearDown() override
    {
        if (runtime::IsWindow(WindowExportList))
            CloseExportListWindow();
        ListWindowTest::TearDown();
    }

    // Chooses the form and types `path` into the output field, as after Browse.
    static void ChooseFormAndFile(int csv, const std::string& path)
    {
        runtime::SetControlState(csv ? ControlExportListCSV : ControlExportListSimple, 1);
        runtime::SetControlText(ControlExportListFile, path);
        ResetExportListStatus();
    }

    testsupport::ScratchFolder folder_;
};

// The rows of a CSV file as Python's csv module reads it with encoding 'utf-8-sig': one line per
// row, fields joined by " | " with line breaks shown as "\n", each line led by the field count.
std::string PythonCsvRows(const std::string& path)
{
    const std::string script =
        "import csv,sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
        "    for row in csv.reader(f):\n"
        "        print(str(len(row)) + ': ' + ' | '.join(v.replace('\\r\\n', '\\\\n') for v in row))\n";
    return RunCommand("python3 -c " + ShellQuote(script) + " " + ShellQuote(path) + " 2>&1");
}

TEST_F(ListExportTest, TheCsvFormReadsBackInPythonWithTenFieldsAndTheStoredValues)
{
    const std::string path = folder_ / "border.csv";
    ChooseFormAndFile(1, path);
    ExportListToTextFile();
    EXPECT_EQ(PythonCsvRows(path),
              "10: Name | Size | Qty | Location | Plan Ref | Lat | Lon | Ele | Notes | Cost\n"
              "10: Acer palmatum |  |  |  |  |  |  |  |  | \n"
              "10: Acer palmatum |  | 1 |  |  | 1.23456789 |  |  |  | 0.125\n"
              "10: Rosa 'Albertine', climbing | 2 l pot | 3 | North wall | 12 | 51.477800 | -0.001400 | 12.500000 | "
              "Prune, then \"feed\"\\nin March | 12.50\n");
    EXPECT_FALSE(runtime::IsControlHidden(ControlExportListDone));
    EXPECT_EQ(runtime::GetControlText(ControlExportListStatus), "3 plants exported");
    EXPECT_FALSE(runtime::IsControlEnabled(ControlExportListNow));
    // The file begins with the UTF-8 byte-order mark and every line, the last too, ends in CR LF.
    EXPECT_EQ(RunCommand("xxd -p -l 3 " + ShellQuote(path)), "efbbbf\n");
    const std::string bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    size_t bareLineFeeds = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        bareLineFeeds += bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
    EXPECT_EQ(bareLineFeeds, 0u);
}

TEST_F(ListExportTest, TheSimpleFormHoldsTheHeaderAndTheNamesInNameOrder)
{
    const std::string path = folder_ / "border.txt";
    ChooseFormAndFile(0, path);
    ExportListToTextFile();
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBFName\r\nAcer palmatum\r\nAcer palmatum\r\n\"Rosa 'Albertine', climbing\"\r\n");
    // A choice of form enables a further export; an empty list gives the header alone.
    ResetExportListStatus();
    EXPECT_TRUE(runtime::IsControlEnabled(ControlExportListNow));
    Sql("DELETE FROM Plant_List WHERE List_Name='Border';");
    ExportListToTextFile();
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBFName\r\n");
    EXPECT_EQ(runtime::GetControlText(ControlExportListStatus), "0 plants exported");
}

TEST_F(ListExportTest, BrowseAddsTheExtensionOfTheChosenFilterUnlessTheNameEndsInIt)
{
    const struct {
        int csv;
        const char* chosen;
        const char* expected;
    } cases[] = {
        {0, "plants", "plants.txt"},       {0, "plants.txt", "plants.txt"}, {0, "plants.TXT", "plants.TXT.txt"},
        {1, "plants", "plants.csv"},       {1, "plants.csv", "plants.csv"}, {1, "plants.txt", "plants.txt.csv"},
    };
    for (const auto& c : cases) {
        runtime::SetControlState(c.csv ? ControlExportListCSV : ControlExportListSimple, 1);
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(folder_ / c.chosen);
        ChooseExportListFile();
        EXPECT_EQ(runtime::GetControlText(ControlExportListFile), folder_ / c.expected) << c.chosen;
        EXPECT_TRUE(runtime::IsControlEnabled(ControlExportListNow));
    }
}

TEST_F(ListExportTest, TheProgramsOwnFilesAreRefusedHoweverThePathIsSpelt)
{
    const std::string database = DatabaseFiles.PlantDataBase;
    const std::string before = ReadBytes(database);
    const std::filesystem::path real(database);
    const std::string link = folder_ / "link.csv";
    std::filesystem::create_symlink(real, link);
    const std::string spellings[] = {database, real.parent_path().string() + "/./" + real.filename().string(), link};
    for (const std::string& path : spellings) {
        ChooseFormAndFile(1, path);
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ExportListToTextFile();
        ASSERT_EQ(requesters.calls().size(), 1u) << path;
        EXPECT_EQ(requesters.calls()[0].text, "This is a Florivane system file. You cannot overwrite it!");
        EXPECT_TRUE(runtime::IsControlHidden(ControlExportListDone));
    }
    EXPECT_EQ(ReadBytes(database), before);
    // Browse refuses it too and keeps the field's text.
    ChooseFormAndFile(1, folder_ / "kept.csv");
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(link);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ChooseExportListFile();
    EXPECT_EQ(runtime::GetControlText(ControlExportListFile), folder_ / "kept.csv");
}

TEST_F(ListExportTest, AFileThatCannotBeWrittenOrAFailedQueryIsToldAndLeavesNoFile)
{
    const std::string unwritable = folder_ / "missing-folder/border.csv";
    ChooseFormAndFile(1, unwritable);
    {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ExportListToTextFile();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_NE(requesters.calls()[0].text.find(unwritable), std::string::npos);
    }
    EXPECT_TRUE(runtime::IsControlHidden(ControlExportListDone));
    const std::string path = folder_ / "border.csv";
    ChooseFormAndFile(1, path);
    Sql("ALTER TABLE Plant_List RENAME TO Plant_List_Gone;");
    {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ExportListToTextFile();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_NE(requesters.calls()[0].text.find("Plant_List"), std::string::npos);
    }
    Sql("ALTER TABLE Plant_List_Gone RENAME TO Plant_List;");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(unwritable));
    EXPECT_TRUE(runtime::IsControlHidden(ControlExportListDone));
}

}  // namespace

namespace {

// Names that each need quoting in a CSV field for one reason, read back by Python's csv module.
struct QuotedName {
    const char* reason;
    const char* name;
};

const QuotedName kQuotedNames[] = {
    {"a quote alone", "\"Quote alone"},
    {"a comma alone", "Comma , alone"},
    {"a carriage return", "Carriage\rreturn"},
    {"a line feed", "Line\nfeed"},
    {"a leading blank", " Leading blank"},
};

// `text` as lower-case hex digits, two a byte.
std::string Hex(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

TEST_F(ListExportTest, NamesThatNeedQuotingComeBackExactlyInBothForms)
{
    Sql("DELETE FROM Plant_List WHERE List_Name = 'Border';");
    for (const QuotedName& q : kQuotedNames)
        Sql("INSERT INTO Plant_List (List_Name,Name,SortName) VALUES ('Border', CAST(X'" + Hex(q.name) + "' AS TEXT), 'x');");
    for (int csv : {1, 0}) {
        const std::string path = folder_ / (csv ? "quoted.csv" : "quoted.txt");
        ChooseFormAndFile(csv, path);
        ExportListToTextFile();
        // The first field of every row after the header, as hex of its UTF-8 bytes, one a line.
        const std::string script =
            "import csv,sys\n"
            "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
            "    for row in list(csv.reader(f))[1:]:\n"
            "        print(row[0].encode().hex())\n";
        const std::string rows = RunCommand("python3 -c " + ShellQuote(script) + " " + ShellQuote(path) + " 2>&1");
        for (const QuotedName& q : kQuotedNames)
            EXPECT_NE(rows.find(Hex(q.name) + "\n"), std::string::npos)
                << q.reason << (csv ? " (CSV form)" : " (simple form)") << "\n" << rows;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), static_cast<long>(std::size(kQuotedNames))) << rows;
    }
}

}  // namespace
