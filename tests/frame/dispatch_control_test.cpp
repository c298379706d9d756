// The control dispatch and the window dispatch: the frame's rows, the note pop-up rule of the
// main window, the event-control values, the close boxes of the dialogs, the generic close
// command, the moves and clicks of the main window and the splash timer.
#include "dispatch_test_fixture.h"

#include "frame/about_window.h"
#include "frame/menu_numbers.h"
#include "frame/splash_window.h"
#include "frame/window_numbers.h"

using namespace dispatchtest;

TEST_F(DispatchTest, HelpButtonOpensTheStartPageAndAboutControlsDoTheirWork)
{
    RunControlEvent(WindowMain, ControlButtonHelp, runtime::EventTypeLeftClick);
    ConfigSettings.Tagline = "Gardens of the west";
    ConfigSettings.Taglink = "Example.org/Plants";
    ShowAboutWindow();
    RunControlEvent(WindowAbout, ControlAboutWebSite, runtime::EventTypeLeftClick);
    RunControlEvent(WindowAbout, ControlAboutTaglink, runtime::EventTypeLeftClick);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"help:/opt/help/Florivane2.chm|", "address:" + MakerWebSite(),
                                                  "address:http://Example.org/Plants"}));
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

TEST_F(DispatchTest, NotePopupClosesOnMainWindowEventsExceptFromItsOwnerTheTabBarAndNoteTabs)
{
    struct Case { int control; int type; int closes; };
    const int owner = 184;
    const Case cases[] = {
        {30, runtime::EventTypeMouseMove, 0},     {30, runtime::EventTypeMouseEnter, 0},
        {30, runtime::EventTypeMouseLeave, 0},    {owner, runtime::EventTypeLeftClick, 0},
        {ControlMainTabBar, runtime::EventTypeLeftClick, 0}, {ControlNoteTab1, runtime::EventTypeLeftClick, 0},
        {ControlNoteTab5, runtime::EventTypeFocus, 0},      {121, runtime::EventTypeLeftClick, 1},
        {30, runtime::EventTypeLeftClick, 1},     {ControlDataName, runtime::EventTypeFocus, 1},
    };
    for (const Case& c : cases) {
        SessionState.PopupOwnerControl = owner;
        runtime::OpenWindow(WindowNotePopup, 200, 200, 150, 80, "", runtime::WindowBorderless | runtime::WindowNoActivate, WindowMain);
        EXPECT_EQ(DispatchControlEvent(WindowMain, c.control, c.type), 0);
        EXPECT_EQ(runtime::IsWindow(WindowNotePopup), c.closes ? 0 : 1) << "control " << c.control << " type " << c.type;
        EXPECT_EQ(CurrentEventControl, c.control);
        EXPECT_EQ(PreviousEventControl, c.control);
        runtime::CloseWindow(WindowNotePopup);
    }
}

TEST_F(DispatchTest, PreviousEventControlFollowsOnlyTheMainWindow)
{
    EXPECT_EQ(PreviousEventControl, 0);
    DispatchControlEvent(WindowMain, 193, runtime::EventTypeChange);
    EXPECT_EQ(PreviousEventControl, 193);
    OpenDialog(WindowExportList);
    DispatchControlEvent(WindowExportList, 601, runtime::EventTypeLeftClick);
    EXPECT_EQ(CurrentEventControl, 601);
    EXPECT_EQ(PreviousEventControl, 193);
}

namespace {

std::vector<std::string> seen;
int gate = 0;
int GateOpen() { return gate; }
void Record(int control, int argument)
{
    seen.push_back(std::to_string(control) + ":" + std::to_string(argument) + ":" +
                   std::to_string(runtime::EventType()) + ":prev" + std::to_string(PreviousEventControl));
}

}  // namespace

TEST_F(DispatchTest, ControlRowsMatchWindowControlTypeAndCondition)
{
    seen.clear();
    const ControlDispatchRow rows[] = {
        {WindowMain, 398, runtime::EventTypeLeftDoubleClick, Record, 1},
        {WindowMain, 398, runtime::EventTypeRightClick, Record, 2},
        {WindowMain, 179, DispatchSpinArrow, Record, 3},
        {WindowMain, ControlPanelEdge, runtime::EventTypeLeftClick, Record, 4, GateOpen},
        {WindowAbout, 500, DispatchAnyType, Record, 5},
    };
    AddControlDispatchRows(rows);
    RunControlEvent(WindowMain, 398, runtime::EventTypeLeftClick);  // no row of that type
    RunControlEvent(WindowMain, 398, runtime::EventTypeRightClick);
    RunControlEvent(WindowMain, 179, runtime::EventTypeDown);
    RunControlEvent(WindowMain, 179, runtime::EventTypeChange);     // not an arrow
    gate = 0;
    RunControlEvent(WindowMain, ControlPanelEdge, runtime::EventTypeLeftClick);
    gate = 1;
    RunControlEvent(WindowMain, ControlPanelEdge, runtime::EventTypeLeftClick);
    EXPECT_EQ(DispatchControlEvent(WindowExportList, 500, runtime::EventTypeLeftClick), 0);  // other window
    // Handlers see the previous control before it is updated.
    EXPECT_EQ(seen, (std::vector<std::string>{"398:2:2:prev398", "179:3:9:prev398", "22:4:1:prev22"}));
}

TEST_F(DispatchTest, CloseBoxesOfTheDialogs)
{
    // A dialog that disabled the main window gives it back its input.
    for (int window : {WindowFreeTextOptions, WindowManageLists, WindowOpenDatabase, WindowCompactDatabase,
                       WindowReport, WindowAbout}) {
        OpenDialog(window, WindowMain);
        runtime::DisableWindow(WindowMain, 1);
        EXPECT_EQ(DispatchWindowEvent(runtime::EventKindCloseWindow, window), 1);
        EXPECT_EQ(runtime::IsWindow(window), 0) << window;
        EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1) << window;
    }
    // The reference-target window gives its input back to the reference window instead.
    OpenDialog(WindowEditReference);
    OpenDialog(WindowSelectPlant);
    runtime::DisableWindow(WindowEditReference, 1);
    runtime::DisableWindow(WindowMain, 1);
    DispatchWindowEvent(runtime::EventKindCloseWindow, WindowSelectPlant);
    EXPECT_EQ(runtime::IsWindow(WindowSelectPlant), 0);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowEditReference), 1);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    runtime::DisableWindow(WindowMain, 0);
    // The entry pop-ups suppress the next pop-up once.
    OpenDialog(WindowFahrenheit);
    OpenDialog(WindowImperialSize);
    DispatchWindowEvent(runtime::EventKindCloseWindow, WindowFahrenheit);
    DispatchWindowEvent(runtime::EventKindCloseWindow, WindowImperialSize);
    EXPECT_EQ(SessionState.SkipFahrenheitEntry, 1);
    EXPECT_EQ(SessionState.SkipImperialEntry, 1);
    EXPECT_EQ(runtime::IsWindow(WindowFahrenheit) + runtime::IsWindow(WindowImperialSize), 0);
    // The note pop-up stays open; the focus goes to the plant type field.
    runtime::SetControlFocus(TestField);
    runtime::OpenWindow(WindowNotePopup, 200, 200, 150, 80, "", runtime::WindowBorderless | runtime::WindowNoActivate, WindowMain);
    DispatchWindowEvent(runtime::EventKindCloseWindow, WindowNotePopup);
    EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 1);
    EXPECT_EQ(runtime::GetFocusedControl(), ControlDataPlantType);
    // A window that no row names, with no picture-window handler set, stays.
    OpenDialog(27);
    EXPECT_EQ(DispatchWindowEvent(runtime::EventKindCloseWindow, 27), 0);
    EXPECT_EQ(runtime::IsWindow(27), 1);
}

TEST_F(DispatchTest, CloseCommandActsOnTheActiveDialog)
{
    struct Case { int window; int closed; int hidden; };
    const Case cases[] = {
        {WindowFindPlant, 0, 1}, {WindowFindPicture, 0, 1}, {WindowPlantListEdit, 1, 0},
        {WindowEditReference, 1, 0}, {WindowConfigOptions, 1, 0}, {WindowExportList, 0, 0},
    };
    for (const Case& c : cases) {
        OpenDialog(c.window, WindowMain);
        runtime::DisableWindow(WindowMain, 1);
        Activate(c.window);
        RunMenuEvent(MenuCloseDialog);
        EXPECT_EQ(runtime::IsWindow(c.window), c.closed ? 0 : 1) << c.window;
        if (!c.closed)
            EXPECT_EQ(runtime::IsWindowHidden(c.window), c.hidden) << c.window;
        runtime::CloseWindow(c.window);
        runtime::DisableWindow(WindowMain, 0);
        Activate(WindowMain);
    }
}

TEST_F(DispatchTest, ClicksOnTheMainWindowCloseTheNotePopupOnlyOnTheDataView)
{
    for (int kind : {runtime::EventKindLeftClick, runtime::EventKindRightClick}) {
        runtime::OpenWindow(WindowNotePopup, 200, 200, 150, 80, "", runtime::WindowBorderless | runtime::WindowNoActivate, WindowMain);
        runtime::SetControlFocus(TestField);
        PreviousEventControl = 183;
        SessionState.CurrentView = ViewPlantPage;
        EXPECT_EQ(DispatchWindowEvent(kind, WindowMain), 0);
        EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 1);
        SessionState.CurrentView = ViewDataView;
        EXPECT_EQ(DispatchWindowEvent(kind, WindowMain), 1);
        EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 0);
        EXPECT_EQ(runtime::GetFocusedControl(), ControlDataPlantType);
        EXPECT_EQ(PreviousEventControl, 0);
    }
}

TEST_F(DispatchTest, MovingTheMainWindowRemembersItsPosition)
{
    runtime::ResizeWindow(WindowMain, 130, 90, runtime::Unchanged, runtime::Unchanged);
    DispatchWindowEvent(runtime::EventKindMoveWindow, WindowMain);
    EXPECT_EQ(MainWindowLayout.MainWinX, runtime::WindowX(WindowMain));
    EXPECT_EQ(MainWindowLayout.MainWinY, runtime::WindowY(WindowMain));
    EXPECT_EQ(MainWindowLayout.MainWinX, 130);
}

TEST_F(DispatchTest, SplashTimerClosesTheSplashAndFreesItsImage)
{
    ShowSplashWindow();
    ASSERT_EQ(runtime::IsWindow(WindowSplash), 1);
    EXPECT_EQ(runtime::WindowInnerWidth(WindowSplash), 520);
    EXPECT_EQ(runtime::WindowInnerHeight(WindowSplash), 354);
    ASSERT_EQ(runtime::IsImage(ImageScratch), 1);
    EXPECT_EQ(runtime::ImageWidth(ImageScratch), 500);
    EXPECT_EQ(runtime::ImageHeight(ImageScratch), 334);
    EXPECT_EQ(DispatchWindowEvent(runtime::EventKindTimer, TimerSplash), 1);
    EXPECT_EQ(runtime::IsWindow(WindowSplash), 0);
    EXPECT_EQ(runtime::IsImage(ImageScratch), 0);
}
