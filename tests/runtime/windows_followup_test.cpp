// Windows keep one native window from opening to closing (opened hidden, shown, hidden again),
// tool windows and windows without the boxes ask for no minimise or maximise box, and a control
// tells the container it was made in. Staying on top is checked on X under a window manager
// (tests/e2e/test_runtime_windows.sh): only there does the toolkit make a new native window.
#include "runtime_fixture.h"

#include <QWindow>

namespace runtime_test {
namespace {

using namespace runtime;

// Checks the runtime's windows and controls through its own calls and through the Qt window
// objects behind them. The fixture has TestWindow open and active before each test, so controls
// created here without another window land on it. HiddenWindow is a second window beside it. A
// test may leave its window open, since TearDown closes every window still in the registry.
class WindowsFollowUp : public RuntimeTest {};

constexpr int HiddenWindow = 7;

TEST_F(WindowsFollowUp, AWindowOpenedHiddenHasItsNativeWindowAndShowingKeepsIt)
{
    ASSERT_EQ(OpenWindow(HiddenWindow, 40, 40, 300, 120, "Keyvella",
                         WindowSystemMenu | WindowToolWindow | WindowInvisible),
              1);
    RuntimeWindow* w = WindowWidget(HiddenWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(IsWindowHidden(HiddenWindow), 1);
    // windowHandle() only reports a native window that exists already, whereas winId() would
    // create one, so the handle has to be checked before any id is asked for.
    ASSERT_NE(w->windowHandle(), nullptr) << "a hidden window has no native window that others could find";
    ASSERT_NE(w->windowHandle()->handle(), nullptr);
    EXPECT_EQ(w->windowHandle()->title(), QStringLiteral("Keyvella"));
    EXPECT_FALSE(w->windowHandle()->isVisible());
    // Taken while the window is still hidden; a native window made anew on showing would give a
    // different id in the comparisons below.
    const WId id = w->windowHandle()->winId();

    HideWindow(HiddenWindow, 0);
    EXPECT_EQ(IsWindowHidden(HiddenWindow), 0);
    EXPECT_EQ(w->winId(), id) << "showing maps the window made at opening";
    // A window that has been shown once must also keep its id through a full round of hiding and
    // showing.
    HideWindow(HiddenWindow, 1);
    HideWindow(HiddenWindow, 0);
    EXPECT_EQ(w->winId(), id);
    EXPECT_EQ(WindowInnerWidth(HiddenWindow), 300);
    EXPECT_EQ(WindowInnerHeight(HiddenWindow), 120);
}

TEST_F(WindowsFollowUp, ToolWindowsAndWindowsWithoutBoxesAskForNoMinimiseOrMaximiseBox)
{
    const struct {
        const char* what;
        int flags;
        bool minimise;
        bool maximise;
    } cases[] = {
        {"tool window", WindowSystemMenu | WindowToolWindow, false, false},
        {"tool window asking for both boxes",
         WindowSystemMenu | WindowToolWindow | WindowMinimizeBox | WindowMaximizeBox | WindowSizeable, false, false},
        {"system menu only", WindowSystemMenu | WindowSizeable, false, false},
        {"minimise box", WindowSystemMenu | WindowMinimizeBox, true, false},
        {"both boxes", WindowSystemMenu | WindowMinimizeBox | WindowMaximizeBox | WindowSizeable, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(OpenWindow(HiddenWindow, 0, 0, 200, 100, c.what, c.flags), 1);
        // Read from the native window, not the widget, so the test sees what the window system is
        // asked for.
        const Qt::WindowFlags flags = WindowWidget(HiddenWindow)->windowHandle()->flags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        // Frees the number, because the next case opens HiddenWindow again.
        CloseWindow(HiddenWindow);
    }
}

TEST_F(WindowsFollowUp, AControlTellsTheContainerScrollAreaOrPanelItWasMadeIn)
{
    ASSERT_EQ(CreateText(300, 0, 0, 50, 20, "on the window"), 1);
    ASSERT_EQ(CreateContainer(301, 0, 30, 200, 100), 1);
    ASSERT_EQ(CreateText(302, 0, 0, 50, 20, "in the container"), 1);
    ASSERT_EQ(CreateContainer(303, 0, 30, 100, 50), 1);
    ASSERT_EQ(CreateButton(304, 0, 0, 50, 20, "nested"), 1);
    // Ends only the innermost list: 304 went into 303, and after this one call 305 goes into 301
    // again.
    CloseControlList();
    ASSERT_EQ(CreateText(305, 60, 0, 50, 20, "back in the container"), 1);
    CloseControlList();
    ASSERT_EQ(CreateScrollArea(306, 200, 0, 100, 100, 300, 300, 10), 1);
    ASSERT_EQ(CreateCheckBox(307, 0, 0, 80, 20, "scrolled"), 1);
    CloseControlList();
    ASSERT_EQ(CreatePanel(308, 0, 140, 300, 120), 1);
    // The results 0 and 1 are page positions; the second is the page opened below for 309, whose
    // expected parent is still the panel 308.
    ASSERT_EQ(AddPanelPage(308, -1, "First"), 0);
    ASSERT_EQ(AddPanelPage(308, -1, "Second"), 1);
    ASSERT_EQ(OpenControlList(308, 1), 1);
    ASSERT_EQ(CreateText(309, 0, 0, 50, 20, "on page 1"), 1);
    CloseControlList();
    ASSERT_EQ(CreateText(310, 0, 270, 50, 20, "on the window again"), 1);

    // A parent of -1 stands for a control directly on the window, and equally for 399, which was
    // never created.
    const struct {
        int control;
        int parent;
    } cases[] = {{300, -1}, {301, -1}, {302, 301}, {303, 301}, {304, 303}, {305, 301},
                 {306, -1}, {307, 306}, {308, -1}, {309, 308}, {310, -1}, {399, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ControlParent(c.control), c.parent) << "control " << c.control;

    // Frees 304 two levels down, as it sits in 303, which sits in 301.
    FreeControl(301);
    EXPECT_EQ(ControlParent(304), -1) << "a freed control has no parent";
}

}  // namespace
}  // namespace runtime_test
