// The screen fit, checked against the formula's steps done here by hand in single precision.
#include <gtest/gtest.h>

#include "core/Globals.h"

namespace {

struct Expected {
    float xs, ys, xMax, yMax, xGap, yGap;
};

// The formula, step by step, each intermediate stored as a float.
Expected byHand(float W, float H) {
    Expected e{};
    volatile float num = 640.0f * H;
    volatile float den = 1136.0f * W;
    volatile float r = num / den;
    e.xs = r;
    e.ys = 1.0f;
    if (r > 1.0f) {
        e.xs = 1.0f;
        volatile float inv = 1.0f / r;
        e.ys = inv;
    }
    volatile float ix = 1.0f / e.xs;
    volatile float iy = 1.0f / e.ys;
    volatile float mx = 640.0f * (ix - 1.0f);
    volatile float my = 1136.0f * (iy - 1.0f);
    e.xMax = mx * 0.5f;
    e.yMax = my * 0.5f;
    auto less90 = [](float maxGap, float canvas, float screen) -> float {
        if (maxGap == 0.0f) return 0.0f;
        volatile float span = 2.0f * maxGap + canvas;
        volatile float px = span * -90.0f;
        volatile float units = px / screen;
        volatile float g = maxGap + units;
        return (g > maxGap || g < 0.0f) ? maxGap : (float)g;
    };
    e.xGap = less90(e.xMax, 640.0f, W);
    e.yGap = less90(e.yMax, 1136.0f, H);
    return e;
}

struct Screen {
    float W, H;
    bool tall;        // taller than 640 : 1136 (a vertical margin)
    bool under90;     // the margin is narrower than 90 pixels: the gap is the full margin
};

class FitTable : public ::testing::TestWithParam<Screen> {};

TEST_P(FitTable, MatchesTheFormulaInSinglePrecision) {
    const Screen s = GetParam();
    const FitValues f = computeFit(s.W, s.H);
    const Expected e = byHand(s.W, s.H);
    EXPECT_EQ(f.mrXscale, e.xs);
    EXPECT_EQ(f.mrYscale, e.ys);
    EXPECT_EQ(f.mrXMaxGap, e.xMax);
    EXPECT_EQ(f.mrYMaxGap, e.yMax);
    EXPECT_EQ(f.mrXGap, e.xGap);
    EXPECT_EQ(f.mrYGap, e.yGap);
    // At most one margin; the other axis is untouched.
    if (s.tall) {
        EXPECT_EQ(f.mrXscale, 1.0f);
        EXPECT_EQ(f.mrXMaxGap, 0.0f);
        EXPECT_EQ(f.mrXGap, 0.0f);
    } else {
        EXPECT_EQ(f.mrYscale, 1.0f);
        EXPECT_EQ(f.mrYMaxGap, 0.0f);
        EXPECT_EQ(f.mrYGap, 0.0f);
    }
    const float maxGap = s.tall ? f.mrYMaxGap : f.mrXMaxGap;
    const float gap = s.tall ? f.mrYGap : f.mrXGap;
    if (s.under90) {
        EXPECT_EQ(gap, maxGap);
    }
    EXPECT_GE(gap, 0.0f);
    EXPECT_LE(gap, maxGap);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitTable,
                         ::testing::Values(Screen{640, 1136, false, false},
                                           Screen{1080, 1920, true, true},
                                           Screen{1080, 2400, true, false},
                                           Screen{1536, 2048, false, false},
                                           Screen{750, 1334, true, true},
                                           Screen{1125, 2436, true, false},
                                           Screen{2048, 2732, false, false},
                                           Screen{480, 800, false, true},
                                           Screen{700, 1136, false, true}));

TEST(Fit, PinnedValues) {
    FitValues same = computeFit(640, 1136);
    EXPECT_EQ(same.mrXscale, 1.0f);
    EXPECT_EQ(same.mrYscale, 1.0f);
    EXPECT_EQ(same.mrXMaxGap + same.mrYMaxGap + same.mrXGap + same.mrYGap, 0.0f);

    FitValues tall = computeFit(1080, 2400);
    EXPECT_EQ(tall.mrYscale, 0.798749983f);
    EXPECT_EQ(tall.mrYMaxGap, 143.11113f);
    EXPECT_EQ(tall.mrYGap, 89.7777939f);

    FitValues wide = computeFit(1536, 2048);
    EXPECT_EQ(wide.mrXscale, 0.751173735f);
    EXPECT_EQ(wide.mrXMaxGap, 105.999985f);   // not 106: single precision
    EXPECT_EQ(wide.mrXGap, 56.0781097f);

    // 30 canvas units are 30 pixels here: under 90, so the whole margin.
    FitValues narrow = computeFit(700, 1136);
    EXPECT_EQ(narrow.mrXMaxGap, 30.0f);
    EXPECT_EQ(narrow.mrXGap, 30.0f);
}

}  // namespace
