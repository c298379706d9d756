// Picture windows on the offscreen desktop of 1280 x 1024: fitting, one window per picture, the
// cascade and reuse of slots, zooming, the remembered place of the first window, the reused first
// window of another plant, and the way back to the plant.
#include "picture_fixture.h"

#include "plants/plant_state.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/drawing.h"
#include "runtime/registry.h"
#include "runtime/images.h"
#include "runtime/windows.h"

#include <QTest>

namespace picturetest {
namespace {

// Shares its name with the global array of window slots. Inside the class the plain name means the
// class, so the array has to be written ::PictureWindows. The helpers look a slot up by index on
// each call and so follow a window that was closed and opened again.
class PictureWindows : public PicturesTest {
protected:
    // Makes `window` the active window.
    static void Activate(int window)
    {
        // The window system may activate the window later than the call, so the helper waits up to
        // two seconds for it to happen.
        runtime::ActivateWindow(window);
        EXPECT_TRUE(QTest::qWaitFor([window] { return runtime::GetActiveWindow() == window; }, 2000));
    }
    static const PictureItem& SlotItem(int slot) { return ::PictureWindows[static_cast<size_t>(slot)]; }
    static int SlotWindow(int slot) { return static_cast<int>(SlotItem(slot).Window); }
    // Width of the control that shows the picture, which changes with fitting and zooming; the
    // image behind it keeps its own size.
    static int CanvasWidth(int slot) { return runtime::ControlWidth(static_cast<int>(SlotItem(slot).ImageControl)); }

    // The colour of pixel (x, y) of image `image`.
    static int PixelOf(int image, int x, int y)
    {
        // Point reads from the output being drawn on, so it has to stand between StartDrawing and
        // StopDrawing. Red is the low byte of the result: pure red reads as 0x0000FF.
        runtime::StartDrawing(runtime::ImageOutput(image));
        const int colour = runtime::Point(x, y);
        runtime::StopDrawing();
        return colour;
    }
};

// Opens a picture larger than the desktop and then opens it again; the second call must find the
// window already showing this record.
TEST_F(PictureWindows, APictureOpensFittedToTheDesktopAndOnlyOnce)
{
    AddStoredPicture(1, kPlant, MakePicture("big.jpg", "-size 3000x2000 gradient:red-blue"), 3000, 2000, -1, "Bark");
    ShowThumbnailsOf(kPlant);
    OpenPictureWindow(0);
    // Slot 0 holds a window just when this count is met, so the test stops here before reading the
    // slot.
    ASSERT_EQ(PictureWindowCount, 1);
    const int window = SlotWindow(0);
    // 1280 - 12 wide; 1268 / 1.5 = 845.33 high, within 1024 - 78.
    EXPECT_EQ(CanvasWidth(0), 1268);
    EXPECT_EQ(runtime::ControlHeight(static_cast<int>(SlotItem(0).ImageControl)), 845);
    EXPECT_EQ(runtime::WindowInnerWidth(window), 1268);
    // The caption takes a row of 18 pixels below the picture.
    EXPECT_EQ(runtime::WindowInnerHeight(window), 845 + 18);
    EXPECT_EQ(runtime::GetWindowTitle(window), kPlant);
    EXPECT_EQ(runtime::GetControlText(static_cast<int>(SlotItem(0).CaptionControl)), "Bark");
    // Fitting scales the control alone; the loaded image keeps its full 3000 pixels.
    EXPECT_EQ(runtime::ImageWidth(static_cast<int>(SlotItem(0).Image)), 3000);
    OpenPictureWindow(0);
    EXPECT_EQ(PictureWindowCount, 1);
    // The same window number proves that the window was kept, not closed and replaced.
    EXPECT_EQ(SlotWindow(0), window);
}

// The picture is shown at its own size of 1 x 1, but the window does not shrink below a picture
// area of 136 x 40. The caption starts right under that area and spans its width.
TEST_F(PictureWindows, ATinyPictureOpensAWindowOfTheSmallestPictureAreaWithItsCaptionAlongTheBottom)
{
    AddStoredPicture(1, kPlant, MakePicture("dot.png", "-size 1x1 xc:red"), 1, 1, -1, "Dot");
    ShowThumbnailsOf(kPlant);
    OpenPictureWindow(0);
    ASSERT_EQ(PictureWindowCount, 1);
    const int window = SlotWindow(0);
    const int caption = static_cast<int>(SlotItem(0).CaptionControl);
    EXPECT_EQ(CanvasWidth(0), 1);
    EXPECT_EQ(runtime::WindowInnerWidth(window), 136);
    EXPECT_EQ(runtime::WindowInnerHeight(window), 40 + 18);
    EXPECT_EQ(runtime::ControlY(caption), 40);
    EXPECT_EQ(runtime::ControlWidth(caption), 136);
}

// Opens three windows, closes the middle one and opens a fourth picture, which must go into the
// gap rather than behind the last window.
TEST_F(PictureWindows, WindowsCascadeAndAFreedSlotIsTakenFirst)
{
    // One file is stored four times; each copy is a record with its own Counter, so each may have
    // its own window.
    const std::string path = MakePicture("small.png", "-size 300x200 gradient:red-blue");
    for (int i = 0; i < 4; ++i)
        AddStoredPicture(1, kPlant, path, 300, 200);
    ShowThumbnailsOf(kPlant);
    for (int t = 0; t < 3; ++t)
        OpenPictureWindow(t);
    ASSERT_EQ(PictureWindowCount, 3);
    // The first is centred on its picture: ((1280 - 300 - 6) / 2, (1024 - 200 - 6) / 2).
    EXPECT_EQ(runtime::WindowX(SlotWindow(0)), 487);
    EXPECT_EQ(runtime::WindowY(SlotWindow(0)), 409);
    EXPECT_EQ(runtime::WindowX(SlotWindow(2)), runtime::WindowX(SlotWindow(1)) + 25);
    // ClosePictureWindow closes the slot named here, so slot 1 is chosen first.
    PictureState.ActivePictureWindow = 1;
    ClosePictureWindow();
    EXPECT_EQ(PictureWindowCount, 2);
    // A Counter of -1 marks a free slot. The other slots keep their places: slot 2 does not move
    // down to 1.
    EXPECT_EQ(SlotItem(1).Counter, -1);
    OpenPictureWindow(3);
    EXPECT_EQ(PictureWindowCount, 3);
    EXPECT_EQ(SlotItem(1).Counter, Thumbnails[3].Counter);
    // The new window stands one step of 25 pixels from the first, where the cascade has its second
    // place, and not beyond the third window.
    EXPECT_EQ(runtime::WindowX(SlotWindow(1)), runtime::WindowX(SlotWindow(0)) + 25);
    EXPECT_EQ(runtime::WindowY(SlotWindow(1)), runtime::WindowY(SlotWindow(0)) + 25);
    CloseAllPictureWindows();
    EXPECT_EQ(PictureWindowCount, 0);
    // Runs over the whole array, so slots that were never used must read as free too.
    for (const PictureItem& slot : ::PictureWindows)
        EXPECT_EQ(slot.Counter, -1);
}

// Sends real mouse events to the widgets, so the wiring from the controls to opening and closing
// is tested along with the functions.
TEST_F(PictureWindows, AClickOnAThumbnailOpensItsWindowAndADoubleClickOnThePictureClosesIt)
{
    AddStoredPicture(1, kPlant, MakePicture("small.png", "-size 300x200 gradient:red-blue"), 300, 200);
    ShowThumbnailsOf(kPlant);
    QTest::mouseClick(runtime::ControlWidget(static_cast<int>(Thumbnails[0].ImageControl)), Qt::LeftButton);
    ASSERT_EQ(PictureWindowCount, 1);
    EXPECT_EQ(PictureState.ClickedThumbnail, 0);
    // Noted now, because the slot no longer names the window once it is closed.
    const int window = SlotWindow(0);
    QTest::mouseDClick(runtime::ControlWidget(static_cast<int>(SlotItem(0).ImageControl)), Qt::LeftButton);
    // Runs the event loop briefly, so that a closing which finishes after the double click's own
    // handler is done before the checks.
    QTest::qWait(50);
    EXPECT_EQ(PictureWindowCount, 0);
    EXPECT_EQ(runtime::IsWindow(window), 0);
    EXPECT_EQ(SlotItem(0).Counter, -1);
}

// A zoom step adds a tenth, 600 x 400 to 660 x 440. To keep the centre, the corner moves by half
// the growth: 60 / 2 = 30 to the left and 40 / 2 = 20 up.
TEST_F(PictureWindows, ZoomKeepsTheCentreAndTheClosedFirstWindowRemembersItsOwnCorner)
{
    AddStoredPicture(1, kPlant, MakePicture("six.png", "-size 600x400 gradient:red-blue"), 600, 400);
    ShowThumbnailsOf(kPlant);
    OpenPictureWindow(0);
    const int window = SlotWindow(0);
    Activate(window);
    const int x = runtime::WindowX(window), y = runtime::WindowY(window);
    ZoomPictureWindow(1);
    EXPECT_EQ(CanvasWidth(0), 660);
    EXPECT_EQ(runtime::WindowInnerHeight(window), 440 + 18);
    EXPECT_EQ(runtime::WindowX(window), x - 30);
    EXPECT_EQ(runtime::WindowY(window), y - 20);
    const int zoomedX = runtime::WindowX(window), zoomedY = runtime::WindowY(window);
    PictureState.ActivePictureWindow = 0;
    ClosePictureWindow();
    // What is remembered is the corner the window would have unzoomed: zoomedX is x - 30, so
    // adding 30 gives x again. Storing the zoomed corner would make the window wander at each
    // closing.
    EXPECT_EQ(PictureState.PicWinX, zoomedX + 30);
    EXPECT_EQ(PictureState.PicWinY, zoomedY + 20);

    OpenPictureWindow(0);
    Activate(SlotWindow(0));
    // The reopened window starts at the remembered corner, with the picture back at its unzoomed
    // size.
    EXPECT_EQ(runtime::WindowX(SlotWindow(0)), zoomedX + 30);
    // Each step takes off 60, a tenth of the original 600 and not of the current width, which
    // would give 486 after 540.
    for (int expected : {540, 480, 420}) {
        ZoomPictureWindow(-1);
        EXPECT_EQ(CanvasWidth(0), expected);
    }
    // Step 0 goes straight back to the original size, whatever the number of steps before.
    ZoomPictureWindow(0);
    EXPECT_EQ(CanvasWidth(0), 600);
    NudgePictureWindow(1);
    // The unzoomed corner was at zoomedX + 30, so one nudge moves the window 10 pixels to the
    // right.
    EXPECT_EQ(runtime::WindowX(SlotWindow(0)), zoomedX + 40);
}

// Carries one window through four plants' worth of reloads: a good picture, a broken one, no
// picture at all and the good one again. The window is reused throughout, so nothing of the
// previous plant may stay visible.
TEST_F(PictureWindows, AReusedFirstWindowThatCannotLoadShowsABlankPictureAndTheError)
{
    AddStoredPicture(1, kPlant, MakePicture("red.png", "-size 300x200 xc:red"), 300, 200);
    const std::string other = "Myosotis sylvatica";
    const std::string broken = scratch_ / "broken.jpg";
    testsupport::WriteBytes(broken, "not a picture");
    // The plant's links in library 3 are removed and its blobs in library 2 replaced by bytes that
    // are no picture, so loading it has to fail.
    database_->Sql("DELETE FROM PictureLib3 WHERE Name=" + Quote(other) + ";");
    database_->Sql("UPDATE PicBlob2 SET Picture=readfile(" + Quote(broken) + ") WHERE Counter IN "
                   "(SELECT Counter FROM PictureLib2 WHERE Name=" + Quote(other) + ");");
    ConfigSettings.PicShow1st = 1;
    ShowThumbnailsOf(kPlant);
    OpenPictureWindow(0);
    // Confirms that the red picture is really showing, which gives the check for white below its
    // meaning.
    ASSERT_EQ(PixelOf(static_cast<int>(SlotItem(0).Image), 5, 5), 0x0000FF);

    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);  // the thumbnail did not load
    ShowThumbnailsOf(other);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);  // nor does the picture window's
    ReloadFirstPictureWindow();
    ASSERT_EQ(requesters_->calls().size(), 2u);
    EXPECT_EQ(requesters_->calls()[1].text, "Could not read image file!");
    EXPECT_EQ(runtime::GetWindowTitle(SlotWindow(0)), other);
    // White instead of red: the picture of the previous plant must not remain under the new
    // plant's title.
    EXPECT_EQ(PixelOf(static_cast<int>(SlotItem(0).Image), 5, 5), 0xFFFFFF);
    EXPECT_EQ(runtime::IsWindowHidden(SlotWindow(0)), 0);

    // A plant without pictures hides the first window; one with pictures shows it again.
    ShowThumbnailsOf("Armeria maritima");
    // The window is hidden and not closed, so slot 0 still names a valid window for the checks
    // that follow.
    ReloadFirstPictureWindow();
    EXPECT_EQ(runtime::IsWindowHidden(SlotWindow(0)), 1);
    ShowThumbnailsOf(kPlant);
    ReloadFirstPictureWindow();
    EXPECT_EQ(runtime::IsWindowHidden(SlotWindow(0)), 0);
    EXPECT_EQ(PixelOf(static_cast<int>(SlotItem(0).Image), 5, 5), 0x0000FF);
}

// Starts from a selection of two other records, so that the switch to the full set can be seen in
// the set, the position and the option buttons. The first attempt is made under the edit lock and
// must change nothing.
TEST_F(PictureWindows, ShowingThePlantOfAWindowMakesAllTheCurrentSet)
{
    // Comes first because the selection below is built from entries 5 and 6 of AllRecordIds.
    StartRecordBrowsing();
    AddStoredPicture(1, kPlant, MakePicture("small.png", "-size 300x200 gradient:red-blue"), 300, 200);
    ShowThumbnailsOf(kPlant);
    OpenPictureWindow(0);
    SelectedRecordIds = {AllRecordIds[5], AllRecordIds[6]};
    RecordSetCounts[RecordSetSelected] = 2;
    // Positions count from 0, so this is the second of the two selected records.
    RecordSetPositions[RecordSetSelected] = 1;
    PlantViewState.CurrentRecordSet = RecordSetSelected;
    PictureState.ActivePictureWindow = 0;

    HoldEditLock(1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ShowPlantOfPictureWindow();
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, "Unable to locate plant record while the current one is being changed.");
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    // The same call is repeated without the lock, so the lock alone accounts for the refusal.
    HoldEditLock(0);

    ShowPlantOfPictureWindow();
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(SessionState.CurrentPlantName, kPlant);
    // Compares through the rowid: the entry at the new position in the full set must be the record
    // sqlite3 finds for the plant's name.
    EXPECT_EQ(AllRecordIds[static_cast<size_t>(RecordSetPositions[RecordSetAll])],
              std::stoll(database_->Sql("SELECT rowid FROM Plant_Master WHERE Name=" + Quote(kPlant) + ";")));
    EXPECT_EQ(runtime::GetControlState(ControlDataSetAll), 1);
    EXPECT_EQ(runtime::GetControlState(ControlDataSetSelected), 0);
}

}  // namespace
}  // namespace picturetest
