// The picture details window (window 16): what the program knows of one stored picture, opened
// from the pop-up menu of a picture window or a thumbnail, refreshed after a picture record was
// saved. It leaves the main window enabled; a new request replaces it.
#pragma once

#include <cstdint>

// Sources of ShowPictureDetails: the menu event that asks.
constexpr int DetailsFromPictureWindow = 64;
constexpr int DetailsFromThumbnail = 118;
constexpr int DetailsFromMaintenance = 77;

// Opens window 16 for the picture of `source` (64 the active picture window, 118 the thumbnail
// last clicked, 77 the picture maintenance view), near the mouse or where it stood, kept inside
// the desktop. A record that cannot be read shows "Could not read the picture from the database
// storage!" and opens nothing.
void ShowPictureDetails(int source);

// The library of the picture window 16 shows (its Counter is the window's data), 0 while it is
// closed.
std::int64_t PictureDetailsLibrary();

// The Close button of window 16.
void ClosePictureDetails();
