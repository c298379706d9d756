// The plant-list import from another database file, on the built main window: a stamped source
// made with the sqlite3 command line (columns in another order than the schema's), all lists or
// one list copied with numbers as stored and placeholders, the target following the source list,
// and the refusals (a picture library file, a table lacking a column, the main database, a source
// gone at import time); after every way out the source carries its stamp again.
#include "lists/list_database_import.h"
#include "lists/list_import_window.h"
#include "list_window_fixture.h"

#include "runtime/control_items.h"
#include "support/commands.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <filesystem>

namespace {

using liststest::ListWindowTest;
using testsupport::RunCommand;
using testsupport::ShellQuote;

constexpr const char* SourceTables =
    "CREATE TABLE Plant_List (Counter INTEGER PRIMARY KEY, Notes TEXT, Name TEXT, List_Name TEXT, SortName TEXT, "
    "Supply_as TEXT, Quantity INTEGER, Size TEXT, Location TEXT, Plan_Ref INTEGER, lat REAL, lon REAL, ele REAL, "
    "Purchase_cost REAL, Sale_price REAL, [When] DATETIME);"
    "CREATE TABLE Plant_List_Name (List_Name TEXT PRIMARY KEY, List_Note TEXT, [When] DATETIME);";

// Window 8 open on the database source, with a stamped source file "source.gvb2" holding the
// lists "Shade" (two entries) and "Sun" (one entry of a plant the main database lacks).
class ListDatabaseImportTest : public ListWindowTest {
protected:
    void SetUp() override
    {
        ListWindowTest::SetUp();
        plants_ = PlantNames(2);
        ASSERT_EQ(plants_.size(), 2u);
        source_ = MakeSource("source.gvb2", SourceTables,
                             "INSERT INTO Plant_List_Name VALUES ('Shade','',NULL),('Sun','',NULL);"
                             "INSERT INTO Plant_List (Notes,Name,List_Name,SortName,Quantity,Size,Location,Plan_Ref,"
                             "lat,lon,ele,Purchase_cost,Sale_price) VALUES "
                             "('n1'," + Q(plants_[0]) + ",'Shade','kept sort',2,NULL,'Wall',5,51.4778123,NULL,"
                             "-3.25,12345.67,0.1),"
                             "(NULL," + Q(plants_[1]) + ",'Shade','s2',NULL,'1 l',NULL,NULL,NULL,NULL,NULL,NULL,NULL),"
                             "(NULL,'Quercus nova','Sun','quercus nova',1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);",
                             "Florivane2 main");
        OpenImportListWindow();
        runtime::SetControlState(ControlImportListDBFile, 1);
        SwitchImportListSource();
    }
    void TearDown() override
    {
        if (runtime::IsWindow(WindowImportList))
            CloseImportListWindow();
        ListWindowTest::TearDown();
    }

    // Makes `name` in the scratch folder with the sqlite3 command line and `stamp` written over
    // its first 15 bytes with dd; returns its path.
    std::string MakeSource(const std::string& name, const std::string& tables, const std::string& rows,
                           const std::string& stamp)
    {
        const std::string path = folder_ / name;
        EXPECT_EQ(RunCommand("sqlite3 " + ShellQuote(path) + " " + ShellQuote(tables + rows) + " 2>&1"), "");
        RunCommand("printf " + ShellQuote(stamp) + " | dd of=" + ShellQuote(path) + " conv=notrunc status=none");
        EXPECT_EQ(FirstBytes(path), stamp);
        return path;
    }

    // The first 15 bytes of the file at `path` as text, read with xxd.
    static std::string FirstBytes(const std::string& path)
    {
        std::string text = RunCommand("xxd -l 15 -p " + ShellQuote(path) + " | xxd -r -p");
        return text;
    }

    // Browse in the window answered with `path`.
    static void Browse(const std::string& path)
    {
        runtime::ScriptRequesterAnswer(path);
        ChooseListImportFile();
    }

    std::vector<std::string> plants_;
    std::string source_;
    testsupport::ScratchFolder folder_;
};

TEST_F(ListDatabaseImportTest, AllListsAreCopiedUnderTheirNamesWithNumbersAsStoredAndTheStampPutBack)
{
    Sql("INSERT INTO Plant_List_Name VALUES ('Shade','',NULL);"
        "INSERT INTO Plant_List (List_Name,Name) VALUES ('Shade'," + Q(plants_[1]) + ");");
    {
        testsupport::ScriptedRequesters requesters;
        Browse(source_);
    }
    EXPECT_EQ(RunCommand("xxd -l 16 " + ShellQuote(source_)).substr(10, 39), "466c 6f72 6976 616e 6532 206d 6169 6e00");
    EXPECT_EQ(runtime::CountControlItems(ControlImportListSourceList), 3);
    EXPECT_EQ(runtime::GetControlItemText(ControlImportListSourceList, 1), "Shade");
    EXPECT_TRUE(runtime::IsControlEnabled(ControlImportListNow));
    EXPECT_FALSE(runtime::IsControlEnabled(ControlImportListTarget));
    ImportPlantList();
    EXPECT_EQ(Sql("SELECT List_Name, Name, SortName, quote(Quantity), quote(Size), quote(Location), quote(Plan_Ref), "
                  "quote(lat), quote(lon), quote(ele), quote(Notes), quote(Purchase_cost), quote(Sale_price) "
                  "FROM Plant_List ORDER BY List_Name, Counter;"),
              "Shade|" + plants_[1] + "||NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL\n"
              "Shade|" + plants_[0] + "|kept sort|2|''|'Wall'|5|51.4778123|NULL|-3.25|'n1'|12345.67|0.1\n"
              "Sun|Quercus nova|quercus nova|1|''|''|NULL|NULL|NULL|NULL|''|NULL|NULL\n");
    EXPECT_EQ(Sql("SELECT List_Name FROM Plant_List_Name ORDER BY List_Name;"), "Shade\nSun\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_Master WHERE Name='Quercus nova' AND Upd=9999 AND TypeID=12;"), "1\n");
    EXPECT_EQ(runtime::GetControlText(ControlImportListStatus), "2 list entries stored");
    EXPECT_EQ(runtime::GetControlText(ControlImportListAdded), "1 new plant records added");
    EXPECT_EQ(FirstBytes(source_), "Florivane2 main");
    EXPECT_FALSE(IsDatabaseConnectionOpen(DbImportSource));
}

TEST_F(ListDatabaseImportTest, OneListGoesToTheTargetThatTheSourceListChoosesOrToATypedOne)
{
    Sql("INSERT INTO Plant_List_Name VALUES ('Sun','',NULL);");
    CloseImportListWindow();
    OpenImportListWindow();
    runtime::SetControlState(ControlImportListDBFile, 1);
    SwitchImportListSource();
    testsupport::ScriptedRequesters requesters;
    Browse(source_);
    // An existing list of the source list's name is chosen; a new name is added to the combo.
    runtime::SetControlState(ControlImportListSourceList, 2);
    SyncImportTargetList();
    EXPECT_EQ(runtime::GetControlText(ControlImportListTarget), "Sun");
    EXPECT_TRUE(runtime::IsControlEnabled(ControlImportListTarget));
    runtime::SetControlState(ControlImportListTarget, 0);
    runtime::SetControlState(ControlImportListSourceList, 1);
    SyncImportTargetList();
    EXPECT_EQ(runtime::GetControlText(ControlImportListTarget), "Shade");
    EXPECT_GE(runtime::FindControlItem(ControlImportListTarget, "Shade"), 1);
    runtime::SetControlText(ControlImportListTarget, "Copied shade");
    ImportPlantList();
    EXPECT_EQ(Sql("SELECT List_Name, Name FROM Plant_List ORDER BY Counter;"),
              "Copied shade|" + plants_[0] + "\nCopied shade|" + plants_[1] + "\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List_Name WHERE List_Name='Copied shade';"), "1\n");
    EXPECT_EQ(FirstBytes(source_), "Florivane2 main");
}

TEST_F(ListDatabaseImportTest, FilesWithoutUsableListsAreRefusedAndKeepTheirStamps)
{
    const std::string library = MakeSource("pictures.gvb2", "CREATE TABLE PictureLib1 (Name TEXT);", "", "Florivane2 lib1");
    const std::string lacking =
        MakeSource("old.gvb2", "CREATE TABLE Plant_List (List_Name TEXT, Name TEXT, SortName TEXT);", "", "Florivane2 main");
    const std::string text = folder_ / "notes.gvb2";
    RunCommand("printf 'just some text, not a database' > " + ShellQuote(text));
    for (const std::string& path : {library, lacking, text}) {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(path);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ChooseListImportFile();
        ASSERT_EQ(requesters.calls().size(), 2u) << path;
        EXPECT_EQ(requesters.calls()[1].text, "No plant lists can be read from this database file: " + path);
        EXPECT_EQ(runtime::GetControlText(ControlImportListFile), "");
        EXPECT_FALSE(runtime::IsControlEnabled(ControlImportListNow));
    }
    EXPECT_EQ(FirstBytes(library), "Florivane2 lib1");
    EXPECT_EQ(FirstBytes(lacking), "Florivane2 main");
    EXPECT_FALSE(IsDatabaseConnectionOpen(DbImportSource));
    // The main database itself is refused before it is touched.
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(DatabaseFiles.PlantDataBase);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ChooseListImportFile();
    ASSERT_EQ(requesters.calls().size(), 2u);
    EXPECT_EQ(requesters.calls()[1].text, "Cannot import from myself! Please select a different data source file.");
}

TEST_F(ListDatabaseImportTest, ASourceGoneOrChangedAtImportTimeIsToldNothingIsStoredAndItKeepsItsStamp)
{
    {
        testsupport::ScriptedRequesters requesters;
        Browse(source_);
    }
    // Replaced by a file whose list table lacks columns, then removed.
    std::filesystem::remove(source_);
    MakeSource("source.gvb2", "CREATE TABLE Plant_List (List_Name TEXT, Name TEXT);", "", "Florivane2 main");
    for (int removed : {0, 1}) {
        if (removed)
            std::filesystem::remove(source_);
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ImportPlantList();
        ASSERT_EQ(requesters.calls().size(), 1u) << removed;
        EXPECT_EQ(requesters.calls()[0].text, "No plant lists can be read from this database file: " + source_);
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "0\n");
        EXPECT_FALSE(IsDatabaseConnectionOpen(DbImportSource));
        if (!removed)
            EXPECT_EQ(FirstBytes(source_), "Florivane2 main");
    }
}

TEST_F(ListDatabaseImportTest, TheSourceListPartIsEnabledOnlyOnceAUsableFileWasRead)
{
    const auto sourcePartEnabled = [] {
        return runtime::IsControlEnabled(ControlImportListSourceLabel) + runtime::IsControlEnabled(ControlImportListSourceList);
    };
    // The database option was just chosen: no file was read yet.
    EXPECT_EQ(sourcePartEnabled(), 0);
    EXPECT_FALSE(runtime::IsControlEnabled(ControlImportListNow));
    {
        const std::string junk = folder_ / "junk.gvb2";
        RunCommand("printf 'not a database' > " + ShellQuote(junk));
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        Browse(junk);
        ASSERT_EQ(requesters.calls().size(), 2u);
    }
    EXPECT_EQ(sourcePartEnabled(), 0);
    EXPECT_FALSE(runtime::IsControlEnabled(ControlImportListNow));
    {
        testsupport::ScriptedRequesters requesters;
        Browse(source_);
    }
    EXPECT_EQ(sourcePartEnabled(), 2);
    EXPECT_TRUE(runtime::IsControlEnabled(ControlImportListNow));
    // Back to a text file with a file named and an existing target list chosen, then to the
    // database again: the text file was not read as a database, so nothing of its part is enabled.
    Sql("INSERT INTO Plant_List_Name VALUES ('Shade','',NULL);");
    CloseImportListWindow();
    OpenImportListWindow();
    const std::string names = folder_ / "names.txt";
    RunCommand("printf 'Acer\\n' > " + ShellQuote(names));
    runtime::SetControlText(ControlImportListFile, names);
    runtime::SetControlState(ControlImportListTarget, 1);
    EnableListImportStart();
    EXPECT_TRUE(runtime::IsControlEnabled(ControlImportListNow));
    runtime::SetControlState(ControlImportListDBFile, 1);
    SwitchImportListSource();
    EXPECT_EQ(sourcePartEnabled(), 0);
    EXPECT_FALSE(runtime::IsControlEnabled(ControlImportListNow));
    runtime::SetControlState(ControlImportListTextFile, 1);
    SwitchImportListSource();
    EXPECT_TRUE(runtime::IsControlEnabled(ControlImportListNow));
}

// The source is only read: a file the user may not write is imported, and its bytes and
// modification time stay as they were (no stamp removed and put back).
TEST_F(ListDatabaseImportTest, AReadOnlySourceIsImportedWithoutBeingWritten)
{
    ASSERT_EQ(RunCommand("chmod 0444 " + ShellQuote(source_)), "");
    const std::string before = RunCommand("sha256sum < " + ShellQuote(source_) + "; stat -c %y " + ShellQuote(source_));
    {
        testsupport::ScriptedRequesters requesters;
        Browse(source_);
    }
    EXPECT_EQ(runtime::CountControlItems(ControlImportListSourceList), 3);
    ImportPlantList();
    EXPECT_EQ(runtime::GetControlText(ControlImportListStatus), "3 list entries stored");
    EXPECT_EQ(RunCommand("sha256sum < " + ShellQuote(source_) + "; stat -c %y " + ShellQuote(source_)), before);
}

}  // namespace
