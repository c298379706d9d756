// The whole program on a copy of the sample database, for the tests that drive it as a user does:
// the start-up settings of the test, the copy opened as the main database, every subsystem's
// dispatch rows and the main window; and its end, which leaves nothing open for the next test.
#pragma once

#include "database/database_connections.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/sample_database.h"
#include "support/window_events.h"

#include <string>

namespace apptest {

// Prepares the start-up with `settingsText`, opens a copy of the sample database, adds every
// subsystem's dispatch rows and builds the main window. Returns 1 when the window stands on the
// open copy, else 0.
inline int StartProgramOnSampleCopy(const std::string& settingsText)
{
    testsupport::PrepareStartup(settingsText);
    if (!testsupport::OpenDatabaseCopy(testsupport::SampleDatabaseFile()))
        return 0;
    ClearMenuDispatchRows();
    ClearControlDispatchRows();
    ClearWindowDispatchRows();
    AddSubsystemDispatchRows();
    BuildMainWindow();
    return runtime::IsWindow(WindowMain);
}

// Closes every numbered window, lets their events drain, closes the main database and forgets
// the dispatch rows.
inline void EndProgram()
{
    for (int window = 30; window >= 0; --window)
        runtime::CloseWindow(window);
    testsupport::DrainEvents();
    CloseDatabaseConnection(DbMain);
    ClearMenuDispatchRows();
    ClearControlDispatchRows();
    ClearWindowDispatchRows();
}

}  // namespace apptest
