// The report window: opened by its menu command with the stored choices, its file requester and
// the checks of a chosen or typed path, the replace question, the count and the browser after a
// run, and the 26 settings keys it stores.
#include "report_fixture.h"

#include "frame/control_dispatch.h"
#include "frame/control_helpers.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/window_numbers.h"
#include "output/output_numbers.h"
#include "output/output_subsystem.h"
#include "output/report_window.h"
#include "output/report_formatting.h"
#include "frame/language_table.h"
#include "platform/file_paths.h"
#include "platform/files.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/requesters.h"
#include "runtime/registry.h"
#include "runtime/windows.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QProgressBar>

#include <algorithm>

namespace reporttest {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// What the report opener was given last.
std::string openedPath;
std::string openedAddress;
// SetUp installs this in place of real opening, so a run's last step ends in these two strings.
// SetUp also empties them, so an empty openedPath after a run means that nothing was opened.
void RecordOpened(const std::string& path, const std::string& address)
{
    openedPath = path;
    openedAddress = address;
}

// Six general options come first, then the keys of the twenty field boxes. A key added to the
// stored settings has to be added here as well, or the test of a full run will not look for it.
const char* const kAllReportKeys[] = {
    "HTML5", "PicTop", "PicSize", "IncludePics", "PlantPageBreak", "OpenBrowser", "CommonName", "Synonyms",
    "Family", "PlantType", "Caution", "GrowthHabit", "GrowthRate", "Size", "Colour", "Season", "Position", "Soil",
    "HardinessTemp", "HardinessZone", "Origin", "Description", "Cultivation", "Propagation", "Uses", "OtherNotes"};

// Records the value and maximum of a progress bar each time it is painted.
class PaintedValues : public QObject {
public:
    // The bar must outlive this object, because the destructor takes the filter off through the
    // same pointer.
    explicit PaintedValues(QProgressBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    ~PaintedValues() override { bar_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter sees the event before the bar does, so the value noted is the one about to be
        // painted. Both vectors grow together and keep the same length.
        if (event->type() == QEvent::Paint) {
            values.push_back(bar_->value());
            maxima.push_back(bar_->maximum());
        }
        // False passes the event on; true would swallow it and the bar would not be painted at
        // all.
        return false;
    }
    std::vector<int> values;
    std::vector<int> maxima;

private:
    QProgressBar* bar_;
};

// Each test starts with an open main window, only the output subsystem's dispatch rows and a
// recorder as the report opener. Menu and control events then take the same route through the
// dispatch tables as in the program.
class ReportWindow : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // The report window disables the main window while it is open and enables it again on
        // closing, so a main window has to exist first.
        ASSERT_EQ(runtime::OpenWindow(WindowMain, 0, 0, 800, 600, "Florivane", runtime::WindowSystemMenu), 1);
        // Rows left from an earlier test are dropped before the subsystem adds its own, so that no
        // event is handled by a stale or doubled row.
        ClearMenuDispatchRows();
        ClearControlDispatchRows();
        OutputSubsystem.addDispatchRows();
        // The window chooses this list when it opens, so the name must be set before the menu
        // command is sent. A test that wants no choice clears it again.
        SessionState.CurrentListName = kSampleList;
        openedPath.clear();
        openedAddress.clear();
        SetReportOpener(RecordOpened);
    }
    void TearDown() override
    {
        // The opener is set for the whole process and would otherwise stay in force for the tests
        // that follow.
        SetReportOpener(nullptr);
        // Most tests end with the report window still open, and one that stops at a failed ASSERT
        // may do so too. It is closed before the main window it belongs to.
        if (runtime::IsWindow(WindowReport))
            CloseReportWindow();
        runtime::CloseWindow(WindowMain);
        ReportTest::TearDown();
    }

    // Opens the window through its menu command with `settings` as the settings file.
    void OpenWithSettings(const std::string& settings)
    {
        // The choices are read while the window opens, so the settings text has to be in place
        // before the command. A failed ASSERT below leaves only this helper; the calling test
        // carries on.
        testsupport::UseSettingsText(settings);
        ASSERT_EQ(DispatchMenuEvent(MenuReport), 1);
        ASSERT_EQ(runtime::IsWindow(WindowReport), 1);
    }

    // Clicks `control` of the report window through the dispatch.
    static void Click(int control) { DispatchControlEvent(WindowReport, control, runtime::EventTypeLeftClick); }

    // The value of `key` in group `Report` of the settings file, or "" when it is missing.
    static std::string StoredValue(const std::string& key)
    {
        // The file is read afresh on each call, so a value can be checked before and after a run.
        const std::string bytes = ReadBytes(DatabaseFiles.PrefsFile);
        const std::string::size_type group = bytes.find("[Report]");
        if (group == std::string::npos)
            return "";
        // The line break in front and the " = " behind tie the match to a whole key. Without them
        // "Size" would be found inside "PicSize".
        const std::string::size_type at = bytes.find("\r\n" + key + " = ", group);
        if (at == std::string::npos)
            return "";
        // The 5 covers the line break (2) and " = " (3). For "PicSize", with 7 letters, the value
        // starts 12 characters after the match, and it runs up to the next line break.
        const std::string::size_type start = at + key.size() + 5;
        return bytes.substr(start, bytes.find("\r\n", start) - start);
    }

    // The texts of the requesters asked so far.
    std::vector<std::string> AskedTexts() const
    {
        // Comparing the whole vector checks the wording, the order and the number of requesters at
        // once, so an unexpected extra message fails the test too.
        std::vector<std::string> texts;
        for (const runtime::RequesterCall& call : requesters_->calls())
            texts.push_back(call.text);
        return texts;
    }
};

TEST_F(ReportWindow, OpensWithTheStoredChoicesTheListsAndTheActiveListChosen)
{
    // Only five keys are given. The field keys left out show what the window does with a missing
    // key when the settings file itself exists.
    OpenWithSettings("[Report]\r\nHTML5 = 0\r\nPicTop = 0\r\nPicSize = 5\r\nIncludePics = 0\r\nCommonName = 0\r\n");
    EXPECT_EQ(runtime::GetWindowTitle(WindowReport), "Create HTML Report");
    EXPECT_EQ(runtime::WindowInnerWidth(WindowReport), 640);
    EXPECT_EQ(runtime::WindowInnerHeight(WindowReport), 540);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 0);
    EXPECT_EQ(IsControlChecked(ControlReportHtml4), 1);
    EXPECT_EQ(IsControlChecked(ControlReportPicAfter), 1);
    // The stored 5 is shown as 10, so a size that is too small is raised when the window opens.
    EXPECT_EQ(runtime::GetControlState(ControlReportPicSize), 10);
    // The first field box belongs to CommonName, stored as 0. The boxes after it have no key in
    // the file and come up checked.
    EXPECT_EQ(IsControlChecked(ControlReportFieldFirst), 0);
    for (int box = ControlReportFieldFirst + 1; box <= ControlReportFieldLast; ++box)
        EXPECT_EQ(IsControlChecked(box), 1) << box;
    // Run stays disabled as long as no output file is named.
    EXPECT_EQ(runtime::IsControlEnabled(ControlReportRun), 0);
    EXPECT_EQ(runtime::IsControlHidden(ControlReportResult), 1);
    // With IncludePics at 0 the position and size controls have no effect, so all five are
    // disabled.
    for (int control : {ControlReportPicPositionText, ControlReportPicBefore, ControlReportPicAfter,
                        ControlReportPicSize, ControlReportPicSizeText})
        EXPECT_EQ(runtime::IsControlEnabled(control), 0) << control;

    // The dispatch delivers only the event and does not toggle the box, so its new state is set by
    // hand before the click is sent.
    SetCheckBoxState(ControlReportIncludePics, 1);
    Click(ControlReportIncludePics);
    EXPECT_EQ(runtime::IsControlEnabled(ControlReportPicSize), 1);

    std::vector<std::string> items;
    for (int item = 0; item < runtime::CountControlItems(ControlReportList); ++item)
        items.push_back(runtime::GetControlItemText(ControlReportList, item));
    // The expected order comes from the database itself, with the entry for all plants added last
    // and outside the sorting.
    std::vector<std::string> expected = SqlLines("SELECT List_Name FROM Plant_List_Name ORDER BY List_Name;");
    expected.push_back("<All plants>");
    EXPECT_EQ(items, expected);
    EXPECT_EQ(runtime::GetControlItemText(ControlReportList, runtime::GetControlState(ControlReportList)), kSampleList);

    Click(ControlReportClearAll);
    for (int box = ControlReportFieldFirst; box <= ControlReportFieldLast; ++box)
        EXPECT_EQ(IsControlChecked(box), 0) << box;
    Click(ControlReportSelectAll);
    for (int box = ControlReportFieldFirst; box <= ControlReportFieldLast; ++box)
        EXPECT_EQ(IsControlChecked(box), 1) << box;

    // Closing must also give the main window back, or the program could no longer be used.
    Click(ControlReportClose);
    EXPECT_EQ(runtime::IsWindow(WindowReport), 0);
    EXPECT_EQ(runtime::IsWindowEnabled(WindowMain), 1);
}

TEST_F(ReportWindow, WithoutASettingsFileNoOptionIsChosenAndNoBoxChecked)
{
    // With no active list there is nothing to choose, which gives the state -1 checked below.
    SessionState.CurrentListName.clear();
    // The folder "missing" does not exist, so no settings file can be read. Even the defaults for
    // missing keys do not apply then, unlike with an empty settings text.
    DatabaseFiles.PrefsFile = folder_ / "missing/Florivane.prefs";
    ASSERT_EQ(DispatchMenuEvent(MenuReport), 1);
    for (int control : {ControlReportHtml4, ControlReportHtml5, ControlReportPicBefore, ControlReportPicAfter,
                        ControlReportIncludePics, ControlReportFieldFirst})
        EXPECT_EQ(IsControlChecked(control), 0) << control;
    EXPECT_EQ(runtime::GetControlState(ControlReportList), -1);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    // Run is disabled without a file name, so it is enabled by hand to reach the check behind it.
    runtime::DisableControl(ControlReportRun, 0);
    Click(ControlReportRun);
    // The file field is empty as well, yet only the list is complained about: the list is checked
    // first and the run stops there.
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{"No Plant List name given!"});
}

TEST_F(ReportWindow, BrowseAddsTheExtensionAndRefusesInvalidNamesAndTheProgramsOwnFiles)
{
    OpenWithSettings("");
    struct BrowseCase {
        std::string answer;
        std::string field;
        std::string message;
    };
    // The cases share one window and build on each other. A refused answer leaves the field as it
    // was, so the last three still expect the "garden.htm" accepted by the second. An extension is
    // added only where there is none: "garden" gains ".html" but "garden.htm" is kept.
    const BrowseCase cases[] = {
        {folder_ / "garden", folder_ / "garden.html", ""},
        {folder_ / "garden.htm", folder_ / "garden.htm", ""},
        {folder_ / "bad|name.html", folder_ / "garden.htm", "Invalid File Name!"},
        {DatabaseFiles.PlantDataBase, folder_ / "garden.htm", "This is a Florivane system file. You cannot overwrite it!"},
        {DatabaseFiles.PrefsFile, folder_ / "garden.htm", "This is a Florivane system file. You cannot overwrite it!"},
    };
    for (const BrowseCase& c : cases) {
        // Answers are used up in the order scripted: first the path for the file requester, then
        // OK for the message, if one is expected.
        runtime::ScriptRequesterAnswer(c.answer);
        if (!c.message.empty())
            runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
        // Calls pile up over the cases, so the file requester of this case is the one at this
        // index and a message follows it.
        const std::size_t asked = requesters_->calls().size();
        Click(ControlReportBrowse);
        EXPECT_EQ(runtime::GetControlText(ControlReportFile), c.field) << c.answer;
        ASSERT_EQ(requesters_->calls().size(), asked + (c.message.empty() ? 1 : 2)) << c.answer;
        EXPECT_EQ(requesters_->calls()[asked].title, "Save HTML report as");
        EXPECT_EQ(requesters_->calls()[asked].filter, "HTML document (*.html)|*.html|All files(*.*)|*.*");
        EXPECT_FALSE(requesters_->calls()[asked].asksToReplace) << "the run asks about an existing file, not Browse";
        if (!c.message.empty())
            EXPECT_EQ(requesters_->calls().back().text, c.message);
    }
    // The field still holds the accepted name, so the refusals after it have not disabled Run.
    EXPECT_EQ(runtime::IsControlEnabled(ControlReportRun), 1);
}

TEST_F(ReportWindow, ARunWritesTheReportShowsTheCountOpensItsAddressAndStoresAll26Keys)
{
    // HTML5 is left out on purpose, so that the run has to store a default for it, while PicSize
    // must come back unchanged.
    OpenWithSettings("[Report]\r\nPicSize = 40\r\nPageBreak = 0\r\n");
    const std::string path = folder_ / "my garden.html";
    runtime::SetControlText(ControlReportFile, path);
    // The change event that typing would cause is sent by hand, so that the window takes notice of
    // the new text.
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    SetCheckBoxState(ControlReportFieldFirst + ReportFieldCaution, 0);
    Click(ControlReportRun);

    // DISTINCT counts a plant once even if the list holds its name twice. The report writes one h2
    // heading for each plant, so the same number is expected in the file.
    const std::string count =
        SqlLines("SELECT count(DISTINCT Name) FROM Plant_List WHERE List_Name = 'Winter garden';").at(0);
    EXPECT_EQ(runtime::GetControlText(ControlReportResult), count + " plant records reported");
    EXPECT_EQ(runtime::IsControlHidden(ControlReportResult), 0);
    EXPECT_EQ(Count(ReadBytes(path), "<h2>"), std::stoi(count));
    // The opener gets the plain path as well as the address. Only the address is encoded, which
    // turns the space in "my garden" into %20.
    EXPECT_EQ(openedPath, path);
    EXPECT_EQ(openedAddress, "file://" + PercentEncodePath(path));
    EXPECT_NE(openedAddress.find("my%20garden.html"), std::string::npos);
    // StoredValue gives "" for a missing key, so this proves that each of the keys was written
    // with some value.
    for (const char* key : kAllReportKeys)
        EXPECT_NE(StoredValue(key), "") << key;
    EXPECT_EQ(StoredValue("PicSize"), "40");
    EXPECT_EQ(StoredValue("HTML5"), "1");
    EXPECT_EQ(StoredValue("Caution"), "0");
    EXPECT_EQ(StoredValue("Synonyms"), "1");
    // The file is new and the report opens, so a smooth run asks and tells nothing.
    EXPECT_TRUE(requesters_->calls().empty());
}

TEST_F(ReportWindow, AFinishedReportThatNothingCanOpenIsToldOnceNamingItsAddress)
{
    // Without the recorder the run looks for a real program to open the report. PATH then names an
    // empty folder, so none is found.
    SetReportOpener(nullptr);
    const testsupport::ScratchFolder empty;
    const testsupport::ScopedEnvironment noOpener("PATH", empty.path().c_str());
    OpenWithSettings("[Report]\r\nOpenBrowser = 1\r\n");
    const std::string path = folder_ / "garden.html";
    runtime::SetControlText(ControlReportFile, path);
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlReportRun);
    // The address is given in the message so that the user can still open the report by hand.
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{LookupText("Msg", "AddressNotOpened") + "\r\n\r\n" +
                                                     "file://" + PercentEncodePath(path)});
    EXPECT_NE(ReadBytes(path).find("<h2>"), std::string::npos) << "the report itself is written";
}

TEST_F(ReportWindow, ATypedPathOfTheMainDatabaseIsRefusedWhenTheReportIsWritten)
{
    OpenWithSettings("");
    const std::string before = ReadBytes(DatabaseFiles.PlantDataBase);
    const std::string settingsBefore = ReadBytes(DatabaseFiles.PrefsFile);
    // The "./" spells the same file differently, so comparing the two texts would not recognise
    // the database. The path is typed and not browsed, which leaves the check to the run.
    const std::string spelt = platform::FolderPart(DatabaseFiles.PlantDataBase) + "./" +
                              platform::FilePart(DatabaseFiles.PlantDataBase);
    runtime::SetControlText(ControlReportFile, spelt);
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlReportRun);
    // The file exists, but there is only this one message: the refusal comes before the replace
    // question, which a Yes could otherwise turn into a lost database.
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{"This is a Florivane system file. You cannot overwrite it!"});
    EXPECT_EQ(ReadBytes(DatabaseFiles.PlantDataBase), before);
    // A refused run must leave the settings alone too, so the bytes of that file are compared as
    // well.
    EXPECT_EQ(ReadBytes(DatabaseFiles.PrefsFile), settingsBefore);
    EXPECT_TRUE(openedPath.empty());
}

TEST_F(ReportWindow, AnExistingFileIsReplacedOnlyAfterYes)
{
    OpenWithSettings("");
    const std::string path = folder_ / "old.html";
    WriteBytes(path, "old");
    runtime::SetControlText(ControlReportFile, path);
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    // No ends the run before anything is written, so both the old file and the settings must be
    // unchanged.
    runtime::ScriptRequesterAnswer(runtime::MessageResultNo);
    Click(ControlReportRun);
    EXPECT_EQ(AskedTexts(),
              std::vector<std::string>{path + "\r\n\r\nA file of this name already exists! Do you wish to replace it?"});
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(StoredValue("HTML5"), "") << "the settings are not stored";

    // The first answer is not remembered. The second run asks again and needs its own Yes.
    runtime::ScriptRequesterAnswer(runtime::MessageResultYes);
    Click(ControlReportRun);
    // The new file starts with the UTF-8 byte order mark, which also shows that "old" was
    // overwritten and not added to.
    EXPECT_EQ(ReadBytes(path).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(StoredValue("HTML5"), "1");
}

TEST_F(ReportWindow, PicturesLeftOutAreToldOnceWithTheirCount)
{
    const std::string plant =
        SqlLines("SELECT Name FROM Plant_List WHERE List_Name = 'Winter garden' ORDER BY Name LIMIT 1;").at(0);
    // The test creates neither file, so both copies into the pictures folder fail. The two
    // failures must come as one message with the count 2, not as two messages.
    AddLinkedPicture(plant, folder_ / "gone1.jpg", 10, 10);
    AddLinkedPicture(plant, folder_ / "gone2.jpg", 10, 10);
    OpenWithSettings("[Report]\r\nOpenBrowser = 0\r\n");
    runtime::SetControlText(ControlReportFile, folder_ / "left-out.html");
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlReportRun);
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{
                                "2 pictures could not be written to the report's pictures folder and were left out."});
    EXPECT_TRUE(openedPath.empty());
}

TEST_F(ReportWindow, AFailedQueryIsToldShowsNoCountAndOpensNoBrowser)
{
    OpenWithSettings("");
    // The table is renamed only after the window has opened, so the first thing to fail is the
    // run's own query.
    ASSERT_EQ(Sql("ALTER TABLE Plant_List RENAME TO Plant_List_Gone;"), "");
    runtime::SetControlText(ControlReportFile, folder_ / "failed.html");
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlReportRun);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].title, "Florivane Error");
    EXPECT_EQ(runtime::IsControlHidden(ControlReportResult), 1);
    EXPECT_TRUE(openedPath.empty());
    EXPECT_EQ(platform::FileExists(folder_ / "failed.html"), 0);
    // Unlike a run stopped by No, this one got past the checks and the question. The choices are
    // stored before the query is tried.
    EXPECT_EQ(StoredValue("HTML5"), "1") << "the choices are stored all the same";
}

TEST_F(ReportWindow, AReportOf200PlantsWithPicturesMovesItsProgressBarFromStartToEnd)
{
    // Each plant gets a picture row, and each row without a blob gets 2000 random bytes. That
    // gives every reported plant a picture to write.
    ASSERT_EQ(Sql("INSERT INTO PictureLib1 (Name, picwidth, picheight, filesize, path) SELECT Name, 10, 10, 0, 'p.jpg' "
                  "FROM Plant_Master; INSERT INTO PicBlob1 (Counter, Picture) SELECT Counter, randomblob(2000) FROM "
                  "PictureLib1 WHERE Counter NOT IN (SELECT Counter FROM PicBlob1);"),
              "");
    OpenWithSettings("[Report]\r\nIncludePics = 1\r\nPicTop = 1\r\nOpenBrowser = 0\r\n");
    // The entry for all plants is the last item, at the index count - 1. Its item data confirms
    // this before it is chosen.
    const int all = runtime::CountControlItems(ControlReportList) - 1;
    ASSERT_EQ(runtime::GetControlItemData(ControlReportList, all), ReportSourceAll);
    runtime::SetControlState(ControlReportList, all);
    runtime::SetControlText(ControlReportFile, folder_ / "all.html");
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    ASSERT_GE(ReportProgressBar(), 0);
    EXPECT_EQ(runtime::IsControlHidden(ReportProgressBar()), 1) << "hidden until a run";
    auto* bar = qobject_cast<QProgressBar*>(runtime::ControlWidget(ReportProgressBar()));
    ASSERT_NE(bar, nullptr);
    // Declared after the window has opened, the recorder goes at the end of the test body and so
    // before TearDown closes the window with the bar.
    PaintedValues painted(bar);
    // This OK answers the message about the limit of 200, the only one expected here.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlReportRun);
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{"A maximum of 200 plant records can be output to the report."});
    const std::vector<int>& values = painted.values;
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 200);
    // The value may repeat between paints but must not fall, so the bar never jumps back.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // This counts paints and not distinct values. Setting the value without letting the bar
    // repaint would leave it near zero.
    EXPECT_GT(std::count_if(values.begin(), values.end(), [](int v) { return v > 0 && v < 200; }), 100)
        << "the bar is painted with the values in between";
    // Each recorded maximum must be 200, so the bar already has its final range at its first
    // paint.
    EXPECT_EQ(std::count(painted.maxima.begin(), painted.maxima.end(), 200), static_cast<long>(painted.maxima.size()));
    EXPECT_EQ(runtime::IsControlHidden(ReportProgressBar()), 1) << "hidden again after the run";
    EXPECT_EQ(runtime::GetControlText(ControlReportResult), "200 plant records reported");
    // The pictures folder takes its name from the report: "all.html" gives "all_files". A plant
    // may have had pictures before, hence at least 200.
    EXPECT_GE(ShownPictures(ReadBytes(folder_ / "all.html"), "all_files").size(), 200u);
}

TEST_F(ReportWindow, AnEmptyFileFieldIsRefused)
{
    OpenWithSettings("");
    // The event is sent with the field still empty, so the run itself has to refuse the missing
    // name.
    DispatchControlEvent(WindowReport, ControlReportFile, runtime::EventTypeChange);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Click(ControlReportRun);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "NoOutputFile"));
}

}  // namespace
}  // namespace reporttest
