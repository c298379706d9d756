// The layout of the plant page and the data view (see plant_views_layout.h).
#include "plants/plant_views_layout.h"

#include "frame/language_table.h"
#include "mainwindow/form_layouts.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/notes_tabs.h"
#include "plants/plant_page.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"

#include <string>

namespace {

constexpr int U = runtime::Unchanged;

// Stacks the plant page's rows for the texts it shows now (whether a colour value of the data
// view is set, the plant-type, caution, position, soil, hardiness and spare rows, and the
// ground-cover text when the growth habit holds it). Returns the height of the page content.
int RestackPlantPage()
{
    bool anyColour = false;
    for (int colour : {ControlDataLeafColour, ControlDataFlowerColour, ControlDataFruitColour, ControlDataStemColour})
        anyColour = anyColour || !runtime::GetControlText(colour).empty();
    const std::string groundCoverText = LookupText("PM", "ground cover");
    const std::string groundCover =
        !groundCoverText.empty() &&
                runtime::GetControlText(ControlPageGrowthHabit).find(groundCoverText) != std::string::npos
            ? groundCoverText
            : std::string();
    return LayoutPlantPage(anyColour, runtime::GetControlText(ControlPagePlantType),
                           runtime::GetControlText(ControlPageCaution), runtime::GetControlText(ControlPagePosition),
                           runtime::GetControlText(ControlPageSoil), runtime::GetControlText(ControlPageHardiness),
                           runtime::GetControlText(ControlPageSpareLabel), groundCover);
}

}  // namespace

void LayoutPlantPageView(const PageMetrics& m)
{
    if (runtime::ControlWidth(ControlPlantPage) != m.W || runtime::ControlHeight(ControlPlantPage) != m.H) {
        runtime::HideControl(ControlPlantPage, 1);
        runtime::ResizeControl(ControlPlantPage, U, U, m.W, m.H);
        runtime::ResizeControl(ControlPageScroller, U, U, m.W, m.H - 26);
        runtime::SetControlAttribute(ControlPageScroller, runtime::AttributeInnerWidth, m.W - 20);
        ResizePlantPageFields(m.W - 38);
        runtime::SetControlAttribute(ControlPageScroller, runtime::AttributeInnerHeight, RestackPlantPage());
        runtime::HideControl(ControlPlantPage, 0);
    }
    LayoutBook book = RuntimeLayoutBook();
    PlanPlantPageBottomRow(m, book);
    ApplyLayoutBook(book);
}

void LayoutDataView()
{
    LayoutBook book = RuntimeLayoutBook();
    PlanDataViewLayout(CurrentPageMetrics(), book);
    runtime::HideControl(ControlDataView, 1);
    ApplyLayoutBook(book);
    DrawAllNotesTabImages();
}

void LayoutPlantViews(int view)
{
    if (view == ViewPlantPage)
        LayoutPlantPageView(CurrentPageMetrics());
    else if (view == ViewDataView)
        LayoutDataView();
}
