// The select-colour window and the data view's colour swatches (see colour_chooser_window.h).
#include "lookup/colour_chooser_window.h"

#include "frame/language_table.h"
#include "frame/menu_numbers.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "lookup/lookup_services.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/record_edit_mode.h"
#include "runtime/control_items.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/shortcuts.h"
#include "runtime/tooltips.h"
#include "runtime/windows.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

// Shows the colour table as a row of swatches with a draggable marker beneath, and hands the
// chosen colour back to the combo that opened the window. Swatch clicks, the choice combo and the
// end of a drag all meet in ChooseSwatch, and the choice combo's item is what AcceptColourChoice
// reads. ColourChooserState keeps the target combo, the swatch controls and images and the drag
// state from opening to closing. UpdateColourSwatch serves the data view apart from the window and
// needs its rows from SetColourSwatchRows first.
ColourChooserStateRecord ColourChooserState;

namespace {

constexpr int WindowHeight = 120;
constexpr int SwatchStep = 14;
constexpr int SwatchWidth = 14;
constexpr int SwatchHeight = 60;
constexpr int SwatchY = 7;
constexpr int MarkerWidth = 18;
constexpr int MarkerHeight = 12;
constexpr int MarkerY = 68;
constexpr int MarkerRightSpace = 20;   // the marker's x stays this far inside the right edge
// Item data of the none item, standing where other items carry their colour code.
constexpr int NoneData = -99;
constexpr int HatchGrey = 0x808080;    // grey 128
constexpr int SeparatorDark = 0x4C4C4C;  // grey 76
constexpr int SeparatorLight = 0xBABABA; // grey 186
constexpr int MarkerPoints = 18;

ColourChooserStateRecord& C = ColourChooserState;

// The data view's colour combos with their swatches, as the plants named them (none until then).
std::array<ColourSwatchRow, 4> SwatchRows{{{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}};

// Draws the swatch of `entry` into a new 14 x 60 image and returns its number (-1 when none was
// made): its first colour above, blending into the second and then into the third.
int DrawColourEntrySwatch(const ColourEntry& entry)
{
    const int image = runtime::CreateImage(runtime::FreeNumber, SwatchWidth, SwatchHeight);
    // An image that was made but cannot be drawn on is still returned, so that its number is kept
    // and CloseSelectColourWindow frees it.
    if (image <= 0 || !runtime::StartDrawing(runtime::ImageOutput(image)))
        return image > 0 ? image : -1;
    const int c1 = static_cast<int>(entry.screen_code1);
    const int c2 = static_cast<int>(entry.screen_code2);
    const int c3 = static_cast<int>(entry.screen_code3);
    // Rows 0 to 15 show the first colour, 27 to 33 the second and 45 to 59 the third. The rows
    // between blend in twelfths: row 16 is step 1 of 12, row 21 is step 6, halfway, and row 26 is
    // step 11, so the pure colour follows at row 27 without a jump.
    for (int y = 0; y < SwatchHeight; ++y) {
        int colour = c3;
        if (y <= 15)
            colour = c1;
        else if (y < 27)
            colour = BlendScreenColours(c1, c2, y - 15, 12);
        else if (y <= 33)
            colour = c2;
        else if (y < 45)
            colour = BlendScreenColours(c2, c3, y - 33, 12);
        runtime::Line(0, y, SwatchWidth, 1, colour);
    }
    runtime::StopDrawing();
    return image;
}

// Draws the none swatch into a new image and returns its number (-1 when none was made): the
// button face with a grey frame, hatched from top right to bottom left.
int DrawNoneSwatch()
{
    const int image = runtime::CreateImage(runtime::FreeNumber, SwatchWidth, SwatchHeight);
    if (image <= 0 || !runtime::StartDrawing(runtime::ImageOutput(image)))
        return image > 0 ? image : -1;
    runtime::Box(0, 0, SwatchWidth, SwatchHeight, static_cast<int>(SessionState.ColourBtnFace));
    runtime::Line(0, 0, SwatchWidth, 1, HatchGrey);
    runtime::Line(0, SwatchHeight - 1, SwatchWidth, 1, HatchGrey);
    runtime::Line(0, 0, 1, SwatchHeight, HatchGrey);
    runtime::Line(SwatchWidth - 1, 0, 1, SwatchHeight, HatchGrey);
    // The hatch lines run at 45 degrees, 10 pixels apart: x + y is 8 on this one and 18, 28, 38,
    // 48 and 58 on those of the loop. This line and the last one fill the two corners that
    // full-width lines would miss.
    runtime::LineXY(8, 0, 0, 8, HatchGrey);
    for (int j = 0; j < 5; ++j)
        runtime::LineXY(13, 10 * j + 5, 0, 10 * j + 18, HatchGrey);
    runtime::LineXY(13, 53, 6, 60, HatchGrey);
    runtime::StopDrawing();
    return image;
}

// Draws the separator image: a dark grey line over a light grey one.
void DrawSeparator(int width)
{
    // Uses a fixed image number, unlike the swatches, so CloseSelectColourWindow frees it by that
    // number.
    runtime::CreateImage(ImageColourSwatches, width, 2);
    if (!runtime::StartDrawing(runtime::ImageOutput(ImageColourSwatches)))
        return;
    runtime::Line(0, 0, width, 1, SeparatorDark);
    runtime::Line(0, 1, width, 1, SeparatorLight);
    runtime::StopDrawing();
}

// 1 when the Marlett face is there to draw the marker's triangle as its glyph "t".
bool HasMarlettFace()
{
    // Windows substitutes another font when a face is missing, so the name of the face really
    // obtained is checked instead of relying on the request. Lower-casing makes the comparison
    // independent of case, and the unsigned char parameter keeps tolower defined for bytes above
    // 127.
    std::string face = runtime::ResolveFontFace("Marlett");
    std::transform(face.begin(), face.end(), face.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return face.find("marlett") != std::string::npos;
}

// Draws the marker: an upward triangle on the button face, Marlett's "t" where that face exists,
// else the same triangle drawn line by line.
void DrawMarker()
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(ControlColourMarker)))
        return;
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    runtime::Box(0, 0, MarkerWidth, MarkerHeight, face);
    const int font = HasMarlettFace() ? runtime::LoadFont(runtime::FreeNumber, "Marlett", MarkerPoints) : 0;
    if (font > 0) {
        runtime::DrawingFont(font);
        runtime::DrawingMode(runtime::DrawingModeTransparent);
        runtime::DrawText(-2, -3, "t", 0x000000, face);
        runtime::StopDrawing();
        // Freed after StopDrawing, because the drawing uses the font until then.
        runtime::FreeFont(font);
        return;
    }
    // Each row is one pixel further left and two wider than the one above: row 0 is 2 wide at x 8,
    // row 6 is 14 wide at x 2. That leaves 2 pixels free on both sides of the 18-pixel canvas.
    for (int row = 0; row < 7; ++row)
        runtime::Line(MarkerWidth / 2 - 1 - row, 3 + row, 2 + 2 * row, 1, 0x000000);
    runtime::StopDrawing();
}

// Number of swatches of the open window (the colours and the none swatch).
int SwatchCount()
{
    return static_cast<int>(C.ColourSwatchControls.size());
}

// Chooses swatch `index` in the choice combo and moves the marker under it.
void ChooseSwatch(int index)
{
    // Swatch and combo item share one index because BuildSelectColourControls adds both in the
    // same pass of its loop.
    runtime::SetControlState(ControlColourChoiceCombo, index);
    runtime::ResizeControl(ControlColourMarker, ColourMarkerX(index), runtime::Unchanged, runtime::Unchanged,
                           runtime::Unchanged);
}

// Makes the window's controls and swatches; the creation list is left as it was.
void BuildSelectColourControls(int width)
{
    // Remembered here and put back at the end, so that controls created afterwards go where they
    // would have gone without this window.
    const runtime::ControlList list = runtime::GetControlList();
    runtime::UseWindowControls(WindowSelectColour);
    runtime::CreateText(runtime::FreeNumber, 5, 92, 110, 16, LookupText("Colour", "Selected colour"));
    runtime::CreateComboBox(ControlColourChoiceCombo, 115, 90, 100, 20);
    runtime::CreateButton(ControlColourOK, width - 70, 90, 60, 20, LookupText("Btn", "OK"));
    runtime::CreateButton(ControlColourCancel, width - 140, 90, 60, 20, LookupText("Btn", "Cancel"));
    const int count = static_cast<int>(ColourTable.size());
    // Runs one pass beyond the table; the pass with i equal to count makes the none swatch, which
    // is therefore the last one.
    for (int i = 0; i <= count; ++i) {
        const int image = i < count ? DrawColourEntrySwatch(ColourTable[i]) : DrawNoneSwatch();
        const int control =
            runtime::CreateImageControl(runtime::FreeNumber, ColourSwatchX(i), SwatchY, SwatchWidth, SwatchHeight, image);
        const std::string name = i < count ? ColourTable[i].ColourName : NoneComboItemText();
        if (i < count)
            runtime::SetControlToolTip(control, name);
        runtime::BindControlEvents(control, HandleColourSwatchEvent);
        const int item = runtime::AddControlItem(ControlColourChoiceCombo, -1, name);
        // The colour code goes with the item so that the choice can be matched in the target
        // combo, whose items may stand in another order.
        runtime::SetControlItemData(ControlColourChoiceCombo, item, i < count ? ColourTable[i].colour_code : NoneData);
        C.ColourSwatchControls.push_back(control);
        C.ColourSwatchImages.push_back(image);
    }
    DrawSeparator(width - 10);
    runtime::CreateImageControl(runtime::FreeNumber, 5, 80, width - 10, 2, ImageColourSwatches);
    // The marker starts under the none swatch, where it stays if the opening combo has no colour
    // to show.
    runtime::CreateCanvas(ControlColourMarker, ColourMarkerX(count), MarkerY, MarkerWidth, MarkerHeight);
    DrawMarker();
    runtime::SetControlList(list);
}

}  // namespace

// Leaves equal margins: with 10 colours the none swatch starts at 148 and ends at 162 in a window
// 170 wide, 8 pixels free as on the left.
int ColourWindowWidth(int count) { return SwatchStep * count + 30; }
int ColourSwatchX(int index) { return SwatchStep * index + 8; }
// Two pixels left of the swatch, because the marker is 18 wide and the swatch 14; for index 0 both
// have their centre at x 15.
int ColourMarkerX(int index) { return SwatchStep * index + 6; }
// Inverse of ColourMarkerX with room on both sides: index 3 rests at 48, and each marker x from 41
// to 54 gives 3.
int ColourSwatchUnderMarker(int markerX) { return (markerX + 1) / SwatchStep; }

int LimitColourMarkerX(int markerX, int windowWidth)
{
    // With 10 colours the window is 170 wide and the limit 150, which still falls to the none
    // swatch: 151 / 14 is 10.
    return std::clamp(markerX, 0, windowWidth - MarkerRightSpace);
}

void OpenSelectColourWindow(int combo)
{
    // In the data view a colour can be picked only while the edit lock is held; other views are
    // not tested.
    if (SessionState.CurrentView == ViewDataView && !IsEditLockHeld())
        return;
    // Closing first frees the old images and empties the control lists; otherwise the new swatches
    // would be added behind the old ones and the indexes would no longer match.
    if (runtime::IsWindow(WindowSelectColour))
        CloseSelectColourWindow();
    C.ColourPickTarget = combo;
    const int count = static_cast<int>(ColourTable.size());
    const int width = ColourWindowWidth(count);
    const int mainRight = runtime::WindowX(WindowMain) + runtime::WindowOuterWidth(WindowMain);
    const int mainBottom = runtime::WindowY(WindowMain) + runtime::WindowOuterHeight(WindowMain);
    // Placed 12 pixels to the right of the combo, or moved left to end 10 pixels inside the main
    // window when it would stick out.
    int x = runtime::ControlScreenX(combo) + runtime::ControlWidth(combo) + 12;
    if (x + width > mainRight)
        x = mainRight - width - 10;
    int y = runtime::DesktopMouseY();
    // With the main window's bottom at 800 and the mouse at 700, 840 is too low, so the window
    // opens at 650.
    if (y + 140 > mainBottom)
        y = mainBottom - 150;
    if (!runtime::OpenWindow(WindowSelectColour, x, y, width, WindowHeight, LookupText("Colour", "Select Colour"),
                             runtime::WindowSystemMenu | runtime::WindowToolWindow, WindowMain))
        return;
    BuildSelectColourControls(width);
    runtime::DisableWindow(WindowMain, 1);
    runtime::AddKeyboardShortcut(WindowSelectColour, runtime::KeyF1, MenuContextHelp);

    const int item = runtime::GetControlState(combo);
    // With no item, the none item or a code missing from the table, nothing is chosen in the
    // choice combo and the marker stays under the none swatch. OK then clears the target.
    const std::int64_t code = item >= 0 ? runtime::GetControlItemData(combo, item) : NoneData;
    if (item < 0 || code == NoneData)
        return;
    for (int i = 0; i < count; ++i)
        if (ColourTable[i].colour_code == code) {
            ChooseSwatch(i);
            return;
        }
}

void HandleColourSwatchEvent()
{
    // The handler is bound to each swatch and receives its other events too.
    if (runtime::EventType() != runtime::EventTypeLeftClick)
        return;
    const int control = runtime::EventControl();
    for (int i = 0; i < SwatchCount(); ++i)
        if (runtime::IsControl(C.ColourSwatchControls[i]) && C.ColourSwatchControls[i] == control) {
            ChooseSwatch(i);
            return;
        }
}

void MoveColourMarker()
{
    // Brings the marker to the item chosen in the combo; without an item it stays where it is.
    const int index = runtime::GetControlState(ControlColourChoiceCombo);
    if (index >= 0)
        ChooseSwatch(index);
}

void StartColourMarkerDrag() { GrabColourMarker(runtime::EventMouseX()); }
void DragColourMarker() { MoveGrabbedColourMarker(runtime::EventMouseX()); }

void GrabColourMarker(int mouseX)
{
    C.ColourMarkerDragging = 1;
    C.ColourMarkerGrabOffset = MarkerWidth - mouseX;
}

void MoveGrabbedColourMarker(int mouseX)
{
    // Mouse moves over the marker without a grab are ignored.
    if (!C.ColourMarkerDragging)
        return;
    const int x = runtime::ControlX(ControlColourMarker) + mouseX - C.ColourMarkerGrabOffset;
    runtime::ResizeControl(ControlColourMarker, LimitColourMarkerX(x, runtime::WindowInnerWidth(WindowSelectColour)),
                           runtime::Unchanged, runtime::Unchanged, runtime::Unchanged);
}

void EndColourMarkerDrag()
{
    if (!C.ColourMarkerDragging)
        return;
    C.ColourMarkerDragging = 0;
    const int last = SwatchCount() - 1;
    // Snaps the marker to the nearest swatch: released at x 50 it gives index 3 and moves to 48.
    // The clamp keeps the index within the swatches, whose last one is none.
    ChooseSwatch(std::clamp(ColourSwatchUnderMarker(runtime::ControlX(ControlColourMarker)), 0, last));
}

void AcceptColourChoice()
{
    const int target = C.ColourPickTarget;
    const int item = runtime::GetControlState(ControlColourChoiceCombo);
    const std::int64_t code = item >= 0 ? runtime::GetControlItemData(ControlColourChoiceCombo, item) : NoneData;
    // Cleared before the search, so that none, or a code that the target combo lacks, leaves it
    // without a choice.
    runtime::SetControlState(target, -1);
    if (code != NoneData)
        for (int i = 0; i < runtime::CountControlItems(target); ++i)
            if (runtime::GetControlItemData(target, i) == code) {
                runtime::SetControlState(target, i);
                break;
            }
    // The selection was set by code, so the data view's swatch is brought up to date here. Closing
    // comes last because the choice is read from a control of the window.
    UpdateColourSwatch(target);
    CloseSelectColourWindow();
}

void SetColourSwatchRows(const std::array<ColourSwatchRow, 4>& rows)
{
    SwatchRows = rows;
}

// The first argument is ignored; the second is the combo to pick for.
void PickColourForCombo(int, int combo)
{
    OpenSelectColourWindow(combo);
}

void CloseSelectColourWindow()
{
    runtime::DisableWindow(WindowMain, 0);
    runtime::CloseWindow(WindowSelectColour);
    runtime::FreeImage(ImageColourSwatches);
    // Freed after the window is closed, since its image controls show these images until then.
    // Entries of -1 stand for images that could not be made.
    for (int image : C.ColourSwatchImages)
        if (image > 0)
            runtime::FreeImage(image);
    C.ColourSwatchControls.clear();
    C.ColourSwatchImages.clear();
    C.ColourMarkerDragging = 0;
}

void UpdateColourSwatch(int combo)
{
    for (const ColourSwatchRow& row : SwatchRows) {
        // Skips rows that have not been set yet; a combo found in no row changes nothing.
        if (row.combo < 0 || row.combo != combo)
            continue;
        int item = runtime::GetControlState(combo);
        // Choosing the none item becomes no selection at all, so both cases continue alike below.
        if (item >= 0 && runtime::GetControlItemData(combo, item) == NoneData) {
            runtime::SetControlState(combo, -1);
            item = -1;
        }
        // Without a colour the button takes the swatch's place.
        if (item < 0) {
            runtime::HideControl(row.swatch, 1);
            runtime::HideControl(row.button, 0);
            return;
        }
        runtime::HideControl(row.button, 1);
        // Drawn before it is shown, so the swatch does not appear with the previous colour.
        DrawColourSwatch(row.swatch, row.image, runtime::GetControlItemData(combo, item));
        runtime::HideControl(row.swatch, 0);
        return;
    }
}
