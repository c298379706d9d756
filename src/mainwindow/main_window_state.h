// State of the main window that its builder, the view switch and the splitters share: the
// remembered splitter positions of each view and the tab item of each view in the main tab bar.
#pragma once

#include <array>
#include <cstdint>

#include "mainwindow/mainwindow_numbers.h"

// [view][1] and [view][2]: the remembered y of splitter bars 5 and 6 for views 0 to 6 ([v][0]
// is not used). Rows 0 to 2 come from group `Windows` of the settings file.
extern std::array<std::array<std::int64_t, 3>, ViewCount> ViewSplitterPositions;

// The tab item (handle) of view v in the main tab bar; 0 while the view has no tab.
extern std::array<std::int64_t, ViewCount> ViewTabs;

// The index of the shown plant's last thumbnail in the thumbnail strip, -1 while it shows none
// (set by the strip's owner; the layout sizes the strip in small-screen mode from it).
extern int ShownPlantLastThumbnail;

// Puts the positions and tabs back to zero and the last thumbnail to -1 (process start and tests).
void ResetMainWindowState();
