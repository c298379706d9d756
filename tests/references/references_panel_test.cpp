// The references panel and the indicators on the whole main window: the list's order, colours
// and placeholder, the indicators' images and tooltips, opening and closing the panel in normal
// and small-screen mode with the band height and the saved column widths, delete and copy.
#include "references_fixture.h"

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/settings_keys.h"
#include "mainwindow/main_window_state.h"
#include "plants/plants_numbers.h"
#include "references/references_numbers.h"
#include "references/references_subsystem.h"
#include "runtime/clipboard.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/tooltips.h"
#include "tabbar/tabbar.h"

namespace referencestest {
namespace {

constexpr int Blue = runtime::MakeColour(0, 0, 255);

using ReferencesPanel = ReferencesTest;

TEST_F(ReferencesPanel, ListsByTypeThenCounterWithPlantFileAndWebTargetsInBlue)
{
    // The rows are added out of order, and the list sorts them by type: 1, 1, 2, 3, 4. Of the two
    // plants, Acanthus mollis was added first and so has the lower Counter, which puts it above
    // Abies koreana; sorting by name would reverse them.
    const std::int64_t book = AddRow(kFirst, 4, "Hillier Manual", "p. 12");
    const std::int64_t web = AddRow(kFirst, 3, "www.example.invalid");
    const std::int64_t plantB = AddRow(kFirst, 1, kThird);
    const std::int64_t plantA = AddRow(kFirst, 1, kSecond, "related");
    const std::int64_t file = AddRow(kFirst, 2, "/tmp/notes.txt");
    AddRow(kSecond, 5, "not this plant's");
    ShowPlant(kFirst);
    ASSERT_EQ(DispatchMenuEvent(MenuShowRefs), 1);

    const std::vector<std::string> expected = {
        std::string("Florivane:|") + kThird + "|", std::string("Florivane:|") + kSecond + "|related",
        "File:|/tmp/notes.txt|", "Web:|www.example.invalid|", "Book:|Hillier Manual|p. 12"};
    EXPECT_EQ(ListedRows(), expected);
    const std::int64_t counters[] = {plantB, plantA, file, web, book};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(runtime::GetControlItemData(ControlReferencesList, row), counters[row]) << row;
        // Compares two truth values for column 1, the target: rows 0 to 3 must be blue and row 4,
        // the book, must not.
        EXPECT_EQ(runtime::GetControlItemColour(ControlReferencesList, row, runtime::ColourFront, 1) == Blue, row < 4)
            << row;
    }
    EXPECT_EQ(runtime::GetControlText(ControlReferencesTitle), std::string("References for ") + kFirst + " :");

    ShowPlant(kThird);
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"|NO REFERENCES|"});
    EXPECT_EQ(runtime::GetControlText(ControlReferencesTitle), std::string("References for ") + kThird + " :");
}

TEST_F(ReferencesPanel, IndicatorsShowTheCountOrThatThereAreNone)
{
    AddRow(kSecond, 4, "a book");
    AddRow(kSecond, 7, "a leaflet");
    AddRow(kSecond, 3, "www.example.invalid");
    ShowPlant(kSecond);
    // The page and the data view each have a mark of their own, and showing a plant must set both.
    for (int mark : {ControlPageReferencesMark, ControlDataReferencesMark}) {
        EXPECT_EQ(runtime::GetControlState(mark), ImageRefsSome) << mark;
        EXPECT_EQ(runtime::GetControlToolTip(mark), "3 references") << mark;
    }
    ShowPlant(kThird);
    for (int mark : {ControlPageReferencesMark, ControlDataReferencesMark}) {
        EXPECT_EQ(runtime::GetControlState(mark), ImageRefsNone) << mark;
        EXPECT_EQ(runtime::GetControlToolTip(mark), "no references") << mark;
    }
    // A click on an indicator opens the panel only for a plant with references.
    Control(WindowMain, ControlPageReferencesMark, runtime::EventTypeLeftClick);
    EXPECT_FALSE(runtime::IsControl(ControlReferencesPane));
    ShowPlant(kSecond);
    Control(WindowMain, ControlDataReferencesMark, runtime::EventTypeLeftClick);
    EXPECT_TRUE(runtime::IsControl(ControlReferencesPane));
    EXPECT_EQ(SessionState.ReferencesPanelShown, 1);
}

TEST_F(ReferencesPanel, OpensOnlyFromTheRecordViewsOnceAndGivesTheBandItsHeightBack)
{
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewSelectPlants]);
    ApplyMainTab();
    ShowReferencesPanel();
    EXPECT_FALSE(runtime::IsControl(ControlReferencesPane));

    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewPlantPage]);
    ApplyMainTab();
    // Taken before the panel opens, because opening makes the band 164 higher and closing must
    // take exactly that away.
    const std::int64_t band = MainWindowLayout.ThumbStripHeight;
    Control(WindowMain, ControlButtonReferences, runtime::EventTypeLeftClick);
    ASSERT_TRUE(runtime::IsControl(ControlReferencesPane));
    EXPECT_EQ(runtime::ControlParent(ControlReferencesPane), ControlBottomPanel);
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, band + 164);
    // The second splitter stands at the first plus the band's height from before, not the enlarged
    // one.
    EXPECT_EQ(MainWindowLayout.MainSplitH2, MainWindowLayout.MainSplitH1 + band);
    EXPECT_EQ(runtime::ControlWidth(ControlReferencesPane), runtime::ControlWidth(ControlBottomPanel));
    // A second request while the panel is open must not add the height again, which would give
    // band + 328.
    ShowReferencesPanel();
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, band + 164);

    Control(WindowMain, ControlReferencesClose, runtime::EventTypeLeftClick);
    EXPECT_FALSE(runtime::IsControl(ControlReferencesPane));
    EXPECT_EQ(SessionState.ReferencesPanelShown, 0);
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, band);
}

// The widths saved at closing, for the widths the columns had.
struct SavedWidthsCase {
    int type, target;
    std::int64_t savedType, savedTarget;
};

TEST_F(ReferencesPanel, ClosingSavesTheColumnWidthsAtLeastSixtyAndOneHundredEighty)
{
    // Widths below 60 and 180 are raised to those limits and larger ones kept: 30 and 100 become
    // 60 and 180, 95 and 300 stay. In the last case 60 sits on the limit and 179 one below it. Its
    // saved pair is what the opening after the loop starts from, so a case added at the end
    // changes the numbers expected there.
    const SavedWidthsCase cases[] = {{30, 100, 60, 180}, {95, 300, 95, 300}, {60, 179, 60, 180}};
    for (const SavedWidthsCase& c : cases) {
        ShowReferencesPanel();
        ASSERT_TRUE(runtime::IsControl(ControlReferencesList));
        runtime::SetControlColumnWidth(ControlReferencesList, 0, c.type);
        runtime::SetControlColumnWidth(ControlReferencesList, 1, c.target);
        CloseReferencesPanel();
        // The widths are written when the panel closes, so the file is read only after that, and
        // it is closed again before the next round writes to it.
        PreferencesFile file;
        ASSERT_EQ(OpenSettingsFile(file), 1);
        EXPECT_EQ(ReadSetting(file, SettingMainRef[0]), c.savedType) << c.type;
        EXPECT_EQ(ReadSetting(file, SettingMainRef[1]), c.savedTarget) << c.target;
        ClosePreferences(file);
    }
    // The next opening starts from the saved widths.
    ShowReferencesPanel();
    EXPECT_EQ(runtime::GetControlColumnWidth(ControlReferencesList, 0), 60);
    EXPECT_EQ(runtime::GetControlColumnWidth(ControlReferencesList, 1), 180);
}

TEST_F(ReferencesPanel, TheSelectorResultsGiveWayWhileThePanelHoldsTheBottomPanel)
{
    // A bare container takes the place of the selector's results. It must become a child of the
    // bottom panel, so that panel's control list is opened first; of the two closing calls one
    // ends the container's list, the other the panel's.
    runtime::UseWindowControls(WindowMain);
    runtime::OpenControlList(ControlBottomPanel);
    runtime::CreateContainer(ControlResultsPane, 0, 0, 200, 100);
    runtime::CloseControlList();
    runtime::CloseControlList();
    SessionState.ResultsPanelShown = 1;
    ShowReferencesPanel();
    EXPECT_TRUE(runtime::IsControlHidden(ControlResultsPane));
    EXPECT_FALSE(runtime::IsControlHidden(ControlReferencesPane));
    CloseReferencesPanel();
    EXPECT_FALSE(runtime::IsControlHidden(ControlResultsPane));
    // SessionState outlives the test, so the flag set by hand is cleared for those that follow.
    SessionState.ResultsPanelShown = 0;
}

TEST_F(ReferencesPanel, DeleteAsksFirstAndCopyTakesTheTrimmedTarget)
{
    // The list and the table keep the blanks around the target; the copy alone is trimmed.
    const std::int64_t kept = AddRow(kFirst, 4, "  Hillier Manual  ");
    const std::int64_t gone = AddRow(kFirst, 7, "leaflet");
    ShowPlant(kFirst);
    ShowReferencesPanel();
    SelectRow(0);
    EXPECT_EQ(DispatchMenuEvent(MenuCopyTarget), 1);
    EXPECT_EQ(runtime::GetClipboardText(), "Hillier Manual");

    // Row 1 is the leaflet, as type 7 sorts after the book's 4. Answering No must leave it in the
    // table, Yes takes it out.
    SelectRow(1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    DispatchMenuEvent(MenuRefDelete);
    EXPECT_EQ(Sql("SELECT count(*) FROM Reference WHERE Counter=" + std::to_string(gone) + ";"), "1\n");
    SelectRow(1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    DispatchMenuEvent(MenuRefDelete);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back().text, LookupText("Ref", "ConfirmDelete"));
    EXPECT_EQ(Calls().back().title, LookupText("Ref", "PlantReference"));
    // The quotes in the plant's name are doubled by hand, as the fixture's Escaped is private to
    // it.
    EXPECT_EQ(Sql("SELECT Counter FROM Reference WHERE Name='" + std::string("Abelia x grandiflora ''Francis Mason''") +
                  "';"),
              std::to_string(kept) + "\n");
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"Book:|  Hillier Manual  |"});

    // The placeholder: deleting and editing do nothing, copying copies its text.
    ShowPlant(kThird);
    SelectRow(0);
    // An unchanged number of calls shows that the placeholder does not even raise the question
    // before deleting.
    const size_t asked = Calls().size();
    DispatchMenuEvent(MenuRefDelete);
    DispatchMenuEvent(MenuRefEdit);
    EXPECT_EQ(Calls().size(), asked);
    EXPECT_FALSE(runtime::IsWindow(WindowEditReference));
    DispatchMenuEvent(MenuCopyTarget);
    EXPECT_EQ(runtime::GetClipboardText(), "NO REFERENCES");
}

TEST_F(ReferencesPanel, ARightClickEnablesTheRowCommandsOnlyWithARowSelected)
{
    ShowReferencesPanel();
    const int rowItems[] = {MenuRefEdit, MenuRefDelete, MenuOpenTarget, MenuCopyTarget};
    // Here -1 is no selection. The popup's items are set anew at a right click, so the second
    // round must enable what the first disabled.
    for (int selected : {-1, 0}) {
        SelectRow(selected);
        Control(WindowMain, ControlReferencesList, runtime::EventTypeRightClick);
        for (int item : rowItems)
            EXPECT_EQ(runtime::IsMenuItemEnabled(MenuReferencesPopup, item), selected >= 0 ? 1 : 0) << item;
        EXPECT_EQ(runtime::IsMenuItemEnabled(MenuReferencesPopup, MenuRefAdd), 1);
    }
}

TEST_F(ReferencesPanel, TheListFollowsEveryChangeOfTheTableWhoeverMadeIt)
{
    const std::int64_t counter = AddRow(kFirst, 4, "first edition");
    ShowPlant(kFirst);
    ShowReferencesPanel();
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"Book:|first edition|"});
    // The program's own connection, as an import or a rename writes.
    ASSERT_EQ(RunDatabaseUpdate(DbMain, "UPDATE Reference SET Target = 'second edition' WHERE Counter = " +
                                            std::to_string(counter) + ";"),
              1);
    // A write that went past the editor is followed by an explicit refill, which must read the
    // table again and not reuse rows it kept.
    FillReferenceList();
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"Book:|second edition|"});
    // Another program on the same file; the refresh after a data import refills the panel.
    AddRow(kFirst, 5, "Garden Journal");
    // The refresh is reached through a pointer in the subsystem's record, checked before the call
    // because calling a null one would crash the whole test program.
    ASSERT_NE(ReferencesSubsystem.refreshAfterImport, nullptr);
    ImportChanges changes;
    changes.referenceRows = 1;
    EXPECT_EQ(ReferencesSubsystem.refreshAfterImport(changes), 0);
    EXPECT_EQ(ListedRows(), (std::vector<std::string>{"Book:|second edition|", "Journal:|Garden Journal|"}));
    UpdateReferenceIndicator();
    EXPECT_EQ(runtime::GetControlToolTip(ControlPageReferencesMark), "2 references");
}

TEST_F(ReferencesPanel, AChangeOfScreenModeByTheOptionsMovesThePanelIntoItsNewPlace)
{
    AddRow(kFirst, 4, "a book");
    ShowPlant(kFirst);
    ShowReferencesPanel();
    ASSERT_EQ(runtime::ControlParent(ControlReferencesPane), ControlBottomPanel);
    OptionChanges changes;
    changes.smallScreen = 1;
    changes.backColour = 1;
    // The order of the stages matters: the panel closes while the old setting still holds, as its
    // place and the band's height depend on the mode. Then the settings change, and apply and
    // reload follow, after which the panel must stand open again in the place of the new mode.
    ApplySubsystemOptions(OptionStageClose, changes);
    EXPECT_FALSE(runtime::IsControl(ControlReferencesPane));
    ConfigSettings.SmallScreen = 1;
    ConfigSettings.DataBackColour = runtime::MakeColour(200, 230, 200);
    ApplySubsystemOptions(OptionStageApply, changes);
    ApplySubsystemOptions(OptionStageReload, changes);
    ASSERT_TRUE(runtime::IsControl(ControlReferencesPane));
    EXPECT_EQ(runtime::ControlParent(ControlReferencesPane), ControlWorkArea);
    EXPECT_EQ(SessionState.CurrentView, ViewReferences);
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"Book:|a book|"});
    EXPECT_EQ(runtime::GetControlColour(ControlReferencesList, runtime::ColourBack), runtime::MakeColour(200, 230, 200));
}

TEST_F(ReferencesPanel, AnEmptiedDisplayShowsNoReferences)
{
    AddRow(kFirst, 4, "a book");
    ShowPlant(kFirst);
    ShowReferencesPanel();
    // The name is emptied before the notice, so that what the subsystems find in SessionState
    // agrees with the 0 they are given for the plant.
    SessionState.CurrentPlantName.clear();
    NotifySubsystemsOfPlantShown(0);
    EXPECT_EQ(runtime::GetControlState(ControlPageReferencesMark), ImageRefsNone);
    EXPECT_EQ(runtime::GetControlToolTip(ControlDataReferencesMark), "no references");
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"|NO REFERENCES|"});
}

class SmallScreenPanel : public ReferencesTest {
protected:
    // Replaces the fixture's SetUp instead of extending it, so the window is built once, with
    // these settings from the start. DefaultTab 1 decides the view that closing the panel returns
    // to, the data view in the test below.
    void SetUp() override { Build("[Config]\r\nSmallScreen = 1\r\nDefaultTab = 1\r\n[Windows]\r\nWinMax = 0\r\n"); }
};

TEST_F(SmallScreenPanel, OpensAsATabOfItsOwnAndClosingShowsTheDefaultView)
{
    const int tabs = CountTabBarItems(ControlMainTabBar);
    ShowReferencesPanel();
    ASSERT_TRUE(runtime::IsControl(ControlReferencesPane));
    EXPECT_EQ(runtime::ControlParent(ControlReferencesPane), ControlWorkArea);
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), tabs + 1);
    // Tabs count from 0, so the tab added at the end has the old count as its index: with 5 tabs
    // before, it is 5.
    EXPECT_EQ(SessionState.ReferencesTab, tabs);
    EXPECT_EQ(SessionState.CurrentView, ViewReferences);
    EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent), ViewReferences);

    // Opened again from a record view: only its tab is chosen.
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewPlantPage]);
    ApplyMainTab();
    ShowReferencesPanel();
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), tabs + 1);
    EXPECT_EQ(SessionState.CurrentView, ViewReferences);

    CloseReferencesPanel();
    EXPECT_EQ(CountTabBarItems(ControlMainTabBar), tabs);
    // The value -1 means that the panel has no tab. Left as it was, the index would point past the
    // last remaining tab.
    EXPECT_EQ(SessionState.ReferencesTab, -1);
    EXPECT_EQ(SessionState.CurrentView, ViewDataView);
    EXPECT_FALSE(runtime::IsControl(ControlReferencesPane));
}

}  // namespace
}  // namespace referencestest
