// The manage-lists window on the built main window: creating and choosing lists, renaming
// (also to a name differing only in letter case, and the rollback of a rename whose second
// statement fails), copying with names only and with all data, and deleting a list with its
// journal row, each checked in the database with the sqlite3 command line.
#include "lists/list_adding.h"
#include "lists/list_panel.h"
#include "list_window_fixture.h"

#include "lists/lists_numbers.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "support/requesters.h"

namespace {

using liststest::ListWindowTest;

// The lower combo's item `name` chosen.
void SelectComboItem(const std::string& name)
{
    // FindControlItem gives -1 for a name the combo does not hold, and the tests use -1 as the
    // state for no selection. A misspelt name therefore chooses nothing and is not reported here.
    runtime::SetControlState(ControlManageListsExisting, runtime::FindControlItem(ControlManageListsExisting, name));
}

// Opens the manage form and names `existing` in the lower combo and `typed` as the new name.
void FillRenameOrCopy(const std::string& existing, const std::string& typed)
{
    // The window has to be open before its combo and name field can be set. The argument 0 opens
    // the manage form, while MakeActiveList passes 1 for the new-list form.
    OpenManageListsWindow(0);
    SelectComboItem(existing);
    runtime::SetControlText(ControlManageListsNewName, typed);
}

// Applying a name that already exists must reuse its row: "Shade bed" is applied twice, yet two
// rows are expected for the two names.
TEST_F(ListWindowTest, OkCreatesATypedListOnceAndMakesAnExistingOneActive)
{
    MakeActiveList("Shade bed");
    MakeActiveList("Sun bed");
    MakeActiveList("Shade bed");
    // The note is empty and the time is checked for presence alone, so a row reads name, nothing,
    // 1.
    EXPECT_EQ(Sql("SELECT List_Name, List_Note, [When] IS NOT NULL FROM Plant_List_Name ORDER BY List_Name;"),
              "Shade bed||1\nSun bed||1\n");
    EXPECT_EQ(SessionState.CurrentListName, "Shade bed");
    // The active list is kept both in SessionState and in the Control table, and the two must
    // agree.
    EXPECT_EQ(Sql("SELECT Current_List FROM Control;"), "Shade bed\n");
    // The manage form starts on the active list in both combos, with the none entry first.
    OpenManageListsWindow(0);
    EXPECT_EQ(runtime::GetControlItemText(ControlManageListsChoice, 0), "<none>");
    EXPECT_EQ(runtime::GetControlText(ControlManageListsChoice), "Shade bed");
    EXPECT_EQ(runtime::GetControlText(ControlManageListsExisting), "Shade bed");
    // The main window is disabled while the manage window is open, and closing must enable it
    // again.
    EXPECT_FALSE(runtime::IsWindowEnabled(WindowMain));
    CloseManageListsWindow();
    EXPECT_TRUE(runtime::IsWindowEnabled(WindowMain));
}

TEST_F(ListWindowTest, OkWithNoNameIsRefusedAndTheNoneEntryDropsTheActiveList)
{
    MakeActiveList("Herbs");
    OpenManageListsWindow(0);
    // Blanks alone count as no name, so this takes the refusal path and not that of a new list.
    runtime::SetControlText(ControlManageListsChoice, "   ");
    {
        testsupport::ScriptedRequesters requesters;
        // The answer is queued before the call that asks, because ApplyChosenList raises the
        // message itself and needs a reply to go on.
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ApplyChosenList();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_EQ(requesters.calls()[0].text, "No Plant List name given!");
    }
    // A refusal leaves the window open, which lets the test go on to choose another entry in it.
    EXPECT_TRUE(runtime::IsWindow(WindowManageLists));
    // Item 0 is the none entry. Applying it closes the window, clears the active name and hides
    // the panel, but the "Herbs" row stays in the table, hence the count of 1 below.
    runtime::SetControlState(ControlManageListsChoice, 0);
    ApplyChosenList();
    EXPECT_FALSE(runtime::IsWindow(WindowManageLists));
    EXPECT_EQ(SessionState.CurrentListName, "");
    EXPECT_TRUE(runtime::IsControlHidden(ControlListPanel));
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List_Name;"), "1\n");
}

TEST_F(ListWindowTest, RenamingTheActiveListRenamesBothTablesAndThePanel)
{
    // The double blank has to survive creation, since the rename below finds the list by this
    // exact text.
    MakeActiveList("Front  garden");
    const std::vector<std::string> plants = PlantNames(2);
    AddAllResultsToList(plants);
    // The new name is tidied before it is stored. Trimming leaves three blanks between the words;
    // the first two become one and the third stays, which gives "Front  yard" with two.
    FillRenameOrCopy("Front  garden", "  Front   yard ");
    RenamePlantList();
    EXPECT_EQ(Sql("SELECT List_Name FROM Plant_List_Name;"), "Front  yard\n");
    EXPECT_EQ(Sql("SELECT DISTINCT List_Name FROM Plant_List;"), "Front  yard\n");
    EXPECT_EQ(SessionState.CurrentListName, "Front  yard");
    EXPECT_EQ(runtime::GetControlText(ControlListName), "Front  yard");
    EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 2);
    // The window stays open after a rename, with the lower combo on the new name and the name
    // field emptied for the next one.
    EXPECT_EQ(runtime::GetControlText(ControlManageListsExisting), "Front  yard");
    EXPECT_EQ(runtime::GetControlText(ControlManageListsNewName), "");
}

TEST_F(ListWindowTest, RenamingToANameOfOtherLetterCaseIsAllowedAndToAUsedNameRefused)
{
    MakeActiveList("roses");
    MakeActiveList("Tulips");
    // The check for a used name must not count the list being renamed, or a change of letter case
    // alone would be refused.
    FillRenameOrCopy("roses", "Roses");
    RenamePlantList();
    EXPECT_EQ(Sql("SELECT List_Name FROM Plant_List_Name ORDER BY List_Name;"), "Roses\nTulips\n");
    SelectComboItem("Roses");
    runtime::SetControlText(ControlManageListsNewName, "Tulips");
    // The recorder is created after the first rename, so the single call counted below belongs to
    // the refused one.
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    RenamePlantList();
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text, "A plant list of this name already exists!");
    EXPECT_EQ(Sql("SELECT List_Name FROM Plant_List_Name ORDER BY List_Name;"), "Roses\nTulips\n");
}

TEST_F(ListWindowTest, ARenameWhoseEntriesCannotBeRenamedChangesNothing)
{
    MakeActiveList("Pots");
    // The trigger runs once per updated row, so the list needs entries for the rename to fail.
    AddAllResultsToList(PlantNames(2));
    // RAISE(ABORT) undoes just the statement that fired it. A change already made to
    // Plant_List_Name in the same transaction stays until that transaction is rolled back, and
    // that rollback is what the checks below look for.
    Sql("CREATE TRIGGER refuse_rename BEFORE UPDATE OF List_Name ON Plant_List BEGIN SELECT RAISE(ABORT,'refused'); END;");
    FillRenameOrCopy("Pots", "Tubs");
    {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        RenamePlantList();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_NE(requesters.calls()[0].text.find("refused"), std::string::npos);
    }
    EXPECT_EQ(Sql("SELECT List_Name FROM Plant_List_Name;"), "Pots\n");
    EXPECT_EQ(Sql("SELECT DISTINCT List_Name FROM Plant_List;"), "Pots\n");
    // The session state and the panel may take the new name only after the database has accepted
    // it, so both still show "Pots".
    EXPECT_EQ(SessionState.CurrentListName, "Pots");
    EXPECT_EQ(runtime::GetControlText(ControlListName), "Pots");
}

// One way of copying, with the middle part of the row that sqlite3 should print for a copied
// entry.
struct CopyCase {
    const char* name;
    int allData;
    const char* copied;  // Size, Quantity, lat, Notes of the copied entry
};

// Copied with names only, the four columns are empty and leave just the three separators between
// them.
const CopyCase kCopyCases[] = {
    {"names only", 0, "|||"},
    {"all data", 1, "1 m|3|51.4778123|by the gate"},
};

TEST_F(ListWindowTest, CopyingAListKeepsItsEntriesWithTheirNamesOrAllTheirData)
{
    MakeActiveList("Source");
    const std::string plant = PlantNames(1)[0];
    // Duplicates are allowed so that the same plant can be entered twice. The copy must then keep
    // both entries and not merge them by name.
    ConfigSettings.AllowListDups = 1;
    AddAllResultsToList({plant, plant});
    // Without a WHERE both entries get the same data. The fixed old time shows whether a copy
    // carries over [When] or stamps the current time.
    Sql("UPDATE Plant_List SET Size='1 m', Quantity=3, lat=51.4778123, Notes='by the gate', "
        "[When]='2020-01-02 03:04:05';");
    for (const CopyCase& c : kCopyCases) {
        const std::string target = std::string("Copy ") + c.name;
        FillRenameOrCopy("Source", target);
        runtime::SetControlState(c.allData ? ControlManageListsAllData : ControlManageListsNamesOnly, 1);
        CopyPlantList();
        // Both ways of copying keep [When]; they differ in the four columns held in `copied`.
        EXPECT_EQ(Sql("SELECT Name, Size, Quantity, lat, Notes, [When] FROM Plant_List WHERE List_Name='" + target +
                      "' ORDER BY Counter;"),
                  plant + "|" + c.copied + "|2020-01-02 03:04:05\n" + plant + "|" + c.copied + "|2020-01-02 03:04:05\n")
            << c.name;
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List_Name WHERE List_Name='" + target + "';"), "1\n") << c.name;
        // FillRenameOrCopy opens the window anew for the next case.
        CloseManageListsWindow();
    }
    // Copying does not make the copy active.
    EXPECT_EQ(SessionState.CurrentListName, "Source");
    // Counter values are unique across lists: 2 source entries and 2 copies of 2 entries give 6.
    EXPECT_EQ(Sql("SELECT count(DISTINCT Counter) FROM Plant_List;"), "6\n");
}

TEST_F(ListWindowTest, DeletingTheActiveListJournalsItOnceAndDropsIt)
{
    MakeActiveList("Old plan");
    // At this point "Old plan" is the sole list, so the UPDATE needs no WHERE. The fixed time is
    // what the journal should hold in orig_when.
    Sql("UPDATE Plant_List_Name SET [When]='2021-05-06 07:08:09';");
    AddAllResultsToList(PlantNames(3));
    MakeActiveList("Keep");
    AddAllResultsToList(PlantNames(1));
    MakeActiveList("Old plan");
    OpenManageListsWindow(0);
    ASSERT_EQ(runtime::GetControlText(ControlManageListsChoice), "Old plan");
    DeletePlantList();
    // The three entries give a single journal row for the whole list, not one per plant.
    EXPECT_EQ(Sql("SELECT Counter, List_Name, Name, orig_when, del_when IS NOT NULL FROM List_Deletes;"),
              "6666|Old plan|>>>ALL<<<|2021-05-06 07:08:09|1\n");
    EXPECT_EQ(Sql("SELECT List_Name, count(*) FROM Plant_List GROUP BY List_Name;"), "Keep|1\n");
    EXPECT_EQ(Sql("SELECT List_Name FROM Plant_List_Name;"), "Keep\n");
    // Control keeps its row and has the name emptied, so sqlite3 prints a blank line.
    EXPECT_EQ(Sql("SELECT Current_List FROM Control;"), "\n");
    EXPECT_EQ(SessionState.CurrentListName, "");
    EXPECT_TRUE(runtime::IsControlHidden(ControlListPanel));
    // The record set of listed plants is emptied along with the panel.
    EXPECT_EQ(RecordSetCounts[RecordSetListed], 0);
    // The window stays open on the none entry, without the deleted list in either combo.
    ASSERT_TRUE(runtime::IsWindow(WindowManageLists));
    EXPECT_EQ(runtime::GetControlText(ControlManageListsChoice), "<none>");
    EXPECT_EQ(runtime::FindControlItem(ControlManageListsChoice, "Old plan"), -1);
    EXPECT_EQ(runtime::FindControlItem(ControlManageListsExisting, "Old plan"), -1);
}

TEST_F(ListWindowTest, DeletingAnotherListLeavesThePanelAsItIs)
{
    MakeActiveList("Other");
    MakeActiveList("Shown");
    AddAllResultsToList(PlantNames(2));
    OpenManageListsWindow(0);
    // DeletePlantList takes its list from the upper combo's text, which here differs from the
    // active list.
    runtime::SetControlText(ControlManageListsChoice, "Other");
    DeletePlantList();
    // "Other" has no entries, and its deletion is journalled all the same.
    EXPECT_EQ(Sql("SELECT Counter, List_Name, Name FROM List_Deletes;"), "6666|Other|>>>ALL<<<\n");
    EXPECT_EQ(SessionState.CurrentListName, "Shown");
    EXPECT_FALSE(runtime::IsControlHidden(ControlListPanel));
    EXPECT_EQ(runtime::CountControlItems(ControlListPlants), 2);
}

// Pairs are replaced in one pass, not until no pair is left: three blanks make one pair and a
// single, so two remain, and four blanks make two pairs, so again two remain.
TEST(ListNames, ANewNameIsTrimmedAndEachPairOfBlanksBecomesOne)
{
    EXPECT_EQ(TidyNewListName("  Back  garden "), "Back garden");
    EXPECT_EQ(TidyNewListName("a   b"), "a  b");
    EXPECT_EQ(TidyNewListName("a    b"), "a  b");
    EXPECT_EQ(TidyNewListName("   "), "");
}

}  // namespace
