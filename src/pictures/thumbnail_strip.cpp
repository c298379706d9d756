// The thumbnails of the plant shown, loaded from the three libraries into the strip.
#include "pictures/thumbnail_strip.h"

#include "database/database_connections.h"
#include "database/prepared_statements.h"
#include "database/scoped_statement.h"
#include "frame/control_helpers.h"
#include "frame/frame_numbers.h"
#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "frame/preferences_file.h"
#include "frame/window_numbers.h"
#include "lists/list_panel.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/popup_menus.h"
#include "pictures/picture_geometry.h"
#include "pictures/picture_libraries.h"
#include "pictures/picture_state.h"
#include "pictures/picture_windows.h"
#include "platform/file_paths.h"
#include "plants/plants_numbers.h"
#include "runtime/background_images.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/requesters.h"
#include "runtime/tooltips.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Columns of a picture table row read by position.
constexpr int ColumnCounter = 0;
constexpr int ColumnName = 1;
constexpr int ColumnWidth = 2;
constexpr int ColumnHeight = 3;
constexpr int ColumnFileSize = 4;
constexpr int ColumnPath = 5;
constexpr int ColumnCaption = 6;

constexpr int CellWidthExtra = 10;   // cell width = box + 10
constexpr int CellHeightExtra = 20;  // cell height = box + 20
constexpr int ScrollBarRoom = 30;    // a one-column strip with its scroll bar
constexpr int StripSideRoom = 20;    // the strip's inner width outside small-screen mode
constexpr int CaptionX = 4;
constexpr int CaptionGap = 5;
constexpr int CaptionHeight = 14;
constexpr int CaptionExtraWidth = 4;
constexpr int BandSmall = 96;
constexpr int BandLarge = 166;
constexpr int BandReferences = 164;

// The look-up of a plant's rows in each library, kept on DbMain from one plant shown to the next;
// the database layer finalizes them when DbMain closes (for a switch of files or a compaction),
// and the next plant shown prepares them again.
ScopedStatement LibraryRowQueries[PictureLibraryLinked + 1];

// The rows of one library for the plant named `name`, appended to Thumbnails. Nothing is appended
// when the library's table cannot be read.
void QueryLibraryRows(int library, const std::string& name)
{
    const int query = KeepStatement(LibraryRowQueries[library], DbMain,
                                    "SELECT * FROM " + PictureTableName(library) + " WHERE Name=?");
    if (query < 0 || !BindStatementText(query, 0, name))
        return;
    const std::int64_t before = PictureState.LastThumbnail;
    int step = 0;
    while ((step = StepStatement(query)) == 1) {
        PictureItem item;
        item.Library = library;
        item.Counter = StatementColumnInteger(query, ColumnCounter);
        item.PlantName = StatementColumnText(query, ColumnName);
        item.Caption = StatementColumnText(query, ColumnCaption);
        item.FilePath = StatementColumnText(query, ColumnPath);
        item.FileSize = StatementColumnInteger(query, ColumnFileSize);
        item.Width = StatementColumnInteger(query, ColumnWidth);
        item.Height = StatementColumnInteger(query, ColumnHeight);
        const size_t index = static_cast<size_t>(PictureState.LastThumbnail + 1);
        if (Thumbnails.size() <= index)
            Thumbnails.resize(index + 1);
        Thumbnails[index] = item;
        PictureState.LastThumbnail = static_cast<std::int64_t>(index);
    }
    if (step < 0)  // a read broken off part-way appends nothing
        PictureState.LastThumbnail = before;
    ResetStatement(query);
}

// The thumbnails' decodes on the runtime's worker threads.
constexpr int ThumbnailDecodeGroup = 1;

// The strip fill under way: each ClearThumbnails begins a new generation, and a decode that
// arrives for another generation is thrown away. `pending` counts the decodes of this
// generation not yet arrived, `failed` the pictures of this fill that did not load, `fitOnArrival`
// the thumbnails whose size is known only from their decoded picture.
struct ThumbnailFillRecord {
    std::int64_t generation = 0;
    int box = LargeThumbnailBox;
    int pending = 0;
    int failed = 0;
    bool starting = false;  // ReloadPlantThumbnails is still asking for the decodes
    std::vector<char> fitOnArrival;
};

ThumbnailFillRecord ThumbnailFill;

// The data value of a decode: the fill's generation in the high half, the thumbnail's index in the low.
std::int64_t ThumbnailDecodeData(int index)
{
    return (ThumbnailFill.generation << 32) | static_cast<std::uint32_t>(index);
}

void ThumbnailDecoded(std::int64_t data, int image);

// Reads the picture of `item` (thumbnail `index`) on this thread, its bytes from the database or
// its linked file's header, takes its trusted size and asks a worker to decode and resize it;
// ThumbnailDecoded shows it when it arrives. Returns 1 when the decode was asked for, 0 when the
// picture could not be read.
int StartThumbnailImage(PictureItem& item, int index, int box)
{
    std::string path;
    if (item.Library == PictureLibraryLinked) {
        path = LinkedPicturePath(item.FilePath);
        if (ConfigSettings.Portable && path != platform::NativePath(item.FilePath))
            item.FilePath = path;
    }
    PictureSource source;
    if (ReadPictureSource(static_cast<int>(item.Library), item.Counter, path, source) != 1)
        return 0;
    if (item.Library != PictureLibraryLinked) {
        item.FileSize = static_cast<std::int64_t>(source.bytes.size());
        if (source.bytes.empty())
            return 0;
    }
    const PictureSize trusted = TrustedPictureSize(item.Width, item.Height, source.ownWidth, source.ownHeight);
    const PictureSize thumb = ThumbnailSize(trusted.width, trusted.height, box);
    if (trusted.width > 0) {
        item.Width = trusted.width;
        item.Height = trusted.height;
    }
    if (ThumbnailFill.fitOnArrival.size() <= static_cast<size_t>(index))
        ThumbnailFill.fitOnArrival.resize(static_cast<size_t>(index) + 1, 0);
    ThumbnailFill.fitOnArrival[static_cast<size_t>(index)] = trusted.width > 0 ? 0 : 1;
    runtime::BackgroundDecode decode;
    decode.bytes = std::move(source.bytes);
    decode.path = source.path;
    decode.wantWidth = thumb.width;
    decode.wantHeight = thumb.height;
    decode.fitWidth = thumb.width;
    decode.fitHeight = thumb.height;
    runtime::DecodeImageInBackground(ThumbnailDecodeGroup, std::move(decode), ThumbnailDecoded, ThumbnailDecodeData(index));
    ++ThumbnailFill.pending;
    return 1;
}

// Keeps a small-screen strip one column wide, with room for its scroll bar while the cells are
// higher than the strip.
void FitSmallScreenStrip(int index, int box)
{
    if (!ConfigSettings.SmallScreen)
        return;
    const int cell = box + CellWidthExtra;
    const int content = (index + 1) * (box + CellHeightExtra);
    const int width = runtime::ControlWidth(ControlThumbnailStrip);
    const int height = runtime::ControlHeight(ControlThumbnailStrip);
    if (width == cell && height < content) {
        runtime::ResizeControl(ControlThumbnailStrip, runtime::Unchanged, runtime::Unchanged, box + ScrollBarRoom,
                               runtime::Unchanged);
        LayoutListPanel();
    } else if (width != cell && height > content) {
        runtime::ResizeControl(ControlThumbnailStrip, runtime::Unchanged, runtime::Unchanged, cell, runtime::Unchanged);
        LayoutListPanel();
    }
    runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerWidth, cell);
}

// Makes the cell of thumbnail `index` in the strip with its caption; its picture or, when it did
// not load, the load message follows (ShowThumbnailPicture, ShowThumbnailFailure).
void PlaceThumbnailCell(int index, int box)
{
    PictureItem& item = Thumbnails[static_cast<size_t>(index)];
    const int cellWidth = box + CellWidthExtra;
    const int cellHeight = box + CellHeightExtra;
    const int innerWidth = runtime::GetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerWidth);
    int row = static_cast<int>(PictureState.ThumbnailRow);
    int x = ThumbnailCellX(index, row, innerWidth, cellWidth);
    if (innerWidth < x + cellWidth) {
        PictureState.ThumbnailRow = ++row;
        runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight, cellHeight * (row + 1));
        x = 0;
    }
    runtime::OpenControlList(ControlThumbnailStrip);
    item.CellControl = runtime::CreateContainer(runtime::FreeNumber, x, cellHeight * row, cellWidth, cellHeight,
                                                runtime::ContainerThinEdge);
    item.CaptionControl = runtime::CreateText(runtime::FreeNumber, CaptionX, box + CaptionGap, box + CaptionExtraWidth,
                                              CaptionHeight, item.Caption, runtime::TextOneLine);
    runtime::SetControlFont(static_cast<int>(item.CaptionControl), FontArial7);
    runtime::CloseControlList();
    runtime::CloseControlList();
}

// Shows the picture of thumbnail `index` (its image already made) centred in its cell, with its
// click binding and its tooltip. The creation list is left as it was.
void ShowThumbnailPicture(int index, int box)
{
    PictureItem& item = Thumbnails[static_cast<size_t>(index)];
    const int cellWidth = box + CellWidthExtra;
    const int w = runtime::ImageWidth(static_cast<int>(item.Image));
    const int h = runtime::ImageHeight(static_cast<int>(item.Image));
    const runtime::ControlList saved = runtime::GetControlList();
    runtime::OpenControlList(static_cast<int>(item.CellControl));
    item.ImageControl = runtime::CreateImageControl(runtime::FreeNumber, (cellWidth - w - 2) / 2, (cellWidth - h - 2) / 2,
                                                    w, h, static_cast<int>(item.Image));
    runtime::SetControlList(saved);
    runtime::BindControlEvents(static_cast<int>(item.ImageControl), HandleThumbnailEvent);
    item.TipWindow = CreateControlToolTip(static_cast<int>(item.ImageControl), ThumbnailTipText(item), 0);
}

// Shows the load message in the cell of thumbnail `index`, whose picture did not load, and notes
// it on standard error. The creation list is left as it was.
void ShowThumbnailFailure(int index, int box)
{
    const PictureItem& item = Thumbnails[static_cast<size_t>(index)];
    std::fprintf(stderr, "Florivane2: picture %lld of library %lld for \"%s\" did not load\n",
                 static_cast<long long>(item.Counter), static_cast<long long>(item.Library), item.PlantName.c_str());
    ++ThumbnailFill.failed;
    const runtime::ControlList saved = runtime::GetControlList();
    runtime::OpenControlList(static_cast<int>(item.CellControl));
    const int text = runtime::CreateText(runtime::FreeNumber, CaptionX, CaptionX, box, box, LookupText("Msg", "PicLoadError"),
                                         runtime::TextCenter);
    runtime::SetControlFont(text, FontArial7);
    runtime::SetControlList(saved);
}

// Once every picture of the fill has arrived: when pictures did not load, says so once for them
// all ("There is a picture record for this plant, but the image failed to load.").
void FinishThumbnailFill()
{
    if (ThumbnailFill.starting || ThumbnailFill.pending > 0 || ThumbnailFill.failed == 0)
        return;
    const int failed = ThumbnailFill.failed;
    ThumbnailFill.failed = 0;
    std::string text = LookupText("Msg", "PicLoadError");
    if (failed > 1)
        text += " (" + std::to_string(failed) + ")";
    runtime::MessageRequester(LookupText("Msg", "Error"), text, runtime::MessageButtonsOk | runtime::MessageIconError);
}

// A worker decoded a thumbnail's picture (`image`, 0 when it did not decode): a thumbnail of the
// fill under way shows it, sized for the strip when its size was unknown before; the picture of
// an earlier fill is thrown away.
void ThumbnailDecoded(std::int64_t data, int image)
{
    const std::int64_t index = data & 0xFFFFFFFF;
    if ((data >> 32) != ThumbnailFill.generation || index > PictureState.LastThumbnail ||
        Thumbnails[static_cast<size_t>(index)].Image || !Thumbnails[static_cast<size_t>(index)].CellControl) {
        if (image)
            runtime::FreeImage(image);
        return;
    }
    --ThumbnailFill.pending;
    const int box = ThumbnailFill.box;
    PictureItem& item = Thumbnails[static_cast<size_t>(index)];
    if (!image) {
        ShowThumbnailFailure(static_cast<int>(index), box);
    } else {
        if (ThumbnailFill.fitOnArrival[static_cast<size_t>(index)]) {
            item.Width = runtime::ImageWidth(image);
            item.Height = runtime::ImageHeight(image);
            const PictureSize thumb = ThumbnailSize(item.Width, item.Height, box);
            runtime::ResizeImage(image, thumb.width, thumb.height, true);
        }
        item.Image = image;
        ShowThumbnailPicture(static_cast<int>(index), box);
    }
    FinishThumbnailFill();
}

// The index of the thumbnail whose picture control is `control`, or -1.
int ThumbnailOfControl(int control)
{
    for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i)
        if (Thumbnails[static_cast<size_t>(i)].ImageControl == control)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string ThumbnailTipText(const PictureItem& item)
{
    return "Picture library " + std::to_string(item.Library) + "\r\n" + std::to_string(item.Width) + "\xC3\x97" +
           std::to_string(item.Height) + " " + LookupText("Pic", "pixels") + "\r\n" + std::to_string(item.FileSize) +
           " " + LookupText("Pic", "bytes");
}

int ThumbnailBox()
{
    return ConfigSettings.SmallThumbnails ? SmallThumbnailBox : LargeThumbnailBox;
}

int LoadPlantThumbnails(int library)
{
    if (!IsPictureLibraryAvailable(library) || !runtime::IsControl(ControlThumbnailStrip))
        return 0;
    const int first = static_cast<int>(PictureState.LastThumbnail + 1);
    QueryLibraryRows(library, runtime::GetControlText(ControlDataName));
    const int box = ThumbnailBox();
    ThumbnailFill.box = box;
    int unread = 0;
    for (int i = first; i <= PictureState.LastThumbnail; ++i) {
        PictureItem& item = Thumbnails[static_cast<size_t>(i)];
        const int started = StartThumbnailImage(item, i, box);
        FitSmallScreenStrip(i, box);
        PlaceThumbnailCell(i, box);
        if (!started) {
            ++unread;
            ShowThumbnailFailure(i, box);
        }
    }
    ShownPlantLastThumbnail = static_cast<int>(PictureState.LastThumbnail);
    return unread;
}

void ClearThumbnails()
{
    runtime::CancelBackgroundImages(ThumbnailDecodeGroup);
    ++ThumbnailFill.generation;
    ThumbnailFill.pending = 0;
    ThumbnailFill.failed = 0;
    ThumbnailFill.fitOnArrival.clear();
    for (std::int64_t i = 0; i <= PictureState.LastThumbnail; ++i) {
        const PictureItem& item = Thumbnails[static_cast<size_t>(i)];
        if (item.ImageControl) {
            runtime::UnbindControlEvents(static_cast<int>(item.ImageControl));
            runtime::FreeControl(static_cast<int>(item.ImageControl));
        }
        if (item.CellControl)
            runtime::FreeControl(static_cast<int>(item.CellControl));
        if (item.Image)
            runtime::FreeImage(static_cast<int>(item.Image));
        if (item.TipWindow)
            runtime::FreeToolTip(static_cast<int>(item.TipWindow));
    }
    PictureState.LastThumbnail = -1;
    Thumbnails.assign(1, PictureItem{});
    ShownPlantLastThumbnail = -1;
}

void ReloadPlantThumbnails()
{
    PictureState.ThumbnailRow = 0;
    ThumbnailFill.starting = true;
    for (int library = PictureLibraryFirst; library <= PictureLibraryLinked; ++library)
        LoadPlantThumbnails(library);
    ThumbnailFill.starting = false;
    FinishThumbnailFill();
}

int WaitForThumbnails()
{
    return runtime::WaitBackgroundImages();
}

void LayoutThumbnails()
{
    if (!runtime::IsControl(ControlThumbnailStrip))
        return;
    const int cellWidth = ThumbnailBox() + CellWidthExtra;
    const int rowHeight = cellWidth + CellWidthExtra;
    if (!ConfigSettings.SmallScreen)
        runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerWidth,
                                     runtime::ControlWidth(ControlThumbnailStrip) - StripSideRoom);
    const int innerWidth = runtime::GetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerWidth);
    runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight, rowHeight);
    int row = 0;
    for (int i = 0; i <= PictureState.LastThumbnail; ++i) {
        int x = ThumbnailCellX(i, row, innerWidth, cellWidth);
        if (innerWidth < x + cellWidth) {
            runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight, rowHeight * (row + 2));
            ++row;
            x = 0;
        }
        const int cell = static_cast<int>(Thumbnails[static_cast<size_t>(i)].CellControl);
        if (cell)
            runtime::ResizeControl(cell, x, rowHeight * row, runtime::Unchanged, runtime::Unchanged);
    }
}

void ToggleThumbnailSize()
{
    ConfigSettings.SmallThumbnails = ConfigSettings.SmallThumbnails ? 0 : 1;
    const bool small = ConfigSettings.SmallThumbnails != 0;
    runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight,
                                 ThumbnailBox() + CellHeightExtra);
    MainWindowLayout.ThumbStripHeight =
        (small ? BandSmall : BandLarge) + (SessionState.ReferencesPanelShown ? BandReferences : 0);
    runtime::SetMenuItemText(MenuThumbnailPopup, MenuThumbSize, LookupText("Menu", ThumbnailSizeItemKey()));
    PreferencesFile file;
    if (OpenSettingsFile(file) == 1) {
        WriteSetting(file, SettingSmallThumbnails, ConfigSettings.SmallThumbnails);
        ClosePreferences(file);
    }
    ClearThumbnails();
    ReloadPlantThumbnails();
}

void HandleThumbnailEvent()
{
    const int index = ThumbnailOfControl(runtime::EventControl());
    if (index < 0)
        return;
    switch (runtime::EventType()) {
    case runtime::EventTypeLeftClick:
        PictureState.ClickedThumbnail = index;
        OpenPictureWindow(index);
        break;
    case runtime::EventTypeRightClick:
        PictureState.ClickedThumbnail = index;
        runtime::ShowPopupMenu(MenuThumbnailPopup, WindowMain);
        break;
    default:
        break;
    }
}

void OpenClickedThumbnail()
{
    if (PictureState.ClickedThumbnail >= 0 && PictureState.ClickedThumbnail <= PictureState.LastThumbnail)
        OpenPictureWindow(static_cast<int>(PictureState.ClickedThumbnail));
}

void RefreshPlantThumbnails()
{
    ClearThumbnails();
    runtime::SetControlAttribute(ControlThumbnailStrip, runtime::AttributeInnerHeight,
                                 ThumbnailBox() + CellHeightExtra);
    ReloadPlantThumbnails();
}
