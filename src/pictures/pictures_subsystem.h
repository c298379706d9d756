// The pictures' plug-in record: the thumbnails of every plant shown, the picture windows, the
// details and resize windows and the picture file commands.
#pragma once

#include "frame/subsystem.h"

#include <cstdint>

// Gives the first picture window the place read from the settings file at start-up (-999
// centres it).
void SetPictureWindowStartPlace(std::int64_t x, std::int64_t y);

// While the start-up builds the main window, the pictures of the plant it shows (the thumbnails
// and the first picture window) wait, so the window is shown before any picture is read.
void HoldPicturesOfPlant();

// The main window is shown: the pictures of the plant shown during the hold are loaded now, and
// every later plant shows its pictures at once.
void ShowHeldPicturesOfPlant();

extern const Subsystem PicturesSubsystem;
