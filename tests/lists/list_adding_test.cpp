// Adding plants to the active list on the built main window: the duplicate rule, all results in
// their order in one go, the list row made for an active list that has none, the plant kept
// pending while no list is active, and the panel's rows, count and Listed set afterwards.
#include "lists/list_adding.h"
#include "lists/list_entries.h"
#include "lists/list_panel.h"
#include "list_window_fixture.h"

#include "frame/menu_numbers.h"
#include "mainwindow/splitters.h"
#include "plants/plant_delete_copy.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/menus.h"
#include "support/requesters.h"

namespace {

using liststest::ListWindowTest;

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
    for (const DuplicateCase& c : kDuplicateCases) {
        const std::string list = std::string("Plan ") + c.name;
        MakeActiveList(list);
        ConfigSettings.AllowListDups = c.allow;
        const std::string plant = runtime::GetControlText(ControlDataName);
        ASSERT_FALSE(plant.empty());
        AddViewedPlantToList();
        AddViewedPlantToList();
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
    AddPlantToListAndRefresh(plants[1]);
    const std::vector<std::string> results = {plants[3], plants[1], plants[0], plants[2]};
    EXPECT_EQ(AddAllResultsToList(results), 3);
    EXPECT_EQ(Sql("SELECT Name FROM Plant_List WHERE List_Name='Border' ORDER BY Counter;"),
              plants[1] + "\n" + plants[3] + "\n" + plants[0] + "\n" + plants[2] + "\n");
    // The panel shows them by name; the Listed set follows its rows.
    ASSERT_EQ(runtime::CountControlItems(ControlListPlants), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(runtime::GetControlItemText(ControlListPlants, row), plants[static_cast<size_t>(row)]);
    EXPECT_EQ(runtime::GetControlText(ControlListCount), "Listed plants: 4");
    EXPECT_EQ(Sql("SELECT group_concat(Plant_Master.rowid) FROM (SELECT Name FROM Plant_List WHERE "
                  "List_Name='Border' ORDER BY SortName, Counter) AS l JOIN Plant_Master ON l.Name = Plant_Master.Name;"),
              [] {
                  std::string ids;
                  for (size_t i = 0; i < 4; ++i)
                      ids += (i ? "," : "") + std::to_string(ListedRecordIds[i]);
                  return ids + "\n";
              }());
}

TEST_F(ListWindowTest, AddToListOnTheListDetailAndReferencesViewsAddsNothing)
{
    MakeActiveList("Views");
    for (int view : {ViewListDetail, ViewReferences}) {
        SessionState.CurrentView = view;
        AddViewedPlantToList();
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "0\n") << view;
    }
    SessionState.CurrentView = ViewPlantPage;
    AddViewedPlantToList();
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "1\n");
}

TEST_F(ListWindowTest, ShowingThePanelWhileBrowsingTheListSwitchesBrowsingToAllRecordsAtThePlant)
{
    MakeActiveList("Browse");
    const std::vector<std::string> plants = PlantNames(3);
    AddAllResultsToList({plants[2], plants[1]});
    runtime::SetControlState(ControlListPlants, 1);
    ShowPlantOfListRow(ControlListPlants);
    ASSERT_EQ(PlantViewState.CurrentRecordSet, RecordSetListed);
    ASSERT_EQ(runtime::GetControlText(ControlDataName), plants[2]);
    ShowListPanel();
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants[2]);
    EXPECT_EQ(RecordSetPositions[RecordSetAll], 2);
}

TEST_F(ListWindowTest, AddingAllResultsWithoutAnActiveListTellsTheUserAndAddsNothing)
{
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    EXPECT_EQ(AddAllResultsToList(PlantNames(2)), 0);
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_NE(requesters.calls()[0].text.find("to add the results to"), std::string::npos);
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "0\n");
}

TEST_F(ListWindowTest, AddingToAnActiveListWithoutItsListRowMakesTheRowFirst)
{
    SessionState.CurrentListName = "Remembered";
    ShowListPanel();
    AddPlantToListAndRefresh(PlantNames(1)[0]);
    EXPECT_EQ(Sql("SELECT List_Name, List_Note FROM Plant_List_Name;"), "Remembered|\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List WHERE List_Name='Remembered';"), "1\n");
    EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 1);
}

TEST_F(ListWindowTest, APlantAddedWithoutAnActiveListWaitsUntilAListIsMade)
{
    const std::string plant = runtime::GetControlText(ControlDataName);
    {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        AddViewedPlantToList();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_NE(requesters.calls()[0].text.find("There is no active plant list."), std::string::npos);
    }
    // The new-list form opened, because no list exists yet.
    ASSERT_TRUE(runtime::IsWindow(WindowManageLists));
    EXPECT_FALSE(runtime::IsControl(ControlManageListsExisting));
    EXPECT_TRUE(runtime::IsControlHidden(ControlListPanel));
    runtime::SetControlText(ControlManageListsChoice, "  Shopping  ");
    ApplyChosenList();
    EXPECT_FALSE(runtime::IsWindow(WindowManageLists));
    EXPECT_FALSE(runtime::IsControlHidden(ControlListPanel));
    EXPECT_EQ(runtime::GetControlText(ControlListName), "Shopping");
    EXPECT_EQ(Sql("SELECT List_Name, Name FROM Plant_List;"), "Shopping|" + plant + "\n");
    EXPECT_EQ(Sql("SELECT Current_List FROM Control;"), "Shopping\n");
    EXPECT_TRUE(ListState.PendingListPlant.empty());
    EXPECT_TRUE(runtime::IsMenuItemEnabled(MenuMain, MenuExportList));
    EXPECT_FALSE(runtime::IsControlHidden(ControlDataSetListed));
    EXPECT_TRUE(runtime::IsControlHidden(ControlDataListedText));
}

TEST_F(ListWindowTest, TheChooserOpensOnlyWithTwoListsAndItsAddedRowsChangeNothing)
{
    MakeActiveList("Alpha");
    ShowListChooser();
    EXPECT_TRUE(runtime::IsControlHidden(ControlListChooser));
    MakeActiveList("Beta");
    ShowListChooser();
    ASSERT_FALSE(runtime::IsControlHidden(ControlListChooser));
    ASSERT_EQ(runtime::CountControlItems(ControlListChooser), 4);
    EXPECT_EQ(runtime::GetControlItemText(ControlListChooser, 0), "Alpha");
    EXPECT_EQ(runtime::GetControlItemText(ControlListChooser, 3), "cancel list change");
    EXPECT_EQ(runtime::GetControlState(ControlListChooser), 1);
    for (int row : {2, 3, 1}) {
        if (runtime::IsControlHidden(ControlListChooser))
            ShowListChooser();
        runtime::SetControlState(ControlListChooser, row);
        ChooseActiveList();
        EXPECT_EQ(SessionState.CurrentListName, "Beta") << row;
        EXPECT_TRUE(runtime::IsControlHidden(ControlListChooser)) << row;
        EXPECT_FALSE(runtime::IsControlHidden(ControlListPlants)) << row;
    }
    ShowListChooser();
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
    ASSERT_EQ(runtime::GetControlText(ControlDataName), plants[0]);
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    DeletePlantRecord();
    EXPECT_EQ(Sql("SELECT Name FROM Plant_List;"), plants[1] + "\n");
    ASSERT_EQ(runtime::CountControlItems(ControlListPlants), 1);
    EXPECT_EQ(runtime::GetControlItemText(ControlListPlants, 0), plants[1]);
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 1);
    EXPECT_EQ(runtime::GetControlText(ControlListCount), "Listed plants: 1");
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
    runtime::CreateContainer(ControlMaintPanel, 0, 0, 194, 300);
    runtime::CloseControlList();
    SetPanelCloseOperation(ControlMaintPanelClose, FreeLookupPanelStandIn);
    runtime::HideControl(ControlListPanel, 1);
    LayoutListPanel();
    EXPECT_TRUE(runtime::IsControlHidden(ControlListPanel));
    EXPECT_EQ(IsListPanelShown(), 1);
    ShowListPanel();
    EXPECT_FALSE(runtime::IsControl(ControlMaintPanel));
    EXPECT_FALSE(runtime::IsControlHidden(ControlListPanel));
    SetPanelCloseOperation(ControlMaintPanelClose, nullptr);
}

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

TEST(ListPanelLayout, TheButtonsStandInOneTwoOrThreeRowsByTheWidth)
{
    for (const LayoutCase& c : kLayoutCases) {
        const ListPanelLayout p = PlanListPanelLayout(c.width, 400, 0);
        EXPECT_EQ(p.buttonRows, c.rows) << c.width;
        EXPECT_EQ(p.newX, c.newX) << c.width;
        EXPECT_EQ(p.newY, c.newY) << c.width;
        EXPECT_EQ(p.detailX, c.detailX) << c.width;
        EXPECT_EQ(p.detailY, 378) << c.width;
        EXPECT_EQ(p.manageY, c.manageY) << c.width;
        EXPECT_EQ(p.listHeight, c.listHeight) << c.width;
        EXPECT_EQ(p.listWidth, c.width - 5) << c.width;
    }
    const ListPanelLayout beside = PlanListPanelLayout(400, 400, 120);
    EXPECT_EQ(beside.x, 120);
    EXPECT_EQ(beside.width, 280);
    EXPECT_EQ(beside.buttonRows, 2);
}

TEST_F(ListWindowTest, TheDuplicatesSwitchIsWrittenAndChangesBothPopupMenus)
{
    ConfigSettings.AllowListDups = 0;
    EXPECT_FALSE(runtime::GetMenuItemText(MenuListPanelPopup, MenuListDuplicate).size());
    ToggleAllowListDuplicates();
    EXPECT_EQ(ConfigSettings.AllowListDups, 1);
    EXPECT_EQ(runtime::GetMenuItemText(MenuListPanelPopup, MenuListDuplicate), "Duplicate entry");
    EXPECT_EQ(runtime::GetMenuItemText(MenuListDetailPopup, MenuDetailDuplicate), "Duplicate entry");
    EXPECT_TRUE(runtime::IsMenuItemChecked(MenuListDetailPopup, MenuAllowDup));
    EXPECT_NE(testsupport::RunCommand("cat " + testsupport::ShellQuote(DatabaseFiles.PrefsFile)).find("AllowListDups = 1"),
              std::string::npos);
}

}  // namespace
