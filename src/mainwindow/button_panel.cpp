/*
 * Builds the panel of twelve picture buttons at the left edge of the main window, with its
 * collapse strip, edge, logo and version text, and draws the faces of the record-set buttons. The
 * saved slots are read and checked first, then the faces are drawn into images, and last the
 * buttons are created from those images at the heights their slots give. One index runs through
 * the control list, the slot settings, the slots and the faces, so these must keep the same order.
 * The icons drawn on the faces are numbered application images, which have to be loaded before the
 * panel is built.
 */
#include "mainwindow/button_panel.h"

#include <algorithm>

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/settings_keys.h"
#include "database/database_schema.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/app_images.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"

// The position here is the key index that SettingMenuButtons and the slots use too. Moving an
// entry without moving its setting would give a button the saved place of another.
const std::array<int, 12> MenuButtonControls = {
    ControlButtonFind,      ControlButtonAdd,        ControlButtonEdit,
    ControlButtonDelete,    ControlButtonAddToList,  ControlButtonAddPicture,
    ControlButtonReferences, ControlButtonPlantList, ControlButtonManagePictures,
    ControlButtonSlideShow, ControlButtonHelp,       ControlButtonExit};

namespace {

constexpr int FaceWidth = 74;
constexpr int FaceHeight = 36;
constexpr int FaceTopColour = 15329769;     // grey 233
constexpr int FaceBottomColour = 10329501;  // grey 157
// Red is the low byte: 0 + 61 * 256 + 5 * 65536 = 343296.
constexpr int FaceTextColour = 343296;      // red 0, green 61, blue 5
constexpr int VersionTextColour = 6316128;  // grey 96
// The logo begins 82 pixels above the panel's bottom, so 90 free pixels leave at least 8 between
// the last button and the logo.
constexpr int LogoRoomNeeded = 90;
constexpr int ScopeFaceColour = 15132390;   // grey 230
constexpr int ToggleTopColour = 12774353;   // red 209, green 235, blue 194
constexpr int ToggleBottomColour = 3274105; // red 121, green 245, blue 49

// Starts a new face image: the grey gradient, ready for icons and captions. Returns the image
// number (the fixed `image`, or a new one for -1), or -1 when it cannot be drawn.
int StartFace(int image)
{
    // Success is any result but 0. Only for -1 is the result used as the image number; for a fixed
    // image the number passed in is kept.
    const int made = runtime::CreateImage(image, FaceWidth, FaceHeight, 24);
    if (made == 0)
        return -1;
    const int number = image == -1 ? made : image;
    // The number is returned even when drawing cannot start, so the caller has to ask IsDrawing
    // before it draws. On success the drawing is left open and the caller must stop it.
    if (!runtime::StartDrawing(runtime::ImageOutput(number)))
        return number;
    runtime::DrawingMode(runtime::DrawingModeGradient);
    runtime::FrontColor(FaceTopColour);
    runtime::BackColor(FaceBottomColour);
    runtime::LinearGradient(0, 0, 0, FaceHeight);
    runtime::Box(0, 0, FaceWidth, FaceHeight, FaceTopColour);
    return number;
}

// Draws `width` x `height` of image `image`, starting at (sourceX, 0) of it, at (x, y) with its
// alpha.
void DrawIconPart(int image, int x, int y, int sourceX, int width, int height)
{
    runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
    runtime::ClipOutput(x, y, width, height);
    // The whole image is shifted left by sourceX so that the wanted part lands at x, and the clip
    // cuts off the rest. With x 47, sourceX 0 and width 16, only the image's first 16 columns
    // appear.
    runtime::DrawAlphaImage(image, x - sourceX, y);
    // Without this the captions drawn next would be cut to the icon's rectangle.
    runtime::UnclipOutput();
}

// Draws a whole icon at (x, y) with its alpha.
void DrawIcon(int image, int x, int y)
{
    runtime::DrawingMode(runtime::DrawingModeAlphaBlend);
    runtime::DrawAlphaImage(image, x, y);
}

// A caption line, transparently in the face text colour.
void DrawCaption(int x, int y, const std::string& text)
{
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    runtime::DrawText(x, y, text, FaceTextColour, FaceTopColour);
}

// Width of `text` in `font`.
int WidthIn(int font, const std::string& text)
{
    // The measured font stays selected afterwards, so callers choose the drawing font again once
    // they have compared widths. A drawing must be open.
    runtime::DrawingFont(font);
    return runtime::TextWidth(text);
}

// A face with an icon and two centred caption lines: font 8 when either line is wider than
// `limit` in font 2; the lines at ((base - w) / 2 + offset, 4) and (…, 16).
void DrawTwoLineFace(int icon, int iconX, int iconY, const char* key1, const char* key2, int base,
                     int offset, int limit)
{
    const std::string line1 = LookupText("Btn", key1);
    const std::string line2 = LookupText("Btn", key2);
    // One line that is too wide switches both, so the two lines share a font.
    const int font = (WidthIn(FontArial8Bold, line1) > limit || WidthIn(FontArial8Bold, line2) > limit)
                         ? FontTahoma7Bold
                         : FontArial8Bold;
    DrawIcon(icon, iconX, iconY);
    runtime::DrawingFont(font);
    // Width is measured again because the font may have changed. With base 47, offset 3 and a 41
    // pixel line, x is (47 - 41) / 2 + 3 = 6.
    DrawCaption((base - runtime::TextWidth(line1)) / 2 + offset, 4, line1);
    DrawCaption((base - runtime::TextWidth(line2)) / 2 + offset, 16, line2);
}

// Draws the face of the button with key index `index` (the order of MenuButtonControls) into
// image `image` (-1: a new image). Returns the face's image number, or -1.
int MakeButtonFace(int index, int image)
{
    const int face = StartFace(image);
    // A face whose drawing did not start is returned as it is, without icon or caption; there is
    // then no drawing to stop.
    if (face < 0 || !runtime::IsDrawing())
        return face;
    switch (MenuButtonControls[index]) {
    case ControlButtonFind:
        DrawTwoLineFace(ImageIconFind, 51, 10, "findplant1", "findplant2", 47, 3, 45);
        break;
    case ControlButtonAdd:
        DrawTwoLineFace(ImageIconAdd, 50, 9, "addnew1", "addnew2", 48, 3, 43);
        break;
    case ControlButtonEdit: {
        const std::string text = LookupText("Btn", "edit");
        // The inner call measures in the larger font before the outer one selects the font to use,
        // so the width taken next belongs to the font really drawn.
        runtime::DrawingFont(WidthIn(FontArial8Bold, text) > 40 ? FontTahoma7Bold : FontArial8Bold);
        const int w = runtime::TextWidth(text);
        // A text this wide no longer fits left of the icon, so it is centred over the whole face
        // and the icon moves down. At 50 pixels it runs from x 12 to 62, above the icon that
        // starts at x 50.
        if (w >= 49) {
            DrawIcon(ImageIconEdit, 50, 14);
            DrawCaption((74 - w) / 2, 4, text);
        } else {
            DrawIcon(ImageIconEdit, 50, 9);
            DrawCaption((48 - w) / 2 + 3, 11, text);
        }
        break;
    }
    case ControlButtonDelete: {
        const std::string text = LookupText("Btn", "delete");
        // Here 41 pixels already counts as too wide. The smaller font comes with its own icon
        // position and caption offset.
        if (WidthIn(FontArial8Bold, text) >= 41) {
            DrawIcon(ImageIconDelete, 50, 9);
            runtime::DrawingFont(FontSmall7Bold);
            DrawCaption((48 - runtime::TextWidth(text)) / 2 + 4, 11, text);
        } else {
            DrawIcon(ImageIconDelete, 48, 9);
            runtime::DrawingFont(FontArial8Bold);
            DrawCaption((47 - runtime::TextWidth(text)) / 2 + 3, 11, text);
        }
        break;
    }
    case ControlButtonAddToList:
        DrawTwoLineFace(ImageIconAddToList, 48, 9, "addtolist1", "addtolist2", 48, 3, 45);
        break;
    case ControlButtonAddPicture: {
        // This icon has no fixed number: it is decoded for this face alone and freed once drawn,
        // since the face keeps its own pixels. A result of -1 means there is nothing to free.
        const int icon = CatchBuiltinPicture(-1, "add_picture.png");
        DrawTwoLineFace(icon, 47, 9, "addpic1", "addpic2", 47, 3, 45);
        if (icon >= 0)
            runtime::FreeImage(icon);
        break;
    }
    case ControlButtonReferences:
        // The picture holds two 16 pixel marks side by side, and this takes the left one.
        DrawIconPart(ImageIconReferences, 47, 4, 0, 16, 16);
        runtime::DrawingFont(FontTahoma7Bold);
        DrawCaption(6, 6, LookupText("Btn", "plant"));
        DrawCaption(6, 18, LookupText("Btn", "references"));
        break;
    case ControlButtonPlantList:
        DrawTwoLineFace(ImageIconList, 52, 9, "plantlist1", "plantlist2", 50, 3, 48);
        break;
    case ControlButtonManagePictures:
        DrawTwoLineFace(ImageIconPictures, 52, 9, "picmanage1", "picmanage2", 50, 4, 45);
        break;
    case ControlButtonSlideShow: {
        const std::string line1 = LookupText("Btn", "slideshow1");
        const std::string line2 = LookupText("Btn", "slideshow2");
        runtime::DrawingFont((WidthIn(FontArial8Bold, line1) > 45 || WidthIn(FontArial8Bold, line2) > 45)
                                 ? FontTahoma7Bold
                                 : FontArial8Bold);
        const int w1 = runtime::TextWidth(line1);
        const int w2 = runtime::TextWidth(line2);
        // Only the first line can push the icon down, since it shares the icon's upper rows. At 52
        // pixels it starts at (62 - 52) / 2 + 3 = 8 and ends at 60, past the icon's left edge at
        // 49.
        if (w1 >= 49) {
            DrawIcon(ImageIconSlideShow, 49, 15);
            DrawCaption((62 - w1) / 2 + 3, 4, line1);
        } else {
            DrawIcon(ImageIconSlideShow, 49, 9);
            DrawCaption((48 - w1) / 2 + 3, 4, line1);
        }
        DrawCaption((48 - w2) / 2 + 3, 16, line2);
        break;
    }
    case ControlButtonHelp:
        DrawIcon(ImageIconHelp, 47, 9);
        runtime::DrawingFont(FontArial10Bold);
        DrawCaption(15, 9, LookupText("Btn", "help"));
        break;
    case ControlButtonExit: {
        DrawIconPart(ImageCloseIcons, 50, 9, 0, 14, 14);
        const std::string text = LookupText("Btn", "exit");
        runtime::DrawingFont(FontArial10Bold);
        DrawCaption((48 - runtime::TextWidth(text)) / 2 + 3, 9, text);
        break;
    }
    default:
        break;
    }
    // Ends the drawing StartFace opened. The cases leave by break and not by return, so that they
    // reach this call.
    runtime::StopDrawing();
    return face;
}

// The face image of the button with key index `index`: the fixed images 12 to 14 for Add,
// Edit and Delete (the record editing swaps them), a new image for the others.
int FaceImageNumber(int index)
{
    switch (MenuButtonControls[index]) {
    case ControlButtonAdd: return ImageFaceAdd;
    case ControlButtonEdit: return ImageFaceEdit;
    case ControlButtonDelete: return ImageFaceDelete;
    // StartFace takes -1 as a request for a new image number.
    default: return -1;
    }
}

// A 70 x 20 record-set toggle face with `text` in font 6, black, centred at y 4.
int MakeSetFace(const std::string& text, bool pressed)
{
    const int image = runtime::CreateImage(-1, 70, 20, 24, ScopeFaceColour);
    if (image == 0)
        return -1;
    if (!runtime::StartDrawing(runtime::ImageOutput(image)))
        return image;
    // The pressed face covers the grey fill with a green gradient, and its text must be
    // transparent to keep it. The plain face can use the default mode because the text background
    // is the same grey as the fill.
    if (pressed) {
        runtime::DrawingMode(runtime::DrawingModeGradient);
        runtime::FrontColor(ToggleTopColour);
        runtime::BackColor(ToggleBottomColour);
        runtime::LinearGradient(0, 0, 0, 20);
        runtime::Box(0, 0, 70, 20, ToggleTopColour);
        runtime::DrawingMode(runtime::DrawingModeTransparent);
    } else {
        runtime::DrawingMode(runtime::DrawingModeDefault);
    }
    runtime::DrawingFont(FontSmall7);
    // The font is set before this measurement; a 40 pixel text starts at (70 - 40) / 2 = 15.
    runtime::DrawText((70 - runtime::TextWidth(text)) / 2, 4, text, 0, ScopeFaceColour);
    runtime::StopDrawing();
    return image;
}

}  // namespace

MenuButtonSlots DefaultMenuButtonSlots()
{
    MenuButtonSlots slots{};
    for (int i = 0; i < 12; ++i)
        slots[i] = static_cast<int>(SettingMenuButtons[i].fallback);
    return slots;
}

// Accepts the slots only when they are the numbers 1 to 12, each used once. Sorting a copy makes
// that a simple comparison: a second 1 shows up where 2 is expected, and a 13 where 12 is. One bad
// value replaces the whole layout with the default, so two buttons cannot share a place.
MenuButtonSlots CheckMenuButtonSlots(const MenuButtonSlots& slots)
{
    MenuButtonSlots sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 12; ++i)
        if (sorted[i] != i + 1)
            return DefaultMenuButtonSlots();
    // The unsorted slots go back, as their order says which button has which slot.
    return slots;
}

// Gives a usable layout in any case: the defaults when the settings file cannot be opened,
// otherwise the saved slots after the check.
MenuButtonSlots ReadMenuButtonSlots()
{
    PreferencesFile file;
    if (!OpenSettingsFile(file))
        return DefaultMenuButtonSlots();
    MenuButtonSlots slots{};
    for (int i = 0; i < 12; ++i)
        slots[i] = static_cast<int>(ReadSetting(file, SettingMenuButtons[i]));
    ClosePreferences(file);
    return CheckMenuButtonSlots(slots);
}

// Slots count from 1. A step of 39 is the 36 pixel face and a gap of 3; slot 1 lands at y 16, just
// under the collapse strip, and slot 12 at 445.
int MenuButtonY(int slot)
{
    return slot * 39 - 23;
}

// The lowest button always stands in slot 12, whichever button that is.
int PanelLogoHidden(int height)
{
    // The last button ends at 445 + 36 = 481, so a panel 571 high has exactly 90 pixels left and
    // shows the logo, while one of 570 hides it.
    return height - MenuButtonY(12) - FaceHeight < LogoRoomNeeded ? 1 : 0;
}

// Controls made between CreateContainer and CloseControlList belong to the panel, and their
// positions count from its top left corner.
void BuildMenuButtonPanel(int height, int colour)
{
    const MenuButtonSlots slots = ReadMenuButtonSlots();

    runtime::CreateContainer(ControlButtonPanel, 0, static_cast<int>(MainWindowLayout.ToolBarHeight),
                             ButtonPanelWidth, height);

    runtime::CreateCanvas(ControlPanelCollapse, 0, 0, ButtonPanelWidth, 16);
    if (runtime::StartDrawing(runtime::CanvasOutput(ControlPanelCollapse))) {
        runtime::Box(0, 0, ButtonPanelWidth, 16, colour);
        runtime::DrawingMode(runtime::DrawingModeTransparent);
        runtime::DrawingFont(FontArial12Bold);
        runtime::DrawText(55, 0, "<<", static_cast<int>(SessionState.ColourBtnShadow), colour);
        runtime::StopDrawing();
    }

    runtime::CreateCanvas(ControlPanelEdge, 0, 20, 3, height - 16);
    if (runtime::StartDrawing(runtime::CanvasOutput(ControlPanelEdge))) {
        runtime::Box(0, 0, 3, height - 16, colour);
        runtime::StopDrawing();
    }

    // Faces are drawn in key order, whatever their slots, and before the buttons that take them as
    // images.
    std::array<int, 12> faces{};
    for (int i = 0; i < 12; ++i)
        faces[i] = MakeButtonFace(i, FaceImageNumber(i));
    // The index gives the button and its face, the slot only its height: with slots[0] at 3 the
    // Find button stands at y 3 * 39 - 23 = 94.
    for (int i = 0; i < 12; ++i)
        runtime::CreateImageButton(MenuButtonControls[i], 3, MenuButtonY(slots[i]), FaceWidth,
                                   FaceHeight, faces[i]);

    // The 64 pixel logo, 2 pixels of space and the 12 pixel version line take 78 of these 82
    // pixels, leaving 4 at the bottom.
    const int logoY = height - 82;
    const int logo = CatchBuiltinPicture(-1, "panel_logo.png");
    runtime::CreateImageControl(ControlPanelLogo, 5, logoY, 64, 64, logo);
    runtime::CreateText(ControlVersionText, 2, logoY + 66, 74, 12,
                        std::string("Florivane ") + ProgramVersionText);
    runtime::SetControlFont(ControlVersionText, FontSmall7);
    runtime::SetControlColour(ControlVersionText, runtime::ColourFront, VersionTextColour);
    // Logo and version text are created even when there is no room and then hidden, so their
    // control numbers exist at any panel height.
    if (PanelLogoHidden(height)) {
        runtime::HideControl(ControlPanelLogo, 1);
        runtime::HideControl(ControlVersionText, 1);
    }

    // Without this, controls created later would be added to this panel.
    runtime::CloseControlList();
}

// Each call makes a new image, which then belongs to the caller; -1 means it could not be made.
int MakeScopeButtonImage(const std::string& text)
{
    return MakeSetFace(text, false);
}

// The green pressed face, with the same size, font and result as the plain one, so the two can be
// exchanged on one button.
int MakeToggleImage(const std::string& text)
{
    return MakeSetFace(text, true);
}
