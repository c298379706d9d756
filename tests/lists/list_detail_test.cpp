// The list-detail view and the list entry window on the built main window: the grid's cells (also
// under a German locale), the entry saved with its numbers kept at full precision, refused numbers
// and a failed save keeping the window open, duplicating and deleting entries with their journal
// rows, and the rows of the panel, the grid and the Listed set matched by entry, also with an
// entry whose plant is missing.
#include "lists/list_adding.h"
#include "lists/list_detail_view.h"
#include "lists/list_entries.h"
#include "lists/list_entry_window.h"
#include "lists/list_panel.h"
#include "list_window_fixture.h"

#include "lists/lists_numbers.h"
#include "mainwindow/main_window_state.h"
#include "plants/plant_editing.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/clipboard.h"
#include "runtime/control_items.h"
#include "platform/locale_numbers.h"
#include "support/environment.h"
#include "support/requesters.h"

#include <clocale>
#include "tabbar/tabbar.h"

namespace {

using liststest::ListWindowTest;

// A list "Bed" with the first three plants of the copy, its detail view open.
class ListDetailTest : public ListWindowTest {
protected:
    // The order matters: AddAllResultsToList is given names but no list, so "Bed" has to be the
    // active list first, and the tab is opened last so that its grid starts with three rows. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ListWindowTest::SetUp();
        plants_ = PlantNames(3);
        ASSERT_EQ(plants_.size(), 3u);
        MakeActiveList("Bed");
        AddAllResultsToList(plants_);
        OpenListDetailTab();
        ASSERT_TRUE(IsListDetailOpen());
    }

    // Selects the grid row of plant `index` and opens the entry window on it.
    static void EditRow(int row)
    {
        // OpenListEntryWindow takes no row; it works on the row selected in the grid, so the
        // selection has to be set before the call.
        runtime::SetControlState(ControlListDetailList, row);
        OpenListEntryWindow();
        // A failed ASSERT in a helper returns only from the helper; the calling test is marked
        // failed but runs on.
        ASSERT_TRUE(runtime::IsWindow(WindowPlantListEdit));
    }

    // The tests use the index of a name here as its row in the grid and the panel. That holds
    // until an entry that sorts earlier is added, which moves every plant one row down.
    std::vector<std::string> plants_;
};

TEST_F(ListDetailTest, TheViewOpensAsATabWithTheEntriesOfTheActiveList)
{
    EXPECT_EQ(SessionState.CurrentView, ViewListDetail);
    // A tab's position can differ from the number of its view: ViewTabs gives the position, and
    // the tab's item data must lead back to the view.
    EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, ViewTabs[ViewListDetail]), ViewListDetail);
    EXPECT_EQ(runtime::GetControlText(ControlListDetailTitle), "Bed");
    ASSERT_EQ(runtime::CountControlItems(ControlListDetailList), 3);
    EXPECT_EQ(runtime::GetControlColumnWidth(ControlListDetailList, 0), 230);
    // The latitude column starts at width 0, that is hidden, though its cells are still filled and
    // can be read.
    EXPECT_EQ(runtime::GetControlColumnWidth(ControlListDetailList, 5), 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, row), plants_[static_cast<size_t>(row)]);
    // A width that differs from the starting 0, so that finding it in the preferences file below
    // proves that closing the tab stored it.
    runtime::SetControlColumnWidth(ControlListDetailList, 5, 77);
    CloseListDetailTab();
    EXPECT_FALSE(IsListDetailOpen());
    // -1 means that the view has no tab.
    EXPECT_EQ(SessionState.ListDetailTab, -1);
    EXPECT_EQ(SessionState.CurrentView, ConfigSettings.DefaultTab);
    // The file is read from disk by a separate command, so a width kept only in memory would not
    // pass.
    EXPECT_NE(testsupport::RunCommand("cat " + testsupport::ShellQuote(DatabaseFiles.PrefsFile)).find("MainLD5 = 77"),
              std::string::npos);
}

// One decimal separator with the texts that the latitude and cost cells must show under it; the
// stored numbers are the same for each case.
struct CellCase {
    const char* separator;
    const char* lat;
    const char* cost;
};

// A latitude stored as 51.4778 shows six decimals of its 32-bit value, a cost two.
const CellCase kCellCases[] = {
    {".", "51.477798", "12.50"},
    {",", "51,477798", "12,50"},
};

TEST_F(ListDetailTest, NumbersShowAsTheirShortValuesInTheUsersDecimalSeparator)
{
    // Longitude is left unset on purpose: its cell, column 6, must be empty and not a formatted
    // zero.
    Sql("UPDATE Plant_List SET lat=51.4778, Purchase_cost=12.5, Quantity=4, Plan_Ref=7 WHERE Name=" + Q(plants_[1]) + ";");
    for (const CellCase& c : kCellCases) {
        // Cell texts are made when the grid is filled, so the separator has to be set before
        // FillListDetail.
        SessionState.DecimalSeparator = c.separator;
        FillListDetail();
        EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 1, 2), "4") << c.separator;
        EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 1, 4), "7") << c.separator;
        EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 1, 5), c.lat) << c.separator;
        EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 1, 6), "") << c.separator;
        EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 1, 9), c.cost) << c.separator;
    }
}

// The window shows rounded texts, so saving must tell an untouched number from a changed one.
// Latitude 51.4778123 appears as 51,477814; reading that text back into the table would lose the
// stored digits even though only the notes were edited.
TEST_F(ListDetailTest, TheEntryWindowStartsFromTheGridsTextsAndASaveOfTheNotesKeepsTheStoredNumbers)
{
    SessionState.DecimalSeparator = ",";
    // With "." as the thousands separator, a cost of 1234.5 still shows as "1234,50": the grid and
    // the window put in no grouping.
    SessionState.ThousandSeparator = ".";
    Sql("UPDATE Plant_List SET lat=51.4778123, lon=-0.0014, Purchase_cost=1234.5, Size='2 m', Quantity=45, Plan_Ref=3"
        " WHERE Name=" + Q(plants_[0]) + ";");
    FillListDetail();
    EditRow(0);
    EXPECT_EQ(runtime::GetControlText(ControlListEntryPlant), plants_[0]);
    const struct { int field; const char* text; } starts[] = {
        {ControlListEntrySize, "2 m"},           {ControlListEntryQuantity, "45"},
        {ControlListEntryLocation, ""},          {ControlListEntryPlanRef, "3"},
        {ControlListEntryLatitude, "51,477814"}, {ControlListEntryLongitude, "-0,001400"},
        {ControlListEntryElevation, ""},         {ControlListEntryNotes, ""},
        {ControlListEntryCost, "1234,50"},
    };
    // Column 0 holds the plant's name, so the nine details are columns 1 to 9 and column n belongs
    // to starts[n - 1]. Each field is compared with the expected text and also with its grid cell.
    for (int column = 1; column <= 9; ++column) {
        const auto& start = starts[column - 1];
        EXPECT_EQ(runtime::GetControlText(start.field), start.text) << "column " << column;
        EXPECT_EQ(runtime::GetControlText(start.field), runtime::GetControlItemText(ControlListDetailList, 0, column))
            << "column " << column;
    }
    // The entry window is modal: the main window stays disabled until the entry window closes, by
    // a save or by a cancel.
    EXPECT_FALSE(runtime::IsWindowEnabled(WindowMain));
    // The blanks at both ends must be gone from the stored notes and from the refreshed cell.
    runtime::SetControlText(ControlListEntryNotes, "  water weekly ");
    SavePlantListEntry();
    EXPECT_FALSE(runtime::IsWindow(WindowPlantListEdit));
    EXPECT_TRUE(runtime::IsWindowEnabled(WindowMain));
    EXPECT_EQ(Sql("SELECT lat, lon, Purchase_cost, Size, Quantity, Plan_Ref, Location, Notes FROM Plant_List WHERE Name=" + Q(plants_[0]) + ";"),
              "51.4778123|-0.0014|1234.5|2 m|45|3||water weekly\n");
    EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 0, 8), "water weekly");

    // A changed number is saved as typed; the others keep their stored values.
    EditRow(0);
    runtime::SetControlText(ControlListEntryLatitude, "51,5");
    // This is the text the field already showed, with blanks around it; the stored cost must still
    // be 1234.5.
    runtime::SetControlText(ControlListEntryCost, " 1234,50 ");
    SavePlantListEntry();
    EXPECT_FALSE(runtime::IsWindow(WindowPlantListEdit));
    EXPECT_EQ(Sql("SELECT lat, lon, Purchase_cost FROM Plant_List WHERE Name=" + Q(plants_[0]) + ";"),
              "51.5|-0.0014|1234.5\n");
}

TEST_F(ListDetailTest, TheEditCommandOnTheViewEditsTheSelectedEntry)
{
    // With no row selected the command opens nothing.
    ToggleEditMode();
    EXPECT_FALSE(runtime::IsWindow(WindowPlantListEdit));
    runtime::SetControlState(ControlListDetailList, 2);
    ToggleEditMode();
    ASSERT_TRUE(runtime::IsWindow(WindowPlantListEdit));
    EXPECT_EQ(runtime::GetControlText(ControlListEntryPlant), plants_[2]);
    // The same command can put the plant form into editing; on this view it must act on the list
    // entry and leave the form viewing.
    EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
    CloseListEntryWindow();
}

// Two fields hold bad text at first, yet each save shows a single message, so saving stops at the
// first refusal. Clearing one field per pass leaves the other to be refused in the next, and the
// third save goes through.
TEST_F(ListDetailTest, ANumberThatIsNotOneNumberIsRefusedAndTheWindowStays)
{
    EditRow(1);
    runtime::SetControlText(ControlListEntryQuantity, "12");
    runtime::SetControlText(ControlListEntryLatitude, "1.2.3");
    // A valid number, but the plan reference takes whole numbers only.
    runtime::SetControlText(ControlListEntryPlanRef, "2.5");
    for (int field : {ControlListEntryLatitude, ControlListEntryPlanRef}) {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        SavePlantListEntry();
        ASSERT_EQ(requesters.calls().size(), 1u) << field;
        EXPECT_EQ(requesters.calls()[0].text, "Entered value must be Numeric!") << field;
        EXPECT_TRUE(runtime::IsWindow(WindowPlantListEdit)) << field;
        runtime::SetControlText(field, "");
    }
    SavePlantListEntry();
    EXPECT_FALSE(runtime::IsWindow(WindowPlantListEdit));
    // Quantity typed before the refusals is still saved, and the two cleared fields are stored as
    // NULL, not as 0.
    EXPECT_EQ(Sql("SELECT Quantity, lat IS NULL, Plan_Ref IS NULL FROM Plant_List WHERE Name=" + Q(plants_[1]) + ";"),
              "12|1|1\n");
}

TEST_F(ListDetailTest, AFailedSaveIsToldAndLeavesTheWindowOpenWithWhatWasTyped)
{
    EditRow(2);
    // The trigger aborts every update of the table, which makes the save fail inside SQLite; its
    // text "locked" must then reach the user in the message.
    Sql("CREATE TRIGGER refuse_entry BEFORE UPDATE ON Plant_List BEGIN SELECT RAISE(ABORT,'locked'); END;");
    runtime::SetControlText(ControlListEntryLocation, "north wall");
    {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        SavePlantListEntry();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_NE(requesters.calls()[0].text.find("locked"), std::string::npos);
    }
    EXPECT_TRUE(runtime::IsWindow(WindowPlantListEdit));
    EXPECT_EQ(runtime::GetControlText(ControlListEntryLocation), "north wall");
    // The grid still shows the stored, empty location, as the typed text was never saved.
    EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 2, 3), "");
    CloseListEntryWindow();
    EXPECT_TRUE(runtime::IsWindowEnabled(WindowMain));
}

TEST_F(ListDetailTest, DuplicatingAnEntryCopiesItsDetailsOnlyWhileDuplicatesAreAllowed)
{
    // Supply_as and an old date are set so that the copy can be told apart: quantity and notes are
    // carried over, Supply_as is not, and the copy gets its own, later date.
    Sql("UPDATE Plant_List SET Quantity=5, Notes='n', Supply_as='pot', [When]='2000-01-01 00:00:00' WHERE Name=" + Q(plants_[0]) + ";");
    FillListDetail();
    runtime::SetControlState(ControlListDetailList, 0);
    ConfigSettings.AllowListDups = 0;
    DuplicateListEntry(ControlListDetailList);
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "3\n");
    ConfigSettings.AllowListDups = 1;
    DuplicateListEntry(ControlListDetailList);
    // Ordering by Counter puts the original first. Its last two columns are 0 and 0, the copy's
    // are 1 and 1. Dates written year first in fixed width compare correctly as text.
    EXPECT_EQ(Sql("SELECT Quantity, Notes, Supply_as IS NULL, [When] > '2000-01-01 00:00:00' FROM Plant_List WHERE Name=" + Q(plants_[0]) + " ORDER BY Counter;"),
              "5|n|0|0\n5|n|1|1\n");
    EXPECT_EQ(runtime::CountControlItems(ControlListDetailList), 4);
    // The command was given the detail grid, but the panel has to gain the new row as well.
    EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 4);
}

TEST_F(ListDetailTest, DeletingAnEntryJournalsItAndCopyNameTakesTheRowsName)
{
    // A fixed old date makes it certain that orig_when in the journal was taken from the entry and
    // not from the clock.
    Sql("UPDATE Plant_List SET [When]='2019-09-09 09:09:09';");
    FillListDetail();
    runtime::SetControlState(ControlListDetailList, 1);
    CopyListItemName(ControlListDetailList);
    EXPECT_EQ(runtime::GetClipboardText(), plants_[1]);
    // Read before the deletion, since the entry is gone afterwards. The result ends in a line
    // feed, which is cut off when the expected journal row is built.
    const std::string counter = Sql("SELECT Counter FROM Plant_List WHERE Name=" + Q(plants_[1]) + ";");
    DeleteListRecord(ControlListDetailList);
    EXPECT_EQ(Sql("SELECT Counter, List_Name, Name, orig_when, del_when IS NOT NULL FROM List_Deletes;"),
              counter.substr(0, counter.size() - 1) + "|Bed|" + plants_[1] + "|2019-09-09 09:09:09|1\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List;"), "2\n");
    EXPECT_EQ(runtime::CountControlItems(ControlListDetailList), 2);
    EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 2);
    // The grid, the panel and the Listed set each keep their own count, and all must drop to 2.
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 2);
}

TEST_F(ListDetailTest, DeletingTheEntryShownWhileBrowsingTheListKeepsThePlantOnAllRecords)
{
    // The second entry is shown first so that there is one above it to delete: its position in the
    // Listed set then goes from 1 to 0 while the plant stays the same.
    runtime::SetControlState(ControlListPlants, 1);
    ShowPlantOfListRow(ControlListPlants);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetListed);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants_[1]);
    EXPECT_EQ(SessionState.CurrentView, ConfigSettings.DefaultTab);
    // Deleting an entry above the one shown keeps the plant shown, one position higher.
    runtime::SetControlState(ControlListPlants, 0);
    DeleteListRecord(ControlListPlants);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetListed);
    EXPECT_EQ(RecordSetPositions[RecordSetListed], 0);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants_[1]);
    // Deleting the entry shown switches browsing to all records at the same plant.
    runtime::SetControlState(ControlListPlants, 0);
    DeleteListRecord(ControlListPlants);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants_[1]);
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 1);
}

TEST_F(ListDetailTest, AnEntryWhosePlantIsMissingShiftsNoSelection)
{
    // An entry whose plant is gone sorts first; it stands in both views, greyed, but not in the
    // Listed set.
    Sql("INSERT INTO Plant_List (List_Name, Name, SortName) VALUES ('Bed', 'Aaa missing', 'aaa missing');");
    // The row was inserted directly into the table, so both views have to be filled again before
    // they can show it.
    FillListPanel();
    FillListDetail();
    ASSERT_EQ(runtime::CountControlItems(ControlListPlants), 4);
    ASSERT_EQ(runtime::CountControlItems(ControlListDetailList), 4);
    EXPECT_EQ(runtime::GetControlItemText(ControlListPlants, 0), "Aaa missing");
    EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 0), "Aaa missing");
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 3);
    // Row 3 of the grid is position 2 of the Listed set, because the missing plant takes row 0 but
    // has no place in the set. Matching by index instead of by entry would be off by one here.
    runtime::SetControlState(ControlListDetailList, 3);
    ShowPlantOfListRow(ControlListDetailList);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants_[2]);
    EXPECT_EQ(RecordSetPositions[RecordSetListed], 2);
    EXPECT_EQ(runtime::GetControlState(ControlListPlants), 3);
    GoToPreviousRecord();
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants_[1]);
    // Stepping back goes to position 1 in the set, which is row 2 in both views; the selection
    // follows the entry in each of them.
    EXPECT_EQ(runtime::GetControlState(ControlListPlants), 2);
    EXPECT_EQ(runtime::GetControlState(ControlListDetailList), 2);
    // Showing the panel's row in the detail view selects the same entry there.
    ShowListDetailRecord();
    EXPECT_EQ(runtime::GetControlState(ControlListDetailList), 2);
    // The missing plant's row cannot be shown.
    runtime::SetControlState(ControlListDetailList, 0);
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ShowPlantOfListRow(ControlListDetailList);
    ASSERT_EQ(requesters.calls().size(), 1u);
    // The refusal leaves the form on the plant that was shown before.
    EXPECT_EQ(runtime::GetControlText(ControlDataName), plants_[1]);
}

TEST_F(ListDetailTest, UnderAGermanLocaleTheGridAndTheEntryWindowUseItsSeparators)
{
    // The locale is created only to learn whether it is installed and is freed at once; the
    // program's own locale is not changed. Without it the test is skipped, not failed.
    locale_t probe = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0))
        GTEST_SKIP() << "no German locale installed (locale -a)";
    freelocale(probe);
    // Declared outside the block so that the separators outlive the changed environment. LC_ALL is
    // used because it overrides the other locale variables.
    platform::LocaleSeparators german;
    {
        testsupport::ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
        german = platform::ReadLocaleSeparators();
    }
    ASSERT_EQ(german.decimal, ",");
    SessionState.DecimalSeparator = german.decimal;
    SessionState.ThousandSeparator = german.thousands;
    Sql("UPDATE Plant_List SET lat=51.4778 WHERE Name=" + Q(plants_[0]) + ";");
    FillListDetail();
    EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 0, 5), "51,477798");
    EditRow(0);
    EXPECT_EQ(runtime::GetControlText(ControlListEntryLatitude), "51,477798");
    // Typed with grouping: the dot is dropped as a thousands separator and the comma read as the
    // decimal one, giving 1234.5. The cell then shows it as "1234,50", without grouping.
    runtime::SetControlText(ControlListEntryCost, "1.234,5");
    SavePlantListEntry();
    EXPECT_FALSE(runtime::IsWindow(WindowPlantListEdit));
    // The latitude field showed 51,477798 but was not touched, so the stored 51.4778 stays.
    EXPECT_EQ(Sql("SELECT lat, Purchase_cost FROM Plant_List WHERE Name=" + Q(plants_[0]) + ";"), "51.4778|1234.5\n");
    EXPECT_EQ(runtime::GetControlItemText(ControlListDetailList, 0, 9), "1234,50");
}

// Needs no window or database, hence the plain TEST. With 1 as second argument the result is empty
// whatever the number, so a missing value does not appear as 0.00.
TEST(ListDetailNumbers, GridCellsShowSixOrTwoDecimalsOfTheShortValue)
{
    EXPECT_EQ(FormatListDetailNumber(51.4778, 0, 6, ","), "51,477798");
    EXPECT_EQ(FormatListDetailNumber(0, 1, 2, "."), "");
}

}  // namespace
