// The screen fit against values worked out beforehand, one single-precision rounding a step: the
// ratio r = 640 H / 1136 W, the scale of the longer axis 1 / r, the margin
// canvas * (1 / scale - 1) / 2, and the gap: the margin less 90 screen pixels, or the whole margin
// when that falls below 0.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/Globals.h"

namespace {

struct Screen {
    float W, H;
    float xs, ys, xMax, yMax, xGap, yGap;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.W << " x " << s.H; }

class FitTable : public ::testing::TestWithParam<Screen> {};

TEST_P(FitTable, GivesTheValuesWorkedOutInSinglePrecision) {
    const Screen s = GetParam();
    const FitValues f = computeFit(s.W, s.H);
    EXPECT_EQ(f.mrXscale, s.xs);
    EXPECT_EQ(f.mrYscale, s.ys);
    EXPECT_EQ(f.mrXMaxGap, s.xMax);
    EXPECT_EQ(f.mrYMaxGap, s.yMax);
    EXPECT_EQ(f.mrXGap, s.xGap);
    EXPECT_EQ(f.mrYGap, s.yGap);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitTable,
    ::testing::Values(
        // The canvas itself: no margins.
        Screen{640, 1136, 1, 1, 0, 0, 0, 0},
        // Tall: r = 1.25195622, scale 0.79875, margin 143.11113, gap 143.11113 - 1422.2222 * 90 / 2400.
        Screen{1080, 2400, 1, 0.79875f, 0, 143.11113f, 0, 89.777794f},
        Screen{1125, 2436, 1, 0.8197352f, 0, 124.90666f, 0, 73.706665f},
        // Nearly the canvas' shape: margins of about one unit, far under 90 pixels, so the whole
        // margin is the gap.
        Screen{1080, 1920, 1, 0.99843746f, 0, 0.8889084f, 0, 0.8889084f},
        Screen{750, 1334, 1, 0.99793845f, 0, 1.1733618f, 0, 1.1733618f},
        // Wide: r = 0.751173735; the margin is 106 in exact arithmetic, 105.999985 in single
        // precision; gap 105.999985 - 851.99997 * 90 / 1536.
        Screen{1536, 2048, 0.75117373f, 1, 105.999985f, 0, 56.07811f, 0},
        Screen{2048, 2732, 0.7515405f, 1, 105.79208f, 0, 68.36895f, 0},
        // 30 canvas units are 30 pixels here, 20.8 units about 15: under 90, so the whole margin.
        Screen{700, 1136, 0.9142857f, 1, 30, 0, 30, 0},
        Screen{480, 800, 0.9389671f, 1, 20.800018f, 0, 20.800018f, 0},
        // Landscape: a wide margin of 688.2 units, gap 688.19995 - 2016.3999 * 90 / 1136.
        Screen{1136, 640, 0.31739736f, 1, 688.19995f, 0, 528.44995f, 0}),
    [](const auto& i) { return std::to_string((int)i.param.W) + "x" + std::to_string((int)i.param.H); });

}  // namespace
