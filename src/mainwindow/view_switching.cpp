// Switching the main window's views and its size callback (see view_switching.h).
#include "mainwindow/view_switching.h"

#include <algorithm>
#include <cstdint>

#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/panel_toggles.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

namespace {

// Two paths run through this code, and both lead to LayoutMainWindow. A change of tab goes through
// ApplyMainTab, which swaps the page, asks PlanViewSwitch what to show and enable, and applies the
// answer. A change of window size goes through ResizeMainWindowContent, which stores the size,
// gets a frame from PlanContentFrame and places the controls. The two Plan functions touch no
// controls, but they do write splitter positions into the shared layout record, so a call has a
// lasting effect. SessionState.CurrentView links the paths: the first sets it and the second reads
// it.
constexpr int U = runtime::Unchanged;
constexpr int AreaEdge = 4;          // the sunken edge of the work area, both sides together
constexpr int ScrollBarThickness = 17;
constexpr int LogoRise = 82;         // the logo stands this far above the bottom of the panel
constexpr int VersionBelowLogo = 66;
constexpr int RoomUnderExitButton = 90;

// The page of each view.
const int kViewPages[ViewCount] = {ControlPlantPage,     ControlDataView,     ControlSelectView,
                                   ControlPictureMaint,  ControlListDetailPage, ControlReferencesPane,
                                   ControlResultsPane};

// Shows (1) or hides (0) `control` when it exists; -1 leaves it.
void ShowIfExists(int control, int shown)
{
    if (shown >= 0 && runtime::IsControl(control))
        runtime::HideControl(control, shown ? 0 : 1);
}

// 1 for the plant page and the data view.
bool IsRecordView(std::int64_t view)
{
    return view == ViewPlantPage || view == ViewDataView;
}

}  // namespace

// Starts on each axis with the larger of the needed size and the area inside the edge, then
// corrects for scroll bars. With an area of 800 x 600 and a need of 900 x 590 it starts at 900 x
// 596; 900 is more than 796, so the height becomes max(590, 579) = 590.
ContentAreaSize ComputeContentAreaSize(int width, int height, int view, int stripWidth)
{
    const MainWindowLayoutRecord& l = MainWindowLayout;
    const int side = ConfigSettings.SmallScreen ? stripWidth + SidePanelWidth : SidePanelWidth;
    const int extra =
        (view == ViewPlantPage || view == ViewDataView || view == ViewSelectPlants) ? static_cast<int>(l.ThumbStripHeight) + SplitterBarThickness : 0;
    const int neededWidth = static_cast<int>(l.MainSplitV) + side + SplitterBarThickness;
    const int neededHeight = static_cast<int>(l.MainSplitH1) + extra;
    ContentAreaSize inner{std::max(neededWidth, width - AreaEdge), std::max(neededHeight, height - AreaEdge)};
    if (inner.width > width - AreaEdge)
        inner.height = std::max(neededHeight, height - ScrollBarThickness - AreaEdge);
    // One pass is enough: when both axes overflow, each already has its needed size, which is more
    // than a scroll bar would leave, so neither correction changes the other.
    if (inner.height > height - AreaEdge)
        inner.width = std::max(neededWidth, width - ScrollBarThickness - AreaEdge);
    return inner;
}

ViewSwitchPlan PlanViewSwitch(int view, int referencesPaneExists, int resultsPaneExists, int workAreaHeight)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    const bool small = ConfigSettings.SmallScreen != 0;
    const int bottom = workAreaHeight - SplitterBarThickness;
    ViewSwitchPlan plan;
    switch (view) {
    case ViewPlantPage:
    case ViewDataView:
        plan.stripShown = 1;
        // In small-screen mode the bottom panes and both splitters stay as they are; only the
        // strip and the commands change.
        if (!small) {
            if (referencesPaneExists)
                plan.referencesShown = 1;
            // The references pane wins over the results pane: when both exist the results pane
            // gets 0, so the plan shows at most one of them.
            if (resultsPaneExists)
                plan.resultsShown = referencesPaneExists ? 0 : 1;
            l.MainSplitH1 = ViewSplitterPositions[view][1];
            l.MainSplitH2 = ViewSplitterPositions[view][2];
        }
        plan.copyRecordEnabled = 1;
        plan.recordCommandsDisabled = 0;
        break;
    case ViewSelectPlants:
        plan.stripShown = 0;
        if (!small) {
            if (resultsPaneExists)
                plan.resultsShown = 1;
            if (referencesPaneExists)
                plan.referencesShown = 0;
            l.MainSplitH1 = ViewSplitterPositions[ViewSelectPlants][1];
            // Both splitters take entry 1, so they coincide and leave no height between them.
            l.MainSplitH2 = ViewSplitterPositions[ViewSelectPlants][1];
        }
        plan.copyRecordEnabled = 0;
        plan.recordCommandsDisabled = 1;
        plan.returnShortcut = 1;
        break;
    case ViewPictureMaintenance:
    case ViewListDetail:
    case ViewSelectorResults:
        plan.stripShown = 0;
        if (!small) {
            // resultsShown stays -1 because on ViewSelectorResults that pane is the page itself,
            // which ApplyMainTab has shown before it asks for the plan.
            if (referencesPaneExists)
                plan.referencesShown = 0;
            l.MainSplitH1 = bottom;
            l.MainSplitH2 = bottom;
        }
        plan.copyRecordEnabled = 0;
        plan.recordCommandsDisabled = view == ViewPictureMaintenance ? 0 : 1;
        plan.historyDisabled = view == ViewPictureMaintenance ? 1 : 0;
        break;
    case ViewReferences:
        plan.stripShown = 1;
        if (!small) {
            if (resultsPaneExists)
                plan.resultsShown = 0;
            l.MainSplitH1 = bottom;
            l.MainSplitH2 = bottom;
        }
        // copyRecordEnabled stays -1, so the menu item keeps the state it had on the view before.
        plan.recordCommandsDisabled = 0;
        break;
    default:
        break;
    }
    return plan;
}

void ShowMainPanel(int view, int shown)
{
    if (view < 0 || view >= ViewCount)
        return;
    ShowIfExists(kViewPages[view], shown ? 1 : 0);
}

void ApplyMainTab()
{
    SessionStateRecord& s = SessionState;
    // Runs while CurrentView still names the view being left. The shortcut test and the hiding of
    // the old page below depend on that too, so all three must stay ahead of the assignment.
    NotifySubsystemsOfViewSwitch();
    if (s.CurrentView == ViewSelectPlants)
        runtime::RemoveKeyboardShortcut(WindowMain, runtime::KeyReturn);
    ShowMainPanel(static_cast<int>(s.CurrentView), 0);
    // Each tab carries its view number as item data, so the view is found correctly wherever an
    // optional tab happens to stand.
    s.CurrentView = GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent);
    const int view = static_cast<int>(s.CurrentView);
    ShowMainPanel(view, 1);

    const ViewSwitchPlan plan = PlanViewSwitch(view, runtime::IsControl(ControlReferencesPane),
                                               runtime::IsControl(ControlResultsPane),
                                               runtime::ControlHeight(ControlWorkArea));
    // The panes are set after both ShowMainPanel calls because a pane can also be a page. Going
    // from the references view to the plant page first hides the references pane as the old page,
    // then shows it again as the bottom pane.
    ShowIfExists(ControlThumbnailStrip, plan.stripShown);
    ShowIfExists(ControlReferencesPane, plan.referencesShown);
    ShowIfExists(ControlResultsPane, plan.resultsShown);
    if (plan.copyRecordEnabled >= 0)
        runtime::DisableMenuItem(MenuMain, MenuCopyRecord, plan.copyRecordEnabled ? 0 : 1);
    if (plan.recordCommandsDisabled >= 0)
        SetRecordCommandsDisabled(plan.recordCommandsDisabled);
    // Has to follow SetRecordCommandsDisabled: picture maintenance passes 0 there and still needs
    // both history commands to end up disabled.
    if (plan.historyDisabled) {
        DisableMainCommand(MenuHistoryBack, 1);
        DisableMainCommand(MenuHistoryForward, 1);
    }
    LayoutMainWindow();
    // The view's subsystem sets the focus once the layout has shown and placed the view, so that
    // no page hidden or shown on the way takes it away again.
    NotifySubsystemsOfViewShown(view);
    if (plan.returnShortcut)
        runtime::AddKeyboardShortcut(WindowMain, runtime::KeyReturn, MenuSelectorReturn);
}

void CloseViewTab(int view)
{
    SessionStateRecord& s = SessionState;
    // Position and count are read before the tab is removed, while the item can still be found.
    const std::int64_t p = ResolveTabBarIndex(ControlMainTabBar, ViewTabs[view]);
    if (p < CountTabBarItems(ControlMainTabBar) - 1) {
        // Closing position 4 turns a stored 6 into 5. A stored -1 (no tab) is not greater than p,
        // and the closing tab's own position equals p, so both are left alone.
        for (std::int64_t* tab : {&s.ResultsTab, &s.ReferencesTab, &s.PictureMaintenanceTab, &s.ListDetailTab})
            if (*tab > p)
                --*tab;
    }
    ShowMainPanel(view, 0);
    RemoveTabBarItem(ControlMainTabBar, ViewTabs[view]);
}

void RecordMainWindowSize(int maximised, int windowWidth, int windowHeight)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    if (maximised) {
        // Returns before the size is stored, so MainWinW and MainWinH keep the size from before
        // the window was maximised.
        l.WinMax = 1;
        return;
    }
    l.WinMax = 0;
    l.MainWinW = windowWidth;
    l.MainWinH = windowHeight;
}

ContentFramePlan PlanContentFrame(int windowHeight, int menuBarHeight, int panelWidth,
                                  int exitButtonY, int workAreaInnerHeight)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    ContentFramePlan plan;
    plan.contentHeight = windowHeight - menuBarHeight - static_cast<int>(l.ToolBarHeight) -
                         static_cast<int>(l.StatusBarHeight);
    const std::int64_t view = SessionState.CurrentView;
    // Storing the value in the view's entry as well keeps PlanViewSwitch from bringing back an
    // older MainSplitH2 on the next switch to this view. The index is in range because
    // IsRecordView has accepted the view.
    if (IsRecordView(view) && !SessionState.ReferencesPanelShown && !SessionState.ResultsPanelShown) {
        l.MainSplitH2 = workAreaInnerHeight - SplitterBarThickness;
        ViewSplitterPositions[view][2] = l.MainSplitH2;
    }
    const int panelHeight = plan.contentHeight;
    plan.edgeWidth = panelWidth == CollapsedButtonPanelWidth ? 5 : 3;
    plan.edgeHeight = panelHeight - 16;
    plan.logoY = panelHeight - LogoRise;
    plan.versionY = plan.logoY + VersionBelowLogo;
    // With a panel 600 high and the exit button at 480, 600 - 480 - 36 = 84 is below 90 and the
    // logo is hidden; at 474 the result is exactly 90 and it shows.
    plan.logoHidden =
        (panelWidth == CollapsedButtonPanelWidth || panelHeight - exitButtonY - 36 < RoomUnderExitButton) ? 1 : 0;
    return plan;
}

void ResizeMainWindowContent()
{
    if (!runtime::IsWindow(WindowMain))
        return;
    const int state = runtime::GetWindowState(WindowMain);
    if (state == runtime::WindowStateMinimized)
        return;
    const int windowWidth = runtime::WindowInnerWidth(WindowMain);
    const int windowHeight = runtime::WindowInnerHeight(WindowMain);
    RecordMainWindowSize(state == runtime::WindowStateMaximized, windowWidth, windowHeight);

    const int panelWidth = runtime::ControlWidth(ControlButtonPanel);
    const ContentFramePlan plan =
        PlanContentFrame(windowHeight, runtime::MenuBarHeight(WindowMain), panelWidth,
                         runtime::ControlY(ControlButtonExit),
                         runtime::GetControlAttribute(ControlWorkArea, runtime::AttributeInnerHeight));
    const int top = static_cast<int>(MainWindowLayout.ToolBarHeight);
    runtime::ResizeControl(ControlButtonPanel, U, top, U, plan.contentHeight);
    runtime::ResizeControl(ControlWorkArea, panelWidth, top, windowWidth - panelWidth, plan.contentHeight);

    runtime::ResizeControl(ControlPanelEdge, U, U, plan.edgeWidth, plan.edgeHeight);
    // The strip is filled after its resize, so the box covers the new size. StopDrawing belongs
    // only to a start that succeeded.
    if (runtime::StartDrawing(runtime::CanvasOutput(ControlPanelEdge))) {
        runtime::Box(0, 0, runtime::OutputWidth(), runtime::OutputHeight(),
                     static_cast<int>(SessionState.ColourBtnFace));
        runtime::StopDrawing();
    }
    runtime::ResizeControl(ControlPanelLogo, U, plan.logoY, U, U);
    runtime::ResizeControl(ControlVersionText, U, plan.versionY, U, U);
    runtime::HideControl(ControlPanelLogo, plan.logoHidden);
    runtime::HideControl(ControlVersionText, plan.logoHidden);
    // Comes last, when the work area has its new size and PlanContentFrame has updated
    // MainSplitH2.
    LayoutMainWindow();
}
