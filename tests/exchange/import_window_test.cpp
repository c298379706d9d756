// The import window: its start state, the recognition of the chosen source with its stamp put
// back, the refusal of the program's own files however their path is spelt, the refusal while a
// record is edited, and every stamp back after each early end of an import.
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
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace importtest {
namespace {

constexpr int kFirstDisabled[] = {ControlImportAssociatedLabel, ControlImportLib1Check, ControlImportLib2Check,
                                  ControlImportLib3Check,       ControlImportDeletes,   ControlImportLib1Path,
                                  ControlImportLib2Path,        ControlImportLib3Path,  ControlImportLib1Change,
                                  ControlImportLib2Change,      ControlImportLib3Change, ControlImportNow};

class ImportWindow : public ImportTest {
protected:
    // Chooses `path` with the Browse button; a message it shows is answered OK when `told` is set.
    void Choose(const std::string& path, int told = 0)
    {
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
    for (int control : kFirstDisabled)
        EXPECT_EQ(runtime::IsControlEnabled(control), 0) << control;
    EXPECT_EQ(runtime::IsControlHidden(ControlImportProgress), 1);
    EXPECT_EQ(runtime::GetControlState(ControlImportUserModProtect), 1);
    EXPECT_EQ(ChosenImportMode(), ImportModeProtectUser);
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
    testsupport::WriteBytes(library, "not empty");
    MakeMainFile(source(), 31, "UPDATE Control SET DB1='" + library + "', DB2='" + folder().file("missing.gvb2") + "';");
    StampDatabaseHeader(source(), DatabaseKindMain);
    const std::string stamp = HeadBytes(source());
    StartProgram();
    Choose(source());
    EXPECT_EQ(HeadBytes(source()), stamp);
    EXPECT_EQ(runtime::GetControlText(ControlImportSourcePath), source());
    EXPECT_EQ(runtime::GetControlState(ControlImportLib1Check), 1);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportLib1Change), 1);
    EXPECT_EQ(runtime::GetControlText(ControlImportLib2Path), folder().file("missing.gvb2"));
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportLib2Check), 0);
    EXPECT_EQ(runtime::GetControlState(ControlImportDeletes), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportDeletes), 1);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportNow), 1);
}

TEST_F(ImportWindow, APlainFileWithAControlTableIsOfferedAndNotStamped)
{
    MakeMainFile(own(), 30);
    MakeMainFile(source(), 31);
    const std::string before = HeadBytes(source());
    StartProgram();
    Choose(source());
    EXPECT_EQ(HeadBytes(source()), before);
    EXPECT_NE(before.find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportDeletes), 1);
}

TEST_F(ImportWindow, AStampedLibraryFileIsRecognisedWithoutDeletionsOrLibraryRows)
{
    MakeMainFile(own(), 30);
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
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_NE(calls()[1].text.find("does not appear to be in Florivane format"), std::string::npos);
    EXPECT_EQ(runtime::IsControlEnabled(ControlImportNow), 0);
    EXPECT_EQ(testsupport::ReadBytes(source()), "plain text, no database at all");
}

TEST_F(ImportWindow, TheOpenMainFileIsRefusedHoweverItsPathIsSpelt)
{
    MakeMainFile(own(), 30, PlantRow("Acer palmatum", 30, "2024-01-01 00:00:00", "own"));
    const std::string link = folder().file("link.gvb2");
    std::filesystem::create_symlink(own(), link);
    const std::string spelt = folder().path() + "/./sub/../own.gvb2";
    std::filesystem::create_directory(folder().file("sub"));
    StartProgram();
    for (const std::string& path : {link, spelt}) {
        Choose(path, 1);
        EXPECT_EQ(runtime::GetControlText(ControlImportSourcePath), "") << path;
    }
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeAll, 1, spelt);
    ASSERT_EQ(calls().size(), 5u);
    for (std::size_t i : {1u, 3u, 4u})
        EXPECT_NE(calls()[i].text.find("Cannot import from myself"), std::string::npos) << i;
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master;"), "1");
    EXPECT_EQ(HeadBytes(own()).find("Florivane2"), std::string::npos);
}

TEST_F(ImportWindow, AnImportIsRefusedWhileARecordIsEdited)
{
    MakeMainFile(own(), 30);
    MakeMainFile(source(), 31, PlantRow("Betula pendula", 31, "2024-06-01 00:00:00", "new"));
    StartProgram();
    runtime::SetControlImage(ControlButtonDelete, ImageFaceSave);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Import(ImportModeAll);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NE(calls()[0].text.find("being changed"), std::string::npos) << calls()[0].text;
    EXPECT_EQ(Sql(own(), "SELECT count(*) FROM Plant_Master;"), "0");
    runtime::SetControlImage(ControlButtonDelete, ImageFaceDelete);
}

// An import that ends early, with the messages it shows.
struct EarlyEnd {
    const char* name;
    std::string sourceSql;
    int messages;
};

TEST_F(ImportWindow, EveryStampIsBackAfterEachEarlyEnd)
{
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
        std::remove(own().c_str());
        std::remove(source().c_str());
        const std::string library = folder().file("beside.gvb2");
        std::remove(library.c_str());
        MakeMainFile(own(), 30,
                     "INSERT INTO Plant_Family (FamilyID,Family,[When],Upd) VALUES (1,'Roses','2024-01-01 00:00:00',9999);" +
                         PlantRow("Acer palmatum", 9999, "2024-01-01 00:00:00", "own"));
        MakeMainFile(source(), 20, end.sourceSql);
        MakeMainFile(library, 20);
        StampDatabaseHeader(source(), DatabaseKindMain);
        StampDatabaseHeader(library, DatabaseKindLibrary1);
        const std::string sourceStamp = HeadBytes(source()), libraryStamp = HeadBytes(library);
        StartProgram();
        runtime::SetControlState(ControlImportLib1Check, 1);
        runtime::SetControlText(ControlImportLib1Path, library);
        for (int i = 0; i < end.messages; ++i)
            runtime::ScriptRequesterAnswer(runtime::MessageResultCancel);
        Import(ImportModeAskUser);
        EXPECT_EQ(calls().size(), static_cast<std::size_t>(end.messages)) << end.name;
        EXPECT_EQ(HeadBytes(source()), sourceStamp) << end.name;
        EXPECT_EQ(HeadBytes(library), libraryStamp) << end.name;
        EXPECT_EQ(Sql(own(), "SELECT description FROM Plant_Master;"), "own") << end.name;
        TearDown();
    }
}

}  // namespace
}  // namespace importtest
