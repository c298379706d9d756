// The picture maintenance view on the whole main window: opening on the first available library,
// stepping with the position text, the release text, a stored picture that does not decode, the
// close refused while a picture is edited, the edit saved to the picture it began on, and the
// pop-up menu's Cancel Add.
#include "picture_maint_fixture.h"

#include "frame/language_table.h"
#include "mainwindow/main_window_state.h"
#include "pictures/picture_save.h"
#include "pictures/pictures_numbers.h"
#include "runtime/images.h"
#include "tabbar/tabbar.h"

#include <vector>

namespace picturemainttest {
namespace {

using runtime::ScriptRequesterAnswer;

// Turning libraries 1 and 2 off leaves library 3 as the first available one, so the opening has to
// pass over both and still fill every field from the linked row.
TEST_F(PictureMaintenanceTest, OpensOnTheLinkLibraryWhenItIsTheOnlyOneWithItsFirstPicture)
{
    // The flags are indexed by library number, 1 to 3, and have to change before the view opens,
    // because the opening chooses its library from them.
    PictureLibraryAvailable[1] = 0;
    PictureLibraryAvailable[2] = 0;
    const std::string first = MakePicture("first.png", "-size 120x80 gradient:red-blue");
    // A linked row holds only the path and sizes, with no blob, so the file has to stay in the
    // scratch folder until the view has loaded it.
    LinkPicture(kPlant, first, 120, 80, "Bark");
    LinkPicture(kOtherPlant, MakePicture("second.png", "-size 60x40 xc:green"), 60, 40);

    Command(MenuMaintainPictures);
    ASSERT_EQ(IsPictureMaintenanceOpen(), 1);
    EXPECT_EQ(SessionState.CurrentView, ViewPictureMaintenance);
    EXPECT_EQ(GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent), ViewPictureMaintenance);
    EXPECT_EQ(runtime::IsControlEnabled(ControlPicMaintLibPrimary), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlPicMaintLibSecondary), 0);
    EXPECT_EQ(runtime::GetControlState(ControlPicMaintLibLink), 1);
    EXPECT_EQ(PictureForm.PictureLibrary, 3);
    EXPECT_EQ(Text(ControlPicMaintName), kPlant);
    EXPECT_EQ(Text(ControlPicMaintCaption), "Bark");
    EXPECT_EQ(Text(ControlPicMaintFilename), first);
    EXPECT_EQ(Text(ControlPicMaintDimensions), "120 x 80 pixels");
    EXPECT_EQ(Text(ControlPicMaintPosition), "1  /  2");
    EXPECT_EQ(runtime::GetControlImage(ControlPicMaintImage), ImageEditedPicture);
    // The control only names an image number, so the width of that image is what shows that the
    // 120 pixel file was really loaded.
    EXPECT_EQ(runtime::ImageWidth(ImageEditedPicture), 120);
}

// Steps past either end have to leave the view where it is, neither wrapping round nor clearing
// the fields.
TEST_F(PictureMaintenanceTest, SteppingStopsAtBothEndsAndShowsThePosition)
{
    const std::string file = MakePicture("p.png", "-size 40x30 xc:red");
    // All five rows share one file, so the caption is the only thing that tells which picture is
    // shown.
    for (int i = 1; i <= 5; ++i)
        StorePicture(1, kPlant, file, 40, 30, "picture " + std::to_string(i));
    Command(MenuMaintainPictures);
    ASSERT_EQ(Text(ControlPicMaintPosition), "1  /  5");

    struct StepCase {
        int control;
        const char* position;
    };
    // The order of the rows matters, because each click starts where the one before ended:
    // Previous stays at 1, Next goes to 2, Last to 5, Next stays at 5 and First returns to 1.
    const StepCase steps[] = {
        {ControlPicMaintPrevious, "1  /  5"}, {ControlPicMaintNext, "2  /  5"}, {ControlPicMaintLast, "5  /  5"},
        {ControlPicMaintNext, "5  /  5"},     {ControlPicMaintFirst, "1  /  5"},
    };
    for (const StepCase& step : steps) {
        Click(step.control);
        EXPECT_EQ(Text(ControlPicMaintPosition), step.position) << step.control;
        // The first character of the position is the picture's number, so "5  /  5" gives "picture
        // 5". This works only while the list has fewer than ten pictures.
        EXPECT_EQ(Text(ControlPicMaintCaption), "picture " + std::string(step.position).substr(0, 1)) << step.control;
    }
    // The record commands step the view as its buttons do.
    Command(MenuNext);
    // The table ended on picture 1, so one Next has to give 2.
    EXPECT_EQ(Text(ControlPicMaintPosition), "2  /  5");
    Command(MenuLastRecord);
    EXPECT_EQ(Text(ControlPicMaintPosition), "5  /  5");
}

TEST_F(PictureMaintenanceTest, TheReleaseTextTellsUserChangesFromReleases)
{
    const std::string file = MakePicture("p.png", "-size 40x30 xc:red");
    // 9999 is the Upd value a save from the view writes, as the edit test below reads back. The
    // view shows it as a user change, and the 12 of the next row as a release number.
    StorePicture(1, kPlant, file, 40, 30, "", 9999);
    StorePicture(1, kPlant, file, 40, 30, "", 12);
    Command(MenuMaintainPictures);
    EXPECT_EQ(Text(ControlPicMaintRelease), "User modified record");
    Click(ControlPicMaintNext);
    // The label comes from the language table, so the test holds whatever the wording there is.
    EXPECT_EQ(Text(ControlPicMaintRelease), LookupText("Pic", "Release number") + ": 12");
    EXPECT_EQ(Text(ControlPicMaintWhen), "2024-03-05 10:11:12");
}

// The blank picture takes its size from the row, but each side is first brought into the range 1
// to 4096.
TEST_F(PictureMaintenanceTest, StoredBytesThatDoNotDecodeShowABlankPictureOfACheckedSize)
{
    struct BlankCase {
        int rowWidth, rowHeight;
        int width, height;
    };
    // The sides are limited separately: 300 x 200 is kept, 0 x 0 becomes 1 x 1, and 100000 x 50
    // becomes 4096 x 50 with its height untouched.
    const BlankCase cases[] = {{300, 200, 300, 200}, {0, 0, 1, 1}, {100000, 50, 4096, 50}};
    const std::string junk = scratch_ / "junk.jpg";
    // Random bytes under a .jpg name make the decoding fail on the content, not on the file type.
    testsupport::RunCommand("head -c 500 /dev/urandom > " + testsupport::ShellQuote(junk));
    for (const BlankCase& c : cases) {
        // The previous case's row goes first, so that the new one is the only picture the view can
        // show.
        Sql("DELETE FROM PictureLib1; DELETE FROM PicBlob1;");
        StorePicture(1, kPlant, junk, c.rowWidth, c.rowHeight);
        // The answer has to be queued before the view loads the picture, because the message is
        // raised during that load.
        ScriptRequesterAnswer(runtime::MessageResultOk);
        // Only the first pass finds the view closed. Later passes choose library 1 again, which
        // lists the library afresh and loads the new row.
        if (IsPictureMaintenanceOpen())
            ChooseLibrary(1);
        else
            Command(MenuMaintainPictures);
        // This has to stop the test when it fails, since back() on an empty list is undefined.
        ASSERT_FALSE(requesters_->calls().empty());
        EXPECT_EQ(requesters_->calls().back().text, LookupText("Msg", "PicInvalidDB"));
        EXPECT_EQ(runtime::GetControlImage(ControlPicMaintImage), ImageEditedPicture);
        EXPECT_EQ(runtime::ImageWidth(ImageEditedPicture), c.width) << c.rowWidth;
        EXPECT_EQ(runtime::ImageHeight(ImageEditedPicture), c.height) << c.rowHeight;
    }
}

// An open edit has to be ended before the view can close; a refused close changes neither the view
// nor the current tab.
TEST_F(PictureMaintenanceTest, TheViewDoesNotCloseWhileAPictureIsEdited)
{
    StorePicture(1, kPlant, MakePicture("p.png", "-size 40x30 xc:red"), 40, 30);
    Command(MenuMaintainPictures);
    Command(MenuEdit);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeEditing);
    // While editing, the delete button serves as the save button, so its image tells which of the
    // two it is.
    EXPECT_EQ(runtime::GetControlImage(ControlButtonDelete), ImageFaceSave);
    EXPECT_EQ(runtime::IsControlEnabled(ControlMainTabBar), 0);

    // The refusal is a message that waits for an answer, so OK is queued before the close is
    // tried.
    ScriptRequesterAnswer(runtime::MessageResultOk);
    Command(MenuClosePicMaint);
    EXPECT_EQ(requesters_->calls().back().text, LookupText("Msg", "FindLock"));
    EXPECT_EQ(IsPictureMaintenanceOpen(), 1);
    EXPECT_EQ(SessionState.CurrentView, ViewPictureMaintenance);

    Command(MenuEdit);  // cancels the edit
    EXPECT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonDelete), ImageFaceDelete);
    Command(MenuClosePicMaint);
    EXPECT_EQ(IsPictureMaintenanceOpen(), 0);
    // Closing also takes the view's tab away; -1 stands for no tab, and the current view falls
    // back to the configured default.
    EXPECT_EQ(SessionState.PictureMaintenanceTab, -1);
    EXPECT_EQ(SessionState.CurrentView, ConfigSettings.DefaultTab);
}

// The save has to go by the counter remembered when the edit began, not by the picture the view's
// index points to at the time of saving.
TEST_F(PictureMaintenanceTest, AnEditIsSavedToThePictureItBeganOnWhereverTheViewMoved)
{
    const std::string file = MakePicture("p.png", "-size 40x30 xc:red");
    const std::int64_t first = StorePicture(1, kPlant, file, 40, 30, "first");
    // The second row belongs to another plant and has its own caption, so a save that followed the
    // moved index would show up here.
    const std::int64_t second = StorePicture(1, kOtherPlant, file, 40, 30, "second");
    Command(MenuMaintainPictures);
    Command(MenuEdit);
    Type(ControlPicMaintCaption, "changed");
    // Something moves the view's index while the edit is open (a find, a re-list).
    PictureForm.PictureIndex = 1;
    Command(MenuSave);
    EXPECT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(Sql("SELECT Caption, Upd FROM PictureLib1 WHERE Counter=" + std::to_string(first) + ";"), "changed|9999");
    // The unchanged Upd of 1 shows that the second row was not even stamped as modified.
    EXPECT_EQ(Sql("SELECT Caption, Upd FROM PictureLib1 WHERE Counter=" + std::to_string(second) + ";"), "second|1");
}

// The same menu event starts an add and, while one is open, cancels it.
TEST_F(PictureMaintenanceTest, ThePopupCancelAddItemEndsTheAdd)
{
    StorePicture(1, kPlant, MakePicture("p.png", "-size 40x30 xc:red"), 40, 30, "shown");
    Command(MenuMaintainPictures);
    const std::string added = MakePicture("new.png", "-size 50x20 xc:blue");
    // The fixture empties the clipboard, so the add asks for a file and takes this path as the
    // answer.
    ScriptRequesterAnswer(added);
    Command(MenuAddNewPicture);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeAdding);
    EXPECT_EQ(Text(ControlPicMaintFilename), added);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonAdd), ImageFaceCancel);

    Command(MenuAddNewPicture);  // the pop-up's Cancel Add raises the same event
    EXPECT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonAdd), ImageFaceAdd);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonDelete), ImageFaceDelete);
    // Cancelling brings back the picture shown before the add, not an empty form.
    EXPECT_EQ(Text(ControlPicMaintCaption), "shown");
    EXPECT_EQ(Sql("SELECT count(*) FROM PictureLib1;"), "1");
}

// This needs no window or database, so it is a plain TEST without the fixture.
TEST(PictureTempFolder, AFileIsInsideAFolderOnlyByWholePathComponents)
{
    struct InsideCase {
        const char* path;
        const char* folder;
        int inside;
    };
    // The folder counts with or without its closing slash. A folder whose name merely starts with
    // the same characters is outside, a ".." that leads out is followed, and the folder is not
    // inside itself.
    const InsideCase cases[] = {
        {"/tmp/florivane-0/cb1.jpg", "/tmp/florivane-0/", 1}, {"/tmp/florivane-0/cb1.jpg", "/tmp/florivane-0", 1},
        {"/tmp/florivane-0x/cb1.jpg", "/tmp/florivane-0/", 0}, {"/tmp/florivane-0/../x.jpg", "/tmp/florivane-0/", 0},
        {"/tmp/florivane-0/", "/tmp/florivane-0/", 0},          {"/home/u/cb1.jpg", "/tmp/florivane-0/", 0},
    };
    for (const InsideCase& c : cases)
        EXPECT_EQ(IsPathInsideFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

}  // namespace
}  // namespace picturemainttest
