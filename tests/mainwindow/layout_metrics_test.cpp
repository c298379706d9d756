// The page metrics of the view pages and the row steps of the stretching forms, for pages from
// the smallest to a large maximised window.
#include <gtest/gtest.h>

#include "find/select_view_layout.h"
#include "mainwindow/main_layout.h"
#include "plants/plant_views_layout.h"

namespace {

// One row: the two bar positions fed to ComputePageMetrics and the metrics expected back. Rows are
// filled by position, so the fields must keep this order.
struct MetricsCase {
    const char* what;
    long long splitV, splitH1;
    int W, H, e, h;
    // The two scales have different zero points: at the smallest page sx is 1.0, a full ratio to
    // 702, while sy is 0.0, only the growth beyond 362 as a share of 362.
    double sx, sy;
};

// In these rows W is splitV - 2 and H is splitH1 - 29 but at least 362. For 800 and 500 that gives
// 798 and 471, so e = 96 / 10 = 9 and h = 109 / 15 = 7, both rounded down.
const MetricsCase kMetrics[] = {
    {"default bars", 710, 390, 708, 362, 0, 0, 708.0 / 702, 0.0},
    {"column narrower than 704 is laid out 706 wide", 703, 390, 706, 362, 0, 0, 706.0 / 702, 0.0},
    {"column of 704 gives the smallest page", 704, 391, 702, 362, 0, 0, 1.0, 0.0},
    {"widest page without a step", 713, 391, 711, 362, 0, 0, 711.0 / 702, 0.0},
    {"bar 5 above 391 keeps the page 362 high", 710, 300, 708, 362, 0, 0, 708.0 / 702, 0.0},
    {"two width steps", 724, 420, 722, 391, 2, 1, 722.0 / 702, 29.0 / 362},
    {"maximised on 1920 x 1080", 800, 500, 798, 471, 9, 7, 798.0 / 702, 109.0 / 362},
    {"large page", 1000, 700, 998, 671, 29, 20, 998.0 / 702, 309.0 / 362},
};

TEST(PageMetrics, WidthHeightAndStretchSteps)
{
    for (const MetricsCase& c : kMetrics) {
        SCOPED_TRACE(c.what);
        const PageMetrics m = ComputePageMetrics(c.splitV, c.splitH1);
        EXPECT_EQ(m.W, c.W);
        EXPECT_EQ(m.H, c.H);
        EXPECT_EQ(m.e, c.e);
        EXPECT_EQ(m.h, c.h);
        // Compares to within a few units in the last place, so the table holds quotients such as
        // 708.0 / 702 instead of rounded decimals.
        EXPECT_DOUBLE_EQ(m.sx, c.sx);
        EXPECT_DOUBLE_EQ(m.sy, c.sy);
    }
}

struct StepsCase {
    long long splitV, splitH1;
    int Y0, S1, S2, S3, S4, S5, S6, S7;
};

// Steps that start equal need not stay equal: S3 and S5 are both 22 at the smallest height but 36
// and 41 at splitH1 700.
const StepsCase kSteps[] = {
    {710, 390, 128, 25, 16, 22, 16, 22, 16, 22},   // the smallest height: no scale
    {706, 391, 128, 25, 16, 22, 16, 22, 16, 22},
    {724, 420, 144, 26, 17, 23, 17, 24, 17, 23},
    {800, 500, 187, 27, 20, 27, 20, 29, 21, 25},
    {1000, 700, 295, 32, 26, 36, 28, 41, 30, 31},
};

TEST(PageMetrics, RowStepsOfTheFormsFollowTheHeightScale)
{
    for (const StepsCase& c : kSteps) {
        SCOPED_TRACE(testing::Message() << c.splitV << " x " << c.splitH1);
        const PageMetrics m = ComputePageMetrics(c.splitV, c.splitH1);
        // Both forms take their steps from the same metrics; Y0 to S3 belong to the data form, S4
        // to S7 to the select form.
        const DataFormRowSteps d = ComputeDataFormRowSteps(m);
        const SelectFormRowSteps s = ComputeSelectFormRowSteps(m);
        EXPECT_EQ(d.Y0, c.Y0);
        EXPECT_EQ(d.S1, c.S1);
        EXPECT_EQ(d.S2, c.S2);
        EXPECT_EQ(d.S3, c.S3);
        EXPECT_EQ(s.S4, c.S4);
        EXPECT_EQ(s.S5, c.S5);
        EXPECT_EQ(s.S6, c.S6);
        EXPECT_EQ(s.S7, c.S7);
    }
}

}  // namespace
