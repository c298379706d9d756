// The picture maintenance view (see picture_maintenance.h): built when its tab is first opened,
// freed when it is closed, laid out by the main window while it is current.
#include "pictures/picture_maintenance.h"
#include "pictures/picture_find_window.h"

#include "database/database_connections.h"
#include "frame/control_helpers.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/splitters.h"
#include "mainwindow/toolbar_statusbar.h"
#include "mainwindow/view_switching.h"
#include "pictures/picture_deletes.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_save.h"
#include "pictures/picture_state.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_editing.h"
#include "plants/plants_numbers.h"
#include "plants/record_form_modes.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/statusbar.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

#include <algorithm>

namespace {

// Passed to ResizeControl for the positions and sizes that a call leaves as they are.
constexpr int U = runtime::Unchanged;
constexpr int LeastPageWidth = 706;
constexpr int LeastPageHeight = 362;
constexpr int PageTop = 27;
constexpr int InfoX = 505;
constexpr int InfoWidth = 173;
constexpr int BytesWidth = 78;  // an eight-digit byte count with its word in the view's font
constexpr int InfoHeight = 115;
// The info box is 173 wide, so this leaves 17 pixels between it and the right edge of the page.
constexpr int InfoFromRight = 190;
constexpr int FieldX = 190;
// Agrees with the rule of LayoutPictureMaintenance for the starting position of the info box: 505
// - 190 - 15 = 300.
constexpr int FieldWidth = 300;
constexpr int FieldGapToInfo = 15;
constexpr int ScrollTop = 120;
constexpr int ScrollStep = 20;
constexpr int ScrollGrey = 0x909090;
constexpr int CloseIconSize = 14;
constexpr int CloseIconFromRight = 16;
constexpr int NavButtonSize = 20;
constexpr int NavY = 90;
constexpr int PositionWidth = 90;
constexpr int BlankSideLimit = 4096;
// Counts on the key codes of the letters following one another from KeyA. The same value adds the
// shortcut when a mode begins and removes it when the mode ends, so both must use this constant.
constexpr int PasteShortcut = (runtime::KeyA + ('V' - 'A')) | runtime::ModifierControl | runtime::ModifierShift;
constexpr int NoImage = -1;
constexpr int NoPictureSide = 20;

// The label, field and language text of each text row.
struct FieldRow {
    // group and key are handed to LookupText for the label; control is the number of the text
    // field beside it.
    int control;
    const char* group;
    const char* key;
};
// The order here is the order of the rows from top to bottom in the view.
constexpr FieldRow kFieldRows[] = {
    {ControlPicMaintName, "PM", "Name"},        {ControlPicMaintCaption, "Pic", "Caption"},
    {ControlPicMaintPhoto, "Pic", "Photo"},     {ControlPicMaintNotes, "Pic", "Notes"},
    {ControlPicMaintFilename, "Pic", "Filename"},
};
// The file name field is left out, so it stays read-only while a picture is added or edited.
constexpr int kEditableFields[] = {ControlPicMaintName, ControlPicMaintCaption, ControlPicMaintPhoto,
                                   ControlPicMaintNotes};
// The option of library n stands at index n - 1.
constexpr int kLibraryOptions[] = {ControlPicMaintLibPrimary, ControlPicMaintLibSecondary, ControlPicMaintLibLink};

// Whether Paste record was enabled when a mode began.
int PasteRecordWasEnabled = 0;

// The option of library `library` (1 to 3).
int LibraryOption(std::int64_t library)
{
    // The clamp keeps the index inside the array: library 0 gives the first option and 7 the last.
    return kLibraryOptions[std::clamp<std::int64_t>(library, 1, 3) - 1];
}

// Selects the option of `library` and clears the others.
void SelectLibraryOption(std::int64_t library)
{
    // A number outside 1 to 3 matches no option and leaves all three cleared.
    for (int n = PictureLibraryFirst; n <= PictureLibraryLinked; ++n)
        runtime::SetControlState(LibraryOption(n), n == library ? 1 : 0);
}

// The number of pictures listed for the view.
std::int64_t ListedCount()
{
    // Signed, so that ListedCount() - 1 is -1 for an empty list instead of wrapping to a huge
    // number; the clamps on the picture index rely on it.
    return static_cast<std::int64_t>(LibraryPictureIds.size());
}

// The picture control shows nothing, and image 21 holds nothing either, so that printing, copying
// or saving the view's picture finds none.
void ShowNoPicture()
{
    if (runtime::IsImage(ImageEditedPicture))
        runtime::FreeImage(ImageEditedPicture);
    runtime::SetControlImage(ControlPicMaintImage, NoImage);
    runtime::ResizeControl(ControlPicMaintImage, U, U, NoPictureSide, NoPictureSide);
}

// Empties the view's texts and shows no picture.
void EmptyPictureFields()
{
    // The position text is not touched here; ShowLibraryPicture and EnterPictureAddMode set it
    // after this call.
    for (const FieldRow& row : kFieldRows)
        runtime::SetControlText(row.control, "");
    for (int text : {ControlPicMaintDimensions, ControlPicMaintBytes, ControlPicMaintWhen, ControlPicMaintRelease})
        runtime::SetControlText(text, "");
    ShowNoPicture();
}

// Shows a picture message titled `group`/`key` with `text` of Msg and `flags`.
void ShowMessage(const char* group, const char* key, const char* text, int flags)
{
    runtime::MessageRequester(LookupText(group, key), LookupText("Msg", text), runtime::MessageButtonsOk | flags);
}

// Replaces image 21 by a blank picture of the row's size, each side kept in 1 to 4096.
void ShowBlankPicture(std::int64_t width, std::int64_t height)
{
    if (runtime::IsImage(ImageEditedPicture))
        runtime::FreeImage(ImageEditedPicture);
    // The row's sides are 64-bit and may be 0 or huge, so they are clamped before the cast. 0 x 0
    // gives 1 x 1, and 10000 x 300 gives 4096 x 300: the proportions are not kept.
    const int w = static_cast<int>(std::clamp<std::int64_t>(width, 1, BlankSideLimit));
    const int h = static_cast<int>(std::clamp<std::int64_t>(height, 1, BlankSideLimit));
    runtime::CreateImage(ImageEditedPicture, w, h);
}

// Loads the picture `counter` of `library` into image 21 and shows it; says why when it cannot.
void LoadMaintenancePicture(int library, std::int64_t counter)
{
    // Freed before the load is tried, so that a failure cannot leave the previous picture in the
    // image for copying or saving.
    if (runtime::IsImage(ImageEditedPicture))
        runtime::FreeImage(ImageEditedPicture);
    if (library == PictureLibraryLinked) {
        // The path comes from the file name field, not from the database, so ShowLibraryPicture
        // must have filled that field for the current row before it calls this.
        const std::string path = LinkedPicturePath(runtime::GetControlText(ControlPicMaintFilename));
        // In portable mode the field then shows the file really tried, which may be the copy under
        // the program folder.
        if (ConfigSettings.Portable)
            runtime::SetControlText(ControlPicMaintFilename, path);
        if (!runtime::LoadImage(ImageEditedPicture, path)) {
            runtime::MessageRequester(LookupText("Pic", "PictureLibrary"), LookupText("Msg", "UnableToLoadPic"),
                                      runtime::MessageButtonsOk);
            ShowNoPicture();
            return;
        }
    } else {
        std::vector<unsigned char> bytes;
        const int read = ReadPictureBlob(library, counter, bytes);
        // A query that could not run ends here without a message. A missing row, an empty blob and
        // bytes that are no picture each show a message and a blank picture instead.
        if (read == PictureQueryFailed) {
            ShowNoPicture();
            return;
        }
        if (read != 1 || bytes.empty()) {
            ShowMessage("Msg", "Error", "PicReadErrorDB", runtime::MessageIconError);
            // The blank takes its size from PictureForm, which the caller has to set from the row
            // before the load.
            ShowBlankPicture(PictureForm.PictureWidth, PictureForm.PictureHeight);
        } else if (!runtime::CatchImage(ImageEditedPicture, bytes.data(), bytes.size())) {
            ShowMessage("Msg", "Error", "PicInvalidDB", runtime::MessageIconError);
            ShowBlankPicture(PictureForm.PictureWidth, PictureForm.PictureHeight);
        }
    }
    // Reached with either the loaded picture or the blank one in the image; the failures that show
    // nothing have returned above.
    ShowEditedPictureInView();
}

// Sets the scroll area's inner size for a picture of `width` x `height`.
void SetScrollInnerSize(std::int64_t width, std::int64_t height)
{
    runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerWidth, static_cast<int>(width));
    runtime::SetControlAttribute(ControlPicMaintScroll, runtime::AttributeInnerHeight, static_cast<int>(height));
}

// The release text of a row's Upd.
std::string ReleaseText(std::int64_t upd)
{
    // Numbers below 9999 are shown as a release, so 12 ends in ": 12"; 9999 and above read as
    // modified by the user.
    if (upd < 9999)
        return LookupText("Pic", "Release number") + ": " + std::to_string(upd);
    return LookupText("Pic", "User modified");
}

// Builds the view's controls in the work area for a page of `width` x `height`.
void BuildPictureMaintenance(int width, int height)
{
    // The list that was open for new controls is remembered and put back at the end, so that
    // building the view does not change where the caller's next controls go.
    const runtime::ControlList creation = runtime::GetControlList();
    runtime::OpenControlList(ControlWorkArea);
    runtime::CreateContainer(ControlPictureMaint, 0, PageTop, width, height, runtime::ContainerThinEdge);
    runtime::CreateFrame(runtime::FreeNumber, 5, 9, 100, 80, LookupText("Pic", "PictureLibrary"));
    runtime::CreateOption(ControlPicMaintLibPrimary, 15, 26, 84, 16, LookupText("Pic", "Primary"));
    runtime::CreateOption(ControlPicMaintLibSecondary, 15, 43, 84, 16, LookupText("Pic", "Secondary"));
    runtime::CreateOption(ControlPicMaintLibLink, 15, 59, 84, 16, LookupText("Pic", "PictureLink"));
    // The five rows stand at 5, 27, 49, 71 and 93. The last ends at 113, just above ScrollTop; a
    // sixth row would run into the scroll area.
    int y = 5;
    for (const FieldRow& row : kFieldRows) {
        runtime::CreateText(runtime::FreeNumber, 120, y + 2, 70, 16, UppercaseFirstChar(LookupText(row.group, row.key)));
        // Created read-only because the view opens without an edit; SetPictureEditMode unlocks the
        // fields of kEditableFields.
        runtime::CreateTextField(row.control, FieldX, y, FieldWidth, 20, "", runtime::FieldReadOnly);
        runtime::SetControlColour(row.control, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
        runtime::SetControlFont(row.control, FontVerdana8);
        y += 22;
    }
    runtime::CreateCanvas(ControlPicMaintClose, width - CloseIconFromRight - 2, 0, CloseIconSize, CloseIconSize);
    // The controls up to the matching CloseControlList lie inside this box and have positions
    // relative to it. That is why LayoutPictureMaintenance can move them by moving the box alone.
    runtime::CreateContainer(ControlPicMaintInfo, InfoX, 5, InfoWidth, InfoHeight);
    runtime::CreateText(runtime::FreeNumber, 0, 0, 40, 16, LookupText("Pic", "size") + ":");
    runtime::CreateText(ControlPicMaintDimensions, 45, 0, 110, 16, "");
    runtime::CreateText(ControlPicMaintBytes, 55, 20, BytesWidth, 16, "");
    runtime::CreateText(runtime::FreeNumber, 0, 50, 60, 16, LookupText("Pic", "date/time") + ":");
    runtime::CreateText(ControlPicMaintWhen, 63, 50, 110, 16, "");
    runtime::CreateText(ControlPicMaintRelease, 0, 66, 170, 16, "");
    // The row is laid out from the right: last at 153, next at 133, the position text at 43,
    // previous at 23 and first at 3. The 173 pixels of the box are just enough, so a wider text or
    // button needs a wider box.
    const int lastX = InfoWidth - NavButtonSize;
    const int nextX = lastX - NavButtonSize;
    const int positionX = nextX - PositionWidth;
    const int previousX = positionX - NavButtonSize;
    runtime::CreateImageButton(ControlPicMaintLast, lastX, NavY, NavButtonSize, NavButtonSize, ImageNavLast);
    runtime::CreateImageButton(ControlPicMaintNext, nextX, NavY, NavButtonSize, NavButtonSize, ImageNavNext);
    runtime::CreateText(ControlPicMaintPosition, positionX, NavY + 5, PositionWidth, 15, "", runtime::TextCenter);
    runtime::CreateImageButton(ControlPicMaintPrevious, previousX, NavY, NavButtonSize, NavButtonSize, ImageNavPrevious);
    runtime::CreateImageButton(ControlPicMaintFirst, previousX - NavButtonSize, NavY, NavButtonSize, NavButtonSize,
                               ImageNavFirst);
    // Closes the info box, so that the scroll area is created in the page itself.
    runtime::CloseControlList();
    // The inner size starts a little smaller than the area, which leaves nothing to scroll until
    // SetScrollInnerSize gives it the size of a picture.
    runtime::CreateScrollArea(ControlPicMaintScroll, 0, ScrollTop, width, height - ScrollTop, width - 25,
                              height - ScrollTop - 5, ScrollStep);
    runtime::SetControlColour(ControlPicMaintScroll, runtime::ColourBack, ScrollGrey);
    runtime::CreateImageControl(ControlPicMaintImage, 0, 0, NoPictureSide, NoPictureSide, NoImage);
    // The two calls close the scroll area and then the page. Each container opened above needs its
    // own close, or the controls that follow would land inside it.
    runtime::CloseControlList();
    runtime::CloseControlList();
    runtime::SetControlList(creation);
    SetControlZOrder(ControlPicMaintScroll, 0);
    SetControlZOrder(ControlPictureMaint, 0);
    DrawPanelCloseIcon(ControlPicMaintClose, 0);
}

// The first available library, disabling the option of every library that is not available (so
// no picture is ever saved into one); 0 when none is.
int ChooseFirstLibrary()
{
    int first = 0;
    // Runs downwards so that the lowest available number is the last one stored: with libraries 2
    // and 3 available, first becomes 3 and then 2. The loop does not stop early because it has to
    // set the state of each option.
    for (int n = PictureLibraryLinked; n >= PictureLibraryFirst; --n) {
        const int available = IsPictureLibraryAvailable(n);
        runtime::DisableControl(LibraryOption(n), available ? 0 : 1);
        if (available)
            first = n;
    }
    return first;
}

// Puts the add, edit and save/delete buttons back to their normal faces, the status field to
// the normal mode, removes the paste shortcut and gives the name field its normal font.
void RestoreNormalFaces()
{
    // Takes back the shortcut that EnterPictureEditMode and EnterPictureAddMode added.
    runtime::RemoveKeyboardShortcut(WindowMain, PasteShortcut);
    LeaveEditMode();
    runtime::SetControlFont(ControlPicMaintName, FontVerdana8);
    runtime::SetControlToolTip(ControlPicMaintName, "");
}

// Selects the view the add or edit began in when it was the plant page or the data view.
void ReturnToStartView()
{
    // An edit begun in this view has ViewPictureMaintenance here, which matches neither case, so
    // the user stays where he is.
    const std::int64_t view = PictureForm.PictureReturnView;
    if (view == ViewPlantPage || view == ViewDataView)
        SelectViewTab(view);
}

// Enters the edit mode for the picture shown.
void EnterPictureEditMode()
{
    EnterEditMode(EditModeEditingPicture);
    SetPictureEditUiState(PictureUiEditing, 1);
    // Marks that this edit began in the maintenance view, so that ReturnToStartView does not
    // switch to another one after saving.
    PictureForm.PictureReturnView = ViewPictureMaintenance;
    PictureForm.PictureMode = PictureModeEditing;
    // Notes the library and Counter of the edited row from PictureForm, so the picture to edit
    // must already be the current one.
    SetPictureEditMode(1);
    runtime::AddKeyboardShortcut(WindowMain, PasteShortcut, MenuPicClipboardPaste);
}

// Leaves the edit mode without saving and shows the stored picture again.
void CancelPictureEdit()
{
    // The edit mode has to be left first: ShowLibraryPicture at the end does nothing while the
    // edit lock is held in this view, and the unsaved texts would stay on show.
    RestoreNormalFaces();
    SetPictureEditUiState(PictureUiEditing, 0);
    PictureForm.PictureMode = PictureModeViewing;
    // A cancelled edit has no more use for its temporary file. LeavePictureModesAfterSave makes no
    // such call.
    DeleteProgramTempFile(PictureForm.PictureFile);
    SetPictureEditMode(0);
    // Reads the row again, which overwrites whatever was typed and puts the stored picture back in
    // the image.
    ShowLibraryPicture(PictureStepCurrent);
}

// Shows the pop-up menu of the add and edit modes, built anew.
void ShowPictureEditPopup()
{
    // The cancel item differs between adding and editing, so a menu kept from the last time could
    // offer the wrong one.
    if (runtime::IsMenu(MenuPicEditPopup))
        runtime::FreeMenu(MenuPicEditPopup);
    runtime::CreatePopupMenu(MenuPicEditPopup);
    runtime::AddMenuItem(MenuPicEditPopup, MenuSaveRecord, LookupText("Menu", "SaveRecord") + "\tCtrl+S");
    // Cancelling uses the same command numbers as starting, because TogglePictureAdd and
    // TogglePictureEdit end the mode when it is already on.
    if (PictureForm.PictureMode == PictureModeAdding)
        runtime::AddMenuItem(MenuPicEditPopup, MenuAddNewPicture, LookupText("Menu", "CancelAdd"));
    else
        runtime::AddMenuItem(MenuPicEditPopup, MenuEditPicture, LookupText("Menu", "CancelEdit"));
    runtime::AddMenuItem(MenuPicEditPopup, MenuReplacePicture, LookupText("Menu", "ReplacePicture"));
    runtime::AddMenuItem(MenuPicEditPopup, MenuResizePicture, LookupText("Menu", "ResizePicture"));
    runtime::AddMenuItem(MenuPicEditPopup, MenuPicClipboardPaste, LookupText("Menu", "PicClipboardPaste") + "\tShift+Ctrl+V");
    runtime::AddMenuItem(MenuPicEditPopup, MenuMaintClipboardCopy, LookupText("Menu", "PicClipboardCopy") + "\tShift+Ctrl+C");
    runtime::AddMenuItem(MenuPicEditPopup, MenuSavePictureFile, LookupText("Menu", "SavePictureFile") + "...");
    runtime::ShowPopupMenu(MenuPicEditPopup, WindowMain);
}

}  // namespace

void ShowEditedPictureInView()
{
    // The image can be used while the view is not built; there is then no control to update.
    if (!runtime::IsControl(ControlPicMaintImage))
        return;
    if (!runtime::IsImage(ImageEditedPicture)) {
        ShowNoPicture();
        return;
    }
    // The control takes the image's full size, and the scroll area around it handles what does not
    // fit.
    runtime::SetControlImage(ControlPicMaintImage, ImageEditedPicture);
    runtime::ResizeControl(ControlPicMaintImage, U, U, runtime::ImageWidth(ImageEditedPicture),
                           runtime::ImageHeight(ImageEditedPicture));
}

int IsPictureMaintenanceOpen()
{
    // Both conditions count: the tab number is -1 while the view is closed, and the controls exist
    // only after BuildPictureMaintenance. During closing the number is reset first, so the view
    // counts as closed before its controls are freed.
    return SessionState.PictureMaintenanceTab >= 0 && runtime::IsControl(ControlPictureMaint) ? 1 : 0;
}

int PictureMaintenancePageWidth()
{
    // A split at 900 gives 898; one at 500 gives the least width, 706.
    return std::max<int>(LeastPageWidth, static_cast<int>(MainWindowLayout.MainSplitV) - 2);
}

int PictureMaintenancePageHeight()
{
    // A split at 500 gives 471; one at 300 gives the least height, 362.
    return std::max<int>(LeastPageHeight, static_cast<int>(MainWindowLayout.MainSplitH1) - 29);
}

std::string PicturePositionText(std::int64_t index, std::int64_t count)
{
    // The index counts from 0 and the text from 1: index 4 of 12 shows as 5 of 12. For an empty
    // list the index is ignored and both numbers are 0.
    return std::to_string(count > 0 ? index + 1 : 0) + "  /  " + std::to_string(count);
}

void SelectViewTab(std::int64_t view)
{
    // The view number is used as an index into ViewTabs, so others are ignored. The view's tab
    // must already be entered there, which is why OpenPictureMaintenance fills its entry before
    // calling this.
    if (view < 0 || view >= ViewCount)
        return;
    SetTabBarCurrentItem(ControlMainTabBar, ViewTabs[static_cast<size_t>(view)]);
    ApplyMainTab();
}

void OpenPictureMaintenance()
{
    const std::int64_t view = SessionState.CurrentView;
    // The lock is tested only for these two views, where it belongs to a plant record being
    // edited; opening the tab would leave that edit behind.
    if ((view == ViewPlantPage || view == ViewDataView) && IsEditLockHeld()) {
        ShowMessage("Menu", "AddPicture", "PicWarnPMEdit", runtime::MessageIconWarning);
        return;
    }
    PictureForm.PictureChanged = 0;
    // The view exists once. A second call only brings its tab to the front and keeps the library
    // and the picture shown.
    if (IsPictureMaintenanceOpen()) {
        SelectViewTab(ViewPictureMaintenance);
        return;
    }
    const std::string text = " " + LookupText("Pic", "picture maint") + "  ";
    // The tab is added and entered in ViewTabs before the controls are built and the view is
    // selected. SelectViewTab needs the entry, and IsPictureMaintenanceOpen needs both the tab
    // number and the controls.
    SessionState.PictureMaintenanceTab =
        AddTabBarItem(ControlMainTabBar, -1, text, ImageIconPictures, ViewPictureMaintenance);
    ViewTabs[ViewPictureMaintenance] = GetTabBarItem(ControlMainTabBar, SessionState.PictureMaintenanceTab);
    BuildPictureMaintenance(PictureMaintenancePageWidth(), PictureMaintenancePageHeight());
    SelectViewTab(ViewPictureMaintenance);

    // Has to follow the build, since it enables and disables the option controls.
    const int library = ChooseFirstLibrary();
    PictureForm.PictureIndex = 0;
    // With no library available nothing is listed below, so old ids left here would be taken for
    // pictures of this view.
    LibraryPictureIds.clear();
    if (library) {
        PictureForm.PictureLibrary = library;
        SelectLibraryOption(library);
        RelistMaintenanceLibrary(library);
    } else {
        runtime::MessageRequester(LookupText("Menu", "MaintainPictures"),
                                  LookupText("Msg", "PicLibNone-1") + " " + LookupText("Msg", "PicLibNone-2") +
                                      "\r\n\r\n" + LookupText("Msg", "PicLibNone-4"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
    }
    // Also called when no library was found: the list is then empty, and the fields are cleared
    // and the position shows 0 of 0.
    ShowLibraryPicture(PictureStepCurrent);
    ShowPictureCountStatus();
}

void LayoutPictureMaintenance(int width, int height)
{
    if (!IsPictureMaintenanceOpen())
        return;
    runtime::ResizeControl(ControlPictureMaint, U, U, width, height);
    // The info box keeps its distance from the right edge, and the fields take the room up to 15
    // pixels before it. For a page 898 wide, infoX is 708 and the fields are 708 - 190 - 15 = 503
    // wide.
    const int infoX = width - InfoFromRight;
    runtime::ResizeControl(ControlPicMaintInfo, infoX, U, U, U);
    runtime::ResizeControl(ControlPicMaintClose, width - CloseIconFromRight, U, U, U);
    for (const FieldRow& row : kFieldRows)
        runtime::ResizeControl(row.control, U, U, infoX - FieldX - FieldGapToInfo, U);
    // Only the size changes; the scroll area's top stays at ScrollTop and the rest of the page
    // height goes to the picture.
    runtime::ResizeControl(ControlPicMaintScroll, U, U, width, height - ScrollTop);
}

std::int64_t RelistMaintenanceLibrary(int library)
{
    const std::int64_t count = ListLibraryPictures(library);
    // Keeps the index valid when the list has become shorter: index 9 in a list of 9 becomes 8,
    // the last one. For an empty list, a failed query included, it becomes 0, and callers must
    // test the count before using it as a position.
    PictureForm.PictureIndex = std::clamp<std::int64_t>(PictureForm.PictureIndex, 0, std::max<std::int64_t>(ListedCount() - 1, 0));
    return count;
}

void ShowLibraryPicture(int step)
{
    if (!IsPictureMaintenanceOpen())
        return;
    // Showing a row would overwrite the texts being typed and replace the edited image. A lock
    // held while another view is current does not stop the update, since the fields here are then
    // not the ones being edited.
    if (SessionState.CurrentView == ViewPictureMaintenance && IsEditLockHeld())
        return;
    const std::int64_t count = ListedCount();
    // A reference, so that the steps below change the index kept in PictureForm.
    std::int64_t& index = PictureForm.PictureIndex;
    // The steps stop at the ends and do not wrap round. PictureStepCurrent matches no branch and
    // shows the same index again.
    if (step == PictureStepNext)
        index = std::min(index + 1, count - 1);
    else if (step == PictureStepPrevious)
        index = index - 1;
    else if (step == PictureStepLast)
        index = count - 1;
    else if (step == PictureStepFirst)
        index = 0;
    // Catches what the branches leave out of range: previous at the first picture gives -1, and
    // last in an empty list gives -1 as well; both become 0.
    index = std::clamp<std::int64_t>(index, 0, std::max<std::int64_t>(count - 1, 0));
    if (count == 0) {
        EmptyPictureFields();
        runtime::SetControlText(ControlPicMaintPosition, PicturePositionText(0, 0));
        return;
    }
    const int library = static_cast<int>(PictureForm.PictureLibrary);
    const std::int64_t counter = LibraryPictureIds[static_cast<size_t>(index)];
    // The Counter is bound before the query is run and fills its one "?".
    BindDatabaseInteger(DbMain, 0, counter);
    // The reads below use the positions in this list, from Counter at 0 to When at 10, so a column
    // added in the middle shifts them. When is an SQL keyword and needs its brackets.
    if (!RunDatabaseQuery(DbMain, "SELECT Counter,Name,picwidth,picheight,filesize,path,Caption,Photo,PicNote,Upd,[When] FROM " +
                                      PictureTableName(library) + " WHERE Counter=?"))
        return;
    if (!NextDatabaseRow(DbMain)) {
        // The query is finished on this way out too, so that DbMain is not left with an open one.
        FinishDatabaseQuery(DbMain);
        return;
    }
    // Kept in PictureForm and not just shown, because LoadMaintenancePicture needs them for a
    // blank picture.
    PictureForm.PictureWidth = DatabaseColumnQuad(DbMain, 2);
    PictureForm.PictureHeight = DatabaseColumnQuad(DbMain, 3);
    PictureForm.PictureFileSize = DatabaseColumnQuad(DbMain, 4);
    runtime::SetControlText(ControlPicMaintName, DatabaseColumnText(DbMain, 1));
    runtime::SetControlText(ControlPicMaintCaption, DatabaseColumnText(DbMain, 6));
    // Must be set before LoadMaintenancePicture, which reads the path of a linked picture from
    // this field.
    runtime::SetControlText(ControlPicMaintFilename, DatabaseColumnText(DbMain, 5));
    runtime::SetControlText(ControlPicMaintDimensions, std::to_string(PictureForm.PictureWidth) + " x " +
                                                           std::to_string(PictureForm.PictureHeight) + " " +
                                                           LookupText("Pic", "pixels"));
    runtime::SetControlText(ControlPicMaintBytes, std::to_string(PictureForm.PictureFileSize) + " " + LookupText("Pic", "bytes"));
    runtime::SetControlText(ControlPicMaintRelease, ReleaseText(DatabaseColumnQuad(DbMain, 9)));
    runtime::SetControlText(ControlPicMaintPhoto, DatabaseColumnText(DbMain, 7));
    runtime::SetControlText(ControlPicMaintNotes, DatabaseColumnText(DbMain, 8));
    runtime::SetControlText(ControlPicMaintWhen, DatabaseColumnText(DbMain, 10));
    // The columns have been read by now, and the query is closed before the load goes back to
    // DbMain for the blob.
    FinishDatabaseQuery(DbMain);
    LoadMaintenancePicture(library, counter);
    // Uses the size stored in the row, while the image control takes the size of the loaded image.
    SetScrollInnerSize(PictureForm.PictureWidth, PictureForm.PictureHeight);
    runtime::SetControlText(ControlPicMaintPosition, PicturePositionText(index, count));
}

void SelectPictureLibrary()
{
    // Library 1 is also the answer when none of the options is selected.
    PictureForm.PictureLibrary = runtime::GetControlState(ControlPicMaintLibLink) == 1        ? 3
                                 : runtime::GetControlState(ControlPicMaintLibSecondary) == 1 ? 2
                                                                                             : 1;
    // During an add or edit the choice is only noted. Relisting would replace the ids and move the
    // index while a picture is being worked on.
    if (IsEditLockHeld())
        return;
    // A position in the old library's list means nothing in the new one, so the new list starts at
    // its first picture.
    PictureForm.PictureIndex = 0;
    RelistMaintenanceLibrary(static_cast<int>(PictureForm.PictureLibrary));
    ShowLibraryPicture(PictureStepCurrent);
}

void SyncPictureLibraryOption()
{
    // Goes back to the library that SetPictureEditMode noted when the mode began, undoing a choice
    // made since then in both the options and PictureForm.
    SelectLibraryOption(PictureState.EditedPictureLibrary);
    PictureForm.PictureLibrary = PictureState.EditedPictureLibrary;
}

void ClosePictureMaintenance()
{
    if (!IsPictureMaintenanceOpen())
        return;
    // An add or edit has to be saved or cancelled first, since closing would lose what was
    // entered.
    if (PictureForm.PictureMode != PictureModeViewing) {
        ShowMessage("Msg", "FindRecord", "FindLock", runtime::MessageIconWarning);
        return;
    }
    // Read before the tab is closed, because closing it can change the current view.
    const int wasCurrent = SessionState.CurrentView == ViewPictureMaintenance;
    CloseViewTab(ViewPictureMaintenance);
    // The tab number and the ViewTabs entry are reset before the controls are freed, so that
    // IsPictureMaintenanceOpen already answers 0 for anything that asks meanwhile.
    SessionState.PictureMaintenanceTab = -1;
    ViewTabs[ViewPictureMaintenance] = 0;
    runtime::FreeControl(ControlPictureMaint);
    // The image is not part of the controls and has to be freed by itself.
    if (runtime::IsImage(ImageEditedPicture))
        runtime::FreeImage(ImageEditedPicture);
    DiscardFindPictureWindow();
    // When another view was current the user stays there.
    if (wasCurrent)
        SelectViewTab(ConfigSettings.DefaultTab);
}

void ShowPlantOfLibraryPicture()
{
    if (IsEditLockHeld()) {
        ShowMessage("Msg", "FindRecord", "FindLock", runtime::MessageIconWarning);
        return;
    }
    // The plant is found by the name in the field, not by a key stored with the picture.
    const std::string name = runtime::GetControlText(ControlPicMaintName);
    if (ShowPlantFromAllRecords(name)) {
        SelectViewTab(ConfigSettings.DefaultTab);
        return;
    }
    const int answer = runtime::MessageRequester(
        LookupText("Menu", "ShowPlant"),
        LookupText("Msg", "PlantNotFound") + "  (" + name + ")\r\n\r\n" + LookupText("Msg", "add now?"),
        runtime::MessageButtonsYesNo | runtime::MessageIconQuestion);
    // Any answer but Yes leaves the picture view as it is.
    if (answer != runtime::MessageResultYes)
        return;
    SelectDataView();
    ToggleAddMode();
    // Filled in last, once the data view is selected and the add mode switched on, so that the new
    // record starts with the picture's name.
    runtime::SetControlText(ControlDataName, name);
}

void HandleLibraryPictureClick()
{
    const int type = runtime::EventType();
    // A left click does something only during an edit, where it chooses another file. A right
    // click opens a menu either way: the edit menu under the lock, otherwise the normal one.
    if (type == runtime::EventTypeLeftClick && IsEditLockHeld())
        ChoosePictureFile();
    else if (type == runtime::EventTypeRightClick) {
        if (IsEditLockHeld())
            ShowPictureEditPopup();
        else
            runtime::ShowPopupMenu(MenuPicMaintPopup, WindowMain);
    }
}

void EditPictureInMaintenance(int event)
{
    // The menu of a picture window names its picture by the active window's slot; any other event
    // means the thumbnail last clicked. Both ways end with a library and a Counter, and the rest
    // is common.
    std::int64_t library = 0;
    std::int64_t counter = -1;
    if (event == MenuPicEditPicture) {
        const std::int64_t slot = PictureState.ActivePictureWindow;
        if (slot < 0 || slot >= static_cast<std::int64_t>(PictureWindows.size()))
            return;
        // Both values are copied before the window is closed, so nothing reads its slot
        // afterwards.
        library = PictureWindows[static_cast<size_t>(slot)].Library;
        counter = PictureWindows[static_cast<size_t>(slot)].Counter;
        ClosePictureWindow();
    } else {
        const std::int64_t index = PictureState.ClickedThumbnail;
        // LastThumbnail is itself a valid index, hence the test for greater and not for equal.
        if (index < 0 || index > PictureState.LastThumbnail)
            return;
        library = Thumbnails[static_cast<size_t>(index)].Library;
        counter = Thumbnails[static_cast<size_t>(index)].Counter;
    }
    const std::int64_t view = SessionState.CurrentView;
    // OpenPictureMaintenance refuses in the same case but returns nothing. If the view were
    // already open, the test after it would pass and the work below would go on in spite of the
    // refusal.
    if ((view == ViewPlantPage || view == ViewDataView) && IsEditLockHeld()) {
        ShowMessage("Menu", "AddPicture", "PicWarnPMEdit", runtime::MessageIconWarning);
        return;
    }
    OpenPictureMaintenance();
    if (!IsPictureMaintenanceOpen())
        return;
    // The mode as found on entry. Cancelling sets PictureMode back to viewing but not this copy,
    // so after a cancelled edit the new picture is shown without a further edit being started.
    const std::int64_t mode = PictureForm.PictureMode;
    if (mode == PictureModeEditing)
        CancelPictureEdit();
    // The option must be set first, because SelectPictureLibrary reads the library from the
    // options. A library that is already current is not listed again.
    if (library != PictureForm.PictureLibrary) {
        SelectLibraryOption(library);
        SelectPictureLibrary();
    }
    // An add in progress goes on with its texts; only the library may have changed.
    if (mode == PictureModeAdding)
        return;
    // The list holds Counter values in the order the query gave them, so the position has to be
    // searched for.
    const auto found = std::find(LibraryPictureIds.begin(), LibraryPictureIds.end(), counter);
    if (found != LibraryPictureIds.end())
        PictureForm.PictureIndex = found - LibraryPictureIds.begin();
    ShowLibraryPicture(PictureStepCurrent);
    if (mode == PictureModeViewing)
        EnterPictureEditMode();
}

void TogglePictureEdit()
{
    // In the add mode this command does nothing; that mode is ended by TogglePictureAdd.
    if (!IsPictureMaintenanceOpen() || PictureForm.PictureMode == PictureModeAdding)
        return;
    if (PictureForm.PictureMode == PictureModeEditing) {
        CancelPictureEdit();
        return;
    }
    // Without an available library or a listed picture there is no row to edit.
    if (!IsPictureLibraryAvailable(static_cast<int>(PictureForm.PictureLibrary)) || ListedCount() == 0)
        return;
    EnterPictureEditMode();
}

void TogglePictureAdd()
{
    // While a picture is being edited neither branch applies, so an add cannot start on top of an
    // edit.
    if (PictureForm.PictureMode == PictureModeAdding)
        EndAddPictureMode();
    else if (PictureForm.PictureMode == PictureModeViewing)
        StartAddPicture();
}

void SavePictureOrDelete()
{
    // One command with two meanings: it saves while adding or editing and deletes the shown
    // picture otherwise.
    if (PictureForm.PictureMode != PictureModeViewing)
        SavePictureEdit();
    else
        DeleteCurrentPicture();
}

void SetPictureEditMode(int state)
{
    for (int field : kEditableFields)
        SetStringControlEditable(field, state);
    // The flag disables, so it is the reverse of state: Cut and Paste are enabled during the mode
    // and disabled after it.
    DisableMainCommand(MenuCut, state ? 0 : 1);
    DisableMainCommand(MenuPaste, state ? 0 : 1);
    if (state) {
        // Read before the item is disabled, so that the end of the mode can restore it. A second
        // call with state 1 before one with 0 would read the disabled item and leave it disabled
        // for good.
        PasteRecordWasEnabled = runtime::IsMenuItemEnabled(MenuMain, MenuPasteRecord);
        runtime::DisableMenuItem(MenuMain, MenuPasteRecord, 1);
        // The row being worked on is noted here, so that a later change of the library option does
        // not alter which one it is. SyncPictureLibraryOption uses the noted library.
        PictureState.EditedPictureLibrary = PictureForm.PictureLibrary;
        const std::int64_t index = PictureForm.PictureIndex;
        // An empty list has no current picture, as when the first one is added to a library; -1
        // then stands for no row.
        PictureState.EditedPictureCounter =
            index >= 0 && index < ListedCount() ? LibraryPictureIds[static_cast<size_t>(index)] : -1;
    } else {
        runtime::DisableMenuItem(MenuMain, MenuPasteRecord, PasteRecordWasEnabled ? 0 : 1);
        PictureForm.PictureChanged = 0;
    }
}

void SetPictureEditUiState(int kind, int state)
{
    SetRecordEditUiState(kind, state);
    // Comes last, so that this command is enabled at the end whatever the call above did to it.
    DisableMainCommand(MenuMaintainPictures, 0);
}

void EndAddPictureMode()
{
    RestoreNormalFaces();
    SetPictureEditUiState(PictureUiAdding, 0);
    // Emptied so that the next add does not begin with this plant's name, which
    // EnterPictureAddMode puts into the name field.
    NewPicturePlantName.clear();
    PictureForm.PictureMode = PictureModeViewing;
    DeleteProgramTempFile(PictureForm.PictureFile);
    SetPictureEditMode(0);
    // Shows the picture that was current before the add, since PictureIndex did not change when
    // the mode began, and only then goes back to the view the add was started from.
    ShowLibraryPicture(PictureStepCurrent);
    ReturnToStartView();
}

void LeavePictureModesAfterSave()
{
    RestoreNormalFaces();
    // Used after an add as well as after an edit, so both states are ended together.
    SetPictureEditUiState(PictureUiBoth, 0);
    NewPicturePlantName.clear();
    PictureForm.PictureMode = PictureModeViewing;
    SetPictureEditMode(0);
    ShowLibraryPicture(PictureStepCurrent);
    ReturnToStartView();
}

std::string PictureMaintenancePlantName()
{
    // Empty while the view is not built, so that callers need not test for it.
    return runtime::IsControl(ControlPicMaintName) ? runtime::GetControlText(ControlPicMaintName) : "";
}

void EnterPictureAddMode()
{
    EnterEditMode(EditModeAddingPicture);
    SetPictureEditUiState(PictureUiAdding, 1);
    PictureForm.PictureMode = PictureModeAdding;
    SetPictureEditMode(1);
    // Empties the name field as well, so the plant's name has to be put in after it.
    EmptyPictureFields();
    runtime::SetControlText(ControlPicMaintName, NewPicturePlantName);
    // A new picture has no place in the list yet.
    runtime::SetControlText(ControlPicMaintPosition, "");
    runtime::AddKeyboardShortcut(WindowMain, PasteShortcut, MenuPicClipboardPaste);
}
