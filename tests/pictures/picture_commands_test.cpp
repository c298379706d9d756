// The pictures as the rest of the program reaches them: showing another plant reloads the strip
// and closes the picture windows, the size command swaps the thumbnails and writes its setting,
// and the Reset window command cascades the picture windows.
#include "picture_fixture.h"

#include "frame/menu_numbers.h"
#include "frame/subsystem.h"
#include "pictures/pictures_subsystem.h"
#include "frame/language_table.h"
#include "plants/plant_delete_copy.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "support/file_bytes.h"
#include "support/main_window_startup.h"

namespace picturetest {
namespace {

// Only the pictures subsystem is registered, so showing or deleting a plant and resetting the
// windows reach the pictures through the subsystem table, as in the running program.
class PictureCommands : public PicturesTest {
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        SetSubsystems(kSubsystems);
    }
    void TearDown() override
    {
        // The table is emptied before the base class takes down what the subsystem works on.
        ClearSubsystems();
        PicturesTest::TearDown();
    }
    static inline const Subsystem* const kSubsystems[] = {&PicturesSubsystem};

    // The index of `plant` in the all-records set.
    std::int64_t IndexOf(const std::string& plant)
    {
        // The set is searched by rowid, so the name is turned into one first. The query result
        // ends in a line break, where std::stoll stops; an unknown plant gives no digits and makes
        // it throw.
        return FindRecordInSet(RecordSetAll,
                               std::stoll(database_->Sql("SELECT rowid FROM Plant_Master WHERE Name=" + Quote(plant) + ";")));
    }
};

TEST_F(PictureCommands, ShowingAnotherPlantReloadsTheStripAndClosesThePictureWindows)
{
    AddStoredPicture(1, kPlant, MakePicture("p.png", "-size 300x200 gradient:red-blue"), 300, 200);
    ConfigSettings.PicAutoClose = 1;
    StartRecordBrowsing();
    // StepCurrent shows the record at the stored position without moving, so the position must be
    // set before each call.
    RecordSetPositions[RecordSetAll] = IndexOf(kPlant);
    ShowPlantRecord(RecordSetAll, StepCurrent);
    // LastThumbnail is an index, not a count: 0 stands for one thumbnail and -1 for none.
    ASSERT_EQ(PictureState.LastThumbnail, 0);
    EXPECT_EQ(Thumbnails[0].PlantName, kPlant);
    OpenPictureWindow(0);
    ASSERT_EQ(PictureWindowCount, 1);

    RecordSetPositions[RecordSetAll] = IndexOf("Tagetes patula");
    ShowPlantRecord(RecordSetAll, StepCurrent);
    EXPECT_EQ(PictureWindowCount, 0);
    // This plant already has two pictures in the database, and the strip shows the one from
    // library 1 before the one from library 3.
    ASSERT_EQ(PictureState.LastThumbnail, 1);
    EXPECT_EQ(Thumbnails[0].PlantName, "Tagetes patula");
    EXPECT_EQ(Thumbnails[0].Library, 1);
    EXPECT_EQ(Thumbnails[1].Library, 3);

    // With the first window kept for the next plant, it shows that plant's first picture.
    ConfigSettings.PicShow1st = 1;
    // The second thumbnail is opened on purpose. The window must then change to the first picture
    // of the next plant and not keep its place in the strip.
    OpenPictureWindow(1);
    RecordSetPositions[RecordSetAll] = IndexOf(kPlant);
    ShowPlantRecord(RecordSetAll, StepCurrent);
    ASSERT_EQ(PictureWindowCount, 1);
    EXPECT_EQ(runtime::GetWindowTitle(static_cast<int>(::PictureWindows[0].Window)), kPlant);
    EXPECT_EQ(::PictureWindows[0].Counter, Thumbnails[0].Counter);
}

TEST_F(PictureCommands, TheSizeCommandSwapsTheThumbnailsAndWritesTheSettingEachTime)
{
    // The setting starts at 0, so the first switch has to replace an existing line, which the
    // search for "SmallThumbnails = 1" confirms.
    testsupport::UseSettingsText("\xEF\xBB\xBF\r\n[Config]\r\nSmallThumbnails = 0\r\n");
    // The command also rewrites the text of this menu item, so the menu has to exist before the
    // switch.
    runtime::CreatePopupMenu(MenuThumbnailPopup);
    runtime::AddMenuItem(MenuThumbnailPopup, MenuThumbSize, "");
    AddStoredPicture(1, kPlant, MakePicture("p.png", "-size 600x400 gradient:red-blue"), 600, 400);
    ShowThumbnailsOf(kPlant);
    ToggleThumbnailSize();
    WaitForThumbnails();
    EXPECT_EQ(ConfigSettings.SmallThumbnails, 1);
    EXPECT_NE(testsupport::ReadBytes(DatabaseFiles.PrefsFile).find("SmallThumbnails = 1\r\n"), std::string::npos);
    // The item names the size that the next choice would give, so it reads "Large" while the
    // thumbnails are small.
    EXPECT_EQ(runtime::GetMenuItemText(MenuThumbnailPopup, MenuThumbSize), "Large thumbnails");
    EXPECT_EQ(runtime::ControlWidth(static_cast<int>(Thumbnails[0].ImageControl)), 70);
    // The strip is 26 higher than a thumbnail is wide in both sizes: 70 + 26 = 96 and 140 + 26 =
    // 166.
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, 96);
    ToggleThumbnailSize();
    WaitForThumbnails();
    EXPECT_EQ(ConfigSettings.SmallThumbnails, 0);
    EXPECT_NE(testsupport::ReadBytes(DatabaseFiles.PrefsFile).find("SmallThumbnails = 0\r\n"), std::string::npos);
    EXPECT_EQ(runtime::GetMenuItemText(MenuThumbnailPopup, MenuThumbSize), "Small thumbnails");
    EXPECT_EQ(runtime::ControlWidth(static_cast<int>(Thumbnails[0].ImageControl)), 140);
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, 166);
    runtime::FreeMenu(MenuThumbnailPopup);
}

TEST_F(PictureCommands, ResetWindowCascadesThePictureWindowsFromTheCentre)
{
    const std::string path = MakePicture("p.png", "-size 300x200 gradient:red-blue");
    AddStoredPicture(1, kPlant, path, 300, 200);
    AddStoredPicture(1, kPlant, path, 300, 200);
    ShowThumbnailsOf(kPlant);
    OpenPictureWindow(0);
    OpenPictureWindow(1);
    // Any value other than PictureWindowCentred will do, so that the last check can see the reset
    // change it.
    PictureState.PicWinX = 5;
    for (int slot : {0, 1}) {
        const int window = static_cast<int>(::PictureWindows[static_cast<size_t>(slot)].Window);
        // Both windows are put on the same spot first; otherwise they might already stand in the
        // expected cascade.
        runtime::ResizeWindow(window, 10, 10, runtime::WindowInnerWidth(window), runtime::WindowInnerHeight(window));
    }
    ResetSubsystemWindows();
    const int first = static_cast<int>(::PictureWindows[0].Window);
    const int second = static_cast<int>(::PictureWindows[1].Window);
    // For a picture 300 wide this is (1280 - 300 - 6) / 2 = 487. The second window follows 25
    // further right and lower, so its X is 512.
    EXPECT_EQ(runtime::WindowX(first), (1280 - 300 - 6) / 2);
    EXPECT_EQ(runtime::WindowX(second), runtime::WindowX(first) + 25);
    EXPECT_EQ(runtime::WindowY(second), runtime::WindowY(first) + 25);
    EXPECT_EQ(PictureState.PicWinX, PictureWindowCentred);
}

}  // namespace
}  // namespace picturetest

namespace picturetest {
namespace {

// Deleting the plant shown: the pictures go only when the user agrees, each with its journal row.
TEST_F(PictureCommands, DeletingAPlantAsksAboutItsPicturesAndJournalsEachOneDeleted)
{
    const std::string png = MakePicture("p.png", "-size 30x20 gradient:red-blue");
    // The second plant must have no pictures in any of the three libraries, or the counts and
    // journal rows below would include more than the test adds.
    const std::string other = database_->Sql(
        "SELECT Name FROM Plant_Master WHERE Name NOT IN (SELECT Name FROM PictureLib1 UNION SELECT Name FROM "
        "PictureLib2 UNION SELECT Name FROM PictureLib3) AND Name<>" + Quote(kPlant) + " ORDER BY Name LIMIT 1;");
    struct Case {
        std::string plant;
        int answer;
        std::string journal;
        // The three numbers are the rows left in PictureLib1, in PicBlob1 and in PictureLib3.
        // After No all remain, as 2|2|1; after Yes none do.
        std::string left;
    } cases[] = {
        {kPlant, runtime::MessageResultNo, "", "2|2|1\n"},
        {other.substr(0, other.size() - 1), runtime::MessageResultYes, "", "0|0|0\n"},
    };
    // The plant's name is known only at run time, so the journal is put together here: two rows
    // for library 1 and one for the linked picture in library 3.
    cases[1].journal = "1|" + cases[1].plant + "\n1|" + cases[1].plant + "\n3|" + cases[1].plant + "\n";
    for (const Case& c : cases) {
        // Both cases use one database, so rows left from the case before must not count.
        database_->Sql("DELETE FROM Pic_Deletes;");
        const std::int64_t first = AddStoredPicture(1, c.plant, png, 30, 20);
        const std::int64_t second = AddStoredPicture(1, c.plant, png, 30, 20);
        AddLinkedPicture(c.plant, png, 30, 20);
        StartRecordBrowsing();
        RecordSetPositions[RecordSetAll] = IndexOf(c.plant);
        ShowPlantRecord(RecordSetAll, StepCurrent);
        ASSERT_EQ(PictureState.LastThumbnail, 2) << c.plant;
        const size_t asked = requesters_->calls().size();
        // The first answer agrees to delete the record, the second decides about the pictures.
        // Both are scripted ahead because DeletePlantRecord asks them in one go.
        runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
        runtime::ScriptRequesterAnswer(c.answer);
        DeletePlantRecord();
        ASSERT_EQ(requesters_->calls().size(), asked + 2) << c.plant;
        EXPECT_EQ(requesters_->calls()[asked + 1].text, LookupText("Msg", "DeletePM-Pics"));
        // The plant goes in both cases. Refusing the second question keeps only its pictures.
        EXPECT_EQ(database_->Sql("SELECT count(*) FROM Plant_Master WHERE Name=" + Quote(c.plant) + ";"), "0\n");
        EXPECT_EQ(database_->Sql("SELECT LibNum, Name FROM Pic_Deletes ORDER BY LibNum;"), c.journal);
        EXPECT_EQ(database_->Sql("SELECT (SELECT count(*) FROM PictureLib1 WHERE Name=" + Quote(c.plant) +
                                 "), (SELECT count(*) FROM PicBlob1 WHERE Counter IN (" + std::to_string(first) + "," +
                                 std::to_string(second) + ")), (SELECT count(*) FROM PictureLib3 WHERE Name=" +
                                 Quote(c.plant) + ");"),
                  c.left);
    }
}

// A plant without thumbnails is deleted without a question about pictures.
TEST_F(PictureCommands, DeletingAPlantWithoutThumbnailsAsksOnlyAboutTheRecord)
{
    StartRecordBrowsing();
    RecordSetPositions[RecordSetAll] = IndexOf(kPlant);
    ShowPlantRecord(RecordSetAll, StepCurrent);
    // With -1 there are no thumbnails, so a single answer is scripted and a single question
    // expected.
    ASSERT_EQ(PictureState.LastThumbnail, -1);
    const size_t asked = requesters_->calls().size();
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    DeletePlantRecord();
    EXPECT_EQ(requesters_->calls().size(), asked + 1);
    EXPECT_EQ(database_->Sql("SELECT count(*) FROM Plant_Master WHERE Name=" + Quote(kPlant) + ";"), "0\n");
}

}  // namespace
}  // namespace picturetest
