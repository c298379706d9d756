// Showing and hiding the toolbar and the status bar for the session, collapsing and expanding the
// button panel, the dispatch rows of these commands, and the Keyvella command when its program
// file is missing, empty or may not be run.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/control_dispatch.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "mainwindow/companion_program.h"
#include "mainwindow/main_window.h"
#include "mainwindow/panel_toggles.h"
#include "mainwindow_test_support.h"
#include "platform/special_folders.h"
#include "platform/x11_windows.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/statusbar.h"
#include "runtime/toolbar.h"
#include "runtime/window_widget.h"

namespace {

using namespace runtime;

// Drives the panel toggles and the Keyvella command against a real, shown main window built from
// start-up settings that each test chooses. Build must come first, because the toggles act on the
// window's controls and on the shared MainWindowLayout. The tests call the toggles directly or
// through the menu and control dispatch, then compare the stored heights, menu marks and control
// positions with values measured beforehand. TearDown empties the process-wide dispatch rows,
// requester script and event queue, so that one test's state does not reach the next.
class PanelTogglesTest : public ::testing::Test {
protected:
    // The text in config lands inside the Config group, so each setting needs its own line end;
    // without it the Windows header would join the last setting. A failed ASSERT here leaves only
    // Build, and the calling test still runs on.
    void Build(const std::string& config = "")
    {
        mwtest::PrepareStartup("[Config]\r\n" + config + "[Windows]\r\nWinMax = 0\r\n");
        BuildMainWindow();
        ASSERT_EQ(IsWindow(WindowMain), 1);
        WindowWidget(WindowMain)->show();
        QTest::qWait(20);
    }

    void TearDown() override
    {
        StopRequesterScript();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        CloseWindow(WindowMain);
        // Reads the queue until it reports no event, so events left over from this window cannot
        // turn up in the next test.
        while (WindowEvent() != EventKindNone) {
        }
    }
};

TEST_F(PanelTogglesTest, ToolbarHiddenAndShownAgainMovesTheContent)
{
    Build();
    const int shown = ToolBarHeight(ToolBarMain);
    ASSERT_GT(shown, 0);
    ASSERT_EQ(MainWindowLayout.ToolBarHeight, shown);
    const int panelHeight = ControlHeight(ControlButtonPanel);

    ToggleToolbar();
    EXPECT_EQ(MainWindowLayout.ToolBarHeight, 0);
    EXPECT_EQ(ToolBarHeight(ToolBarMain), 0) << "the bar is hidden";
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuToolbar), 0);
    EXPECT_EQ(ControlY(ControlButtonPanel), 0) << "the panel moves up by the bar's height";
    EXPECT_EQ(ControlY(ControlWorkArea), 0);
    // The lower edge stays put: with a bar of 30 and a panel of 500, the panel goes from y 30 to y
    // 0 and from height 500 to 530.
    EXPECT_EQ(ControlHeight(ControlButtonPanel), panelHeight + shown);

    ToggleToolbar();
    EXPECT_EQ(MainWindowLayout.ToolBarHeight, shown);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuToolbar), 1);
    EXPECT_EQ(ControlY(ControlButtonPanel), shown);
    EXPECT_EQ(ControlY(ControlWorkArea), shown);
    EXPECT_EQ(ControlHeight(ControlButtonPanel), panelHeight);
}

TEST_F(PanelTogglesTest, StatusBarHiddenAndShownAgainGivesTheContentItsRoom)
{
    Build();
    const int shown = StatusBarHeight(StatusBarMain);
    ASSERT_GT(shown, 0);
    const int workHeight = ControlHeight(ControlWorkArea);

    ToggleStatusBar();
    EXPECT_EQ(MainWindowLayout.StatusBarHeight, 0);
    EXPECT_EQ(StatusBarHeight(StatusBarMain), 0);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuStatusbar), 0);
    // The status bar lies below the work area, so hiding it changes only the height.
    EXPECT_EQ(ControlHeight(ControlWorkArea), workHeight + shown);

    ToggleStatusBar();
    EXPECT_EQ(MainWindowLayout.StatusBarHeight, shown);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuStatusbar), 1);
    EXPECT_EQ(ControlHeight(ControlWorkArea), workHeight);
}

TEST_F(PanelTogglesTest, BarsSwitchedOffInTheSettingsStartHiddenAndTheCommandShowsThem)
{
    Build("Toolbar = 0\r\nStatusbar = 0\r\n");
    EXPECT_EQ(IsToolBar(ToolBarMain), 1) << "the toolbar exists, hidden";
    EXPECT_EQ(ToolBarHeight(ToolBarMain), 0);
    EXPECT_EQ(StatusBarHeight(StatusBarMain), 0);
    EXPECT_EQ(MainWindowLayout.ToolBarHeight, 0);
    EXPECT_EQ(MainWindowLayout.StatusBarHeight, 0);
    EXPECT_EQ(ControlY(ControlWorkArea), 0);
    // Both bars count as 0 here, so only the menu bar is taken from the window's inner height.
    EXPECT_EQ(ControlHeight(ControlWorkArea), WindowInnerHeight(WindowMain) - MenuBarHeight(WindowMain));

    ToggleToolbar();
    ToggleStatusBar();
    EXPECT_GT(MainWindowLayout.ToolBarHeight, 0);
    EXPECT_GT(MainWindowLayout.StatusBarHeight, 0);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuToolbar), 1);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuStatusbar), 1);
    EXPECT_EQ(ControlY(ControlWorkArea), MainWindowLayout.ToolBarHeight);
}

TEST_F(PanelTogglesTest, WithoutTheBarsTheTogglesDoNothing)
{
    Build();
    FreeToolBar(ToolBarMain);
    FreeStatusBar(StatusBarMain);
    // Read after the bars are freed, so the comparison below covers the toggles alone.
    const auto toolbar = MainWindowLayout.ToolBarHeight;
    const auto statusbar = MainWindowLayout.StatusBarHeight;
    ToggleToolbar();
    ToggleStatusBar();
    EXPECT_EQ(MainWindowLayout.ToolBarHeight, toolbar);
    EXPECT_EQ(MainWindowLayout.StatusBarHeight, statusbar);
    EXPECT_EQ(IsMenuItemChecked(MenuMain, MenuToolbar), 1);
}

TEST_F(PanelTogglesTest, MenuPanelCollapsesAndExpandsWithItsCursors)
{
    Build();
    ASSERT_EQ(ControlWidth(ControlButtonPanel), 80);
    ToggleMenuPanel();
    EXPECT_EQ(ControlWidth(ControlButtonPanel), 6);
    EXPECT_EQ(IsMenuPanelCollapsed(), 1);
    EXPECT_EQ(GetControlCursor(ControlPanelCollapse), CursorSizeWE);
    EXPECT_EQ(GetControlCursor(ControlPanelEdge), CursorSizeWE);
    EXPECT_EQ(ControlX(ControlWorkArea), 6) << "the work area follows the narrow panel";
    ToggleMenuPanel();
    EXPECT_EQ(ControlWidth(ControlButtonPanel), 80);
    EXPECT_EQ(IsMenuPanelCollapsed(), 0);
    EXPECT_EQ(GetControlCursor(ControlPanelCollapse), CursorDefault);
    EXPECT_EQ(GetControlCursor(ControlPanelEdge), CursorDefault);
    EXPECT_EQ(ControlX(ControlWorkArea), 80);
}

TEST_F(PanelTogglesTest, DispatchRowsRunTheCommands)
{
    Build();
    // Emptied first, so the rows found below can only come from AddPanelCommandDispatchRows.
    ClearMenuDispatchRows();
    ClearControlDispatchRows();
    AddPanelCommandDispatchRows();
    for (int event : {MenuKeyvella, MenuMenuPanel, MenuToolbar, MenuStatusbar})
        EXPECT_EQ(HasMenuDispatchRow(event), 1) << event;

    EXPECT_EQ(DispatchMenuEvent(MenuToolbar), 1);
    EXPECT_EQ(MainWindowLayout.ToolBarHeight, 0);
    EXPECT_EQ(DispatchMenuEvent(MenuStatusbar), 1);
    EXPECT_EQ(MainWindowLayout.StatusBarHeight, 0);
    // Leaves the panel collapsed at 6, which the first edge click below needs in order to expand
    // it.
    EXPECT_EQ(DispatchMenuEvent(MenuMenuPanel), 1);
    EXPECT_EQ(ControlWidth(ControlButtonPanel), 6);

    // The edge strip expands a collapsed panel; on an expanded one a click there does nothing.
    EXPECT_EQ(DispatchControlEvent(WindowMain, ControlPanelEdge, EventTypeLeftClick), 1);
    EXPECT_EQ(ControlWidth(ControlButtonPanel), 80);
    // The result 0 tells a click that did nothing from one that was handled; the width of 80 alone
    // would not show that.
    EXPECT_EQ(DispatchControlEvent(WindowMain, ControlPanelEdge, EventTypeLeftClick), 0);
    EXPECT_EQ(ControlWidth(ControlButtonPanel), 80);
    // The collapse strip toggles on a left click only.
    EXPECT_EQ(DispatchControlEvent(WindowMain, ControlPanelCollapse, EventTypeRightClick), 0);
    EXPECT_EQ(DispatchControlEvent(WindowMain, ControlPanelCollapse, EventTypeLeftClick), 1);
    EXPECT_EQ(ControlWidth(ControlButtonPanel), 6);
}

struct CompanionFileCase {
    const char* what;
    const char* bytes;  // nullptr: no file
    // Applied only when bytes is not null.
    std::filesystem::perms mode;
};

// Each row has one obstacle: the empty file has full owner rights, and the script has content but
// lacks the execute right.
const CompanionFileCase kUnrunnableCompanionFiles[] = {
    {"no file", nullptr, std::filesystem::perms::none},
    {"empty file", "", std::filesystem::perms::owner_all},
    {"file that may not be run", "#!/bin/sh\nexit 0\n",
     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
};

// The Keyvella command with no Keyvella window and the program file `Keyvella` in the program
// folder missing, empty or without leave to run: the warning, and nothing kept.
TEST_F(PanelTogglesTest, KeyvellaMissingEmptyOrNotRunnableShowsTheWarning)
{
    if (platform::FindWindowByTitle("Keyvella", 0) || platform::FindWindowByTitle("Keyvella Pro", 0))
        GTEST_SKIP() << "a Keyvella window is open on this display";
    // The two parts are joined as they stand, so the folder has to end with its own separator.
    const std::string file = platform::ProgramFolder() + CompanionProgramFile;
    // The loop writes and deletes this path, so a file already there would be lost.
    ASSERT_FALSE(std::filesystem::exists(file)) << "the test program's folder holds no Keyvella";
    Build();
    for (const CompanionFileCase& c : kUnrunnableCompanionFiles) {
        SCOPED_TRACE(c.what);
        if (c.bytes) {
            // The temporary stream closes at the end of this statement, so the content is written
            // before the rights change.
            std::ofstream(file) << c.bytes;
            std::filesystem::permissions(file, c.mode);
        }
        // Reset for each case, so the final check does not depend on the case before.
        SessionState.CompanionProgram = 0;
        StartRequesterScript();
        // Queued before the command runs, so the answer is ready when the warning opens.
        ScriptRequesterAnswer(MessageResultOk);
        StartKeyvella();
        const auto calls = RecordedRequesterCalls();
        StopRequesterScript();
        // Removed before the first ASSERT, which would leave the test on failure; a file left
        // behind would stop the next run at the existence check above.
        std::filesystem::remove(file);
        // An ASSERT, because the lines below index the first call.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, "message");
        EXPECT_EQ(calls[0].title, "Florivane Error");
        EXPECT_EQ(calls[0].text, LookupText("Msg", "KeyvellaErr"));
        EXPECT_EQ(calls[0].flags & MessageIconMask, MessageIconWarning);
        EXPECT_EQ(SessionState.CompanionProgram, 0);
    }
}

}  // namespace
