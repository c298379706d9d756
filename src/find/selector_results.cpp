// The selector results panel (see selector_results.h).
#include "find/selector_results.h"

#include <algorithm>
#include <string>

#include "find/find_state.h"
#include "find/plant_jumps.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "lists/list_adding.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/view_switching.h"
#include "platform/system_colours.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_history.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/clipboard.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"
#include "tabbar/tabbar_records.h"

namespace {

// Builds, fills, shows and frees the panel that lists a selector run's matches, and ties its rows
// to the Selected record set. The index of the selected row is used directly as a position in that
// set, so list and set must keep the same order. The pane is created either under a tab of its own
// (small screen) or inside the bottom panel, and both ways of removing it share one helper and
// empty the set. If the edit lock is held when the panel closes, a flag in FindState carries the
// change to all records until SettleSelectedSetAfterEdit finds the lock released.
constexpr int TitleHeight = 15;
constexpr int CloseIconSize = 14;
constexpr int SmallScreenPaneTop = 27;
// Taken off MainSplitH1 to get the pane's height: a split at 429 gives a pane 400 pixels high.
constexpr int SmallScreenPaneShorter = 29;
constexpr int ResultColumns = 3;

// The panel's background: the inactive caption's gradient colour.
int PaneColour()
{
    return platform::SystemColour(platform::ColourGradientInactiveCaption);
}

// The close icon at rest: the normal half of the close-icons image on the panel colour.
void DrawResultsCloseIcon()
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(ControlResultsClose)))
        return;
    // The panel colour goes down first because the icon is alpha blended; its transparent pixels
    // would otherwise show whatever the canvas held before.
    runtime::Box(0, 0, CloseIconSize, CloseIconSize, PaneColour());
    runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
    // Drawn at x = -14, the image loses its first 14 pixel columns off the left edge, so the
    // canvas shows the part that starts at column 14.
    runtime::DrawAlphaImage(ImageCloseIcons, -CloseIconSize, 0);
    runtime::StopDrawing();
}

// The column widths of the results list from the settings (280 each by default).
void ReadColumnWidths(int (&widths)[ResultColumns])
{
    // The fallbacks go in first, so the caller gets usable widths even when the settings file
    // cannot be opened.
    for (int i = 0; i < ResultColumns; ++i)
        widths[i] = static_cast<int>(SettingMainSR[i].fallback);
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return;
    for (int i = 0; i < ResultColumns; ++i)
        widths[i] = static_cast<int>(ReadSetting(file, SettingMainSR[i]));
    ClosePreferences(file);
}

// Writes the column widths of the results list to the settings.
void WriteColumnWidths()
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return;
    // Setting i belongs to column i, the pairing used when the list is created. The widths come
    // from the live control, so this must run before the panel is freed.
    for (int i = 0; i < ResultColumns; ++i)
        WriteSetting(file, SettingMainSR[i], runtime::GetControlColumnWidth(ControlResultsList, i));
    ClosePreferences(file);
}

// The Selected set emptied: one element 0, count 0, no position.
void EmptySelectedSet()
{
    // The vector keeps one element although the set is empty, so RecordSetCounts, not the vector's
    // size, tells how many records the set has.
    SelectedRecordIds.assign(1, 0);
    RecordSetCounts[RecordSetSelected] = 0;
    RecordSetPositions[RecordSetSelected] = -1;
}

// Browsing leaves the Selected set for all records when it is browsed; under the edit lock
// once the lock is released.
void LeaveSelectedSet()
{
    if (PlantViewState.CurrentRecordSet != RecordSetSelected)
        return;
    // Under the lock the record being edited must stay current, so only the wish to leave is noted
    // here.
    if (IsEditLockHeld()) {
        FindState.LeaveSelectedWhenUnlocked = 1;
        return;
    }
    SwitchRecordSet(ControlDataSetAll);
}

// Frees the panel. In small-screen mode its tab goes too, and the select plants view becomes
// current (`selectSelectView` 1) or, when the results tab was current, the DefaultTab view.
void FreeResultsPanel(int selectSelectView)
{
    runtime::HideControl(ControlResultsPane, 1);
    if (SessionState.ResultsTab >= 0) {
        // Read before the tab is closed, so that it tells which view the user was on.
        const int wasCurrent = SessionState.CurrentView == ViewSelectorResults;
        CloseViewTab(ViewSelectorResults);
        SessionState.ResultsTab = -1;
        // With selectSelectView 1 the select plants tab is always chosen. With 0 the DefaultTab
        // view is chosen only if the results tab was current; a user on another tab stays there.
        if (selectSelectView || wasCurrent) {
            SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[selectSelectView ? ViewSelectPlants : ConfigSettings.DefaultTab]);
            ApplyMainTab();
        }
    }
    runtime::ClearControlItems(ControlResultsList);
    runtime::FreeControl(ControlResultsPane);
    // From here on ResultNameForList returns an empty name.
    SessionState.ResultsPanelShown = 0;
}

// The index of the selected row of the results list, or -1 when none is selected.
int SelectedResultRow()
{
    // A missing list counts as no selection, so callers can ask for the row without checking that
    // the panel exists.
    if (!runtime::IsControl(ControlResultsList))
        return -1;
    return runtime::GetControlState(ControlResultsList);
}

}  // namespace

void CreateSelectorResultsPanel()
{
    // A second call leaves an existing panel and its rows as they are.
    if (runtime::IsControl(ControlResultsPane))
        return;
    const MainWindowLayoutRecord& l = MainWindowLayout;
    // Remembered and put back at the end, so that creating the panel does not change where the
    // caller's next controls go.
    const runtime::ControlList list = runtime::GetControlList();
    int w = 0;
    int h = 0;
    if (ConfigSettings.SmallScreen) {
        const std::string text = " " + LookupText("PM", "TabResult") + "  ";
        const std::int64_t index = AddTabBarItem(ControlMainTabBar, TabBarPosNone, text, ImageTabSelect, ViewSelectorResults);
        SessionState.ResultsTab = index;
        // Registered under its view number, so that the tab can be made current below through
        // ViewTabs.
        ViewTabs[ViewSelectorResults] = GetTabBarItem(ControlMainTabBar, index);
        w = static_cast<int>(l.MainSplitV);
        h = std::max(TitleHeight, static_cast<int>(l.MainSplitH1) - SmallScreenPaneShorter);
        runtime::OpenControlList(ControlWorkArea);
        runtime::CreateContainer(ControlResultsPane, 0, SmallScreenPaneTop, w, h);
    } else {
        w = runtime::ControlWidth(ControlBottomPanel);
        // The height is never less than the title's, which keeps the list's height, h - 15, from
        // going negative: a bottom panel 10 high gives h = 15 and a list of height 0.
        h = std::max(TitleHeight, runtime::ControlHeight(ControlBottomPanel));
        runtime::OpenControlList(ControlBottomPanel);
        runtime::CreateContainer(ControlResultsPane, 0, 0, w, h);
    }
    runtime::SetControlColour(ControlResultsPane, runtime::ColourBack, PaneColour());
    int widths[ResultColumns];
    ReadColumnWidths(widths);
    runtime::CreateText(ControlResultsTitle, 0, 0, w - TitleHeight, TitleHeight, LookupText("PM", "SelectorResults"));
    runtime::SetControlColour(ControlResultsTitle, runtime::ColourBack, PaneColour());
    // Leaves 2 pixels free at the right edge: in a pane 600 wide the icon covers 584 to 597.
    runtime::CreateCanvas(ControlResultsClose, w - 16, 0, CloseIconSize, CloseIconSize);
    DrawResultsCloseIcon();
    runtime::CreateMultiColumnList(ControlResultsList, 0, TitleHeight, w, h - TitleHeight, LookupText("PM", "Name"),
                                   widths[0],
                                   runtime::ListFullRowSelect | runtime::ListAlwaysShowSelection | runtime::ListRowView);
    runtime::AddControlColumn(ControlResultsList, -1, LookupText("PM", "CommonName"), widths[1]);
    runtime::AddControlColumn(ControlResultsList, -1, LookupText("PM", "Synonyms"), widths[2]);
    runtime::SetControlColour(ControlResultsList, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    runtime::CloseControlList();
    runtime::SetControlList(list);
    if (ConfigSettings.SmallScreen) {
        // The tab is made current only now, when the pane and its controls exist for ApplyMainTab
        // to work with.
        SetControlZOrder(ControlResultsPane, -1);
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[ViewSelectorResults]);
        ApplyMainTab();
    }
}

void FillSelectorResults(runtime::ListRowTexts&& rows)
{
    // Counted before the rows are moved into the list, since afterwards they can no longer be
    // relied on.
    const std::size_t count = rows.rows.size();
    runtime::SetControlItemRows(ControlResultsList, std::move(rows));
    runtime::SetControlText(ControlResultsTitle, LookupText("PM", "SelectorResults") + " - " +
                                                     std::to_string(count) + " " + LookupText("PM", "RecordsFound"));
}

int EmptySelectorResultsForRun()
{
    if (!runtime::IsControl(ControlResultsList))
        return 0;
    runtime::ClearControlItems(ControlResultsList);
    runtime::SetControlText(ControlResultsTitle, LookupText("PM", "SelectorResults"));
    return 1;
}

void ShowSelectorResultsPanel()
{
    if (!runtime::IsControl(ControlResultsPane))
        return;
    const std::int64_t view = SessionState.CurrentView;
    // In small-screen mode only the panel's own view shows it. Otherwise the select plants view
    // always does, the plant page and data view do so only while no references pane exists, and in
    // other views it stays hidden.
    int shown = 0;
    if (ConfigSettings.SmallScreen)
        shown = view == ViewSelectorResults;
    else if (view == ViewSelectPlants)
        shown = 1;
    else if (view == ViewPlantPage || view == ViewDataView)
        shown = runtime::IsControl(ControlReferencesPane) ? 0 : 1;
    runtime::HideControl(ControlResultsPane, shown ? 0 : 1);
}

void CloseSelectorResultsPanel()
{
    if (!runtime::IsControl(ControlResultsPane))
        return;
    // The order matters: the widths are read while the list still exists, and browsing is asked to
    // leave the Selected set before that set is emptied. The layout runs last, when the pane is
    // gone.
    WriteColumnWidths();
    LeaveSelectedSet();
    EmptySelectedSet();
    SetSelectedTogglesAvailable(0);
    FreeResultsPanel(1);
    LayoutMainWindow();
}

void DiscardSelectorResultsPanel()
{
    if (!runtime::IsControl(ControlResultsPane))
        return;
    FreeResultsPanel(0);
    EmptySelectedSet();
    // The current set is changed directly, without SwitchRecordSet and without regard to the edit
    // lock, unlike in CloseSelectorResultsPanel.
    if (PlantViewState.CurrentRecordSet == RecordSetSelected)
        PlantViewState.CurrentRecordSet = RecordSetAll;
    SetSelectedTogglesAvailable(0);
}

void CopySelectedResultName()
{
    if (SelectedResultRow() >= 0)
        runtime::SetClipboardText(SelectedResultName());
}

std::string SelectedResultName()
{
    const int row = SelectedResultRow();
    return row < 0 ? std::string() : runtime::GetControlItemText(ControlResultsList, row, 0);
}

std::string ResultNameForList()
{
    return SessionState.ResultsPanelShown ? SelectedResultName() : std::string();
}

void AddSelectedResultToActiveList()
{
    AddSelectedResultToList(SelectedResultName());
}

void AddAllResultsToActiveList()
{
    std::vector<std::string> names;
    const int rows = runtime::IsControl(ControlResultsList) ? runtime::CountControlItems(ControlResultsList) : 0;
    // The max keeps a negative count from turning into a huge unsigned size in reserve.
    names.reserve(static_cast<std::size_t>(std::max(0, rows)));
    for (int row = 0; row < rows; ++row)
        names.push_back(runtime::GetControlItemText(ControlResultsList, row, 0));
    AddAllResultsToList(names);
}

void ShowPlantOfResult()
{
    if (RefuseJumpUnderEditLock())
        return;
    const int row = SelectedResultRow();
    // The row must also lie inside the set: with a count of 3 only rows 0 to 2 pass, and an
    // emptied set refuses every row.
    if (row < 0 || row >= RecordSetCounts[RecordSetSelected])
        return;
    // Position and set are stored first because the record is then requested with StepCurrent, not
    // by its row number.
    RecordSetPositions[RecordSetSelected] = row;
    PlantViewState.CurrentRecordSet = RecordSetSelected;
    ShowPlantRecord(RecordSetSelected, StepCurrent);
    PushPlantHistory();
    SelectDefaultRecordView();
    SetSelectedTogglesAvailable(1);
    PressRecordSetToggles(RecordSetSelected);
}

void PressRecordSetToggles(int set)
{
    // Indexed by set number, so the pairs must stay in the order All, Selected, Listed. Each pair
    // holds the data view's toggle and the plant page's.
    const int toggles[][2] = {{ControlDataSetAll, ControlPageSetAll},
                              {ControlDataSetSelected, ControlPageSetSelected},
                              {ControlDataSetListed, ControlPageSetListed}};
    for (int s = RecordSetAll; s <= RecordSetListed; ++s)
        for (int control : toggles[s])
            runtime::SetControlState(control, s == set ? 1 : 0);
}

void ShowResultsPopupMenu()
{
    runtime::ShowPopupMenu(MenuResultsPopup, WindowMain);
}

void SettleSelectedSetAfterEdit()
{
    if (!FindState.LeaveSelectedWhenUnlocked || IsEditLockHeld())
        return;
    // Cleared even when no switch follows: the user may have gone to another set in the meantime,
    // and that choice is kept.
    FindState.LeaveSelectedWhenUnlocked = 0;
    if (PlantViewState.CurrentRecordSet == RecordSetSelected)
        SwitchRecordSet(ControlDataSetAll);
}

void SetSelectedTogglesAvailable(int available)
{
    // Toggle and text button are hidden in opposition, so one stands in for the other. Each
    // control is checked by itself because it may not exist yet.
    for (int toggle : {ControlDataSetSelected, ControlPageSetSelected})
        if (runtime::IsControl(toggle))
            runtime::HideControl(toggle, available ? 0 : 1);
    for (int text : {ControlDataSelectedText, ControlPageSelectedText})
        if (runtime::IsControl(text))
            runtime::HideControl(text, available ? 1 : 0);
}

void LayoutSelectorResultsPanel(int view)
{
    if (!runtime::IsControl(ControlResultsPane) || ConfigSettings.SmallScreen)
        return;
    // This step only hides the panel; ShowSelectorResultsPanel is what brings it back. A
    // references pane that exists but is hidden does not push the results away.
    if ((view == ViewPlantPage || view == ViewDataView) && runtime::IsControl(ControlReferencesPane) &&
        !runtime::IsControlHidden(ControlReferencesPane))
        runtime::HideControl(ControlResultsPane, 1);
}
