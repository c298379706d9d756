// A printed page written as PDF and turned back into pixels by pdftoppm shows its text and picture.
#include "runtime/drawing.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/print_pages.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace runtime;

// Counts the pixels of `image` inside `box` for which `test` holds.
template <typename Test>
int CountPixels(const QImage& image, const QRect& box, Test test)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

TEST(PrintPages, PageWithTextAndPictureIsWrittenAsPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string pdf = folder.filePath("page.pdf").toStdString();

    SelectPdfPrinter(pdf, PageSizeA4, false, 300);
    const int width = PrinterPageWidth();
    const int height = PrinterPageHeight();
    ASSERT_GT(width, 2000);  // A4 at 300 dots per inch, less the margins
    ASSERT_GT(height, width);
    ASSERT_EQ(StartPrintJob("Test"), 1);
    ASSERT_EQ(StartDrawing(PrinterOutput()), 1);
    EXPECT_EQ(OutputWidth(), width);
    const double scale = width / 850.0;
    const int font = LoadFont(-1, "Times New Roman", 12 * scale);
    DrawingFont(font);
    DrawText(100, 100, "Abelia x grandiflora", 0x000000, 0xFFFFFF);
    const int picture = CreateImage(-1, 40, 30, 24, 0x00A000);  // green
    DrawImage(picture, 100, 400, 800, 600);
    StopDrawing();
    ASSERT_EQ(StopPrintJob(), 1);
    EXPECT_EQ(StopPrintJob(), 0);

    const std::string png = folder.filePath("page").toStdString();
    const std::string command = "pdftoppm -r 50 -png -singlefile '" + pdf + "' '" + png + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    // Page pixels at 50 dots per inch are a sixth of the drawn ones; the printable area starts
    // at the margin, so look a little around the places drawn.
    const double k = 50.0 / 300.0;
    const QRect textBox(int(60 * k), int(60 * k), int(1200 * k), int(200 * k));
    const QRect pictureBox(int(100 * k) + 20, int(400 * k) + 20, int(800 * k) - 20, int(600 * k) - 20);
    EXPECT_GT(CountPixels(page, textBox, [](QColor c) { return c.lightness() < 100; }), 20);
    EXPECT_GT(CountPixels(page, pictureBox.intersected(page.rect()),
                          [](QColor c) { return c.green() > 120 && c.red() < 60 && c.blue() < 60; }),
              100);
    FreeImage(picture);
    FreeFont(font);
}

// The bytes of the file at `path` ("" when it cannot be read).
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Prints one page of text and a 600 x 600 noise picture (a PDF of some hundred kilobytes) into
// `path`, with files limited to `limit` bytes when it is not 0. Returns what StopPrintJob gave.
int PrintNoisePage(const std::string& path, rlim_t limit)
{
    const int picture = CreateImage(-1, 600, 600, 24, 0);
    StartDrawing(ImageOutput(picture));
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            Plot(x, y, (x * 7919 + y * 104729 + x * y * 31) & 0xFFFFFF);
    StopDrawing();
    SelectPdfPrinter(path, PageSizeA4, false, 300);
    int stopped = 0;
    {
        std::unique_ptr<testsupport::FileSizeLimit> limited;
        if (limit)
            limited = std::make_unique<testsupport::FileSizeLimit>(limit);
        if (StartPrintJob("Test") != 1) {
            FreeImage(picture);
            return -1;
        }
        StartDrawing(PrinterOutput());
        DrawText(100, 100, "Abelia x grandiflora", 0x000000, 0xFFFFFF);
        DrawImage(picture, 100, 400, 1800, 1800);
        StopDrawing();
        stopped = StopPrintJob();
    }
    FreeImage(picture);
    return stopped;
}

TEST(PrintPages, APdfCutShortPartWayLeavesTheChosenFileAsItWas)
{
    struct Case {
        const char* what;
        bool existing;  // a good file of the name is there before
        rlim_t limit;   // files limited to this many bytes; 0 for no limit
        int wantStopped;
    };
    const Case cases[] = {
        {"a whole PDF replaces the old file", true, 0, 1},
        {"a whole PDF makes a new file", false, 0, 1},
        {"a PDF cut short keeps the old file", true, 20000, 0},
        {"a PDF cut short makes no file", false, 20000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::string pdf = folder.filePath("page.pdf").toStdString();
        const std::string old = "%PDF-1.4 the user's good file";
        if (c.existing)
            std::ofstream(pdf, std::ios::binary) << old;
        EXPECT_EQ(PrintNoisePage(pdf, c.limit), c.wantStopped);
        const std::string bytes = FileBytes(pdf);
        if (c.wantStopped) {
            EXPECT_GT(bytes.size(), 20000u);
            EXPECT_EQ(bytes.substr(bytes.find_last_not_of("\r\n") - 4, 5), "%%EOF");
        } else {
            EXPECT_TRUE(bytes == (c.existing ? old : "")) << "the file holds " << bytes.size() << " bytes";
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), c.existing || c.wantStopped ? QStringList{"page.pdf"} : QStringList{})
            << "no draft is left beside the file";
    }
}

TEST(PrintPages, NothingDrawsOnThePrinterWithoutAJob)
{
    EXPECT_EQ(IsPrinting(), 0);
    EXPECT_EQ(StartDrawing(PrinterOutput()), 0);
    EXPECT_EQ(NewPrinterPage(), 0);
}

}  // namespace
