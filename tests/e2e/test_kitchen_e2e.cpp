// The kitchen through the real binary: from the level grid, a child's playthrough written from the
// level's own numbers, the completion popup, the bonus round and back to the grid; every puppy
// on the standard frame, and one tall and one wide frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ActivityE2e.h"
#include "plans/KitchenPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class KitchenE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(KitchenE2E, FromTheGridThroughEveryStageThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const auto [gx, gy, xgap, ygap] = e2e::fitOf(f);
    const std::string script = e2e::fromGridCard(6) +
                               act::kitchenPlaythrough(gx).script() + e2e::popupBonusAndBack();
    e2e::GameRun r = e2e::playFrame("kitchen", f, script, {"--start", "LevelScreen"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    e2e::expectBonusAndBack(r, "Dog_Eat", 6);

    // Praise for the five foods, the sandwich, the stirring, the oven, the fan and the eggs; each
    // dish fed once; the level ended with its fanfare.
    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(e2e::count(fx, "Complete.mp3"), 10);
    EXPECT_EQ(e2e::count(fx, "FullScreen.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "dog_eat2.mp3"), 7);   // five foods, the sandwich, the eggs
    EXPECT_EQ(e2e::count(fx, "open_mouth.mp3"), 9);   // the five foods' picks and one let go, the sandwich, the bowls
    for (const char* once : {"Water_Drink.mp3", "Stove.mp3", "Mixing.mp3", "Soup_flow.mp3", "egg_creck.mp3",
                             "egg_mix.mp3", "oven_prosses.mp3", "Oven_Close.mp3", "Fan.mp3"})
        EXPECT_EQ(e2e::count(fx, once), 1) << once;
    EXPECT_EQ(e2e::count(fx, "Oven_open.mp3"), 2);
    // Every looping sound was stopped.
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == "effect" && e.value("loop", false)) {
            const auto id = e.value("id", 0u);
            bool stopped = false;
            for (const auto& s : r.events)
                stopped |= s.is_object() && ((s.value("ev", "") == "effect_stop" && s.value("id", 0u) == id) ||
                                             s.value("ev", "") == "effect_stop_all");
            EXPECT_TRUE(stopped) << e.value("file", "") << " loops on";
        }
}

INSTANTIATE_TEST_SUITE_P(Frames, KitchenE2E,
                         ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

}  // namespace
