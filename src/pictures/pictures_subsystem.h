// The pictures' plug-in record: the thumbnails of every plant shown, the picture windows, the
// details and resize windows and the picture file commands.
#pragma once

#include "frame/subsystem.h"

#include <cstdint>

// Gives the first picture window the place read from the settings file at start-up (-999
// centres it).
void SetPictureWindowStartPlace(std::int64_t x, std::int64_t y);

extern const Subsystem PicturesSubsystem;
