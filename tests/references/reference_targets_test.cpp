// Opening reference targets from the references panel: the jump to another plant (refused while
// a record is edited), and files and web pages handed to an opener stand-in found first on PATH
// that records the arguments it was given; files that would run as programs ask first.
#include "mainwindow/record_edit_mode.h"
#include "references_fixture.h"

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "platform/special_folders.h"
#include "references/reference_targets.h"
#include "references/references_numbers.h"
#include "runtime/images.h"
#include "runtime/requesters.h"
#include "support/environment.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

#include <QTest>

#include <filesystem>
#include <sys/stat.h>

namespace referencestest {
namespace {

struct WebAddressCase {
    const char* target;
    const char* address;
};

TEST(WebTargets, HttpIsPutInFrontOfATargetThatDoesNotBeginWithIt)
{
    const WebAddressCase cases[] = {
        {"www.example.invalid/roses", "http://www.example.invalid/roses"},
        {"example.invalid", "http://example.invalid"},
        {"https://example.invalid", "https://example.invalid"},
        {"HTTP://EXAMPLE.INVALID", "HTTP://EXAMPLE.INVALID"},
        {"ftp://example.invalid", "http://ftp://example.invalid"},
        {"-option", "http://-option"},
    };
    for (const WebAddressCase& c : cases)
        EXPECT_EQ(WebAddressOfTarget(c.target), c.address) << c.target;
}

// Puts a shell script named xdg-open in front of PATH, so opening a target runs the script instead
// of a real browser or viewer. Its record only grows during a test, so the expected texts list the
// earlier runs too.
class ReferenceTargets : public ReferencesTest {
protected:
    void SetUp() override
    {
        ReferencesTest::SetUp();
        const std::string opener = folder_ / "xdg-open";
        // One line for each argument makes a path split at its blanks visible as several lines,
        // and END after the last argument marks a run as complete. The record's path stands in
        // single quotes, so it must not contain one.
        testsupport::WriteBytes(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + Record() +
                                            "'\nprintf 'END\\n' >> '" + Record() + "'\n");
        // Without the execute bit the PATH search would pass the script over and go on to a real
        // opener.
        chmod(opener.c_str(), 0755);
        const char* path = std::getenv("PATH");
        path_ = std::make_unique<testsupport::ScopedEnvironment>(
            "PATH", (folder_.path() + ":" + (path ? path : "/usr/bin:/bin")).c_str());
    }
    void TearDown() override
    {
        // PATH is given back while the scratch folder still exists, and before the main window is
        // closed.
        path_.reset();
        ReferencesTest::TearDown();
    }

    std::string Record() const { return folder_ / "opened.txt"; }

    // What the opener stand-in was given, one argument a line, each run ended by "END", once
    // `runs` runs have ended.
    std::string Opened(int runs) const
    {
        // The opener is a process of its own, so the record can lag behind the click. The file is
        // read again at each poll and its END lines counted.
        const auto ended = [&] {
            const std::string text = testsupport::ReadBytes(Record());
            int count = 0;
            for (std::string::size_type at = text.find("END\n"); at != std::string::npos; at = text.find("END\n", at + 1))
                ++count;
            return count >= runs;
        };
        // Waits up to 10 seconds with Qt's events running. A run too many satisfies the wait as
        // well, but it stands in the text returned and so fails the caller's comparison.
        EXPECT_TRUE(QTest::qWaitFor(ended, 10000)) << "the opener ran fewer than " << runs << " times";
        return testsupport::ReadBytes(Record());
    }

    // Shows the first plant with the one reference given and clicks its row in the panel.
    void ClickOnlyReference(int type, const std::string& target)
    {
        // The table is emptied so that the new row is row 0, and the plant is shown after the
        // insert so that the list includes it.
        Sql("DELETE FROM Reference;");
        AddRow(kFirst, type, target);
        ShowPlant(kFirst);
        ShowReferencesPanel();
        SelectRow(0);
        Control(WindowMain, ControlReferencesList, runtime::EventTypeLeftClick);
    }

    testsupport::ScratchFolder folder_;
    std::unique_ptr<testsupport::ScopedEnvironment> path_;
};

TEST_F(ReferenceTargets, AFileTargetReachesTheOpenerAsOneAbsolutePath)
{
    const std::string spaced = folder_ / "notes on abelia.txt";
    testsupport::WriteBytes(spaced, "notes");
    // The blanks at both ends must go and those inside must stay: one line before END means one
    // argument.
    ClickOnlyReference(2, "  " + spaced + " ");
    EXPECT_EQ(Opened(1), spaced + "\nEND\n");

    // A relative target, even one that begins with "-", is a file of the program folder.
    const std::string dashed = platform::ProgramFolder() + "-references-test-notes.txt";
    testsupport::WriteBytes(dashed, "notes");
    ClickOnlyReference(2, "-references-test-notes.txt");
    EXPECT_EQ(Opened(2), spaced + "\nEND\n" + dashed + "\nEND\n");
    // This file lies in the program folder and not in the scratch folder, so it is removed by
    // hand.
    std::filesystem::remove(dashed);
}

TEST_F(ReferenceTargets, AProgramOrALauncherIsOpenedOnlyWhenTheUserAgrees)
{
    const std::string program = folder_ / "tidy-up.sh";
    // If run, the script would leave the file "ran" behind, which the last check looks for. The
    // launcher below gets no execute bit and must be asked about all the same.
    testsupport::WriteBytes(program, "#!/bin/sh\ntouch '" + folder_.file("ran") + "'\n");
    chmod(program.c_str(), 0755);
    const std::string launcher = folder_ / "garden.desktop";
    testsupport::WriteBytes(launcher, "[Desktop Entry]\nType=Application\nExec=true\n");
    for (const std::string& file : {program, launcher}) {
        runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
        ClickOnlyReference(2, file);
        ASSERT_FALSE(Calls().empty());
        EXPECT_NE(Calls().back().text.find(LookupText("Ref", "LaunchableFile")), std::string::npos);
        EXPECT_NE(Calls().back().text.find(file), std::string::npos);
        EXPECT_EQ(Calls().back().flags & runtime::MessageButtonsMask, runtime::MessageButtonsYesNo);
    }
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    ClickOnlyReference(2, program);
    // Only the agreed opening arrived, and it was handed to the opener, not run.
    EXPECT_EQ(Opened(1), program + "\nEND\n");
    EXPECT_FALSE(std::filesystem::exists(folder_.file("ran")));
}

TEST_F(ReferenceTargets, AWebTargetOpensItsAddressAndPlainTextTargetsOpenNothing)
{
    ClickOnlyReference(4, "www.example.invalid");
    ClickOnlyReference(7, "example.invalid");
    // Clicked last, so the wait for one run has something to find; an opening by either click
    // before it would add lines of its own to the record. The type decides: address-like text
    // under types 4 and 7 opens nothing.
    ClickOnlyReference(3, " www.example.invalid/roses ");
    EXPECT_EQ(Opened(1), "http://www.example.invalid/roses\nEND\n");
}

TEST_F(ReferenceTargets, ATargetThatNothingCanOpenIsToldOnceNamingIt)
{
    const std::string notes = folder_ / "notes.txt";
    testsupport::WriteBytes(notes, "notes");
    struct Case {
        int type;
        std::string target;
        std::string told;   // the text key of group Msg
        std::string named;  // what the message names
    };
    const Case cases[] = {
        {3, " www.example.invalid/roses ", "AddressNotOpened", "http://www.example.invalid/roses"},
        {3, "mailto:someone@example.invalid", "AddressNotOpened", "mailto:someone@example.invalid"},
        {2, notes, "FileOpenErr", notes},
        {2, folder_ / "missing.txt", "FileOpenErr", folder_ / "missing.txt"},
    };
    // With PATH naming an empty folder, neither the script nor a real opener can be found there.
    const testsupport::ScratchFolder empty;
    for (const Case& c : cases) {
        // These are the steps of ClickOnlyReference written out, because the click alone may run
        // with the narrowed PATH: Sql and AddRow use the sqlite3 command and run before it.
        Sql("DELETE FROM Reference;");
        AddRow(kFirst, c.type, c.target);
        ShowPlant(kFirst);
        ShowReferencesPanel();
        SelectRow(0);
        const std::size_t before = Calls().size();
        runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        {
            const testsupport::ScopedEnvironment noOpener("PATH", empty.path().c_str());
            Control(WindowMain, ControlReferencesList, runtime::EventTypeLeftClick);
        }
        ASSERT_EQ(Calls().size(), before + 1) << c.target;
        EXPECT_NE(Calls().back().text.find(LookupText("Msg", c.told)), std::string::npos) << Calls().back().text;
        EXPECT_NE(Calls().back().text.find(c.named), std::string::npos) << Calls().back().text;
    }
}

TEST_F(ReferenceTargets, APlantTargetShowsThatPlantFromAllRecords)
{
    // Starts in a selected set of two records, with ids, count and position made to agree before
    // the record is shown, so the jump has to leave that set for All.
    SelectedRecordIds = {AllRecordIds[0], AllRecordIds[5]};
    RecordSetCounts[RecordSetSelected] = 2;
    RecordSetPositions[RecordSetSelected] = 0;
    PlantViewState.CurrentRecordSet = RecordSetSelected;
    ShowPlantRecord(RecordSetSelected, StepCurrent);
    ASSERT_EQ(SessionState.CurrentPlantName, kFirst);
    AddRow(kFirst, 1, std::string(" ") + kThird + " ");
    ShowReferencesPanel();
    SelectRow(0);
    Control(WindowMain, ControlReferencesList, runtime::EventTypeLeftClick);
    EXPECT_EQ(SessionState.CurrentPlantName, kThird);
    EXPECT_EQ(runtime::GetControlText(ControlDataName), kThird);
    EXPECT_EQ(PlantViewState.CurrentRecordSet, RecordSetAll);
    EXPECT_EQ(AllRecordIds[static_cast<size_t>(RecordSetPositions[RecordSetAll])], PlantRowIdByName(kThird));
    EXPECT_EQ(PlantHistory[0], PlantRowIdByName(kThird));
    // The panel now lists the references of the plant shown.
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"|NO REFERENCES|"});

    // A name that no plant has does nothing and says nothing.
    ClickOnlyReference(1, "Nonesuch imaginaria");
    EXPECT_EQ(SessionState.CurrentPlantName, kFirst);
}

TEST_F(ReferenceTargets, ThePlantJumpIsRefusedWhileARecordIsEdited)
{
    Sql("DELETE FROM Reference;");
    AddRow(kFirst, 1, kThird);
    ShowPlant(kFirst);
    ShowReferencesPanel();
    // Kept from before the attempt, so that the refusal can be shown to leave both the position
    // and the history alone.
    const std::int64_t position = RecordSetPositions[RecordSetAll];
    const std::int64_t newest = PlantHistory[0];
    EnterEditMode(EditModeEditingPlant);
    SelectRow(0);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    DispatchMenuEvent(MenuOpenTarget);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back().text, LookupText("Msg", "FindLock"));
    EXPECT_EQ(Calls().back().title, LookupText("Msg", "FindRecord"));
    EXPECT_EQ(SessionState.CurrentPlantName, kFirst);
    EXPECT_EQ(RecordSetPositions[RecordSetAll], position);
    EXPECT_EQ(PlantHistory[0], newest);
    LeaveEditMode();
}

}  // namespace
}  // namespace referencestest
