// Pictures decoded on the worker threads: the same pixels as the decode on the GUI thread for
// every format, many at once; broken pictures hand over no image; the handlers run from the event
// loop only (never inside RepaintNow) and the hand-over never reaches the program; a dropped group
// hands nothing over.
#include "runtime/application.h"
#include "runtime/background_images.h"
#include "runtime/event_queue.h"
#include "runtime/events.h"
#include "runtime/graphics_objects.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace runtime;

// What the handlers were given: the image handed over for each data value, and how often a
// handler ran.
std::map<std::int64_t, int> HandedOver;
int HandlerRuns = 0;

// The handler passed to every decode here. `data` is the number the test gave the decode, so
// results match up in whatever order the workers finish. A run that brings no image still counts
// in HandlerRuns, which tells "ran with 0" apart from "never ran": reading a missing key of
// HandedOver yields 0 as well.
void KeepImage(std::int64_t data, int image)
{
    HandedOver[data] = image;
    ++HandlerRuns;
}

// Makes a picture file with ImageMagick; returns its path.
std::string MakePicture(const QTemporaryDir& folder, const std::string& name, const std::string& recipe)
{
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    // The recipe goes to the shell as written, so a recipe with brackets must carry its own
    // quotes, as gradient:'rgba(...)' does. Only the path is quoted here.
    const std::string command = "convert " + recipe + " '" + path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // An iterator cannot become a byte, so the braces pick the range constructor. A file that does
    // not open gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BackgroundImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        // The drain comes before the clearing because fetching events is what runs handlers: a
        // late hand-over from an earlier test would otherwise be counted in this one.
        while (WaitWindowEvent(0) != EventKindNone) {
        }
        HandedOver.clear();
        HandlerRuns = 0;
    }
    void TearDown() override
    {
        // A test that ended early on a failed ASSERT may leave decodes under way. They are waited
        // for first, so that their images are in HandedOver when the loop below frees them, and
        // before folder_ removes the files they read.
        WaitBackgroundImages(30000);
        for (const auto& [data, image] : HandedOver)
            if (image)
                FreeImage(image);
    }
    QTemporaryDir folder_;
};

// A picture of each format with the reduced size asked for and the thumbnail size it is resized
// to (0: kept as decoded).
struct DecodeCase {
    const char* name;
    const char* recipe;
    int want;
    int fitWidth;
    int fitHeight;
};

// The thumbnail sizes keep the proportions: 1600 x 1200 at 140 wide gives 1200 * 140 / 1600 = 105,
// 300 x 900 at 70 high gives 23.3, so 23, and 200 x 150 at 70 wide gives 52.5, so 53.
const DecodeCase kDecodeCases[] = {
    {"big.jpg", "-size 1600x1200 plasma:fractal -seed 3 -quality 90", 140, 140, 105},
    {"tall.jpg", "-size 300x900 gradient:red-blue -quality 80", 70, 23, 70},
    {"alpha.png", "-size 400x300 gradient:'rgba(255,0,0,0.2)'-'rgba(0,0,255,1)'", 140, 140, 105},
    {"grey.tif", "-size 500x200 gradient:white-black -colorspace Gray", 140, 140, 56},
    {"pic.bmp", "-size 320x240 gradient:green-yellow -type TrueColor", 0, 0, 0},
    {"pic.tga", "-size 200x150 gradient:orange-navy", 70, 70, 53},
    {"pic.jp2", "-size 800x600 plasma:fractal -seed 5", 140, 140, 105},
};

TEST_F(BackgroundImages, EveryFormatDecodedOnWorkersEqualsTheDecodeOnTheGuiThreadAlsoManyAtOnce)
{
    constexpr int Copies = 4;
    std::vector<int> expected;
    std::int64_t data = 0;
    for (const DecodeCase& c : kDecodeCases) {
        const std::string path = MakePicture(folder_, c.name, c.recipe);
        const std::vector<std::uint8_t> bytes = ReadBytes(path);
        // The reference takes the same two steps that the background decode is asked for: decoding
        // with the wanted size as a hint, then resizing to the exact size. If one side changes,
        // the pixels compared below no longer come from the same work.
        const int synchronous = CatchImage(FreeNumber, bytes.data(), bytes.size(), c.fitWidth, c.fitHeight);
        ASSERT_GT(synchronous, 0) << c.name;
        if (c.fitWidth > 0)
            ResizeImage(synchronous, c.fitWidth, c.fitHeight, true);
        expected.push_back(synchronous);
        for (int copy = 0; copy < Copies; ++copy) {
            BackgroundDecode decode;
            // Even copies bring the bytes along and odd ones name the file, so both sources are
            // compared for each format.
            if (copy % 2 == 0)
                decode.bytes = bytes;
            else
                decode.path = path;
            decode.wantWidth = c.fitWidth;
            decode.wantHeight = c.fitHeight;
            decode.fitWidth = c.fitWidth;
            decode.fitHeight = c.fitHeight;
            // The data numbers run on over all cases, so number / Copies finds the case again: 9 /
            // 4 is 2, alpha.png, and 9 % 4 is its copy 1.
            EXPECT_GT(DecodeImageInBackground(1, std::move(decode), KeepImage, data++), 0);
        }
    }
    ASSERT_EQ(WaitBackgroundImages(60000), 1);
    EXPECT_EQ(CountBackgroundImages(), 0);
    ASSERT_EQ(HandlerRuns, static_cast<int>(expected.size()) * Copies);
    for (std::int64_t i = 0; i < data; ++i) {
        const DecodeCase& c = kDecodeCases[i / Copies];
        const int image = HandedOver[i];
        ASSERT_GT(image, 0) << c.name << " copy " << i % Copies;
        const QImage* mine = ImageObject(image);
        const QImage* theirs = ImageObject(expected[static_cast<size_t>(i / Copies)]);
        EXPECT_EQ(mine->size(), theirs->size()) << c.name;
        EXPECT_TRUE(*mine == *theirs) << c.name << " copy " << i % Copies;
    }
    // The reference images belong to this test and are freed here; those in HandedOver are left to
    // TearDown.
    for (int image : expected)
        FreeImage(image);
}

TEST_F(BackgroundImages, BrokenTruncatedAndMissingPicturesHandOverNoImage)
{
    const std::vector<std::uint8_t> jpeg = ReadBytes(MakePicture(folder_, "good.jpg", "-size 640x480 plasma:fractal"));
    // No picture at all, a JPEG cut in the middle of its data, and one cut after 200 bytes. The
    // cut ones begin like a real JPEG, so recognising the format is not enough to accept them.
    const std::vector<std::vector<std::uint8_t>> broken = {
        {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'},
        std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)),
        std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 200),
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        BackgroundDecode decode;
        decode.bytes = broken[i];
        decode.wantWidth = decode.fitWidth = 140;
        decode.wantHeight = decode.fitHeight = 105;
        DecodeImageInBackground(1, std::move(decode), KeepImage, static_cast<std::int64_t>(i));
    }
    BackgroundDecode missing;
    missing.path = folder_.filePath("missing.jpg").toStdString();
    DecodeImageInBackground(1, std::move(missing), KeepImage, 10);
    BackgroundDecode good;
    good.bytes = jpeg;
    DecodeImageInBackground(1, std::move(good), KeepImage, 11);
    ASSERT_EQ(WaitBackgroundImages(30000), 1);
    // Three broken pictures, the missing file and the good one. This count is what proves that the
    // failures were reported, since HandedOver[i] would read 0 for a handler that never ran too.
    ASSERT_EQ(HandlerRuns, 5);
    for (std::int64_t i : {0, 1, 2, 10})
        EXPECT_EQ(HandedOver[i], 0) << i;
    ASSERT_GT(HandedOver[11], 0);
    EXPECT_EQ(ImageWidth(HandedOver[11]), 640);
}

TEST_F(BackgroundImages, HandlersRunFromTheLoopNeverInsideRepaintNowAndTheHandOverNeverReachesTheProgram)
{
    BackgroundDecode decode;
    decode.bytes = ReadBytes(MakePicture(folder_, "p.png", "-size 64x48 xc:red"));
    DecodeImageInBackground(1, std::move(decode), KeepImage, 7);
    // RepaintNow takes the worker's message off the toolkit's queue: the hand-over waits in the
    // program's queue until the loop fetches it.
    QElapsedTimer clock;
    clock.start();
    while (CountPendingEvents() == 0 && clock.elapsed() < 30000)
        RepaintNow();
    ASSERT_EQ(CountPendingEvents(), 1);
    EXPECT_EQ(HandlerRuns, 0);
    // A finished decode still counts as outstanding until its handler has run.
    EXPECT_EQ(CountBackgroundImages(), 1);
    // This one call runs the handler and yet answers that there is no event, since the hand-over
    // is not one for the program.
    EXPECT_EQ(WaitWindowEvent(0), EventKindNone);
    EXPECT_EQ(HandlerRuns, 1);
    EXPECT_GT(HandedOver[7], 0);
    EXPECT_EQ(CountPendingEvents(), 0);
    EXPECT_EQ(CountBackgroundImages(), 0);
}

TEST_F(BackgroundImages, ADroppedGroupHandsNothingOverAndOtherGroupsStillArrive)
{
    const std::vector<std::uint8_t> jpeg = ReadBytes(MakePicture(folder_, "p.jpg", "-size 1200x900 plasma:fractal"));
    for (int i = 0; i < 20; ++i) {
        BackgroundDecode decode;
        decode.bytes = jpeg;
        DecodeImageInBackground(1, std::move(decode), KeepImage, i);
    }
    BackgroundDecode other;
    other.bytes = jpeg;
    other.wantWidth = other.wantHeight = 100;
    DecodeImageInBackground(2, std::move(other), KeepImage, 100);
    // All 20 are still there to drop, however many the workers have finished: no event was fetched
    // since they were started, so no handler can have run.
    EXPECT_EQ(CancelBackgroundImages(1), 20);
    EXPECT_EQ(CountBackgroundImages(), 1);
    ASSERT_EQ(WaitBackgroundImages(30000), 1);
    // Gives a dropped picture that was already on its way the chance to turn up before the runs
    // are counted.
    while (WaitWindowEvent(0) != EventKindNone) {
    }
    EXPECT_EQ(HandlerRuns, 1);
    ASSERT_EQ(HandedOver.count(100), 1u);
    // The wanted size is a lower bound, not the result: an eighth of 1200 x 900 is 150 x 113,
    // which still covers 100 x 100, and without a fit size it is not resized further.
    EXPECT_EQ(ImageWidth(HandedOver[100]), 150);
    EXPECT_EQ(CancelBackgroundImages(1), 0);
}

}  // namespace
