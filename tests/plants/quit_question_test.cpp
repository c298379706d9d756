// The quit question of the plant records: asked only while a record is being added or edited.
#include "mainwindow/record_edit_mode.h"
#include "frame/dispatch_test_fixture.h"
#include "support/requesters.h"

#include "frame/language_table.h"
#include "plants/plants_subsystem.h"
#include "runtime/requesters.h"

using namespace dispatchtest;

// Asks for permission to quit with edit mode off and then on. Without an edit the answer is 1 and
// no requester opens; during one, a Yes/No question decides, and only Yes gives 1. Edit mode works
// through the save/delete button and its two images, so these are made first.
TEST_F(DispatchTest, QuitQuestionOnlyWhileARecordIsEdited)
{
    LoadLanguage("");
    ASSERT_EQ(runtime::CreateImage(ImageFaceSave, 8, 8), 1);
    ASSERT_EQ(runtime::CreateImage(ImageFaceDelete, 8, 8), 1);
    runtime::UseWindowControls(WindowMain);
    runtime::CreateImageButton(ControlButtonDelete, 300, 10, 70, 30, ImageFaceDelete);
    testsupport::ScriptedRequesters requesters(false);
    EXPECT_EQ(ConfirmQuitWhileEditing(), 1);
    EXPECT_TRUE(requesters.calls().empty());

    EnterEditMode(EditModeEditingPlant);
    // Each call takes one scripted answer and leaves edit mode on, so the second answer meets the
    // same question.
    for (int answer : {runtime::MessageResultNo, runtime::MessageResultYes}) {
        runtime::ScriptRequesterAnswer(answer);
        EXPECT_EQ(ConfirmQuitWhileEditing(), answer == runtime::MessageResultYes ? 1 : 0);
    }
    ASSERT_EQ(requesters.calls().size(), 2u);
    EXPECT_EQ(requesters.calls()[0].title, "Exit Florivane");
    EXPECT_EQ(requesters.calls()[0].text,
              "Do you really want to quit Florivane now?\r\n\r\nA record is being amended and your changes will be lost!");
    EXPECT_EQ(requesters.calls()[0].flags, runtime::MessageButtonsYesNo | runtime::MessageIconQuestion);
    // Edit mode is left before its images are freed, so later tests do not start under the lock.
    LeaveEditMode();
    runtime::FreeImage(ImageFaceSave);
    runtime::FreeImage(ImageFaceDelete);
}
