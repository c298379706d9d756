// The select-colour window on the whole main window built on a copy of the sample database,
// driven through the program's dispatch rows: where it opens from, its swatches and marker, the
// choice it gives the target combo and the data view's swatch that follows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>

#include "database/database_connections.h"
#include "find/find_numbers.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "lookup/colour_chooser_window.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/registry.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"
#include "support/main_window_startup.h"
#include "support/window_events.h"

namespace {

// Each test drives the real main window, and the state it touches is global, so SetUp resets what
// an earlier test may have left and TearDown closes what this one opened.
class ColourChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(testsupport::BuildMainWindowOnSampleCopy("[Windows]\r\nWinMax = 0\r\n"), 1);
        runtime::HideWindow(WindowMain, 0);
        QApplication::processEvents();
        // The dispatch tables are global and outlast a test. They are emptied before the
        // subsystems add their rows, so that rows from an earlier test do not remain beside the
        // new ones.
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddSubsystemDispatchRows();
        // Clears an edit left open by an earlier test; otherwise the first MenuEdit could end that
        // edit instead of starting one.
        PlantEditState = PlantEditStateRecord{};
    }
    void TearDown() override
    {
        // A failed assertion can leave the chooser open, so it is closed here first, before the
        // main window and the database.
        CloseSelectColourWindow();
        runtime::CloseWindow(WindowMain);
        CloseDatabaseConnection(DbMain);
    }

    // A click as the user makes it, and the events it raises dispatched.
    static void Press(int control)
    {
        // The click only reaches the widget; the program's handlers run when RunEvents takes the
        // raised events from the queue.
        QTest::mouseClick(runtime::ControlWidget(control), Qt::LeftButton);
        RunEvents();
    }
    static void RunEvents()
    {
        // A handler may raise further events, so the loop runs until the queue reports none.
        while (DispatchNextEvent(0) != runtime::EventKindNone) {
        }
    }

    // The swatch control of choice `index` of the open window.
    static int Swatch(int index) { return ColourChooserState.ColourSwatchControls.at(index); }

    // The item data of the combo's selection, or -1 with none.
    static std::int64_t ChosenCode(int combo)
    {
        const int item = runtime::GetControlState(combo);
        return item >= 0 ? runtime::GetControlItemData(combo, item) : -1;
    }

    // Starts editing the plant shown (on the data view).
    static void EditPlant()
    {
        // A failed ASSERT in a helper leaves the helper, not the test, so the calling test runs on
        // after the failure is recorded.
        ASSERT_EQ(DispatchMenuEvent(MenuEdit), 1);
        ASSERT_EQ(SessionState.CurrentView, ViewDataView);
    }
};

TEST_F(ColourChooser, OnTheDataViewItOpensOnlyWhileAPlantIsEdited)
{
    EditPlant();
    ASSERT_EQ(DispatchMenuEvent(MenuEdit), 1);  // cancelled: the data view stays, the lock is off
    // The event is dispatched directly, without a mouse click, so it is the handler's own check
    // for an edit that has to refuse it.
    DispatchControlEvent(WindowMain, ControlDataLeafColourPick, runtime::EventTypeLeftClick);
    EXPECT_FALSE(runtime::IsWindow(WindowSelectColour));

    EditPlant();
    DispatchControlEvent(WindowMain, ControlDataLeafSwatch, runtime::EventTypeLeftClick);
    ASSERT_TRUE(runtime::IsWindow(WindowSelectColour));
    // The target is the combo that will receive the colour, not the swatch that was clicked.
    EXPECT_EQ(ColourChooserState.ColourPickTarget, ControlDataLeafColourCombo);
    EXPECT_FALSE(runtime::IsWindowEnabled(WindowMain));
    Press(ControlColourCancel);
    EXPECT_FALSE(runtime::IsWindow(WindowSelectColour));
    EXPECT_TRUE(runtime::IsWindowEnabled(WindowMain));
}

TEST_F(ColourChooser, TenColoursGiveA170WideWindowWithTheMarkerUnderTheNoneSwatch)
{
    // A fixed table length makes the layout below predictable: ten colours and the none choice
    // give eleven swatches.
    ColourTable.resize(10);
    ASSERT_EQ(DispatchMenuEvent(MenuSelectPlants), 1);
    // The all item is not a colour, so the chooser opens with nothing chosen and its marker rests
    // under the none swatch.
    runtime::SetControlState(ControlSelectFlowerColour, 0);  // the all item
    DispatchControlEvent(WindowMain, ControlSelectFlowerColourPick, runtime::EventTypeLeftClick);
    ASSERT_TRUE(runtime::IsWindow(WindowSelectColour));
    EXPECT_EQ(runtime::WindowInnerWidth(WindowSelectColour), 170);
    EXPECT_EQ(runtime::WindowInnerHeight(WindowSelectColour), 120);
    ASSERT_EQ(ColourChooserState.ColourSwatchControls.size(), 11u);
    // Swatches start at 8 and are 14 apart, so swatch 10 is at 8 + 10 * 14 = 148. The marker sits
    // 2 to the left of its swatch, at 146.
    EXPECT_EQ(runtime::ControlX(Swatch(0)), 8);
    EXPECT_EQ(runtime::ControlX(Swatch(10)), 148);
    EXPECT_EQ(runtime::ControlX(ControlColourMarker), 146);
    EXPECT_EQ(runtime::ControlX(ControlColourOK), 100);
    EXPECT_EQ(runtime::ControlX(ControlColourCancel), 30);
    EXPECT_EQ(runtime::GetControlState(ControlColourChoiceCombo), -1);
    EXPECT_EQ(runtime::CountControlItems(ControlColourChoiceCombo), 11);
    // The none choice comes after the colours and carries -99. The items before it share their
    // index with ColourTable.
    EXPECT_EQ(runtime::GetControlItemData(ControlColourChoiceCombo, 10), -99);
    EXPECT_EQ(runtime::GetControlItemData(ControlColourChoiceCombo, 4), ColourTable[4].colour_code);
    EXPECT_EQ(runtime::GetControlToolTip(Swatch(4)), ColourTable[4].ColourName);

    // A swatch runs from its first colour above through the second to the third below; the none
    // swatch is the button face in a grey frame.
    const int image = ColourChooserState.ColourSwatchImages[4];
    // Rows 0, 30 and 59 are the top, the middle and the bottom of the image.
    EXPECT_EQ(testsupport::ImagePixel(image, 7, 0), static_cast<int>(ColourTable[4].screen_code1));
    EXPECT_EQ(testsupport::ImagePixel(image, 7, 30), static_cast<int>(ColourTable[4].screen_code2));
    EXPECT_EQ(testsupport::ImagePixel(image, 7, 59), static_cast<int>(ColourTable[4].screen_code3));
    const int none = ColourChooserState.ColourSwatchImages[10];
    // Column 0 lies on the frame and column 3 inside it.
    EXPECT_EQ(testsupport::ImagePixel(none, 0, 30), 0x808080);
    EXPECT_EQ(testsupport::ImagePixel(none, 3, 30), static_cast<int>(SessionState.ColourBtnFace));
}

TEST_F(ColourChooser, TheMarkerDroppedAtEitherEndChoosesTheFirstColourOrNone)
{
    ColourTable.resize(10);
    ASSERT_EQ(DispatchMenuEvent(MenuSelectPlants), 1);
    DispatchControlEvent(WindowMain, ControlSelectLeafColourPick, runtime::EventTypeLeftClick);
    ASSERT_TRUE(runtime::IsWindow(WindowSelectColour));
    // The rows build on each other, because a drag starts where the last one ended. The first two
    // run past the ends and stop at 6 and 146. The third goes from 146 to 73, which is nearest to
    // position 5, so the marker settles at 6 + 5 * 14 = 76.
    const struct { int move; int droppedX; int choice; } drops[] = {{-500, 6, 0}, {1000, 146, 10}, {-73, 76, 5}};
    for (const auto& d : drops) {
        GrabColourMarker(9);
        // The move is relative to the point of the grab: grabbing at 9 and moving to 9 + d.move
        // shifts the marker by d.move, wherever it stood.
        MoveGrabbedColourMarker(9 + d.move);
        EndColourMarkerDrag();
        EXPECT_EQ(runtime::ControlX(ControlColourMarker), d.droppedX) << d.move;
        EXPECT_EQ(runtime::GetControlState(ControlColourChoiceCombo), d.choice) << d.move;
    }
    runtime::SetControlState(ControlColourChoiceCombo, 2);
    // Choosing in the combo moves the marker as well, here to 6 + 2 * 14 = 34.
    DispatchControlEvent(WindowSelectColour, ControlColourChoiceCombo, runtime::EventTypeChange);
    EXPECT_EQ(runtime::ControlX(ControlColourMarker), 34);
}

TEST_F(ColourChooser, AClickedSwatchAndOKSetTheDataViewComboAndItsSwatch)
{
    EditPlant();
    runtime::SetControlState(ControlDataFruitColourCombo, -1);
    // With no colour chosen the pick button takes the place of the swatch, and the mouse click
    // below needs it visible.
    UpdateColourSwatch(ControlDataFruitColourCombo);
    ASSERT_TRUE(runtime::IsControlVisible(ControlDataFruitColourPick));
    Press(ControlDataFruitColourPick);
    ASSERT_TRUE(runtime::IsWindow(WindowSelectColour));
    // The click is sent without RunEvents, and the next two checks show that combo and marker
    // follow at once, before the event queue is run.
    QTest::mouseClick(runtime::ControlWidget(Swatch(3)), Qt::LeftButton);
    EXPECT_EQ(runtime::GetControlState(ControlColourChoiceCombo), 3);
    EXPECT_EQ(runtime::ControlX(ControlColourMarker), 48);
    RunEvents();
    Press(ControlColourOK);
    EXPECT_FALSE(runtime::IsWindow(WindowSelectColour));
    EXPECT_TRUE(runtime::IsWindowEnabled(WindowMain));
    // Closing the window must also empty the list of swatch images.
    EXPECT_TRUE(ColourChooserState.ColourSwatchImages.empty());
    // The result is compared by colour code, since that is what identifies a colour in the data
    // view's combo.
    EXPECT_EQ(ChosenCode(ControlDataFruitColourCombo), ColourTable[3].colour_code);
    EXPECT_TRUE(runtime::IsControlVisible(ControlDataFruitSwatch));
    EXPECT_FALSE(runtime::IsControlVisible(ControlDataFruitColourPick));
}

TEST_F(ColourChooser, OKWithNoneOrNothingChosenLeavesTheComboWithoutAColour)
{
    EditPlant();
    const int combo = ControlDataStemColourCombo;
    runtime::SetControlState(combo, 2);
    UpdateColourSwatch(combo);
    ASSERT_TRUE(runtime::IsControlVisible(ControlDataStemSwatch));
    DispatchControlEvent(WindowMain, ControlDataStemSwatch, runtime::EventTypeLeftClick);
    // The chooser opens on the colour its target already has.
    EXPECT_EQ(runtime::GetControlState(ControlColourChoiceCombo), 2);
    // The table keeps its full length in this test, so the index of the none swatch is worked out
    // from the number of swatches.
    const int none = static_cast<int>(ColourChooserState.ColourSwatchControls.size()) - 1;
    QTest::mouseClick(runtime::ControlWidget(Swatch(none)), Qt::LeftButton);
    RunEvents();
    Press(ControlColourOK);
    // None clears the combo's selection; it does not choose the unknown item.
    EXPECT_EQ(runtime::GetControlState(combo), -1);
    EXPECT_FALSE(runtime::IsControlVisible(ControlDataStemSwatch));
    EXPECT_TRUE(runtime::IsControlVisible(ControlDataStemColourPick));

    // The unknown item opens the window with nothing chosen, and OK keeps it so.
    runtime::SetControlState(combo, runtime::CountControlItems(combo) - 1);
    Press(ControlDataStemColourPick);
    EXPECT_EQ(runtime::GetControlState(ControlColourChoiceCombo), -1);
    Press(ControlColourOK);
    // The combo stood on its unknown item, so OK with nothing chosen moves it to no selection.
    EXPECT_EQ(runtime::GetControlState(combo), -1);
}

}  // namespace
