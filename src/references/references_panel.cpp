// The references panel and the indicators (see references_panel.h).
#include "references/references_panel.h"

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "lookup/lookup_services.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "plants/plants_numbers.h"
#include "platform/system_colours.h"
#include "platform/text_utf8.h"
#include "references/reference_rows.h"
#include "references/reference_targets.h"
#include "references/references_numbers.h"
#include "runtime/clipboard.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

#include <algorithm>

namespace {

// Builds, fills, sizes and tears down the list of the current plant's references, and sets the two
// marks that tell whether there are any. ShowReferencesPanel reads the stored column widths,
// creates the controls, fills the list and then lays things out; CloseReferencesPanel saves the
// widths while the list still exists and frees the controls. ConfigSettings.SmallScreen decides
// whether the panel lives in a tab of the work area or in the bottom panel. The layout, fill and
// selection functions test that their control exists, so they can be called while the panel is
// closed. Each row carries its reference's Counter, which the delete command reads back.
constexpr int U = runtime::Unchanged;
constexpr int TitleHeight = 15;
constexpr int LeastPanelHeight = 15;
constexpr int CloseIconSize = 14;
constexpr int IconSize = 16;
constexpr int CommentColumnWidth = 200;
constexpr int LeastTypeColumnWidth = 60;
constexpr int LeastTargetColumnWidth = 180;
// A threshold, not a width that is enforced: LayoutReferencesPanel leaves the comment column alone
// when the space left is 100 or less.
constexpr int LeastCommentColumnWidth = 100;
constexpr int ColumnSlack = 22;
constexpr int BandGrowth = 164;      // the thumbnail band grows by this while the panel is open
constexpr int SmallScreenPanelY = 27;  // below the main tab bar
constexpr int TargetColour = runtime::MakeColour(0, 0, 255);
// These indexes must match the order in which BuildPanel creates the columns and the order of the
// newline-separated texts in FillReferenceList.
constexpr int ColumnType = 0;
constexpr int ColumnTarget = 1;
constexpr int ColumnComment = 2;

// The two column widths read when the panel opens.
std::int64_t typeColumnWidth = SettingMainRef[0].fallback;
std::int64_t targetColumnWidth = SettingMainRef[1].fallback;

// The background of the panel and its title.
int PanelColour()
{
    return platform::SystemColour(platform::ColourGradientInactiveCaption);
}

// Reads MainRef0 and MainRef1 of group Windows (their defaults when the file does not open).
void ReadColumnWidths()
{
    // The defaults are set first so that a settings file that does not open gives them, and not
    // the widths left from an earlier opening of the panel.
    typeColumnWidth = SettingMainRef[0].fallback;
    targetColumnWidth = SettingMainRef[1].fallback;
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return;
    typeColumnWidth = ReadSetting(file, SettingMainRef[0]);
    targetColumnWidth = ReadSetting(file, SettingMainRef[1]);
    ClosePreferences(file);
}

// Writes the widths of the type and target columns, raised to their least widths.
void WriteColumnWidths()
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return;
    // A type column dragged down to 20 is stored as 60, so the panel does not open next time with
    // a column too narrow to use. The list must still exist here, because the widths come from the
    // control itself.
    WriteSetting(file, SettingMainRef[0],
                 std::max(LeastTypeColumnWidth, runtime::GetControlColumnWidth(ControlReferencesList, ColumnType)));
    WriteSetting(file, SettingMainRef[1],
                 std::max(LeastTargetColumnWidth, runtime::GetControlColumnWidth(ControlReferencesList, ColumnTarget)));
    ClosePreferences(file);
}

// The close icon's normal face on the panel's colour.
void DrawCloseIcon()
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(ControlReferencesClose)))
        return;
    // The panel's colour goes down first because the icon is drawn with alpha and shows what lies
    // beneath it.
    runtime::Box(0, 0, CloseIconSize, CloseIconSize, PanelColour());
    // The negative offset moves the image 14 pixels left, so its first 14 columns fall outside the
    // canvas and the part starting at x 14 is seen.
    runtime::DrawAlphaImage(ImageCloseIcons, -CloseIconSize, 0);
    runtime::StopDrawing();
}

// Builds the panel at (x, y), `width` x `height`, in the creation list `parent`: container, title,
// close icon and the three-column list.
void BuildPanel(int parent, int x, int y, int width, int height)
{
    // The current creation list is remembered and put back at the end, so that controls the caller
    // creates later do not land in this panel's parent.
    const runtime::ControlList list = runtime::GetControlList();
    runtime::OpenControlList(parent);
    runtime::CreateContainer(ControlReferencesPane, x, y, width, height, runtime::ContainerThinEdge);
    runtime::SetControlColour(ControlReferencesPane, runtime::ColourBack, PanelColour());
    const int titleWidth = runtime::ControlWidth(ControlBottomPanel) - TitleHeight;
    runtime::CreateText(ControlReferencesTitle, 0, 0, titleWidth, TitleHeight, "");
    runtime::SetControlColour(ControlReferencesTitle, runtime::ColourBack, PanelColour());
    runtime::CreateCanvas(ControlReferencesClose, width - TitleHeight, 0, CloseIconSize, CloseIconSize);
    DrawCloseIcon();
    // The list starts below the title and loses the title's height: a panel 200 high gets a list
    // of 185, and one of the least height, 15, a list of 0.
    runtime::CreateMultiColumnList(ControlReferencesList, 0, TitleHeight, width, height - TitleHeight,
                                   LookupText("Ref", "RefType"), static_cast<int>(typeColumnWidth),
                                   runtime::ListFullRowSelect);
    runtime::AddControlColumn(ControlReferencesList, ColumnTarget, LookupText("Ref", "RefTarget"),
                              static_cast<int>(targetColumnWidth));
    runtime::AddControlColumn(ControlReferencesList, ColumnComment, LookupText("Ref", "Comment"), CommentColumnWidth);
    runtime::SetControlColour(ControlReferencesList, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    runtime::CloseControlList();
    runtime::SetControlList(list);
}

// The references tab at the end of the main tab bar, with the left half of the references icon.
void AddReferencesTab()
{
    // Only the left 16 by 16 pixels are taken. When the grab fails the tab is still added, without
    // an image, and there is nothing to free.
    const int icon = runtime::GrabImage(ImageIconReferences, runtime::FreeNumber, 0, 0, IconSize, IconSize);
    const std::string text = " " + LookupText("Ref", "TabRefs") + "  ";
    const std::int64_t position =
        AddTabBarItem(ControlMainTabBar, TabBarPosNone, text, icon > 0 ? icon : TabBarNoImage, ViewReferences);
    if (icon > 0)
        runtime::FreeImage(icon);
    // The position lets SelectReferencesTab find the tab again; the item goes into the table by
    // view, the same table CloseReferencesPanel uses to pick the default view's tab.
    SessionState.ReferencesTab = position;
    ViewTabs[ViewReferences] = GetTabBarItem(ControlMainTabBar, position);
}

// Makes the references tab current and shows its view.
void SelectReferencesTab()
{
    SetTabBarCurrentItem(ControlMainTabBar, SessionState.ReferencesTab);
    ApplyMainTab();
}

}  // namespace

void ShowReferencesPanel()
{
    const std::int64_t view = GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent);
    if (view != ViewPlantPage && view != ViewDataView)
        return;
    ReadColumnWidths();
    MainWindowLayoutRecord& l = MainWindowLayout;
    if (ConfigSettings.SmallScreen) {
        if (SessionState.ReferencesPanelShown) {
            // An open panel is not built a second time; its tab is only brought to the front.
            SelectReferencesTab();
            return;
        }
        AddReferencesTab();
        // The height runs from y 27 to 2 pixels above the horizontal splitter: with the splitter
        // at 600 it is 600 - 29 = 571.
        BuildPanel(ControlWorkArea, 0, SmallScreenPanelY, runtime::ControlX(ControlSplitterV) - 2,
                   runtime::ControlY(ControlSplitterH1) - (SmallScreenPanelY + 2));
    } else {
        if (SessionState.ReferencesPanelShown)
            return;
        // The results pane shares the bottom panel, so it is hidden and not freed.
        // SessionState.ResultsPanelShown stays as it was, which lets CloseReferencesPanel decide
        // whether to show the pane again.
        if (runtime::IsControl(ControlResultsPane))
            runtime::HideControl(ControlResultsPane, 1);
        BuildPanel(ControlBottomPanel, 0, 0, runtime::ControlWidth(ControlBottomPanel),
                   std::max(LeastPanelHeight, runtime::ControlHeight(ControlBottomPanel)));
    }
    SessionState.ReferencesPanelShown = 1;
    FillReferenceList();
    if (ConfigSettings.SmallScreen) {
        SelectReferencesTab();
    } else if (SessionState.ResultsPanelShown) {
        // With the results already shown the bottom panel is in use, so the splitters stay put and
        // only the new panel is fitted to it.
        LayoutReferencesPanel();
    } else {
        // The second splitter is placed with the band height from before the growth. With
        // MainSplitH1 at 400 and a band of 100 it goes to 500, and then the band becomes 264;
        // growing first would put it at 664. The stored positions of both views get the same
        // treatment, so the order matters for them too.
        l.MainSplitH2 = l.MainSplitH1 + l.ThumbStripHeight;
        for (int record : {ViewPlantPage, ViewDataView})
            ViewSplitterPositions[record][2] = ViewSplitterPositions[record][1] + l.ThumbStripHeight;
        l.ThumbStripHeight += BandGrowth;
        LayoutMainWindow();
    }
}

void CloseReferencesPanel()
{
    if (!runtime::IsControl(ControlReferencesPane))
        return;
    runtime::HideControl(ControlReferencesPane, 1);
    // Must come before the list is freed below, since the widths are read from it.
    WriteColumnWidths();
    if (ConfigSettings.SmallScreen) {
        CloseViewTab(ViewReferences);
        // Any default other than the data view falls back to the plant page.
        const std::int64_t defaultView = ConfigSettings.DefaultTab == ViewDataView ? ViewDataView : ViewPlantPage;
        SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[defaultView]);
        SessionState.ReferencesTab = -1;
        ApplyMainTab();
    } else {
        if (runtime::IsControl(ControlResultsPane))
            runtime::HideControl(ControlResultsPane, SessionState.ResultsPanelShown ? 0 : 1);
        MainWindowLayout.ThumbStripHeight -= BandGrowth;
    }
    runtime::ClearControlItems(ControlReferencesList);
    SessionState.ReferencesPanelShown = 0;
    // Freed before the last layout, so a LayoutReferencesPanel call made from that layout finds no
    // pane and returns at once.
    runtime::FreeControl(ControlReferencesPane);
    LayoutMainWindow();
}

void LayoutReferencesPanel()
{
    if (!runtime::IsControl(ControlReferencesPane))
        return;
    const MainWindowLayoutRecord& l = MainWindowLayout;
    int width = runtime::ControlWidth(ControlBottomPanel);
    int height = runtime::ControlHeight(ControlBottomPanel);
    if (ConfigSettings.SmallScreen) {
        width = static_cast<int>(l.MainSplitV);
        height = static_cast<int>(l.MainSplitH1) - SmallScreenPanelY;
    }
    // Keeps the list's height, which is this less the title's 15, from going negative when the
    // bottom panel is very low.
    height = std::max(height, LeastPanelHeight);
    runtime::ResizeControl(ControlReferencesPane, U, U, width, height);
    runtime::ResizeControl(ControlReferencesTitle, U, U, width - TitleHeight, U);
    runtime::ResizeControl(ControlReferencesClose, width - 16, U, U, U);
    runtime::ResizeControl(ControlReferencesList, U, U, width, height - TitleHeight);
    // With a width of 800 and columns of 60 and 180, the comment column gets 800 - 60 - 180 - 22 =
    // 538. At a width of 362 the rest is exactly 100 and the column keeps the width it has.
    const int rest = width - runtime::GetControlColumnWidth(ControlReferencesList, ColumnType) -
                     runtime::GetControlColumnWidth(ControlReferencesList, ColumnTarget) - ColumnSlack;
    if (rest > LeastCommentColumnWidth)
        runtime::SetControlColumnWidth(ControlReferencesList, ColumnComment, rest);
}

void FillReferenceList()
{
    if (!runtime::IsControl(ControlReferencesList))
        return;
    runtime::ClearControlItems(ControlReferencesList);
    runtime::SetControlText(ControlReferencesTitle,
                            LookupText("Ref", "ReferencesFor") + SessionState.CurrentPlantName + " :");
    int ok = 0;
    const std::vector<ReferenceRow> rows = ReadPlantReferences(SessionState.CurrentPlantName, ok);
    for (const ReferenceRow& row : rows) {
        // A type code outside the name table, negative or too large, gives an empty type name
        // instead of a read past the table; the row is still listed.
        const std::string typeName =
            row.type >= 0 && row.type < static_cast<std::int64_t>(ReferenceTypeNames.size())
                ? ReferenceTypeNames[static_cast<size_t>(row.type)]
                : std::string();
        const int item = runtime::AddControlItem(ControlReferencesList, -1,
                                                 typeName + "\n" + row.target + "\n" + row.comment);
        // The Counter ties the row to its record, so commands do not depend on the row's place in
        // the list.
        runtime::SetControlItemData(ControlReferencesList, item, row.counter);
        if (row.type < RefTypeBook)
            runtime::SetControlItemColour(ControlReferencesList, item, runtime::ColourFront, TargetColour, ColumnTarget);
    }
    if (rows.empty()) {
        // The leading newline leaves the type column empty and puts the text in the target column,
        // which is where IsReferenceRow looks for it.
        const int item = runtime::AddControlItem(ControlReferencesList, -1, "\n" + LookupText("Ref", "NOREFS") + "\n");
        runtime::SetControlItemData(ControlReferencesList, item, 0);
    }
}

void UpdateReferenceIndicator()
{
    ShowReferenceCount(CountPlantReferences(SessionState.CurrentPlantName));
}

void ShowReferenceCount(long long count)
{
    // The test is for more than zero, so a negative count is shown just like none.
    const int image = count > 0 ? ImageRefsSome : ImageRefsNone;
    const std::string tip = count > 0 ? std::to_string(count) + " " + LookupText("Btn", "references")
                                      : LookupText("TT", "RefsIndNone");
    for (int mark : {ControlPageReferencesMark, ControlDataReferencesMark}) {
        if (!runtime::IsControl(mark))
            continue;
        // The image number doubles as the mark's state, which OpenReferencesFromIndicator reads
        // back.
        runtime::SetControlState(mark, image);
        runtime::SetControlToolTip(mark, tip);
    }
}

void OpenReferencesFromIndicator()
{
    // The plant page's mark answers for clicks on either one, because ShowReferenceCount gives
    // both the same image.
    if (runtime::GetControlState(ControlPageReferencesMark) == ImageRefsSome)
        ShowReferencesPanel();
}

void HandleReferencesListEvent()
{
    switch (runtime::EventType()) {
    case runtime::EventTypeLeftClick:
    case runtime::EventTypeLeftDoubleClick:
        OpenReferenceTarget();
        break;
    case runtime::EventTypeRightClick: {
        // The placeholder counts as a selected row here, so the items stay enabled on it;
        // DeleteSelectedReference makes its own check.
        const int disable = SelectedReferenceRow() < 0 ? 1 : 0;
        for (int item : {MenuRefEdit, MenuRefDelete, MenuOpenTarget, MenuCopyTarget})
            runtime::DisableMenuItem(MenuReferencesPopup, item, disable);
        runtime::ShowPopupMenu(MenuReferencesPopup, WindowMain);
        break;
    }
    default:
        break;
    }
}

void DeleteSelectedReference()
{
    const int row = SelectedReferenceRow();
    if (!IsReferenceRow(row))
        return;
    if (runtime::MessageRequester(LookupText("Ref", "PlantReference"), LookupText("Ref", "ConfirmDelete"),
                                  runtime::MessageButtonsYesNo | runtime::MessageIconQuestion) !=
        runtime::MessageResultYes)
        return;
    // The Counter is taken from the row before the refill, which clears the list and may change
    // what stands at that row number.
    DeleteReference(ReferenceRowCounter(row));
    FillReferenceList();
}

void CopyReferenceTarget()
{
    const int row = SelectedReferenceRow();
    if (row < 0)
        return;
    runtime::SetClipboardText(platform::TrimBlanks(runtime::GetControlItemText(ControlReferencesList, row, ColumnTarget)));
}

int SelectedReferenceRow()
{
    if (!runtime::IsControl(ControlReferencesList))
        return -1;
    return runtime::GetControlState(ControlReferencesList);
}

int IsReferenceRow(int row)
{
    // Accepts the -1 that SelectedReferenceRow returns for no selection, so callers need not test
    // for it first.
    if (row < 0 || row >= runtime::CountControlItems(ControlReferencesList))
        return 0;
    return runtime::GetControlItemText(ControlReferencesList, row, ColumnTarget) != LookupText("Ref", "NOREFS");
}

std::int64_t ReferenceRowCounter(int row)
{
    return runtime::GetControlItemData(ControlReferencesList, row);
}
