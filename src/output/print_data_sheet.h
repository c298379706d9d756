// The printed data sheet of the plant shown: its name, one line per group of characteristics as
// the data view shows them, up to two of its pictures side by side and the five notes. Called
// by the print job and the preview.
#pragma once

#include <string>
#include <vector>

// The size of a picture's box on the page, in pixels.
struct PrintPictureBox {
    int width = 0;
    int height = 0;
};

// The boxes of the data sheet's pictures of `sizes` (width x height in pixels; at most the first
// two are used) side by side in columns `columnWidth` wide and at most `maxHeight` high: the
// second takes the width the first left over. A picture with no usable size gets no box (0 x 0).
std::vector<PrintPictureBox> FitDataSheetPictures(int columnWidth, int maxHeight, const std::vector<PrintPictureBox>& sizes);

// The size text of the data sheet: the height and width texts as shown (those not empty) joined
// by " x " and " m.", followed with `showImperial` by the feet and inches in parentheses with the
// foot and inch signs. Empty when both texts are empty.
std::string FormatDataSheetSize(const std::string& height, const std::string& width, const std::string& decimalSeparator,
                                int showImperial);

// Renders the data sheet of the plant shown onto the job's output from the data view's controls
// and the plant's thumbnails. A linked picture file that cannot be decoded is told once per job.
void PrintPlantDataSheet();
