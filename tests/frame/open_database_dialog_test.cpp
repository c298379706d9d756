// The open-database dialog's look: the heading of the file lines and the file lines in the small
// grey font, and every static text and check box caption whole in both forms.
#include "dispatch_test_fixture.h"

#include "frame/about_window.h"
#include "frame/compact_window.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/open_database_dialog.h"
#include "frame/startup_steps.h"
#include "frame/window_numbers.h"
#include "label_fit.h"
#include "runtime/registry.h"

#include <functional>
#include <vector>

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

// Paths with spaces longer than their line in the open-database dialog, the About window and the
// compaction window: each file line shows one line cut at its end, never part of a second line.
TEST_F(DispatchTest, LongPathsWithSpacesShowOneWholeLineInEveryWindowListingTheFiles)
{
    LoadLanguage("");
    LoadFonts();
    const std::string folder = "/home/a gardener/the plant records of the walled garden and the orchard/";
    DatabaseFiles.PlantDataBase = folder + "main database of the garden.gvb2";
    DatabaseFiles.PictureLib1 = folder + "first picture library of the garden.gvb2";
    DatabaseFiles.PictureLib2 = folder + "second picture library of the garden.gvb2";
    DatabaseFiles.PictureLib3 = folder + "picture link library of the garden.gvb2";
    struct Case { const char* name; std::function<void()> open; int window; std::vector<int> lines; };
    const Case cases[] = {
        {"open database", [] { OpenDatabaseFilesDialog(0); }, WindowOpenDatabase,
         {ControlDbFileMain, ControlDbFileLib1, ControlDbFileLib2, ControlDbFileLib3}},
        {"about", ShowAboutWindow, WindowAbout,
         {ControlAboutMainFile, ControlAboutLibrary1, ControlAboutLibrary2, ControlAboutLibrary3}},
        {"compact", OpenCompactDatabaseWindow, WindowCompactDatabase,
         {ControlCompactMainFile, ControlCompactLib1File, ControlCompactLib2File, ControlCompactLib3File}},
    };
    for (const Case& c : cases) {
        c.open();
        ASSERT_EQ(runtime::IsWindow(c.window), 1) << c.name;
        for (int line : c.lines) {
            const auto* label = qobject_cast<const QLabel*>(runtime::TheRegistry().controls[line].widget.data());
            ASSERT_NE(label, nullptr) << c.name << " control " << line;
            EXPECT_EQ(labelfit::PartLineShortfall(*label), "") << c.name << " control " << line;
        }
        runtime::CloseWindow(c.window);
        runtime::DisableWindow(WindowMain, 0);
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
