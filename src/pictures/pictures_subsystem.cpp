// The pictures' plug-in record, its dispatch rows and the hooks it names.
#include "pictures/pictures_subsystem.h"

#include "database/database_connections.h"
#include "frame/control_dispatch.h"
#include "frame/event_loop.h"
#include "frame/menu_dispatch.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "lists/list_adding.h"
#include "mainwindow/splitters.h"
#include "pictures/picture_deletes.h"
#include "pictures/picture_maintenance.h"
#include "pictures/picture_save.h"
#include "pictures/picture_details_window.h"
#include "pictures/picture_files.h"
#include "pictures/picture_find_window.h"
#include "pictures/picture_resize_window.h"
#include "pictures/picture_state.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "pictures/slide_show.h"
#include "pictures/thumbnail_strip.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "runtime/events.h"
#include "runtime/windows.h"

namespace {

constexpr const char* PictureWindowTopic = "html\\picturewindows.htm";

// Puts the picture of the maintenance view on the clipboard when there is one.
void CopyMaintenancePictureToClipboard()
{
    if (runtime::IsImage(ImageEditedPicture))
        runtime::SetClipboardImage(ImageEditedPicture);
}

// The maintenance view's browsing buttons: the step of the row.
void StepLibraryPictureButton(int, int step)
{
    ShowLibraryPicture(step);
}

// Pasting is a command with a result; its menu row needs none.
void PasteClipboardPictureCommand()
{
    PasteClipboardPicture();
}

// A control row's step of the slide show: the row's argument is the step.
void StepSlideShow(int, int step)
{
    ShowSlide(step);
}

// A control row's start of auto-play: the row's argument is the timer.
void PlaySlideShow(int, int timer)
{
    StartSlideShowTimer(timer);
}

// The panel button of the show takes left and right clicks only.
void ToggleSlideShowPanelOnClick()
{
    const int type = runtime::EventType();
    if (type == runtime::EventTypeLeftClick || type == runtime::EventTypeRightClick)
        ToggleSlideShowPanel();
}

// 1 while the picture maintenance view is current (whose find command is the picture find's).
int PictureFindServesView()
{
    return SessionState.CurrentView == ViewPictureMaintenance;
}

const MenuDispatchRow kPictureMenuRows[] = {
    {MenuFind, OpenFindPictureWindow, 0, PictureFindServesView},
    {MenuFindPicture, OpenFindPictureWindow, 0},
    {MenuFindFirst, FindPictures, 0, IsFindPictureWindowActive},
    {MenuFindNext, FindNextPicture, 0, IsFindPictureWindowActive},
    {MenuFindPrevious, FindPreviousPicture, 0, IsFindPictureWindowActive},
    {MenuSlideShow, OpenSlideShowWindows, 0},
    {MenuSlideShowClose, CloseSlideShow, 0},
    {MenuSlideNext, ShowSlide, 1},
    {MenuSlidePrevious, ShowSlide, -1},
    {MenuSlideStop, StopSlideShowTimer, 0},
    {MenuSlideGoTo, FindSlideOnReturn, 0},
    {MenuOpen, OpenClickedThumbnail, 0},
    {MenuCloseAllPics, CloseAllPictureWindows, 0},
    {MenuPicClose, ClosePictureWindow, 0},
    {MenuPicClipboardCopy, CopyPictureToClipboard, 0},
    {MenuPictureInfo, ShowPictureDetails, DetailsFromPictureWindow},
    {MenuThumbPictureInfo, ShowPictureDetails, DetailsFromThumbnail},
    {MenuPicSavePicture, SavePictureToFile, SaveFromPictureWindow},
    {MenuThumbSavePicture, SavePictureToFile, SaveFromThumbnail},
    {MenuSavePictureFile, SavePictureToFile, SaveFromMaintenance},
    {MenuPicShowPlant, ShowPlantOfPictureWindow, 0},
    {MenuPicLarger, ZoomPictureWindow, 1},
    {MenuPicSmaller, ZoomPictureWindow, -1},
    {MenuPicNoZoom, ZoomPictureWindow, 0},
    {MenuPicNudgeLeft, NudgePictureWindow, -1},
    {MenuPicNudgeRight, NudgePictureWindow, 1},
    {MenuThumbSize, ToggleThumbnailSize, 0},
    {MenuPicClipboardPaste, PasteClipboardPictureCommand, 0},
    {MenuResizePicture, OpenResizePictureWindow, 0},
    {MenuResizePictureOK, ApplyPictureResize, 0},
    {MenuMaintainPictures, OpenPictureMaintenance, 0},
    {MenuAddPicture, StartAddPicture, 0},
    {MenuAddNewPicture, TogglePictureAdd, 0},
    {MenuClosePicMaint, ClosePictureMaintenance, 0},
    {MenuMaintClipboardCopy, CopyMaintenancePictureToClipboard, 0},
    {MenuDeletePicture, SavePictureOrDelete, 0},
    {MenuEditPicture, TogglePictureEdit, 0},
    {MenuReplacePicture, ReplacePictureCommand, 0},
    {MenuSaveRecord, SavePictureEdit, 0},
    {MenuMaintShowPlant, ShowPlantOfLibraryPicture, 0},
    {MenuPicEditPicture, EditPictureInMaintenance, MenuPicEditPicture},
    {MenuThumbEditPicture, EditPictureInMaintenance, MenuThumbEditPicture},
};

using runtime::EventTypeChange;
using runtime::EventTypeLeftClick;

const ControlDispatchRow kPictureControlRows[] = {
    {WindowMain, ControlButtonFind, DispatchAnyType, OpenFindPictureWindow, 0, PictureFindServesView},
    {WindowFindPicture, ControlPicFindRecord, DispatchAnyType, FindPictures, 0},
    {WindowFindPicture, ControlPicFindPrev, DispatchAnyType, FindPreviousPicture, 0},
    {WindowFindPicture, ControlPicFindNext, DispatchAnyType, FindNextPicture, 0},
    {WindowFindPicture, ControlPicFindClose, DispatchAnyType, HideFindPictureWindow, 0},
    {WindowFindPicture, ControlPicFindText, EventTypeChange, DisableFindPicturePrevNext, 0},
    {WindowFindPicture, ControlPicFindName, DispatchAnyType, DisableFindPicturePrevNext, 0},
    {WindowFindPicture, ControlPicFindCaption, DispatchAnyType, DisableFindPicturePrevNext, 0},
    {WindowFindPicture, ControlPicFindPhoto, DispatchAnyType, DisableFindPicturePrevNext, 0},
    {WindowFindPicture, ControlPicFindStartingWith, DispatchAnyType, DisableFindPicturePrevNext, 0},
    {WindowFindPicture, ControlPicFindAnywhere, DispatchAnyType, DisableFindPicturePrevNext, 0},
    {WindowFindPicture, ControlPicFindWholeName, DispatchAnyType, DisableFindPicturePrevNext, 0},
    {WindowMain, ControlButtonSlideShow, DispatchAnyType, OpenSlideShowWindows, 0},
    {WindowSlideShowControl, ControlSlideFirst, DispatchAnyType, StepSlideShow, SlideStepFirst},
    {WindowSlideShowControl, ControlSlidePrevious, DispatchAnyType, StepSlideShow, -1},
    {WindowSlideShowControl, ControlSlideNext, DispatchAnyType, StepSlideShow, 1},
    {WindowSlideShowControl, ControlSlideLast, DispatchAnyType, StepSlideShow, SlideStepLast},
    {WindowSlideShowControl, ControlSlideRunBack, DispatchAnyType, PlaySlideShow, TimerSlideBackward},
    {WindowSlideShowControl, ControlSlideRunForward, DispatchAnyType, PlaySlideShow, TimerSlideForward},
    {WindowSlideShowControl, ControlSlideStop, EventTypeLeftClick, StopSlideShowTimer, 0},
    {WindowSlideShowControl, ControlSlideLessMore, DispatchAnyType, ToggleSlideShowPanelOnClick, 0},
    {WindowSlideShowControl, ControlSlideLibrary1, DispatchAnyType, SelectSlideShowLibrary, 0},
    {WindowSlideShowControl, ControlSlideLibrary2, DispatchAnyType, SelectSlideShowLibrary, 0},
    {WindowSlideShowControl, ControlSlideLibrary3, DispatchAnyType, SelectSlideShowLibrary, 0},
    {WindowSlideShowControl, ControlSlideSpeed, DispatchAnyType, SetSlideShowSpeed, 0},
    {WindowSlideShowControl, ControlSlideAllPics, DispatchAnyType, SetSlideShowScope, 0},
    {WindowSlideShowControl, ControlSlideInList, DispatchAnyType, SetSlideShowScope, 0},
    {WindowSlideShowControl, ControlSlideFind, DispatchAnyType, StartSlideFind, 0},
    {WindowSlideShowControl, ControlSlideFindGo, DispatchAnyType, FindSlideByName, 0},
    {WindowSlideShowControl, ControlSlideFindText, EventTypeChange, RestartSlideFind, 0},
    {WindowSlideShowControl, ControlSlideShowPlant, DispatchAnyType, ShowPlantOfSlide, 0},
    {WindowSlideShowControl, ControlSlideClose, DispatchAnyType, CloseSlideShow, 0},
    {WindowPictureDetails, ControlPicDetailsClose, EventTypeLeftClick, ClosePictureDetails, 0},
    {WindowResizePicture, ControlResizeOK, EventTypeLeftClick, ApplyPictureResize, 0},
    {WindowResizePicture, ControlResizeCancel, EventTypeLeftClick, CancelPictureResize, 0},
    {WindowResizePicture, ControlResizeWidth, EventTypeChange, MatchResizeHeightToWidth, 0},
    {WindowResizePicture, ControlResizeHeight, EventTypeChange, MatchResizeWidthToHeight, 0},
    {WindowMain, ControlButtonManagePictures, DispatchAnyType, OpenPictureMaintenance, 0},
    {WindowMain, ControlButtonAddPicture, DispatchAnyType, StartAddPicture, 0},
    {WindowMain, ControlPicMaintLibPrimary, DispatchAnyType, SelectPictureLibrary, 0},
    {WindowMain, ControlPicMaintLibSecondary, DispatchAnyType, SelectPictureLibrary, 0},
    {WindowMain, ControlPicMaintLibLink, DispatchAnyType, SelectPictureLibrary, 0},
    {WindowMain, ControlPicMaintFirst, DispatchAnyType, StepLibraryPictureButton, PictureStepFirst},
    {WindowMain, ControlPicMaintPrevious, DispatchAnyType, StepLibraryPictureButton, PictureStepPrevious},
    {WindowMain, ControlPicMaintNext, DispatchAnyType, StepLibraryPictureButton, PictureStepNext},
    {WindowMain, ControlPicMaintLast, DispatchAnyType, StepLibraryPictureButton, PictureStepLast},
    {WindowMain, ControlPicMaintImage, DispatchAnyType, HandleLibraryPictureClick, 0},
};

const WindowDispatchRow kPictureWindowRows[] = {
    {runtime::EventKindCloseWindow, WindowFindPicture, CloseFindPictureWindow},
    {DispatchCloseDialog, WindowFindPicture, HideFindPictureWindow},
    {runtime::EventKindTimer, TimerSlideBackward, AdvanceSlideShow},
    {runtime::EventKindTimer, TimerSlideForward, AdvanceSlideShow},
    {runtime::EventKindTimer, TimerSlideDecodeAhead, DecodeNextSlideAhead},
    {runtime::EventKindMoveWindow, WindowSlideShowControl, KeepSlideShowControlsInside},
    {DispatchCloseDialog, WindowSlideShowControl, CloseSlideShow},
    // The control window asks for no close box; a window manager that draws one anyway gets the
    // show closed by it, as by the window's Close button.
    {runtime::EventKindCloseWindow, WindowSlideShowControl, CloseSlideShow},
    {runtime::EventKindCloseWindow, WindowPictureDetails, ClosePictureDetails},
    {runtime::EventKindCloseWindow, WindowResizePicture, CancelPictureResize},
    {DispatchCloseDialog, WindowResizePicture, ApplyPictureResize},
};

void AddPictureDispatchRows()
{
    AddMenuDispatchRows(kPictureMenuRows);
    AddControlDispatchRows(kPictureControlRows);
    AddWindowDispatchRows(kPictureWindowRows);
    SetOtherWindowCloseHandler(ClosePictureWindowOfEvent);
}

// After a plant rename the maintenance view shows its picture again.
void ShowLibraryPictureAfterRename(std::int64_t, int renamed)
{
    if (renamed)
        ShowLibraryPicture(PictureStepCurrent);
}

// The picture maintenance view takes the record commands of its view: Add and Edit start or end
// adding or editing a picture, save/delete saves the picture added or edited or else deletes the
// picture shown, and the browsing commands step through its library.
int TakePictureRecordCommand(int command, int step)
{
    if (SessionState.CurrentView != ViewPictureMaintenance)
        return 0;
    switch (command) {
    case RecordCommandAdd: TogglePictureAdd(); break;
    case RecordCommandEdit: TogglePictureEdit(); break;
    case RecordCommandSaveOrDelete: SavePictureOrDelete(); break;
    case RecordCommandBrowse: ShowLibraryPicture(step); break;
    default: return 0;
    }
    return 1;
}

// Every layout places the thumbnail cells again; the maintenance view follows its page.
void LayoutPicturePanes(int view)
{
    LayoutThumbnails();
    if (view == ViewPictureMaintenance)
        LayoutPictureMaintenance(PictureMaintenancePageWidth(), PictureMaintenancePageHeight());
}

// After an import wrote or deleted picture records: an open maintenance view lists its library
// again. Returns 0 (the Selected set is not touched).
int ReselectPictureLibraryAfterImport(const ImportChanges& changes)
{
    if (changes.pictureRows && IsPictureMaintenanceOpen())
        SelectPictureLibrary();
    return 0;
}

// The picture maintenance view's close icon closes it, and Add to list there takes its plant name.
void StartPicturesOnMainWindow()
{
    SetPanelCloseOperation(ControlPicMaintClose, ClosePictureMaintenance);
    SetListPlantNameSource(ViewPictureMaintenance, PictureMaintenancePlantName);
}

// The pictures of the plant shown wait while `holding`; `held` is what the last plant shown
// during the hold asked for (-1: nothing was shown).
struct HeldPicturesRecord {
    bool holding = false;
    int held = -1;
};

HeldPicturesRecord HeldPictures;

// A plant was shown: its thumbnails replace the last plant's, and the picture windows close or
// the first shows the new plant's first picture. An emptied display only clears the thumbnails.
void ShowPicturesOfPlant(int shown)
{
    if (HeldPictures.holding) {
        HeldPictures.held = shown;
        return;
    }
    if (!shown) {
        ClearThumbnails();
        return;
    }
    RefreshPlantThumbnails();
    if (ConfigSettings.PicAutoClose) {
        if (ConfigSettings.PicShow1st)
            ReloadFirstPictureWindow();
        else
            CloseAllPictureWindows();
    }
}

// Before the exit writes the settings: the slide show, the picture find window (keeping its place) and the picture windows close (the first keeps its place) and
// the details and resize windows go.
void ClosePictureWindowsAtExit()
{
    if (IsSlideShowOpen())
        CloseSlideShow();
    CloseFindPictureWindow();
    CloseAllPictureWindows();
    runtime::CloseWindow(WindowPictureDetails);
    if (runtime::IsWindow(WindowResizePicture))
        CancelPictureResize();
}

// The place of the first picture window, unless it opens centred.
void WritePictureWindowPlace(PreferencesFile& file)
{
    if (PictureState.PicWinX == PictureWindowCentred)
        return;
    WriteSetting(file, SettingPicWinX, PictureState.PicWinX);
    WriteSetting(file, SettingPicWinY, PictureState.PicWinY);
}

// The main database closes: nothing of its pictures stays on the screen.
void ClosePicturesOfDatabase(int connection)
{
    if (connection != DbMain)
        return;
    CloseAllPictureWindows();
    PictureWindows.assign(1, PictureItem{});
    ClearThumbnails();
    runtime::CloseWindow(WindowPictureDetails);
    if (PictureForm.PictureMode == PictureModeAdding)
        EndAddPictureMode();
    else if (PictureForm.PictureMode == PictureModeEditing)
        TogglePictureEdit();
    ClosePictureMaintenance();
}

// The help topic of the picture windows.
const char* PictureHelpTopic(int window)
{
    return PictureWindowSlot(window) >= 0 ? PictureWindowTopic : nullptr;
}

// The options window changes the thumbnail size or the small-screen mode: the strip is emptied
// before the main window makes it again, and filled for the plant shown afterwards.
void ApplyPictureOptions(int stage, const OptionChanges& changes)
{
    if (!changes.thumbnailSize && !changes.smallScreen)
        return;
    if (stage == OptionStageClose)
        ClearThumbnails();
    else if (stage == OptionStageReload && runtime::IsControl(ControlThumbnailStrip))
        ReloadPlantThumbnails();
}

}  // namespace

void HoldPicturesOfPlant()
{
    HeldPictures = HeldPicturesRecord{true, -1};
}

void ShowHeldPicturesOfPlant()
{
    const int held = HeldPictures.held;
    HeldPictures = HeldPicturesRecord{};
    if (held >= 0)
        ShowPicturesOfPlant(held);
}

void SetPictureWindowStartPlace(std::int64_t x, std::int64_t y)
{
    PictureState.PicWinX = x;
    PictureState.PicWinY = y;
}

const Subsystem PicturesSubsystem = {
    .name = "pictures",
    .addDispatchRows = AddPictureDispatchRows,
    .startOnMainWindow = StartPicturesOnMainWindow,
    .layoutPanes = LayoutPicturePanes,
    .beforeExit = ClosePictureWindowsAtExit,
    .writeExitSettings = WritePictureWindowPlace,
    .onWindowReset = CascadePictureWindows,
    .onDatabaseClose = ClosePicturesOfDatabase,
    .applyOptions = ApplyPictureOptions,
    .contextHelpTopic = PictureHelpTopic,
    .onPlantShown = ShowPicturesOfPlant,
    .onPlantDeleted = OfferToDeletePlantPictures,
    .onPlantRecordsChanged = ShowLibraryPictureAfterRename,
    .takeRecordCommand = TakePictureRecordCommand,
    .refreshAfterImport = ReselectPictureLibraryAfterImport,
};
