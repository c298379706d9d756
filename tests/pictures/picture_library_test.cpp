// The picture libraries and the thumbnail strip on the sample database: stored bytes read whole,
// decoded sizes of every format, the order of the libraries, the portable lookup of linked files,
// and the thumbnails of pictures whose rows or bytes are wrong.
#include "label_fit.h"
#include "picture_fixture.h"

#include "pictures/picture_libraries.h"
#include "pictures/slide_show.h"
#include "platform/file_paths.h"
#include "platform/special_folders.h"
#include "runtime/images.h"
#include "runtime/tooltips.h"
#include "support/file_bytes.h"
#include "unreadable_library.h"

#include <filesystem>

namespace picturetest {
namespace {

using testsupport::RunCommand;
using testsupport::ShellQuote;

// Width and height as ImageMagick's identify reads them, "WxH".
std::string IdentifiedSize(const std::string& path)
{
    // The [0] picks the first image, so a file holding several does not print several sizes run
    // together. The format has no line break, which lets the result be compared directly.
    return RunCommand("identify -format '%wx%h' " + ShellQuote(path) + "[0]");
}

// Turns the file's text into unsigned bytes, the type ReadPictureBlob fills, so that the two can
// be compared as vectors.
std::vector<unsigned char> FileBytes(const std::string& path)
{
    const std::string text = testsupport::ReadBytes(path);
    return {text.begin(), text.end()};
}

// Checks the blob read against two references, the file sqlite3 writes out and the file that was
// stored, so an error in storing cannot pass for one in reading.
TEST_F(PicturesTest, StoredBytesAreReadWholeAsSqliteWritesThemOut)
{
    const std::string jpeg = MakePicture("a.jpg", "-size 321x123 plasma:fractal -quality 80");
    // A filesize column that is too small does not cut the bytes short.
    const std::int64_t counter = AddStoredPicture(1, kPlant, jpeg, 321, 123, 10);
    std::vector<unsigned char> read;
    ASSERT_EQ(ReadPictureBlob(1, counter, read), 1);
    const std::string out = scratch_ / "out.jpg";
    // writefile belongs to the sqlite3 command line, as readfile does in AddStoredPicture.
    database_->Sql("SELECT writefile(" + Quote(out) + ", Picture) FROM PicBlob1 WHERE Counter=" + std::to_string(counter) + ";");
    EXPECT_EQ(read, FileBytes(out));
    EXPECT_EQ(read, FileBytes(jpeg));
    // The counter just returned is the highest in the table, so 100 more has no row. The buffer
    // still holds the previous picture at this point and must come back empty.
    EXPECT_EQ(ReadPictureBlob(1, counter + 100, read), PictureRowMissing);
    EXPECT_TRUE(read.empty());

    ShowThumbnailsOf(kPlant);
    // LastThumbnail is the index of the last thumbnail, so 0 means one.
    ASSERT_EQ(PictureState.LastThumbnail, 0);
    // The thumbnail carries the real length of the bytes, not the 10 in the row.
    EXPECT_EQ(Thumbnails[0].FileSize, static_cast<std::int64_t>(FileBytes(jpeg).size()));
}

// A file name, whose extension tells ImageMagick the format to write, and the drawing to make.
struct FormatCase {
    const char* file;
    const char* spec;
};

// Both sides are odd and differ from each other, so a swapped or rounded size shows up.
const FormatCase kFormats[] = {
    {"p.jpg", "-size 61x43 gradient:red-blue"},
    {"p.png", "-size 61x43 gradient:green-yellow"},
    {"p.tif", "-size 61x43 gradient:blue-white"},
    {"p.bmp", "-size 61x43 gradient:black-red"},
    {"p.tga", "-size 61x43 gradient:white-green"},
    {"p.jp2", "-size 61x43 gradient:yellow-blue"},
};

// Compares two sizes with identify for each format: the one ReadPictureSource already knows before
// decoding, and the one of the decoded image.
TEST_F(PicturesTest, DecodedSizesOfEveryFormatAgreeWithImageMagick)
{
    for (const FormatCase& c : kFormats) {
        const std::string path = MakePicture(c.file, c.spec);
        const std::int64_t counter = AddStoredPicture(2, kPlant, path, 61, 43);
        PictureSource source;
        ASSERT_EQ(ReadPictureSource(2, counter, "", source), 1) << c.file;
        EXPECT_EQ(std::to_string(source.ownWidth) + "x" + std::to_string(source.ownHeight), IdentifiedSize(path)) << c.file;
        // A handle of 0 means the bytes could not be decoded; any other handle is owned by this
        // test and freed at the end of the round.
        const int image = DecodePictureSource(source);
        ASSERT_NE(image, 0) << c.file;
        EXPECT_EQ(std::to_string(runtime::ImageWidth(image)) + "x" + std::to_string(runtime::ImageHeight(image)),
                  IdentifiedSize(path)) << c.file;
        runtime::FreeImage(image);
    }
}

TEST_F(PicturesTest, ThumbnailsComeInLibraryOrderWithTheirSizesAndTooltips)
{
    const std::string wide = MakePicture("wide.png", "-size 600x400 gradient:red-blue");
    const std::string tall = MakePicture("tall.jpg", "-size 400x600 gradient:green-blue");
    // Stored in the reverse of the library order, so the order expected below cannot come from the
    // order of insertion. Within library 1 "first" is stored before "another" and stays ahead of
    // it.
    const std::int64_t linked = AddLinkedPicture(kPlant, tall, 400, 600, "linked");
    const std::int64_t second = AddStoredPicture(2, kPlant, tall, 400, 600, -1, "second");
    const std::int64_t first = AddStoredPicture(1, kPlant, wide, 600, 400, -1, "first");
    const std::int64_t another = AddStoredPicture(1, kPlant, tall, 400, 600, -1, "another");
    ShowThumbnailsOf(kPlant);
    // Four thumbnails, index 0 to 3. ShownPlantLastThumbnail must agree with the strip's own
    // count.
    ASSERT_EQ(PictureState.LastThumbnail, 3);
    EXPECT_EQ(ShownPlantLastThumbnail, 3);
    const std::pair<std::int64_t, std::int64_t> expected[] = {{1, first}, {1, another}, {2, second}, {3, linked}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Thumbnails[static_cast<size_t>(i)].Library, expected[i].first) << i;
        EXPECT_EQ(Thumbnails[static_cast<size_t>(i)].Counter, expected[i].second) << i;
    }
    EXPECT_EQ(runtime::ControlWidth(static_cast<int>(Thumbnails[0].ImageControl)), 140);
    EXPECT_EQ(runtime::ControlHeight(static_cast<int>(Thumbnails[0].ImageControl)), 93);
    EXPECT_EQ(runtime::GetControlText(static_cast<int>(Thumbnails[0].CaptionControl)), "first");
    EXPECT_EQ(runtime::ToolTipControl(static_cast<int>(Thumbnails[0].TipWindow)), Thumbnails[0].ImageControl);
    // The literal is split after \x97 because a hex escape takes in all hex digits that follow,
    // and the 4 of 400 would become part of it. The two bytes are the multiplication sign in
    // UTF-8.
    EXPECT_EQ(ThumbnailTipText(Thumbnails[0]), "Picture library 1\r\n600\xC3\x97" "400 pixels\r\n" +
                                                   std::to_string(FileBytes(wide).size()) + " bytes");
    // Four 150-pixel cells fill the 690-pixel row; a fifth would start the next one.
    EXPECT_EQ(runtime::ControlX(static_cast<int>(Thumbnails[3].CellControl)), 450);

    // The setting takes effect when the thumbnails are built, so they are shown again. The 600 x
    // 400 picture shrinks to 70 x 47, and the upright one beside it to a width of 47.
    ConfigSettings.SmallThumbnails = 1;
    ShowThumbnailsOf(kPlant);
    EXPECT_EQ(runtime::ControlWidth(static_cast<int>(Thumbnails[0].ImageControl)), 70);
    EXPECT_EQ(runtime::ControlHeight(static_cast<int>(Thumbnails[0].ImageControl)), 47);
    EXPECT_EQ(runtime::ControlWidth(static_cast<int>(Thumbnails[1].ImageControl)), 47);
}

// The caption is far too long for a cell of either size; it must be cut to one line with no part
// of a second line showing.
TEST_F(PicturesTest, AThumbnailCaptionLongerThanItsCellShowsOneWholeLineInBothSizes)
{
    const std::string wide = MakePicture("wide.jpg", "-size 600x400 gradient:red-blue");
    AddStoredPicture(1, kPlant, wide, 600, 400, -1, "Bark of the old tree by the west gate in winter light");
    for (int small : {1, 0}) {
        ConfigSettings.SmallThumbnails = small;
        ShowThumbnailsOf(kPlant);
        ASSERT_EQ(PictureState.LastThumbnail, 0);
        // Goes through the control registry to the Qt label, since the check needs the widget
        // itself. The cast gives null if the control is not a QLabel, which the next assertion
        // catches before it is used.
        const auto* caption = qobject_cast<const QLabel*>(
            runtime::TheRegistry().controls[static_cast<int>(Thumbnails[0].CaptionControl)].widget.data());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(labelfit::PartLineShortfall(*caption), "") << "small thumbnails " << small;
    }
}

// One row has no size and the other has the sides exchanged. Both must end up as 600 x 400, or the
// second thumbnail would be drawn upright at 93 x 140.
TEST_F(PicturesTest, AWrongOrMissingRowSizeTakesThePicturesOwnSize)
{
    const std::string wide = MakePicture("wide.jpg", "-size 600x400 gradient:red-blue");
    AddStoredPicture(1, kPlant, wide, 0, 0);
    AddStoredPicture(1, kPlant, wide, 400, 600);
    ShowThumbnailsOf(kPlant);
    ASSERT_EQ(PictureState.LastThumbnail, 1);
    for (int i = 0; i < 2; ++i) {
        const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
        EXPECT_EQ(item.Width, 600) << i;
        EXPECT_EQ(item.Height, 400) << i;
        EXPECT_EQ(runtime::ControlWidth(static_cast<int>(item.ImageControl)), 140) << i;
        EXPECT_EQ(runtime::ControlHeight(static_cast<int>(item.ImageControl)), 93) << i;
    }
}

// Two of three pictures fail in different ways, one by stored bytes that are no image and one by a
// linked file that does not exist. They share one message with their number in brackets, and the
// good picture between them still loads.
TEST_F(PicturesTest, PicturesThatDoNotLoadGetABlankCellAndOneMessage)
{
    const std::string broken = scratch_ / "broken.jpg";
    testsupport::WriteBytes(broken, "no picture at all");
    const std::string good = MakePicture("good.png", "-size 300x200 gradient:red-blue");
    AddStoredPicture(1, kPlant, broken, 300, 200, -1, "broken");
    AddStoredPicture(1, kPlant, good, 300, 200, -1, "good");
    AddLinkedPicture(kPlant, scratch_ / "missing.jpg", 300, 200, "missing");
    // Queued before the strip is shown, because the message appears during that call.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ShowThumbnailsOf(kPlant);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text,
              "There is a picture record for this plant, but the image failed to load. (2)");
    ASSERT_EQ(PictureState.LastThumbnail, 2);
    // Library order puts the broken picture at 0 and the missing link at 2. Their cells and
    // captions remain, so the positions of the others hold, but image and tooltip are 0 and must
    // not be used as controls.
    for (int i : {0, 2}) {
        const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
        EXPECT_EQ(item.ImageControl, 0) << i;
        EXPECT_EQ(item.TipWindow, 0) << i;
        EXPECT_NE(item.CellControl, 0) << i;
        EXPECT_EQ(runtime::GetControlText(static_cast<int>(item.CaptionControl)), i == 0 ? "broken" : "missing");
    }
    EXPECT_NE(Thumbnails[1].ImageControl, 0);
    ClearThumbnails();
    // -1 stands for no thumbnails, which lets loops up to LastThumbnail run zero times.
    EXPECT_EQ(PictureState.LastThumbnail, -1);
    EXPECT_EQ(ShownPlantLastThumbnail, -1);
}

// Linked files looked up in the program folder's PicLib3, made for one test and removed after it.
class PortableLookup : public ::testing::Test {
protected:
    // Builds PicLib3 with one subfolder per first letter, in lower case. The escapes are UTF-8 for
    // a small and a capital A umlaut, so the lookup has to lower letters outside ASCII too.
    // Empty.jpg exists but has no bytes.
    void SetUp() override
    {
        folder_ = platform::ProgramFolder() + "PicLib3/";
        std::filesystem::create_directories(folder_ + "r");
        std::filesystem::create_directories(folder_ + "e");
        std::filesystem::create_directories(folder_ + "\xC3\xA4");
        testsupport::WriteBytes(folder_ + "r/Rosa canina.jpg", "bytes");
        testsupport::WriteBytes(folder_ + "e/Empty.jpg", "");
        testsupport::WriteBytes(folder_ + "\xC3\xA4/\xC3\x84pfel.jpg", "bytes");
        ConfigSettings.Portable = 1;
    }
    void TearDown() override
    {
        // The setting is global and would otherwise reach later tests. The whole PicLib3 folder is
        // deleted, including anything that was in it before.
        ConfigSettings.Portable = 0;
        std::filesystem::remove_all(folder_);
    }
    std::string folder_;
};

// A path as stored in the database and the place where the lookup should find the file.
struct LookupCase {
    const char* stored;
    const char* found;  // below PicLib3/, or nullptr for the stored path
};

// The folders of the stored path are ignored and its last part decides, after a backslash or a
// slash: "Rosa canina.jpg" leads to r/. An empty file counts as not found, just like the absent
// Rosa rugosa, and the stored path is returned.
const LookupCase kLookups[] = {
    {"C:\\Pictures\\Rosa canina.jpg", "r/Rosa canina.jpg"},
    {"/home/someone/pictures/Rosa canina.jpg", "r/Rosa canina.jpg"},
    {"C:\\Pictures\\Empty.jpg", nullptr},
    {"D:\\Bilder\\\xC3\x84pfel.jpg", "\xC3\xA4/\xC3\x84pfel.jpg"},
    {"C:\\Pictures\\Rosa rugosa.jpg", nullptr},
};

TEST_F(PortableLookup, LinkedFileIsFoundByTheLowerCaseFirstLetterOfItsName)
{
    for (const LookupCase& c : kLookups) {
        // Without a match the result is the stored path in the platform's own form, not an empty
        // string.
        const std::string expected = c.found ? folder_ + c.found : platform::NativePath(c.stored);
        EXPECT_EQ(LinkedPicturePath(c.stored), expected) << c.stored;
    }
    // With the setting off, the copy still lying in PicLib3/r is not considered and only the
    // separators change.
    ConfigSettings.Portable = 0;
    EXPECT_EQ(LinkedPicturePath("C:\\Pictures\\Rosa canina.jpg"), "C:/Pictures/Rosa canina.jpg");
}

TEST_F(PicturesTest, ListingAndCountingKeepTheLibraryCounts)
{
    const std::string wide = MakePicture("wide.png", "-size 60x40 gradient:red-blue");
    AddStoredPicture(2, kPlant, wide, 60, 40);
    const std::string count = database_->Sql("SELECT count(*) FROM PictureLib2;");
    // The sqlite3 output ends with a line break, hence the one added to each number. Listing
    // returns the count, fills LibraryPictureIds and records LibraryPictureCounts, and all three
    // must agree.
    EXPECT_EQ(std::to_string(ListLibraryPictures(2)) + "\n", count);
    EXPECT_EQ(std::to_string(LibraryPictureIds.size()) + "\n", count);
    EXPECT_EQ(std::to_string(LibraryPictureCounts[2]) + "\n", count);
    EXPECT_EQ(std::to_string(CountLibraryPictures(1)) + "\n", database_->Sql("SELECT count(*) FROM PictureLib1;"));
    // A library marked unavailable gives -1, which keeps it apart from an empty library with 0,
    // and its pictures stay out of the strip.
    PictureLibraryAvailable[2] = 0;
    EXPECT_EQ(ListLibraryPictures(2), -1);
    ShowThumbnailsOf("Myosotis sylvatica");
    for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i)
        EXPECT_NE(Thumbnails[static_cast<size_t>(i)].Library, 2);
}

TEST_F(PicturesTest, AReadOfALibraryBrokenOffPartWayIsNotTakenForAllOfIt)
{
    const std::string picture = MakePicture("p.png", "-size 60x40 gradient:red-blue");
    // A readable row is stored ahead of the unreadable one, so a read that stops there already has
    // something in hand that could be mistaken for the whole library.
    AddStoredPicture(2, kPlant, picture, 60, 40, -1, "readable");
    const std::int64_t unreadable = AddStoredPicture(2, kPlant, picture, 60, 40, -1, "unreadable");
    // A value the real count would not produce by the failed listing, so a changed entry shows
    // that a partial count was written.
    LibraryPictureCounts[2] = 7;
    RegisterInjectedRead(unreadable);
    // Comes after both rows are stored and their counter is registered, as the library cannot be
    // read through from here on.
    database_->Sql(UnreadableLibrarySql(2));

    EXPECT_EQ(ListLibraryPictures(2), -1);
    // The ids read before the failure are dropped, not left as a shortened list.
    EXPECT_TRUE(LibraryPictureIds.empty());
    EXPECT_EQ(LibraryPictureCounts[2], 7) << "a partial count was kept";

    ShowThumbnailsOf(kPlant);
    // Even the readable picture is left out: a library whose read fails adds nothing to the strip.
    for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i)
        EXPECT_NE(Thumbnails[static_cast<size_t>(i)].Library, 2) << Thumbnails[static_cast<size_t>(i)].Caption;

    // The slide show is pointed at the same library, and must also report -1 with no slides
    // instead of showing the part it could read.
    SlideShowState.SlideLibrary = 2;
    SlideShowState.SlideListedOnly = 0;
    EXPECT_EQ(LoadSlides(), -1);
    EXPECT_EQ(SlideShowState.SlideCount, 0);
}

}  // namespace
}  // namespace picturetest
