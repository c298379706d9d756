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
#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "database/sql_helpers.h"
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
#include "lists/list_entry_window.h"
#include "lists/lists_numbers.h"
#include "lookup/colour_chooser_window.h"
#include "lookup/lookup_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/view_switching.h"
#include "output/output_numbers.h"
#include "output/print_commands.h"
#include "pictures/picture_details_window.h"
#include "pictures/picture_resize_window.h"
#include "pictures/picture_state.h"
#include "pictures/slide_show.h"
#include "pictures/pictures_numbers.h"
#include "plants/fahrenheit_entry_window.h"
#include "plants/imperial_entry_window.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "references/plant_chooser_window.h"
#include "references/references_numbers.h"
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "tabbar/tabbar.h"
#include "support/requesters.h"

namespace {

// A window or view to measure: what opens it (and fills the texts that grow at run time with
// their widest plausible value), the window that shows it and whether it has texts to measure.
struct WindowCase {
    const char* name;
    std::function<void()> open;
    int window;
    bool hasTexts = true;
    const char* settings = "";  // lines of group Config beside the test's own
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

// The list entry window for the second entry of a list of the sample database.
void OpenListEntry()
{
    OpenListDetail();
    runtime::SetControlState(ControlListDetailList, 1);
    OpenListEntryWindow();
}

// Shows the plant of the sample database that has a picture in two libraries, with its
// thumbnails in the strip.
void ShowPlantWithPictures()
{
    const ScopedStatement statement(DbMain, "SELECT rowid FROM Plant_Master WHERE Name='Tagetes patula';");
    if (statement < 0 || StepStatement(statement) != 1)
        return;
    RecordSetPositions[RecordSetAll] = FindRecordInSet(RecordSetAll, StatementColumnInteger(statement, 0));
    ShowPlantRecord(RecordSetAll, StepCurrent);
}

// The details window of the first thumbnail of the plant with pictures.
void OpenPictureDetails()
{
    ShowPlantWithPictures();
    PictureState.ClickedThumbnail = 0;
    ShowPictureDetails(DetailsFromThumbnail);
}

// The print preview of the plant's data sheet.
void OpenPrintPreview()
{
    OpenPrintSelectionWindow(1);
    if (runtime::IsWindow(WindowPrintSelection))
        ConfirmPrintSelection();
}

// The references panel holding one reference of each kind for the plant shown, with targets and
// comments of a usual length.
void OpenPopulatedReferences()
{
    const std::string name = QuoteSqlString(SessionState.CurrentPlantName);
    ExecuteSql(DbMain, "INSERT INTO Reference (Name,RefType,Target,Comment,Upd,[When]) VALUES (" + name +
                           ",2,'/home/gardener/Documents/planting plans/north border.pdf','the planting plan',5,"
                           "'2024-01-01 10:00:00')," + "(" + name +
                           ",3,'www.example.invalid/shrubs/abelia','nursery catalogue page',5,'2024-01-01 10:00:00'),"
                           "(" + name + ",1,'Abelia chinensis','a close relative',5,'2024-01-01 10:00:00');");
    DispatchMenuEvent(MenuShowRefs);
}

// The data view as it shows sizes in feet and inches and temperatures in degrees Fahrenheit.
void OpenDataView()
{
    EXPECT_EQ(ConfigSettings.Imperial, 1);
    EXPECT_EQ(ConfigSettings.Fahrenheit, 1);
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[1]);
    ApplyMainTab();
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
    {"plant-list entry", OpenListEntry, WindowPlantListEdit},
    {"picture details", OpenPictureDetails, WindowPictureDetails, false},
    {"resize picture", OpenResizePictureWindow, WindowResizePicture},
    {"slide show control", [] { ShowPlantWithPictures(); OpenSlideShowWindows(); }, WindowSlideShowControl},
    {"slide show", [] { ShowPlantWithPictures(); OpenSlideShowWindows(); }, WindowSlideShow},
    {"print preview", OpenPrintPreview, WindowPrintPreview, false},
    {"references panel with references", OpenPopulatedReferences, WindowMain},
    {"picture strip with thumbnails", ShowPlantWithPictures, WindowMain},
    {"imperial size entry", [] { OpenImperialSizeDialog(ControlDataHeight); }, WindowImperialSize, true, "Imperial = 1\r\n"},
    {"Fahrenheit entry", [] { OpenFahrenheitWindow(ControlDataMinTempSpin); }, WindowFahrenheit, true, "Fahrenheit = 1\r\n"},
    {"data view in feet and Fahrenheit", OpenDataView, WindowMain, true, "Imperial = 1\r\nFahrenheit = 1\r\n"},
};

}  // namespace

TEST(LabelFit, EveryTextOfEveryOtherWindowShowsWhole)
{
    for (const WindowCase& c : kWindows) {
        ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy(std::string("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n") +
                                                           c.settings + "[Windows]\r\nWinMax = 0\r\n"),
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
