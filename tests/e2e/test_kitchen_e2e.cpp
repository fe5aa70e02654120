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

#include "E2eUtil.h"
#include "plans/KitchenPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Frame {
    int puppy;
    std::string screen;
};

std::string name(const Frame& f) { return "p" + std::to_string(f.puppy) + "_" + f.screen; }

// The fit margins the game computes for a frame, read from a dump of a short run.
std::pair<float, float> margins(const Frame& f) {
    const fs::path dir = e2e::makeRunDir("pc_kitchen_fit_" + std::to_string(getpid()) + "_" + name(f), "wait 0.1\n");
    e2e::GameRun r = e2e::runInDir(dir, {"--screen", f.screen, "--start", "LevelScreen"});
    const json& g = r.dump["globals"];
    return {g.value("mrXMaxGap", 0.0f), g.value("mrYMaxGap", 0.0f)};
}

std::vector<std::string> field(const e2e::GameRun& r, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == ev && e.contains(key) && e[key].is_string())
            out.push_back(e[key].get<std::string>());
    return out;
}
int count(const std::vector<std::string>& v, const std::string& x) { return (int)std::count(v.begin(), v.end(), x); }

class KitchenE2E : public ::testing::TestWithParam<Frame> {};

TEST_P(KitchenE2E, FromTheGridThroughEveryStageThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Frame f = GetParam();
    const auto [gx, gy] = margins(f);
    const std::string script = "wait 1.0\n"
                               "tapnode Level_Thumb6.png   # the kitchen's card\n"
                               "wait 1.0\n" +
                               act::kitchenPlaythrough(gx).script() +
                               "wait 2.0\n"
                               "tapnode Right-Button.png   # the popup's next\n"
                               "wait 30\n"
                               "tapnode Pop_Next_Button.png   # the bonus panel's next\n"
                               "wait 1.0\n";
    const fs::path dir = e2e::makeRunDir("pc_kitchen_e2e_" + std::to_string(getpid()) + "_" + name(f), script);
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "3", "--screen", f.screen, "--start", "LevelScreen", "--puppy",
                                         std::to_string(f.puppy)});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    const auto scenes = field(r, "scene", "name");
    const std::vector<std::string> want = {"LevelScreen", "Dog_Eat", "Collect_Object", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin() + 1, want.end()) != scenes.end())
        << "scenes: " << r.err.substr(0, 200);
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 6);

    // Praise for the five foods, the sandwich, the stirring, the oven, the fan and the eggs; each
    // dish fed once; the level ended with its fanfare.
    const auto fx = field(r, "effect", "file");
    EXPECT_EQ(count(fx, "Complete.mp3"), 10);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1);
    EXPECT_EQ(count(fx, "dog_eat2.mp3"), 7);   // five foods, the sandwich, the eggs
    EXPECT_EQ(count(fx, "open_mouth.mp3"), 9);   // the five foods' picks and one let go, the sandwich, the bowls
    for (const char* once : {"Water_Drink.mp3", "Stove.mp3", "Mixing.mp3", "Soup_flow.mp3", "egg_creck.mp3",
                             "egg_mix.mp3", "oven_prosses.mp3", "Oven_Close.mp3", "Fan.mp3"})
        EXPECT_EQ(count(fx, once), 1) << once;
    EXPECT_EQ(count(fx, "Oven_open.mp3"), 2);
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
                         ::testing::Values(Frame{1, "640x1136"}, Frame{2, "640x1136"}, Frame{3, "640x1136"},
                                           Frame{4, "640x1136"}, Frame{2, "1080x2400"}, Frame{3, "1136x640"}),
                         [](const auto& info) { return name(info.param); });

}  // namespace
