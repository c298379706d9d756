// The options window as the user reaches it: real widgets on a stand-in main window, clicks
// simulated on them and every event taken through the event loop's dispatch with the frame's
// rows; the settings file, the language files and the portable copy checked on disk.
#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/event_loop.h"
#include "frame/frame_dispatch_rows.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/options_window.h"
#include "frame/preferences_file.h"
#include "frame/program_state.h"
#include "frame/settings_file.h"
#include "frame/subsystem.h"
#include "frame/window_numbers.h"
#include "platform/special_folders.h"
#include "runtime/application.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/registry.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"
#include "support/file_bytes.h"
#include "support/requesters.h"
#include "support/scratch_folder.h"
#include "support/window_events.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The 25 keys of group `Config` that Apply and OK write.
const std::vector<std::string> kWrittenKeys = {
    "SkipSplash", "MenuPanel", "Toolbar", "Statusbar", "StartTab", "DefaultTab", "ConvShow",
    "ConvTips", "Imperial", "Fahrenheit", "SmallScreen", "Portable", "AllowListDups",
    "SmallThumbnails", "PicAutoClose", "PicShow1st", "SizePictures", "DataBackColour", "Language",
    "PicMaxWidth", "PicMaxHeight", "PicMaxFileSize", "PicResizeW", "PicResizeH", "PicResizeJPEG"};

// What the recording subsystem saw of the options: "stage:thumbs,small,colour".
std::vector<std::string>& SeenStages()
{
    // Built on first use and then shared by the recorder and the tests. It lives as long as the
    // program, so SetUp has to empty it.
    static std::vector<std::string> seen;
    return seen;
}

// Turns one call into a short text that tests can compare in order. Stage 2 with changed
// thumbnails and small screen but an unchanged colour gives "2:1,1,0".
void RecordOptionStage(int stage, const OptionChanges& c)
{
    SeenStages().push_back(std::to_string(stage) + ":" + std::to_string(c.thumbnailSize) + "," +
                           std::to_string(c.smallScreen) + "," + std::to_string(c.backColour));
}

// Only the options hook is filled in; the members not named here take their defaults.
const Subsystem RecordingSubsystem = {.name = "recording", .applyOptions = RecordOptionStage};
const Subsystem* const kSubsystems[] = {&RecordingSubsystem};

// A test opens the window through the menu, clicks its widgets and lets RunEvents carry the
// resulting events to the program's handlers. Answers for requesters must be queued before the
// click that raises them, because the requester comes up while that click is being handled.
// Results are then read from ConfigSettings, from the controls and from the settings file on disk.
class OptionsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is made.
        runtime::EnsureApplication();
        ResetProgramState();
        LoadLanguage("");
        // The dispatch tables are global, so rows of an earlier test are cleared before the
        // frame's rows are added.
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        SetSubsystems(kSubsystems);
        AddFrameDispatchRows();
        SeenStages().clear();
        prefs = folder.file("Florivane.prefs");
        // Only two keys, so tests can tell a value read from the file (PicMaxWidth) from one that
        // falls back to a default (PicMaxHeight).
        testsupport::WriteBytes(prefs, "[Config]\r\nPicMaxWidth = 1200\r\nLanguage = English\r\n");
        DatabaseFiles.PrefsFile = prefs;
        ConfigSettings.Language = "English";
        ConfigSettings.PicAutoClose = 1;
        SessionState.ThousandSeparator = ",";
        // The menu event that opens the options window is posted for this window, so it has to
        // exist first.
        ASSERT_EQ(runtime::OpenWindow(WindowMain, 50, 50, 900, 600, "Florivane", runtime::WindowSystemMenu), 1);
    }

    void TearDown() override
    {
        // Goes through the window numbers without asking which windows the test left open.
        for (int window = 30; window >= 0; --window)
            runtime::CloseWindow(window);
        // Drained after closing, so that events caused by the closing do not reach the next test.
        testsupport::DrainEvents();
        ClearSubsystems();
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        ClearWindowDispatchRows();
        LoadLanguage("");
    }

    // Each call takes one event and handles it, which is why the loop has no body. Events posted
    // by a handler are handled in the same run; it ends once the queue is empty.
    static void RunEvents()
    {
        while (DispatchNextEvent(0) != runtime::EventKindNone) {
        }
    }

    // Opens the window through its menu event, as the menu item does.
    static void OpenThroughMenu()
    {
        // A failed ASSERT in this helper or in Click leaves only the helper, and the test itself
        // runs on.
        runtime::PostMenuEvent(WindowMain, MenuConfigOptions);
        RunEvents();
        ASSERT_TRUE(runtime::IsWindow(WindowConfigOptions));
        testsupport::ShowActive(WindowConfigOptions);
    }

    // The user clicks `control` (a button or check box) of the options window.
    static void Click(int control)
    {
        QWidget* widget = runtime::ControlWidget(control);
        ASSERT_NE(widget, nullptr) << control;
        // The click lands 8 pixels from the left edge, on the box of a check box. A check box can
        // be wider than its caption, and a click in the middle of the widget might then miss the
        // part that reacts.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        RunEvents();
    }

    // The keys of group `Config` in the settings file.
    std::vector<std::string> ConfigKeys() const
    {
        // Opened anew from disk, so the result shows what was written and not what the program
        // holds in memory.
        PreferencesFile file;
        EXPECT_EQ(OpenPreferences(file, prefs), 1);
        SelectPreferenceGroup(file, "Config");
        return PreferenceKeys(file);
    }

    // The fallback "<missing>" tells an absent key from one with an empty value.
    std::string ConfigValue(const std::string& key) const
    {
        PreferencesFile file;
        OpenPreferences(file, prefs);
        SelectPreferenceGroup(file, "Config");
        return ReadPreferenceText(file, key, "<missing>");
    }

    testsupport::ScratchFolder folder;
    std::string prefs;
};

// Follows one ticked box from the click to the setting and the file, and checks that the full set
// of keys is written even though a single option changed.
TEST_F(OptionsWindow, OkWritesTheTwentyFiveConfigKeysAndClosesTheWindow)
{
    testsupport::ScriptedRequesters requesters;
    OpenThroughMenu();
    // 1200 comes from the file written by SetUp; 640 is the default for a key the file lacks.
    EXPECT_EQ(runtime::GetControlText(ControlConfigMaxWidth), "1200");
    EXPECT_EQ(runtime::GetControlText(ControlConfigMaxHeight), "640");
    EXPECT_EQ(runtime::GetControlText(ControlConfigSettingsFile), "Settings file: " + prefs);
    Click(ControlConfigFahrenheit);
    Click(ControlConfigOK);

    EXPECT_FALSE(runtime::IsWindow(WindowConfigOptions));
    EXPECT_EQ(ConfigSettings.Fahrenheit, 1);
    std::vector<std::string> keys = ConfigKeys();
    std::vector<std::string> expected = kWrittenKeys;
    // The order of the keys in the file is not part of the check. Comparing sorted lists still
    // finds a key that is missing, extra or written twice.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(ConfigValue("Fahrenheit"), "1");
    EXPECT_EQ(ConfigValue("PicMaxWidth"), "1200");
    EXPECT_EQ(ConfigValue("PicResizeJPEG"), "7");
    EXPECT_EQ(ConfigValue("DataBackColour"), std::to_string(ConfigSettings.DataBackColour));
    EXPECT_TRUE(requesters.calls().empty());
    // All three stages run even when none of the three reported options changed; Fahrenheit is not
    // among them.
    EXPECT_EQ(SeenStages(), (std::vector<std::string>{"1:0,0,0", "2:0,0,0", "3:0,0,0"}));
}

// `value` counts only where `accepted` is 1; the refused texts carry a 0 that is not compared.
struct NumberCase {
    const char* text;
    int accepted;
    std::int64_t value;
};

// Outer spaces and the thousands separator are dropped, so " 1,280 " reads as 1280, and leading
// zeros do not make a number octal. Signs, fractions and exponents are refused. So is 9999999999,
// although a 64-bit integer could hold it.
const NumberCase kNumbers[] = {
    {"960", 1, 960},   {" 1,280 ", 1, 1280}, {"0", 1, 0},      {"007", 1, 7},
    {"12a", 0, 0},     {"", 0, 0},           {"-5", 0, 0},     {"3.5", 0, 0},
    {"1e5", 0, 0},     {"9999999999", 0, 0},
};

TEST(OptionNumbers, OnlyWholeNumbersAreRead)
{
    for (const NumberCase& c : kNumbers) {
        // No accepted text gives -1, so a value that was never written shows up.
        std::int64_t value = -1;
        EXPECT_EQ(ReadOptionNumber(c.text, ",", value), c.accepted) << c.text;
        if (c.accepted)
            EXPECT_EQ(value, c.value) << c.text;
    }
}

// One bad number has to hold back everything, including the valid change to Imperial made beside
// it. The numbers therefore have to be checked before any option is taken over or written.
TEST_F(OptionsWindow, ATextThatIsNoNumberIsRefusedAndNothingIsApplied)
{
    testsupport::ScriptedRequesters requesters;
    OpenThroughMenu();
    // Read after the window has opened, so the comparison covers only what OK does.
    const std::string before = testsupport::ReadBytes(prefs);
    runtime::SetControlText(ControlConfigResizeHeight, "12a");
    Click(ControlConfigImperial);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlConfigOK);

    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_NE(requesters.calls()[0].text.find("Entered value must be Numeric!"), std::string::npos);
    EXPECT_NE(requesters.calls()[0].text.find("Default height for resized pictures"), std::string::npos);
    EXPECT_TRUE(runtime::IsWindow(WindowConfigOptions));
    EXPECT_EQ(ConfigSettings.Imperial, 0);
    EXPECT_EQ(testsupport::ReadBytes(prefs), before);
    EXPECT_TRUE(SeenStages().empty());
}

TEST_F(OptionsWindow, ASettingsFileThatCannotBeWrittenIsToldAndTheOptionsStillAct)
{
    testsupport::ScriptedRequesters requesters;
    // The folder does not exist, so the file can be neither read nor created.
    DatabaseFiles.PrefsFile = folder.file("no-such-folder/Florivane.prefs");
    OpenThroughMenu();
    EXPECT_EQ(runtime::GetControlText(ControlConfigMaxWidth), "0");
    Click(ControlConfigConvShow);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlConfigApply);

    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text,
              "The options could not be written to the settings file. They apply until the program ends.");
    // The option is in force for this run even though it could not be saved.
    EXPECT_EQ(ConfigSettings.ConvShow, 1);
    EXPECT_TRUE(runtime::IsWindow(WindowConfigOptions));
}

// The new options are written to the old settings file first and the file is copied afterwards,
// which is why both hold "Portable = 1" and are equal byte for byte. From then on the program uses
// the copy.
TEST_F(OptionsWindow, PortableModeCopiesTheSettingsFileIntoTheProgramFolder)
{
    // Comes before the removal below, while a settings file that may already be in the program
    // folder is still there.
    testsupport::KeptFile kept(ProgramFolderPrefsFile());
    std::filesystem::remove(ProgramFolderPrefsFile());
    testsupport::ScriptedRequesters requesters;
    OpenThroughMenu();
    Click(ControlConfigPortable);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlConfigApply);

    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].text,
              "The program preferences file has been copied into the program folder.\r\n\r\n"
              "Please check that the database filenames will still be valid (use Open if in doubt).");
    EXPECT_EQ(DatabaseFiles.PrefsFile, ProgramFolderPrefsFile());
    EXPECT_EQ(testsupport::ReadBytes(ProgramFolderPrefsFile()), testsupport::ReadBytes(prefs));
    EXPECT_NE(testsupport::ReadBytes(prefs).find("Portable = 1"), std::string::npos);
    EXPECT_EQ(runtime::GetControlText(ControlConfigSettingsFile), "Settings file: " + ProgramFolderPrefsFile());
}

TEST_F(OptionsWindow, AFailedPortableCopyIsToldAndKeepsTheSettingsFile)
{
    testsupport::KeptFile kept(ProgramFolderPrefsFile());
    std::filesystem::remove(ProgramFolderPrefsFile());
    // A folder with the name of the target file makes the copy fail.
    std::filesystem::create_directory(ProgramFolderPrefsFile());
    testsupport::ScriptedRequesters requesters;
    OpenThroughMenu();
    Click(ControlConfigPortable);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlConfigApply);
    // The blocking folder is removed before `kept` goes out of scope, so that it does not stand in
    // the way there.
    std::filesystem::remove(ProgramFolderPrefsFile());

    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_NE(requesters.calls()[0].text.find("could not be copied"), std::string::npos);
    EXPECT_EQ(DatabaseFiles.PrefsFile, prefs);
}

// Language files made in the program folder's language folder for one test, removed after it.
class LanguageFiles {
public:
    // Covers the cases the list has to sort out: a usual file, an extension in capitals, the
    // template, a second English and a file of another type. Zedish.lang is first made empty and
    // then written again with texts.
    LanguageFiles()
    {
        std::filesystem::create_directories(folder_);
        for (const char* name : {"Zedish.lang", "Quenta.LANG", "template.lang", "ENGLISH.lang", "notes.txt"})
            Write(name, "");
        Write("Zedish.lang", "[Msg]\r\nChangeLanguage-1 = Zed restart?\r\nChangeLanguage-2 = Zed now?\r\n"
                             "[Config]\r\nLanguage = Zed language\r\n");
    }
    ~LanguageFiles()
    {
        // Zedish.lang is in the list twice; removing a file that is already gone does no harm. The
        // folder itself stays, since it may hold other files.
        for (const std::string& name : written_)
            std::filesystem::remove(folder_ + name);
    }
    // Notes each name it writes, so the destructor removes what was made here and nothing else.
    void Write(const std::string& name, const std::string& text)
    {
        testsupport::WriteBytes(folder_ + name, text);
        written_.push_back(name);
    }

private:
    std::string folder_ = platform::ProgramFolder() + "language/";
    // Has to stand after folder_, because members are initialised in the order of their
    // declaration. It is released only after the destructor's body has run, so the files are
    // removed while the lock is still held.
    testsupport::PathLock lock_{folder_};
    std::vector<std::string> written_;
};

TEST_F(OptionsWindow, TheLanguageListComesFromTheProgramFolderWhateverTheCaseOfTheExtension)
{
    LanguageFiles files;
    const std::vector<std::string> names = ListLanguageNames();
    // English heads the list without needing a file, and for that reason ENGLISH.lang is left out
    // below, whatever its case.
    EXPECT_EQ(names.front(), "English");
    EXPECT_NE(std::find(names.begin(), names.end(), "Zedish"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Quenta"), names.end());
    for (const char* left : {"template", "ENGLISH", "notes"})
        EXPECT_EQ(std::find(names.begin(), names.end(), left), names.end()) << left;
    // The path keeps the extension as it is on disk; with ".lang" the file would not be found
    // where case counts.
    EXPECT_EQ(LanguageFilePath("Quenta"), platform::ProgramFolder() + "language/Quenta.LANG");
}

// The new language is loaded before the question is asked: title and first half come from
// Zedish.lang, the second half is English for a user who cannot read the first. No leaves the
// program running with the new language set.
TEST_F(OptionsWindow, ANewLanguageIsLoadedAndTheRestartIsAskedInBothLanguages)
{
    LanguageFiles files;
    testsupport::ScriptedRequesters requesters;
    OpenThroughMenu();
    ASSERT_TRUE(SelectComboItemByText(ControlConfigLanguage, "Zedish"));
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    Click(ControlConfigOK);

    ASSERT_EQ(requesters.calls().size(), 1u);
    EXPECT_EQ(requesters.calls()[0].title, "Zed language");
    EXPECT_EQ(requesters.calls()[0].text,
              "Zed restart?\r\nZed now?\r\n\r\n\r\n"
              "You need to re-start the program for a new language to display properly.\r\nDo it now?");
    EXPECT_EQ(ConfigSettings.Language, "Zedish");
    EXPECT_EQ(ConfigValue("Language"), "Zedish");
    EXPECT_EQ(LookupText("Msg", "ChangeLanguage-2"), "Zed now?");
}

TEST_F(OptionsWindow, SmallScreenAdviceChangesThreeBoxesAndApplyReportsTheChanges)
{
    testsupport::ScriptedRequesters requesters;
    // Status bar and menu panel are ticked beforehand, so that the advice has something to untick.
    ConfigSettings.Statusbar = 1;
    OpenThroughMenu();
    SetCheckBoxState(ControlConfigMenuPanel, 1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlConfigSmallScreen);

    ASSERT_EQ(requesters.calls().size(), 1u);
    // The first 40 characters, up to and including the space after "other".
    EXPECT_EQ(requesters.calls()[0].text.substr(0, 40), "Setting Small Screen Mode changes other ");
    EXPECT_EQ(IsControlChecked(ControlConfigSmallThumbs), 1);
    EXPECT_EQ(IsControlChecked(ControlConfigStatusbar), 0);
    EXPECT_EQ(IsControlChecked(ControlConfigMenuPanel), 0);
    // Up to here only the boxes have changed; the setting follows with Apply.
    EXPECT_EQ(ConfigSettings.SmallScreen, 0);

    Click(ControlConfigApply);
    EXPECT_EQ(ConfigSettings.SmallScreen, 1);
    EXPECT_EQ(ConfigSettings.SmallThumbnails, 1);
    EXPECT_EQ(MainWindowLayout.ThumbStripHeight, 0);
    // Thumbnails and small screen are reported as changed, the colour is not, and every stage gets
    // the same report.
    EXPECT_EQ(SeenStages(), (std::vector<std::string>{"1:1,1,0", "2:1,1,0", "3:1,1,0"}));
}

// Unticking automatic closing disables the first-picture box. A disabled box must still be saved
// with its tick and not as 0, or the user's choice would be lost.
TEST_F(OptionsWindow, WithAutoCloseUntickedTheFirstPictureOptionKeepsItsValue)
{
    testsupport::ScriptedRequesters requesters;
    ConfigSettings.PicShow1st = 1;
    OpenThroughMenu();
    EXPECT_EQ(IsControlChecked(ControlConfigShow1stPic), 1);
    Click(ControlConfigClosePics);
    EXPECT_EQ(runtime::IsControlEnabled(ControlConfigShow1stPic), 0);
    Click(ControlConfigApply);
    EXPECT_EQ(ConfigSettings.PicAutoClose, 0);
    EXPECT_EQ(ConfigSettings.PicShow1st, 1);
    EXPECT_EQ(ConfigValue("PicShow1st"), "1");
}

// The chosen colour waits in PendingBackColour and shows in the sample image, while the setting
// keeps its old value until Apply.
TEST_F(OptionsWindow, AChosenColourIsTakenOnlyOnApply)
{
    testsupport::ScriptedRequesters requesters;
    const std::int64_t before = ConfigSettings.DataBackColour;
    OpenThroughMenu();
    // The colour requester's answer is given as decimal text: 1193046 is 0x123456.
    runtime::ScriptRequesterAnswer("1193046");  // 0x123456
    Click(ControlConfigBackColour);
    EXPECT_EQ(PendingBackColour, 0x123456);
    // One point inside the sample shows the chosen colour; the next check takes a point on the
    // left edge, which belongs to the grey frame.
    EXPECT_EQ(testsupport::ImagePixel(ImageConfigBackColour, 40, 17), 0x123456);
    EXPECT_EQ(testsupport::ImagePixel(ImageConfigBackColour, 0, 10), 0x808080);
    EXPECT_EQ(ConfigSettings.DataBackColour, before);
    Click(ControlConfigApply);
    EXPECT_EQ(ConfigSettings.DataBackColour, 0x123456);
    EXPECT_EQ(ConfigValue("DataBackColour"), "1193046");
    // The last figure is the colour flag, now 1, while thumbnails and small screen stay 0.
    EXPECT_EQ(SeenStages().back(), "3:0,0,1");
}

}  // namespace
