// A fixture for runtime tests: the application object on Qt's offscreen platform, one shown and
// active window, and helpers to reach the widget behind a control for simulated input.
#pragma once

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "runtime/window_widget.h"
#include "runtime/windows.h"
#include "support/window_events.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace runtime_test {

constexpr int TestWindow = 1;

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::EnsureApplication();
        ASSERT_EQ(runtime::OpenWindow(TestWindow, 100, 100, 400, 300, "Test window",
                                      runtime::WindowSystemMenu | runtime::WindowSizeable),
                  1);
        Activate(TestWindow);
        Drain();
    }

    void TearDown() override
    {
        std::vector<int> open;
        for (const auto& [number, record] : runtime::TheRegistry().windows)
            open.push_back(number);
        for (int number : open)
            runtime::CloseWindow(number);
        Drain();
    }

    // Shows and activates a window and waits until it is active.
    static void Activate(int window) { testsupport::ShowActive(window); }

    // Takes every waiting event off the queue; returns how many there were.
    static int Drain() { return testsupport::DrainEvents(); }

    // Takes events until one of `type` from `control` comes; false when the queue runs dry first.
    static bool TakeControlEvent(int control, int type)
    {
        while (runtime::WindowEvent() != runtime::EventKindNone)
            if (runtime::EventKind() == runtime::EventKindControl && runtime::EventControl() == control &&
                runtime::EventType() == type)
                return true;
        return false;
    }

    static QWidget* Widget(int control) { return runtime::ControlWidget(control); }
};

}  // namespace runtime_test
