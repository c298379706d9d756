// The plant selector on the fixture: criteria set on the select plants view → the WHERE text →
// the hits, each checked against sqlite3; the origin one level down; refused numbers, a failing
// query, runs without results and the Selected position; Clear All, the Yes/No pairs, Return.
#include "find_fixture.h"

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "find/find_state.h"
#include "find/plant_selector.h"
#include "frame/control_helpers.h"
#include "frame/menu_numbers.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/view_switching.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/events.h"
#include "runtime/keys.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "support/requesters.h"
#include "tabbar/tabbar.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace findtest {
namespace {

// Chooses the item of `combo` whose data is `data`.
void ChooseData(int combo, long long data)
{
    // The first item with the data wins. If none has it, the test is marked as failed but runs on
    // with the combo unchanged.
    for (int item = 0; item < runtime::CountControlItems(combo); ++item)
        if (runtime::GetControlItemData(combo, item) == data) {
            runtime::SetControlState(combo, item);
            return;
        }
    ADD_FAILURE() << "no item " << data << " in combo " << combo;
}

// Chooses the item of `combo` whose text is `text`.
void ChooseText(int combo, const std::string& text)
{
    // A missing text ends only this helper, so the caller goes on with the old choice.
    ASSERT_EQ(SelectComboItemByText(combo, text), 1) << text;
}

// Puts the select plants view in front before each test. The tests then set criteria straight into
// the controls and either read the condition with Where(), which runs no query, or call
// RunPlantSelector and read the ids with Selected().
class PlantSelector : public FindWindowTest {
protected:
    void SetUp() override
    {
        FindWindowTest::SetUp();
        // Setting the tab bar's item comes first, because ApplyMainTab takes no argument and has
        // to go by the item already set.
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewSelectPlants]);
        ApplyMainTab();
    }
    static std::vector<long long> Selected()
    {
        // The count, not the size of SelectedRecordIds, marks where the hits end.
        return {SelectedRecordIds.begin(), SelectedRecordIds.begin() + RecordSetCounts[RecordSetSelected]};
    }
    static std::string Where()
    {
        std::string where;
        int joins = 0;
        // A failed build is reported but the text is still returned, so the caller's comparison
        // shows it too. The value of joins is not checked here.
        EXPECT_EQ(BuildSelectorCondition(where, joins), 1);
        return where;
    }
};

// One set of criteria. The where text is compared character by character, and the hits are rowids
// in result order, so a right set in the wrong order fails.
struct SelectorCase {
    const char* name;
    std::function<void()> criteria;
    const char* where;
    std::vector<long long> hits;
};

TEST_F(PlantSelector, EachCriterionGivesItsConditionAndItsPlants)
{
    using runtime::SetControlState;
    using runtime::SetControlText;
    // Each entry starts from cleared criteria, so it sets only what it tests. A botanical name is
    // tried at the start of Name, after the hybrid marks "x " and "+ ", and at each place in the
    // synonym list: "ros" gives 'ros%', 'x ros%' and '%, ros%' among others.
    const SelectorCase cases[] = {
        {"no criterion lists every plant", [] {}, "1", {3, 7, 2, 6, 11, 8, 4, 1, 10, 9, 5}},
        {"botanical names with synonyms", [] { SetControlText(ControlSelectBotanicalName, "ros"); },
         "((Name LIKE 'ros%') OR Name LIKE 'x ros%' OR Name LIKE '+ ros%' OR synonym LIKE 'ros%' OR synonym LIKE "
         "'%, ros%' OR synonym LIKE 'x ros%' OR synonym LIKE '+ ros%' OR synonym LIKE '%, x ros%' OR synonym LIKE "
         "'%, + ros%')",
         {6, 11, 4, 1, 10, 9}},
        {"a leading wildcard adds no hybrid forms",
         [] {
             // The leading * becomes %, and '%hedera%' already matches a name behind a hybrid
             // mark, so the extra forms would add nothing. Without synonyms only the Name term is
             // left.
             SetControlText(ControlSelectBotanicalName, "*hedera");
             SetControlState(ControlSelectIncludeSynonyms, 0);
         },
         "((Name LIKE '%hedera%'))", {2, 6}},
        {"common names and synonyms as list items",
         [] {
             // Both columns hold lists parted by ", ". 'english%' finds the first entry and '%,
             // english%' a later one. Terms of different fields are joined with AND, and here no
             // plant meets both.
             SetControlText(ControlSelectCommonName, "english");
             SetControlText(ControlSelectSynonyms, "malus");
         },
         "(Common_name LIKE 'english%' OR Common_name LIKE '%, english%') AND (synonym LIKE 'malus%' OR synonym LIKE "
         "'%, malus%' OR synonym LIKE 'x malus%' OR synonym LIKE '+ malus%' OR synonym LIKE '%, x malus%' OR synonym "
         "LIKE '%, + malus%')",
         {}},
        {"family and full sun",
         [] {
             ChooseData(ControlSelectFamily, 9001);
             SetControlState(ControlSelectFullSun, 1);
         },
         "FamilyID = 9001 AND full_sun = 1", {3, 8, 4, 1}},
        {"sizes in metres with a comma", [] {
             // The comma is read as a decimal point and sizes are written with three decimals, so
             // "1,5" becomes 1.500. Both limits include their own value.
             SetControlText(ControlSelectHeightMin, "1,5");
             SetControlText(ControlSelectHeightMax, "3");
         },
         "height >= 1.500 AND height <= 3.000", {2, 1, 10, 5}},
        {"minimum temperature in hundredths", [] { SetControlText(ControlSelectMinTempSpin, "-25"); },
         "minimum_temp <= -2500", {6, 8, 10, 5}},
        {"zone as one term of the chain",
         [] {
             // Zone 7 fits a range that holds it, or a plant with only one end filled in if that
             // end is 7. The outer brackets are needed because AND binds tighter than OR: without
             // them the family would restrict only the first of the three terms.
             ChooseData(ControlSelectFamily, 9002);
             SetControlText(ControlSelectZoneSpin, "7");
         },
         "FamilyID = 9002 AND ((zone <= 7 AND zonemax >= 7) OR (zone = 7 AND zonemax IS NULL) OR (zone IS NULL AND "
         "zonemax = 7))",
         {2, 6, 9, 5}},
        {"an origin area and the areas directly in it", [] { ChooseData(ControlSelectOrigin, 9101); },
         "(Plant_Master.OriginID = 9101 OR OriginArea.InId = 9101)", {6, 1, 10, 9}},
        {"the No box of a pair", [] { SetControlState(ControlSelectPoisonousNo, 1); }, "poisonous = 0",
         {3, 7, 2, 8, 1, 10, 9, 5}},
        {"cultivars and grexes left out", [] { SetControlState(ControlSelectIncludeCultivars, 0); },
         "Name NOT LIKE '%''' AND Name NOT LIKE '% gx' AND Name NOT LIKE '% grex'", {3, 2, 6, 11, 8, 1, 9, 5}},
        {"the free-text condition as one term",
         [] {
             // Set directly, without the options window. It has OR at its top level, so the
             // builder must bracket it, or evergreen = 1 would apply to the description half
             // alone.
             FindState.FreeTextCondition = "(description LIKE '%ground%' ESCAPE '\\') OR (cultivation LIKE '%rose%' "
                                           "ESCAPE '\\')";
             SetControlState(ControlSelectEvergreen, 1);
         },
         "evergreen = 1 AND ((description LIKE '%ground%' ESCAPE '\\') OR (cultivation LIKE '%rose%' ESCAPE '\\'))",
         {6, 9}},
    };
    for (const auto& c : cases) {
        // Clearing leaves the cultivars option as it stands, and some cases untick an option, so
        // both are ticked again before each case.
        ClearSelectorCriteria();
        SetControlState(ControlSelectIncludeCultivars, 1);
        SetControlState(ControlSelectIncludeSynonyms, 1);
        c.criteria();
        EXPECT_EQ(Where(), c.where) << c.name;
        // The expected text itself is run by sqlite3, so a mistake in the table shows up apart
        // from a mistake of the selector.
        EXPECT_EQ(SqliteHits(c.where), c.hits) << c.name;
        ASSERT_EQ(RunPlantSelector(), 1) << c.name;
        EXPECT_EQ(Selected(), c.hits) << c.name;
        EXPECT_EQ(runtime::CountControlItems(ControlResultsList), static_cast<int>(c.hits.size())) << c.name;
        EXPECT_EQ(runtime::GetControlText(ControlResultsTitle),
                  "Selector Results - " + std::to_string(c.hits.size()) + " records found")
            << c.name;
    }
}

TEST_F(PlantSelector, ResultsAreInSqlitesSortNameOrderWithTiesEmptyNullAndNonAsciiSortNames)
{
    // Spreads different kinds of value over rowids 1 to 11: 1 and 7 get NULL, 2 and 8 the empty
    // text, 5, 6 and 11 the same 'rosa', 3 and 9 a non-ASCII ending, 4 and 10 a blob. SQLite sorts
    // NULL before text and text before blobs.
    testsupport::Sqlite3(path_, "UPDATE Plant_Master SET SortName = CASE rowid % 6 WHEN 0 THEN 'rosa' "
                                "WHEN 1 THEN NULL WHEN 2 THEN '' WHEN 3 THEN 'rosa' || char(233) "
                                "WHEN 4 THEN X'726f7361' ELSE 'rosa' END;");
    const std::vector<long long> expected = SqliteHits("1");
    // Makes sure that all plants take part, since a shorter list would leave some of these values
    // untested.
    ASSERT_EQ(expected.size(), 11u);
    ASSERT_EQ(RunPlantSelector(), 1);
    EXPECT_EQ(Selected(), expected);
    // The ids alone would not show a list whose rows carry the wrong names, so the first column of
    // each row is checked against the name stored for that id.
    for (size_t row = 0; row < expected.size(); ++row)
        EXPECT_EQ(runtime::GetControlItemText(ControlResultsList, static_cast<int>(row), 0),
                  Lines(testsupport::Sqlite3(path_, "SELECT Name FROM Plant_Master WHERE rowid = " +
                                                        std::to_string(expected[row]) + ";"))[0])
            << row;
}

// One way of filling SortName. The second member is pasted into the UPDATE as an SQL expression,
// so a text in it needs its own quotes.
struct SortNameOrderCase {
    const char* name;
    const char* sortNames;  // the SET clause's value for every plant
};

TEST_F(PlantSelector, ResultsKeepSqlitesOrderForPrefixesBlobsNulsAndTiesUnderEveryCriterion)
{
    // In the blob case plants 2, 6 and 10 get NULL and come first, then 1, 5 and 9 with the text,
    // then 3, 7 and 11 with the empty blob, and 4 and 8 last. In the reversed case plant 1 gets
    // '0099' and plant 11 '0089', so the list runs from 11 down to 1. With every plant tied, only
    // the order among ties is left to compare.
    const SortNameOrderCase names[] = {
        {"prefixes, a blank and a byte above ASCII",
         "CASE rowid % 5 WHEN 0 THEN 'ros' WHEN 1 THEN 'rosa ' WHEN 2 THEN 'rosa' WHEN 3 THEN 'rosa' || char(127) "
         "ELSE 'rosa' || char(255) END"},
        {"blobs after texts of the same bytes, and NULL first",
         "CASE rowid % 4 WHEN 0 THEN X'61' WHEN 1 THEN 'a' WHEN 2 THEN NULL ELSE X'' END"},
        {"every plant tied", "'same'"},
        {"reversed rowids", "printf('%04d', 100 - rowid)"},
    };
    // The four give different WHERE texts, and the origin one also names OriginArea. SQL promises
    // no order among equal sort keys, so ties could come out differently as the query changes.
    const std::function<void()> criteria[] = {
        [] {},
        [] { ChooseData(ControlSelectFamily, 9001); },
        [] { ChooseData(ControlSelectOrigin, 9101); },
        [] { runtime::SetControlState(ControlSelectPoisonousNo, 1); },
    };
    for (const SortNameOrderCase& c : names) {
        testsupport::Sqlite3(path_, std::string("UPDATE Plant_Master SET SortName = ") + c.sortNames + ";");
        for (std::size_t i = 0; i < std::size(criteria); ++i) {
            ClearSelectorCriteria();
            // Keeps the three NOT LIKE terms for cultivars and grexes out of the condition.
            runtime::SetControlState(ControlSelectIncludeCultivars, 1);
            criteria[i]();
            // The condition comes from the selector's own builder, so this test proves the order
            // only; the wording is checked in the table of criteria above.
            const std::vector<long long> expected = SqliteHits(Where());
            // Two empty lists would be equal and prove nothing about order.
            ASSERT_FALSE(expected.empty()) << c.name << ", criteria " << i;
            ASSERT_EQ(RunPlantSelector(), 1) << c.name << ", criteria " << i;
            EXPECT_EQ(Selected(), expected) << c.name << ", criteria " << i;
            ASSERT_EQ(runtime::CountControlItems(ControlResultsList), static_cast<int>(expected.size()));
            for (size_t row = 0; row < expected.size(); ++row)
                EXPECT_EQ(runtime::GetControlItemText(ControlResultsList, static_cast<int>(row), 0),
                          Lines(testsupport::Sqlite3(path_, "SELECT Name FROM Plant_Master WHERE rowid = " +
                                                                std::to_string(expected[row]) + ";"))[0])
                    << c.name << ", criteria " << i << ", row " << row;
        }
    }
}

TEST_F(PlantSelector, NearColoursSeasonsAndPhToleranceTakeTheirSets)
{
    runtime::SetControlState(ControlSelectNearColours, 1);
    // The data is taken from the list's fourth item, so the test needs no fixed colour code.
    ChooseData(ControlSelectFlowerColour, runtime::GetControlItemData(ControlSelectFlowerColour, 3));
    const long long colour = runtime::GetControlItemData(ControlSelectFlowerColour, 3);
    // Near colours reach 250 to each side with both ends included: a code of 1000 would give 750
    // to 1250.
    EXPECT_EQ(Where(), "(flower_colour_code BETWEEN " + std::to_string(colour - 250) + " AND " +
                           std::to_string(colour + 250) + ")");
    runtime::SetControlState(ControlSelectNearColours, 0);
    EXPECT_EQ(Where(), "flower_colour_code = " + std::to_string(colour));
    ClearSelectorCriteria();
    ChooseText(ControlSelectSeason, "Spring");
    // A season name widens to a list of four ids, while a month such as July stays a plain
    // comparison with one.
    EXPECT_EQ(Where(), "SeasonID IN (13,3,4,5)");
    ChooseText(ControlSelectSeason, "July");
    EXPECT_EQ(Where(), "SeasonID = 7");
    ClearSelectorCriteria();
    ChooseData(ControlSelectPhTolerance, 7);
    // The chosen value 7 brings in its neighbours 6 and 8, and 0 as well.
    EXPECT_EQ(Where(), "PH_tolerance IN (6,7,8,0)");
}

TEST_F(PlantSelector, ANumberFieldThatIsNotOneNumberIsRefused)
{
    // A good run comes first, so there are results that the refused runs must leave alone.
    ASSERT_EQ(RunPlantSelector(), 1);
    const std::vector<long long> before = Selected();
    testsupport::ScriptedRequesters requesters(false);
    // The 400 nines have the form of one number but exceed what a double can hold, about 1.8e308,
    // so they must be refused like the malformed texts.
    for (const std::string& text : std::vector<std::string>{"abc", "1.2.3", std::string(400, '9')}) {
        runtime::SetControlText(ControlSelectWidthMax, text);
        // The answer is queued before the run because the message comes up inside it.
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        EXPECT_EQ(RunPlantSelector(), 0) << text;
        EXPECT_EQ(requesters.calls().back().text, "Entered value must be Numeric!") << text;
        EXPECT_EQ(Selected(), before) << text;
    }
}

TEST_F(PlantSelector, AFailingQueryIsReportedAndTheResultsStay)
{
    runtime::SetControlState(ControlSelectFullSun, 1);
    ASSERT_EQ(RunPlantSelector(), 1);
    const std::vector<long long> before = Selected();
    const std::string title = runtime::GetControlText(ControlResultsTitle);
    // SQLite finds an unknown column when it prepares the statement, before any row is read. That
    // is why the earlier ids, title and rows must all survive here, unlike after a failure in the
    // middle of reading.
    FindState.FreeTextCondition = "no_such_column LIKE '%a%'";
    testsupport::ScriptedRequesters requesters(false);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    EXPECT_EQ(RunPlantSelector(), 0);
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_NE(requesters.calls()[0].text.find("SQL Query Error"), std::string::npos);
    EXPECT_NE(requesters.calls()[0].text.find("no_such_column"), std::string::npos);
    EXPECT_EQ(Selected(), before);
    EXPECT_EQ(runtime::GetControlText(ControlResultsTitle), title);
    EXPECT_EQ(runtime::CountControlItems(ControlResultsList), static_cast<int>(before.size()));
}

// What the results panel showed while a run read its rows: the most rows of the list and the
// titles seen, read by the SQL function shown_rows() of the main connection as each row is read.
struct ShownDuringRun {
    // Starts at -1 so that "never called" differs from the 0 rows the test asks for.
    int rows = -1;
    // Each title is kept once, in the order first seen.
    std::vector<std::string> titles;
};

// shown_rows(): notes what the results panel shows into the ShownDuringRun given as the function's
// data and gives 1.
void NoteShownRows(sqlite3_context* context, int, sqlite3_value**)
{
    // The pointer is the one given at registration. SQLite does not own it, so the struct has to
    // outlive the registration.
    auto* shown = static_cast<ShownDuringRun*>(sqlite3_user_data(context));
    // Keeps the largest count, so rows still held at one read are not hidden by a later read that
    // sees none.
    shown->rows = std::max(shown->rows, runtime::CountControlItems(ControlResultsList));
    // The panel may not exist at the time of the read; an empty title is noted then.
    const std::string title = runtime::IsControl(ControlResultsTitle) ? runtime::GetControlText(ControlResultsTitle) : "";
    if (std::find(shown->titles.begin(), shown->titles.end(), title) == shown->titles.end())
        shown->titles.push_back(title);
    // The 1 makes shown_rows() = 1 true for each row, so the function filters nothing out.
    sqlite3_result_int(context, 1);
}

// failing_read(): fails the step that reads it.
void FailRead(sqlite3_context* context, int, sqlite3_value**)
{
    // The -1 tells SQLite to take the message up to its terminating zero. The error surfaces while
    // stepping, after the statement has been prepared without trouble.
    sqlite3_result_error(context, "the read failed", -1);
}

TEST_F(PlantSelector, TheRowsOfTheRunBeforeAreLetGoBeforeTheNewRowsAreRead)
{
    ShownDuringRun shown;
    sqlite3* handle = DatabaseHandle(DbMain);
    // The function is not marked deterministic, so SQLite calls it for each row instead of working
    // it out once as a constant.
    ASSERT_EQ(sqlite3_create_function(handle, "shown_rows", 0, SQLITE_UTF8, &shown, NoteShownRows, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(RunPlantSelector(), 1);  // all 11
    ASSERT_EQ(runtime::CountControlItems(ControlResultsList), 11);
    // The selector takes the free-text condition into its query as it stands, which puts the probe
    // into the run without a hook in the selector.
    FindState.FreeTextCondition = "shown_rows() = 1";
    ASSERT_EQ(RunPlantSelector(), 1);
    // A 0 proves two things: the function was called, since the count starts at -1, and the old
    // rows were already gone at each call.
    EXPECT_EQ(shown.rows, 0) << "the rows before are held while the new ones are read";
    // While rows are read, the title must carry no count, neither the old one nor a new one.
    EXPECT_EQ(shown.titles, std::vector<std::string>{"Selector Results"});
    EXPECT_EQ(runtime::CountControlItems(ControlResultsList), 11);
    EXPECT_EQ(runtime::GetControlText(ControlResultsTitle), "Selector Results - 11 records found");
    // Null callbacks remove the function. The connection would otherwise keep a pointer to the
    // local struct after the test returns.
    sqlite3_create_function(handle, "shown_rows", 0, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(PlantSelector, AQueryFailingWhileItReadsIsReportedAndTheResultsClose)
{
    sqlite3* handle = DatabaseHandle(DbMain);
    ASSERT_EQ(sqlite3_create_function(handle, "failing_read", 0, SQLITE_UTF8, nullptr, FailRead, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(RunPlantSelector(), 1);  // all 11
    // Browsing is moved onto the Selected set first, so the test can show that it is taken off
    // again when the results close.
    SwitchRecordSet(ControlDataSetSelected);
    ASSERT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    // This prepares without error because the function exists, and fails only when a row is
    // tested. By then the earlier rows have been given up, so they cannot be put back.
    FindState.FreeTextCondition = "failing_read() = 1";
    {
        testsupport::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        EXPECT_EQ(RunPlantSelector(), 0);
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_NE(requesters.calls()[0].text.find("SQL Query Error"), std::string::npos);
        EXPECT_NE(requesters.calls()[0].text.find("the read failed"), std::string::npos);
    }
    // Its rows were let go for the new run: the panel goes, and browsing leaves the Selected set.
    EXPECT_FALSE(runtime::IsControl(ControlResultsPane));
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 0);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(runtime::IsControlHidden(ControlDataSetSelected), 1);
    // Takes the function off the connection again once the test is done with it.
    sqlite3_create_function(handle, "failing_read", 0, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(PlantSelector, ANewRunKeepsTheSelectedSetBrowsable)
{
    ASSERT_EQ(RunPlantSelector(), 1);  // all 11
    EXPECT_EQ(runtime::IsControlHidden(ControlDataSetSelected), 0);
    EXPECT_EQ(runtime::IsControlHidden(ControlDataSelectedText), 1);
    SwitchRecordSet(ControlDataSetSelected);
    ASSERT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    // Positions count from 0, so 10 is the last of the 11 plants and lies beyond the end of the
    // next, shorter result.
    RecordSetPositions[RecordSetSelected] = 10;

    ChooseData(ControlSelectFamily, 9001);
    runtime::SetControlState(ControlSelectFullSun, 1);
    ASSERT_EQ(RunPlantSelector(), 1);  // 4 plants
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    // With 4 plants the last valid position is 3, so the old 10 is pulled back to it instead of
    // starting again at 0.
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 3);
    // A step forward from the last record must stay there.
    GoToNextRecord();
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], 3);

    // Family and full sun are still set; the name is added to them, and no plant is left.
    runtime::SetControlText(ControlSelectBotanicalName, "zzz");
    ASSERT_EQ(RunPlantSelector(), 1);  // nothing
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 0);
    // An empty set has no current record, which is written as -1, and browsing falls back to the
    // set of all plants.
    EXPECT_EQ(RecordSetPositions[RecordSetSelected], -1);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(runtime::IsControlHidden(ControlDataSetSelected), 1);
    EXPECT_EQ(runtime::IsControlHidden(ControlPageSetSelected), 1);
    // The text and the Selected choice take turns: one is hidden whenever the other shows.
    EXPECT_EQ(runtime::IsControlHidden(ControlDataSelectedText), 0);
    EXPECT_EQ(runtime::GetControlText(ControlResultsTitle), "Selector Results - 0 records found");
}

TEST_F(PlantSelector, TheNameFieldsAreShownNormalised)
{
    // Covers three changes at once: the blanks at both ends go, the double blank becomes one, and
    // the multiplication sign becomes "x " with a blank after it.
    runtime::SetControlText(ControlSelectBotanicalName, "  ×Fatshedera  lizei ");
    ASSERT_EQ(RunPlantSelector(), 1);
    EXPECT_EQ(runtime::GetControlText(ControlSelectBotanicalName), "x Fatshedera lizei");
    EXPECT_EQ(Selected(), std::vector<long long>{2});
}

TEST_F(PlantSelector, ClearAllLeavesTheOptionsAndTheResults)
{
    runtime::SetControlText(ControlSelectBotanicalName, "ros");
    runtime::SetControlText(ControlSelectHeightMin, "1");
    runtime::SetControlText(ControlSelectFreeText, "ground");
    FindState.FreeTextCondition = "(description LIKE '%ground%' ESCAPE '\\')";
    ChooseData(ControlSelectFamily, 9001);
    runtime::SetControlState(ControlSelectCoastal, 1);
    // Set away from the ticked state that other tests use, so that a clearing which reset the
    // options would be noticed.
    runtime::SetControlState(ControlSelectIncludeCultivars, 0);
    ASSERT_EQ(RunPlantSelector(), 1);
    // Counted after the run and before the clearing, to show that Clear All neither empties the
    // list nor runs the selector again.
    const int rows = runtime::CountControlItems(ControlResultsList);
    DispatchControlEvent(WindowMain, ControlSelectClear, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlText(ControlSelectBotanicalName), "");
    EXPECT_EQ(runtime::GetControlText(ControlSelectHeightMin), "");
    EXPECT_EQ(runtime::GetControlText(ControlSelectFreeText), "");
    EXPECT_EQ(FindState.FreeTextCondition, "");
    // A combo's state is the index of its item, so -1 means that none is chosen.
    EXPECT_EQ(runtime::GetControlState(ControlSelectFamily), -1);
    EXPECT_EQ(runtime::GetControlState(ControlSelectCoastal), 0);
    EXPECT_EQ(runtime::GetControlState(ControlSelectIncludeCultivars), 0);
    EXPECT_EQ(runtime::CountControlItems(ControlResultsList), rows);
    // With all criteria gone, only the unticked cultivars option still adds terms.
    EXPECT_EQ(Where(), "Name NOT LIKE '%''' AND Name NOT LIKE '% gx' AND Name NOT LIKE '% grex'");
}

TEST_F(PlantSelector, TickingOneBoxOfAPairUnticksTheOther)
{
    const int pairs[][2] = {{ControlSelectPoisonousYes, ControlSelectPoisonousNo},
                            {ControlSelectSpinyYes, ControlSelectSpinyNo},
                            {ControlSelectInvasiveYes, ControlSelectInvasiveNo}};
    for (const auto& pair : pairs) {
        for (int i = 0; i < 2; ++i) {
            // Both boxes are ticked before the event, as they stand when the user has just ticked
            // the second one. 1 - i picks the partner: for i = 0 it is box 1, for i = 1 box 0.
            runtime::SetControlState(pair[1 - i], 1);
            runtime::SetControlState(pair[i], 1);
            DispatchControlEvent(WindowMain, pair[i], runtime::EventTypeLeftClick);
            EXPECT_EQ(runtime::GetControlState(pair[1 - i]), 0) << pair[i];
            // The opposite case: the event comes from a box that was just unticked, so the
            // partner's tick has to stay.
            runtime::SetControlState(pair[i], 0);
            runtime::SetControlState(pair[1 - i], 1);
            DispatchControlEvent(WindowMain, pair[i], runtime::EventTypeLeftClick);  // unticked: nothing
            EXPECT_EQ(runtime::GetControlState(pair[1 - i]), 1) << pair[i];
        }
    }
    // The loop leaves the No boxes and others in mixed states, so they are cleared before one box
    // is tested alone.
    ClearSelectorCriteria();
    runtime::SetControlState(ControlSelectSpinyNo, 1);
    // A ticked No box asks for 0; it does not simply drop the criterion.
    EXPECT_EQ(Where(), "spinescent = 0");
}

// The three roads by which the user runs the selector.
struct UserRunCase {
    const char* name;
    std::function<void()> run;
};

// Each road goes through an event and not straight to RunPlantSelector, so the test also covers
// what the handlers do to the plant on show after the run.
const UserRunCase kUserRuns[] = {
    {"Search button", [] { DispatchControlEvent(WindowMain, ControlSelectSearch, runtime::EventTypeLeftClick); }},
    {"Alt+S", [] { DispatchMenuEvent(MenuRunSelector); }},
    {"Return in a name field", [] {
         // The focus comes first because Return is bound to the selector only while such a field
         // has it.
         DispatchControlEvent(WindowMain, ControlSelectBotanicalName, runtime::EventTypeFocus);
         DispatchMenuEvent(MenuSelectorReturn);
     }},
};

TEST_F(PlantSelector, AUserRunWithFewerResultsShowsTheNewCounterAndPlantAtOnce)
{
    for (const UserRunCase& c : kUserRuns) {
        ClearSelectorCriteria();
        c.run();  // all 11
        ASSERT_EQ(RecordSetCounts[RecordSetSelected], 11) << c.name;
        SwitchRecordSet(ControlDataSetSelected);
        // Goes to the last plant, whose position cannot exist in the smaller result that follows.
        ShowPlantRecord(RecordSetSelected, StepLast);
        ASSERT_EQ(runtime::GetControlText(ControlDataRecordPosition), "11 / 11") << c.name;

        ChooseData(ControlSelectFamily, 9001);
        runtime::SetControlState(ControlSelectFullSun, 1);
        c.run();  // 4 plants
        ASSERT_EQ(RecordSetCounts[RecordSetSelected], 4) << c.name;
        // The old place, 11 of 11, is pulled back to the fourth of 4. The counters and the name
        // must follow without any browsing step by the user.
        EXPECT_EQ(runtime::GetControlText(ControlDataRecordPosition), "4 / 4") << c.name;
        EXPECT_EQ(runtime::GetControlText(ControlPageRecordPosition), "4 / 4") << c.name;
        // Index 3 is the last of the four hits, the plant that has to be on show.
        const std::string last = testsupport::Sqlite3(path_, "SELECT Name FROM Plant_Master WHERE rowid = " +
                                                                 std::to_string(SelectedRecordIds[3]) + ";");
        // The output of sqlite3 ends with a line break, so one is added to the control's text.
        EXPECT_EQ(runtime::GetControlText(ControlDataName) + "\n", last) << c.name;
        // Goes back to all plants, so the next road starts from the same set as this one.
        SwitchRecordSet(ControlDataSetAll);
    }
}

TEST_F(PlantSelector, ReturnInANameOrSizeFieldRunsTheSelector)
{
    DispatchControlEvent(WindowMain, ControlSelectHeightMin, runtime::EventTypeFocus);
    // Return is a shortcut that lives only as long as the focus: gaining it binds the key, and
    // losing it takes the binding away, which reads as -1.
    EXPECT_EQ(runtime::GetKeyboardShortcut(WindowMain, runtime::KeyReturn), MenuSelectorReturn);
    runtime::SetControlText(ControlSelectBotanicalName, "malus");
    // The focus is on the height field while the name holds the criterion, so Return must run the
    // whole set of criteria and not just the focused field.
    EXPECT_EQ(DispatchMenuEvent(MenuSelectorReturn), 1);
    EXPECT_EQ(Selected(), std::vector<long long>{8});
    DispatchControlEvent(WindowMain, ControlSelectHeightMin, runtime::EventTypeLostFocus);
    EXPECT_EQ(runtime::GetKeyboardShortcut(WindowMain, runtime::KeyReturn), -1);
    // Outside view 2 the Return event runs nothing.
    runtime::SetControlText(ControlSelectBotanicalName, "ilex");
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewPlantPage]);
    ApplyMainTab();
    DispatchMenuEvent(MenuSelectorReturn);
    EXPECT_EQ(Selected(), std::vector<long long>{8});
}

}  // namespace
}  // namespace findtest
