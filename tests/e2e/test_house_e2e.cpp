// The house through the real binary: from the level grid, a child's playthrough written from the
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
#include "plans/HousePlan.h"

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
    const fs::path dir = e2e::makeRunDir("pc_house_fit_" + std::to_string(getpid()) + "_" + name(f), "wait 0.1\n");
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

class HouseE2E : public ::testing::TestWithParam<Frame> {};

TEST_P(HouseE2E, FromTheGridThroughEveryStageThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Frame f = GetParam();
    const auto [gx, gy] = margins(f);
    const std::string script = "wait 1.0\n"
                               "tapnode Level_Thumb9.png   # the house's card\n"
                               "wait 1.0\n" +
                               act::housePlaythrough(gx, gy).script() +
                               "wait 2.0\n"
                               "tapnode Right-Button.png   # the popup's next\n"
                               "wait 30\n"
                               "tapnode Pop_Next_Button.png   # the bonus panel's next\n"
                               "wait 1.0\n";
    const fs::path dir = e2e::makeRunDir("pc_house_e2e_" + std::to_string(getpid()) + "_" + name(f), script);
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "3", "--screen", f.screen, "--start", "LevelScreen", "--puppy",
                                         std::to_string(f.puppy)});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    const auto scenes = field(r, "scene", "name");
    const std::vector<std::string> want = {"LevelScreen", "HomeMaking", "Collect_Object", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin() + 1, want.end()) != scenes.end())
        << "scenes: " << r.err.substr(0, 200);
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 9);

    // Praise for the piles, the broom, the dustpan, the mop, eight furnishings, the plant, the
    // food and the water; the level ended with its fanfare.
    const auto fx = field(r, "effect", "file");
    EXPECT_EQ(count(fx, "Complete.mp3"), 15);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1);
    EXPECT_GE(count(fx, "Putitem.mp3"), 10 + 22);   // the bonus round uses it too
    EXPECT_EQ(count(fx, "Sleep_tool1.mp3"), 10);
    EXPECT_EQ(count(fx, "Effect_Teth.mp3"), 3);
    for (const char* once : {"Sleap_Dust1.mp3", "Sleap_Dust.mp3", "Food_floow.mp3", "dog_eat1.mp3", "Water_Drink.mp3"})
        EXPECT_EQ(count(fx, once), 1) << once;
    EXPECT_GE(count(fx, "Teeth_Tongue.mp3"), 1);
    EXPECT_EQ(count(fx, "Water_Pouring.mp3"), 2);
}

INSTANTIATE_TEST_SUITE_P(Frames, HouseE2E,
                         ::testing::Values(Frame{1, "640x1136"}, Frame{2, "640x1136"}, Frame{3, "640x1136"},
                                           Frame{4, "640x1136"}, Frame{2, "1080x2400"}, Frame{3, "1136x640"}),
                         [](const auto& info) { return name(info.param); });

}  // namespace
