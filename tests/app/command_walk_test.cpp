// A walk over every command the user can reach in Florivane2: each item of the menu bar and of
// every pop-up menu, each toolbar button and keyboard shortcut, each button of the button panel
// and of the main window, and each button of every window the program opens must reach a row of
// the dispatch. The few that the program gives no action are listed with their reason. Keyvella's
// commands are walked the same way by tests/keyboard/keyboard_command_walk_test.cpp.
#include "program_fixture.h"

#include "app/program_subsystems.h"
#include "database/database_connections.h"
#include "exchange/deletes_log_window.h"
#include "exchange/exchange_numbers.h"
#include "exchange/extract_window.h"
#include "exchange/import_window.h"
#include "find/find_numbers.h"
#include "find/find_plant_window.h"
#include "find/free_text_window.h"
#include "frame/about_window.h"
#include "frame/compact_window.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/open_database_dialog.h"
#include "frame/options_window.h"
#include "frame/program_state.h"
#include "frame/language_table.h"
#include "runtime/events.h"
#include "runtime/requesters.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "frame/menu_numbers.h"
#include "lists/lists_numbers.h"
#include "output/output_numbers.h"
#include "pictures/pictures_numbers.h"
#include "references/references_numbers.h"
#include "lists/list_export_window.h"
#include "lists/list_import_window.h"
#include "lists/manage_lists_window.h"
#include "lookup/colour_chooser_window.h"
#include "lookup/lookup_numbers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "output/print_commands.h"
#include "output/report_window.h"
#include "pictures/picture_find_window.h"
#include "pictures/picture_maintenance.h"
#include "pictures/slide_show.h"
#include "find/plant_selector.h"
#include "plants/fahrenheit_entry_window.h"
#include "plants/imperial_entry_window.h"
#include "plants/plants_numbers.h"
#include "references/plant_chooser_window.h"
#include "references/reference_editor_window.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/shortcuts.h"
#include "runtime/toolbar.h"
#include "runtime/windows.h"
#include "support/requesters.h"
#include "support/sample_database.h"
#include "support/window_events.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Menu events that the program serves with no action.
struct Exception {
    int number;
    const char* reason;
};

const Exception kMenuEventsWithoutAction[] = {
    {27, "a number no command uses"},
    {124, "a spacer of the toolbar"},
    {125, "a spacer of the toolbar"},
};

// Buttons of the main window that do nothing when pressed.
const Exception kMainButtonsWithoutAction[] = {
    {ControlPageSelectedText, "stands in, disabled, for the Selected toggle of an empty set"},
    {ControlDataSelectedText, "stands in, disabled, for the Selected toggle of an empty set"},
    {ControlPageListedText, "stands in, disabled, for the Listed toggle of an empty set"},
    {ControlDataListedText, "stands in, disabled, for the Listed toggle of an empty set"},
};

// 1 when `number` is one of `list`.
template <std::size_t N>
bool Listed(const Exception (&list)[N], int number)
{
    for (const Exception& e : list)
        if (e.number == number)
            return true;
    return false;
}

// 1 for the kinds of control that a user presses.
bool IsButton(int control)
{
    const int kind = runtime::ControlKind(control);
    return kind == runtime::KindButton || kind == runtime::KindImageButton;
}

// A window the walk opens, how the program opens it, and a window it opens with it (or -1).
struct WindowOpening {
    int window;
    const char* name;
    void (*open)();
    int alsoWindow = -1;
};

void OpenOpenDatabaseWindow() { OpenDatabaseFilesDialog(0); }
// With selector results there is more than the plant to print, so the subject is asked.
void OpenPrintSelection()
{
    RunPlantSelector();
    OpenPrintSelectionWindow(1);
}
void OpenPrintPreview()
{
    OpenPrintSelectionWindow(1);
    ConfirmPrintSelection();
}
void OpenColourChooser() { OpenSelectColourWindow(ControlDataLeafColourCombo); }
void OpenFahrenheitEntry() { OpenFahrenheitWindow(ControlDataMinTempSpin); }
void OpenImperialEntry() { OpenImperialSizeDialog(ControlDataHeight); }
void OpenNewReference() { OpenReferenceWindow(1); }
void OpenChooserForTarget() { OpenPlantChooser(""); }

const WindowOpening kWindows[] = {
    {WindowAbout, "About", ShowAboutWindow},
    {WindowConfigOptions, "options", OpenConfigWindow},
    {WindowOpenDatabase, "open database", OpenOpenDatabaseWindow},
    {WindowCompactDatabase, "compact", OpenCompactDatabaseWindow},
    {WindowFindPlant, "find plant", OpenFindPlantWindow},
    {WindowFindPicture, "find picture", OpenFindPictureWindow},
    {WindowFreeTextOptions, "free text", OpenFreeTextOptionsWindow},
    {WindowManageLists, "manage lists", OpenManageListsForm},
    {WindowImportList, "import list", OpenImportListWindow},
    {WindowExtract, "extract", OpenExtractWindow},
    {WindowImportData, "import data", OpenImportDatabaseWindow},
    {WindowDeletesLog, "deletes journal", OpenDeletesLogWindow},
    {WindowReport, "report", OpenReportWindow},
    {WindowPrintSelection, "print selection", OpenPrintSelection},
    {WindowPrintPreview, "print preview", OpenPrintPreview},
    {WindowExportList, "export list", OpenExportListWindow},
    {WindowSlideShowControl, "slide show control", OpenSlideShowWindows, WindowSlideShow},
    {WindowSelectColour, "colour chooser", OpenColourChooser},
    {WindowFahrenheit, "Fahrenheit entry", OpenFahrenheitEntry},
    {WindowImperialSize, "imperial entry", OpenImperialEntry},
    {WindowEditReference, "reference editor", OpenNewReference},
    {WindowSelectPlant, "plant chooser", OpenChooserForTarget},
};

class CommandWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(apptest::StartProgramOnSampleCopy("[Config]\r\nSkipSplash = 1\r\nImperial = 1\r\nFahrenheit = 1\r\n"
                                    "[Windows]\r\nWinMax = 0\r\nMainWinW = 1000\r\nMainWinH = 700\r\n"), 1);
    }

    void TearDown() override
    {
        apptest::EndProgram();
    }

    // Fails for each button of `window` that no control row serves, except `exceptions`.
    template <std::size_t N>
    static void ExpectEveryButtonServed(int window, const char* name, const Exception (&exceptions)[N])
    {
        for (int control : runtime::WindowControlNumbers(window))
            if (IsButton(control) && !Listed(exceptions, control))
                EXPECT_EQ(HasControlDispatchRow(window, control), 1)
                    << "button " << control << " of the " << name << " window reaches no handler";
    }
    static void ExpectEveryButtonServed(int window, const char* name)
    {
        const Exception none[] = {{-1, ""}};
        ExpectEveryButtonServed(window, name, none);
    }

    // Fails for a menu event that no menu row serves, naming where it was found.
    static void ExpectMenuEventServed(int event, const std::string& where)
    {
        if (!Listed(kMenuEventsWithoutAction, event))
            EXPECT_EQ(HasMenuDispatchRow(event), 1) << where << " raises menu event " << event
                                                    << ", which reaches no handler";
    }
};

}  // namespace

TEST_F(CommandWalk, EveryButtonOfTheButtonPanelReachesItsCommand)
{
    for (int control = ControlButtonAdd; control <= ControlButtonExit; ++control) {
        ASSERT_EQ(runtime::ControlKind(control), runtime::KindImageButton) << control;
        EXPECT_EQ(HasControlDispatchRow(WindowMain, control), 1) << "button-panel control " << control;
    }
}

TEST_F(CommandWalk, EveryMenuItemToolbarButtonAndShortcutReachesAHandler)
{
    // The pop-up menus that their windows make when they open. The edit pop-up of the picture
    // maintenance view (menu 4) is made anew each time it is shown, of items of menu events that
    // other menus hold too.
    OpenPictureMaintenance();
    OpenDeletesLogWindow();
    std::set<int> menus;
    for (int menu : runtime::MenuNumbers())
        menus.insert(menu);
    for (int popup : {MenuThumbnailPopup, MenuPictureWindowPopup, MenuPicMaintPopup,
                      MenuTextPopup, MenuResultsPopup, MenuListPanelPopup, MenuListDetailPopup,
                      MenuReferencesPopup, MenuDeletesLogPopup})
        EXPECT_EQ(menus.count(popup), 1u) << "pop-up menu " << popup << " was not made";
    ASSERT_EQ(menus.count(MenuMain), 1u);

    int items = 0;
    for (int menu : menus)
        for (int event : runtime::MenuItemNumbers(menu)) {
            ExpectMenuEventServed(event, "an item of menu " + std::to_string(menu));
            ++items;
        }
    EXPECT_GT(items, 90);

    const std::vector<int> buttons = runtime::ToolBarButtonNumbers(ToolBarMain);
    EXPECT_FALSE(buttons.empty());
    for (int event : buttons)
        ExpectMenuEventServed(event, "a toolbar button");

    for (int window = 0; window <= 30; ++window)
        for (int key : runtime::KeyboardShortcutKeys(window))
            ExpectMenuEventServed(runtime::GetKeyboardShortcut(window, key),
                                  "a shortcut of window " + std::to_string(window));
}

TEST_F(CommandWalk, EveryButtonOfTheMainWindowReachesAHandler)
{
    ExpectEveryButtonServed(WindowMain, "main", kMainButtonsWithoutAction);
}

TEST_F(CommandWalk, EveryButtonOfEveryWindowReachesAHandler)
{
    testsupport::ScriptedRequesters requesters;
    for (const WindowOpening& w : kWindows) {
        w.open();
        testsupport::DrainEvents();
        if (!runtime::IsWindow(w.window)) {
            ADD_FAILURE() << "the " << w.name << " window did not open";
            continue;
        }
        ExpectEveryButtonServed(w.window, w.name);
        if (w.alsoWindow >= 0) {
            EXPECT_EQ(runtime::IsWindow(w.alsoWindow), 1) << "window " << w.alsoWindow << " did not open";
            ExpectEveryButtonServed(w.alsoWindow, w.name);
            runtime::CloseWindow(w.alsoWindow);
        }
        for (int key : runtime::KeyboardShortcutKeys(w.window))
            ExpectMenuEventServed(runtime::GetKeyboardShortcut(w.window, key),
                                  std::string("a shortcut of the ") + w.name + " window");
        runtime::CloseWindow(w.window);
        runtime::DisableWindow(WindowMain, 0);
    }
}

TEST_F(CommandWalk, ListButtonsOfTheButtonPanelTakeTheNoActiveListRoadAsTheMenuDoes)
{
    SessionState.CurrentListName.clear();
    for (int control : {ControlButtonAddToList, ControlButtonPlantList}) {
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        EXPECT_EQ(DispatchControlEvent(WindowMain, control, runtime::EventTypeLeftClick), 1) << control;
        ASSERT_EQ(requesters.calls().size(), 1u) << control;
        EXPECT_EQ(requesters.calls()[0].text, LookupText("Msg", "NoActiveList")) << control;
        EXPECT_EQ(runtime::IsWindow(WindowManageLists), 1) << "the list chooser opens after button " << control;
        runtime::CloseWindow(WindowManageLists);
        runtime::DisableWindow(WindowMain, 0);
    }
}
