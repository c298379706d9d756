// Builds the gallery: a control of every kind, placed at fixed pixel geometry.
#include "gallery_controls.h"

#include "runtime/runtime.h"

namespace gallery {

using namespace runtime;

namespace {

// Must follow the creation of the control, because the kind is read back from the runtime by its
// number. The geometry kept is the one asked for, not the one the control got, so the report can
// print the two side by side.
void Note(std::vector<GalleryControl>& made, int number, int x, int y, int w, int h)
{
    made.push_back({number, ControlKind(number), x, y, w, h});
}

// Draws a 32 x 32 picture of a sun over a green gradient into image `image`.
void DrawSwatch(int image, int sky)
{
    // The box below covers only rows 16 to 31, so the upper half keeps the `sky` colour given
    // here. The two swatches differ in nothing else.
    CreateImage(image, 32, 32, 32, sky);
    StartDrawing(ImageOutput(image));
    DrawingMode(DrawingModeGradient);
    // The gradient line spans the same rows as the box: 16 rows from 16 end at row 31.
    LinearGradient(0, 16, 0, 31);
    FrontColor(MakeColour(120, 200, 90));
    BackColor(MakeColour(20, 90, 20));
    Box(0, 16, 32, 16, 0);
    // Leaves gradient mode, so the circle gets its own colour. Centre 9 and radius 5 keep it
    // within about rows 4 to 14, clear of the green half.
    DrawingMode(DrawingModeDefault);
    Circle(22, 9, 5, MakeColour(250, 210, 40));
    StopDrawing();
}

// Draws the canvas: a horizontal gradient from blue to white with a line of black text.
void DrawGalleryCanvas(int canvas)
{
    // When drawing can't start, the canvas is left as it was created and StopDrawing is not
    // called.
    if (!StartDrawing(CanvasOutput(canvas)))
        return;
    DrawingMode(DrawingModeGradient);
    // The end point is the last column, not the width: a canvas 100 wide runs from 0 to 99.
    LinearGradient(0, 0, OutputWidth() - 1, 0);
    FrontColor(MakeColour(30, 60, 200));
    BackColor(MakeColour(255, 255, 255));
    Box(0, 0, OutputWidth(), OutputHeight(), 0);
    // Transparent mode keeps the gradient visible behind the letters.
    DrawingMode(DrawingModeTransparent);
    DrawingFont(LoadFont(FreeNumber, "Arial", 10, FontBold));
    DrawText(8, 12, "Canvas", MakeColour(0, 0, 0), 0);
    StopDrawing();
}

}  // namespace

// WindowGallery must already be open. Images come first, since the tool bar and the image controls
// refer to them by number; each control made is then followed by its Note.
std::vector<GalleryControl> BuildGallery()
{
    std::vector<GalleryControl> made;
    DrawSwatch(ImageSwatch, MakeColour(150, 200, 255));
    DrawSwatch(ImageSwatchPressed, MakeColour(200, 40, 40));
    CreateImage(ImageToolRed, 16, 16, 24, MakeColour(220, 0, 0));
    CreateImage(ImageToolBlue, 16, 16, 24, MakeColour(0, 0, 220));

    // The key names after the tab are only text here; main registers the matching shortcuts, such
    // as KeyF1 + 4 for F5.
    CreateMenuBar(MenuGallery, WindowGallery);
    AddMenuTitle(MenuGallery, "&File");
    AddMenuItem(MenuGallery, MenuReport, "&Report\tF5");
    AddMenuItem(MenuGallery, MenuMessage, "&Message...");
    AddMenuItem(MenuGallery, MenuMaximise, "Ma&ximise\tF6");
    AddMenuItem(MenuGallery, MenuRestore, "R&estore\tF7");
    AddMenuSeparator(MenuGallery);
    AddMenuItem(MenuGallery, MenuQuit, "&Quit\tCtrl+Q");
    CreatePopupMenu(PopupGallery);
    // Shares its number with the menu bar's Report item, so the event loop handles both in one
    // branch.
    AddMenuItem(PopupGallery, MenuReport, "Report");

    CreateToolBar(ToolBarGallery, WindowGallery);
    AddToolBarButton(ToolBarGallery, MenuToolOne, ImageToolRed);
    AddToolBarSeparator(ToolBarGallery);
    AddToolBarButton(ToolBarGallery, MenuToolTwo, ImageToolBlue, ToolBarButtonToggle);
    SetToolBarButtonToolTip(ToolBarGallery, MenuToolOne, "Red tool");
    // Vertical positions in the window count from here, so the tool bar must exist by now. With a
    // bar 28 high, top is 36 and the press button sits at 76.
    const int top = ToolBarHeight(ToolBarGallery) + 8;

    UseWindowControls(WindowGallery);
    CreateText(20, 10, top, 150, 30, "A label that wraps\r\nat its width");
    Note(made, 20, 10, top, 150, 30);
    CreateButton(ControlPressButton, 10, top + 40, 100, 24, "&Press me", ButtonDefault);
    Note(made, ControlPressButton, 10, top + 40, 100, 24);
    CreateTextField(ControlNameField, 10, top + 74, 150, 21, "");
    Note(made, ControlNameField, 10, top + 74, 150, 21);
    CreateButton(ControlMessageButton, 10, top + 104, 100, 24, "Message...");
    Note(made, ControlMessageButton, 10, top + 104, 100, 24);
    CreateImageButton(13, 120, top + 40, 40, 40, ImageSwatch, ButtonToggle);
    SetControlAttribute(13, AttributePressedImage, ImageSwatchPressed);
    Note(made, 13, 120, top + 40, 40, 40);
    CreateCheckBox(ControlCheck14, 10, top + 140, 14, 14, "");
    Note(made, ControlCheck14, 10, top + 140, 14, 14);
    CreateCheckBox(15, 30, top + 138, 130, 18, "Three states", CheckBoxThreeState);
    // The in-between state goes with the CheckBoxThreeState flag given above.
    SetControlState(15, CheckBoxInbetween);
    Note(made, 15, 30, top + 138, 130, 18);
    CreateOption(16, 10, top + 162, 70, 18, "One");
    Note(made, 16, 10, top + 162, 70, 18);
    CreateOption(21, 80, top + 162, 70, 18, "Two");
    Note(made, 21, 80, top + 162, 70, 18);
    CreateSpin(ControlSpin, 10, top + 188, 55, 20, -90, 30, SpinNumeric);
    SetControlState(ControlSpin, 15);
    Note(made, ControlSpin, 10, top + 188, 55, 20);
    CreateTrackBar(18, 70, top + 186, 100, 24, 0, 30, TrackBarTicks);
    SetControlState(18, 15);
    Note(made, 18, 70, top + 186, 100, 24);
    CreateProgressBar(19, 10, top + 218, 160, 16, 0, 100);
    SetControlState(19, 40);
    Note(made, 19, 10, top + 218, 160, 16);
    CreateHyperlink(22, 10, top + 242, 160, 18, "A hyperlink", MakeColour(0, 0, 255));
    Note(made, 22, 10, top + 242, 160, 18);

    // The frame is only drawn around its neighbours: the controls within it keep window
    // coordinates, such as x 200 for 10 pixels inside the frame's 190.
    CreateFrame(23, 190, top, 250, 120, "Frame");
    Note(made, 23, 190, top, 250, 120);
    CreateComboBox(24, 200, top + 20, 110, 21);
    AddControlItem(24, -1, "Rose");
    AddControlItem(24, -1, "Tulip");
    SetControlState(24, 0);
    Note(made, 24, 200, top + 20, 110, 21);
    CreateComboBox(25, 320, top + 20, 110, 21, ComboEditable);
    SetControlText(25, "typed");
    Note(made, 25, 320, top + 20, 110, 21);
    CreateEditor(26, 200, top + 50, 230, 60);
    SetControlText(26, "An editor\nwith two lines");
    Note(made, 26, 200, top + 50, 230, 60);

    CreateListView(27, 190, top + 130, 120, 90);
    for (const char* row : {"Acer", "Betula", "Carpinus"})
        AddControlItem(27, -1, row);
    Note(made, 27, 190, top + 130, 120, 90);
    CreateMultiColumnList(28, 320, top + 130, 220, 90, "Name", 100);
    AddControlColumn(28, -1, "Family", 100);
    // The line feed separates the cells, here one for Name and one for Family.
    AddControlItem(28, -1, "Acer campestre\nSapindaceae");
    AddControlItem(28, -1, "Betula pendula\nBetulaceae");
    Note(made, 28, 320, top + 130, 220, 90);

    CreateImageControl(29, 450, top, 32, 32, ImageSwatch, ImageBorder);
    Note(made, 29, 450, top, 32, 32);
    CreateCanvas(30, 490, top, 100, 40, CanvasKeyboard);
    // Needs the canvas to exist, as it draws on that control's own output and reads its size from
    // there.
    DrawGalleryCanvas(30);
    Note(made, 30, 490, top, 100, 40);

    CreateContainer(31, 450, top + 50, 140, 70, ContainerThinEdge);
    Note(made, 31, 450, top + 50, 140, 70);
    // Between the container's creation and CloseControlList, positions count from the container,
    // so 5, 5 here is near 455, top + 55 in the window. Note stores the inner values.
    CreateText(32, 5, 5, 120, 18, "Inside a container");
    Note(made, 32, 5, 5, 120, 18);
    CloseControlList();

    CreatePanel(33, 190, top + 230, 250, 120);
    AddPanelPage(33, -1, "General");
    AddPanelPage(33, -1, "Pictures");
    Note(made, 33, 190, top + 230, 250, 120);
    // Page 0 is "General", the first one added, so the check box lands on the page its text names.
    OpenControlList(33, 0);
    CreateCheckBox(34, 10, 10, 150, 18, "On the first page");
    Note(made, 34, 10, 10, 150, 18);
    CloseControlList();

    // The inner area of 300 x 400 exceeds the 150 x 120 shown, which leaves something to scroll
    // both ways.
    CreateScrollArea(35, 450, top + 230, 150, 120, 300, 400, 30);
    Note(made, 35, 450, top + 230, 150, 120);
    CreateButton(36, 10, 10, 100, 24, "Scrolled");
    Note(made, 36, 10, 10, 100, 24);
    CloseControlList();

    CreateStatusBar(StatusBarGallery, WindowGallery);
    // Fields are numbered in the order added, so this one is 0 and the fixed one of 120 pixels is
    // 1 in the text calls below.
    AddStatusBarField(StatusBarGallery, StatusBarRemainingWidth);
    AddStatusBarField(StatusBarGallery, 120);
    SetStatusBarFieldText(StatusBarGallery, 0, "Ready");
    SetStatusBarFieldText(StatusBarGallery, 1, "pictures: 0", StatusBarRaised | StatusBarCenter);

    SetControlToolTip(ControlPressButton, "Presses the button");
    return made;
}

}  // namespace gallery
