// The edit lock's refusal and the record view after a jump to a plant (see plant_jumps.h).
#include "find/plant_jumps.h"

#include <algorithm>

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "mainwindow/record_edit_mode.h"
#include "runtime/requesters.h"
#include "tabbar/tabbar.h"

// Guards a jump to a plant and picks the view that shows it: callers stop when the edit lock
// refuses, and otherwise a record view is made current.
int RefuseJumpUnderEditLock()
{
    if (!IsEditLockHeld())
        return 0;
    runtime::MessageRequester(LookupText("Msg", "FindRecord"), LookupText("Msg", "FindLock"),
                              runtime::MessageButtonsOk | runtime::MessageIconWarning);
    return 1;
}

void SelectDefaultRecordView()
{
    // The test relies on no other view being numbered below ViewDataView.
    if (SessionState.CurrentView <= ViewDataView)
        return;
    // A DefaultTab outside the two record views is moved to the nearer one, which keeps the
    // ViewTabs index in range.
    const int view = static_cast<int>(std::clamp<std::int64_t>(ConfigSettings.DefaultTab, ViewPlantPage, ViewDataView));
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[view]);
    ApplyMainTab();
}
