// The stretching form of the select plants view: every control's place at the default page
// (708 x 362) and at the page of a maximised 1920 x 1080 window (798 x 471), worked out by hand
// from the form rules; the controls start where the builder makes them.
#include <gtest/gtest.h>

#include "find/find_numbers.h"
#include "find/select_view_layout.h"
#include "mainwindow/layout_test_support.h"
#include "mainwindow/mainwindow_numbers.h"

namespace {

using layouttest::ExpectPlaces;
using layouttest::K;
using Expected = layouttest::ExpectedRect;
// Checks the planned rectangles of the select plants view; the tests create no controls
// themselves. Each test hands two split values to PlanSelectView, which turns them into page
// metrics, lets the layout take starting rectangles from CreationRect and returns the filled
// LayoutBook. ExpectPlaces then compares that book with a table of expected rectangles for the
// same page size. A change to a form rule therefore has to be worked into both tables by hand.
constexpr int Fresh = -500;  // a control the layout must place reads as this before it is placed

// Where the builder makes the controls whose place the form keeps in part.
ControlRect CreationRect(int control)
{
    // The starting height is 361 while the default table expects 362, so leaving the view's
    // rectangle untouched fails the test. Left 0 and top 27 are the same before and after in both
    // tables.
    if (control == ControlSelectView)
        return ControlRect{0, 27, 708, 361};
    // Width and height start at -500 as well. Neither table holds a negative number, so a field
    // left unplaced cannot match an expected value by chance.
    return ControlRect{Fresh, Fresh, Fresh, Fresh};
}

// Takes the splitter positions, not the page size. The page is 2 narrower than splitV in both
// tests (710 gives 708, 800 gives 798), but the height is 28 less than splitH1 at 390 and 29 less
// at 500, so do not derive new cases with one fixed offset.
LayoutBook PlanSelectView(long long splitV, long long splitH1)
{
    // A new book for every call, returned by value, so no placement from one page size reaches the
    // other test.
    LayoutBook book;
    // Set before the planning call, because the layout gets its starting rectangles through this
    // function.
    book.read = CreationRect;
    PlanSelectPlantsLayout(ComputePageMetrics(splitV, splitH1), book);
    return book;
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

// The three criterion rows of the left column stand 25 apart here: the fields are at 8, 33 and 58,
// and each label is 2 lower than its field.
TEST(SelectPlantsLayout, DefaultPage)
{
    LayoutBook book = PlanSelectView(710, 390);
    ExpectPlaces(book, kSelectDefault, std::size(kSelectDefault));
}

// Compared with the default page, the left margin grows by 9 (5 to 14) and the top margin by 7 (8
// to 15). Criterion rows move from 25 to 32 apart, giving 15, 47 and 79, and the name field widens
// from 240 to 249. Inside the frames the row steps stretch too: Medicinal is five steps below
// Evergreen, 101 + 5 * 16 = 181 by default and 143 + 5 * 20 = 243 here.
TEST(SelectPlantsLayout, MaximisedPageStretchesColumnsAndRows)
{
    LayoutBook book = PlanSelectView(800, 500);
    // This table is shorter than the default one. A control missing from it, such as the synonyms
    // field, has its place checked at the default page only, so add a row here when its stretching
    // matters.
    ExpectPlaces(book, kSelectMaximised, std::size(kSelectMaximised));
}

}  // namespace
