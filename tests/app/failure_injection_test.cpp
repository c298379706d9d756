// Every job that writes the main database, failing part-way: a trigger refuses a write after the
// job has written something, and the file must be exactly as it was (the sqlite3 command line's
// dump) with exactly one message told for the job. The jobs run on the whole program, built on a
// copy of the sample database, through the functions the program's commands call.
#include "program_fixture.h"

#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "exchange/exchange_numbers.h"
#include "exchange/extract_driver.h"
#include "exchange/extract_window.h"
#include "exchange/import_driver.h"
#include "exchange/import_rules.h"
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "frame/compact_window.h"
#include "lists/list_adding.h"
#include "lists/list_database_import.h"
#include "lists/list_detail_view.h"
#include "lists/list_entries.h"
#include "lists/list_entry_window.h"
#include "lists/list_import_window.h"
#include "lists/list_panel.h"
#include "lists/lists_numbers.h"
#include "lists/manage_lists_window.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"
#include "lookup/lookup_save.h"
#include "frame/menu_numbers.h"
#include "mainwindow/main_window.h"
#include "output/html_report.h"
#include "pictures/picture_deletes.h"
#include "pictures/pictures_numbers.h"
#include "pictures/picture_state.h"
#include "plants/plant_editing.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/clipboard.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/file_size_limit.h"
#include "support/main_window_startup.h"
#include "support/requesters.h"
#include "support/sample_database.h"
#include "support/scratch_folder.h"
#include "support/window_events.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

namespace {

// The main file of the running program.
std::string MainFile()
{
    return DatabaseFiles.PlantDataBase;
}

// Output of the sqlite3 command line on the main file.
std::string MainSql(const std::string& sql)
{
    return testsupport::Sqlite3(MainFile(), sql);
}

// SQL that makes `event` (as "BEFORE UPDATE ON Plant_Master") refuse its `nth` firing with the
// error "injected", so the job fails after it wrote `nth` - 1 rows; the firings are counted in a
// table that the job's own transaction writes, so a rollback also takes back the count.
std::string InjectFailure(const std::string& event, int nth)
{
    return "CREATE TABLE injected_count (n INTEGER); INSERT INTO injected_count VALUES (0);"
           "CREATE TRIGGER injected " + event + " BEGIN UPDATE injected_count SET n = n + 1;"
           " SELECT RAISE(ABORT, 'injected') WHERE (SELECT n FROM injected_count) >= " + std::to_string(nth) + "; END;";
}

// The first line of `sql`'s output on the main file.
std::string FirstLine(const std::string& sql)
{
    const std::string out = MainSql(sql);
    return out.substr(0, out.find('\n'));
}

// Shows the plant of row 3 of all records, as a user browsing to it does.
void ShowThirdPlant()
{
    RecordSetPositions[RecordSetAll] = 2;
    ShowPlantRecord(RecordSetAll, StepCurrent);
}

// Shows the plant named `name`.
void ShowPlantNamed(const std::string& name)
{
    const std::int64_t rowid = std::stoll(FirstLine("SELECT rowid FROM Plant_Master WHERE Name = '" + name + "';"));
    RecordSetPositions[RecordSetAll] = FindRecordInSet(RecordSetAll, rowid);
    ShowPlantRecord(RecordSetAll, StepCurrent);
}

// A folder of the test, and the scratch copies that the jobs read or write.
testsupport::ScratchFolder& Scratch()
{
    static testsupport::ScratchFolder folder;
    return folder;
}

// A copy of the sample data release, unstamped as the import leaves it after reading.
std::string ReleaseCopy()
{
    const std::string copy = Scratch().file("release.gvb2");
    std::filesystem::copy_file(std::filesystem::path(testsupport::SampleDatabaseFile()).parent_path() /
                                   "Florivane-release-2.gvb2",
                               copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

using testsupport::FileSizeLimit;

// The answer to one requester a job shows before it fails: a message result, or a path that
// the test makes (for a file requester).
struct Answer {
    Answer(int r) : result(r) {}
    Answer(std::string (*p)()) : path(p) {}
    int result = 0;
    std::string (*path)() = nullptr;
};

// One job, failing part-way.
struct FailureCase {
    const char* job;
    std::string (*inject)();      // SQL run on the main file before the job (a trigger), or ""
    std::vector<Answer> questions;  // answers to the requesters the job shows before it fails
    void (*run)();              // the job as the user starts it, on the program as it stands
    const char* compared;       // SQL whose output must not change; null for the whole dump
    const char* told;           // a text that the one failure message holds
};

void EditThirdPlant()
{
    ShowThirdPlant();
    ToggleEditMode();
    runtime::SetControlText(ControlDataDescription, "typed before the failure");
    SaveOrDeleteRecord();
}

void AddPlant()
{
    ShowThirdPlant();
    ToggleAddMode();
    runtime::SetControlText(ControlDataName, "Injected failure plant");
    runtime::SetControlText(ControlDataDescription, "typed before the failure");
    SaveOrDeleteRecord();
}

void RenameListedPlant()
{
    ShowPlantNamed(FirstLine("SELECT Name FROM Plant_List ORDER BY Counter LIMIT 1;"));
    ToggleEditMode();
    runtime::SetControlText(ControlDataName, "Renamed before the failure");
    SaveOrDeleteRecord();
}

void DeleteListedPlant()
{
    ShowPlantNamed(FirstLine("SELECT Name FROM Plant_List ORDER BY Counter LIMIT 1;"));
    SaveOrDeleteRecord();
}

void DeletePicturesOfPlant()
{
    PictureState.LastThumbnail = 0;  // the plant showed thumbnails
    OfferToDeletePlantPictures(FirstLine("SELECT Name FROM PictureLib1 ORDER BY Counter LIMIT 1;"));
}

void AddThreePlantsToList()
{
    SessionState.CurrentListName = FirstLine("SELECT List_Name FROM Plant_List_Name ORDER BY List_Name LIMIT 1;");
    AddAllResultsToList({"Injected one", "Injected two", "Injected three"});
}

void ImportRelease()
{
    ImportDatabaseFile(ReleaseCopy(), ImportModeAll, 1, {});
}

void ImportReleaseKeepingDeletedPlants()
{
    ImportDatabaseFile(ReleaseCopy(), ImportModeAll, 0, {});
}

// Two pictures of library 1 that the release's picture journal names, and a trigger that refuses
// the second one's deletion, after the first picture and the second one's bytes were deleted.
std::string PicturesNamedForDeletion()
{
    return "INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When]) "
           "VALUES (901,'Injected picture one',40,30,4,'one.jpg','','','',5,'2024-01-01 00:00:00'),"
           "(902,'Injected picture two',40,30,4,'two.jpg','','','',5,'2024-01-01 00:00:00');"
           "INSERT INTO PicBlob1 VALUES (901,X'FFD8FFD9'),(902,X'FFD8FFD9');" +
           InjectFailure("BEFORE DELETE ON PictureLib1", 2);
}

// An SQL function of the program's main connection, injected_read(counter): gives back the
// counter, except that its first call with 901 fails with "injected read failure".
void RegisterInjectedRead()
{
    static int failed = 0;
    failed = 0;
    sqlite3_create_function(
        DatabaseHandle(DbMain), "injected_read", 1, SQLITE_UTF8, &failed,
        [](sqlite3_context* context, int, sqlite3_value** values) {
            int& done = *static_cast<int*>(sqlite3_user_data(context));
            const sqlite3_int64 counter = sqlite3_value_int64(values[0]);
            if (counter == 901 && !done++)
                sqlite3_result_error(context, "injected read failure", -1);
            else
                sqlite3_result_int64(context, counter);
        },
        nullptr, nullptr);
}

// The two pictures of library 1 that the release's picture journal names, behind a view in place
// of the table PictureLib1 (writes go through to the table) whose first read of the first
// picture's number fails: the journal's first entry cannot be matched, while its second could.
std::string PictureNamedForDeletionUnreadable()
{
    RegisterInjectedRead();
    const std::string columns = "Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When]";
    std::string values, sets;
    for (std::size_t at = 0; at < columns.size();) {
        const std::size_t end = std::min(columns.find(',', at), columns.size());
        const std::string column = columns.substr(at, end - at);
        values += ",NEW." + column;
        sets += (sets.empty() ? "" : ",") + column + "=NEW." + column;
        at = end + 1;
    }
    return "INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When]) "
           "VALUES (901,'Injected picture one',40,30,4,'one.jpg','','','',5,'2024-01-01 00:00:00'),"
           "(902,'Injected picture two',40,30,4,'two.jpg','','','',5,'2024-01-01 00:00:00');"
           "ALTER TABLE PictureLib1 RENAME TO PictureLib1_Rows;"
           "CREATE VIEW PictureLib1 AS SELECT injected_read(Counter) AS Counter, " + columns +
           " FROM PictureLib1_Rows;"
           "CREATE TRIGGER PictureLib1_delete INSTEAD OF DELETE ON PictureLib1 BEGIN"
           " DELETE FROM PictureLib1_Rows WHERE Counter = OLD.Counter; END;"
           "CREATE TRIGGER PictureLib1_insert INSTEAD OF INSERT ON PictureLib1 BEGIN"
           " INSERT INTO PictureLib1_Rows (Counter," + columns + ") VALUES (NEW.Counter" + values + "); END;"
           "CREATE TRIGGER PictureLib1_update INSTEAD OF UPDATE ON PictureLib1 BEGIN"
           " UPDATE PictureLib1_Rows SET Counter=NEW.Counter," + sets + " WHERE Counter = OLD.Counter; END;";
}

// A copy of the sample data release, stamped as it was, whose picture journal names the two
// injected pictures of library 1 and which brings no pictures of library 1 itself, so the
// import's later steps leave that library's tables alone.
std::string ReleaseDeletingTwoPictures()
{
    const std::string copy = ReleaseCopy();
    char stamp[15] = {};
    std::fstream(copy, std::ios::in | std::ios::binary).read(stamp, sizeof stamp);
    std::fstream(copy, std::ios::in | std::ios::out | std::ios::binary).write("SQLite format 3", 15);
    testsupport::Sqlite3(copy, "DELETE FROM PictureLib1; DELETE FROM PicBlob1; DELETE FROM Pic_Deletes;"
                               "INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) VALUES "
                               "(901,1,'Injected picture one',5,'2024-01-01 00:00:00','2024-02-01 00:00:00'),"
                               "(902,1,'Injected picture two',5,'2024-01-01 00:00:00','2024-02-01 00:00:00');");
    std::fstream(copy, std::ios::in | std::ios::out | std::ios::binary).write(stamp, sizeof stamp);
    return copy;
}

void ImportReleaseDeletingPictures()
{
    ImportDatabaseFile(ReleaseDeletingTwoPictures(), ImportModeAll, 1, {});
}

void WriteListReport()
{
    ReportRequest request;
    request.source = ReportSourceList;
    request.listName = FirstLine("SELECT List_Name FROM Plant_List_Name ORDER BY List_Name LIMIT 1;");
    request.title = "Failure";
    request.path = Scratch().file("report") + "/report.htm";
    std::filesystem::create_directories(Scratch().file("report"));
    request.fields.fill(1);
    {
        const FileSizeLimit limit(4096);
        WriteReportFile(request);
    }
    EXPECT_TRUE(std::filesystem::is_empty(Scratch().file("report")));
}

// A control event of the main window as a click on it raises it.
void Click(int control)
{
    DispatchControlEvent(WindowMain, control, runtime::EventTypeLeftClick);
}

// Selects the row of the lookup list whose id is `id` as the user's click does.
void ChooseLookupRow(std::int64_t id)
{
    SelectLookupListRow(id);
    DispatchControlEvent(WindowMain, ControlMaintList, runtime::EventTypeChange);
}

// The leaf shapes table without its checktext column, so that a save adds the column first.
std::string LeafShapeWithoutCheckText()
{
    return "ALTER TABLE Leaf DROP COLUMN checktext;" + InjectFailure("BEFORE UPDATE ON Leaf", 1);
}

void RenameLeafShape()
{
    DispatchMenuEvent(MenuMaintainLeaf);
    ChooseLookupRow(runtime::GetControlItemData(ControlMaintList, 0));
    Click(ControlMaintEdit);
    runtime::SetControlText(ControlMaintName, "renamed before the failure");
    SaveLookupRecord();
}

// Type 1 used by no plant and without its checktext column, so that a delete adds the column.
std::string UnusedTypeWithoutCheckText()
{
    return "UPDATE Plant_Master SET TypeID = NULL WHERE TypeID = 1; ALTER TABLE Plant_Type DROP COLUMN checktext;" +
           InjectFailure("BEFORE UPDATE ON Plant_Type", 1);
}

void DeleteUnusedType()
{
    DispatchMenuEvent(MenuMaintainTypes);
    ChooseLookupRow(1);
    DeleteLookupRecord();
}

// The first list of the sample by name.
std::string FirstListName()
{
    return FirstLine("SELECT List_Name FROM Plant_List_Name ORDER BY List_Name LIMIT 1;");
}

void MakeNewList()
{
    OpenManageListsWindow(1);
    runtime::SetControlText(ControlManageListsChoice, "Injected new list");
    ApplyChosenList();
}

void RenameFirstList()
{
    OpenManageListsWindow(0);
    SelectComboItemByText(ControlManageListsExisting, FirstListName());
    runtime::SetControlText(ControlManageListsNewName, "Renamed before the failure");
    RenamePlantList();
}

void DeleteFirstList()
{
    OpenManageListsWindow(0);
    SelectComboItemByText(ControlManageListsChoice, FirstListName());
    DeletePlantList();
}

// The list detail view of the active list, its second row selected.
void ShowListDetailSecondRow()
{
    OpenListDetailTab();
    runtime::SetControlState(ControlListDetailList, 1);
}

void EditListEntry()
{
    ShowListDetailSecondRow();
    OpenListEntryWindow();
    runtime::SetControlText(ControlListEntryLocation, "typed before the failure");
    SavePlantListEntry();
}

void DeleteListEntry()
{
    ShowListPanel();
    runtime::SetControlState(ControlListPlants, 1);
    DeleteListRecord(ControlListPlants);
}

// A text file of `count` plant names that the database does not know, one a line.
std::string ListTextFile(int count)
{
    const std::string path = Scratch().file("entries.txt");
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i)
        out << "Injected imported plant number " << i << " with a long name to fill pages\n";
    return path;
}

// Imports a text file of many new names into a new list onto a disk that is full before the
// import's commit: the entries and their placeholder plants are all taken back; the target list,
// made before the file is read, stays and is empty.
void ImportListTextFileOntoFullDisk()
{
    OpenImportListWindow();
    runtime::SetControlText(ControlImportListFile, ListTextFile(400));
    runtime::SetControlText(ControlImportListTarget, "Injected imported list");
    EnableListImportStart();
    {
        const FileSizeLimit limit(std::filesystem::file_size(MainFile()));
        ImportPlantList();
    }
    EXPECT_EQ(MainSql("SELECT List_Name FROM Plant_List_Name WHERE List_Name LIKE 'Injected%';"), "Injected imported list\n");
}

// A main file holding the list "Source" of four entries whose third cannot be read (its notes
// overflow), stamped as the program stamps its main files.
std::string BrokenListSource()
{
    const std::string path = Scratch().file("source.gvb2");
    std::filesystem::remove(path);
    testsupport::Sqlite3(path,
        "CREATE TABLE Entries (Counter INTEGER PRIMARY KEY, Name TEXT);"
        "INSERT INTO Entries (Name) VALUES ('Injected one'),('Injected two'),('Injected three'),('Injected four');"
        "CREATE VIEW Plant_List AS SELECT Counter, CASE WHEN Counter = 3 THEN abs(-9223372036854775807 - 1) END AS Notes,"
        " Name, 'Source' AS List_Name, lower(Name) AS SortName, NULL AS Supply_as, NULL AS Quantity, NULL AS Size,"
        " NULL AS Location, NULL AS Plan_Ref, NULL AS lat, NULL AS lon, NULL AS ele, NULL AS Purchase_cost,"
        " NULL AS Sale_price, NULL AS [When] FROM Entries;"
        "CREATE TABLE Plant_List_Name (List_Name TEXT PRIMARY KEY, List_Note TEXT, [When] DATETIME);"
        "INSERT INTO Plant_List_Name VALUES ('Source','',NULL);");
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.write("Florivane2 main", 15);
    return path;
}

// Imports the list "Source" of another database whose third entry cannot be read: the import
// is abandoned after two entries were stored, and they are taken back.
void ImportBrokenListSource()
{
    OpenImportListWindow();
    runtime::SetControlState(ControlImportListDBFile, 1);
    SwitchImportListSource();
    ChooseListImportFile();
    runtime::SetControlState(ControlImportListSourceList, runtime::FindControlItem(ControlImportListSourceList, "Source"));
    SyncImportTargetList();
    runtime::SetControlText(ControlImportListTarget, "Injected copied list");
    ImportPlantList();
}

// SQL that puts a view in place of the main file's Plant_List table (inserts go through to the
// table) whose read of the list "Cottage border" fails at its second entry (the name overflows).
std::string ListReadFailingAtSecondEntry()
{
    const std::string columns = "List_Name,Name,SortName,Supply_as,Quantity,Size,Location,Plan_Ref,lat,lon,ele,Notes,"
                                "Purchase_cost,Sale_price,[When]";
    std::string values;
    for (std::size_t at = 0; at < columns.size();) {
        const std::size_t end = std::min(columns.find(',', at), columns.size());
        values += (values.empty() ? "NEW." : ",NEW.") + columns.substr(at, end - at);
        at = end + 1;
    }
    return "ALTER TABLE Plant_List RENAME TO Plant_List_Rows;"
           "CREATE VIEW Plant_List AS SELECT Counter, List_Name, CASE WHEN Counter = (SELECT Counter FROM"
           " Plant_List_Rows WHERE List_Name = 'Cottage border' ORDER BY Counter LIMIT 1 OFFSET 1)"
           " THEN abs(-9223372036854775807 - 1) ELSE Name END AS Name, SortName, Supply_as, Quantity, Size, Location,"
           " Plan_Ref, lat, lon, ele, Notes, Purchase_cost, Sale_price, [When] FROM Plant_List_Rows;"
           "CREATE TRIGGER Plant_List_insert INSTEAD OF INSERT ON Plant_List BEGIN INSERT INTO Plant_List_Rows (" +
           columns + ") VALUES (" + values + "); END;";
}

// Imports a text file of new names into the list "Cottage border", whose entries cannot be read
// whole: nothing is stored and the read's error is told.
void ImportListTextFileIntoUnreadableList()
{
    OpenImportListWindow();
    runtime::SetControlText(ControlImportListFile, ListTextFile(3));
    runtime::SetControlText(ControlImportListTarget, "Cottage border");
    EnableListImportStart();
    ImportPlantList();
}

// A main file whose list names cannot be read whole: the second of its three names overflows.
std::string UnreadableListNamesSource()
{
    const std::string path = Scratch().file("names.gvb2");
    std::filesystem::remove(path);
    testsupport::Sqlite3(path,
        "CREATE TABLE Plant_List (Counter INTEGER PRIMARY KEY, List_Name TEXT, Name TEXT, SortName TEXT,"
        " Supply_as TEXT, Quantity INTEGER, Size TEXT, Location TEXT, Plan_Ref INTEGER, lat REAL, lon REAL,"
        " ele REAL, Notes TEXT, Purchase_cost REAL, Sale_price REAL, [When] DATETIME);"
        "CREATE TABLE Names (n INTEGER PRIMARY KEY, List_Name TEXT);"
        "INSERT INTO Names (List_Name) VALUES ('First'),('Second'),('Third');"
        "CREATE VIEW Plant_List_Name AS SELECT CASE WHEN n = 2 THEN abs(-9223372036854775807 - 1) ELSE List_Name END"
        " AS List_Name, '' AS List_Note, NULL AS [When] FROM Names;");
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.write("Florivane2 main", 15);
    return path;
}

// Chooses a database whose list names cannot be read whole as the list import's source: it is
// refused as one that holds no readable lists, and no partial choice of lists is offered.
void ChooseSourceWithUnreadableListNames()
{
    OpenImportListWindow();
    runtime::SetControlState(ControlImportListDBFile, 1);
    SwitchImportListSource();
    ChooseListImportFile();
    EXPECT_EQ(runtime::GetControlText(ControlImportListFile), "");
}

// The picture maintenance view adding the clipboard's picture for the plant of row 3 into
// library `library`, saved.
void SaveClipboardPictureInto(int library)
{
    runtime::CreateImage(ImageEditedPicture, 90, 30);
    runtime::SetClipboardImage(ImageEditedPicture);
    DispatchMenuEvent(MenuMaintainPictures);
    runtime::SetControlText(ControlPicMaintName, FirstLine("SELECT Name FROM Plant_Master ORDER BY rowid LIMIT 1;"));
    DispatchMenuEvent(MenuAddNewPicture);
    const int options[] = {ControlPicMaintLibPrimary, ControlPicMaintLibSecondary, ControlPicMaintLibLink};
    for (int n = 1; n <= 3; ++n)
        runtime::SetControlState(options[n - 1], n == library ? 1 : 0);
    Click(options[library - 1]);
    DispatchMenuEvent(MenuSave);
}

void SavePictureIntoLibraryTwo() { SaveClipboardPictureInto(2); }

// The file that a picture saved into the link library is written to.
std::string LinkedPictureFile() { return Scratch().file("linked.jpg"); }

void SavePictureIntoLinkLibrary()
{
    SaveClipboardPictureInto(3);
    EXPECT_FALSE(std::filesystem::exists(LinkedPictureFile())) << "the file made for the failed save is removed";
}

void MovePictureToLibraryTwo()
{
    DispatchMenuEvent(MenuMaintainPictures);
    DispatchMenuEvent(MenuEdit);
    runtime::SetControlState(ControlPicMaintLibPrimary, 0);
    runtime::SetControlState(ControlPicMaintLibSecondary, 1);
    Click(ControlPicMaintLibSecondary);
    DispatchMenuEvent(MenuSave);
}

void DeleteShownPicture()
{
    DispatchMenuEvent(MenuMaintainPictures);
    DeleteCurrentPicture();
}

// The extract's output file chosen by the user.
std::string ExtractOutput() { return Scratch().file("extract.gvb2"); }

// An extract of the first list with its pictures onto a disk that fills part-way: the sample's
// extract takes about 160 KiB, so the limit is met in a later table, after earlier batches were
// committed into the extract's temporary file.
void ExtractOntoFullDisk()
{
    std::filesystem::remove(ExtractOutput());
    OpenExtractWindow();
    runtime::SetControlState(ControlExtractCopyNew, 0);
    runtime::SetControlState(ControlExtractCopyListed, 1);
    runtime::SetControlState(ControlExtractList, 1);
    runtime::SetControlState(ControlExtractIncludePics, 1);
    runtime::SetControlText(ControlExtractFilePath, ExtractOutput());
    {
        const FileSizeLimit limit(144 * 1024);
        RunExtract();
    }
    EXPECT_FALSE(std::filesystem::exists(ExtractOutput())) << "the chosen name holds no file";
}

// The time the main file was last opened, emptied: the compaction writes it when it opens the
// file again after its failure, and the rest of the file must be as it was.
std::string NoOpeningTime() { return "UPDATE Control SET [When] = NULL;"; }

// Compaction of the main file onto a disk too full for the copy it makes.
void CompactOntoFullDisk()
{
    OpenCompactDatabaseWindow();
    {
        const FileSizeLimit limit(std::filesystem::file_size(MainFile()) / 4);
        CompactDatabase();
    }
    MainSql(NoOpeningTime());
}

std::string NoInjection() { return ""; }

const FailureCase kFailures[] = {
    {"plant edit", [] { return InjectFailure("BEFORE UPDATE ON Plant_Master", 1); }, {}, EditThirdPlant, nullptr,
     "injected"},
    {"plant add", [] { return InjectFailure("BEFORE UPDATE ON Plant_Master", 1); }, {}, AddPlant, nullptr, "injected"},
    {"plant rename", [] { return InjectFailure("BEFORE INSERT ON PM_Deletes", 1); }, {}, RenameListedPlant, nullptr,
     "injected"},
    {"plant delete", [] { return InjectFailure("BEFORE DELETE ON Plant_List", 1); }, {runtime::MessageResultYes},
     DeleteListedPlant, nullptr, "injected"},
    {"a plant's pictures deleted", [] { return InjectFailure("BEFORE DELETE ON PictureLib1", 1); },
     {runtime::MessageResultYes}, DeletePicturesOfPlant, nullptr, "injected"},
    {"plants added to a list", [] { return InjectFailure("BEFORE INSERT ON Plant_List", 2); }, {},
     AddThreePlantsToList, nullptr, "injected"},
    {"import: lookup step", [] { return InjectFailure("BEFORE UPDATE ON Plant_Family", 3); }, {}, ImportRelease,
     "SELECT * FROM Plant_Family;", "injected"},
    {"import: plant deletions step", [] { return InjectFailure("BEFORE DELETE ON Plant_Master", 2); }, {},
     ImportRelease, "SELECT * FROM Plant_Master WHERE Name IN ('Zantedeschia aethiopica', 'Zinnia elegans');",
     "injected"},
    {"import: plant step", [] { return InjectFailure("BEFORE INSERT ON Plant_Master", 2); }, {},
     ImportReleaseKeepingDeletedPlants, "SELECT * FROM Plant_Master;", "injected"},
    {"report onto a full disk", NoInjection, {}, WriteListReport, nullptr, ""},
    {"lookup save", LeafShapeWithoutCheckText, {}, RenameLeafShape, nullptr, "injected"},
    {"lookup delete", UnusedTypeWithoutCheckText, {}, DeleteUnusedType, nullptr, "injected"},
    {"new list", [] { return InjectFailure("BEFORE UPDATE ON Control", 1); }, {}, MakeNewList, nullptr, "injected"},
    {"list rename", [] { return InjectFailure("BEFORE UPDATE ON Plant_List", 2); }, {}, RenameFirstList, nullptr,
     "injected"},
    {"list delete", [] { return InjectFailure("BEFORE DELETE ON Plant_List_Name", 1); }, {}, DeleteFirstList, nullptr,
     "injected"},
    {"list entry edit", [] { return InjectFailure("BEFORE UPDATE ON Plant_List", 1); }, {}, EditListEntry, nullptr,
     "injected"},
    {"list entry delete", [] { return InjectFailure("BEFORE DELETE ON Plant_List", 1); }, {}, DeleteListEntry, nullptr,
     "injected"},
    {"list import from a text file onto a full disk", NoInjection, {}, ImportListTextFileOntoFullDisk,
     "SELECT * FROM Plant_List; SELECT * FROM Plant_Master;", ""},
    {"list import from a database abandoned part-way", NoInjection, {BrokenListSource}, ImportBrokenListSource, nullptr,
     "integer overflow"},
    {"list import into a list whose entries cannot be read whole", ListReadFailingAtSecondEntry, {},
     ImportListTextFileIntoUnreadableList, nullptr, "integer overflow"},
    {"list import from a database whose list names cannot be read whole", NoInjection, {UnreadableListNamesSource},
     ChooseSourceWithUnreadableListNames, nullptr, "No plant lists can be read"},
    {"picture save into library 2", [] { return InjectFailure("BEFORE UPDATE ON PictureLib2", 1); }, {},
     SavePictureIntoLibraryTwo, nullptr, "injected"},
    {"picture save into the link library", [] { return InjectFailure("BEFORE UPDATE ON PictureLib3", 1); },
     {LinkedPictureFile}, SavePictureIntoLinkLibrary, nullptr, "injected"},
    {"picture move", [] { return InjectFailure("BEFORE DELETE ON PictureLib1", 1); }, {}, MovePictureToLibraryTwo,
     nullptr, "injected"},
    {"picture delete", [] { return InjectFailure("BEFORE DELETE ON PictureLib1", 1); }, {runtime::MessageResultYes},
     DeleteShownPicture, nullptr, "injected"},
    {"import: reference step", [] { return InjectFailure("BEFORE INSERT ON Reference", 3); }, {}, ImportRelease,
     "SELECT * FROM Reference;", "injected"},
    {"import: picture step", [] { return InjectFailure("BEFORE INSERT ON PicBlob1", 3); }, {}, ImportRelease,
     "SELECT * FROM PictureLib1; SELECT Counter, length(Picture) FROM PicBlob1;", "injected"},
    {"import: picture deletions step", PicturesNamedForDeletion, {}, ImportReleaseDeletingPictures,
     "SELECT * FROM PictureLib1; SELECT Counter, length(Picture) FROM PicBlob1;", "injected"},
    {"import: picture deletions step reading its candidates part-way", PictureNamedForDeletionUnreadable, {},
     ImportReleaseDeletingPictures, "SELECT * FROM PictureLib1_Rows; SELECT Counter, length(Picture) FROM PicBlob1;",
     "injected read failure"},
    {"extract onto a full disk", NoInjection, {}, ExtractOntoFullDisk, nullptr, "The extract could not be completed"},
    {"compaction onto a full disk", NoOpeningTime, {}, CompactOntoFullDisk, nullptr, "compact failed"},
};

class FailureInjection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(apptest::StartProgramOnSampleCopy("[Config]\r\nSkipSplash = 1\r\n"
                                    "[Windows]\r\nWinMax = 0\r\nMainWinW = 1000\r\nMainWinH = 700\r\n"), 1);
        PlantEditState = PlantEditStateRecord{};
        ResetPictureState();
    }

    void TearDown() override
    {
        apptest::EndProgram();
    }
};

// The first line where `after` differs from `before`, both ways, to show instead of whole dumps.
std::string FirstDifference(const std::string& before, const std::string& after)
{
    std::size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at])
        ++at;
    const std::size_t start = before.rfind('\n', at) == std::string::npos ? 0 : before.rfind('\n', at) + 1;
    return "before: " + before.substr(start, before.find('\n', at) - start) +
           "\nafter:  " + after.substr(start, after.find('\n', at) - start);
}

// Runs the job of `c` once on the program as SetUp built it.
void RunFailingJob(const FailureCase& c)
{
    const std::string injection = c.inject();
    if (!injection.empty())
        MainSql(injection);
    const std::string compared = c.compared ? c.compared : ".dump";
    const std::string before = MainSql(compared);
    ASSERT_EQ(before.find("Error:"), std::string::npos) << before;
    testsupport::ScriptedRequesters requesters(false);
    for (const Answer& answer : c.questions) {
        if (answer.path)
            runtime::ScriptRequesterAnswer(answer.path());
        else
            runtime::ScriptRequesterAnswer(answer.result);
    }
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    c.run();
    // The program's own connection holds no transaction that a later action would commit.
    EXPECT_EQ(sqlite3_get_autocommit(DatabaseHandle(DbMain)), 1) << "a transaction was left open";
    const std::string after = MainSql(compared);
    EXPECT_TRUE(after == before) << FirstDifference(before, after);
    ASSERT_EQ(requesters.calls().size(), c.questions.size() + 1);
    EXPECT_NE(requesters.calls().back().text.find(c.told), std::string::npos) << requesters.calls().back().text;
}

TEST_F(FailureInjection, AJobFailingPartWayLeavesTheFileAsItWasAndTellsOnce)
{
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.job);
        RunFailingJob(c);
        TearDown();
        SetUp();
    }
}

}  // namespace
