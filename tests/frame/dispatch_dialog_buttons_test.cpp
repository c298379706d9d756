// The buttons of the dialogs that the frame serves itself: Close and Cancel buttons, help
// buttons, and the few changes that one control makes to another. The dialogs are stand-ins made
// by the test under their numbers.
#include "dispatch_test_fixture.h"

#include "frame/language_table.h"
#include "frame/window_numbers.h"
#include "runtime/shortcuts.h"

using namespace dispatchtest;

namespace {

// Opens stand-in dialog `window` owned by the main window with a button `control`.
void OpenDialogWithButton(int window, int control)
{
    // A failed ASSERT here leaves only this helper, not the test that called it, so the test would
    // run on without the dialog.
    ASSERT_EQ(runtime::OpenWindow(window, 100, 100, 300, 200, "dialog", runtime::WindowSystemMenu, WindowMain), 1);
    // New controls go into the window chosen here. Tests rely on that when they create further
    // fields straight after calling this helper.
    runtime::UseWindowControls(window);
    runtime::CreateButton(control, 10, 10, 80, 24, "button");
}

}  // namespace

// Each button must do both halves of the work: close its dialog and enable the main window. If the
// second were missed, the user would be left with a main window that takes no input.
TEST_F(DispatchTest, CloseAndCancelButtonsOfModalDialogsGiveTheMainWindowItsInputBack)
{
    struct Case { int window, control; };
    const Case cases[] = {
        {WindowResizePicture, 495}, {WindowPlantListEdit, 385}, {WindowManageLists, 370},
        {WindowEditReference, 404}, {WindowOpenDatabase, 484},  {WindowCompactDatabase, 723},
        {WindowPrintSelection, 746}, {WindowExportList, 602},   {WindowImportList, 631},
        {WindowExtract, 615},       {WindowImportData, 650},    {WindowReport, 676},
        {WindowFreeTextOptions, 450},
    };
    for (const Case& c : cases) {
        OpenDialogWithButton(c.window, c.control);
        // Disabled anew in every round, because the previous round's button has just enabled it.
        runtime::DisableWindow(WindowMain, 1);
        EXPECT_EQ(DispatchControlEvent(c.window, c.control, runtime::EventTypeLeftClick), 1) << c.control;
        EXPECT_EQ(runtime::IsWindow(c.window), 0) << c.control;
        EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1) << c.control;
    }
}

// The counterpart of the modal dialogs: these buttons must not touch the main window's enabled
// state, whatever it is. The last field of a case tells whether the window is closed (1) or only
// hidden (0).
TEST_F(DispatchTest, ButtonsThatLeaveTheMainWindowAsItIs)
{
    struct Case { int window, control, closed; };
    const Case cases[] = {
        {WindowPictureDetails, 493, 1}, {WindowConfigOptions, 578, 1}, {WindowPrintPreview, 735, 1},
        {WindowDeletesLog, 717, 1},     {WindowFindPlant, 419, 0},     {WindowFindPicture, 438, 0},
    };
    for (const Case& c : cases) {
        OpenDialogWithButton(c.window, c.control);
        // Disabled on purpose, so that a handler that wrongly enabled the main window would be
        // caught by the check below.
        runtime::DisableWindow(WindowMain, 1);
        EXPECT_EQ(DispatchControlEvent(c.window, c.control, runtime::EventTypeLeftClick), 1) << c.control;
        EXPECT_EQ(runtime::IsWindow(c.window), c.closed ? 0 : 1) << c.control;
        // The two find windows continue to exist after their button, so being hidden is the only
        // visible sign that it worked.
        if (!c.closed)
            EXPECT_EQ(runtime::IsWindowHidden(c.window), 1) << c.control;
        EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0) << c.control;
        // The hidden find windows still exist and are removed here; the main window then gets its
        // input back before the next case.
        runtime::CloseWindow(c.window);
        runtime::DisableWindow(WindowMain, 0);
    }
}

TEST_F(DispatchTest, HelpButtonsOpenTheirTopicPages)
{
    struct Case { int window, control; const char* topic; };
    const Case cases[] = {
        {WindowConfigOptions, 579, "html\\programconfig.htm"}, {WindowExportList, 603, "html\\exportinglists.htm"},
        {WindowImportList, 632, "html\\importinglists.htm"},   {WindowExtract, 614, "html\\extract.htm"},
        {WindowImportData, 651, "html\\importingplants.htm"},  {WindowReport, 677, "html\\printing.htm"},
    };
    for (const Case& c : cases) {
        OpenDialogWithButton(c.window, c.control);
        // The log of opened pages grows across cases; without this the comparison with a single
        // entry would fail from the second case on.
        Opened().clear();
        DispatchControlEvent(c.window, c.control, runtime::EventTypeLeftClick);
        EXPECT_EQ(Opened(), std::vector<std::string>{"help:/opt/help/Florivane2.chm|" + std::string(c.topic)});
        EXPECT_EQ(runtime::IsWindow(c.window), 1);
        runtime::CloseWindow(c.window);
    }
}

TEST_F(DispatchTest, FreeTextOptionsFollowAndRestoreTheSelectorField)
{
    // The selector field belongs to the main window, so that window is made current before the
    // field is created and before the dialog takes over.
    runtime::UseWindowControls(WindowMain);
    runtime::CreateTextField(ControlSelectFreeText, 10, 80, 200, 22, "scented");
    // The text that Cancel puts back. It must be set before the dialog changes the selector field.
    EditState.FreeTextBefore = "scented";
    OpenDialogWithButton(WindowFreeTextOptions, 450);
    runtime::CreateTextField(439, 10, 40, 200, 22, "scented shrub");
    // The two fields already differ here, so a handler that copied on any event type would show up
    // at once.
    DispatchControlEvent(WindowFreeTextOptions, 439, runtime::EventTypeFocus);  // not a change
    EXPECT_EQ(runtime::GetControlText(ControlSelectFreeText), "scented");
    DispatchControlEvent(WindowFreeTextOptions, 439, runtime::EventTypeChange);
    EXPECT_EQ(runtime::GetControlText(ControlSelectFreeText), "scented shrub");
    // Cancel undoes the copying: the selector goes from "scented shrub" back to the saved
    // "scented", and the dialog closes.
    DispatchControlEvent(WindowFreeTextOptions, 450, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::GetControlText(ControlSelectFreeText), "scented");
    EXPECT_EQ(runtime::IsWindow(WindowFreeTextOptions), 0);
}

TEST_F(DispatchTest, ReferenceTargetCancelAndResizeCancel)
{
    // Two dialogs are stacked: the plant selection lies over the reference editor, and both the
    // editor and the main window are disabled.
    OpenDialogWithButton(WindowEditReference, 404);
    OpenDialogWithButton(WindowSelectPlant, 414);
    runtime::DisableWindow(WindowEditReference, 1);
    runtime::DisableWindow(WindowMain, 1);
    DispatchControlEvent(WindowSelectPlant, 414, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::IsWindow(WindowSelectPlant), 0);
    // Cancelling the upper dialog enables only the editor beneath it. The main window stays
    // disabled, since the editor is still open and modal to it.
    EXPECT_EQ(runtime::IsWindowEnabled(WindowEditReference), 1);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
}

TEST_F(DispatchTest, ControlsThatChangeOtherControls)
{
    // The slide find text puts the find button back to "First".
    OpenDialogWithButton(WindowSlideShowControl, 509);
    // Any text other than the "First" label will do; it makes the reset visible.
    runtime::SetControlText(509, "Next");
    runtime::CreateTextField(517, 10, 40, 200, 22, "Rosa");
    DispatchControlEvent(WindowSlideShowControl, 517, runtime::EventTypeChange);
    EXPECT_EQ(runtime::GetControlText(509), LookupText("Btn", "First"));

    // The extract's record choices and its list combo.
    OpenDialogWithButton(WindowExtract, 615);
    runtime::CreateComboBox(621, 10, 40, 200, 22);
    runtime::CreateCheckBox(623, 10, 70, 200, 20, "user-changed records");
    runtime::CreateCheckBox(624, 10, 90, 200, 20, "records of a list");
    // The event is dispatched directly, with no real click to tick the box, so the test sets the
    // state that the handler reads.
    runtime::SetControlState(623, 1);
    // Ticking 623 disables the list combo 621, which goes with the other choice, 624.
    DispatchControlEvent(WindowExtract, 623, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::IsControlEnabled(621), 0);
    DispatchControlEvent(WindowExtract, 624, runtime::EventTypeLeftClick);  // not ticked: no change
    EXPECT_EQ(runtime::IsControlEnabled(621), 0);
    runtime::SetControlState(624, 1);
    DispatchControlEvent(WindowExtract, 624, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::IsControlEnabled(621), 1);
    runtime::SetControlState(623, 0);
    // Disabled by hand, so that the enabling by the unticked 623 can be seen; the step before had
    // already left the combo enabled.
    runtime::DisableControl(621, 1);
    DispatchControlEvent(WindowExtract, 623, runtime::EventTypeLeftClick);
    EXPECT_EQ(runtime::IsControlEnabled(621), 1);

    // A typed report file name enables the Write button.
    OpenDialogWithButton(WindowReport, 680);
    runtime::CreateTextField(721, 10, 40, 200, 22, "");
    runtime::DisableControl(680, 1);
    // Merely entering the field must not enable the button; only the change event below does.
    DispatchControlEvent(WindowReport, 721, runtime::EventTypeFocus);
    EXPECT_EQ(runtime::IsControlEnabled(680), 0);
    DispatchControlEvent(WindowReport, 721, runtime::EventTypeChange);
    EXPECT_EQ(runtime::IsControlEnabled(680), 1);
}
