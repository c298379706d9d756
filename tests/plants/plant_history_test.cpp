// The history of the plants looked at: back and forward with their command states, repeats,
// skipped entries, the switch to All, and the history kept in the file across close and reopen.
#include "plant_window_fixture.h"

#include "database/database_connections.h"
#include "database/database_schema.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/plant_history_store.h"
#include "plants/plant_history.h"
#include "plants/record_browsing.h"
#include "plants/plant_state.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/toolbar.h"
#include "support/commands.h"
#include "support/file_bytes.h"
#include "support/requesters.h"

#include <gtest/gtest.h>

namespace planttest {
namespace {

// Walks the history of shown plants, an array of rowids with the newest entry at index 0 and -1 in
// the unused places. PlantHistoryPosition says how far back the user stands, so 0 is the newest
// entry and a step back raises it. The fixture adds menu items and toolbar buttons for both
// commands and starts browsing, so the tests begin with the first plant as the sole entry. Steps
// then push entries, history moves change the position, and the tests read the result from the
// record set position, the array and the command states. The later tests save the array to the
// database file and load it through a reopen.
class PlantHistoryMoves : public PlantViewsTest {
protected:
    // The base set-up must come first: it opens the window that the menu bar and toolbar attach
    // to, and the database that browsing reads. Browsing starts last, when both history commands
    // already have their menu items and buttons.
    void SetUp() override
    {
        PlantViewsTest::SetUp();
        ASSERT_EQ(runtime::CreateMenuBar(MenuMain, WindowMain), 1);
        runtime::AddMenuTitle(MenuMain, "Record");
        runtime::AddMenuItem(MenuMain, MenuHistoryBack, "Back");
        runtime::AddMenuItem(MenuMain, MenuHistoryForward, "Forward");
        ASSERT_EQ(runtime::CreateToolBar(ToolBarMain, WindowMain), 1);
        runtime::AddToolBarButton(ToolBarMain, MenuHistoryBack, -1);
        runtime::AddToolBarButton(ToolBarMain, MenuHistoryForward, -1);
        // Both commands start disabled, so an enabled state seen in a test comes from a history
        // step and not from how the items were created.
        SetHistoryCommandEnabled(MenuHistoryBack, 0);
        SetHistoryCommandEnabled(MenuHistoryForward, 0);
        StartRecordBrowsing();
    }

    // The state of a history command; its menu item and toolbar button must agree.
    static int Enabled(int item)
    {
        const int menu = runtime::IsMenuItemEnabled(MenuMain, item);
        EXPECT_EQ(menu, runtime::IsToolBarButtonEnabled(ToolBarMain, item)) << item;
        return menu;
    }
    static std::int64_t ShownIndex() { return RecordSetPositions[RecordSetAll]; }
};

TEST_F(PlantHistoryMoves, BackAndForwardStepThroughTheViewedPlants)
{
    EXPECT_EQ(Enabled(MenuHistoryBack), 0);  // only one plant viewed
    GoToNextRecord();                         // A = 0, B = 1
    EXPECT_EQ(Enabled(MenuHistoryBack), 1);
    GoToNextRecord();                         // C = 2
    EXPECT_EQ(Enabled(MenuHistoryForward), 0);

    // The array is now C, B, A at indexes 0 to 2. Going back moves the position to 1 and shows B,
    // then to 2 and shows A, without pushing either plant as a new entry.
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 1);
    EXPECT_EQ(Enabled(MenuHistoryForward), 1);
    EXPECT_EQ(Enabled(MenuHistoryBack), 1);
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 0);
    EXPECT_EQ(Enabled(MenuHistoryBack), 0);  // nothing older
    EXPECT_EQ(runtime::GetControlText(ControlDataName), database_->Lines(
        "SELECT Name FROM Plant_Master ORDER BY SortName LIMIT 1;").front());
    // A step past the oldest entry must do nothing, as a call can arrive even when the command is
    // disabled. The same holds for the forward step at the end of this test.
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 0);

    GoHistoryForward();
    EXPECT_EQ(ShownIndex(), 1);
    GoHistoryForward();
    EXPECT_EQ(ShownIndex(), 2);
    EXPECT_EQ(SessionState.PlantHistoryPosition, 0);
    EXPECT_EQ(Enabled(MenuHistoryForward), 0);
    GoHistoryForward();
    EXPECT_EQ(ShownIndex(), 2);
}

// A plant is compared with the newest entry alone, not with the whole history. Stepping on from
// the last record shows it again and adds nothing, while a return to the first plant adds it a
// second time because another plant came between.
TEST_F(PlantHistoryMoves, OnlyARepeatOfTheNewestEntryIsLeftOut)
{
    GoToLastRecord();
    GoToNextRecord();  // the last record again
    EXPECT_EQ(PlantHistory[0], AllRecordIds[297]);
    EXPECT_EQ(PlantHistory[1], AllRecordIds[0]);
    // The -1 shows that the repeated last record did not take a place: two entries stand after
    // three shows.
    EXPECT_EQ(PlantHistory[2], -1);
    GoToFirstRecord();  // A, B(last), A
    EXPECT_EQ(PlantHistory[0], AllRecordIds[0]);
    EXPECT_EQ(PlantHistory[1], AllRecordIds[297]);
    EXPECT_EQ(PlantHistory[2], AllRecordIds[0]);
}

TEST_F(PlantHistoryMoves, ANewStepDiscardsTheForwardPart)
{
    GoToNextRecord();
    GoToNextRecord();
    GoHistoryBack();
    GoHistoryBack();
    // The array is 2, 1, 0 as set indexes, and position 2 is the oldest entry, plant 0.
    EXPECT_EQ(SessionState.PlantHistoryPosition, 2);
    // Pushing a new plant sets the position back to 0, which leaves nothing to go forward to.
    GoToLastRecord();
    EXPECT_EQ(SessionState.PlantHistoryPosition, 0);
    EXPECT_EQ(PlantHistory[0], AllRecordIds[297]);
    EXPECT_EQ(Enabled(MenuHistoryForward), 0);
    // Back shows index 2, not index 0 from which the jump was made: the earlier entries stay in
    // place behind the new one, so the array reads 297, 2, 1, 0.
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 2);
}

TEST_F(PlantHistoryMoves, AStepBackFromTheSelectionBrowsesAll)
{
    GoToNextRecord();
    // The selection is three pieces of state that must agree: the id list, its count and its
    // position. The tests set them directly instead of running a search.
    SelectedRecordIds = {AllRecordIds[30], AllRecordIds[31]};
    RecordSetCounts[RecordSetSelected] = 2;
    RecordSetPositions[RecordSetSelected] = 0;
    SwitchRecordSet(ControlPageSetSelected);
    GoToNextRecord();  // selection's second plant
    // A history entry is a rowid without its set, so going back from the selection also changes
    // the current set to All and its toggles with it.
    GoHistoryBack();
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(runtime::GetControlState(ControlDataSetAll), 1);
    // The selection's first plant was shown by the switch, not pushed: back goes to B.
    EXPECT_EQ(ShownIndex(), 1);
    EXPECT_EQ(runtime::GetControlText(ControlPageRecordPosition), "2 / 298");
}

TEST_F(PlantHistoryMoves, EntriesOfPlantsNoLongerThereAreSkipped)
{
    GoToNextRecord();
    GoToNextRecord();
    // The rowid of the second plant stays in the history array after its row is gone. The set is
    // reloaded so that the id can no longer be found there, and the position is set again because
    // the third plant has moved from index 2 to index 1.
    database_->Sql("DELETE FROM Plant_Master WHERE rowid=" + std::to_string(AllRecordIds[1]) + ";");
    const std::int64_t third = AllRecordIds[2];
    LoadAllRecordIds();
    RecordSetPositions[RecordSetAll] = FindRecordInSet(RecordSetAll, third);
    // The step passes over the entry at position 1, whose plant is missing, and lands on position
    // 2. The forward step passes over it again in the other direction.
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 0);
    EXPECT_EQ(SessionState.PlantHistoryPosition, 2);
    GoHistoryForward();
    EXPECT_EQ(RecordSetCurrentRowId(RecordSetAll), third);
}

// Opens the file at `path` the way the start-up does: the opener resets and loads the history,
// then browsing starts.
void OpenAndBrowse(const std::string& path, const std::string& prefs)
{
    // The prepared query belongs to the open connection, so it is released before that connection
    // closes.
    ReleasePlantQuery();
    CloseDatabaseConnection(DbMain);
    DatabaseFiles.PlantDataBase = path;
    DatabaseFiles.PrefsFile = prefs;
    ASSERT_EQ(OpenMainDatabase(), 1);
    // The id lists and positions hold rowids of the file just closed and would point at the wrong
    // plants in the next one.
    ResetRecordSets();
    PlantViewState.CurrentRecordSet = RecordSetAll;
    // With no remembered name, browsing starts at the first plant; a name left here would make it
    // start at that plant if the file holds it.
    SessionState.CurrentPlantName.clear();
    StartRecordBrowsing();
}

TEST_F(PlantHistoryMoves, TheHistoryIsKeptInTheFileAcrossCloseAndReopen)
{
    const std::string prefs = database_->folder().file("Florivane.prefs");
    testsupport::WriteBytes(prefs, "");
    GoToNextRecord();
    GoToNextRecord();
    GoToLastRecord();
    SavePlantHistory();
    // The array is stored whole, with its unused places: four plants were viewed, yet 201 rows
    // with indexes 0 to 200 are written.
    EXPECT_EQ(database_->Sql("SELECT count(*), min(histrowindx), max(histrowindx) FROM PM_History;"), "201|0|200\n");

    // Opening loads 297, 2, 1, 0 and then pushes the plant shown at the start, giving 0, 297, 2,
    // 1, 0. The steps back below follow that order.
    OpenAndBrowse(database_->path(), prefs);
    EXPECT_EQ(ShownIndex(), 0);
    EXPECT_EQ(PlantHistory[0], AllRecordIds[0]);  // the plant shown on opening
    EXPECT_EQ(PlantHistory[1], AllRecordIds[297]);
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 297);
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 2);
    GoHistoryBack();
    EXPECT_EQ(ShownIndex(), 1);
}

TEST_F(PlantHistoryMoves, AnotherFileKeepsNoEntryOfThePreviousOne)
{
    const std::string prefs = database_->folder().file("Florivane.prefs");
    testsupport::WriteBytes(prefs, "");
    // Sixty steps leave 61 entries, so old rowids would show up in the loop below if the array
    // were not reset for the new file.
    for (int i = 0; i < 60; ++i)
        GoToNextRecord();
    const std::string other = database_->folder().file("Other.gvb2");
    ASSERT_EQ(CreateDatabaseFile(DbExtractOutput, other), 1);
    testsupport::Sqlite3(other, "INSERT INTO Plant_Master (rowid, Name, SortName) VALUES (7001, 'Zelkova serrata', "
                           "'zelkova serrata'), (7002, 'Abelia chinensis', 'abelia chinensis');");
    {
        // The new file has no picture libraries: each is skipped when asked.
        testsupport::ScriptedRequesters requesters(false);
        for (int library = 1; library <= 3; ++library)
            runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
        OpenAndBrowse(other, prefs);
    }
    EXPECT_EQ(RecordSetCounts[RecordSetAll], 2);
    // Abelia, rowid 7002, sorts before Zelkova, rowid 7001, and so is the first plant shown
    // although it was inserted second.
    EXPECT_EQ(PlantHistory[0], 7002);
    for (int i = 1; i < PlantHistorySize; ++i)
        ASSERT_EQ(PlantHistory[i], -1) << i;
    GoHistoryBack();  // nothing older in this file
    EXPECT_EQ(RecordSetCurrentRowId(RecordSetAll), 7002);
    EXPECT_EQ(SessionState.PlantHistoryPosition, 0);
    EXPECT_EQ(Enabled(MenuHistoryBack), 0);
    // Stepping on and back shows that a history begun in the new file works as usual.
    GoToNextRecord();
    GoHistoryBack();
    EXPECT_EQ(RecordSetCurrentRowId(RecordSetAll), 7002);
}

}  // namespace
}  // namespace planttest
