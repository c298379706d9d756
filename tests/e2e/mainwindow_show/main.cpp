// Builds the main window as the start-up does (on a copy of the given database, with a settings
// file of its own in a scratch folder) and shows it.
// Usage: mainwindow_show <database file or ""> <command file>
// It then runs the event loop; whenever <command file> appears it reads a view number 0 to 2
// from it, removes it, makes that view's tab current and shows that view's page, and prints
// "screen <control> <x> <y> <w> <h>" (desktop coordinates) for a few controls and "view <n>" once
// the window has been painted. At the start it prints "ready". "quit" in the command
// file ends it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "tabbar/tabbar.h"

namespace {

// Prints the desktop rectangle of `control`.
void ReportControl(int control)
{
    std::printf("screen %d %d %d %d %d\n", control, runtime::ControlScreenX(control), runtime::ControlScreenY(control),
                runtime::ControlWidth(control), runtime::ControlHeight(control));
}

// Makes view `view` current in the tab bar and lets the program's own view switch show it, as a
// click on its tab does.
void ShowView(int view)
{
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[view]);
    ApplyMainTab();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mainwindow_show <database file or \"\"> <command file>\n");
        return 2;
    }
    runtime::EnsureApplication(argc, argv);
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
    const std::string commands = argv[2];
    std::printf("database %d\n", testsupport::OpenDatabaseCopy(argv[1]));

    BuildMainWindow();
    ShowView(static_cast<int>(SessionState.CurrentView));
    runtime::HideWindow(WindowMain, 0);
    runtime::RepaintNow();
    std::printf("ready\n");
    std::fflush(stdout);

    for (;;) {
        runtime::WaitWindowEvent(50);
        if (runtime::EventKind() == runtime::EventKindCloseWindow && runtime::EventWindow() == WindowMain)
            break;
        if (!std::filesystem::exists(commands))
            continue;
        std::string command;
        std::ifstream(commands) >> command;
        std::filesystem::remove(commands);
        if (command == "quit")
            break;
        if (command != "0" && command != "1" && command != "2")
            continue;
        const int view = command[0] - '0';
        ShowView(view);
        for (int i = 0; i < 10; ++i)
            runtime::WaitWindowEvent(20);
        runtime::RepaintNow();
        for (int control : {ControlButtonPanel, ControlButtonFind, ControlButtonAdd, ControlWorkArea,
                            ControlMainTabBar, ControlPlantPage})
            ReportControl(control);
        std::printf("view %d\n", view);
        std::fflush(stdout);
    }
    runtime::CloseWindow(WindowMain);
    return 0;
}
