// The note pop-up of the data view as the plant records' plug-in record keeps it: closed by main
// window events except those of its owner, the tab bar and the note tabs, by menu events and by
// clicks on the data view; its close box only gives the focus back to the plant type field.
#include "frame/dispatch_test_fixture.h"

#include "frame/about_window.h"
#include "frame/menu_numbers.h"
#include "frame/window_numbers.h"
#include "plants/plants_subsystem.h"
#include "plants/plant_state.h"

using namespace dispatchtest;

namespace {

class NotePopupTest : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        static const Subsystem* const kPlants[] = {&PlantsSubsystem};
        UseSubsystems(kPlants);
    }

    static void OpenNotePopup()
    {
        runtime::OpenWindow(WindowNotePopup, 200, 200, 150, 80, "", runtime::WindowBorderless | runtime::WindowNoActivate,
                            WindowMain);
    }
};

}  // namespace

TEST_F(NotePopupTest, ClosesOnMainWindowEventsExceptFromItsOwnerTheTabBarAndNoteTabs)
{
    struct Case { int control; int type; int closes; };
    const int owner = ControlDataSynonyms;
    const Case cases[] = {
        {30, runtime::EventTypeMouseMove, 0},     {30, runtime::EventTypeMouseEnter, 0},
        {30, runtime::EventTypeMouseLeave, 0},    {owner, runtime::EventTypeLeftClick, 0},
        {ControlMainTabBar, runtime::EventTypeLeftClick, 0}, {ControlNoteTab1, runtime::EventTypeRightClick, 0},
        {ControlNoteTab5, runtime::EventTypeFocus, 0},      {ControlDataNotesBox, runtime::EventTypeLeftClick, 1},
        {30, runtime::EventTypeLeftClick, 1},     {ControlDataName, runtime::EventTypeFocus, 1},
    };
    for (const Case& c : cases) {
        PlantViewState.PopupOwnerControl = owner;
        OpenNotePopup();
        DispatchControlEvent(WindowMain, c.control, c.type);
        EXPECT_EQ(runtime::IsWindow(WindowNotePopup), c.closes ? 0 : 1) << "control " << c.control << " type " << c.type;
        EXPECT_EQ(CurrentEventControl, c.control);
        EXPECT_EQ(PreviousEventControl, c.control);
        runtime::CloseWindow(WindowNotePopup);
    }
}

TEST_F(NotePopupTest, MenuEventClosesItAndFocusesThePlantType)
{
    runtime::SetControlFocus(TestField);
    OpenNotePopup();
    ASSERT_EQ(runtime::IsWindow(WindowNotePopup), 1);
    // Even an event without a row closes the pop-up first.
    // (The focus events of the field would close the pop-up themselves: they are taken off first.)
    Drain();
    RunMenuEvent(MenuFind);
    EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 0);
    // (The offscreen platform hands the activation back to nobody when a window closes.)
    Activate(WindowMain);
    EXPECT_EQ(runtime::GetFocusedControl(), ControlDataPlantType);

    // And then the command runs.
    runtime::SetControlFocus(TestField);
    OpenNotePopup();
    Drain();
    RunMenuEvent(MenuAbout);
    EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 0);
    EXPECT_EQ(runtime::IsWindow(WindowAbout), 1);
}

TEST_F(NotePopupTest, CloseBoxKeepsItOpenAndFocusesThePlantType)
{
    runtime::SetControlFocus(TestField);
    OpenNotePopup();
    EXPECT_EQ(DispatchWindowEvent(runtime::EventKindCloseWindow, WindowNotePopup), 1);
    EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 1);
    EXPECT_EQ(runtime::GetFocusedControl(), ControlDataPlantType);
}

TEST_F(NotePopupTest, ClicksOnTheMainWindowCloseItOnlyOnTheDataView)
{
    for (int kind : {runtime::EventKindLeftClick, runtime::EventKindRightClick}) {
        OpenNotePopup();
        runtime::SetControlFocus(TestField);
        PreviousEventControl = ControlDataCommonName;
        SessionState.CurrentView = ViewSelectPlants;
        EXPECT_EQ(DispatchWindowEvent(kind, WindowMain), 0);
        EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 1);
        SessionState.CurrentView = ViewDataView;
        EXPECT_EQ(DispatchWindowEvent(kind, WindowMain), 1);
        EXPECT_EQ(runtime::IsWindow(WindowNotePopup), 0);
        EXPECT_EQ(runtime::GetFocusedControl(), ControlDataPlantType);
        EXPECT_EQ(PreviousEventControl, 0);
    }
}
