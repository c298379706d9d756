// The splitter bars' drag and the panels' close icons (see splitters.h).
#include "mainwindow/splitters.h"

#include <algorithm>
#include <map>

#include "frame/program_state.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/cursors.h"
#include "runtime/drawing.h"
#include "runtime/events.h"

namespace {

// Moves the three splitter bars with the mouse and runs the close icons of the panels. A drag goes
// from StartSplitterDrag, which sets one drag flag, through repeated DragSplitter calls to
// EndSplitterDrag, which clears the flag and lays out the window. Begin, Step and
// FinishSplitterDrag do the arithmetic on MainWindowLayout and ViewSplitterPositions without
// touching controls; the outer functions read the mouse and move the bars. The close icons use two
// maps, one for the operation registered per icon and one for the background colour behind it.
constexpr int SplitterDragColour = 65280;  // pure green
constexpr int VisibleAreaMargin = 8;
constexpr int BarGap = 3;                  // the least distance between bars 5 and 6
constexpr int CloseIconSize = 14;

// The close operations of the close icons, by control.
std::map<int, void (*)()>& CloseOperations()
{
    // A local static is constructed on first use, so an operation can be registered even while
    // other files' static objects are still being initialised.
    static std::map<int, void (*)()> operations;
    return operations;
}

// The background colour of each close icon, by control.
std::map<int, int>& CloseIconBackgrounds()
{
    static std::map<int, int> backgrounds;
    return backgrounds;
}

// 1 when `control` is one of the close icons.
bool IsPanelCloseIcon(int control)
{
    switch (control) {
    case ControlResultsClose:
    case ControlListPanelClose:
    case ControlListDetailClose:
    case ControlReferencesClose:
    case ControlPicMaintClose:
    case ControlMaintPanelClose:
        return true;
    default:
        return false;
    }
}

// 1 while the drag flag of `bar` is set.
bool IsDragging(int bar)
{
    const MainWindowLayoutRecord& l = MainWindowLayout;
    switch (bar) {
    case ControlSplitterV:
        return l.DraggingSplitV != 0;
    case ControlSplitterH1:
        return l.DraggingSplitH1 != 0;
    case ControlSplitterH2:
        return l.DraggingSplitH2 != 0;
    default:
        return false;
    }
}

// A horizontal bar's new y: a value above the smallest position lands just below it (the
// smallest itself is kept), one beyond the visible part of the work area at that limit.
std::int64_t LimitHorizontalBar(std::int64_t y, const SplitterDragMeasures& m)
{
    if (y < DefaultSplitH)
        y = DefaultSplitH + 1;
    // The limit is in scrolled coordinates: with a work area 600 high scrolled by 100 it is 600 +
    // 100 - 8 = 692. It is applied after the lower limit, so in a very low work area this one
    // wins.
    const std::int64_t visible = m.workAreaHeight + m.scrollY - VisibleAreaMargin;
    if (y > visible)
        y = visible;
    return y;
}

}  // namespace

void SetSplitterCursor(int bar)
{
    runtime::SetControlCursor(bar, bar == ControlSplitterV ? runtime::CursorSizeWE : runtime::CursorSizeNS);
}

void ResetSplitterCursor(int bar)
{
    // A fast drag can take the mouse off the bar; while its flag is set the resize cursor stays.
    if (!IsDragging(bar))
        runtime::SetControlCursor(bar, runtime::CursorDefault);
}

void DrawSplitterBar(int bar)
{
    PaintSplitterBar(bar, SplitterDragColour);
}

void BeginSplitterDrag(int bar, int mouseX, int mouseY, int barWidth, int barHeight)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    // A control that is not one of the three bars sets no flag, so the later steps find no drag to
    // act on.
    if (bar == ControlSplitterV) {
        l.DraggingSplitV = 1;
        l.GrabOffsetV = barWidth - mouseX;
    } else if (bar == ControlSplitterH1) {
        l.DraggingSplitH1 = 1;
        l.GrabOffsetH1 = barHeight - mouseY;
    } else if (bar == ControlSplitterH2) {
        l.DraggingSplitH2 = 1;
        l.GrabOffsetH2 = barHeight - mouseY;
    }
}

int StepSplitterDrag(const SplitterDragMeasures& m)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    // The view decides how the two horizontal bars are coupled in the branches below.
    const std::int64_t view = SessionState.CurrentView;
    if (l.DraggingSplitV) {
        // The vertical position is one value for all views, so it has no entry in
        // ViewSplitterPositions.
        l.MainSplitV = std::max<std::int64_t>(m.barX + m.mouseX - l.GrabOffsetV, DefaultSplitV);
        return ControlSplitterV;
    }
    if (l.DraggingSplitH1) {
        l.MainSplitH1 = LimitHorizontalBar(m.barY + m.mouseY - l.GrabOffsetH1, m);
        // Bar 5 stops short of bar 6: with bar 6 at 400, a wanted position of 420 becomes 397 and
        // bar 6 stays where it is.
        if (l.MainSplitH1 > l.MainSplitH2 - BarGap) {
            l.MainSplitH1 = l.MainSplitH2 - BarGap;
        } else if ((view == ViewPlantPage || view == ViewDataView) &&
                   (SessionState.ReferencesPanelShown || SessionState.ResultsPanelShown)) {
            // With a bottom panel open, bar 6 follows so that exactly the thumbnail strip fits
            // between the bars. With bar 5 at 300 and a strip of 120, bar 6 goes to 420 plus the
            // bar thickness.
            l.MainSplitH2 = l.MainSplitH1 + m.stripHeight + SplitterBarThickness;
            // Stored at once, because FinishSplitterDrag stores only the position of bar 5 when
            // that bar was dragged.
            ViewSplitterPositions[view][2] = l.MainSplitH2;
        }
        return ControlSplitterH1;
    }
    if (l.DraggingSplitH2) {
        l.MainSplitH2 = LimitHorizontalBar(m.barY + m.mouseY - l.GrabOffsetH2, m);
        if (view == ViewSelectPlants || view == ViewListDetail) {
            // In these two views both positions are kept equal. The first one is stored here
            // because the end of a bar 6 drag stores only the second.
            l.MainSplitH1 = l.MainSplitH2;
            ViewSplitterPositions[view][1] = l.MainSplitH1;
        } else {
            // Bar 6 cannot pass above bar 5: with bar 5 at 300, a wanted 290 becomes 303.
            l.MainSplitH2 = std::max(l.MainSplitH2, l.MainSplitH1 + BarGap);
        }
        return ControlSplitterH2;
    }
    return -1;
}

int FinishSplitterDrag()
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    const std::int64_t view = SessionState.CurrentView;
    if (l.DraggingSplitV) {
        l.DraggingSplitV = 0;
        return ControlSplitterV;
    }
    if (l.DraggingSplitH1) {
        // The view number is an array index, so a value outside the known views ends the drag
        // without storing anything.
        if (view >= 0 && view < ViewCount)
            ViewSplitterPositions[view][1] = l.MainSplitH1;
        l.DraggingSplitH1 = 0;
        return ControlSplitterH1;
    }
    if (l.DraggingSplitH2) {
        if (view >= 0 && view < ViewCount)
            ViewSplitterPositions[view][2] = l.MainSplitH2;
        l.DraggingSplitH2 = 0;
        return ControlSplitterH2;
    }
    return -1;
}

void StartSplitterDrag(int bar)
{
    BeginSplitterDrag(bar, runtime::EventMouseX(), runtime::EventMouseY(), runtime::ControlWidth(bar),
                      runtime::ControlHeight(bar));
    DrawSplitterBar(bar);
}

void DragSplitter(int bar)
{
    SplitterDragMeasures m;
    // The mouse is reported relative to the bar, so the bar's current position is read again at
    // every step; the last step has already moved it.
    m.barX = runtime::ControlX(bar);
    m.barY = runtime::ControlY(bar);
    m.mouseX = runtime::EventMouseX();
    m.mouseY = runtime::EventMouseY();
    m.workAreaHeight = runtime::ControlHeight(ControlWorkArea);
    // A negative scroll value counts as 0, so it cannot lower the bottom limit.
    m.scrollY = std::max(0, runtime::GetControlAttribute(ControlWorkArea, runtime::AttributeScrollY));
    m.stripHeight = runtime::ControlHeight(ControlThumbnailStrip);
    const int moved = StepSplitterDrag(m);
    const MainWindowLayoutRecord& l = MainWindowLayout;
    // Only the dragged bar moves on screen. A coupled bar has just its stored position changed and
    // is placed by the layout when the drag ends.
    if (moved == ControlSplitterV)
        runtime::ResizeControl(ControlSplitterV, static_cast<int>(l.MainSplitV), runtime::Unchanged,
                               runtime::Unchanged, runtime::Unchanged);
    else if (moved == ControlSplitterH1)
        runtime::ResizeControl(ControlSplitterH1, runtime::Unchanged, static_cast<int>(l.MainSplitH1),
                               runtime::Unchanged, runtime::Unchanged);
    else if (moved == ControlSplitterH2)
        runtime::ResizeControl(ControlSplitterH2, runtime::Unchanged, static_cast<int>(l.MainSplitH2),
                               runtime::Unchanged, runtime::Unchanged);
}

void EndSplitterDrag(int)
{
    // The bar comes from the drag flags, not from the argument. The flag is cleared before the
    // layout runs, and without a drag nothing is laid out.
    const int bar = FinishSplitterDrag();
    if (bar < 0)
        return;
    runtime::HideControl(bar, 1);
    LayoutMainWindow();
    runtime::HideControl(bar, 0);
}

void DrawPanelCloseIcon(int control, int hovered)
{
    if (!runtime::StartDrawing(runtime::CanvasOutput(control)))
        return;
    // The background of the panel the icon sits on: the bottom right pixel of the normal face,
    // which the icon leaves clear, taken the first time the face changes.
    auto& backgrounds = CloseIconBackgrounds();
    if (backgrounds.find(control) == backgrounds.end())
        backgrounds[control] = runtime::Point(CloseIconSize - 1, CloseIconSize - 1);
    // The alpha image is blended onto what is already there, so the old face has to be painted
    // over first or it would show through.
    runtime::Box(0, 0, CloseIconSize, CloseIconSize, backgrounds[control]);
    // A shift of -14 brings the right half of the image into the canvas for the normal face; 0
    // leaves the left half there for the hover face.
    runtime::DrawAlphaImage(ImageCloseIcons, hovered ? 0 : -CloseIconSize, 0);
    runtime::StopDrawing();
}

void HandlePanelCloseIconEvent(int control)
{
    // Keeps other controls from being drawn on as if they were 14 x 14 canvases.
    if (!IsPanelCloseIcon(control))
        return;
    switch (runtime::EventType()) {
    case runtime::EventTypeLeftClick:
    case runtime::EventTypeRightClick:
        RunPanelCloseOperation(control);
        break;
    case runtime::EventTypeMouseEnter:
        DrawPanelCloseIcon(control, 1);
        break;
    case runtime::EventTypeMouseLeave:
        DrawPanelCloseIcon(control, 0);
        break;
    default:
        break;
    }
}

void RunPanelCloseOperation(int control)
{
    const auto found = CloseOperations().find(control);
    // A null operation may have been registered, so finding an entry is not enough to call it.
    if (found != CloseOperations().end() && found->second)
        found->second();
}

void SetPanelCloseOperation(int control, void (*operation)())
{
    // A later registration replaces the earlier one, and null turns the click off. Controls that
    // are not close icons are ignored.
    if (IsPanelCloseIcon(control))
        CloseOperations()[control] = operation;
}
