// The Reset window command (see window_reset.h).
#include "mainwindow/window_reset.h"

#include <algorithm>
#include <string>

#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/subsystem.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "platform/text_utf8.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "runtime/windows.h"

namespace {

// Puts the main window's layout back to its defaults and works out cascaded places for other
// windows. ResetWindowLayout drives the reset: it sets the splitters, lays the window out, lets
// the subsystems reset their windows, removes saved geometry from the settings file and finally
// stores the default size. CascadeWindowPlaces takes no part in that sequence and works from its
// arguments alone.
constexpr int WideSplitV = 800;
constexpr int TallSplitH1 = 500;
constexpr int WideDesktop = 1280;
constexpr int TallDesktop = 1024;
constexpr int CascadeStep = 25;
constexpr int FrameAllowance = 6;
constexpr int BottomMargin = 120;
constexpr int TopWhenOutside = 30;
constexpr int DefaultWindowWidth = 994;
constexpr int DefaultWindowHeightBase = 490;

// Removes `setting` from the file's group (letter case of the names ignored); marks the file
// changed when a line went.
void RemoveSetting(PreferencesFile& file, const IntSetting& setting)
{
    // Recomputed at each group line, so a group that occurs twice is searched both times and every
    // duplicate of the key goes.
    bool inGroup = false;
    const std::string group = platform::LowerCase(setting.group);
    const std::string key = platform::LowerCase(setting.key);
    auto& lines = file.lines;
    for (auto it = lines.begin(); it != lines.end();) {
        if (it->kind == PreferencesLineGroup)
            inGroup = platform::LowerCase(it->name) == group;
        if (inGroup && it->kind == PreferencesLineKey && platform::LowerCase(it->name) == key) {
            // erase returns the line after the removed one; continue skips the increment, which
            // would otherwise pass over that line.
            it = lines.erase(it);
            file.changed = true;
            continue;
        }
        ++it;
    }
}

}  // namespace

void ResetSplitterPositions(int desktopWidth, int desktopHeight, int maximised, int workAreaInnerHeight)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    const std::int64_t view = SessionState.CurrentView;
    // Width and height are judged separately: a maximised window on a 1280 x 800 desktop gets the
    // wide MainSplitV of 800 but the default MainSplitH1.
    l.MainSplitV = (desktopWidth >= WideDesktop && maximised) ? WideSplitV : DefaultSplitV;
    l.MainSplitH1 = (desktopHeight >= TallDesktop && maximised) ? TallSplitH1 : DefaultSplitH;
    if ((view == ViewPlantPage || view == ViewDataView) && !SessionState.ReferencesPanelShown &&
        !SessionState.ResultsPanelShown)
        l.MainSplitH2 = workAreaInnerHeight - SplitterBarThickness;
    else
        l.MainSplitH2 = l.MainSplitH1 + (ConfigSettings.SmallThumbnails ? 96 : 166);
    // Overrides the MainSplitH2 chosen just above, so it has to come after it.
    if (view == ViewSelectPlants)
        l.MainSplitH2 = l.MainSplitH1;
    for (int v : {ViewPlantPage, ViewDataView}) {
        ViewSplitterPositions[v][1] = l.MainSplitH1;
        ViewSplitterPositions[v][2] = l.MainSplitH2;
    }
    // Both entries are equal, matching PlanViewSwitch, which uses entry 1 for both splitters of
    // this view.
    ViewSplitterPositions[ViewSelectPlants][1] = l.MainSplitH1;
    ViewSplitterPositions[ViewSelectPlants][2] = l.MainSplitH1;
}

std::vector<WindowPlace> CascadeWindowPlaces(int desktopWidth, int desktopHeight,
                                             const std::vector<CascadeWindow>& windows)
{
    std::vector<WindowPlace> places;
    for (const CascadeWindow& w : windows) {
        // A closed window adds no place, so the result can be shorter than the input and its
        // indexes need not match.
        if (!w.open)
            continue;
        WindowPlace place;
        if (w.slot == 0 || places.empty()) {
            place.x = (desktopWidth - w.width - FrameAllowance) / 2;
            place.y = (desktopHeight - w.height - FrameAllowance) / 2;
        } else {
            place.x = places.back().x + CascadeStep;
            place.y = places.back().y + CascadeStep;
        }
        place.x = std::max(0, place.x);
        // Too far right, the window restarts at a column given by its slot. On a desktop 1000
        // wide, a window 600 wide in slot 2 at x 405 would end at 1011, so x becomes 25 * 3 = 75.
        if (desktopWidth < place.x + w.width + FrameAllowance)
            place.x = CascadeStep * (w.slot + 1);
        if (place.y < 0 || place.y > desktopHeight - BottomMargin)
            place.y = TopWhenOutside;
        // The corrected place is stored, so the next window cascades from where this one really
        // stands.
        places.push_back(place);
    }
    return places;
}

void ResetWindowLayout()
{
    const int desktopWidth = runtime::DesktopWidth();
    const int desktopHeight = runtime::DesktopHeight();
    const int maximised = runtime::GetWindowState(WindowMain) == runtime::WindowStateMaximized ? 1 : 0;
    ResetSplitterPositions(desktopWidth, desktopHeight, maximised,
                           runtime::GetControlAttribute(ControlWorkArea, runtime::AttributeInnerHeight));
    // Applies the new splitters. It also records the current window size when the window is
    // neither maximised nor minimised, so the default size below must be stored after it.
    ResizeMainWindowContent();

    // The subsystems put their own windows back in place.
    ResetSubsystemWindows();

    // The next start takes the default window size: the keys go from the settings file, and the
    // size kept for the exit is the default one until the window is resized again.
    PreferencesFile file;
    // If the file cannot be opened its keys stay, but the default size is still set in memory.
    if (OpenSettingsFile(file) == 1) {
        for (const IntSetting* setting : {&SettingMainWinW, &SettingMainWinH, &SettingPicWinX, &SettingPicWinY})
            RemoveSetting(file, *setting);
        ClosePreferences(file);
    }
    MainWindowLayout.MainWinW = DefaultWindowWidth;
    MainWindowLayout.MainWinH = MainWindowLayout.ThumbStripHeight + DefaultWindowHeightBase;
}
