// Dress-up through the real binary: from the level grid, one item of each category (the bar and
// the lists scrolled where the item lies beyond the view), the completion popup, the bonus round
// and back to the grid; every puppy on the standard frame, and one tall and one wide frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "E2eUtil.h"
#include "plans/DressUpPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Frame {
    int puppy;
    std::string screen;
};

std::string name(const Frame& f) { return "p" + std::to_string(f.puppy) + "_" + f.screen; }

struct Margins {
    float gx = 0, gy = 0, yGap = 0;
};

// The fit margins the game computes for a frame, read from a dump of a short run.
Margins margins(const Frame& f) {
    const fs::path dir = e2e::makeRunDir("pc_dress_fit_" + std::to_string(getpid()) + "_" + name(f), "wait 0.1\n");
    e2e::GameRun r = e2e::runInDir(dir, {"--screen", f.screen, "--start", "LevelScreen"});
    const json& g = r.dump["globals"];
    return {g.value("mrXMaxGap", 0.0f), g.value("mrYMaxGap", 0.0f), g.value("mrYGap", 0.0f)};
}

std::vector<std::string> field(const e2e::GameRun& r, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == ev && e.contains(key) && e[key].is_string())
            out.push_back(e[key].get<std::string>());
    return out;
}
int count(const std::vector<std::string>& v, const std::string& x) { return (int)std::count(v.begin(), v.end(), x); }

class DressUpE2E : public ::testing::TestWithParam<Frame> {};

TEST_P(DressUpE2E, FromTheGridOneItemOfEachCategoryThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Frame f = GetParam();
    const Margins m = margins(f);
    const std::string script = "wait 1.0\n"
                               "tapnode Level_Thumb2.png   # the dress-up card\n"
                               "wait 1.0\n" +
                               act::dressUpPlaythrough(m.gx, m.gy, m.yGap).script() +
                               "wait 1.0\n"
                               "tapnode Right-Button.png   # the popup's next\n"
                               "wait 30\n"
                               "tapnode Pop_Next_Button.png   # the bonus panel's next\n"
                               "wait 1.0\n";
    const fs::path dir = e2e::makeRunDir("pc_dress_e2e_" + std::to_string(getpid()) + "_" + name(f), script);
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "5", "--screen", f.screen, "--start", "LevelScreen", "--puppy",
                                         std::to_string(f.puppy)});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    const auto scenes = field(r, "scene", "name");
    const std::vector<std::string> want = {"DressUp", "Collect_Object", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin(), want.end()) != scenes.end());
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 2);

    // Exactly the six items picked were put on (no drag picked one), each with its chime, and
    // the level ended once with its fanfare.
    std::vector<std::string> taps;
    for (const std::string& t : field(r, "log", "text"))
        if (t.rfind("tap.....", 0) == 0) taps.push_back(t);
    std::vector<std::string> picks;
    for (int c = 1; c <= 6; ++c) picks.push_back("tap....." + std::to_string(100 * c + act::kDressUpPicks[c]));
    EXPECT_EQ(taps, picks);
    const auto fx = field(r, "effect", "file");
    EXPECT_EQ(count(fx, "Complete.mp3"), 6);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1);
    EXPECT_EQ(count(fx, "View_2.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, DressUpE2E,
                         ::testing::Values(Frame{1, "640x1136"}, Frame{2, "640x1136"}, Frame{3, "640x1136"},
                                           Frame{4, "640x1136"}, Frame{2, "1080x2400"}, Frame{3, "1136x640"}),
                         [](const auto& info) { return name(info.param); });

}  // namespace
