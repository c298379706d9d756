// The open-database dialog's look: the heading of the file lines and the file lines in the small
// grey font, and every static text and check box caption whole in both forms.
#include "dispatch_test_fixture.h"

#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/open_database_dialog.h"
#include "frame/startup_steps.h"
#include "frame/window_numbers.h"
#include "label_fit.h"
#include "runtime/registry.h"

using namespace dispatchtest;

namespace {

constexpr int Grey = 8421504;  // RGB 128, 128, 128

// The number of the control of window `window` showing exactly `text`, or -1.
int ControlShowing(int window, const std::string& text)
{
    for (const auto& [number, record] : runtime::TheRegistry().controls)
        if (record.window == window && record.kind == runtime::KindText && runtime::GetControlText(number) == text)
            return number;
    return -1;
}

}  // namespace

TEST_F(DispatchTest, TheFileLinesOfTheOpenDatabaseDialogAndTheirHeadingAreSmallAndGrey)
{
    LoadLanguage("");
    LoadFonts();
    DatabaseFiles.PlantDataBase = "/data/Florivane.gvb2";
    DatabaseFiles.PictureLib1 = "/data/PicLib1.gvb2";
    OpenDatabaseFilesDialog(0);
    ASSERT_EQ(runtime::IsWindow(WindowOpenDatabase), 1);
    const int heading = ControlShowing(WindowOpenDatabase, "current database file settings:");
    ASSERT_GE(heading, 0) << "no heading of the file lines";
    for (int control : {heading, ControlDbFileMain, ControlDbFileLib1, ControlDbFileLib2, ControlDbFileLib3}) {
        EXPECT_EQ(runtime::GetControlFont(control), FontSmall7) << "control " << control;
        EXPECT_EQ(runtime::GetControlColour(control, runtime::ColourFront), Grey) << "control " << control;
    }
}

TEST_F(DispatchTest, EveryTextOfBothFormsOfTheOpenDatabaseDialogShowsWhole)
{
    LoadLanguage("");
    LoadFonts();
    for (int libraryForm : {0, 1}) {
        OpenDatabaseFilesDialog(libraryForm);
        ASSERT_EQ(runtime::IsWindow(WindowOpenDatabase), 1);
        int measured = 0;
        const auto clipped = labelfit::ClippedTexts(WindowOpenDatabase, measured);
        EXPECT_GT(measured, 0);
        EXPECT_TRUE(clipped.empty()) << "form " << libraryForm << ":" << labelfit::Joined(clipped);
        runtime::CloseWindow(WindowOpenDatabase);
        runtime::DisableWindow(WindowMain, 0);
    }
}
