// The import of plant records through the import window: the five modes against an own row that
// is as old as, a second older or a second newer than the source row, changed by the user or not;
// the deletions journal; texts with any bytes; a source whose plant table lacks columns.
#include "import_fixture.h"

#include "database/kind_stamp.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_rules.h"
#include "plants/plants_numbers.h"
#include "plants/record_sets.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace importtest {
namespace {

// Each test writes an own main file and a source file from SQL, starts the program, runs the
// import through its window and then reads the own file back with SQL. Result texts, the progress
// bar and the recorded requester calls are checked beside the rows. Both files have to exist
// before StartProgram, and the answers to expected questions are queued before Import, in the
// order the questions will come. In the rows, Upd 30 stands for the older release, 31 for the
// imported one and 9999 for a row the user changed.
constexpr const char* SourceWhen = "2024-06-01 12:00:00";

// The own row's date against the source row's.
struct OwnAge {
    const char* name;
    const char* when;
    // 1 only when SourceWhen is later than `when`: 12:00:00 against 11:59:59 gives 1, while an
    // equal or later own date gives 0.
    int sourceNewer;
};
// Steps of one second on both sides of equality pin the border of the date comparison, so a change
// from "newer" to "newer or equal" would fail the "equal" rounds.
const OwnAge kAges[] = {
    {"equal", "2024-06-01 12:00:00", 0},
    {"a second older", "2024-06-01 11:59:59", 1},
    {"a second newer", "2024-06-01 12:00:01", 0},
};

// Whether the own row is updated, as the modes promise.
int Updated(int mode, int sourceNewer, int userChanged)
{
    if (mode == ImportModeAll)
        return 1;
    // Equal dates count as not newer, so apart from ImportModeAll no mode replaces an own row of
    // the same second.
    if (mode == ImportModeOnlyNew || !sourceNewer)
        return 0;
    // The source row is newer here. ImportModeNewer overwrites even a user's change, and
    // ImportModeAskUser does so because the test answers Yes. The one mode left updates only a row
    // the user did not change.
    return mode == ImportModeNewer || !userChanged || mode == ImportModeAskUser;
}

class PlantImport : public ImportTest {};

TEST_F(PlantImport, EachModeUpdatesExactlyTheRowsItPromises)
{
    // Relies on the mode constants being consecutive from ImportModeOnlyNew to ImportModeAll. A
    // mode added outside that range would go untested.
    for (int mode = ImportModeOnlyNew; mode <= ImportModeAll; ++mode)
        for (const OwnAge& age : kAges)
            for (int userChanged : {0, 1}) {
                const std::string label = "mode " + std::to_string(mode) + ", own row " + age.name +
                                          (userChanged ? ", changed by the user" : "");
                // Every round reuses the same two paths, so the files of the round before must go
                // first or their rows would mix with the new ones.
                std::remove(own().c_str());
                std::remove(source().c_str());
                MakeMainFile(own(), 30, PlantRow("Acer palmatum", userChanged ? 9999 : 30, age.when, "own"));
                // Betula pendula is absent from the own file and is expected to arrive in every
                // mode, which makes the smallest possible result count 1.
                MakeMainFile(source(), 31,
                             PlantRow("Acer palmatum", 31, SourceWhen, "release") +
                                 PlantRow("Betula pendula", 31, SourceWhen, "new"));
                StampDatabaseHeader(source(), DatabaseKindMain);
                StartProgram();
                // A question is due only if all three conditions hold. With an equal date or an
                // unchanged row even ImportModeAskUser has to decide silently.
                const int asks = mode == ImportModeAskUser && age.sourceNewer && userChanged;
                if (asks)
                    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
                Import(mode);
                const int updated = Updated(mode, age.sourceNewer, userChanged);
                // An update replaces Upd together with the text: a row "own|9999" becomes
                // "release|31" and so loses its mark as changed by the user. A row left alone
                // keeps both values.
                EXPECT_EQ(Sql(own(), "SELECT description, Upd FROM Plant_Master WHERE Name='Acer palmatum';"),
                          updated ? "release|31" : std::string("own|") + (userChanged ? "9999" : "30"))
                    << label;
                EXPECT_EQ(Sql(own(), "SELECT description FROM Plant_Master WHERE Name='Betula pendula';"), "new") << label;
                EXPECT_EQ(runtime::GetControlText(ControlImportResultText),
                          "Records imported = " + std::to_string(1 + updated))
                    << label;
                // Catches a question too many as well as one too few, and needs the recorded calls
                // to start empty in each round.
                EXPECT_EQ(calls().size(), static_cast<std::size_t>(asks)) << label;
                // The stamp set before the import must still be at the head of the source
                // afterwards.
                EXPECT_NE(HeadBytes(source()).find("Florivane2 main."), std::string::npos) << label;
                // Ends the round by hand so that the next one can start the program again.
                // GoogleTest calls TearDown once more after the test body, so it has to bear a
                // second call with no StartProgram between.
                TearDown();
            }
}

TEST_F(PlantImport, TheRecordSetsAndTheLookupCombosShowWhatTheImportAdded)
{
    MakeMainFile(own(), 30, PlantRow("Acer palmatum", 30, "2024-01-01 00:00:00", "own"));
    // The "7" given to PlantRow is the FamilyID of the family inserted beside it, so plant and
    // family arrive in one import.
    MakeMainFile(source(), 31,
                 PlantRow("Betula pendula", 31, SourceWhen, "new", "7") +
                     "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd,checktext) VALUES "
                     "(7,'Betulaceae','2024-06-01 12:00:00',31,'Betulaceae');");
    StartProgram();
    // Proves that the record set was filled before the import. Without this, a set loaded late
    // would also give 2 below and hide a missing refresh.
    ASSERT_EQ(RecordSetCounts[RecordSetAll], 1);
    Import(ImportModeNewer);
    EXPECT_EQ(RecordSetCounts[RecordSetAll], 2);
    std::vector<std::string> families;
    for (int i = 0; i < runtime::CountControlItems(ControlDataFamilyCombo); ++i)
        families.push_back(runtime::GetControlItemText(ControlDataFamilyCombo, i));
    // Searches the whole list, since the combo may hold other items and the position of the new
    // one is not what matters.
    EXPECT_NE(std::find(families.begin(), families.end(), "Betulaceae"), families.end());
}

TEST_F(PlantImport, ADeletionJournalRowDeletesOnlyTheRowItRecordedExactly)
{
    // The three own rows and the journal below cover four cases. Abies alba differs by one second
    // in orig_when and stays. Buxus sempervirens agrees in name, Upd and date and goes. Cornus mas
    // has 9999 against the journal's 30 and stays. Daphne mezereum has no own row, which must do
    // no harm.
    MakeMainFile(own(), 30,
                 PlantRow("Abies alba", 30, "2024-01-01 00:00:00", "kept: a second later") +
                     PlantRow("Buxus sempervirens", 30, "2024-01-01 00:00:00", "deleted") +
                     PlantRow("Cornus mas", 9999, "2024-01-01 00:00:00", "kept: changed by the user"));
    MakeMainFile(source(), 31,
                 "INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) VALUES "
                 "('Abies alba',30,'2024-01-01 00:00:01','2024-02-01 00:00:00'),"
                 "('Buxus sempervirens',30,'2024-01-01 00:00:00','2024-02-01 00:00:00'),"
                 "('Cornus mas',30,'2024-01-01 00:00:00','2024-02-01 00:00:00'),"
                 "('Daphne mezereum',30,'2024-01-01 00:00:00','2024-02-01 00:00:00');");
    StartProgram();
    Import(ImportModeNewer, 1);
    EXPECT_EQ(Sql(own(), "SELECT Name FROM Plant_Master ORDER BY Name;"), "Abies alba\nCornus mas");
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 0   Records deleted = 1");
    // Applying a deletion neither copies the source's journal rows into the own file nor records
    // the deletion there anew.
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM PM_Deletes;"), "0");
}

TEST_F(PlantImport, WithoutTheDeletionsBoxTheJournalIsNotAppliedAndNotReported)
{
    // Name, Upd and date all agree with the journal row, so nothing but the deletions choice of 0
    // can keep this plant.
    MakeMainFile(own(), 30, PlantRow("Buxus sempervirens", 30, "2024-01-01 00:00:00", "kept"));
    MakeMainFile(source(), 31, "INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) VALUES "
                               "('Buxus sempervirens',30,'2024-01-01 00:00:00','2024-02-01 00:00:00');");
    StartProgram();
    Import(ImportModeNewer, 0);
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master;"), "1");
    // The deleted part is missing altogether instead of reading 0, so the user can tell "not asked
    // for" from "nothing found".
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 0");
}

TEST_F(PlantImport, TextsWithNulBytesAndInvalidUtf8ArriveUnchanged)
{
    MakeMainFile(own(), 30);
    // The cast makes a text value of the bytes 61 00 62 FF, with a NUL in the middle and a byte
    // that UTF-8 never uses. The common name holds a quote and a semicolon, which would end the
    // literal if the import pasted values into its SQL.
    MakeMainFile(source(), 31,
                 "INSERT INTO Plant_Master (Upd,[When],Name,SortName,description,Common_name) VALUES "
                 "(31,'2024-06-01 12:00:00','Ilex ''Golden King''','ilex golden king',"
                 "CAST(X'610062FF' AS TEXT),'it''s; DROP TABLE Plant_Master; --');");
    StartProgram();
    Import(ImportModeNewer);
    // Compared through hex(), because printing the text itself could stop at the NUL and hide lost
    // bytes.
    EXPECT_EQ(Sql(own(), "SELECT hex(description), Common_name, SortName FROM Plant_Master;"),
              "610062FF|it's; DROP TABLE Plant_Master; --|ilex golden king");
}

TEST_F(PlantImport, AnEmptySortNameIsDerivedAndAnUpdateKeepsTheOwnSortName)
{
    MakeMainFile(own(), 30, PlantRow("Acer palmatum", 30, "2024-01-01 00:00:00", "own"));
    // The first row is new and has no sort name, so one is derived: "x Fatshedera lizei" loses the
    // leading "x " and becomes "fatshedera lizei". The second updates an existing plant and offers
    // a sort name that must not be taken over.
    MakeMainFile(source(), 31,
                 "INSERT INTO Plant_Master (Upd,[When],Name,SortName) VALUES "
                 "(31,'2024-06-01 12:00:00','x Fatshedera lizei',''),"
                 "(31,'2024-06-01 12:00:00','Acer palmatum','changed sort');");
    StartProgram();
    Import(ImportModeNewer);
    // The own sort name is still spelled with a capital A, which shows that it was neither
    // replaced by "changed sort" nor derived again in lower case.
    EXPECT_EQ(Sql(own(), "SELECT Name, SortName FROM Plant_Master ORDER BY Name;"),
              "Acer palmatum|Acer palmatum\nx Fatshedera lizei|fatshedera lizei");
}

TEST_F(PlantImport, ASourcePlantTableWithoutAllColumnsIsRefusedBeforeAnyRowIsRead)
{
    MakeMainFile(own(), 30, PlantRow("Acer palmatum", 30, "2024-01-01 00:00:00", "own"));
    // Built by hand because the table must have only five columns, with FamilyID among the absent
    // ones.
    Exec(source(), "CREATE TABLE Plant_Master (Upd INTEGER, [When] DATETIME, Name TEXT, SortName TEXT, description TEXT);"
                   "CREATE TABLE Control (CtrlNum INTEGER, DBrelease INTEGER);"
                   "INSERT INTO Plant_Master VALUES (31,'2024-06-01 12:00:00','Acer palmatum','acer palmatum','shifted');");
    StartProgram();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    // ImportModeAll would overwrite the own row whatever its date, so the unchanged "own" below
    // can only come from the refusal.
    Import(ImportModeAll);
    EXPECT_EQ(Sql(own(), "SELECT description FROM Plant_Master;"), "own");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].text.find("lacks columns"), std::string::npos) << calls()[0].text;
    EXPECT_NE(calls()[0].text.find("FamilyID"), std::string::npos) << calls()[0].text;
}

TEST_F(PlantImport, TheBarCountsTheRowsReadAndEndsAtItsMaximumWhenTablesAreMissing)
{
    MakeMainFile(own(), 30);
    // Two plants and one shape make three source rows. The dropped tables must add nothing to the
    // bar's maximum, or it would stop short of its end.
    MakeMainFile(source(), 31,
                 "DROP TABLE Reference; DROP TABLE Colour; DROP TABLE Leaf;" +
                     PlantRow("Acer palmatum", 31, SourceWhen, "new") + PlantRow("Betula pendula", 31, SourceWhen, "new") +
                     "INSERT INTO Shape (habitid,growth_habit,[When],Upd) VALUES (1,'upright','2024-06-01 00:00:00',31);");
    StartProgram();
    Import(ImportModeNewer);
    EXPECT_EQ(runtime::GetControlAttribute(ControlImportProgress, runtime::AttributeMaximum), 3);
    EXPECT_EQ(runtime::GetControlState(ControlImportProgress), 3);
    EXPECT_EQ(runtime::IsControlHidden(ControlImportProgress), 0);
    EXPECT_EQ(runtime::GetControlText(ControlImportStatusText), "Source records read = 3");
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 3");
}

TEST_F(PlantImport, CancelInTheQuestionUndoesEveryPlantChangeOfTheStep)
{
    // Both own plants are marked 9999 and older than the source, so each of them raises a
    // question.
    MakeMainFile(own(), 30,
                 PlantRow("Acer palmatum", 9999, "2024-01-01 00:00:00", "own") +
                     PlantRow("Buxus sempervirens", 9999, "2024-01-01 00:00:00", "own"));
    MakeMainFile(source(), 31,
                 PlantRow("Acer palmatum", 31, SourceWhen, "release") +
                     PlantRow("Buxus sempervirens", 31, SourceWhen, "release") +
                     PlantRow("Cornus mas", 31, SourceWhen, "new") +
                     "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd,checktext) VALUES "
                     "(5,'Aceraceae','2024-06-01 12:00:00',31,'Aceraceae');");
    StampDatabaseHeader(source(), DatabaseKindMain);
    const std::string stamp = HeadBytes(source());
    StartProgram();
    // Yes accepts Acer palmatum, Cancel answers the question for Buxus sempervirens, and Ok closes
    // the final message. The order matters: the cancel has to come after a change that can be
    // undone.
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    runtime::ScriptRequesterAnswer(runtime::MessageResultCancel);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeAskUser);
    ASSERT_EQ(calls().size(), 3u);
    // Plant_Family is finished before Plant_Master begins, so its row survives the cancel and the
    // message has to list it as kept.
    EXPECT_EQ(calls()[2].text, "The import was cancelled; this part of the import was undone: Plant_Master\r\n\r\n"
                               "These parts of the import had already been written and are kept:\r\n"
                               "Plant_Family: Records imported = 1\r\n\r\n"
                               "Running the import again completes it.");
    // Acer palmatum is back to "own" although its update was accepted, and Cornus mas is absent.
    EXPECT_EQ(Sql(own(), "SELECT Name, description FROM Plant_Master ORDER BY Name;"),
              "Acer palmatum|own\nBuxus sempervirens|own");
    EXPECT_EQ(Sql(own(), "SELECT Family FROM Plant_Family;"), "Aceraceae");
    EXPECT_EQ(Sql(own(), "PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(HeadBytes(source()), stamp);
    // Counts the kept family only, not the plant update that was undone.
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 1");
}

}  // namespace
}  // namespace importtest
