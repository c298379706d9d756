// Deleting pictures from the maintenance view and with their plant: the picture shown next, the
// journal rows in Pic_Deletes, the picture window of a deleted picture, the view's index after a
// plant's pictures went, and a delete whose statement fails.
#include "picture_maint_fixture.h"

#include "frame/language_table.h"
#include "pictures/picture_deletes.h"
#include "pictures/picture_windows.h"
#include "pictures/thumbnail_strip.h"
#include "plants/plants_numbers.h"

#include <vector>

namespace picturemainttest {
namespace {

using runtime::ScriptRequesterAnswer;

class DeletingPictures : public PictureMaintenanceTest {
protected:
    // Stores `count` pictures of `plant` in library `library` with the captions "<prefix>1"...
    void StoreSeveral(int library, const std::string& plant, int count, const std::string& prefix)
    {
        // All the pictures share one image file, so only the caption tells which of them the view
        // shows.
        const std::string file = MakePicture("p.png", "-size 40x30 xc:red");
        for (int i = 1; i <= count; ++i)
            StorePicture(library, plant, file, 40, 30, prefix + std::to_string(i));
    }

    // Deletes the picture shown, answering the question with `answer`.
    static void DeleteShown(int answer)
    {
        // The question comes up while the command runs, so its answer must be scripted first.
        ScriptRequesterAnswer(answer);
        Command(MenuDeletePicture);
    }
};

TEST_F(DeletingPictures, TheViewShowsThePictureBeforeTheDeletedOneOrTheNewFirst)
{
    StoreSeveral(1, kPlant, 5, "p");
    Command(MenuMaintainPictures);
    // The view opens on the first picture, so two steps lead to p3, which has neighbours on both
    // sides.
    Click(ControlPicMaintNext);
    Click(ControlPicMaintNext);
    ASSERT_EQ(Text(ControlPicMaintCaption), "p3");

    struct DeleteCase {
        int answer;
        const char* shown;
        const char* position;
    };
    // The cases run on one view in this order. No leaves p3; deleting p3 shows p2, and deleting p2
    // shows p1. Nothing stands before p1, so the new first picture, p4, follows, then p5, and at
    // last the empty view.
    const DeleteCase cases[] = {
        {runtime::MessageResultNo, "p3", "3  /  5"},  {runtime::MessageResultYes, "p2", "2  /  4"},
        {runtime::MessageResultYes, "p1", "1  /  3"}, {runtime::MessageResultYes, "p4", "1  /  2"},
        {runtime::MessageResultYes, "p5", "1  /  1"}, {runtime::MessageResultYes, "", "0  /  0"},
    };
    for (const DeleteCase& c : cases) {
        DeleteShown(c.answer);
        EXPECT_EQ(requesters_->calls().back().text, LookupText("Msg", "DeletePic"));
        EXPECT_EQ(Text(ControlPicMaintCaption), c.shown) << c.position;
        EXPECT_EQ(Text(ControlPicMaintPosition), c.position);
    }
    EXPECT_EQ(Sql("SELECT count(*) FROM PicBlob1;"), "0");
    // Six questions were asked but one was answered No, so there are five journal rows.
    EXPECT_EQ(Sql("SELECT count(*) FROM Pic_Deletes WHERE LibNum=1 AND Name=" + Q(kPlant) + " AND Upd=1 AND "
                  "orig_when='2024-03-05 10:11:12' AND del_when IS NOT NULL;"),
              "5");
}

TEST_F(DeletingPictures, WhenTheViewShowsNoPictureItHoldsNoneToPrintOrCopy)
{
    StoreSeveral(1, kPlant, 1, "p");
    Command(MenuMaintainPictures);
    ASSERT_EQ(Text(ControlPicMaintCaption), "p1");
    ASSERT_TRUE(runtime::IsImage(ImageEditedPicture));

    DeleteShown(runtime::MessageResultYes);
    ASSERT_EQ(Text(ControlPicMaintPosition), "0  /  0");
    // The image is held apart from the view's controls, so emptying the view has to free it as
    // well.
    EXPECT_FALSE(runtime::IsImage(ImageEditedPicture)) << "the deleted picture is still held";
    // The clipboard is emptied first, so that an image found afterwards could only come from the
    // copy command.
    runtime::ClearClipboard();
    Command(MenuMaintClipboardCopy);
    EXPECT_EQ(runtime::GetClipboardImage(90003), 0) << "the deleted picture went to the clipboard";
}

TEST_F(DeletingPictures, DeletingAPictureOpenInAPictureWindowClosesThatWindowAlone)
{
    StoreSeveral(1, kPlant, 2, "p");
    runtime::SetControlText(ControlDataName, kPlant);
    RefreshPlantThumbnails();
    ASSERT_EQ(PictureState.LastThumbnail, 1);
    OpenPictureWindow(0);
    OpenPictureWindow(1);
    ASSERT_EQ(PictureWindowCount, 2);
    // The view opens on the first picture, which is the one in slot 0. The other window must keep
    // both its picture and its slot 1.
    const std::int64_t kept = PictureWindows[1].Counter;
    Command(MenuMaintainPictures);
    DeleteShown(runtime::MessageResultYes);
    EXPECT_EQ(PictureWindowCount, 1);
    EXPECT_EQ(PictureWindows[1].Counter, kept);
    // The strip is loaded again after the delete and now ends at index 0, with one thumbnail left.
    EXPECT_EQ(PictureState.LastThumbnail, 0);
    CloseAllPictureWindows();
}

TEST_F(DeletingPictures, APlantsPicturesGoWithItsJournalRowsAndTheViewIndexStaysInTheList)
{
    StoreSeveral(1, kPlant, 2, "p");
    StoreSeveral(1, kOtherPlant, 1, "other");
    LinkPicture(kPlant, MakePicture("l.png", "-size 20x20 xc:blue"), 20, 20);
    Command(MenuMaintainPictures);
    Command(MenuLastRecord);
    // The linked picture belongs to library 3 and is not in this list, which holds p1, p2 and
    // other1. The view stands on the last, at index 2.
    ASSERT_EQ(Text(ControlPicMaintPosition), "3  /  3");
    PictureState.LastThumbnail = 0;  // the plant showed thumbnails
    ScriptRequesterAnswer(runtime::MessageResultYes);
    OfferToDeletePlantPictures(kPlant);

    // Each deleted picture has its own row: two for library 1, then one for the linked picture.
    EXPECT_EQ(Sql("SELECT LibNum FROM Pic_Deletes ORDER BY pkrowid;"), "1\n1\n3");
    EXPECT_EQ(Sql("SELECT count(*) FROM PicBlob1; SELECT count(*) FROM PictureLib3;"), "1\n0");
    EXPECT_EQ(LibraryPictureIds.size(), 1u);
    // Index 2 would lie outside the list, which now has one entry, so it is brought back to 0.
    EXPECT_EQ(PictureForm.PictureIndex, 0);
    // Next on the only picture has nowhere to go and must stay at 1 of 1.
    Click(ControlPicMaintNext);
    EXPECT_EQ(Text(ControlPicMaintCaption), "other1");
    EXPECT_EQ(Text(ControlPicMaintPosition), "1  /  1");
}

TEST_F(DeletingPictures, AFailingDeleteKeepsThePictureAndWritesNoJournalRow)
{
    StoreSeveral(1, kPlant, 1, "p");
    // The trigger makes SQLite abort the deletion of the blob with the text "kept", which the
    // error message must pass on.
    Sql("CREATE TRIGGER keep BEFORE DELETE ON PicBlob1 BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    Command(MenuMaintainPictures);
    // The dump covers the whole database, so the later comparison also finds a journal row or a
    // library row changed before the failure.
    const std::string before = Sql(".dump");
    ScriptRequesterAnswer(runtime::MessageResultYes);
    // The second answer closes the error message that follows the Yes.
    ScriptRequesterAnswer(runtime::MessageResultOk);
    Command(MenuDeletePicture);
    EXPECT_NE(requesters_->calls().back().text.find("kept"), std::string::npos);
    EXPECT_EQ(Sql(".dump"), before);
    EXPECT_EQ(Text(ControlPicMaintPosition), "1  /  1");
}

}  // namespace
}  // namespace picturemainttest
