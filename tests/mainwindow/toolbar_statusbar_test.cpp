// The toolbar and the status bar of the main window after the build: the buttons in order with
// their separators, tooltips, images and start states; a click on each raises the menu event of
// its number and the spacers raise nothing; a command is enabled and disabled in the menu bar and
// on the toolbar together, also by the record command states of the views; the five status
// fields and the add and edit badges.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <string>
#include <vector>

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/open_main_database.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/startup_steps.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/panel_toggles.h"
#include "mainwindow/record_edit_mode.h"
#include "mainwindow/toolbar_statusbar.h"
#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/statusbar.h"
#include "runtime/toolbar.h"
#include "runtime/window_widget.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/window_events.h"

namespace {

using namespace runtime;

constexpr int Sep = -1;

// The toolbar from the left: event, tooltip group and key, enabled at the start.
struct ExpectedButton {
    int event;
    const char* group;
    const char* key;
    bool enabled;
};

const ExpectedButton kToolbar[] = {
    {55, "Menu", "OpenDB", true},         {90, "Menu", "PrintPreview", true}, {89, "Menu", "Print", true},
    {Sep, "", "", true},
    {8, "Menu", "Copy", true},            {10, "Menu", "Cut", false},         {59, "Menu", "Paste", false},
    {Sep, "", "", true},
    {11, "TT", "DeleteRecord", true},     {0, "TT", "AddNewRecord", true},    {12, "TT", "EditRecord", true},
    {100, "TT", "SaveRecord", false},     {17, "TT", "FindPlant", true},      {3, "Menu", "AddToList", true},
    {Sep, "", "", true},
    {124, "", "", false},                 {21, "TT", "MoveToFirst", true},    {4, "TT", "MoveBack", true},
    {54, "TT", "MoveToNext", true},       {32, "TT", "MoveToLast", true},     {125, "", "", false},
    {Sep, "", "", true},
    {28, "TT", "HistBack", false},        {29, "TT", "HistForward", false},
    {Sep, "", "", true},
    {91, "Menu", "ShowRefs", true},       {85, "Menu", "ShowList", true},     {110, "Menu", "SlideShow", true},
    {72, "Menu", "MaintainPictures", true}, {16, "Menu", "Keyvella", true},  {58, "Config", "ConfigOptions", true},
    {Sep, "", "", true},
    {25, "Menu", "Help", true},
};

std::string Settings(const std::string& config = "")
{
    return "[Config]\r\n" + config + "[Windows]\r\nWinMax = 0\r\n";
}

class ToolbarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::PrepareStartup(Settings());
        BuildMainWindow();
        ASSERT_EQ(IsWindow(WindowMain), 1);
        testsupport::ShowActive(WindowMain);
        Drain();
    }

    void TearDown() override
    {
        CloseWindow(WindowMain);
        Drain();
    }

    static void Drain() { testsupport::DrainEvents(); }
    static std::vector<int> TakeMenuEvents() { return testsupport::TakeMenuEvents(); }

    static QToolBar* Bar() { return WindowWidget(WindowMain)->findChild<QToolBar*>(); }

    // Clicks the button of the action at `index` of the toolbar with the mouse.
    static void Click(int index)
    {
        QAction* action = Bar()->actions().at(index);
        QWidget* button = Bar()->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The index on the toolbar of the button of `event`.
    static int IndexOf(int event)
    {
        for (size_t i = 0; i < std::size(kToolbar); ++i)
            if (kToolbar[i].event == event)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ToolbarTest, ButtonsSeparatorsTooltipsAndStartStates)
{
    ASSERT_EQ(IsToolBar(ToolBarMain), 1);
    ASSERT_NE(Bar(), nullptr);
    const QList<QAction*> actions = Bar()->actions();
    ASSERT_EQ(actions.size(), static_cast<int>(std::size(kToolbar)));
    int buttons = 0;
    for (size_t i = 0; i < std::size(kToolbar); ++i) {
        const ExpectedButton& e = kToolbar[i];
        SCOPED_TRACE("place " + std::to_string(i) + " event " + std::to_string(e.event));
        if (e.event == Sep) {
            EXPECT_TRUE(actions[static_cast<int>(i)]->isSeparator());
            continue;
        }
        ++buttons;
        EXPECT_FALSE(actions[static_cast<int>(i)]->isSeparator());
        const std::string tip = e.key[0] ? LookupText(e.group, e.key) : "";
        if (e.key[0])
            EXPECT_NE(tip, TextNotFound);
        EXPECT_EQ(GetToolBarButtonToolTip(ToolBarMain, e.event), tip);
        EXPECT_EQ(IsToolBarButtonEnabled(ToolBarMain, e.event), e.enabled ? 1 : 0);
        EXPECT_EQ(actions[static_cast<int>(i)]->isEnabled(), e.enabled);
    }
    EXPECT_EQ(buttons, 27);
    // The tooltip of Add to list is the menu text of `AddtoList` (keys ignore letter case).
    EXPECT_EQ(GetToolBarButtonToolTip(ToolBarMain, MenuAddtoList), "Add to Plant List");
    EXPECT_EQ(GetToolBarButtonToolTip(ToolBarMain, MenuConfigOptions), LookupText("Config", "ConfigOptions"));
    EXPECT_GT(MainWindowLayout.ToolBarHeight, 0);
    EXPECT_EQ(MainWindowLayout.ToolBarHeight, ToolBarHeight(ToolBarMain));
}

TEST_F(ToolbarTest, ImagesOfTheHistoryButtonsAreMadeHere)
{
    for (int image : {ImageHistoryBack, ImageHistoryForward}) {
        EXPECT_EQ(IsImage(image), 1) << image;
        EXPECT_EQ(ImageWidth(image), 16) << image;
        EXPECT_EQ(ImageHeight(image), 16) << image;
    }
    // Every button but the two spacers shows a picture that is not empty.
    const QList<QAction*> actions = Bar()->actions();
    for (size_t i = 0; i < std::size(kToolbar); ++i) {
        if (kToolbar[i].event == Sep)
            continue;
        const QImage face = actions[static_cast<int>(i)]->icon().pixmap(16, 16).toImage();
        bool painted = false;
        for (int y = 0; y < face.height() && !painted; ++y)
            for (int x = 0; x < face.width() && !painted; ++x)
                painted = qAlpha(face.pixel(x, y)) > 0;
        const bool spacer = kToolbar[i].event == MenuToolbarSpacer1 || kToolbar[i].event == MenuToolbarSpacer2;
        EXPECT_EQ(painted, !spacer) << "event " << kToolbar[i].event;
    }
}

TEST_F(ToolbarTest, EachButtonRaisesItsMenuEventAndTheSpacersNothing)
{
    // The buttons that start disabled raise nothing until they are enabled.
    for (int event : {MenuCut, MenuPaste, MenuSave, MenuHistoryBack, MenuHistoryForward}) {
        Click(IndexOf(event));
        EXPECT_TRUE(TakeMenuEvents().empty()) << event;
        DisableMainCommand(event, 0);
    }
    for (size_t i = 0; i < std::size(kToolbar); ++i) {
        const int event = kToolbar[i].event;
        if (event == Sep)
            continue;
        Click(static_cast<int>(i));
        if (event == MenuToolbarSpacer1 || event == MenuToolbarSpacer2)
            EXPECT_TRUE(TakeMenuEvents().empty()) << "spacer " << event;
        else
            EXPECT_EQ(TakeMenuEvents(), std::vector<int>{event}) << "button " << event;
    }
}

TEST_F(ToolbarTest, MenuItemAndButtonChangeTogether)
{
    // Every command that has both a menu item and a toolbar button.
    for (const ExpectedButton& e : kToolbar) {
        if (e.event == Sep || IsMenuItemEnabled(MenuMain, e.event) < 0)
            continue;
        SCOPED_TRACE(e.event);
        for (int disable : {1, 0, 1}) {
            DisableMainCommand(e.event, disable);
            EXPECT_EQ(IsMenuItemEnabled(MenuMain, e.event), disable ? 0 : 1);
            EXPECT_EQ(IsToolBarButtonEnabled(ToolBarMain, e.event), disable ? 0 : 1);
        }
    }
    // First and last record are toolbar buttons only; a menu item only (Exit) has no button.
    DisableMainCommand(MenuFirstRecord, 1);
    EXPECT_EQ(IsToolBarButtonEnabled(ToolBarMain, MenuFirstRecord), 0);
    DisableMainCommand(MenuExit, 1);
    EXPECT_EQ(IsMenuItemEnabled(MenuMain, MenuExit), 0);
    EXPECT_EQ(IsToolBarButtonEnabled(ToolBarMain, MenuExit), -1);
}

// The enabled state of an event in the menu bar or, when it has no item there, on the toolbar;
// fails the test when the two disagree.
int CommandEnabled(int event)
{
    const int item = IsMenuItemEnabled(MenuMain, event);
    const int button = IsToolBarButtonEnabled(ToolBarMain, event);
    if (item >= 0 && button >= 0)
        EXPECT_EQ(item, button) << "event " << event;
    return item >= 0 ? item : button;
}

TEST_F(ToolbarTest, RecordCommandStatesOfTheViews)
{
    const int recordCommands[] = {MenuBack, MenuNext, MenuFirstRecord, MenuLastRecord, MenuShowRefs,
                                  MenuEdit, MenuDelete, MenuSave, MenuHistoryBack, MenuHistoryForward};
    // The select plants view: all ten off, Add untouched.
    SetRecordCommandsDisabled(1);
    for (int event : recordCommands)
        EXPECT_EQ(CommandEnabled(event), 0) << event;
    EXPECT_EQ(CommandEnabled(MenuAdd), 1);

    // Back to a record view, browsing, with no history: Save and the history stay off.
    PlantHistory.fill(-1);
    SessionState.PlantHistoryPosition = 0;
    SetRecordCommandsDisabled(0);
    for (int event : {MenuBack, MenuNext, MenuFirstRecord, MenuLastRecord, MenuShowRefs, MenuEdit, MenuDelete,
                      MenuAdd})
        EXPECT_EQ(CommandEnabled(event), 1) << event;
    for (int event : {MenuSave, MenuHistoryBack, MenuHistoryForward})
        EXPECT_EQ(CommandEnabled(event), 0) << event;

    // An older plant and a step back enable both history commands.
    SetRecordCommandsDisabled(1);
    PlantHistory[1] = 5;
    SessionState.PlantHistoryPosition = 2;
    SetRecordCommandsDisabled(0);
    EXPECT_EQ(CommandEnabled(MenuHistoryBack), 1);
    EXPECT_EQ(CommandEnabled(MenuHistoryForward), 1);
}

TEST_F(ToolbarTest, RecordCommandStatesWhileARecordIsAddedOrEdited)
{
    struct Case {
        const char* name;
        int mode;
        int addFace, editFace, saveFace;  // images of buttons 9, 10 and 11 in that mode
        int add, edit, del, save;         // enabled after switching back to a record view
    };
    const Case cases[] = {
        {"adding a plant", EditModeAddingPlant, ImageFaceCancel, ImageFaceEdit, ImageFaceSave, 1, 0, 0, 1},
        {"editing a plant", EditModeEditingPlant, ImageFaceAdd, ImageFaceCancel, ImageFaceSave, 0, 1, 0, 1},
        {"adding a picture", EditModeAddingPicture, ImageFaceCancel, ImageFaceEdit, ImageFaceSave, 1, 0, 0, 1},
        {"editing a picture", EditModeEditingPicture, ImageFaceAdd, ImageFaceCancel, ImageFaceSave, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit mode disables what it does not offer before the view switch runs.
        for (int event : {MenuAdd, MenuEdit, MenuDelete, MenuSave})
            DisableMainCommand(event, 1);
        ASSERT_EQ(EnterEditMode(c.mode), 1);
        EXPECT_EQ(EnterEditMode(c.mode), 0) << "a record already changed is not entered again";
        EXPECT_EQ(GetControlImage(ControlButtonAdd), c.addFace);
        EXPECT_EQ(GetControlImage(ControlButtonEdit), c.editFace);
        EXPECT_EQ(GetControlImage(ControlButtonDelete), c.saveFace);
        EXPECT_EQ(GetStatusBarFieldImage(StatusBarMain, StatusFieldEditMode),
                  c.mode == EditModeAddingPlant || c.mode == EditModeAddingPicture ? ImageStatusAddMode
                                                                                   : ImageStatusEditMode);
        SetRecordCommandsDisabled(1);
        SetRecordCommandsDisabled(0);
        EXPECT_EQ(CommandEnabled(MenuAdd), c.add);
        EXPECT_EQ(CommandEnabled(MenuEdit), c.edit);
        EXPECT_EQ(CommandEnabled(MenuDelete), c.del) << "Delete stays off while the record is changed";
        EXPECT_EQ(CommandEnabled(MenuSave), c.save);
        ASSERT_EQ(LeaveEditMode(), 1);
        EXPECT_EQ(LeaveEditMode(), 0) << "viewing is not left";
        EXPECT_EQ(GetControlImage(ControlButtonAdd), ImageFaceAdd);
        EXPECT_EQ(GetControlImage(ControlButtonEdit), ImageFaceEdit);
        EXPECT_EQ(GetControlImage(ControlButtonDelete), ImageFaceDelete);
        EXPECT_EQ(IsEditLockHeld(), 0);
    }
}

TEST_F(ToolbarTest, StatusFieldsAndModeBadges)
{
    ASSERT_EQ(IsStatusBar(StatusBarMain), 1);
    EXPECT_GT(MainWindowLayout.StatusBarHeight, 0);
    EXPECT_EQ(MainWindowLayout.StatusBarHeight, StatusBarHeight(StatusBarMain));
    EXPECT_EQ(GetStatusBarFieldText(StatusBarMain, StatusFieldMessage), "");
    EXPECT_EQ(GetStatusBarFieldText(StatusBarMain, StatusFieldSpare), "");
    EXPECT_EQ(GetStatusBarFieldText(StatusBarMain, StatusFieldEditMode), "Normal mode");
    EXPECT_EQ(GetStatusBarFieldText(StatusBarMain, 5), "") << "five fields only";

    const int height = static_cast<int>(MainWindowLayout.StatusBarHeight);
    struct Badge { int image; int colour; };
    for (const Badge& b : {Badge{ImageStatusAddMode, 255}, Badge{ImageStatusEditMode, 20735}}) {
        SCOPED_TRACE(b.image);
        ASSERT_EQ(IsImage(b.image), 1);
        EXPECT_EQ(ImageWidth(b.image), 120);
        EXPECT_EQ(ImageHeight(b.image), height);
        ASSERT_EQ(StartDrawing(ImageOutput(b.image)), 1);
        EXPECT_EQ(Point(0, 0) & 0xFFFFFF, b.colour) << "the ground";
        EXPECT_EQ(Point(119, height - 1) & 0xFFFFFF, b.colour);
        // Whitish text (its blue part well above the ground's 0) lies in the middle, none at
        // the edges.
        int white = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 120; ++x)
                if (ColourBlue(Point(x, y)) > 160) {
                    ++white;
                    EXPECT_GT(x, 10);
                    EXPECT_LT(x, 110);
                }
        StopDrawing();
        EXPECT_GT(white, 10) << "the badge carries its text";
    }

    // The fields from the left: the rest of the width, then 100, 180, 150 and 120 pixels; the
    // mode field centred.
    QLabel* mode = nullptr;
    for (QLabel* label : WindowWidget(WindowMain)->findChildren<QLabel*>())
        if (label->text() == "Normal mode")
            mode = label;
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->alignment() & Qt::AlignHCenter);
    std::vector<QLabel*> fields;
    for (QObject* child : mode->parentWidget()->children())
        if (auto* label = qobject_cast<QLabel*>(child))
            fields.push_back(label);
    ASSERT_EQ(fields.size(), 5u);
    const int barWidth = mode->parentWidget()->width();
    const int widths[] = {barWidth - 550, 100, 180, 150, 120};
    int x = 0;
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(fields[f]->x(), x) << "field " << f;
        EXPECT_EQ(fields[f]->width() + 2, widths[f]) << "field " << f;
        x += widths[f];
    }

    LibraryPictureCounts = {0, 40, 2, 0};
    ShowPictureCountStatus();
    EXPECT_EQ(GetStatusBarFieldText(StatusBarMain, StatusFieldPictures), "pictures: 42");
}

}  // namespace

TEST_F(ToolbarTest, StatusFieldsStayRaisedWhenTheirContentChanges)
{
    // Writers that name no look, as the record count and the edit mode badge do.
    SetStatusBarFieldText(StatusBarMain, StatusFieldRecords, "Available records: 12");
    SetStatusBarFieldText(StatusBarMain, StatusFieldMessage, "Searching database for matching plants");
    SetStatusBarFieldImage(StatusBarMain, StatusFieldEditMode, ImageStatusAddMode);
    std::vector<QLabel*> fields;
    for (QLabel* label : WindowWidget(WindowMain)->findChildren<QLabel*>())
        if (label->text() == "Available records: 12")
            for (QObject* child : label->parentWidget()->children())
                if (auto* field = qobject_cast<QLabel*>(child))
                    fields.push_back(field);
    ASSERT_EQ(fields.size(), 5u);
    for (int f = StatusFieldMessage; f <= StatusFieldEditMode; ++f) {
        EXPECT_TRUE(GetStatusBarFieldLook(StatusBarMain, f) & StatusBarRaised) << "field " << f;
        EXPECT_EQ(fields[static_cast<size_t>(f)]->frameShadow(), QFrame::Raised) << "field " << f;
    }
    EXPECT_TRUE(fields[StatusFieldEditMode]->alignment() & Qt::AlignHCenter) << "the badge stays centred";
}
