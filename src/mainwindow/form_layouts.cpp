// The stretching layouts of the data view and the select plants view (see form_layouts.h).
#include "mainwindow/form_layouts.h"

#include <algorithm>

#include "mainwindow/mainwindow_numbers.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"

namespace {

// Stands for a coordinate or size that a BookMove call leaves as it is, so only the remaining
// values are planned.
constexpr int U = runtime::Unchanged;

// A label, tick image and check box of one tick row.
struct TickRow {
    int label;
    int tick;
    int check;
};

// The order is the order on screen from the top, and the planning loop runs over a fixed 9 rows,
// so a row added or removed here needs the loop count changed too.
const TickRow kDataLeftTicks[] = {
    {ControlDataEvergreenLabel, ControlDataEvergreenTick, ControlDataEvergreenCheck},
    {ControlDataSemiEvergreenLabel, ControlDataSemiEvergreenTick, ControlDataSemiEvergreenCheck},
    {ControlDataGroundCoverLabel, ControlDataGroundCoverTick, ControlDataGroundCoverCheck},
    {ControlDataScentedLabel, ControlDataScentedTick, ControlDataScentedCheck},
    {ControlDataEdibleLabel, ControlDataEdibleTick, ControlDataEdibleCheck},
    {ControlDataMedicinalLabel, ControlDataMedicinalTick, ControlDataMedicinalCheck},
    {ControlDataSpinyLabel, ControlDataSpinyTick, ControlDataSpinyCheck},
    {ControlDataPoisonousLabel, ControlDataPoisonousTick, ControlDataPoisonousCheck},
    {ControlDataInvasiveLabel, ControlDataInvasiveTick, ControlDataInvasiveCheck},
};

// Ten rows from top to bottom, matched by the fixed count of 10 in PlanDataViewLayout.
const TickRow kDataRightTicks[] = {
    {ControlDataFullSunLabel, ControlDataFullSunTick, ControlDataFullSunCheck},
    {ControlDataPartShadeLabel, ControlDataPartShadeTick, ControlDataPartShadeCheck},
    {ControlDataShadeLabel, ControlDataShadeTick, ControlDataShadeCheck},
    {ControlDataDrySoilLabel, ControlDataDrySoilTick, ControlDataDrySoilCheck},
    {ControlDataMoistSoilLabel, ControlDataMoistSoilTick, ControlDataMoistSoilCheck},
    {ControlDataWetSoilLabel, ControlDataWetSoilTick, ControlDataWetSoilCheck},
    {ControlDataClaySoilLabel, ControlDataClaySoilTick, ControlDataClaySoilCheck},
    {ControlDataSandySoilLabel, ControlDataSandySoilTick, ControlDataSandySoilCheck},
    {ControlDataCoastalLabel, ControlDataCoastalTick, ControlDataCoastalCheck},
    {ControlDataVeryTolerantLabel, ControlDataVeryTolerantTick, ControlDataVeryTolerantCheck},
};

// A value row of the data view's left value column: label, view field and edit combo.
struct ValueRow {
    int label;
    int value;
    // -1 marks a row without a combo; the planning loop then places only the label and the value.
    int combo;
};

// The colour rows: label, view field, edit combo, swatch and pick button.
struct ColourRow {
    int label;
    int value;
    int combo;
    int swatch;
    int pick;
};

// These four rows continue the left value column below its five value rows, so the first one here
// is planned as row 5.
const ColourRow kDataColourRows[] = {
    {ControlDataLeafColourLabel, ControlDataLeafColour, ControlDataLeafColourCombo, ControlDataLeafSwatch,
     ControlDataLeafColourPick},
    {ControlDataFlowerColourLabel, ControlDataFlowerColour, ControlDataFlowerColourCombo, ControlDataFlowerSwatch,
     ControlDataFlowerColourPick},
    {ControlDataFruitColourLabel, ControlDataFruitColour, ControlDataFruitColourCombo, ControlDataFruitSwatch,
     ControlDataFruitColourPick},
    {ControlDataStemColourLabel, ControlDataStemColour, ControlDataStemColourCombo, ControlDataStemSwatch,
     ControlDataStemColourPick},
};

// All five editors get the same size over the same notes box, so they lie on top of each other and
// only one can usefully be visible at a time.
const int kNoteEditors[] = {ControlDataDescription, ControlDataCultivation, ControlDataPropagation,
                            ControlDataDesignUse, ControlDataOtherNotes};
// Listed from left to right: the first tab anchors the row and each later one starts where its
// predecessor ends. The width is a fifth of the box, so the divisor depends on this count.
const int kNoteTabs[] = {ControlNoteTab1, ControlNoteTab2, ControlNoteTab3, ControlNoteTab4, ControlNoteTab5};

// The select plants view's label and box pairs of its left tick column (rows 0 to 5).
struct LabelBox {
    int label;
    int box;
};

const LabelBox kSelectLeftTicks[] = {
    {ControlSelectEvergreenLabel, ControlSelectEvergreen},   {ControlSelectSemiEvergreenLabel, ControlSelectSemiEvergreen},
    {ControlSelectGroundCoverLabel, ControlSelectGroundCover}, {ControlSelectScentedLabel, ControlSelectScented},
    {ControlSelectEdibleLabel, ControlSelectEdible},         {ControlSelectMedicinalLabel, ControlSelectMedicinal},
};

// Rows 6 to 8: label, yes box, no box.
const TickRow kSelectYesNoRows[] = {
    {ControlSelectPoisonousLabel, ControlSelectPoisonousYes, ControlSelectPoisonousNo},
    {ControlSelectSpinyLabel, ControlSelectSpinyYes, ControlSelectSpinyNo},
    {ControlSelectInvasiveLabel, ControlSelectInvasiveYes, ControlSelectInvasiveNo},
};

// The combo column: label, its x offset from the column, combo, colour button (-1 none).
struct ComboRow {
    int label;
    int labelOffset;
    int combo;
    int pick;
};

// The first four rows have a colour button; the last four have none and shift their labels 5
// pixels to the right. PlanSelectPlantsLayout walks exactly 8 rows.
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

const LabelBox kSelectSecondTicks[] = {
    {ControlSelectClaySoilLabel, ControlSelectClaySoil},
    {ControlSelectSandySoilLabel, ControlSelectSandySoil},
    {ControlSelectCoastalLabel, ControlSelectCoastal},
    {ControlSelectVeryTolerantLabel, ControlSelectVeryTolerant},
};

}  // namespace

// The values are filled in by position, so their order must stay that of the fields of
// FormRowSteps. Each is a fixed pixel part plus a part that grows with `sy`: at sy = 0 they are
// 128, 25, 16, 22, 16, 22, 16, 22 and at sy = 1 they are 324, 33, 28, 38, 30, 44, 32, 33.
FormRowSteps ComputeFormRowSteps(const PageMetrics& m)
{
    const double sy = m.sy;
    return FormRowSteps{RoundToInt(sy * 196 + 128), RoundToInt(sy * 8 + 25),  RoundToInt(sy * 12 + 16),
                        RoundToInt(sy * 16 + 22),   RoundToInt(sy * 14 + 16), RoundToInt(sy * 22 + 22),
                        RoundToInt(sy * 16 + 16),   RoundToInt(sy * 11 + 22)};
}

// Plans positions in the book only; no control is touched here. Many steps read back what an
// earlier step entered, such as the frames, the notes box and the name rows, so the order of the
// blocks matters: a control must be planned before another is measured from it.
void PlanDataViewLayout(const PageMetrics& m, LayoutBook& book)
{
    const FormRowSteps s = ComputeFormRowSteps(m);
    const int W = m.W;
    const int H = m.H;
    const int e = m.e;
    const double sx = m.sx;
    const double sy = m.sy;

    // The container first, then the two frames.
    BookMove(book, ControlDataView, U, U, W, H);
    // The height is worked out from the unrounded top and rounded once, which puts the lower edge
    // about 10 pixels above the bottom of the view.
    BookMove(book, ControlDataCharacteristicsFrame, U, s.Y0, RoundToInt(sx * 363),
             RoundToInt(H - (sy * 196 + 128) - 10));
    // This frame ends about 3 pixels before the right edge and 58 above the bottom (128 - 136 - 50
    // = -58). That leaves room for the toggles at H - 53 and the navigation at H - 30.
    BookMove(book, ControlDataConditionsFrame, RoundToInt(sx * 372), s.Y0, RoundToInt(W - sx * 372 - 3),
             RoundToInt(H - (sy * 196 + 136) - 50));

    // Name rows.
    BookMove(book, ControlDataName, U, U, W - BookX(book, ControlDataName) - 10, U);
    // One name-row step above the frames: at sy = 1 this is 324 - 33 = 291. The view field and its
    // combo share the place.
    const int typeY = s.Y0 - s.S1;
    BookPlace(book, ControlDataPlantType, U, typeY);
    BookPlace(book, ControlDataPlantTypeCombo, U, typeY);
    BookPlace(book, ControlDataPlantTypeLabel, U, typeY);

    // The notes box, its editors and its tabs.
    const int notesX = std::min(BookX(book, ControlDataConditionsFrame), W - 402);
    // The height is chosen so that the lower edge lies at Y0 - S1 + 22, whatever the top of the
    // box is. At sy = 1 that is 313, which is 11 pixels above the frames.
    BookMove(book, ControlDataNotesBox, notesX, U, W - notesX - 10,
             s.Y0 - s.S1 - BookY(book, ControlDataNotesBox) + 22);
    const int boxW = BookWidth(book, ControlDataNotesBox);
    const int boxH = BookHeight(book, ControlDataNotesBox);
    // The lowest 20 pixels of the box stay free for the tabs. Editors and tabs are measured
    // without adding the position of the box, so their coordinates count from its own corner.
    for (int editor : kNoteEditors)
        BookMove(book, editor, U, U, boxW, boxH - 20);
    int tabX = BookX(book, kNoteTabs[0]);
    for (int tab : kNoteTabs) {
        // The first tab keeps its x and the rest are chained to it. The division drops the
        // remainder: a box 392 wide gives tabs of 78, together 390, and leaves 2 pixels over.
        BookMove(book, tab, tab == kNoteTabs[0] ? U : tabX, boxH - 20, boxW / 5, U);
        tabX = BookX(book, tab) + BookWidth(book, tab);
    }

    // Rows under the name.
    const int notesLeft = BookX(book, ControlDataNotesBox);
    BookPlace(book, ControlDataCommonNameLabel, U, BookY(book, ControlDataName) + s.S1 - 4);
    BookMove(book, ControlDataCommonName, U, BookY(book, ControlDataName) + s.S1,
             notesLeft - BookX(book, ControlDataCommonName) - 5, U);
    BookPlace(book, ControlDataSynonymsLabel, U, BookY(book, ControlDataCommonName) + s.S1 + 1);
    BookMove(book, ControlDataSynonyms, U, BookY(book, ControlDataCommonName) + s.S1 - 3,
             notesLeft - BookX(book, ControlDataSynonyms) - 5, U);
    BookPlace(book, ControlDataFamilyLabel, U, BookY(book, ControlDataSynonyms) + s.S1);
    BookPlace(book, ControlDataFamily, U, BookY(book, ControlDataSynonyms) + s.S1 - 3);
    BookPlace(book, ControlDataFamilyCombo, U, BookY(book, ControlDataFamily));

    // Left frame, tick column.
    const int x0 = e + 8;
    // The start of the rows in both frames: it is read from the left frame but also holds for the
    // right one, because both have their top at Y0.
    const int y0 = BookY(book, ControlDataCharacteristicsFrame) + m.h + 12;
    for (int k = 0; k < 9; ++k) {
        const TickRow& row = kDataLeftTicks[k];
        const int y = y0 + k * s.S2;
        BookPlace(book, row.label, x0, y);
        // The tick image and the check box get the same spot, so visibility alone decides which of
        // the two is seen there.
        BookPlace(book, row.tick, x0 + 90, y);
        BookPlace(book, row.check, x0 + 90, y);
    }

    // Left frame, value column.
    const int x1 = 4 * e + 130;
    // Once `e` reaches 2, the colour labels, swatches and pick buttons move 3 pixels to the left;
    // the value fields and combos of those rows stay aligned with the rows above.
    const int d = e < 2 ? 0 : 3;
    // Size is row 1 and has two values: the table places the height, and the times sign and the
    // width follow on the same line after the loop.
    const ValueRow valueRows[] = {
        {ControlDataGrowthRateLabel, ControlDataGrowthRate, ControlDataGrowthRateCombo},
        {ControlDataSizeLabel, ControlDataHeight, -1},
        {ControlDataGrowthHabitLabel, ControlDataGrowthHabit, ControlDataGrowthHabitCombo},
        {ControlDataLeafShapeLabel, ControlDataLeafShape, ControlDataLeafShapeCombo},
        {ControlDataSeasonLabel, ControlDataSeason, ControlDataSeasonCombo},
    };
    for (int k = 0; k < 5; ++k) {
        const ValueRow& row = valueRows[k];
        const int y = y0 + k * s.S3;
        BookPlace(book, row.label, x1, y + 2);
        BookPlace(book, row.value, x1 + 104, y);
        if (row.combo >= 0)
            BookPlace(book, row.combo, x1 + 104, y);
    }
    BookPlace(book, ControlDataSizeTimes, x1 + 159, y0 + s.S3);
    BookPlace(book, ControlDataWidth, x1 + 179, y0 + s.S3);
    for (int k = 0; k < 4; ++k) {
        const ColourRow& row = kDataColourRows[k];
        // Rows 5 to 8 of the column, set 7 pixels lower as a group. At sy = 0 the first one lies
        // at y0 + 5 * 22 + 7 = y0 + 117.
        const int y = y0 + (5 + k) * s.S3 + 7;
        BookPlace(book, row.label, x1 - d - 12, y + 2);
        BookPlace(book, row.value, x1 + 104, y);
        BookPlace(book, row.combo, x1 + 104, y);
        BookPlace(book, row.swatch, x1 - d + 84, y);
        // The pick button sits 2 pixels in from the corner of the swatch, both across and down.
        BookPlace(book, row.pick, x1 - d + 86, y + 2);
    }

    // Right frame, tick columns.
    const int frame2X = BookX(book, ControlDataConditionsFrame);
    // The x of the frame is added in, since these controls are placed in the coordinates of the
    // view and not inside the frame.
    const int x2 = frame2X + e + 15;
    for (int k = 0; k < 10; ++k) {
        const TickRow& row = kDataRightTicks[k];
        const int y = y0 + k * s.S2;
        BookPlace(book, row.label, x2, y);
        BookPlace(book, row.tick, x2 + 95, y);
        BookPlace(book, row.check, x2 + 95, y);
    }

    // Right frame, value column.
    const int x3 = frame2X + 4 * e + 135;
    BookPlace(book, ControlDataPhPreferenceLabel, x3, y0 + 2);
    BookPlace(book, ControlDataPhPreference, x3 + 85, y0);
    BookPlace(book, ControlDataPhPreferenceCombo, x3 + 85, y0);
    BookPlace(book, ControlDataPhToleranceLabel, x3, y0 + s.S3 + 2);
    BookPlace(book, ControlDataPhTolerance, x3 + 85, y0 + s.S3);
    BookPlace(book, ControlDataPhToleranceCombo, x3 + 85, y0 + s.S3);
    // Row 2 is left empty to set the temperature and zone apart from the two pH rows.
    const int ya = y0 + 3 * s.S3;
    BookPlace(book, ControlDataMinTempLabel, x3, ya + 2);
    BookPlace(book, ControlDataMinTemp, x3 + 115, ya);
    BookPlace(book, ControlDataMinTempEdit, x3 + 115, ya);
    BookPlace(book, ControlDataMinTempSpin, x3 + 158, ya);
    BookPlace(book, ControlDataMinTempUnit, BookX(book, ControlDataMinTemp) + 61, ya + 2);
    const int yb = ya + s.S3 + 4;
    BookPlace(book, ControlDataZoneLabel, x3, yb + 2);
    BookMove(book, ControlDataZoneFrom, x3 + 94, yb, 41, U);
    BookMove(book, ControlDataZoneFromSpin, x3 + 94, yb, 41, U);
    // The zone row is chained from its first field: 41 pixels of field, then 14 for the dash, then
    // the second field at 55. The spins repeat the place and width of the fields they alternate
    // with.
    const int zoneX = BookX(book, ControlDataZoneFrom);
    BookPlace(book, ControlDataZoneDash, zoneX + 41, yb + 2);
    BookMove(book, ControlDataZoneTo, zoneX + 55, yb, 41, U);
    BookMove(book, ControlDataZoneToSpin, zoneX + 55, yb, 41, U);
    // The origin row keeps a gap that grows with the page. At sy = 1, with S3 = 38, yb is y0 + 156
    // and yc becomes y0 + 156 + 76 + 12 = y0 + 244.
    const int yc = RoundToInt(sy * 12 + yb + 2 * s.S3);
    BookPlace(book, ControlDataOriginLabel, x3, yc + 2);
    BookPlace(book, ControlDataOrigin, x3 + 70, yc);
    BookPlace(book, ControlDataOriginCombo, x3 + 70, yc);

    // Bottom row: navigation, then the record-set toggles.
    BookPlace(book, ControlDataLast, W - 26, H - 30);
    // Kept from Last, because the position text sits 4 pixels lower and must not pass that offset
    // on to the buttons placed after it.
    const int navY = BookY(book, ControlDataLast);
    BookPlace(book, ControlDataNext, BookX(book, ControlDataLast) - 22, navY);
    BookPlace(book, ControlDataRecordPosition, BookX(book, ControlDataNext) - 90, navY + 4);
    BookPlace(book, ControlDataPrevious, BookX(book, ControlDataRecordPosition) - 22, navY);
    BookPlace(book, ControlDataFirst, BookX(book, ControlDataPrevious) - 22, navY);
    // Also built from the right, in steps of the 70 pixel toggle width: Listed at W - 74, Selected
    // at W - 144, All at W - 214. The text buttons for empty sets take the same places as their
    // toggles.
    BookPlace(book, ControlDataSetListed, W - 74, H - 53);
    const int setY = BookY(book, ControlDataSetListed);
    BookPlace(book, ControlDataListedText, BookX(book, ControlDataSetListed), setY);
    BookPlace(book, ControlDataSetSelected, BookX(book, ControlDataSetListed) - 70, setY);
    BookPlace(book, ControlDataSelectedText, BookX(book, ControlDataSetSelected), setY);
    BookPlace(book, ControlDataSetAll, BookX(book, ControlDataSetSelected) - 70, setY);

    // The references indicator.
    BookPlace(book, ControlDataReferencesMark, frame2X + 6, BookY(book, ControlDataFirst) + 2);
}

// Unlike the data view, only the container follows the page width `W`. The columns widen with `e`,
// the gaps between rows grow with `h` and `sy`, and `H` moves the bottom row and with it the
// height of the frames.
void PlanSelectPlantsLayout(const PageMetrics& m, LayoutBook& book)
{
    const FormRowSteps s = ComputeFormRowSteps(m);
    const int W = m.W;
    const int H = m.H;
    const int e = m.e;
    const int h = m.h;
    const int x0 = e + 5;
    const int y0 = h + 8;

    BookMove(book, ControlSelectView, U, U, W, H);

    // Name and type rows.
    BookPlace(book, ControlSelectBotanicalNameLabel, x0, y0 + 2);
    BookMove(book, ControlSelectBotanicalName, x0 + 100, y0, e + 240, U);
    BookPlace(book, ControlSelectFamilyLabel, x0, y0 + h + 27);
    BookMove(book, ControlSelectFamily, x0 + 100, y0 + h + 25, e + 240, 20);
    BookPlace(book, ControlSelectPlantTypeLabel, x0, y0 + 2 * h + 52);
    BookMove(book, ControlSelectPlantType, x0 + 100, y0 + 2 * h + 50, e + 140, 20);
    const int labelX = 7 * e + 355;
    const int fieldX = 7 * e + 480;
    // The right column borrows its y values from the left one, so the left rows must be planned
    // first. Its labels start 5 * e + 10 pixels after the left fields end at 2 * e + 345.
    BookPlace(book, ControlSelectCommonNameLabel, labelX, BookY(book, ControlSelectBotanicalNameLabel));
    BookMove(book, ControlSelectCommonName, fieldX, BookY(book, ControlSelectBotanicalName), e + 220, U);
    BookPlace(book, ControlSelectSynonymsLabel, labelX, BookY(book, ControlSelectFamilyLabel));
    BookMove(book, ControlSelectSynonyms, fieldX, BookY(book, ControlSelectFamily), e + 220, U);
    BookPlace(book, ControlSelectFreeTextLabel, labelX, BookY(book, ControlSelectPlantTypeLabel));
    BookMove(book, ControlSelectFreeText, fieldX, BookY(book, ControlSelectPlantType), e + 220, U);
    // Works out to 8 * e + 700, for example 716 at e = 2. The search button and the right frame
    // are both aligned to it.
    const int rightEdge = BookX(book, ControlSelectFreeText) + BookWidth(book, ControlSelectFreeText);

    // Bottom: the options and the two buttons.
    const int yb = H - h - 35;
    BookPlace(book, ControlSelectIncludeCultivars, 180, yb - 16);
    BookPlace(book, ControlSelectIncludeSynonyms, 180, yb);
    BookPlace(book, ControlSelectNearColours, 180, yb + 16);
    BookPlace(book, ControlSelectSearch, rightEdge - 100, yb);
    // Clear hangs on Search, so the two buttons keep their distance when the right edge moves.
    BookPlace(book, ControlSelectClear, BookX(book, ControlSelectSearch) - 120, yb);

    // Frames.
    const int yf = 5 * h + 83;
    // The frame ends 2 * h + 20 pixels above the search button, which clears the first option line
    // at yb - 16. The bottom row therefore has to be planned before the frames.
    BookMove(book, ControlSelectCharacteristicsFrame, e + 3, yf, 4 * e + 398,
             BookY(book, ControlSelectSearch) - yf - 2 * h - 20);
    // The right frame takes what is left: it starts e + 5 after the left one and runs 2 pixels
    // past the right edge. At e = 2 it starts at 418 and is 716 - 418 + 2 = 300 wide.
    const int frame2X = BookX(book, ControlSelectCharacteristicsFrame) +
                        BookWidth(book, ControlSelectCharacteristicsFrame) + e + 5;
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
        // The yes and no rows carry on the same column as rows 6 to 8, and the size block below
        // starts at row 9, so a change in either count must be carried through here.
        const int y = y4 + (6 + k) * s.S4;
        BookPlace(book, kSelectYesNoRows[k].label, x4, y);
        BookPlace(book, kSelectYesNoRows[k].tick, x4 + 75, y);
        BookPlace(book, kSelectYesNoRows[k].check, x4 + 105, y);
    }
    const int ys = y4 + 9 * s.S4;
    BookPlace(book, ControlSelectHeightLabel, x4 + 37, ys);
    BookPlace(book, ControlSelectWidthLabel, x4 + e + 85, ys);
    BookPlace(book, ControlSelectMinLabel, x4, ys + 16);
    BookPlace(book, ControlSelectHeightMin, x4 + 37, ys + 14);
    BookPlace(book, ControlSelectWidthMin, x4 + e + 85, ys + 14);
    // The step from the minimum to the maximum row is h / 2 + 21, with the half rounded down;
    // labels sit 2 pixels lower than their fields.
    BookPlace(book, ControlSelectMaxLabel, x4, ys + h / 2 + 37);
    BookPlace(book, ControlSelectHeightMax, x4 + 37, ys + h / 2 + 35);
    BookPlace(book, ControlSelectWidthMax, x4 + e + 85, ys + h / 2 + 35);

    // Combo column.
    const int x5 = 4 * e + 155;
    // The same height as the first left tick row. It is used for the right frame as well, which
    // has the same top.
    const int y5 = frame1Y + h + 18;
    for (int k = 0; k < 8; ++k) {
        const ComboRow& row = kSelectComboRows[k];
        const int y = y5 + k * s.S5;
        BookPlace(book, row.label, x5 + row.labelOffset, y + 2);
        BookPlace(book, row.combo, x5 + 106, y);
        // Rows without a colour button hold -1, which is not a control and must not reach the
        // book.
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
        BookPlace(book, kSelectSecondTicks[k].label, x6 + 153, y5 + k * s.S6);
        BookPlace(book, kSelectSecondTicks[k].box, x6 + 253, y5 + k * s.S6);
    }

    // Temperature and zone.
    const int y7 = BookY(book, ControlSelectVeryTolerant) + 2 * h + 22;
    const int x7 = BookX(book, ControlSelectConditionsFrame) + e + 60;
    BookPlace(book, ControlSelectMinTempLabel, x7 + 68, y7 + 2);
    BookPlace(book, ControlSelectMinTemp, x7 + 163, y7);
    BookPlace(book, ControlSelectMinTempSpin, x7 + 201, y7);
    BookPlace(book, ControlSelectMinTempUnit, x7 + 220, y7 + 2);
    BookPlace(book, ControlSelectZoneLabel, x7 + 68, y7 + 28);
    BookPlace(book, ControlSelectZoneSpin, x7 + 163, y7 + 26);

    // pH and origin.
    const int y8 = y7 + h / 2 + 53;
    // The pH and origin rows start further left than the temperature, as their fields are 140
    // pixels from the column start. Origin gets 10 pixels more above it than the plain row step
    // gives.
    const int x8 = x7 - 30;
    BookPlace(book, ControlSelectPhPreferenceLabel, x8, y8 + 2);
    BookPlace(book, ControlSelectPhPreference, x8 + 140, y8);
    BookPlace(book, ControlSelectPhToleranceLabel, x8, y8 + s.S7 + 2);
    BookPlace(book, ControlSelectPhTolerance, x8 + 140, y8 + s.S7);
    BookPlace(book, ControlSelectOriginLabel, x8 + 20, y8 + 2 * s.S7 + 12);
    BookPlace(book, ControlSelectOrigin, x8 + 140, y8 + 2 * s.S7 + 10);
}

void LayoutSelectPlantsView()
{
    // The whole plan is made in the book first. The view is then hidden before the moves are
    // applied, so the user does not see the controls jump one by one; nothing in this function
    // shows it again.
    LayoutBook book = RuntimeLayoutBook();
    PlanSelectPlantsLayout(CurrentPageMetrics(), book);
    runtime::HideControl(ControlSelectView, 1);
    ApplyLayoutBook(book);
}
