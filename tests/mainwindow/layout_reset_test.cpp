// The Reset window command's pure steps: the splitter defaults for the desktop size and the
// view, and the cascade of the picture windows.
#include <gtest/gtest.h>

#include "frame/program_state.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/window_reset.h"

namespace {

struct ResetCase {
    const char* what;
    int desktopWidth, desktopHeight, maximised, view, smallThumbnails, referencesShown;
    long long splitV, h1, h2;
};

const ResetCase kResets[] = {
    {"maximised on 1920 x 1080", 1920, 1080, 1, 0, 0, 0, 800, 500, 578},
    {"not maximised on 1920 x 1080", 1920, 1080, 0, 0, 0, 0, 710, 390, 578},
    {"maximised on 1280 x 1000", 1280, 1000, 1, 1, 0, 0, 800, 390, 578},
    {"maximised on 1024 x 1024", 1024, 1024, 1, 0, 0, 0, 710, 500, 578},
    {"references shown: the strip's default height under bar 5", 1920, 1080, 1, 1, 0, 1, 800, 500, 666},
    {"small thumbnails with a pane", 1920, 1080, 0, 0, 1, 1, 710, 390, 486},
    {"picture maintenance", 1920, 1080, 0, 3, 0, 0, 710, 390, 556},
    {"select plants: both bars together", 1920, 1080, 1, 2, 0, 0, 800, 500, 500},
};

TEST(WindowReset, SplitterDefaultsForTheDesktopAndView)
{
    for (const ResetCase& c : kResets) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        ResetMainWindowState();
        SessionState.CurrentView = c.view;
        SessionState.ReferencesPanelShown = c.referencesShown;
        ConfigSettings.SmallThumbnails = c.smallThumbnails;
        ViewSplitterPositions[4][1] = 77;
        ResetSplitterPositions(c.desktopWidth, c.desktopHeight, c.maximised, 584);
        EXPECT_EQ(MainWindowLayout.MainSplitV, c.splitV);
        EXPECT_EQ(MainWindowLayout.MainSplitH1, c.h1);
        EXPECT_EQ(MainWindowLayout.MainSplitH2, c.h2);
        for (int v : {ViewPlantPage, ViewDataView}) {
            EXPECT_EQ(ViewSplitterPositions[v][1], c.h1);
            EXPECT_EQ(ViewSplitterPositions[v][2], c.h2);
        }
        EXPECT_EQ(ViewSplitterPositions[ViewSelectPlants][1], c.h1);
        EXPECT_EQ(ViewSplitterPositions[ViewSelectPlants][2], c.h1);
        EXPECT_EQ(ViewSplitterPositions[4][1], 77);  // other views keep theirs
    }
}

TEST(WindowReset, ThreePictureWindowsAreCascadedFromTheCentre)
{
    const std::vector<CascadeWindow> windows = {{0, 1, 406, 306}, {1, 1, 406, 306}, {2, 1, 406, 306}};
    const std::vector<WindowPlace> places = CascadeWindowPlaces(1920, 1080, windows);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].x, 754);  // (1920 - 406 - 6) / 2
    EXPECT_EQ(places[0].y, 384);  // (1080 - 306 - 6) / 2
    EXPECT_EQ(places[1].x, 779);
    EXPECT_EQ(places[1].y, 409);
    EXPECT_EQ(places[2].x, 804);
    EXPECT_EQ(places[2].y, 434);
}

TEST(WindowReset, CascadeStaysOnTheDesktopAndSkipsFreeSlots)
{
    // Slot 1 free: slot 2 goes 25 pixels from the window placed before it.
    std::vector<WindowPlace> places =
        CascadeWindowPlaces(1920, 1080, {{0, 1, 400, 300}, {1, 0, 0, 0}, {2, 1, 400, 300}});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[1].x, places[0].x + 25);
    EXPECT_EQ(places[1].y, places[0].y + 25);

    // Slot 0 free: the first open window is centred.
    places = CascadeWindowPlaces(1000, 800, {{0, 0, 0, 0}, {1, 1, 400, 300}});
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].x, 297);
    EXPECT_EQ(places[0].y, 247);

    // A window wider than the desktop starts at x 0 and is pulled to 25 x (slot + 1); one lower
    // than the desktop goes to y 30.
    places = CascadeWindowPlaces(800, 600, {{0, 1, 1200, 900}, {1, 1, 1200, 900}});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].x, 25);
    EXPECT_EQ(places[0].y, 30);
    EXPECT_EQ(places[1].x, 50);
    EXPECT_EQ(places[1].y, 55);

    // A cascade that runs lower than 120 above the desktop's bottom starts again at y 30.
    places = CascadeWindowPlaces(1000, 200, {{0, 1, 100, 10}, {1, 1, 100, 10}, {2, 1, 100, 10}, {3, 1, 100, 10}});
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].y, 30);  // centred it would stand at 92
    EXPECT_EQ(places[1].y, 55);
    EXPECT_EQ(places[2].y, 80);
    EXPECT_EQ(places[3].y, 30);
    EXPECT_EQ(places[3].x, places[2].x + 25);
}

}  // namespace
