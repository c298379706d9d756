// Window 4, the deletions journal window, its pop-up menu and the handlers of its controls.
#include "exchange/deletes_log_window.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "exchange/exchange_numbers.h"
#include "exchange/import_rules.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"
#include "tabbar/tabbar_records.h"

#include <iterator>
#include <string>

namespace {

// Size passed to OpenWindow and the base of the first layout; ResizeDeletesLogWindowContent works
// from the measured inner size instead.
constexpr int WindowWidth = 720;
constexpr int WindowHeight = 480;
constexpr int TabBarY = 2;
constexpr int TabBarHeight = 25;
constexpr int ListY = 27;
// A list starts at 27 and is the window height less 60, so it ends 33 above the bottom edge, 3
// above the buttons. At height 480 that is 420, the height BuildJournalList uses.
constexpr int ListsBelow = 60;  // the height of the window that is not the lists'
constexpr int ButtonsAbove = 30;
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 27;
// The button width of 120 plus a margin of 5, matching the 5 at the left of the Clear All button:
// at width 720 Close spans 595 to 715.
constexpr int CloseFromRight = 125;
// Stored in the Name column of List_Deletes in place of a plant name; JournalCells shows a
// translated text for it, so the value must match the journal rows exactly.
constexpr const char* WholeListMarker = ">>>ALL<<<";

// A column of a journal list: its header text and width.
struct JournalColumn {
    // Group and key are looked up when the list is built, so a header has the language current at
    // that opening.
    const char* group;
    const char* key;
    int width;
};

// A journal with its list, its tab text, its columns and the journal columns its cells show.
struct Journal {
    const char* table;
    int list;
    const char* tabKey;
    // Room for the widest journal; columnCount says how many slots are filled, and the rest hold
    // null texts that must not be looked up. The count and order must match the cells JournalCells
    // joins.
    JournalColumn columns[5];
    int columnCount;
};

// The position here is the tab's data value, so the order of the rows is the order of the tabs.
// The plant journal must stay first: JournalOfTab falls back to it, and BuildJournalList leaves
// only its list visible. The widths of each journal add up to 696 to 698, just under the window's
// 720.
const Journal kJournals[] = {
    {"PM_Deletes",
     ControlDeletesLogPlantDeletes,
     "PMRecs",
     {{"Pic", "Plant name", 337}, {"Pic", "Release number", 110}, {"Pic", "Record date", 125}, {"DelLog", "DelDate", 125}},
     4},
    {"Pic_Deletes",
     ControlDeletesLogPictureDeletes,
     "PicRecs",
     {{"DelLog", "PicLib", 80},
      {"Pic", "Plant name", 276},
      {"Pic", "Release number", 90},
      {"Pic", "Record date", 125},
      {"DelLog", "DelDate", 125}},
     5},
    {"List_Deletes",
     ControlDeletesLogListDeletes,
     "ListRecs",
     {{"List", "PlantList", 200}, {"Pic", "Plant name", 248}, {"Pic", "Record date", 125}, {"DelLog", "DelDate", 125}},
     4},
};

// The journal shown for tab data value `tab` (0 to 2); the plant journal for any other value.
const Journal& JournalOfTab(std::int64_t tab)
{
    // The range is tested before indexing, so -1 or 3 gives entry 0 instead of reading outside the
    // array.
    return kJournals[tab >= 0 && tab < static_cast<std::int64_t>(std::size(kJournals)) ? tab : 0];
}

// The journal of the current tab.
const Journal& CurrentJournal()
{
    // Goes by the data value stored with the tab, which OpenDeletesLogWindow sets to the index in
    // kJournals.
    return JournalOfTab(GetTabBarItemData(ControlDeletesLogTabBar, GetTabBarItem(ControlDeletesLogTabBar, -3)));
}

// The release number cell of a journal `Upd`: "user modified" for a row the user changed.
std::string ReleaseCell(long long upd)
{
    return upd == UserModifiedUpd ? LookupText("DelLog", "UserMod") : std::to_string(upd);
}

// The cells of the current row of `query` on the journal `table`, separated by "\n".
std::string JournalCells(const std::string& table, int query)
{
    // The column numbers here are positions in the SELECT list of JournalColumnsSql, counted from
    // 0; the two functions must change together. Column 0, pkrowid, is not shown but goes into the
    // item data.
    auto text = [query](int column) { return StatementColumnText(query, column); };
    // A row 7, Rosa, 12 followed by its two dates gives the cells Rosa, 12 and the dates.
    if (table == "PM_Deletes")
        return text(1) + "\n" + ReleaseCell(StatementColumnInteger(query, 2)) + "\n" + text(3) + "\n" + text(4);
    // Column 1, Counter, is read but gets no cell, here and for List_Deletes below.
    if (table == "Pic_Deletes")
        return text(2) + "\n" + text(3) + "\n" + ReleaseCell(StatementColumnInteger(query, 4)) + "\n" + text(5) + "\n" +
               text(6);
    const std::string name = text(3) == WholeListMarker ? "*** " + LookupText("DelLog", "EntireList") + " ***" : text(3);
    return text(2) + "\n" + name + "\n" + text(4) + "\n" + text(5);
}

// The journal columns each list reads, by position: the row number first.
const char* JournalColumnsSql(const std::string& table)
{
    if (table == "PM_Deletes")
        return "pkrowid,Name,Upd,orig_when,del_when";
    if (table == "Pic_Deletes")
        return "pkrowid,Counter,LibNum,Name,Upd,orig_when,del_when";
    // Any table name other than the two above gets the List_Deletes columns.
    return "pkrowid,Counter,List_Name,Name,orig_when,del_when";
}

// Builds the list of `journal` with its columns, hidden unless it is the plant journal.
void BuildJournalList(const Journal& journal)
{
    const int flags = runtime::ListFullRowSelect | runtime::ListAlwaysShowSelection;
    runtime::CreateMultiColumnList(journal.list, 0, ListY, WindowWidth, 420,
                                   LookupText(journal.columns[0].group, journal.columns[0].key),
                                   journal.columns[0].width, flags);
    // Starts at 1 because column 0 was made together with the list.
    for (int c = 1; c < journal.columnCount; ++c)
        runtime::AddControlColumn(journal.list, c, LookupText(journal.columns[c].group, journal.columns[c].key),
                                  journal.columns[c].width);
    runtime::SetControlColour(journal.list, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    // Matches tab 0, which OpenDeletesLogWindow makes current once the lists are filled.
    runtime::HideControl(journal.list, journal.list != ControlDeletesLogPlantDeletes);
}

// Builds pop-up menu 10 with its one item; a menu that cannot be made stays absent.
void CreateDeleteLogPopupMenu()
{
    // CloseDeletesLogWindow does not free the menu itself, so one from an earlier opening may
    // still exist; making it anew also gives its item the current language.
    if (runtime::IsMenu(MenuDeletesLogPopup))
        runtime::FreeMenu(MenuDeletesLogPopup);
    if (runtime::CreatePopupMenu(MenuDeletesLogPopup))
        runtime::AddMenuItem(MenuDeletesLogPopup, MenuRemoveLogRec, LookupText("Menu", "RemoveLogRec"));
}

// The close box of the journal window.
void CloseDeletesLogWindowBox(int)
{
    CloseDeletesLogWindow();
}

// 1 while the journal window is open (the condition of its menu rows).
int IsDeletesLogWindowOpen()
{
    return runtime::IsWindow(WindowDeletesLog);
}

}  // namespace

void OpenDeletesLogWindow()
{
    // An open window is only brought forward; its lists are not read again.
    if (runtime::IsWindow(WindowDeletesLog)) {
        runtime::ActivateWindow(WindowDeletesLog);
        return;
    }
    if (!runtime::OpenWindow(WindowDeletesLog, 0, 0, WindowWidth, WindowHeight, LookupText("DelLog", "WinTitle"),
                             runtime::WindowSystemMenu | runtime::WindowSizeable | runtime::WindowScreenCentered,
                             WindowMain))
        return;
    runtime::UseWindowControls(WindowDeletesLog);
    CreateTabBar(ControlDeletesLogTabBar, 0, TabBarY, WindowWidth, TabBarHeight, 0, WindowDeletesLog);
    // The loop index becomes the tab's data value, by which CurrentJournal finds the journal
    // again.
    for (int tab = 0; tab < static_cast<int>(std::size(kJournals)); ++tab)
        AddTabBarItem(ControlDeletesLogTabBar, -1, " " + LookupText("DelLog", kJournals[tab].tabKey), 0, tab);
    for (const Journal& journal : kJournals)
        BuildJournalList(journal);
    runtime::CreateButton(ControlDeletesLogClearAll, 5, WindowHeight - ButtonsAbove, ButtonWidth, ButtonHeight,
                          LookupText("Btn", "ClearAllLogs"));
    runtime::CreateButton(ControlDeletesLogClose, WindowWidth - CloseFromRight, WindowHeight - ButtonsAbove,
                          ButtonWidth, ButtonHeight, LookupText("Btn", "Close"));
    for (const Journal& journal : kJournals)
        FillDeletesJournalList(journal.list, journal.table);
    SetTabBarCurrentItem(ControlDeletesLogTabBar, 0);
    CreateDeleteLogPopupMenu();
    // The Delete key sends the same menu number as the pop-up item, so both reach
    // RemoveDeletesLogRecord through one dispatch row.
    runtime::AddKeyboardShortcut(WindowDeletesLog, runtime::KeyDelete, MenuRemoveLogRec);
    runtime::AddKeyboardShortcut(WindowDeletesLog, runtime::KeyF1, MenuContextHelp);
    // Bound last, when the tab bar, lists and buttons that the handler resizes exist.
    runtime::BindWindowEvent(runtime::EventKindSizeWindow, WindowDeletesLog, ResizeDeletesLogWindowContent);
}

void FillDeletesJournalList(int list, const char* table)
{
    runtime::ClearControlItems(list);
    // The table name is spliced into the SQL, so it must be one of the constants in kJournals.
    // Rows with the same del_when come in no fixed order.
    const ScopedStatement query(DbMain, std::string("SELECT ") + JournalColumnsSql(table) + " FROM " + table +
                                                   " ORDER BY del_when;");
    // A negative statement number means the query could not be prepared; the loop is then skipped
    // and the list gets the empty row below. An error during stepping ends the loop and keeps the
    // rows already added.
    while (query >= 0 && StepStatement(query) == 1) {
        const int row = runtime::AddControlItem(list, -1, JournalCells(table, query));
        // RemoveDeletesLogRecord reads this number back to delete exactly this row, whatever its
        // place in the list.
        runtime::SetControlItemData(list, row, StatementColumnInteger(query, 0));
    }
    // The placeholder can be selected like any row, but it carries -1 instead of a journal row
    // number. It also means a filled list has at least one row.
    if (runtime::CountControlItems(list) == 0) {
        const int row = runtime::AddControlItem(list, -1, "");
        runtime::SetControlItemData(list, row, -1);
    }
}

void ShowDeletesLogTab()
{
    // Only visibility changes: the three lists were filled at opening and are not read again on a
    // tab change.
    const int shown = CurrentJournal().list;
    for (const Journal& journal : kJournals)
        runtime::HideControl(journal.list, journal.list != shown);
}

void RemoveDeletesLogRecord()
{
    if (!runtime::IsWindow(WindowDeletesLog))
        return;
    const Journal& journal = CurrentJournal();
    // The state of a list is its selected row, negative when there is none.
    const int row = runtime::GetControlState(journal.list);
    if (row < 0)
        return;
    // Fills the single "?" of the DELETE that follows, so it has to come before RunDatabaseUpdate.
    BindDatabaseInteger(DbMain, 0, runtime::GetControlItemData(journal.list, row));
    RunDatabaseUpdate(DbMain, "DELETE FROM " + std::string(journal.table) + " WHERE pkrowid=?");
    FillDeletesJournalList(journal.list, journal.table);
    const int rows = runtime::CountControlItems(journal.list);
    // The refill cleared the selection, so it is set again by position. Removing row 2 of 5
    // selects the new row 2; removing row 4, the last, leaves 4 rows and selects row 3. When the
    // journal is now empty, the placeholder row 0 is selected.
    runtime::SetControlState(journal.list, row < rows ? row : rows - 1);
}

void ClearDeletesLogs()
{
    RunDatabaseUpdate(DbMain, "DELETE FROM PM_Deletes; DELETE FROM Pic_Deletes; DELETE FROM List_Deletes;");
    // The lists are read again rather than just cleared, so they show what the tables hold after
    // the deletes.
    for (const Journal& journal : kJournals)
        FillDeletesJournalList(journal.list, journal.table);
}

void ShowDeletesLogPopupMenu()
{
    // The placeholder of an empty journal counts as a selected row too.
    const int selected = runtime::GetControlState(CurrentJournal().list) >= 0;
    // Set just before each showing, because neither a tab change nor a new selection updates the
    // menu.
    runtime::DisableMenuItem(MenuDeletesLogPopup, MenuRemoveLogRec, selected ? 0 : 1);
    runtime::ShowPopupMenu(MenuDeletesLogPopup, WindowDeletesLog);
}

void ResizeDeletesLogWindowContent()
{
    if (!runtime::IsWindow(WindowDeletesLog) || runtime::GetWindowState(WindowDeletesLog) == runtime::WindowStateMinimized)
        return;
    // With an inner size of 720 by 480 the lists get 720 by 420 and the buttons stand at y 450,
    // the same layout as at opening.
    const int w = runtime::WindowInnerWidth(WindowDeletesLog);
    const int h = runtime::WindowInnerHeight(WindowDeletesLog);
    runtime::ResizeControl(ControlDeletesLogTabBar, 0, TabBarY, w, TabBarHeight);
    RedrawTabBar(ControlDeletesLogTabBar);
    runtime::ResizeControl(ControlDeletesLogClearAll, 5, h - ButtonsAbove, ButtonWidth, ButtonHeight);
    runtime::ResizeControl(ControlDeletesLogClose, w - CloseFromRight, h - ButtonsAbove, ButtonWidth, ButtonHeight);
    // Hidden lists are resized as well, so ShowDeletesLogTab can show one without a layout of its
    // own.
    for (const Journal& journal : kJournals)
        runtime::ResizeControl(journal.list, 0, ListY, w, h - ListsBelow);
}

void CloseDeletesLogWindow()
{
    // Unbound before closing, so that no size event can run the resize handler while the window
    // goes away. The Close button, the close box and the closing of the main database all come
    // through here.
    runtime::UnbindWindowEvent(runtime::EventKindSizeWindow, WindowDeletesLog);
    runtime::RemoveAllKeyboardShortcuts(WindowDeletesLog);
    runtime::CloseWindow(WindowDeletesLog);
}

void AddDeletesLogWindowRows()
{
    // Static, so the rows outlive this call. The remove row carries IsDeletesLogWindowOpen as its
    // condition, since its command makes sense only with the window open.
    static const MenuDispatchRow menuRows[] = {
        {MenuShowDeletes, OpenDeletesLogWindow, 0},
        {MenuRemoveLogRec, RemoveDeletesLogRecord, 0, IsDeletesLogWindowOpen},
    };
    // The buttons react to any event type, but the tab bar only to a change of tab and the lists
    // only to a right click, so selecting a row with the left button starts no handler.
    static const ControlDispatchRow controlRows[] = {
        {WindowDeletesLog, ControlDeletesLogClearAll, DispatchAnyType, ClearDeletesLogs, 0},
        {WindowDeletesLog, ControlDeletesLogClose, DispatchAnyType, CloseDeletesLogWindow, 0},
        {WindowDeletesLog, ControlDeletesLogTabBar, EventTabBarChange, ShowDeletesLogTab, 0},
        {WindowDeletesLog, ControlDeletesLogPlantDeletes, runtime::EventTypeRightClick, ShowDeletesLogPopupMenu, 0},
        {WindowDeletesLog, ControlDeletesLogPictureDeletes, runtime::EventTypeRightClick, ShowDeletesLogPopupMenu, 0},
        {WindowDeletesLog, ControlDeletesLogListDeletes, runtime::EventTypeRightClick, ShowDeletesLogPopupMenu, 0},
    };
    static const WindowDispatchRow windowRows[] = {
        {runtime::EventKindCloseWindow, WindowDeletesLog, CloseDeletesLogWindowBox},
    };
    AddMenuDispatchRows(menuRows);
    AddControlDispatchRows(controlRows);
    AddWindowDispatchRows(windowRows);
}
