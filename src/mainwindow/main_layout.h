// The one relayout of the main window's work area: the main tab bar, the page of the current view,
// the thumbnail strip, the bottom and side panels and the three splitter bars, for the window's
// size, the splitter positions and small-screen mode. Run after every size change, view switch,
// end of a splitter drag, toolbar, status bar or button panel change and window reset.
#pragma once

#include "mainwindow/layout_geometry.h"

// The size of the page every view is laid out for, and its stretch steps.
struct PageMetrics {
    int W = 0;         // page width: MainSplitV - 2, but 706 when that is below 702
    int H = 0;         // page height: MainSplitH1 - 29, at least 362
    int e = 0;         // extra width steps of 10 pixels
    int h = 0;         // extra height steps of 15 pixels
    double sx = 1.0;   // width scale
    double sy = 0.0;   // height scale beyond the smallest page
};

// The page metrics for the splitter positions `splitV` and `splitH1`.
PageMetrics ComputePageMetrics(long long splitV, long long splitH1);
// The page metrics for the current splitter positions.
PageMetrics CurrentPageMetrics();

// What the layout of the frame reads of the window and its controls.
struct MainWindowMeasures {
    int windowWidth = 0;         // inner width of window 0
    int windowHeight = 0;        // inner height of window 0
    int menuBarHeight = 0;
    int buttonPanelWidth = 0;    // width of panel 1 (80, or 6 collapsed)
    int workAreaHeight = 0;      // height of the work area 3
    int stripWidth = 0;          // width of the thumbnail strip 4
    int stripHeight = 0;         // height of the thumbnail strip 4
    int lastThumbnail = -1;      // index of the shown plant's last thumbnail, -1 none
    int tabView = 0;             // data value of the current tab of the main tab bar
    int listPanelExists = 0;     // control 358
    int maintPanelExists = 0;    // control 524
    int resultsPaneExists = 0;   // control 397
    int referencesPaneExists = 0;  // control 400
};

// The measures of the frame as the controls stand now.
MainWindowMeasures ReadMainWindowMeasures();

// The planned frame of the work area.
struct MainFramePlan {
    int innerWidth = 0;    // inner size of the work area
    int innerHeight = 0;
    int sideWidth = 0;     // width of the side panel
    LayoutBook book;       // moves of the tab bar, strip, panels, bars and results pane
};

// Plans the frame of the work area for `measures` (thumbnail cell width, small-screen splitter
// positions, content area, side width, tab bar width, the second bar of the record views without
// a bottom pane, strip, panels, bars and the selector results pane). Writes MainSplitH1 and
// MainSplitH2 (and entry 2 of the current view in ViewSplitterPositions) where the layout owns
// them: in small-screen mode, and on the record views without a bottom pane.
MainFramePlan PlanMainWindowFrame(const MainWindowMeasures& measures, LayoutBook book);

// Paints splitter bar 5, 6 or 7 filled with `fill`, with the dark edge along its top (left for
// bar 7) and the shadow edge along its bottom (right).
void PaintSplitterBar(int bar, int fill);

// Lays out the work area of the main window for the current view, window size and splitter
// positions: its frame, then every subsystem's views and panes (their layoutPanes hook), then the
// view's page is shown.
void LayoutMainWindow();
