// Drawing the notes tabs and switching between the note editors.
#include "plants/notes_tabs.h"

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/window_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plants_numbers.h"
#include "plants/plant_state.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/images.h"
#include "runtime/windows.h"

namespace {

// Draws the faces of the notes tabs into images and puts the fitting one on each tab's canvas.
// DrawNotesTabImages prepares a normal, a hover and a selected image per tab; the mouse handlers
// then only copy a ready image to a canvas, so the images must be drawn before the handlers run.
// PlantViewState.CurrentNotesTab holds the canvas number of the chosen tab, not its index, and
// decides which face a canvas shows and which editor is visible. TabOfCanvas turns a canvas number
// into the index from 1 to 5 used for images and editors.
constexpr int TabCount = 5;
constexpr int TabHeight = 20;
// The gradient ends 4 rows above the bottom of the 20-pixel tab, and those rows keep the
// background colour.
constexpr int GradientHeight = 16;
constexpr int NormalCaptionColour = 0x777777;
constexpr int HoverCaptionColour = 0x444444;
constexpr int SelectedCaptionColour = 0x111111;
constexpr int NormalTopThemed = 0xCFCFCF;
constexpr int NormalTopClassic = 0xAEAEAE;
constexpr int HoverTop = 0xF9F9F9;
constexpr int HoverBottom = 0xCFCFCF;

// Index tab - 1 here and in kEditors belongs to the same tab, so both arrays must keep the same
// order.
const char* const kCaptionKeys[TabCount] = {"description", "cultivation", "propagation", "designanduse",
                                            "other notes"};
constexpr int kEditors[TabCount] = {ControlDataDescription, ControlDataCultivation, ControlDataPropagation,
                                    ControlDataDesignUse, ControlDataOtherNotes};

// The three faces of tab 1 to 5.
int NormalImage(int tab) { return ImageNoteTabFirst - 1 + tab; }
// The faces take 15 consecutive image numbers from ImageNoteTabFirst: offsets 0 to 4 normal, 5 to
// 9 selected, 10 to 14 hover. Tab 2 has offsets 1, 6 and 11.
int SelectedImage(int tab) { return ImageNoteTabFirst + 4 + tab; }
int HoverImage(int tab) { return ImageNoteTabFirst + 9 + tab; }

// The tab number 1 to 5 of a canvas, or 0.
int TabOfCanvas(int canvas)
{
    // Relies on the five canvases having consecutive control numbers: ControlNoteTab1 + 2 gives
    // tab 3.
    const int tab = canvas - ControlNoteTab1 + 1;
    return tab >= 1 && tab <= TabCount ? tab : 0;
}

// Shows `image` on the tab canvas `canvas`.
void ShowTabFace(int canvas, int image)
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(canvas)))
        return;
    runtime::DrawImage(image, 0, 0);
    runtime::StopDrawing();
}

// A face of `w` x 20: the button face, a gradient box from `top` to `bottom` unless `flat`, the
// caption centred at `captionY`.
void DrawTabFace(int image, int w, int background, bool flat, int top, int bottom, const std::string& caption,
                 int captionY, int captionColour)
{
    runtime::FreeImage(image);
    if (!runtime::CreateImage(image, w, TabHeight, 24, background) ||
        !runtime::StartDrawing(runtime::ImageOutput(image)))
        return;
    runtime::Box(0, 0, w, TabHeight, background);
    if (!flat) {
        runtime::DrawingMode(runtime::DrawingModeGradient);
        runtime::ResetGradientColors();
        runtime::LinearGradient(0, 0, 0, GradientHeight);
        runtime::GradientColor(0.0, top);
        runtime::GradientColor(1.0, bottom);
        // The box starts at x = 1 and is w - 2 wide, so one column of background stays free on
        // either side and separates neighbouring tabs.
        runtime::Box(1, 0, w - 2, GradientHeight, top);
    }
    // Leaves the gradient visible behind the letters instead of filling their background.
    runtime::DrawingMode(runtime::DrawingModeTransparent);
    runtime::DrawingFont(FontTahoma8);
    runtime::DrawText((w - runtime::TextWidth(caption)) / 2, captionY, caption, captionColour, background);
    runtime::StopDrawing();
}

}  // namespace

void DrawNotesTabImages(int tab, const std::string& caption)
{
    if (tab < 1 || tab > TabCount)
        return;
    // Whole-number division: a box 603 wide gives tabs of 120, and the remaining 3 pixels are not
    // used. A box narrower than 5 gives 0 and nothing is drawn.
    const int w = runtime::ControlWidth(ControlDataNotesBox) / TabCount;
    if (w <= 0)
        return;
    const int face = static_cast<int>(SessionState.ColourBtnFace);
    const int normalTop = SessionState.ThemeActive ? NormalTopThemed : NormalTopClassic;
    // The normal face fades into the button face colour, which also fills the rows below the
    // gradient.
    DrawTabFace(NormalImage(tab), w, face, false, normalTop, face, caption, 1, NormalCaptionColour);
    DrawTabFace(HoverImage(tab), w, face, false, HoverTop, HoverBottom, caption, 1, HoverCaptionColour);
    // The selected face is flat in the description editor's back colour, so the tab joins the
    // editor, and its caption sits 2 pixels lower. The two zeros are gradient colours that a flat
    // face does not use.
    DrawTabFace(SelectedImage(tab), w, runtime::GetControlColour(ControlDataDescription, runtime::ColourBack), true,
                0, 0, caption, 3, SelectedCaptionColour);
    const int canvas = ControlNoteTab1 + tab - 1;
    ShowTabFace(canvas, canvas == PlantViewState.CurrentNotesTab ? SelectedImage(tab) : NormalImage(tab));
}

void DrawAllNotesTabImages()
{
    for (int tab = 1; tab <= TabCount; ++tab)
        DrawNotesTabImages(tab, LookupText("PM", kCaptionKeys[tab - 1]));
}

void ShowNotesTabHover(int canvas)
{
    const int tab = TabOfCanvas(canvas);
    if (tab && canvas != PlantViewState.CurrentNotesTab)
        ShowTabFace(canvas, HoverImage(tab));
}

void HideNotesTabHover(int canvas)
{
    const int tab = TabOfCanvas(canvas);
    if (tab && canvas != PlantViewState.CurrentNotesTab)
        ShowTabFace(canvas, NormalImage(tab));
}

void SelectNotesTab(int canvas)
{
    const int tab = TabOfCanvas(canvas);
    if (!tab)
        return;
    const int current = TabOfCanvas(static_cast<int>(PlantViewState.CurrentNotesTab));
    // A click on the current tab skips the hiding. The same holds when CurrentNotesTab is no tab
    // canvas, as then there is no editor index to hide.
    if (canvas != PlantViewState.CurrentNotesTab && current) {
        ShowTabFace(static_cast<int>(PlantViewState.CurrentNotesTab), NormalImage(current));
        runtime::HideControl(kEditors[current - 1], 1);
    }
    ShowTabFace(canvas, SelectedImage(tab));
    runtime::HideControl(kEditors[tab - 1], 0);
    PlantViewState.CurrentNotesTab = canvas;
    if (runtime::IsWindow(WindowNotePopup))
        runtime::CloseWindow(WindowNotePopup);
}
