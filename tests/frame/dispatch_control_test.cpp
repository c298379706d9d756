// The control dispatch and the window dispatch: the frame's rows, the subsystems' view of the
// events, the event-control values, the close boxes of the dialogs, the generic close command,
// the moves of the main window and the splash timer.
#include "dispatch_test_fixture.h"

#include "frame/about_window.h"
#include "frame/menu_numbers.h"
#include "frame/splash_window.h"
#include "frame/window_numbers.h"

using namespace dispatchtest;

// Feeds control, window, timer and menu events to the dispatch and checks which handler ran, in
// what order and with which values. Effects are read from the state of windows and images, from
// the list of opened addresses and from the vectors the recording functions append to. Those
// vectors live at file level, so a test clears its own before use. Rows added by a test sit beside
// the frame's own rows, and an event that matches no row must still update the shared
// event-control values.
TEST_F(DispatchTest, AboutControlsDoTheirWork)
{
    ConfigSettings.Tagline = "Gardens of the west";
    ConfigSettings.Taglink = "Example.org/Plants";
    ShowAboutWindow();
    RunControlEvent(WindowAbout, ControlAboutWebSite, runtime::EventTypeLeftClick);
    RunControlEvent(WindowAbout, ControlAboutTaglink, runtime::EventTypeLeftClick);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"address:" + MakerWebSite(), "address:http://Example.org/Plants"}));
    RunControlEvent(WindowAbout, ControlAboutClose, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::IsWindow(WindowAbout), 0);
}

TEST(TaglinkAddresses, SchemeIsAddedOnlyWhenMissing)
{
    struct Case { const char* link; const char* address; };
    const Case cases[] = {
        {"www.example.org", "http://www.example.org"},
        {"HTTPS://Example.org/Page", "HTTPS://Example.org/Page"},
        {"http://example.org", "http://example.org"},
        {"MailTo:someone@example.org", "MailTo:someone@example.org"},
        {"example.org/CaseKept", "http://example.org/CaseKept"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaglinkAddress(c.link), c.address) << c.link;
}

namespace {

// What the recording subsystem saw: "window:control:type" per control event, "menu:event" per
// menu event.
std::vector<std::string> subsystemSaw;

void SeeControlEvent(int window, int control, int type)
{
    subsystemSaw.push_back(std::to_string(window) + ":" + std::to_string(control) + ":" + std::to_string(type));
}

void SeeMenuEvent(int event)
{
    subsystemSaw.push_back("menu:" + std::to_string(event));
}

const Subsystem kRecordingSubsystem = {
    .name = "recording",
    .beforeControlEvent = SeeControlEvent,
    .beforeMenuEvent = SeeMenuEvent,
};

}  // namespace

TEST_F(DispatchTest, SubsystemsSeeEveryEventBeforeItsRowRuns)
{
    static const Subsystem* const kRecording[] = {&kRecordingSubsystem};
    UseSubsystems(kRecording);
    subsystemSaw.clear();
    ShowAboutWindow();
    // The hook must run even when no row matches: this event has to appear in the log as "0:30:"
    // and its type, 0 being the main window.
    DispatchControlEvent(WindowMain, 30, runtime::EventTypeLeftClick);  // no row
    DispatchControlEvent(WindowAbout, ControlAboutClose, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::IsWindow(WindowAbout), 0);
    DispatchMenuEvent(MenuGlossary);
    DispatchMenuEvent(27);  // no row
    EXPECT_EQ(subsystemSaw, (std::vector<std::string>{"0:30:" + std::to_string(runtime::EventTypeLeftClick),
                                                      "1:490:" + std::to_string(runtime::EventTypeLeftClick),
                                                      "menu:24", "menu:27"}));
    // One entry only: the glossary row ran once, and menu event 27 was seen by the hook but opened
    // nothing.
    EXPECT_EQ(Opened(), std::vector<std::string>{"help:/opt/help/Florivane2.chm|html\\glossary.htm"});
}

TEST_F(DispatchTest, PreviousEventControlFollowsOnlyTheMainWindow)
{
    EXPECT_EQ(PreviousEventControl, 0);
    DispatchControlEvent(WindowMain, 193, runtime::EventTypeChange);
    EXPECT_EQ(PreviousEventControl, 193);
    OpenDialog(TestDialog);
    // An event of another window moves CurrentEventControl to 601 but must leave
    // PreviousEventControl at 193, the last control used in the main window.
    DispatchControlEvent(TestDialog, 601, runtime::EventTypeLeftClick);
    EXPECT_EQ(CurrentEventControl, 601);
    EXPECT_EQ(PreviousEventControl, 193);
}

namespace {

std::vector<std::string> seen;
// What GateOpen returns as the condition of the panel edge row; 0 keeps that row from matching.
int gate = 0;
int GateOpen() { return gate; }
// Logs "control:argument:type:prev" and the previous control. The argument is the one stored in
// the row, so it tells which row ran: "398:2:2:prev398" is the right-click row of control 398.
void Record(int control, int argument)
{
    seen.push_back(std::to_string(control) + ":" + std::to_string(argument) + ":" +
                   std::to_string(runtime::EventType()) + ":prev" + std::to_string(PreviousEventControl));
}

}  // namespace

TEST_F(DispatchTest, ControlRowsMatchWindowControlTypeAndCondition)
{
    seen.clear();
    // The fifth field numbers the rows 1 to 5 for the log. Rows 1 and 2 differ only in event type,
    // row 4 adds a condition, and row 5 takes any type but only in the About window.
    const ControlDispatchRow rows[] = {
        {WindowMain, 398, runtime::EventTypeLeftDoubleClick, Record, 1},
        {WindowMain, 398, runtime::EventTypeRightClick, Record, 2},
        {WindowMain, 179, DispatchSpinArrow, Record, 3},
        {WindowMain, ControlPanelEdge, runtime::EventTypeLeftClick, Record, 4, GateOpen},
        {WindowAbout, 500, DispatchAnyType, Record, 5},
    };
    AddControlDispatchRows(rows);
    // Nothing is logged, yet 398 becomes the previous control, which is why the first entry
    // already reads "prev398".
    RunControlEvent(WindowMain, 398, runtime::EventTypeLeftClick);  // no row of that type
    RunControlEvent(WindowMain, 398, runtime::EventTypeRightClick);
    RunControlEvent(WindowMain, 179, runtime::EventTypeDown);
    // A spin-arrow row takes the Down event above but not a change. This event still makes 179 the
    // previous control.
    RunControlEvent(WindowMain, 179, runtime::EventTypeChange);     // not an arrow
    gate = 0;
    // With the gate shut the row is passed over, but control 22 is remembered. The same click with
    // the gate open therefore logs "prev22", not "prev179".
    RunControlEvent(WindowMain, ControlPanelEdge, runtime::EventTypeLeftClick);
    gate = 1;
    RunControlEvent(WindowMain, ControlPanelEdge, runtime::EventTypeLeftClick);
    // Control 500 has a row, but for the About window; the window must match too, so the result is
    // 0 for unhandled.
    EXPECT_EQ(DispatchControlEvent(TestDialog, 500, runtime::EventTypeLeftClick), 0);  // other window
    // Handlers see the previous control before it is updated.
    EXPECT_EQ(seen, (std::vector<std::string>{"398:2:2:prev398", "179:3:9:prev398", "22:4:1:prev22"}));
}

TEST_F(DispatchTest, CloseBoxesOfTheDialogs)
{
    // A dialog that disabled the main window gives it back its input.
    OpenDialog(WindowAbout, WindowMain);
    // Puts the main window in the state a modal dialog leaves it in, so that closing the dialog
    // has something to undo.
    runtime::DisableWindow(WindowMain, 1);
    EXPECT_EQ(DispatchWindowEvent(runtime::EventKindCloseWindow, WindowAbout), 1);
    EXPECT_EQ(runtime::IsWindow(WindowAbout), 0);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
    // A window that no row names, with no other-window handler set, stays.
    OpenDialog(27);
    EXPECT_EQ(DispatchWindowEvent(runtime::EventKindCloseWindow, 27), 0);
    EXPECT_EQ(runtime::IsWindow(27), 1);
}

TEST_F(DispatchTest, CloseCommandActsOnTheActiveDialog)
{
    struct Case { int window; int closed; };
    // The About window has a close row and is closed by the command; TestDialog has none and must
    // survive it.
    const Case cases[] = {{WindowAbout, 1}, {TestDialog, 0}};
    for (const Case& c : cases) {
        OpenDialog(c.window, WindowMain);
        Activate(c.window);
        RunMenuEvent(MenuCloseDialog);
        EXPECT_EQ(runtime::IsWindow(c.window), c.closed ? 0 : 1) << c.window;
        // Removes the dialog the command left open, so that the next round and the end of the test
        // start with the main window alone.
        runtime::CloseWindow(c.window);
        Activate(WindowMain);
    }
}

TEST_F(DispatchTest, MovingTheMainWindowRemembersItsPosition)
{
    // Only the position changes; Unchanged keeps the width and height. The move event is then
    // dispatched by hand.
    runtime::ResizeWindow(WindowMain, 130, 90, runtime::Unchanged, runtime::Unchanged);
    DispatchWindowEvent(runtime::EventKindMoveWindow, WindowMain);
    EXPECT_EQ(MainWindowLayout.MainWinX, runtime::WindowX(WindowMain));
    EXPECT_EQ(MainWindowLayout.MainWinY, runtime::WindowY(WindowMain));
    // Pins the real value: the two comparisons above would also hold if the window had never moved
    // and the layout held its old place.
    EXPECT_EQ(MainWindowLayout.MainWinX, 130);
}

TEST_F(DispatchTest, SplashTimerClosesTheSplashAndFreesItsImage)
{
    ShowSplashWindow();
    ASSERT_EQ(runtime::IsWindow(WindowSplash), 1);
    // The window is 20 larger than the image each way: 520 by 354 around 500 by 334.
    EXPECT_EQ(runtime::WindowInnerWidth(WindowSplash), 520);
    EXPECT_EQ(runtime::WindowInnerHeight(WindowSplash), 354);
    ASSERT_EQ(runtime::IsImage(ImageScratch), 1);
    EXPECT_EQ(runtime::ImageWidth(ImageScratch), 500);
    EXPECT_EQ(runtime::ImageHeight(ImageScratch), 334);
    // For a timer event the second argument is the timer's number, not a window's.
    EXPECT_EQ(DispatchWindowEvent(runtime::EventKindTimer, TimerSplash), 1);
    EXPECT_EQ(runtime::IsWindow(WindowSplash), 0);
    EXPECT_EQ(runtime::IsImage(ImageScratch), 0);
}

namespace {

std::vector<std::string> commandsRan;
void CommandOfNothing() { commandsRan.push_back("none"); }
int CommandOfNothingWithResult() { commandsRan.push_back("none, result"); return 1; }
void CommandOfOne(int first) { commandsRan.push_back("one " + std::to_string(first)); }
int CommandOfOneWithResult(int first) { commandsRan.push_back("one " + std::to_string(first) + ", result"); return 0; }
void CommandOfTwo(int first, int second)
{
    commandsRan.push_back("two " + std::to_string(first) + " " + std::to_string(second));
}

}  // namespace

// A command can be built from a function taking none, one or two integers, with or without a
// result. It is always called with both values, so 7 and 9 reach a one-value function as 7 and a
// two-value function as both.
TEST(DispatchCommands, EachShapeTakesTheFirstValuesItNeeds)
{
    commandsRan.clear();
    const DispatchCommand commands[] = {CommandOfNothing, CommandOfNothingWithResult, CommandOfOne,
                                        CommandOfOneWithResult, CommandOfTwo};
    for (const DispatchCommand& command : commands) {
        EXPECT_TRUE(static_cast<bool>(command));
        command(7, 9);
    }
    // A command made from a null pointer tests false, so a caller can tell an empty command from
    // one that can be called.
    EXPECT_FALSE(static_cast<bool>(DispatchCommand(nullptr)));
    EXPECT_EQ(commandsRan, (std::vector<std::string>{"none", "none, result", "one 7", "one 7, result", "two 7 9"}));
}
