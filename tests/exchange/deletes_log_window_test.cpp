// The deletions journal window: the cells of the three journals (user-modified rows, whole
// deleted lists, the empty row of an empty journal), removal of a row by the Delete key's
// command with the selection kept in place, the tab bar, the pop-up item, Clear All Logs, and the
// layout on a resize, which follows the journal window's own state; the window closes with the
// main database.
#include "import_fixture.h"
#include "sql_output.h"

#include "database/database_connections.h"
#include "exchange/deletes_log_window.h"
#include "exchange/exchange_numbers.h"
#include "exchange/exchange_subsystem.h"
#include "frame/subsystem.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "tabbar/tabbar.h"

#include <gtest/gtest.h>

namespace importtest {
namespace {

// A plant journal row of plant `name` deleted at `when`.
std::string PlantDelete(const std::string& name, int upd, const std::string& when)
{
    // The name goes into the SQL unescaped, so it must not contain a single quote. The original
    // date is fixed, which is why the expected cells below repeat 2023-01-01.
    return "INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) VALUES ('" + name + "'," + std::to_string(upd) +
           ",'2023-01-01 00:00:00','" + when + "');";
}

// Each test calls Open itself with the journal rows it needs, so there is no SetUp. TearDown
// undoes Open, and the removal test runs the pair once for each case.
class DeletesLog : public ::testing::Test {
protected:
    std::string own() const { return folder_.file("own.gvb2"); }

    // Makes the own file with `rows`, opens it with the main window and opens the journal window.
    void Open(const std::string& rows)
    {
        // The file has to hold its rows before OpenMainDatabase reads the path set below.
        MakeMainFile(own(), 30, rows);
        testsupport::PrepareStartup("[Windows]\r\nWinMax = 0\r\n");
        requesters_ = std::make_unique<testsupport::ScriptedRequesters>();
        DatabaseFiles.PlantDataBase = own();
        // A failed ASSERT leaves only Open, not the test that called it, so the test's later
        // checks still run and may fail too.
        ASSERT_EQ(OpenMainDatabase(), 1);
        ReadControlRecord();
        BuildMainWindow();
        AddDeletesLogWindowRows();
        // Opens the window by its menu number, so the menu dispatch is tested along with it.
        DispatchMenuEvent(MenuShowDeletes);
        ASSERT_EQ(runtime::IsWindow(WindowDeletesLog), 1);
    }

    // The rows of list `list`, each its cells joined by "|", rows joined by "\n".
    static std::string Rows(int list)
    {
        // Separators go only between cells and between rows, so an empty row of five columns reads
        // "||||" and a list without rows gives an empty string.
        std::string rows;
        for (int row = 0; row < runtime::CountControlItems(list); ++row) {
            rows += row ? "\n" : "";
            for (int column = 0; column < runtime::CountControlColumns(list); ++column)
                rows += (column ? "|" : "") + runtime::GetControlItemText(list, row, column);
        }
        return rows;
    }

    // Makes the tab with data value `tab` current as a click on it does.
    static void ChooseTab(int tab)
    {
        // ShowDeletesLogTab takes no argument, so the tab has to be current before it is called.
        // In these tests 1 stands for pictures and 2 for lists.
        SetTabBarCurrentItem(ControlDeletesLogTabBar, tab);
        ShowDeletesLogTab();
    }

    // Runs after every test, and the removal test also calls it by hand, so after its last case it
    // runs twice in a row. The journal window may also be gone already when a test closed it,
    // hence the check. Both windows go before the database whose rows they show.
    void TearDown() override
    {
        if (runtime::IsWindow(WindowDeletesLog))
            CloseDeletesLogWindow();
        runtime::CloseWindow(WindowMain);
        CloseDatabaseConnection(DbMain);
        requesters_.reset();
    }

    // One folder serves the whole test, so own() names the same file for each case of a loop.
    testsupport::ScratchFolder folder_;
    std::unique_ptr<testsupport::ScriptedRequesters> requesters_;
};

TEST_F(DeletesLog, TheJournalsShowTheirRowsOldestDeletionFirstAndAnEmptyJournalOneEmptyRow)
{
    // The rows are inserted newest first, so the expected order can come only from sorting by
    // deletion date. Upd 9999 shows as "user modified", while 31 shows as the number.
    Open(PlantDelete("Rosa canina", 31, "2024-02-01 00:00:00") + PlantDelete("Acer campestre", 9999, "2024-01-01 00:00:00") +
         "INSERT INTO List_Deletes (Counter,List_Name,Name,orig_when,del_when) VALUES "
         "(6666,'Border','>>>ALL<<<','','2024-03-01 00:00:00'),(9,'Patio','Malus domestica','2023-05-01 00:00:00',"
         "'2024-01-05 00:00:00');");
    EXPECT_EQ(Rows(ControlDeletesLogPlantDeletes),
              "Acer campestre|user modified|2023-01-01 00:00:00|2024-01-01 00:00:00\n"
              "Rosa canina|31|2023-01-01 00:00:00|2024-02-01 00:00:00");
    // The name ">>>ALL<<<" marks a whole deleted list and is replaced by a readable text. Its
    // empty original date gives the two bars in a row.
    EXPECT_EQ(Rows(ControlDeletesLogListDeletes),
              "Patio|Malus domestica|2023-05-01 00:00:00|2024-01-05 00:00:00\n"
              "Border|*** ENTIRE LIST DELETED ***||2024-03-01 00:00:00");
    EXPECT_EQ(Rows(ControlDeletesLogPictureDeletes), "||||");
    EXPECT_EQ(runtime::GetControlColumnTitle(ControlDeletesLogPictureDeletes, 0), "Library");
    EXPECT_EQ(runtime::IsControlHidden(ControlDeletesLogPlantDeletes), 0);
    // Only the list of the current tab is visible; the plant list was shown on opening and must
    // now be hidden.
    ChooseTab(2);
    EXPECT_EQ(runtime::IsControlHidden(ControlDeletesLogPlantDeletes), 1);
    EXPECT_EQ(runtime::IsControlHidden(ControlDeletesLogListDeletes), 0);
    EXPECT_EQ(runtime::IsControlHidden(ControlDeletesLogPictureDeletes), 1);
}

// Rows count from 0, so P1 is row 0 and P3 is row 2.
struct RemovalCase {
    const char* name;
    int rows;           // journal rows, deleted on days 1, 2, 3 …
    int selected;       // the row selected before Delete (-1 none)
    const char* left;   // the plants left in the journal
    int selection;      // the row selected afterwards
};

// With three rows, removing row 2 leaves rows 0 and 1, so the selection drops to 1; removing row 0
// moves P2 up into it and the selection stays 0. Removing the only row brings in the empty row,
// which is then selected as row 0.
const RemovalCase kRemovals[] = {
    {"last row selects the one above", 3, 2, "P1,P2", 1},
    {"first row keeps the place", 3, 0, "P2,P3", 0},
    {"only row leaves the empty row selected", 1, 0, "", 0},
    {"nothing selected removes nothing", 2, -1, "P1,P2", -1},
};

TEST_F(DeletesLog, TheDeleteKeyRemovesTheSelectedRowAndTheSelectionStaysInPlace)
{
    for (const RemovalCase& c : kRemovals) {
        std::string rows;
        // The day is built from "0" and one digit, so a case can have at most nine rows. Rising
        // days put plant Pi in row i - 1.
        for (int i = 1; i <= c.rows; ++i)
            rows += PlantDelete("P" + std::to_string(i), 31, "2024-01-0" + std::to_string(i) + " 00:00:00");
        Open(rows);
        // The key is checked for its menu number and the command is then sent directly, so no key
        // press has to be simulated.
        EXPECT_EQ(runtime::GetKeyboardShortcut(WindowDeletesLog, runtime::KeyDelete), MenuRemoveLogRec) << c.name;
        runtime::SetControlState(ControlDeletesLogPlantDeletes, c.selected);
        DispatchMenuEvent(MenuRemoveLogRec);
        // Reads the database file rather than the list, which proves that the row itself was
        // deleted. The inner ORDER BY fixes the order in which the names are joined.
        EXPECT_EQ(SqlOutput(own(), "SELECT group_concat(Name) FROM (SELECT Name FROM PM_Deletes ORDER BY del_when);"),
                  c.left)
            << c.name;
        EXPECT_EQ(runtime::GetControlState(ControlDeletesLogPlantDeletes), c.selection) << c.name;
        // Closes the windows and the database before the file is removed, so the next case starts
        // with a file of its own rows only.
        TearDown();
        std::remove(own().c_str());
    }
}

TEST_F(DeletesLog, ThePopupItemNeedsASelectedRowAndClearAllEmptiesEveryJournal)
{
    // Each journal gets one row, so the sum checked at the end falls from 3 to 0 only if all three
    // are emptied.
    Open(PlantDelete("Rosa canina", 31, "2024-02-01 00:00:00") +
         "INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) VALUES (4,2,'Rosa canina',9999,"
         "'2023-01-01 00:00:00','2024-01-02 00:00:00');"
         "INSERT INTO List_Deletes (Counter,List_Name,Name,orig_when,del_when) VALUES (9,'Patio','Malus domestica',"
         "'2023-05-01 00:00:00','2024-01-05 00:00:00');");
    ChooseTab(1);
    EXPECT_EQ(Rows(ControlDeletesLogPictureDeletes), "2|Rosa canina|user modified|2023-01-01 00:00:00|2024-01-02 00:00:00");
    // The item's state is set when the menu is shown, so the call is repeated after the selection
    // changes.
    ShowDeletesLogPopupMenu();
    EXPECT_EQ(runtime::IsMenuItemEnabled(MenuDeletesLogPopup, MenuRemoveLogRec), 0);
    runtime::SetControlState(ControlDeletesLogPictureDeletes, 0);
    ShowDeletesLogPopupMenu();
    EXPECT_EQ(runtime::IsMenuItemEnabled(MenuDeletesLogPopup, MenuRemoveLogRec), 1);
    ClearDeletesLogs();
    EXPECT_EQ(SqlOutput(own(), "SELECT (SELECT count(*) FROM PM_Deletes)+(SELECT count(*) FROM Pic_Deletes)+"
                                     "(SELECT count(*) FROM List_Deletes);"),
              "0");
    // An emptied journal still shows its one empty row, so the count is 1, not 0. The lists of the
    // hidden tabs must be refilled too.
    for (int list : {ControlDeletesLogPlantDeletes, ControlDeletesLogPictureDeletes, ControlDeletesLogListDeletes})
        EXPECT_EQ(runtime::CountControlItems(list), 1) << list;
}

TEST_F(DeletesLog, AResizeLaysTheWindowOutUnlessTheJournalWindowItselfIsMinimised)
{
    Open("");
    // The main window is minimised on purpose: the layout must still happen, because only the
    // journal window's state may stop it.
    runtime::SetWindowState(WindowMain, runtime::WindowStateMinimized);
    runtime::ResizeWindow(WindowDeletesLog, runtime::WindowX(WindowDeletesLog), runtime::WindowY(WindowDeletesLog), 900,
                          600);
    ResizeDeletesLogWindowContent();
    const int w = runtime::WindowInnerWidth(WindowDeletesLog);
    const int h = runtime::WindowInnerHeight(WindowDeletesLog);
    // The expected places follow from the inner size: at 900 x 600 the list is 540 high, Close
    // stands at x 775 and Clear All at y 570.
    EXPECT_EQ(runtime::ControlWidth(ControlDeletesLogTabBar), w);
    EXPECT_EQ(runtime::ControlHeight(ControlDeletesLogListDeletes), h - 60);
    EXPECT_EQ(runtime::ControlX(ControlDeletesLogClose), w - 125);
    EXPECT_EQ(runtime::ControlY(ControlDeletesLogClearAll), h - 30);
    runtime::SetWindowState(WindowDeletesLog, runtime::WindowStateMinimized);
    // Without this state the last check would prove nothing, so the test stops here if minimising
    // failed.
    ASSERT_EQ(runtime::GetWindowState(WindowDeletesLog), runtime::WindowStateMinimized);
    // Puts the button where the layout never would, at x 0 instead of w - 125. If it is still
    // there after the call, the layout was skipped.
    runtime::ResizeControl(ControlDeletesLogClose, 0, 0, 120, 27);
    ResizeDeletesLogWindowContent();
    EXPECT_EQ(runtime::ControlX(ControlDeletesLogClose), 0);
}

TEST_F(DeletesLog, TheWindowClosesWithTheMainDatabaseWhoseRowsItShows)
{
    Open(PlantDelete("Rosa canina", 31, "2024-02-01 00:00:00"));
    const Subsystem* const subsystems[] = {&ExchangeSubsystem};
    SetSubsystems(subsystems);
    // Another database goes first: the window must survive this, so the second call shows that the
    // main database alone closes it.
    NotifySubsystemsOfDatabaseClose(DbExtractOutput);
    EXPECT_EQ(runtime::IsWindow(WindowDeletesLog), 1);
    NotifySubsystemsOfDatabaseClose(DbMain);
    EXPECT_EQ(runtime::IsWindow(WindowDeletesLog), 0);
    // Takes the list out before the local array ends, so later tests do not start with it.
    ClearSubsystems();
}

}  // namespace
}  // namespace importtest
