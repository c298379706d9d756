// Adding and editing on the whole main window built with the program's subsystems: the menu
// texts, the toolbar tooltips, the command states, the tab bar and the status field while a plant
// is added or edited, and a paste on the plant page starting an add on the data view.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/language_table.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/toolbar_statusbar.h"
#include "mainwindow/view_switching.h"
#include "plants/plant_dispatch_rows.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/statusbar.h"
#include "runtime/toolbar.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "tabbar/tabbar.h"

namespace {

// The main window on a copy of the sample database, with the plant commands' rows only.
void Build()
{
    ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Config]\r\nToolbar = 1\r\nStatusbar = 1\r\n"
                                                       "[Windows]\r\nWinMax = 0\r\n"),
              1);
    runtime::HideWindow(WindowMain, 0);
    QApplication::processEvents();
    ClearMenuDispatchRows();
    ClearControlDispatchRows();
    ClearWindowDispatchRows();
    AddPlantDispatchRows();
    PlantEditState = PlantEditStateRecord{};
}

// What the menu, toolbar, tab bar and status bar show of the modes.
struct CommandStates {
    std::string addText, editText, addTip, editTip;
    int add, edit, save, del, cut, tabBar, badge;
    bool operator==(const CommandStates&) const = default;
};

// The text of a menu item of the main menu without the shortcut shown after it.
std::string MenuText(int item)
{
    const std::string shown = runtime::GetMenuItemText(MenuMain, item);
    return shown.substr(0, shown.find('\t'));
}

CommandStates Observe()
{
    return {MenuText(MenuAdd),
            MenuText(MenuEdit),
            runtime::GetToolBarButtonToolTip(ToolBarMain, MenuAdd),
            runtime::GetToolBarButtonToolTip(ToolBarMain, MenuEdit),
            runtime::IsMenuItemEnabled(MenuMain, MenuAdd),
            runtime::IsMenuItemEnabled(MenuMain, MenuEdit),
            runtime::IsMenuItemEnabled(MenuMain, MenuSave),
            runtime::IsMenuItemEnabled(MenuMain, MenuDelete),
            runtime::IsMenuItemEnabled(MenuMain, MenuCut),
            runtime::IsControlEnabled(ControlMainTabBar),
            runtime::GetStatusBarFieldImage(StatusBarMain, StatusFieldEditMode)};
}

TEST(EditModeWindow, AddAndEditSetTheirTextsAndCommandStatesAndGiveThemBack)
{
    Build();
    const CommandStates normal = Observe();
    const CommandStates adding = {LookupText("Menu", "CancelAdd"), normal.editText, LookupText("TT", "CancelAdd"),
                                  normal.editTip, 1, 0, 1, 0, 1, 0, ImageStatusAddMode};
    const CommandStates editing = {normal.addText, LookupText("Menu", "CancelEdit"), normal.addTip,
                                   LookupText("TT", "CancelEdit"), 0, 1, 1, 0, 1, 0, ImageStatusEditMode};
    EXPECT_EQ(normal.addText, LookupText("Menu", "Add"));
    EXPECT_EQ(runtime::GetMenuItemText(MenuMain, MenuAdd), "Add\tShift+Ins");
    EXPECT_EQ(normal.save, 0);
    EXPECT_EQ(normal.tabBar, 1);

    const struct { int event; const CommandStates& expected; int view; } steps[] = {
        {MenuAdd, adding, ViewDataView},  {MenuEdit, adding, ViewDataView},  {MenuAdd, normal, ViewDataView},
        {MenuEdit, editing, ViewDataView}, {MenuAdd, editing, ViewDataView}, {MenuEdit, normal, ViewDataView},
        {MenuEdit, editing, ViewDataView}, {MenuSave, normal, ViewDataView},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(DispatchMenuEvent(s.event), 1) << s.event;
        const CommandStates seen = Observe();
        EXPECT_TRUE(seen == s.expected) << "after " << s.event << ": " << seen.addText << " / " << seen.editText
                                        << " save " << seen.save << " tab bar " << seen.tabBar;
        EXPECT_EQ(SessionState.CurrentView, s.view);
    }
    EXPECT_EQ(runtime::GetStatusBarFieldText(StatusBarMain, StatusFieldEditMode), LookupText("Status", "NormalMode"));
    EXPECT_EQ(runtime::GetMenuItemText(MenuMain, MenuAdd), "Add\tShift+Ins");
}

TEST(EditModeWindow, APasteOnThePlantPageStartsAnAddOnTheDataView)
{
    Build();
    ASSERT_EQ(SessionState.CurrentView, ViewPlantPage);
    const std::string name = runtime::GetControlText(ControlDataName);
    EXPECT_EQ(DispatchMenuEvent(MenuCopyRecord), 1);
    EXPECT_EQ(runtime::IsMenuItemEnabled(MenuMain, MenuPasteRecord), 1);
    EXPECT_EQ(DispatchMenuEvent(MenuPasteRecord), 1);
    EXPECT_EQ(SessionState.CurrentView, ViewDataView);
    EXPECT_EQ(PlantEditState.Mode, PlantFormAdding);
    EXPECT_EQ(runtime::GetControlImage(ControlButtonAdd), ImageFaceCancel);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), name);
    EXPECT_FALSE(runtime::IsControlHidden(ControlDataFamilyCombo));
}

}  // namespace
