// Every static text, check box caption and column header of the program's other windows and
// views shows its whole text: each is opened as its command opens it, on the main window built
// on a copy of the sample database, and measured as it stands.
#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>

#include "label_fit.h"
#include "exchange/exchange_numbers.h"
#include "find/find_numbers.h"
#include "find/free_text_window.h"
#include "frame/compact_window.h"
#include "frame/frame_numbers.h"
#include "lists/list_detail_view.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "lists/lists_numbers.h"
#include "lookup/colour_chooser_window.h"
#include "lookup/lookup_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "output/output_numbers.h"
#include "pictures/pictures_numbers.h"
#include "plants/plants_numbers.h"
#include "references/plant_chooser_window.h"
#include "references/references_numbers.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/requesters.h"

namespace {

// A window or view to measure: what opens it (and fills the texts that grow at run time with
// their widest plausible value), the window that shows it and whether it has texts to measure.
struct WindowCase {
    const char* name;
    std::function<void()> open;
    int window;
    bool hasTexts = true;
};

// The compaction window with every file's result at its widest: a reduction of two digits.
void OpenCompactionWithResults()
{
    DispatchMenuEvent(MenuCompactDatabase);
    for (int status : {ControlCompactMainStatus, ControlCompactLib1Status, ControlCompactLib2Status,
                       ControlCompactLib3Status})
        runtime::SetControlText(status, FormatCompactReduction(100000000, 1000000));
}

// The picture maintenance view showing the byte count of a picture of the largest size a
// library takes by default (eight digits).
void OpenPictureMaintenanceWithBytes()
{
    DispatchMenuEvent(MenuMaintainPictures);
    runtime::SetControlText(ControlPicMaintBytes, "99999999 " + LookupText("Pic", "bytes"));
}

// The list-detail view of a list of the sample database, with its columns at their default widths.
void OpenListDetail()
{
    SessionState.CurrentListName = "Cottage border";
    OpenListDetailTab();
}

// A menu command, as its item, toolbar button or shortcut raises it.
std::function<void()> Command(int event)
{
    return [event] { DispatchMenuEvent(event); };
}

const WindowCase kWindows[] = {
    {"find plant", Command(MenuFind), WindowFindPlant},
    {"free text options", OpenFreeTextOptionsWindow, WindowFreeTextOptions},
    {"selector results", Command(MenuRunSelector), WindowMain},
    {"manage lists", Command(MenuChooseList), WindowManageLists},
    {"new list", Command(MenuNewList), WindowManageLists},
    {"list export", Command(MenuExportList), WindowExportList},
    {"list import", Command(MenuImportList), WindowImportList},
    {"list panel", Command(MenuShowList), WindowMain},
    {"list detail", OpenListDetail, WindowMain},
    {"lookup maintenance", Command(MenuMaintainFamilies), WindowMain},
    {"select colour", [] { OpenSelectColourWindow(ControlDataFlowerColourCombo); }, WindowSelectColour},
    {"picture maintenance", OpenPictureMaintenanceWithBytes, WindowMain},
    {"find picture", Command(MenuFindPicture), WindowFindPicture},
    {"references panel", Command(MenuShowRefs), WindowMain},
    {"add reference", Command(MenuRefAdd), WindowEditReference},
    {"select plant", [] { OpenPlantChooser(""); }, WindowSelectPlant, false},
    {"deletes log", Command(MenuShowDeletes), WindowDeletesLog},
    {"extract", Command(MenuExtract), WindowExtract},
    {"import data", Command(MenuImportData), WindowImportData},
    {"report", Command(MenuReport), WindowReport},
    {"print selection", [] { DispatchMenuEvent(MenuRunSelector); DispatchMenuEvent(MenuPrint); }, WindowPrintSelection},
    {"compact", OpenCompactionWithResults, WindowCompactDatabase},
    {"options", Command(MenuConfigOptions), WindowConfigOptions},
};

}  // namespace

TEST(LabelFit, EveryTextOfEveryOtherWindowShowsWhole)
{
    for (const WindowCase& c : kWindows) {
        ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n"
                                                           "[Windows]\r\nWinMax = 0\r\n"),
                  1);
        runtime::HideWindow(WindowMain, 0);
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddSubsystemDispatchRows();
        {
            testsupport::ScriptedRequesters requesters(false);
            c.open();
            QApplication::processEvents();
            ASSERT_EQ(runtime::IsWindow(c.window), 1) << c.name;
            int measured = 0;
            const auto clipped = labelfit::ClippedTexts(c.window, measured);
            EXPECT_EQ(measured > 0, c.hasTexts) << c.name;
            EXPECT_TRUE(clipped.empty()) << c.name << ":" << labelfit::Joined(clipped);
        }
        for (int window = 30; window >= 0; --window)
            runtime::CloseWindow(window);
    }
}
