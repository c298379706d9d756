// The keyboard after a view switch, a pane shown or a window opened: each command whose window
// or view names a control for the user's typing leaves the focus there once the window is shown,
// laid out and active, so that what the user types next reaches that control.
#include "program_fixture.h"

#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "find/find_numbers.h"
#include "lists/lists_numbers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "lists/list_panel.h"
#include "pictures/picture_state.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/registry.h"
#include "runtime/windows.h"
#include "support/requesters.h"
#include "support/sample_database.h"
#include "support/window_events.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the program's event loop until no event waits.
void RunWaitingEvents()
{
    QApplication::processEvents();
    while (DispatchNextEvent(50) != runtime::EventKindNone) {
    }
}

// A command the user gives, the window it leaves active and the control that must then hold the
// keyboard.
struct FocusCase {
    const char* name;
    void (*open)();
    int window;
    int control;
    int (*windowOf)() = nullptr;   // when set, names the window after `open`
    int (*controlOf)() = nullptr;  // when set, names the control after `open`
};

// Shows the first plant that has pictures, with its thumbnails; false when there is none.
bool ShowAPlantWithPictures()
{
    std::string name;
    if (RunDatabaseQuery(DbMain, "SELECT Name FROM PictureLib1 UNION SELECT Name FROM PictureLib2 ORDER BY 1 LIMIT 1")) {
        if (NextDatabaseRow(DbMain))
            name = DatabaseColumnText(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    if (name.empty() || !ShowPlantFromAllRecords(name))
        return false;
    RunWaitingEvents();
    return PictureState.LastThumbnail >= 0;
}

void OpenFindPlant() { DispatchMenuEvent(MenuFind); }
void OpenFindPicture() { DispatchMenuEvent(MenuFindPicture); }
void EditPlant() { DispatchMenuEvent(MenuEdit); }
void AddPlant() { DispatchMenuEvent(MenuAdd); }
void SelectPlantsView() { DispatchMenuEvent(MenuSelectPlants); }
// The free-text field of the select view opens its options window when it takes the focus.
void OpenFreeTextOptions()
{
    DispatchMenuEvent(MenuSelectPlants);
    RunWaitingEvents();
    runtime::SetControlFocus(ControlSelectFreeText);
}
// Editing a plant with Fahrenheit entry on, the minimum-temperature field opens the entry window
// when it takes the focus.
void OpenFahrenheitEntry()
{
    DispatchMenuEvent(MenuEdit);
    RunWaitingEvents();
    runtime::SetControlFocus(ControlDataMinTempSpin);
}

// A double click on the first thumbnail opens its picture window.
void OpenFirstPicture()
{
    ASSERT_TRUE(ShowAPlantWithPictures());
    OpenPictureWindow(0);
}
int FirstPictureWindow() { return PictureWindows.empty() ? -1 : static_cast<int>(PictureWindows[0].Window); }
int FirstPictureCanvas() { return PictureWindows.empty() ? -1 : static_cast<int>(PictureWindows[0].ImageControl); }

// "Picture information" of the first thumbnail's pop-up menu.
void OpenThumbnailDetails()
{
    ASSERT_TRUE(ShowAPlantWithPictures());
    PictureState.ClickedThumbnail = 0;
    DispatchMenuEvent(MenuThumbPictureInfo);
}

// The mouse over the list panel's chooser icon, with two lists to choose from.
void OpenListChooser()
{
    ASSERT_EQ(ExecuteSql(DbMain, "INSERT OR IGNORE INTO Plant_List_Name VALUES ('Focus one','',datetime('now'));"
                                 "INSERT OR IGNORE INTO Plant_List_Name VALUES ('Focus two','',datetime('now'));"),
              1);
    SessionState.CurrentListName = "Focus one";
    ShowListPanel();
    RunWaitingEvents();
    DispatchControlEvent(WindowMain, ControlListChooseIcon, runtime::EventTypeMouseEnter);
}

// The slide show, then its find button.
void OpenSlideFindRow()
{
    DispatchMenuEvent(MenuSlideShow);
    RunWaitingEvents();
    ASSERT_EQ(runtime::IsWindow(WindowSlideShowControl), 1);
    DispatchControlEvent(WindowSlideShowControl, ControlSlideFind, runtime::EventTypeLeftClick);
}

// In the picture maintenance view, adding a picture from the clipboard.
void AddPictureFromClipboardInMaintenance()
{
    DispatchMenuEvent(MenuMaintainPictures);
    RunWaitingEvents();
    const int image = runtime::CreateImage(runtime::FreeNumber, 120, 80);
    ASSERT_NE(image, 0);
    ASSERT_EQ(runtime::SetClipboardImage(image), 1);
    runtime::FreeImage(image);
    DispatchMenuEvent(MenuAddNewPicture);
}

// A real click on a button of the button panel.
template <int Button>
void ClickPanelButton()
{
    QWidget* widget = runtime::ControlWidget(Button);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

const FocusCase kCases[] = {
    {"editing a plant by its button", ClickPanelButton<ControlButtonEdit>, WindowMain, ControlDataName},
    {"adding a plant by its button", ClickPanelButton<ControlButtonAdd>, WindowMain, ControlDataName},
    {"find plant window by its button", ClickPanelButton<ControlButtonFind>, WindowFindPlant, ControlFindText},
    {"picture added in the maintenance view", AddPictureFromClipboardInMaintenance, WindowMain,
     ControlPicMaintName},
    {"picture window", OpenFirstPicture, -1, -1, FirstPictureWindow, FirstPictureCanvas},
    {"picture details window", OpenThumbnailDetails, WindowPictureDetails, ControlPicDetailsClose},
    {"list chooser", OpenListChooser, WindowMain, ControlListChooser},
    {"slide show find row", OpenSlideFindRow, WindowSlideShowControl, ControlSlideFindText},
    {"find plant window", OpenFindPlant, WindowFindPlant, ControlFindText},
    {"find picture window", OpenFindPicture, WindowFindPicture, ControlPicFindText},
    {"select plants view", SelectPlantsView, WindowMain, ControlSelectBotanicalName},
    {"free-text options window", OpenFreeTextOptions, WindowFreeTextOptions, ControlFreeTextText},
    {"editing a plant", EditPlant, WindowMain, ControlDataName},
    {"adding a plant", AddPlant, WindowMain, ControlDataName},
    {"Fahrenheit entry window", OpenFahrenheitEntry, WindowFahrenheit, ControlFahrenheitSpin},
};

class FocusAfterOpen : public ::testing::TestWithParam<FocusCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(apptest::StartProgramOnSampleCopy("[Config]\r\nSkipSplash = 1\r\nFahrenheit = 1\r\n"
                                    "[Windows]\r\nWinMax = 0\r\nMainWinW = 1000\r\nMainWinH = 700\r\n"), 1);
        runtime::HideWindow(WindowMain, 0);
        runtime::ActivateWindow(WindowMain);
        ASSERT_TRUE(QTest::qWaitFor([] { return runtime::GetActiveWindow() == WindowMain; }, 2000));
        RunWaitingEvents();
    }

    void TearDown() override
    {
        apptest::EndProgram();
    }
};

// Names a case in a failure message.
void PrintTo(const FocusCase& c, std::ostream* out)
{
    *out << c.name;
}

}  // namespace

TEST_P(FocusAfterOpen, TheNamedControlHoldsTheKeyboardOnceTheWindowIsShownAndLaidOut)
{
    const FocusCase& c = GetParam();
    testsupport::ScriptedRequesters requesters;
    c.open();
    if (HasFatalFailure())
        return;
    RunWaitingEvents();
    const int window = c.windowOf ? c.windowOf() : c.window;
    const int control = c.controlOf ? c.controlOf() : c.control;
    ASSERT_EQ(runtime::IsWindow(window), 1);
    EXPECT_TRUE(QTest::qWaitFor([window] { return runtime::GetActiveWindow() == window; }, 2000))
        << "the active window is " << runtime::GetActiveWindow();
    EXPECT_EQ(runtime::GetFocusedControl(), control);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowAndView, FocusAfterOpen, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))
                                     name += *p;
                             return name;
                         });
