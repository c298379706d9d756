// The stretching layout of the select plants view (see select_view_layout.h).
#include "find/select_view_layout.h"

#include "find/find_numbers.h"
#include "find/selector_results.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"

namespace {

// Works out the place of each control on the select plants page from the page metrics and moves
// them all in one go. The plan is written into a LayoutBook first, and later rows read back what
// earlier ones booked, so the order of the booking calls matters. LayoutSelectPlantsView supplies
// the book and the current metrics, hides the page and applies the result.
// LayoutSelectViewAndResults does this for the select view alone and then passes the view on to
// the layout of the results panel.
constexpr int U = runtime::Unchanged;

// A row of a label and its Yes and No boxes.
struct YesNoRow {
    int label;
    int yes;
    int no;
};

// The select plants view's label and box pairs of its left tick column (rows 0 to 5).
struct LabelBox {
    int label;
    int box;
};

// The order of the entries is the order on the screen, from the top down. The loop that reads the
// table has a fixed count of 6, so a new entry needs a new count and shifts the Yes/No rows, which
// start at row 6.
const LabelBox kSelectLeftTicks[] = {
    {ControlSelectEvergreenLabel, ControlSelectEvergreen},   {ControlSelectSemiEvergreenLabel, ControlSelectSemiEvergreen},
    {ControlSelectGroundCoverLabel, ControlSelectGroundCover}, {ControlSelectScentedLabel, ControlSelectScented},
    {ControlSelectEdibleLabel, ControlSelectEdible},         {ControlSelectMedicinalLabel, ControlSelectMedicinal},
};

// Rows 6 to 8: label, yes box, no box.
const YesNoRow kSelectYesNoRows[] = {
    {ControlSelectPoisonousLabel, ControlSelectPoisonousYes, ControlSelectPoisonousNo},
    {ControlSelectSpinyLabel, ControlSelectSpinyYes, ControlSelectSpinyNo},
    {ControlSelectInvasiveLabel, ControlSelectInvasiveYes, ControlSelectInvasiveNo},
};

// The combo column: label, its x offset from the column, combo, colour button (-1 none).
struct ComboRow {
    int label;
    int labelOffset;
    int combo;
    // A value below 0 makes the layout skip the button.
    int pick;
};

const ComboRow kSelectComboRows[] = {
    {ControlSelectLeafColourLabel, 0, ControlSelectLeafColour, ControlSelectLeafColourPick},
    {ControlSelectFlowerColourLabel, 0, ControlSelectFlowerColour, ControlSelectFlowerColourPick},
    {ControlSelectFruitColourLabel, 0, ControlSelectFruitColour, ControlSelectFruitColourPick},
    {ControlSelectStemColourLabel, 0, ControlSelectStemColour, ControlSelectStemColourPick},
    {ControlSelectSeasonLabel, 5, ControlSelectSeason, -1},
    {ControlSelectLeafShapeLabel, 5, ControlSelectLeafShape, -1},
    {ControlSelectGrowthHabitLabel, 5, ControlSelectGrowthHabit, -1},
    {ControlSelectGrowthRateLabel, 5, ControlSelectGrowthRate, -1},
};

const LabelBox kSelectRightTicks[] = {
    {ControlSelectFullSunLabel, ControlSelectFullSun},     {ControlSelectPartShadeLabel, ControlSelectPartShade},
    {ControlSelectShadeLabel, ControlSelectShade},         {ControlSelectDrySoilLabel, ControlSelectDrySoil},
    {ControlSelectMoistSoilLabel, ControlSelectMoistSoil}, {ControlSelectWetSoilLabel, ControlSelectWetSoil},
};

// The last entry matters beyond its own row: the temperature row takes its height on the page from
// the booked y of ControlSelectVeryTolerant.
const LabelBox kSelectSecondTicks[] = {
    {ControlSelectClaySoilLabel, ControlSelectClaySoil},
    {ControlSelectSandySoilLabel, ControlSelectSandySoil},
    {ControlSelectCoastalLabel, ControlSelectCoastal},
    {ControlSelectVeryTolerantLabel, ControlSelectVeryTolerant},
};

}  // namespace

SelectFormRowSteps ComputeSelectFormRowSteps(const PageMetrics& m)
{
    const double sy = m.sy;
    // Each step is a fixed part plus a part that grows with sy. With sy = 1 the four steps are 30,
    // 44, 32 and 33; with sy = 0 they would be 16, 22, 16 and 22, still enough for a 16 high label
    // or a 20 high combo.
    return SelectFormRowSteps{RoundToInt(sy * 14 + 16), RoundToInt(sy * 22 + 22), RoundToInt(sy * 16 + 16),
                              RoundToInt(sy * 11 + 22)};
}

// Writes to the book alone and moves no control. Every position or size it reads back was booked
// further up in this function, so a call may not be moved above the one it reads from.
void PlanSelectPlantsLayout(const PageMetrics& m, LayoutBook& book)
{
    const SelectFormRowSteps s = ComputeSelectFormRowSteps(m);
    const int W = m.W;
    const int H = m.H;
    const int e = m.e;
    const int h = m.h;
    const int x0 = e + 5;
    const int y0 = h + 8;

    // U keeps the value the control already has, here the x and y given when the container was
    // made.
    BookMove(book, ControlSelectView, U, U, W, H);

    // Name and type rows.
    BookPlace(book, ControlSelectBotanicalNameLabel, x0, y0 + 2);
    // The field stands 2 above its label's y. The three rows are h + 25 apart: with h = 20 they
    // begin at 28, 73 and 118.
    BookMove(book, ControlSelectBotanicalName, x0 + 100, y0, e + 240, U);
    BookPlace(book, ControlSelectFamilyLabel, x0, y0 + h + 27);
    BookMove(book, ControlSelectFamily, x0 + 100, y0 + h + 25, e + 240, 20);
    BookPlace(book, ControlSelectPlantTypeLabel, x0, y0 + 2 * h + 52);
    BookMove(book, ControlSelectPlantType, x0 + 100, y0 + 2 * h + 50, e + 140, 20);
    const int labelX = 7 * e + 355;
    const int fieldX = 7 * e + 480;
    // Taking the y from the left-hand control keeps both halves of a row level, even when the row
    // formulas above are changed.
    BookPlace(book, ControlSelectCommonNameLabel, labelX, BookY(book, ControlSelectBotanicalNameLabel));
    BookMove(book, ControlSelectCommonName, fieldX, BookY(book, ControlSelectBotanicalName), e + 220, U);
    BookPlace(book, ControlSelectSynonymsLabel, labelX, BookY(book, ControlSelectFamilyLabel));
    BookMove(book, ControlSelectSynonyms, fieldX, BookY(book, ControlSelectFamily), e + 220, U);
    BookPlace(book, ControlSelectFreeTextLabel, labelX, BookY(book, ControlSelectPlantTypeLabel));
    BookMove(book, ControlSelectFreeText, fieldX, BookY(book, ControlSelectPlantType), e + 220, U);
    // Comes to 8 * e + 700, so 780 with e = 10. The buttons and the second frame are aligned to
    // this edge and not to the page width W.
    const int rightEdge = BookX(book, ControlSelectFreeText) + BookWidth(book, ControlSelectFreeText);

    // Bottom: the options and the two buttons.
    const int yb = H - h - 35;
    // The option boxes are 15 high and 16 apart. With H = 600 and h = 20, yb is 545, the boxes
    // begin at 529, 545 and 561, and the last ends at 576.
    BookPlace(book, ControlSelectIncludeCultivars, 180, yb - 16);
    BookPlace(book, ControlSelectIncludeSynonyms, 180, yb);
    BookPlace(book, ControlSelectNearColours, 180, yb + 16);
    BookPlace(book, ControlSelectSearch, rightEdge - 100, yb);
    BookPlace(book, ControlSelectClear, BookX(book, ControlSelectSearch) - 120, yb);

    // Frames.
    const int yf = 5 * h + 83;
    // The frame takes the height left between the name rows and the buttons, so Search must be
    // booked first. With H = 600 and h = 20 it runs from 183 to 485, a height of 302, and ends
    // above the first option box at 529.
    BookMove(book, ControlSelectCharacteristicsFrame, e + 3, yf, 4 * e + 398,
             BookY(book, ControlSelectSearch) - yf - 2 * h - 20);
    const int frame2X = BookX(book, ControlSelectCharacteristicsFrame) +
                        BookWidth(book, ControlSelectCharacteristicsFrame) + e + 5;
    // The second frame fills what the first leaves, up to 2 beyond the right edge. With e = 10 it
    // begins at 466 and is 316 wide.
    BookMove(book, ControlSelectConditionsFrame, frame2X, yf, rightEdge - frame2X + 2,
             BookHeight(book, ControlSelectCharacteristicsFrame));

    // Left tick column, then the size rows.
    const int frame1X = BookX(book, ControlSelectCharacteristicsFrame);
    const int frame1Y = BookY(book, ControlSelectCharacteristicsFrame);
    const int x4 = frame1X + e + 12;
    const int y4 = frame1Y + h + 18;
    for (int k = 0; k < 6; ++k) {
        BookPlace(book, kSelectLeftTicks[k].label, x4, y4 + k * s.S4);
        BookPlace(book, kSelectLeftTicks[k].box, x4 + 90, y4 + k * s.S4);
    }
    for (int k = 0; k < 3; ++k) {
        // Carries on the row count of the six single ticks, so the Yes/No pairs fall on rows 6, 7
        // and 8 with the same step.
        const int y = y4 + (6 + k) * s.S4;
        BookPlace(book, kSelectYesNoRows[k].label, x4, y);
        BookPlace(book, kSelectYesNoRows[k].yes, x4 + 75, y);
        BookPlace(book, kSelectYesNoRows[k].no, x4 + 105, y);
    }
    // Nine rows lie above: six ticks and three pairs. With y4 = 221 and a step of 30 the size
    // block begins at 491.
    const int ys = y4 + 9 * s.S4;
    BookPlace(book, ControlSelectHeightLabel, x4 + 37, ys);
    BookPlace(book, ControlSelectWidthLabel, x4 + e + 85, ys);
    BookPlace(book, ControlSelectMinLabel, x4, ys + 16);
    BookPlace(book, ControlSelectHeightMin, x4 + 37, ys + 14);
    BookPlace(book, ControlSelectWidthMin, x4 + e + 85, ys + 14);
    // The max row is h / 2 + 21 below the min row, which clears the 20 high fields by at least 1.
    // The division drops the remainder, so h = 21 adds 10.
    BookPlace(book, ControlSelectMaxLabel, x4, ys + h / 2 + 37);
    BookPlace(book, ControlSelectHeightMax, x4 + 37, ys + h / 2 + 35);
    BookPlace(book, ControlSelectWidthMax, x4 + e + 85, ys + h / 2 + 35);

    // Combo column.
    const int x5 = 4 * e + 155;
    // The same height as y4, so the combos and both right tick columns start level with the left
    // ticks although their steps differ.
    const int y5 = frame1Y + h + 18;
    for (int k = 0; k < 8; ++k) {
        const ComboRow& row = kSelectComboRows[k];
        const int y = y5 + k * s.S5;
        BookPlace(book, row.label, x5 + row.labelOffset, y + 2);
        BookPlace(book, row.combo, x5 + 106, y);
        if (row.pick >= 0)
            BookPlace(book, row.pick, x5 + 225, y + 2);
    }

    // Right tick columns.
    const int x6 = BookX(book, ControlSelectConditionsFrame) + e + 12;
    for (int k = 0; k < 6; ++k) {
        BookPlace(book, kSelectRightTicks[k].label, x6, y5 + k * s.S6);
        BookPlace(book, kSelectRightTicks[k].box, x6 + 90, y5 + k * s.S6);
    }
    for (int k = 0; k < 4; ++k) {
        // This column begins at 153, well to the right of the first column's boxes, which end at
        // 104. Both use the same step, so their rows line up.
        BookPlace(book, kSelectSecondTicks[k].label, x6 + 153, y5 + k * s.S6);
        BookPlace(book, kSelectSecondTicks[k].box, x6 + 253, y5 + k * s.S6);
    }

    // Temperature and zone.
    const int y7 = BookY(book, ControlSelectVeryTolerant) + 2 * h + 22;
    // Measured from the fourth tick row, the block may stand beside rows five and six of the first
    // column. It does not touch them: its labels begin at x6 + 116 and those boxes end at x6 +
    // 104.
    const int x7 = BookX(book, ControlSelectConditionsFrame) + e + 60;
    BookPlace(book, ControlSelectMinTempLabel, x7 + 68, y7 + 2);
    BookPlace(book, ControlSelectMinTemp, x7 + 163, y7);
    BookPlace(book, ControlSelectMinTempSpin, x7 + 201, y7);
    BookPlace(book, ControlSelectMinTempUnit, x7 + 220, y7 + 2);
    BookPlace(book, ControlSelectZoneLabel, x7 + 68, y7 + 28);
    BookPlace(book, ControlSelectZoneSpin, x7 + 163, y7 + 26);

    // pH and origin.
    const int y8 = y7 + h / 2 + 53;
    const int x8 = x7 - 30;
    BookPlace(book, ControlSelectPhPreferenceLabel, x8, y8 + 2);
    BookPlace(book, ControlSelectPhPreference, x8 + 140, y8);
    BookPlace(book, ControlSelectPhToleranceLabel, x8, y8 + s.S7 + 2);
    BookPlace(book, ControlSelectPhTolerance, x8 + 140, y8 + s.S7);
    // The origin row has 10 more space above it than the pH rows have between them. With a step of
    // 33 the three combos are at y8, y8 + 33 and y8 + 76.
    BookPlace(book, ControlSelectOriginLabel, x8 + 20, y8 + 2 * s.S7 + 12);
    BookPlace(book, ControlSelectOrigin, x8 + 140, y8 + 2 * s.S7 + 10);
}

void LayoutSelectPlantsView()
{
    LayoutBook book = RuntimeLayoutBook();
    PlanSelectPlantsLayout(CurrentPageMetrics(), book);
    // Hidden before the book is applied, so the single moves are not seen. The page is still
    // hidden on return, and showing it is left to the caller.
    runtime::HideControl(ControlSelectView, 1);
    ApplyLayoutBook(book);
}

void LayoutSelectViewAndResults(int view)
{
    // The page itself is laid out for its own view alone, while the results panel is given every
    // view number, whichever view is current.
    if (view == ViewSelectPlants)
        LayoutSelectPlantsView();
    LayoutSelectorResultsPanel(view);
}
