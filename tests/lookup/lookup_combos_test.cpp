// The lookup combos of the data view and the selector filled from the sample database: the live
// rows of each table in the order given, their ids, the special items, the restored choices, and
// a failed fill reported to the user.
#include "support/requesters.h"
#include "support/sample_database.h"

#include "find/find_numbers.h"
#include "find/select_view_controls.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_combos.h"
#include "lookup/lookup_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_view_builders.h"
#include "plants/plants_numbers.h"
#include "runtime/application.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The combos the tests below read, for the data view, the selector and the maintenance form. SetUp
// creates them on a bare window, so a combo that a new test reads must be added here too.
const int kCombos[] = {ControlDataFamilyCombo,      ControlDataPlantTypeCombo,  ControlDataGrowthRateCombo,
                       ControlDataGrowthHabitCombo, ControlDataLeafShapeCombo,  ControlDataSeasonCombo,
                       ControlDataLeafColourCombo,  ControlDataFlowerColourCombo, ControlDataFruitColourCombo,
                       ControlDataStemColourCombo,  ControlDataPhPreferenceCombo, ControlDataPhToleranceCombo,
                       ControlDataOriginCombo,      ControlSelectFamily,        ControlSelectPlantType,
                       ControlSelectLeafColour,     ControlSelectFlowerColour,  ControlSelectFruitColour,
                       ControlSelectStemColour,     ControlSelectSeason,        ControlSelectGrowthHabit,
                       ControlSelectLeafShape,      ControlSelectGrowthRate,    ControlSelectPhPreference,
                       ControlSelectPhTolerance,    ControlSelectOrigin,        ControlMaintIncludedIn1Combo,
                       ControlMaintIncludedIn2Combo};

// Checks the combo fillers without building the real main window: a plain window holds the combos,
// and a copy of the sample database supplies the expected rows through its own queries.
class LookupCombos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Program state is global, so it is reset before the database copy is opened and anything
        // is filled.
        ResetProgramState();
        LoadLanguage("");
        database_ = std::make_unique<testsupport::SampleDatabase>();
        runtime::EnsureApplication();
        // Removes a main window left by an earlier test, since the same window number is opened
        // next.
        runtime::CloseWindow(WindowMain);
        ASSERT_EQ(runtime::OpenWindow(WindowMain, 0, 0, 800, 600, "Florivane", runtime::WindowSystemMenu), 1);
        // Makes the new window the one that the combos created below belong to.
        runtime::UseWindowControls(WindowMain);
        for (int combo : kCombos)
            ASSERT_EQ(runtime::CreateComboBox(combo, 0, 0, 150, 20), 1);
        NameDataViewLookupCombos();
        NameSelectViewLookupCombos();
        InitCodeTables();
        // The fill comes last, once the database, the combos and the code tables are ready. Tests
        // that change rows afterwards have to fill again.
        FillAllLookupCombos();
    }
    void TearDown() override
    {
        // The window goes before the database copy, the reverse of the order in which SetUp made
        // them.
        runtime::CloseWindow(WindowMain);
        database_.reset();
    }

    // The items of a combo as "text|data" lines.
    static std::vector<std::string> Items(int combo)
    {
        // The lines have the form of sqlite3 output with two columns, so a combo can be compared
        // directly with the result of a query.
        std::vector<std::string> items;
        for (int i = 0; i < runtime::CountControlItems(combo); ++i)
            items.push_back(runtime::GetControlItemText(combo, i) + "|" +
                            std::to_string(runtime::GetControlItemData(combo, i)));
        return items;
    }

    // `rows` ("name|id" lines) with `first` before and `last` after them when not empty.
    static std::vector<std::string> With(const std::string& first, std::vector<std::string> rows,
                                         const std::string& last)
    {
        // The rows are taken by value, so the caller's list stays unchanged and can serve for both
        // the data view and the selector.
        if (!first.empty())
            rows.insert(rows.begin(), first);
        if (!last.empty())
            rows.push_back(last);
        return rows;
    }

    // Held by pointer so that the copy is made in SetUp after the state reset and removed in
    // TearDown after the window is closed.
    std::unique_ptr<testsupport::SampleDatabase> database_;
};

// Compares the combos with queries that state the rule independently: rows with Upd above -1,
// sorted by name without regard to letter case, or by code for the colours.
TEST_F(LookupCombos, EveryLookupComboHoldsTheLiveRowsInTheirOrder)
{
    // Some rows are deleted-and-kept (Upd -1) and one name differs only in letter case.
    database_->Sql("UPDATE Plant_Family SET Upd=-1 WHERE FamilyID IN (SELECT FamilyID FROM Plant_Family "
                   "ORDER BY Family LIMIT 2);"
                   "UPDATE Colour SET Upd=-1 WHERE colour_code=3;"
                   "INSERT INTO OriginArea (OriginID, Origin, Upd) VALUES (901, 'aaa lowercase first', 5);"
                   "UPDATE Shape SET Upd=-1 WHERE habitid=(SELECT min(habitid) FROM Shape);");
    // SetUp filled the combos before these changes, so they are filled again.
    FillAllLookupCombos();
    const std::string all = "<all>|0", unknown = "<unknown>|0";
    // One row pairs the two combos fed by a table. The selector starts with the all item in each
    // case, while the data view ends with the unknown item for some tables only.
    const struct {
        int dataCombo, selectCombo;
        const char* query;
        bool unknownLast;
    } tables[] = {
        {ControlDataFamilyCombo, ControlSelectFamily,
         "SELECT Family, FamilyID FROM Plant_Family WHERE Upd>-1 ORDER BY Family COLLATE NOCASE;", false},
        {ControlDataPlantTypeCombo, ControlSelectPlantType,
         "SELECT type, TypeID FROM Plant_Type WHERE Upd>-1 ORDER BY type COLLATE NOCASE;", false},
        {ControlDataGrowthHabitCombo, ControlSelectGrowthHabit,
         "SELECT growth_habit, HabitID FROM Shape WHERE Upd>-1 ORDER BY growth_habit COLLATE NOCASE;", true},
        {ControlDataLeafShapeCombo, ControlSelectLeafShape,
         "SELECT LeafShape, leafid FROM Leaf WHERE Upd>-1 ORDER BY LeafShape COLLATE NOCASE;", true},
        {ControlDataOriginCombo, ControlSelectOrigin,
         "SELECT Origin, OriginID FROM OriginArea WHERE Upd>-1 ORDER BY Origin COLLATE NOCASE;", false},
    };
    for (const auto& t : tables) {
        const std::vector<std::string> rows = database_->Lines(t.query);
        // Guards against a comparison of near-empty lists, which would pass without proving
        // anything.
        ASSERT_GT(rows.size(), 3u) << t.query;
        EXPECT_EQ(Items(t.dataCombo), With("", rows, t.unknownLast ? unknown : "")) << t.query;
        EXPECT_EQ(Items(t.selectCombo), With(all, rows, "")) << t.query;
    }
    // With a plain byte order the lower-case name would come after those starting with a capital.
    // It comes first because the sort ignores case.
    EXPECT_EQ(runtime::GetControlItemText(ControlDataOriginCombo, 0), "aaa lowercase first");

    // Colours follow their code, not their name, and their special items carry -99 where the
    // tables above use 0.
    const std::vector<std::string> colours =
        database_->Lines("SELECT colour, colour_code FROM Colour WHERE Upd>-1 ORDER BY colour_code;");
    for (int combo : {ControlDataLeafColourCombo, ControlDataFlowerColourCombo, ControlDataFruitColourCombo,
                      ControlDataStemColourCombo})
        EXPECT_EQ(Items(combo), With("", colours, "<unknown>|-99")) << combo;
    for (int combo : {ControlSelectLeafColour, ControlSelectFlowerColour, ControlSelectFruitColour,
                      ControlSelectStemColour})
        EXPECT_EQ(Items(combo), With("<all>|-99", colours, "")) << combo;
    // ColourTable is loaded by the same fill and must hold the same live rows, so the deleted code
    // 3 cannot be found in it.
    ASSERT_EQ(ColourTable.size(), colours.size());
    EXPECT_EQ(FindColourEntry(3), nullptr);
    const std::string first = database_->Lines(
        "SELECT colour_code, screen_code1, screen_code2, screen_code3, colour FROM Colour WHERE Upd>-1 "
        "ORDER BY colour_code LIMIT 1;").front();
    const ColourEntry& entry = ColourTable.front();
    // The entry is joined in the column order of the query above, so one comparison covers all
    // five fields.
    EXPECT_EQ(std::to_string(entry.colour_code) + "|" + std::to_string(entry.screen_code1) + "|" +
                  std::to_string(entry.screen_code2) + "|" + std::to_string(entry.screen_code3) + "|" + entry.ColourName,
              first);
}

TEST_F(LookupCombos, CodeTableCombosHoldTheCodesWithTheirSpecialItems)
{
    const std::vector<std::string> rates = {"very slow|10", "slow|30", "medium|50", "fast|70", "very fast|90"};
    // Both combos use the same number for their special item, but the data view puts it last and
    // the selector first.
    EXPECT_EQ(Items(ControlDataGrowthRateCombo), With("", rates, "<unknown>|999"));
    EXPECT_EQ(Items(ControlSelectGrowthRate), With("<all>|999", rates, ""));
    // The order shown is not the order of the codes: the whole year comes first, then the seasons,
    // then the months. A position therefore cannot stand in for a code.
    const std::vector<std::string> seasons = {
        "All Year|17", "Spring|13", "Summer|14",  "Autumn|15", "Winter|16",   "January|1",
        "February|2",  "March|3",   "April|4",    "May|5",     "June|6",      "July|7",
        "August|8",    "September|9", "October|10", "November|11", "December|12"};
    EXPECT_EQ(Items(ControlDataSeasonCombo), With("", seasons, "<unknown>|999"));
    EXPECT_EQ(Items(ControlSelectSeason), With("<all>|999", seasons, ""));
    // Here 0 is a real choice, "Any", so the special items need other numbers: 99 for unknown in
    // the data view and -1 for all in the selector.
    const std::vector<std::string> phs = {"Any|0", "Acid|5", "Neutral-Acid|6", "Neutral|7", "Neutral-Alkaline|8",
                                          "Alkaline|9"};
    for (int combo : {ControlDataPhPreferenceCombo, ControlDataPhToleranceCombo})
        EXPECT_EQ(Items(combo), With("", phs, "<unknown>|99"));
    for (int combo : {ControlSelectPhPreference, ControlSelectPhTolerance})
        EXPECT_EQ(Items(combo), With("<all>|-1", phs, ""));
    // The argument is the code, not the position: 1 gives January, though that is the sixth item
    // of the data view's combo. A code outside the table gives an empty text.
    EXPECT_EQ(GetSeasonName(1), "January");
    EXPECT_EQ(GetSeasonName(17), "All Year");
    EXPECT_EQ(GetSeasonName(18), "");
    EXPECT_EQ(ReferenceTypeNames[1], "Florivane:");
    EXPECT_EQ(ReferenceTypeNames[7], LookupText("Ref", "Other"));
}

// A refill rebuilds the items, so positions may shift. The selection has to be found again by the
// id it had before, and is dropped when that id is gone.
TEST_F(LookupCombos, ARefillShowsTheChosenRowsAgainByTheirIds)
{
    // Data view: a renamed family keeps its selection under the new name; a deleted one loses it.
    runtime::SetControlState(ControlDataFamilyCombo, 5);
    // The ids are read before the refill, because afterwards position 5 may hold another family.
    const std::int64_t renamed = runtime::GetControlItemData(ControlDataFamilyCombo, 5);
    runtime::SetControlState(ControlSelectFamily, 0);  // the all item is not searched again
    runtime::SetControlState(ControlDataOriginCombo, 2);
    const std::int64_t deleted = runtime::GetControlItemData(ControlDataOriginCombo, 2);
    // The selector has the all item at 0, so item 4 is the fourth origin, while item 2 of the data
    // view is the third. Deleting the third moves this one up to item 3, and a selection restored
    // by position would show the wrong origin.
    runtime::SetControlState(ControlSelectOrigin, 4);
    const std::int64_t origin = runtime::GetControlItemData(ControlSelectOrigin, 4);
    runtime::SetControlState(ControlDataStemColourCombo, 7);
    const std::int64_t colour = runtime::GetControlItemData(ControlDataStemColourCombo, 7);
    // The new name sorts far from the old one, so the family changes its place as well as its
    // text.
    database_->Sql("UPDATE Plant_Family SET Family='Zzz renamed' WHERE FamilyID=" + std::to_string(renamed) +
                   "; UPDATE OriginArea SET Upd=-1 WHERE OriginID=" + std::to_string(deleted) + ";");
    FillFamilyCombos();
    FillOriginCombos();
    FillColourCombos();
    const int family = runtime::GetControlState(ControlDataFamilyCombo);
    // The position is used as an index below, so a lost selection has to stop the test here.
    ASSERT_GE(family, 0);
    EXPECT_EQ(runtime::GetControlItemText(ControlDataFamilyCombo, family), "Zzz renamed");
    EXPECT_EQ(runtime::GetControlItemData(ControlDataFamilyCombo, family), renamed);
    // The all item is not restored, so the selector is left with no selection rather than back on
    // item 0.
    EXPECT_EQ(runtime::GetControlState(ControlSelectFamily), -1);
    EXPECT_EQ(runtime::GetControlState(ControlDataOriginCombo), -1);
    EXPECT_EQ(runtime::GetControlItemData(ControlSelectOrigin, runtime::GetControlState(ControlSelectOrigin)), origin);
    // Nothing changed in the colours; this is the plain case of a refill that keeps its choice.
    EXPECT_EQ(runtime::GetControlItemData(ControlDataStemColourCombo, runtime::GetControlState(ControlDataStemColourCombo)),
              colour);
    // The unknown item is never chosen again by a refill.
    runtime::SetControlState(ControlDataLeafShapeCombo, runtime::CountControlItems(ControlDataLeafShapeCombo) - 1);
    FillLeafShapeCombos();
    EXPECT_EQ(runtime::GetControlState(ControlDataLeafShapeCombo), -1);
}

TEST_F(LookupCombos, TheEnclosingAreaCombosStartWithTheNoneItem)
{
    // Both combos list the live origins in the same order as the origin combos, after a none item
    // with id 0.
    FillIncludedInCombos();
    const std::vector<std::string> origins =
        database_->Lines("SELECT Origin, OriginID FROM OriginArea WHERE Upd>-1 ORDER BY Origin COLLATE NOCASE;");
    EXPECT_EQ(Items(ControlMaintIncludedIn1Combo), With("<none>|0", origins, ""));
    EXPECT_EQ(Items(ControlMaintIncludedIn2Combo), With("<none>|0", origins, ""));
}

// The combos were filled in SetUp, so this also shows that a failed fill removes the old rows
// instead of leaving them on view.
TEST_F(LookupCombos, AFailedFillIsReportedAndLeavesOnlyTheSpecialItems)
{
    // With the tables gone, the SELECT of each fill fails.
    database_->Sql("DROP TABLE Colour; DROP TABLE Leaf;");
    testsupport::ScriptedRequesters requesters(false);
    // One answer is queued for each of the two fills that will fail, as each reports its own
    // error.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    FillColourCombos();
    FillLeafShapeCombos();
    ASSERT_EQ(requesters.calls().size(), 2u);
    EXPECT_EQ(requesters.calls()[0].title, LookupText("Msg", "Error"));
    // The message carries both the SQLite error and the statement that failed, so a user's report
    // names the query.
    EXPECT_NE(requesters.calls()[0].text.find("no such table: Colour"), std::string::npos);
    EXPECT_NE(requesters.calls()[0].text.find("FROM Colour WHERE Upd>-1"), std::string::npos);
    EXPECT_NE(requesters.calls()[1].text.find("no such table: Leaf"), std::string::npos);
    // The two failures differ in the data view: the colour combo is left wholly empty, without its
    // unknown item, whereas the leaf shape combo below still has it.
    EXPECT_EQ(Items(ControlDataLeafColourCombo), std::vector<std::string>{});
    EXPECT_EQ(Items(ControlSelectLeafColour), std::vector<std::string>{"<all>|-99"});
    // After a failed load ColourTable holds one blank entry with code 0 and is not empty, so code
    // that tests for an empty table would miss the failure.
    ASSERT_EQ(ColourTable.size(), 1u);
    EXPECT_EQ(ColourTable[0].colour_code, 0);
    EXPECT_EQ(ColourTable[0].ColourName, "");
    EXPECT_EQ(Items(ControlDataLeafShapeCombo), std::vector<std::string>{"<unknown>|0"});
    EXPECT_EQ(Items(ControlSelectLeafShape), std::vector<std::string>{"<all>|0"});
}

}  // namespace
