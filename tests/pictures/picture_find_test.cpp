// The picture find window on the main window with the maintenance view: hit lists against
// sqlite3, the states of Find Prev and Find Next, the refusal while a record is edited, a hit
// that left the library, and the switch to the maintenance view.
#include "picture_maint_fixture.h"

#include "frame/language_table.h"
#include "pictures/picture_find_window.h"
#include "mainwindow/record_edit_mode.h"
#include "pictures/pictures_numbers.h"
#include "unreadable_library.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using picturemainttest::PictureMaintenanceTest;

// Fixture for the find tests: six pictures in library 1, the maintenance view and the find window
// open over them. A test drives the window through Find or the step buttons, then compares
// FoundPictureIds, the shown picture and the messages in requesters_ with what sqlite3 reads from
// the same table.
class PictureFind : public PictureMaintenanceTest {
protected:
    void SetUp() override
    {
        PictureMaintenanceTest::SetUp();
        // One file serves all six rows, since the finds look at names, captions, credits and notes
        // and not at the image.
        const std::string picture = MakePicture("p.png", "-size 40x30 xc:red");
        StorePicture(1, "Tagetes patula", picture, 40, 30, "Marigold in June");
        StorePicture(1, "x Fatshedera lizei", picture, 40, 30, "Tree ivy");
        StorePicture(1, "rosa 'Peace'", picture, 40, 30, "marigold border");
        StorePicture(1, "Rosa 'New Dawn'", picture, 40, 30, "Arch");
        StorePicture(1, "Acer griseum", picture, 40, 30, "Bark");
        StorePicture(1, "Tagetes erecta", picture, 40, 30, "Marigold");
        // LIKE ignores ASCII case, so both 'Rosa ...' and 'rosa ...' get the photo credit. With
        // the note on Acer griseum that makes three rows for the find of "smith", two by Photo and
        // one by PicNote.
        Sql("UPDATE PictureLib1 SET Photo='J. Smith' WHERE Name LIKE 'Rosa%'; "
            "UPDATE PictureLib1 SET PicNote='lent by Smithson' WHERE Name='Acer griseum';");
        // The rows have to be stored before this command, because ShownCounter looks the shown
        // picture up in the list the maintenance view works on.
        Command(MenuMaintainPictures);
        OpenFindPictureWindow();
    }
    void TearDown() override
    {
        // The find window goes first, while the main window and the database set up by the base
        // fixture still exist.
        DiscardFindPictureWindow();
        PictureMaintenanceTest::TearDown();
    }

    // Runs a find for `text` with the options `what` and `how` as the user chooses them.
    static void Find(const std::string& text, int what, int how)
    {
        // The six options form two groups, the field to search and the way to match. Exactly one
        // of each is set here and the other four are cleared, so no choice is left over from an
        // earlier find in the same test.
        for (int option : {ControlPicFindName, ControlPicFindCaption, ControlPicFindPhoto, ControlPicFindStartingWith,
                           ControlPicFindAnywhere, ControlPicFindWholeName})
            runtime::SetControlState(option, option == what || option == how ? 1 : 0);
        runtime::SetControlText(ControlPicFindText, text);
        DispatchControlEvent(WindowFindPicture, ControlPicFindRecord, runtime::EventTypeLeftClick);
    }

    // Reads the expected hits independently of the program, in name order without regard to case.
    // The rowids are compared with Counter values, so the tests rely on the two being the same
    // number.
    static std::vector<std::int64_t> Rowids(const std::string& where)
    {
        std::vector<std::int64_t> ids;
        const std::string out = Sql("SELECT rowid FROM PictureLib1 WHERE " + where + " ORDER BY Name COLLATE NOCASE;");
        std::size_t start = 0;
        // The output holds one number per line. The loop copes with a last line with or without a
        // line break, and empty output gives an empty list.
        while (start < out.size()) {
            const std::size_t end = out.find('\n', start);
            ids.push_back(std::stoll(out.substr(start, end - start)));
            start = end == std::string::npos ? out.size() : end + 1;
        }
        return ids;
    }

    // Translates the position in the maintenance list into the picture's Counter. PictureIndex
    // must be a valid index into LibraryPictureIds, as nothing is checked here.
    std::int64_t ShownCounter() const
    {
        return LibraryPictureIds[static_cast<size_t>(PictureForm.PictureIndex)];
    }
};

// One find and the SQL condition that must give the same rows; hits is the number of rows the
// condition itself has to find.
struct FindCase { const char* name; const char* text; int what; int how; const char* where; std::size_t hits; };

TEST_F(PictureFind, HitListsEqualSqlite3OnTheSameConditionInNameOrder)
{
    // The star stands for any run of characters: "r*a 'p" fits rosa 'Peace' but not Rosa 'New
    // Dawn', where an N follows the quote. Whole name also applies to captions, so MARIGOLD finds
    // "Marigold" and leaves out "Marigold in June".
    const FindCase cases[] = {
        {"name starting with, any letter case", "tagetes", ControlPicFindName, ControlPicFindStartingWith,
         "Name LIKE 'Tagetes%'", 2},
        {"name finds the hybrid form", "Fatshedera", ControlPicFindName, ControlPicFindStartingWith,
         "Name LIKE 'x Fatshedera%'", 1},
        {"star inside the name", "r*a 'p", ControlPicFindName, ControlPicFindStartingWith, "Name = 'rosa ''Peace'''", 1},
        {"whole caption", "MARIGOLD", ControlPicFindCaption, ControlPicFindWholeName, "Caption = 'Marigold'", 1},
        {"caption anywhere", "marigold", ControlPicFindCaption, ControlPicFindAnywhere, "Caption LIKE '%marigold%'", 3},
        {"photo credit or note anywhere", "smith", ControlPicFindPhoto, ControlPicFindAnywhere,
         "Photo LIKE '%smith%' OR PicNote LIKE '%smith%'", 3},
    };
    for (const auto& c : cases) {
        Find(c.text, c.what, c.how);
        const std::vector<std::int64_t> expected = Rowids(c.where);
        // Pins the SQL side too, or two empty lists would count as agreement.
        EXPECT_EQ(expected.size(), c.hits) << c.name;
        EXPECT_EQ(FoundPictureIds, expected) << c.name;
        // A successful find shows its first hit at once. at() throws on an empty list instead of
        // reading past its end.
        EXPECT_EQ(ShownCounter(), expected.at(0)) << c.name;
    }
    EXPECT_TRUE(requesters_->calls().empty());
}

// An action with the position in the hits and the enabled states of both step buttons expected
// after it.
struct StepRow { const char* action; std::int64_t index; int prevEnabled; int nextEnabled; };

TEST_F(PictureFind, FindNextAndFindPrevFollowThePositionInTheHits)
{
    // The rows run in sequence, each starting where the one before ended. With three hits the
    // positions are 0 to 2; a further "next" at 2 or "prev" at 0 leaves the position as it is and
    // does not wrap round.
    const StepRow rows[] = {
        {"find", 0, 0, 1}, {"next", 1, 1, 1}, {"next", 2, 1, 0}, {"next", 2, 1, 0},
        {"prev", 1, 1, 1}, {"prev", 0, 0, 1}, {"prev", 0, 0, 1},
    };
    const std::vector<std::int64_t> hits = Rowids("Caption LIKE '%marigold%'");
    ASSERT_EQ(hits.size(), 3u);
    for (const auto& row : rows) {
        const std::string action = row.action;
        if (action == "find")
            Find("marigold", ControlPicFindCaption, ControlPicFindAnywhere);
        else
            DispatchControlEvent(WindowFindPicture, action == "next" ? ControlPicFindNext : ControlPicFindPrev,
                                 runtime::EventTypeLeftClick);
        EXPECT_EQ(PictureState.FoundPictureIndex, row.index) << action << " to " << row.index;
        EXPECT_EQ(ShownCounter(), hits[static_cast<size_t>(row.index)]) << action << " to " << row.index;
        EXPECT_EQ(runtime::IsControlEnabled(ControlPicFindPrev), row.prevEnabled) << action << " to " << row.index;
        EXPECT_EQ(runtime::IsControlEnabled(ControlPicFindNext), row.nextEnabled) << action << " to " << row.index;
    }
    // Once the search text changes, the old hits no longer belong to it, so both step buttons go
    // off until another find.
    runtime::SetControlText(ControlPicFindText, "other");
    DispatchControlEvent(WindowFindPicture, ControlPicFindText, runtime::EventTypeChange);
    EXPECT_EQ(runtime::IsControlEnabled(ControlPicFindPrev), 0);
    EXPECT_EQ(runtime::IsControlEnabled(ControlPicFindNext), 0);
}

TEST_F(PictureFind, AFindWhileAPictureIsEditedIsRefusedAndMovesNothing)
{
    Find("Acer", ControlPicFindName, ControlPicFindStartingWith);
    const std::int64_t shown = ShownCounter();
    TogglePictureEdit();
    ASSERT_EQ(PictureForm.PictureMode, PictureModeEditing);
    // The answer is queued beforehand because the refusal message opens while Find is still
    // running.
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Find("Tagetes", ControlPicFindName, ControlPicFindStartingWith);
    EXPECT_EQ(ShownCounter(), shown);
    // The earlier hit list survives as well, not just the shown picture.
    EXPECT_EQ(FoundPictureIds, Rowids("Name = 'Acer griseum'"));
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "FindLock"));
}

TEST_F(PictureFind, AHitThatLeftTheLibraryIsSkippedWithTheNotFoundMessage)
{
    Find("marigold", ControlPicFindCaption, ControlPicFindAnywhere);
    const std::vector<std::int64_t> hits = FoundPictureIds;
    ASSERT_EQ(hits.size(), 3u);
    // FoundPictureIds still names the deleted picture, while the relisted library no longer
    // contains it.
    Sql("DELETE FROM PictureLib1 WHERE Counter=" + std::to_string(hits[1]) + ";");
    RelistMaintenanceLibrary(1);
    // Taken after the relisting, which may itself move the index.
    const std::int64_t index = PictureForm.PictureIndex;
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    FindNextPicture();
    EXPECT_EQ(PictureForm.PictureIndex, index);
    // The position stays on hit 0; it moves neither to the missing hit 1 nor on to hit 2.
    EXPECT_EQ(PictureState.FoundPictureIndex, 0);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "PicNotFound"));
}

TEST_F(PictureFind, AFindFromAnotherViewShowsTheHitInTheMaintenanceViewAndNoHitSaysSo)
{
    SelectViewTab(ViewDataView);
    ASSERT_EQ(SessionState.CurrentView, ViewDataView);
    Find("Tagetes patula", ControlPicFindName, ControlPicFindWholeName);
    EXPECT_EQ(SessionState.CurrentView, ViewPictureMaintenance);
    EXPECT_EQ(Text(ControlPicMaintName), "Tagetes patula");

    SelectViewTab(ViewDataView);
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Find("Quercus", ControlPicFindName, ControlPicFindStartingWith);
    // A find without hits leaves a single -1 in the list, not an empty list.
    EXPECT_EQ(FoundPictureIds, std::vector<std::int64_t>{-1});
    // The switch to the maintenance view happens even when nothing was found.
    EXPECT_EQ(SessionState.CurrentView, ViewPictureMaintenance);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "PicNotFound"));
}

TEST_F(PictureFind, AFindWhoseReadBreaksOffIsToldAsAFailedQueryNotAsNoHit)
{
    // The Counter has to be read before the library is made unreadable below.
    const std::int64_t unreadable = std::stoll(Sql("SELECT Counter FROM PictureLib1 WHERE Name='Tagetes erecta';"));
    picturetest::RegisterInjectedRead(unreadable);
    Sql(picturetest::UnreadableLibrarySql(1));
    // A known earlier hit list, so that a partial result written over it would show.
    FoundPictureIds = {unreadable};
    runtime::ScriptRequesterAnswer(runtime::MessageResultOk);
    Find("Tagetes", ControlPicFindName, ControlPicFindStartingWith);
    ASSERT_EQ(requesters_->calls().size(), 1u);
    // Reporting "not found" here would tell the user something the broken read cannot prove.
    EXPECT_EQ(requesters_->calls()[0].text, LookupText("Msg", "SQLError"));
    EXPECT_EQ(FoundPictureIds, std::vector<std::int64_t>{unreadable}) << "the hits were replaced";
}

}  // namespace
