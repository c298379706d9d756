// The main window's plug-in record: the Help and Exit buttons of the button panel, and the
// splitter positions and selector options it writes at exit.
#include "frame/dispatch_test_fixture.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include "find/find_numbers.h"
#include "find/find_subsystem.h"
#include "frame/settings_file.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_subsystem.h"

using namespace dispatchtest;

namespace {

// Runs clicks and the exit-time save through a table of two subsystem records, the main window's
// and the find part's, and checks the effects: a help page opened, a process ended, a settings
// file rewritten. SetUp runs the base fixture first and then puts in the table, so each test
// starts with it in place. The save test works on global state (settings path, splitter positions,
// check boxes), so that state must be filled before WriteExitSettings is called.
class MainWindowRecordTest : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        static const Subsystem* const kMainWindow[] = {&MainWindowSubsystem, &FindSubsystem};
        UseSubsystems(kMainWindow);
    }
};

}  // namespace

TEST_F(MainWindowRecordTest, HelpButtonOpensTheStartPageAndExitButtonEndsTheProgram)
{
    RunControlEvent(WindowMain, ControlButtonHelp, runtime::EventTypeLeftClick);
    EXPECT_EQ(Opened(), std::vector<std::string>{"help:/opt/help/Florivane2.chm|"});
    // The fast style forks without starting the test binary afresh, and EXPECT_EXIT runs the click
    // in that child, so the exit does not end the test run.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(RunControlEvent(WindowMain, ControlButtonExit, runtime::EventTypeLeftClick),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(MainWindowRecordTest, ExitWritesTheViewsSplittersAndTheSelectorOptions)
{
    testsupport::ScratchFolder folder;
    DatabaseFiles.PrefsFile = folder.file("Florivane.prefs");
    // The file starts with no Config section, so finding one afterwards shows that the save added
    // it, while the PicWinX value must still be there.
    testsupport::WriteBytes(DatabaseFiles.PrefsFile, "\xEF\xBB\xBF\r\n[Windows]\r\nPicWinX = 7\r\n");
    runtime::UseWindowControls(WindowMain);
    runtime::CreateCheckBox(ControlSelectIncludeCultivars, 10, 80, 100, 20, "cultivars");
    runtime::CreateCheckBox(ControlSelectIncludeSynonyms, 10, 100, 100, 20, "synonyms");
    runtime::CreateCheckBox(ControlSelectNearColours, 10, 120, 100, 20, "near");
    runtime::SetControlState(ControlSelectIncludeCultivars, 1);
    runtime::SetControlState(ControlSelectNearColours, 1);
    // Each value encodes its indexes, so swapped ones would show: view 2, bar 1 gives 100 * 3 + 1
    // = 301.
    for (int view = 0; view <= 2; ++view)
        for (int bar = 1; bar <= 2; ++bar)
            ViewSplitterPositions[view][bar] = 100 * (view + 1) + bar;
    ASSERT_EQ(WriteExitSettings(), 1);
    const std::string text = testsupport::ReadBytes(DatabaseFiles.PrefsFile);
    for (const char* line : {"MainSplitH1-0 = 101\r\n", "MainSplitH2-0 = 102\r\n", "MainSplitH1-1 = 201\r\n",
                             "MainSplitH2-1 = 202\r\n", "MainSplitH1-2 = 301\r\n", "SelectCultivars = 1\r\n",
                             "SelectSynonyms = 0\r\n", "SelectNearColours = 1\r\n", "[Config]\r\n", "PicWinX = 7\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // The loop did set this position, to 302, yet no key for it may reach the file.
    EXPECT_EQ(text.find("MainSplitH2-2"), std::string::npos);
    ResetMainWindowState();
}
