// The import window: its start state, the recognition of the chosen source with its stamp put
// back, the refusal of the program's own files however their path is spelt, the refusal while a
// record is edited, and every stamp back after each early end of an import.
#include "mainwindow/record_edit_mode.h"
#include "import_fixture.h"

#include "database/kind_stamp.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_rules.h"
#include "exchange/import_window.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/commands.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace importtest {
namespace {

// Each test writes small database files into the fixture's folder, queues answers for the
// requesters, starts the program and then works the window through Choose or Import. Answers have
// to be queued before the action that asks for them, because the requesters take them from the
// script. The outcome is read from three places: the controls, the recorded requester calls and
// the bytes of the files. Header bytes taken after stamping and before the program starts are the
// reference for whether a stamp came back.
constexpr int kFirstDisabled[] = {ControlImportAssociatedLabel, ControlImportLib1Check, ControlImportLib2Check,
                                  ControlImportLib3Check,       ControlImportDeletes,   ControlImportLib1Path,
                                  ControlImportLib2Path,        ControlImportLib3Path,  ControlImportLib1Change,
                                  ControlImportLib2Change,      ControlImportLib3Change, ControlImportNow};

class ImportWindow : public ImportTest {
protected:
    // Chooses `path` with the Browse button; a message it shows is answered OK when `told` is set.
    void Choose(const std::string& path, int told = 0)
    {
        // The path is queued ahead of the OK because the file requester is asked first and a
        // message about the chosen file can only follow it.
        runtime::ScriptRequesterAnswer(path);
        if (told)
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ChooseImportSourceFile();
    }
};

TEST_F(ImportWindow, OpensWithOnlyTheSourceChoiceUsableAndTheProtectingModeChosen)
{
    MakeMainFile(own(), 30);
    StartProgram();
    // The control number is printed on failure, since the loop line alone would not tell which
    // control was enabled.
    for (int control : kFirstDisabled)
        EXPECT_EQ(runtime::IsControlEnabled(control), 0) << control;
    EXPECT_EQ(runtime::IsControlHidden(ControlImportProgress), 1);
    EXPECT_EQ(runtime::GetControlState(ControlImportUserModProtect), 1);
    EXPECT_EQ(ChosenImportMode(), ImportModeProtectUser);
    // The main window is locked while the import window is open; the check after closing shows
    // that closing unlocks it again.
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(runtime::WindowInnerWidth(WindowImportData), 800);
    EXPECT_EQ(runtime::WindowInnerHeight(WindowImportData), 520);
    CloseImportDatabaseWindow();
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
}

TEST_F(ImportWindow, AStampedMainSourceOffersItsExistingLibrariesAndGetsItsStampBack)
{
    MakeMainFile(own(), 30);
    const std::string library = folder().file("lib1.gvb2");
    // These bytes are no database, yet the library's box is expected to be ticked below, so
    // choosing a source does not depend on the library's content.
    testsupport::WriteBytes(library, "not empty");
    // DB1 and DB2 of the Control table supply the paths of the library rows. DB1 names an existing
    // file and DB2 one that is never created, which gives one usable row and one unusable row.
    MakeMainFile(source(), 31, "UPDATE Control SET DB1='" + library + "', DB2='" + folder().file("missing.gvb2") + "';");
    StampDatabaseHeader(source(), DatabaseKindMain);
    // Taken after stamping, so the comparison after Choose fails both when the stamp is left off
    // and when a different one is written.
    const std::string stamp = HeadBytes(source());
    StartProgram();
    Choose(source());
    EXPECT_EQ(HeadBytes(source()), stamp);
    EXPECT_EQ(runtime::GetControlText(ControlImportSourcePath), source());
    EXPECT_EQ(runtime::GetControlState(ControlImportLib1Check), 1);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportLib1Change), 1);
    // The path of a missing library is still displayed; only its check box stays disabled.
    EXPECT_EQ(runtime::GetControlText(ControlImportLib2Path), folder().file("missing.gvb2"));
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportLib2Check), 0);
    // Deletions are offered but not preselected: the box is enabled and unticked.
    EXPECT_EQ(runtime::GetControlState(ControlImportDeletes), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportDeletes), 1);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportNow), 1);
}

TEST_F(ImportWindow, APlainFileWithAControlTableIsOfferedAndNotStamped)
{
    MakeMainFile(own(), 30);
    MakeMainFile(source(), 31);
    // No stamp is set here, so equal bytes after Choose mean that recognising the file did not add
    // one.
    const std::string before = HeadBytes(source());
    StartProgram();
    Choose(source());
    EXPECT_EQ(HeadBytes(source()), before);
    // Guards the comparison above: it shows that the header was the plain SQLite one to begin
    // with, not a stamped one that happened to stay equal.
    EXPECT_NE(before.find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportDeletes), 1);
}

TEST_F(ImportWindow, AStampedLibraryFileIsRecognisedWithoutDeletionsOrLibraryRows)
{
    MakeMainFile(own(), 30);
    // The file has a picture table but no Control table, so there are no library paths to read
    // from it and no deletions to offer, while the import itself stays possible.
    Exec(source(), "CREATE TABLE PictureLib1 (Counter INTEGER PRIMARY KEY);");
    StampDatabaseHeader(source(), DatabaseKindLibrary1);
    const std::string stamp = HeadBytes(source());
    StartProgram();
    Choose(source());
    EXPECT_EQ(HeadBytes(source()), stamp);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportDeletes), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportLib1Check), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportNow), 1);
}

TEST_F(ImportWindow, AFileOfAnotherKindIsToldAndTheImportButtonStaysAsItWas)
{
    MakeMainFile(own(), 30);
    testsupport::WriteBytes(source(), "plain text, no database at all");
    StartProgram();
    Choose(source(), 1);
    // Call 0 is the file requester and call 1 the message. ASSERT is needed because the next line
    // indexes calls()[1].
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_NE(calls()[1].text.find("does not appear to be in Florivane format"), std::string::npos);
    // The button was disabled when the window opened, and a refused file leaves it that way.
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportNow), 0);
    EXPECT_EQ(testsupport::ReadBytes(source()), "plain text, no database at all");
}

TEST_F(ImportWindow, TheOpenMainFileIsRefusedHoweverItsPathIsSpelt)
{
    // The single plant makes the final count meaningful: it stays 1 if nothing was imported from
    // the file into itself.
    MakeMainFile(own(), 30, PlantRow("Acer palmatum", 30, "2024-01-01 00:00:00", "own"));
    const std::string link = folder().file("link.gvb2");
    std::filesystem::create_symlink(own(), link);
    // The path resolves only if the directory sub exists, because the system walks through it
    // before going back up; it is created on the next line.
    const std::string spelt = folder().path() + "/./sub/../own.gvb2";
    std::filesystem::create_directory(folder().file("sub"));
    StartProgram();
    for (const std::string& path : {link, spelt}) {
        Choose(path, 1);
        EXPECT_EQ(runtime::GetControlText(ControlImportSourcePath), "") << path;
    }
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    // Hands the path to the import without the Browse button, so the refusal is checked at the
    // import as well as at the choice.
    Import(ImportModeAll, 1, spelt);
    // Each of the two Choose calls records a file requester and a message, as calls 0 to 3, and
    // the import adds one message as call 4. The refusals are therefore at 1, 3 and 4.
    ASSERT_EQ(calls().size(), 5u);
    for (std::size_t i : {1u, 3u, 4u})
        EXPECT_NE(calls()[i].text.find("Cannot import from myself"), std::string::npos) << i;
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master;"), "1");
    // A refused import must not leave a stamp on the database the program has open.
    EXPECT_EQ(HeadBytes(own()).find("Florivane2"), std::string::npos);
}

TEST_F(ImportWindow, AnImportIsRefusedWhileARecordIsEdited)
{
    MakeMainFile(own(), 30);
    MakeMainFile(source(), 31, PlantRow("Betula pendula", 31, "2024-06-01 00:00:00", "new"));
    StartProgram();
    // Edit mode has to be entered after the program starts and before the import, which is refused
    // with one message and leaves the plant table empty.
    EnterEditMode(EditModeEditingPlant);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeAll);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].text.find("being changed"), std::string::npos) << calls()[0].text;
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master;"), "0");
    // Ends the edit mode the test began, so that it is not still on when the fixture shuts down.
    LeaveEditMode();
}

// An import that ends early, with the messages it shows.
struct EarlyEnd {
    const char* name;
    std::string sourceSql;
    // Used twice: as the number of Cancel answers queued and as the number of requester calls
    // expected.
    int messages;
};

TEST_F(ImportWindow, EveryStampIsBackAfterEachEarlyEnd)
{
    // Each row changes the source so that the import stops at a different point. The first raises
    // the source's DBRelease to 31 against the 30 of the own file, the next two remove columns or
    // tables, and the last reaches a question that is cancelled.
    const EarlyEnd ends[] = {
        {"the release conflict stops the lookup step",
         "UPDATE Control SET DBRelease=31; INSERT INTO Plant_Family (FamilyID,Family,[When],Upd) VALUES "
         "(1,'Rosaceae','2024-06-01 00:00:00',31);",
         1},
        {"a plant table without its columns", "DROP TABLE Plant_Master; CREATE TABLE Plant_Master (Name TEXT);", 1},
        {"neither plants nor pictures", "DROP TABLE Plant_Master; DROP TABLE PictureLib1; DROP TABLE PictureLib2; "
                                        "DROP TABLE PictureLib3; DROP TABLE PicBlob1; DROP TABLE PicBlob2;",
         1},
        {"Cancel in the question", PlantRow("Acer palmatum", 31, "2024-06-01 00:00:00", "release"), 2},
    };
    for (const EarlyEnd& end : ends) {
        // The rounds share the same file names, so the files of the previous round must go before
        // new ones are made.
        std::remove(own().c_str());
        std::remove(source().c_str());
        const std::string library = folder().file("beside.gvb2");
        std::remove(library.c_str());
        // The own plant is described as "own" while the last case brings the same plant as
        // "release", so the description read at the end shows whether anything was overwritten.
        MakeMainFile(own(), 30,
                     "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd) VALUES (1,'Roses','2024-01-01 00:00:00',9999);" +
                         PlantRow("Acer palmatum", 9999, "2024-01-01 00:00:00", "own"));
        MakeMainFile(source(), 20, end.sourceSql);
        MakeMainFile(library, 20);
        StampDatabaseHeader(source(), DatabaseKindMain);
        StampDatabaseHeader(library, DatabaseKindLibrary1);
        const std::string sourceStamp = HeadBytes(source()), libraryStamp = HeadBytes(library);
        StartProgram();
        // The source is not chosen with Browse here, so the library row is filled in by hand;
        // otherwise the library's stamp would not be put to the test.
        runtime::SetControlState(ControlImportLib1Check, 1);
        runtime::SetControlText(ControlImportLib1Path, library);
        for (int i = 0; i < end.messages; ++i)
            runtime::ScriptRequesterAnswer(runtime::MessageResultCancel);
        Import(ImportModeAskUser);
        EXPECT_EQ(calls().size(), static_cast<std::size_t>(end.messages)) << end.name;
        EXPECT_EQ(HeadBytes(source()), sourceStamp) << end.name;
        EXPECT_EQ(HeadBytes(library), libraryStamp) << end.name;
        EXPECT_EQ(Sql(own(), "SELECT description FROM Plant_Master;"), "own") << end.name;
        // Called by hand so the next round can start the program afresh. GoogleTest calls it once
        // more after the test body, so TearDown must bear being run twice in a row.
        TearDown();
    }
}

// The bytes and modification time of the file at `path`, as sha256sum and stat show them.
std::string FileState(const std::string& path)
{
    // Feeding the file through standard input keeps its name out of the sha256sum output. Equal
    // results before and after mean that neither content nor modification time changed, which also
    // catches a write that was later undone.
    return testsupport::RunCommand("sha256sum < " + testsupport::ShellQuote(path) + "; stat -c %y " +
                                   testsupport::ShellQuote(path));
}

TEST_F(ImportWindow, AReadOnlySourceAndLibraryFileAreRecognisedAndImportedWithoutBeingWritten)
{
    MakeMainFile(own(), 30);
    const std::string library = folder().file("lib1.gvb2");
    MakeMainFile(library, 31,
                 "INSERT INTO PictureLib1 (Counter,Name,picwidth,picheight,filesize,path,Upd,[When]) VALUES "
                 "(1,'Acer palmatum',2,2,79,'a.png',31,'2024-06-01 00:00:00');"
                 "INSERT INTO PicBlob1 VALUES (1, x'89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a73000000164944415408d763fccfc0c0c0c0c0c4c0c0c0c0c000000d1d01032be9a6c80000000049454e44ae426082');");
    MakeMainFile(source(), 31,
                 "UPDATE Control SET DB1='" + library + "';" +
                     PlantRow("Acer palmatum", 31, "2024-06-01 00:00:00", "release"));
    StampDatabaseHeader(source(), DatabaseKindMain);
    StampDatabaseHeader(library, DatabaseKindLibrary1);
    // Write permission is removed only after both files are stamped, since stamping writes to
    // them. Permissions do not stop a root user, so the FileState comparisons at the end are what
    // prove that nothing was written.
    for (const std::string& file : {source(), library})
        ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const std::string sourceBefore = FileState(source()), libraryBefore = FileState(library);
    StartProgram();
    Choose(source());
    ASSERT_EQ(runtime::GetControlState(ControlImportLib1Check), 1);
    Import(ImportModeNewer);
    // The one call is the file requester from Choose, so the import of the read-only files showed
    // no message.
    ASSERT_EQ(calls().size(), 1u) << calls().back().text;
    EXPECT_EQ(calls()[0].kind, "open");
    EXPECT_EQ(Sql(own(), "SELECT Name, description FROM Plant_Master;"), "Acer palmatum|release");
    // hex() prints capital letters, hence the different case from the literal inserted into the
    // library.
    EXPECT_EQ(Sql(own(), "SELECT Name, hex(Picture) FROM PictureLib1 JOIN PicBlob1 USING (Counter);"),
              "Acer palmatum|89504E470D0A1A0A0000000D4948445200000002000000020802000000FDD49A73000000164944415408D763FCCFC0C0C0C0C0C4C0C0C0C0C000000D1D01032BE9A6C80000000049454E44AE426082");
    EXPECT_EQ(FileState(source()), sourceBefore);
    EXPECT_EQ(FileState(library), libraryBefore);
}

}  // namespace
}  // namespace importtest
