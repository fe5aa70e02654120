// The rescue through the real binary. The level has no card on the grid, so a run starts on the
// level itself: a child's playthrough written from the level's own numbers, with the walking
// lice read from a dump halfway, to the completion popup, the bonus round and the level grid;
// every puppy on the standard frame, one tall and one wide frame. And the bonus round's replay,
// which is the game's own way back into level 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ActivityE2e.h"
#include "plans/RescuePlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The lice walking in the ear close-up: the "Lice_1.png" pictures right under a layer (the plate's
// and the tweezers' lice hang under pictures).
std::vector<json> earLice(const json& node, bool underLayer = false) {
    std::vector<json> out;
    if (underLayer && node.value("image", "") == "Lice_1.png") out.push_back(node);
    const bool layer = node.value("image", "").empty() && node.value("type", "") != "Scene";
    if (node.contains("children"))
        for (const auto& c : node["children"])
            for (auto& l : earLice(c, layer)) out.push_back(l);
    return out;
}

class RescueE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(RescueE2E, ThroughEveryStepWithLiveLiceToThePopupTheBonusRoundAndTheGrid) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const auto [gx, gy, xgap, ygap] = e2e::fitOf(f);
    const fs::path dir = fs::temp_directory_path() / ("pc_rescue_e2e_" + std::to_string(getpid()) + "_" + e2e::frameName(f));
    const std::string play = act::rescuePlaythrough(gx, gy).script();
    const size_t lice = play.find("# lice");
    ASSERT_NE(lice, std::string::npos);
    const std::string script = play.substr(0, lice) + "dump " + (dir / "mid1.json").string() + "\nwait 0.25\ndump " +
                               (dir / "mid2.json").string() + "\n" + play.substr(lice) + e2e::popupBonusAndBack();
    e2e::makeRunDir(dir.filename().string(), script);
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "5", "--screen", f.screen, "--start", "Dog_Rescue", "--level", "8",
                                         "--puppy", std::to_string(f.puppy)});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    // Halfway, in the ear: three lice, each on its own walk, and walking.
    const json mid1 = json::parse(e2e::slurp(dir / "mid1.json"), nullptr, false);
    const json mid2 = json::parse(e2e::slurp(dir / "mid2.json"), nullptr, false);
    ASSERT_TRUE(mid1.is_object() && mid2.is_object());
    EXPECT_EQ(mid1.value("running", ""), "Dog_Rescue");
    EXPECT_EQ(mid1["globals"].value("LevelNo", 0), 8);
    const auto a = earLice(mid1["tree"]), b = earLice(mid2["tree"]);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    float moved = 0;
    for (size_t i = 0; i < 3; ++i) {
        const eng::Vec2 start = act::kRescueLice[i], p{a[i].value("x", 0.f), a[i].value("y", 0.f)};
        EXPECT_TRUE(a[i].value("visible", false));
        EXPECT_LT(p.distance(start), 240) << "louse " << i << " strayed from its walk";
        moved = std::max(moved, p.distance({b[i].value("x", 0.f), b[i].value("y", 0.f)}));
    }
    EXPECT_GT(moved, 1);

    const auto scenes = e2e::field(r, "scene", "name");
    const std::vector<std::string> want = {"Dog_Rescue", "Collect_Object", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin(), want.end()) != scenes.end());
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 8);

    // Every step was done: its praise, its sounds, the three lice on the plate, the fanfare.
    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(e2e::count(fx, "Complete.mp3"), 10);
    EXPECT_EQ(e2e::count(fx, "Spray.mp3"), 3);
    EXPECT_EQ(e2e::count(fx, "Put_Try.mp3"), 3);
    EXPECT_EQ(e2e::count(fx, "Bendeg.mp3"), 5);
    EXPECT_EQ(e2e::count(fx, "Nail_Cut.mp3"), 6);
    EXPECT_EQ(e2e::count(fx, "thermomiter.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "FullScreen.mp3"), 1);
    for (const char* loop : {"Comb_Rub.mp3", "towel_Aly.mp3", "Scissor_cut.mp3", "Water_Pouring.mp3"})
        EXPECT_GE(e2e::count(fx, loop), 1) << loop;
}

INSTANTIATE_TEST_SUITE_P(Frames, RescueE2E,
                         ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

// The bonus round after level 8 offers a replay, and it leads back into the rescue from its start.
TEST(RescueE2EReplay, TheBonusRoundsReplayStartsTheRescueAgain) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const fs::path dir = e2e::makeRunDir("pc_rescue_replay_" + std::to_string(getpid()),
                                         "wait 30\ntapnode Pop_Replay_Button.png\nwait 1.0\n");
    e2e::GameRun r = e2e::runInDir(dir, {"--start", "Collect_Object", "--level", "8"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    const auto scenes = e2e::field(r, "scene", "name");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "Dog_Rescue");
    EXPECT_EQ(r.dump.value("running", ""), "Dog_Rescue");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 8);
    const auto logs = e2e::field(r, "log", "text");   // from its first step: the litter hint
    EXPECT_NE(std::find(logs.begin(), logs.end(), "type......1"), logs.end());
}

}  // namespace
