// Adding plants to the active list on the built main window: the duplicate rule, all results in
// their order in one go, the list row made for an active list that has none, the plant kept
// pending while no list is active, and the panel's rows, count and Listed set afterwards.
#include "lists/list_adding.h"
#include "lists/list_entries.h"
#include "lists/list_panel.h"
#include "list_window_fixture.h"

#include "frame/menu_numbers.h"
#include "lists/lists_numbers.h"
#include "mainwindow/splitters.h"
#include "plants/plant_delete_copy.h"
#include "plants/plant_names.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "support/requesters.h"

#include <QApplication>

#include <cstdint>
#include <functional>

namespace {

using liststest::ListWindowTest;

// One setting of the duplicate switch with the outcome it must give. The count is kept as text
// because it is compared with the query output, and converted with std::stoi for the numeric
// checks.
struct DuplicateCase {
    const char* name;
    int allow;
    const char* entries;  // entries of the name after adding it twice
};

const DuplicateCase kDuplicateCases[] = {
    {"refused", 0, "1"},
    {"allowed", 1, "2"},
};

TEST_F(ListWindowTest, AddingThePlantShownTwiceFollowsTheDuplicateRule)
{
    // Each case makes its own list, "Plan refused" and "Plan allowed", so the entries of the first
    // case cannot count in the second.
    for (const DuplicateCase& c : kDuplicateCases) {
        const std::string list = std::string("Plan ") + c.name;
        MakeActiveList(list);
        ConfigSettings.AllowListDups = c.allow;
        const std::string plant = runtime::GetControlText(ControlDataName);
        // Without a plant on the page both adds would have nothing to work on, and the counts
        // below would say nothing about the duplicate rule.
        ASSERT_FALSE(plant.empty());
        AddViewedPlantToList();
        AddViewedPlantToList();
        // The table, the panel's rows and the Listed set are checked one by one against the same
        // number, since each could be left behind by an add that updates only the others.
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List WHERE List_Name='" + list + "' AND Name=" + Q(plant) + ";"),
                  std::string(c.entries) + "\n")
            << c.name;
        EXPECT_EQ(runtime::CountControlItems(ControlListPlants), std::stoi(c.entries)) << c.name;
        EXPECT_EQ(RecordSetCounts[RecordSetListed], std::stoi(c.entries)) << c.name;
    }
}

TEST_F(ListWindowTest, AddingAllResultsKeepsTheirOrderAndSkipsThoseListedWithDuplicatesRefused)
{
    MakeActiveList("Border");
    const std::vector<std::string> plants = PlantNames(4);
    ASSERT_EQ(plants.size(), 4u);
    // Listing plants[1] beforehand puts one duplicate among the four results below, so 3 are
    // written. The test sets no duplicate switch itself and relies on duplicates being refused
    // from the start.
    AddPlantToListAndRefresh(plants[1]);
    const std::vector<std::string> results = {plants[3], plants[1], plants[0], plants[2]};
    EXPECT_EQ(AddAllResultsToList(results), 3);
    // Counter rises with each insert, so ordering by it gives the order of adding: plants[1] from
    // the single add, then 3, 0 and 2 as they stand in the results.
    EXPECT_EQ(Sql("SELECT Name FROM Plant_List WHERE List_Name='Border' ORDER BY Counter;"),
              plants[1] + "\n" + plants[3] + "\n" + plants[0] + "\n" + plants[2] + "\n");
    // The panel shows them by name; the Listed set follows its rows.
    ASSERT_EQ(runtime::CountControlItems(ControlListPlants), 4);
    // The loop relies on PlantNames giving the names in sort order: row n must show plants[n],
    // although they were added in the order 1, 3, 0, 2.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(runtime::GetControlItemText(ControlListPlants, row), plants[static_cast<size_t>(row)]);
    EXPECT_EQ(runtime::GetControlText(ControlListCount), "Listed plants: 4");
    // Builds the record ids the Listed set should hold from the tables, in panel order and joined
    // by commas, to compare with ListedRecordIds written the same way. Ids 12, 7, 30 and 4 would
    // read "12,7,30,4" on both sides.
    EXPECT_EQ(Sql("SELECT group_concat(Plant_Master.rowid) FROM (SELECT Name FROM Plant_List WHERE "
                  "List_Name='Border' ORDER BY SortName, Counter) AS l JOIN Plant_Master ON l.Name = Plant_Master.Name;"),
              [] {
                  std::string ids;
                  for (size_t i = 0; i < 4; ++i)
                      ids += (i ? "," : "") + std::to_string(ListedRecordIds[i]);
                  // The query output ends in a newline, so the expected text needs one too.
                  return ids + "\n";
              }());
}

TEST_F(ListWindowTest, AddToListOnTheListDetailAndReferencesViewsAddsNothing)
{
    MakeActiveList("Views");
    for (int view : {ViewListDetail, ViewReferences}) {
        // Only the view number is set and the view itself is not opened, so the add has to decide
        // by CurrentView.
        SessionState.CurrentView = view;
        AddViewedPlantToList();
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "0\n") << view;
    }
    // The same call on the plant page must add one entry. This shows that the zeros above came
    // from the view and not from a missing plant or list.
    SessionState.CurrentView = ViewPlantPage;
    AddViewedPlantToList();
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "1\n");
}

TEST_F(ListWindowTest, ShowingThePanelWhileBrowsingTheListSwitchesBrowsingToAllRecordsAtThePlant)
{
    MakeActiveList("Browse");
    const std::vector<std::string> plants = PlantNames(3);
    // The panel sorts by name, so plants[1] stands on row 0 and plants[2] on row 1, whatever the
    // order of adding. Row 1 is the one selected next.
    AddAllResultsToList({plants[2], plants[1]});
    runtime::SetControlState(ControlListPlants, 1);
    ShowPlantOfListRow(ControlListPlants);
    // Browsing must really be in the Listed set here, otherwise the switch to all records checked
    // below would prove nothing.
    ASSERT_EQ(PlantViewState.CurrentRecordSet, RecordSetListed);
    ASSERT_EQ(runtime::GetControlText(ControlDataName), plants[2]);
    ShowListPanel();
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants[2]);
    // Positions count from 0: plants[2] is the third of all records by name, so its position is 2.
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 2);
}

TEST_F(ListWindowTest, AddingAllResultsWithoutAnActiveListTellsTheUserAndAddsNothing)
{
    testsupport::ScriptedRequesters requesters;
    // The answer has to be queued before the call, because the requester opens and takes its
    // answer inside it.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    EXPECT_EQ(AddAllResultsToList(PlantNames(2)), 0);
    // Two results are passed but one requester is expected: the user is told once for the whole
    // batch, not once for each plant.
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_NE(requesters.calls()[0].text.find("to add the results to"), std::string::npos);
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "0\n");
}

TEST_F(ListWindowTest, AddingToAnActiveListWithoutItsListRowMakesTheRowFirst)
{
    // Setting the name directly, without MakeActiveList, gives an active list that has no row in
    // Plant_List_Name.
    SessionState.CurrentListName = "Remembered";
    ShowListPanel();
    AddPlantToListAndRefresh(PlantNames(1)[0]);
    // The query output separates columns with a bar, so "Remembered|" is the list name followed by
    // an empty note.
    EXPECT_EQ(Sql("SELECT List_Name, List_Note FROM Plant_List_Name;"), "Remembered|\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List WHERE List_Name='Remembered';"), "1\n");
    EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 1);
}

TEST_F(ListWindowTest, APlantAddedWithoutAnActiveListWaitsUntilAListIsMade)
{
    const std::string plant = runtime::GetControlText(ControlDataName);
    {
        // The requester script lives only for this block; the form that opens afterwards is worked
        // through its controls, without scripted answers.
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        AddViewedPlantToList();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_NE(requesters.calls()[0].text.find("There is no active plant list."), std::string::npos);
    }
    // The new-list form opened, because no list exists yet.
    ASSERT_TRUE(runtime::IsWindow(WindowManageLists));
    // The control for existing lists is not even created when there are none to offer, so the
    // check is for its existence and not for its being hidden.
    EXPECT_FALSE(runtime::IsControl(ControlManageListsExisting));
    EXPECT_TRUE(runtime::IsControlHidden(ControlListPanel));
    // The blanks around the name must be trimmed: the panel, the entry and the stored current list
    // below all read "Shopping".
    runtime::SetControlText(ControlManageListsChoice, "  Shopping  ");
    ApplyChosenList();
    EXPECT_FALSE(runtime::IsWindow(WindowManageLists));
    EXPECT_FALSE(runtime::IsControlHidden(ControlListPanel));
    EXPECT_EQ(runtime::GetControlText(ControlListName), "Shopping");
    // No second add is made in this test. The entry comes from the plant kept pending, which
    // ApplyChosenList writes into the new list.
    EXPECT_EQ(Sql("SELECT List_Name, Name FROM Plant_List;"), "Shopping|" + plant + "\n");
    EXPECT_EQ(Sql("SELECT Current_List FROM Control;"), "Shopping\n");
    // The pending name must be emptied once the plant is stored, as it marks a plant that still
    // waits for a list.
    EXPECT_TRUE(ListState.PendingListPlant.empty());
    EXPECT_TRUE(runtime::IsMenuItemEnabled(MenuMain, MenuExportList));
    EXPECT_FALSE(runtime::IsControlHidden(ControlDataSetListed));
    EXPECT_TRUE(runtime::IsControlHidden(ControlDataListedText));
}

TEST_F(ListWindowTest, TheChooserOpensOnlyWithTwoListsAndItsAddedRowsChangeNothing)
{
    MakeActiveList("Alpha");
    // With a single list there is nothing to change to, so the chooser stays hidden.
    ShowListChooser();
    EXPECT_TRUE(runtime::IsControlHidden(ControlListChooser));
    MakeActiveList("Beta");
    ShowListChooser();
    ASSERT_FALSE(runtime::IsControlHidden(ControlListChooser));
    // Two lists plus two added rows make four: "Alpha" on 0, "Beta" on 1, and the added rows on 2
    // and 3.
    ASSERT_EQ(runtime::CountControlItems(ControlListChooser), 4);
    EXPECT_EQ(runtime::GetControlItemText(ControlListChooser, 0), "Alpha");
    EXPECT_EQ(runtime::GetControlItemText(ControlListChooser, 3), "cancel list change");
    // The chooser opens with the active list selected, here "Beta" on row 1.
    EXPECT_EQ(runtime::GetControlState(ControlListChooser), 1);
    // Rows 2 and 3 are the added ones and row 1 is the list already active. Each must close the
    // chooser, bring the plant rows back and leave "Beta" active.
    for (int row : {2, 3, 1}) {
        // A choice closes the chooser, so it is opened again for the second and third row; on the
        // first pass it is still open from above.
        if (runtime::IsControlHidden(ControlListChooser))
            ShowListChooser();
        runtime::SetControlState(ControlListChooser, row);
        ChooseActiveList();
        EXPECT_EQ(SessionState.CurrentListName, "Beta") << row;
        EXPECT_TRUE(runtime::IsControlHidden(ControlListChooser)) << row;
        EXPECT_FALSE(runtime::IsControlHidden(ControlListPlants)) << row;
    }
    ShowListChooser();
    // Row 0 is the one choice here that names another list, so it is the one that must change the
    // active list.
    runtime::SetControlState(ControlListChooser, 0);
    ChooseActiveList();
    EXPECT_EQ(SessionState.CurrentListName, "Alpha");
    EXPECT_EQ(runtime::GetControlText(ControlListName), "Alpha");
}

TEST_F(ListWindowTest, DeletingAListedPlantRecordRefreshesThePanelAndTheListedSet)
{
    MakeActiveList("Border");
    const std::vector<std::string> plants = PlantNames(2);
    AddAllResultsToList(plants);
    // DeletePlantRecord works on the plant shown, so the page must stand on plants[0] for the
    // checks below to name the right survivor.
    ASSERT_EQ(runtime::GetControlText(ControlDataName), plants[0]);
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    DeletePlantRecord();
    // Deleting the plant record also takes its list entry away; only the entry of plants[1] is
    // left.
    EXPECT_EQ(Sql("SELECT Name FROM Plant_List;"), plants[1] + "\n");
    ASSERT_EQ(runtime::CountControlItems(ControlListPlants), 1);
    EXPECT_EQ(runtime::GetControlItemText(ControlListPlants, 0), plants[1]);
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 1);
    EXPECT_EQ(runtime::GetControlText(ControlListCount), "Listed plants: 1");
}

// What the panel shows and what the Listed set holds, as a refill leaves them.
struct PanelSnapshot {
    std::vector<std::string> rows;  // text, Counter and text colour of each row
    int selected = 0, scrollX = 0, scrollY = 0;
    std::string count;
    // The record ids and the list's Counter values are compared as whole vectors, so a row put in
    // at the wrong index shows up even when the counts agree.
    std::vector<std::int64_t> ids, counters;
    std::int64_t listed = 0, position = 0;
    // The defaulted comparison covers every member, so a field added here is compared without
    // further work, but SnapshotPanel must fill it for the check to mean anything.
    bool operator==(const PanelSnapshot&) const = default;
};

// The snapshot of the panel now.
PanelSnapshot SnapshotPanel()
{
    PanelSnapshot s;
    // Each row becomes one text such as "Acer|17|0". The Counter in the middle tells apart two
    // entries of the same plant, whose names are equal.
    for (int row = 0; row < runtime::CountControlItems(ControlListPlants); ++row)
        s.rows.push_back(runtime::GetControlItemText(ControlListPlants, row) + "|" +
                         std::to_string(runtime::GetControlItemData(ControlListPlants, row)) + "|" +
                         std::to_string(runtime::GetControlItemColour(ControlListPlants, row, runtime::ColourFront)));
    s.selected = runtime::GetControlState(ControlListPlants);
    s.scrollX = runtime::GetControlAttribute(ControlListPlants, runtime::AttributeScrollX);
    s.scrollY = runtime::GetControlAttribute(ControlListPlants, runtime::AttributeScrollY);
    s.count = runtime::GetControlText(ControlListCount);
    // The vectors are copied, so a refill after the snapshot does not change what it holds.
    s.ids = ListedRecordIds;
    s.counters = ListState.ListedCounters;
    s.listed = RecordSetCounts[RecordSetListed];
    s.position = RecordSetPositions[RecordSetListed];
    return s;
}

// Marks every row shown with a back colour that no fill gives; a refill drops the marks.
constexpr int RowMark = 0x123456;
void MarkShownRows()
{
    // The back colour is not part of PanelSnapshot, so marking rows does not disturb the
    // comparison of two snapshots.
    for (int row = 0; row < runtime::CountControlItems(ControlListPlants); ++row)
        runtime::SetControlItemColour(ControlListPlants, row, runtime::ColourBack, RowMark);
}

// The number of rows shown that still carry the mark.
int MarkedRows()
{
    int marked = 0;
    // The comparison counts as 1 or 0, so the sum is the number of marked rows.
    for (int row = 0; row < runtime::CountControlItems(ControlListPlants); ++row)
        marked += runtime::GetControlItemColour(ControlListPlants, row, runtime::ColourBack) == RowMark;
    return marked;
}

// Scrolls the panel's list down, selects a row in it and moves the Listed position, as a user
// browsing the list leaves them.
void BrowseThePanel()
{
    // Selecting the last row makes a long list scroll down. The waiting events are then processed
    // before row 3 is selected, so the scrolling is done by the time the selection moves.
    runtime::SetControlState(ControlListPlants, runtime::CountControlItems(ControlListPlants) - 1);
    QApplication::processEvents();
    runtime::SetControlState(ControlListPlants, 3);
    // Positions count from 0, so position 2 exists only when the set holds at least three plants.
    if (RecordSetCounts[RecordSetListed] > 2)
        RecordSetPositions[RecordSetListed] = 2;
}

// One add to a list that keeps growing: the steps run in order, and "again" relies on "middle"
// having listed the same plant before.
struct AddStep {
    const char* what;
    int plant;     // index into the plants of the test (see below)
    // -1 stands for a plant listed already, where the duplicate switch decides: 1 entry is written
    // when duplicates are allowed, 0 when they are refused.
    int written;   // entries of the plant written by the add
};

// The plants: 0 sorts first of all, 1 to 3 lie between listed ones, 4 sorts last, 5 is listed
// already, 6 is listed with a plan reference.
const AddStep kAddSteps[] = {
    {"first", 0, 1}, {"middle", 2, 1}, {"last", 4, 1},     {"between", 1, 1},
    {"listed", 5, -1}, {"with a plan reference", 6, -1}, {"again", 2, -1}, {"middle 2", 3, 1},
};

TEST_F(ListWindowTest, AddingAPlantShowsWhatARefillShowsWithoutRefillingThePanel)
{
    std::vector<std::string> all = PlantNames(400);
    // The highest index used below is 99, so 120 names are enough even if fewer than the 400 asked
    // for exist.
    ASSERT_GE(all.size(), 120u);
    const std::string lastName = Sql("SELECT Name FROM Plant_Master ORDER BY SortName DESC LIMIT 1;");
    ASSERT_FALSE(lastName.empty());
    // The whole series runs once with duplicates refused and once with them allowed, each on its
    // own list.
    for (int allow : {0, 1}) {
        const std::string list = "Border " + std::to_string(allow);
        MakeActiveList(list);
        ConfigSettings.AllowListDups = allow;
        // Listed already: every second plant from the third, an entry of a missing plant among
        // them, and a plant listed with a plan reference.
        std::vector<std::string> listed;
        // Takes the odd indexes 3 to 99, which are 49 plants. The even ones stay unlisted, so
        // all[4], all[50] and all[98] each fall between two listed plants.
        for (size_t i = 3; i < 100; i += 2)
            listed.push_back(all[i]);
        AddAllResultsToList(listed);
        const std::string missing = all[60] + " missing";
        // Both entries are written straight into the table, past the program's own adding, so the
        // panel learns of them only from the ShowListPanel call below.
        Sql("INSERT INTO Plant_List (List_Name,Name,SortName,Plan_Ref) VALUES (" + Q(list) + "," + Q(missing) + "," +
            Q(MakeSortName(missing)) + ",NULL),(" + Q(list) + "," + Q(all[30]) + "," + Q(MakeSortName(all[30])) + ",7);");
        // The last name of all, cut by one character, still sorts after every listed plant.
        // all[11] is one of the odd ones listed above, and all[30] is the entry with a plan
        // reference.
        const std::vector<std::string> plants = {all[0], all[4], all[50], all[98], lastName.substr(0, lastName.size() - 1),
                                                 all[11], all[30]};
        ShowListPanel();
        for (const AddStep& step : kAddSteps) {
            const std::string& plant = plants[static_cast<size_t>(step.plant)];
            const std::string where = list + ", " + step.what;
            // Counted before each add because the plant may be there already: for "again" with
            // duplicates allowed the count goes from 1 to 2.
            const int before = std::stoi(Sql("SELECT count(*) FROM Plant_List WHERE List_Name=" + Q(list) +
                                             " AND Name=" + Q(plant) + ";"));
            // The panel is scrolled, a row selected and the Listed position moved before the add,
            // so the comparison below also covers what the add does with these.
            BrowseThePanel();
            MarkShownRows();
            const int shown = runtime::CountControlItems(ControlListPlants);
            AddPlantToListAndRefresh(plant);
            // Turns -1 into the switch value: a listed plant is written once with allow 1 and not
            // at all with allow 0.
            const int written = step.written >= 0 ? step.written : allow;
            EXPECT_EQ(std::stoi(Sql("SELECT count(*) FROM Plant_List WHERE List_Name=" + Q(list) + " AND Name=" +
                                    Q(plant) + ";")),
                      before + written)
                << where;
            // The rows shown before stay: the panel was not refilled.
            EXPECT_EQ(MarkedRows(), shown) << where;
            EXPECT_EQ(runtime::CountControlItems(ControlListPlants), shown + written) << where;
            const PanelSnapshot added = SnapshotPanel();
            // A refused add puts no row in, so the place of the new row is checked only when an
            // entry was written.
            if (step.plant == 0 && written)
                EXPECT_EQ(runtime::GetControlItemText(ControlListPlants, 0), plant) << where;
            if (step.plant == 4 && written)
                EXPECT_EQ(runtime::GetControlItemText(ControlListPlants, shown + written - 1), plant) << where;
            // The full refill is the reference: the single row put in by the add must leave the
            // same rows, selection, scrolling, count and Listed set as building the panel anew.
            FillListPanel();
            // No mark may survive the refill. This proves that marks do vanish when rows are
            // rebuilt, so finding them all after the add means the rows were kept.
            EXPECT_EQ(MarkedRows(), 0) << where;
            EXPECT_TRUE(added == SnapshotPanel()) << where;
        }
    }
}

// One duplication, run in order on the same list, with the way the panel is expected to take the
// new row in.
struct DuplicateStep {
    const char* what;
    int plant;  // index into the plants of the test (see below)
    int kept;   // 1 the copy's row is put in among the rows shown, 0 the panel is refilled
};

// The plants: 0 is listed first, 1 in the middle, 2 last, 3 is an entry of a missing plant, 4 is
// listed with a plan reference; 1 is duplicated twice.
const DuplicateStep kDuplicateSteps[] = {
    {"first row", 0, 1},          {"middle row", 1, 1},           {"last row", 2, 1},
    {"missing plant", 3, 1},      {"with a plan reference", 4, 0}, {"middle row again", 1, 1},
};

// The first row of the panel that shows `name`, or -1.
int PanelRowOf(const std::string& name)
{
    // Once a plant has been duplicated several rows carry its name; the search stops at the
    // uppermost.
    for (int row = 0; row < runtime::CountControlItems(ControlListPlants); ++row)
        if (runtime::GetControlItemText(ControlListPlants, row) == name)
            return row;
    return -1;
}

TEST_F(ListWindowTest, DuplicatingAnEntryShowsWhatARefillShowsWithoutRefillingThePanel)
{
    const std::vector<std::string> all = PlantNames(120);
    ASSERT_GE(all.size(), 100u);
    const std::string list = "Copies";
    MakeActiveList(list);
    ConfigSettings.AllowListDups = 1;
    std::vector<std::string> listed;
    for (size_t i = 3; i < 100; i += 2)
        listed.push_back(all[i]);
    AddAllResultsToList(listed);
    const std::string missing = all[60] + " missing";
    Sql("INSERT INTO Plant_List (List_Name,Name,SortName,Plan_Ref) VALUES (" + Q(list) + "," + Q(missing) + "," +
        Q(MakeSortName(missing)) + ",NULL),(" + Q(list) + "," + Q(all[30]) + "," + Q(MakeSortName(all[30])) + ",7);");
    ShowListPanel();
    // The first and last plants are read from the panel, so the test follows the order the panel
    // really has.
    const std::string first = runtime::GetControlItemText(ControlListPlants, 0);
    const std::string last =
        runtime::GetControlItemText(ControlListPlants, runtime::CountControlItems(ControlListPlants) - 1);
    // all[51] has an odd index and so is listed; it lies about halfway between all[3] and all[99].
    const std::vector<std::string> plants = {first, all[51], last, missing, all[30]};
    for (const DuplicateStep& step : kDuplicateSteps) {
        const std::string& plant = plants[static_cast<size_t>(step.plant)];
        // The count needs no list name, because this test fills a single list.
        const int entries = std::stoi(Sql("SELECT count(*) FROM Plant_List WHERE Name=" + Q(plant) + ";"));
        BrowseThePanel();
        MarkShownRows();
        const int shown = runtime::CountControlItems(ControlListPlants);
        const int row = PanelRowOf(plant);
        ASSERT_GE(row, 0) << step.what;
        // BrowseThePanel left row 3 selected. The row to copy has to be selected after it, since
        // DuplicateListEntry takes the selected row.
        runtime::SetControlState(ControlListPlants, row);
        DuplicateListEntry(ControlListPlants);
        EXPECT_EQ(std::stoi(Sql("SELECT count(*) FROM Plant_List WHERE Name=" + Q(plant) + ";")), entries + 1)
            << step.what;
        EXPECT_EQ(runtime::CountControlItems(ControlListPlants), shown + 1) << step.what;
        // One row more is shown either way, so only the marks tell the two ways apart: all rows
        // shown before keep theirs when the copy is put in, and none does after a refill.
        EXPECT_EQ(MarkedRows(), step.kept ? shown : 0) << step.what;
        const PanelSnapshot copied = SnapshotPanel();
        FillListPanel();
        EXPECT_TRUE(copied == SnapshotPanel()) << step.what;
    }
}

TEST_F(ListWindowTest, ATriggerThatAddsRowsOfItsOwnMakesTheAddRefillThePanel)
{
    MakeActiveList("Twins");
    const std::vector<std::string> plants = PlantNames(3);
    ASSERT_EQ(plants.size(), 3u);
    AddPlantToListAndRefresh(plants[1]);
    // Adding plants[2] now also inserts plants[0], so one add writes two entries. The inner insert
    // does not meet the WHEN condition, so the trigger does not act on its own row.
    Sql("CREATE TRIGGER twin AFTER INSERT ON Plant_List WHEN NEW.Name=" + Q(plants[2]) +
        " BEGIN INSERT INTO Plant_List (List_Name,Name,SortName) VALUES (NEW.List_Name," + Q(plants[0]) + "," +
        Q(plants[0]) + "); END;");
    ConfigSettings.AllowListDups = 0;
    AddPlantToListAndRefresh(plants[1]);  // refused: the names are read again after the schema changed
    AddPlantToListAndRefresh(plants[2]);
    const PanelSnapshot added = SnapshotPanel();
    // The three rows are plants[1] from the first add, plants[2], and plants[0] from the trigger.
    // Had only the added plant's row been put in, there would be two.
    ASSERT_EQ(added.rows.size(), 3u);
    FillListPanel();
    EXPECT_TRUE(added == SnapshotPanel());
    // The plant the trigger added is known to the duplicate rule.
    AddPlantToListAndRefresh(plants[0]);
    // The last add must be refused: the count stays 1, the entry the trigger made.
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List WHERE Name=" + Q(plants[0]) + ";"), "1\n");
}

// One way the entries can change between two adds, so that names remembered from the earlier add
// would no longer fit the list.
struct OutsideChange {
    const char* what;
    int change;       // 0 another program lists the plant, 1 another program removes it, 2 the program
                      // deletes its entry, 3 the active list switches to one that lists it
    int listedAfter;  // entries of the plant once it is added again (duplicates refused)
};

const OutsideChange kOutsideChanges[] = {
    {"listed by another program", 0, 1},
    {"removed by another program", 1, 1},
    {"entry deleted", 2, 1},
    {"list switched", 3, 1},
};

TEST_F(ListWindowTest, TheDuplicateRuleSeesChangesOfTheListMadeElsewhere)
{
    const std::vector<std::string> plants = PlantNames(3);
    ASSERT_EQ(plants.size(), 3u);
    ConfigSettings.AllowListDups = 0;
    for (const OutsideChange& c : kOutsideChanges) {
        const std::string list = std::string("Bed ") + c.what;
        MakeActiveList(list);
        AddPlantToListAndRefresh(plants[0]);
        AddPlantToListAndRefresh(plants[2]);
        std::string active = list;
        // The insert goes past the program's functions, so neither the panel nor the duplicate
        // rule is told; the add that follows must find plants[1] listed and refuse it.
        if (c.change == 0) {
            Sql("INSERT INTO Plant_List (List_Name,Name,SortName) VALUES (" + Q(list) + "," + Q(plants[1]) + "," +
                Q(plants[1]) + ");");
        } else if (c.change == 1) {
            // Here the opposite is needed: plants[0] is gone from the table, so adding it again
            // must write an entry and not be refused.
            Sql("DELETE FROM Plant_List WHERE Name=" + Q(plants[0]) + " AND List_Name=" + Q(list) + ";");
        } else if (c.change == 2) {
            // plants[0] sorts before plants[2], so its entry is on row 0.
            runtime::SetControlState(ControlListPlants, 0);
            DeleteListRecord(ControlListPlants);
        } else {
            // The second list holds plants[1], which the first one lacks. Names kept from the
            // first list would let a duplicate in here.
            active = list + " too";
            Sql("INSERT INTO Plant_List_Name VALUES (" + Q(active) + ",'',datetime('now'));"
                "INSERT INTO Plant_List (List_Name,Name,SortName) VALUES (" + Q(active) + "," + Q(plants[1]) + "," +
                Q(plants[1]) + ");");
            SessionState.CurrentListName = active;
            ShowListPanel();
        }
        // Changes 0 and 3 leave plants[1] listed, so its add is refused; changes 1 and 2 leave
        // plants[0] unlisted, so its add is written. Both end at one entry, for opposite reasons.
        const std::string plant = c.change == 0 || c.change == 3 ? plants[1] : plants[0];
        AddPlantToListAndRefresh(plant);
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List WHERE List_Name=" + Q(active) + " AND Name=" + Q(plant) + ";"),
                  std::to_string(c.listedAfter) + "\n")
            << c.what;
        // After a change from outside the panel shows old rows. The add must bring it up to date,
        // so a refill afterwards may change nothing.
        const PanelSnapshot added = SnapshotPanel();
        FillListPanel();
        EXPECT_TRUE(added == SnapshotPanel()) << c.what;
    }
}

// Frees the stand-in of the lookup-maintenance panel, as that panel's close icon does.
void FreeLookupPanelStandIn()
{
    runtime::FreeControl(ControlMaintPanel);
}

TEST_F(ListWindowTest, TheLookupPanelKeepsThePanelHiddenUntilShowingThePanelClosesIt)
{
    MakeActiveList("Covered");
    ASSERT_FALSE(runtime::IsControlHidden(ControlListPanel));
    runtime::OpenControlList(ControlSidePanel);
    // An empty container under the lookup panel's control number is enough for the test: the list
    // panel has to stay hidden while that control exists.
    runtime::CreateContainer(ControlMaintPanel, 0, 0, 194, 300);
    runtime::CloseControlList();
    SetPanelCloseOperation(ControlMaintPanelClose, FreeLookupPanelStandIn);
    runtime::HideControl(ControlListPanel, 1);
    LayoutListPanel();
    EXPECT_TRUE(runtime::IsControlHidden(ControlListPanel));
    // The answer is 1 although the control is hidden: it tells that the panel is switched on, not
    // that it can be seen at the moment.
    EXPECT_EQ(IsListPanelShown(), 1);
    ShowListPanel();
    EXPECT_FALSE(runtime::IsControl(ControlMaintPanel));
    EXPECT_FALSE(runtime::IsControlHidden(ControlListPanel));
    // Takes the registered function back, so it is not left behind for the tests that follow.
    SetPanelCloseOperation(ControlMaintPanelClose, nullptr);
}

// The expected layout for one width. The cases come in pairs on both sides of a limit, 193 and
// 194, then 291 and 292, so a limit off by one pixel fails.
struct LayoutCase {
    int width, rows, newX, newY, detailX, manageY, listHeight;
};

// A side panel 400 high: below 194 pixels three rows of buttons, below 292 two, else one.
const LayoutCase kLayoutCases[] = {
    {193, 3, 0, 358, 0, 338, 286},
    {194, 2, 0, 378, 96, 358, 306},
    {291, 2, 0, 378, 193, 358, 306},
    {292, 1, 98, 378, 194, 378, 326},
};

// The layout is worked out from plain numbers, so this test needs no window and does without the
// fixture.
TEST(ListPanelLayout, TheButtonsStandInOneTwoOrThreeRowsByTheWidth)
{
    for (const LayoutCase& c : kLayoutCases) {
        const ListPanelLayout p = PlanListPanelLayout(c.width, 400, 0);
        EXPECT_EQ(p.buttonRows, c.rows) << c.width;
        EXPECT_EQ(p.newX, c.newX) << c.width;
        EXPECT_EQ(p.newY, c.newY) << c.width;
        EXPECT_EQ(p.detailX, c.detailX) << c.width;
        // The bottom row of buttons stays at 378 for every width; further rows stack upwards in
        // steps of 20, giving 358 and 338.
        EXPECT_EQ(p.detailY, 378) << c.width;
        EXPECT_EQ(p.manageY, c.manageY) << c.width;
        // The list gives up height for the rows of buttons: it is 52 less than the top row's
        // position, so 338 gives 286, 358 gives 306 and 378 gives 326.
        EXPECT_EQ(p.listHeight, c.listHeight) << c.width;
        EXPECT_EQ(p.listWidth, c.width - 5) << c.width;
    }
    // A left edge of 120 in a width of 400 leaves 280, which lies between 194 and 291 and so gives
    // two rows. The limits apply to the width left over, not to the whole side panel.
    const ListPanelLayout beside = PlanListPanelLayout(400, 400, 120);
    EXPECT_EQ(beside.x, 120);
    EXPECT_EQ(beside.width, 280);
    EXPECT_EQ(beside.buttonRows, 2);
}

TEST_F(ListWindowTest, TheDuplicatesSwitchIsWrittenAndChangesBothPopupMenus)
{
    ConfigSettings.AllowListDups = 0;
    // With the switch off the popup has no text for duplicating an entry; the item appears only
    // after the toggle.
    EXPECT_FALSE(runtime::GetMenuItemText(MenuListPanelPopup, MenuListDuplicate).size());
    ToggleAllowListDuplicates();
    EXPECT_EQ(ConfigSettings.AllowListDups, 1);
    EXPECT_EQ(runtime::GetMenuItemText(MenuListPanelPopup, MenuListDuplicate), "Duplicate entry");
    EXPECT_EQ(runtime::GetMenuItemText(MenuListDetailPopup, MenuDetailDuplicate), "Duplicate entry");
    EXPECT_TRUE(runtime::IsMenuItemChecked(MenuListDetailPopup, MenuAllowDup));
    // The preferences file is read from disk right after the toggle, so the new value must be
    // written at once and not merely held in ConfigSettings.
    EXPECT_NE(testsupport::RunCommand("cat " + testsupport::ShellQuote(DatabaseFiles.PrefsFile)).find("AllowListDups = 1"),
              std::string::npos);
}

}  // namespace
