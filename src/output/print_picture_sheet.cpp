// The picture sheet: the box computation, the renderer, and the reading of the picture
// maintenance view's fields.
#include "output/print_picture_sheet.h"

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "mainwindow/mainwindow_numbers.h"
#include "output/print_job.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"

#include <cmath>

namespace {

// Lays out one picture with its title and details as a printed sheet. The input is read from the
// picture maintenance controls, or handed in by a caller, and then drawn between
// BeginPrintRendering and EndPrintRendering. The drawing steps pass a y position down the page,
// and a negative y means that the wanted preview page was finished inside a text. That ends the
// drawing early and becomes the 0 given to EndPrintRendering, which then only releases the fonts.
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// Draws a detail line: `label` at the margin and `value` wrapped at the value column. Returns
// the y of the value's last line, or -1 when the preview page is done.
int DrawDetail(int y, const std::string& label, const std::string& value)
{
    const int m = PrintJob.PageMargin;
    DrawPrintText(m, y, label);
    // An empty value keeps y unchanged, so its label still takes up one line.
    if (value.empty())
        return y;
    const int x = static_cast<int>(std::lround(m + 150 * PrintJob.PrintScale));
    // The value column ends at the right margin. At scale 1 on a page 850 pixels wide the margin
    // is 68, so x is 218 and the width 564, which ends at 782.
    const int width = static_cast<int>(std::lround(PrintJob.PageWidth - 2 * m - 150 * PrintJob.PrintScale));
    return DrawWrappedText(x, y, value, width, PrintUnits(20), kBlack, kWhite);
}

// Draws the sheet after the frame's start. Returns 1 when it ended, 0 when the preview page is done.
int DrawPictureSheet(const PictureSheetInput& input)
{
    const int m = PrintJob.PageMargin;
    const int textWidth = PrintJob.PageWidth - 2 * m;
    // The font must be selected before the title is wrapped, because line breaks are measured in
    // the current font.
    SelectPrintFont(PrintFontTitle);
    int y = DrawWrappedText(m, m, input.title, textWidth, PrintUnits(30), kBlack, kWhite);
    if (y < 0)
        return 0;
    SelectPrintFont(PrintFontNormal);
    // y is the top of the title's last line, so a title that wraps pushes the picture down.
    y = static_cast<int>(std::lround(y + 50 * PrintJob.PrintScale));
    const PictureSheetBox box = FitPictureSheetPicture(textWidth, PrintJob.PageHeight - 2 * m,
                                                       PrintJob.PageWidth > PrintJob.PageHeight ? 1 : 0, input.width, input.height);
    if (input.image && box.width > 0)
        runtime::DrawImage(input.image, m + box.x, y, box.width, box.height);
    y = static_cast<int>(std::lround(y + 40 * PrintJob.PrintScale + box.height));
    const std::string pixels = input.image ? std::to_string(input.width) + " x " + std::to_string(input.height) + " " +
                                                 LookupText("Pic", "pixels")
                                           : std::string();
    const struct { std::string label; std::string value; } lines[] = {
        {LookupText("Pic", "Caption") + ":", input.caption},
        {LookupText("Pic", "Photo") + ":", input.photographer},
        {LookupText("Pic", "Notes") + ":", input.notes},
        {UppercaseFirstChar(LookupText("Pic", "size")) + " (W x H):", pixels},
        {UppercaseFirstChar(LookupText("Pic", "File size")) + ":", input.fileSize},
        {LookupText("Pic", "Original file") + ":", input.originalFile},
        {UppercaseFirstChar(LookupText("Pic", "date/time")) + ":", input.dateTime},
    };
    const std::size_t count = std::size(lines);
    for (std::size_t i = 0; i < count; ++i) {
        if ((y = DrawDetail(y, lines[i].label, lines[i].value)) < 0)
            return 0;
        if (i + 1 < count)
            y = static_cast<int>(std::lround(y + 20 * PrintJob.PrintScale));
    }
    return 1;
}

}  // namespace

// Fits the picture to the text width first, then caps its height. With a text width of 1000 and a
// printable height of 1200 in portrait, the limit is 800: a 400 x 800 picture goes from 1000 x
// 2000 to 400 x 800 at x 300.
PictureSheetBox FitPictureSheetPicture(int textWidth, int printableHeight, int landscape, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0 || textWidth <= 0)
        return {};
    const int limit = landscape ? printableHeight : printableHeight * 2 / 3;
    const float ratio = static_cast<float>(pictureHeight) / static_cast<float>(pictureWidth);
    int w = textWidth;
    int h = static_cast<int>(std::lround(textWidth * ratio));
    if (h > limit) {
        h = limit;
        w = static_cast<int>(std::lround(limit / ratio));
    }
    // Nearly square pictures shrink to four fifths after the cap, so they stay within it. With
    // those same limits a 500 x 500 picture becomes 800 x 800, then 640 x 640 at x 180.
    if (ratio > 0.9f && ratio < 1.1f) {
        w = w * 4 / 5;
        h = h * 4 / 5;
    }
    return {(textWidth - w) / 2, w, h};
}

PictureSheetInput ReadPictureSheetInput()
{
    PictureSheetInput input;
    input.title = runtime::GetControlText(ControlPicMaintName);
    // The image and its size are taken only while the view's control shows the edited picture;
    // otherwise the sheet prints without picture and pixel size.
    if (runtime::IsImage(ImageEditedPicture) && runtime::GetControlImage(ControlPicMaintImage) == ImageEditedPicture) {
        input.image = ImageEditedPicture;
        input.width = runtime::ImageWidth(ImageEditedPicture);
        input.height = runtime::ImageHeight(ImageEditedPicture);
    }
    input.caption = runtime::GetControlText(ControlPicMaintCaption);
    input.photographer = runtime::GetControlText(ControlPicMaintPhoto);
    input.notes = runtime::GetControlText(ControlPicMaintNotes);
    input.originalFile = runtime::GetControlText(ControlPicMaintFilename);
    input.fileSize = runtime::GetControlText(ControlPicMaintBytes);
    input.dateTime = runtime::GetControlText(ControlPicMaintWhen);
    return input;
}

void PrintPictureSheetOf(const PictureSheetInput& input)
{
    // A failed start has already released its fonts, so EndPrintRendering is not called.
    if (!BeginPrintRendering())
        return;
    EndPrintRendering(DrawPictureSheet(input));
}

void PrintPictureSheet()
{
    PrintPictureSheetOf(ReadPictureSheetInput());
}
