// The main window's remembered size and position are kept on the desktop's work area: a settings
// file with sizes below nothing, beyond any screen or at the ends of the number range gives a
// whole window on the screen, and those fitted values are the ones kept for the exit to write.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "frame/program_state.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/window_placement.h"
#include "support/main_window_startup.h"
#include "runtime/windows.h"

namespace {

// Adding 1 to Highest or taking 1 from Lowest overflows 64 bits, so the rows that use them need
// the fitting to compare before it does such sums.
constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();

// The expected size is the remembered one held between minimum and room. Room wins when the two
// conflict: 500 with a minimum of 400 and room for 350 gives 350.
struct SizeCase { const char* name; std::int64_t size; int minimum, room, expected; };

const SizeCase kSizes[] = {
    {"fits as it is", 994, 400, 1280, 994},
    {"negative", -500, 400, 1280, 400},
    {"zero", 0, 300, 1024, 300},
    {"wider than the area", 99999999999, 400, 1280, 1280},
    {"lowest number", Lowest, 300, 1024, 300},
    {"highest number", Highest, 300, 1024, 1024},
    {"area smaller than the minimum", 500, 400, 350, 350},
};

// On an area that starts at 0, the last allowed position is room less size: 1280 - 994 = 286 for
// the far right row, 1024 - 600 = 424 for the highest number. A window as long as the area can
// only stand at its start, so 500 becomes 0.
struct PositionCase { const char* name; std::int64_t position; int size, start, room, expected; };

const PositionCase kPositions[] = {
    {"inside", 40, 994, 0, 1280, 40},
    {"far right", 99999999999, 994, 0, 1280, 286},
    {"left of the area", -300, 994, 0, 1280, 0},
    {"area with a panel on top", 0, 600, 30, 994, 30},
    {"lowest number", Lowest, 600, 0, 1024, 0},
    {"highest number", Highest, 600, 0, 1024, 424},
    {"window as long as the area", 500, 1280, 0, 1280, 0},
};

}  // namespace

TEST(WindowPlacement, RememberedSizesFitTheWorkArea)
{
    for (const SizeCase& c : kSizes)
        EXPECT_EQ(FitWindowSize(c.size, c.minimum, c.room), c.expected) << c.name;
}

TEST(WindowPlacement, RememberedPositionsKeepTheWindowOnTheWorkArea)
{
    for (const PositionCase& c : kPositions)
        EXPECT_EQ(FitWindowPosition(c.position, c.size, c.start, c.room), c.expected) << c.name;
}

TEST(WindowPlacement, TheMainWindowStartsWholeOnTheScreenWhateverTheSettingsHold)
{
    // Each text adds lines to the [Windows] section, and keys that a case omits are absent from
    // it. Several values do not fit in 32 bits, so they must be fitted before they are narrowed to
    // the layout's numbers.
    struct Case { const char* name; std::string windows; };
    const Case cases[] = {
        {"negative width", "MainWinW = -500\r\n"},
        {"far away and huge", "MainWinX = 99999999999\r\nMainWinY = 99999999999\r\nMainWinW = 99999999999\r\n"},
        {"lowest height", "MainWinH = -9223372036854775808\r\nMainWinX = -9223372036854775808\r\n"},
        {"highest height", "MainWinH = 9223372036854775807\r\nMainWinY = -40000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings text has to be in place before BuildMainWindow, which creates the window
        // from it.
        testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n" + c.windows);
        BuildMainWindow();
        int x = 0, y = 0, width = 0, height = 0;
        // The area is asked of the desktop because it differs between machines, so the checks
        // below are bounds and not fixed numbers.
        runtime::DesktopWorkArea(x, y, width, height);
        const MainWindowLayoutRecord& l = MainWindowLayout;
        EXPECT_GE(l.MainWinW, MinMainWindowWidth);
        EXPECT_GE(l.MainWinH, MinMainWindowHeight);
        EXPECT_GE(l.MainWinX, x);
        EXPECT_GE(l.MainWinY, y);
        // The layout keeps the inner size, so the frame allowance is added before comparing with
        // the far edge of the area.
        EXPECT_LE(l.MainWinX + l.MainWinW + MainFrameAllowanceWidth, x + width);
        EXPECT_LE(l.MainWinY + l.MainWinH + MainFrameAllowanceHeight, y + height);
        // The real window must have the same inner size as the layout record, or the values kept
        // for the exit would not describe what was on screen.
        EXPECT_EQ(runtime::WindowInnerWidth(WindowMain), l.MainWinW);
        EXPECT_EQ(runtime::WindowInnerHeight(WindowMain), l.MainWinH);
    }
}
