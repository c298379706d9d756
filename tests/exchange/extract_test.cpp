// The extract: its file checked with the sqlite3 command line (from a copy with the SQLite header
// put back): integrity, tables, counts equal to the total shown, missing numbers kept missing,
// ids kept, picture bytes copied whole, whole-list journal rows kept; the plants of a list; the
// output file choice and the refusal of the program's own files; a file that cannot be made; a row
// that cannot be written; a picture library kept in a file of its own; a round trip through the
// import into a fresh database; an extract that fills the disk and one killed mid-way, each in a
// process of its own, leave nothing under the chosen name; the file written with one statement
// per table the same as the one written row by row.
#include "import_fixture.h"
#include "sql_output.h"

#include "database/database_connections.h"
#include "exchange/exchange_numbers.h"
#include "exchange/extract_driver.h"
#include "exchange/extract_window.h"
#include "exchange/import_driver.h"
#include "exchange/import_rules.h"
#include "exchange/picture_tables.h"
#include "database/database_schema.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/main_window_startup.h"
#include "support/sample_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace importtest {
namespace {

// The own database: lookup rows (one deleted, names with blanks, missing numbers), plants the
// user changed and one of a release, references, pictures in libraries 1 and 3, lists and the
// three journals.
const char* const kOwnRows =
    "INSERT INTO Leaf VALUES (1,'  Ovate ','leaf note','2024-01-01 00:00:00',30,' ovate ');"
    "INSERT INTO Leaf VALUES (2,'Gone','','',-1,'gone');"
    "INSERT INTO OriginArea VALUES (1,'Europe',NULL,NULL,'','2024-01-01 00:00:00',30,'europe');"
    "INSERT INTO OriginArea VALUES (2,'France',1,NULL,'','2024-01-01 00:00:00',30,'france');"
    "INSERT INTO Plant_Family VALUES (1,'Rosaceae',NULL,'','2024-01-01 00:00:00',30,'rosaceae');"
    "INSERT INTO Plant_Family VALUES (2,'Sapindaceae',7,'','2024-01-01 00:00:00',9999,'sapindaceae');"
    "INSERT INTO Plant_Type VALUES (1,'Shrub','','2024-01-01 00:00:00',30,'shrub');"
    "INSERT INTO Shape VALUES (1,'Upright','','2024-01-01 00:00:00',30,'upright');"
    "INSERT INTO Colour (colour,colour_code,screen_code1,screen_code2,screen_code3,colour_note,[When],Upd) VALUES "
    "('Red ',3,NULL,NULL,NULL,'','2024-01-01 00:00:00',30),('Blue',4,1,2,3,'','2024-01-01 00:00:00',30);"
    "INSERT INTO Plant_Master (Upd,[When],Name,SortName,FamilyID,TypeID,height,evergreen,description) VALUES "
    "(9999,'2024-05-01 10:00:00','Rosa canina','rosa canina',1,1,2.123456789012345,1,'own rose'),"
    "(31,'2024-02-01 10:00:00','Malus domestica','malus domestica',1,NULL,6.5,0,'release apple'),"
    "(9999,'2024-05-02 10:00:00','Acer campestre','acer campestre',NULL,NULL,NULL,0,'own maple');"
    "INSERT INTO Reference (Counter,Name,RefType,Target,Comment,Upd,[When]) VALUES "
    "(21,'Rosa canina',3,'http://example.invalid/rosa','release link',31,'2024-01-01 00:00:00'),"
    "(22,'Malus domestica',4,'Fruit book','my note',9999,'2024-05-01 00:00:00'),"
    "(23,'Malus domestica',3,'http://example.invalid/malus','release link',31,'2024-01-01 00:00:00');"
    "INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When]) VALUES "
    "(5,'Rosa canina',40,30,3,'hip.jpg','size says 3','','',31,'2024-01-01 00:00:00'),"
    "(6,'Malus domestica',40,30,4,'apple.jpg','','','',31,'2024-01-01 00:00:00'),"
    "(7,'Malus domestica',40,30,4,'mine.jpg','my picture','','',9999,'2024-05-01 00:00:00');"
    "INSERT INTO PicBlob1 VALUES (5,X'FFD8000000FF00D9'),(6,X'FFD8FFD9'),(7,X'FFD81234FFD9');"
    "INSERT INTO PictureLib3 (Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When]) VALUES "
    "(2,'Acer campestre',40,30,1000,'/srv/pictures/acer.jpg','link','','',9999,'2024-05-01 00:00:00');"
    "INSERT INTO Plant_List_Name VALUES ('Border','front border','2024-03-01 00:00:00');"
    "INSERT INTO Plant_List (Counter,List_Name,Name,SortName,Quantity,lat,Purchase_cost,[When]) VALUES "
    "(10,'Border','Malus domestica','malus domestica',2,51.123456789,1.25,'2024-03-01 00:00:00'),"
    "(11,'Border','Malus domestica','malus domestica',1,NULL,NULL,'2024-03-01 00:00:00'),"
    "(12,'Border','Rosa canina','rosa canina',NULL,NULL,NULL,'2024-03-01 00:00:00'),"
    "(13,'No name row','Acer campestre','acer campestre',1,NULL,NULL,'2024-03-01 00:00:00');"
    "INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) VALUES ('Old plant',9999,'2023-01-01 00:00:00',"
    "'2024-01-02 00:00:00');"
    "INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) VALUES (4,1,'Rosa canina',31,"
    "'2023-01-01 00:00:00','2024-01-02 00:00:00');"
    "INSERT INTO List_Deletes (Counter,List_Name,Name,orig_when,del_when) VALUES "
    "(6666,'Gone list','>>>ALL<<<','','2024-01-03 00:00:00'),"
    "(9,'Border','Acer campestre','2023-01-01 00:00:00','2024-01-04 00:00:00');"
    "INSERT INTO Plant_Master (Upd,[When],Name,SortName) VALUES (31,'2024-02-01 10:00:00','Betula pendula',"
    "'betula pendula');"
    "UPDATE Control SET Current_PlantName = 'Betula pendula';";

// Values that the extract must write as their kinds say, not as they are stored: blanks and tabs
// around lookup names, text and fractions in number columns, missing flags and texts, a blob in a
// text column.
const char* const kOddValues =
    "INSERT INTO Colour (colour,colour_code,screen_code1,screen_code2,screen_code3,colour_note,[When],Upd) VALUES "
    "(char(9)||' Green '||char(9),5,2.75,'12abc','x',NULL,NULL,'31x');"
    "INSERT INTO Plant_Master (Upd,[When],Name,SortName,FamilyID,height,width,evergreen,Common_name,description) "
    "VALUES (9999,NULL,'Odd values','odd values',2.9,'1.5m',3,'1x',NULL,X'41420043');"
    "INSERT INTO Plant_List (Counter,List_Name,Name,SortName,Quantity,lat,Notes,[When]) VALUES "
    "(14,'Border','Odd values','odd values',2.5,'51.5x',X'00FF',NULL);"
    "INSERT INTO Reference (Counter,Name,RefType,Target,Comment,Upd,[When]) VALUES "
    "(24,'Odd values',NULL,NULL,7.25,'9999',NULL);";

class Extract : public ::testing::Test {
protected:
    std::string own() const { return folder_.file("own.gvb2"); }
    std::string output() const { return folder_.file("extract.gvb2"); }

    // Makes the own file, opens it as the main database, builds the main window and opens the
    // extract window.
    void StartProgram(const std::string& rows = kOwnRows)
    {
        MakeMainFile(own(), 30, rows);
        testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>();
        DatabaseFiles.PlantDataBase = own();
        ASSERT_EQ(OpenMainDatabase(), 1);
        ReadControlRecord();
        BuildMainWindow();
        OpenExtractWindow();
        ASSERT_EQ(runtime::IsWindow(WindowExtract), 1);
    }

    // The program on the own rows with the odd values added.
    void StartOnOddValues() { StartProgram(std::string(kOwnRows) + kOddValues); }

    // The program on a copy of the sample database whose every third plant, reference and
    // picture the user changed.
    void StartOnSample()
    {
        std::filesystem::copy_file(testsupport::SampleDatabaseFile(), own(),
                                   std::filesystem::copy_options::overwrite_existing);
        testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>();
        DatabaseFiles.PlantDataBase = own();
        ASSERT_EQ(OpenMainDatabase(), 1);
        ASSERT_EQ(RunDatabaseUpdate(DbMain, "UPDATE Plant_Master SET Upd = 9999 WHERE rowid % 3 = 0;"
                                            "UPDATE Reference SET Upd = 9999 WHERE rowid % 3 = 1;"
                                            "UPDATE PictureLib1 SET Upd = 9999 WHERE rowid % 3 = 1;"),
                  1);
        ReadControlRecord();
        BuildMainWindow();
        OpenExtractWindow();
        ASSERT_EQ(runtime::IsWindow(WindowExtract), 1);
    }

    // Types `path` into the output field and presses Start.
    void Start(const std::string& path)
    {
        runtime::SetControlText(ControlExtractFilePath, path);
        RunExtract();
    }

    // A copy of the stamped file `path` with the SQLite header put back, for the sqlite3 tool.
    std::string Unstamped(const std::string& path) const
    {
        const std::string copy = path + ".plain";
        testsupport::RunCommand("cp " + testsupport::ShellQuote(path) + " " + testsupport::ShellQuote(copy) +
                                " && printf 'SQLite format 3' | dd of=" + testsupport::ShellQuote(copy) +
                                " bs=1 count=15 conv=notrunc 2>/dev/null");
        return copy;
    }

    // The sqlite3 command line's output on `file` for `sql`, without the final line break.
    static std::string Sql(const std::string& file, const std::string& sql) { return SqlOutput(file, sql); }

    // The total the window shows after "Records extracted = ".
    static long long ShownTotal()
    {
        const std::string text = runtime::GetControlText(ControlExtractResultText);
        const std::size_t at = text.find(" = ");
        return at == std::string::npos ? -1 : std::stoll(text.substr(at + 3));
    }

    const std::vector<runtime::RequesterCall>& calls() const { return requesters_->calls(); }

    void TearDown() override
    {
        if (runtime::IsWindow(WindowExtract))
            CloseExtractWindow();
        runtime::CloseWindow(WindowMain);
        CloseDatabaseConnection(DbMain);
        requesters_.reset();
    }

    // The names in the scratch folder, sorted, separated by blanks.
    std::string FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string joined;
        for (const std::string& name : names)
            joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }

    // Starts the extract into `path` in a child process whose files may grow to `fileLimit` bytes
    // at most (0: no limit), its requesters answering `answers`. The child writes the number of
    // its messages, then their texts, the step text and the result text, each ended by a line of
    // "--", to `report`. Returns its id.
    pid_t StartExtractProcess(const std::string& path, rlim_t fileLimit, const std::string& report,
                              const std::vector<int>& answers = {})
    {
        const pid_t child = fork();
        if (child == 0) {
            for (int answer : answers)
                runtime::ScriptRequesterAnswer(answer);
            if (fileLimit) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileLimit, fileLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            Start(path);
            std::string lines = std::to_string(calls().size()) + "\n--\n";
            for (const runtime::RequesterCall& call : calls())
                lines += call.text + "\n--\n";
            lines += runtime::GetControlText(ControlExtractStepText) + "\n--\n" +
                     runtime::GetControlText(ControlExtractResultText) + "\n--\n";
            rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &unlimited);
            std::ofstream(report) << lines;
            _exit(0);
        }
        return child;
    }

    testsupport::ScratchFolder folder_;
    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
};

// The rows of every table of an extract file, by name, as one text.
constexpr const char* kTableCounts =
    "SELECT (SELECT count(*) FROM Leaf),(SELECT count(*) FROM OriginArea),(SELECT count(*) FROM Plant_Family),"
    "(SELECT count(*) FROM Plant_Type),(SELECT count(*) FROM Shape),(SELECT count(*) FROM Colour),"
    "(SELECT count(*) FROM Plant_Master),(SELECT count(*) FROM Reference),(SELECT count(*) FROM PictureLib1),"
    "(SELECT count(*) FROM PicBlob1),(SELECT count(*) FROM PictureLib2),(SELECT count(*) FROM PictureLib3),"
    "(SELECT count(*) FROM Plant_List),(SELECT count(*) FROM PM_Deletes),(SELECT count(*) FROM Pic_Deletes),"
    "(SELECT count(*) FROM List_Deletes),(SELECT count(*) FROM Plant_List_Name);";

TEST_F(Extract, TheUsersOwnPlantsGoIntoAStampedMainFileThatTheSqliteToolReadsWhole)
{
    StartProgram();
    runtime::SetControlState(ControlExtractIncludeDeletes, 1);
    Start(output());
    EXPECT_TRUE(calls().empty()) << calls()[0].text;
    EXPECT_EQ(runtime::GetControlText(ControlExtractStepText), "Finished copying records to output extract database");
    EXPECT_EQ(HeadBytes(output()).substr(10, 39), "466c 6f72 6976 616e 6532 206d 6169 6e00") << HeadBytes(output());
    const std::string file = Unstamped(output());
    EXPECT_EQ(Sql(file, "PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(Sql(file, "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'table' "
                        "ORDER BY name);"),
              "Colour Control Leaf List_Deletes OriginArea PM_Deletes PicBlob1 PicBlob2 Pic_Deletes PictureLib1 "
              "PictureLib2 PictureLib3 Plant_Family Plant_List Plant_List_Name Plant_Master Plant_Order Plant_Type "
              "Reference Shape");
    EXPECT_EQ(Sql(file, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL;"), "9");
    EXPECT_EQ(Sql(file, "SELECT DBRelease FROM Control;"), "-9999");
    // Leaf, OriginArea, Plant_Family, Plant_Type, Shape, Colour, plants, references, library 1
    // records and bytes, library 2, library 3, list entries, the three journals, list names.
    EXPECT_EQ(Sql(file, kTableCounts), "1|2|2|1|1|2|2|2|2|2|0|1|4|1|1|2|1");
    EXPECT_EQ(ShownTotal(), 1 + 2 + 2 + 1 + 1 + 2 + 2 + 2 + 2 + 0 + 1 + 4 + 1 + 1 + 2);
    EXPECT_EQ(Sql(file, "SELECT leafid,'['||LeafShape||']',checktext FROM Leaf;"), "1|[Ovate]|ovate");
    EXPECT_EQ(Sql(file, "SELECT OriginID,quote(InId),quote(In2Id) FROM OriginArea ORDER BY OriginID;"),
              "1|NULL|NULL\n2|1|NULL");
    EXPECT_EQ(Sql(file, "SELECT FamilyID,quote(OrderID),Upd FROM Plant_Family ORDER BY FamilyID;"), "1|NULL|30\n2|7|9999");
    EXPECT_EQ(Sql(file, "SELECT '['||colour||']',colour_code,quote(screen_code1),quote(screen_code3) FROM Colour "
                        "ORDER BY colour_code;"),
              "[Red]|3|NULL|NULL\n[Blue]|4|1|3");
    EXPECT_EQ(Sql(file, "SELECT Name,Upd,[When],quote(FamilyID),quote(TypeID),height = 2.123456789012345,evergreen,description "
                        "FROM Plant_Master ORDER BY rowid;"),
              "Acer campestre|9999|2024-05-02 10:00:00|NULL|NULL||0|own maple\n"
              "Rosa canina|9999|2024-05-01 10:00:00|1|1|1|1|own rose");
    EXPECT_EQ(Sql(file, "SELECT Counter,Name,Comment FROM Reference ORDER BY Counter;"),
              "21|Rosa canina|release link\n22|Malus domestica|my note");
    EXPECT_EQ(Sql(file, "SELECT Counter,Name,filesize,Caption FROM PictureLib1 ORDER BY Counter;"),
              "5|Rosa canina|3|size says 3\n7|Malus domestica|4|my picture");
    EXPECT_EQ(BlobSha256(file, "SELECT Picture FROM PicBlob1 WHERE Counter = 5"),
              BlobSha256(own(), "SELECT Picture FROM PicBlob1 WHERE Counter = 5"));
    EXPECT_EQ(Sql(file, "SELECT length(Picture) FROM PicBlob1 WHERE Counter = 5;"), "8");
    EXPECT_EQ(Sql(file, "SELECT Counter,path FROM PictureLib3;"), "2|/srv/pictures/acer.jpg");
    EXPECT_EQ(Sql(file, "SELECT Counter,List_Name,quote(Quantity),quote(lat),quote(Purchase_cost) FROM Plant_List "
                        "ORDER BY Counter;"),
              "10|Border|2|51.123456789|1.25\n11|Border|1|NULL|NULL\n12|Border|NULL|NULL|NULL\n13|No name row|1|NULL|NULL");
    EXPECT_EQ(Sql(file, "SELECT Counter,List_Name,Name,orig_when,del_when FROM List_Deletes ORDER BY del_when;"),
              "6666|Gone list|>>>ALL<<<||2024-01-03 00:00:00\n9|Border|Acer campestre|2023-01-01 00:00:00|2024-01-04 00:00:00");
    EXPECT_EQ(Sql(file, "SELECT Name,Upd FROM PM_Deletes;"), "Old plant|9999");
}

TEST_F(Extract, ThePlantsOfAListComeOnceAndTheNoListItemCopiesNoPlant)
{
    StartProgram();
    ASSERT_EQ(runtime::CountControlItems(ControlExtractList), 2);
    EXPECT_EQ(runtime::GetControlItemText(ControlExtractList, 0), "<none>");
    runtime::SetControlState(ControlExtractCopyNew, 0);
    runtime::SetControlState(ControlExtractCopyListed, 1);
    runtime::SetControlState(ControlExtractList, 1);
    Start(output());
    std::string file = Unstamped(output());
    EXPECT_EQ(Sql(file, "SELECT Name FROM Plant_Master ORDER BY rowid;"), "Malus domestica\nRosa canina");
    EXPECT_EQ(Sql(file, "SELECT group_concat(Counter) FROM (SELECT Counter FROM Reference ORDER BY Counter);"), "21,22,23");
    EXPECT_EQ(Sql(file, "SELECT group_concat(Counter) FROM (SELECT Counter FROM PictureLib1 ORDER BY Counter);"), "5,6,7");
    EXPECT_EQ(Sql(file, "SELECT count(*) FROM PictureLib3;"), "0");

    runtime::SetControlState(ControlExtractList, 0);
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    Start(output());
    file = Unstamped(output());
    EXPECT_EQ(Sql(file, "SELECT count(*) FROM sqlite_master WHERE name LIKE 'Pic%Lib%' OR name LIKE 'PicBlob%';"), "0");
    EXPECT_EQ(Sql(file, "SELECT (SELECT count(*) FROM Leaf),(SELECT count(*) FROM Colour),(SELECT count(*) FROM "
                        "Plant_Master),(SELECT count(*) FROM Reference),(SELECT count(*) FROM Plant_List);"),
              "1|2|0|0|4");
    EXPECT_EQ(ShownTotal(), 1 + 2 + 2 + 1 + 1 + 2 + 4);
}

TEST_F(Extract, TheOpenMainDatabaseTypedAsOutputIsRefusedWithoutAQuestionAndStaysAsItWas)
{
    StartProgram();
    const std::string before = folder_.file("before.gvb2");
    testsupport::RunCommand("cp " + testsupport::ShellQuote(own()) + " " + testsupport::ShellQuote(before));
    ASSERT_EQ(symlink(own().c_str(), folder_.file("link.gvb2").c_str()), 0);
    for (const std::string& typed : {own(), folder_.path() + "/./own.gvb2", folder_.file("link.gvb2")}) {
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        Start("  " + typed + " ");
        ASSERT_FALSE(calls().empty()) << typed;
        EXPECT_EQ(calls().back().text, "This is a Florivane system file. You cannot overwrite it!") << typed;
        EXPECT_EQ(testsupport::RunCommand("cmp " + testsupport::ShellQuote(own()) + " " + testsupport::ShellQuote(before) +
                                          " && echo same"),
                  "same\n")
            << typed;
    }
    EXPECT_EQ(calls().size(), 3u);
    EXPECT_EQ(runtime::GetControlText(ControlExtractResultText), "");
}

TEST_F(Extract, BrowseAddsTheExtensionAsTypedAndRefusesTheProgramsOwnFile)
{
    StartProgram();
    EXPECT_EQ(runtime::IsControlEnabled(ControlExtractStart), 0);
    runtime::ScriptRequesterAnswer(own());
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ChooseExtractTargetFile();
    EXPECT_EQ(calls().back().text, "This is a Florivane system file. You cannot overwrite it!");
    EXPECT_EQ(runtime::IsControlEnabled(ControlExtractStart), 0);
    EXPECT_EQ(runtime::GetControlText(ControlExtractFilePath), "");
    struct Case {
        const char* chosen;
        const char* shown;
    };
    const Case cases[] = {{"plants", "plants.gvb2"}, {"plants.gvb2", "plants.gvb2"}, {"PLANTS.GVB2", "PLANTS.GVB2.gvb2"},
                          {"my.plants", "my.plants.gvb2"}};
    for (const Case& c : cases) {
        runtime::ScriptRequesterAnswer(folder_.file(c.chosen));
        ChooseExtractTargetFile();
        EXPECT_EQ(runtime::GetControlText(ControlExtractFilePath), folder_.file(c.shown)) << c.chosen;
    }
    EXPECT_EQ(runtime::IsControlEnabled(ControlExtractStart), 1);
}

TEST_F(Extract, AnOutputThatCannotBeMadeIsToldAndNothingIsWritten)
{
    StartProgram();
    const std::string path = folder_.file("missing/extract.gvb2");
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Start(path);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].text, "Cannot create new database file!");
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    EXPECT_EQ(runtime::GetControlText(ControlExtractResultText), "");
}

TEST_F(Extract, AnExtractImportedIntoAFreshDatabaseGivesItTheSameRows)
{
    StartProgram();
    Start(output());
    CloseExtractWindow();
    runtime::CloseWindow(WindowMain);
    CloseDatabaseConnection(DbMain);
    const std::string fresh = folder_.file("fresh.gvb2");
    MakeMainFile(fresh, 40);
    DatabaseFiles.PlantDataBase = fresh;
    ASSERT_EQ(OpenMainDatabase(), 1);
    ReadControlRecord();
    BuildMainWindow();
    ASSERT_EQ(ImportDatabaseFile(output(), ImportModeAll, 1, {}), 1);
    CloseDatabaseConnection(DbMain);
    const std::string plants =
        "SELECT Plant_Master.Name,Upd,[When],Family,quote(height),description FROM Plant_Master LEFT JOIN Plant_Family "
        "USING (FamilyID) WHERE Upd = 9999 ORDER BY Plant_Master.Name;";
    EXPECT_EQ(Sql(fresh, plants), Sql(own(), plants));
    EXPECT_EQ(Sql(fresh, "SELECT Name,Target,Comment FROM Reference ORDER BY Target;"),
              "Malus domestica|Fruit book|my note\nRosa canina|http://example.invalid/rosa|release link");
    EXPECT_EQ(Sql(fresh, "SELECT Name,Caption FROM PictureLib1 ORDER BY Caption;"),
              "Malus domestica|my picture\nRosa canina|size says 3");
    EXPECT_EQ(BlobSha256(fresh, "SELECT Picture FROM PicBlob1 JOIN PictureLib1 USING (Counter) WHERE Caption = 'size says 3'"),
              BlobSha256(own(), "SELECT Picture FROM PicBlob1 WHERE Counter = 5"));
    EXPECT_EQ(Sql(fresh, "SELECT Name,path FROM PictureLib3;"), "Acer campestre|/srv/pictures/acer.jpg");
    EXPECT_EQ(HeadBytes(output()).substr(10, 39), "466c 6f72 6976 616e 6532 206d 6169 6e00");
}

TEST_F(Extract, ARowThatCannotBeWrittenIsToldOnceAndLeftOutOfTheTotal)
{
    MakeMainFile(own(), 30,
                 "DROP TABLE Plant_List; CREATE TABLE Plant_List (Counter INTEGER, List_Name TEXT, Name TEXT, "
                 "SortName TEXT, Supply_as TEXT, Quantity INTEGER, [Size] TEXT, Location TEXT, Plan_Ref INTEGER, lat REAL, "
                 "lon REAL, ele REAL, Notes TEXT, Purchase_cost REAL, Sale_price REAL, [When] DATETIME);"
                 "INSERT INTO Plant_List (Counter,List_Name,Name) VALUES (10,'Border','Rosa canina'),"
                 "(10,'Border','Malus domestica'),(11,'Border','Acer campestre');");
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
    requesters_ = std::make_unique<testsupport::ScriptedRequesters>();
    DatabaseFiles.PlantDataBase = own();
    ASSERT_EQ(OpenMainDatabase(), 1);
    ReadControlRecord();
    BuildMainWindow();
    OpenExtractWindow();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Start(output());
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].text, "Rows that could not be written to the extract file: 1");
    EXPECT_EQ(Sql(Unstamped(output()), "SELECT group_concat(Name) FROM (SELECT Name FROM Plant_List ORDER BY Counter);"),
              "Rosa canina,Acer campestre");
    EXPECT_EQ(ExtractCounts.ListRows, 2);
    EXPECT_EQ(ShownTotal(), 2);
}

TEST_F(Extract, APictureLibraryOfItsOwnFileIsReadThroughItsOwnConnection)
{
    const std::string library = folder_.file("library2.gvb2");
    Exec(library, PictureLibraryTableStatements(2) +
                      "INSERT INTO PictureLib2 (Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,"
                      "[When]) VALUES (3,'Rosa canina',40,30,6,'rose.png','from the library file','','',31,"
                      "'2024-01-01 00:00:00'),(4,'Acer campestre',40,30,6,'maple.png','','','',31,'2024-01-01 00:00:00');"
                      "INSERT INTO PicBlob2 VALUES (3,X'89504E470D0A1A0A00'),(4,X'89504E470D0A');");
    ASSERT_EQ(CreateDatabaseFile(DbExtractOutput, own()), 1);
    Exec(own(), PictureLibraryTableStatements(1) + PictureLibraryTableStatements(3) +
                    "INSERT INTO Plant_Master (Upd,[When],Name,SortName) VALUES (9999,'2024-05-01 10:00:00',"
                    "'Rosa canina','rosa canina'),(31,'2024-02-01 10:00:00','Betula pendula','betula pendula');"
                    "UPDATE Control SET Current_PlantName = 'Betula pendula';");
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
    requesters_ = std::make_unique<testsupport::ScriptedRequesters>();
    DatabaseFiles.PlantDataBase = own();
    DatabaseFiles.PictureLib2 = library;
    ASSERT_EQ(OpenMainDatabase(), 1);
    ASSERT_EQ(OpenDatabases[2], 1);
    ReadControlRecord();
    BuildMainWindow();
    OpenExtractWindow();
    Start(output());
    EXPECT_TRUE(calls().empty());
    const std::string file = Unstamped(output());
    EXPECT_EQ(Sql(file, "SELECT Counter,Caption,length(Picture) FROM PictureLib2 JOIN PicBlob2 USING (Counter);"),
              "3|from the library file|9");
    EXPECT_EQ(BlobSha256(file, "SELECT Picture FROM PicBlob2"), BlobSha256(library, "SELECT Picture FROM PicBlob2 WHERE Counter = 3"));
    EXPECT_EQ(ExtractCounts.PictureRows[2], 1);
}

// The sqlite3 command line's dump of the extract file `plain` (its SQLite header put back) without the line of its
// control row, which holds the time the file was made.
std::string DumpWithoutMakingTime(const std::string& plain)
{
    const std::string dump = SqlOutput(plain, ".dump");
    std::string kept;
    for (std::string::size_type start = 0, end; start < dump.size(); start = end + 1) {
        end = dump.find('\n', start);
        if (end == std::string::npos)
            end = dump.size();
        const std::string line = dump.substr(start, end - start);
        if (line.rfind("INSERT INTO Control VALUES", 0) != 0)
            kept += line + "\n";
    }
    return kept;
}

TEST_F(Extract, TablesCopiedWithOneStatementGiveTheFileThatRowsCopiedOneByOneGive)
{
    for (const char* source : {"own rows with odd values", "the sample database, a third of its rows changed"}) {
        SCOPED_TRACE(source);
        if (source[0] == 'o')
            StartOnOddValues();
        else
            StartOnSample();
        for (int listed = 0; listed <= 1; ++listed) {
            SCOPED_TRACE(listed ? "the plants of the first list" : "the user's own plants");
            runtime::SetControlState(ControlExtractCopyNew, !listed);
            runtime::SetControlState(ControlExtractCopyListed, listed);
            runtime::SetControlState(ControlExtractList, listed);
            for (int box : {ControlExtractIncludePics, ControlExtractIncludeRefs, ControlExtractIncludeLists,
                            ControlExtractIncludeDeletes})
                runtime::SetControlState(box, 1);
            std::filesystem::remove(output());
            testing::internal::CaptureStderr();
            Start(output());
            const std::string atOnceLog = testing::internal::GetCapturedStderr();
            const long long atOnceTotal = ShownTotal();
            const std::string atOnce = DumpWithoutMakingTime(Unstamped(output()));

            // The schema name that the extract file is attached under is taken, so the extract
            // copies every row one by one.
            const std::string taken = folder_.file("taken.gvb2");
            testsupport::WriteBytes(taken, "");
            ASSERT_EQ(RunDatabaseUpdate(DbMain, "ATTACH DATABASE '" + taken + "' AS " + ExtractSchema + ";"), 1);
            std::filesystem::remove(output());
            testing::internal::CaptureStderr();
            Start(output());
            const std::string oneByOneLog = testing::internal::GetCapturedStderr();
            ASSERT_EQ(RunDatabaseUpdate(DbMain, "DETACH DATABASE " + std::string(ExtractSchema) + ";"), 1);

            EXPECT_TRUE(calls().empty()) << calls()[0].text;
            EXPECT_EQ(atOnceLog.find("one by one"), std::string::npos) << atOnceLog;
            EXPECT_NE(oneByOneLog.find("one by one"), std::string::npos) << oneByOneLog;
            EXPECT_GT(atOnceTotal, 10);
            EXPECT_EQ(ShownTotal(), atOnceTotal);
            EXPECT_EQ(DumpWithoutMakingTime(Unstamped(output())), atOnce);
        }
        TearDown();
    }
}

// Many plants changed by the user, with long descriptions: an extract file of some megabytes.
std::string ManyOwnPlants()
{
    return std::string(kOwnRows) +
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<6000) "
           "INSERT INTO Plant_Master (Upd,[When],Name,SortName,description) SELECT 9999,'2024-05-01 10:00:00',"
           "printf('Plant %05d',i),printf('plant %05d',i),hex(randomblob(300)) FROM n;";
}

TEST_F(Extract, AnExtractThatFillsTheDiskIsToldOnceAndLeavesTheEarlierFileAndNoOtherFile)
{
    StartProgram(ManyOwnPlants());
    testsupport::WriteBytes(output(), "the earlier extract");
    const std::string report = folder_.file("child.txt");
    const pid_t child = StartExtractProcess(output(), 1 << 20, report,
                                            {runtime::MessageResultYes, runtime::MessageResultOk});
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> shown;
    const std::string bytes = testsupport::ReadBytes(report);
    for (std::string::size_type start = 0, end; (end = bytes.find("\n--\n", start)) != std::string::npos; start = end + 4)
        shown.push_back(bytes.substr(start, end - start));
    ASSERT_EQ(shown.size(), 5u) << "the count, the replace question, one message, the step and result texts: " << bytes;
    EXPECT_EQ(shown[0], "2");
    EXPECT_EQ(shown[1].rfind(output() + "\r\n\r\n", 0), 0u) << shown[1];
    EXPECT_EQ(shown[2].rfind("The extract could not be completed, so no extract file was written.\r\n\r\n", 0), 0u)
        << shown[2];
    EXPECT_EQ(shown[3].find("Finished"), std::string::npos) << shown[3];
    EXPECT_EQ(shown[4], "");
    EXPECT_EQ(testsupport::ReadBytes(output()), "the earlier extract");
    EXPECT_EQ(FolderNames(), "child.txt extract.gvb2 own.gvb2");
}

TEST_F(Extract, AnExtractKilledMidWayLeavesNothingUnderTheChosenNameAndTheNextOneRemovesItsLeftovers)
{
    StartProgram(ManyOwnPlants());
    const pid_t child = StartExtractProcess(output(), 0, folder_.file("child.txt"));
    const std::regex journal("extract\\.gvb2.*-journal");
    int midWay = 0;
    for (int tries = 0; !midWay && waitpid(child, nullptr, WNOHANG) == 0; ++tries) {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            midWay = midWay || std::regex_match(entry.path().filename().string(), journal);
        if (!midWay)
            std::this_thread::yield();
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_EQ(midWay, 1) << "the extract was seen writing its file";
    EXPECT_FALSE(std::filesystem::exists(output()));
    EXPECT_FALSE(std::filesystem::exists(output() + "-journal"));
    EXPECT_TRUE(std::regex_search(FolderNames(), std::regex("extract\\.gvb2\\.~extract[0-9]{6}\\.tmp-journal")))
        << "killed under its temporary name: " << FolderNames();

    Start(output());
    EXPECT_TRUE(calls().empty()) << calls()[0].text;
    EXPECT_EQ(runtime::GetControlText(ControlExtractStepText), "Finished copying records to output extract database");
    EXPECT_EQ(FolderNames(), "extract.gvb2 own.gvb2");
    EXPECT_EQ(Sql(Unstamped(output()), "PRAGMA integrity_check; SELECT count(*) FROM Plant_Master;"), "ok\n6002");
}

}  // namespace
}  // namespace importtest
