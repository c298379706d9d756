// The import of lookup tables: which source rows are the same entry as an own row, which are
// matched by their check text to an own row under another id, which are added, and the ids that
// the plants imported after them get; the release conflict; the check-text column added to an
// own table that lacks it; colours kept by their code.
#include "import_fixture.h"

#include "database/kind_stamp.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_rules.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <gtest/gtest.h>

namespace importtest {
namespace {

// A family row: id, name, date, Upd, checktext.
std::string Family(int id, const char* name, const char* when, int upd, const char* checktext)
{
    // An empty `checktext` is stored as empty text, not as NULL. The texts are not escaped and
    // must hold no apostrophe.
    return "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd,checktext) VALUES (" + std::to_string(id) + ",'" +
           name + "','" + when + "'," + std::to_string(upd) + ",'" + checktext + "');";
}

// Dates in this form sort as text in time order, so Old comes before New; one case uses a July
// date to make an own row later than New.
constexpr const char* Old = "2024-01-01 00:00:00";
constexpr const char* New = "2024-06-01 00:00:00";

// One import of a single plant, Rosa canina, whose source family id is 10 unless the case changes
// it. Upd 9999 marks the rows that the case names call user rows; other values are release
// numbers.
struct LookupCase {
    const char* name;
    int ownRelease, sourceRelease, mode;
    // Both are SQL text and may hold several statements: `ownRows` can insert two families, and
    // `sourceRow` can also change the plant.
    std::string ownRows, sourceRow;
    const char* familiesAfter;  // "FamilyID|Family|Upd|checktext" lines
    const char* plantFamily;    // FamilyID of the imported plant ("" when it is not imported)
    const char* message;        // part of the one message shown, "" for none
};

// The Upd column tells the two kinds of update apart. A same entry under the same id takes the
// source's Upd, as 30 becomes 31 in the second case, except where a user row meets an own release
// row of an older release and 23 is stored. A row matched by check text keeps its own Upd: source
// family 10 Rosaceae meets own 10 Fagaceae and own 20 with check text Rosaceae, so row 20 takes
// the name, stays at Upd 30, and the plant is stored with family 20. An unmatched row gets a new
// id, 11 when 10 is taken.
const LookupCase kCases[] = {
    {"a source id free in the own file is added under that id", 30, 31, ImportModeNewer, "",
     Family(10, "Rosaceae", New, 31, "Rosaceae"), "10|Rosaceae|31|Rosaceae", "10", ""},
    {"release rows of one id are the same entry, updated when newer", 30, 31, ImportModeNewer,
     Family(10, "Rosacea", Old, 30, "Rosaceae"), Family(10, "Rosaceae", New, 31, "Rosaceae"),
     "10|Rosaceae|31|Rosaceae", "10", ""},
    {"user rows with the same check text are the same entry", 30, 31, ImportModeNewer,
     Family(10, "Roses", Old, 9999, "Rosaceae"), Family(10, "Rosaceae", New, 9999, "Rosaceae"),
     "10|Rosaceae|9999|Rosaceae", "10", ""},
    {"user rows with other check texts: matched to the row of the source's check text", 30, 31, ImportModeNewer,
     Family(10, "Fagaceae", Old, 9999, "Fagaceae") + Family(20, "Rosacea", Old, 30, "Rosaceae"),
     Family(10, "Rosaceae", New, 9999, "Rosaceae"), "10|Fagaceae|9999|Fagaceae\n20|Rosaceae|30|Rosaceae", "20", ""},
    {"a matched row that the user changed is kept in mode 2, whatever the row of the source id is", 30, 31,
     ImportModeProtectUser, Family(10, "Fagaceae", Old, 30, "Fagaceae") + Family(20, "Roses", Old, 9999, "Rosaceae"),
     Family(10, "Rosaceae", New, 9999, "Rosaceae"), "10|Fagaceae|30|Fagaceae\n20|Roses|9999|Rosaceae", "20", ""},
    {"a matched row is updated only when the source row is newer than that row", 30, 31, ImportModeNewer,
     Family(10, "Fagaceae", Old, 30, "Fagaceae") + Family(20, "Roses", "2024-07-01 00:00:00", 30, "Rosaceae"),
     Family(10, "Rosaceae", New, 9999, "Rosaceae"), "10|Fagaceae|30|Fagaceae\n20|Roses|30|Rosaceae", "20", ""},
    {"a user row against a release row of two later releases stops the import", 30, 31, ImportModeNewer,
     Family(10, "Roses", Old, 9999, "Rosaceae"), Family(10, "Rosaceae", New, 31, "Rosaceae"),
     "10|Roses|9999|Rosaceae", "", "later release"},
    {"a user row against a release row of older releases is the same entry", 20, 20, ImportModeNewer,
     Family(10, "Roses", Old, 9999, "Rosaceae"), Family(10, "Rosaceae", New, 20, "Rosaceae"),
     "10|Rosaceae|20|Rosaceae", "10", ""},
    {"a user row of an older release over a release row is the same entry of release 23", 20, 20, ImportModeNewer,
     Family(10, "Rosacea", Old, 20, "Rosaceae"), Family(10, "Rosaceae", New, 9999, "Rosaceae"),
     "10|Rosaceae|23|Rosaceae", "10", ""},
    {"a user row of an older release above the id limit is matched by check text", 20, 20, ImportModeNewer,
     Family(300, "Fagaceae", Old, 20, "Fagaceae") + Family(20, "Rosacea", Old, 20, "Rosaceae"),
     Family(300, "Rosaceae", New, 9999, "Rosaceae") + "UPDATE Plant_Master SET FamilyID = 300;",
     "20|Rosaceae|20|Rosaceae\n300|Fagaceae|20|Fagaceae", "20", ""},
    {"an unmatched user row of a later release is added under a new id and mapped", 30, 31, ImportModeNewer,
     Family(10, "Fagaceae", Old, 30, "Fagaceae"), Family(10, "Rosaceae", New, 9999, "Rosaceae"),
     "10|Fagaceae|30|Fagaceae\n11|Rosaceae|9999|Rosaceae", "11", ""},
    {"an own row without check text is found by its name", 30, 31, ImportModeNewer,
     Family(10, "Fagaceae", Old, 30, "Fagaceae") + Family(20, "Rosaceae", Old, 30, ""),
     Family(10, "Rosaceae", New, 9999, "Rosaceae"), "10|Fagaceae|30|Fagaceae\n20|Rosaceae|30|Rosaceae", "20", ""},
    {"a row neither added nor matched is told, and its plants keep the source id", 30, 31, ImportModeNewer,
     Family(10, "Fagaceae", Old, 30, "Fagaceae") + Family(20, "Rosaceae", New, 30, "Other"),
     Family(10, "Rosaceae", New, 9999, "Rosaceae"), "10|Fagaceae|30|Fagaceae\n20|Rosaceae|30|Other", "10",
     "neither added nor matched"},
    {"mode 0 changes no own row but still maps a match", 30, 31, ImportModeOnlyNew,
     Family(10, "Fagaceae", Old, 9999, "Fagaceae") + Family(20, "Rosacea", Old, 30, "Rosaceae"),
     Family(10, "Rosaceae", New, 9999, "Rosaceae"), "10|Fagaceae|9999|Fagaceae\n20|Rosacea|30|Rosaceae", "20", ""},
};

class LookupImport : public ImportTest {};

// Each case runs the program from start to end on new files, because the id mapping shows only in
// the family that the imported plant receives.
TEST_F(LookupImport, EachCaseOfSameEntryMatchAndAddGivesTheRowsAndThePlantIds)
{
    for (const LookupCase& c : kCases) {
        // The files of the case before have to go, since MakeMainFile creates both anew. On the
        // first pass there is nothing to remove and the result is ignored.
        std::remove(own().c_str());
        std::remove(source().c_str());
        MakeMainFile(own(), c.ownRelease, c.ownRows);
        // The plant goes in before `sourceRow`, because the case with id 300 adds an UPDATE that
        // moves the plant to family 300 and would otherwise find no row.
        MakeMainFile(source(), c.sourceRelease,
                     PlantRow("Rosa canina", 31, New, "dog rose", "10") + c.sourceRow);
        StartProgram();
        // An answer is scripted only where a message is expected, one OK for one message.
        if (*c.message)
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        Import(c.mode);
        EXPECT_EQ(Sql(own(), "SELECT FamilyID,Family,Upd,checktext FROM Plant_Family ORDER BY FamilyID;"),
                  c.familiesAfter)
            << c.name;
        // Sql gives an empty string when no row is found, which is what `plantFamily` holds for
        // the import that stops before the plants.
        EXPECT_EQ(Sql(own(), "SELECT FamilyID FROM Plant_Master WHERE Name='Rosa canina';"), c.plantFamily) << c.name;
        // ASSERT rather than EXPECT, because the next check reads calls()[0], which does not exist
        // when no message was shown.
        ASSERT_EQ(calls().size(), *c.message ? 1u : 0u) << c.name;
        if (*c.message)
            EXPECT_NE(calls()[0].text.find(c.message), std::string::npos) << c.name << ": " << calls()[0].text;
        // Closes the windows and the database before the next pass removes the files. When an
        // ASSERT leaves the loop early, gtest's own call does this instead.
        TearDown();
    }
}

TEST_F(LookupImport, CancelInTheQuestionUndoesTheTableAtHandAndStopsTheImport)
{
    // A user row against a release row of release 20 counts as the same entry, so mode
    // ImportModeAskUser has to ask before it overwrites Roses.
    MakeMainFile(own(), 20, Family(10, "Roses", Old, 9999, "Rosaceae"));
    // Leaf is imported before Plant_Family and Shape after it, so the three tables show what is
    // kept, what is undone and what is never reached.
    MakeMainFile(source(), 20,
                 Family(10, "Rosaceae", New, 20, "Rosaceae") + PlantRow("Rosa canina", 20, New, "dog rose", "10") +
                     "INSERT INTO Leaf VALUES (1,'ovate','','2024-06-01 00:00:00',20,'ovate');"
                     "INSERT INTO Shape VALUES (1,'upright','','2024-06-01 00:00:00',20,'upright');");
    StartProgram();
    // The answers are used in this order: Cancel for the question about the family, then OK for
    // the report that the import was cancelled.
    runtime::ScriptRequesterAnswer(runtime::MessageResultCancel);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeAskUser);
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].text, "Family ID = 10\r\nFamily  Roses > Rosaceae\r\n\r\n"
                               "This is a user modified record. Update it anyway?");
    EXPECT_EQ(calls()[1].text, "The import was cancelled; this part of the import was undone: Plant_Family\r\n\r\n"
                               "These parts of the import had already been written and are kept:\r\n"
                               "Leaf: Records imported = 1\r\n\r\n"
                               "Running the import again completes it.");
    // The own row is untouched, Leaf keeps its new row because it was already written, and Shape
    // and the plants stay empty because the import stopped.
    EXPECT_EQ(Sql(own(), "SELECT Family, Upd FROM Plant_Family;"), "Roses|9999");
    EXPECT_EQ(Sql(own(), "SELECT LeafShape FROM Leaf;"), "ovate");
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Shape;"), "0");
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master;"), "0");
    // The count covers only the Leaf row that was kept, not the family that was undone.
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 1");
}

TEST_F(LookupImport, AnOwnTableWithoutCheckTextsGainsTheColumnAndUpdatedRowsGetTheSourceCheckText)
{
    // The table is made again with five columns and no checktext. The inserts name no columns, so
    // their values must follow the order of this CREATE TABLE.
    MakeMainFile(own(), 30,
                 "DROP TABLE Shape; CREATE TABLE Shape (habitid INTEGER PRIMARY KEY NOT NULL, growth_habit TEXT(40), "
                 "Habit_Note TEXT(0), [When] DATETIME, Upd INTEGER);"
                 "INSERT INTO Shape VALUES (3,'upright','',  '2024-01-01 00:00:00',30);"
                 "INSERT INTO Shape VALUES (4,'weeping','', '2024-01-01 00:00:00',30);");
    // Row 3 brings a check text, row 4 an empty one, and row 5 has Upd -1 and no counterpart in
    // the own file.
    MakeMainFile(source(), 31,
                 "INSERT INTO Shape VALUES (3,'upright','narrow','2024-06-01 00:00:00',31,'upright');"
                 "INSERT INTO Shape VALUES (4,'weeping','','2024-06-01 00:00:00',31,'');"
                 "INSERT INTO Shape VALUES (5,'spreading','','2024-06-01 00:00:00',-1,'spreading');");
    StartProgram();
    Import(ImportModeNewer);
    // Row 3 takes the source's note, Upd and check text. Row 4 ends with its name, weeping, as
    // check text although the source's was empty. Row 5 is not added.
    EXPECT_EQ(Sql(own(), "SELECT habitid,growth_habit,Habit_Note,Upd,checktext FROM Shape ORDER BY habitid;"),
              "3|upright|narrow|31|upright\n4|weeping||31|weeping");
}

// With user protection on, code 1 is a release row that may be updated, code 2 a user row that
// must stay, and code 3 is new.
TEST_F(LookupImport, ColoursAreKeptByTheirCodeAndNeverDuplicated)
{
    MakeMainFile(own(), 30,
                 "INSERT INTO Colour (colour_code,colour,screen_code1,[When],Upd) VALUES "
                 "(1,'white',16777215,'2024-01-01 00:00:00',30),(2,'cream',null,'2024-01-01 00:00:00',9999);");
    MakeMainFile(source(), 31,
                 "INSERT INTO Colour (colour_code,colour,screen_code1,[When],Upd) VALUES "
                 "(1,' snow white ',16777214,'2024-06-01 00:00:00',31),(2,'ivory',1,'2024-06-01 00:00:00',31),"
                 "(3,'red',255,'2024-06-01 00:00:00',31);");
    StartProgram();
    Import(ImportModeProtectUser);
    // quote() prints NULL as a word; without it the command line would show an empty field that
    // looks like empty text. The spaces around snow white are gone after the import.
    EXPECT_EQ(Sql(own(), "SELECT colour_code,colour,quote(screen_code1),Upd FROM Colour ORDER BY colour_code;"),
              "1|snow white|16777214|31\n2|cream|NULL|9999\n3|red|255|31");
    // One updated colour and one added make 2; the protected cream row is not counted.
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 2");
}

}  // namespace
}  // namespace importtest
