// The salon through the real binary: from the level grid, a child's playthrough written from the
// level's own numbers, the completion popup, the bonus round and back to the grid.
#include <gtest/gtest.h>

#include "ActivityE2e.h"
#include "plans/SalonPlan.h"

namespace {

using e2e::count;

class SalonE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(SalonE2E, FromTheGridThroughEveryToolThePopupAndTheBonusRoundBack) {
    if (!e2e::fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const e2e::Fit fit = e2e::fitOf(f);
    const std::string script =
        e2e::fromGridCard(4) + act::salonPlaythrough(fit.gx, fit.gy).script() + e2e::popupBonusAndBack();
    e2e::GameRun r = e2e::playFrame("salon", f, script, {"--start", "LevelScreen"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    e2e::expectBonusAndBack(r, "Dog_Salon", 4);

    // Each of the eight tools and the foam were praised, and the level ended with its fanfare.
    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(count(fx, "Complete.mp3"), 8);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1);
    for (const char* loop : {"Brush.mp3", "soap_mask.mp3", "Shower.mp3", "Blower.mp3", "Hair_trimmer.mp3"})
        EXPECT_GE(count(fx, loop), 1) << loop;
    EXPECT_GE(count(fx, "Scissor_cut.mp3"), 4);
    EXPECT_GE(count(fx, "shampoo_drop.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, SalonE2E, ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

}  // namespace
