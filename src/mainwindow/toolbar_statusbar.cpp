// The toolbar's places as a table with the standard images drawn here, and the status bar with
// its fields and mode badges; made by the main window's builder.
#include "mainwindow/toolbar_statusbar.h"

#include <string>

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "mainwindow/app_images.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/statusbar.h"
#include "runtime/toolbar.h"

namespace {

// Builds the main toolbar from a table of places and the status bar with its fields and mode
// badges. CreateMainToolbar walks the table, and PlaceImage either passes on an existing image or
// makes a temporary one that is freed after its button is added. CreateMainStatusBar draws the two
// badges that the record-edit mode later shows. Both store the bar height in MainWindowLayout,
// where 0 stands for no visible bar and is what the toggles test.
constexpr int Separator = -1;

// The order of the rows is the order on the toolbar. The last column is the initial disabled
// state, which the record commands change later. The two spacers are disabled buttons without a
// picture or tooltip that only take up room.
constexpr MainToolbarPlace kPlaces[] = {
    {MenuOpenDB, ToolImageFileOpen, "Menu", "OpenDB", 0},
    {MenuPrintPreview, ToolImagePrintPreview, "Menu", "PrintPreview", 0},
    {MenuPrint, ToolImagePrint, "Menu", "Print", 0},
    {Separator, 0, "", "", 0},
    {MenuCopy, ToolImageCopy, "Menu", "Copy", 0},
    {MenuCut, ToolImageCut, "Menu", "Cut", 1},
    {MenuPaste, ToolImagePaste, "Menu", "Paste", 1},
    {Separator, 0, "", "", 0},
    {MenuDelete, ImageIconDelete, "TT", "DeleteRecord", 0},
    {MenuAdd, ImageIconAdd, "TT", "AddNewRecord", 0},
    {MenuEdit, ImageIconEdit, "TT", "EditRecord", 0},
    {MenuSave, ImageIconSave, "TT", "SaveRecord", 1},
    {MenuFind, ImageIconFind, "TT", "FindPlant", 0},
    {MenuAddtoList, ImageIconAddToList, "Menu", "AddToList", 0},
    {Separator, 0, "", "", 0},
    {MenuToolbarSpacer1, ToolImageBlank, "", "", 1},
    {MenuFirstRecord, ImageNavFirst, "TT", "MoveToFirst", 0},
    {MenuBack, ImageNavPrevious, "TT", "MoveBack", 0},
    {MenuNext, ImageNavNext, "TT", "MoveToNext", 0},
    {MenuLastRecord, ImageNavLast, "TT", "MoveToLast", 0},
    {MenuToolbarSpacer2, ToolImageBlank, "", "", 1},
    {Separator, 0, "", "", 0},
    {MenuHistoryBack, ImageHistoryBack, "TT", "HistBack", 1},
    {MenuHistoryForward, ImageHistoryForward, "TT", "HistForward", 1},
    {Separator, 0, "", "", 0},
    {MenuShowRefs, ToolImageReferencesLeft, "Menu", "ShowRefs", 0},
    {MenuShowList, ImageIconList, "Menu", "ShowList", 0},
    {MenuSlideShow, ImageIconSlideShow, "Menu", "SlideShow", 0},
    {MenuMaintainPictures, ImageIconPictures, "Menu", "MaintainPictures", 0},
    {MenuKeyvella, ImageIconKeyvella, "Menu", "Keyvella", 0},
    {MenuConfigOptions, ImageIconOptions, "Config", "ConfigOptions", 0},
    {Separator, 0, "", "", 0},
    {MenuHelp, ImageIconHelp, "Menu", "Help", 0},
};

// ---- The standard images, drawn 16 x 16 on a transparent ground ----

constexpr int IconSize = 16;
constexpr int Black = runtime::MakeColour(0, 0, 0);
constexpr int White = runtime::MakeColour(255, 255, 255);
constexpr int Grey = runtime::MakeColour(128, 128, 128);
constexpr int LightGrey = runtime::MakeColour(192, 192, 192);
constexpr int FolderYellow = runtime::MakeColour(255, 214, 90);
constexpr int FolderShade = runtime::MakeColour(200, 150, 40);
constexpr int BoardBrown = runtime::MakeColour(160, 110, 50);
constexpr int GlassBlue = runtime::MakeColour(170, 210, 255);
constexpr int BladeBlue = runtime::MakeColour(40, 60, 160);

// `colour` made fully opaque for drawing with all channels.
constexpr int Opaque(int colour)
{
    // MakeColour with three parts leaves the alpha byte 0, which would draw fully transparent once
    // all channels are written. Black, 0, becomes 0xFF000000; the work is done unsigned because
    // that value does not fit a positive int.
    return static_cast<int>(0xFF000000u | static_cast<unsigned>(colour));
}

// A filled box, an outlined box and a line in an opaque colour.
void Fill(int x, int y, int w, int h, int colour)
{
    // Each helper sets the drawing mode itself, so the calls can come in any order without
    // inheriting an outline or fill mode.
    runtime::DrawingMode(runtime::DrawingModeAllChannels);
    runtime::Box(x, y, w, h, Opaque(colour));
}

void Frame(int x, int y, int w, int h, int colour)
{
    runtime::DrawingMode(runtime::DrawingModeAllChannels | runtime::DrawingModeOutlined);
    runtime::Box(x, y, w, h, Opaque(colour));
}

void Stroke(int x1, int y1, int x2, int y2, int colour)
{
    runtime::DrawingMode(runtime::DrawingModeAllChannels);
    runtime::LineXY(x1, y1, x2, y2, Opaque(colour));
}

// A sheet of paper with a black edge and grey lines of text.
void Sheet(int x, int y, int w, int h)
{
    Fill(x, y, w, h, White);
    Frame(x, y, w, h, Black);
    // The lines keep clear of the edge. Sheet(1, 1, 10, 13) gets lines at y 4, 6, 8 and 10, from x
    // 3 to 8, inside an edge that runs from 1 to 10 across.
    for (int line = y + 3; line < y + h - 2; line += 2)
        Stroke(x + 2, line, x + w - 3, line, Grey);
}

// The six standard images, each drawn into the current 16 x 16 output.
void DrawFileOpen()
{
    // Later shapes cover earlier ones, so the fills come first and the black edges after them. The
    // drawing functions need an open 16 x 16 output, which PlaceImage provides.
    Fill(1, 3, 6, 2, FolderShade);
    Fill(1, 5, 13, 9, FolderYellow);
    Frame(1, 4, 13, 10, Black);
    Stroke(1, 3, 6, 3, Black);
    Stroke(6, 3, 7, 4, Black);
    Stroke(3, 7, 14, 7, FolderShade);
    Stroke(11, 1, 14, 1, Black);
    Stroke(14, 1, 14, 4, Black);
}

void DrawPrintPreview()
{
    Sheet(1, 1, 10, 13);
    runtime::DrawingMode(runtime::DrawingModeAllChannels);
    // The filled lens hides the part of the sheet under it; the same circle is then drawn as an
    // outline. Without the change of mode the black one would fill the lens.
    runtime::Circle(10, 9, 3, Opaque(GlassBlue));
    runtime::DrawingMode(runtime::DrawingModeAllChannels | runtime::DrawingModeOutlined);
    runtime::Circle(10, 9, 3, Opaque(Black));
    // Two strokes side by side make the handle thicker than one pixel.
    Stroke(12, 11, 15, 14, Black);
    Stroke(12, 12, 14, 14, Black);
}

void DrawPrint()
{
    Sheet(4, 1, 8, 6);
    Fill(1, 7, 14, 6, LightGrey);
    Frame(1, 7, 14, 6, Black);
    Stroke(3, 9, 4, 9, runtime::MakeColour(0, 160, 0));
    // The printed sheet is drawn after the body so that it covers the body's lower edge.
    Fill(4, 11, 8, 4, White);
    Frame(4, 11, 8, 4, Black);
}

void DrawCopy()
{
    Sheet(1, 1, 8, 10);
    // Drawn second, so that the front sheet hides the overlapping corner of the back one, x 6 to 8
    // and y 5 to 10.
    Sheet(6, 5, 9, 10);
}

void DrawCut()
{
    Stroke(5, 9, 10, 1, BladeBlue);
    Stroke(10, 9, 5, 1, BladeBlue);
    // The circles are drawn directly, so the outline mode must be set here; Stroke leaves the
    // filled mode behind.
    runtime::DrawingMode(runtime::DrawingModeAllChannels | runtime::DrawingModeOutlined);
    runtime::Circle(4, 12, 2, Opaque(Black));
    runtime::Circle(11, 12, 2, Opaque(Black));
}

void DrawPaste()
{
    Fill(1, 2, 10, 13, BoardBrown);
    Frame(1, 2, 10, 13, Black);
    Fill(4, 1, 4, 3, LightGrey);
    Frame(4, 1, 4, 3, Black);
    Sheet(6, 6, 9, 9);
}

// Makes the image a toolbar place shows as a new image of the runtime's numbers, or returns the
// numbered image itself. `made` tells whether the caller frees the image after use.
int PlaceImage(int image, bool& made)
{
    // Stays false for a numbered image, which other code still uses and the caller must not free.
    made = false;
    if (image >= 0)
        return image;
    // -1 is handed on as the image of a button without a picture.
    if (image == ToolImageBlank)
        return -1;
    if (image == ToolImageReferencesLeft) {
        // Takes the left 16 x 16 part of the references image as a separate image.
        const int number = runtime::GrabImage(ImageIconReferences, runtime::FreeNumber, 0, 0, IconSize, IconSize);
        made = number > 0;
        return made ? number : -1;
    }
    const int number = runtime::CreateImage(runtime::FreeNumber, IconSize, IconSize, 32, runtime::ImageTransparent);
    if (number <= 0)
        return -1;
    // Set before drawing starts, so that the caller frees the image even when drawing cannot begin
    // and it stays blank.
    made = true;
    if (!runtime::StartDrawing(runtime::ImageOutput(number)))
        return number;
    switch (image) {
    case ToolImageFileOpen: DrawFileOpen(); break;
    case ToolImagePrintPreview: DrawPrintPreview(); break;
    case ToolImagePrint: DrawPrint(); break;
    case ToolImageCopy: DrawCopy(); break;
    case ToolImageCut: DrawCut(); break;
    case ToolImagePaste: DrawPaste(); break;
    // An unknown number leaves the image fully transparent.
    default: break;
    }
    runtime::StopDrawing();
    return number;
}

// ---- Status bar ----

constexpr int StatusFieldWidths[] = {runtime::StatusBarRemainingWidth, 100, 180, 150, 120};
constexpr int BadgeWidth = 120;
// Red is the lowest byte of a colour number, then green: 80 * 256 + 255 gives the 20735 below.
constexpr int AddModeColour = 255;      // red 255, green 0, blue 0
constexpr int EditModeColour = 20735;   // red 255, green 80, blue 0

// A badge `height` pixels high filled with `colour`, with the text `key` of group `Status` in
// white, centred, in the Tahoma 8 font.
void DrawModeBadge(int image, int height, int colour, const char* key)
{
    if (!runtime::CreateImage(image, BadgeWidth, height, 24, colour))
        return;
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    const std::string text = LookupText("Status", key);
    runtime::DrawingFont(FontTahoma8);
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    // Centred by halving the free space: a text 50 wide starts at x 35. One wider than the badge,
    // say 140, starts at -10 and is cut at both ends.
    runtime::DrawText((BadgeWidth - runtime::TextWidth(text)) / 2, (height - runtime::TextHeight(text)) / 2, text,
                      runtime::MakeColour(255, 255, 255), colour);
    runtime::StopDrawing();
}

}  // namespace

void CreateMainToolbar()
{
    if (!runtime::CreateToolBar(ToolBarMain, WindowMain)) {
        // Height 0 lets the layout go on without a toolbar.
        MainWindowLayout.ToolBarHeight = 0;
        return;
    }
    // The history images must exist before the loop, because the table refers to them by number.
    CatchBuiltinPicture(ImageHistoryBack, "history_back.png");
    CatchBuiltinPicture(ImageHistoryForward, "history_forward.png");
    for (const MainToolbarPlace& place : kPlaces) {
        if (place.event == Separator) {
            runtime::AddToolBarSeparator(ToolBarMain);
            continue;
        }
        bool made = false;
        const int image = PlaceImage(place.image, made);
        runtime::AddToolBarButton(ToolBarMain, place.event, image);
        if (made)
            runtime::FreeImage(image);
        // Spacers have an empty key and get no tooltip.
        if (place.key[0] != '\0')
            runtime::SetToolBarButtonToolTip(ToolBarMain, place.event, LookupText(place.group, place.key));
        if (place.disabled)
            runtime::DisableToolBarButton(ToolBarMain, place.event, 1);
    }
    MainWindowLayout.ToolBarHeight = runtime::ToolBarHeight(ToolBarMain);
}

void CreateMainStatusBar()
{
    if (!runtime::CreateStatusBar(StatusBarMain, WindowMain)) {
        MainWindowLayout.StatusBarHeight = 0;
        return;
    }
    // Read before the badges are drawn, since they are made exactly as high as the bar.
    const int height = runtime::StatusBarHeight(StatusBarMain);
    MainWindowLayout.StatusBarHeight = height;
    DrawModeBadge(ImageStatusAddMode, height, AddModeColour, "AddMode");
    DrawModeBadge(ImageStatusEditMode, height, EditModeColour, "EditMode");
    // The fields have to exist before the texts below can be set in them.
    for (int width : StatusFieldWidths)
        runtime::AddStatusBarField(StatusBarMain, width);
    for (int field = StatusFieldMessage; field <= StatusFieldPictures; ++field)
        runtime::SetStatusBarFieldText(StatusBarMain, field, "", runtime::StatusBarRaised);
    runtime::SetStatusBarFieldText(StatusBarMain, StatusFieldEditMode, LookupText("Status", "NormalMode"),
                                   runtime::StatusBarRaised | runtime::StatusBarCenter);
}

void ShowPictureCountStatus()
{
    // Entry 0 of the counts is left out of the sum. Counts of 1200, 30 and 4 show as 1234 after
    // the language's word for pictures.
    const std::int64_t total = LibraryPictureCounts[1] + LibraryPictureCounts[2] + LibraryPictureCounts[3];
    runtime::SetStatusBarFieldText(StatusBarMain, StatusFieldPictures,
                                   LookupText("Status", "pictures") + ": " + std::to_string(total),
                                   runtime::StatusBarRaised);
}
