// The find-plant window on the fixture: its options from and to the settings file, its position,
// the hits of a find against sqlite3 running the same condition, stepping with its buttons, the
// edit lock, no hit, and a hit whose plant was deleted meanwhile.
#include "mainwindow/record_edit_mode.h"
#include "find_fixture.h"

#include "find/find_conditions.h"
#include "find/find_numbers.h"
#include "find/find_plant_window.h"
#include "find/find_state.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/settings_keys.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/view_switching.h"
#include "plants/plants_numbers.h"
#include "plants/plant_state.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/requesters.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/window_events.h"
#include "tabbar/tabbar.h"
#include "tabbar/tabbar_records.h"

namespace findtest {
namespace {

// The value of `key` in group `group` of the settings file, or -999 when missing.
long long SettingsValue(const char* group, const char* key)
{
    PreferencesFile file;
    // A settings file that cannot be opened gives the same -999 as a missing key, so a caller
    // comparing with a real value fails in either case.
    if (!OpenPreferences(file, DatabaseFiles.PrefsFile))
        return -999;
    SelectPreferenceGroup(file, group);
    const long long value = ReadPreferenceInteger(file, key, -999);
    ClosePreferences(file);
    return value;
}

// Drives the window through the event dispatcher, as a user would, and reads the outcome from the
// program's global state. The helpers hold nothing themselves, which is why they can be static.
class FindPlantWindow : public FindWindowTest {
protected:
    // Types `text` as the find text and clicks Find Record.
    static void Find(const std::string& text)
    {
        // Setting the text sends no change event here; a test that needs one dispatches it itself.
        runtime::SetControlText(ControlFindText, text);
        DispatchControlEvent(WindowFindPlant, ControlFindRecord, runtime::EventTypeLeftClick);
    }
    // Sends just the click event. Tests that choose an option set its state first, so that the
    // handler finds the new state already in place.
    static void Click(int control) { DispatchControlEvent(WindowFindPlant, control, runtime::EventTypeLeftClick); }
    // Reads the name from the data view's control, so a test sees what is displayed and not merely
    // which record the set stands on.
    static std::string ShownName() { return runtime::GetControlText(ControlDataName); }
    static std::vector<long long> Hits()
    {
        // The ids are std::int64_t, which on some platforms is a different type from long long;
        // copying them lets the result compare with the lists from sqlite3.
        return {FindState.FoundPlantIds.begin(), FindState.FoundPlantIds.end()};
    }
};

TEST_F(FindPlantWindow, TheOptionsComeFromTheSettingsAndGoBackToThem)
{
    // SetUp has already built the window with the default settings, so it is taken down before
    // building with others. The framework's own TearDown later clears up this second build.
    TearDown();
    // The stored 2 stands for common names and the stored 3 for the whole name, as the control
    // states below show.
    Build(FixtureSettings("FindWhat = 2\r\nFindHow = 3\r\nFindSynonyms = 1\r\n"));
    // Opened by its menu event, so the dispatch row is tested along with the window.
    DispatchMenuEvent(MenuFind);
    ASSERT_EQ(runtime::IsWindow(WindowFindPlant), 1);
    EXPECT_EQ(runtime::GetWindowTitle(WindowFindPlant), "Find Plant Record");
    EXPECT_EQ(runtime::GetControlState(ControlFindCommon), 1);
    EXPECT_EQ(runtime::GetControlState(ControlFindWholeName), 1);
    EXPECT_EQ(runtime::GetControlState(ControlFindSynonyms), 1);
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindSynonyms), 0);  // common names have no synonyms
    // Nothing has been found yet, so there is no hit to step to in either direction.
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindNext), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindPrev), 0);

    runtime::SetControlState(ControlFindEither, 1);
    Click(ControlFindEither);
    runtime::SetControlState(ControlFindAnywhere, 1);
    Click(ControlFindAnywhere);
    // The either option includes botanical names, so synonyms can be chosen again.
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindSynonyms), 1);
    runtime::SetControlState(ControlFindSynonyms, 0);
    Click(ControlFindSynonyms);
    // The window is still open here: the options must reach the file when they are clicked, not
    // when the window closes.
    EXPECT_EQ(SettingsValue("Config", "FindWhat"), FindWhatEither);
    EXPECT_EQ(SettingsValue("Config", "FindHow"), FindHowAnywhere);
    EXPECT_EQ(SettingsValue("Config", "FindSynonyms"), 0);
}

TEST_F(FindPlantWindow, AStoredValueOutsideItsRangeChoosesNoOption)
{
    TearDown();
    // One value lies above its range and the other below it.
    Build(FixtureSettings("FindWhat = 7\r\nFindHow = 0\r\n"));
    OpenFindPlantWindow();
    for (int option : {ControlFindBotanical, ControlFindCommon, ControlFindEither, ControlFindStartingWith,
                       ControlFindAnywhere, ControlFindWholeName})
        EXPECT_EQ(runtime::GetControlState(option), 0) << option;
}

TEST_F(FindPlantWindow, TheCloseBoxKeepsThePositionAndCloseOnlyHides)
{
    OpenFindPlantWindow();
    // The button keeps the window in existence but hidden, and opening it again must show that
    // same window.
    Click(ControlFindClose);
    EXPECT_EQ(runtime::IsWindow(WindowFindPlant), 1);
    EXPECT_EQ(runtime::IsWindowHidden(WindowFindPlant), 1);
    OpenFindPlantWindow();
    EXPECT_EQ(runtime::IsWindowHidden(WindowFindPlant), 0);
    runtime::ResizeWindow(WindowFindPlant, 300, 200, runtime::Unchanged, runtime::Unchanged);
    // The position is read back instead of assuming 300 and 200, so the checks below hold even if
    // the window was placed slightly elsewhere.
    const long long x = runtime::WindowX(WindowFindPlant);
    const long long y = runtime::WindowY(WindowFindPlant);
    // This one destroys the window, so the reopened window can take its position only from what
    // was stored.
    CloseFindPlantWindow();
    EXPECT_EQ(runtime::IsWindow(WindowFindPlant), 0);
    EXPECT_EQ(SettingsValue("Windows", "PMFindX"), x);
    EXPECT_EQ(SettingsValue("Windows", "PMFindY"), y);
    OpenFindPlantWindow();
    EXPECT_EQ(runtime::WindowX(WindowFindPlant), x);
    EXPECT_EQ(runtime::WindowY(WindowFindPlant), y);
}

TEST_F(FindPlantWindow, TheWindowResetCentresItOnTheMainWindow)
{
    OpenFindPlantWindow();
    runtime::ResizeWindow(WindowMain, 100, 80, 1000, 700);
    // A place far from the main window's centre, so the test cannot pass unless the reset moves
    // the window.
    runtime::ResizeWindow(WindowFindPlant, 5, 900, runtime::Unchanged, runtime::Unchanged);
    ResetSubsystemWindows();
    const int middle = runtime::WindowX(WindowFindPlant) + runtime::WindowOuterWidth(WindowFindPlant) / 2;
    // The middles are compared using outer sizes. For an outer width of 1000 the expected middle
    // is 100 + 500 = 600; the tolerance of 2 absorbs the rounding of the integer halvings.
    EXPECT_NEAR(middle, 100 + runtime::WindowOuterWidth(WindowMain) / 2, 2);
    const int centre = runtime::WindowY(WindowFindPlant) + runtime::WindowOuterHeight(WindowFindPlant) / 2;
    EXPECT_NEAR(centre, 80 + runtime::WindowOuterHeight(WindowMain) / 2, 2);
}

// The finder's hits against sqlite3 running the condition as the finder documents it.
struct FindHitsCase {
    const char* text;
    int what;  // the option chosen: 421, 422 or 423
    int how;   // 424, 425 or 426
    int synonyms;
    // Written out by hand rather than built with the finder's own condition builder, so that a
    // mistake there cannot hide on both sides of the comparison.
    const char* where;
    // Rowids in SortName order. At least one is required, because the loop calls front() on the
    // list.
    std::vector<long long> hits;
};

TEST_F(FindPlantWindow, TheHitsAreThePlantsOfTheConditionInSortNameOrder)
{
    // "x" must find Xanthoceras (5) but not "x Fatshedera lizei" (2), whose "x " is only the
    // hybrid mark. "ivy" as a whole name matches an item of plant 6's list, not plant 2's "tree
    // ivy". With synonyms, "rosa" also finds 6 through "x Rosa ivyana" and 11 through "Rosa ilex",
    // and both come first because hedera and ilex sort before rosa. A "*" in the text acts as "%".
    const FindHitsCase cases[] = {
        {"rosa", ControlFindBotanical, ControlFindStartingWith, 0,
         "(Name LIKE 'rosa%') OR Name LIKE 'x rosa%' OR Name LIKE '+ rosa%'", {4, 1, 10}},
        {"x", ControlFindBotanical, ControlFindStartingWith, 0,
         "(Name LIKE 'x%' AND NOT Name LIKE 'x %') OR Name LIKE 'x x%' OR Name LIKE '+ x%'", {5}},
        {"fatshedera", ControlFindBotanical, ControlFindStartingWith, 0,
         "(Name LIKE 'fatshedera%') OR Name LIKE 'x fatshedera%' OR Name LIKE '+ fatshedera%'", {2}},
        {"Crataegomespilus*", ControlFindBotanical, ControlFindWholeName, 0,
         "(Name LIKE 'Crataegomespilus%') OR Name LIKE 'x Crataegomespilus%' OR Name LIKE '+ Crataegomespilus%'",
         {3}},
        {"ivy", ControlFindCommon, ControlFindWholeName, 1,
         "Common_name LIKE 'ivy' OR Common_name LIKE '%, ivy' OR Common_name LIKE 'ivy, %' OR Common_name LIKE "
         "'%, ivy, %'", {6}},
        {"rosa", ControlFindEither, ControlFindStartingWith, 1,
         "(Name LIKE 'rosa%') OR Name LIKE 'x rosa%' OR Name LIKE '+ rosa%' OR Common_name LIKE 'rosa%' OR "
         "Common_name LIKE '%, rosa%' OR synonym LIKE 'rosa%' OR synonym LIKE '%, rosa%' OR synonym LIKE 'x rosa%' "
         "OR synonym LIKE '+ rosa%' OR synonym LIKE '%, x rosa%' OR synonym LIKE '%, + rosa%'",
         {6, 11, 4, 1, 10}},
        {"hedera lizei", ControlFindBotanical, ControlFindWholeName, 1,
         "(Name LIKE 'hedera lizei') OR Name LIKE 'x hedera lizei' OR Name LIKE '+ hedera lizei' OR synonym LIKE "
         "'hedera lizei' OR synonym LIKE '%, hedera lizei' OR synonym LIKE 'x hedera lizei' OR synonym LIKE "
         "'+ hedera lizei' OR synonym LIKE '%, x hedera lizei' OR synonym LIKE '%, + hedera lizei'", {2}},
        {"Rosa 'Alb", ControlFindBotanical, ControlFindStartingWith, 0,
         "(Name LIKE 'Rosa ''Alb%') OR Name LIKE 'x Rosa ''Alb%' OR Name LIKE '+ Rosa ''Alb%'", {4}},
    };
    OpenFindPlantWindow();
    for (const auto& c : cases) {
        // No click is sent for the options, so Find Record has to take them from the controls as
        // they stand.
        runtime::SetControlState(c.what, 1);
        runtime::SetControlState(c.how, 1);
        runtime::SetControlState(ControlFindSynonyms, c.synonyms);
        Find(c.text);
        // The expected list is first checked against sqlite3, so a failure shows whether the table
        // or the finder is wrong.
        EXPECT_EQ(SqliteRowIds("SELECT rowid FROM Plant_Master WHERE " + std::string(c.where) + " ORDER BY SortName;"),
                  c.hits)
            << c.text;
        EXPECT_EQ(Hits(), c.hits) << c.text;
        // A find also moves the set of all records to its first hit.
        EXPECT_EQ(RecordSetCurrentRowId(RecordSetAll), c.hits.front()) << c.text;
    }
}

TEST_F(FindPlantWindow, NextAndPrevStepThroughTheHitsOfAllRecords)
{
    OpenFindPlantWindow();
    runtime::SetControlState(ControlFindBotanical, 1);
    runtime::SetControlState(ControlFindStartingWith, 1);
    // Browsing the Selected set: a find returns to all records.
    SelectedRecordIds = {9, 8};
    // The count is kept apart from the id list, so filling the set by hand means setting both.
    RecordSetCounts[RecordSetSelected] = 2;
    SwitchRecordSet(ControlDataSetSelected);
    ASSERT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    // Moves away from the plant page, so that the view checked after the find can only come from
    // the find itself.
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewSelectPlants]);
    ApplyMainTab();

    Find("rosa");
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(ShownName(), "Rosa 'Albertine'");
    EXPECT_EQ(SessionState.CurrentView, ViewPlantPage);  // the DefaultTab view
    // The first hit, rowid 4, is entered in the history as well.
    EXPECT_EQ(PlantHistory[0], 4);
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindNext), 1);
    Click(ControlFindNext);
    EXPECT_EQ(ShownName(), "Rosa canina");
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindPrev), 1);
    Click(ControlFindNext);
    EXPECT_EQ(ShownName(), "Rosa rugosa 'Alba'");
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindNext), 0);
    // Called directly, because the disabled button is not the only guard: the function itself must
    // stop at the end of the hits.
    FindNextPlant();  // at the last hit: nothing
    EXPECT_EQ(ShownName(), "Rosa rugosa 'Alba'");
    Click(ControlFindPrev);
    Click(ControlFindPrev);
    EXPECT_EQ(ShownName(), "Rosa 'Albertine'");
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindPrev), 0);

    // A changed text disables both buttons; Alt+N still steps through the last hits.
    runtime::SetControlText(ControlFindText, "ros");
    // Setting the text from code does not run the window's handler, so the change event is
    // dispatched by hand.
    DispatchControlEvent(WindowFindPlant, ControlFindText, runtime::EventTypeChange);
    EXPECT_EQ(runtime::IsControlEnabled(ControlFindNext), 0);
    testsupport::ShowActive(WindowFindPlant);
    // Stepping from the first hit to the second shows that editing the text left the hit list and
    // the place in it untouched.
    EXPECT_EQ(DispatchMenuEvent(MenuFindNext), 1);
    EXPECT_EQ(ShownName(), "Rosa canina");
}

TEST_F(FindPlantWindow, AHitWhosePlantIsGoneIsSkippedWithAMessage)
{
    OpenFindPlantWindow();
    runtime::SetControlState(ControlFindBotanical, 1);
    runtime::SetControlState(ControlFindStartingWith, 1);
    Find("rosa");
    ASSERT_EQ(Hits(), (std::vector<long long>{4, 1, 10}));
    // Deleted by another process after the find, so the hit list still names rowid 1.
    ASSERT_EQ(testsupport::Sqlite3(path_, "DELETE FROM Plant_Master WHERE rowid = 1;"), "");
    // Reloads the set of all records without the deleted plant, so the stale hit can no longer be
    // located in it.
    LoadAllRecordIds();
    {
        // The scope ends the scripted messages before the later steps, which expect none.
        testsupport::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        FindNextPlant();
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_EQ(requesters.calls()[0].text, "Error locating Plant Master record");
    }
    // A single step reports the missing plant and goes on to the next hit that exists.
    EXPECT_EQ(ShownName(), "Rosa rugosa 'Alba'");
    EXPECT_EQ(RecordSetPositions[RecordSetAll], FindRecordInSet(RecordSetAll, 10));
    // The missing plant is also dropped from the hits, so stepping back goes from 10 straight to 4
    // without a second message.
    EXPECT_EQ(Hits(), (std::vector<long long>{4, 10}));
    FindPreviousPlant();
    EXPECT_EQ(ShownName(), "Rosa 'Albertine'");
}

TEST_F(FindPlantWindow, TheEditLockAndAFindWithoutHitAreTold)
{
    OpenFindPlantWindow();
    runtime::SetControlState(ControlFindBotanical, 1);
    runtime::SetControlState(ControlFindStartingWith, 1);
    // Gives the steps below real hits to move through, so that only the edit lock can be what
    // holds them back.
    Find("rosa");
    const std::int64_t position = RecordSetPositions[RecordSetAll];
    // Lives to the end of the test, so its calls add up: three refusals, then the find without a
    // hit as the fourth.
    testsupport::ScriptedRequesters requesters(false);
    // The lock is set directly, without the edit form, since the finder's refusal is all that is
    // tested.
    EnterEditMode(EditModeEditingPlant);
    for (int i = 0; i < 3; ++i)
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    // The fixture has a plant "Malus domestica", so without the lock this find would move the
    // position.
    Find("malus");
    FindNextPlant();
    FindPreviousPlant();
    LeaveEditMode();
    // Stops the test on a wrong count, before the calls are indexed further down.
    ASSERT_EQ(requesters.calls().size(), 3u);
    for (const auto& call : requesters.calls()) {
        EXPECT_EQ(call.title, "Find Record");
        EXPECT_EQ(call.text, "Unable to locate plant record while the current one is being changed.");
    }
    EXPECT_EQ(RecordSetPositions[RecordSetAll], position);

    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Find("zzz");
    ASSERT_EQ(requesters.calls().size(), 4u);
    EXPECT_EQ(requesters.calls()[3].text, "Sorry, could not find any plant record for that name.");
    // A find without hits leaves the single entry -1, not an empty list, so code reading the hits
    // must not take it for a rowid.
    EXPECT_EQ(Hits(), std::vector<long long>{-1});
    FindNextPlant();  // no hits to step through
    EXPECT_EQ(RecordSetPositions[RecordSetAll], position);
}

}  // namespace
}  // namespace findtest
