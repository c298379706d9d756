// Every job that writes the main database, failing part-way: a trigger refuses a write after the
// job has written something, and the file must be exactly as it was (the sqlite3 command line's
// dump) with exactly one message told for the job. The jobs run on the whole program, built on a
// copy of the sample database, through the functions the program's commands call.
#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "exchange/import_driver.h"
#include "exchange/import_rules.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "lists/list_adding.h"
#include "mainwindow/main_window.h"
#include "output/html_report.h"
#include "pictures/picture_deletes.h"
#include "pictures/picture_state.h"
#include "plants/plant_editing.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/commands.h"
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

// Files the process writes are limited to `bytes` while it lives (a full disk, part-way through
// a file); the signal of an oversized write is ignored so the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// One job, failing part-way.
struct FailureCase {
    const char* job;
    std::string (*inject)();    // SQL run on the main file before the job (a trigger), or ""
    std::vector<int> questions;  // answers to the questions the job asks before it fails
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
};

class FailureInjection : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::PrepareStartup("[Config]\r\nSkipSplash = 1\r\n"
                                    "[Windows]\r\nWinMax = 0\r\nMainWinW = 1000\r\nMainWinH = 700\r\n");
        ASSERT_EQ(testsupport::OpenDatabaseCopy(testsupport::SampleDatabaseFile()), 1);
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddSubsystemDispatchRows();
        BuildMainWindow();
        ASSERT_EQ(runtime::IsWindow(WindowMain), 1);
        PlantEditState = PlantEditStateRecord{};
    }

    void TearDown() override
    {
        for (int window = 30; window >= 0; --window)
            runtime::CloseWindow(window);
        testsupport::DrainEvents();
        CloseDatabaseConnection(DbMain);
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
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
    testsupport::ScriptedRequesters requesters(false);
    for (int answer : c.questions)
        runtime::ScriptRequesterAnswer(answer);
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
