// The thumbnail strip filled by the worker threads: the plant's record and the strip's cells come
// first and the pictures arrive from the event loop; they equal the pictures the strip made on
// the GUI thread; stepping quickly through plants ends with the last plant's pictures only; a
// broken JPEG among good ones gets the load message once the strip is complete; the look-ups of
// the strip are prepared once and run again for every plant shown, also seeing rows added in
// between, and follow the main connection to the file opened in place of the old one.
#include "picture_fixture.h"

#include "database/database_connections.h"
#include "frame/subsystem.h"
#include "pictures/picture_geometry.h"
#include "pictures/picture_libraries.h"
#include "pictures/pictures_subsystem.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/background_images.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/tooltips.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace picturetest {
namespace {

// Fixture that adds the pictures subsystem and record browsing to the database of PicturesTest. A
// test adds picture rows, jumps to a plant with ShowPlant, and then has to run the event loop
// itself, because finished pictures reach the strip only from there. The helpers read the
// program's global PictureState and Thumbnails, so what they report is the strip as it stands at
// that moment.
class ThumbnailStrip : public PicturesTest {
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        // The subsystem is registered before browsing starts, so it is in place before a test
        // shows its first record.
        SetSubsystems(kSubsystems);
        StartRecordBrowsing();
    }
    void TearDown() override
    {
        // Undone before the base fixture's teardown, the reverse of SetUp, so no subsystem stays
        // registered while the base takes its part down.
        ClearSubsystems();
        PicturesTest::TearDown();
    }
    // Static storage keeps the array valid from SetUp to TearDown, even if SetSubsystems holds on
    // to the pointer it is given.
    static inline const Subsystem* const kSubsystems[] = {&PicturesSubsystem};

    // Shows `plant` from the all-records set, as a jump to it does.
    void ShowPlant(const std::string& plant)
    {
        // The name is turned into a rowid and the rowid into a position of the set. Storing that
        // position first is what makes StepCurrent below show this plant. std::stoll throws on
        // text without a number, so a lookup that yields none ends the test instead of showing
        // some other record.
        RecordSetPositions[RecordSetAll] = FindRecordInSet(
            RecordSetAll, std::stoll(database_->Sql("SELECT rowid FROM Plant_Master WHERE Name=" + Quote(plant) + ";")));
        ShowPlantRecord(RecordSetAll, StepCurrent);
    }

    // Runs the event loop until `done` holds (at most 30 s). Returns whether it holds.
    static bool LoopUntil(const std::function<bool()>& done)
    {
        // The steady clock keeps the limit at 30 seconds even if the system time is changed during
        // the run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is tested before each wait, so nothing is pumped when it already holds.
        // The wait is bounded so that the deadline is also noticed when no event arrives.
        while (!done() && std::chrono::steady_clock::now() < end)
            runtime::WaitWindowEvent(50);
        // Asked once more, because the last wait may have fulfilled the condition just as the time
        // ran out.
        return done();
    }

    // Whether every thumbnail of the strip shows its picture or its load message (none pending).
    static bool StripComplete() { return runtime::CountBackgroundImages() == 0; }

    // The statement of the main connection still prepared whose text is `sql`, or null.
    static sqlite3_stmt* KeptStatement(const std::string& sql)
    {
        sqlite3* handle = DatabaseHandle(DbMain);
        // A null statement asks SQLite for the first one of the connection. sqlite3_sql gives the
        // text as it was prepared, with ? in place of bound values, so `sql` must match it
        // character for character. The statement stays the program's own: callers may inspect it
        // but must not finalize it.
        for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
            if (sql == sqlite3_sql(s))
                return s;
        return nullptr;
    }

    // The library and caption of each thumbnail shown, as "library:caption" in strip order.
    static std::vector<std::string> ShownThumbnails()
    {
        std::vector<std::string> shown;
        // LastThumbnail is an index, not a count: it is -1 for an empty strip, which then gives an
        // empty list.
        for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i) {
            const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
            // The suffix lets one comparison cover order, library, caption and arrival: a
            // thumbnail still without its picture reads "1:one (no picture)" and not "1:one".
            shown.push_back(std::to_string(item.Library) + ":" + item.Caption + (item.ImageControl ? "" : " (no picture)"));
        }
        return shown;
    }

    // Reads one pixel by opening the image for drawing. The colour is kept in a local so that
    // drawing is stopped again before returning; blue is in the highest of the three colour bytes.
    static int PixelOf(int image, int x, int y)
    {
        runtime::StartDrawing(runtime::ImageOutput(image));
        const int colour = runtime::Point(x, y);
        runtime::StopDrawing();
        return colour;
    }
};

// The thumbnail image the strip made on the GUI thread, one picture after another: the reduced
// decode of the picture's source at its thumbnail size, resized to it.
int SynchronousThumbnail(const PictureItem& item, int box)
{
    PictureSource source;
    // Only the linked library needs a file path; for a stored picture it stays empty and the
    // counter finds the data.
    const std::string linked = item.Library == PictureLibraryLinked ? LinkedPicturePath(item.FilePath) : std::string();
    if (ReadPictureSource(static_cast<int>(item.Library), item.Counter, linked, source) != 1)
        return 0;
    const PictureSize thumb = ThumbnailSize(item.Width, item.Height, box);
    const int image = DecodePictureSource(source, thumb.width, thumb.height);
    // The decode may give a larger picture than asked for, so the exact size comes from this
    // resize. A failed decode gives 0, which is passed on unchanged. Otherwise the caller owns the
    // image and has to free it.
    if (image)
        runtime::ResizeImage(image, thumb.width, thumb.height, true);
    return image;
}

TEST_F(ThumbnailStrip, TheRecordAndTheCellsComeFirstAndThePicturesArriveFromTheLoop)
{
    const std::string path = MakePicture("p.jpg", "-size 900x600 gradient:red-blue");
    for (int i = 0; i < 3; ++i)
        AddStoredPicture(1, kPlant, path, 900, 600, -1, "c" + std::to_string(i));
    ShowPlant(kPlant);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), kPlant);
    ASSERT_EQ(PictureState.LastThumbnail, 2);
    // No event has been processed by the test since ShowPlant, so this sees the strip before any
    // delivery: cells, captions and recorded sizes are there, but every image control is still 0.
    for (int i = 0; i < 3; ++i) {
        const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
        EXPECT_NE(item.CellControl, 0) << i;
        EXPECT_EQ(runtime::GetControlText(static_cast<int>(item.CaptionControl)), "c" + std::to_string(i));
        EXPECT_EQ(item.ImageControl, 0) << i;
        EXPECT_EQ(item.Width, 900) << i;
    }
    ASSERT_TRUE(LoopUntil(StripComplete));
    for (int i = 0; i < 3; ++i) {
        const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
        ASSERT_NE(item.ImageControl, 0) << i;
        // 900 x 600 reduced to a width of 140 gives a height of 600 * 140 / 900 = 93.3, cut to 93.
        EXPECT_EQ(runtime::ControlWidth(static_cast<int>(item.ImageControl)), 140) << i;
        EXPECT_EQ(runtime::ControlHeight(static_cast<int>(item.ImageControl)), 93) << i;
        EXPECT_EQ(runtime::ToolTipControl(static_cast<int>(item.TipWindow)), item.ImageControl) << i;
        EXPECT_EQ(runtime::ControlParent(static_cast<int>(item.ImageControl)), item.CellControl) << i;
    }
}

TEST_F(ThumbnailStrip, ThePicturesEqualThoseTheStripMadeOnTheGuiThread)
{
    const std::string big = MakePicture("big.jpg", "-size 1600x1200 plasma:fractal -seed 11 -quality 90");
    const std::string png = MakePicture("tall.png", "-size 300x500 gradient:yellow-navy");
    const std::string linked = MakePicture("linked.jpg", "-size 1000x700 plasma:fractal -seed 4");
    AddStoredPicture(1, kPlant, big, 1600, 1200);
    AddStoredPicture(1, kPlant, big, 0, 0);  // its size known only from the decoded picture
    AddStoredPicture(2, kPlant, png, 300, 500);
    AddLinkedPicture(kPlant, linked, 1000, 700);
    for (int small : {0, 1}) {
        // Set before the strip is filled, so that the strip and the ThumbnailBox() call below work
        // with the same box.
        ConfigSettings.SmallThumbnails = small;
        ShowThumbnailsOf(kPlant);
        ASSERT_EQ(PictureState.LastThumbnail, 3);
        for (int i = 0; i <= 3; ++i) {
            const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
            const int expected = SynchronousThumbnail(item, ThumbnailBox());
            ASSERT_NE(expected, 0) << i;
            // The image is required without running the loop here, so ShowThumbnailsOf must come
            // back with the pictures already delivered.
            ASSERT_NE(item.Image, 0) << i;
            const int image = static_cast<int>(item.Image);
            ASSERT_EQ(runtime::ImageWidth(image), runtime::ImageWidth(expected)) << i;
            ASSERT_EQ(runtime::ImageHeight(image), runtime::ImageHeight(expected)) << i;
            // Steps of 9 and 7 compare about one pixel in 63, spread over the whole picture, since
            // every PixelOf starts and stops drawing anew.
            for (int y = 0; y < runtime::ImageHeight(image); y += 9)
                for (int x = 0; x < runtime::ImageWidth(image); x += 7)
                    ASSERT_EQ(PixelOf(image, x, y), PixelOf(expected, x, y)) << i << " at " << x << "," << y;
            // Only the comparison image is freed; item.Image belongs to the strip.
            runtime::FreeImage(expected);
        }
    }
}

TEST_F(ThumbnailStrip, SteppingQuicklyThroughPlantsEndsWithTheLastPlantsPicturesOnly)
{
    const std::string red = MakePicture("red.jpg", "-size 1200x900 xc:red -quality 95");
    const std::string blue = MakePicture("blue.jpg", "-size 1200x900 xc:blue -quality 95");
    const std::string other = "Myosotis sylvatica";
    // Clears the second plant in all three libraries, so that it ends up with exactly the four
    // blue pictures added below and LastThumbnail must be 3.
    database_->Sql("DELETE FROM PictureLib1 WHERE Name=" + Quote(other) + "; DELETE FROM PictureLib2 WHERE Name=" +
                   Quote(other) + "; DELETE FROM PictureLib3 WHERE Name=" + Quote(other) + ";");
    for (int i = 0; i < 4; ++i) {
        AddStoredPicture(1, kPlant, red, 1200, 900);
        AddStoredPicture(1, other, blue, 1200, 900);
    }
    // Six plants are shown without running the loop in between, so pictures of earlier plants can
    // still be under way when the next plant replaces them.
    for (int step = 0; step < 3; ++step) {
        ShowPlant(kPlant);
        ShowPlant(other);
    }
    ASSERT_TRUE(LoopUntil(StripComplete));
    // Empties the event queue after the last picture, so that a late delivery for an earlier plant
    // would land before the checks and be caught by them.
    while (runtime::WaitWindowEvent(0) != runtime::EventKindNone) {
    }
    ASSERT_EQ(PictureState.LastThumbnail, 3);
    for (int i = 0; i <= 3; ++i) {
        const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
        EXPECT_EQ(item.PlantName, other) << i;
        ASSERT_NE(item.Image, 0) << i;
        // The mask drops the low four bits of each channel to allow for JPEG loss: 0xFE0103
        // becomes 0xF00000, while a red picture would leave the top byte at 0.
        EXPECT_EQ(PixelOf(static_cast<int>(item.Image), 20, 20) & 0xF0F0F0, 0xF00000) << i;
    }
}

TEST_F(ThumbnailStrip, ABrokenJpegAmongGoodOnesShowsTheLoadMessageOnceTheStripIsComplete)
{
    const std::string good = MakePicture("good.jpg", "-size 800x600 plasma:fractal -seed 2");
    const std::string bytes = testsupport::ReadBytes(good);
    const std::string broken = scratch_ / "broken.jpg";
    // A third of the file keeps the start of the JPEG but loses most of its image data. It sits
    // between two good pictures to show that a failure does not stop the one after it.
    testsupport::WriteBytes(broken, bytes.substr(0, bytes.size() / 3));
    AddStoredPicture(1, kPlant, good, 800, 600, -1, "first");
    AddStoredPicture(1, kPlant, broken, 800, 600, -1, "broken");
    AddStoredPicture(1, kPlant, good, 800, 600, -1, "last");
    // The answer is queued before the plant is shown, so it is ready whenever the message comes
    // up.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ShowPlant(kPlant);
    EXPECT_TRUE(requesters_->calls().empty());
    ASSERT_TRUE(LoopUntil(StripComplete));
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, "There is a picture record for this plant, but the image failed to load.");
    ASSERT_EQ(PictureState.LastThumbnail, 2);
    EXPECT_NE(Thumbnails[0].ImageControl, 0);
    EXPECT_EQ(Thumbnails[1].ImageControl, 0);
    EXPECT_EQ(Thumbnails[1].TipWindow, 0);
    EXPECT_EQ(runtime::GetControlText(static_cast<int>(Thumbnails[1].CaptionControl)), "broken");
    EXPECT_NE(Thumbnails[2].ImageControl, 0);
}

TEST_F(ThumbnailStrip, WhileStartUpHoldsThemThePlantsPicturesWaitUntilTheWindowIsShown)
{
    AddStoredPicture(1, kPlant, MakePicture("p.png", "-size 300x200 gradient:red-blue"), 300, 200);
    HoldPicturesOfPlant();
    ShowPlant("Armeria maritima");
    ShowPlant(kPlant);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), kPlant);
    // While held, neither cells nor background work exist, although the record itself is already
    // shown.
    EXPECT_EQ(PictureState.LastThumbnail, -1);
    EXPECT_EQ(runtime::CountBackgroundImages(), 0);
    ShowHeldPicturesOfPlant();
    // Two plants were shown during the hold, and only the last one's single picture appears.
    ASSERT_EQ(PictureState.LastThumbnail, 0);
    EXPECT_EQ(Thumbnails[0].PlantName, kPlant);
    ASSERT_TRUE(LoopUntil(StripComplete));
    EXPECT_NE(Thumbnails[0].ImageControl, 0);
    // Once released, a plant shows its pictures at once.
    ShowPlant("Armeria maritima");
    for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i)
        EXPECT_EQ(Thumbnails[static_cast<size_t>(i)].PlantName, "Armeria maritima");
    ShowPlant(kPlant);
    EXPECT_EQ(PictureState.LastThumbnail, 0);
}

TEST_F(ThumbnailStrip, TheLookUpsArePreparedOnceAndRunAgainForEveryPlantShownSeeingNewRows)
{
    const std::string path = MakePicture("p.png", "-size 300x200 gradient:red-blue");
    AddStoredPicture(1, kPlant, path, 300, 200, -1, "one");
    AddStoredPicture(2, kPlant, path, 300, 200, -1, "two");
    ShowPlant(kPlant);
    ShowPlant("Armeria maritima");
    AddStoredPicture(1, kPlant, path, 300, 200, -1, "added");  // by another program in between
    ShowPlant(kPlant);
    ASSERT_TRUE(LoopUntil(StripComplete));
    // The strip goes library by library, so "added" stands before "two" although its row was
    // inserted later.
    EXPECT_EQ(ShownThumbnails(), (std::vector<std::string>{"1:one", "1:added", "2:two"}));

    constexpr int shown = 3;  // ShowPlant three times
    for (int library = 1; library <= 3; ++library) {
        sqlite3_stmt* rows = KeptStatement("SELECT * FROM " + PictureTableName(library) + " WHERE Name=?");
        ASSERT_NE(rows, nullptr) << library;
        // SQLite counts the runs of each statement, and the final 0 leaves that counter as it is.
        // Library 3 received no picture here but is still queried for every plant shown. At least
        // is enough, as other look-ups may share the statement.
        EXPECT_GE(sqlite3_stmt_status(rows, SQLITE_STMTSTATUS_RUN, 0), shown) << library;
        EXPECT_EQ(sqlite3_stmt_busy(rows), 0) << library;  // reset: it holds no read lock
    }
    for (int library : {1, 2}) {
        sqlite3_stmt* blob = KeptStatement("SELECT Counter, Picture FROM " + PictureBlobTableName(library) +
                                           " WHERE Counter=?");
        ASSERT_NE(blob, nullptr) << library;
        // Library 1 is read once for the first showing and twice for the last, after "added" came
        // in, which makes 3. Library 2 is read once for each of the two showings.
        EXPECT_GE(sqlite3_stmt_status(blob, SQLITE_STMTSTATUS_RUN, 0), library == 1 ? 3 : 2) << library;
        EXPECT_EQ(sqlite3_stmt_busy(blob), 0) << library;
    }
}

TEST_F(ThumbnailStrip, AfterTheMainFileClosesTheStripReadsTheFileOpenedInItsPlace)
{
    const std::string path = MakePicture("p.png", "-size 300x200 gradient:red-blue");
    AddStoredPicture(2, kPlant, path, 300, 200, -1, "other file");
    const std::string other = scratch_ / "other.gvb2";
    // Copied while the library 2 row is still there; afterwards the original loses that row and
    // gains one in library 1, so the caption tells which file was read.
    std::filesystem::copy_file(database_->path(), other);
    database_->Sql("DELETE FROM PictureLib2 WHERE Name=" + Quote(kPlant) + ";");
    AddStoredPicture(1, kPlant, path, 300, 200, -1, "first file");

    // Going back to the first file at the end shows that nothing prepared for the copy's
    // connection is used after it closes.
    for (const std::string& file : {database_->path(), other, database_->path()}) {
        CloseDatabaseConnection(DbMain);
        ASSERT_EQ(OpenDatabaseConnection(DbMain, file), 1);
        ShowPlant(kPlant);
        ASSERT_TRUE(LoopUntil(StripComplete));
        EXPECT_EQ(ShownThumbnails(), std::vector<std::string>{file == other ? "2:other file" : "1:first file"}) << file;
    }
}

}  // namespace
}  // namespace picturetest
