#include "mainwindow/main_window_state.h"

std::array<std::array<std::int64_t, 3>, ViewCount> ViewSplitterPositions{};
std::array<std::int64_t, ViewCount> ViewTabs{};
int ShownPlantLastThumbnail = -1;

// Zeroes the remembered splitter positions and the view tabs; no thumbnail is shown.
void ResetMainWindowState()
{
    for (auto& row : ViewSplitterPositions)
        row.fill(0);
    ViewTabs.fill(0);
    ShownPlantLastThumbnail = -1;
}
