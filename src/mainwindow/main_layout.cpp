// The relayout of the main window's work area (see main_layout.h).
#include "mainwindow/main_layout.h"

#include <algorithm>
#include <string>

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "frame/subsystem.h"
#include "mainwindow/main_window_geometry.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "mainwindow/view_switching.h"
#include "runtime/controls.h"
#include "runtime/drawing.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "runtime/windows.h"
#include "tabbar/tabbar.h"

namespace {

constexpr int U = runtime::Unchanged;
constexpr int SmallestPageWidth = 702;
// Any width below 702 becomes 706, so 701 gives 706 while 702 stays 702.
constexpr int NarrowPageWidth = 706;
constexpr int SmallestPageHeight = 362;
constexpr int PaneTitleHeight = 15;
constexpr int PaneMinimumHeight = 15;

// 1 when the current view is a record view (plant page or data view).
bool IsRecordView(std::int64_t view)
{
    return view == ViewPlantPage || view == ViewDataView;
}

// The thumbnail cell width: 80 with small thumbnails, else 150.
int ThumbnailCellWidth()
{
    return ConfigSettings.SmallThumbnails ? 80 : 150;
}

}  // namespace

PageMetrics ComputePageMetrics(long long splitV, long long splitH1)
{
    // With splitV 900 and splitH1 600, W is 898 and H is 571. The extra 196 pixels of width give e
    // = 19 and the extra 209 of height give h = 13; integer division drops the remainders of 6 and
    // 14 pixels.
    PageMetrics m;
    m.W = static_cast<int>(splitV) - 2;
    if (m.W < SmallestPageWidth)
        m.W = NarrowPageWidth;
    m.H = std::max(static_cast<int>(splitH1) - 29, SmallestPageHeight);
    m.e = (m.W - SmallestPageWidth) / 10;
    m.sx = static_cast<double>(m.W) / SmallestPageWidth;
    // This scale counts only the height beyond the smallest page, so it is 0 at 362 and about
    // 0.577 at 571. The width scale above is the full ratio and is 1 at 702.
    m.sy = std::max(0.0, static_cast<double>(m.H - SmallestPageHeight) / SmallestPageHeight);
    m.h = std::max(0, (m.H - SmallestPageHeight) / 15);
    return m;
}

PageMetrics CurrentPageMetrics()
{
    return ComputePageMetrics(MainWindowLayout.MainSplitV, MainWindowLayout.MainSplitH1);
}

MainWindowMeasures ReadMainWindowMeasures()
{
    MainWindowMeasures m;
    m.windowWidth = runtime::WindowInnerWidth(WindowMain);
    m.windowHeight = runtime::WindowInnerHeight(WindowMain);
    m.menuBarHeight = runtime::MenuBarHeight(WindowMain);
    // A missing control reports a width of -1. Raising it to 0 keeps the planner's subtraction
    // from making the work area one pixel wider than the window.
    m.buttonPanelWidth = std::max(0, runtime::ControlWidth(ControlButtonPanel));
    m.workAreaHeight = runtime::ControlHeight(ControlWorkArea);
    m.stripWidth = runtime::ControlWidth(ControlThumbnailStrip);
    m.stripHeight = runtime::ControlHeight(ControlThumbnailStrip);
    m.lastThumbnail = ShownPlantLastThumbnail;
    // This view comes from the tab bar and goes only into the content size; the other view
    // decisions of the planner use SessionState.CurrentView.
    m.tabView = static_cast<int>(GetTabBarItemData(ControlMainTabBar, TabBarPosCurrent));
    m.listPanelExists = runtime::IsControl(ControlListPanel);
    m.maintPanelExists = runtime::IsControl(ControlMaintPanel);
    m.resultsPaneExists = runtime::IsControl(ControlResultsPane);
    m.referencesPaneExists = runtime::IsControl(ControlReferencesPane);
    return m;
}

// No control is moved here, but the function is not free of side effects: it may rewrite the
// shared splitter positions. Those writes have to come before h1 and h2 are read, since the later
// moves are built on these two.
MainFramePlan PlanMainWindowFrame(const MainWindowMeasures& measures, LayoutBook book)
{
    MainWindowLayoutRecord& l = MainWindowLayout;
    const std::int64_t view = SessionState.CurrentView;
    MainFramePlan plan;
    plan.book = std::move(book);
    LayoutBook& b = plan.book;

    // Small-screen mode: the strip lives in the side panel and the bottom panel is not used.
    int cell = ThumbnailCellWidth();
    int sideMinimum = SidePanelWidth;
    int stripWidth = measures.stripWidth;
    if (ConfigSettings.SmallScreen) {
        // Both bars get the same position, 10 pixels above the bottom: a work area 700 high puts
        // them at 690.
        l.MainSplitH1 = measures.workAreaHeight - 10;
        l.MainSplitH2 = measures.workAreaHeight - 10;
        // Each thumbnail counts as a cell plus 10 pixels. Five cells of 150 need 800, so a strip
        // 600 high widens the cell to 170. With no thumbnails the index is -1, the product is 0
        // and the cell keeps its width.
        if (measures.stripHeight < (measures.lastThumbnail + 1) * (cell + 10))
            cell += 20;
        stripWidth = cell;
        sideMinimum = cell + SidePanelWidth;
    }

    // The scrollable inner size of the work area.
    const ContentAreaSize inner = ComputeContentAreaSize(
        measures.windowWidth - measures.buttonPanelWidth,
        measures.windowHeight - measures.menuBarHeight - static_cast<int>(l.StatusBarHeight) -
            static_cast<int>(l.ToolBarHeight),
        measures.tabView, stripWidth);
    plan.innerWidth = inner.width;
    plan.innerHeight = inner.height;

    const int splitV = static_cast<int>(l.MainSplitV);
    plan.sideWidth = inner.width - splitV - SplitterBarThickness;
    // The minimum holds only while a list or maintenance panel exists. In small-screen mode it
    // also includes the cell width, because the strip shares the side panel.
    if (measures.listPanelExists || measures.maintPanelExists)
        plan.sideWidth = std::max(plan.sideWidth, sideMinimum);

    BookMove(b, ControlMainTabBar, U, U, splitV, U);

    // The record views without a bottom pane: the strip reaches down to the bottom.
    if (IsRecordView(view) && !ConfigSettings.SmallScreen) {
        // With neither bottom pane shown, the second bar goes to the lower edge. The position is
        // also saved for this view, so the stored entry agrees with the live one.
        if (!SessionState.ReferencesPanelShown && !SessionState.ResultsPanelShown) {
            l.MainSplitH2 = inner.height - SplitterBarThickness;
            ViewSplitterPositions[view][2] = l.MainSplitH2;
        }
        // The strip fills the gap between the bars, so it must be planned after the second bar may
        // have moved. The lower limit of 0 covers bars that lie closer together than one bar's
        // thickness.
        BookMove(b, ControlThumbnailStrip, U, static_cast<int>(l.MainSplitH1) + SplitterBarThickness, splitV,
                 std::max<int>(0, static_cast<int>(l.MainSplitH2 - l.MainSplitH1) - SplitterBarThickness));
    }

    // These copies are taken only now because both positions may have been changed above.
    const int h1 = static_cast<int>(l.MainSplitH1);
    const int h2 = static_cast<int>(l.MainSplitH2);
    // The side panel is planned before the small-screen strip, which reads the panel's new height
    // back from the book.
    BookMove(b, ControlSidePanel, splitV + SplitterBarThickness, U, plan.sideWidth, inner.height);
    // In small-screen mode the strip is as high as the side panel it lies in, as this layout places it.
    if (ConfigSettings.SmallScreen)
        BookMove(b, ControlThumbnailStrip, U, U, stripWidth, BookHeight(b, ControlSidePanel));
    // When the second bar was pushed to the lower edge, this height comes out as exactly 0. The
    // results pane below reads it from the book, so this move has to come first.
    BookMove(b, ControlBottomPanel, U, h2 + SplitterBarThickness, splitV, std::max(0, inner.height - (h2 + SplitterBarThickness)));
    BookMove(b, ControlSplitterV, splitV, U, U, inner.height);
    BookMove(b, ControlSplitterH1, U, h1, splitV, U);
    BookMove(b, ControlSplitterH2, U, h2, splitV, U);

    // The selector results pane: the page of view 6 in small-screen mode, else the bottom panel.
    if (measures.resultsPaneExists && view != ViewListDetail && view != ViewReferences) {
        int paneW = splitV;
        int paneH = h1 - 27;
        if (!ConfigSettings.SmallScreen)
            paneH = BookHeight(b, ControlBottomPanel);
        // A bottom panel of height 0 still gives a pane of 15, which leaves the list a height of
        // 15 - 15 = 0 rather than a negative one.
        paneH = std::max(paneH, PaneMinimumHeight);
        BookMove(b, ControlResultsPane, U, U, paneW, paneH);
        BookMove(b, ControlResultsTitle, U, U, paneW - PaneTitleHeight, U);
        BookPlace(b, ControlResultsClose, paneW - 16, U);
        BookMove(b, ControlResultsList, U, U, paneW, paneH - PaneTitleHeight);
    }
    return plan;
}

void PaintSplitterBar(int bar, int fill)
{
    // StopDrawing is called only after a successful start. The fill comes before the two edge
    // lines, as it would otherwise paint over them.
    if (!runtime::StartDrawing(runtime::CanvasOutput(bar)))
        return;
    const int w = runtime::OutputWidth();
    const int h = runtime::OutputHeight();
    const int dark = static_cast<int>(SessionState.Colour3DDkShadow);
    const int shadow = static_cast<int>(SessionState.ColourBtnShadow);
    runtime::Box(0, 0, w, h, fill);
    if (bar == ControlSplitterV) {
        runtime::Line(0, 0, 1, h, dark);
        runtime::Line(w - 1, 0, 1, h, shadow);
    } else {
        runtime::Line(0, 0, w, 1, dark);
        runtime::Line(0, h - 1, w, 1, shadow);
    }
    runtime::StopDrawing();
}

void LayoutMainWindow()
{
    if (!runtime::IsWindow(WindowMain))
        return;
    // All measures are read and all moves planned before the first control changes, so no reading
    // sees a half-finished layout.
    const MainFramePlan plan = PlanMainWindowFrame(ReadMainWindowMeasures(), RuntimeLayoutBook());
    runtime::SetControlAttribute(ControlWorkArea, runtime::AttributeInnerWidth, plan.innerWidth);
    runtime::SetControlAttribute(ControlWorkArea, runtime::AttributeInnerHeight, plan.innerHeight);
    ApplyLayoutBook(plan.book);
    RedrawTabBar(ControlMainTabBar);

    const int face = static_cast<int>(SessionState.ColourBtnFace);
    // PaintSplitterBar takes its size from the bar itself, so painting has to follow
    // ApplyLayoutBook.
    for (int bar : {ControlSplitterV, ControlSplitterH1, ControlSplitterH2})
        PaintSplitterBar(bar, face);

    const int view = static_cast<int>(SessionState.CurrentView);
    // The subsystems come after the frame because planning may have changed the splitter positions
    // from which CurrentPageMetrics derives the page size.
    LayoutSubsystemPanes(view);
    ShowMainPanel(view, 1);
}
