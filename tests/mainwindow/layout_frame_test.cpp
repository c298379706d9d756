// The frame of the main window's work area for the window size, the splitter positions and
// small-screen mode: the scrollable inner size, the side width, the strip, the panels and the
// bars, the size callback's panel frame, and the plant page's bottom row; worked out by hand.
#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "frame/program_state.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_views_layout.h"
#include "plants/plants_numbers.h"
#include "plants/plants_numbers.h"
#include "mainwindow/view_switching.h"
#include "runtime/numbers.h"

namespace {

using layouttest::K;

// The state records as a window with normal thumbnails leaves them: bars at 710, 390 and
// 556, a toolbar 26 and a status bar 22 high.
void SetDefaultState()
{
    ResetProgramState();
    ResetMainWindowState();
    MainWindowLayout.MainSplitV = 710;
    MainWindowLayout.MainSplitH1 = 390;
    MainWindowLayout.MainSplitH2 = 556;
    MainWindowLayout.ThumbStripHeight = 166;
    MainWindowLayout.ToolBarHeight = 26;
    MainWindowLayout.StatusBarHeight = 22;
    for (int v = 0; v <= 2; ++v) {
        ViewSplitterPositions[v][1] = 390;
        ViewSplitterPositions[v][2] = v == 2 ? 390 : 556;
    }
}

// A window of inner size `w` x `h` with a 20-pixel menu bar and the 80-pixel button panel.
MainWindowMeasures Window(int w, int h)
{
    MainWindowMeasures m;
    m.windowWidth = w;
    m.windowHeight = h;
    m.menuBarHeight = 20;
    m.buttonPanelWidth = 80;
    m.workAreaHeight = h - 20 - 26 - 22;
    m.stripWidth = 710;
    m.stripHeight = 166;
    m.listPanelExists = 1;
    return m;
}

ControlRect Planned(MainFramePlan& plan, int control)
{
    return BookRect(plan.book, control);
}

// A book whose controls start at 0, 0 with no size.
LayoutBook EmptyBook()
{
    return LayoutBook{};
}

using FrameRect = layouttest::ExpectedRect;

void ExpectFrame(MainFramePlan& plan, const FrameRect* rows, std::size_t count)
{
    layouttest::ExpectPlaces(plan.book, rows, count);
}

TEST(MainWindowFrame, DefaultWindowOnThePlantPage)
{
    SetDefaultState();
    // 994 x 656: the work area is 914 x 588; it needs 910 x 562, so nothing scrolls.
    MainFramePlan plan = PlanMainWindowFrame(Window(994, 656), EmptyBook());
    EXPECT_EQ(plan.innerWidth, 910);
    EXPECT_EQ(plan.innerHeight, 584);
    EXPECT_EQ(plan.sideWidth, 194);
    // No bottom pane: bar 6 goes 6 pixels above the bottom and the strip fills between the bars.
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 578);
    EXPECT_EQ(ViewSplitterPositions[0][2], 578);
    EXPECT_EQ(ViewSplitterPositions[1][2], 556);
    const FrameRect rows[] = {
        {ControlMainTabBar, 0, 0, 710, 0},
        {ControlThumbnailStrip, 0, 396, 710, 182},
        {ControlSidePanel, 716, 0, 194, 584},
        {ControlBottomPanel, 0, 584, 710, 0},
        {ControlSplitterV, 710, 0, 0, 584},
        {ControlSplitterH1, 0, 390, 710, 0},
        {ControlSplitterH2, 0, 578, 710, 0},
    };
    ExpectFrame(plan, rows, std::size(rows));
}

TEST(MainWindowFrame, SmallWindowScrollsBothWays)
{
    SetDefaultState();
    // 800 x 500: the work area is 720 x 432, the layout needs 910 x 562.
    MainFramePlan plan = PlanMainWindowFrame(Window(800, 500), EmptyBook());
    EXPECT_EQ(plan.innerWidth, 910);
    EXPECT_EQ(plan.innerHeight, 562);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 556);
    const FrameRect rows[] = {
        {ControlThumbnailStrip, K, 396, 710, 160},
        {ControlSidePanel, 716, K, 194, 562},
        {ControlBottomPanel, K, 562, 710, 0},
        {ControlSplitterV, 710, K, K, 562},
        {ControlSplitterH2, K, 556, 710, K},
    };
    ExpectFrame(plan, rows, std::size(rows));
}

TEST(MainWindowFrame, MaximisedWithBothBottomPanes)
{
    SetDefaultState();
    MainWindowLayout.MainSplitV = 800;
    MainWindowLayout.MainSplitH1 = 500;
    MainWindowLayout.MainSplitH2 = 670;
    SessionState.ReferencesPanelShown = 1;
    MainWindowMeasures m = Window(1920, 1000);
    m.resultsPaneExists = 1;
    MainFramePlan plan = PlanMainWindowFrame(m, EmptyBook());
    // 1840 x 932 of work area: the inner area fills it.
    EXPECT_EQ(plan.innerWidth, 1836);
    EXPECT_EQ(plan.innerHeight, 928);
    EXPECT_EQ(plan.sideWidth, 1030);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 670);  // a pane is shown: bar 6 stays
    const FrameRect rows[] = {
        {ControlMainTabBar, K, K, 800, K},
        {ControlThumbnailStrip, K, 506, 800, 164},
        {ControlBottomPanel, K, 676, 800, 252},
        {ControlSidePanel, 806, K, 1030, 928},
        {ControlResultsPane, K, K, 800, 252},
        {ControlResultsTitle, K, K, 785, K},
        {ControlResultsClose, 784, K, K, K},
        {ControlResultsList, K, K, 800, 237},
    };
    ExpectFrame(plan, rows, std::size(rows));
}

TEST(MainWindowFrame, ResultsPaneIsNeverLowerThan15)
{
    SetDefaultState();
    SessionState.ResultsPanelShown = 1;
    MainWindowLayout.MainSplitH2 = 580;
    MainWindowMeasures m = Window(994, 656);
    m.resultsPaneExists = 1;
    MainFramePlan plan = PlanMainWindowFrame(m, EmptyBook());
    EXPECT_EQ(Planned(plan, ControlBottomPanel).h, 0);
    EXPECT_EQ(Planned(plan, ControlResultsPane).h, 15);
    EXPECT_EQ(Planned(plan, ControlResultsList).h, 0);
}

TEST(MainWindowFrame, SmallScreenPutsTheStripInTheSidePanel)
{
    SetDefaultState();
    ConfigSettings.SmallScreen = 1;
    MainWindowLayout.ThumbStripHeight = 0;
    // 994 x 490: the work area is 422 high; six thumbnails need 960 pixels, more than the strip
    // has, so the strip takes the 20 pixels of a scroll bar.
    MainWindowMeasures m = Window(994, 490);
    m.lastThumbnail = 5;
    m.stripHeight = 422;
    MainFramePlan plan = PlanMainWindowFrame(m, EmptyBook());
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 412);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 412);
    // Needs 710 + 170 + 194 + 6 wide and 412 + 6 high.
    EXPECT_EQ(plan.innerWidth, 1080);
    EXPECT_EQ(plan.innerHeight, 418);
    EXPECT_EQ(plan.sideWidth, 364);
    const FrameRect rows[] = {
        {ControlThumbnailStrip, 0, 0, 170, 418},  // as high as the side panel this layout gives
        {ControlSidePanel, 716, K, 364, 418},
        {ControlSplitterH1, K, 412, 710, K},
        {ControlSplitterH2, K, 412, 710, K},
        {ControlBottomPanel, K, 418, 710, 0},
    };
    ExpectFrame(plan, rows, std::size(rows));
    EXPECT_EQ(ViewSplitterPositions[0][2], 556);  // the record views' second bar is the layout's only outside this mode
}

TEST(MainWindowFrame, SmallScreenSideMinimumHoldsOnlyWithASidePanel)
{
    SetDefaultState();
    ConfigSettings.SmallScreen = 1;
    MainWindowLayout.ThumbStripHeight = 0;
    MainWindowMeasures m = Window(1600, 490);
    m.lastThumbnail = 1;  // two thumbnails fit: the strip stays 150 wide
    m.stripHeight = 422;
    m.listPanelExists = 0;
    MainFramePlan plan = PlanMainWindowFrame(m, EmptyBook());
    EXPECT_EQ(Planned(plan, ControlThumbnailStrip).w, 150);
    // 1520 wide: the inner area fills it, the side takes what is left.
    EXPECT_EQ(plan.innerWidth, 1516);
    EXPECT_EQ(plan.sideWidth, 800);

    m.windowWidth = 1000;  // the area needs 710 + 344 + 6 = 1060
    plan = PlanMainWindowFrame(m, EmptyBook());
    EXPECT_EQ(plan.innerWidth, 1060);
    EXPECT_EQ(plan.sideWidth, 344);
}

TEST(MainWindowFrame, SmallScreenResultsPaneIsThePageOfItsView)
{
    SetDefaultState();
    ConfigSettings.SmallScreen = 1;
    MainWindowLayout.ThumbStripHeight = 0;
    SessionState.CurrentView = ViewSelectorResults;
    MainWindowMeasures m = Window(994, 490);
    m.tabView = ViewSelectorResults;
    m.resultsPaneExists = 1;
    MainFramePlan plan = PlanMainWindowFrame(m, EmptyBook());
    EXPECT_EQ(Planned(plan, ControlResultsPane).w, 710);
    EXPECT_EQ(Planned(plan, ControlResultsPane).h, 412 - 27);

    // On the list detail and references views the pane is left alone.
    SessionState.CurrentView = ViewListDetail;
    plan = PlanMainWindowFrame(m, EmptyBook());
    EXPECT_EQ(FindBookMove(plan.book, ControlResultsPane), nullptr);
}

TEST(MainWindowFrame, ViewsWithoutStripDoNotMoveIt)
{
    SetDefaultState();
    SessionState.CurrentView = ViewSelectPlants;
    MainWindowLayout.MainSplitH2 = 390;
    MainWindowMeasures m = Window(994, 656);
    m.tabView = ViewSelectPlants;
    MainFramePlan plan = PlanMainWindowFrame(m, EmptyBook());
    EXPECT_EQ(FindBookMove(plan.book, ControlThumbnailStrip), nullptr);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 390);
    EXPECT_EQ(Planned(plan, ControlBottomPanel).y, 396);
    EXPECT_EQ(Planned(plan, ControlBottomPanel).h, 584 - 396);
}

struct AreaCase {
    const char* what;
    int width, height, view;
    long long splitV, splitH1;
    int innerWidth, innerHeight;
};

const AreaCase kAreas[] = {
    {"fits", 914, 588, 0, 710, 390, 910, 584},
    {"800 wide needs 910: the horizontal bar takes 17 from the height", 800, 700, 0, 710, 390, 910, 679},
    {"too low: the vertical bar takes 17 from the width", 1200, 500, 0, 710, 390, 1179, 562},
    {"too small both ways", 720, 432, 0, 710, 390, 910, 562},
    {"views without the strip need no room for it", 914, 500, 3, 710, 390, 910, 496},
    {"select plants counts the strip", 914, 500, 2, 710, 390, 910, 562},
};

TEST(ContentAreaSize, InnerSizeAndScrollBars)
{
    for (const AreaCase& c : kAreas) {
        SCOPED_TRACE(c.what);
        SetDefaultState();
        MainWindowLayout.MainSplitV = c.splitV;
        MainWindowLayout.MainSplitH1 = c.splitH1;
        const ContentAreaSize inner = ComputeContentAreaSize(c.width, c.height, c.view, 150);
        EXPECT_EQ(inner.width, c.innerWidth);
        EXPECT_EQ(inner.height, c.innerHeight);
    }
}

TEST(ContentAreaSize, SmallScreenCountsTheStripBesideTheSidePanel)
{
    SetDefaultState();
    ConfigSettings.SmallScreen = 1;
    MainWindowLayout.ThumbStripHeight = 0;
    const ContentAreaSize inner = ComputeContentAreaSize(914, 588, 0, 150);
    EXPECT_EQ(inner.width, 710 + 150 + 194 + 6);
    EXPECT_EQ(inner.height, 588 - 17 - 4);
}

TEST(SizeCallbackFrame, PanelEdgeLogoAndSecondBar)
{
    SetDefaultState();
    // 656 high: 588 between the bars; the exit button at 445 leaves 107 under it.
    ContentFramePlan plan = PlanContentFrame(656, 20, 80, 445, 584);
    EXPECT_EQ(plan.contentHeight, 588);
    EXPECT_EQ(plan.edgeWidth, 3);
    EXPECT_EQ(plan.edgeHeight, 572);
    EXPECT_EQ(plan.logoY, 506);
    EXPECT_EQ(plan.versionY, 572);
    EXPECT_EQ(plan.logoHidden, 0);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 578);
    EXPECT_EQ(ViewSplitterPositions[0][2], 578);

    // Less than 90 pixels under the exit button hides the logo; so does a collapsed panel.
    EXPECT_EQ(PlanContentFrame(600, 20, 80, 445, 584).logoHidden, 1);
    plan = PlanContentFrame(656, 20, 6, 445, 584);
    EXPECT_EQ(plan.logoHidden, 1);
    EXPECT_EQ(plan.edgeWidth, 5);
}

TEST(SizeCallbackFrame, SecondBarStaysWhileAPaneIsShownOrOnOtherViews)
{
    SetDefaultState();
    SessionState.ResultsPanelShown = 1;
    PlanContentFrame(656, 20, 80, 445, 584);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 556);
    SessionState.ResultsPanelShown = 0;
    SessionState.CurrentView = ViewSelectPlants;
    PlanContentFrame(656, 20, 80, 445, 584);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 556);
}

TEST(SizeCallbackFrame, SizeKeptForTheNextStartIsTheLastUnmaximisedOne)
{
    SetDefaultState();
    RecordMainWindowSize(0, 1000, 700);
    EXPECT_EQ(MainWindowLayout.WinMax, 0);
    EXPECT_EQ(MainWindowLayout.MainWinW, 1000);
    RecordMainWindowSize(1, 1920, 1000);
    EXPECT_EQ(MainWindowLayout.WinMax, 1);
    EXPECT_EQ(MainWindowLayout.MainWinW, 1000);
    EXPECT_EQ(MainWindowLayout.MainWinH, 700);
}

TEST(PlantPageBottomRow, PlacesFromTheRightAndFromTheAllToggle)
{
    LayoutBook book;
    book.read = [](int control) {
        return control == ControlPageSetAll ? ControlRect{5, 0, 70, 20} : ControlRect{};
    };
    PlanPlantPageBottomRow(ComputePageMetrics(710, 390), book);  // W 708, H 362
    const struct {
        int control, x, y;
    } rows[] = {
        {ControlPageLast, 683, 340},          {ControlPageNext, 663, 340},
        {ControlPageRecordPosition, 573, 344}, {ControlPagePrevious, 553, 340},
        {ControlPageFirst, 533, 340},          {ControlPageSetAll, 5, 340},
        {ControlPageSetSelected, 75, 340},     {ControlPageSelectedText, 75, 340},
        {ControlPageSetListed, 145, 340},      {ControlPageListedText, 145, 340},
        {ControlPageReferencesMark, 235, 342}, {ControlPageLevel1, 275, 338},
        {ControlPageLevel2, 295, 338},         {ControlPageLevel3, 315, 338},
        {ControlPagePoisonousIcon, 355, 338},  {ControlPageSpinyIcon, 379, 338},
        {ControlPageInvasiveIcon, 403, 338},   {ControlPageScentedIcon, 427, 338},
        {ControlPageEdibleIcon, 457, 338},     {ControlPageMedicinalIcon, 481, 338},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(BookX(book, r.control), r.x) << r.control;
        EXPECT_EQ(BookY(book, r.control), r.y) << r.control;
    }
}

}  // namespace
