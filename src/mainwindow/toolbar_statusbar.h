// The toolbar of the main window (toolbar 11, under the menu bar) and its status bar (status
// bar 12, at the bottom) with its five fields and the add-mode and edit-mode badges.
#pragma once

#include <cstddef>

// One place of the toolbar from the left: a button raising menu event `event` or a separator.
struct MainToolbarPlace {
    int event;            // menu event, or -1 for a separator
    int image;            // numbered image, or one of the ToolImage… values below
    const char* group;    // tooltip group and key in the language table ("" for none)
    const char* key;
    int disabled;         // 1 when the button starts disabled
};

// Images of the toolbar that are not numbered images of their own.
constexpr int ToolImageBlank = -1;          // a blank button
constexpr int ToolImageFileOpen = -10;      // the standard images, drawn here
constexpr int ToolImagePrintPreview = -11;
constexpr int ToolImagePrint = -12;
constexpr int ToolImageCopy = -13;
constexpr int ToolImageCut = -14;
constexpr int ToolImagePaste = -15;
constexpr int ToolImageReferencesLeft = -16;  // the left 16 x 16 half of the references icon

// The fields of status bar 12, from the left.
constexpr int StatusFieldMessage = 0;    // transient messages
constexpr int StatusFieldSpare = 1;      // stays empty
constexpr int StatusFieldRecords = 2;    // "available records: N"
constexpr int StatusFieldPictures = 3;   // "pictures: N"
constexpr int StatusFieldEditMode = 4;   // normal mode text, or the add or edit badge

// Creates toolbar 11 on window 0 with its 27 buttons and separators, their images, tooltips and
// start states, makes images 8 and 9 (history back and forward) from the built-in pictures, and
// sets MainWindowLayout.ToolBarHeight to the toolbar's height. When the toolbar cannot be made,
// ToolBarHeight becomes 0 and nothing else happens.
void CreateMainToolbar();

// Creates status bar 12 on window 0, sets MainWindowLayout.StatusBarHeight, draws the badges 92
// (add mode, red) and 93 (edit mode, orange) as high as the bar, adds the five fields and writes
// their first texts (fields 0 to 3 empty, field 4 the normal-mode text). When the status bar
// cannot be made, StatusBarHeight becomes 0 and nothing else happens.
void CreateMainStatusBar();

// Writes "pictures: N" into status field 3, N being the picture count of libraries 1 to 3
// together (LibraryPictureCounts).
void ShowPictureCountStatus();
