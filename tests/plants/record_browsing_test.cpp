// Browsing the sample database: the all-records set in SortName order, the steps of
// ShowPlantRecord, the edit lock, the start at the remembered plant, and switching sets.
#include "plant_window_fixture.h"

#include "database/database_connections.h"
#include "plants/plant_history.h"
#include "plants/record_browsing.h"
#include "plants/plant_state.h"
#include "runtime/requesters.h"
#include "support/requesters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace planttest {
namespace {

// Drives browsing through its commands and reads back what the user would see. Starting loads the
// rowids in sort name order and shows one plant; each step then moves the position of the current
// set, runs the plant query and fills the controls. The count, position and id list of a set are
// shared state that the tests also set by hand, and positions count from 0 while the shown text
// counts from 1. Further tests cover the query's life on its connection, the edit lock, empty sets
// and a query that fails.
class RecordBrowsing : public PlantViewsTest {
protected:
    std::vector<std::string> NamesBySortName() const
    {
        return database_->Lines("SELECT Name FROM Plant_Master ORDER BY SortName;");
    }
    static std::string Shown() { return runtime::GetControlText(ControlDataName); }
    static std::string Position() { return runtime::GetControlText(ControlDataRecordPosition); }
};

TEST_F(RecordBrowsing, AllRecordsAreLoadedInSortNameOrderAndTheFirstIsShown)
{
    StartRecordBrowsing();
    const std::vector<std::string> ids = database_->Lines("SELECT rowid FROM Plant_Master ORDER BY SortName;");
    ASSERT_EQ(RecordSetCounts[RecordSetAll], static_cast<std::int64_t>(ids.size()));
    ASSERT_EQ(ids.size(), 298u);
    for (size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(std::to_string(AllRecordIds[i]), ids[i]) << i;
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 0);
    EXPECT_EQ(Shown(), NamesBySortName().front());
    EXPECT_EQ(SessionState.CurrentPlantName, NamesBySortName().front());
    EXPECT_EQ(Position(), "1 / 298");
    EXPECT_EQ(runtime::GetControlText(ControlPageRecordPosition), "1 / 298");
    // Starting adds the plant it shows to the history once, and the rest of the array stays at -1.
    EXPECT_EQ(PlantHistory[0], AllRecordIds[0]);
    EXPECT_EQ(PlantHistory[1], -1);
}

TEST_F(RecordBrowsing, TheAllRecordsOrderIsSqlitesOrderBySortNameWithTiesEmptyNullAndNonAsciiNames)
{
    // Every fifth plant shares one of a few sort names (ties across the whole table), others get
    // empty, NULL, accented, non-Latin and blob sort names and names that begin one another.
    database_->Sql("UPDATE Plant_Master SET SortName = CASE rowid % 9 "
                   "WHEN 0 THEN 'rosa' WHEN 1 THEN 'ros' WHEN 2 THEN '' WHEN 3 THEN NULL "
                   "WHEN 4 THEN 'rosa' || char(233) WHEN 5 THEN char(1078) || 'asmin' "
                   "WHEN 6 THEN 'Rosa' WHEN 7 THEN X'726f7361' ELSE SortName END WHERE rowid % 5 = 0;");
    // Proves that the update produced NULLs, blobs and ties in this sample; if none of its rowids
    // matched, the comparison below would show little.
    ASSERT_EQ(database_->Sql("SELECT sum(SortName IS NULL) > 0 AND sum(typeof(SortName) = 'blob') > 0 AND "
                             "sum(SortName = 'rosa') > 1 AND sum(SortName = '') > 1 FROM Plant_Master;"),
              "1\n");
    // SQLite itself gives the expected order, NULLs first, then text, then blobs. Rows with equal
    // sort names must also come in the same sequence, since the ids are compared one by one.
    const std::vector<std::string> expected = database_->Lines("SELECT rowid FROM Plant_Master ORDER BY SortName;");
    const std::vector<std::int64_t> ids = ReadRecordIdsBySortName();
    ASSERT_EQ(ids.size(), expected.size());
    for (size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(std::to_string(ids[i]), expected[i]) << i;
    // The loader must fill the shared set with the same list that the reader returned.
    LoadAllRecordIds();
    EXPECT_EQ(AllRecordIds, ids);
    EXPECT_EQ(RecordSetCounts[RecordSetAll], 298);
}

TEST_F(RecordBrowsing, TheSortedReadAndTheScanGiveOneOrderWhenTheSortSpillsToTemporaryFiles)
{
    // 30,000 more plants on a few sort names each (long runs of ties), NULL and blob names among
    // them, and a page cache of ten pages, so that SQLite's sorter works in many parts and merges.
    database_->Sql("WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 30000) "
                   "INSERT INTO Plant_Master (Name, SortName) SELECT 'Bench ' || n, CASE n % 7 "
                   "WHEN 0 THEN NULL WHEN 1 THEN X'726f7361' WHEN 2 THEN 'rosa' || char(233) "
                   "ELSE 'name ' || (n % 13) END FROM k;");
    // The cache size belongs to a connection, so it is set on the one the two readers use.
    ASSERT_EQ(RunDatabaseUpdate(DbMain, "PRAGMA cache_size = 10"), 1);
    // The same ids are read in two ways, by a sorting query and by a scan. Ties are the hard part:
    // some 17,000 of the new rows share 13 names, and both ways must put equal names in one order
    // or a plant's position would depend on the way chosen.
    const std::vector<std::int64_t> sorted = ReadRecordIdsBySortName();
    const std::vector<std::int64_t> scanned = ReadRecordIdsByScan();
    // The 298 plants of the sample and the 30,000 added ones.
    ASSERT_EQ(sorted.size(), 30298u);
    ASSERT_EQ(scanned.size(), sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        ASSERT_EQ(sorted[i], scanned[i]) << i;
}

TEST_F(RecordBrowsing, NextPreviousFirstAndLastVisitEveryRecordInSortNameOrder)
{
    StartRecordBrowsing();
    const std::vector<std::string> names = NamesBySortName();
    std::vector<std::string> forward{Shown()};
    // The first plant is already shown, so 297 steps visit the other records.
    for (size_t i = 1; i < names.size(); ++i) {
        GoToNextRecord();
        forward.push_back(Shown());
    }
    EXPECT_EQ(forward, names);
    EXPECT_EQ(Position(), "298 / 298");
    GoToNextRecord();  // at the end the last record is shown again
    EXPECT_EQ(Shown(), names.back());
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 297);

    // This walk starts at the last plant and puts each name in front, so the finished list can be
    // compared with the forward order.
    std::vector<std::string> backward{Shown()};
    for (size_t i = 1; i < names.size(); ++i) {
        GoToPreviousRecord();
        backward.insert(backward.begin(), Shown());
    }
    EXPECT_EQ(backward, names);
    // A step before the first record shows the first again, as the step past the last did.
    GoToPreviousRecord();
    EXPECT_EQ(Shown(), names.front());

    GoToLastRecord();
    EXPECT_EQ(Shown(), names.back());
    EXPECT_EQ(Position(), "298 / 298");
    GoToFirstRecord();
    EXPECT_EQ(Shown(), names.front());
    EXPECT_EQ(Position(), "1 / 298");
}

TEST_F(RecordBrowsing, OnePreparedPlantQueryServesEveryRecordShown)
{
    StartRecordBrowsing();
    sqlite3* handle = DatabaseHandle(DbMain);
    // SQLite lists the statements of a connection; a null start gives the first, and passing that
    // one gives the next or null.
    sqlite3_stmt* statement = sqlite3_next_stmt(handle, nullptr);
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(sqlite3_next_stmt(handle, statement), nullptr);  // no other statement is left open
    // The final 0 reads the run counter without resetting it, so the difference below covers just
    // the twenty steps.
    const int runsBefore = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_RUN, 0);
    for (int i = 0; i < 20; ++i)
        GoToNextRecord();
    EXPECT_EQ(sqlite3_next_stmt(handle, nullptr), statement);
    EXPECT_EQ(sqlite3_next_stmt(handle, statement), nullptr);
    // One run for each plant shown: a step neither runs the query twice nor prepares a second one.
    EXPECT_EQ(sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_RUN, 0) - runsBefore, 20);
    EXPECT_EQ(sqlite3_stmt_busy(statement), 0);  // reset between plants: it holds no read lock
}

// Counts this process's open file descriptors on the file at `path`.
int OpenDescriptorsOn(const std::string& path)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // The forms that take an error code do not throw. Some descriptors lead to pipes or
        // sockets, whose link text names no file, and these must be passed over.
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        // Compares the files themselves and not their paths, so a different spelling of the same
        // path still counts.
        if (!error && std::filesystem::equivalent(target, path, error))
            ++count;
    }
    return count;
}

TEST_F(RecordBrowsing, ClosingTheMainDatabaseReleasesThePlantQueryAndTheFile)
{
    StartRecordBrowsing();
    GoToNextRecord();
    // The file must be seen open first, or a count of zero after closing would prove nothing.
    ASSERT_GT(OpenDescriptorsOn(database_->path()), 0);
    // The query is not released here by the test. SQLite keeps a connection and its file open
    // while a prepared statement remains, so closing must finalise the statement itself.
    CloseDatabaseConnection(DbMain);
    EXPECT_EQ(OpenDescriptorsOn(database_->path()), 0);
    ASSERT_EQ(OpenDatabaseConnection(DbMain, database_->path()), 1);
    GoToNextRecord();  // the query is prepared again on the new handle
    EXPECT_FALSE(runtime::GetControlText(ControlDataName).empty());
}

TEST_F(RecordBrowsing, CommandsOfOtherViewsLeaveThePlantAlone)
{
    StartRecordBrowsing();
    // The record commands look at the current view. In the plant selection view they do nothing,
    // while in the references view they still move the plant.
    SessionState.CurrentView = ViewSelectPlants;
    GoToNextRecord();
    GoToLastRecord();
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 0);
    SessionState.CurrentView = ViewReferences;
    GoToNextRecord();
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 1);
}

TEST_F(RecordBrowsing, StartShowsTheRememberedPlantOrElseTheFirst)
{
    const std::vector<std::string> names = NamesBySortName();
    // The remembered plant is found by its name; index 41 shows as 42 of 298.
    SessionState.CurrentPlantName = names[41];
    StartRecordBrowsing();
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 41);
    EXPECT_EQ(Shown(), names[41]);
    EXPECT_EQ(Position(), "42 / 298");

    // A name that the file does not hold is no error: browsing falls back to the first plant.
    SessionState.CurrentPlantName = "Nonexistia imaginaria";
    StartRecordBrowsing();
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 0);
    EXPECT_EQ(Shown(), names.front());
}

TEST_F(RecordBrowsing, AFileWithoutPlantsShowsNoRecordAndIgnoresSteps)
{
    database_->Sql("DELETE FROM Plant_Master;");
    // Text from an earlier plant must be cleared, not just left unfilled, and so must the
    // remembered name.
    runtime::SetControlText(ControlDataName, "left over");
    SessionState.CurrentPlantName = "Abies koreana";
    StartRecordBrowsing();
    EXPECT_EQ(RecordSetCounts[RecordSetAll], 0);
    // An empty set has position -1, which tells it from a set standing at its first record, and
    // every kind of step must leave it there.
    EXPECT_EQ(RecordSetPositions[RecordSetAll], -1);
    EXPECT_EQ(Position(), "0 / 0");
    EXPECT_EQ(runtime::GetControlText(ControlPageRecordPosition), "0 / 0");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(SessionState.CurrentPlantName, "");
    for (int step : {StepNext, StepPrevious, StepFirst, StepLast, StepCurrent}) {
        ShowPlantRecord(RecordSetAll, step);
        EXPECT_EQ(RecordSetPositions[RecordSetAll], -1) << step;
        EXPECT_EQ(Position(), "0 / 0") << step;
    }
}

TEST_F(RecordBrowsing, NothingMovesUnderTheEditLock)
{
    StartRecordBrowsing();
    GoToNextRecord();
    const std::string before = Shown();
    // A copy, so the array can be compared after the refused steps.
    const auto history = PlantHistory;
    HoldEditLock(1);
    // The lock is tested in the shared show routine and through the commands. Even showing the
    // current record again is refused, as it would overwrite what the user has typed.
    for (int step : {StepNext, StepPrevious, StepFirst, StepLast, StepCurrent})
        ShowPlantRecord(RecordSetAll, step);
    GoToNextRecord();
    GoToLastRecord();
    GoHistoryBack();
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 1);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(PlantHistory, history);
    EXPECT_EQ(SessionState.PlantHistoryPosition, 0);

    // A click on a set toggle only puts the toggles back.
    SelectedRecordIds = {AllRecordIds[5]};
    RecordSetCounts[RecordSetSelected] = 1;
    // The toggles are set as a click leaves them before the switch is called. The refused switch
    // must therefore restore them from the current set, on both the page and the data view.
    runtime::SetControlState(ControlPageSetSelected, 1);
    runtime::SetControlState(ControlPageSetAll, 0);
    SwitchRecordSet(ControlPageSetSelected);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(runtime::GetControlState(ControlPageSetSelected), 0);
    EXPECT_EQ(runtime::GetControlState(ControlPageSetAll), 1);
    EXPECT_EQ(runtime::GetControlState(ControlDataSetAll), 1);

    // Browsing goes on from index 1, where the lock found it.
    HoldEditLock(0);
    GoToNextRecord();
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 2);
}

// Adds a selection of three plants whose order differs from the sort order, so an index in the
// selection cannot be mistaken for one in the whole set.
class SwitchingSets : public RecordBrowsing {
protected:
    void SetUp() override
    {
        RecordBrowsing::SetUp();
        // Browsing must start first, since it fills the list that the selected ids are taken from.
        StartRecordBrowsing();
        SelectedRecordIds = {AllRecordIds[10], AllRecordIds[4], AllRecordIds[20]};
        RecordSetCounts[RecordSetSelected] = 3;
        RecordSetPositions[RecordSetSelected] = 0;
    }
};

TEST_F(SwitchingSets, TheShownPlantIsKeptWhenTheOtherSetHoldsIt)
{
    RecordSetPositions[RecordSetAll] = 4;
    // StepCurrent shows the record at the position just set without moving it.
    ShowPlantRecord(RecordSetAll, StepCurrent);
    const std::string plant = Shown();
    SwitchRecordSet(ControlDataSetSelected);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    // Plant 4 is second in the selection of 10, 4 and 20, so its index there is 1 and the text
    // reads 2 of 3.
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 1);
    EXPECT_EQ(Shown(), plant);
    EXPECT_EQ(Position(), "2 / 3");
    for (int toggle : {ControlPageSetSelected, ControlDataSetSelected})
        EXPECT_EQ(runtime::GetControlState(toggle), 1);
    for (int toggle : {ControlPageSetAll, ControlDataSetAll, ControlPageSetListed, ControlDataSetListed})
        EXPECT_EQ(runtime::GetControlState(toggle), 0);

    GoToNextRecord();  // browsing now moves through the selection
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 2);
    SwitchRecordSet(ControlPageSetAll);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    // The switch back looks for the plant now shown, number 20, and does not return to index 4
    // where All was left.
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 20);
    EXPECT_EQ(Position(), "21 / 298");
}

TEST_F(SwitchingSets, APlantOutsideTheSelectionGivesItsFirstResult)
{
    // Plant 7 is not among 10, 4 and 20, so the switch shows the first of them, plant 10.
    RecordSetPositions[RecordSetAll] = 7;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    SwitchRecordSet(ControlPageSetSelected);
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 0);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), database_->Lines(
        "SELECT Name FROM Plant_Master WHERE rowid=" + std::to_string(AllRecordIds[10]) + ";").front());
    // The plant shown before the switch is the one recorded.
    EXPECT_EQ(PlantHistory[0], AllRecordIds[7]);
    EXPECT_EQ(PlantHistory[1], AllRecordIds[0]);
    // Naming the set that is already current must not add to the history or move the position.
    SwitchRecordSet(ControlPageSetSelected);  // already current: nothing changes
    EXPECT_EQ(PlantHistory[0], AllRecordIds[7]);
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 0);
}

TEST_F(SwitchingSets, AnEmptySetShowsItsTextButtonsAndNoRecord)
{
    SwitchRecordSet(ControlDataSetSelected);
    // The selection is emptied while it is current.
    SelectedRecordIds.assign(1, 0);
    RecordSetCounts[RecordSetSelected] = 0;
    RecordSetPositions[RecordSetSelected] = -1;
    const std::string before = Shown();
    // A step in a set that became empty leaves the last plant on view, unlike a switch to an empty
    // set further down.
    GoToNextRecord();
    EXPECT_EQ(Shown(), before);
    SwitchRecordSet(ControlDataSetAll);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    // The emptied selection has no current plant to look for, so All stands at its first record
    // although plant 10 was still on view.
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 0);
    EXPECT_EQ(Position(), "1 / 298");
    // An empty set cannot be chosen: its toggle is hidden and a disabled text takes its place.
    for (int toggle : {ControlDataSetSelected, ControlPageSetSelected})
        EXPECT_TRUE(runtime::IsControlHidden(toggle)) << toggle;
    for (int text : {ControlDataSelectedText, ControlPageSelectedText}) {
        EXPECT_FALSE(runtime::IsControlHidden(text)) << text;
        EXPECT_FALSE(runtime::IsControlEnabled(text)) << text;
    }

    // Switching to the empty list set shows no record at all.
    ListedRecordIds.assign(1, 0);
    RecordSetCounts[RecordSetListed] = 0;
    RecordSetPositions[RecordSetListed] = -1;
    // The call itself still makes the empty set current, and the views are cleared to match.
    SwitchRecordSet(ControlPageSetListed);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetListed);
    EXPECT_EQ(Position(), "0 / 0");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(runtime::IsControlHidden(ControlPageListedText));
}

TEST_F(RecordBrowsing, APlantQueryThatCannotRunIsReportedAndTheViewsStay)
{
    StartRecordBrowsing();
    const std::string before = Shown();
    // Without this the query prepared earlier would still be at hand; now the next step has to
    // prepare it against tables that no longer include the family table.
    ReleasePlantQuery();
    database_->Sql("ALTER TABLE Plant_Family RENAME TO Plant_Family_Gone;");
    testsupport::ScriptedRequesters requesters(false);
    // The error opens a message, which needs its answer ready before the step.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    GoToNextRecord();
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].title, LookupText("Msg", "Error"));
    EXPECT_EQ(requesters.calls()[0].text, "Error locating Plant Master record");
    // The position is moved before the query runs, so after a failure it is one ahead of the plant
    // on view.
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 1);  // the position has moved
    EXPECT_EQ(Shown(), before);
}

TEST_F(RecordBrowsing, TheShownRecordsReleaseAndDateAreKept)
{
    // Offset 2 is the third plant in sort order, reached by the two steps below, so the values
    // must come from that record and not from the first one shown. The brackets are needed because
    // When is an SQL keyword.
    database_->Sql("UPDATE Plant_Master SET Upd=9999, [When]='2026-03-04 05:06:07' WHERE rowid=" +
                   database_->Lines("SELECT rowid FROM Plant_Master ORDER BY SortName LIMIT 1 OFFSET 2;").front() +
                   ";");
    StartRecordBrowsing();
    GoToNextRecord();
    GoToNextRecord();
    EXPECT_EQ(PlantViewState.ShownRecordUpd, 9999);
    EXPECT_EQ(PlantViewState.ShownRecordWhen, "2026-03-04 05:06:07");
    EXPECT_NE(PositionTipData, 0);
    EXPECT_NE(PositionTipPage, 0);
}

}  // namespace
}  // namespace planttest
