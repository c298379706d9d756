// Window 16 and its two read-only editors of picture details.
#include "pictures/picture_details_window.h"

#include "database/database_connections.h"
#include "database/sql_helpers.h"
#include "frame/control_helpers.h"
#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "pictures/picture_geometry.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_state.h"
#include "pictures/pictures_numbers.h"
#include "runtime/controls.h"
#include "runtime/requesters.h"
#include "runtime/windows.h"

#include <string>

namespace {

// The library of the picture the details window shows.
std::int64_t ShownDetailsLibrary = 0;

// The controls of ShowPictureDetails are placed by hand for this size: both editors start at 5 and
// are 590 wide, leaving 5 on each side, and the button ends at 279 + 26 = 305, 8 above the bottom
// edge.
constexpr int DetailsWidth = 600;
constexpr int DetailsHeight = 313;
// With the mouse at (900, 500), a request from a picture window asks for the position (500, 360),
// and one from a thumbnail, which moves only upward, for (900, 215).
constexpr int FromWindowLeft = 400;
constexpr int FromWindowUp = 140;
constexpr int FromThumbnailUp = 285;
// Release values from this one upward are shown as the words "User modified", lower ones as plain
// numbers.
constexpr int UserModifiedRelease = 9999;

// What the window shows besides what the database adds.
struct DetailsValues {
    std::int64_t library = 0;
    std::int64_t counter = 0;
    std::string plantName;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t fileSize = 0;
    std::string originalFile;
    std::string caption;
    // The wanted position, which may lie outside the desktop until PlaceDetailsWindow has adjusted
    // it.
    PicturePlace place;
};

// The values of `item` at the mouse position moved by (`dx`, `dy`).
DetailsValues ValuesOfItem(const PictureItem& item, int dx, int dy)
{
    DetailsValues v;
    v.library = item.Library;
    v.counter = item.Counter;
    v.plantName = item.PlantName;
    v.width = item.Width;
    v.height = item.Height;
    v.fileSize = item.FileSize;
    v.originalFile = item.FilePath;
    v.caption = item.Caption;
    v.place = {runtime::DesktopMouseX() + dx, runtime::DesktopMouseY() + dy};
    return v;
}

// Gathers the values of `source`. Returns 1, or 0 when it names no picture.
int GatherValues(int source, DetailsValues& v)
{
    if (source == DetailsFromPictureWindow) {
        const std::int64_t slot = PictureState.ActivePictureWindow;
        // The range is tested before the slot is read, so the order of the conditions matters. A
        // Counter of -1 marks a slot that holds no picture.
        if (slot < 0 || slot >= static_cast<std::int64_t>(PictureWindows.size()) ||
            PictureWindows[static_cast<size_t>(slot)].Counter == -1)
            return 0;
        v = ValuesOfItem(PictureWindows[static_cast<size_t>(slot)], -FromWindowLeft, -FromWindowUp);
        return 1;
    }
    if (source == DetailsFromThumbnail) {
        const std::int64_t index = PictureState.ClickedThumbnail;
        // LastThumbnail is the last valid index, not a count, so an index equal to it is accepted.
        // A LastThumbnail of -1 rejects every index.
        if (index < 0 || index > PictureState.LastThumbnail)
            return 0;
        v = ValuesOfItem(Thumbnails[static_cast<size_t>(index)], 0, -FromThumbnailUp);
        return 1;
    }
    // This source refreshes a window that is already open: the counter and the position come from
    // window 16 itself, the rest from the maintenance form and its controls.
    if (source == DetailsFromMaintenance) {
        v.library = PictureForm.PictureLibrary;
        // ShowPictureDetails stored this number at its end, so it must be read before the window
        // is opened anew.
        v.counter = runtime::GetWindowData(WindowPictureDetails);
        v.plantName = runtime::GetControlText(ControlPicMaintName);
        v.width = PictureForm.PictureWidth;
        v.height = PictureForm.PictureHeight;
        v.fileSize = PictureForm.PictureFileSize;
        v.originalFile = runtime::GetControlText(ControlPicMaintFilename);
        v.caption = runtime::GetControlText(ControlPicMaintCaption);
        // Taking the present position keeps the window where the user has moved it.
        v.place = {runtime::WindowX(WindowPictureDetails), runtime::WindowY(WindowPictureDetails)};
        return 1;
    }
    return 0;
}

// One line of an editor: label, " :\t" and value.
std::string DetailLine(const std::string& label, const std::string& value)
{
    return label + " :\t" + value;
}

// The library's name after its number.
std::string LibraryName(std::int64_t library)
{
    // Any number other than 1 and 2 is named as a link library. Library 2 gives "2 - " and the
    // table's text for "Secondary".
    const char* key = library == 1 ? "Primary" : library == 2 ? "Secondary" : "Link";
    return std::to_string(library) + " - " + LookupText("Pic", key);
}

}  // namespace

void ShowPictureDetails(int source)
{
    DetailsValues v;
    // The library is known only after GatherValues has succeeded, so the availability test must
    // come second.
    if (!GatherValues(source, v) || !IsPictureLibraryAvailable(static_cast<int>(v.library)))
        return;
    const PicturePlace place = PlaceDetailsWindow(v.place, runtime::DesktopWidth(), runtime::DesktopHeight());
    // The counter fills the "?" of the query and has to be bound before the query runs. The table
    // name cannot be bound in SQL and is joined into the text instead.
    BindDatabaseInteger(DbMain, 0, v.counter);
    // The query runs before the window opens, so a failed read leaves no empty window. When is an
    // SQL keyword and needs its brackets. Columns count from 0, which makes Photo column 1.
    if (!RunDatabaseQuery(DbMain, "SELECT path,Photo,PicNote,Upd,[When] FROM " +
                                      PictureTableName(static_cast<int>(v.library)) + " WHERE Counter=?")) {
        runtime::MessageRequester(LookupText("Msg", "Error"), LookupText("Msg", "PicReadErrorDB"),
                                  runtime::MessageButtonsOk | runtime::MessageIconError);
        return;
    }
    if (!runtime::OpenWindow(WindowPictureDetails, place.x, place.y, DetailsWidth, DetailsHeight,
                             LookupText("Pic", "Picture Details"), runtime::WindowSystemMenu, WindowMain)) {
        // The query is already running here, so this early return has to finish it too.
        FinishDatabaseQuery(DbMain);
        return;
    }
    NextDatabaseRow(DbMain);
    // The row's values are copied into locals while the query is still open, because the texts
    // below are built after it has been finished.
    const std::string photo = DatabaseColumnText(DbMain, 1);
    const std::string note = DatabaseColumnText(DbMain, 2);
    const std::int64_t release = DatabaseColumnQuad(DbMain, 3);
    const std::string when = DatabaseColumnText(DbMain, 4);
    FinishDatabaseQuery(DbMain);

    const std::string record = DetailLine(LookupText("Pic", "Plant name"), v.plantName) + "\r\n" +
                               DetailLine(LookupText("Pic", "Image caption"), v.caption) + "\r\n" +
                               DetailLine(LookupText("Pic", "Photo by"), photo) + "\r\n" +
                               DetailLine(LookupText("Pic", "Image note"), note);
    // Release 12 is shown as "12", while 9999 fails the comparison and becomes the translated
    // "User modified".
    const std::string releaseText =
        release < UserModifiedRelease ? std::to_string(release) : LookupText("Pic", "User modified");
    const std::string pixels = " " + LookupText("Pic", "pixels");
    const std::string file =
        DetailLine(LookupText("Pic", "PictureLibrary"), LibraryName(v.library)) + "\r\n" +
        DetailLine(LookupText("Pic", "Record ID"), std::to_string(v.counter)) + "\r\n" +
        DetailLine(LookupText("Pic", "Width"), std::to_string(v.width) + pixels) + "\r\n" +
        DetailLine(LookupText("Pic", "Height"), std::to_string(v.height) + pixels) + "\r\n" +
        DetailLine(LookupText("Pic", "File size"), std::to_string(v.fileSize) + " " + LookupText("Pic", "bytes")) +
        "\r\n" + DetailLine(LookupText("Pic", "Record date"), FormatDbDateTime(when)) + "\r\n" +
        DetailLine(UppercaseFirstChar(LookupText("Pic", "Release number")), releaseText) + "\r\n" +
        DetailLine(LookupText("Pic", "Original file"), v.originalFile);

    runtime::UseWindowControls(WindowPictureDetails);
    runtime::CreateEditor(ControlPicDetailsRecord, 5, 5, 590, 120, runtime::FieldReadOnly | runtime::FieldMultiLine);
    runtime::CreateEditor(ControlPicDetailsFile, 5, 130, 590, 140, runtime::FieldReadOnly | runtime::FieldMultiLine);
    runtime::CreateButton(ControlPicDetailsClose, 495, 279, 100, 26, LookupText("Btn", "Close"), runtime::ButtonDefault);
    runtime::CloseControlList();
    for (int editor : {ControlPicDetailsRecord, ControlPicDetailsFile}) {
        // Each line has a tab between label and value, so one tab stop lines up the values of both
        // editors in a column.
        SetEditorTabStops(editor, "25");
        runtime::SetControlColour(editor, runtime::ColourBack, static_cast<int>(ConfigSettings.DataBackColour));
    }
    runtime::SetControlText(ControlPicDetailsRecord, record);
    runtime::SetControlText(ControlPicDetailsFile, file);
    runtime::SetControlFocus(ControlPicDetailsClose);
    // The counter kept here is what a later request from the maintenance view reads back to find
    // the same picture.
    runtime::SetWindowData(WindowPictureDetails, v.counter);
    // Set only once the window is open, so a request that returns early leaves the former library
    // in place, matching the window's data.
    ShownDetailsLibrary = v.library;
}

std::int64_t PictureDetailsLibrary()
{
    // ShownDetailsLibrary keeps its value after the window has closed, so the window test decides
    // whether it still counts.
    return runtime::IsWindow(WindowPictureDetails) ? ShownDetailsLibrary : 0;
}

void ClosePictureDetails()
{
    runtime::CloseWindow(WindowPictureDetails);
}
