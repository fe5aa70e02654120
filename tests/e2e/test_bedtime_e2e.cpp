// Bedtime through the real binary: from the level grid, a child's playthrough written from the
// level's own numbers, the completion popup, the bonus round and back to the grid; with every
// puppy chosen on the standard frame, and one tall and one wide frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ActivityE2e.h"
#include "plans/BedtimePlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class BedtimeE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(BedtimeE2E, FromTheGridThroughEveryToolThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const auto [gx, gy, xgap, ygap] = e2e::fitOf(f);
    const std::string script = e2e::fromGridCard(5) +
                               act::bedtimePlaythrough(gx, gy).script() + e2e::popupBonusAndBack();
    e2e::GameRun r = e2e::playFrame("bedtime", f, script, {"--start", "LevelScreen"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    e2e::expectBonusAndBack(r, "Sleep_View", 5);

    // The four tools, the climb into bed and the lamp were praised, the level ended with its
    // fanfare, and the lullaby and the three puffs were heard.
    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(e2e::count(fx, "View_5.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "Complete.mp3"), 6);
    EXPECT_EQ(e2e::count(fx, "FullScreen.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "Sleep_Lullaby.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "Spray.mp3"), 3);
    EXPECT_GE(e2e::count(fx, "towel_Aly.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, BedtimeE2E,
                         ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

}  // namespace
