// In every window of the program opened on the sample database, a click on an option checks it
// and unchecks the other options of its group, and leaves the window's other groups alone; a
// window holds no option outside the groups listed here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "option_groups.h"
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
#include "frame/subsystem.h"
#include "frame/options_window.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "exchange/deletes_log_window.h"
#include "lists/list_export_window.h"
#include "lists/list_import_window.h"
#include "lists/lists_numbers.h"
#include "lists/manage_lists_window.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"
#include "output/output_numbers.h"
#include "output/print_commands.h"
#include "output/report_window.h"
#include "pictures/picture_find_window.h"
#include "pictures/picture_maintenance.h"
#include "pictures/pictures_numbers.h"
#include "pictures/slide_show.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/requesters.h"

namespace {

// One row of the window table: the call that opens the window and the option groups it must hold,
// each group a list of control numbers. An empty `groups` means the window is expected to have no
// options, so such a row still checks something.
struct WindowOptions {
    const char* name;
    int window;
    std::function<void()> open;
    std::vector<optiongroups::Group> groups;
    // Rows that leave this out pass an empty function to the check, so no handler runs between a
    // click and the reading of the states. The rows that set it have RunWaitingHandlers called
    // instead.
    bool handled = false;  // the program's handlers of each click run before the states are read
};

// Runs the handlers of the events that waited on the queue.
void RunWaitingHandlers()
{
    // The body is empty because the call in the condition already does the work. A handler that
    // posts further events keeps the loop going, so it ends once an event kind of none is
    // returned.
    while (DispatchNextEvent(0) != runtime::EventKindNone) {
    }
}

TEST(OptionGroups, ChoosingAnOptionUnchecksTheOthersOfItsGroupInEveryWindow)
{
    // An ASSERT, since no row can be checked without the main window: two sets of options are
    // looked up directly in it.
    ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n"), 1);
    // Dispatch rows that exist at this point are dropped before the subsystems add theirs, so
    // RunWaitingHandlers works from a known table. Clearing after the add would leave it nothing
    // to call.
    ClearMenuDispatchRows();
    ClearControlDispatchRows();
    ClearWindowDispatchRows();
    AddSubsystemDispatchRows();
    // Declared outside the loop so that it lives through every open and click below.
    testsupport::ScriptedRequesters requesters;
    // The rows run in this order on one main window, so state changed by one row is still there
    // for the next. An opener that takes an argument is wrapped in a lambda to fit the `open`
    // member.
    const WindowOptions windows[] = {
        {"find plant", WindowFindPlant, OpenFindPlantWindow,
         {{ControlFindBotanical, ControlFindCommon, ControlFindEither},
          {ControlFindStartingWith, ControlFindAnywhere, ControlFindWholeName}}},
        {"free-text options", WindowFreeTextOptions, OpenFreeTextOptionsWindow,
         {{ControlFreeTextAllWords, ControlFreeTextAnyWord}}},
        {"find picture", WindowFindPicture, OpenFindPictureWindow,
         {{ControlPicFindName, ControlPicFindCaption, ControlPicFindPhoto},
          {ControlPicFindStartingWith, ControlPicFindAnywhere, ControlPicFindWholeName}}},
        {"extract", WindowExtract, OpenExtractWindow, {{ControlExtractCopyNew, ControlExtractCopyListed}}},
        {"import data", WindowImportData, OpenImportDatabaseWindow,
         {{ControlImportOnlyNew, ControlImportNewer, ControlImportUserModProtect, ControlImportUserModAsk,
           ControlImportAll}}},
        {"export list", WindowExportList, OpenExportListWindow, {{ControlExportListSimple, ControlExportListCSV}}},
        {"import list", WindowImportList, OpenImportListWindow, {{ControlImportListTextFile, ControlImportListDBFile}}},
        {"manage lists", WindowManageLists, [] { OpenManageListsWindow(0); },
         {{ControlManageListsNamesOnly, ControlManageListsAllData}}},
        {"report", WindowReport, OpenReportWindow,
         {{ControlReportHtml4, ControlReportHtml5}, {ControlReportPicBefore, ControlReportPicAfter}}},
        {"print selection", WindowPrintSelection, [] {
             // Set when the row is opened, not when the table is built. Nothing in this test sets
             // it back, so the rows after this one run with the flag true.
             SessionState.ResultsPanelShown = true;  // so that the window offers a choice
             OpenPrintSelectionWindow(0);
         },
         {{ControlPrintSelDataSheet, ControlPrintSelResults, ControlPrintSelListSimple, ControlPrintSelListDetail,
           ControlPrintSelPicture}}},
        {"about", WindowAbout, ShowAboutWindow, {}},
        {"options", WindowConfigOptions, OpenConfigWindow, {}},
        {"compact", WindowCompactDatabase, OpenCompactDatabaseWindow, {}},
        {"deletions journal", WindowDeletesLog, OpenDeletesLogWindow, {}},
        {"lookup maintenance panel", WindowMain, [] { ShowLookupMaintenanceTable(ControlMaintColourButton); },
         {{ControlMaintByCode, ControlMaintAlphabetic}}, true},
        {"picture maintenance view", WindowMain, OpenPictureMaintenance,
         {{ControlMaintByCode, ControlMaintAlphabetic},
          {ControlPicMaintLibPrimary, ControlPicMaintLibSecondary, ControlPicMaintLibLink}}, true},
        {"slide show control", WindowSlideShowControl, OpenSlideShowWindows,
         {{ControlSlideLibrary1, ControlSlideLibrary1 + 1, ControlSlideLibrary1 + 2}}, true},
    };
    for (const WindowOptions& w : windows) {
        w.open();
        // A window that failed to open is reported by name and skipped, so the remaining rows are
        // still checked.
        if (!runtime::IsWindow(w.window)) {
            ADD_FAILURE() << w.name << ": the window did not open";
            continue;
        }
        // The empty function is spelled out as std::function<void()>{} because both arms of the
        // conditional need a common type, to which the plain function RunWaitingHandlers converts.
        const auto faults =
            optiongroups::OptionGroupFaults(w.window, w.groups, w.handled ? RunWaitingHandlers : std::function<void()>{});
        EXPECT_TRUE(faults.empty()) << w.name << ":" << optiongroups::Joined(faults);
        // The 0 enables the main window again, in case the window just checked had disabled it;
        // the next row needs it usable.
        runtime::DisableWindow(WindowMain, 0);
        // Rows whose options sit in the main window itself must not close it, or the rows after
        // them would have no main window to open on.
        if (w.window != WindowMain)
            runtime::CloseWindow(w.window);
    }
}

}  // namespace
