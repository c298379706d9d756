// The plant-list panel and the active list (see list_panel.h). Called by the dispatch rows of the
// lists, by the other list operations and, through the plant records' hooks, after plant saves.
#include "lists/list_panel.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/sql_helpers.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "lists/active_list_rows.h"
#include "lists/list_adding.h"
#include "lists/list_detail_view.h"
#include "lists/list_state.h"
#include "lists/lists_numbers.h"
#include "lists/manage_lists_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "platform/system_colours.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"

#include <algorithm>
#include <string>
#include <vector>

// Shows the active plant list in the side panel and keeps the Listed record set in step with it.
// SessionState.CurrentListName names the active list; ShowListPanel then either places newly added
// entries among the rows kept or has FillListPanel read them all again, and both ways end in
// SettleListedSet. ListedRecordIds and ListState.ListedCounters run in parallel: the same index
// means the same entry. Entries whose plant is missing have a panel row but no place in those two,
// so row numbers and Listed positions can differ, and the Counter stored with each row links them.
ListStateRecord ListState;

void ResetListState()
{
    // The image goes first, because the assignment below overwrites the only number by which it
    // can be freed.
    if (ListState.CancelChangeIcon >= 0 && runtime::IsImage(ListState.CancelChangeIcon))
        runtime::FreeImage(ListState.CancelChangeIcon);
    ListState = ListStateRecord{};
}

namespace {

constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 20;
constexpr int OrphanTextColour = 0x888888;
constexpr int CancelRowColour = 0x888888;
// The value is 0xCC in the lowest byte, which holds red in the Windows colour order.
constexpr int CancelGlyphColour = 204;
constexpr int CancelIconSize = 16;
// Counts the blank row and the cancel row that ShowListChooser puts after the list names.
// ChooseActiveList uses it to tell names from these two, so both places must change together.
constexpr int ChooserExtraRows = 2;

// The image of the chooser's "cancel list change" row: an upward arrow in dark red on the window
// colour, made once.
int CancelChangeIcon()
{
    if (ListState.CancelChangeIcon >= 0 && runtime::IsImage(ListState.CancelChangeIcon))
        return ListState.CancelChangeIcon;
    const int background = platform::SystemColour(platform::ColourWindow);
    const int image = runtime::CreateImage(runtime::FreeNumber, CancelIconSize, CancelIconSize, 24, background);
    // Nothing is remembered on failure, so the next opening of the chooser tries again. The row is
    // then added with -1 for its image.
    if (image <= 0)
        return -1;
    if (runtime::StartDrawing(runtime::ImageOutput(image))) {
        runtime::DrawingMode(runtime::DrawingModeTransparent);
        runtime::DrawingFont(FontMarlett12);
        // In the Marlett font the character 5 is drawn as an upward arrow, so this text depends on
        // the font set just above.
        runtime::DrawText(0, 0, "5", CancelGlyphColour, background);
        runtime::StopDrawing();
    }
    ListState.CancelChangeIcon = image;
    return image;
}

// Shows (1) or hides (0) the Listed toggles, the disabled text buttons taking their place.
void SetListedTogglesShown(int shown)
{
    runtime::HideControl(ControlDataSetListed, shown ? 0 : 1);
    runtime::HideControl(ControlPageSetListed, shown ? 0 : 1);
    runtime::HideControl(ControlDataListedText, shown ? 1 : 0);
    runtime::HideControl(ControlPageListedText, shown ? 1 : 0);
}

// The menu events of the pop-up menu of one list view; -1 for an item the menu does not have.
struct PopupItems {
    // CreateListPopupMenus fills these by position, so a changed order here would silently give
    // menu items the wrong events.
    int menu, show, detail, edit, duplicate, remove, copyName;
};

// Builds the pop-up menu of one list view anew: show plant, the detail record (panel) or the
// entry edit (grid), duplicate (only while duplicates are allowed), remove, the duplicates switch
// and copy name, with separators between the groups. A menu that cannot be made stays absent.
void BuildListPopupMenu(const PopupItems& items)
{
    // The menu number is used again for the new menu, so the old one is freed first. This lets
    // ToggleAllowListDuplicates rebuild the menus at any time.
    if (runtime::IsMenu(items.menu))
        runtime::FreeMenu(items.menu);
    if (!runtime::CreatePopupMenu(items.menu))
        return;
    runtime::AddMenuItem(items.menu, items.show, LookupText("Menu", "ShowPlant") + "...");
    if (items.detail >= 0)
        runtime::AddMenuItem(items.menu, items.detail, LookupText("Menu", "ListDetailRec"));
    runtime::AddMenuSeparator(items.menu);
    if (items.edit >= 0)
        runtime::AddMenuItem(items.menu, items.edit, LookupText("Menu", "EditListRecord"));
    if (ConfigSettings.AllowListDups)
        runtime::AddMenuItem(items.menu, items.duplicate, LookupText("Menu", "ListDuplicate"));
    runtime::AddMenuItem(items.menu, items.remove, LookupText("Menu", "ListDelete"));
    runtime::AddMenuSeparator(items.menu);
    runtime::AddMenuItem(items.menu, MenuAllowDup, LookupText("Menu", "AllowDup"), runtime::MenuItemCheckable);
    runtime::CheckMenuItem(items.menu, MenuAllowDup, ConfigSettings.AllowListDups ? 1 : 0);
    runtime::AddMenuSeparator(items.menu);
    runtime::AddMenuItem(items.menu, items.copyName, LookupText("Menu", "CopyName"));
}


// The key of the panel row that `statement` (ListPanelRowsStatement or ListPanelEntryStatement)
// stands on.
ListPanelRowKey PanelRowKey(int statement)
{
    ListPanelRowKey key;
    key.counter = StatementColumnInteger(statement, 0);
    // A null plant column means that the entry's name has no plant record. Such an entry gets a
    // grey row and stays out of the Listed set.
    key.listed = !IsStatementColumnNull(statement, 2);
    key.sortClass = SortClassOfType(StatementColumnText(statement, 4));
    // The sort name is read for class 2 alone; for other classes it stays empty in the key.
    if (key.sortClass == 2)
        key.sortName = StatementColumnText(statement, 3);
    key.planRefNull = StatementColumnInteger(statement, 5) != 0;
    return key;
}

// Shows the row of `name` for the entry `key` (greyed when the plant is missing) at `position` of
// the panel's list (-1: at the end). Returns the row.
int ShowPanelRow(const std::string& name, const ListPanelRowKey& key, int position)
{
    const int row = runtime::AddControlItem(ControlListPlants, position, name);
    // The Counter is the row's identity. Names can repeat within a list when duplicates are
    // allowed, so FindListRowOfEntry and ListedPositionOfRow search by this number.
    runtime::SetControlItemData(ControlListPlants, row, key.counter);
    if (!key.listed)
        runtime::SetControlItemColour(ControlListPlants, row, runtime::ColourFront, OrphanTextColour);
    return row;
}

// The Counter of the entry at the Listed position, or -1 when the position holds none.
std::int64_t ShownListedEntry()
{
    const std::int64_t position = RecordSetPositions[RecordSetListed];
    // The position is -1 for an empty set and may lie past the end, so both bounds are checked
    // before indexing.
    if (position >= 0 && position < static_cast<std::int64_t>(ListState.ListedCounters.size()))
        return ListState.ListedCounters[static_cast<size_t>(position)];
    return -1;
}

// Settles the Listed set after its ids and counters were made for the panel's `rows` rows: its
// count, its position (kept on `shownEntry`, the entry of `oldPosition`, while it is listed), the
// count text and the Listed toggles.
void SettleListedSet(std::int64_t oldPosition, std::int64_t shownEntry, int rows)
{
    const std::int64_t count = static_cast<std::int64_t>(ListState.ListedCounters.size());
    RecordSetCounts[RecordSetListed] = count;
    if (count == 0) {
        // An empty set keeps a single id 0 while its counters stay empty. ShowAddedEntry has to
        // clear that 0 before it inserts the first real plant, or the two would no longer run in
        // parallel.
        ListedRecordIds.assign(1, 0);
        RecordSetPositions[RecordSetListed] = -1;
    } else {
        // The entry is followed rather than the index. If position 2 showed Counter 17 and a new
        // entry was placed above it, 17 is found at index 3 and the position becomes 3.
        const auto found = std::find(ListState.ListedCounters.begin(), ListState.ListedCounters.end(), shownEntry);
        if (found != ListState.ListedCounters.end())
            RecordSetPositions[RecordSetListed] = found - ListState.ListedCounters.begin();
        else
            RecordSetPositions[RecordSetListed] = std::clamp<std::int64_t>(oldPosition, 0, count - 1);
    }
    // This counts all panel rows, grey ones included, and can be higher than RecordSetCounts,
    // which counts entries with a plant.
    runtime::SetControlText(ControlListCount, LookupText("List", "ListedPlants") + ": " + std::to_string(rows));
    if (ListState.ListPanelShown)
        ShowListedToggles();
}

// The panel's list shows its rows as a refill leaves them: no row selected, scrolled to its top.
void ShowPanelListFromItsTop()
{
    // Inserted rows leave the selection and scrolling as they were, unlike a refill. Resetting
    // both makes the two ways of updating look the same to the user.
    runtime::SetControlState(ControlListPlants, -1);
    runtime::SetControlAttribute(ControlListPlants, runtime::AttributeScrollX, 0);
    runtime::SetControlAttribute(ControlListPlants, runtime::AttributeScrollY, 0);
}

// Shows the row of the added entry `entry` (Counter) at its place in the panel's list, with its
// plant at its place in the Listed set. Returns 1, or 0 when it cannot be placed by its sort name
// alone (a plan reference, a SortName that is no text, two plants of its name, another list, a
// failed query): the panel must then be refilled.
int ShowAddedEntry(std::int64_t entry)
{
    const int query = ListPanelEntryStatement();
    if (query < 0 || !BindStatementInteger(query, 0, entry) || StepStatement(query) != 1) {
        ResetStatement(query);
        return 0;
    }
    // Everything needed is read from the row now, because the second step below moves the
    // statement on and the reset ends it.
    const ListPanelRowKey key = PanelRowKey(query);
    const std::int64_t plant = StatementColumnInteger(query, 2);
    const std::string name = StatementColumnText(query, 1);
    const int placeable = key.planRefNull && (key.sortClass == 0 || key.sortClass == 2) &&
                          StatementColumnText(query, 6) == SessionState.CurrentListName;
    // A second row means that two plants carry the name, and one insertion cannot show both. The
    // step must report 0, the end of the rows; an error also counts as not single.
    const int single = StepStatement(query) == 0;
    ResetStatement(query);
    if (!placeable || !single)
        return 0;
    const std::size_t place = ListPanelRowPlace(key);
    ShowPanelRow(name, key, static_cast<int>(place));
    if (key.listed) {
        // Grey rows have no place in the Listed set, so the panel place has to be converted. At
        // place 5 with one grey row above it, the plant goes to Listed index 4.
        const auto listedPlace = static_cast<std::ptrdiff_t>(ListedRowsBefore(place));
        if (ListState.ListedCounters.empty())
            ListedRecordIds.clear();
        ListedRecordIds.insert(ListedRecordIds.begin() + listedPlace, plant);
        ListState.ListedCounters.insert(ListState.ListedCounters.begin() + listedPlace, key.counter);
    }
    // The kept keys must gain the same row at the same place as the control. Later placements are
    // worked out from them, and UpdateKeptListPanel checks them against the number of rows shown.
    KeepListPanelRow(place, key);
    return 1;
}

}  // namespace

void LeaveListedSet()
{
    // Callers do this before the Listed set is changed or emptied, so that browsing does not
    // continue in a set that is being replaced.
    if (PlantViewState.CurrentRecordSet == RecordSetListed)
        SwitchRecordSet(ControlDataSetAll);
}

int IsListPanelShown()
{
    return ListState.ListPanelShown ? 1 : 0;
}

void ShowListedToggles()
{
    SetListedTogglesShown(RecordSetCounts[RecordSetListed] > 0 ? 1 : 0);
}

void ShowListPanel()
{
    // The maintenance panel and the list panel share the side area, so the former is asked to
    // close first. It may still be there afterwards, which is why its presence is tested again
    // before the list panel is unhidden.
    if (runtime::IsControl(ControlMaintPanel))
        RunPanelCloseOperation(ControlMaintPanelClose);
    if (SessionState.CurrentListName.empty()) {
        runtime::MessageRequester(LookupText("List", "PlantList"), LookupText("Msg", "NoActiveList"),
                                  runtime::MessageButtonsOk | runtime::MessageIconInformation);
        OpenManageListsWindow(CountTableRows(DbMain, "Plant_List_Name", "") < 1 ? 1 : 0);
        return;
    }
    LeaveListedSet();
    if (!ListState.PendingListPlant.empty()) {
        // The waiting plant is added before the rows are brought up to date below, so it appears
        // in this showing. Clearing the name afterwards prevents the next showing from adding it
        // again.
        AddPlantToCurrentList(ListState.PendingListPlant);
        ListState.PendingListPlant.clear();
    }
    runtime::SetControlText(ControlListName, SessionState.CurrentListName);
    // Set before the rows are updated, because SettleListedSet refreshes the Listed toggles only
    // while this flag is on.
    ListState.ListPanelShown = 1;
    if (!runtime::IsControl(ControlMaintPanel))
        runtime::HideControl(ControlListPanel, 0);
    // A result of 0 means that the kept rows cannot be used, and the whole list is read from the
    // database instead.
    if (!UpdateKeptListPanel())
        FillListPanel();
    if (IsListDetailOpen())
        FillListDetail();
    runtime::DisableMenuItem(MenuMain, MenuExportList, 0);
    ShowListedToggles();
}

void FillListPanel()
{
    const std::int64_t oldPosition = RecordSetPositions[RecordSetListed];
    // Both values are taken before the lists are cleared, since afterwards the Counter of the
    // entry shown could not be looked up.
    const std::int64_t shownEntry = ShownListedEntry();

    runtime::ClearControlItems(ControlListPlants);
    ListedRecordIds.clear();
    ListState.ListedCounters.clear();
    int rows = 0;
    const DatabaseChangeStamp stamp = BeginListPanelRows();
    const int query = ListPanelRowsStatement();
    // Stays -1 when the statement is missing or the name cannot be bound. The loop leaves 0 only
    // after the last row, so EndListPanelRows is told of a complete reading in that case alone.
    int step = -1;
    if (query >= 0 && BindStatementText(query, 0, SessionState.CurrentListName)) {
        while ((step = StepStatement(query)) == 1) {
            const ListPanelRowKey key = PanelRowKey(query);
            const std::string name = StatementColumnText(query, 1);
            ShowPanelRow(name, key, -1);
            if (key.listed) {
                // The id and the Counter are appended together, which keeps the two vectors
                // parallel. A grey entry adds to neither, though it still counts in rows.
                ListedRecordIds.push_back(StatementColumnInteger(query, 2));
                ListState.ListedCounters.push_back(key.counter);
            }
            RememberListPanelRow(key, name);
            ++rows;
        }
        ResetStatement(query);
    }
    EndListPanelRows(step == 0, stamp);
    SettleListedSet(oldPosition, shownEntry, rows);
}

int UpdateKeptListPanel()
{
    // The kept keys are usable only if they still match the control; the row count is passed in
    // for that comparison.
    if (!AreListPanelRowsKept(runtime::CountControlItems(ControlListPlants)))
        return 0;
    const std::int64_t oldPosition = RecordSetPositions[RecordSetListed];
    const std::int64_t shownEntry = ShownListedEntry();
    // A copy is taken so that the waiting list can be emptied at once. Whether the entries are
    // placed here or read by a refill, they are no longer waiting.
    const std::vector<std::int64_t> added = ListState.UnshownEntries;
    ListState.UnshownEntries.clear();
    for (const std::int64_t entry : added) {
        if (!ShowAddedEntry(entry)) {
            // Some entries may already have been inserted when one fails. Forgetting the kept rows
            // and returning 0 makes ShowListPanel refill the panel, which clears the partial
            // result.
            ForgetActiveListRows();
            return 0;
        }
    }
    ShowPanelListFromItsTop();
    SettleListedSet(oldPosition, shownEntry, runtime::CountControlItems(ControlListPlants));
    return 1;
}

// Pure arithmetic with no access to controls. The buttons are placed up from the bottom edge, and
// room is the height taken by extra button rows, which lifts the manage button and the count and
// shortens the list. With a width of 180 and a height of 400, three rows give room 40: detail at
// 378, new at 358, manage at 338, count at 322 and a list 286 high.
ListPanelLayout PlanListPanelLayout(int width, int height, int stripWidth)
{
    ListPanelLayout p;
    p.x = stripWidth;
    p.width = width - stripWidth;
    p.height = height;
    const int W = p.width;
    const int H = height;
    int room = 0;
    // The limits are the widths at which buttons stop overlapping. At 194 the detail button starts
    // at 96, where the new button ends. At 292 all three fit in one row, with new running from 98
    // to 194 and detail starting at 194.
    if (W < ButtonWidth + ButtonWidth + 2) {
        p.buttonRows = 3;
        room = 2 * ButtonHeight;
        p.newX = 0;
        p.newY = H - 42;
        p.detailX = 0;
    } else if (W < 3 * ButtonWidth + 4) {
        p.buttonRows = 2;
        room = ButtonHeight;
        p.newX = 0;
        p.newY = H - 22;
        p.detailX = W - 98;
    } else {
        p.buttonRows = 1;
        p.newX = 98;
        p.newY = H - 22;
        p.detailX = W - 98;
    }
    p.detailY = H - 22;
    p.manageY = H - room - 22;
    p.countY = H - room - 38;
    p.listWidth = W - 5;
    p.listHeight = H - room - 74;
    p.titleWidth = W - 34;
    p.closeX = W - 16;
    return p;
}

void LayoutListPanel()
{
    if (!runtime::IsControl(ControlListPanel))
        return;
    const int view = static_cast<int>(SessionState.CurrentView);
    // The strip narrows the panel only on a small screen in these three views. Otherwise the width
    // stays 0 and the panel starts at the left edge.
    int strip = 0;
    if (ConfigSettings.SmallScreen && (view == ViewPlantPage || view == ViewDataView || view == ViewReferences))
        strip = runtime::ControlWidth(ControlThumbnailStrip);
    const ListPanelLayout p = PlanListPanelLayout(runtime::ControlWidth(ControlSidePanel),
                                                  runtime::ControlHeight(ControlSidePanel), strip);
    constexpr int U = runtime::Unchanged;
    // Hidden while its parts are moved, so that half-finished positions are not shown. The last
    // step unhides it under the same conditions as ShowListPanel.
    runtime::HideControl(ControlListPanel, 1);
    runtime::ResizeControl(ControlListPanel, p.x, U, p.width, p.height);
    runtime::ResizeControl(ControlListChooseTitle, U, U, p.titleWidth, U);
    runtime::ResizeControl(ControlListName, U, U, p.titleWidth, U);
    runtime::ResizeControl(ControlListPanelClose, p.closeX, U, U, U);
    for (int list : {ControlListPlants, ControlListChooser}) {
        runtime::ResizeControl(list, U, U, p.listWidth, p.listHeight);
        runtime::SetControlColumnWidth(list, 0, p.listWidth - 25);
    }
    runtime::ResizeControl(ControlListCount, U, p.countY, U, U);
    runtime::ResizeControl(ControlListManage, U, p.manageY, U, U);
    runtime::ResizeControl(ControlListNew, p.newX, p.newY, U, U);
    runtime::ResizeControl(ControlListDetail, p.detailX, p.detailY, U, U);
    if (ListState.ListPanelShown && !runtime::IsControl(ControlMaintPanel))
        runtime::HideControl(ControlListPanel, 0);
}

void CloseListPanel()
{
    ListState.ListPanelShown = 0;
    // Closing the chooser also brings back the name, rows and count that it had hidden, and
    // removes the Escape shortcut, so the panel is in its normal state when next shown.
    HideListChooser();
    runtime::HideControl(ControlListPanel, 1);
    runtime::DisableMenuItem(MenuMain, MenuExportList, 1);
    LeaveListedSet();
    // Called directly instead of through ShowListedToggles, which would show the toggles again
    // whenever the list still has plants.
    SetListedTogglesShown(0);
}

void ShowListChooser()
{
    // A second call while the chooser is visible closes it, so the same control opens and closes
    // it.
    if (runtime::IsControl(ControlListChooser) && !runtime::IsControlHidden(ControlListChooser)) {
        HideListChooser();
        return;
    }
    runtime::ClearControlItems(ControlListChooser);
    if (RunDatabaseQuery(DbMain, "SELECT List_Name FROM Plant_List_Name ORDER BY List_Name")) {
        while (NextDatabaseRow(DbMain))
            runtime::AddControlItem(ControlListChooser, -1, DatabaseColumnText(DbMain, 0));
        FinishDatabaseQuery(DbMain);
    }
    const int lists = runtime::CountControlItems(ControlListChooser);
    // With fewer than two lists there is nothing to change to. The test comes before anything is
    // hidden, so the panel stays as it was.
    if (lists < 2) {
        runtime::ClearControlItems(ControlListChooser);
        return;
    }
    for (int control : {ControlListName, ControlListPlants, ControlListCount})
        runtime::HideControl(control, 1);
    runtime::AddControlItem(ControlListChooser, -1, "");
    const int cancel = runtime::AddControlItem(ControlListChooser, -1, LookupText("List", "CancelChange"),
                                               CancelChangeIcon());
    runtime::SetControlItemColour(ControlListChooser, cancel, runtime::ColourFront, CancelRowColour);
    // The search stops at the real lists. Otherwise an empty active name would match the blank row
    // added above.
    for (int row = 0; row < lists; ++row) {
        if (runtime::GetControlItemText(ControlListChooser, row) == SessionState.CurrentListName) {
            runtime::SetControlState(ControlListChooser, row);
            break;
        }
    }
    // The shortcut belongs to the main window, so it is set just for the time the chooser is open;
    // HideListChooser takes it away.
    runtime::AddKeyboardShortcut(WindowMain, runtime::KeyEscape, MenuListChooserEscape);
    runtime::HideControl(ControlListChooseTitle, 0);
    runtime::HideControl(ControlListChooser, 0);
    runtime::SetControlFocus(ControlListChooser);
}

void HideListChooser()
{
    if (!runtime::IsControl(ControlListChooser))
        return;
    runtime::RemoveKeyboardShortcut(WindowMain, runtime::KeyEscape);
    runtime::HideControl(ControlListChooseTitle, 1);
    runtime::HideControl(ControlListChooser, 1);
    for (int control : {ControlListName, ControlListPlants, ControlListCount})
        runtime::HideControl(control, 0);
    runtime::ClearControlItems(ControlListChooser);
}

void ChooseActiveList()
{
    const int row = runtime::GetControlState(ControlListChooser);
    const int rows = runtime::CountControlItems(ControlListChooser);
    const std::string name = row >= 0 ? runtime::GetControlItemText(ControlListChooser, row) : "";
    // The row, the row count and the name were read above because this call clears the chooser's
    // items.
    HideListChooser();
    // With three lists there are 5 rows, so the last valid row is 5 - 2 - 1 = 2; row 3 is blank
    // and row 4 cancels. Choosing the active list again also just closes the chooser.
    if (row < 0 || row > rows - ChooserExtraRows - 1 || name == SessionState.CurrentListName)
        return;
    SessionState.CurrentListName = name;
    ShowListPanel();
}

void ShowListPanelPopupMenu()
{
    // These four commands act on the selected row, so without a selection they are greyed. The
    // state is worked out anew at each opening.
    const int disable = runtime::GetControlState(ControlListPlants) < 0 ? 1 : 0;
    for (int item : {MenuListCopyName, MenuListDelete, MenuListDuplicate, MenuListShowPlant})
        runtime::DisableMenuItem(MenuListPanelPopup, item, disable);
    runtime::ShowPopupMenu(MenuListPanelPopup, WindowMain);
}

void ShowListDetailPopupMenu()
{
    runtime::ShowPopupMenu(MenuListDetailPopup, WindowMain);
}

void CreateListPopupMenus()
{
    // The order is menu, show, detail, edit, duplicate, remove, copy name. The -1 leaves the entry
    // edit out of the panel's menu, as it leaves the detail record out of the other one.
    BuildListPopupMenu({MenuListPanelPopup, MenuListShowPlant, MenuListDetailRec, -1, MenuListDuplicate,
                        MenuListDelete, MenuListCopyName});
    BuildListPopupMenu({MenuListDetailPopup, MenuDetailShowPlant, -1, MenuEditListRecord, MenuDetailDuplicate,
                        MenuDetailDelete, MenuDetailCopyName});
}

void ToggleAllowListDuplicates()
{
    ConfigSettings.AllowListDups = ConfigSettings.AllowListDups ? 0 : 1;
    PreferencesFile file;
    if (OpenSettingsFile(file)) {
        WriteSetting(file, SettingAllowListDups, ConfigSettings.AllowListDups);
        ClosePreferences(file);
    }
    // Rebuilding is needed beyond the check mark, because the duplicate command exists in the
    // menus only while duplicates are allowed. It happens even if the settings file did not open,
    // as the new setting already applies to this session.
    CreateListPopupMenus();
}

void SelectListedEntry(std::int64_t position)
{
    if (position < 0 || position >= static_cast<std::int64_t>(ListState.ListedCounters.size()))
        return;
    // The position is turned into a Counter because the row number may differ: each grey row above
    // the entry moves it one row further down.
    const std::int64_t counter = ListState.ListedCounters[static_cast<size_t>(position)];
    for (int list : {ControlListPlants, ControlListDetailList}) {
        if (list == ControlListDetailList && !IsListDetailOpen())
            continue;
        const int row = FindListRowOfEntry(list, counter);
        if (row >= 0)
            runtime::SetControlState(list, row);
    }
}

// Goes through the rows from the top and compares the stored Counters, so the time grows with the
// length of the list. A control that does not exist gives -1, just like an entry without a row.
int FindListRowOfEntry(int list, std::int64_t counter)
{
    if (!runtime::IsControl(list))
        return -1;
    const int rows = runtime::CountControlItems(list);
    for (int row = 0; row < rows; ++row)
        if (runtime::GetControlItemData(list, row) == counter)
            return row;
    return -1;
}

std::int64_t ListedPositionOfRow(int list, int row)
{
    if (row < 0 || !runtime::IsControl(list) || row >= runtime::CountControlItems(list))
        return -1;
    const std::int64_t counter = runtime::GetControlItemData(list, row);
    const auto found = std::find(ListState.ListedCounters.begin(), ListState.ListedCounters.end(), counter);
    // A grey row ends here: its Counter is not in the Listed set because its plant is missing, so
    // the caller gets -1 rather than a neighbouring entry's position.
    if (found == ListState.ListedCounters.end())
        return -1;
    return found - ListState.ListedCounters.begin();
}

void DropActiveList()
{
    SessionState.CurrentListName.clear();
    // The Listed set is left while its ids are still in place; they are emptied further down.
    LeaveListedSet();
    CloseListDetailTab();
    // The same empty form that SettleListedSet leaves: one id 0, no counters, count 0 and position
    // -1.
    ListedRecordIds.assign(1, 0);
    ListState.ListedCounters.clear();
    RecordSetCounts[RecordSetListed] = 0;
    RecordSetPositions[RecordSetListed] = -1;
    CloseListPanel();
}
