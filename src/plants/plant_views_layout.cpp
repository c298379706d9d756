// The layout of the plant page and the data view (see plant_views_layout.h).
#include "plants/plant_views_layout.h"

#include "frame/language_table.h"
#include "mainwindow/layout_geometry.h"
#include "plants/notes_tabs.h"
#include "plants/plant_page.h"
#include "plants/plants_numbers.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <string>

namespace {

// Positions the controls of the plant page and the data view for the current work area. A planner
// enters places and sizes in a LayoutBook and reads earlier entries back to hang further controls
// on them, so a control has to be booked before anything that depends on it. ApplyLayoutBook then
// carries out the finished plan. The plant page's scrolled rows take another path: they are
// restacked directly, and only when the page's size has changed. U stands for a coordinate or size
// that stays as it is.
constexpr int U = runtime::Unchanged;

// The order here is the order on screen, from the top down. PlanDataViewLayout walks exactly nine
// rows, so a row added or removed here needs the same change in that loop's bound.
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

// Same rule as the left table, with ten rows walked by the right frame's loop.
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

// The colour rows: label, view field, edit combo, swatch and pick button.
struct ColourRow {
    int label;
    int value;
    int combo;
    int swatch;
    int pick;
};

// These four rows are placed under the five value rows of the left frame, in this order.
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

// The editors lie on top of one another in the notes box and get the same size, since one of them
// is shown at a time.
const int kNoteEditors[] = {ControlDataDescription, ControlDataCultivation, ControlDataPropagation,
                            ControlDataDesignUse, ControlDataOtherNotes};
// The tab width is a fifth of the box, so the number of tabs here and that divisor belong
// together. The first tab anchors the others.
const int kNoteTabs[] = {ControlNoteTab1, ControlNoteTab2, ControlNoteTab3, ControlNoteTab4, ControlNoteTab5};

// Stacks the plant page's rows for the texts it shows now (whether a colour value of the data
// view is set, the plant-type, caution, position, soil, hardiness and spare rows, and the
// ground-cover text when the growth habit holds it). Returns the height of the page content.
int RestackPlantPage()
{
    // The colours are read from the data view's fields, not from the page, so those fields must
    // hold the current record before the page is restacked.
    bool anyColour = false;
    for (int colour : {ControlDataLeafColour, ControlDataFlowerColour, ControlDataFruitColour, ControlDataStemColour})
        anyColour = anyColour || !runtime::GetControlText(colour).empty();
    // Only the ground-cover words are passed on, not the whole growth habit: with "ground cover"
    // in the language table, "shrub, ground cover" yields "ground cover" and "shrub" yields an
    // empty text. The search is case-sensitive and needs the habit in the same language as the
    // table.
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

// Each step is a part that scales with the height factor plus a fixed part, so rows close up in a
// low window but keep at least 25, 16 and 22 pixels for S1, S2 and S3. Y0 is the top of the two
// frames.
DataFormRowSteps ComputeDataFormRowSteps(const PageMetrics& m)
{
    const double sy = m.sy;
    // With sy = 1 this gives 324, 33, 28 and 38; with sy = 0.5 it gives 226, 29, 22 and 30.
    return DataFormRowSteps{RoundToInt(sy * 196 + 128), RoundToInt(sy * 8 + 25), RoundToInt(sy * 12 + 16),
                            RoundToInt(sy * 16 + 22)};
}

// Works from two ends: the navigation buttons are chained leftwards from the right edge, while the
// set toggles, the references mark and the icons are chained rightwards from the toggle for all
// records.
void PlanPlantPageBottomRow(const PageMetrics& m, LayoutBook& book)
{
    const int W = m.W;
    const int H = m.H;
    const int rowY = H - 22;
    // For W = 800 the chain gives 775 for the last button, 755 for next, 665 for the position
    // text, 645 for previous and 625 for first.
    BookPlace(book, ControlPageLast, W - 25, rowY);
    BookPlace(book, ControlPageNext, BookX(book, ControlPageLast) - 20, rowY);
    BookPlace(book, ControlPageRecordPosition, BookX(book, ControlPageNext) - 90, H - 18);
    BookPlace(book, ControlPagePrevious, BookX(book, ControlPageRecordPosition) - 20, rowY);
    BookPlace(book, ControlPageFirst, BookX(book, ControlPagePrevious) - 20, rowY);
    // This toggle keeps its x and is the anchor of the left chain: the next two stand 70 and 140
    // pixels to its right, each sharing its place with its text twin.
    BookPlace(book, ControlPageSetAll, U, rowY);
    const int selectedX = BookX(book, ControlPageSetAll) + 70;
    BookPlace(book, ControlPageSetSelected, selectedX, rowY);
    BookPlace(book, ControlPageSelectedText, selectedX, rowY);
    const int listedX = BookX(book, ControlPageSetSelected) + 70;
    BookPlace(book, ControlPageSetListed, listedX, rowY);
    BookPlace(book, ControlPageListedText, listedX, rowY);
    BookPlace(book, ControlPageReferencesMark, BookX(book, ControlPageSetListed) + 90, H - 20);
    // The offsets count from the mark, not from the icon before, so changing one moves that icon
    // alone while moving the mark shifts the whole group.
    const int markX = BookX(book, ControlPageReferencesMark);
    const struct {
        int control;
        int offset;
    } icons[] = {{ControlPageLevel1, 40},         {ControlPageLevel2, 60},       {ControlPageLevel3, 80},
                 {ControlPagePoisonousIcon, 120}, {ControlPageSpinyIcon, 144},   {ControlPageInvasiveIcon, 168},
                 {ControlPageScentedIcon, 192},   {ControlPageEdibleIcon, 222}, {ControlPageMedicinalIcon, 246}};
    for (const auto& icon : icons)
        BookPlace(book, icon.control, markX + icon.offset, H - 24);
}

// Fills the book only; nothing moves on screen until the caller applies it. The frames come early
// because the notes box, both frames' columns and the references mark read their positions, and
// the notes box comes before the name rows that end at its left edge.
void PlanDataViewLayout(const PageMetrics& m, LayoutBook& book)
{
    const DataFormRowSteps s = ComputeDataFormRowSteps(m);
    const int W = m.W;
    const int H = m.H;
    const int e = m.e;
    const double sx = m.sx;
    const double sy = m.sy;

    // The container first, then the two frames.
    BookMove(book, ControlDataView, U, U, W, H);
    // With sy = 1 and H = 700 the left frame runs from 324 to 690. The right frame ends at 642,
    // which leaves the space below it for the record-set toggles and the navigation buttons.
    BookMove(book, ControlDataCharacteristicsFrame, U, s.Y0, RoundToInt(sx * 363),
             RoundToInt(H - (sy * 196 + 128) - 10));
    BookMove(book, ControlDataConditionsFrame, RoundToInt(sx * 372), s.Y0, RoundToInt(W - sx * 372 - 3),
             RoundToInt(H - (sy * 196 + 136) - 50));

    // Name rows.
    BookMove(book, ControlDataName, U, U, W - BookX(book, ControlDataName) - 10, U);
    // The plant type hangs one row step above the frames instead of following the rows under the
    // name, so it moves with Y0.
    const int typeY = s.Y0 - s.S1;
    BookPlace(book, ControlDataPlantType, U, typeY);
    BookPlace(book, ControlDataPlantTypeCombo, U, typeY);
    BookPlace(book, ControlDataPlantTypeLabel, U, typeY);

    // The notes box, its editors and its tabs.
    const int notesX = std::min(BookX(book, ControlDataConditionsFrame), W - 402);
    // The box's own y is subtracted from the height, so its bottom stays 22 pixels below the plant
    // type's y wherever its top is.
    BookMove(book, ControlDataNotesBox, notesX, U, W - notesX - 10,
             s.Y0 - s.S1 - BookY(book, ControlDataNotesBox) + 22);
    const int boxW = BookWidth(book, ControlDataNotesBox);
    const int boxH = BookHeight(book, ControlDataNotesBox);
    // The lowest 20 pixels of the box stay free for the tabs.
    for (int editor : kNoteEditors)
        BookMove(book, editor, U, U, boxW, boxH - 20);
    int tabX = BookX(book, kNoteTabs[0]);
    for (int tab : kNoteTabs) {
        // The first tab keeps its x and each later one starts where the one before ends. The
        // division drops the remainder: a box 618 wide gives tabs of 123 and leaves 3 pixels over
        // at the right.
        BookMove(book, tab, tab == kNoteTabs[0] ? U : tabX, boxH - 20, boxW / 5, U);
        tabX = BookX(book, tab) + BookWidth(book, tab);
    }

    // Rows under the name.
    const int notesLeft = BookX(book, ControlDataNotesBox);
    // Each row hangs on the field above it, not on the name, so a shift of one field carries down.
    // With S1 = 33 the common name, synonyms and family fields lie 33, 63 and 93 pixels below the
    // name. The common name and synonyms fields stop 5 pixels short of the notes box.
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
    // This start height serves the columns of both frames, which works because both frames are
    // booked at the same Y0.
    const int y0 = BookY(book, ControlDataCharacteristicsFrame) + m.h + 12;
    for (int k = 0; k < 9; ++k) {
        const TickRow& row = kDataLeftTicks[k];
        const int y = y0 + k * s.S2;
        BookPlace(book, row.label, x0, y);
        // The tick and the check box take the same spot, being the view and edit twins of one
        // value.
        BookPlace(book, row.tick, x0 + 90, y);
        BookPlace(book, row.check, x0 + 90, y);
    }

    // Left frame, value column.
    const int x1 = 4 * e + 130;
    // From e = 2 on, the colour labels, swatches and pick buttons move 3 pixels left; the colour
    // values and combos stay in line with the rows above.
    const int d = e < 2 ? 0 : 3;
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
        // The 5 is the number of value rows above, and the 7 sets the colours apart from them:
        // with S3 = 38 the first colour row starts 197 pixels below y0. A further value row would
        // need a higher number here.
        const int y = y0 + (5 + k) * s.S3 + 7;
        BookPlace(book, row.label, x1 - d - 12, y + 2);
        BookPlace(book, row.value, x1 + 104, y);
        BookPlace(book, row.combo, x1 + 104, y);
        BookPlace(book, row.swatch, x1 - d + 84, y);
        // The pick button sits 2 pixels right of and below the swatch's corner, so it stays with
        // the swatch when d shifts both.
        BookPlace(book, row.pick, x1 - d + 86, y + 2);
    }

    // Right frame, tick columns.
    const int frame2X = BookX(book, ControlDataConditionsFrame);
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
    // The third step of the column is left empty, which separates the temperature from the two pH
    // rows.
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
    // The dash and the second zone field hang on the first one: it is 41 wide, the dash follows
    // directly at 41, and the second field starts at 55. Each spin control covers exactly the
    // place of its field.
    const int zoneX = BookX(book, ControlDataZoneFrom);
    BookPlace(book, ControlDataZoneDash, zoneX + 41, yb + 2);
    BookMove(book, ControlDataZoneTo, zoneX + 55, yb, 41, U);
    BookMove(book, ControlDataZoneToSpin, zoneX + 55, yb, 41, U);
    // The gap above the origin grows with the height factor beyond the two row steps; with sy = 1
    // and S3 = 38 the origin lies 88 pixels below the zones.
    const int yc = RoundToInt(sy * 12 + yb + 2 * s.S3);
    BookPlace(book, ControlDataOriginLabel, x3, yc + 2);
    BookPlace(book, ControlDataOrigin, x3 + 70, yc);
    BookPlace(book, ControlDataOriginCombo, x3 + 70, yc);

    // Bottom row: navigation, then the record-set toggles.
    BookPlace(book, ControlDataLast, W - 26, H - 30);
    const int navY = BookY(book, ControlDataLast);
    BookPlace(book, ControlDataNext, BookX(book, ControlDataLast) - 22, navY);
    BookPlace(book, ControlDataRecordPosition, BookX(book, ControlDataNext) - 90, navY + 4);
    BookPlace(book, ControlDataPrevious, BookX(book, ControlDataRecordPosition) - 22, navY);
    BookPlace(book, ControlDataFirst, BookX(book, ControlDataPrevious) - 22, navY);
    // Here the toggles are chained from the right edge, unlike on the plant page, and lie 23
    // pixels above the navigation buttons. W = 1000 gives 926, 856 and 786.
    BookPlace(book, ControlDataSetListed, W - 74, H - 53);
    const int setY = BookY(book, ControlDataSetListed);
    BookPlace(book, ControlDataListedText, BookX(book, ControlDataSetListed), setY);
    BookPlace(book, ControlDataSetSelected, BookX(book, ControlDataSetListed) - 70, setY);
    BookPlace(book, ControlDataSelectedText, BookX(book, ControlDataSetSelected), setY);
    BookPlace(book, ControlDataSetAll, BookX(book, ControlDataSetSelected) - 70, setY);

    // The references indicator.
    BookPlace(book, ControlDataReferencesMark, frame2X + 6, BookY(book, ControlDataFirst) + 2);
}

// The scrolled part is rebuilt only when the page's size differs from the work area, while the
// bottom row is placed on each call. A changed text alone therefore does not restack the rows
// here.
void LayoutPlantPageView(const PageMetrics& m)
{
    if (runtime::ControlWidth(ControlPlantPage) != m.W || runtime::ControlHeight(ControlPlantPage) != m.H) {
        // The page is hidden while its parts move and is shown again at the end of this branch;
        // with an unchanged size its visibility is left alone.
        runtime::HideControl(ControlPlantPage, 1);
        runtime::ResizeControl(ControlPlantPage, U, U, m.W, m.H);
        // The 26 pixels kept free below the scroller hold the bottom row.
        runtime::ResizeControl(ControlPageScroller, U, U, m.W, m.H - 26);
        runtime::SetControlAttribute(ControlPageScroller, runtime::AttributeInnerWidth, m.W - 20);
        // The fields take their new width before the rows are restacked, and the height that the
        // restacking returns becomes the scroller's inner height.
        ResizePlantPageFields(m.W - 38);
        runtime::SetControlAttribute(ControlPageScroller, runtime::AttributeInnerHeight, RestackPlantPage());
        runtime::HideControl(ControlPlantPage, 0);
    }
    LayoutBook book = RuntimeLayoutBook();
    PlanPlantPageBottomRow(m, book);
    ApplyLayoutBook(book);
}

// The plan is complete before the view is hidden, so the hiding covers just the moves and the
// drawing. This function does not show the view again; that is left to the caller.
void LayoutDataView()
{
    LayoutBook book = RuntimeLayoutBook();
    PlanDataViewLayout(CurrentPageMetrics(), book);
    runtime::HideControl(ControlDataView, 1);
    ApplyLayoutBook(book);
    // Has to come after the book is applied, because the tabs' width follows the notes box.
    DrawAllNotesTabImages();
}

// Lays out only the view named, with the metrics taken at the time of the call; any other view
// number does nothing.
void LayoutPlantViews(int view)
{
    if (view == ViewPlantPage)
        LayoutPlantPageView(CurrentPageMetrics());
    else if (view == ViewDataView)
        LayoutDataView();
}
