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
#include "pictures/picture_deletes.h"
#include "pictures/picture_details_window.h"
#include "pictures/picture_files.h"
#include "pictures/picture_resize_window.h"
#include "pictures/picture_state.h"
#include "pictures/picture_windows.h"
#include "pictures/pictures_numbers.h"
#include "pictures/thumbnail_strip.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/windows.h"

namespace {

constexpr int CellHeightExtra = 20;
constexpr const char* PictureWindowTopic = "html\\picturewindows.htm";

// Pasting is a command with a result; its menu row needs none.
void PasteClipboardPictureCommand()
{
    PasteClipboardPicture();
}

const MenuDispatchRow kPictureMenuRows[] = {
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
};

using runtime::EventTypeChange;
using runtime::EventTypeLeftClick;

const ControlDispatchRow kPictureControlRows[] = {
    {WindowPictureDetails, ControlPicDetailsClose, EventTypeLeftClick, ClosePictureDetails, 0},
    {WindowResizePicture, ControlResizeOK, EventTypeLeftClick, ApplyPictureResize, 0},
    {WindowResizePicture, ControlResizeCancel, EventTypeLeftClick, CancelPictureResize, 0},
    {WindowResizePicture, ControlResizeWidth, EventTypeChange, MatchResizeHeightToWidth, 0},
    {WindowResizePicture, ControlResizeHeight, EventTypeChange, MatchResizeWidthToHeight, 0},
};

const WindowDispatchRow kPictureWindowRows[] = {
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

// Every layout places the thumbnail cells again.
void LayoutPicturePanes(int)
{
    LayoutThumbnails();
}

// A plant was shown: its thumbnails replace the last plant's, and the picture windows close or
// the first shows the new plant's first picture. An emptied display only clears the thumbnails.
void ShowPicturesOfPlant(int shown)
{
    ClearThumbnails();
    if (!shown)
        return;
    runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight,
                                 ThumbnailBox() + CellHeightExtra);
    ReloadPlantThumbnails();
    if (ConfigSettings.PicAutoClose) {
        if (ConfigSettings.PicShow1st)
            ReloadFirstPictureWindow();
        else
            CloseAllPictureWindows();
    }
}

// Before the exit writes the settings: the picture windows close (the first keeps its place) and
// the details and resize windows go.
void ClosePictureWindowsAtExit()
{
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

void SetPictureWindowStartPlace(std::int64_t x, std::int64_t y)
{
    PictureState.PicWinX = x;
    PictureState.PicWinY = y;
}

const Subsystem PicturesSubsystem = {
    .name = "pictures",
    .addDispatchRows = AddPictureDispatchRows,
    .layoutPanes = LayoutPicturePanes,
    .beforeExit = ClosePictureWindowsAtExit,
    .writeExitSettings = WritePictureWindowPlace,
    .onWindowReset = CascadePictureWindows,
    .onDatabaseClose = ClosePicturesOfDatabase,
    .applyOptions = ApplyPictureOptions,
    .contextHelpTopic = PictureHelpTopic,
    .onPlantShown = ShowPicturesOfPlant,
    .onPlantDeleted = OfferToDeletePlantPictures,
};
