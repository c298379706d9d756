// The rules of the lookup maintenance panel and the select-colour window that need no window: the
// panel's layout for side panels of several sizes, the screen colour a click in the sample
// chooses, the Upd a changed row gets, and the select-colour window's geometry.
#include "lookup/colour_chooser_window.h"
#include "lookup/lookup_numbers.h"
#include "lookup/lookup_panel.h"
#include "lookup/lookup_panel_layout.h"
#include "lookup/lookup_save.h"
#include "lookup/lookup_state.h"
#include "mainwindow/mainwindow_numbers.h"
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Marks a width or height that the plan leaves as the control already has it.
constexpr int U = runtime::Unchanged;

// One control's expected place out of a whole plan, for a side panel of the given size showing the
// table `kind`.
struct PlaceCase {
    const char* name;
    int width, height, kind;
    LookupPanelPlace expected;
};

// The expected numbers follow from the side panel's size. At 194 wide the margin is 5, so the
// comment is 194 - 10 = 184 wide; at 254 it is 15, giving 224. The close icon sits 16 from the
// right edge, at 178, and the stamp 50 above the bottom, at 380 of 430. The comment takes what is
// left above the stamp, or above the sample for colours.
const PlaceCase kPlaces[] = {
    {"194 wide: f 0, close icon at the right", 194, 430, LookupFamilies, {ControlMaintPanelClose, 178, U, U, U}},
    {"194 wide: Add right of the list", 194, 430, LookupFamilies, {ControlMaintAdd, 114, 46, U, U}},
    {"430 high: c 1, list 150 high", 194, 430, LookupFamilies, {ControlMaintList, 5, 62, 99, 150}},
    {"name caption below the list", 194, 430, LookupFamilies, {ControlMaintNameLabel, 5, 218, 174, U}},
    {"stamp at the bottom", 194, 430, LookupFamilies, {ControlMaintStamp, 5, 380, 184, U}},
    {"comment fills down to the stamp", 194, 430, LookupFamilies, {ControlMaintComment, 5, 276, 184, 93}},
    {"below 410 high c stays 0", 254, 400, LookupColours, {ControlMaintList, 15, 61, 129, 140}},
    {"colour order options beside the list", 254, 410, LookupColours, {ControlMaintAlphabetic, 149, 185, U, U}},
    {"colour code under the name", 254, 410, LookupColours, {ControlMaintColourCode, 85, 245, U, U}},
    {"colour sample above the stamp", 254, 410, LookupColours, {ControlMaintColourSample, 105, 290, U, U}},
    {"colour comment ends at the sample", 254, 410, LookupColours, {ControlMaintComment, 15, 273, 224, 7}},
    {"first enclosing area", 194, 450, LookupOrigins, {ControlMaintIncludedIn1Combo, 80, 270, 109, U}},
    {"second enclosing area", 194, 450, LookupOrigins, {ControlMaintIncludedIn2, 80, 297, 109, U}},
    {"origin comment below the areas", 194, 450, LookupOrigins, {ControlMaintComment, 5, 340, 184, 48}},
};

TEST(LookupPanelLayout, PlacesTheControlsByTheSidePanelsSize)
{
    for (const PlaceCase& c : kPlaces) {
        const std::vector<LookupPanelPlace> places = PlanLookupPanelLayout(c.width, c.height, c.kind);
        const LookupPanelPlace* found = nullptr;
        for (const LookupPanelPlace& p : places)
            if (p.control == c.expected.control)
                found = &p;
        // The check must stop the test here, since the lines below read through the pointer.
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->x, c.expected.x) << c.name;
        EXPECT_EQ(found->y, c.expected.y) << c.name;
        EXPECT_EQ(found->w, c.expected.w) << c.name;
        EXPECT_EQ(found->h, c.expected.h) << c.name;
    }
}

TEST(LookupPanelLayout, ANarrowSidePanelKeepsThePreviousLayoutAndOtherTablesPlaceNoColourControls)
{
    // The limit is 190: one pixel less gives an empty plan, which tells the caller to move
    // nothing.
    EXPECT_TRUE(PlanLookupPanelLayout(189, 600, LookupFamilies).empty());
    EXPECT_FALSE(PlanLookupPanelLayout(190, 600, LookupFamilies).empty());
    for (const LookupPanelPlace& p : PlanLookupPanelLayout(300, 600, LookupTypes))
        EXPECT_TRUE(p.control != ControlMaintColourSample && p.control != ControlMaintIncludedIn1) << p.control;
}

TEST(LookupPanelRules, AClickInTheSampleChoosesTheBandUnderIt)
{
    // The bands are nested squares. Both coordinates from 20 to 40 give the centre, 3; otherwise
    // both from 10 to 50 give 2, and anything further out gives 1. So 20,40 is still the centre,
    // 19,30 is already band 2, and 9,30 and 51,30 lie just outside it.
    const struct { int x, y, expected; } cases[] = {
        {10, 10, 2}, {9, 30, 1}, {30, 30, 3}, {50, 50, 2}, {51, 30, 1}, {20, 40, 3}, {19, 30, 2}, {30, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenColourIndexAt(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(LookupPanelRules, AChangedRowTakesTheReleaseNumberUnlessItIsTheUsersOwn)
{
    // A release of zero or below, such as -9999, gives 1, so a changed row cannot end up with the
    // -1 of a retired one.
    const struct { std::int64_t shown, release, expected; } cases[] = {
        {5, 12, 12}, {5, 0, 1}, {5, -9999, 1}, {9999, 12, 9999}, {9999, 0, 9999}, {0, 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangedLookupUpd(c.shown, c.release), c.expected) << c.shown << " in release " << c.release;
}

TEST(ColourChooserGeometry, TenColoursMakeA170WideWindowWithTheNoneSwatchLast)
{
    EXPECT_EQ(ColourWindowWidth(10), 170);
    EXPECT_EQ(ColourSwatchX(10), 148);
    EXPECT_EQ(ColourMarkerX(10), 146);
    // The marker stands 2 left of its swatch, 146 against 148, and turning a position back into a
    // swatch must return the same index. Positions beyond the window are pulled back first: 500
    // ends on the last swatch, 10, and -40 becomes 0.
    EXPECT_EQ(ColourSwatchUnderMarker(ColourMarkerX(3)), 3);
    EXPECT_EQ(ColourSwatchUnderMarker(0), 0);
    EXPECT_EQ(ColourSwatchUnderMarker(LimitColourMarkerX(500, 170)), 10);
    EXPECT_EQ(LimitColourMarkerX(-40, 170), 0);
}

}  // namespace
