// A walk over every command the user can reach in Keyvella: each item of its pop-up menus, each
// keyboard shortcut, each control of its window with every key set, and each event of the window
// itself and of its notification-area icon must meet a row of the dispatch. The few that the
// program gives no action are listed with their reason.
#include "keyboard/command_line.h"
#include "keyboard/keyboard_dispatch.h"
#include "keyboard/keyboard_main.h"
#include "keyboard/keyboard_numbers.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/keyboard_tray.h"
#include "keyboard/keyboard_window.h"
#include "keyboard/window_geometry.h"
#include "runtime/runtime.h"
#include "runtime/tray_icon.h"
#include "runtime/window_widget.h"
#include "support/unscripted_requester.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A numbered thing the program gives no action, and why.
struct Exception {
    int number;
    const char* reason;
};

// Controls of the window whose events are ignored.
const Exception kControlsWithoutAction[] = {
    {ControlTypeInLabel, "a label"},
    {ControlTarget, "the target list: its choice is read when a key is pressed"},
    {ControlSymbolPanel, "the container of the symbol keys"},
};

// 1 when `number` is one of the exceptions.
bool Listed(int number)
{
    for (const Exception& e : kControlsWithoutAction)
        if (e.number == number)
            return true;
    return false;
}

// The event types by which the runtime reports the user's actions on a control of `kind`; none
// for a kind the walk does not know.
std::vector<int> ActionTypesOfKind(int kind)
{
    if (kind == runtime::KindButton || kind == runtime::KindImageButton || kind == runtime::KindCheckBox)
        return {runtime::EventTypeLeftClick};
    if (kind == runtime::KindCanvas)
        return {runtime::EventTypeLeftClick, runtime::EventTypeMouseEnter, runtime::EventTypeMouseLeave};
    return {};
}

class KeyboardCommandWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::StartRequesterScript();
        runtime::SetRequesterFailureHandler(testsupport::FailOnUnscriptedRequester);
        runtime::EnsureApplication();
        ResetKeyboardState();
        ParseCommandLine({});
        ASSERT_EQ(OpenKeyboardWindow(), 1);
    }

    void TearDown() override
    {
        RemoveKeyboardTrayIcon();
        runtime::CloseWindow(WindowKeyboard);
        runtime::FreeMenu(MenuTray);
        runtime::FreeMenu(MenuKeySets);
        runtime::StopRequesterScript();
    }

    // Fails for a menu event that meets no row, naming where it was found.
    static void ExpectMenuEventServed(int event, const std::string& where)
    {
        EXPECT_NE(FindKeyboardMenuRow(event), nullptr) << where << " raises menu event " << event
                                                       << ", which reaches no handler";
    }

    // Walks every control of the window now; returns how many controls have an action.
    static int ExpectEveryControlServed(const std::string& keySet)
    {
        int served = 0;
        for (int control : runtime::WindowControlNumbers(WindowKeyboard)) {
            const int kind = runtime::ControlKind(control);
            if (Listed(control)) {
                for (int type : {runtime::EventTypeLeftClick, runtime::EventTypeChange})
                    EXPECT_EQ(FindKeyboardControlRow(control, type), nullptr)
                        << "control " << control << " is listed without action but has a row";
                continue;
            }
            const std::vector<int> types = ActionTypesOfKind(kind);
            if (types.empty()) {
                ADD_FAILURE() << "control " << control << " of kind " << kind << " (" << keySet
                              << ") has no known action and is not listed";
                continue;
            }
            for (int type : types)
                EXPECT_NE(FindKeyboardControlRow(control, type), nullptr)
                    << "event type " << type << " of control " << control << " (" << keySet
                    << ") reaches no handler";
            ++served;
        }
        return served;
    }
};

}  // namespace

TEST_F(KeyboardCommandWalk, EveryMenuItemAndShortcutReachesAHandler)
{
    std::set<int> menus;
    for (int menu : runtime::MenuNumbers())
        menus.insert(menu);
    EXPECT_EQ(menus, (std::set<int>{MenuTray, MenuKeySets}));
    int items = 0;
    for (int menu : menus)
        for (int event : runtime::MenuItemNumbers(menu)) {
            ExpectMenuEventServed(event, "an item of menu " + std::to_string(menu));
            ++items;
        }
    EXPECT_EQ(items, 5 + 12);

    const std::vector<int> keys = runtime::KeyboardShortcutKeys(WindowKeyboard);
    EXPECT_EQ(keys.size(), 4u);
    for (int key : keys)
        ExpectMenuEventServed(runtime::GetKeyboardShortcut(WindowKeyboard, key),
                              "shortcut " + std::to_string(key));
}

TEST_F(KeyboardCommandWalk, EveryControlWithAnActionReachesAHandlerInEveryKeySet)
{
    for (const Exception& e : kControlsWithoutAction)
        EXPECT_EQ(runtime::IsControl(e.number), 1) << "listed control " << e.number << " (" << e.reason
                                                   << ") is not on the window";
    const std::vector<int> sets = runtime::MenuItemNumbers(MenuKeySets);
    ASSERT_EQ(sets.size(), 12u);
    for (int event : sets) {
        ASSERT_EQ(HandleKeyboardMenuEvent(event), 1);
        ASSERT_EQ(KeyboardState.CurrentKeySetItem, event);
        const std::string name = runtime::GetMenuItemText(MenuKeySets, event);
        // The keys of the set, the 57 symbol keys and the five bottom-row controls.
        EXPECT_GT(ExpectEveryControlServed(name), 57 + 5 + 60) << name;
    }
}

struct WindowEventCase {
    int kind;
    int type;
    const char* name;
};

TEST_F(KeyboardCommandWalk, EveryEventOfTheWindowAndOfItsIconWithAnActionReachesAHandler)
{
    const WindowEventCase served[] = {
        {runtime::EventKindCloseWindow, 0, "the close box"},
        {runtime::EventKindMoveWindow, 0, "a move of the window"},
        {runtime::EventKindRightClick, 0, "a right click on the window's surface"},
        {runtime::EventKindTrayIcon, runtime::EventTypeLeftButtonDown, "a left press on the icon"},
        {runtime::EventKindTrayIcon, runtime::EventTypeLeftDoubleClick, "a left double click on the icon"},
        {runtime::EventKindTrayIcon, runtime::EventTypeRightButtonDown, "a right press on the icon"},
    };
    for (const WindowEventCase& c : served)
        EXPECT_NE(FindKeyboardWindowRow(c.kind, c.type), nullptr) << c.name << " reaches no handler";
    // A right double click on the icon does nothing.
    EXPECT_EQ(FindKeyboardWindowRow(runtime::EventKindTrayIcon, runtime::EventTypeRightDoubleClick), nullptr);
}

// What a row runs, seen from the window: each event reaches the command its row names.
TEST_F(KeyboardCommandWalk, RowsRunTheirCommands)
{
    const auto panelShown = [] {
        return IsSymbolPanelShown(KeyboardState.WindowHeight, KeyboardState.KeyAreaHeight);
    };
    HandleKeyboardControlEvent(ControlMoreLess, runtime::EventTypeLeftClick);
    EXPECT_EQ(panelShown(), 1) << "the more button";
    EXPECT_EQ(HandleKeyboardMenuEvent(MenuMoreLess), 1);
    EXPECT_EQ(panelShown(), 0) << "the Right-arrow event";
    HandleKeyboardControlEvent(ControlMoreLess, runtime::EventTypeMouseEnter);
    EXPECT_EQ(panelShown(), 0) << "only a click presses the button";

    runtime::SetClipboardText("before");
    HandleKeyboardControlEvent(ControlFirstSymbolKey, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetClipboardText(), runtime::GetControlText(ControlFirstSymbolKey));

    runtime::SetControlState(ControlOnTop, runtime::CheckBoxUnchecked);
    HandleKeyboardControlEvent(ControlOnTop, runtime::EventTypeLeftClick);
    EXPECT_FALSE(runtime::WindowWidget(WindowKeyboard)->stayOnTop) << "on top cleared";
    runtime::SetControlState(ControlOnTop, runtime::CheckBoxChecked);
    HandleKeyboardControlEvent(ControlOnTop, runtime::EventTypeLeftClick);
    EXPECT_TRUE(runtime::WindowWidget(WindowKeyboard)->stayOnTop) << "on top checked";

    HandleKeyboardControlEvent(ControlHelpIcon, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlToolTip(ControlHelpIcon), NoHelpFileText);

    EXPECT_EQ(HandleKeyboardMenuEvent(MenuTrayQuit), 0);
    EXPECT_EQ(HandleKeyboardMenuEvent(MenuLastKeySet + 1), 1) << "an event of no row is ignored";
    EXPECT_TRUE(runtime::RecordedRequesterCalls().empty());
}
