// The menu dispatch: each menu event whose handler the frame holds reaches that handler through
// the loop, and rows of other subsystems fit in by condition.
#include "dispatch_test_fixture.h"

#include "frame/about_window.h"
#include "frame/context_help.h"
#include "frame/menu_numbers.h"
#include "frame/window_numbers.h"
#include "runtime/clipboard.h"
#include "runtime/text_fields.h"
#include "frame/language_table.h"
#include "runtime/requesters.h"
#include "support/environment.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"

#include <filesystem>

#include <algorithm>
#include <set>

using namespace dispatchtest;

namespace {

// The menu events that the frame's rows serve, in the order of the program's menu dispatch.
const int kFrameMenuEvents[] = {MenuAbout,    MenuCloseDialog,     MenuCopy,   MenuCut,
                                MenuExit,     MenuGlossary,        MenuHelp,   MenuContextHelp,
                                MenuTextCopy, MenuSelectText,      MenuPaste,  MenuMarrowickWebSite,
                                MenuOpenDB,   MenuOpenLibs,        MenuConfigOptions,
                                MenuCompactDatabase};

}  // namespace

TEST_F(DispatchTest, OnlyTheMenuEventsWithABuiltHandlerHaveARow)
{
    const std::set<int> built(std::begin(kFrameMenuEvents), std::end(kFrameMenuEvents));
    for (int event = 0; event <= 125; ++event)
        EXPECT_EQ(HasMenuDispatchRow(event), built.count(event) ? 1 : 0) << "menu event " << event;
    // An event without a row is dropped.
    EXPECT_EQ(DispatchMenuEvent(MenuFind), 0);
    EXPECT_EQ(DispatchMenuEvent(27), 0);
}

TEST_F(DispatchTest, MenuEventsReachTheirHandlersInTableOrder)
{
    // 22 About: window 1 opens, owned by the main window, which stays enabled.
    RunMenuEvent(MenuAbout);
    ASSERT_EQ(runtime::IsWindow(WindowAbout), 1);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);

    // 6 close dialog: the active About window closes.
    Activate(WindowAbout);
    RunMenuEvent(MenuCloseDialog);
    EXPECT_EQ(runtime::IsWindow(WindowAbout), 0);

    // 8 copy and 10 cut act on the focused field's selection.
    Activate(WindowMain);
    runtime::SetControlFocus(TestField);
    runtime::SetTextSelection(TestField, 0, 8);
    RunMenuEvent(MenuCopy);
    EXPECT_EQ(runtime::GetClipboardText(), "Viburnum");
    EXPECT_EQ(runtime::GetControlText(TestField), "Viburnum tinus");
    runtime::SetTextSelection(TestField, 8, -1);
    RunMenuEvent(MenuCut);
    EXPECT_EQ(runtime::GetClipboardText(), " tinus");
    EXPECT_EQ(runtime::GetControlText(TestField), "Viburnum");

    // 13 exit: see the exit tests (it ends the process).

    // 24 glossary, 25 help, 26 context help: the help file at the right topic page.
    RunMenuEvent(MenuGlossary);
    RunMenuEvent(MenuHelp);
    OpenDialog(WindowConfigOptions);
    Activate(WindowConfigOptions);
    RunMenuEvent(MenuContextHelp);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"help:/opt/help/Florivane2.chm|html\\glossary.htm",
                                                  "help:/opt/help/Florivane2.chm|",
                                                  "help:/opt/help/Florivane2.chm|html\\programconfig.htm"}));
    runtime::CloseWindow(WindowConfigOptions);

    // 86 text copy, 88 select all, 59 paste.
    Activate(WindowMain);
    runtime::SetControlFocus(TestField);
    runtime::SetControlText(TestField, "Cornus alba");
    runtime::SetTextSelection(TestField, 0, 6);
    RunMenuEvent(MenuTextCopy);
    EXPECT_EQ(runtime::GetClipboardText(), "Cornus");
    RunMenuEvent(MenuSelectText);
    EXPECT_EQ(runtime::GetTextSelectionStart(TestField), 0);
    EXPECT_EQ(runtime::GetTextSelectionEnd(TestField), 11);
    runtime::SetClipboardText("Salix");
    RunMenuEvent(MenuPaste);
    EXPECT_EQ(runtime::GetControlText(TestField), "Salix");

    // 120: the maker's web site, an address that reaches nothing by accident.
    Opened().clear();
    RunMenuEvent(MenuMarrowickWebSite);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "address:" + MakerWebSite());
    EXPECT_NE(MakerWebSite().find(".invalid"), std::string::npos);
}

TEST_F(DispatchTest, AWebAddressThatNothingCanOpenIsToldOnceNamingIt)
{
    SetHelpOpeners(RecordHelpFile, nullptr);
    const testsupport::ScratchFolder empty;
    {
        const testsupport::ScopedEnvironment noOpener("PATH", empty.path().c_str());
        testsupport::ScriptedRequesters requesters;
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        RunMenuEvent(MenuMarrowickWebSite);
        ASSERT_EQ(requesters.calls().size(), 1u);
        EXPECT_EQ(requesters.calls()[0].text, LookupText("Msg", "AddressNotOpened") + "\r\n\r\n" + MakerWebSite());
    }
    SetHelpOpeners(RecordHelpFile, RecordAddress);
}

TEST_F(DispatchTest, CopyAndPasteWithoutAFocusedFieldDoNothing)
{
    runtime::SetClipboardText("kept");
    OpenDialog(TestDialog);
    Activate(TestDialog);
    RunMenuEvent(MenuCopy);
    RunMenuEvent(MenuPaste);
    EXPECT_EQ(runtime::GetClipboardText(), "kept");
    EXPECT_EQ(runtime::GetControlText(TestField), "Viburnum tinus");
}

namespace {

std::vector<std::string> ran;
int viewIsThree() { return SessionState.CurrentView == 3 ? 1 : 0; }
void RecordPicture(int argument) { ran.push_back("picture " + std::to_string(argument)); }
void RecordPlant(int argument) { ran.push_back("plant " + std::to_string(argument)); }
void RecordOther(int argument) { ran.push_back("other " + std::to_string(argument)); }

}  // namespace

TEST_F(DispatchTest, RowsOfLaterSubsystemsTestTheirConditionBeforeTheRowWithout)
{
    ran.clear();
    // The row without condition is added first; the conditional one still goes before it.
    const MenuDispatchRow plantRow[] = {{MenuAdd, RecordPlant, 1}};
    const MenuDispatchRow pictureRow[] = {{MenuAdd, RecordPicture, 2, viewIsThree}};
    AddMenuDispatchRows(plantRow);
    AddMenuDispatchRows(pictureRow);
    SessionState.CurrentView = 0;
    RunMenuEvent(MenuAdd);
    SessionState.CurrentView = 3;
    RunMenuEvent(MenuAdd);
    // A second row without condition replaces the first.
    const MenuDispatchRow replacing[] = {{MenuAdd, RecordOther, 5}};
    AddMenuDispatchRows(replacing);
    SessionState.CurrentView = 1;
    RunMenuEvent(MenuAdd);
    EXPECT_EQ(ran, (std::vector<std::string>{"plant 1", "picture 2", "other 5"}));
}

namespace {

int FailingHelpOpener(const std::string& file, const std::string& topic)
{
    RecordHelpFile(file, topic);
    return 0;
}

struct HelpFailureCase {
    const char* name;
    bool fileThere;             // the help file exists (with content)
    HelpFileOpener opener;      // nullptr: the system's own
    const char* expectedKey;    // the message of group Msg, or nullptr for none
};

const HelpFailureCase kHelpFailures[] = {
    {"missing file, system opener", false, nullptr, "HelpFileMissing"},
    {"missing file, opener refuses", false, FailingHelpOpener, "HelpFileMissing"},
    {"file there, no program opens it", true, FailingHelpOpener, "HelpFileNotOpened"},
    {"file there, opener started", true, RecordHelpFile, nullptr},
};

}  // namespace

TEST_F(DispatchTest, HelpThatOpensNothingTellsTheUserOnceNamingTheFile)
{
    const std::string file = testsupport::ProgramScratchFolder() + "help-test/Florivane2.chm";
    for (const HelpFailureCase& c : kHelpFailures) {
        std::filesystem::remove_all(testsupport::ProgramScratchFolder() + "help-test");
        if (c.fileThere) {
            std::filesystem::create_directories(testsupport::ProgramScratchFolder() + "help-test");
            testsupport::WriteBytes(file, "ITSF");
        }
        DatabaseFiles.HelpFile = file;
        SetHelpOpeners(c.opener, RecordAddress);
        for (int event : {MenuHelp, MenuContextHelp, MenuGlossary}) {
            testsupport::ScriptedRequesters requesters;
            if (c.expectedKey)
                runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
            RunMenuEvent(event);
            if (!c.expectedKey) {
                EXPECT_TRUE(requesters.calls().empty()) << c.name << ", event " << event;
                continue;
            }
            ASSERT_EQ(requesters.calls().size(), 1u) << c.name << ", event " << event;
            EXPECT_EQ(requesters.calls()[0].kind, "message") << c.name;
            EXPECT_NE(requesters.calls()[0].text.find(LookupText("Msg", c.expectedKey)), std::string::npos) << c.name;
            EXPECT_NE(requesters.calls()[0].text.find(file), std::string::npos) << c.name << ": the file is named";
        }
    }
    std::filesystem::remove_all(testsupport::ProgramScratchFolder() + "help-test");
}
