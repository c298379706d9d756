// The main window's part of the options window's Apply: small-screen mode moves the thumbnail
// strip into the side panel (and back), collapses the button panel and lays the window out again;
// the thumbnail size sets the strip's inner height and the size item of the thumbnail pop-up menu.
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "mainwindow/main_window_options.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/panel_toggles.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

void Build()
{
    ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\nMenuPanel = 1\r\n"
                                                       "[Windows]\r\nWinMax = 0\r\n"),
              1);
    runtime::HideWindow(WindowMain, 0);
    QApplication::processEvents();
}

// Applies the options now held in ConfigSettings with `changes`, stage by stage.
void Apply(const OptionChanges& changes)
{
    for (int stage : {OptionStageClose, OptionStageApply, OptionStageReload})
        ApplyMainWindowOptions(stage, changes);
}

TEST(MainWindowOptions, SmallScreenModeMovesTheThumbnailStripIntoTheSidePanelAndBack)
{
    Build();
    ASSERT_EQ(runtime::ControlParent(ControlThumbnailStrip), ControlWorkArea);
    ASSERT_EQ(IsMenuPanelCollapsed(), 0);

    ConfigSettings.SmallScreen = 1;
    ConfigSettings.SmallThumbnails = 1;
    Apply({.thumbnailSize = 1, .smallScreen = 1});
    EXPECT_EQ(runtime::ControlParent(ControlThumbnailStrip), ControlSidePanel);
    EXPECT_EQ(runtime::ControlWidth(ControlThumbnailStrip), 80);
    EXPECT_EQ(runtime::ControlHeight(ControlThumbnailStrip), runtime::ControlHeight(ControlSidePanel));
    EXPECT_EQ(IsMenuPanelCollapsed(), 1);
    EXPECT_EQ(runtime::GetMenuItemText(MenuThumbnailPopup, MenuThumbSize), "Large thumbnails");

    ConfigSettings.SmallScreen = 0;
    MainWindowLayout.ThumbStripHeight = 96;
    Apply({.smallScreen = 1});
    EXPECT_EQ(runtime::ControlParent(ControlThumbnailStrip), ControlWorkArea);
    EXPECT_EQ(runtime::ControlWidth(ControlThumbnailStrip), static_cast<int>(MainWindowLayout.MainSplitV));

    ConfigSettings.SmallThumbnails = 0;
    Apply({.thumbnailSize = 1});
    EXPECT_EQ(runtime::GetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight), 160);
    EXPECT_EQ(runtime::GetMenuItemText(MenuThumbnailPopup, MenuThumbSize), "Small thumbnails");
}

}  // namespace
