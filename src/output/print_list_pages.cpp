// The three list renderers over the rows of the results list, the plant list panel and the
// list-detail grid. None of them reads the database. A page break after an entry is made only
// when another entry follows, so a list never ends on an empty page.
#include "output/print_list_pages.h"

#include "frame/language_table.h"
#include "frame/program_state.h"
#include "lists/lists_numbers.h"
#include "mainwindow/mainwindow_numbers.h"
#include "output/print_job.h"
#include "runtime/control_items.h"
#include "runtime/drawing.h"

#include <cmath>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// `y` moved down by `units` layout units.
int Down(int y, double units)
{
    return static_cast<int>(std::lround(y + units * static_cast<double>(PrintJob.PrintScale)));
}

// Draws `text` wrapped over the full text width at (x, y) with lines 20 units apart. Returns
// the y of its last line, or -1 when the preview page is done.
int WrapFull(int x, int y, const std::string& text)
{
    return DrawWrappedText(x, y, text, PrintJob.PageWidth - 2 * PrintJob.PageMargin, PrintUnits(20), kBlack, kWhite);
}

// After an entry: when another entry follows and y lies below the bottom reserve of `units`,
// begins the next page at the top margin. Returns the new y, or -1 when the preview page is done.
int BreakBeforeNextEntry(int y, double units, int anotherFollows)
{
    if (!anotherFollows || y <= static_cast<int>(std::lround(PrintJob.PageHeight - PrintJob.PageMargin - units * PrintJob.PrintScale)))
        return y;
    if (!PrintNextPage())
        return -1;
    return PrintJob.PageMargin;
}

// Draws `title` in the title font at the top margin; the y where the rows begin.
int DrawListTitle(const std::string& title)
{
    SelectPrintFont(PrintFontTitle);
    DrawPrintText(PrintJob.PageMargin, PrintJob.PageMargin, title);
    return Down(PrintJob.PageMargin, 50);
}

// The selector results after the frame's start. Returns 1 when they ended, 0 when the preview
// page is done.
int DrawSelectorResults()
{
    const int m = PrintJob.PageMargin;
    int y = DrawListTitle(LookupText("Print", "SelectResults"));
    const int rows = runtime::CountControlItems(ControlResultsList);
    for (int row = 0; row < rows; ++row) {
        SelectPrintFont(PrintFontBold);
        if ((y = WrapFull(m, y, runtime::GetControlItemText(ControlResultsList, row, 0))) < 0)
            return 0;
        y = Down(y, 20);
        const std::string synonyms = runtime::GetControlItemText(ControlResultsList, row, 2);
        if (!synonyms.empty()) {
            SelectPrintFont(PrintFontItalic);
            if ((y = WrapFull(m, y, "(syn:  " + synonyms + ")")) < 0)
                return 0;
            y = Down(y, 20);
        }
        const std::string common = runtime::GetControlItemText(ControlResultsList, row, 1);
        if (!common.empty()) {
            SelectPrintFont(PrintFontNormal);
            if ((y = WrapFull(m, y, common)) < 0)
                return 0;
            y = Down(y, 20);
        }
        if ((y = BreakBeforeNextEntry(y, 90, row + 1 < rows)) < 0)
            return 0;
        y = Down(y, 10);
    }
    return 1;
}

// The simple plant list after the frame's start. Returns 1 when it ended, 0 when the preview
// page is done.
int DrawListNames()
{
    const int m = PrintJob.PageMargin;
    int y = DrawListTitle(SessionState.CurrentListName);
    SelectPrintFont(PrintFontNormal);
    const int rows = runtime::CountControlItems(ControlListPlants);
    for (int row = 0; row < rows; ++row) {
        if ((y = WrapFull(m, y, runtime::GetControlItemText(ControlListPlants, row, 0))) < 0)
            return 0;
        y = Down(y, 25);
        if ((y = BreakBeforeNextEntry(y, 60, row + 1 < rows)) < 0)
            return 0;
    }
    return 1;
}

// One detail line of the list-detail grid: its column, its label of group List and where its
// value column lies, in layout units from the margin.
struct DetailLine {
    int column;
    const char* label;
    int valueUnits;
};

const DetailLine kDetailLines[] = {
    {1, "Size", 150}, {2, "Qty", 150},   {3, "Location", 150}, {4, "PlanRef", 150}, {5, "Lat", 150},
    {6, "Lon", 150},  {7, "Elev", 150},  {8, "Notes", 150},    {9, "Cost", 180},
};

// The detailed plant list after the frame's start. Returns 1 when it ended, 0 when the preview
// page is done.
int DrawListDetails()
{
    const int m = PrintJob.PageMargin;
    int y = DrawListTitle(LookupText("List", "PlantListDetails") + ":  " + SessionState.CurrentListName);
    const int rows = runtime::CountControlItems(ControlListDetailList);
    for (int row = 0; row < rows; ++row) {
        SelectPrintFont(PrintFontBold);
        if ((y = WrapFull(m, y, runtime::GetControlItemText(ControlListDetailList, row, 0))) < 0)
            return 0;
        y = Down(y, 20);
        SelectPrintFont(PrintFontNormal);
        for (const DetailLine& line : kDetailLines) {
            DrawPrintText(m, y, LookupText("List", line.label) + ":");
            const std::string value = runtime::GetControlItemText(ControlListDetailList, row, line.column);
            if (!value.empty()) {
                const int x = static_cast<int>(std::lround(m + line.valueUnits * PrintJob.PrintScale));
                const int width = static_cast<int>(std::lround(PrintJob.PageWidth - 2 * m - line.valueUnits * PrintJob.PrintScale));
                if ((y = DrawWrappedText(x, y, value, width, PrintUnits(20), kBlack, kWhite)) < 0)
                    return 0;
            }
            y = Down(y, 20);
        }
        if ((y = BreakBeforeNextEntry(y, 200, row + 1 < rows)) < 0)
            return 0;
        y = Down(y, 10);
    }
    return 1;
}

}  // namespace

void PrintSelectorResults()
{
    if (!BeginPrintRendering())
        return;
    EndPrintRendering(DrawSelectorResults());
}

void PrintListPage()
{
    if (!BeginPrintRendering())
        return;
    EndPrintRendering(DrawListNames());
}

void PrintListDetailsPage()
{
    if (!BeginPrintRendering())
        return;
    EndPrintRendering(DrawListDetails());
}
