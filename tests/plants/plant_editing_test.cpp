// Adding, editing, saving, deleting and pasting plant records on the data view, on a copy of the
// sample database: what the file holds afterwards (sqlite3), the record sets, the history and
// the form's mode.
#include "plant_window_fixture.h"

#include "database/sql_helpers.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_combos.h"
#include "plants/plant_delete_copy.h"
#include "plants/plant_editing.h"
#include "plants/plant_state.h"
#include "plants/plant_statements.h"
#include "plants/record_form_modes.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/registry.h"
#include "runtime/requesters.h"
#include "runtime/text_fields.h"
#include "support/requesters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace planttest {
namespace {

// Base of the tests below: each starts on the sample database with the editing views already
// running. SetUp calls the parent first, then StartEditingViews, and a test that needs a certain
// plant moves to it itself.
class PlantEditing : public PlantViewsTest {
protected:
    void SetUp() override
    {
        PlantViewsTest::SetUp();
        StartEditingViews();
    }

    // The result is text as sqlite3 prints it: columns joined by "|" and a newline after each row.
    // Expected values therefore end in "\n", and a name read this way must lose its last character
    // before it can be typed into a field.
    std::string Sql(const std::string& sql) const { return database_->Sql(sql); }
    static std::string Text(int control) { return runtime::GetControlText(control); }
    // Reads the All set whichever set is being browsed, so it names the shown plant only while All
    // is the current set.
    static std::int64_t Current() { return RecordSetCurrentRowId(RecordSetAll); }
    std::string ShownName() const { return Sql("SELECT Name FROM Plant_Master WHERE rowid=" + std::to_string(Current()) + ";"); }
};

TEST_F(PlantEditing, TheEditFormTakesTheShownValuesAndGivesThemBack)
{
    // The fields of the viewing form are given awkward values first: a combo item that disagrees
    // with the text beside it, and a temperature with a fraction. Entering edit mode must take its
    // values from the shown text, so the stale item 1 becomes -1 because "no such type" matches no
    // item.
    runtime::SetControlState(ControlDataPlantTypeCombo, 1);
    runtime::SetControlText(ControlDataPlantType, "no such type");
    runtime::SetControlText(ControlDataMinTemp, "-12.2");
    runtime::SetControlState(ControlDataEvergreenTick, ImageTickOn);
    runtime::SetControlState(ControlDataShadeTick, ImageTickOff);
    const std::string family = Text(ControlDataFamily);
    SetPlantRecordEditMode(1);
    EXPECT_EQ(runtime::GetControlState(ControlDataPlantTypeCombo), -1);
    EXPECT_EQ(Text(ControlDataFamilyCombo), family);
    EXPECT_EQ(PlantEditState.EditOriginalFamily, family);
    // A spin holds a whole number as its state, so "-12.2" gives -12 there, while its text keeps
    // the fraction. Reading the state instead of the text would lose the .2.
    EXPECT_EQ(runtime::GetControlState(ControlDataMinTempSpin), -12);
    EXPECT_EQ(Text(ControlDataMinTempSpin), "-12.2");
    EXPECT_EQ(Text(ControlDataMinTempEdit), "-12.2");
    EXPECT_EQ(runtime::GetControlState(ControlDataEvergreenCheck), 1);
    EXPECT_EQ(runtime::GetControlState(ControlDataShadeCheck), 0);
    EXPECT_TRUE(runtime::IsControlHidden(ControlDataFamily));
    EXPECT_FALSE(runtime::IsControlHidden(ControlDataFamilyCombo));
    EXPECT_EQ(runtime::GetControlAttribute(ControlDataName, runtime::AttributeReadOnly), 0);

    // The changes go to the editing controls only. Leaving edit mode has to carry them back to the
    // viewing controls, and the plant type, which had no item chosen, comes back empty rather than
    // as the old "no such type".
    runtime::SetControlState(ControlDataShadeCheck, 1);
    runtime::SetControlState(ControlDataGrowthHabitCombo, runtime::CountControlItems(ControlDataGrowthHabitCombo) - 1);
    SetPlantRecordEditMode(0);
    EXPECT_EQ(Text(ControlDataPlantType), "");
    EXPECT_EQ(Text(ControlDataGrowthHabit), "");  // the unknown item shows as nothing
    EXPECT_EQ(Text(ControlDataFamily), family);
    EXPECT_EQ(runtime::GetControlState(ControlDataShadeTick), ImageTickOn);
    EXPECT_TRUE(runtime::IsControlHidden(ControlDataFamilyCombo));
    EXPECT_EQ(runtime::GetControlAttribute(ControlDataName, runtime::AttributeReadOnly), 1);
}

TEST_F(PlantEditing, AnAddedPlantIsSavedNormalisedShownInAllAndPushedOntoTheHistory)
{
    // Setting the position alone changes nothing on the form; ShowPlantRecord with StepCurrent
    // then loads the record at that position. The tests below use this pair to reach a known
    // plant.
    RecordSetPositions[RecordSetAll] = 5;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    ToggleAddMode();
    EXPECT_EQ(PlantEditState.Mode, PlantFormAdding);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonAdd), ImageFaceCancel);
    // The same button and the same SaveOrDeleteRecord serve both actions. While adding or editing
    // it saves, in viewing mode it deletes, so the mode must be right before each call.
    EXPECT_EQ(runtime::GetControlImage(ControlButtonDelete), ImageFaceSave);
    EXPECT_EQ(Text(ControlDataName), "");
    // The typed name needs every kind of tidying: outer blanks go, the double blank becomes one,
    // the multiplication sign becomes "x" and the curly quotes become straight single ones.
    // SortName goes further, to lower case without the "x" or the quotes. The height "2,5" is
    // stored as 2.5.
    runtime::SetControlText(ControlDataName, "  Zelkova  × serrata “Green Vase” ");
    runtime::SetControlText(ControlDataHeight, "2,5");
    SaveOrDeleteRecord();
    EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonDelete), ImageFaceDelete);
    const std::string row = Sql("SELECT rowid, Name, SortName, height, Upd FROM Plant_Master WHERE Name LIKE 'Zelkova%';");
    EXPECT_EQ(row, std::to_string(Current()) + "|Zelkova x serrata 'Green Vase'|zelkova serrata green vase|2.5|9999\n");
    // An added plant goes to the front of the history, unlike an edited one, which is not pushed.
    EXPECT_EQ(PlantHistory[0], Current());
    EXPECT_EQ(Text(ControlDataName), "Zelkova x serrata 'Green Vase'");
    EXPECT_EQ(SessionState.CurrentPlantName, "Zelkova x serrata 'Green Vase'");
}

TEST_F(PlantEditing, TheNameIsCheckedBeforeAnythingIsWritten)
{
    const std::string other = Sql("SELECT Name FROM Plant_Master WHERE rowid=" + std::to_string(RecordSetRowId(RecordSetAll, 1)) + ";");
    const std::string otherName = other.substr(0, other.size() - 1);
    std::string otherLower = otherName;
    // Only the first letter changes, and the arithmetic works only if the sample name starts with
    // a capital from A to Z. The resulting name differs from a stored one by case alone and is
    // expected to be saved with no question, so the duplicate check is case sensitive.
    otherLower[0] = static_cast<char>(otherLower[0] - 'A' + 'a');
    // One list holds "Newname cc" between two other entries, so a match must be found inside a
    // list. The other holds "Rosa 50x1", which the typed names "Rosa 50%1" and "Rosa 5_x1" would
    // match if % and _ acted as LIKE wildcards; both must be saved without a warning.
    Sql("UPDATE Plant_Master SET synonym='Aa bb, Newname cc, Dd ee' WHERE rowid=" + std::to_string(RecordSetRowId(RecordSetAll, 2)) +
        "; UPDATE Plant_Master SET synonym='Rosa 50x1, Rosa qq' WHERE rowid=" + std::to_string(RecordSetRowId(RecordSetAll, 3)) + ";");
    // An answer of 0 means that no requester may appear. The order matters: "Newname cc" is
    // answered No before it is answered Yes, because once saved it would be refused as a duplicate
    // instead of raising the synonym warning.
    const struct { std::string typed; int answer; std::string message; bool saved; } cases[] = {
        {"   ", runtime::MessageResultOk, LookupText("Msg", "no name"), false},
        {otherName, runtime::MessageResultOk, LookupText("Msg", "DuplicateName-1"), false},
        {"Newname cc", runtime::MessageResultNo, LookupText("Msg", "Synonym-1") + " 1 " + LookupText("Msg", "Synonym-2"), false},
        {"Newname cc", runtime::MessageResultYes, LookupText("Msg", "Synonym-1"), true},
        {otherLower, 0, "", true},
        {"Rosa 50%1", 0, "", true},
        {"Rosa 5_x1", 0, "", true},
    };
    for (const auto& c : cases) {
        ToggleAddMode();
        runtime::SetControlText(ControlDataName, c.typed);
        testsupport::ScriptedRequesters requesters(false);
        if (c.answer)
            runtime::ScriptRequesterAnswer(c.answer);
        SaveOrDeleteRecord();
        ASSERT_EQ(requesters.calls().size(), c.answer ? 1u : 0u) << c.typed;
        // Searching backwards from position 0 can match only at the start, so this compares a
        // prefix; the rest of the message is left open.
        if (c.answer)
            EXPECT_EQ(requesters.calls()[0].text.rfind(c.message, 0), 0u) << c.typed << ": " << requesters.calls()[0].text;
        EXPECT_EQ(PlantEditState.Mode, c.saved ? PlantFormViewing : PlantFormAdding) << c.typed;
        // A refused name must leave no row behind. The duplicate is the exception, since the plant
        // that already bears the name still counts as 1.
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_Master WHERE Name=" + QuoteSqlString(c.typed) + ";"),
                  c.saved ? "1\n" : (c.typed == otherName ? "1\n" : "0\n")) << c.typed;
        // A refused save leaves the form adding. This toggle cancels it; without it the toggle at
        // the top of the next pass would cancel the add instead of starting one.
        if (!c.saved)
            ToggleAddMode();
    }
}

TEST_F(PlantEditing, TheSynonymWarningFollowsEveryChangeOfTheSynonymLists)
{
    const std::string listedBy[] = {std::to_string(RecordSetRowId(RecordSetAll, 1)),
                                    std::to_string(RecordSetRowId(RecordSetAll, 2))};
    // Saves the shown plant unchanged, answering Yes to the synonym warning when `count` plants
    // list its name; checks that the warning comes with that count, or not at all for 0.
    const auto expectWarningOnSave = [](int count) {
        // The name is not changed here, so the warning must depend on the lists of other plants at
        // the time of saving, not on a rename. A failed ASSERT leaves only this lambda, and the
        // test goes on with its next step.
        ToggleEditMode();
        testsupport::ScriptedRequesters requesters(false);
        if (count)
            runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
        SaveOrDeleteRecord();
        EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
        ASSERT_EQ(requesters.calls().size(), count ? 1u : 0u) << count;
        if (count)
            EXPECT_EQ(requesters.calls()[0].text.rfind(LookupText("Msg", "Synonym-1") + " " + std::to_string(count) + " " +
                                                           LookupText("Msg", count == 1 ? "Synonym-2" : "Synonym-3"),
                                                       0),
                      0u)
                << requesters.calls()[0].text;
    };
    RecordSetPositions[RecordSetAll] = 4;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    const std::string name = Text(ControlDataName);
    // The upper case copy goes into the first list, so the count of 1 after it shows that synonyms
    // are matched without regard to case, unlike the duplicate check on names.
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    expectWarningOnSave(0);

    std::string error;
    // The first list is changed through RunBound, the second through the fixture's Sql, and the
    // third change is a save on the form. The warning must follow all three, so a count kept from
    // an earlier save would fail here. The result 1 is the number of rows changed.
    ASSERT_EQ(RunBound("UPDATE Plant_Master SET synonym = ? WHERE rowid = " + listedBy[0], {TextValue("Aa, " + upper)}, error), 1);
    expectWarningOnSave(1);
    Sql("UPDATE Plant_Master SET synonym = " + QuoteSqlString(name + ", Bb") + " WHERE rowid = " + listedBy[1] + ";");
    expectWarningOnSave(2);

    // A save of another plant that drops the name from its list.
    RecordSetPositions[RecordSetAll] = 1;
    // Position 1 holds the first of the two listing plants. Saving it with just "Aa" drops the
    // name from its list, which takes the count from 2 to 1 with only the second plant left.
    ShowPlantRecord(RecordSetAll, StepCurrent);
    ToggleEditMode();
    runtime::SetControlText(ControlDataSynonyms, "Aa");
    SaveOrDeleteRecord();
    RecordSetPositions[RecordSetAll] = 4;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    expectWarningOnSave(1);
}

TEST_F(PlantEditing, AnEditIsSavedWithoutAPushAndACancelShowsTheStoredValues)
{
    RecordSetPositions[RecordSetAll] = 3;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    const std::int64_t rowid = Current();
    const std::string name = Text(ControlDataName);
    const std::string description = Text(ControlDataDescription);
    // With the history emptied, a -1 still in front after the save proves that saving an edit
    // pushed nothing.
    PlantHistory.fill(-1);

    ToggleEditMode();
    EXPECT_EQ(PlantEditState.Mode, PlantFormEditing);
    EXPECT_EQ(PlantEditState.EditOriginalName, name);
    runtime::SetControlText(ControlDataName, "Changed on the form");
    runtime::SetControlText(ControlDataDescription, "typed and dropped");
    ToggleAddMode();  // adding is refused while editing
    EXPECT_EQ(PlantEditState.Mode, PlantFormEditing);
    // Toggling again without saving is the cancel: the typed name and description are dropped and
    // the stored values come back on the form.
    ToggleEditMode();
    EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
    EXPECT_EQ(Text(ControlDataName), name);
    EXPECT_EQ(Text(ControlDataDescription), description);

    ToggleEditMode();
    runtime::SetControlText(ControlDataDescription, "A new description.");
    SaveOrDeleteRecord();
    EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
    EXPECT_EQ(Current(), rowid);
    EXPECT_EQ(Sql("SELECT description, Name FROM Plant_Master WHERE rowid=" + std::to_string(rowid) + ";"),
              "A new description.|" + name + "\n");
    EXPECT_EQ(PlantHistory[0], -1);
    // The journal stays empty because the name did not change; a rename would have left a row for
    // the old name.
    EXPECT_EQ(Sql("SELECT count(*) FROM PM_Deletes;"), "0\n");
}

TEST_F(PlantEditing, UndoInTheNoteTakesBackTypingButNeverTheRecordShownOrAnEditThatWasCancelled)
{
    RecordSetPositions[RecordSetAll] = 2;
    // Two records are shown in turn so that the note has held another plant's text before. If that
    // change stayed in the undo history, Ctrl+Z would bring the previous plant's note into this
    // record.
    ShowPlantRecord(RecordSetAll, StepCurrent);
    ShowPlantRecord(RecordSetAll, StepNext);
    const std::string description = Text(ControlDataDescription);
    ASSERT_FALSE(description.empty());
    QWidget* note = runtime::ControlWidget(ControlDataDescription);
    ASSERT_NE(note, nullptr);
    // Real key events go to the widget, because the test concerns its own undo history; setting
    // the text through SetControlText would not exercise typing.
    auto undo = [note] { QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier); };
    auto redo = [note] { QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };

    // Typing is undone back to the note shown, and no further.
    ToggleEditMode();
    note->setFocus();
    // The caret goes to the start so that the typed text lands in front of the note. One undo then
    // takes back the whole run "Typed ", and a second one finds nothing more to undo.
    runtime::SetTextCaret(ControlDataDescription, 0);
    QTest::keyClicks(note, "Typed ");
    EXPECT_EQ(Text(ControlDataDescription), "Typed " + description);
    undo();
    EXPECT_EQ(Text(ControlDataDescription), description);
    undo();
    EXPECT_EQ(Text(ControlDataDescription), description);

    // Cancelling shows the stored note again, whether the typing was left in or undone; the next
    // edit can neither undo nor redo what the cancelled one typed.
    for (bool undone : {false, true}) {
        // Each pass begins in edit mode, left on by the step before, and ends in it again: the
        // toggles below cancel the edit and then open a new one. The last toggle after the loop
        // closes the final edit.
        runtime::SetTextCaret(ControlDataDescription, 0);
        QTest::keyClicks(note, "Typed ");
        EXPECT_EQ(Text(ControlDataDescription), "Typed " + description) << undone;
        if (undone)
            undo();
        ToggleEditMode();
        ASSERT_EQ(PlantEditState.Mode, PlantFormViewing);
        EXPECT_EQ(Text(ControlDataDescription), description) << undone;
        ToggleEditMode();
        undo();
        EXPECT_EQ(Text(ControlDataDescription), description) << undone;
        redo();
        EXPECT_EQ(Text(ControlDataDescription), description) << undone;
    }
    ToggleEditMode();
    EXPECT_EQ(Text(ControlDataDescription), description);
}

TEST_F(PlantEditing, AnEditKeepsTheStoredPrecisionOfASizeLeftAsShown)
{
    RecordSetPositions[RecordSetAll] = 3;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    const std::string where = " FROM Plant_Master WHERE rowid=" + std::to_string(Current()) + ";";
    Sql("UPDATE Plant_Master SET height = 1.23456789, width = 0.3333333333333333 WHERE rowid=" +
        std::to_string(Current()) + ";");
    // The row was changed behind the form's back, so the record is shown again to load it. The
    // form displays 1.23 for a stored 1.23456789, and saving that text as it stands would lose the
    // other digits.
    ShowPlantRecord(RecordSetAll, StepCurrent);
    ASSERT_EQ(Text(ControlDataHeight), "1.23");

    ToggleEditMode();
    runtime::SetControlText(ControlDataDescription, "Only the description changed.");
    SaveOrDeleteRecord();
    ASSERT_EQ(PlantEditState.Mode, PlantFormViewing);
    // Sizes whose text was not touched keep their stored value. The width appears with 15 digits
    // because that is how sqlite3 prints it here, one fewer than were written.
    EXPECT_EQ(Sql("SELECT height, width" + where), "1.23456789|0.333333333333333\n");

    ToggleEditMode();
    // Only the width is typed, so it alone is replaced by 0.5; the height keeps its full digits
    // although both are saved together.
    runtime::SetControlText(ControlDataWidth, "0.5");
    SaveOrDeleteRecord();
    EXPECT_EQ(Sql("SELECT height, width" + where), "1.23456789|0.5\n");

    // A size typed into a new plant is read as typed, whatever the record shown before held.
    ToggleAddMode();
    runtime::SetControlText(ControlDataName, "Zelkova Precise");
    // "1.23" is just what the form displayed for the previous record's height. It must be stored
    // as 1.23, not taken as untouched and replaced by that record's 1.23456789.
    runtime::SetControlText(ControlDataHeight, "1.23");
    SaveOrDeleteRecord();
    EXPECT_EQ(Sql("SELECT height FROM Plant_Master WHERE Name = 'Zelkova Precise';"), "1.23\n");
}

TEST_F(PlantEditing, TypedNumbersAreStoredAsTheNumberReadAndOtherTextsAreRefused)
{
    // The columns are what is typed and what the row then holds, with a null for a text that is
    // refused. Temperatures are stored as hundredths, so "-12.2" becomes -1220 and "3" becomes
    // 300. A typed temperature wins over the zone: zone 7 gives -1200 only when the temperature is
    // empty. A comma counts as the decimal point and blanks inside a number are dropped.
    const struct { const char* height; const char* temperature; const char* zone; const char* stored; } cases[] = {
        {"1,5", "-12.2", "", "1.5|-1220"},
        {" 2 .5 ", "", "", "2.5|"},
        {"", "3", "7", "|300"},
        {"", "", "7", "|-1200"},  // an empty temperature is filled from the zone
        {"1+1", "", "", nullptr},
        {"1..5", "", "", nullptr},
    };
    const std::string where = " FROM Plant_Master WHERE rowid=" + std::to_string(Current()) + ";";
    for (const auto& c : cases) {
        const std::string before = Sql("SELECT height, minimum_temp" + where);
        ToggleEditMode();
        // All cases edit the same plant, so each sets all three fields, empty ones included;
        // otherwise a value saved by one case would leak into the next.
        runtime::SetControlText(ControlDataHeight, c.height);
        runtime::SetControlText(ControlDataMinTempSpin, c.temperature);
        // The state is set before the text, and only when there is a zone, since std::stoi throws
        // on an empty string. The text is set in every case so that an empty zone really is empty.
        if (*c.zone)
            runtime::SetControlState(ControlDataZoneFromSpin, std::stoi(c.zone));
        runtime::SetControlText(ControlDataZoneFromSpin, c.zone);
        testsupport::ScriptedRequesters requesters(false);
        if (!c.stored)
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        SaveOrDeleteRecord();
        if (c.stored) {
            EXPECT_EQ(Sql("SELECT height, minimum_temp" + where), std::string(c.stored) + "\n") << c.height;
            continue;
        }
        ASSERT_EQ(requesters.calls().size(), 1u) << c.height;
        EXPECT_EQ(requesters.calls()[0].text, LookupText("Msg", "MustBeNumeric"));
        EXPECT_EQ(Sql("SELECT height, minimum_temp" + where), before) << c.height;
        EXPECT_EQ(PlantEditState.Mode, PlantFormEditing);
        // The refused edit is still open, so it is cancelled here to let the next pass start a
        // fresh one.
        ToggleEditMode();
    }
}

TEST_F(PlantEditing, AFailedUpdateWritesNothingAndKeepsTheFormInEditModeWithWhatWasTyped)
{
    const std::int64_t rowid = Current();
    const std::string where = " WHERE rowid=" + std::to_string(rowid) + ";";
    const std::string before = Sql("SELECT * FROM Plant_Master" + where);
    // A Reference row with the plant's name gives the rename something to move. When the update of
    // the plant fails, this row must not have taken the new name.
    Sql("INSERT INTO Reference (Name) SELECT Name FROM Plant_Master" + where);
    // SQLite fires this trigger for any UPDATE that sets the description column, and RAISE(ABORT)
    // makes that statement fail with the text "refused", which must reach the message shown.
    Sql("CREATE TRIGGER refuse BEFORE UPDATE OF description ON Plant_Master BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ToggleEditMode();
    runtime::SetControlText(ControlDataName, "Renamed plant");
    runtime::SetControlText(ControlDataDescription, "typed text");
    testsupport::ScriptedRequesters requesters(false);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    SaveOrDeleteRecord();
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_NE(requesters.calls()[0].text.find("refused"), std::string::npos);
    // The entire row is compared with its earlier text, so a partial write to any column would
    // show.
    EXPECT_EQ(Sql("SELECT * FROM Plant_Master" + where), before);
    EXPECT_EQ(Sql("SELECT count(*) FROM Reference WHERE Name='Renamed plant';"), "0\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM PM_Deletes;"), "0\n");
    EXPECT_EQ(PlantEditState.Mode, PlantFormEditing);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonDelete), ImageFaceSave);
    EXPECT_EQ(Text(ControlDataName), "Renamed plant");
    EXPECT_EQ(Text(ControlDataDescription), "typed text");
}

TEST_F(PlantEditing, ARenameMovesReferencesAndListEntriesAndJournalsTheOldName)
{
    const std::string old = Text(ControlDataName);
    const std::string quoted = QuoteSqlString(old);
    // The value is taken before the save, because the journal row must pair the old name with the
    // Upd it had before the rename.
    const std::int64_t upd = PlantViewState.ShownRecordUpd;
    Sql("INSERT INTO Reference (Name) VALUES (" + quoted + "); INSERT INTO Plant_List (Name) VALUES (" + quoted + ");");
    // The count after the insert makes sure that the picture table accepted the row and held no
    // other of that name, so the single moved row expected later is this one.
    ASSERT_EQ(Sql("INSERT INTO PictureLib1 (Name) VALUES (" + quoted +
                  "); SELECT count(*) FROM PictureLib1 WHERE Name=" + quoted + ";"),
              "1\n");
    PictureLibraryAvailable[1] = 1;  // pictures follow the rename with no thumbnails loaded
    ToggleEditMode();
    runtime::SetControlText(ControlDataName, "Renamed plant");
    SaveOrDeleteRecord();
    // The flag is shared by the whole program, so it is put back at once and does not carry into
    // later tests.
    PictureLibraryAvailable[1] = 0;
    EXPECT_EQ(Sql("SELECT Name, Upd FROM PictureLib1 WHERE Name IN (" + quoted + ", 'Renamed plant');"),
              "Renamed plant|9999\n");
    EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
    EXPECT_EQ(Sql("SELECT count(*) FROM Reference WHERE Name='Renamed plant';"), "1\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_List WHERE Name='Renamed plant';"), "1\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM Reference WHERE Name=" + quoted + ";"), "0\n");
    // Comparing del_when with NULL yields 1 when it is set, which checks the time stamp without
    // depending on the clock.
    EXPECT_EQ(Sql("SELECT Name, Upd, del_when IS NOT NULL FROM PM_Deletes;"),
              old + "|" + std::to_string(upd) + "|1\n");
}

TEST_F(PlantEditing, AnUnknownFamilyAnsweredYesIsAddedAndChosen)
{
    ToggleEditMode();
    runtime::SetControlText(ControlDataFamilyCombo, "Newfamilyaceae");
    testsupport::ScriptedRequesters requesters(false);
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    SaveOrDeleteRecord();
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text.rfind("'Newfamilyaceae' ", 0), 0u);
    EXPECT_EQ(Sql("SELECT Upd, checktext FROM Plant_Family WHERE Family='Newfamilyaceae';"), "9999|Newfamilyaceae\n");
    // The join follows the plant's FamilyID to the new row, proving that the family was not merely
    // added but also assigned to the plant being saved.
    EXPECT_EQ(Sql("SELECT f.Family FROM Plant_Master p JOIN Plant_Family f ON p.FamilyID=f.FamilyID WHERE p.rowid=" +
                  std::to_string(Current()) + ";"),
              "Newfamilyaceae\n");
    EXPECT_EQ(Text(ControlDataFamily), "Newfamilyaceae");
}

TEST_F(PlantEditing, ADeleteJournalsThePlantAndShowsThePlantBeforeIt)
{
    // Deleting at position 10 moves back to 9. At position 0 there is nothing before it, so the
    // position stays 0 and the plant formerly at 1 is shown. The second case works on the set
    // already shortened by the first.
    const struct { std::int64_t position; std::int64_t shownAfter; } cases[] = {{0, 0}, {10, 9}};
    for (const auto& c : cases) {
        RecordSetPositions[RecordSetAll] = c.position;
        ShowPlantRecord(RecordSetAll, StepCurrent);
        const std::string name = Text(ControlDataName);
        const std::int64_t count = RecordSetCounts[RecordSetAll];
        // The expected name is read before the delete, while the positions still have their old
        // meaning. It keeps the newline from Sql, which is why one is added to the shown name
        // below.
        const std::string next = Sql("SELECT Name FROM Plant_Master WHERE rowid=" +
                                     std::to_string(RecordSetRowId(RecordSetAll, c.position == 0 ? 1 : c.position - 1)) + ";");
        testsupport::ScriptedRequesters requesters(false);
        runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
        SaveOrDeleteRecord();
        EXPECT_EQ(RecordSetCounts[RecordSetAll], count - 1) << name;
        EXPECT_EQ(RecordSetPositions[RecordSetAll], c.shownAfter) << name;
        EXPECT_EQ(Text(ControlDataName) + "\n", next) << name;
        EXPECT_EQ(Sql("SELECT count(*) FROM Plant_Master WHERE Name=" + QuoteSqlString(name) + ";"), "0\n") << name;
        EXPECT_EQ(Sql("SELECT count(*) FROM PM_Deletes WHERE Name=" + QuoteSqlString(name) + " AND del_when IS NOT NULL;"), "1\n");
    }
}

TEST_F(PlantEditing, WhileBrowsingSelectedADeleteDropsThePlantThereAndAnAddSwitchesToAll)
{
    // Row ids are kept rather than positions: the first delete shifts the positions in All, but
    // the ids still name the same plants.
    const std::int64_t first = RecordSetRowId(RecordSetAll, 4);
    const std::int64_t second = RecordSetRowId(RecordSetAll, 6);
    // Sets up a selection by hand. The ids, their count, the position, the current set and the two
    // set buttons describe one state and have to agree before the record is shown.
    const auto browseSelected = [](std::vector<std::int64_t> ids) {
        SelectedRecordIds = ids;
        RecordSetCounts[RecordSetSelected] = static_cast<std::int64_t>(ids.size());
        RecordSetPositions[RecordSetSelected] = 0;
        PlantViewState.CurrentRecordSet = RecordSetSelected;
        runtime::SetControlState(ControlDataSetSelected, 1);
        runtime::SetControlState(ControlDataSetAll, 0);
        ShowPlantRecord(RecordSetSelected, StepCurrent);
    };
    browseSelected({first, second});
    const std::string secondName = Sql("SELECT Name FROM Plant_Master WHERE rowid=" + std::to_string(second) + ";");
    testsupport::ScriptedRequesters requesters(false);
    // Two answers are queued because two deletes follow, each taking one for its confirmation.
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    SaveOrDeleteRecord();
    EXPECT_EQ(SelectedRecordIds, std::vector<std::int64_t>{second});
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 1);
    EXPECT_EQ(Text(ControlDataName) + "\n", secondName);
    // This removes the last selected plant. With Selected empty there is nothing left to browse in
    // it, so the view is expected to fall back to All.
    SaveOrDeleteRecord();
    EXPECT_EQ(RecordSetCounts[RecordSetSelected], 0);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);

    browseSelected({RecordSetRowId(RecordSetAll, 8)});
    // The new plant is not among the selected ids, so after the save the view must be on All,
    // buttons included, for it to be shown.
    ToggleAddMode();
    runtime::SetControlText(ControlDataName, "Newplant");
    SaveOrDeleteRecord();
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(Sql("SELECT rowid FROM Plant_Master WHERE Name='Newplant';"), std::to_string(Current()) + "\n");
    EXPECT_EQ(runtime::GetControlState(ControlDataSetAll), 1);
    EXPECT_EQ(runtime::GetControlState(ControlDataSetSelected), 0);
    EXPECT_EQ(Text(ControlDataName), "Newplant");
}

TEST_F(PlantEditing, DeletingTheOnlyPlantClearsTheDisplay)
{
    Sql("DELETE FROM Plant_Master WHERE rowid<>(SELECT min(rowid) FROM Plant_Master);");
    // The ids held in memory still list the plants just removed directly from the table, so they
    // are loaded again before a position is used.
    LoadAllRecordIds();
    RecordSetPositions[RecordSetAll] = 0;
    ShowPlantRecord(RecordSetAll, StepCurrent);
    testsupport::ScriptedRequesters requesters(false);
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    SaveOrDeleteRecord();
    EXPECT_EQ(Sql("SELECT count(*) FROM Plant_Master;"), "0\n");
    // An empty set has the position -1, and the form then shows no name and "0 / 0".
    EXPECT_EQ(RecordSetPositions[RecordSetAll], -1);
    EXPECT_EQ(Text(ControlDataName), "");
    EXPECT_EQ(Text(ControlDataRecordPosition), "0 / 0");
}

TEST_F(PlantEditing, AFailedDeleteIsReportedAndThePlantStays)
{
    const std::string name = Text(ControlDataName);
    const std::int64_t rowid = Current();
    Sql("CREATE TRIGGER refuse BEFORE DELETE ON Plant_Master BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    testsupport::ScriptedRequesters requesters(false);
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    // The first answer confirms the delete and the second closes the failure report, so the error
    // text is looked for in the second call.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    SaveOrDeleteRecord();
    ASSERT_EQ(requesters.calls().size(), 2u);
    EXPECT_NE(requesters.calls()[1].text.find("refused"), std::string::npos);
    EXPECT_EQ(Current(), rowid);
    EXPECT_EQ(Text(ControlDataName), name);
    // The journal must not record a delete that did not happen, even though the failure came from
    // the plant table.
    EXPECT_EQ(Sql("SELECT count(*) FROM PM_Deletes;"), "0\n");
}

TEST_F(PlantEditing, APasteStartsAnAddFilledFromTheCopiedRecord)
{
    CopyPlantRecord();
    const std::string name = Text(ControlDataName);
    const std::string family = Text(ControlDataFamily);
    SessionState.CurrentView = ViewPlantPage;
    PastePlantRecord();
    EXPECT_EQ(PlantEditState.Mode, PlantFormAdding);
    // A pasted record is a new plant, so it has no original name although the name field is
    // filled. Saving it under the copied name would run into the duplicate check while the source
    // plant exists.
    EXPECT_EQ(PlantEditState.EditOriginalName, "");
    EXPECT_EQ(Text(ControlDataName), name);
    EXPECT_EQ(Text(ControlDataFamilyCombo), family);
}

}  // namespace
}  // namespace planttest
