// What the main window does when the options window applies its options: the thumbnail strip
// follows the thumbnail size and is made again in its new host when small-screen mode changes,
// the button panel collapses, and the window is laid out again.
#pragma once

#include "frame/subsystem.h"

// The main window's part of each stage of an Apply or OK of the options window.
void ApplyMainWindowOptions(int stage, const OptionChanges& changes);
