// Event queue and image helpers over the runtime's numbered objects.
#include "support/window_events.h"

#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/window_widget.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// Lets tests drive real windows by their runtime numbers: the queue helpers call WindowEvent until
// it returns EventKindNone, and ImagePixel opens a drawing for a single read. A failed ASSERT
// leaves ShowActive but not the test that called it.
void ShowActive(int window)
{
    QWidget* widget = runtime::WindowWidget(window);
    ASSERT_NE(widget, nullptr) << "no window " << window;
    widget->show();
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget)) << "window " << window << " did not become active";
}

int DrainEvents()
{
    int taken = 0;
    while (runtime::WindowEvent() != runtime::EventKindNone)
        ++taken;
    return taken;
}

std::vector<int> TakeMenuEvents()
{
    std::vector<int> events;
    // EventKind and EventMenu describe the event just taken; events of other kinds are dropped.
    while (runtime::WindowEvent() != runtime::EventKindNone)
        if (runtime::EventKind() == runtime::EventKindMenu)
            events.push_back(runtime::EventMenu());
    return events;
}

int ImagePixel(int image, int x, int y)
{
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return -1;
    // Cutting off the alpha byte keeps a colour apart from the -1 of a failed start: 0xFFFFFFFF
    // becomes 0xFFFFFF.
    const int colour = runtime::Point(x, y) & 0xFFFFFF;
    runtime::StopDrawing();
    return colour;
}

}  // namespace testsupport
