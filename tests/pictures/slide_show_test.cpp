// The slide show on the sample database with a few pictures of its own: the auto-play interval,
// stepping and auto-play at the ends, the scopes against sqlite3, the find by name and the
// snapping of the control window.
#include "mainwindow/record_edit_mode.h"
#include "picture_fixture.h"
#include "option_groups.h"

#include "frame/event_loop.h"
#include "frame/menu_numbers.h"
#include "pictures/pictures_subsystem.h"
#include "pictures/slide_show.h"
#include "plants/record_sets.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using picturetest::PicturesTest;

// The plant list that the "in list" scope uses in these tests.
const std::string kList = "Winter garden";

// Adds four pictures to library 1, which then holds five, and builds the few main window controls
// the tests need, since the show hides the work area and must bring it back.
class SlideShow : public PicturesTest {
protected:
    void SetUp() override
    {
        PicturesTest::SetUp();
        const std::string picture = MakePicture("red.png", "-size 120x80 xc:red");
        for (const char* plant : {"Rosa 'Peace'", "Acer griseum", "Rosa 'New Dawn'", "Prunus serrula"})
            AddStoredPicture(1, plant, picture, 120, 80);
        // Adds a second entry for this plant to the list, so that the join in the listed scope
        // yields its picture twice.
        database_->Sql("INSERT INTO Plant_List (List_Name, Name) VALUES (" + Quote(kList) + ", 'Acer griseum');");
        SessionState.CurrentListName = kList;
        runtime::UseWindowControls(WindowMain);
        runtime::CreateContainer(ControlWorkArea, 0, 0, 40, 40);
        runtime::CreateImageButton(ControlButtonDelete, 0, 50, 70, 30, ImageFaceDelete);
        runtime::CloseControlList();
    }
    void TearDown() override
    {
        // Runs before the base class takes its parts down, also for tests that closed the show
        // themselves or where it did not stay open.
        CloseSlideShow();
        // The session state outlives the test, so the list name is cleared for the tests that
        // follow.
        SessionState.CurrentListName.clear();
        PicturesTest::TearDown();
    }

    // The rowids sqlite3 gives for `sql`.
    std::vector<std::int64_t> Rowids(const std::string& sql)
    {
        // Keeps the order of the query's result, so comparing with Slides() checks the order as
        // well as the set.
        std::vector<std::int64_t> ids;
        for (const std::string& line : database_->Lines(sql))
            ids.push_back(std::stoll(line));
        return ids;
    }

    std::vector<std::int64_t> Slides() const
    {
        // Takes the first SlideCount entries rather than the whole vector, whose size is not the
        // number of slides: it is 1 after the show has closed.
        return std::vector<std::int64_t>(SlideIds.begin(), SlideIds.begin() + SlideShowState.SlideCount);
    }
};

struct IntervalCase { int speed; int ms; };

// The interval is 6300 - 200 * speed: speed 15 gives 6300 - 3000 = 3300 and the top speed of 30
// gives 300, so it stays above zero over the whole bar.
TEST(SlideShowSpeed, TheIntervalFallsBy200MillisecondsPerStepOfTheSpeedBar)
{
    const IntervalCase cases[] = {{0, 6300}, {1, 6100}, {15, 3300}, {29, 500}, {30, 300}};
    for (const auto& c : cases)
        EXPECT_EQ(SlideTimerInterval(c.speed), c.ms) << c.speed;
}

// The step is a relative move, 0 for the current slide, or one of the constants for the first and
// last; the name identifies a failing case.
struct StepCase { const char* name; std::int64_t index; std::int64_t count; int step; std::int64_t expected; };

// The result is held between 0 and count - 1: one step on from index 4 of 5 stays at 4. An empty
// show gives 0, not the -1 that count - 1 would be.
TEST(SlideShowSteps, StepsStayInsideTheShowAndNeverWrap)
{
    const StepCase cases[] = {
        {"next", 0, 5, 1, 1},
        {"next on the last", 4, 5, 1, 4},
        {"previous", 3, 5, -1, 2},
        {"previous on the first", 0, 5, -1, 0},
        {"last", 1, 5, SlideStepLast, 4},
        {"first", 3, 5, SlideStepFirst, 0},
        {"current", 2, 5, 0, 2},
        {"last of an empty show", 0, 0, SlideStepLast, 0},
        {"next in an empty show", 0, 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SteppedSlideIndex(c.index, c.count, c.step), c.expected) << c.name;
}

TEST_F(SlideShow, OpensOverTheDesktopOnTheFirstLibraryInNameOrderAndClosesBack)
{
    // With five slides in library 1 the position reads "1  /  5"; the stored index counts from 0
    // and the text from 1.
    OpenSlideShowWindows();
    ASSERT_EQ(IsSlideShowOpen(), 1);
    EXPECT_EQ(runtime::WindowInnerWidth(WindowSlideShow), runtime::DesktopWidth());
    EXPECT_EQ(runtime::WindowInnerHeight(WindowSlideShow), runtime::DesktopHeight());
    EXPECT_EQ(runtime::IsControlVisible(ControlWorkArea), 0);
    EXPECT_EQ(SlideShowState.SlideLibrary, 1);
    // The program's list is compared with what sqlite3 returns for the same order by name.
    EXPECT_EQ(Slides(), Rowids("SELECT rowid FROM PictureLib1 ORDER BY Name;"));
    EXPECT_EQ(runtime::GetControlText(ControlSlidePosition), "1  /  5");
    EXPECT_EQ(runtime::GetControlState(ControlSlideSpeed), SlideSpeedStart);
    const std::string first = database_->Lines("SELECT Name FROM PictureLib1 ORDER BY Name LIMIT 1;").at(0);
    EXPECT_EQ(runtime::GetControlText(ControlSlideName), first);
    EXPECT_EQ(runtime::GetControlText(ControlSlideFindText), first);

    CloseSlideShow();
    EXPECT_EQ(IsSlideShowOpen(), 0);
    EXPECT_EQ(runtime::IsControlVisible(ControlWorkArea), 1);
    // The list shrinks back to a single entry on closing, not to none.
    EXPECT_EQ(SlideIds.size(), 1u);
}

// The control window has no close box of its own; where the window manager draws one, it and the
// system close command close the show as the Close button and Alt+C do.
TEST_F(SlideShow, ACloseRequestOfTheControlWindowClosesTheShowLikeItsCloseButton)
{
    // Leaves the rows of the pictures subsystem as the ones that can answer, so a result of 1
    // comes from them. They are cleared again at the end so that no later test meets them.
    ClearWindowDispatchRows();
    PicturesSubsystem.addDispatchRows();
    const std::pair<const char*, int> ways[] = {{"close request", runtime::EventKindCloseWindow},
                                                {"Alt+C", DispatchCloseDialog}};
    for (const auto& [name, kind] : ways) {
        // Each way of closing ends the show, so it is opened afresh for the next.
        OpenSlideShowWindows();
        ASSERT_EQ(IsSlideShowOpen(), 1) << name;
        EXPECT_EQ(DispatchWindowEvent(kind, WindowSlideShowControl), 1) << name;
        EXPECT_EQ(IsSlideShowOpen(), 0) << name;
        EXPECT_EQ(runtime::IsWindow(WindowSlideShowControl), 0) << name;
        EXPECT_EQ(runtime::IsControlVisible(ControlWorkArea), 1) << name;
    }
    ClearWindowDispatchRows();
}

TEST_F(SlideShow, TheLibraryOptionsOfTheControlWindowAreOneGroup)
{
    OpenSlideShowWindows();
    ASSERT_EQ(IsSlideShowOpen(), 1);
    // The helper returns a list of faults, empty when the three options form one group; Joined
    // turns it into text for a failure.
    const auto faults = optiongroups::OptionGroupFaults(
        WindowSlideShowControl, {{ControlSlideLibrary1, ControlSlideLibrary2, ControlSlideLibrary3}});
    EXPECT_TRUE(faults.empty()) << optiongroups::Joined(faults);
}

// ShowSlide moves relative to the slide now shown, so the expected positions follow from one
// another: 1, 2, 5, 4, 1.
TEST_F(SlideShow, StepsByButtonsAndShowsEachSlideAtItsStoredSize)
{
    OpenSlideShowWindows();
    ShowSlide(1);
    EXPECT_EQ(runtime::GetControlText(ControlSlidePosition), "2  /  5");
    ShowSlide(SlideStepLast);
    EXPECT_EQ(runtime::GetControlText(ControlSlidePosition), "5  /  5");
    // Called on the last slide, where no next one exists; the step back after it must still show
    // the right slide with its own image.
    DecodeNextSlideAhead();
    ShowSlide(-1);
    EXPECT_EQ(runtime::GetControlText(ControlSlidePosition), "4  /  5");
    EXPECT_EQ(runtime::ImageWidth(CurrentSlideImage()), 120);
    EXPECT_EQ(runtime::ControlWidth(ControlSlideImage), 120);
    EXPECT_EQ(runtime::ControlHeight(ControlSlideImage), 80);
    ShowSlide(SlideStepFirst);
    EXPECT_EQ(runtime::GetControlText(ControlSlidePosition), "1  /  5");
}

// Checks the timer number along with the index: 0 means that auto-play is not running.
TEST_F(SlideShow, AutoPlayStopsAtTheEndItRunsTowardsAndTheSpeedBarRestartsOnlyARunningTimer)
{
    OpenSlideShowWindows();
    StartSlideShowTimer(TimerSlideBackward);
    AdvanceSlideShow(TimerSlideBackward);  // already on the first slide
    EXPECT_EQ(SlideShowState.SlideTimer, 0);

    StartSlideShowTimer(TimerSlideForward);
    // Four ticks lead from index 0 to 4, the last slide. The timer still runs there; it is the
    // fifth tick, finding nowhere to go, that stops it.
    for (int tick = 0; tick < 4; ++tick)
        AdvanceSlideShow(TimerSlideForward);
    EXPECT_EQ(SlideShowState.SlideIndex, 4);
    EXPECT_EQ(SlideShowState.SlideTimer, TimerSlideForward);
    AdvanceSlideShow(TimerSlideForward);
    EXPECT_EQ(SlideShowState.SlideIndex, 4);
    EXPECT_EQ(SlideShowState.SlideTimer, 0);

    // Moving the speed bar while auto-play is stopped must not start it.
    SetSlideShowSpeed();
    EXPECT_EQ(SlideShowState.SlideTimer, 0);
    StartSlideShowTimer(TimerSlideBackward);
    // Closed with the timer running: the reopened show must start at rest, and the speed bar must
    // not revive the old timer.
    CloseSlideShow();
    OpenSlideShowWindows();
    EXPECT_EQ(SlideShowState.SlideTimer, 0);
    SetSlideShowSpeed();
    EXPECT_EQ(SlideShowState.SlideTimer, 0);
}

TEST_F(SlideShow, TheListedScopeIsTheJoinOnTheActiveListWithAPlantEnteredTwiceShownTwice)
{
    OpenSlideShowWindows();
    // Leaves the first slide, so that the return to index 0 on changing the scope can be seen.
    ShowSlide(1);
    SetSlideShowScope(ControlSlideInList);
    EXPECT_EQ(SlideShowState.SlideListedOnly, 1);
    EXPECT_EQ(SlideShowState.SlideIndex, 0);
    EXPECT_EQ(runtime::GetControlState(ControlSlideAllPics), 0);
    const std::vector<std::int64_t> joined =
        Rowids("SELECT PictureLib1.rowid FROM PictureLib1 INNER JOIN Plant_List ON PictureLib1.Name = "
               "Plant_List.Name WHERE Plant_List.List_Name=" + Quote(kList) + " ORDER BY PictureLib1.Name;");
    // Guards the test data: with fewer than three rows the double entry would not be tested at
    // all.
    ASSERT_EQ(joined.size(), 3u);  // Acer griseum twice, Prunus serrula once
    EXPECT_EQ(Slides(), joined);

    SetSlideShowScope(ControlSlideAllPics);
    EXPECT_EQ(Slides(), Rowids("SELECT rowid FROM PictureLib1 ORDER BY Name;"));
}

// The show opens on library 1, which has pictures, and is then switched to library 2, emptied
// beforehand. The position must read 0 of 0 and the user gets a message.
TEST_F(SlideShow, AnEmptyScopeSaysSoAndCountsNothing)
{
    database_->Sql("DELETE FROM PictureLib2;");
    OpenSlideShowWindows();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    // Both option states are set by hand, so that exactly one is on when SelectSlideShowLibrary
    // reads them.
    runtime::SetControlState(ControlSlideLibrary1, 0);
    runtime::SetControlState(ControlSlideLibrary2, 1);
    SelectSlideShowLibrary();
    EXPECT_EQ(SlideShowState.SlideCount, 0);
    EXPECT_EQ(runtime::GetControlText(ControlSlidePosition), "0  /  0");
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "NoPics"));
}

TEST_F(SlideShow, WithoutAnyLibraryTheShowSaysSoAndCloses)
{
    // The libraries are numbered from 1, so the entry at index 0 is left alone.
    for (int n = 1; n <= 3; ++n)
        PictureLibraryAvailable[static_cast<size_t>(n)] = 0;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    OpenSlideShowWindows();
    EXPECT_EQ(IsSlideShowOpen(), 0);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "NoPicShow"));
    // The failed opening must not leave the work area hidden behind a show that is not there.
    EXPECT_EQ(runtime::IsControlVisible(ControlWorkArea), 1);
}

// Walks through a search with one hit, a search with several, and the closing of the find row by
// an ordinary step.
TEST_F(SlideShow, FindByNameStepsThroughTheHitsAndAStepOfTheShowClosesTheRow)
{
    OpenSlideShowWindows();
    StartSlideFind();
    EXPECT_EQ(runtime::IsControlVisible(ControlSlideFindGo), 1);
    // The asterisk stands for any run of characters, case does not matter and the text has to
    // match from the start of the name. That equals LIKE 'rosa%w%' and finds Rosa 'New Dawn' but
    // not Rosa 'Peace', which has no w.
    runtime::SetControlText(ControlSlideFindText, "rosa*w");
    FindSlideByName();
    const std::vector<std::int64_t> hits = Rowids("SELECT rowid FROM PictureLib1 WHERE Name LIKE 'rosa%w%' ORDER BY Name;");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(SlideIds[static_cast<size_t>(SlideShowState.SlideIndex)], hits[0]);
    EXPECT_EQ(runtime::GetControlText(ControlSlideFindGo), LookupText("Menu", "Next"));
    FindSlideByName();  // Next on the last hit shows it again
    EXPECT_EQ(SlideIds[static_cast<size_t>(SlideShowState.SlideIndex)], hits[0]);

    // FindSlideByName steps on through the hits it holds, so after a change of text
    // RestartSlideFind has to drop them before the new search.
    runtime::SetControlText(ControlSlideFindText, "Rosa");
    RestartSlideFind();
    FindSlideByName();
    const std::vector<std::int64_t> roses = Rowids("SELECT rowid FROM PictureLib1 WHERE Name LIKE 'Rosa%' ORDER BY Name;");
    EXPECT_EQ(FoundSlideIds, roses);
    // The first call after the restart shows roses[0], this second one roses[1].
    FindSlideByName();
    EXPECT_EQ(SlideIds[static_cast<size_t>(SlideShowState.SlideIndex)], roses[1]);

    ShowSlide(1);
    EXPECT_EQ(runtime::IsControlVisible(ControlSlideFindGo), 0);
    // One entry is the resting size of this list, as it is for SlideIds after the show closes.
    EXPECT_EQ(FoundSlideIds.size(), 1u);
    EXPECT_EQ(runtime::GetControlText(ControlSlideFindText), runtime::GetControlText(ControlSlideName));
}

// Two searches fail for different reasons: "Rosa" has pictures in the library but not in the
// listed scope, "Quercus" has none. Each gives its own message and leaves the index alone.
TEST_F(SlideShow, AHitOutsideTheScopeAndANameWithoutPicturesLeaveTheShowWhereItWas)
{
    OpenSlideShowWindows();
    SetSlideShowScope(ControlSlideInList);
    const std::int64_t index = SlideShowState.SlideIndex;
    StartSlideFind();
    runtime::SetControlText(ControlSlideFindText, "Rosa");
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    FindSlideByName();
    runtime::SetControlText(ControlSlideFindText, "Quercus");
    // Drops what the search for "Rosa" left, so that "Quercus" is looked up anew.
    RestartSlideFind();
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    FindSlideByName();
    EXPECT_EQ(SlideShowState.SlideIndex, index);
    ASSERT_EQ(requesters_->calls().size(), 2u);
    EXPECT_EQ(requesters_->calls()[0].text, "No other pictures for \"Rosa\" found in Library 1");
    EXPECT_EQ(requesters_->calls()[1].text, "\"Quercus\" - " + LookupText("Msg", "PicNotFound"));
}

// Changes the scope to a list without pictures while the timer runs. The timer must be off in the
// end, or ticks would go on in a show of no slides.
TEST_F(SlideShow, AMessageDuringAutoPlayStopsItFirst)
{
    SessionState.CurrentListName = "Pond and bog garden";  // none of its plants has a picture here
    OpenSlideShowWindows();
    StartSlideShowTimer(TimerSlideForward);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    SetSlideShowScope(ControlSlideInList);
    EXPECT_EQ(SlideShowState.SlideCount, 0);
    EXPECT_EQ(SlideShowState.SlideTimer, 0);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "NoPicsListed"));
}

// The show closes although the move to the plant is refused, and the record position has to stay
// where it was.
TEST_F(SlideShow, CloseAndShowPlantIsRefusedWhileARecordIsEditedAndTheShowCloses)
{
    OpenSlideShowWindows();
    const std::int64_t position = RecordSetPositions[RecordSetAll];
    EnterEditMode(EditModeEditingPlant);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    ShowPlantOfSlide();
    EXPECT_EQ(IsSlideShowOpen(), 0);
    EXPECT_EQ(RecordSetPositions[RecordSetAll], position);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "FindLock"));
    // Ends the edit state this test began, so that it does not carry over.
    LeaveEditMode();
}

// The edges have a margin of 4 pixels. Ten pixels short of the right one the window is pulled onto
// it, while a top of 300 is too far from an edge to change. From (9, 12) both directions snap, to
// (4, 4).
TEST_F(SlideShow, TheControlWindowSnapsFlushToAnEdgeItComesNear)
{
    OpenSlideShowWindows();
    const int w = runtime::WindowOuterWidth(WindowSlideShowControl);
    // The left position at which the outer width, frame included, ends 4 pixels before the show's
    // right edge.
    const int right = runtime::WindowInnerWidth(WindowSlideShow) - w - 4;
    // Moves the window without changing its size, by passing its current inner size back in.
    runtime::ResizeWindow(WindowSlideShowControl, right - 10, 300, runtime::WindowInnerWidth(WindowSlideShowControl),
                          runtime::WindowInnerHeight(WindowSlideShowControl));
    KeepSlideShowControlsInside();
    EXPECT_EQ(runtime::WindowX(WindowSlideShowControl), right);
    EXPECT_EQ(runtime::WindowY(WindowSlideShowControl), 300);
    runtime::ResizeWindow(WindowSlideShowControl, 9, 12, runtime::WindowInnerWidth(WindowSlideShowControl),
                          runtime::WindowInnerHeight(WindowSlideShowControl));
    KeepSlideShowControlsInside();
    EXPECT_EQ(runtime::WindowX(WindowSlideShowControl), 4);
    EXPECT_EQ(runtime::WindowY(WindowSlideShowControl), 4);
}

// The panel shrinks from 148 to 28 pixels and moves down by the difference of 120, so its lower
// edge stays put. The second toggle undoes both.
TEST_F(SlideShow, TheCompactPanelKeepsTheTopRowAndTheFullPanelComesBack)
{
    OpenSlideShowWindows();
    const int y = runtime::WindowY(WindowSlideShowControl);
    ToggleSlideShowPanel();
    EXPECT_EQ(runtime::WindowInnerHeight(WindowSlideShowControl), 28);
    EXPECT_EQ(runtime::WindowY(WindowSlideShowControl), y + 120);
    ToggleSlideShowPanel();
    EXPECT_EQ(runtime::WindowInnerHeight(WindowSlideShowControl), 148);
    EXPECT_EQ(runtime::WindowY(WindowSlideShowControl), y);
}

}  // namespace
