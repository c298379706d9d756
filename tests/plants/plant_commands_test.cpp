// The plant commands as the event loop reaches them: menu events, the browsing buttons and set
// toggles by their control events, the notes tabs by hover and click, and the name pop-ups.
#include "plant_window_fixture.h"

#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/window_numbers.h"
#include "plants/notes_tabs.h"
#include "plants/plant_dispatch_rows.h"
#include "plants/record_browsing.h"
#include "plants/plant_state.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/text_fields.h"
#include "runtime/windows.h"

#include <gtest/gtest.h>

namespace planttest {
namespace {

// Sends event numbers to DispatchMenuEvent and DispatchControlEvent and reads the outcome back
// from the position table, PlantViewState, control texts and pixels. Both calls work from
// program-wide rows, so the fixture empties these and adds the plant rows before a test sends
// anything, then starts the browsing. The notes tab fixture builds on that with freshly drawn tab
// images and tab 1 selected. Within a test the events depend on each other: the record position,
// the last focused control and an open pop-up carry over to the next step.
class PlantCommands : public PlantViewsTest {
protected:
    void SetUp() override
    {
        PlantViewsTest::SetUp();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        AddPlantDispatchRows();
        StartRecordBrowsing();
    }
    void TearDown() override
    {
        // The rows are program-wide and would otherwise still be there for the next test in this
        // process.
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        PlantViewsTest::TearDown();
    }
    static std::int64_t Position() { return RecordSetPositions[RecordSetAll]; }
};

TEST_F(PlantCommands, MenuEventsAndButtonsBrowse)
{
    // Each row starts from the position the one before left. Positions count from 0, so the last
    // of 298 plants is 297. The jumps to 297 and then 0 are what the two history steps walk back
    // and forward over.
    const struct { int event; std::int64_t position; } menus[] = {
        {MenuNext, 1}, {MenuNext, 2}, {MenuBack, 1}, {MenuLastRecord, 297}, {MenuFirstRecord, 0},
        {MenuHistoryBack, 297}, {MenuHistoryForward, 0}};
    for (const auto& m : menus) {
        EXPECT_EQ(DispatchMenuEvent(m.event), 1) << m.event;
        EXPECT_EQ(Position(), m.position) << m.event;
    }
    // The menu steps ended on position 0, where these begin. Buttons of the plant page and of the
    // data view are mixed on purpose of the check: both move the same position.
    const struct { int control; std::int64_t position; } buttons[] = {
        {ControlPageNext, 1}, {ControlDataNext, 2}, {ControlDataPrevious, 1}, {ControlPageLast, 297},
        {ControlDataFirst, 0}, {ControlDataLast, 297}, {ControlPagePrevious, 296}, {ControlPageFirst, 0}};
    for (const auto& b : buttons) {
        EXPECT_EQ(DispatchControlEvent(WindowMain, b.control, runtime::EventTypeLeftClick), 1) << b.control;
        EXPECT_EQ(Position(), b.position) << b.control;
    }
    // The id list and its count are separate state and must agree. The position text counts from
    // 1, so a set of one plant reads "1 / 1".
    SelectedRecordIds = {AllRecordIds[8]};
    RecordSetCounts[RecordSetSelected] = 1;
    EXPECT_EQ(DispatchControlEvent(WindowMain, ControlPageSetSelected, runtime::EventTypeLeftClick), 1);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetSelected);
    EXPECT_EQ(runtime::GetControlText(ControlPageRecordPosition), "1 / 1");
}

TEST_F(PlantCommands, TheNameIsSelectedOnItsFirstFocusForEachPlant)
{
    runtime::SetTextCaret(ControlDataName, 0);
    DispatchControlEvent(WindowMain, ControlDataName, runtime::EventTypeFocus);
    const int length = static_cast<int>(runtime::GetControlText(ControlDataName).size());
    EXPECT_EQ(runtime::GetTextSelectionStart(ControlDataName), 0);
    EXPECT_EQ(runtime::GetTextSelectionEnd(ControlDataName), length);
    // A caret without a selection has its start and end at 2, so an end still at 2 shows that the
    // second focus did not select the name again.
    runtime::SetTextCaret(ControlDataName, 2);
    DispatchControlEvent(WindowMain, ControlDataName, runtime::EventTypeFocus);
    EXPECT_EQ(runtime::GetTextSelectionEnd(ControlDataName), 2);  // the same plant: left as it was
    DispatchMenuEvent(MenuNext);
    DispatchControlEvent(WindowMain, ControlDataName, runtime::EventTypeFocus);
    EXPECT_EQ(runtime::GetTextSelectionStart(ControlDataName), 0);
    EXPECT_EQ(runtime::GetTextSelectionEnd(ControlDataName),
              static_cast<int>(runtime::GetControlText(ControlDataName).size()));
}

class NotesTabs : public PlantCommands {
protected:
    void SetUp() override
    {
        PlantCommands::SetUp();
        // The current tab is set before the images are drawn, and the images must exist before
        // SelectNotesTab puts one on a canvas.
        PlantViewState.CurrentNotesTab = ControlNoteTab1;
        DrawAllNotesTabImages();
        SelectNotesTab(ControlNoteTab1);
    }

    // A pixel of the tab canvas's face, and of the image it should show.
    static int CanvasPixel(int canvas, int x, int y)
    {
        // Point reads from the output that StartDrawing opened, so it has to stand before
        // StopDrawing. The mask keeps the low 24 bits, which lets canvas and image colours be
        // compared.
        runtime::StartDrawing(runtime::CanvasOutput(canvas));
        const int colour = runtime::Point(x, y) & 0xFFFFFF;
        runtime::StopDrawing();
        return colour;
    }
    static int ImagePixel(int image, int x, int y)
    {
        runtime::StartDrawing(runtime::ImageOutput(image));
        const int colour = runtime::Point(x, y) & 0xFFFFFF;
        runtime::StopDrawing();
        return colour;
    }
};

// The images lie in runs of five, one per tab: offsets 0 to 4 normal, 5 to 9 selected, 10 to 14
// hover. Tab 2 has index 1 and so uses 1, 6 and 11. The width is a whole-number division, 393 / 5
// = 78.
TEST_F(NotesTabs, HoverAndClickChangeTheFacesAndTheEditorShown)
{
    // Tab 2: normal image 35, selected 40, hover 45, each a fifth of the box wide.
    EXPECT_EQ(runtime::ImageWidth(ImageNoteTabFirst + 1), 393 / 5);
    EXPECT_EQ(runtime::ImageHeight(ImageNoteTabFirst + 1), 20);
    // The point must be one where the normal and hover images differ, which the EXPECT_NE below
    // confirms; elsewhere the hover checks would pass without a repaint.
    const int x = 2, y = 8;
    EXPECT_EQ(CanvasPixel(ControlNoteTab2, x, y), ImagePixel(ImageNoteTabFirst + 1, x, y));
    EXPECT_NE(ImagePixel(ImageNoteTabFirst + 1, x, y), ImagePixel(ImageNoteTabFirst + 11, x, y));
    DispatchControlEvent(WindowMain, ControlNoteTab2, runtime::EventTypeMouseEnter);
    EXPECT_EQ(CanvasPixel(ControlNoteTab2, x, y), ImagePixel(ImageNoteTabFirst + 11, x, y));
    DispatchControlEvent(WindowMain, ControlNoteTab2, runtime::EventTypeMouseLeave);
    EXPECT_EQ(CanvasPixel(ControlNoteTab2, x, y), ImagePixel(ImageNoteTabFirst + 1, x, y));
    DispatchControlEvent(WindowMain, ControlNoteTab1, runtime::EventTypeMouseEnter);  // the current tab stays
    EXPECT_EQ(CanvasPixel(ControlNoteTab1, x, y), ImagePixel(ImageNoteTabFirst + 5, x, y));

    DispatchControlEvent(WindowMain, ControlNoteTab2, runtime::EventTypeLeftClick);
    EXPECT_EQ(PlantViewState.CurrentNotesTab, ControlNoteTab2);
    EXPECT_TRUE(runtime::IsControlHidden(ControlDataDescription));
    EXPECT_FALSE(runtime::IsControlHidden(ControlDataCultivation));
    EXPECT_EQ(CanvasPixel(ControlNoteTab2, x, y), ImagePixel(ImageNoteTabFirst + 6, x, y));
    EXPECT_EQ(CanvasPixel(ControlNoteTab1, x, y), ImagePixel(ImageNoteTabFirst, x, y));
}

TEST_F(NotesTabs, NameListsOpenOnePerLineAndASingleNameNone)
{
    runtime::SetControlText(ControlDataSynonyms, "Acer one, Acer two, Acer three");
    DispatchControlEvent(WindowMain, ControlDataSynonyms, runtime::EventTypeFocus);
    ASSERT_TRUE(runtime::IsWindow(WindowNotePopup));
    EXPECT_FALSE(runtime::IsWindowHidden(WindowNotePopup));
    EXPECT_EQ(PlantViewState.PopupOwnerControl, ControlDataSynonyms);
    // Closed here so that the checks below cannot find this window still open.
    runtime::CloseWindow(WindowNotePopup);

    runtime::SetControlText(ControlDataCommonName, "paperbark maple");
    DispatchControlEvent(WindowMain, ControlDataCommonName, runtime::EventTypeFocus);
    EXPECT_FALSE(runtime::IsWindow(WindowNotePopup));

    // Never while a record is being edited.
    HoldEditLock(1);
    // The synonyms field still holds three names and the last focus was on another field, so the
    // edit lock is what keeps the pop-up away.
    DispatchControlEvent(WindowMain, ControlDataSynonyms, runtime::EventTypeFocus);
    EXPECT_FALSE(runtime::IsWindow(WindowNotePopup));
}

TEST_F(NotesTabs, TheFamilyNoteShowsOnlyWhenThereIsOne)
{
    database_->Sql("UPDATE Plant_Family SET Family_Note='Maples and their kin.' WHERE Family='Sapindaceae';"
                   "UPDATE Plant_Family SET Family_Note=NULL WHERE Family='Rosaceae';");
    // Just the field's text changes, not the plant shown, so the note is looked up by the family
    // name in the field.
    runtime::SetControlText(ControlDataFamily, "Rosaceae");
    DispatchControlEvent(WindowMain, ControlDataFamily, runtime::EventTypeFocus);
    EXPECT_FALSE(runtime::IsWindow(WindowNotePopup));
    runtime::SetControlText(ControlDataFamily, "Sapindaceae");
    DispatchControlEvent(WindowMain, ControlDataFamily, runtime::EventTypeFocus);
    EXPECT_FALSE(runtime::IsWindow(WindowNotePopup));  // the focus did not come from another control
    // Focus on another field first makes the next family focus count as a move between controls.
    DispatchControlEvent(WindowMain, ControlDataPlantType, runtime::EventTypeFocus);
    DispatchControlEvent(WindowMain, ControlDataFamily, runtime::EventTypeFocus);
    ASSERT_TRUE(runtime::IsWindow(WindowNotePopup));
    EXPECT_EQ(PlantViewState.PopupOwnerControl, ControlDataFamily);
}

}  // namespace
}  // namespace planttest
