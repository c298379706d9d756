// Adding, editing, replacing and moving pictures, checked in the database file with the sqlite3
// command line and the picture bytes with cmp: the rows of PictureLibN, PicBlobN and Pic_Deletes,
// the file written for the link library, and saves that are refused or fail leaving the file as
// it was.
#include "picture_maint_fixture.h"

#include "frame/language_table.h"
#include "pictures/picture_save.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "pictures/thumbnail_strip.h"
#include "runtime/images.h"
#include "support/file_bytes.h"

namespace picturemainttest {
namespace {

using runtime::ScriptRequesterAnswer;

// Adds helpers that compare the whole database before and after a save. A text dump covers every
// table, so a refused save that left anything behind, in whichever table, makes the two dumps
// differ.
class PictureRecordSaves : public PictureMaintenanceTest {
protected:
    // The whole content of the open copy as the sqlite3 command line dumps it.
    static std::string Dump() { return Sql(".dump"); }

    // The journal rows: Counter, library, name, Upd and original date, one a line.
    static std::string Journal()
    {
        // The fixed order lets a test compare several journal rows as one string.
        return Sql("SELECT Counter, LibNum, Name, Upd, orig_when FROM Pic_Deletes ORDER BY pkrowid;");
    }

    // Opens the view and starts editing its first picture.
    static void EditFirstPicture()
    {
        Command(MenuMaintainPictures);
        Command(MenuEdit);
        // A failing ASSERT returns only from this helper, which therefore has to return void; the
        // calling test carries on.
        ASSERT_EQ(PictureForm.PictureMode, PictureModeEditing);
    }

    // The text of the last requester asked.
    std::string LastAsked() const { return requesters_->calls().back().text; }
};

// An add begun from a plant's page takes the plant's name from there and, once saved, goes back to
// the view it came from with the thumbnails already refreshed.
TEST_F(PictureRecordSaves, AddingFromThePlantPageStoresTheFileAndReturnsThere)
{
    ShowPlantFromAllRecords(kPlant);
    ASSERT_EQ(SessionState.CurrentPlantName, kPlant);
    // Kept before the add opens the picture view, to compare with the view after the save.
    const std::int64_t startView = SessionState.CurrentView;
    const std::string photo = MakePicture("bark.jpg", "-size 320x240 plasma:fractal");
    ScriptRequesterAnswer(photo);
    Command(MenuAddPicture);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeAdding);
    EXPECT_EQ(SessionState.CurrentView, ViewPictureMaintenance);
    EXPECT_EQ(Text(ControlPicMaintName), kPlant);
    EXPECT_EQ(requesters_->calls().back().kind, "open");
    Type(ControlPicMaintCaption, "Peeling bark");
    Type(ControlPicMaintPhoto, "A. Gardener");
    Command(MenuSave);

    EXPECT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(SessionState.CurrentView, startView);
    const std::string size = std::to_string(std::filesystem::file_size(photo));
    // The sqlite3 command line prints NULL and empty text alike, so typeof is needed to show that
    // the untouched note is stored as empty text.
    EXPECT_EQ(Sql("SELECT Name, Caption, Photo, typeof(PicNote), picwidth, picheight, filesize, path, Upd FROM PictureLib1;"),
              kPlant + "|Peeling bark|A. Gardener|text|320|240|" + size + "|" + photo + "|9999");
    const std::int64_t counter = std::stoll(Sql("SELECT Counter FROM PictureLib1;"));
    // The stored bytes are the file's own, not a picture encoded again.
    EXPECT_TRUE(BlobEqualsFile(1, counter, photo));
    EXPECT_EQ(PictureState.LastThumbnail, 0);
    // The strip has to hold the new picture without a further refresh by the test.
    EXPECT_EQ(Thumbnails[0].Counter, counter);
}

TEST_F(PictureRecordSaves, AddingTakesThePictureOnTheClipboardWithoutAskingForAFile)
{
    const std::string source = MakePicture("clip.png", "-size 64x48 gradient:yellow-green");
    // The image number serves here only to carry the file's picture to the clipboard.
    ASSERT_EQ(runtime::LoadImage(ImageEditedPicture, source), 1);
    runtime::SetClipboardImage(ImageEditedPicture);
    Command(MenuMaintainPictures);
    Type(ControlPicMaintName, kPlant);
    Command(MenuAddNewPicture);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeAdding);
    EXPECT_TRUE(requesters_->calls().empty());
    // The clipboard picture is first written to a temporary file. Its path is copied now, because
    // it is needed after the save to check that the file is gone.
    const std::string temp = PictureForm.PictureFile;
    ASSERT_TRUE(std::filesystem::exists(temp));
    Command(MenuSaveRecord);

    ASSERT_EQ(PictureForm.PictureMode, PictureModeViewing);
    // The final 1 is the result of the comparison: filesize has to equal the real length of the
    // blob.
    EXPECT_EQ(Sql("SELECT Name, picwidth, picheight, filesize = (SELECT length(Picture) FROM PicBlob1) FROM PictureLib1;"),
              kPlant + "|64|48|1");
    // FFD8 is the start of a JPEG file, so the clipboard picture is stored as JPEG although it
    // came from a PNG.
    EXPECT_EQ(Sql("SELECT hex(substr(Picture, 1, 2)) FROM PicBlob1;"), "FFD8");
    EXPECT_FALSE(std::filesystem::exists(temp));
}

// A move inserts a row in the new library, deletes the old row with its blob and records the
// deletion in Pic_Deletes.
TEST_F(PictureRecordSaves, MovingFromLibraryOneToTwoKeepsTheBytesAndJournalsTheOldRow)
{
    const std::string photo = MakePicture("p.jpg", "-size 200x100 plasma:fractal");
    const std::int64_t old = StorePicture(1, kPlant, photo, 200, 100, "caption");
    EditFirstPicture();
    // Clearing the caption checks that an emptied field is saved as empty text and not as NULL,
    // hence the "text||" in the expected row.
    Type(ControlPicMaintCaption, "");
    ChooseLibrary(2);
    EXPECT_EQ(Text(ControlPicMaintCaption), "") << "the option only chooses the target while editing";
    Command(MenuSave);

    ASSERT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(Sql("SELECT count(*) FROM PictureLib1; SELECT count(*) FROM PicBlob1;"), "0\n0");
    EXPECT_EQ(Sql("SELECT Name, typeof(Caption), Caption, picwidth, picheight, filesize, path, Upd FROM PictureLib2;"),
              kPlant + "|text||200|100|" + std::to_string(std::filesystem::file_size(photo)) + "|" + photo + "|9999");
    const std::int64_t moved = std::stoll(Sql("SELECT Counter FROM PictureLib2;"));
    EXPECT_TRUE(BlobEqualsFile(2, moved, photo));
    // The journal keeps the old row's values, its Upd of 1 and its original date, not the 9999
    // written to the new row.
    EXPECT_EQ(Journal(), std::to_string(old) + "|1|" + kPlant + "|1|2024-03-05 10:11:12");
    EXPECT_EQ(PictureForm.PictureLibrary, 2);
    // After the save the view follows the picture into library 2.
    EXPECT_EQ(Text(ControlPicMaintPosition), "1  /  1");
}

// The bytes have to survive both directions unchanged: from blob to linked file, and from that
// file back to a blob.
TEST_F(PictureRecordSaves, MovingToTheLinkLibraryWritesAFileAndBackStoresItsBytes)
{
    const std::string photo = MakePicture("p.jpg", "-size 200x100 plasma:fractal");
    const std::int64_t first = StorePicture(2, kPlant, photo, 200, 100);
    // Library 1 is switched off only while the view opens, and is made available again because the
    // second half of the test moves the picture there.
    PictureLibraryAvailable[1] = 0;  // the view opens on library 2
    EditFirstPicture();
    PictureLibraryAvailable[1] = 1;
    const std::string linked = scratch_ / "linked.jpg";
    // Two questions come in this order: the notice that the image is being moved, then the name of
    // the file to write.
    ScriptRequesterAnswer(runtime::MessageResultOk);
    ScriptRequesterAnswer(linked);
    ChooseLibrary(3);
    Command(MenuSave);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "MovingImage"));
    EXPECT_EQ(requesters_->calls()[1].kind, "save");
    // cmp prints nothing and succeeds only when the files are identical, so "same" appears only
    // for an exact copy.
    EXPECT_EQ(testsupport::RunCommand("cmp " + testsupport::ShellQuote(photo) + " " + testsupport::ShellQuote(linked) +
                                      " && echo same"),
              "same\n");
    EXPECT_EQ(Sql("SELECT count(*) FROM PictureLib2; SELECT count(*) FROM PicBlob2;"), "0\n0");
    EXPECT_EQ(Sql("SELECT Name, path, picwidth, Upd FROM PictureLib3;"), kPlant + "|" + linked + "|200|9999");
    const std::int64_t third = std::stoll(Sql("SELECT Counter FROM PictureLib3;"));

    // The view now shows the linked picture, so this edit begins on the row in library 3.
    Command(MenuEdit);
    ChooseLibrary(1);
    Command(MenuSave);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(Sql("SELECT count(*) FROM PictureLib3;"), "0");
    const std::int64_t stored = std::stoll(Sql("SELECT Counter FROM PictureLib1;"));
    EXPECT_TRUE(BlobEqualsFile(1, stored, linked));
    EXPECT_TRUE(std::filesystem::exists(linked)) << "the linked file stays";
    // Each move adds one journal row, oldest first: the row that left library 2, then the one that
    // left library 3.
    EXPECT_EQ(Sql("SELECT Counter || '/' || LibNum FROM Pic_Deletes ORDER BY pkrowid;"),
              std::to_string(first) + "/2\n" + std::to_string(third) + "/3");
}

// Without an output file the move cannot go on, so the edit stays open and the library option
// returns to where the picture still is.
TEST_F(PictureRecordSaves, CancellingTheFileForTheLinkLibrarySavesNothingAndPutsTheOptionBack)
{
    StorePicture(1, kPlant, MakePicture("p.jpg", "-size 80x60 plasma:fractal"), 80, 60);
    EditFirstPicture();
    const std::string before = Dump();
    // The three answers are OK to the move notice, an empty name, which is how a cancelled file
    // requester answers, and OK to the message that no file was chosen.
    ScriptRequesterAnswer(runtime::MessageResultOk);
    ScriptRequesterAnswer(std::string());
    ScriptRequesterAnswer(runtime::MessageResultOk);
    ChooseLibrary(3);
    Command(MenuSave);
    EXPECT_EQ(LastAsked(), LookupText("Msg", "NoOutputFile"));
    EXPECT_EQ(PictureForm.PictureMode, PictureModeEditing);
    EXPECT_EQ(PictureForm.PictureLibrary, 1);
    EXPECT_EQ(runtime::GetControlState(ControlPicMaintLibPrimary), 1);
    EXPECT_EQ(runtime::GetControlState(ControlPicMaintLibLink), 0);
    EXPECT_EQ(Dump(), before);
}

// A link needs a file on disk, and a pasted picture has none of its own, so the save asks where to
// write one.
TEST_F(PictureRecordSaves, APastedPictureSavedIntoTheLinkLibraryIsWrittenToAFileTheUserNames)
{
    ASSERT_NE(runtime::CreateImage(ImageEditedPicture, 90, 30), 0);
    runtime::SetClipboardImage(ImageEditedPicture);
    Command(MenuMaintainPictures);
    Type(ControlPicMaintName, kPlant);
    Command(MenuAddNewPicture);
    ChooseLibrary(3);
    const std::string output = scratch_ / "pasted.jpg";
    // Only the file name is queued: unlike a stored picture being moved, a new one raises no move
    // notice.
    ScriptRequesterAnswer(output);
    Command(MenuSave);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(requesters_->calls().back().kind, "save");
    // The recorded size has to be that of the file just written, not of some earlier temporary
    // copy.
    EXPECT_EQ(Sql("SELECT Name, path, picwidth, picheight, filesize FROM PictureLib3;"),
              kPlant + "|" + output + "|90|30|" + std::to_string(std::filesystem::file_size(output)));
    // identify adds no line end to its own format, so the text is compared without one.
    EXPECT_EQ(testsupport::RunCommand("identify -format '%m %wx%h' " + testsupport::ShellQuote(output)), "JPEG 90x30");
}

TEST_F(PictureRecordSaves, AFailedSaveIntoTheLinkLibraryRemovesTheFileItMadeButNoFileThatWasThere)
{
    // The trigger makes the insert fail inside SQLite with a known text. It is created before the
    // dumps are taken, so it appears in both and does not disturb the comparison.
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON PictureLib3 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const struct {
        const char* name;
        // 1 when the test puts a file at the output path before the save.
        int existed;
    } cases[] = {{"new.jpg", 0}, {"existing.jpg", 1}};
    for (const auto& c : cases) {
        const std::string output = scratch_ / c.name;
        if (c.existed)
            testsupport::WriteBytes(output, "the user's file");
        ASSERT_NE(runtime::CreateImage(ImageEditedPicture, 90, 30), 0);
        runtime::SetClipboardImage(ImageEditedPicture);
        Command(MenuMaintainPictures);
        Type(ControlPicMaintName, kPlant);
        Command(MenuAddNewPicture);
        ChooseLibrary(3);
        const std::string before = Dump();
        ScriptRequesterAnswer(output);
        // A name already in use raises one more question, whether to replace the file, and its
        // answer has to stand between the file name and the OK for the error.
        if (c.existed)
            ScriptRequesterAnswer(runtime::MessageResultYes);
        ScriptRequesterAnswer(runtime::MessageResultOk);
        Command(MenuSave);
        EXPECT_NE(LastAsked().find("refused"), std::string::npos) << c.name << ": " << LastAsked();
        EXPECT_EQ(PictureForm.PictureMode, PictureModeAdding) << c.name;
        EXPECT_EQ(Dump(), before) << c.name;
        // The new file is gone after the failure, while the one that was there before still
        // exists.
        EXPECT_EQ(std::filesystem::exists(output), c.existed == 1) << c.name;
        if (!c.existed)
            EXPECT_NE(Text(ControlPicMaintFilename), output) << c.name << ": the path field names no removed file";
        // The failed save leaves the add open. It has to end here, because the next pass's add
        // command would otherwise cancel it instead of starting a new one.
        EndAddPictureMode();
    }
}

// The first replacement is accepted and the second cancelled; the save has to use the first, not
// the original picture and not an empty choice.
TEST_F(PictureRecordSaves, CancellingAReplaceKeepsThePictureChosenBefore)
{
    StorePicture(1, kPlant, MakePicture("old.jpg", "-size 80x60 plasma:fractal"), 80, 60);
    EditFirstPicture();
    const std::string replacement = MakePicture("new.png", "-size 30x20 xc:orange");
    ScriptRequesterAnswer(replacement);
    Command(MenuReplacePicture);
    // An empty answer cancels the file requester.
    ScriptRequesterAnswer(std::string());
    Command(MenuReplacePicture);
    Command(MenuSave);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeViewing);
    const std::int64_t counter = std::stoll(Sql("SELECT Counter FROM PictureLib1;"));
    EXPECT_TRUE(BlobEqualsFile(1, counter, replacement));
    // Size and path have to change together with the blob: 30 x 20 from the replacement, not the
    // old 80 x 60.
    EXPECT_EQ(Sql("SELECT picwidth, picheight, path FROM PictureLib1;"), "30|20|" + replacement);
}

TEST_F(PictureRecordSaves, ThePlantNameIsTrimmedAndNormalised)
{
    StorePicture(1, kOtherPlant, MakePicture("p.jpg", "-size 40x30 xc:red"), 40, 30);
    EditFirstPicture();
    // The name has two leading spaces, a doubled space inside and a no-break space (C2 A0 in
    // UTF-8) at the end; all are reduced to the plain "Acer griseum".
    Type(ControlPicMaintName, "  Acer  griseum\xC2\xA0");
    Command(MenuSave);
    EXPECT_EQ(Sql("SELECT Name FROM PictureLib1;"), kPlant);
    // The field shows the cleaned name as well, so the form and the row agree after the save.
    EXPECT_EQ(Text(ControlPicMaintName), kPlant);
}

// The failure comes in the middle of a move, so this checks that the statements already carried
// out are undone too.
TEST_F(PictureRecordSaves, AFailingStatementLeavesTheFileAsItWasAndTheEditOpen)
{
    StorePicture(1, kPlant, MakePicture("p.jpg", "-size 40x30 xc:red"), 40, 30);
    // An update trigger fires only for an existing row, and library 2 starts empty, so the save
    // has already inserted there when this stops it. The dump comparison below would show that row
    // if it stayed.
    Sql("CREATE TRIGGER refuse BEFORE UPDATE ON PictureLib2 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EditFirstPicture();
    const std::string before = Dump();
    Type(ControlPicMaintCaption, "new caption");
    ChooseLibrary(2);
    ScriptRequesterAnswer(runtime::MessageResultOk);
    Command(MenuSave);
    EXPECT_EQ(LastAsked(), LookupText("Msg", "PicSaveError") + " DB Err: refused");
    EXPECT_EQ(PictureForm.PictureMode, PictureModeEditing);
    // The typed text is kept, so the user can try the save again without entering it anew.
    EXPECT_EQ(Text(ControlPicMaintCaption), "new caption");
    EXPECT_EQ(Dump(), before);
}

// The bytes are read when the picture is saved, not when it is chosen, so a file that changes in
// between has to be caught at that point.
TEST_F(PictureRecordSaves, APictureWhoseFileWasEmptiedIsNotSaved)
{
    Command(MenuMaintainPictures);
    const std::string photo = MakePicture("p.jpg", "-size 40x30 xc:red");
    ScriptRequesterAnswer(photo);
    Type(ControlPicMaintName, kPlant);
    Command(MenuAddNewPicture);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeAdding);
    // Emptied only after the add has begun; an empty file could not have been loaded as a picture
    // in the first place.
    std::filesystem::resize_file(photo, 0);
    ScriptRequesterAnswer(runtime::MessageResultOk);
    Command(MenuSave);
    EXPECT_EQ(LastAsked(), LookupText("Msg", "PicReadError"));
    EXPECT_EQ(PictureForm.PictureMode, PictureModeAdding);
    // Neither the row nor the blob may be left, since one without the other would be a broken
    // picture.
    EXPECT_EQ(Sql("SELECT count(*) FROM PictureLib1; SELECT count(*) FROM PicBlob1;"), "0\n0");
}

}  // namespace
}  // namespace picturemainttest
