// Return in the Print Selection window presses its default button, Continue, as a click does.
#include "program_fixture.h"

#include "database/database_connections.h"
#include "find/plant_selector.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window.h"
#include "output/output_numbers.h"
#include "output/print_commands.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/sample_database.h"
#include "support/window_events.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(DefaultButtons, ReturnInThePrintSelectionWindowContinues)
{
    ASSERT_EQ(apptest::StartProgramOnSampleCopy("[Config]\r\nSkipSplash = 1\r\n[Windows]\r\nWinMax = 0\r\n"), 1);
    runtime::HideWindow(WindowMain, 0);
    ASSERT_EQ(RunPlantSelector(), 1);
    OpenPrintSelectionWindow(1);
    ASSERT_EQ(runtime::IsWindow(WindowPrintSelection), 1);
    testsupport::ShowActive(WindowPrintSelection);
    // QTest sends the key to one given widget, so the focus is first put on a control of this
    // window and the pending events are drained before the focus is read.
    runtime::SetControlFocus(ControlPrintSelDataSheet);
    testsupport::DrainEvents();

    // Qt gives null when no widget of the application has the focus, and the key click needs a
    // real one.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Return);
    // Dispatches events until none is left, so that what the key press set off is done before the
    // windows are checked.
    while (DispatchNextEvent(50) != runtime::EventKindNone) {
    }
    // A closed window alone would also fit a cancel; the open preview shows that the selection was
    // continued.
    EXPECT_EQ(runtime::IsWindow(WindowPrintSelection), 0);
    EXPECT_EQ(runtime::IsWindow(WindowPrintPreview), 1);

    apptest::EndProgram();
}
