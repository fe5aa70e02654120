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

#include "E2eUtil.h"
#include "plans/GardenPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Frame {
    int puppy;
    std::string screen;
};

std::string name(const Frame& f) { return "p" + std::to_string(f.puppy) + "_" + f.screen; }

// The fit margins the game computes for a frame, read from a dump of a short run.
std::tuple<float, float, float> margins(const Frame& f) {
    const fs::path dir = e2e::makeRunDir("pc_garden_fit_" + std::to_string(getpid()) + "_" + name(f), "wait 0.1\n");
    e2e::GameRun r = e2e::runInDir(dir, {"--screen", f.screen, "--start", "LevelScreen"});
    const json& g = r.dump["globals"];
    return {g.value("mrXMaxGap", 0.0f), g.value("mrYMaxGap", 0.0f), g.value("mrXGap", 0.0f)};
}

std::vector<std::string> field(const e2e::GameRun& r, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == ev && e.contains(key) && e[key].is_string())
            out.push_back(e[key].get<std::string>());
    return out;
}
int count(const std::vector<std::string>& v, const std::string& x) { return (int)std::count(v.begin(), v.end(), x); }

class GardenE2E : public ::testing::TestWithParam<Frame> {};

TEST_P(GardenE2E, FromTheGridThroughEveryToolThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Frame f = GetParam();
    const auto [gx, gy, xgap] = margins(f);
    const std::string script = "wait 1.0\n"
                               "tapnode Level_Thumb7.png   # the garden's card\n"
                               "wait 1.0\n" +
                               act::gardenPlaythrough(gx, gy, xgap).script() +
                               "wait 2.0\n"
                               "tapnode Right-Button.png   # the popup's next\n"
                               "wait 30\n"
                               "tapnode Pop_Next_Button.png   # the bonus panel's next\n"
                               "wait 1.0\n";
    const fs::path dir = e2e::makeRunDir("pc_garden_e2e_" + std::to_string(getpid()) + "_" + name(f), script);
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "3", "--screen", f.screen, "--start", "LevelScreen", "--puppy",
                                         std::to_string(f.puppy)});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    const auto scenes = field(r, "scene", "name");
    const std::vector<std::string> want = {"LevelScreen", "Garden_View", "Collect_Object", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin() + 1, want.end()) != scenes.end())
        << "scenes: " << r.err.substr(0, 200);
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 7);

    // The mowing, the blowing and the pipes were praised with the fanfare, the fence and the
    // fountain with a voice as well; the level ended with the popup's fanfare.
    const auto fx = field(r, "effect", "file");
    EXPECT_EQ(count(fx, "Complete.mp3"), 2 + 7 + 2);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1);
    for (const char* loop : {"GrassCuter.mp3", "Blower.mp3", "Fountain.mp3"}) EXPECT_GE(count(fx, loop), 1) << loop;
    EXPECT_EQ(count(fx, "Hemar_Tap.mp3"), 16);
    EXPECT_EQ(count(fx, "Effect_Teth.mp3"), 9);
    EXPECT_EQ(count(fx, "Pipe_Water.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, GardenE2E,
                         ::testing::Values(Frame{1, "640x1136"}, Frame{2, "640x1136"}, Frame{3, "640x1136"},
                                           Frame{4, "640x1136"}, Frame{2, "1080x2400"}, Frame{3, "1136x640"}),
                         [](const auto& info) { return name(info.param); });

}  // namespace
