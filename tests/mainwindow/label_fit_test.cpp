// Every static text and check box caption of the main window shows its whole text: the plant
// page, the data view and the select plants view as each is laid out when it is current, with
// the button panel beside them.
#include <gtest/gtest.h>

#include <string>

#include "label_fit.h"
#include "frame/program_state.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "support/main_window_startup.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

TEST(LabelFit, EveryTextOfEveryViewOfTheMainWindowShowsWhole)
{
    testsupport::PrepareStartup("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n[Windows]\r\nWinMax = 0\r\n");
    ASSERT_EQ(testsupport::OpenDatabaseCopy(std::string(PROGRAM_FOLDER) + "Florivane.gvb2"), 1)
        << "the sample database of the program folder did not open";
    BuildMainWindow();
    runtime::HideWindow(WindowMain, 0);
    ResizeMainWindowContent();
    for (int view = 0; view <= 2; ++view) {
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[view]);
        ApplyMainTab();
        int measured = 0;
        const auto clipped = labelfit::ClippedTexts(WindowMain, measured);
        EXPECT_GT(measured, 0);
        EXPECT_TRUE(clipped.empty()) << "view " << view << ":" << labelfit::Joined(clipped);
    }
}
