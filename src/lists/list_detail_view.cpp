// The list-detail view (see list_detail_view.h). Opened by the panel's button and pop-up menu,
// filled after every change of the active list's entries and laid out by the main window.
#include "lists/list_detail_view.h"

#include "database/database_connections.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "lists/list_panel.h"
#include "lists/list_settings.h"
#include "lists/lists_numbers.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "mainwindow/view_switching.h"
#include "mainwindow/record_edit_mode.h"
#include "platform/locale_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "tabbar/tabbar.h"

#include <algorithm>
#include <array>

namespace {

// The grid's column count also sizes the title table, the saved widths and the row cells, so a new
// column has to be added to them all. The query gives 12 values: 0 is the entry's counter, 1 to 10
// are grid columns 0 to 9, and 11 is the rowid of the matching plant.
constexpr int ColumnCount = 10;
constexpr int LeastPageWidth = 706;
constexpr int LeastPageHeight = 362;
// The grid starts at this height below the top of the page. Creation and layout both subtract it,
// so a page 362 high leaves a grid of 342.
constexpr int TitleHeight = 20;
constexpr int CloseIconSize = 14;
constexpr int OrphanTextColour = 0x888888;
constexpr int ListFlags = runtime::ListFullRowSelect | runtime::ListAlwaysShowSelection;

// The header texts of the grid's columns: group and key.
struct ColumnTitle {
    const char* group;
    const char* key;
};
// The order here must match the cells built in FillListDetail and the order in which the column
// widths are saved and read back.
constexpr ColumnTitle kColumnTitles[ColumnCount] = {
    {"PM", "Name"}, {"List", "Size"}, {"List", "Qty"},  {"List", "Location"}, {"List", "PlanRef"},
    {"List", "Lat"}, {"List", "Lon"}, {"List", "Elev"}, {"List", "Notes"},    {"List", "Cost"}};

// The grid's query: every entry of the active list, in the order of the list panel.
constexpr const char* kDetailQuery =
    "SELECT Plant_List.[Counter], Plant_List.Name, Plant_List.Size, Plant_List.Quantity, Plant_List.Location, "
    "Plant_List.Plan_Ref, Plant_List.lat, Plant_List.lon, Plant_List.ele, Plant_List.Notes, "
    "Plant_List.Purchase_cost, Plant_Master.rowid FROM Plant_List "
    "LEFT JOIN Plant_Master ON Plant_List.Name = Plant_Master.Name WHERE Plant_List.List_Name=? "
    "ORDER BY Plant_List.SortName, Plant_List.Plan_Ref, Plant_List.[Counter];";

// The cell text of an integer column of the current row: empty for a null.
std::string IntegerCell(int column)
{
    // A null gives an empty cell, so a missing quantity can be told from a stored 0.
    return IsDatabaseColumnNull(DbMain, column) ? "" : std::to_string(DatabaseColumnQuad(DbMain, column));
}

// The cell text of a real column of the current row with `decimals` decimals.
std::string RealCell(int column, int decimals)
{
    return FormatListDetailNumber(DatabaseColumnDouble(DbMain, column), IsDatabaseColumnNull(DbMain, column),
                                  decimals, SessionState.DecimalSeparator);
}

}  // namespace

std::string FormatListDetailNumber(double value, int isNull, int decimals, const std::string& decimalSeparator)
{
    if (isNull)
        return "";
    // The value is narrowed to 32-bit before formatting, so digits beyond that precision are lost:
    // 16777217 with 2 decimals shows as 16777216.00.
    std::string shown = platform::FormatFixed(static_cast<double>(static_cast<float>(value)), decimals);
    const size_t point = shown.find('.');
    // With an empty separator or "." the point stays. With "," a value of 51.5 and 6 decimals
    // becomes "51,500000".
    if (point != std::string::npos && !decimalSeparator.empty() && decimalSeparator != ".")
        shown.replace(point, 1, decimalSeparator);
    return shown;
}

int ListDetailPageWidth()
{
    // A splitter at 900 gives 898; one at 600 would give 598, so 706 is used.
    return std::max<int>(LeastPageWidth, static_cast<int>(MainWindowLayout.MainSplitV) - 2);
}

int ListDetailPageHeight()
{
    // A splitter at 500 gives 471; one at 300 would give 271, so 362 is used.
    return std::max<int>(LeastPageHeight, static_cast<int>(MainWindowLayout.MainSplitH1) - 29);
}

int IsListDetailOpen()
{
    // Both tests matter: OpenListDetailTab sets the tab number before the grid exists, and a fill
    // or layout arriving in between must do nothing.
    return SessionState.ListDetailTab >= 0 && runtime::IsControl(ControlListDetailList) ? 1 : 0;
}

void OpenListDetailTab()
{
    const int view = static_cast<int>(SessionState.CurrentView);
    // This comes before any change to the screen, so a refused call leaves the list chooser and
    // the tabs as they were. An edit lock held on another view does not stop the opening.
    if (IsEditLockHeld() && (view == ViewPlantPage || view == ViewDataView || view == ViewPictureMaintenance))
        return;
    HideListChooser();
    // An open view is only brought to the front. It is not refilled here, which relies on the code
    // that changes entries having called FillListDetail.
    if (IsListDetailOpen()) {
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewListDetail]);
        ApplyMainTab();
        return;
    }
    const std::array<int, ColumnCount> widths = ReadListDetailColumnWidths();
    const std::string text = " " + LookupText("List", "listdetail") + "  ";
    // The number kept in ListDetailTab also marks the view as open. ViewTabs holds what
    // GetTabBarItem returns for it, and that is the value used to make the tab current.
    SessionState.ListDetailTab = AddTabBarItem(ControlMainTabBar, -1, text, ImageIconList, ViewListDetail);
    ViewTabs[ViewListDetail] = GetTabBarItem(ControlMainTabBar, SessionState.ListDetailTab);

    const int width = ListDetailPageWidth();
    const int height = ListDetailPageHeight();
    // The control list in use is remembered and put back once the page is built, so that controls
    // created later do not land in the work area.
    const runtime::ControlList creation = runtime::GetControlList();
    runtime::OpenControlList(ControlWorkArea);
    runtime::CreateContainer(ControlListDetailPage, 0, 27, width, height);
    runtime::CreateText(ControlListDetailTitle, 5, 2, width - 20, 16, SessionState.CurrentListName);
    runtime::SetControlFont(ControlListDetailTitle, FontArial8Bold);
    runtime::CreateCanvas(ControlListDetailClose, width - 15, 0, CloseIconSize, CloseIconSize);
    runtime::CreateMultiColumnList(ControlListDetailList, 0, TitleHeight, width, height - TitleHeight,
                                   LookupText(kColumnTitles[0].group, kColumnTitles[0].key), widths[0], ListFlags);
    // Column 0 was made together with the grid, so the loop starts at 1.
    for (int column = 1; column < ColumnCount; ++column)
        runtime::AddControlColumn(ControlListDetailList, column,
                                  LookupText(kColumnTitles[column].group, kColumnTitles[column].key), widths[column]);
    runtime::SetControlFont(ControlListDetailList, FontVerdana9Edit);
    runtime::SetControlColour(ControlListDetailList, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    const int rowHeight = runtime::GetControlAttribute(ControlListDetailList, runtime::AttributeRowHeight);
    // The height is enlarged by 2 only when a positive one could be read; otherwise the grid keeps
    // its own.
    if (rowHeight > 0)
        runtime::SetControlAttribute(ControlListDetailList, runtime::AttributeRowHeight, rowHeight + 2);
    runtime::SetControlList(creation);
    DrawPanelCloseIcon(ControlListDetailClose, 0);

    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewListDetail]);
    ApplyMainTab();
    // Filling comes last because FillListDetail returns at once unless both the tab number and the
    // grid exist.
    FillListDetail();
}

void CloseListDetailTab()
{
    // Only the tab number is tested, not IsListDetailOpen, so a tab whose grid does not exist is
    // still closed.
    if (SessionState.ListDetailTab < 0)
        return;
    // The widths have to be read while the grid still exists, before the page is freed below.
    if (runtime::IsControl(ControlListDetailList)) {
        std::array<int, ColumnCount> widths{};
        for (int column = 0; column < ColumnCount; ++column)
            widths[static_cast<size_t>(column)] = runtime::GetControlColumnWidth(ControlListDetailList, column);
        WriteListDetailColumnWidths(widths);
    }
    // Noted before the tab is closed, as the choice of the next tab below depends on which view
    // was current until now.
    const int wasCurrent = SessionState.CurrentView == ViewListDetail;
    CloseViewTab(ViewListDetail);
    // From here IsListDetailOpen gives 0, so a fill or layout does nothing while the page is being
    // freed.
    SessionState.ListDetailTab = -1;
    ViewTabs[ViewListDetail] = 0;
    runtime::FreeControl(ControlListDetailPage);
    // When another view was current it stays so, and the default tab is not forced on the user.
    if (wasCurrent) {
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[static_cast<size_t>(ConfigSettings.DefaultTab)]);
        ApplyMainTab();
    }
}

void LayoutListDetail(int width, int height)
{
    if (!IsListDetailOpen())
        return;
    // Marks the positions and sizes that a resize leaves alone.
    constexpr int U = runtime::Unchanged;
    runtime::ResizeControl(ControlListDetailPage, U, U, width, height);
    runtime::ResizeControl(ControlListDetailTitle, U, U, width - 20, U);
    runtime::ResizeControl(ControlListDetailClose, width - 16, U, U, U);
    runtime::ResizeControl(ControlListDetailList, U, U, width, height - TitleHeight);
}

void FillListDetail()
{
    if (!IsListDetailOpen())
        return;
    // The selection is remembered by the entry's counter, held as item data, because a row number
    // may belong to another entry after the refill. It must be read before the grid is cleared.
    const int selected = runtime::GetControlState(ControlListDetailList);
    const std::int64_t selectedEntry = selected >= 0 ? runtime::GetControlItemData(ControlListDetailList, selected) : -1;
    runtime::SetControlText(ControlListDetailTitle, SessionState.CurrentListName);
    runtime::ClearControlItems(ControlListDetailList);
    // The list name fills the query's only "?" and has to be bound before the query runs.
    BindDatabaseText(DbMain, 0, SessionState.CurrentListName);
    if (!RunDatabaseQuery(DbMain, kDetailQuery))
        return;
    while (NextDatabaseRow(DbMain)) {
        const int row = runtime::AddControlItem(ControlListDetailList, -1, DatabaseColumnText(DbMain, 1));
        // Cell 0 belongs to grid column 1, hence the column - 1 below. Latitude, longitude and
        // elevation get 6 decimals, the cost 2.
        const std::string cells[ColumnCount - 1] = {DatabaseColumnText(DbMain, 2), IntegerCell(3),
                                                    DatabaseColumnText(DbMain, 4), IntegerCell(5),
                                                    RealCell(6, 6),                RealCell(7, 6),
                                                    RealCell(8, 6),                DatabaseColumnText(DbMain, 9),
                                                    RealCell(10, 2)};
        for (int column = 1; column < ColumnCount; ++column)
            runtime::SetControlItemText(ControlListDetailList, row, cells[column - 1], column);
        // The counter stored here is what the selection is restored from on the next refill.
        runtime::SetControlItemData(ControlListDetailList, row, DatabaseColumnQuad(DbMain, 0));
        // The left join keeps entries whose name has no match in Plant_Master; their rowid is null
        // and they are shown in grey.
        if (IsDatabaseColumnNull(DbMain, 11))
            runtime::SetControlItemColour(ControlListDetailList, row, runtime::ColourFront, OrphanTextColour);
    }
    FinishDatabaseQuery(DbMain);
    // An entry that is no longer in the list, or no earlier selection, gives no row to select.
    const int row = FindListRowOfEntry(ControlListDetailList, selectedEntry);
    if (row >= 0)
        runtime::SetControlState(ControlListDetailList, row);
}
