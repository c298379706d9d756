// The thumbnail strip of the main window (control 4): the pictures of the plant shown from every
// available library as small cells with their caption and a tooltip; a left click opens the
// picture window, a right click the thumbnail pop-up menu (menu 1).
#pragma once

#include <string>

struct PictureItem;

// The side of the square a thumbnail fits for the current setting (70 or 140).
int ThumbnailBox();

// Appends the thumbnails of the plant shown (the name in the data view's name field) from
// library `library`, in the order of its rows; nothing when the library is not available. Each
// cell is placed at once with its caption; the picture's bytes are read here and decoded on a
// worker thread, and the picture shows in its cell when it arrives from the event loop. A picture
// that cannot be read or decoded gets the load message in its cell and no picture; the others
// still load. Returns the number of pictures that could not be read.
int LoadPlantThumbnails(int library);

// Removes every thumbnail with its cell, picture, tooltip and binding, and drops the decodes still
// under way: no thumbnail is left, and no picture of it arrives later.
void ClearThumbnails();

// Loads the thumbnails of libraries 1, 2 and 3 in turn from the first row of the strip. Once all
// their pictures have arrived, when pictures did not load, says so once for them all ("There is
// a picture record for this plant, but the image failed to load.").
void ReloadPlantThumbnails();

// Loads the thumbnails of the plant shown afresh: the strip is emptied, its inner height set for
// one row of cells and the three libraries loaded again (see ReloadPlantThumbnails).
void RefreshPlantThumbnails();

// Waits until every thumbnail picture asked for has arrived and shows them (tests and
// measurements; the program itself takes them from the event loop). Returns 1.
int WaitForThumbnails();

// Places the cells again for the strip's current size (the main window's layout calls it).
void LayoutThumbnails();

// The thumbnail pop-up menu's size command: small and large thumbnails swap, the strip's band
// and the menu text follow, the choice is written to the settings file at once and the
// thumbnails are loaded again.
void ToggleThumbnailSize();

// The event callback of each thumbnail's picture: a left click opens its picture window, a right
// click shows the thumbnail pop-up menu; other events are ignored.
void HandleThumbnailEvent();

// The tooltip of a thumbnail: its library, its size in pixels and in bytes, on three lines.
std::string ThumbnailTipText(const PictureItem& item);

// The thumbnail pop-up menu's Open command: opens the picture window of the thumbnail last clicked.
void OpenClickedThumbnail();
