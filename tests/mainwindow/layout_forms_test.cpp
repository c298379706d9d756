// The stretching forms of the data view and the select plants view: every control's place at
// the default page (708 x 362) and at the page of a maximised 1920 x 1080 window (798 x 471),
// worked out by hand from the form rules; the controls start where the builder makes them.
#include <gtest/gtest.h>

#include <map>

#include "layout_test_support.h"
#include "find/find_numbers.h"
#include "find/select_view_layout.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_views_layout.h"
#include "plants/plants_numbers.h"
#include "plants/plants_numbers.h"

namespace {

using layouttest::ExpectPlaces;
using layouttest::K;
using Expected = layouttest::ExpectedRect;
// The value lies far outside both pages. No number written out in the expected tables is negative,
// so a control that the layout leaves unplaced cannot match its row by chance.
constexpr int Fresh = -500;  // a control the layout must place reads as this before it is placed

// Where the builder makes the controls whose place the form keeps in part.
ControlRect CreationRect(int control)
{
    // The starting numbers mostly differ from the expected ones, so a layout that leaves them
    // alone fails: the notes box starts at x 300 and 98 high, and the default page wants 306 and
    // 95. The family field starts at y 74, which is also its default result, so there the
    // maximised table, which wants 80, proves that it moves. The map is static and const: it is
    // built on the first call and then shared by all later reads.
    static const std::map<int, ControlRect> rects = {
        {ControlDataView, {0, 27, 708, 361}},
        {ControlDataName, {65, 5, 640, 23}},
        {ControlDataCommonName, {65, 30, 240, 20}},
        {ControlDataSynonyms, {65, 52, 240, 20}},
        {ControlDataFamily, {65, 74, 170, 20}},
        {ControlDataFamilyCombo, {65, 74, 170, 20}},
        {ControlDataPlantType, {65, 103, 170, 20}},
        {ControlDataNotesBox, {300, 30, 393, 98}},
        {ControlNoteTab1, {0, 78, 78, 20}},
        {ControlNoteTab2, {78, 78, 78, 20}},
        {ControlDataCharacteristicsFrame, {3, 100, 363, 230}},
        {ControlSelectView, {0, 27, 708, 361}},
    };
    // A const map has no operator[], and a control without an entry is an ordinary case here
    // rather than an error, so the lookup goes through find and its end iterator.
    auto found = rects.find(control);
    if (found != rects.end())
        return found->second;
    // All four numbers take the marker, so a place derived from a control without an entry shows
    // up too: 20 pixels to the right of such a control would read as -480. If the form starts to
    // keep part of another control's rectangle, that control needs an entry in the map above.
    return ControlRect{Fresh, Fresh, Fresh, Fresh};
}


// Plans the data view for a vertical bar at splitV and a horizontal bar at splitH1 and returns the
// planned book for the tests to read. The arguments are bar positions, not page sizes: 710 and 390
// give the page of 708 x 362, and 800 and 500 give 798 x 471.
LayoutBook PlanDataView(long long splitV, long long splitH1)
{
    LayoutBook book;
    // The starting places must be in the book before the layout runs, because the form keeps parts
    // of them. CreationRect is a plain function over a static map, so the returned book can go on
    // using it after this helper has ended.
    book.read = CreationRect;
    // The metrics are computed from the bars rather than written in as W and H, so these tests
    // cover that step as well. The height is no fixed distance from its bar: moving the bar by
    // 110, from 390 to 500, raises H by 109, from 362 to 471.
    PlanDataViewLayout(ComputePageMetrics(splitV, splitH1), book);
    return book;
}

// The counterpart of PlanDataView for the select plants view. It uses the same starting places and
// the same metrics, so equal bar positions give both views a page of the same size.
LayoutBook PlanSelectView(long long splitV, long long splitH1)
{
    LayoutBook book;
    book.read = CreationRect;
    // Of the controls this view's tables check, the map has an entry for ControlSelectView alone.
    // The others start at the marker, so their expected numbers have to come from the layout
    // itself.
    PlanSelectPlantsLayout(ComputePageMetrics(splitV, splitH1), book);
    return book;
}

// W 708, H 362: e = h = 0, sy = 0, sx = 708 / 702.
const Expected kDataViewDefault[] = {
    {ControlDataView, 0, 27, 708, 362},
    {ControlDataCharacteristicsFrame, 3, 128, 366, 224},
    {ControlDataConditionsFrame, 375, 128, 330, 176},
    {ControlDataName, 65, 5, 633, 23},
    {ControlDataPlantType, 65, 103, K, K},
    {ControlDataPlantTypeCombo, K, 103, K, K},
    {ControlDataPlantTypeLabel, K, 103, K, K},
    {ControlDataNotesBox, 306, 30, 392, 95},  // W - 402: the box is never narrower than 392
    {ControlDataDescription, K, K, 392, 75},
    {ControlDataOtherNotes, K, K, 392, 75},
    {ControlNoteTab1, 0, 75, 78, K},
    {ControlNoteTab2, 78, 75, 78, K},
    {ControlNoteTab3, 156, 75, 78, K},
    {ControlNoteTab5, 312, 75, 78, K},
    {ControlDataCommonNameLabel, K, 26, K, K},
    {ControlDataCommonName, 65, 30, 236, K},
    {ControlDataSynonymsLabel, K, 56, K, K},
    {ControlDataSynonyms, 65, 52, 236, K},
    {ControlDataFamilyLabel, K, 77, K, K},
    {ControlDataFamily, 65, 74, K, K},
    {ControlDataFamilyCombo, 65, 74, K, K},
    // Left tick column: x0 8, y0 140, step 16.
    {ControlDataEvergreenLabel, 8, 140, K, K},
    {ControlDataEvergreenTick, 98, 140, K, K},
    {ControlDataEvergreenCheck, 98, 140, K, K},
    {ControlDataEdibleLabel, 8, 204, K, K},
    {ControlDataInvasiveLabel, 8, 268, K, K},
    {ControlDataInvasiveCheck, 98, 268, K, K},
    // Left value column: x1 130, step 22, no colour shift.
    {ControlDataGrowthRateLabel, 130, 142, K, K},
    {ControlDataGrowthRate, 234, 140, K, K},
    {ControlDataGrowthRateCombo, 234, 140, K, K},
    {ControlDataSizeLabel, 130, 164, K, K},
    {ControlDataHeight, 234, 162, K, K},
    {ControlDataSizeTimes, 289, 162, K, K},
    {ControlDataWidth, 309, 162, K, K},
    {ControlDataSeasonLabel, 130, 230, K, K},
    {ControlDataSeasonCombo, 234, 228, K, K},
    {ControlDataLeafColourLabel, 118, 259, K, K},
    {ControlDataLeafColour, 234, 257, K, K},
    {ControlDataLeafColourCombo, 234, 257, K, K},
    {ControlDataLeafSwatch, 214, 257, K, K},
    {ControlDataLeafColourPick, 216, 259, K, K},
    {ControlDataStemColourLabel, 118, 325, K, K},
    {ControlDataStemSwatch, 214, 323, K, K},
    {ControlDataStemColourPick, 216, 325, K, K},
    // Right tick columns: x2 390.
    {ControlDataFullSunLabel, 390, 140, K, K},
    {ControlDataFullSunTick, 485, 140, K, K},
    {ControlDataVeryTolerantLabel, 390, 284, K, K},
    {ControlDataVeryTolerantCheck, 485, 284, K, K},
    // Right value column: x3 510.
    {ControlDataPhPreferenceLabel, 510, 142, K, K},
    {ControlDataPhPreference, 595, 140, K, K},
    {ControlDataPhToleranceCombo, 595, 162, K, K},
    {ControlDataMinTempLabel, 510, 208, K, K},
    {ControlDataMinTemp, 625, 206, K, K},
    {ControlDataMinTempEdit, 625, 206, K, K},
    {ControlDataMinTempSpin, 668, 206, K, K},
    {ControlDataMinTempUnit, 686, 208, K, K},
    {ControlDataZoneLabel, 510, 234, K, K},
    {ControlDataZoneFrom, 604, 232, 41, K},
    {ControlDataZoneFromSpin, 604, 232, 41, K},
    {ControlDataZoneDash, 645, 234, K, K},
    {ControlDataZoneTo, 659, 232, 41, K},
    {ControlDataZoneToSpin, 659, 232, 41, K},
    {ControlDataOriginLabel, 510, 278, K, K},
    {ControlDataOrigin, 580, 276, K, K},
    {ControlDataOriginCombo, 580, 276, K, K},
    // Bottom row.
    {ControlDataLast, 682, 332, K, K},
    {ControlDataNext, 660, 332, K, K},
    {ControlDataRecordPosition, 570, 336, K, K},
    {ControlDataPrevious, 548, 332, K, K},
    {ControlDataFirst, 526, 332, K, K},
    {ControlDataSetListed, 634, 309, K, K},
    {ControlDataListedText, 634, 309, K, K},
    {ControlDataSetSelected, 564, 309, K, K},
    {ControlDataSelectedText, 564, 309, K, K},
    {ControlDataSetAll, 494, 309, K, K},
    {ControlDataReferencesMark, 381, 334, K, K},
};

// W 798, H 471: e 9, h 7, sx 798 / 702, sy 109 / 362; Y0 187, S1 27, S2 20, S3 27.
const Expected kDataViewMaximised[] = {
    {ControlDataView, 0, 27, 798, 471},
    {ControlDataCharacteristicsFrame, 3, 187, 413, 274},
    {ControlDataConditionsFrame, 423, 187, 372, 226},
    {ControlDataName, 65, 5, 723, K},
    {ControlDataPlantType, 65, 160, K, K},
    {ControlDataNotesBox, 396, 30, 392, 152},
    {ControlDataCultivation, K, K, 392, 132},
    {ControlNoteTab4, 234, 132, 78, K},
    {ControlDataCommonNameLabel, K, 28, K, K},
    {ControlDataCommonName, 65, 32, 326, K},
    {ControlDataSynonymsLabel, K, 60, K, K},
    {ControlDataSynonyms, 65, 56, 326, K},
    {ControlDataFamilyLabel, K, 83, K, K},
    {ControlDataFamily, 65, 80, K, K},
    {ControlDataFamilyCombo, 65, 80, K, K},
    // x0 17, y0 206, step 20.
    {ControlDataEvergreenLabel, 17, 206, K, K},
    {ControlDataEvergreenTick, 107, 206, K, K},
    {ControlDataInvasiveLabel, 17, 366, K, K},
    // x1 166; from two width steps on the colour rows move 3 pixels left.
    {ControlDataGrowthRateLabel, 166, 208, K, K},
    {ControlDataGrowthRate, 270, 206, K, K},
    {ControlDataSizeTimes, 325, 233, K, K},
    {ControlDataWidth, 345, 233, K, K},
    {ControlDataLeafColourLabel, 151, 350, K, K},
    {ControlDataLeafColour, 270, 348, K, K},
    {ControlDataLeafSwatch, 247, 348, K, K},
    {ControlDataLeafColourPick, 249, 350, K, K},
    {ControlDataStemColourPick, 249, 431, K, K},
    // x2 447, x3 594.
    {ControlDataFullSunLabel, 447, 206, K, K},
    {ControlDataFullSunTick, 542, 206, K, K},
    {ControlDataVeryTolerantLabel, 447, 386, K, K},
    {ControlDataPhPreferenceLabel, 594, 208, K, K},
    {ControlDataPhPreference, 679, 206, K, K},
    {ControlDataPhToleranceLabel, 594, 235, K, K},
    {ControlDataMinTempLabel, 594, 289, K, K},
    {ControlDataMinTemp, 709, 287, K, K},
    {ControlDataMinTempSpin, 752, 287, K, K},
    {ControlDataMinTempUnit, 770, 289, K, K},
    {ControlDataZoneFrom, 688, 318, 41, K},
    {ControlDataZoneDash, 729, 320, K, K},
    {ControlDataZoneTo, 743, 318, 41, K},
    {ControlDataOriginLabel, 594, 378, K, K},
    {ControlDataOrigin, 664, 376, K, K},
    {ControlDataLast, 772, 441, K, K},
    {ControlDataRecordPosition, 660, 445, K, K},
    {ControlDataFirst, 616, 441, K, K},
    {ControlDataSetListed, 724, 418, K, K},
    {ControlDataSetSelected, 654, 418, K, K},
    {ControlDataSetAll, 584, 418, K, K},
    {ControlDataReferencesMark, 429, 443, K, K},
};

// The page at which the steps e and h are both 0, so the expected numbers are the base values of
// the form. The tick rows show the pattern: evergreen is at y 140 and invasive, eight rows of 16
// further down, at 268.
TEST(DataViewLayout, DefaultPage)
{
    LayoutBook book = PlanDataView(710, 390);
    // The table's length is passed along because an array handed over as a pointer loses it. With
    // std::size, rows can be added to the table or taken out without a count to keep in step.
    ExpectPlaces(book, kDataViewDefault, std::size(kDataViewDefault));
}

// With both bars moved, the column starts and the row steps change together. The left value column
// goes from 130 to 4 * 9 + 130 = 166, and its size row from 140 + 22 = 162 to 206 + 27 = 233. The
// notes box stays 392 wide and takes up the width by moving right, to 798 - 402 = 396.
TEST(DataViewLayout, MaximisedPageStretchesColumnsAndRows)
{
    LayoutBook book = PlanDataView(800, 500);
    // Some rows depend on one another. The cultivation text is 132 high, the note tabs start at y
    // 132, and the box is 132 + 20 = 152 high; on the default page the same sum is 75 + 20 = 95. A
    // change to the text height therefore has to be carried into the tab rows and the box row.
    ExpectPlaces(book, kDataViewMaximised, std::size(kDataViewMaximised));
}

// Below a certain column width the page stops shrinking with the bar and is laid out wider than
// its column.
TEST(DataViewLayout, NarrowColumnLaysThePageOut706Wide)
{
    // The horizontal bar stays at its default 390, so the width is what differs from the default
    // page. Controls placed from the right edge follow 706: the last-record button is at 706 - 26
    // = 680, against 708 - 26 = 682 there, while its y stays 332.
    LayoutBook book = PlanDataView(650, 390);
    const Expected expected[] = {
        {ControlDataView, K, K, 706, 362},
        {ControlDataNotesBox, 304, K, 392, K},
        {ControlDataName, K, K, 631, K},
        {ControlDataLast, 680, 332, K, K},
    };
    ExpectPlaces(book, expected, std::size(expected));
}

// Guards the threshold itself, which the two full tables miss because they stand at e 0 and e 9.
// The expected values are written as sums so that the column start, the shift and the control's
// own offset can be told apart.
TEST(DataViewLayout, ColourRowsMoveLeftFromTwoWidthSteps)
{
    // e 1: no shift; e 2: 3 pixels.
    LayoutBook one = PlanDataView(714, 390);
    // The two bar positions are chosen to fall on either side of the threshold: 714 gives e 1 and
    // 724 gives e 2.
    LayoutBook two = PlanDataView(724, 390);
    // This comes to 122, the plain column start of 134 less the label's offset of 12.
    EXPECT_EQ(BookX(one, ControlDataLeafColourLabel), 4 * 1 + 130 - 12);
    // This comes to 123, just one pixel right of the label at e 1: the column gains 4 pixels and
    // the shift takes 3 back. Without the shift it would be 126.
    EXPECT_EQ(BookX(two, ControlDataLeafColourLabel), 4 * 2 + 130 - 3 - 12);
    // The swatch moves with its label, to 219 instead of 222. The value field checked next is at
    // 242, so the gap between swatch and field grows by the same 3 pixels.
    EXPECT_EQ(BookX(two, ControlDataFlowerSwatch), 4 * 2 + 130 - 3 + 84);
    // The value fields of those rows do not move with them.
    EXPECT_EQ(BookX(two, ControlDataLeafColour), 4 * 2 + 130 + 104);
}

// W 708, H 362: x0 5, y0 8, S4 16, S5 22, S6 16, S7 22.
const Expected kSelectDefault[] = {
    {ControlSelectView, 0, 27, 708, 362},
    {ControlSelectBotanicalNameLabel, 5, 10, K, K},
    {ControlSelectBotanicalName, 105, 8, 240, K},
    {ControlSelectFamilyLabel, 5, 35, K, K},
    {ControlSelectFamily, 105, 33, 240, 20},
    {ControlSelectPlantTypeLabel, 5, 60, K, K},
    {ControlSelectPlantType, 105, 58, 140, 20},
    {ControlSelectCommonNameLabel, 355, 10, K, K},
    {ControlSelectCommonName, 480, 8, 220, K},
    {ControlSelectSynonymsLabel, 355, 35, K, K},
    {ControlSelectSynonyms, 480, 33, 220, K},
    {ControlSelectFreeTextLabel, 355, 60, K, K},
    {ControlSelectFreeText, 480, 58, 220, K},
    {ControlSelectIncludeCultivars, 180, 311, K, K},
    {ControlSelectIncludeSynonyms, 180, 327, K, K},
    {ControlSelectNearColours, 180, 343, K, K},
    {ControlSelectSearch, 600, 327, K, K},
    {ControlSelectClear, 480, 327, K, K},
    {ControlSelectCharacteristicsFrame, 3, 83, 398, 224},
    {ControlSelectConditionsFrame, 406, 83, 296, 224},
    {ControlSelectEvergreenLabel, 15, 101, K, K},
    {ControlSelectEvergreen, 105, 101, K, K},
    {ControlSelectMedicinalLabel, 15, 181, K, K},
    {ControlSelectMedicinal, 105, 181, K, K},
    {ControlSelectPoisonousLabel, 15, 197, K, K},
    {ControlSelectPoisonousYes, 90, 197, K, K},
    {ControlSelectPoisonousNo, 120, 197, K, K},
    {ControlSelectInvasiveLabel, 15, 229, K, K},
    {ControlSelectInvasiveNo, 120, 229, K, K},
    {ControlSelectHeightLabel, 52, 245, K, K},
    {ControlSelectWidthLabel, 100, 245, K, K},
    {ControlSelectMinLabel, 15, 261, K, K},
    {ControlSelectHeightMin, 52, 259, K, K},
    {ControlSelectWidthMin, 100, 259, K, K},
    {ControlSelectMaxLabel, 15, 282, K, K},
    {ControlSelectHeightMax, 52, 280, K, K},
    {ControlSelectWidthMax, 100, 280, K, K},
    {ControlSelectLeafColourLabel, 155, 103, K, K},
    {ControlSelectLeafColour, 261, 101, K, K},
    {ControlSelectLeafColourPick, 380, 103, K, K},
    {ControlSelectStemColourLabel, 155, 169, K, K},
    {ControlSelectStemColourPick, 380, 169, K, K},
    {ControlSelectSeasonLabel, 160, 191, K, K},
    {ControlSelectSeason, 261, 189, K, K},
    {ControlSelectGrowthRateLabel, 160, 257, K, K},
    {ControlSelectGrowthRate, 261, 255, K, K},
    {ControlSelectFullSunLabel, 418, 101, K, K},
    {ControlSelectFullSun, 508, 101, K, K},
    {ControlSelectWetSoilLabel, 418, 181, K, K},
    {ControlSelectWetSoil, 508, 181, K, K},
    {ControlSelectClaySoilLabel, 571, 101, K, K},
    {ControlSelectClaySoil, 671, 101, K, K},
    {ControlSelectVeryTolerantLabel, 571, 149, K, K},
    {ControlSelectVeryTolerant, 671, 149, K, K},
    {ControlSelectMinTempLabel, 534, 173, K, K},
    {ControlSelectMinTemp, 629, 171, K, K},
    {ControlSelectMinTempSpin, 667, 171, K, K},
    {ControlSelectMinTempUnit, 686, 173, K, K},
    {ControlSelectZoneLabel, 534, 199, K, K},
    {ControlSelectZoneSpin, 629, 197, K, K},
    {ControlSelectPhPreferenceLabel, 436, 226, K, K},
    {ControlSelectPhPreference, 576, 224, K, K},
    {ControlSelectPhToleranceLabel, 436, 248, K, K},
    {ControlSelectPhTolerance, 576, 246, K, K},
    {ControlSelectOriginLabel, 456, 280, K, K},
    {ControlSelectOrigin, 576, 278, K, K},
};

// W 798, H 471: e 9, h 7; x0 14, y0 15, S4 20, S5 29, S6 21, S7 25.
const Expected kSelectMaximised[] = {
    {ControlSelectView, 0, 27, 798, 471},
    {ControlSelectBotanicalNameLabel, 14, 17, K, K},
    {ControlSelectBotanicalName, 114, 15, 249, K},
    {ControlSelectFamilyLabel, 14, 49, K, K},
    {ControlSelectFamily, 114, 47, 249, 20},
    {ControlSelectPlantTypeLabel, 14, 81, K, K},
    {ControlSelectPlantType, 114, 79, 149, 20},
    {ControlSelectCommonNameLabel, 418, 17, K, K},
    {ControlSelectCommonName, 543, 15, 229, K},
    {ControlSelectFreeText, 543, 79, 229, K},
    {ControlSelectIncludeCultivars, 180, 413, K, K},
    {ControlSelectNearColours, 180, 445, K, K},
    {ControlSelectSearch, 672, 429, K, K},
    {ControlSelectClear, 552, 429, K, K},
    {ControlSelectCharacteristicsFrame, 12, 118, 434, 277},
    {ControlSelectConditionsFrame, 460, 118, 314, 277},
    {ControlSelectEvergreenLabel, 33, 143, K, K},
    {ControlSelectMedicinalLabel, 33, 243, K, K},
    {ControlSelectMedicinal, 123, 243, K, K},
    {ControlSelectPoisonousYes, 108, 263, K, K},
    {ControlSelectInvasiveNo, 138, 303, K, K},
    {ControlSelectHeightLabel, 70, 323, K, K},
    {ControlSelectWidthLabel, 127, 323, K, K},
    {ControlSelectMinLabel, 33, 339, K, K},
    {ControlSelectWidthMin, 127, 337, K, K},
    {ControlSelectMaxLabel, 33, 363, K, K},
    {ControlSelectHeightMax, 70, 361, K, K},
    {ControlSelectWidthMax, 127, 361, K, K},
    {ControlSelectLeafColourLabel, 191, 145, K, K},
    {ControlSelectLeafColour, 297, 143, K, K},
    {ControlSelectLeafColourPick, 416, 145, K, K},
    {ControlSelectGrowthRateLabel, 196, 348, K, K},
    {ControlSelectGrowthRate, 297, 346, K, K},
    {ControlSelectFullSunLabel, 481, 143, K, K},
    {ControlSelectFullSun, 571, 143, K, K},
    {ControlSelectWetSoilLabel, 481, 248, K, K},
    {ControlSelectClaySoilLabel, 634, 143, K, K},
    {ControlSelectVeryTolerantLabel, 634, 206, K, K},
    {ControlSelectVeryTolerant, 734, 206, K, K},
    {ControlSelectMinTempLabel, 597, 244, K, K},
    {ControlSelectMinTemp, 692, 242, K, K},
    {ControlSelectMinTempSpin, 730, 242, K, K},
    {ControlSelectMinTempUnit, 749, 244, K, K},
    {ControlSelectZoneLabel, 597, 270, K, K},
    {ControlSelectZoneSpin, 692, 268, K, K},
    {ControlSelectPhPreferenceLabel, 499, 300, K, K},
    {ControlSelectPhPreference, 639, 298, K, K},
    {ControlSelectPhToleranceLabel, 499, 325, K, K},
    {ControlSelectPhTolerance, 639, 323, K, K},
    {ControlSelectOriginLabel, 519, 360, K, K},
    {ControlSelectOrigin, 639, 358, K, K},
};

// The base values of this form. Its blocks have separate row steps: the ticks on the left go down
// by 16, from evergreen at 101 to medicinal at 181 after five rows, and the colour and value rows
// by 22, from leaf colour at 101 to growth rate at 255 after seven.
TEST(SelectPlantsLayout, DefaultPage)
{
    LayoutBook book = PlanSelectView(710, 390);
    ExpectPlaces(book, kSelectDefault, std::size(kSelectDefault));
}

// Here the steps that are equal on the default page separate, so a row computed with the wrong one
// is caught. Five rows below 143, medicinal is at 243 with the left step of 20, and wet soil at
// 248 with the right step of 21. On the default page both are 16, and both controls are at 181.
TEST(SelectPlantsLayout, MaximisedPageStretchesColumnsAndRows)
{
    LayoutBook book = PlanSelectView(800, 500);
    // Widths grow by different multiples of e, 9 here: the name fields by 9, from 240 to 249, the
    // characteristics frame by 36, from 398 to 434, and the conditions frame by 18, from 296 to
    // 314. The three search options keep x 180 and their spacing of 16 and move down only.
    ExpectPlaces(book, kSelectMaximised, std::size(kSelectMaximised));
}

}  // namespace
