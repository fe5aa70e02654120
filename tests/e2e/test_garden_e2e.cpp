// The garden through the real binary: from the level grid, a child's playthrough written from the
// level's own numbers, the completion popup, the bonus round and back to the grid; every puppy
// on the standard frame, and one tall and one wide frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ActivityE2e.h"
#include "plans/GardenPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class GardenE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(GardenE2E, FromTheGridThroughEveryToolThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const auto [gx, gy, xgap, ygap] = e2e::fitOf(f);
    const std::string script = e2e::fromGridCard(7) +
                               act::gardenPlaythrough(gx, gy, xgap).script() + e2e::popupBonusAndBack();
    e2e::GameRun r = e2e::playFrame("garden", f, script, {"--start", "LevelScreen"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    e2e::expectBonusAndBack(r, "Garden_View", 7);

    // The mowing, the blowing and the pipes were praised with the fanfare, the fence and the
    // fountain with a voice as well; the level ended with the popup's fanfare.
    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(e2e::count(fx, "Complete.mp3"), 2 + 7 + 2);
    EXPECT_EQ(e2e::count(fx, "FullScreen.mp3"), 1);
    for (const char* loop : {"GrassCuter.mp3", "Blower.mp3", "Fountain.mp3"}) EXPECT_GE(e2e::count(fx, loop), 1) << loop;
    EXPECT_EQ(e2e::count(fx, "Hemar_Tap.mp3"), 16);
    EXPECT_EQ(e2e::count(fx, "Effect_Teth.mp3"), 9);
    EXPECT_EQ(e2e::count(fx, "Pipe_Water.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, GardenE2E,
                         ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

}  // namespace
