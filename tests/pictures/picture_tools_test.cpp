// The picture tools: the details window, saving a stored picture to a file, the resize window
// and pasting a picture from the clipboard.
#include "picture_fixture.h"

#include "database/database_connections.h"
#include "frame/program_state.h"
#include "pictures/picture_details_window.h"
#include "pictures/picture_files.h"
#include "pictures/picture_resize_window.h"
#include "pictures/pictures_numbers.h"
#include "platform/files.h"
#include "platform/temp_files.h"
#include "runtime/clipboard.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"

namespace picturetest {
namespace {

using testsupport::RunCommand;
using testsupport::ShellQuote;

// The lines of a multi-line control's text.
std::vector<std::string> Lines(int control)
{
    // Splits at '\n' and takes one '\r' off the end of each piece, so "a\r\nb" and "a\nb" both
    // give {"a", "b"}. Empty text gives one empty line, and text ending in a line break gives an
    // extra empty line at the end; both count when a test checks the number of lines.
    std::vector<std::string> lines;
    std::string text = runtime::GetControlText(control);
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // The last line has no '\n' after it, so npos is passed as the length and substr takes the
        // rest of the text.
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        // The test for the end comes after the push, so a last line without a line break is kept.
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// Fills every column the window prints with a known value, opens the window through the clicked
// thumbnail and compares the two text controls line by line.
TEST_F(PicturesTest, DetailsShowTheRecordOfALinkedUserModifiedPicture)
{
    const std::string path = MakePicture("linked.png", "-size 300x200 gradient:red-blue");
    const std::int64_t counter = AddLinkedPicture(kPlant, path, 300, 200, "Winter bark");
    // Upd=9999 is what the release line must show as "User modified record"; the day 05 in [When]
    // must come out as 5, without its leading zero.
    database_->Sql("UPDATE PictureLib3 SET Photo='A. Gardener', PicNote='taken in March', Upd=9999, "
                   "[When]='2024-03-05 10:11:12' WHERE Counter=" + std::to_string(counter) + ";");
    ShowThumbnailsOf(kPlant);
    // An index into Thumbnails, not a record number; ShowThumbnailsOf has to fill that array
    // first.
    PictureState.ClickedThumbnail = 0;
    ShowPictureDetails(DetailsFromThumbnail);
    ASSERT_EQ(runtime::IsWindow(WindowPictureDetails), 1);
    // The window carries the Counter of its record as its data, which ties it to the row added
    // above.
    EXPECT_EQ(runtime::GetWindowData(WindowPictureDetails), counter);
    EXPECT_EQ(Lines(ControlPicDetailsRecord),
              (std::vector<std::string>{"Plant name :\tAcer griseum", "Image caption :\tWinter bark",
                                        "Photo by :\tA. Gardener", "Image note :\ttaken in March"}));
    const std::vector<std::string> file = Lines(ControlPicDetailsFile);
    // An ASSERT, because the lines below index up to file[7] and would read past the end of a
    // shorter vector.
    ASSERT_EQ(file.size(), 8u);
    EXPECT_EQ(file[0], "Picture Library :\t3 - Link (to external image files)");
    EXPECT_EQ(file[1], "Record ID :\t" + std::to_string(counter));
    EXPECT_EQ(file[2], "Width :\t300 pixels");
    // The size is taken from the thumbnail since the length of the generated PNG is not known
    // beforehand.
    EXPECT_EQ(file[4], "File size :\t" + std::to_string(Thumbnails[0].FileSize) + " bytes");
    // rfind with position 0 can match at the very start alone, so this is a "starts with" test;
    // the rest of the date's format is left open.
    EXPECT_EQ(file[5].rfind("Record date :\t5-", 0), 0u);
    EXPECT_EQ(file[6], "Release number :\tUser modified record");
    EXPECT_EQ(file[7], "Original file :\t" + path);
    // The window stays inside the desktop of 1280 x 1024.
    EXPECT_LE(runtime::WindowX(WindowPictureDetails), 1280 - 510);
    // A top of at most 1024 - 370 = 654 leaves 370 pixels down to the lower edge, just as a left
    // of at most 770 leaves 510 to the right edge.
    EXPECT_LE(runtime::WindowY(WindowPictureDetails), 1024 - 370);
}

// Gives each test one JPEG stored in library 1, already shown as thumbnail 0 and marked as
// clicked, so that SavePictureToFile(SaveFromThumbnail) has its source.
class SavingPictures : public PicturesTest {
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        picture_ = MakePicture("stored.jpg", "-size 200x150 plasma:fractal");
        // The filesize column is wrong: the file written holds the stored bytes all the same.
        AddStoredPicture(1, kPlant, picture_, 200, 150, 17);
        // The thumbnails are loaded after the picture is added; the tests take the record's
        // Counter from Thumbnails[0].
        ShowThumbnailsOf(kPlant);
        PictureState.ClickedThumbnail = 0;
    }
    // Path of the source file, kept so that a saved file can be compared with what was put into
    // the database.
    std::string picture_;
};

// Checks the saved file against the blob that sqlite3 itself writes out, so the comparison does
// not depend on the program's own reading of the database.
TEST_F(SavingPictures, ASavedPictureIsByteForByteTheStoredOne)
{
    const std::string out = scratch_ / "saved.jpg";
    // Answers are queued before the call, because the requester opens and is answered while
    // SavePictureToFile runs.
    runtime::ScriptRequesterAnswer(out);
    SavePictureToFile(SaveFromThumbnail);
    // A new file name needs the save requester and no further question.
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].kind, "save");
    EXPECT_EQ(requesters_->calls()[0].filter, "Pictures (*.jpg)|*.jpg");
    const std::string blob = scratch_ / "blob.jpg";
    database_->Sql("SELECT writefile(" + Quote(blob) + ", Picture) FROM PicBlob1 WHERE Counter=" +
                   std::to_string(Thumbnails[0].Counter) + ";");
    // cmp prints nothing and succeeds when the files are equal, so the output is exactly "same\n";
    // at a difference cmp prints its own message and the echo is skipped.
    EXPECT_EQ(RunCommand("cmp " + ShellQuote(out) + " " + ShellQuote(blob) + " && echo same"), "same\n");
}

// Three saves share one list of calls, so the indexes run on: 0 and 1 belong to the refused
// database file, 2 and 3 to the answer No, 4 and 5 to the answer Yes.
TEST_F(SavingPictures, TheProgramsOwnFilesAreRefusedAndAnExistingFileIsReplacedOnlyWhenAgreed)
{
    // The whole database file is read beforehand, so a refusal that still wrote something would
    // show up as a difference.
    const std::string before = testsupport::ReadBytes(database_->path());
    runtime::ScriptRequesterAnswer(database_->path());
    // Answers are used in the order they are queued: first the file name for the requester, then
    // the button for the message that follows.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    SavePictureToFile(SaveFromThumbnail);
    ASSERT_EQ(requesters_->calls().size(), 2u);
    EXPECT_EQ(requesters_->calls()[1].text, "This is a Florivane system file. You cannot overwrite it!");
    EXPECT_EQ(testsupport::ReadBytes(database_->path()), before);

    const std::string existing = scratch_ / "existing.jpg";
    testsupport::WriteBytes(existing, "keep me");
    runtime::ScriptRequesterAnswer(existing);
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    SavePictureToFile(SaveFromThumbnail);
    EXPECT_EQ(testsupport::ReadBytes(existing), "keep me");
    ASSERT_EQ(requesters_->calls().size(), 4u);
    // The program puts the question itself in calls()[3]; if the requester asked as well, the user
    // would have to agree twice.
    EXPECT_FALSE(requesters_->calls()[2].asksToReplace) << "the file requester asks about the existing file too";
    EXPECT_NE(requesters_->calls()[3].text.find("A file of this name already exists!"), std::string::npos);
    runtime::ScriptRequesterAnswer(existing);
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    SavePictureToFile(SaveFromThumbnail);
    // The stored bytes are those of the source file, so after Yes the old seven bytes "keep me"
    // must be gone and the file must equal picture_.
    EXPECT_EQ(testsupport::ReadBytes(existing), testsupport::ReadBytes(picture_));
}

TEST_F(SavingPictures, AMissingStoredPictureIsReportedAndNoFileIsAskedFor)
{
    // The blob goes while the PictureLib1 row and the loaded thumbnail stay, so the save starts
    // normally and fails when it reads the picture.
    database_->Sql("DELETE FROM PicBlob1 WHERE Counter=" + std::to_string(Thumbnails[0].Counter) + ";");
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    SavePictureToFile(SaveFromThumbnail);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    // With a message as the first and single call, the picture was read before a file name was
    // asked for.
    EXPECT_EQ(requesters_->calls()[0].kind, "message");
    EXPECT_EQ(requesters_->calls()[0].text, "Could not read image file!");
}

// Needs no stored picture: a plain 1600 x 1200 image is placed where the form keeps its edited
// picture, and the form's size fields are set to match. The 4:3 proportion makes the expected
// sizes easy to work out.
class ResizingPictures : public PicturesTest {
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        // A settings text with a UTF-8 byte order mark and an empty section: no size or quality is
        // stored, so the window has to fall back on its defaults.
        testsupport::UseSettingsText("\xEF\xBB\xBF\r\n[Config]\r\n");
        runtime::CreateImage(ImageEditedPicture, 1600, 1200, 24, 0x3366CC);
        PictureForm.PictureWidth = 1600;
        PictureForm.PictureHeight = 1200;
    }
    void TearDown() override
    {
        // Closes a resize window that a test left open, before the image it works on is freed.
        // Tests that already applied their resize pass through here too.
        CancelPictureResize();
        for (const std::string& file : ProgramTempPictureFiles)
            platform::DeleteFile(file);
        runtime::FreeImage(ImageEditedPicture);
        PicturesTest::TearDown();
    }
};

// Covers the proposed size, the two linking functions and the upper limit. The proposal of 640 x
// 480 has the 4:3 proportion of the 1600 x 1200 picture.
TEST_F(ResizingPictures, TheProposalKeepsProportionsAndTheLinkedFieldFollows)
{
    OpenResizePictureWindow();
    ASSERT_EQ(runtime::IsWindow(WindowResizePicture), 1);
    // The main window is disabled while the resize window is open; the next test checks that
    // applying the resize enables it again.
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(runtime::GetControlText(ControlResizeWidth), "640");
    EXPECT_EQ(runtime::GetControlText(ControlResizeHeight), "480");
    // Position 7 of the quality control is what gives the JPEG quality of 73 in the next test,
    // which leaves the control alone.
    EXPECT_EQ(runtime::GetControlState(ControlResizeQuality), 7);
    runtime::SetControlText(ControlResizeWidth, "800");
    // The test calls the linking function itself after setting the text: 800 * 1200 / 1600 = 600.
    MatchResizeHeightToWidth();
    EXPECT_EQ(runtime::GetControlText(ControlResizeHeight), "600");
    // The height is cut to 16384; the linked width would be 16384 * 4 / 3 = 21845 and is cut to
    // 16384 as well, so at the limit the proportion is given up.
    runtime::SetControlText(ControlResizeHeight, "100000");
    MatchResizeWidthToHeight();
    EXPECT_EQ(runtime::GetControlText(ControlResizeHeight), "16384");
    EXPECT_EQ(runtime::GetControlText(ControlResizeWidth), "16384");
}

// Resizes twice, first with a user's file in the form and then with the program's own result
// there, and checks which of the two is deleted.
TEST_F(ResizingPictures, TheResizedPictureIsAJpegOfTheTypedSizeAndQuality)
{
    // A picture the user keeps in the temporary folder is never deleted by a resize.
    const std::string users = platform::TempFolder() + "users-own.jpg";
    // The content is not a picture, yet the resize succeeds: the pixels come from
    // ImageEditedPicture, not from PictureFile.
    testsupport::WriteBytes(users, "the user's file");
    PictureForm.PictureFile = users;
    OpenResizePictureWindow();
    runtime::SetControlText(ControlResizeWidth, "800");
    MatchResizeHeightToWidth();
    ApplyPictureResize();
    EXPECT_EQ(runtime::IsWindow(WindowResizePicture), 0);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    // Copied because the second resize puts another path into PictureForm.PictureFile.
    const std::string first = PictureForm.PictureFile;
    ASSERT_NE(first, users);
    EXPECT_EQ(testsupport::ReadBytes(users), "the user's file");
    // The format has no line break at its end, so the expected text has none; %Q is the JPEG
    // quality.
    EXPECT_EQ(RunCommand("identify -format '%m %wx%h %Q' " + ShellQuote(first)), "JPEG 800x600 73");
    EXPECT_EQ(PictureForm.PictureWidth, 800);
    EXPECT_EQ(PictureForm.PictureFileSize, platform::FileSize(first));
    EXPECT_EQ(PictureForm.PictureChanged, 1);

    // A second resize replaces the program's own first file.
    OpenResizePictureWindow();
    // Both fields are typed without calling a linking function, so the resize takes the two values
    // as they stand.
    runtime::SetControlText(ControlResizeWidth, "400");
    runtime::SetControlText(ControlResizeHeight, "300");
    ApplyPictureResize();
    EXPECT_EQ(platform::FileExists(first), 0);
    EXPECT_EQ(RunCommand("identify -format '%wx%h' " + ShellQuote(PictureForm.PictureFile)), "400x300");
    // The resize leaves this file alone, so the test that wrote it removes it.
    platform::DeleteFile(users);
}

// Point and comma both serve as the decimal sign and blanks are ignored. Halves go up: 600.5 gives
// 601 and 1.5 gives 2. A value that rounds to 0, a negative one or one with two points is refused.
TEST_F(ResizingPictures, DecimalSizesAreTakenAndRoundedToWholePixels)
{
    struct Case {
        const char* width;
        const char* height;
        int wantWidth;  // 0: the resize is refused
        // Not compared when wantWidth is 0.
        int wantHeight;
    };
    const Case cases[] = {
        {"800.4", "600", 800, 600}, {"799,6", "600.5", 800, 601}, {"1.5", "1", 2, 1},
        {" 640 . 0 ", "480", 640, 480}, {"0.4", "300", 0, 0}, {"-5", "300", 0, 0}, {"1.2.3", "300", 0, 0},
    };
    for (const Case& c : cases) {
        // The case before may have resized the picture, so image and form are put back to 1600 x
        // 1200 for each case.
        runtime::CreateImage(ImageEditedPicture, 1600, 1200, 24, 0x3366CC);
        PictureForm.PictureWidth = 1600;
        PictureForm.PictureHeight = 1200;
        // An accepted resize sets this to 1; without the reset a later refused case could not show
        // that it left it at 0.
        PictureForm.PictureChanged = 0;
        // The list of calls grows over the cases, so each case compares with the count at its own
        // start.
        const std::size_t asked = requesters_->calls().size();
        OpenResizePictureWindow();
        runtime::SetControlText(ControlResizeWidth, c.width);
        runtime::SetControlText(ControlResizeHeight, c.height);
        // An answer is queued just for the refused cases; one left unused would be taken by a
        // later message.
        if (c.wantWidth == 0)
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        ApplyPictureResize();
        if (c.wantWidth == 0) {
            ASSERT_EQ(requesters_->calls().size(), asked + 1) << c.width;
            EXPECT_EQ(requesters_->calls().back().text, "Could not resize image - an error occured!") << c.width;
            EXPECT_EQ(PictureForm.PictureChanged, 0) << c.width;
            continue;
        }
        EXPECT_EQ(requesters_->calls().size(), asked) << c.width;
        EXPECT_EQ(PictureForm.PictureWidth, c.wantWidth) << c.width;
        EXPECT_EQ(PictureForm.PictureHeight, c.wantHeight) << c.width;
    }
}

// The linked size comes from the unrounded typed value and is rounded afterwards: 1.5 * 3 / 4 =
// 1.125 gives 1, whereas rounding 1.5 to 2 first would give 1.5 and then 2. Likewise 300,6 * 4 / 3
// = 400.8 gives 401.
TEST_F(ResizingPictures, ALinkedFieldFollowsADecimalSize)
{
    struct Case {
        int typed;  // ControlResizeWidth or ControlResizeHeight
        const char* text;
        const char* wantLinked;
    };
    const Case cases[] = {
        {ControlResizeWidth, "800.5", "600"},  {ControlResizeWidth, "2.5", "2"},
        {ControlResizeWidth, "1.5", "1"},      {ControlResizeHeight, "300,6", "401"},
        {ControlResizeHeight, "0.3", "0"},
    };
    // One window serves all cases, since nothing is applied; TearDown cancels it.
    OpenResizePictureWindow();
    for (const Case& c : cases) {
        runtime::SetControlText(c.typed, c.text);
        if (c.typed == ControlResizeWidth) {
            MatchResizeHeightToWidth();
            EXPECT_EQ(runtime::GetControlText(ControlResizeHeight), c.wantLinked) << c.text;
        } else {
            MatchResizeWidthToHeight();
            EXPECT_EQ(runtime::GetControlText(ControlResizeWidth), c.wantLinked) << c.text;
        }
        EXPECT_EQ(runtime::GetControlText(c.typed), c.text) << "a decimal size is kept as typed";
    }
    // Even the linked 0 of the last case raises no message; a size is judged when the resize is
    // applied, not while it is typed.
    EXPECT_TRUE(requesters_->calls().empty());
}

// An empty field counts as 0. The refusal shows a message, leaves the form as it was and still
// closes the window.
TEST_F(ResizingPictures, ASizeOfZeroIsRefusedAndChangesNothing)
{
    OpenResizePictureWindow();
    runtime::SetControlText(ControlResizeWidth, "");
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ApplyPictureResize();
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, "Could not resize image - an error occured!");
    EXPECT_EQ(PictureForm.PictureWidth, 1600);
    EXPECT_EQ(PictureForm.PictureChanged, 0);
    EXPECT_EQ(runtime::IsWindow(WindowResizePicture), 0);
}

// Uses the plain fixture, which has no clean-up for the edited picture, so the test removes the
// file and the image itself at its end.
TEST_F(PicturesTest, APastedPictureBecomesATemporaryJpegAndTheClipboardIsEmptied)
{
    runtime::SetClipboardText("only text");
    // Text on the clipboard is no picture: the paste returns 0.
    EXPECT_EQ(PasteClipboardPicture(), 0);
    // FreeNumber lets the runtime choose the image number, which CreateImage returns.
    const int image = runtime::CreateImage(runtime::FreeNumber, 320, 240, 24, 0x00FF00);
    runtime::SetClipboardImage(image);
    // Freed before the paste, so the paste must get its pixels from the clipboard and not from
    // this image.
    runtime::FreeImage(image);
    ASSERT_EQ(PasteClipboardPicture(), 1);
    const std::string file = PictureForm.PictureFile;
    EXPECT_EQ(RunCommand("identify -format '%m %wx%h' " + ShellQuote(file)), "JPEG 320x240");
    EXPECT_EQ(PictureForm.PictureWidth, 320);
    EXPECT_EQ(PictureForm.PictureFileSize, platform::FileSize(file));
    EXPECT_EQ(PictureForm.PictureChanged, 1);
    // Being in this set marks the file as one the program made; the clean-up of ResizingPictures
    // deletes the files listed there.
    EXPECT_EQ(ProgramTempPictureFiles.count(file), 1u);
    // A result of 0 means that no picture is left on the clipboard.
    EXPECT_EQ(runtime::GetClipboardImage(runtime::FreeNumber), 0);
    platform::DeleteFile(file);
    runtime::FreeImage(ImageEditedPicture);
}

}  // namespace
}  // namespace picturetest
