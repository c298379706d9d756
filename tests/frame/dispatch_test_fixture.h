// A fixture for the tests of the event loop's dispatch: the frame's rows only, a stand-in main
// window (window 0) with the data view's plant type field (control 186) and a text field, and the
// help and address openers recorded instead of handed to the system.
#pragma once

#include "frame/context_help.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/exit_program.h"
#include "frame/frame_dispatch_rows.h"
#include "frame/menu_dispatch.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "support/window_events.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dispatchtest {

// A text field of the stand-in main window.
constexpr int TestField = 30000;

// A dialog window that the frame does not own (the number of the plant-list export window).
constexpr int TestDialog = 5;

// What the recorded openers were asked to open: "help:<file>|<topic>" or "address:<address>".
inline std::vector<std::string>& Opened()
{
    static std::vector<std::string> opened;
    return opened;
}

inline int RecordHelpFile(const std::string& file, const std::string& topic)
{
    Opened().push_back("help:" + file + "|" + topic);
    return 1;
}

inline void RecordAddress(const std::string& address)
{
    Opened().push_back("address:" + address);
}

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::EnsureApplication();
        ResetProgramState();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        ClearSubsystems();
        AddFrameDispatchRows();
        SetHelpOpeners(RecordHelpFile, RecordAddress);
        Opened().clear();
        DatabaseFiles.HelpFile = "/opt/help/Florivane2.chm";
        ASSERT_EQ(runtime::OpenWindow(WindowMain, 50, 50, 600, 400, "Florivane", runtime::WindowSystemMenu), 1);
        runtime::UseWindowControls(WindowMain);
        runtime::CreateTextField(ControlDataPlantType, 10, 10, 200, 22, "Shrub");
        runtime::CreateTextField(TestField, 10, 40, 200, 22, "Viburnum tinus");
        Activate(WindowMain);
        Drain();
    }

    void TearDown() override
    {
        for (int window = 30; window >= 0; --window)
            runtime::CloseWindow(window);
        Drain();
        SetHelpOpeners(nullptr, nullptr);
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        ClearSubsystems();
    }

    // Makes `list` the subsystems and adds their dispatch rows after the frame's.
    template <std::size_t N>
    static void UseSubsystems(const Subsystem* const (&list)[N])
    {
        SetSubsystems(list);
        for (const Subsystem* subsystem : list)
            if (subsystem->addDispatchRows)
                subsystem->addDispatchRows();
    }

    // Shows and activates a window and waits until the runtime reports it active.
    static void Activate(int window)
    {
        runtime::HideWindow(window, 0);
        runtime::ActivateWindow(window);
        QTest::qWaitFor([window] { return runtime::GetActiveWindow() == window; }, 2000);
        ASSERT_EQ(runtime::GetActiveWindow(), window);
    }

    // Takes every waiting event off the queue without dispatching it.
    static void Drain() { testsupport::DrainEvents(); }

    // Opens a small stand-in for dialog `window`.
    static void OpenDialog(int window, int owner = runtime::NoOwner)
    {
        ASSERT_EQ(runtime::OpenWindow(window, 100, 100, 200, 120, "dialog " + std::to_string(window),
                                      runtime::WindowSystemMenu, owner),
                  1);
    }

    // Runs the loop until an event of `kind` was dispatched (other events, such as activations,
    // are dispatched on the way); fails when the queue runs dry first.
    static void RunUntil(int kind)
    {
        for (;;) {
            const int got = DispatchNextEvent(2000);
            if (got == kind)
                return;
            ASSERT_NE(got, runtime::EventKindNone) << "no event of kind " << kind;
        }
    }

    // Posts menu event `event` and runs the loop until it is dispatched.
    static void RunMenuEvent(int event)
    {
        runtime::PostMenuEvent(WindowMain, event);
        RunUntil(runtime::EventKindMenu);
    }

    // Posts a control event (making a stand-in button when the control does not exist) and runs
    // the loop until it is dispatched.
    static void RunControlEvent(int window, int control, int type)
    {
        if (!runtime::IsControl(control)) {
            runtime::UseWindowControls(window);
            runtime::CreateButton(control, 300, 300, 40, 20, "stand-in");
        }
        runtime::PostControlEvent(window, control, type);
        RunUntil(runtime::EventKindControl);
    }
};

}  // namespace dispatchtest
