// The modes of the picture maintenance view and the roads into it: the command states while a
// picture is added or edited, editing from a thumbnail, the advisory size question, the jump to
// the picture's plant (or the offer to add it) and the layout of the view.
#include "picture_maint_fixture.h"

#include "frame/language_table.h"
#include "mainwindow/main_layout.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "pictures/thumbnail_strip.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "runtime/menus.h"

namespace picturemainttest {
namespace {

using runtime::ScriptRequesterAnswer;

// Used by the first row of the table, which checks the state the view opens in before any command
// is given.
constexpr int NoCommand = -1;

// 1 while the main menu's item of `event` is enabled.
int Enabled(int event)
{
    return runtime::IsMenuItemEnabled(MenuMain, event);
}

// One table walks the view through both modes and back, checking after each step that menu items,
// labels and tab bar agree with the mode.
TEST_F(PictureMaintenanceTest, TheCommandsFollowTheAddAndEditModes)
{
    StorePicture(1, kPlant, MakePicture("p.png", "-size 40x30 xc:red"), 40, 30);
    Command(MenuMaintainPictures);

    // Each row: the command given (NoCommand for none), then what the commands show.
    struct StateCase {
        int command;
        const char* mode;
        // 1 means enabled. Adding keeps add enabled and editing keeps edit enabled, because the
        // same command also cancels its mode.
        int add, edit, save, del, maintain, tabBar;
        const char* addText;
        const char* editText;
    };
    // The rows build on each other: the second Edit cancels the first and the second Add cancels
    // the first, so reordering them would change the expected modes.
    const StateCase cases[] = {
        {NoCommand, "viewing", 1, 1, 0, 1, 1, 1, "Add", "Edit"},
        {MenuEdit, "editing", 0, 1, 1, 0, 1, 0, "Add", "CancelEdit"},
        {MenuEdit, "viewing", 1, 1, 0, 1, 1, 1, "Add", "Edit"},
        {MenuAdd, "adding", 1, 0, 1, 0, 1, 0, "CancelAdd", "Edit"},
        {MenuAdd, "viewing", 1, 1, 0, 1, 1, 1, "Add", "Edit"},
    };
    const std::string added = MakePicture("new.png", "-size 20x20 xc:blue");
    for (const StateCase& c : cases) {
        const std::string mode = c.mode;
        // Only the row that starts the add needs a file name; the row that cancels it is given no
        // answer.
        if (mode == "adding")
            ScriptRequesterAnswer(added);
        if (c.command != NoCommand)
            Command(c.command);
        EXPECT_EQ(PictureForm.PictureMode, mode == "adding" ? PictureModeAdding
                                           : mode == "editing" ? PictureModeEditing
                                                               : PictureModeViewing)
            << mode;
        EXPECT_EQ(Enabled(MenuAdd), c.add) << mode;
        EXPECT_EQ(Enabled(MenuEdit), c.edit) << mode;
        EXPECT_EQ(Enabled(MenuSave), c.save) << mode;
        EXPECT_EQ(Enabled(MenuDelete), c.del) << mode;
        EXPECT_EQ(Enabled(MenuMaintainPictures), c.maintain) << mode;
        EXPECT_EQ(runtime::IsControlEnabled(ControlMainTabBar), c.tabBar) << mode;
        // rfind with position 0 compares only the start of the item's text, so whatever follows
        // the label there does not matter.
        EXPECT_EQ(runtime::GetMenuItemText(MenuMain, MenuAdd).rfind(LookupText("Menu", c.addText), 0), 0u) << mode;
        EXPECT_EQ(runtime::GetMenuItemText(MenuMain, MenuEdit).rfind(LookupText("Menu", c.editText), 0), 0u) << mode;
    }
    // The add was cancelled, so the one stored picture is still the only row.
    EXPECT_EQ(Sql("SELECT count(*) FROM PictureLib1;"), "1");
}

// The command has three outcomes, depending on the mode it meets: it starts an edit from viewing,
// ends an open edit without saving, and during an add changes only the target library.
TEST_F(PictureMaintenanceTest, EditingFromAThumbnailOpensTheViewAtThatPictureInItsLibrary)
{
    const std::string file = MakePicture("p.png", "-size 40x30 xc:red");
    StorePicture(1, kOtherPlant, file, 40, 30, "first library");
    StorePicture(2, kOtherPlant, file, 40, 30, "other");
    // The wanted picture is neither in the first library nor first in its own, so the default
    // opening position could not pass for a correct jump.
    const std::int64_t wanted = StorePicture(2, kPlant, file, 40, 30, "wanted");
    // The strip is built for the plant named in this field, so the name has to be set before the
    // refresh.
    runtime::SetControlText(ControlDataName, kPlant);
    RefreshPlantThumbnails();
    // LastThumbnail is the index of the last thumbnail, so 0 means exactly one.
    ASSERT_EQ(PictureState.LastThumbnail, 0);
    // This stands in for the mouse click that would choose the thumbnail; the command reads the
    // index from here.
    PictureState.ClickedThumbnail = 0;

    Command(MenuThumbEditPicture);
    ASSERT_EQ(IsPictureMaintenanceOpen(), 1);
    EXPECT_EQ(SessionState.CurrentView, ViewPictureMaintenance);
    EXPECT_EQ(PictureForm.PictureLibrary, 2);
    EXPECT_EQ(runtime::GetControlState(ControlPicMaintLibSecondary), 1);
    EXPECT_EQ(Text(ControlPicMaintCaption), "wanted");
    EXPECT_EQ(Text(ControlPicMaintPosition), "2  /  2");
    EXPECT_EQ(PictureForm.PictureMode, PictureModeEditing);
    // The edited picture's counter and library are kept apart from the view's own position, so
    // that a save can find its row again.
    EXPECT_EQ(PictureState.EditedPictureCounter, wanted);
    EXPECT_EQ(PictureState.EditedPictureLibrary, 2);

    // While a picture is edited, editing another ends that edit unsaved and shows the other.
    Type(ControlPicMaintCaption, "typed, not saved");
    runtime::SetControlText(ControlDataName, kOtherPlant);
    RefreshPlantThumbnails();
    // The other plant has one picture in library 1 and one in library 2, giving thumbnails 0 and 1
    // in that order.
    ASSERT_EQ(PictureState.LastThumbnail, 1);
    PictureState.ClickedThumbnail = 0;
    Command(MenuThumbEditPicture);
    // The view ends in viewing mode: the command closes the old edit and shows the other picture,
    // but starts no new edit.
    EXPECT_EQ(PictureForm.PictureMode, PictureModeViewing);
    EXPECT_EQ(PictureForm.PictureLibrary, 1);
    EXPECT_EQ(Text(ControlPicMaintCaption), "first library");
    EXPECT_EQ(Sql("SELECT Caption FROM PictureLib2 WHERE Counter=" + std::to_string(wanted) + ";"), "wanted");

    // While a picture is added, it only chooses the library the add is saved in.
    ScriptRequesterAnswer(file);
    Command(MenuAddNewPicture);
    ASSERT_EQ(PictureForm.PictureMode, PictureModeAdding);
    // Thumbnail 1 is the picture in library 2, while the view is still on library 1, so the change
    // of library can be seen.
    PictureState.ClickedThumbnail = 1;
    Command(MenuThumbEditPicture);
    EXPECT_EQ(PictureForm.PictureMode, PictureModeAdding);
    EXPECT_EQ(PictureForm.PictureLibrary, 2);
    EXPECT_EQ(runtime::GetControlState(ControlPicMaintLibSecondary), 1);
    // The form still holds the file being added, not the picture behind the thumbnail.
    EXPECT_EQ(Text(ControlPicMaintFilename), file);
    // Given during an add, this cancels it, so the test does not end in an open mode.
    Command(MenuAdd);
}

// Both roads into the view are refused with a message while a plant is edited, and the plant's
// edit stays open.
TEST_F(PictureMaintenanceTest, PictureCommandsWaitWhileAPlantIsEdited)
{
    StorePicture(1, kPlant, MakePicture("p.png", "-size 40x30 xc:red"), 40, 30);
    ShowPlantFromAllRecords(kPlant);
    Command(MenuEdit);
    // With the picture view closed, the shared edit command goes to the plant form.
    ASSERT_EQ(PlantEditState.Mode, PlantFormEditing);
    for (int event : {MenuThumbEditPicture, MenuMaintainPictures}) {
        PictureState.ClickedThumbnail = 0;
        // Each command raises its own message, so each pass queues one OK.
        ScriptRequesterAnswer(runtime::MessageResultOk);
        Command(event);
        EXPECT_EQ(requesters_->calls().back().text, LookupText("Msg", "PicWarnPMEdit")) << event;
        EXPECT_EQ(IsPictureMaintenanceOpen(), 0) << event;
        EXPECT_EQ(PlantEditState.Mode, PlantFormEditing) << event;
    }
    Command(MenuEdit);
}

// The fixture's configuration allows 960 x 660, so a picture of 1200 x 800 is too large on both
// sides. Libraries 1 and 2 ask about it; library 3 only links the file and does not.
TEST_F(PictureMaintenanceTest, ALargePictureAsksToDownScaleOnlyForTheStoringLibraries)
{
    const std::string large = MakePicture("large.png", "-size 1200x800 xc:green");
    Command(MenuMaintainPictures);
    Type(ControlPicMaintName, kPlant);
    // Answers are used in the order they are queued: first the file, then Cancel for the size
    // question.
    ScriptRequesterAnswer(large);
    ScriptRequesterAnswer(runtime::MessageResultCancel);
    Command(MenuAddNewPicture);
    EXPECT_EQ(requesters_->calls().back().text, LookupText("Msg", "PicOverSize"));
    EXPECT_EQ(PictureForm.PictureMode, PictureModeViewing) << "Cancel ends the add";

    ChooseLibrary(3);
    // The count is taken before the add, so exactly one more call proves that no size question
    // followed the file requester.
    const size_t asked = requesters_->calls().size();
    ScriptRequesterAnswer(large);
    Command(MenuAddNewPicture);
    EXPECT_EQ(requesters_->calls().size(), asked + 1) << "only the file was asked for";
    EXPECT_EQ(PictureForm.PictureMode, PictureModeAdding);
    // The full width shows that the linked picture was not scaled down.
    EXPECT_EQ(PictureForm.PictureWidth, 1200);
    Command(MenuAdd);
}

TEST_F(PictureMaintenanceTest, ShowPlantGoesToThePlantOrOffersToAddIt)
{
    const std::string file = MakePicture("p.png", "-size 40x30 xc:red");
    StorePicture(1, kPlant, file, 40, 30);
    // No plant of this name is in the sample database, which leads to the offer to add it.
    StorePicture(1, "Nonexistia imaginaria", file, 40, 30);
    Command(MenuMaintainPictures);
    Command(MenuMaintShowPlant);
    EXPECT_EQ(SessionState.CurrentView, ConfigSettings.DefaultTab);
    EXPECT_EQ(SessionState.CurrentPlantName, kPlant);

    Command(MenuMaintainPictures);
    Click(ControlPicMaintNext);
    // Yes accepts the offer, which opens the plant form in adding mode with the name filled in.
    ScriptRequesterAnswer(runtime::MessageResultYes);
    Command(MenuMaintShowPlant);
    EXPECT_NE(requesters_->calls().back().text.find("(Nonexistia imaginaria)"), std::string::npos);
    EXPECT_EQ(PlantEditState.Mode, PlantFormAdding);
    EXPECT_EQ(SessionState.CurrentView, ViewDataView);
    EXPECT_EQ(Text(ControlDataName), "Nonexistia imaginaria");
    // Given again, the add command cancels the new plant.
    Command(MenuAdd);
    EXPECT_EQ(PlantEditState.Mode, PlantFormViewing);
}

// The expected numbers follow from a page of 1000 x 600: the information column starts 190 before
// the right edge, at 810, and the close button 16 before it, at 984.
TEST_F(PictureMaintenanceTest, TheLayoutFollowsThePage)
{
    Command(MenuMaintainPictures);
    LayoutPictureMaintenance(1000, 600);
    EXPECT_EQ(runtime::ControlWidth(ControlPictureMaint), 1000);
    EXPECT_EQ(runtime::ControlHeight(ControlPictureMaint), 600);
    EXPECT_EQ(runtime::ControlX(ControlPicMaintInfo), 810);
    EXPECT_EQ(runtime::ControlX(ControlPicMaintClose), 984);
    // The fields fill the space up to the information column: 810 - 190 - 15 = 605.
    for (int field : {ControlPicMaintName, ControlPicMaintFilename})
        EXPECT_EQ(runtime::ControlWidth(field), 810 - 190 - 15) << field;
    EXPECT_EQ(runtime::ControlWidth(ControlPicMaintScroll), 1000);
    // The scroll area takes the full width but leaves 120 of the 600 in height for the rest of the
    // view.
    EXPECT_EQ(runtime::ControlHeight(ControlPicMaintScroll), 480);
}

}  // namespace
}  // namespace picturemainttest
