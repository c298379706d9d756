// The picture windows and their slots in PictureWindows.
#include "pictures/picture_windows.h"

#include "database/database_connections.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/window_reset.h"
#include "pictures/picture_geometry.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_state.h"
#include "platform/file_paths.h"
#include "mainwindow/record_edit_mode.h"
#include "plants/plant_history.h"
#include "plants/plant_state.h"
#include "plants/plants_numbers.h"
#include "plants/record_browsing.h"
#include "plants/record_sets.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/shortcuts.h"
#include "runtime/windows.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Shows full pictures in windows of their own, one slot of PictureWindows for each. Opening copies
// a thumbnail's item into a free slot, loads the picture, works out size and place, and binds the
// canvas to one shared event handler that finds the slot again by canvas number. A slot owns its
// full-sized image until the slot is closed or its picture replaced; Counter -1 marks it free, and
// PictureWindowCount must change along with it. Mouse events store their slot in
// ActivePictureWindow before a command acts on it, while zoom, nudge and copy commands ask for the
// active window. PicWinX and PicWinY carry the first window's place over to the next one.
constexpr int CaptionHeight = 18;

// The smallest picture area of a picture window: a tiny picture still gets a window that can be
// seen, moved and closed (the picture sits in its top left corner).
constexpr int PictureAreaMinimumWidth = 136;
constexpr int PictureAreaMinimumHeight = 40;
constexpr int OpenWidthMargin = 12;
constexpr int ReloadWidthMargin = 20;
constexpr int CascadeStep = 25;
constexpr int NudgeStep = 10;
// A blank picture stands in for one whose size is not known.
constexpr int BlankPictureWidth = 400;
constexpr int BlankPictureHeight = 300;
constexpr int BlankColour = 0xFFFFFF;

// The keyboard shortcuts of every picture window.
struct PictureShortcut {
    // The key code with its modifier flags combined into one number.
    int key;
    int menu;
};
// Letter keys are reached by their distance from KeyA: 'C' - 'A' is 2, so KeyA + 2 stands for C.
// OpenSlotWindow adds the whole table to each window it makes.
const PictureShortcut kPictureShortcuts[] = {
    {runtime::ModifierControl | runtime::ModifierShift | (runtime::KeyA + ('C' - 'A')), MenuPicClipboardCopy},
    {runtime::KeyF1, MenuContextHelp},
    {runtime::ModifierControl | runtime::KeyUp, MenuPicLarger},
    {runtime::ModifierControl | runtime::KeyDown, MenuPicSmaller},
    {runtime::ModifierControl | runtime::KeyHome, MenuPicNoZoom},
    {runtime::ModifierControl | runtime::Key0, MenuPicNoZoom},
    {runtime::ModifierControl | runtime::KeyLeft, MenuPicNudgeLeft},
    {runtime::ModifierControl | runtime::KeyRight, MenuPicNudgeRight},
    {runtime::ModifierControl | (runtime::KeyA + ('B' - 'A')), MenuBack},
    {runtime::ModifierControl | (runtime::KeyA + ('N' - 'A')), MenuNext},
    {runtime::ModifierControl | (runtime::KeyA + ('H' - 'A')), MenuHistoryBack},
    {runtime::ModifierControl | (runtime::KeyA + ('J' - 'A')), MenuHistoryForward},
};

// The item of slot `slot` (which must lie in PictureWindows).
PictureItem& Slot(std::int64_t slot)
{
    return PictureWindows[static_cast<size_t>(slot)];
}

// 1 when slot `slot` exists and holds an open (shown or hidden) window, else 0.
int IsSlotInUse(std::int64_t slot)
{
    // The range is tested before Slot indexes the vector, so callers may pass the -1 of
    // ActiveWindowSlot or a slot number kept from earlier.
    return slot >= 0 && slot < static_cast<std::int64_t>(PictureWindows.size()) && Slot(slot).Counter != -1 &&
           runtime::IsWindow(static_cast<int>(Slot(slot).Window));
}

// Shows the error of a failed picture read `result`: "Could not read the picture from the
// database storage!" when the query failed, else "Could not read image file!".
void ShowPictureReadError(int result)
{
    // Only a failed query gets the database text; other results, PictureNotDecoded among them, get
    // the image file text.
    const char* key = result == PictureQueryFailed ? "PicReadErrorDB" : "PicReadError";
    runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", key),
                              runtime::MessageButtonsOk | runtime::MessageIconError);
}

// Loads the full picture of `item` into a new image. Returns the image, or 0 after reporting why
// it could not be read.
int LoadFullPicture(const PictureItem& item)
{
    PictureSource source;
    // Only a picture of the linked library is read from a file, so the path stays empty for the
    // others.
    const std::string path = item.Library == PictureLibraryLinked ? platform::NativePath(item.FilePath) : "";
    int result = ReadPictureSource(static_cast<int>(item.Library), item.Counter, path, source);
    int image = 0;
    if (result == 1) {
        image = DecodePictureSource(source);
        // The read itself succeeded here, so the result is changed to a failure code before it
        // goes to ShowPictureReadError.
        if (!image)
            result = PictureNotDecoded;
    }
    if (!image)
        ShowPictureReadError(result);
    return image;
}

// The inner size of a picture window whose picture is shown at `picture`: at least the smallest
// picture area, with the caption field below it.
PictureSize PictureWindowInnerSize(PictureSize picture)
{
    // A 100 x 30 picture gives an inner size of 136 x 58: both sides are raised to the minimum,
    // then 18 is added for the caption.
    return {std::max(picture.width, PictureAreaMinimumWidth),
            std::max(picture.height, PictureAreaMinimumHeight) + CaptionHeight};
}

// Puts the caption field of `item` along the bottom of a window of inner size `inner`.
void PlaceCaptionField(const PictureItem& item, PictureSize inner)
{
    // With an inner height of 58 the field starts at 40, directly below the picture area.
    runtime::ResizeControl(static_cast<int>(item.CaptionControl), 0, inner.height - CaptionHeight, inner.width,
                           CaptionHeight);
}

// Shows image `image` on canvas `canvas` at `width` x `height`: the image itself at its own size,
// else a smoothly scaled copy that is freed once drawn.
void DrawPictureOnCanvas(int canvas, int image, int width, int height)
{
    int shown = image;
    if (width != runtime::ImageWidth(image) || height != runtime::ImageHeight(image)) {
        // The scaling is done on a copy because the slot keeps its image at full size; each later
        // zoom then starts from the full picture and loses no detail to earlier ones.
        shown = runtime::CopyImage(image, runtime::FreeNumber);
        if (!shown || !runtime::ResizeImage(shown, width, height, true)) {
            // When the copy cannot be made or scaled, nothing is drawn and a copy already made is
            // freed.
            if (shown)
                runtime::FreeImage(shown);
            return;
        }
    }
    if (runtime::StartDrawing(runtime::CanvasOutput(canvas))) {
        runtime::DrawImage(shown, 0, 0);
        runtime::StopDrawing();
    }
    // The image passed in still belongs to the slot, so just the copy is freed.
    if (shown != image)
        runtime::FreeImage(shown);
}

// The display size of a picture window for a `width` x `height` picture.
PictureSize DisplaySize(int width, int height, int widthMargin)
{
    // With SizePictures off, the size is returned as given and the margin plays no part.
    if (!ConfigSettings.SizePictures)
        return {width, height};
    return FitPictureToDesktop(width, height, runtime::DesktopWidth(), runtime::DesktopHeight(), widthMargin);
}

// Keeps the place of the first window for the next one when slot `slot` is the first.
void RememberFirstWindowPlace(std::int64_t slot)
{
    if (slot != 0)
        return;
    const PictureItem& item = Slot(slot);
    const int window = static_cast<int>(item.Window);
    // The place is worked out from the live window and canvas, so this must run before the window
    // is closed.
    const PicturePlace place = RememberedPictureWindowPlace(
        runtime::WindowX(window), runtime::WindowY(window), runtime::WindowInnerWidth(window),
        runtime::WindowInnerHeight(window), runtime::ControlWidth(static_cast<int>(item.ImageControl)),
        static_cast<int>(item.Width), static_cast<int>(item.Height));
    PictureState.PicWinX = place.x;
    PictureState.PicWinY = place.y;
}

// Closes the window of slot `slot` with its shortcuts, binding and picture, and frees the slot.
void CloseSlot(std::int64_t slot, bool remember)
{
    PictureItem& item = Slot(slot);
    // A free slot is left alone, so closing it twice does not lower PictureWindowCount twice.
    if (item.Counter == -1)
        return;
    const int window = static_cast<int>(item.Window);
    if (runtime::IsWindow(window)) {
        // This comes before CloseWindow, because the place is read from the window.
        if (remember)
            RememberFirstWindowPlace(slot);
        runtime::RemoveAllKeyboardShortcuts(window);
        runtime::UnbindControlEvents(static_cast<int>(item.ImageControl));
        runtime::CloseWindow(window);
    }
    // The image is freed outside the window test, so it is released even when the window is
    // already gone.
    if (item.Image)
        runtime::FreeImage(static_cast<int>(item.Image));
    // The fresh item has Counter -1, which frees the slot. The vector is not shortened, so the
    // numbers of the other slots stay valid.
    item = PictureItem{};
    PictureWindowCount = std::max<std::int64_t>(0, PictureWindowCount - 1);
}

// The slot of the picture window that is the active window, or -1.
std::int64_t ActiveWindowSlot()
{
    // The result is -1 while the main window or another window without a picture slot is active;
    // callers pass it through IsSlotInUse.
    return PictureWindowSlot(runtime::GetActiveWindow());
}

// Zooms the window of slot `slot` one step.
void ZoomSlot(std::int64_t slot, int step)
{
    if (!IsSlotInUse(slot))
        return;
    const PictureItem& item = Slot(slot);
    const int window = static_cast<int>(item.Window);
    const int canvas = static_cast<int>(item.ImageControl);
    // The present zoom is not stored anywhere: it follows from the canvas width against the
    // image's own width.
    const PictureSize size = ZoomPictureSize(runtime::ControlWidth(canvas), runtime::ImageWidth(static_cast<int>(item.Image)),
                                             runtime::ImageHeight(static_cast<int>(item.Image)), step);
    // A width of 0 means there is no new size to apply, so window and canvas stay as they are.
    if (size.width == 0)
        return;
    // The old inner size is read before anything is resized, since the new position depends on the
    // difference.
    const int innerWidth = runtime::WindowInnerWidth(window);
    const int innerHeight = runtime::WindowInnerHeight(window);
    const PictureSize inner = PictureWindowInnerSize(size);
    runtime::ResizeControl(canvas, 0, 0, size.width, size.height);
    DrawPictureOnCanvas(canvas, static_cast<int>(item.Image), size.width, size.height);
    PlaceCaptionField(item, inner);
    // Half the change in size is taken off the position, so the window grows or shrinks about its
    // centre: at x 300, going from 400 to 480 wide gives 300 + (400 - 480) / 2 = 260. Neither
    // coordinate goes below 0.
    const int x = std::max(0, runtime::WindowX(window) + (innerWidth - inner.width) / 2);
    const int y = std::max(0, runtime::WindowY(window) + (innerHeight - inner.height) / 2);
    runtime::ResizeWindow(window, x, y, inner.width, inner.height);
}

// The slot a new window takes: 0 when none is open, else the lowest free one or a new one.
std::int64_t FreeSlot()
{
    // The slot is not reserved here; it counts as taken once the caller sets its Counter. With
    // slots 0 and 2 taken, the result is 1.
    if (PictureWindowCount == 0) {
        if (PictureWindows.empty())
            PictureWindows.resize(1);
        return 0;
    }
    for (size_t i = 0; i < PictureWindows.size(); ++i)
        if (PictureWindows[i].Counter == -1)
            return static_cast<std::int64_t>(i);
    // Growing the vector can move its items, so a reference to a slot must be taken after this
    // call, as OpenPictureWindow does.
    PictureWindows.emplace_back();
    return static_cast<std::int64_t>(PictureWindows.size() - 1);
}

// The place the window of slot `slot` with a `width` x `height` canvas opens at.
PicturePlace OpeningPlace(std::int64_t slot, int width, int height)
{
    // Slot 0 starts from the remembered place, which is the centring value until a place has been
    // kept.
    PicturePlace wanted{static_cast<int>(PictureState.PicWinX), static_cast<int>(PictureState.PicWinY)};
    if (slot > 0) {
        if (IsSlotInUse(slot - 1)) {
            const int before = static_cast<int>(Slot(slot - 1).Window);
            // A later window opens 25 pixels right of and below the one in the slot before it:
            // after a window at 100, 80 the wanted place is 125, 105.
            wanted = {runtime::WindowX(before) + CascadeStep, runtime::WindowY(before) + CascadeStep};
        } else {
            // Without a window in the slot before there is nothing to step from, so the centring
            // value is passed for x.
            wanted = {static_cast<int>(PictureWindowCentred), 0};
        }
    }
    return PlacePictureWindow(wanted, width, height, runtime::DesktopWidth(), runtime::DesktopHeight());
}

// Opens the window of slot `slot` for its item at `place` with a `width` x `height` canvas.
// Returns 1, or 0 when the window could not be made.
int OpenSlotWindow(std::int64_t slot, PicturePlace place, int width, int height)
{
    // The item must already hold its image, plant name and caption; this adds the numbers of the
    // window and its two controls.
    PictureItem& item = Slot(slot);
    const PictureSize inner = PictureWindowInnerSize({width, height});
    const int window = runtime::OpenWindow(runtime::FreeNumber, place.x, place.y, inner.width, inner.height,
                                           item.PlantName, runtime::WindowSystemMenu | runtime::WindowMinimizeBox,
                                           WindowMain);
    // Nothing has been stored in the item yet; the caller frees the image and the slot.
    if (!window)
        return 0;
    item.Window = window;
    runtime::UseWindowControls(window);
    item.CaptionControl = runtime::CreateTextField(runtime::FreeNumber, 0, inner.height - CaptionHeight, inner.width,
                                                   CaptionHeight, item.Caption,
                                                   runtime::FieldReadOnly);
    item.ImageControl = runtime::CreateCanvas(runtime::FreeNumber, 0, 0, width, height, runtime::CanvasKeyboard);
    runtime::CloseControlList();
    DrawPictureOnCanvas(static_cast<int>(item.ImageControl), static_cast<int>(item.Image), width, height);
    // The canvas starts with the keyboard rather than the read-only caption field.
    runtime::SetControlFocus(static_cast<int>(item.ImageControl));
    for (const PictureShortcut& shortcut : kPictureShortcuts)
        runtime::AddKeyboardShortcut(window, shortcut.key, shortcut.menu);
    runtime::BindControlEvents(static_cast<int>(item.ImageControl), HandlePictureWindowEvent);
    return 1;
}

// The picture of the first window replaced by the first thumbnail's, at the window's zoom.
void ReuseFirstWindow()
{
    // Slot 0 must be in use and at least one thumbnail must exist; ReloadFirstPictureWindow checks
    // both.
    PictureItem& item = Slot(0);
    const PictureItem& thumb = Thumbnails[0];
    const int window = static_cast<int>(item.Window);
    const int canvas = static_cast<int>(item.ImageControl);
    const int oldWidth = runtime::ImageWidth(static_cast<int>(item.Image));
    // The zoom is taken from the old picture before it is replaced. An 800 wide picture shown at
    // 400 gives 0.5, so a new picture of 1000 x 600 is wanted at 500 x 300, before DisplaySize
    // fits it.
    const float scale = oldWidth > 0 ? static_cast<float>(runtime::ControlWidth(canvas)) / static_cast<float>(oldWidth)
                                     : 1.0f;
    int image = LoadFullPicture(thumb);
    // The user has been told of the failure by now. Unlike OpenPictureWindow, this goes on with a
    // blank picture, so the window does not keep showing the previous picture under the new name.
    if (!image) {
        // The limit is applied to the 64-bit value before the cast, and a stored size of 0 or less
        // falls back to the blank size.
        const int w = thumb.Width > 0 ? static_cast<int>(std::min<std::int64_t>(thumb.Width, MaxZoomedSide)) : BlankPictureWidth;
        const int h = thumb.Height > 0 ? static_cast<int>(std::min<std::int64_t>(thumb.Height, MaxZoomedSide)) : BlankPictureHeight;
        image = runtime::CreateImage(runtime::FreeNumber, w, h, 24, BlankColour);
    }
    if (item.Image)
        runtime::FreeImage(static_cast<int>(item.Image));
    item.Image = image;
    // The fields are copied one by one because Window, ImageControl and CaptionControl must keep
    // the numbers of the open window; assigning the whole thumbnail would overwrite them.
    item.Library = thumb.Library;
    item.Counter = thumb.Counter;
    item.FileSize = thumb.FileSize;
    item.PlantName = thumb.PlantName;
    item.Caption = thumb.Caption;
    item.FilePath = thumb.FilePath;
    // The size comes from the image actually held, not from the size noted in the thumbnail.
    item.Width = runtime::ImageWidth(image);
    item.Height = runtime::ImageHeight(image);
    PictureSize size{static_cast<int>(std::lround(item.Width * static_cast<double>(scale))),
                     static_cast<int>(std::lround(item.Height * static_cast<double>(scale)))};
    size = DisplaySize(size.width, size.height, ReloadWidthMargin);
    PicturePlace wanted{runtime::WindowX(window), runtime::WindowY(window)};
    // While no place is remembered, at the start or after a cascade, the centring value is asked
    // for again; otherwise the window's present place is the wanted one.
    if (PictureState.PicWinX == PictureWindowCentred)
        wanted.x = static_cast<int>(PictureWindowCentred);
    const PicturePlace place =
        PlacePictureWindow(wanted, size.width, size.height, runtime::DesktopWidth(), runtime::DesktopHeight());
    runtime::SetWindowTitle(window, item.PlantName);
    const PictureSize inner = PictureWindowInnerSize(size);
    runtime::ResizeWindow(window, place.x, place.y, inner.width, inner.height);
    runtime::ResizeControl(canvas, 0, 0, size.width, size.height);
    DrawPictureOnCanvas(canvas, image, size.width, size.height);
    PlaceCaptionField(item, inner);
    runtime::SetControlText(static_cast<int>(item.CaptionControl), item.Caption);
    // The window may have been hidden for a plant without pictures, so it is shown again once its
    // contents are in place.
    runtime::HideWindow(window, 0);
}

}  // namespace

int PictureWindowSlot(int window)
{
    if (window < 0)
        return -1;
    // A free slot has Window 0, so Counter is tested too; otherwise window number 0 would match
    // it.
    for (size_t i = 0; i < PictureWindows.size(); ++i)
        if (PictureWindows[i].Counter != -1 && PictureWindows[i].Window == window)
            return static_cast<int>(i);
    return -1;
}

void OpenPictureWindow(int thumbnail)
{
    // With no thumbnails LastThumbnail is -1, so each index is turned away here.
    if (thumbnail < 0 || thumbnail > PictureState.LastThumbnail)
        return;
    const PictureItem& thumb = Thumbnails[static_cast<size_t>(thumbnail)];
    if (PictureWindowCount > 0) {
        for (size_t i = 0; i < PictureWindows.size(); ++i) {
            const PictureItem& open = PictureWindows[i];
            // Counter is a number within one library, so the library must match as well before two
            // items are the same picture.
            if (open.Counter != -1 && open.Library == thumb.Library && open.Counter == thumb.Counter) {
                const int window = static_cast<int>(open.Window);
                // The window found may be hidden or minimized, so it is shown and restored before
                // it is activated.
                runtime::HideWindow(window, 0);
                if (runtime::GetWindowState(window) == runtime::WindowStateMinimized)
                    runtime::SetWindowState(window, runtime::WindowStateNormal);
                runtime::ActivateWindow(window);
                return;
            }
        }
    }
    // The picture is loaded before a slot is taken, so a failed read leaves slots and count
    // untouched.
    const int image = LoadFullPicture(thumb);
    if (!image)
        return;
    const std::int64_t slot = FreeSlot();
    PictureItem& item = Slot(slot);
    item = PictureItem{};
    item.Library = thumb.Library;
    // Setting Counter marks the slot as taken.
    item.Counter = thumb.Counter;
    item.FileSize = thumb.FileSize;
    item.PlantName = thumb.PlantName;
    item.Caption = thumb.Caption;
    item.FilePath = thumb.FilePath;
    item.Image = image;
    item.Width = runtime::ImageWidth(image);
    item.Height = runtime::ImageHeight(image);
    ++PictureWindowCount;
    const PictureSize size = DisplaySize(static_cast<int>(item.Width), static_cast<int>(item.Height), OpenWidthMargin);
    const PicturePlace place = OpeningPlace(slot, size.width, size.height);
    if (!OpenSlotWindow(slot, place, size.width, size.height)) {
        runtime::MessageRequester(LookupText("Msg", "Error"), "Failed to correctly open picture window",
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        // The opening is undone in full: image freed, slot free again and count lowered, leaving
        // no slot without a window behind.
        runtime::FreeImage(image);
        item = PictureItem{};
        --PictureWindowCount;
    }
}

void ReloadFirstPictureWindow()
{
    // The windows after the first are closed without remembering a place; the first keeps its
    // window, place and zoom for the next plant.
    for (size_t i = 1; i < PictureWindows.size(); ++i)
        CloseSlot(static_cast<std::int64_t>(i), false);
    if (PictureState.LastThumbnail >= 0) {
        if (!IsSlotInUse(0))
            OpenPictureWindow(0);
        else
            ReuseFirstWindow();
        // Opening or changing the picture window must not leave it active, so activation goes back
        // to the main window.
        runtime::ActivateWindow(WindowMain);
    } else if (IsSlotInUse(0)) {
        // The window is hidden, not closed: its slot stays in use, and ReuseFirstWindow can show
        // it again with the same zoom when a plant with pictures follows.
        runtime::HideWindow(static_cast<int>(Slot(0).Window), 1);
    }
}

void ClosePictureWindow()
{
    // The slot must have been stored beforehand, as the event routines do. After closing it still
    // names the freed slot, so a repeated call does nothing until that slot is used again.
    const std::int64_t slot = PictureState.ActivePictureWindow;
    if (IsSlotInUse(slot))
        CloseSlot(slot, true);
}

void CloseAllPictureWindows()
{
    // Each slot is asked to remember its place, but RememberFirstWindowPlace keeps that of slot 0
    // alone.
    if (PictureWindowCount > 0)
        for (size_t i = 0; i < PictureWindows.size(); ++i)
            CloseSlot(static_cast<std::int64_t>(i), true);
    PictureWindowCount = 0;
}

void ZoomPictureWindow(int step)
{
    ZoomSlot(ActiveWindowSlot(), step);
}

void NudgePictureWindow(int direction)
{
    const std::int64_t slot = ActiveWindowSlot();
    if (!IsSlotInUse(slot))
        return;
    const int window = static_cast<int>(Slot(slot).Window);
    // The direction multiplies the step, so -1 moves the window 10 pixels left and 1 moves it 10
    // right; height on the desktop and inner size are passed back unchanged.
    runtime::ResizeWindow(window, runtime::WindowX(window) + NudgeStep * direction, runtime::WindowY(window),
                          runtime::WindowInnerWidth(window), runtime::WindowInnerHeight(window));
}

void CopyPictureToClipboard()
{
    const std::int64_t slot = ActiveWindowSlot();
    // The slot's own image is copied, so the clipboard gets the full size whatever the zoom.
    if (IsSlotInUse(slot))
        runtime::SetClipboardImage(static_cast<int>(Slot(slot).Image));
}

void ShowPlantOfPictureWindow()
{
    // Going to another plant is refused while the edit lock is held, before any slot is looked at.
    if (IsEditLockHeld()) {
        runtime::MessageRequester(LookupText("Msg", "FindRecord"), LookupText("Msg", "FindLock"),
                                  runtime::MessageButtonsOk | runtime::MessageIconWarning);
        return;
    }
    const std::int64_t slot = PictureState.ActivePictureWindow;
    // The plant name is all that is needed, so a taken slot is enough and the window itself is not
    // tested.
    if (slot < 0 || slot >= static_cast<std::int64_t>(PictureWindows.size()) || Slot(slot).Counter == -1)
        return;
    ShowPlantFromAllRecords(Slot(slot).PlantName);
}

int ShowPlantFromAllRecords(const std::string& name)
{
    // The value stays -1 both when the query fails and when no plant has the name, so both end in
    // a result of 0.
    std::int64_t rowid = -1;
    // The name is read here and not again, so a caller may pass a slot's own text even if that
    // slot changes while the record is shown.
    BindDatabaseText(DbMain, 0, name);
    if (RunDatabaseQuery(DbMain, "SELECT rowid FROM Plant_Master WHERE Name=?")) {
        if (NextDatabaseRow(DbMain))
            rowid = DatabaseColumnQuad(DbMain, 0);
        FinishDatabaseQuery(DbMain);
    }
    if (rowid <= 0)
        return 0;
    const std::int64_t index = FindRecordInSet(RecordSetAll, rowid);
    // The plant exists but is not in the set of all records: the result is still 1, though the
    // view stays as it was.
    if (index < 0)
        return 1;
    // The position and the current set are stored before ShowPlantRecord is called with
    // StepCurrent.
    RecordSetPositions[RecordSetAll] = index;
    PlantViewState.CurrentRecordSet = RecordSetAll;
    for (int toggle : {ControlPageSetAll, ControlDataSetAll})
        runtime::SetControlState(toggle, 1);
    // The toggles are set one by one: the two for all records on, the four for the other sets off,
    // so the page and data groups agree.
    for (int toggle : {ControlPageSetSelected, ControlPageSetListed, ControlDataSetSelected, ControlDataSetListed})
        runtime::SetControlState(toggle, 0);
    ShowPlantRecord(RecordSetAll, StepCurrent);
    PushPlantHistory();
    return 1;
}

void HandlePictureWindowEvent()
{
    const int control = runtime::EventControl();
    std::int64_t slot = -1;
    // All windows share this handler, so the canvas number is what tells them apart.
    for (size_t i = 0; i < PictureWindows.size(); ++i)
        if (PictureWindows[i].Counter != -1 && PictureWindows[i].ImageControl == control)
            slot = static_cast<std::int64_t>(i);
    if (slot < 0)
        return;
    // This is stored before the event is handled, because ClosePictureWindow and the commands of
    // the pop-up menu work on the active slot.
    PictureState.ActivePictureWindow = slot;
    switch (runtime::EventType()) {
    case runtime::EventTypeRightClick:
        runtime::ShowPopupMenu(MenuPictureWindowPopup, static_cast<int>(Slot(slot).Window));
        break;
    case runtime::EventTypeLeftDoubleClick:
        ClosePictureWindow();
        break;
    case runtime::EventTypeMouseWheel:
        // Only the sign of the wheel movement counts: one event is one zoom step, however far the
        // wheel turned.
        ZoomSlot(slot, runtime::EventWheelDelta() > 0 ? 1 : -1);
        break;
    case runtime::EventTypeMiddleButtonUp:
        ZoomSlot(slot, 0);
        break;
    default:
        break;
    }
}

void ClosePictureWindowOfEvent(int window)
{
    const int slot = PictureWindowSlot(window);
    if (slot < 0)
        return;
    // The window number is turned into a slot and stored, so closing takes the same route as a
    // double click on the canvas.
    PictureState.ActivePictureWindow = slot;
    ClosePictureWindow();
}

void CascadePictureWindows()
{
    // There is one entry for each slot, free ones included, so an entry's index equals its slot
    // number.
    std::vector<CascadeWindow> windows;
    for (size_t i = 0; i < PictureWindows.size(); ++i) {
        CascadeWindow w;
        w.slot = static_cast<int>(i);
        w.open = IsSlotInUse(static_cast<std::int64_t>(i));
        if (w.open) {
            const int window = static_cast<int>(PictureWindows[i].Window);
            w.width = runtime::WindowInnerWidth(window);
            w.height = runtime::WindowInnerHeight(window);
        }
        windows.push_back(w);
    }
    const std::vector<WindowPlace> places =
        CascadeWindowPlaces(runtime::DesktopWidth(), runtime::DesktopHeight(), windows);
    size_t next = 0;
    for (const CascadeWindow& w : windows) {
        // Places are handed out in order to the open windows alone, so next does not advance for a
        // free slot: with slots 0 and 2 open, slot 2 gets places[1]. The size test stops reading
        // past the places returned.
        if (!w.open || next >= places.size())
            continue;
        const int window = static_cast<int>(PictureWindows[static_cast<size_t>(w.slot)].Window);
        // The inner size measured above is passed back, so a cascade moves the windows without
        // changing their zoom.
        runtime::ResizeWindow(window, places[next].x, places[next].y, w.width, w.height);
        ++next;
    }
    // The remembered place is dropped, so the first window is centred next time unless closing
    // slot 0 stores a new place before that.
    PictureState.PicWinX = PictureWindowCentred;
    PictureState.PicWinY = PictureWindowCentred;
}
