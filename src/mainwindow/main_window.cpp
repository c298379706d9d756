#include "mainwindow/main_window.h"

#include <algorithm>
#include <string>

#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/subsystem.h"
#include "database/sql_helpers.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/app_images.h"
#include "mainwindow/button_panel.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/popup_menus.h"
#include "mainwindow/record_edit_mode.h"
#include "mainwindow/toolbar_statusbar.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_builders.h"
#include "mainwindow/view_switching.h"
#include "mainwindow/window_placement.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/statusbar.h"
#include "runtime/toolbar.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

namespace {

constexpr int WorkAreaInnerWidth = 994;
constexpr int WorkAreaInnerHeight = 800;
constexpr int TabBarY = 2;
constexpr int TabBarHeight = 25;
constexpr int TabCornerRadius = 7;
constexpr int TabMinimumLength = 100;
constexpr int WorkAreaScrollStep = 10;
constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;
constexpr int RecordSetFaceCount = 3;
// How much darker than the button face each frame panel is.
constexpr int WorkAreaShade = 20;
constexpr int StripShade = 30;
constexpr int BottomPanelShade = 40;
constexpr int SidePanelShade = 50;

// The tab text of a view: one space, the text of `key` in `group`, two spaces.
std::string ViewTabText(const char* group, const char* key)
{
    return " " + LookupText(group, key) + "  ";
}

// The twelve month abbreviations joined by ",": the first three characters of the texts
// `January` to `December` of group `Season`.
std::string BuildMonthAbbreviations()
{
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    std::string joined;
    for (int m = 0; m < 12; ++m) {
        if (m > 0)
            joined += ",";
        joined += platform::LeftCodePoints(LookupText("Season", months[m]), 3);
    }
    return joined;
}

// Creates the thumbnail strip 4 in its host: the side panel in small-screen mode, else the
// work area under bar 5. Its inner area is as wide as the strip and 4 less than its height.
void CreateThumbnailStrip(int contentHeight)
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    if (ConfigSettings.SmallScreen) {
        runtime::OpenControlList(ControlSidePanel);
        w = ConfigSettings.SmallThumbnails ? 80 : 150;
        h = contentHeight;
    } else {
        const int bar5Y = static_cast<int>(MainWindowLayout.MainSplitH1);
        y = bar5Y + SplitterBarThickness;
        w = static_cast<int>(MainWindowLayout.MainSplitV);
        h = static_cast<int>(MainWindowLayout.MainSplitH2) - bar5Y - SplitterBarThickness;
    }
    runtime::CreateScrollArea(ControlThumbnailStrip, x, y, w, h, w, std::max(0, h - 4), 30,
                              runtime::ScrollAreaBorderless);
    runtime::SetControlColour(ControlThumbnailStrip, runtime::ColourBack, FramePanelColour(StripShade));
    runtime::CloseControlList();
    if (ConfigSettings.SmallScreen)
        runtime::CloseControlList();
}

}  // namespace

void RebuildThumbnailStrip()
{
    const runtime::ControlList list = runtime::GetControlList();
    runtime::FreeControl(ControlThumbnailStrip);
    runtime::UseWindowControls(WindowMain);
    if (!ConfigSettings.SmallScreen)
        runtime::OpenControlList(ControlWorkArea);
    CreateThumbnailStrip(ConfigSettings.SmallScreen ? runtime::ControlHeight(ControlSidePanel) : MainContentHeight());
    if (!ConfigSettings.SmallScreen)
        SetControlZOrder(ControlThumbnailStrip, -1);
    runtime::SetControlList(list);
}

RecordSetFaces RecordSetFaceImages;

void AddFixedViewTab(int view, const char* key, int image)
{
    const std::int64_t index = AddTabBarItem(ControlMainTabBar, TabBarPosNone, ViewTabText("PM", key),
                                             image, view);
    ViewTabs[view] = GetTabBarItem(ControlMainTabBar, index);
}

int FramePanelColour(int amount)
{
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    return runtime::MakeColour(std::max(0, runtime::ColourRed(face) - amount),
                               std::max(0, runtime::ColourGreen(face) - amount),
                               std::max(0, runtime::ColourBlue(face) - amount));
}

int ThumbStripDefaultHeight()
{
    if (ConfigSettings.SmallScreen)
        return 0;
    return ConfigSettings.SmallThumbnails ? 96 : 166;
}

int MainContentHeight()
{
    return runtime::WindowInnerHeight(WindowMain) - runtime::MenuBarHeight(WindowMain) -
           static_cast<int>(MainWindowLayout.ToolBarHeight) - static_cast<int>(MainWindowLayout.StatusBarHeight);
}

void ReadMainWindowSettings(int desktopWidth, int desktopHeight)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    const std::int64_t thumb = l.ThumbStripHeight;
    PreferencesFile file;
    const bool open = OpenSettingsFile(file) == 1;
    // A key that is missing, or a file that does not open, takes the default.
    auto read = [&](const IntSetting& setting, std::int64_t fallback) {
        return open ? ReadSetting(file, setting, fallback) : fallback;
    };
    l.MainWinW = read(SettingMainWinW, SettingMainWinW.fallback);
    l.MainWinH = read(SettingMainWinH, thumb + 490);
    FitMainWindowToWorkArea(0);
    l.MainWinX = read(SettingMainWinX, (desktopWidth - l.MainWinW) / 2);
    l.MainWinY = read(SettingMainWinY, (desktopHeight - l.MainWinH) / 2);
    FitMainWindowToWorkArea(1);
    l.MainSplitV = read(SettingMainSplitV, DefaultSplitV);
    ViewSplitterPositions[0][1] = read(SettingMainSplitH1View0, DefaultSplitH);
    ViewSplitterPositions[0][2] = read(SettingMainSplitH2View0, thumb + DefaultSplitH);
    ViewSplitterPositions[1][1] = read(SettingMainSplitH1View1, DefaultSplitH);
    ViewSplitterPositions[1][2] = read(SettingMainSplitH2View1, thumb + DefaultSplitH);
    ViewSplitterPositions[2][1] = read(SettingMainSplitH1View2, DefaultSplitH);
    ViewSplitterPositions[2][2] = read(SettingMainSplitH1View2, DefaultSplitH);
    if (open)
        ClosePreferences(file);
}

void ApplyStartSplitterPositions(int desktopWidth, int desktopHeight)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    const int start = static_cast<int>(std::clamp<std::int64_t>(ConfigSettings.StartTab, 0, 2));
    if (ViewSplitterPositions[start][1] != 0) {
        l.MainSplitH1 = ViewSplitterPositions[start][1];
        l.MainSplitH2 = ViewSplitterPositions[start][2];
    }
    if (l.WinMax) {
        if (desktopWidth >= 1280 && l.MainSplitV == DefaultSplitV)
            l.MainSplitV = 800;
        if (desktopHeight >= 1024 && l.MainSplitH1 == DefaultSplitH) {
            l.MainSplitH1 = 500;
            l.MainSplitH2 = ConfigSettings.SmallScreen ? 500 : (ConfigSettings.SmallThumbnails ? 600 : 670);
            ViewSplitterPositions[start][1] = l.MainSplitH1;
            ViewSplitterPositions[start][2] = l.MainSplitH2;
        }
    }
    for (int v = 0; v <= 2; ++v) {
        if (ViewSplitterPositions[v][1] == 0 || ViewSplitterPositions[v][1] == DefaultSplitH)
            ViewSplitterPositions[v][1] = l.MainSplitH1;
    }
    for (int v = 0; v <= 1; ++v) {
        const std::int64_t second = ViewSplitterPositions[v][2];
        if (second == 0 || second == l.ThumbStripHeight + DefaultSplitH)
            ViewSplitterPositions[v][2] = l.MainSplitH2;
    }
    if (ViewSplitterPositions[2][2] == 0 || ViewSplitterPositions[2][2] == DefaultSplitH)
        ViewSplitterPositions[2][2] = l.MainSplitH1;
}

namespace {

// The state records' start values before window 0 is built: the optional tabs absent, no
// references pane, the thumbnail strip's height.
void StartMainWindowState()
{
    SessionState.ListDetailTab = -1;
    SessionState.PictureMaintenanceTab = -1;
    SessionState.ReferencesTab = -1;
    SessionState.ResultsTab = -1;
    SessionState.ReferencesPanelShown = 0;
    MainWindowLayout.ThumbStripHeight = ThumbStripDefaultHeight();
}

// Window 0, invisible, at the remembered geometry, with the splitter bars at their creation
// positions. Qt paints double-buffered, so resizing does not flicker. Returns 1 when it opened.
int OpenMainWindow()
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    l.MainSplitH1 = DefaultSplitH;
    l.MainSplitH2 = DefaultSplitH + l.ThumbStripHeight;
    const int flags = runtime::WindowSystemMenu | runtime::WindowMinimizeBox | runtime::WindowMaximizeBox |
                      runtime::WindowSizeable | runtime::WindowInvisible;
    return runtime::OpenWindow(WindowMain, static_cast<int>(l.MainWinX), static_cast<int>(l.MainWinY),
                               static_cast<int>(l.MainWinW), static_cast<int>(l.MainWinH), "Florivane", flags);
}

// The faces of the record-set toggles (All, Selected, Listed), normal and pressed.
void MakeRecordSetFaces()
{
    static const char* const setKeys[] = {"All", "Selected", "Listed"};
    for (int i = 0; i < RecordSetFaceCount; ++i) {
        const std::string text = LookupText("Btn", setKeys[i]);
        RecordSetFaceImages.normal[i] = MakeScopeButtonImage(text);
        RecordSetFaceImages.pressed[i] = MakeToggleImage(text);
    }
}

// The menu bar, toolbar, status bar and pop-up menus; a toolbar or status bar switched off in the
// settings is hidden, its menu item unchecked, and takes no room.
void BuildMenusAndBars()
{
    BuildMainMenu();
    CreateMainToolbar();
    CreateMainStatusBar();
    CreatePopupMenus();
    if (!ConfigSettings.Toolbar) {
        runtime::HideToolBar(ToolBarMain, 1);
        runtime::CheckMenuItem(MenuMain, MenuToolbar, 0);
        MainWindowLayout.ToolBarHeight = 0;
    }
    if (!ConfigSettings.Statusbar) {
        runtime::HideStatusBar(StatusBarMain, 1);
        runtime::CheckMenuItem(MenuMain, MenuStatusbar, 0);
        MainWindowLayout.StatusBarHeight = 0;
    }
}

// The labels that the record display puts before the record position and the release number.
void SetRecordLabels()
{
    SessionState.RecordLabel = LowercaseFirstChar(LookupText("Menu", "Record")) + ": ";
    SessionState.ReleaseLabel = LookupText("Pic", "Release number") + ": ";
}

// The work area (`contentHeight` high) with its three splitter bars and the main tab bar.
void BuildWorkArea(int contentHeight)
{
    const MainWindowLayoutRecord& l = MainWindowLayout;
    const int splitV = static_cast<int>(l.MainSplitV);
    const int workColour = FramePanelColour(WorkAreaShade);
    runtime::CreateScrollArea(ControlWorkArea, ButtonPanelWidth, static_cast<int>(l.ToolBarHeight),
                              runtime::WindowInnerWidth(WindowMain) - ButtonPanelWidth, contentHeight,
                              WorkAreaInnerWidth, WorkAreaInnerHeight, WorkAreaScrollStep);
    runtime::SetControlColour(ControlWorkArea, runtime::ColourBack, workColour);
    runtime::CreateCanvas(ControlSplitterV, splitV, 0, SplitterBarThickness, contentHeight);
    runtime::CreateCanvas(ControlSplitterH1, 0, static_cast<int>(l.MainSplitH1), splitV, SplitterBarThickness);
    runtime::CreateCanvas(ControlSplitterH2, 0, static_cast<int>(l.MainSplitH2), splitV, SplitterBarThickness);
    CreateTabBar(ControlMainTabBar, 0, TabBarY, splitV, TabBarHeight, 0, WindowMain);
    SetTabBarAttribute(ControlMainTabBar, TabBarAttrCornerRadius, TabCornerRadius);
    SetTabBarAttribute(ControlMainTabBar, TabBarAttrMinTabLength, TabMinimumLength);
    TabBarDefaults.TabBarBackColour = OpaqueAlpha | static_cast<std::uint32_t>(workColour);
}

// The bottom panel, then the side panel with what the subsystems build into it (the hidden
// plant-list panel).
void BuildBottomAndSidePanels(int contentHeight)
{
    const MainWindowLayoutRecord& l = MainWindowLayout;
    const int splitV = static_cast<int>(l.MainSplitV);
    const int bottomY = static_cast<int>(l.MainSplitH2) + SplitterBarThickness;
    runtime::CreateContainer(ControlBottomPanel, 0, bottomY, splitV, std::max(0, contentHeight - bottomY));
    runtime::SetControlColour(ControlBottomPanel, runtime::ColourBack, FramePanelColour(BottomPanelShade));
    runtime::CloseControlList();
    runtime::CreateContainer(ControlSidePanel, splitV + SplitterBarThickness, 0, SidePanelWidth, contentHeight,
                             runtime::ContainerThinEdge);
    runtime::SetControlColour(ControlSidePanel, runtime::ColourBack, FramePanelColour(SidePanelShade));
    BuildSubsystemsOnSidePanel(contentHeight);
    runtime::CloseControlList();
}

// Panels below their siblings, splitter bars above them; then the window's creation list closes.
void StackPanelsAndBars()
{
    for (int control : {ControlThumbnailStrip, ControlSidePanel, ControlBottomPanel, ControlPlantPage,
                        ControlDataView, ControlSelectView})
        SetControlZOrder(control, -1);
    for (int control : {ControlSplitterH1, ControlSplitterH2, ControlSplitterV})
        SetControlZOrder(control, 1);
    runtime::CloseControlList();
}

// The start view (StartTab, clamped to the three fixed views) made current and shown; the select
// plants view has no thumbnail strip.
void ShowStartView()
{
    const int startTab = static_cast<int>(std::clamp<std::int64_t>(ConfigSettings.StartTab, ViewPlantPage,
                                                                   ViewSelectPlants));
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[startTab]);
    SessionState.CurrentView = startTab;
    ShowMainPanel(startTab, 1);
    if (startTab == ViewSelectPlants) {
        runtime::HideControl(ControlThumbnailStrip, 1);
        MainWindowLayout.MainSplitH2 = MainWindowLayout.MainSplitH1;
    }
}

// A maximised start shows the window maximised. A state the program sets raises no event, so the
// window is laid out here in both cases (when maximised at the size the window manager granted);
// the size callback is bound as the last step.
void LayOutAndFollowSize()
{
    if (MainWindowLayout.WinMax)
        runtime::SetWindowState(WindowMain, runtime::WindowStateMaximized);
    ResizeMainWindowContent();
    runtime::BindWindowEvent(runtime::EventKindSizeWindow, WindowMain, [] { ResizeMainWindowContent(); });
}

}  // namespace

int BuildMainWindow()
{
    const int desktopWidth = runtime::DesktopWidth();
    const int desktopHeight = runtime::DesktopHeight();
    StartMainWindowState();
    ResetEditMode();
    ReadMainWindowSettings(desktopWidth, desktopHeight);
    if (!OpenMainWindow())
        return 0;
    LoadAppImages();
    MakeRecordSetFaces();
    BuildMenusAndBars();
    SetRecordLabels();
    runtime::UseWindowControls(WindowMain);
    const int contentHeight = MainContentHeight();
    BuildMenuButtonPanel(contentHeight, static_cast<int>(SessionState.ColourBtnFace));
    BuildWorkArea(contentHeight);
    BuildSubsystemsOnMainWindow();
    BuildBottomAndSidePanels(contentHeight);
    CreateThumbnailStrip(contentHeight);
    StackPanelsAndBars();
    MonthAbbreviations = BuildMonthAbbreviations();
    StartSubsystemsOnMainWindow();
    ShowPictureCountStatus();
    ApplyStartSplitterPositions(desktopWidth, desktopHeight);
    ShowStartView();
    LayOutAndFollowSize();
    return 1;
}
