// The six pop-up menus that the main window builds: their items in order with texts (group and
// key plus the fixed suffix, the zoom items with the language's key names) and separators, the
// event each item raises once shown for the main window, and the thumbnail size item that follows
// the setting.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <string>
#include <vector>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/popup_menus.h"
#include "runtime/application.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/window_widget.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/window_events.h"

namespace {

using namespace runtime;

struct Line {
    int event;  // -1 separator
    std::string text;
};

std::string M(const char* key) { return LookupText("Menu", key); }

// The menus as the pop-up table gives them, in English.
std::vector<Line> Expected(int menu, bool smallThumbnails)
{
    switch (menu) {
    case MenuThumbnailPopup:
        return {{56, "Open"}, {-1, ""}, {116, "Edit picture record ..."}, {117, "Save picture as file ..."},
                {118, "Picture details"}, {-1, ""},
                {119, smallThumbnails ? "Large thumbnails" : "Small thumbnails"}};
    case MenuPictureWindowPopup:
        return {{63, M("EditPicture")},
                {65, M("SavePictureFile") + " ..."},
                {62, M("PicClipboardCopy") + "\tShift+Ctrl+C"},
                {64, M("PictureInfo")},
                {66, M("ShowPlant") + " ..."},
                {-1, ""},
                {67, M("PicLarger") + "\tCtrl+" + M("arrowup")},
                {69, M("PicSmaller") + "\tCtrl+" + M("arrowdown")},
                {68, M("PicNoZoom") + "\tCtrl+" + M("Home")},
                {-1, ""},
                {61, LookupText("Btn", "Close")}};
    case MenuPicMaintPopup:
        return {{73, M("AddNewPicture") + " ...\tShift+Ins"},
                {77, M("EditPicture")},
                {76, M("DeletePicture") + "\tShift+Del"},
                {-1, ""},
                {83, M("SavePictureFile") + " ..."},
                {75, M("PicClipboardCopy") + "\tShift+Ctrl+C"},
                {84, M("ShowPlant")},
                {78, M("FindPicture") + "\tCtrl+F"},
                {-1, ""},
                {74, M("ClosePicMaint")}};
    case MenuTextPopup:
        return {{86, M("Copy")}, {87, M("CopyPage")}, {-1, ""}, {88, M("SelectText")}};
    case MenuResultsPopup:
        return {{106, M("ShowPlant")}, {104, M("AddtoList")}, {103, M("AddalltoList")}, {-1, ""},
                {105, M("CopyName")}};
    case MenuReferencesPopup:
        return {{92, M("Add")}, {93, M("Edit")}, {94, M("Delete")}, {-1, ""}, {96, M("OpenTarget")},
                {95, M("CopyTarget")}};
    default:
        return {};
    }
}

class PopupMenusTest : public ::testing::Test {
protected:
    void Build(const std::string& config = "")
    {
        testsupport::PrepareStartup("[Config]\r\n" + config + "[Windows]\r\nWinMax = 0\r\n");
        BuildMainWindow();
        ASSERT_EQ(IsWindow(WindowMain), 1);
        testsupport::ShowActive(WindowMain);
        testsupport::DrainEvents();
    }

    void TearDown() override
    {
        CloseWindow(WindowMain);
        testsupport::DrainEvents();
    }

    // Shows pop-up `menu` for window 0 and returns the menu on screen.
    static QMenu* Show(int menu)
    {
        ShowPopupMenu(menu, WindowMain, 200, 200);
        QMenu* shown = nullptr;
        for (int i = 0; i < 50 && !shown; ++i) {
            QTest::qWait(10);
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        return shown;
    }
};

TEST_F(PopupMenusTest, ItemsTextsAndEventsOfEachMenu)
{
    Build();
    for (int menu : {MenuThumbnailPopup, MenuPictureWindowPopup, MenuPicMaintPopup, MenuTextPopup,
                     MenuResultsPopup, MenuReferencesPopup}) {
        SCOPED_TRACE("pop-up " + std::to_string(menu));
        ASSERT_EQ(IsMenu(menu), 1);
        const std::vector<Line> expected = Expected(menu, false);
        for (size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].event < 0)
                continue;
            EXPECT_EQ(GetMenuItemText(menu, expected[i].event), expected[i].text);
            EXPECT_EQ(IsMenuItemEnabled(menu, expected[i].event), 1);
        }
        // On screen: the same lines in the same order; each item raises its event for window 0.
        for (size_t i = 0; i < expected.size(); ++i) {
            QMenu* shown = Show(menu);
            ASSERT_NE(shown, nullptr);
            const QList<QAction*> actions = shown->actions();
            ASSERT_EQ(actions.size(), static_cast<int>(expected.size()));
            QAction* action = actions[static_cast<int>(i)];
            if (expected[i].event < 0) {
                EXPECT_TRUE(action->isSeparator()) << i;
                shown->close();
                continue;
            }
            EXPECT_EQ(action->text().toStdString(), expected[i].text);
            action->trigger();
            shown->close();
            ASSERT_EQ(WindowEvent(), EventKindMenu) << expected[i].text;
            EXPECT_EQ(EventMenu(), expected[i].event);
            EXPECT_EQ(EventWindow(), WindowMain);
        }
    }
    // The pop-ups of other owners are not built here (the lists' menus 7 and 8 are built by the
    // lists with the main window and checked with them).
    for (int menu : {MenuPicEditPopup, MenuDeletesLogPopup})
        EXPECT_EQ(IsMenu(menu), 0) << menu;
}

TEST_F(PopupMenusTest, ThumbnailSizeItemFollowsTheSetting)
{
    Build("SmallThumbnails = 1\r\n");
    EXPECT_EQ(GetMenuItemText(MenuThumbnailPopup, MenuThumbSize), "Large thumbnails");
    EXPECT_EQ(std::string(ThumbnailSizeItemKey()), "ThumbsLarge");
    Build("SmallThumbnails = 0\r\n");
    EXPECT_EQ(GetMenuItemText(MenuThumbnailPopup, MenuThumbSize), "Small thumbnails");
    // Built again, the menus replace the old ones rather than adding to them.
    CreatePopupMenus();
    QMenu* shown = Show(MenuTextPopup);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->actions().size(), 4);
    shown->close();
}

}  // namespace
