// What a switch to each view does to the thumbnail strip, the bottom panes, the splitter
// positions and the commands, with and without the bottom panes and in small-screen mode.
#include <gtest/gtest.h>

#include "frame/program_state.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"

namespace {

// Remembered positions: view 0 (400, 580), view 1 (420, 600), view 2 (450, 450); the bars stand
// at 111 and 222 before the switch.
void SetPositions(int smallScreen)
{
    // The resets come before the assignments, which they would otherwise wipe, and they give each
    // case a fresh start. The positions of views 3 to 6 are not set here, and the last test counts
    // on view 3 still reading 0.
    ResetProgramState();
    ResetMainWindowState();
    ConfigSettings.SmallScreen = smallScreen;
    ViewSplitterPositions[0][1] = 400;
    ViewSplitterPositions[0][2] = 580;
    ViewSplitterPositions[1][1] = 420;
    ViewSplitterPositions[1][2] = 600;
    ViewSplitterPositions[2][1] = 450;
    ViewSplitterPositions[2][2] = 450;
    // Neither value equals a remembered position, so a case that expects 111 and 222 shows that
    // the switch left the bars alone.
    MainWindowLayout.MainSplitH1 = 111;
    MainWindowLayout.MainSplitH2 = 222;
}

// One row holds the arguments of a switch, then the two bar positions expected in the layout, then
// the fields expected in the returned plan. The last two fields are never -1 in the table: they
// are plain 0 or 1, even for the unknown view 9.
struct SwitchCase {
    const char* what;
    int view, smallScreen, references, results;
    long long h1, h2;
    int strip, referencesShown, resultsShown, copyRecord, recordsDisabled, history, returnKey;
};

// -1: left as it is. The work area is 588 high.
const SwitchCase kSwitches[] = {
    {"plant page, both panes: references shown, results hidden", 0, 0, 1, 1, 400, 580, 1, 1, 0, 1, 0, 0, 0},
    {"data view, results pane only", 1, 0, 0, 1, 420, 600, 1, -1, 1, 1, 0, 0, 0},
    {"data view, no panes", 1, 0, 0, 0, 420, 600, 1, -1, -1, 1, 0, 0, 0},
    {"select plants, both panes: results shown, references hidden", 2, 0, 1, 1, 450, 450, 0, 0, 1, 0, 1, 0, 1},
    {"picture maintenance: record commands on, history off", 3, 0, 1, 1, 582, 582, 0, 0, -1, 0, 0, 1, 0},
    {"list detail", 4, 0, 0, 1, 582, 582, 0, -1, -1, 0, 1, 0, 0},
    {"references view hides the results pane", 5, 0, 1, 1, 582, 582, 1, -1, 0, -1, 0, 0, 0},
    {"selector results", 6, 0, 1, 1, 582, 582, 0, 0, -1, 0, 1, 0, 0},
    {"small screen: bars and panes untouched on the plant page", 0, 1, 1, 1, 111, 222, 1, -1, -1, 1, 0, 0, 0},
    {"small screen: select plants", 2, 1, 1, 1, 111, 222, 0, -1, -1, 0, 1, 0, 1},
    {"small screen: references view", 5, 1, 1, 1, 111, 222, 1, -1, -1, -1, 0, 0, 0},
    {"a view number outside 0 to 6 changes nothing", 9, 0, 1, 1, 111, 222, -1, -1, -1, -1, -1, 0, 0},
};

TEST(ViewSwitchPlan, EachViewSetsItsFrameAndCommands)
{
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.what);
        SetPositions(c.smallScreen);
        // The call has two results: it moves the bars in MainWindowLayout and returns the rest as
        // a plan. Views 0 to 2 take their remembered positions, while views 3 to 6 put both bars
        // at 582, 6 less than the 588 passed in.
        const ViewSwitchPlan plan = PlanViewSwitch(c.view, c.references, c.results, 588);
        EXPECT_EQ(MainWindowLayout.MainSplitH1, c.h1);
        EXPECT_EQ(MainWindowLayout.MainSplitH2, c.h2);
        EXPECT_EQ(plan.stripShown, c.strip);
        EXPECT_EQ(plan.referencesShown, c.referencesShown);
        EXPECT_EQ(plan.resultsShown, c.resultsShown);
        EXPECT_EQ(plan.copyRecordEnabled, c.copyRecord);
        EXPECT_EQ(plan.recordCommandsDisabled, c.recordsDisabled);
        EXPECT_EQ(plan.historyDisabled, c.history);
        EXPECT_EQ(plan.returnShortcut, c.returnKey);
    }
}

TEST(ViewSwitchPlan, TheSwitchOnlyReadsTheRememberedPositions)
{
    SetPositions(0);
    // The two switches run without a reset between them, so a switch that stored the bars on
    // leaving or entering a view would change one of the entries checked below.
    PlanViewSwitch(ViewPictureMaintenance, 0, 0, 588);
    PlanViewSwitch(ViewDataView, 0, 0, 588);
    EXPECT_EQ(ViewSplitterPositions[1][1], 420);
    EXPECT_EQ(ViewSplitterPositions[1][2], 600);
    EXPECT_EQ(ViewSplitterPositions[3][1], 0);
}

}  // namespace
