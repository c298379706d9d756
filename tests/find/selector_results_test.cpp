// The selector results panel on the fixture: showing and copying a result (and nothing without
// a selected row), closing the panel (column widths in the settings file, browsing back to all
// records, also once the edit lock is released), the panel kept off the references panel, and
// the results tab of small-screen mode.
#include "mainwindow/record_edit_mode.h"
#include "find_fixture.h"

#include "find/find_numbers.h"
#include "find/plant_selector.h"
#include "find/selector_results.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/view_switching.h"
#include "plants/plant_delete_copy.h"
#include "plants/plant_editing.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/clipboard.h"
#include "runtime/control_items.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/requesters.h"
#include "tabbar/tabbar.h"

namespace findtest {
namespace {

// Drives the selector results panel and compares what its controls show with the shared state
// behind them: the current record set, the counts and positions of the sets, and the session's
// panel and tab fields. The fixture runs the selector once so that a test starts with six results;
// a test then selects a row, shows, copies, edits or closes, and reads both sides. Row numbers,
// positions in the selected set and indexes into SelectedRecordIds all mean the same place. Later
// fixtures add a visible main window or replace the setup with small-screen settings.
class SelectorResults : public FindWindowTest {
protected:
    // The base setup comes first because the calls after it use what it builds. A failed assertion
    // here makes GoogleTest skip the test body, so tests may rely on the six results.
    void SetUp() override
    {
        FindWindowTest::SetUp();
        ShowView(ViewSelectPlants);
        runtime::SetControlState(ControlSelectFullSun, 1);
        // The ids stand in result order and rows count from 0: row 1 is plant 8 (Malus domestica),
        // row 2 is plant 4 (Rosa 'Albertine') and row 3 is plant 1 (Rosa canina). The row numbers
        // in the tests depend on this order.
        ASSERT_EQ(RunPlantSelector(), 1);  // 3, 8, 4, 1, 9, 5
    }
    // ViewTabs translates the view number into a tab index. ApplyMainTab follows so that the view
    // is switched to the tab just set.
    static void ShowView(int view)
    {
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[view]);
        ApplyMainTab();
    }
    // Only sets the row's state. A test that wants the plant shown must still send the event or
    // call ShowPlantOfResult.
    static void SelectRow(int row) { runtime::SetControlItemState(ControlResultsList, row, runtime::ItemSelected); }
    static void HoldEditLock(int hold)
    {
        // Asking for the state already in force does nothing, so a lock is not entered or left
        // twice. Pass 0 or 1, since the value is compared directly with the lock's state.
        if (hold != IsEditLockHeld())
            hold ? EnterEditMode(EditModeEditingPlant) : LeaveEditMode();
    }
    // Opens the file anew for each value, so the result is what was written to it. A file that
    // does not open and a key that is missing both give -999, which no width in these tests
    // equals.
    static long long SettingsValue(const char* key)
    {
        PreferencesFile file;
        if (!OpenPreferences(file, DatabaseFiles.PrefsFile))
            return -999;
        // The group has to be chosen before the read, since the key is looked up within it.
        SelectPreferenceGroup(file, "Windows");
        const long long value = ReadPreferenceInteger(file, key, -999);
        ClosePreferences(file);
        return value;
    }
};

TEST_F(SelectorResults, TheListHoldsTheNamesOfTheSelectedSet)
{
    // Stops the test on a wrong count, because the checks below read rows 0 and 1.
    ASSERT_EQ(runtime::CountControlItems(ControlResultsList), 6);
    EXPECT_EQ(runtime::GetControlText(ControlResultsTitle), "Selector Results - 6 records found");
    EXPECT_EQ(runtime::GetControlItemText(ControlResultsList, 1, 0), "Malus domestica");
    // Several common names share one cell, joined by a comma and a blank; the synonyms in column 2
    // are joined the same way.
    EXPECT_EQ(runtime::GetControlItemText(ControlResultsList, 1, 1), "apple, cook's apple");
    EXPECT_EQ(runtime::GetControlItemText(ControlResultsList, 1, 2), "Pyrus malus, Malus pumila");
    EXPECT_EQ(runtime::GetControlItemText(ControlResultsList, 0, 2), "");  // NULL as empty
    // The id array runs parallel to the rows, so index 1 holds the id of the plant named in row 1.
    EXPECT_EQ(SelectedRecordIds[1], 8);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(runtime::GetControlColumnWidth(ControlResultsList, column), 280);
    EXPECT_EQ(runtime::IsControlHidden(ControlResultsPane), 0);
}

TEST_F(SelectorResults, ARowShowsItsPlantAsARecordOfTheSelectedSet)
{
    SelectRow(2);
    // Goes through the window's event dispatch rather than calling ShowPlantOfResult, so the link
    // from the double click to the handler is tested too.
    DispatchControlEvent(WindowMain, ControlResultsList, runtime::EventTypeLeftDoubleClick);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 2);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), "Rosa 'Albertine'");
    EXPECT_EQ(SessionState.CurrentView, ViewPlantPage);
    // The history holds plant ids, not rows: row 2 was shown and its id is 4.
    EXPECT_EQ(PlantHistory[0], 4);
    EXPECT_EQ(runtime::GetControlState(ControlPageSetSelected), 1);
    EXPECT_EQ(runtime::GetControlState(ControlPageSetAll), 0);
    // Next now steps through the selected set, from row 2 to row 3, which is Rosa canina.
    GoToNextRecord();
    EXPECT_EQ(runtime::GetControlText(ControlDataName), "Rosa canina");

    runtime::SetClipboardText("before");
    // The plant on show is Rosa canina while row 1 is Malus domestica, so the copied name proves
    // that the command takes the list's row and not the current record.
    SelectRow(1);
    EXPECT_EQ(DispatchMenuEvent(MenuResultCopyName), 1);
    EXPECT_EQ(runtime::GetClipboardText(), "Malus domestica");
}

TEST_F(SelectorResults, WithoutASelectedRowShowAndCopyDoNothing)
{
    runtime::SetClipboardText("before");
    const std::int64_t position = RecordSetPositions[RecordSetSelected];
    // The list reports -1 while no row is selected. The setup fills the list but selects nothing,
    // which is the state this test needs.
    ASSERT_EQ(runtime::GetControlState(ControlResultsList), -1);
    DispatchMenuEvent(MenuResultShowPlant);
    DispatchMenuEvent(MenuResultCopyName);
    EXPECT_EQ(runtime::GetClipboardText(), "before");
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], position);
}

TEST_F(SelectorResults, ClosingKeepsTheColumnWidthsAndLeavesTheSelectedSet)
{
    // Columns 0 and 2 get new widths and column 1 is left alone, so the saved values must be 123,
    // 280 and 77. A mix-up of columns would show.
    runtime::SetControlColumnWidth(ControlResultsList, 0, 123);
    runtime::SetControlColumnWidth(ControlResultsList, 2, 77);
    SelectRow(3);
    ShowPlantOfResult();
    // Browsing must be on the selected set before the close; otherwise the later check for all
    // records would hold without the close doing anything.
    ASSERT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    CloseSelectorResultsPanel();
    // The pane is destroyed, not just hidden.
    EXPECT_EQ(runtime::IsControl(ControlResultsPane), 0);
    EXPECT_EQ(SessionState.ResultsPanelShown, 0);
    EXPECT_EQ(SettingsValue("MainSR0"), 123);
    EXPECT_EQ(SettingsValue("MainSR1"), 280);
    EXPECT_EQ(SettingsValue("MainSR2"), 77);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 0);
    // An emptied set has count 0 and position -1.
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], -1);
    EXPECT_EQ(runtime::IsControlHidden(ControlDataSetSelected), 1);
    EXPECT_EQ(runtime::IsControlHidden(ControlDataSelectedText), 0);

    // The next run makes the panel again with the kept widths.
    ASSERT_EQ(RunPlantSelector(), 1);
    EXPECT_EQ(runtime::GetControlColumnWidth(ControlResultsList, 0), 123);
}

TEST_F(SelectorResults, ClosingDuringAnEditLeavesTheSetOnceTheLockIsReleased)
{
    SelectRow(1);
    ShowPlantOfResult();
    // The lock is taken before the close, which is what holds back the change of record set.
    HoldEditLock(1);
    CloseSelectorResultsPanel();
    // The set is emptied at once, but browsing still points at it until the lock is gone. Code
    // that runs in between must cope with a current set whose position is -1.
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], -1);
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 0);
    DispatchMenuEvent(MenuNext);  // still locked: nothing changes
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    HoldEditLock(0);
    // The first browsing command after the release makes the move to all records, and a valid
    // position there is expected.
    DispatchMenuEvent(MenuNext);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_GE(RecordSetPositions[RecordSetAll], 0);
}

TEST_F(SelectorResults, ThePanelStaysOffTheReferencesPanel)
{
    // A references panel holding the bottom panel.
    const runtime::ControlList list = runtime::GetControlList();
    // Containers made from here on go into the bottom panel. The list that was current is kept and
    // put back afterwards, so later controls are not added there.
    runtime::OpenControlList(ControlBottomPanel);
    runtime::CreateContainer(ControlReferencesPane, 0, 0, 200, 100);
    runtime::CloseControlList();
    runtime::SetControlList(list);
    // The pane was made by hand, so the flag has to be set by hand as well.
    SessionState.ReferencesPanelShown = 1;
    ShowView(ViewPlantPage);
    ASSERT_EQ(RunPlantSelector(), 1);
    // On the plant page both panels would want the bottom panel. The results pane is made but
    // stays hidden until the select plants view is shown.
    EXPECT_EQ(runtime::IsControlHidden(ControlResultsPane), 1);
    ShowView(ViewSelectPlants);
    EXPECT_EQ(runtime::IsControlHidden(ControlResultsPane), 0);
}

class SmallScreenResults : public FindWindowTest {
protected:
    // Takes the place of the base setup instead of extending it, because the small-screen setting
    // must be there when the windows are built. No selector run happens here, so a test makes its
    // own.
    void SetUp() override { Build(FixtureSettings("SmallScreen = 1\r\n")); }
};

TEST_F(SmallScreenResults, TheResultsAreATabOfTheirOwn)
{
    const int tabs = CountTabBarItems(ControlMainTabBar);
    ASSERT_EQ(RunPlantSelector(), 1);
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), tabs + 1);
    // Tabs count from 0 and the new one is added last, so its index equals the former number of
    // tabs.
    EXPECT_EQ(SessionState.ResultsTab, tabs);
    EXPECT_EQ(SessionState.CurrentView, ViewSelectorResults);
    EXPECT_EQ(runtime::IsControlHidden(ControlResultsPane), 0);
    EXPECT_EQ(runtime::ControlParent(ControlResultsPane), ControlWorkArea);
    ASSERT_EQ(RunPlantSelector(), 1);  // a second run keeps the one tab
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), tabs + 1);
    CloseSelectorResultsPanel();
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), tabs);
    EXPECT_EQ(SessionState.ResultsTab, -1);
    EXPECT_EQ(SessionState.CurrentView, ViewSelectPlants);
}

}  // namespace
}  // namespace findtest

namespace findtest {
namespace {

TEST_F(SelectorResults, TheExitWritesTheOptionBoxesAndTheColumnWidths)
{
    // The three boxes get 0, 1 and 0, so a value written under a neighbour's key shows.
    runtime::SetControlState(ControlSelectIncludeCultivars, 0);
    runtime::SetControlState(ControlSelectIncludeSynonyms, 1);
    runtime::SetControlState(ControlSelectNearColours, 0);
    runtime::SetControlColumnWidth(ControlResultsList, 1, 150);
    // Closing comes before the settings are written, and the pane is gone by the end of the test.
    // The width of 150 must therefore be kept before the list disappears.
    CloseSubsystemsBeforeExit();
    PreferencesFile file;
    ASSERT_EQ(OpenPreferences(file, DatabaseFiles.PrefsFile), 1);
    WriteSubsystemExitSettings(file);
    ClosePreferences(file);
    // Opened again after the close, so the values read are those that reached the file. The
    // default of -1 tells a missing key from a box saved as 0.
    ASSERT_EQ(OpenPreferences(file, DatabaseFiles.PrefsFile), 1);
    SelectPreferenceGroup(file, "Config");
    EXPECT_EQ(ReadPreferenceInteger(file, "SelectCultivars", -1), 0);
    EXPECT_EQ(ReadPreferenceInteger(file, "SelectSynonyms", -1), 1);
    EXPECT_EQ(ReadPreferenceInteger(file, "SelectNearColours", -1), 0);
    SelectPreferenceGroup(file, "Windows");
    EXPECT_EQ(ReadPreferenceInteger(file, "MainSR1", -1), 150);
    ClosePreferences(file);
    EXPECT_EQ(runtime::IsControl(ControlResultsPane), 0);
}

}  // namespace
}  // namespace findtest

namespace findtest {
namespace {

class ResultsAfterRecordChange : public SelectorResults {
protected:
    void SetUp() override
    {
        SelectorResults::SetUp();
        // The argument 0 makes the window visible.
        runtime::HideWindow(WindowMain, 0);  // the results are refreshed only while shown
    }
};

TEST_F(ResultsAfterRecordChange, ASavedPlantLeavingTheResultsMovesBrowsingToAllRecords)
{
    // With full sun still set, this leaves Malus domestica as the one result. After the rename
    // neither the new name nor the synonyms Pyrus malus and Malus pumila begin with "malus d", so
    // the plant drops out.
    runtime::SetControlText(ControlSelectBotanicalName, "malus d");
    ASSERT_EQ(RunPlantSelector(), 1);
    ASSERT_EQ(RecordSetCounts[RecordSetSelected], 1);
    SelectRow(0);
    ShowPlantOfResult();
    ASSERT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    ToggleEditMode();
    runtime::SetControlText(ControlDataName, "Pyrus communis");
    SaveRecordAndLeaveEdit();
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 0);
    EXPECT_EQ(runtime::GetControlText(ControlResultsTitle), "Selector Results - 0 records found");
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    // Browsing changes to all records but stays on the same plant, id 8.
    EXPECT_EQ(RecordSetCurrentRowId(RecordSetAll), 8);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), "Pyrus communis");
    EXPECT_EQ(runtime::GetControlState(ControlDataSetAll), 1);
}

TEST_F(ResultsAfterRecordChange, ASavedPlantStayingInTheResultsKeepsItsPlaceInThem)
{
    SelectRow(1);  // Malus domestica
    ShowPlantOfResult();
    ToggleEditMode();
    // The name is no criterion in this run, so the plant still matches. It now sorts after
    // Xanthoceras sorbifolium, which moves id 8 from position 1 to 5.
    runtime::SetControlText(ControlDataName, "Zelkova serrata");
    SaveRecordAndLeaveEdit();
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    EXPECT_EQ(SelectedRecordIds[RecordSetPositions[RecordSetSelected]], 8);
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 5);  // last by sort name now
    EXPECT_EQ(runtime::GetControlItemText(ControlResultsList, 5, 0), "Zelkova serrata");
}

TEST_F(ResultsAfterRecordChange, ADeletedPlantLeavesTheResults)
{
    SelectRow(2);
    ShowPlantOfResult();
    testsupport::ScriptedRequesters requesters(false);
    // The answer is queued before the delete, which asks for confirmation.
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    DeletePlantRecord();
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 5);
    EXPECT_EQ(runtime::CountControlItems(ControlResultsList), 5);
    // Plant 4 was in row 2; -1 means that the id is not in the set.
    EXPECT_EQ(FindRecordInSet(RecordSetSelected, 4), -1);
}

}  // namespace
}  // namespace findtest

namespace findtest {
namespace {

TEST_F(SelectorResults, AddToListTakesTheSelectedResultOrEveryResult)
{
    SessionState.CurrentListName = "Sunny";
    // No row is selected yet, so this command does not depend on one. Read in Counter order, the
    // stored names follow the rows of the results.
    DispatchMenuEvent(MenuResultAddalltoList);
    EXPECT_EQ(testsupport::Sqlite3(path_, "SELECT Name FROM Plant_List WHERE List_Name = 'Sunny' ORDER BY Counter;"),
              "+ Crataegomespilus dardarii\nMalus domestica\nRosa 'Albertine'\nRosa canina\nRosmarinus officinalis\n"
              "Xanthoceras sorbifolium\n");
    // A second list name keeps the single plant apart from the six stored before.
    SessionState.CurrentListName = "Pick";
    SelectRow(3);
    DispatchMenuEvent(MenuResultAddtoList);
    EXPECT_EQ(testsupport::Sqlite3(path_, "SELECT Name FROM Plant_List WHERE List_Name = 'Pick';"), "Rosa canina\n");
}

}  // namespace
}  // namespace findtest

namespace findtest {
namespace {

// A change of the small-screen mode in the options window closes the results and runs the
// selector again in the new layout; other options leave the panel as it is.
TEST_F(SelectorResults, TheOptionsWindowRunsTheSelectorAgainAfterAChangeOfTheScreenMode)
{
    // Differs from the starting width of 280, so a panel made again without its kept widths would
    // be noticed.
    runtime::SetControlColumnWidth(ControlResultsList, 0, 123);
    OptionChanges colourOnly;
    colourOnly.backColour = 1;
    for (int stage : {OptionStageClose, OptionStageApply, OptionStageReload})
        ApplySubsystemOptions(stage, colourOnly);
    EXPECT_EQ(runtime::GetControlColumnWidth(ControlResultsList, 0), 123);

    OptionChanges screenMode;
    screenMode.smallScreen = 1;
    ApplySubsystemOptions(OptionStageClose, screenMode);
    // The panel is gone after the close stage and is expected again only after the reload stage,
    // so the three stages must run in this order.
    EXPECT_FALSE(runtime::IsControl(ControlResultsPane));
    ApplySubsystemOptions(OptionStageApply, screenMode);
    ApplySubsystemOptions(OptionStageReload, screenMode);
    ASSERT_TRUE(runtime::IsControl(ControlResultsPane));
    // The criteria outlive the change of layout, so the new run finds the same six plants.
    EXPECT_EQ(runtime::CountControlItems(ControlResultsList), 6);
    EXPECT_EQ(runtime::GetControlColumnWidth(ControlResultsList, 0), 123);
}

}  // namespace
}  // namespace findtest
