// The stretching form of the data view: every control's place at the default page (708 x 362)
// and at the page of a maximised 1920 x 1080 window (798 x 471), worked out by hand from the form
// rules; the controls start where the builder makes them.
#include <gtest/gtest.h>

#include <map>

#include "mainwindow/layout_test_support.h"
#include "mainwindow/mainwindow_numbers.h"
#include "plants/plant_views_layout.h"
#include "plants/plants_numbers.h"

namespace {

using layouttest::ExpectPlaces;
using layouttest::K;
using Expected = layouttest::ExpectedRect;
// Far outside the page, so a position wrongly derived from an unplaced control comes out near -500
// and fails the comparison instead of passing by chance.
constexpr int Fresh = -500;  // a control the layout must place reads as this before it is placed

// Where the builder makes the controls whose place the form keeps in part.
ControlRect CreationRect(int control)
{
    // Several of these differ from the places expected at the default page, so a control the
    // layout forgot would show up: the notes box starts at x 300 and must end at 306, and the
    // common name starts 240 wide and must end at 236. The map is built once, on the first call.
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
    };
    auto found = rects.find(control);
    if (found != rects.end())
        return found->second;
    // Controls missing from the table have no starting place the layout may rely on, so all four
    // values are the marker.
    return ControlRect{Fresh, Fresh, Fresh, Fresh};
}


// Plans the data view for the given splitter positions and returns the book holding every planned
// place. The positions are not the page size itself: 710 gives a page 708 wide, and 800 gives 798.
// Each call fills a book of its own, so plans made side by side in one test cannot affect each
// other.
LayoutBook PlanDataView(long long splitV, long long splitH1)
{
    LayoutBook book;
    // Set before planning, so the layout gets its starting places from the table above and not
    // from real controls.
    book.read = CreationRect;
    PlanDataViewLayout(ComputePageMetrics(splitV, splitH1), book);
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

// At this size nothing is stretched yet, so the columns stand at their base places. Controls tied
// to the right edge follow the page width: the last-record button is at 708 - 26 = 682, and the
// name field ends 10 pixels before the edge, as 65 + 633 = 698.
TEST(DataViewLayout, DefaultPage)
{
    LayoutBook book = PlanDataView(710, 390);
    // The table is passed as a pointer, which loses its length, so the count goes with it; rows
    // added to the table are then checked without a change here.
    ExpectPlaces(book, kDataViewDefault, std::size(kDataViewDefault));
}

// Both directions grow at once, so a mistake in either the column or the row rules shows. Nine
// width steps put the left value column at 4 * 9 + 130 = 166, and the colour labels at 166 - 3 -
// 12 = 151. The tick rows are 20 apart instead of 16, so the label eight rows below 206 is at 366.
// The last-record button keeps its distance from the right edge: 798 - 26 = 772.
TEST(DataViewLayout, MaximisedPageStretchesColumnsAndRows)
{
    LayoutBook book = PlanDataView(800, 500);
    ExpectPlaces(book, kDataViewMaximised, std::size(kDataViewMaximised));
}

// A column position of 650 would leave less room than the form needs, so the page is laid out at
// its smallest width of 706 and not squeezed further.
TEST(DataViewLayout, NarrowColumnLaysThePageOut706Wide)
{
    LayoutBook book = PlanDataView(650, 390);
    // Only controls that depend on the width are listed, each worked out from 706: the notes box
    // starts at 706 - 402 = 304 and keeps its 392, the name is 706 - 75 = 631 wide, and the
    // last-record button is at 706 - 26 = 680. Its y of 332 equals the default page, as the height
    // is the same.
    const Expected expected[] = {
        {ControlDataView, K, K, 706, 362},
        {ControlDataNotesBox, 304, K, 392, K},
        {ControlDataName, K, K, 631, K},
        {ControlDataLast, 680, 332, K, K},
    };
    ExpectPlaces(book, expected, std::size(expected));
}

// Checks both sides of the threshold where the colour rows start to shift. The left value column
// moves 4 pixels right per width step, so the shift has to be seen against that movement and not
// as a smaller x.
TEST(DataViewLayout, ColourRowsMoveLeftFromTwoWidthSteps)
{
    // e 1: no shift; e 2: 3 pixels.
    LayoutBook one = PlanDataView(714, 390);
    // Ten pixels more than the first plan, which is one further width step; the height stays the
    // same so that only the columns differ.
    LayoutBook two = PlanDataView(724, 390);
    // Gives 122: one step adds 4 to the base of 130, and the colour label starts 12 pixels left of
    // the column.
    EXPECT_EQ(BookX(one, ControlDataLeafColourLabel), 4 * 1 + 130 - 12);
    // Gives 123, one pixel right of the first plan; without the shift it would be 126.
    EXPECT_EQ(BookX(two, ControlDataLeafColourLabel), 4 * 2 + 130 - 3 - 12);
    // The swatch takes the same 3 pixels as its label, giving 219, so the two keep their distance
    // of 96.
    EXPECT_EQ(BookX(two, ControlDataFlowerSwatch), 4 * 2 + 130 - 3 + 84);
    // The value fields of those rows do not move with them.
    EXPECT_EQ(BookX(two, ControlDataLeafColour), 4 * 2 + 130 + 104);
}

}  // namespace
