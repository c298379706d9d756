// A printed page written as PDF and turned back into pixels by pdftoppm shows its text and picture.
#include "runtime/drawing.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/print_pages.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(PrintPages, NothingDrawsOnThePrinterWithoutAJob)
{
    EXPECT_EQ(IsPrinting(), 0);
    EXPECT_EQ(StartDrawing(PrinterOutput()), 0);
    EXPECT_EQ(NewPrinterPage(), 0);
}

}  // namespace
