// The main window's part of the options window's Apply and OK.
#include "mainwindow/main_window_options.h"

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/panel_toggles.h"
#include "mainwindow/popup_menus.h"
#include "mainwindow/view_switching.h"
#include "mainwindow/window_reset.h"
#include "runtime/controls.h"
#include "runtime/menus.h"

namespace {

constexpr int SmallThumbInnerHeight = 90;
constexpr int LargeThumbInnerHeight = 160;

// The strip's inner height and the size item of the thumbnail pop-up menu follow the size (a strip
// made again for a change of small-screen mode then takes the inner height of its new place).
void FollowThumbnailSize()
{
    runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight,
                                 ConfigSettings.SmallThumbnails ? SmallThumbInnerHeight : LargeThumbInnerHeight);
    if (runtime::IsMenu(MenuThumbnailPopup))
        runtime::SetMenuItemText(MenuThumbnailPopup, MenuThumbSize, LookupText("Menu", ThumbnailSizeItemKey()));
}

}  // namespace

void ApplyMainWindowOptions(int stage, const OptionChanges& changes)
{
    if (stage == OptionStageApply) {
        if (changes.thumbnailSize)
            FollowThumbnailSize();
        if (changes.smallScreen) {
            RebuildThumbnailStrip();
            if (!IsMenuPanelCollapsed())
                ToggleMenuPanel();
        }
    } else if (stage == OptionStageReload && changes.smallScreen) {
        ApplyMainTab();
        ResetWindowLayout();
    }
}
