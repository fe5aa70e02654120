// The surgery through the real binary. Level 10 has no card on the level grid: the run starts on
// the surgery itself, plays a child's playthrough written from the level's own numbers, and goes
// on through the completion popup and the bonus round to the grid; every puppy on the standard
// frame, and one tall and one wide frame.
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
#include "plans/SurgeryPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class SurgeryE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(SurgeryE2E, EveryToolTheXrayThePopupAndTheBonusRoundToTheGrid) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const auto [gx, gy, xgap, ygap] = e2e::fitOf(f);
    // Each phase's screenshot goes into the run's folder, to be read back at the window's edges.
    const fs::path dir = e2e::makeRunDir("pc_surgery_e2e_" + std::to_string(getpid()) + "_" + e2e::frameName(f), "");
    std::ofstream(dir / "script.txt") << act::surgeryPlaythrough(gx, gy).script(dir.string()) + e2e::popupBonusAndBack();
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "3", "--screen", f.screen, "--puppy", std::to_string(f.puppy),
                                         "--start", "SurgeryView", "--level", "10"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    e2e::expectNoBlackBorders(dir, 8);   // a screenshot at each of the plan's phases

    e2e::expectBonusAndBack(r, "", 10);

    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(e2e::count(fx, "Complete.mp3"), 10);
    EXPECT_EQ(e2e::count(fx, "FullScreen.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "BP_Check.mp3"), 4);
    EXPECT_EQ(e2e::count(fx, "Teeth_plucker.mp3"), 4);
    EXPECT_EQ(e2e::count(fx, "sc3_kremica.mp3"), 4);
    EXPECT_EQ(e2e::count(fx, "Hemar_Tap.mp3"), 3);
    EXPECT_GE(e2e::count(fx, "injection_Push.mp3"), 1);
    EXPECT_GE(e2e::count(fx, "Heartbeat_Check.mp3"), 1);
    EXPECT_GE(e2e::count(fx, "Time_Clock.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, SurgeryE2E,
                         ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

}  // namespace
