// Keyvella's window on real widgets (offscreen): the first layout, the symbol panel, key-set
// changes, the menus and shortcuts, the target list and what a key press does.
#include "keyboard/command_line.h"
#include "keyboard/key_sets.h"
#include "keyboard/keyboard_main.h"
#include "keyboard/keyboard_numbers.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/keyboard_tray.h"
#include "keyboard/keyboard_window.h"
#include "keyboard/target_typing.h"
#include "keyboard/window_geometry.h"
#include "label_fit.h"
#include "option_groups.h"
#include "runtime/runtime.h"
#include "runtime/tray_icon.h"
#include "platform/special_folders.h"
#include "support/environment.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/unscripted_requester.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::FailOnUnscriptedRequester;

// Opens a fresh keyboard window as the start-up does, with `arguments` on the command line.
class KeyboardWindow : public ::testing::Test {
protected:
    // Called by each test itself and not by SetUp, because the arguments differ. The order
    // matters: the reset would wipe what the command line set, and the window takes its first key
    // set from there. A failed ASSERT here leaves only this helper, not the test that called it.
    void Open(const std::vector<std::string>& arguments = {})
    {
        runtime::EnsureApplication();
        ResetKeyboardState();
        ParseCommandLine(arguments);
        ASSERT_EQ(OpenKeyboardWindow(), 1);
    }

    // The script starts before any window is opened, so a requester raised during the opening is
    // caught as well.
    void SetUp() override
    {
        runtime::StartRequesterScript();
        runtime::SetRequesterFailureHandler(FailOnUnscriptedRequester);
    }

    // Window, icon and menus go by fixed numbers, so anything left over would meet the next test.
    // This also runs after a test that was skipped before Open, when none of them was made.
    void TearDown() override
    {
        RemoveKeyboardTrayIcon();
        runtime::CloseWindow(WindowKeyboard);
        runtime::FreeMenu(MenuTray);
        runtime::FreeMenu(MenuKeySets);
        runtime::StopRequesterScript();
    }

    // The key numbers 1 to 114 that exist now.
    static std::vector<int> ExistingKeys()
    {
        // The control number of a key is its slot number. A blank place has no control, so the
        // list has gaps there.
        std::vector<int> keys;
        for (int control = ControlFirstKey; control <= ControlLastKey; ++control) {
            if (runtime::IsControl(control))
                keys.push_back(control);
        }
        return keys;
    }

    // The window's bottom edge on the screen (outer top + inner height keeps it).
    static int BottomEdge()
    {
        // The window's frame makes this differ from the true edge by a fixed amount. That does no
        // harm, as the tests only compare one value with another.
        return runtime::WindowY(WindowKeyboard) + runtime::WindowInnerHeight(WindowKeyboard);
    }
};

struct PlaceCase {
    int control;
    int x, y, w, h;
};

TEST_F(KeyboardWindow, FirstLayoutMatchesTheWindowsDesign)
{
    Open();
    EXPECT_EQ(runtime::WindowInnerWidth(WindowKeyboard), 457);
    // The key area of four rows, 99, plus 25 for the bottom row of controls.
    EXPECT_EQ(runtime::WindowInnerHeight(WindowKeyboard), 124);
    EXPECT_EQ(runtime::GetWindowTitle(WindowKeyboard), "Keyvella");
    // The symbol panel has the same y as the bottom row, 102, so the two would overlap if the
    // panel were not hidden at first.
    const PlaceCase places[] = {
        {ControlOnTop, 5, 104, 50, 16},          {ControlTypeInLabel, 70, 106, 45, 16},
        {ControlTarget, 115, 102, 200, 20},      {ControlRefreshTargets, 318, 102, 20, 20},
        {ControlMoreLess, 422, 102, 35, 20},     {ControlHelpIcon, 397, 102, 20, 20},
        {ControlKeySetIcon, 372, 102, 20, 20},   {ControlSymbolPanel, 0, 102, 457, 72},
    };
    for (const PlaceCase& c : places) {
        EXPECT_EQ(runtime::ControlX(c.control), c.x) << c.control;
        EXPECT_EQ(runtime::ControlY(c.control), c.y) << c.control;
        EXPECT_EQ(runtime::ControlWidth(c.control), c.w) << c.control;
        EXPECT_EQ(runtime::ControlHeight(c.control), c.h) << c.control;
    }
    EXPECT_EQ(runtime::GetControlState(ControlOnTop), runtime::CheckBoxChecked);
    EXPECT_EQ(runtime::GetControlText(ControlOnTop), "on top");
    EXPECT_EQ(runtime::GetControlText(ControlTypeInLabel), "type in ");
    EXPECT_EQ(runtime::GetControlText(ControlMoreLess), "more");
    EXPECT_EQ(runtime::GetControlToolTip(ControlKeySetIcon), "change key set");
    EXPECT_EQ(runtime::IsControlHidden(ControlSymbolPanel), 1);
    EXPECT_EQ(runtime::GetControlImage(ControlRefreshTargets), ImageRefresh);

    // Four full rows of 19, since the first set has no blank place.
    EXPECT_EQ(ExistingKeys().size(), 76u);
    EXPECT_EQ(runtime::GetControlText(1), "\xC3\x80");
    EXPECT_EQ(runtime::GetControlToolTip(1), "cap A grave");
    EXPECT_EQ(runtime::GetControlFont(1), FontKeys);
    // Keys are 25 wide at a pitch of 24, so neighbours share one pixel. The last column ends at
    // 432 + 25 = 457, the inner width of the window.
    const PlaceCase keys[] = {{1, 0, 0, 25, 25}, {19, 432, 0, 25, 25}, {20, 0, 24, 25, 25},
                              {39, 0, 51, 25, 25}, {76, 432, 75, 25, 25}};
    for (const PlaceCase& c : keys) {
        EXPECT_EQ(runtime::ControlX(c.control), c.x) << c.control;
        EXPECT_EQ(runtime::ControlY(c.control), c.y) << c.control;
        EXPECT_EQ(runtime::ControlWidth(c.control), c.w) << c.control;
    }
    // Without a "keyset=" argument the first set is chosen, whose menu event is 7.
    EXPECT_EQ(KeyboardState.CurrentKeySetItem, 7);
    EXPECT_EQ(runtime::IsMenuItemChecked(MenuKeySets, 7), 1);
    EXPECT_EQ(runtime::GetTrayIconToolTip(TrayIconKeyboard), "Marrowick Keyvella\r\nLatin - Western Europe");
}

TEST_F(KeyboardWindow, EveryTextAndCheckBoxOfTheWindowShowsWhole)
{
    Open();
    int measured = 0;
    const auto clipped = labelfit::ClippedTexts(WindowKeyboard, measured);
    // Guards against an empty pass: if no text had been measured, the list of clipped ones would
    // be empty as well.
    EXPECT_GT(measured, 0);
    EXPECT_TRUE(clipped.empty()) << labelfit::Joined(clipped);
}

// The keyboard window, with and without its symbol panel, is the program's only window; it holds
// no option buttons, so none can sit outside a group.
TEST_F(KeyboardWindow, HoldsNoOptionOutsideAGroup)
{
    Open();
    // The first pass looks at the window with the panel hidden, the second with it shown, thanks
    // to the toggle at the end of the body.
    for (int panel = 0; panel < 2; ++panel) {
        const auto faults = optiongroups::OptionGroupFaults(WindowKeyboard, {});
        EXPECT_TRUE(faults.empty()) << "symbol panel " << panel << ":" << optiongroups::Joined(faults);
        ToggleSymbolPanel();
    }
}

TEST_F(KeyboardWindow, TheSymbolPanelGrowsTheWindowUpwardAndBack)
{
    Open();
    // Noted before the first toggle; the window has to come back to this edge after each change of
    // height.
    const int bottom = BottomEdge();
    ToggleSymbolPanel();
    // The panel adds 75 to the height, 124 + 75 = 199, and the bottom row moves down inside the
    // window by the same 75, for example from 104 to 179. The panel keeps its 102 and fills the
    // gap.
    EXPECT_EQ(runtime::WindowInnerHeight(WindowKeyboard), 199);
    EXPECT_EQ(runtime::IsControlHidden(ControlSymbolPanel), 0);
    EXPECT_EQ(runtime::ControlY(ControlSymbolPanel), 102);
    EXPECT_EQ(runtime::ControlY(ControlOnTop), 179);
    EXPECT_EQ(runtime::ControlY(ControlTypeInLabel), 181);
    EXPECT_EQ(runtime::ControlY(ControlTarget), 177);
    EXPECT_EQ(runtime::GetControlText(ControlMoreLess), "less");
    EXPECT_EQ(BottomEdge(), bottom);
    EXPECT_EQ(runtime::ControlY(1), 0);  // keys never move

    ToggleSymbolPanel();
    EXPECT_EQ(runtime::WindowInnerHeight(WindowKeyboard), 124);
    EXPECT_EQ(runtime::IsControlHidden(ControlSymbolPanel), 1);
    EXPECT_EQ(runtime::GetControlText(ControlMoreLess), "more");
    EXPECT_EQ(BottomEdge(), bottom);
}

TEST_F(KeyboardWindow, SymbolPanelHoldsFiftySevenKeysWithTheNonBreakingSpaceLast)
{
    Open();
    // The symbol keys exist from the start, even while their panel is hidden, so toggling only has
    // to show them.
    for (int control = ControlFirstSymbolKey; control <= ControlLastSymbolKey; ++control)
        ASSERT_EQ(runtime::IsControl(control), 1) << control;
    EXPECT_EQ(runtime::GetControlText(115), "\xC2\xBF");
    // Symbol keys are numbered on from the 114 keys: 153 is slot 39, the first of the third row.
    // Its 48 is counted from the top of the panel, not of the window.
    EXPECT_EQ(runtime::ControlY(153), 48);
    EXPECT_EQ(runtime::ControlX(171), 432);
    EXPECT_EQ(runtime::GetControlText(171), "\xC2\xA0");
    EXPECT_EQ(runtime::GetControlToolTip(171), "non-breaking space");
}

struct SwitchCase {
    int menuEvent;
    bool panelShown;
    int height;
    int panelY;
    size_t keys;
    const char* name;
};

// One window goes through all the rows in turn, so each change starts from the layout the row
// before left behind, with more keys, with fewer, and with the panel hidden or shown.
TEST_F(KeyboardWindow, KeySetChangesFollowTheKeyAreaAndLeaveNoOldKeys)
{
    Open();
    const int bottom = BottomEdge();
    // The height is the key area plus 25, and 75 more with the panel: Armenian gives 126 + 25 =
    // 151 and 226. A shown panel starts 3 below the keys, at 129, and a hidden one waits 75
    // higher, at 54.
    const SwitchCase cases[] = {
        {18, false, 151, 54, 87, "Armenian"},
        {16, false, 176, 79, 114, "Cyrillic - Turkic and Mongolic"},
        {12, false, 124, 27, 71, "Greek"},
        {18, true, 226, 129, 87, "Armenian"},
        {16, true, 251, 154, 114, "Cyrillic - Turkic and Mongolic"},
        {15, true, 199, 102, 70, "Cyrillic - West Balkan"},
    };
    for (const SwitchCase& c : cases) {
        // Toggles only when the panel is not already as the row wants it; a toggle in every row
        // would flip it back.
        if (c.panelShown != (IsSymbolPanelShown(KeyboardState.WindowHeight, KeyboardState.KeyAreaHeight) == 1))
            ToggleSymbolPanel();
        ASSERT_EQ(HandleKeyboardMenuEvent(c.menuEvent), 1);
        EXPECT_EQ(runtime::WindowInnerHeight(WindowKeyboard), c.height) << c.name;
        EXPECT_EQ(runtime::ControlY(ControlSymbolPanel), c.panelY) << c.name;
        // A key left over from a larger set would raise this count, for instance when Greek with
        // 71 follows a set of 114.
        EXPECT_EQ(ExistingKeys().size(), c.keys) << c.name;
        EXPECT_EQ(BottomEdge(), bottom) << c.name;
        EXPECT_EQ(runtime::GetTrayIconToolTip(TrayIconKeyboard), std::string("Marrowick Keyvella\r\n") + c.name);
        // Looks at all twelve items, so a tick left on the set before is found too.
        for (int item = MenuFirstKeySet; item <= MenuLastKeySet; ++item)
            EXPECT_EQ(runtime::IsMenuItemChecked(MenuKeySets, item), item == c.menuEvent ? 1 : 0)
                << c.name << " item " << item;
    }
    // West Balkan leaves its last three places of rows 3 and 4 blank.
    for (int blank : {55, 56, 57, 74, 75, 76})
        EXPECT_EQ(runtime::IsControl(blank), 0) << blank;
}

TEST_F(KeyboardWindow, TheCommandLineChoosesTheFirstKeySet)
{
    // Set 9 has menu event 16 and six rows, hence an inner height of 151 + 25 = 176.
    Open({"KEYSET=9"});
    EXPECT_EQ(KeyboardState.CurrentKeySetItem, 16);
    EXPECT_EQ(runtime::WindowInnerHeight(WindowKeyboard), 176);
    EXPECT_EQ(ExistingKeys().size(), 114u);
}

TEST_F(KeyboardWindow, MenusHoldTheirItemsInOrderAndShortcutsTheirEvents)
{
    Open();
    EXPECT_EQ(runtime::GetMenuItemText(MenuTray, MenuTrayClose), "Close");
    EXPECT_EQ(runtime::GetMenuItemText(MenuTray, MenuTrayShow), "Show");
    EXPECT_EQ(runtime::GetMenuItemText(MenuTray, MenuTrayAbout), "About");
    EXPECT_EQ(runtime::GetMenuItemText(MenuTray, MenuTrayVisitWebsite), "Visit website");
    EXPECT_EQ(runtime::GetMenuItemText(MenuTray, MenuTrayQuit), "Quit Keyvella");
    EXPECT_EQ(runtime::GetMenuItemText(MenuKeySets, 12), "Greek");
    EXPECT_EQ(runtime::GetMenuItemText(MenuKeySets, 18), "Armenian");
    EXPECT_EQ(runtime::GetKeyboardShortcut(WindowKeyboard, runtime::KeyEscape), MenuTrayClose);
    EXPECT_EQ(runtime::GetKeyboardShortcut(WindowKeyboard, runtime::KeyEscape | runtime::ModifierShift),
              MenuTrayQuit);
    EXPECT_EQ(runtime::GetKeyboardShortcut(WindowKeyboard, runtime::KeyRight), MenuMoreLess);
    EXPECT_EQ(runtime::GetKeyboardShortcut(WindowKeyboard, runtime::KeyUp | runtime::ModifierControl),
              MenuChangeKeySet);
    // Quit is the one command here that answers 0; the other menu events in these tests answer 1.
    EXPECT_EQ(HandleKeyboardMenuEvent(MenuTrayQuit), 0);
}

TEST_F(KeyboardWindow, WithoutANotificationAreaTheWindowIsShownAndStaysShown)
{
    // The test needs a desktop without a notification area. The skip leaves the test before a
    // window is opened.
    if (runtime::IsTrayAvailable())
        GTEST_SKIP() << "this desktop has a notification area";
    // Hiding is refused because without an icon the user would have nothing to bring the window
    // back with. "/noshow" and the Close item are both tried for that reason.
    Open({"/noshow"});
    EXPECT_EQ(runtime::IsWindowHidden(WindowKeyboard), 0);
    EXPECT_EQ(runtime::IsMenuItemEnabled(MenuTray, MenuTrayShow), 0);
    EXPECT_EQ(runtime::IsMenuItemEnabled(MenuTray, MenuTrayClose), 1);
    HandleKeyboardMenuEvent(MenuTrayClose);
    EXPECT_EQ(runtime::IsWindowHidden(WindowKeyboard), 0);
}

TEST_F(KeyboardWindow, TheCommandLineTitleSelectsAListedWindowInAnyLetterCase)
{
    Open({"TARGET window"});
    // Opening may have filled the list with the windows of this desktop. It is emptied so that the
    // positions below are known.
    runtime::ClearControlItems(ControlTarget);
    for (const char* item : {CopyOnlyItem, "Plant Notes", "Target Window", "Another"})
        runtime::AddControlItem(ControlTarget, -1, item);
    // Set to the first item, so that the 2 below can come only from the call.
    runtime::SetControlState(ControlTarget, 0);
    ApplyCommandLineTarget();
    EXPECT_EQ(runtime::GetControlState(ControlTarget), 2);

    // Only the beginning of "Target Window": a part of a title is no match, and the selection
    // stays where it was.
    KeyboardState.TargetTitle = "Target";
    runtime::SetControlState(ControlTarget, 0);
    ApplyCommandLineTarget();
    EXPECT_EQ(runtime::GetControlState(ControlTarget), 0);
}

TEST_F(KeyboardWindow, TheTargetListStartsWithCopyOnlyAndSelectsIt)
{
    Open();
    RefreshTargetList();
    // At least one and not exactly one, since the windows open on this desktop may follow.
    ASSERT_GE(runtime::CountControlItems(ControlTarget), 1);
    EXPECT_EQ(runtime::GetControlItemText(ControlTarget, 0), "nowhere - Copy only");
    EXPECT_EQ(runtime::GetControlState(ControlTarget), 0);
}

TEST_F(KeyboardWindow, AKeyPressWithoutTargetOnlyCopiesItsCharacter)
{
    Open({"keyset=10"});
    // A known text, so that a press that copied nothing would be noticed.
    runtime::SetClipboardText("before");
    SendKeyCharacter(20);
    EXPECT_EQ(runtime::GetClipboardText(), "\xCE\xB1");
    // 171 is a key of the symbol panel; both kinds of key go through the same function.
    SendKeyCharacter(171);
    EXPECT_EQ(runtime::GetClipboardText(), "\xC2\xA0");
    EXPECT_TRUE(runtime::RecordedRequesterCalls().empty());
}

TEST_F(KeyboardWindow, AMissingTargetShowsTheErrorAndKeepsTheCharacterOnTheClipboard)
{
    Open({"keyset=12"});
    // Adds a title by hand that no window has, so the search for the target fails after the key is
    // pressed.
    runtime::AddControlItem(ControlTarget, -1, "A Window That Is Not There");
    // The new item went to the end of the list, so its position is the count less one.
    runtime::SetControlState(ControlTarget, runtime::CountControlItems(ControlTarget) - 1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    SendKeyCharacter(1);
    const auto& calls = runtime::RecordedRequesterCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, "Error");
    EXPECT_EQ(calls[0].text, "Could Not find target application Or document");
    // The two bytes are U+0531, the first Armenian key. The character is on the clipboard although
    // typing it failed, so the user can still paste it.
    EXPECT_EQ(runtime::GetClipboardText(), "\xD4\xB1");
}

TEST_F(KeyboardWindow, HelpWithoutAHelpFileOnlyChangesTheTooltip)
{
    Open();
    EXPECT_EQ(runtime::GetControlToolTip(ControlHelpIcon), "");
    OpenHelpFile();
    EXPECT_EQ(runtime::GetControlToolTip(ControlHelpIcon), "no helpfile available");
    EXPECT_TRUE(runtime::RecordedRequesterCalls().empty());
}

TEST_F(KeyboardWindow, AWebPageThatNothingCanOpenIsToldOnceNamingIt)
{
    Open();
    const testsupport::ScratchFolder empty;
    // With PATH leading to an empty folder no program that opens pages can be found, so no browser
    // starts during the test. It is declared after `empty` and so destroyed before it.
    const testsupport::ScopedEnvironment noOpener("PATH", empty.path().c_str());
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    OpenMakerWebPage();
    const auto& calls = runtime::RecordedRequesterCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, "Keyvella");
    EXPECT_NE(calls[0].text.find("could not be opened"), std::string::npos) << calls[0].text;
    EXPECT_NE(calls[0].text.find("/keyvella.html"), std::string::npos) << calls[0].text;
}

TEST_F(KeyboardWindow, AHelpFileThatNothingCanOpenIsToldOnceNamingIt)
{
    Open();
    const std::string help = platform::ProgramFolder() + "keyvella.chm";
    // Stops the test if a real help file is there, which the lines below would overwrite and then
    // delete.
    ASSERT_FALSE(std::filesystem::exists(help));
    testsupport::WriteBytes(help, "ITSF");
    const testsupport::ScratchFolder empty;
    {
        const testsupport::ScopedEnvironment noOpener("PATH", empty.path().c_str());
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        OpenHelpFile();
    }
    // Removed before the checks: a failed ASSERT leaves the test at once, and a file left behind
    // would upset the test that expects no help file.
    std::filesystem::remove(help);
    const auto& calls = runtime::RecordedRequesterCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, std::string(HelpNotOpenedText) + "\r\n\r\n" + help);
}

TEST_F(KeyboardWindow, AboutNamesTheVersion)
{
    Open();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    HandleKeyboardMenuEvent(MenuTrayAbout);
    const auto& calls = runtime::RecordedRequesterCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].title, "About Keyvella");
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // text and leaves the rest open.
    EXPECT_EQ(calls[0].text.rfind("Keyvella version 2.2.1 (x64)\r\n\r\n", 0), 0u);
    EXPECT_EQ(calls[0].flags, runtime::MessageButtonsOk | runtime::MessageIconInformation);
}

// The colour of one pixel of a canvas as drawn now.
int CanvasPixel(int canvas, int x, int y)
{
    // When drawing cannot start the answer is -1, which no colour can equal, as the mask below
    // keeps only the lower 24 bits.
    if (!runtime::StartDrawing(runtime::CanvasOutput(canvas)))
        return -1;
    const int colour = runtime::Point(x, y) & 0xFFFFFF;
    // Drawing is ended before the return, so the next call can start on another canvas.
    runtime::StopDrawing();
    return colour;
}

TEST_F(KeyboardWindow, TheIconsShowTheirHotFaceWhileTheMouseIsOverThem)
{
    Open();
    for (int canvas : {ControlHelpIcon, ControlKeySetIcon}) {
        // The point (10, 10) is the middle of an icon 20 pixels wide and high. The hot face is
        // compared with the normal one measured here, so no colour of the picture is fixed in the
        // test.
        const int normal = CanvasPixel(canvas, 10, 10);
        const int corner = CanvasPixel(canvas, 0, 0);
        EXPECT_EQ(corner, runtime::MakeColour(240, 240, 240)) << canvas;  // the button face
        HandleKeyboardControlEvent(canvas, runtime::EventTypeMouseEnter);
        const int hot = CanvasPixel(canvas, 10, 10);
        EXPECT_NE(hot, normal) << canvas;
        HandleKeyboardControlEvent(canvas, runtime::EventTypeMouseLeave);
        EXPECT_EQ(CanvasPixel(canvas, 10, 10), normal) << canvas;
    }
}

struct ListedCase {
    const char* title;
    const char* windowClass;
    int listed;
};

// Title and class are compared with their letter case: "Keyvella" of class "Keyvella" is left out,
// but "keyvella" and "Keyvella Pro" of that class are listed. "MS_WINHELP" is left out while
// "ms_winhelp" is not.
TEST(TargetList, SkipsTheKeyboardTheDesktopAndUntitledWindows)
{
    const ListedCase cases[] = {
        {"Florivane", "Florivane2", 1},   {"", "Anything", 0},
        {"Keyvella", "Keyvella", 0},      {"keyvella", "Keyvella", 1},
        {"Program Manager", "x", 0},      {"Desktop", "Progman", 0},
        {"Files", "ExploreWClass", 0},    {"Help", "MS_WINHELP", 0},
        {"Help", "ms_winhelp", 1},        {"Keyvella Pro", "Keyvella", 1},
    };
    for (const ListedCase& c : cases)
        EXPECT_EQ(IsListedTargetWindow(c.title, c.windowClass), c.listed) << c.title << " / " << c.windowClass;
}

TEST(TargetList, TrimsOnlyOrdinaryBlanks)
{
    // Only the space character counts as a blank: tabs and the non-breaking space stay, and a text
    // of nothing but spaces becomes empty.
    EXPECT_EQ(TrimBlanks("  a "), "a");
    EXPECT_EQ(TrimBlanks("\xC2\xA0"), "\xC2\xA0");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("\ta\t"), "\ta\t");
}

TEST(TrayToolTip, IsCutAfterSixtyThreeCharacters)
{
    // Two bytes for one character, so 64 of them take 128 bytes and the cut leaves 126. A cut
    // after 63 bytes would end in the middle of the 32nd letter.
    const std::string greek = "\xCE\xB1";
    std::string long64;
    for (int i = 0; i < 64; ++i)
        long64 += greek;
    EXPECT_EQ(CutToCharacters(long64, 63).size(), 63u * 2);
    EXPECT_EQ(CutToCharacters("short", 63), "short");
    EXPECT_EQ(CutToCharacters("abcdef", 3), "abc");
    // The longest name of a key set makes 18 + 2 + 41 = 61 characters and so still fits whole.
    EXPECT_EQ(CutToCharacters("Marrowick Keyvella\r\nLatin - Eastern Europe, Polish and Baltic", 63),
              "Marrowick Keyvella\r\nLatin - Eastern Europe, Polish and Baltic");
}

}  // namespace
