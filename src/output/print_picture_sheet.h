// The printed picture sheet: the picture of the picture maintenance view, large, under its
// plant's name, with the picture's details. Called by the print job and the preview.
#pragma once

#include <string>

// What the picture sheet prints.
struct PictureSheetInput {
    std::string title;         // the plant's name
    int image = 0;             // the picture as the view holds it (0: none)
    int width = 0;             // its size in pixels
    int height = 0;
    std::string caption;
    std::string photographer;
    std::string notes;
    std::string originalFile;
    std::string fileSize;      // as the view shows it
    std::string dateTime;      // as the view shows it
};

// A picture's box on the sheet: its left edge from the margin and its size, in pixels.
struct PictureSheetBox {
    int x = 0;
    int width = 0;
    int height = 0;
};

// The box of a `pictureWidth` x `pictureHeight` picture centred in a text column `textWidth`
// wide on a page whose printable area is `printableHeight` high: at most two thirds of that
// height on a page at least as high as wide, at most the whole of it on a `landscape` page, and a
// nearly square picture (ratio strictly between 0.9 and 1.1) at four fifths. A picture with no
// size gets an empty box.
PictureSheetBox FitPictureSheetPicture(int textWidth, int printableHeight, int landscape, int pictureWidth, int pictureHeight);

// What the picture maintenance view shows now: its picture only while the view shows one.
PictureSheetInput ReadPictureSheetInput();

// Renders `input` onto the job's output; without a picture the size line stays empty.
void PrintPictureSheetOf(const PictureSheetInput& input);

// Renders the picture sheet of the picture maintenance view.
void PrintPictureSheet();
