// Builds the main window as the start-up does (on a copy of the given database, with a settings
// file of its own in a scratch folder), shows it and runs its event loop with the dispatch of
// the toolbar, status bar, button panel and Keyvella commands.
// Usage: commands_window <database file or "">
// Prints "ready" once the window is painted; after every menu event it has dispatched, prints
// "menu <event> toolbar <ToolBarHeight> statusbar <StatusBarHeight> panel <y> <height>
// work <y> <height> checks <108> <109> companion <pid>" (event -1 for the start). The close
// box ends it.
#include <cstdio>
#include <string>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/panel_toggles.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"

namespace {

// Prints the state that the commands change.
void ReportState(int event)
{
    std::printf("menu %d toolbar %lld statusbar %lld panel %d %d work %d %d checks %d %d companion %lld\n", event,
                static_cast<long long>(MainWindowLayout.ToolBarHeight),
                static_cast<long long>(MainWindowLayout.StatusBarHeight), runtime::ControlY(ControlButtonPanel),
                runtime::ControlHeight(ControlButtonPanel), runtime::ControlY(ControlWorkArea),
                runtime::ControlHeight(ControlWorkArea), runtime::IsMenuItemChecked(MenuMain, MenuToolbar),
                runtime::IsMenuItemChecked(MenuMain, MenuStatusbar),
                static_cast<long long>(SessionState.CompanionProgram));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: commands_window <database file or \"\">\n");
        return 2;
    }
    runtime::EnsureApplication(argc, argv);
    testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
    std::printf("database %d\n", testsupport::OpenDatabaseCopy(argv[1]));
    AddPanelCommandDispatchRows();

    BuildMainWindow();
    runtime::HideWindow(WindowMain, 0);
    runtime::RepaintNow();
    for (int i = 0; i < 10; ++i)
        runtime::WaitWindowEvent(20);
    ReportState(-1);
    std::printf("ready\n");
    std::fflush(stdout);

    for (;;) {
        const int kind = runtime::WaitWindowEvent(50);
        if (kind == runtime::EventKindCloseWindow && runtime::EventWindow() == WindowMain)
            break;
        if (kind != runtime::EventKindMenu)
            continue;
        const int event = runtime::EventMenu();
        DispatchMenuEvent(event);
        runtime::RepaintNow();
        ReportState(event);
    }
    runtime::CloseWindow(WindowMain);
    return 0;
}
