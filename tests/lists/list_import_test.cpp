// The plant-list import window on the built main window, importing text and CSV files: files
// written by Python in UTF-8 with and without a mark, UTF-16LE with a mark and cp1252, a UTF-16BE
// file refused after the target list was made, a semicolon-separated spreadsheet file, the
// placeholders counted with sqlite3, the duplicate rule, an export read back row for row, the
// refusals of the window, failed lines told once, the panel refreshed for the active list, names
// and texts cleaned of what a typed field cannot hold and told once, each import's own count of
// new plants, and the progress of a long import.
#include "lists/list_export_file.h"
#include "lists/list_import_window.h"
#include "lists/list_panel.h"
#include "list_window_fixture.h"

#include "frame/menu_numbers.h"
#include "lists/lists_numbers.h"
#include "mainwindow/toolbar_statusbar.h"
#include "plants/plant_names.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/statusbar.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <QTimer>

namespace {

using liststest::ListWindowTest;
using testsupport::RunCommand;
using testsupport::ShellQuote;

// Window 8 open on the text source.
class ListImportTest : public ListWindowTest {
protected:
    void SetUp() override
    {
        ListWindowTest::SetUp();
        plants_ = PlantNames(2);
        ASSERT_EQ(plants_.size(), 2u);
        OpenImportListWindow();
        ASSERT_TRUE(runtime::IsWindow(WindowImportList));
    }
    void TearDown() override
    {
        if (runtime::IsWindow(WindowImportList))
            CloseImportListWindow();
        ListWindowTest::TearDown();
    }

    // Writes `text` with Python in `encoding` to `name` in the scratch folder; returns the path.
    std::string WriteWithPython(const std::string& name, const std::string& text, const std::string& encoding)
    {
        const std::string path = folder_ / name;
        const std::string script = "import sys\nopen(sys.argv[1], 'w', encoding=sys.argv[2], newline='')"
                                   ".write(sys.argv[3])\n";
        EXPECT_EQ(RunCommand("python3 -c " + ShellQuote(script) + " " + ShellQuote(path) + " " + ShellQuote(encoding) +
                             " " + ShellQuote(text) + " 2>&1"),
                  "");
        return path;
    }

    // Imports the file at `path` into `target` as the window does after Browse and a typed target.
    static void ImportFile(const std::string& path, const std::string& target)
    {
        runtime::SetControlText(ControlImportListFile, path);
        runtime::SetControlText(ControlImportListTarget, target);
        EnableListImportStart();
        ImportPlantList();
    }

    // The sqlite3 command line's output on the open copy with NULL shown as "-".
    static std::string NullSql(const std::string& sql)
    {
        return RunCommand("sqlite3 -nullvalue - " + ShellQuote(DatabaseFiles.PlantDataBase) + " " + ShellQuote(sql) +
                          " 2>&1");
    }

    // The entries of `list`: name and the nine details, NULL shown as "-".
    static std::string Entries(const std::string& list)
    {
        return NullSql("SELECT Name,Size,Quantity,Location,Plan_Ref,lat,lon,ele,Notes,Purchase_cost FROM "
                   "Plant_List WHERE List_Name=" + Q(list) + " ORDER BY Counter;");
    }

    std::vector<std::string> plants_;
    testsupport::ScratchFolder folder_;
};

TEST_F(ListImportTest, FilesInEachReadableEncodingImportTheirNamesAndUtf16BigEndianIsRefused)
{
    const struct {
        const char* encoding;
        const char* file;
    } cases[] = {{"utf-8-sig", "sig.csv"}, {"utf-8", "plain.csv"}, {"utf-16", "utf16.csv"}, {"cp1252", "ansi.csv"}};
    const std::string text = "Name,Location\r\n" + plants_[0] + ",\"Caf\u00e9 terrace\"\r\n";
    for (const auto& c : cases) {
        const std::string list = std::string("From ") + c.encoding;
        ImportFile(WriteWithPython(c.file, text, c.encoding), list);
        EXPECT_EQ(Entries(list), plants_[0] + "|-|-|Caf\u00e9 terrace|-|-|-|-|-|-\n") << c.encoding;
        EXPECT_EQ(runtime::GetControlText(ControlImportListStatus), "1 list entries stored") << c.encoding;
    }
    // Python's "utf-16" writes the little-endian mark on this machine; big-endian is refused, after
    // the target list was made.
    EXPECT_EQ(RunCommand("xxd -p -l 2 " + ShellQuote(folder_ / "utf16.csv")), "fffe\n");
    const std::string big = WriteWithPython("big.csv", "\ufeff" + text, "utf-16-be");
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ImportFile(big, "Big");
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text,
              "The text encoding of this file cannot be read. Please save it as UTF-8 or plain text.");
    EXPECT_EQ(Sql("SELECT (SELECT count(*) FROM Plant_List_Name WHERE List_Name='Big'), "
                  "(SELECT count(*) FROM Plant_List WHERE List_Name='Big');"),
              "1|0\n");
}

TEST_F(ListImportTest, ASemicolonSpreadsheetFileImportsItsColumnsAndUnknownNamesBecomePlaceholders)
{
    const long long plantsBefore = RecordSetCounts[RecordSetAll];
    const std::string path = WriteWithPython(
        "sheet.csv", "Name;Qty;Location;Lat;Cost\r\n" + plants_[1] + ";4;\"Bed; east\";51,4778;\r\nZelkova nova;;;;3,50\r\n;2;;;\r\n",
        "cp1252");
    ImportFile(path, "Sheet");
    EXPECT_EQ(Entries("Sheet"), plants_[1] + "|-|4|Bed; east|-|51.4778|-|-|-|-\nZelkova nova|-|-|-|-|-|-|-|-|3.5\n");
    EXPECT_EQ(Sql("SELECT Name, SortName, description, TypeID, Upd FROM Plant_Master WHERE Upd=9999 AND TypeID=12;"),
              "Zelkova nova|zelkova nova|< NEED INFORMATION >|12|9999\n");
    EXPECT_EQ(runtime::GetControlText(ControlImportListStatus), "2 list entries stored");
    EXPECT_EQ(runtime::GetControlText(ControlImportListAdded), "1 new plant records added");
    EXPECT_EQ(RecordSetCounts[RecordSetAll], plantsBefore + 1);
    EXPECT_FALSE(runtime::IsControlEnabled(ControlImportListNow));
}

TEST_F(ListImportTest, WithDuplicatesRefusedANameAlreadyListedOrRepeatedIsStoredOnce)
{
    for (int allow : {0, 1}) {
        ConfigSettings.AllowListDups = allow;
        const std::string list = allow ? "Allowed" : "Refused";
        Sql("INSERT INTO Plant_List (List_Name,Name) VALUES (" + Q(list) + "," + Q(plants_[0]) + ");");
        ImportFile(WriteWithPython("dups.txt", plants_[0] + "\n" + plants_[1] + "\n" + plants_[1] + "\n", "utf-8"), list);
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List WHERE List_Name=" + Q(list) + ";"), allow ? "4\n" : "2\n");
        EXPECT_EQ(runtime::GetControlText(ControlImportListStatus),
                  std::string(allow ? "3" : "1") + " list entries stored");
    }
}

TEST_F(ListImportTest, AnExportedListImportsBackEqualRowForRow)
{
    Sql("INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Size,Location,Plan_Ref,lat,lon,ele,Notes,"
        "Purchase_cost) VALUES "
        "('Source','Rosa ''Albertine'', climbing','x',3,'2 l \"pot\"','North wall',12,51.4778123,-0.0014,12.5,"
        "'Prune, then \"feed\"' || char(13,10) || 'in March',12345.67),"
        "('Source'," + Q(plants_[0]) + ",'x',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),"
        "('Source'," + Q(plants_[1]) + ",'x',0,'',NULL,0,0,NULL,NULL,'',0);");
    long long count = 0;
    std::string error;
    for (int csv : {1, 0}) {
        const std::string path = folder_ / (csv ? "round.csv" : "round.txt");
        ASSERT_EQ(ExportPlantListFile("Source", path, csv, count, error), ListExportWritten);
        ImportFile(path, csv ? "Back" : "Names");
    }
    const std::string sorted = "SELECT Name,Size,Quantity,Location,Plan_Ref,lat,lon,ele,Notes,"
                               "Purchase_cost FROM Plant_List WHERE List_Name=";
    EXPECT_EQ(NullSql(sorted + "'Back' ORDER BY Name;"),
              NullSql("SELECT Name,nullif(Size,''),Quantity,Location,Plan_Ref,lat,lon,ele,nullif(Notes,''),"
                  "Purchase_cost FROM Plant_List WHERE List_Name='Source' ORDER BY Name;"));
    EXPECT_EQ(Sql("SELECT Name FROM Plant_List WHERE List_Name='Names' ORDER BY Name;"),
              Sql("SELECT Name FROM Plant_List WHERE List_Name='Source' ORDER BY Name;"));
}

TEST_F(ListImportTest, AnEmptyFileAndAMissingTargetAreRefusedWithTheirMessages)
{
    const std::string empty = folder_ / "empty.csv";
    testsupport::WriteBytes(empty, "");
    const std::string names = WriteWithPython("names.txt", plants_[0] + "\n", "utf-8");
    const struct {
        std::string path, target, message;
    } cases[] = {
        {empty, "Bed", "The selected file is missing or empty!"},
        {folder_ / "missing.csv", "Bed", "The selected file is missing or empty!"},
        {names, "   ", "No Plant List name given!\r\nSelect or type the target list."},
        {names, "<new list>", "No Plant List name given!\r\nSelect or type the target list."},
    };
    for (const auto& c : cases) {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ImportFile(c.path, c.target);
        ASSERT_EQ(requesters.calls().size(), 1u) << c.path;
        EXPECT_EQ(requesters.calls()[0].text, c.message) << c.target;
    }
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List; SELECT count(*) FROM Plant_List_Name;"), "0\n0\n");
    // A target typed with blanks around it is made with them.
    ImportFile(names, " Bed ");
    EXPECT_EQ(Sql("SELECT '[' || List_Name || ']' FROM Plant_List_Name;"), "[ Bed ]\n");
}

TEST_F(ListImportTest, FailedLinesAreToldOnceWithTheirCountAndTheOthersAreStored)
{
    // A trigger refuses two of the names, as a damaged or foreign file might.
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON Plant_List WHEN NEW.Name LIKE 'Bad%' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string path = WriteWithPython("bad.txt", "Bad one\n" + plants_[0] + "\nBad two\n", "utf-8");
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ImportFile(path, "Bed");
    Sql("DROP TRIGGER refuse;");
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_NE(requesters.calls()[0].text.find("could not be stored. Entries not stored: 2"), std::string::npos);
    EXPECT_EQ(Sql("SELECT Name FROM Plant_List;"), plants_[0] + "\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_Master WHERE Name LIKE 'Bad%';"), "0\n");
    EXPECT_EQ(runtime::GetControlText(ControlImportListStatus), "1 list entries stored");
}

TEST_F(ListImportTest, ImportingIntoTheActiveListRefreshesItsPanel)
{
    CloseImportListWindow();
    MakeActiveList("Active");
    ASSERT_TRUE(IsListPanelShown());
    OpenImportListWindow();
    ASSERT_GE(runtime::FindControlItem(ControlImportListTarget, "Active"), 1);
    ImportFile(WriteWithPython("two.txt", "Name\r\n" + plants_[0] + "\r\n" + plants_[1] + "\r\n", "utf-8"), "Active");
    EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 2);
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 2);
}

TEST_F(ListImportTest, EachImportShowsItsOwnCountOfNewPlantRecords)
{
    ImportFile(WriteWithPython("new.txt", "Zelkova nova\n", "utf-8"), "Bed");
    EXPECT_EQ(runtime::GetControlText(ControlImportListAdded), "1 new plant records added");
    ImportFile(WriteWithPython("known.txt", plants_[0] + "\n", "utf-8"), "Bed");
    EXPECT_EQ(runtime::GetControlText(ControlImportListStatus), "1 list entries stored");
    EXPECT_EQ(runtime::GetControlText(ControlImportListAdded), "");
}

TEST_F(ListImportTest, NamesAndNotesAreStoredAsTypedFieldsCouldHoldThemAndTheChangesAreToldOnce)
{
    using namespace std::string_literals;
    // The first plant's name with a byte-order mark after its first letter; a name of a million
    // letters; a name with a NUL and a bell; a name of control characters alone; a note with a NUL.
    const std::string marked = plants_[0].substr(0, 1) + "\xEF\xBB\xBF" + plants_[0].substr(1);
    const std::string path = folder_ / "dirty.csv";
    testsupport::WriteBytes(path, "Name,Notes\r\n"s + marked + ",\"a\0b\"\r\n"s + std::string(1000000, 'Q') +
                                      ",\r\nBell\0o\x07na nova,\r\n\x07\x1B,\r\n"s + plants_[1] + ",clean\r\n"s);
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ImportFile(path, "Bed");
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text,
              "Some lines of the file held characters that a plant name or text cannot hold, or a name longer than "
              "the name field. Lines read with those characters removed or the name shortened: 3\r\n"
              "Lines left out because their name held no character that a name can hold: 1");
    EXPECT_EQ(Sql("SELECT Name, length(CAST(Name AS BLOB)), hex(Notes) FROM Plant_List ORDER BY Counter;"),
              plants_[0] + "|" + std::to_string(plants_[0].size()) + "|6162\n" + std::string(PlantNameMaxLength, 'Q') +
                  "|70|\nBellona nova|12|\n" + plants_[1] + "|" + std::to_string(plants_[1].size()) + "|636C65616E\n");
    EXPECT_EQ(Sql("SELECT Name FROM Plant_Master WHERE Upd=9999 AND TypeID=12 ORDER BY Name;"),
              "Bellona nova\n" + std::string(PlantNameMaxLength, 'Q') + "\n");
    EXPECT_EQ(runtime::GetControlText(ControlImportListAdded), "2 new plant records added");
}

TEST_F(ListImportTest, ALongImportShowsItsProgressInTheStatusBarAsItGoes)
{
    ConfigSettings.AllowListDups = 1;
    constexpr int Lines = 60000;
    std::string text = "Name\r\n";
    for (int line = 0; line < Lines; ++line)
        text += plants_[line % 2] + "\r\n";
    const std::string path = folder_ / "long.txt";
    testsupport::WriteBytes(path, text);
    // A timer of no interval runs whenever the import lets the window paint; it notes each text
    // that the status bar's message field shows meanwhile.
    std::vector<std::string> shown;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&shown] {
        const std::string now = runtime::GetStatusBarFieldText(StatusBarMain, StatusFieldMessage);
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
    });
    watcher.start();
    ImportFile(path, "Long");
    watcher.stop();
    ConfigSettings.AllowListDups = 0;
    EXPECT_EQ(runtime::GetControlText(ControlImportListStatus), "60000 list entries stored");
    EXPECT_EQ(runtime::GetStatusBarFieldText(StatusBarMain, StatusFieldMessage), "");
    std::vector<long long> counts;
    const std::string head = "List entries imported: ";
    const std::string tail = " / " + std::to_string(Lines);
    for (const std::string& text : shown)
        if (text.rfind(head, 0) == 0 && text.size() > head.size() + tail.size() &&
            text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
            counts.push_back(std::stoll(text.substr(head.size(), text.size() - head.size() - tail.size())));
    ASSERT_GE(counts.size(), 10u) << "progress texts seen: " << shown.size();
    EXPECT_EQ(counts.front(), 0);
    for (size_t i = 1; i < counts.size(); ++i)
        EXPECT_GT(counts[i], counts[i - 1]);
    EXPECT_LE(counts.back(), Lines);
}

}  // namespace
