// Pictures on the printed pages: the boxes of the data sheet's two pictures and of the picture
// sheet's picture, a picture moved to the next page when it does not fit above the bottom
// margin, a recorded size of 0 taken from the decoded picture, a long title wrapped, and a
// linked file that does not decode told once per job.
#include "print_fixture.h"

#include "output/print_data_sheet.h"
#include "output/print_picture_sheet.h"
#include "pictures/picture_state.h"
#include "platform/files.h"
#include "runtime/print_pages.h"

#include <fstream>

namespace {

using namespace printtest;

// Checks the printing of pictures at two levels. The box tests call the fitting functions directly
// and compare the results with worked pixel values. The sheet tests run a whole print job into a
// PDF file in the scratch folder, then read that file back for its page count, its text and the
// pages its pictures lie on. A data sheet takes its pictures from the global Thumbnails, so a test
// fills that before it prints and TearDown empties it again. A picture sheet gets its one picture
// in the PictureSheetInput passed to it.
struct SheetBoxCase {
    const char* name;
    int pictureWidth;
    int pictureHeight;
    int landscape;
    PictureSheetBox box;
};

// A text column 700 pixels wide; a printable height of 1000 on a portrait page (limit 666) and
// 600 on a landscape page.
const SheetBoxCase kSheetBoxes[] = {
    {"square at four fifths, centred", 500, 500, 0, {84, 532, 532}},
    {"ratio 0.9 exactly is not reduced", 1000, 900, 0, {0, 700, 630}},
    {"ratio 1.1 exactly is limited by height, not reduced", 1000, 1100, 0, {47, 605, 666}},
    {"nearly square 0.95 reduced", 1000, 950, 0, {70, 560, 532}},
    {"twice as wide fills the width", 1000, 500, 0, {0, 700, 350}},
    {"three times as high limited to two thirds, centred", 300, 900, 0, {239, 222, 666}},
    {"landscape page limited by its printable height", 300, 900, 1, {250, 200, 600}},
    {"no size gives no box", 0, 400, 0, {0, 0, 0}},
};

TEST(PrintPictureBoxes, PictureSheetBoxFollowsTheRatio)
{
    for (const SheetBoxCase& c : kSheetBoxes) {
        // The picture is fitted into the column width and the height limit, and a nearly square
        // one then shrinks to four fifths, with fractions dropped. 500 x 500 is first limited to
        // 666 x 666, four fifths of which is 532, and x is (700 - 532) / 2 = 84. On a landscape
        // page the whole 600 is the limit, so 300 x 900 becomes 200 x 600 at x = 250.
        const PictureSheetBox box = FitPictureSheetPicture(700, c.landscape ? 600 : 1000, c.landscape, c.pictureWidth, c.pictureHeight);
        EXPECT_EQ(box.x, c.box.x) << c.name;
        EXPECT_EQ(box.width, c.box.width) << c.name;
        EXPECT_EQ(box.height, c.box.height) << c.name;
    }
}

TEST(PrintPictureBoxes, DataSheetSecondPictureTakesTheWidthTheFirstLeft)
{
    // Each picture has a share 300 wide and 400 high. 100 x 200 is limited by the height and
    // becomes 200 x 400, which leaves 600 - 200 = 400 of the two shares, so 400 x 200 keeps its
    // full width instead of shrinking to 300.
    const std::vector<PrintPictureBox> boxes = FitDataSheetPictures(300, 400, {{100, 200}, {400, 200}, {100, 100}});
    ASSERT_EQ(boxes.size(), 2u) << "a third picture is not printed";
    EXPECT_EQ(boxes[0].width, 200);
    EXPECT_EQ(boxes[0].height, 400);
    EXPECT_EQ(boxes[1].width, 400);
    EXPECT_EQ(boxes[1].height, 200);
    // A first picture without a size gets an empty box but does not pass its share on: 600 x 300
    // is still fitted into 300 and becomes 300 x 150.
    const std::vector<PrintPictureBox> unsized = FitDataSheetPictures(300, 400, {{0, 0}, {600, 300}});
    EXPECT_EQ(unsized[0].width, 0);
    EXPECT_EQ(unsized[1].width, 300);
    EXPECT_EQ(unsized[1].height, 150);
}

// The data sheet with linked pictures as the plant's thumbnails.
class PrintSheetPictureTest : public PrintPdfTest {
protected:
    void TearDown() override
    {
        Thumbnails.clear();
        // LastThumbnail is an index into Thumbnails, so it goes to -1 together with the clearing;
        // both outlive the test object.
        PictureState.LastThumbnail = -1;
        PrintPdfTest::TearDown();
    }

    // Prints the picture sheet of `input` to the PDF file at `path`. Returns false when the print
    // job could not start.
    static bool PrintSheetToPdf(const PictureSheetInput& input, const std::string& path)
    {
        runtime::SelectPdfPrinter(path);
        PrintJob.PrintPreview = 0;
        // The printer is selected before its page width is read, and the cast makes this a
        // floating-point division that keeps the fraction of the scale.
        PrintJob.PrintScale = static_cast<float>(runtime::PrinterPageWidth()) / PrintLayoutWidth;
        if (runtime::StartPrintJob("picture") != 1)
            return false;
        PrintJob.PrintOutput = runtime::PrinterOutput();
        PrintPictureSheetOf(input);
        runtime::StopPrintJob();
        return true;
    }

    // A JPEG file of `width` x `height` in the scratch folder.
    std::string PictureFile(const std::string& name, int width, int height)
    {
        const std::string path = folder_ / name;
        runtime::CreateImage(kImage, width, height, 24, 0x3080C0);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns the path.
        EXPECT_EQ(runtime::SaveImage(kImage, path), 1);
        runtime::FreeImage(kImage);
        return path;
    }

    // Adds a thumbnail of the link library for the file at `path` with the recorded size.
    static void AddLinkedThumbnail(const std::string& path, int width, int height)
    {
        PictureItem item;
        item.Library = 3;
        // Counters start at 1 and indexes at 0: the first thumbnail gets Counter 1 and leaves
        // LastThumbnail at 0.
        item.Counter = static_cast<std::int64_t>(Thumbnails.size()) + 1;
        item.Width = width;
        item.Height = height;
        item.FilePath = path;
        Thumbnails.push_back(item);
        PictureState.LastThumbnail = static_cast<std::int64_t>(Thumbnails.size()) - 1;
    }

    // The pages that the pictures of the PDF at `path` lie on, in order.
    static std::vector<int> PicturePages(const std::string& path)
    {
        std::vector<int> pages;
        std::istringstream in(CommandOutput("pdfimages -list '" + path + "' 2>/dev/null"));
        std::string line;
        // The listing opens with a line of column names and a line of dashes. Each later row
        // stands for one image and starts with its page number, so a page with two images appears
        // twice.
        std::getline(in, line);
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            int page = 0;
            if (fields >> page)
                pages.push_back(page);
        }
        return pages;
    }

    static constexpr int kImage = 90002;
};

TEST_F(PrintSheetPictureTest, PictureThatDoesNotFitAboveTheMarginMovesToTheNextPage)
{
    // Thirty lines of synonyms push the picture down the page. The next test prints the same
    // picture without them and finds it on page 1, so the move comes from the missing room alone.
    std::string synonyms;
    for (int i = 0; i < 30; ++i)
        synonyms += "Synonym " + std::to_string(i) + "\n";
    runtime::SetControlText(ControlDataSynonyms, synonyms);
    AddLinkedThumbnail(PictureFile("square.jpg", 200, 200), 200, 200);
    const std::string path = PrintToPdf(PrintSubjectDataSheet, "moved.pdf");
    EXPECT_EQ(PdfPages(path), 2);
    EXPECT_EQ(PicturePages(path), std::vector<int>{2});
}

TEST_F(PrintSheetPictureTest, PictureThatFitsStaysOnTheFirstPage)
{
    AddLinkedThumbnail(PictureFile("square.jpg", 200, 200), 200, 200);
    const std::string path = PrintToPdf(PrintSubjectDataSheet, "fits.pdf");
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_EQ(PicturePages(path), std::vector<int>{1});
}

TEST_F(PrintSheetPictureTest, RecordedSizeOfZeroTakesTheDecodedSize)
{
    // A size of 0 x 0 taken as it stands would give an empty box, as in the box test above, so a
    // picture in the PDF shows that the file's own 300 x 150 was used.
    AddLinkedThumbnail(PictureFile("unsized.jpg", 300, 150), 0, 0);
    const std::string path = PrintToPdf(PrintSubjectDataSheet, "unsized.pdf");
    EXPECT_EQ(PicturePages(path), std::vector<int>{1});
}

TEST_F(PrintSheetPictureTest, LinkedFileThatDoesNotDecodeIsToldOncePerJob)
{
    const std::string broken = folder_ / "broken.jpg";
    std::ofstream(broken) << "these bytes are not a picture";
    AddLinkedThumbnail(broken, 100, 100);
    AddLinkedThumbnail(broken, 100, 100);
    const std::string path = folder_ / "broken.pdf";
    runtime::ScriptRequesterAnswer(path);
    // The answers are used in the order they are scripted: the path for the file requester, then
    // OK for the message. Two thumbnails name the broken file, but only one message is answered
    // and expected.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    PrintJob.PrintSubject = PrintSubjectDataSheet;
    RunPrintJob();
    EXPECT_EQ(PdfPages(path), 1);
    int messages = 0;
    for (const runtime::RequesterCall& call : requesters_->calls())
        if (call.kind == "message") {
            ++messages;
            EXPECT_EQ(call.text, "Could not read image file!");
        }
    EXPECT_EQ(messages, 1);
}

TEST_F(PrintSheetPictureTest, LongTitleWrapsWithinTheTextWidth)
{
    SessionState.CurrentPlantName = "Rhododendron yakushimanum 'Koichiro Wada' x Rhododendron degronianum subsp. heptamerum";
    const std::string path = PrintToPdf(PrintSubjectDataSheet, "title.pdf");
    const std::vector<std::string> lines = Lines(PdfText(path, 1, 1));
    EXPECT_TRUE(HasLine(lines, "Rhododendron yakushimanum .*"));
    EXPECT_TRUE(HasLine(lines, ".*heptamerum"));
    // A title left on one line would satisfy both checks above; only the absence of a line holding
    // both its start and its end proves the wrap.
    EXPECT_FALSE(HasLine(lines, "Rhododendron yakushimanum .*heptamerum")) << "the title is on two lines";
}

TEST_F(PrintSheetPictureTest, PictureSheetPrintsThePictureUnderItsTitleWithItsDetails)
{
    PictureSheetInput input;
    input.title = "Abelia x grandiflora";
    ASSERT_EQ(runtime::CreateImage(kImage, 300, 200, 24, 0x3080C0), 1);
    input.image = kImage;
    input.width = 300;
    input.height = 200;
    input.caption = "In flower";
    input.originalFile = "/photos/abelia.jpg";
    input.fileSize = "48 KB";
    const std::string path = folder_ / "picture.pdf";
    ASSERT_TRUE(PrintSheetToPdf(input, path));
    // The input carries only the image number, so the image has to exist until the job has ended.
    runtime::FreeImage(kImage);
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_EQ(PicturePages(path), std::vector<int>{1});
    const std::vector<std::string> lines = Lines(PdfText(path, 1, 1));
    EXPECT_TRUE(HasLine(lines, "Abelia x grandiflora"));
    EXPECT_TRUE(HasLine(lines, "Caption: +In flower"));
    EXPECT_TRUE(HasLine(lines, "Photo:"));
    EXPECT_TRUE(HasLine(lines, "Notes:"));
    EXPECT_TRUE(HasLine(lines, "Size \\(W x H\\): +300 x 200 pixels"));
    EXPECT_TRUE(HasLine(lines, "File size: +48 KB"));
    EXPECT_TRUE(HasLine(lines, "Original file: +/photos/abelia\\.jpg"));
    EXPECT_TRUE(HasLine(lines, "Date/time:"));
}

TEST_F(PrintSheetPictureTest, ASheetWithoutAPictureShowsNoPictureAndNoSize)
{
    PictureSheetInput input;
    // A size is given but no image. The size line must then stay empty after its label instead of
    // showing 640 x 480 pixels.
    input.width = 640;
    input.height = 480;
    const std::string path = folder_ / "nopicture.pdf";
    ASSERT_TRUE(PrintSheetToPdf(input, path));
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_EQ(PicturePages(path), std::vector<int>{});
    const std::vector<std::string> lines = Lines(PdfText(path, 1, 1));
    EXPECT_TRUE(HasLine(lines, "Size \\(W x H\\): *"));
    EXPECT_FALSE(HasLine(lines, ".*pixels.*"));
}

}  // namespace
