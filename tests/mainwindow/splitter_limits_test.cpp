// The drag of the three splitter bars over the state records: the grab offset, the limits of
// each bar, bar 6 following bar 5 while a bottom pane is shown, bar 5 following bar 6 on the
// views without a strip, and the remembered positions stored at the end of a drag.
#include <gtest/gtest.h>

#include "frame/program_state.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"

namespace {

// The plant page of a 994 x 656 window: bars at 710, 390 and 578, a work area 588 high.
void SetPlantPage()
{
    // Both resets come before the assignments, which they would otherwise overwrite. They also
    // clear what an earlier test or case left behind, such as a drag still in progress.
    ResetProgramState();
    ResetMainWindowState();
    MainWindowLayout.MainSplitV = 710;
    MainWindowLayout.MainSplitH1 = 390;
    MainWindowLayout.MainSplitH2 = 578;
    SessionState.CurrentView = ViewPlantPage;
}

// A mouse move reported by bar `bar` standing where the records put it.
SplitterDragMeasures MouseOnBar(int bar, int mouseX, int mouseY, int scrollY = 0)
{
    // The mouse position is relative to the bar, so the bar's own place is read from the records
    // at each call. After a step has moved the bar, the next call therefore starts from the new
    // place.
    SplitterDragMeasures m;
    // Only the coordinate along which the bar moves is filled in; the other stays 0.
    m.barX = bar == ControlSplitterV ? static_cast<int>(MainWindowLayout.MainSplitV) : 0;
    m.barY = bar == ControlSplitterH1   ? static_cast<int>(MainWindowLayout.MainSplitH1)
             : bar == ControlSplitterH2 ? static_cast<int>(MainWindowLayout.MainSplitH2)
                                        : 0;
    m.mouseX = mouseX;
    m.mouseY = mouseY;
    m.workAreaHeight = 588;
    m.scrollY = scrollY;
    // The strip is what lies between the bars of the plant page: 578 - 390 - 6 for the thickness
    // of bar 5 = 182.
    m.stripHeight = 182;
    return m;
}

TEST(SplitterDrag, GrabOffsetIsTheBarSizeLessTheMouse)
{
    // The offset is taken along the direction of movement only: 6 - 2 = 4 from x for the vertical
    // bar, 6 - 1 = 5 from y for bar 5. A grab at 6 gives 0, which later tests use so that the
    // mouse value equals the distance moved.
    SetPlantPage();
    BeginSplitterDrag(ControlSplitterV, 2, 100, 6, 584);
    EXPECT_EQ(MainWindowLayout.DraggingSplitV, 1);
    EXPECT_EQ(MainWindowLayout.GrabOffsetV, 4);
    BeginSplitterDrag(ControlSplitterH1, 300, 1, 710, 6);
    EXPECT_EQ(MainWindowLayout.GrabOffsetH1, 5);
    BeginSplitterDrag(ControlSplitterH2, 300, 6, 710, 6);
    EXPECT_EQ(MainWindowLayout.GrabOffsetH2, 0);
}

// The mouse x within the bar, and where the bar must stand after one step.
struct VerticalCase {
    int mouseX;
    long long splitV;
};

TEST(SplitterDrag, VerticalBarStopsAt710AndHasNoUpperLimit)
{
    // The new place is bar + mouse - offset: 710 + 5 - 4 = 711, and 4 gives exactly 710. With -1
    // the result is 705, which is raised to 710. The 5706 lies far outside the 994 pixel window
    // and is still accepted.
    const VerticalCase cases[] = {{-300, 710}, {-1, 710}, {4, 710}, {5, 711}, {200, 906}, {5000, 5706}};
    for (const VerticalCase& c : cases) {
        // Set up anew for each case, because a step moves the bar and the next case counts from
        // 710.
        SetPlantPage();
        BeginSplitterDrag(ControlSplitterV, 2, 0, 6, 584);  // offset 4
        EXPECT_EQ(StepSplitterDrag(MouseOnBar(ControlSplitterV, c.mouseX, 0)), ControlSplitterV);
        EXPECT_EQ(MainWindowLayout.MainSplitV, c.splitV) << c.mouseX;
    }
}

struct HorizontalCase {
    const char* what;
    int mouseY, scrollY;
    long long h1;
};

TEST(SplitterDrag, FirstBarLimits)
{
    // With offset 0 the wanted place is 390 + mouseY. Anything under 390 lands at 391, not 390, so
    // -1 and -50 give the same result. 186 asks for 576 and is held at 578 - 3 = 575; 400 asks for
    // 790, is cut to 588 - 8 = 580 and then to 575.
    const HorizontalCase cases[] = {
        {"above 390 lands at 391", -50, 0, 391},
        {"389 lands at 391", -1, 0, 391},
        {"390 itself is kept", 0, 0, 390},
        {"inside the limits", 100, 0, 490},
        {"into bar 6: 3 pixels above it", 186, 0, 575},
        {"beyond the visible area: at its bottom less 8, then above bar 6", 400, 0, 575},
    };
    for (const HorizontalCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlantPage();
        BeginSplitterDrag(ControlSplitterH1, 0, 6, 710, 6);  // offset 0
        EXPECT_EQ(StepSplitterDrag(MouseOnBar(ControlSplitterH1, 0, c.mouseY, c.scrollY)), ControlSplitterH1);
        EXPECT_EQ(MainWindowLayout.MainSplitH1, c.h1);
        // No bottom pane is shown on this page, so bar 6 limits bar 5 and is not moved by it.
        EXPECT_EQ(MainWindowLayout.MainSplitH2, 578);
    }
}

TEST(SplitterDrag, SecondBarLimitsFollowTheScrolledVisibleArea)
{
    SetPlantPage();
    MainWindowLayout.MainSplitH2 = 500;
    BeginSplitterDrag(ControlSplitterH2, 0, 6, 710, 6);
    StepSplitterDrag(MouseOnBar(ControlSplitterH2, 0, 300));
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 580);  // 588 + 0 - 8
    // Only the bar is put back; the drag begun above is still in progress, so no new begin is
    // needed. The wanted place is again 800, but the limit is now 588 + 100 - 8 = 680.
    MainWindowLayout.MainSplitH2 = 500;
    StepSplitterDrag(MouseOnBar(ControlSplitterH2, 0, 300, 100));
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 680);  // scrolled down by 100
    // Dragged above bar 5 it stays 3 pixels under it.
    MainWindowLayout.MainSplitH1 = 450;
    MainWindowLayout.MainSplitH2 = 500;
    // 500 - 80 = 420 would lie above bar 5, so the bar stops at 450 + 3 = 453 and bar 5 is not
    // pushed.
    StepSplitterDrag(MouseOnBar(ControlSplitterH2, 0, -80));
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 453);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 450);
}

TEST(SplitterDrag, SecondBarFollowsTheFirstWhileAPaneIsShown)
{
    SetPlantPage();
    SessionState.CurrentView = ViewDataView;
    // The references panel is the bottom pane that makes bar 6 follow here.
    SessionState.ReferencesPanelShown = 1;
    MainWindowLayout.MainSplitH2 = 578;
    BeginSplitterDrag(ControlSplitterH1, 0, 6, 710, 6);
    StepSplitterDrag(MouseOnBar(ControlSplitterH1, 0, -20));  // 370: lands at 391
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 391);
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 391 + 182 + 6);  // the strip keeps its height
    // The second index is 1 for bar 5 and 2 for bar 6. The bar that follows has its place stored
    // during the step itself, without waiting for FinishSplitterDrag.
    EXPECT_EQ(ViewSplitterPositions[ViewDataView][2], 579);
}

TEST(SplitterDrag, OnSelectPlantsTheFirstBarFollowsTheSecond)
{
    SetPlantPage();
    SessionState.CurrentView = ViewSelectPlants;
    // Both bars start at the same place, as this view has no strip between them.
    MainWindowLayout.MainSplitH1 = 450;
    MainWindowLayout.MainSplitH2 = 450;
    BeginSplitterDrag(ControlSplitterH2, 0, 6, 710, 6);
    StepSplitterDrag(MouseOnBar(ControlSplitterH2, 0, 30));
    EXPECT_EQ(MainWindowLayout.MainSplitH2, 480);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 480);
    EXPECT_EQ(ViewSplitterPositions[ViewSelectPlants][1], 480);
    // The list detail view does the same; the plant page does not.
    SessionState.CurrentView = ViewListDetail;
    // The view changes in the middle of the drag and the step still obeys it, so the view is
    // looked up at each step: 480 + 10 = 490.
    StepSplitterDrag(MouseOnBar(ControlSplitterH2, 0, 10));
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 490);
}

TEST(SplitterDrag, OnlyTheFirstDragInProgressIsServed)
{
    SetPlantPage();
    // Without a begun drag the step returns -1 and moves nothing.
    EXPECT_EQ(StepSplitterDrag(MouseOnBar(ControlSplitterH1, 0, 50)), -1);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 390);
    // The flags are set by hand to have two drags at once; the vertical bar is served first and
    // bar 5 stays put.
    MainWindowLayout.DraggingSplitV = 1;
    MainWindowLayout.DraggingSplitH1 = 1;
    EXPECT_EQ(StepSplitterDrag(MouseOnBar(ControlSplitterV, 100, 0)), ControlSplitterV);
    EXPECT_EQ(MainWindowLayout.MainSplitH1, 390);
}

TEST(SplitterDrag, EndStoresThePositionOfTheCurrentView)
{
    SetPlantPage();
    SessionState.CurrentView = ViewDataView;
    BeginSplitterDrag(ControlSplitterH1, 0, 6, 710, 6);
    StepSplitterDrag(MouseOnBar(ControlSplitterH1, 0, 50));
    // The dragged bar's own place, 390 + 50 = 440, reaches the remembered positions only through
    // FinishSplitterDrag, and only in the row of the current view.
    EXPECT_EQ(ViewSplitterPositions[ViewDataView][1], 0);  // not while dragging
    EXPECT_EQ(FinishSplitterDrag(), ControlSplitterH1);
    EXPECT_EQ(MainWindowLayout.DraggingSplitH1, 0);
    EXPECT_EQ(ViewSplitterPositions[ViewDataView][1], 440);
    EXPECT_EQ(ViewSplitterPositions[ViewPlantPage][1], 0);

    BeginSplitterDrag(ControlSplitterH2, 0, 6, 710, 6);
    StepSplitterDrag(MouseOnBar(ControlSplitterH2, 0, -8));
    EXPECT_EQ(FinishSplitterDrag(), ControlSplitterH2);
    EXPECT_EQ(ViewSplitterPositions[ViewDataView][2], 570);

    // The vertical bar is one for all views.
    BeginSplitterDrag(ControlSplitterV, 6, 0, 6, 584);
    StepSplitterDrag(MouseOnBar(ControlSplitterV, 40, 0));
    EXPECT_EQ(FinishSplitterDrag(), ControlSplitterV);
    EXPECT_EQ(MainWindowLayout.MainSplitV, 750);
    // The finish before this one cleared the last drag flag, so there is nothing left to end.
    EXPECT_EQ(FinishSplitterDrag(), -1);
}

}  // namespace
