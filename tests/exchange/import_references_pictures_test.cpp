// The import of references and pictures: a changed comment, a target that differs in letter case,
// picture bytes copied whole (compared by sha256sum), a stored size that lies, picture deletions
// matched to the journal row exactly, a source without a picture journal told once, and a picture
// library file imported as the source.
#include "import_fixture.h"

#include "database/kind_stamp.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_pictures.h"
#include "exchange/import_rules.h"
#include "exchange/picture_tables.h"
#include "frame/program_state.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"

#include <gtest/gtest.h>

namespace importtest {
namespace {

// These tests run the import for references and for the three picture libraries, from a main file
// or from separate library files. Picture() writes the SQL for a picture row and its bytes,
// StartWithLibraries() starts the program and checks that the libraries can be used, and Import()
// then does the work. Results are read back from the own file and compared with the source.
// Messages, counts and file stamps are checked too, and a test that expects a message queues its
// answer before importing.
class ReferenceImport : public ImportTest {};

TEST_F(ReferenceImport, ANewerCommentUpdatesTheReferenceAndATargetInOtherCaseIsANewOne)
{
    MakeMainFile(own(), 30,
                 "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) VALUES "
                 "('Rosa canina',3,'http://example.invalid/Rosa','old comment',30,'2024-01-01 00:00:00'),"
                 "('Rosa canina',4,'Flora of Europe','user note',9999,'2024-01-01 00:00:00');");
    // The four rows differ in their fate. The first has the same target as an own row and a newer
    // date, so it updates the comment. The second differs only in the case of one letter and
    // becomes a new reference. The third meets the user's note and raises a question. The fourth
    // is imported although the own file has no such plant.
    MakeMainFile(source(), 31,
                 "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) VALUES "
                 "('Rosa canina',3,'http://example.invalid/Rosa','new comment',31,'2024-06-01 00:00:00'),"
                 "('Rosa canina',3,'http://example.invalid/rosa','lower case',31,'2024-06-01 00:00:00'),"
                 "('Rosa canina',4,'Flora of Europe','release note',31,'2024-06-01 00:00:00'),"
                 "('Malus domestica',2,'/tmp/apple.txt','for a plant the file lacks',31,'2024-06-01 00:00:00');");
    StartProgram();
    // One answer is enough: the first reference was not changed by the user and is updated without
    // a question.
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    Import(ImportModeAskUser);
    // Ordering by Counter shows that the updated row kept its place and that the new ones were
    // added behind the own rows.
    EXPECT_EQ(Sql(own(), "SELECT Name,RefType,Target,Comment,Upd FROM Reference ORDER BY Counter;"),
              "Rosa canina|3|http://example.invalid/Rosa|new comment|31\n"
              "Rosa canina|4|Flora of Europe|user note|9999\n"
              "Rosa canina|3|http://example.invalid/rosa|lower case|31\n"
              "Malus domestica|2|/tmp/apple.txt|for a plant the file lacks|31");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].text.find("Plant Reference - Rosa canina"), std::string::npos) << calls()[0].text;
    // One update and two new rows. The reference declined with No is not counted.
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 3");
}

// A picture row of library `n` with its bytes `hex` (none when empty).
std::string Picture(int n, int counter, const char* name, int size, const char* path, const char* caption,
                    const char* when, const char* hex)
{
    const std::string lib = std::to_string(n);
    // The texts go into the SQL unescaped, so name, path and caption must not contain a single
    // quote. `size` is stored as given and not derived from `hex`, which lets a test state a wrong
    // size. Upd is always 31, for own rows as well.
    std::string sql = "INSERT INTO PictureLib" + lib + " (Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,"
                      "PicNote,Upd,[When]) VALUES (" + std::to_string(counter) + ",'" + name + "',40,30," +
                      std::to_string(size) + ",'" + path + "','" + caption + "','','',31,'" + when + "');";
    // With no bytes the PicBlob row is left out entirely, which is different from a row holding an
    // empty blob.
    if (*hex)
        sql += "INSERT INTO PicBlob" + lib + " VALUES (" + std::to_string(counter) + ",X'" + hex + "');";
    return sql;
}

class PictureImport : public ImportTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would
    // still run on to its import.
    void StartWithLibraries()
    {
        StartProgram();
        // Libraries are numbered from 1, and so is the array index.
        for (int n = 1; n <= 3; ++n)
            ASSERT_EQ(PictureLibraryAvailable[n], 1) << n;
    }
};

TEST_F(PictureImport, NewPicturesGetNewCountersWithTheirBytesCopiedWhole)
{
    MakeMainFile(own(), 30, Picture(1, 1, "Rosa canina", 4, "hip.jpg", "own", "2024-01-01 00:00:00", "FFD8FFD9"));
    // Counter 7 shares name, size and path with own picture 1 and only renews its caption. Counter
    // 8 is new and states 3 bytes while it stores 8, some of them zero. Library 2 receives a
    // picture into an empty table. The library 3 row has a path but no stored bytes, and must
    // still be imported.
    MakeMainFile(source(), 31,
                 Picture(1, 7, "Rosa canina", 4, "hip.jpg", "newer caption", "2024-06-01 00:00:00", "FFD8FFD9") +
                     Picture(1, 8, "Rosa canina", 3, "flower.jpg", "size says 3", "2024-06-01 00:00:00",
                             "FFD8000000FF00D9") +
                     Picture(2, 5, "Malus domestica", 6, "apple.png", "", "2024-06-01 00:00:00", "89504E470D0A") +
                     Picture(3, 2, "Malus domestica", 1000, "/srv/pictures/apple.jpg", "link", "2024-06-01 00:00:00", ""));
    StartWithLibraries();
    Import(ImportModeNewer);
    // The source's counters are not taken over: 7 was matched to own picture 1, and 8 became 2,
    // the next free number.
    EXPECT_EQ(Sql(own(), "SELECT Counter,Name,filesize,path,Caption FROM PictureLib1 ORDER BY Counter;"),
              "1|Rosa canina|4|hip.jpg|newer caption\n2|Rosa canina|3|flower.jpg|size says 3");
    // The counters differ between the files, so each side is looked up under its own. Equal hashes
    // show that all bytes arrived, zeros included.
    EXPECT_EQ(BlobSha256(own(), "SELECT Picture FROM PicBlob1 WHERE Counter=2"),
              BlobSha256(source(), "SELECT Picture FROM PicBlob1 WHERE Counter=8"));
    EXPECT_EQ(BlobSha256(own(), "SELECT Picture FROM PicBlob2 WHERE Counter=1"),
              BlobSha256(source(), "SELECT Picture FROM PicBlob2 WHERE Counter=5"));
    // 8 is the real length of the second picture. A copy that trusted the stored filesize would
    // have stopped after 3 bytes.
    EXPECT_EQ(Sql(own(), "SELECT length(Picture) FROM PicBlob1 ORDER BY Counter;"), "4\n8");
    EXPECT_EQ(Sql(own(), "SELECT Name,path FROM PictureLib3;"), "Malus domestica|/srv/pictures/apple.jpg");
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 4");
    // Two pictures in library 1 and one in each of the others. The counts in memory have to follow
    // the import without a restart.
    EXPECT_EQ(LibraryPictureCounts[1] + LibraryPictureCounts[2] + LibraryPictureCounts[3], 4);
}

TEST_F(PictureImport, APictureWithoutStoredBytesIsLeftOutAndToldOnce)
{
    MakeMainFile(own(), 30);
    // Pictures 1 and 2 have no PicBlob row, picture 3 has its four bytes. Two are left out, yet
    // one message with the number 2 reports them.
    MakeMainFile(source(), 31,
                 Picture(1, 1, "Rosa canina", 4, "a.jpg", "", "2024-06-01 00:00:00", "") +
                     Picture(1, 2, "Rosa canina", 4, "b.jpg", "", "2024-06-01 00:00:00", "") +
                     Picture(1, 3, "Rosa canina", 4, "c.jpg", "", "2024-06-01 00:00:00", "FFD8FFD9"));
    StartWithLibraries();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeNewer);
    EXPECT_EQ(Sql(own(), "SELECT l.path, length(b.Picture) FROM PictureLib1 l JOIN PicBlob1 b USING (Counter);"),
              "c.jpg|4");
    // The join above would hide a picture row that has no blob, so the rows of PictureLib1 are
    // counted on their own as well.
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM PictureLib1;"), "1");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].text.find("left out because their stored picture is missing or too large: 2"),
              std::string::npos)
        << calls()[0].text;
}

TEST_F(PictureImport, APictureLargerThanTheLimitIsLeftOutBeforeItsBytesAreRead)
{
    MakeMainFile(own(), 30);
    // Both rows state a size of 1, so the limit has to be held against the bytes really stored.
    // With a limit of 4, the picture of 4 bytes still passes and the one of 5 does not.
    MakeMainFile(source(), 31,
                 Picture(1, 1, "Rosa canina", 1, "small.jpg", "", "2024-06-01 00:00:00", "01020304") +
                     Picture(1, 2, "Rosa canina", 1, "large.jpg", "", "2024-06-01 00:00:00", "0102030405"));
    StartWithLibraries();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ImportedPictureByteLimit = 4;
    Import(ImportModeNewer);
    // The limit is global to the program. It is put back before the checks, because a failing
    // ASSERT would leave the test and let later tests run with a limit of 4.
    ImportedPictureByteLimit = MaxImportedPictureBytes;
    EXPECT_EQ(Sql(own(), "SELECT path, hex(Picture) FROM PictureLib1 JOIN PicBlob1 USING (Counter);"),
              "small.jpg|01020304");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].text.find("too large: 1"), std::string::npos) << calls()[0].text;
}

TEST_F(PictureImport, AJournalRowDeletesThePictureItNamesOrTheOnlyOneThatMatches)
{
    const char* when = "2024-01-01 00:00:00";
    // Picture() gives these rows Upd 31, so the journal rows below carry 31 too. Otherwise none of
    // them would match.
    MakeMainFile(own(), 30,
                 Picture(1, 1, "Rosa canina", 4, "a.jpg", "", when, "01020304") +
                     Picture(1, 2, "Rosa canina", 4, "b.jpg", "", when, "01020304") +
                     Picture(1, 3, "Malus domestica", 4, "c.jpg", "", when, "01020304") +
                     Picture(1, 4, "Pyrus communis", 4, "d.jpg", "", when, "01020304") +
                     Picture(1, 5, "Pyrus communis", 4, "e.jpg", "", when, "01020304") +
                     Picture(3, 1, "Malus domestica", 4, "/srv/c.jpg", "", when, ""));
    // Counter 1 names a.jpg, which goes although b.jpg agrees in all else. Counter 77 does not
    // exist here, but only one Malus domestica matches in library 1, so picture 3 goes. The row
    // without a counter fits pictures 4 and 5 alike, so neither is deleted. The library 3 row is a
    // second off and matches nothing.
    MakeMainFile(source(), 31,
                 "INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) VALUES "
                 "(1,1,'Rosa canina',31,'2024-01-01 00:00:00','2024-02-01 00:00:00'),"
                 "(77,1,'Malus domestica',31,'2024-01-01 00:00:00','2024-02-01 00:00:00'),"
                 "(null,1,'Pyrus communis',31,'2024-01-01 00:00:00','2024-02-01 00:00:00'),"
                 "(9,3,'Malus domestica',31,'2024-01-01 00:00:01','2024-02-01 00:00:00');");
    StartWithLibraries();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeNewer, 1);
    EXPECT_EQ(Sql(own(), "SELECT Counter FROM PictureLib1 ORDER BY Counter;"), "2\n4\n5");
    // The bytes must go together with the picture row, or the blob table would keep orphans.
    EXPECT_EQ(Sql(own(), "SELECT Counter FROM PicBlob1 ORDER BY Counter;"), "2\n4\n5");
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM PictureLib3;"), "1");
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 0   Records deleted = 2");
    ASSERT_EQ(calls().size(), 1u);
    // Only the ambiguous Pyrus communis row is reported. The library 3 row that matched nothing is
    // not part of this number.
    EXPECT_NE(calls()[0].text.find("name no single picture: 1"), std::string::npos) << calls()[0].text;
}

TEST_F(PictureImport, ASourceWithoutPictureJournalIsToldOnceForTheThreeLibraries)
{
    MakeMainFile(own(), 30);
    MakeMainFile(source(), 31, "DROP TABLE Pic_Deletes;");
    StartWithLibraries();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    // Deletions are switched on, so each of the three libraries would need the journal. The
    // missing table must still be told only once.
    Import(ImportModeNewer, 1);
    EXPECT_EQ(calls().size(), 1u);
    // With deletions switched on the deleted part is shown even when it is 0.
    EXPECT_EQ(runtime::GetControlText(ControlImportResultText), "Records imported = 0   Records deleted = 0");
}

TEST_F(PictureImport, ALibraryFileChosenBesideTheSourceIsImportedAndKeepsItsStamp)
{
    MakeMainFile(own(), 30);
    MakeMainFile(source(), 31);
    const std::string library = folder().file("PicLib1.gvb2");
    Exec(library, PictureLibraryTableStatements(1) +
                      Picture(1, 4, "Rosa canina", 2, "beside.jpg", "", "2024-06-01 00:00:00", "FFD9"));
    // The stamp goes on after the tables and the row have been written, and `stamp` then holds the
    // head that must be found unchanged after the import.
    StampDatabaseHeader(library, DatabaseKindLibrary1);
    const std::string stamp = HeadBytes(library);
    StartWithLibraries();
    // The row of library 1 is ticked and filled in after the program has started, so Import finds
    // it set beside the main source, which has no pictures itself.
    runtime::SetControlState(ControlImportLib1Check, 1);
    runtime::SetControlText(ControlImportLib1Path, library);
    Import(ImportModeNewer);
    EXPECT_EQ(Sql(own(), "SELECT path, hex(Picture) FROM PictureLib1 JOIN PicBlob1 USING (Counter);"), "beside.jpg|FFD9");
    EXPECT_EQ(HeadBytes(library), stamp);
    EXPECT_EQ(runtime::GetControlText(ControlImportStatusText), "Source records read = 1");
    EXPECT_EQ(LibraryPictureCounts[1], 1);
}

TEST_F(PictureImport, ALibraryRowNamingTheOpenMainFileIsWarnedAndSkipped)
{
    MakeMainFile(own(), 30);
    MakeMainFile(source(), 31);
    StartWithLibraries();
    runtime::SetControlState(ControlImportLib1Check, 1);
    // The extra "/./" spells the path of the open main file differently, so comparing the two
    // paths as plain text would not notice that they are the same file.
    runtime::SetControlText(ControlImportLib1Path, folder().path() + "/./" + "own.gvb2");
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeNewer);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].text.find("Picture Library 1 - source file is same as the currently open library"),
              std::string::npos)
        << calls()[0].text;
    // The refused row is unticked and its path box disabled, while the rest of the import goes on.
    EXPECT_EQ(runtime::GetControlState(ControlImportLib1Check), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportLib1Path), 0);
    // The own file was never stamped here, so a stamp at its head would mean that the import had
    // handled it as a source.
    EXPECT_EQ(HeadBytes(own()).find("Florivane2"), std::string::npos);
}

TEST_F(PictureImport, APictureLibraryFileAsSourceImportsIntoTheOwnLibraryOfItsNumberAndKeepsItsStamp)
{
    MakeMainFile(own(), 30);
    const std::string library = folder().file("PicLib2.gvb2");
    // The file holds the two tables of library 2 and nothing else, so the import has to manage
    // without any plant or reference table.
    Exec(library, "CREATE TABLE PictureLib2 (Counter INTEGER PRIMARY KEY NOT NULL, Name TEXT, picwidth INTEGER, "
                  "picheight INTEGER, filesize INTEGER, path TEXT, Caption TEXT, Photo TEXT, PicNote TEXT, "
                  "Upd INTEGER, [When] DATETIME); CREATE TABLE PicBlob2 (Counter INTEGER PRIMARY KEY, Picture BLOB);" +
                      Picture(2, 3, "Malus domestica", 2, "apple.png", "", "2024-06-01 00:00:00", "8950"));
    StampDatabaseHeader(library, DatabaseKindLibrary2);
    const std::string stamp = HeadBytes(library);
    StartWithLibraries();
    // The third argument names the library file as the source in place of the usual one.
    Import(ImportModeNewer, 0, library);
    EXPECT_EQ(Sql(own(), "SELECT Name, hex(Picture) FROM PictureLib2 JOIN PicBlob2 USING (Counter);"),
              "Malus domestica|8950");
    EXPECT_EQ(HeadBytes(library), stamp);
    // Makes the comparison before it meaningful: two equal heads without a stamp would pass as
    // well.
    EXPECT_NE(stamp.find("Florivane2 lib2"), std::string::npos) << stamp;
    EXPECT_EQ(runtime::GetControlText(ControlImportStatusText), "Source records read = 1");
}

}  // namespace
}  // namespace importtest
