// The lookup maintenance panel on the whole main window built on a copy of the sample database,
// driven through the dispatch rows as the event loop drives it: showing tables and rows, adding,
// editing and deleting rows, what the file holds afterwards (sqlite3), the refusals, and the
// combos that follow a change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <string>

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "lookup/lookup_dispatch_rows.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"
#include "lookup/lookup_save.h"
#include "lookup/lookup_state.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/main_window_startup.h"
#include "support/requesters.h"
#include "support/window_events.h"

namespace {

// Shared fixture for the panel tests. Each test gets its own window and sample copy, so a test may
// alter tables or rename columns without harming the next. The helpers work on what is left from
// the step before: RenameRow needs the right table on show, and AddRow needs a panel with no add
// pending.
class LookupPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp at once and googletest then skips the test body, so no
        // test drives a window that was not built. TearDown still runs.
        ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Windows]\r\nWinMax = 0\r\n"), 1);
        runtime::HideWindow(WindowMain, 0);
        QApplication::processEvents();
        // All three dispatch tables are emptied before the lookup rows go in, so the events a test
        // raises find no other area's handlers there.
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddLookupDispatchRows();
    }
    void TearDown() override
    {
        // Teardown runs from the inside out: the panel goes before the window that holds it, and
        // the database connection is closed last.
        CloseLookupMaintenancePanel();
        runtime::CloseWindow(WindowMain);
        CloseDatabaseConnection(DbMain);
    }

    // The sqlite3 output comes back as plain text: columns are parted by "|", every row ends in a
    // newline and NULL prints as nothing. That is why expected values below end in "\n" and an
    // empty last column ends in "|".
    static std::string Sql(const std::string& sql) { return testsupport::Sqlite3(DatabaseFiles.PlantDataBase, sql); }
    static std::string Text(int control) { return runtime::GetControlText(control); }

    // A click on a panel control as the user makes it, and the events it raises dispatched.
    static void Press(int control)
    {
        QTest::mouseClick(runtime::ControlWidget(control), Qt::LeftButton);
        // One click can raise several events, so the queue is drained until it reports none. When
        // Press returns, the handlers have run and the test can check their results straight away.
        while (DispatchNextEvent(0) != runtime::EventKindNone) {
        }
    }

    // Selects the list row whose item data is `id` and lets the list report it.
    static void ChooseRow(std::int64_t id)
    {
        // Selecting from code is followed by a change event dispatched by hand, which makes the
        // panel load the row's fields. Index 0 is a valid row, so only a negative state means that
        // the id is not listed. The ASSERT leaves just this helper; the calling test goes on.
        SelectLookupListRow(id);
        ASSERT_GE(runtime::GetControlState(ControlMaintList), 0) << "no row " << id;
        DispatchControlEvent(WindowMain, ControlMaintList, runtime::EventTypeChange);
    }

    // The id of the row selected in the list, or -1.
    static std::int64_t ChosenRow()
    {
        const int item = runtime::GetControlState(ControlMaintList);
        return item >= 0 ? runtime::GetControlItemData(ControlMaintList, item) : -1;
    }

    // The items of `combo` whose text is `text`.
    static int CountItems(int combo, const std::string& text)
    {
        int n = 0;
        // The comparison yields 0 or 1, which is added up. It is exact, so "Rosaceae Juss." does
        // not count as "Rosaceae".
        for (int i = 0; i < runtime::CountControlItems(combo); ++i)
            n += runtime::GetControlItemText(combo, i) == text;
        return n;
    }

    // Adds a row named `name` with note `note` through the panel showing the table of menu `menu`.
    static void AddRow(int menu, const std::string& name, const std::string& note)
    {
        // The menu command puts the table on show first, because Add works on the table the panel
        // currently holds. Add has to come before the texts are set: it opens the fields for a new
        // row, and Save then stores what they contain.
        DispatchMenuEvent(menu);
        Press(ControlMaintAdd);
        runtime::SetControlText(ControlMaintName, name);
        runtime::SetControlText(ControlMaintComment, note);
        Press(ControlMaintSave);
    }

    // Edits the row `id` of the table shown to `name` with its note kept.
    static void RenameRow(std::int64_t id, const std::string& name)
    {
        ChooseRow(id);
        Press(ControlMaintEdit);
        runtime::SetControlText(ControlMaintName, name);
        Press(ControlMaintSave);
    }
};

TEST_F(LookupPanel, TheMenuCommandsShowTheirTablesWithCaptionsAndRows)
{
    // Each query works out the first list entry independently of the panel. Colours are expected
    // in the order of their codes, the other five tables by name without regard to case, and
    // retired rows, whose Upd is -1, are left out by Upd>-1.
    const struct { int menu; int button; const char* listKey; const char* query; } tables[] = {
        {MenuMaintainFamilies, ControlMaintFamiliesButton, "SelectFamily",
         "SELECT Family FROM Plant_Family WHERE Upd>-1 ORDER BY Family COLLATE NOCASE LIMIT 1;"},
        {MenuMaintainOrigin, ControlMaintOriginButton, "SelectOrigin",
         "SELECT Origin FROM OriginArea WHERE Upd>-1 ORDER BY Origin COLLATE NOCASE LIMIT 1;"},
        {MenuMaintainColour, ControlMaintColourButton, "SelectColour",
         "SELECT colour FROM Colour WHERE Upd>-1 ORDER BY colour_code LIMIT 1;"},
        {MenuMaintainHabit, ControlMaintHabitButton, "SelectGrowthHabit",
         "SELECT growth_habit FROM Shape WHERE Upd>-1 ORDER BY growth_habit COLLATE NOCASE LIMIT 1;"},
        {MenuMaintainLeaf, ControlMaintLeafButton, "SelectLeaf",
         "SELECT LeafShape FROM Leaf WHERE Upd>-1 ORDER BY LeafShape COLLATE NOCASE LIMIT 1;"},
        {MenuMaintainTypes, ControlMaintTypesButton, "SelectPlantType",
         "SELECT type FROM Plant_Type WHERE Upd>-1 ORDER BY type COLLATE NOCASE LIMIT 1;"},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(DispatchMenuEvent(t.menu), 1);
        ASSERT_TRUE(runtime::IsControlVisible(ControlMaintPanel)) << t.listKey;
        EXPECT_EQ(Text(ControlMaintListLabel), LookupText("Maint", t.listKey));
        EXPECT_EQ(runtime::GetControlItemText(ControlMaintList, 0) + "\n", Sql(t.query)) << t.listKey;
        // The tables follow one another in the same panel, so this also proves that special
        // controls go away again: the enclosing areas shown for origins must be gone when colours
        // follow, and the colour sample when habits follow.
        EXPECT_EQ(runtime::IsControlVisible(ControlMaintColourSample), t.menu == MenuMaintainColour) << t.listKey;
        EXPECT_EQ(runtime::IsControlVisible(ControlMaintIncludedIn1), t.menu == MenuMaintainOrigin) << t.listKey;
    }
    Press(ControlMaintFamiliesButton);
    EXPECT_EQ(Text(ControlMaintNameLabel), LookupText("Maint", "FamilyName"));
    EXPECT_EQ(Text(ControlMaintHeading), "maintain common data - family");
}

TEST_F(LookupPanel, AnAddedFamilyKeepsItsFirstNameAsChecktextThroughARename)
{
    // The blanks around the name are deliberate: the row must be stored as "Rosaceae", while the
    // single blank inside the note stays.
    AddRow(MenuMaintainFamilies, "  Rosaceae ", "Roses again");
    // Three characters are enough for an id of up to three digits. A shorter id brings the newline
    // along, which SQL reads as white space and which is cut off before the id is compared as text
    // below.
    const std::string id = Sql("SELECT max(FamilyID) FROM Plant_Family;").substr(0, 3);
    // When is an SQL keyword and so needs the brackets. Its value depends on the moment of the
    // save, so only its presence is tested. Upd 9999 marks the row as the user's own.
    EXPECT_EQ(Sql("SELECT Family, Family_Note, Upd, checktext, [When] IS NOT NULL FROM Plant_Family WHERE FamilyID=" + id),
              "Rosaceae|Roses again|9999|Rosaceae|1\n");
    // The sample has a Rosaceae already: the list shows the new row, chosen by its id.
    EXPECT_EQ(std::to_string(ChosenRow()), id.substr(0, id.find('\n')));
    EXPECT_NE(Text(ControlMaintStamp).find("Record ID: " + std::to_string(ChosenRow())), std::string::npos);
    // Two entries are right here: the sample's own Rosaceae and the new one. Names need not be
    // unique, which is why the panel has to work with ids.
    EXPECT_EQ(CountItems(ControlDataFamilyCombo, "Rosaceae"), 2);

    RenameRow(ChosenRow(), "Rosaceae Juss.");
    // The rename changes Family alone. The checktext column still holds the name the row was first
    // saved with, and Upd stays at 9999 instead of taking a release number.
    EXPECT_EQ(Sql("SELECT Family, Upd, checktext FROM Plant_Family WHERE FamilyID=" + std::to_string(ChosenRow())),
              "Rosaceae Juss.|9999|Rosaceae\n");
    EXPECT_EQ(CountItems(ControlSelectFamily, "Rosaceae Juss."), 1);
}

TEST_F(LookupPanel, AnEmptyChecktextTakesTheNameAtTheFirstEditAndUpdFollowsTheRelease)
{
    // A row with Upd 5 that is changed in release 12 gets 12. With release 0 it gets 1, so an edit
    // never leaves 0 there. A row at 9999 stays at 9999 whatever the release is. In each case the
    // empty checktext is filled with the name.
    const struct { std::int64_t upd; std::int64_t release; const char* expected; } cases[] = {
        {5, 12, "Aceraceae|12|Aceraceae\n"},
        {5, 0, "Aceraceae|1|Aceraceae\n"},
        {9999, 12, "Aceraceae|9999|Aceraceae\n"},
    };
    DispatchMenuEvent(MenuMaintainFamilies);
    for (const auto& c : cases) {
        // The row is reset in every round because the save of the round before has filled
        // checktext and changed Upd. Without this the second and third case would no longer start
        // from an empty checktext.
        Sql("UPDATE Plant_Family SET checktext='', Upd=" + std::to_string(c.upd) + " WHERE FamilyID=1;");
        SessionState.DBRelease = c.release;
        RenameRow(1, "Aceraceae");
        EXPECT_EQ(Sql("SELECT Family, Upd, checktext FROM Plant_Family WHERE FamilyID=1;"), c.expected)
            << c.upd << " in release " << c.release;
    }
}

// An apostrophe ends an SQL string literal unless it is doubled. The note holds single and doubled
// ones side by side, so both a lost and an added apostrophe would show. Colours are not in the
// list because AddRow enters no colour code, and a colour without one is refused.
TEST_F(LookupPanel, ApostrophesAreStoredUnchangedInEveryTable)
{
    const struct { int menu; const char* check; } tables[] = {
        {MenuMaintainFamilies, "SELECT Family, Family_Note FROM Plant_Family WHERE Upd=9999;"},
        {MenuMaintainOrigin, "SELECT Origin, Origin_note FROM OriginArea WHERE Upd=9999;"},
        {MenuMaintainHabit, "SELECT growth_habit, Habit_Note FROM Shape WHERE Upd=9999;"},
        {MenuMaintainLeaf, "SELECT LeafShape, Leaf_note FROM Leaf WHERE Upd=9999;"},
        {MenuMaintainTypes, "SELECT type, Note FROM Plant_Type WHERE Upd=9999;"},
    };
    for (const auto& t : tables) {
        AddRow(t.menu, "O'Neill's", "it's ''quoted''");
        // The filter on Upd 9999 picks out the row just added, and the expected single line also
        // demands that no other row of that table carries this number.
        EXPECT_EQ(Sql(t.check), "O'Neill's|it's ''quoted''\n") << t.check;
        EXPECT_EQ(Text(ControlMaintName), "O'Neill's");
    }
}

TEST_F(LookupPanel, ARowIsShownAndSavedByItsIdWhenNamesRepeat)
{
    // Both rows are given the same name before the panel opens, so its list is filled with two
    // entries that only their ids tell apart. A lookup by name could show the note "first" for row
    // 2, or write the changed note into row 1.
    Sql("UPDATE Plant_Family SET Family='Twin', Family_Note='first' WHERE FamilyID=1;"
        "UPDATE Plant_Family SET Family='Twin', Family_Note='second' WHERE FamilyID=2;");
    DispatchMenuEvent(MenuMaintainFamilies);
    ChooseRow(2);
    EXPECT_EQ(Text(ControlMaintName), "Twin");
    EXPECT_EQ(Text(ControlMaintComment), "second");
    Press(ControlMaintEdit);
    runtime::SetControlText(ControlMaintComment, "second, changed");
    Press(ControlMaintSave);
    EXPECT_EQ(Sql("SELECT FamilyID, Family_Note FROM Plant_Family WHERE Family='Twin' ORDER BY FamilyID;"),
              "1|first\n2|second, changed\n");
    EXPECT_EQ(ChosenRow(), 2);
}

// Add and Cancel are one button: the first press starts a new row and turns the caption to Cancel,
// the second drops the row. In between, the list, Edit and Delete are off, so the typed text
// cannot be replaced by another row.
TEST_F(LookupPanel, WhileAddingTablesDoNotSwitchDeleteIsOffAndCancelShowsTheStoredRow)
{
    DispatchMenuEvent(MenuMaintainHabit);
    const std::int64_t id = runtime::GetControlItemData(ControlMaintList, 0);
    ChooseRow(id);
    const std::string name = Text(ControlMaintName);
    Press(ControlMaintAdd);
    EXPECT_EQ(Text(ControlMaintAdd), LookupText("Btn", "Cancel"));
    EXPECT_FALSE(runtime::IsControlEnabled(ControlMaintDelete));
    EXPECT_FALSE(runtime::IsControlEnabled(ControlMaintList));
    EXPECT_FALSE(runtime::IsControlEnabled(ControlMaintEdit));
    runtime::SetControlText(ControlMaintName, "typed");
    // Three ways of leaving are tried: a table button, the menu command of another table and the
    // menu command of the table already shown. The last one matters too, since a refill of the
    // same table would wipe out the name typed so far.
    Press(ControlMaintFamiliesButton);
    DispatchMenuEvent(MenuMaintainColour);
    DispatchMenuEvent(MenuMaintainHabit);
    EXPECT_EQ(Text(ControlMaintListLabel), LookupText("Maint", "SelectGrowthHabit"));
    EXPECT_EQ(Text(ControlMaintName), "typed");
    Press(ControlMaintDelete);
    EXPECT_EQ(Sql("SELECT count(*) FROM Shape WHERE Upd=-1;"), "0\n");

    // This second press cancels. The fields must show the row chosen before the add, not "typed",
    // and the name must be read-only again.
    Press(ControlMaintAdd);
    EXPECT_EQ(Text(ControlMaintAdd), LookupText("Menu", "Add"));
    EXPECT_EQ(Text(ControlMaintName), name);
    EXPECT_TRUE(runtime::IsControlEnabled(ControlMaintDelete));
    EXPECT_EQ(runtime::GetControlAttribute(ControlMaintName, runtime::AttributeReadOnly), 1);
    // A button that reads "Cancel" through the language is not taken for a pending add.
    runtime::SetControlText(ControlMaintEdit, LookupText("Btn", "Cancel"));
    Press(ControlMaintFamiliesButton);
    EXPECT_EQ(Text(ControlMaintListLabel), LookupText("Maint", "SelectFamily"));
}

TEST_F(LookupPanel, AColourUsedOnlyAsAStemColourIsNotDeleted)
{
    testsupport::ScriptedRequesters requesters;
    // The answer has to be queued before the click, because Press runs the handler to its end and
    // the message is shown and answered within that call.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    DispatchMenuEvent(MenuMaintainColour);
    ChooseRow(33);
    ASSERT_EQ(Text(ControlMaintName), "grey");
    // For colours the code is the row id itself: the list row was found by 33 and the code field
    // shows the same number.
    EXPECT_EQ(Text(ControlMaintColourCode), "33");
    Press(ControlMaintDelete);
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].title, "Data Maintenance");
    EXPECT_EQ(requesters.calls()[0].text,
              "Sorry, this colour is still used by 30 plant records, so cannot be deleted right now.\r\n\r\n"
              "(Hint: use Plant Selector to locate records using this value)");
    // The flags combine the buttons with the icon, so the mask takes out the icon before the
    // comparison.
    EXPECT_EQ(requesters.calls()[0].flags & runtime::MessageIconMask, runtime::MessageIconWarning);
    EXPECT_EQ(Sql("SELECT colour, Upd FROM Colour WHERE colour_code=33;"), "grey|1\n");
}

TEST_F(LookupPanel, ARetiredRowReadsDeletedAndLeavesEveryListAndCombo)
{
    // Deleting is refused while plants use the value, so the plants of type 1 are detached first.
    // Their use count is then zero and the delete can go through.
    Sql("UPDATE Plant_Master SET TypeID=NULL WHERE TypeID=1;");
    const std::string name = Sql("SELECT type FROM Plant_Type WHERE TypeID=1;");
    // The query result ends in a newline, which is cut off so that the name can be compared with
    // the list entries.
    const std::string shown = name.substr(0, name.size() - 1);
    DispatchMenuEvent(MenuMaintainTypes);
    ChooseRow(1);
    Press(ControlMaintDelete);
    // Deleting keeps the row and retires it. A type called "Tree", for example, would end as name
    // "deleted", note "Tree deleted", Upd -1 and an empty checktext. The id stays taken, and Upd
    // -1 keeps the row out of the lists.
    EXPECT_EQ(Sql("SELECT type, Note, Upd, checktext FROM Plant_Type WHERE TypeID=1;"),
              "deleted|" + shown + " deleted|-1|\n");
    for (int control : {ControlMaintList, ControlDataPlantTypeCombo, ControlSelectPlantType}) {
        EXPECT_EQ(CountItems(control, shown), 0) << control;
        EXPECT_EQ(CountItems(control, "deleted"), 0) << control;
    }
    EXPECT_EQ(Text(ControlMaintName), "");
}

TEST_F(LookupPanel, AFailedUseCountRefusesTheDelete)
{
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    DispatchMenuEvent(MenuMaintainLeaf);
    ChooseRow(runtime::GetControlItemData(ControlMaintList, 0));
    const std::int64_t id = ChosenRow();
    // Renaming the plant table makes the count of uses fail. A failed count must not pass for
    // zero, or a leaf shape still in use could be retired. The name is put back before the checks.
    Sql("ALTER TABLE Plant_Master RENAME TO Plant_Master_away;");
    Press(ControlMaintDelete);
    Sql("ALTER TABLE Plant_Master_away RENAME TO Plant_Master;");
    ASSERT_EQ(requesters.calls().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the database's own error text.
    EXPECT_EQ(requesters.calls()[0].text.rfind("no such table: Plant_Master", 0), 0u) << requesters.calls()[0].text;
    EXPECT_EQ(Sql("SELECT Upd FROM Leaf WHERE leafid=" + std::to_string(id) + ";"), "1\n");
}

TEST_F(LookupPanel, ARefusedSaveKeepsWhatWasTypedAndSaysSo)
{
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    DispatchMenuEvent(MenuMaintainColour);
    Press(ControlMaintAdd);
    EXPECT_EQ(runtime::GetControlAttribute(ControlMaintColourCode, runtime::AttributeReadOnly), 0);
    runtime::SetControlText(ControlMaintName, "another grey");
    // Code 33 is taken by grey. The blanks are ignored for the save, which is why the key
    // collides, but the field must keep them: after a refusal the user finds the text exactly as
    // typed and the add still pending.
    runtime::SetControlText(ControlMaintColourCode, " 33 ");
    Press(ControlMaintSave);
    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text.rfind("UNIQUE constraint failed", 0), 0u) << requesters.calls()[0].text;
    EXPECT_NE(requesters.calls()[0].text.find("INSERT INTO Colour"), std::string::npos);
    EXPECT_EQ(Text(ControlMaintAdd), LookupText("Btn", "Cancel"));
    EXPECT_EQ(Text(ControlMaintName), "another grey");
    EXPECT_EQ(Text(ControlMaintColourCode), " 33 ");
    EXPECT_EQ(Sql("SELECT colour FROM Colour WHERE colour_code=33;"), "grey\n");

    runtime::SetControlText(ControlMaintColourCode, "333");
    // Elements 1 to 3 go to screen_code1 to screen_code3: 0x0000FF is stored as 255, 0x00FF00 as
    // 65280 and 0xFF0000 as 16711680. They are set after Add, directly in the panel's state, in
    // place of clicks in the sample.
    LookupMaintState.ColourScreenCodes = {0, 0x0000FF, 0x00FF00, 0xFF0000};
    Press(ControlMaintSave);
    EXPECT_EQ(Sql("SELECT colour, screen_code1, screen_code2, screen_code3, Upd FROM Colour WHERE colour_code=333;"),
              "another grey|255|65280|16711680|9999\n");
    EXPECT_EQ(ChosenRow(), 333);
    EXPECT_EQ(CountItems(ControlDataStemColourCombo, "another grey"), 1);
}

TEST_F(LookupPanel, AColourCodeThatIsNotAWholeNumberIsRefusedAndNothingIsStored)
{
    // Digits followed by letters, a fraction and an exponent are all refused, so no leading part
    // of the text is taken as the code. The twenty nines exceed the largest 64-bit integer,
    // 9223372036854775807. Empty and blank codes count as a missing key and get the other message.
    const struct { const char* code; const char* message; } refused[] = {
        {"abc", "Entered value must be Numeric!"},
        {"12abc", "Entered value must be Numeric!"},
        {"4.5", "Entered value must be Numeric!"},
        {"1e3", "Entered value must be Numeric!"},
        {"99999999999999999999", "Entered value must be Numeric!"},
        {"", "Empty key field - cannot save anything!"},
        {"   ", "Empty key field - cannot save anything!"},
    };
    const std::string before = Sql("SELECT count(*) FROM Colour;");
    DispatchMenuEvent(MenuMaintainColour);
    Press(ControlMaintAdd);
    runtime::SetControlText(ControlMaintName, "no code");
    for (const auto& c : refused) {
        // A new recorder for every case keeps the count at one message each. The add itself stays
        // pending through all seven refusals, so the name typed before the loop is still there for
        // the good code after it.
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        runtime::SetControlText(ControlMaintColourCode, c.code);
        Press(ControlMaintSave);
        ASSERT_EQ(requesters.calls().size(), 1u) << c.code;
        EXPECT_EQ(requesters.calls()[0].text, c.message) << c.code;
        EXPECT_EQ(requesters.calls()[0].title, LookupText("Maint", "DataMaintenance")) << c.code;
        EXPECT_EQ(Sql("SELECT count(*) FROM Colour;"), before) << c.code;
        EXPECT_EQ(Text(ControlMaintAdd), LookupText("Btn", "Cancel")) << c.code;
        EXPECT_EQ(Text(ControlMaintColourCode), c.code) << c.code;
    }
    // A whole number with blanks around it is the code.
    runtime::SetControlText(ControlMaintColourCode, " 77 ");
    Press(ControlMaintSave);
    EXPECT_EQ(Sql("SELECT colour FROM Colour WHERE colour_code=77;"), "no code\n");
    EXPECT_EQ(ChosenRow(), 77);
}

TEST_F(LookupPanel, AnEmptyOrBlankNameIsNotSaved)
{
    testsupport::ScriptedRequesters requesters;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    const std::string before = Sql("SELECT count(*) FROM Shape;");
    DispatchMenuEvent(MenuMaintainHabit);
    Press(ControlMaintAdd);
    Press(ControlMaintSave);
    // Blanks alone count as no name, just like the field left empty in the first attempt. Each
    // attempt raises its own message, hence the two answers queued above.
    runtime::SetControlText(ControlMaintName, "   ");
    Press(ControlMaintSave);
    ASSERT_EQ(requesters.calls().size(), 2u);
    EXPECT_EQ(requesters.calls()[1].text, "Empty key field - cannot save anything!");
    EXPECT_EQ(Sql("SELECT count(*) FROM Shape;"), before);
    EXPECT_EQ(Text(ControlMaintAdd), LookupText("Btn", "Cancel"));
}

TEST_F(LookupPanel, ATableWithoutChecktextGainsTheColumnAtItsFirstSave)
{
    Sql("ALTER TABLE Leaf DROP COLUMN checktext;");
    ASSERT_EQ(Sql("SELECT count(*) FROM pragma_table_info('Leaf') WHERE name='checktext';"), "0\n");
    DispatchMenuEvent(MenuMaintainLeaf);
    const std::int64_t id = runtime::GetControlItemData(ControlMaintList, 0);
    // One save does both steps: it adds the missing column and, as the new column is empty for
    // this row, fills it with the name being saved.
    RenameRow(id, "needle-like");
    EXPECT_EQ(Sql("SELECT type FROM pragma_table_info('Leaf') WHERE name='checktext';"), "TEXT(120)\n");
    EXPECT_EQ(Sql("SELECT LeafShape, checktext FROM Leaf WHERE leafid=" + std::to_string(id) + ";"),
              "needle-like|needle-like\n");
}

TEST_F(LookupPanel, AnOriginAreaIsSavedWithTheAreasThatEncloseIt)
{
    DispatchMenuEvent(MenuMaintainOrigin);
    Press(ControlMaintAdd);
    EXPECT_TRUE(runtime::IsControlVisible(ControlMaintIncludedIn1Combo));
    runtime::SetControlText(ControlMaintName, "Vancouver Island");
    // The entry's position differs from its id. The panel has to store the item data of the chosen
    // entry in InId, while the second combo is left alone and so must give NULL in In2Id.
    const int in1 = 1;
    runtime::SetControlState(ControlMaintIncludedIn1Combo, in1);
    const std::string area = runtime::GetControlItemText(ControlMaintIncludedIn1Combo, in1);
    const std::int64_t areaId = runtime::GetControlItemData(ControlMaintIncludedIn1Combo, in1);
    Press(ControlMaintSave);
    EXPECT_EQ(Sql("SELECT InId, In2Id IS NULL, checktext FROM OriginArea WHERE Origin='Vancouver Island';"),
              std::to_string(areaId) + "|1|Vancouver Island\n");
    EXPECT_EQ(Text(ControlMaintIncludedIn1), area);
    EXPECT_EQ(Text(ControlMaintIncludedIn2), "");
    EXPECT_TRUE(runtime::IsControlHidden(ControlMaintIncludedIn1Combo));
    // The new area can itself enclose others from now on, so the panel's own combos have to be
    // refilled as well as the one on the plant page.
    EXPECT_EQ(CountItems(ControlMaintIncludedIn2Combo, "Vancouver Island"), 1);
    EXPECT_EQ(CountItems(ControlDataOriginCombo, "Vancouver Island"), 1);
}

TEST_F(LookupPanel, TheColourListFollowsTheChosenOrderAndKeepsItsRow)
{
    DispatchMenuEvent(MenuMaintainColour);
    ChooseRow(33);
    // Setting the state from code is followed by the click event by hand. The list is then
    // refilled by name, and the selection has to be found again by id because positions change
    // with the order.
    runtime::SetControlState(ControlMaintAlphabetic, 1);
    DispatchControlEvent(WindowMain, ControlMaintAlphabetic, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlItemText(ControlMaintList, 0) + "\n",
              Sql("SELECT colour FROM Colour WHERE Upd>-1 ORDER BY colour COLLATE NOCASE LIMIT 1;"));
    EXPECT_EQ(ChosenRow(), 33);
}

// The first row the list shows at its top edge, scrolled as it is now.
int TopRowShown(int list)
{
    // Pending layout and scroll work is done first, otherwise the position would be read from a
    // list that is not yet laid out.
    QApplication::processEvents();
    auto* view = dynamic_cast<QTreeWidget*>(runtime::ControlWidget(list));
    if (!view)
        return -1;
    // The point one pixel inside the corner lies on the row at the top edge, whatever the scroll
    // position. An empty list has no item there and gives -1.
    const QTreeWidgetItem* top = view->itemAt(1, 1);
    return top ? view->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(top)) : -1;
}

// Scrolls the list to its last row, as the user does with the scroll bar.
void ScrollToEnd(int list)
{
    QApplication::processEvents();
    auto* view = dynamic_cast<QTreeWidget*>(runtime::ControlWidget(list));
    ASSERT_NE(view, nullptr);
    // The range of the scroll bar depends on the rows being laid out, which is why the events are
    // processed before its maximum is used.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
}

TEST_F(LookupPanel, AnotherTableIsShownFromItsTopWhateverTheListWasScrolledTo)
{
    const struct { int from; int to; } switches[] = {
        {ControlMaintColourButton, ControlMaintFamiliesButton},
        {ControlMaintFamiliesButton, ControlMaintColourButton},
        {ControlMaintOriginButton, ControlMaintLeafButton},
    };
    DispatchMenuEvent(MenuMaintainTypes);
    for (const auto& s : switches) {
        Press(s.from);
        ScrollToEnd(ControlMaintList);
        // The list must really have moved, or the check after the switch would pass without
        // proving anything. The first table of each pair therefore needs more rows than fit in the
        // list.
        ASSERT_GT(TopRowShown(ControlMaintList), 0) << s.from;
        Press(s.to);
        EXPECT_EQ(TopRowShown(ControlMaintList), 0) << s.from << " to " << s.to;
    }
    // A refill in the other order keeps the chosen colour in sight.
    Press(ControlMaintColourButton);
    // The highest code is the last row in code order, so the list is scrolled down when the order
    // changes. The number conversion stops at the newline of the query result.
    ChooseRow(std::stoll(Sql("SELECT max(colour_code) FROM Colour WHERE Upd>-1;")));
    runtime::SetControlState(ControlMaintAlphabetic, 1);
    DispatchControlEvent(WindowMain, ControlMaintAlphabetic, runtime::EventTypeLeftClick);
    QApplication::processEvents();
    auto* view = dynamic_cast<QTreeWidget*>(runtime::ControlWidget(ControlMaintList));
    ASSERT_NE(view, nullptr);
    // The rectangle is measured in the list's visible area, so a top below 0 or a bottom beyond
    // the viewport means that the row is at least partly out of sight.
    const QRect shown = view->visualItemRect(view->topLevelItem(runtime::GetControlState(ControlMaintList)));
    EXPECT_GE(shown.top(), 0) << "the chosen colour is above the list's top";
    EXPECT_LE(shown.bottom(), view->viewport()->rect().bottom()) << "the chosen colour is below the list's bottom";
}

TEST_F(LookupPanel, TheSampleTakesTheChosenScreenColourOnlyWhileAddingOrEditing)
{
    testsupport::ScriptedRequesters requesters;
    DispatchMenuEvent(MenuMaintainColour);
    ChooseRow(33);
    // No answer is queued yet: outside an edit the click must not open the colour requester at
    // all.
    ChooseScreenColourAt(30, 30);
    EXPECT_TRUE(requesters.calls().empty());
    Press(ControlMaintEdit);
    // The first click at 30,30 hits the centre, band 3, and receives 0x123456. The second at 9,30
    // hits the outer band 1 and receives -1, the cancelled choice, so that band must keep its
    // colour.
    runtime::ScriptRequesterAnswer(0x123456);
    runtime::ScriptRequesterAnswer(-1);
    const std::int64_t outer = LookupMaintState.ColourScreenCodes[1];
    ChooseScreenColourAt(30, 30);
    ChooseScreenColourAt(9, 30);
    ASSERT_EQ(requesters.calls().size(), 2u);
    // For the colour requester the recorded flags hold the colour it starts with, which has to be
    // the present colour of the band clicked.
    EXPECT_EQ(requesters.calls()[1].flags, outer);
    EXPECT_EQ(LookupMaintState.ColourScreenCodes[3], 0x123456);
    EXPECT_EQ(LookupMaintState.ColourScreenCodes[1], outer);
    EXPECT_EQ(testsupport::ImagePixel(ImageColourSample, 30, 30), 0x123456);  // the centre, drawn again
    EXPECT_EQ(testsupport::ImagePixel(ImageColourSample, 0, 30), 0xCCCCCC);   // the frame
    Press(ControlMaintSave);
    EXPECT_EQ(Sql("SELECT screen_code3, Upd FROM Colour WHERE colour_code=33;"), std::to_string(0x123456) + "|1\n");
}

TEST_F(LookupPanel, ARowAddedByThePlantSaveFindsItsColumnAndShowsInThePanel)
{
    Sql("ALTER TABLE Plant_Family DROP COLUMN checktext;");
    // This is the call made before a row is inserted from outside the panel. It adds checktext
    // where the table lacks it, so that the insert below can name the column.
    PrepareLookupRowInsert("Plant_Family");
    EXPECT_EQ(Sql("SELECT type FROM pragma_table_info('Plant_Family') WHERE name='checktext';"), "TEXT(50)\n");
    DispatchMenuEvent(MenuMaintainFamilies);
    Sql("INSERT INTO Plant_Family (Family, Upd, checktext) VALUES ('Aaa-added', 9999, 'Aaa-added');");
    // The panel shows families, so news about another table must leave its list alone. The new
    // family appears only after the call that names its own table.
    ShowAddedLookupRow("OriginArea");
    EXPECT_EQ(CountItems(ControlMaintList, "Aaa-added"), 0);
    ShowAddedLookupRow("Plant_Family");
    EXPECT_EQ(CountItems(ControlMaintList, "Aaa-added"), 1);
}

TEST_F(LookupPanel, ClosingGivesTheSidePanelBackItsColourAndThePanelFollowsTheLayout)
{
    // The colour is noted before the panel first opens, as this is the value both closings must
    // bring back.
    const int colour = runtime::GetControlColour(ControlSidePanel, runtime::ColourBack);
    DispatchMenuEvent(MenuMaintainFamilies);
    ASSERT_TRUE(runtime::IsControl(ControlMaintPanel));
    LayoutMainWindow();
    EXPECT_EQ(runtime::ControlWidth(ControlMaintPanel), runtime::ControlWidth(ControlSidePanel));
    EXPECT_EQ(runtime::ControlX(ControlMaintPanelClose), runtime::ControlWidth(ControlSidePanel) - 16);
    // Closing in the middle of an add must also drop the add. Otherwise the next opening would
    // start with the button at Cancel and refuse to switch tables.
    Press(ControlMaintAdd);
    CloseLookupMaintenancePanel();
    EXPECT_FALSE(runtime::IsControl(ControlMaintPanel));
    EXPECT_EQ(runtime::GetControlColour(ControlSidePanel, runtime::ColourBack), colour);
    DispatchMenuEvent(MenuMaintainTypes);
    EXPECT_EQ(Text(ControlMaintAdd), LookupText("Menu", "Add"));
    CloseLookupMaintenancePanel();
    EXPECT_EQ(runtime::GetControlColour(ControlSidePanel, runtime::ColourBack), colour);
}

// This test stands outside the fixture because the small screen setting has to be in the
// configuration before the window is built. No dispatch rows are set up here, so the panel is
// opened by a direct call.
TEST(LookupPanelSmallScreen, ThePanelTakesTheThumbnailStripsPlaceUntilItCloses)
{
    ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nSmallScreen = 1\r\n[Windows]\r\nWinMax = 0\r\n"),
              1);
    ASSERT_EQ(ConfigSettings.SmallScreen, 1);
    ASSERT_FALSE(runtime::IsControlHidden(ControlThumbnailStrip));
    ShowLookupMaintenanceTable(ControlMaintLeafButton);
    EXPECT_TRUE(runtime::IsControlHidden(ControlThumbnailStrip));
    EXPECT_FALSE(runtime::IsControlHidden(ControlMaintPanel));
    CloseLookupMaintenancePanel();
    EXPECT_FALSE(runtime::IsControlHidden(ControlThumbnailStrip));
    runtime::CloseWindow(WindowMain);
    CloseDatabaseConnection(DbMain);
}

}  // namespace
