// Return and keypad Enter in a dialog press its default button (or the push button that has the
// focus); a control that takes Return itself, a disabled default button, the window's own Return
// shortcut and a window without an owner keep Return from the default button.
#include "runtime_fixture.h"

#include "runtime/keys.h"
#include "runtime/shortcuts.h"

#include <QApplication>
#include <QTest>

namespace runtime_test {
namespace {

constexpr int Dialog = 2;
constexpr int Field = 40;
constexpr int Editor = 41;
constexpr int Other = 42;
constexpr int Default = 43;
constexpr int Check = 44;
constexpr int ReturnMenu = 77;

struct ReturnCase {
    const char* name;
    bool owned;               // the window has an owner
    int focus;                // the control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool defaultDisabled;
    bool returnShortcut;      // the window has its own Return shortcut
    int pressed;              // the button whose click comes, or -1
};

const ReturnCase kCases[] = {
    {"Return in a text field", true, Field, Qt::Key_Return, Qt::NoModifier, false, false, Default},
    {"keypad Enter in a text field", true, Field, Qt::Key_Enter, Qt::KeypadModifier, false, false, Default},
    {"Return on a check box", true, Check, Qt::Key_Return, Qt::NoModifier, false, false, Default},
    {"Return on another push button presses that one", true, Other, Qt::Key_Return, Qt::NoModifier, false, false,
     Other},
    {"Return in a multi-line editor is a new line", true, Editor, Qt::Key_Return, Qt::NoModifier, false, false, -1},
    {"Ctrl+Return", true, Field, Qt::Key_Return, Qt::ControlModifier, false, false, -1},
    {"disabled default button", true, Field, Qt::Key_Return, Qt::NoModifier, true, false, -1},
    {"the window's Return shortcut acts instead", true, Field, Qt::Key_Return, Qt::NoModifier, false, true, -1},
    {"a window without an owner", false, Field, Qt::Key_Return, Qt::NoModifier, false, false, -1},
};

}  // namespace

TEST_F(RuntimeTest, ReturnPressesTheDefaultButtonOfADialog)
{
    for (const ReturnCase& c : kCases) {
        ASSERT_EQ(runtime::OpenWindow(Dialog, 150, 150, 300, 200, "dialog", runtime::WindowSystemMenu,
                                      c.owned ? TestWindow : runtime::NoOwner),
                  1);
        runtime::UseWindowControls(Dialog);
        runtime::CreateTextField(Field, 10, 10, 200, 22, "");
        runtime::CreateEditor(Editor, 10, 40, 200, 60);
        runtime::CreateCheckBox(Check, 10, 110, 200, 20, "box");
        runtime::CreateButton(Other, 10, 160, 80, 24, "Other");
        runtime::CreateButton(Default, 100, 160, 80, 24, "Continue", runtime::ButtonDefault);
        runtime::DisableControl(Default, c.defaultDisabled ? 1 : 0);
        if (c.returnShortcut)
            runtime::AddKeyboardShortcut(Dialog, runtime::KeyReturn, ReturnMenu);
        Activate(Dialog);
        runtime::SetControlFocus(c.focus);
        ASSERT_TRUE(QTest::qWaitFor([&] { return runtime::GetFocusedControl() == c.focus; }, 2000)) << c.name;
        Drain();

        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        int clicked = -1;
        int menu = -1;
        while (runtime::WindowEvent() != runtime::EventKindNone) {
            if (runtime::EventKind() == runtime::EventKindControl && runtime::EventType() == runtime::EventTypeLeftClick)
                clicked = runtime::EventControl();
            if (runtime::EventKind() == runtime::EventKindMenu)
                menu = runtime::EventMenu();
        }
        EXPECT_EQ(clicked, c.pressed) << c.name;
        EXPECT_EQ(menu, c.returnShortcut ? ReturnMenu : -1) << c.name;
        runtime::CloseWindow(Dialog);
        Drain();
    }
}

}  // namespace runtime_test
