// The house through the real binary: from the level grid, a child's playthrough written from the
// level's own numbers, the completion popup, the bonus round and back to the grid; every puppy
// on the standard frame, and one tall and one wide frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ActivityE2e.h"
#include "Borders.h"
#include "plans/HousePlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class HouseE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(HouseE2E, FromTheGridThroughEveryStageThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const auto [gx, gy, xgap, ygap] = e2e::fitOf(f);
    // Each phase's screenshot goes into the run's folder, to be read back at the window's edges.
    const fs::path dir = e2e::makeRunDir("pc_house_e2e_" + std::to_string(getpid()) + "_" + e2e::frameName(f), "");
    std::ofstream(dir / "script.txt") << e2e::fromGridCard(9) + act::housePlaythrough(gx, gy).script(dir.string()) +
                                             e2e::popupBonusAndBack();
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "3", "--screen", f.screen, "--puppy", std::to_string(f.puppy),
                                         "--start", "LevelScreen"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    e2e::expectNoBlackBorders(dir, 8);   // a screenshot at each of the plan's phases

    e2e::expectBonusAndBack(r, "HomeMaking", 9);

    // Praise for the piles, the broom, the dustpan, the mop, eight furnishings, the plant, the
    // food and the water; the level ended with its fanfare.
    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(e2e::count(fx, "Complete.mp3"), 15);
    EXPECT_EQ(e2e::count(fx, "FullScreen.mp3"), 1);
    EXPECT_GE(e2e::count(fx, "Putitem.mp3"), 10 + 22);   // the bonus round uses it too
    EXPECT_EQ(e2e::count(fx, "Sleep_tool1.mp3"), 10);
    EXPECT_EQ(e2e::count(fx, "Effect_Teth.mp3"), 3);
    for (const char* once : {"Sleap_Dust1.mp3", "Sleap_Dust.mp3", "Food_floow.mp3", "dog_eat1.mp3", "Water_Drink.mp3"})
        EXPECT_EQ(e2e::count(fx, once), 1) << once;
    EXPECT_GE(e2e::count(fx, "Teeth_Tongue.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "Water_Pouring.mp3"), 2);
}

INSTANTIATE_TEST_SUITE_P(Frames, HouseE2E,
                         ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

}  // namespace
