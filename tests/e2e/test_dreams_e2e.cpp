// The dreams through the real binary: from the level grid, three pictures connected dot by dot
// from the level's own dot tables, the completion popup, the bonus round and back to the grid;
// every puppy on the standard frame, and one tall and one wide frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ActivityE2e.h"
#include "plans/DreamsPlan.h"
#include "plans/Scripts.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using e2e::count;
using e2e::field;
using e2e::Frame;

const std::string kToTheDream = "wait 1.0\n"
                                "tapnode Level_Thumb3.png   # the dreams' card\n"
                                "wait 1.0\n";

std::vector<std::string> args(const Frame& f) {
    return {"--seed", "5", "--screen", f.screen, "--start", "LevelScreen", "--puppy", std::to_string(f.puppy)};
}

class DreamsE2E : public ::testing::TestWithParam<Frame> {};

TEST_P(DreamsE2E, FromTheGridThreePicturesThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Frame f = GetParam();
    // The same run up to the dream tells which object the level drew first.
    const fs::path pre = e2e::makeRunDir("pc_dreams_first_" + std::to_string(getpid()) + "_" + e2e::frameName(f), kToTheDream);
    const e2e::GameRun first = e2e::runInDir(pre, args(f));
    ASSERT_EQ(first.dump.value("running", ""), "DreamView") << first.err.substr(0, 2000);
    const int object = first.dump["globals"].value("DreamObj", 0);
    ASSERT_GE(object, 1);
    ASSERT_LE(object, 5);

    const std::string script = kToTheDream + act::dreamsPlaythrough(object).script() +
                               "wait 1.0\n"
                               "tapnode Right-Button.png   # the popup's next\n"
                               "wait 30\n"
                               "tapnode Pop_Next_Button.png   # the bonus panel's next\n"
                               "wait 1.0\n";
    const fs::path dir = e2e::makeRunDir("pc_dreams_e2e_" + std::to_string(getpid()) + "_" + e2e::frameName(f), script);
    const e2e::GameRun r = e2e::runInDir(dir, args(f));
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    // Three times over and back, then the bonus round and the grid, with one scene left.
    std::vector<std::string> ops;
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == "scene")
            ops.push_back(e.value("op", "") + " " + e.value("name", ""));
    const std::vector<std::string> want = {"replace DreamView",         "push Dog_ConnectTheDot",
                                           "pop DreamView",             "push Dog_ConnectTheDot",
                                           "pop DreamView",             "push Dog_ConnectTheDot",
                                           "pop DreamView",             "replace Collect_Object",
                                           "replace LevelScreen"};
    EXPECT_TRUE(std::search(ops.begin(), ops.end(), want.begin(), want.end()) != ops.end())
        << "scenes: " << json(ops).dump();
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["stack"].size(), 1u);
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 3);

    // Each picture took every connect, praised itself, and the third opened the popup.
    const auto fx = field(r, "effect", "file");
    int connects = 0;
    for (int k = 0, o = object; k < 3; ++k, o = act::nextDream(o)) connects += (int)act::dreamDots(o).size() - 1;
    int sounds = 0;
    for (const auto& s : fx) sounds += s.rfind("Connect_Snd", 0) == 0;
    EXPECT_EQ(sounds, connects);
    EXPECT_EQ(count(fx, "Effect_Teth.mp3"), 3);
    EXPECT_EQ(count(fx, "View_3_2.mp3"), 3);
    EXPECT_EQ(count(fx, "Complete.mp3"), 2);   // the dream's praise after pictures 1 and 2
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, DreamsE2E,
                         ::testing::Values(Frame{1, "640x1136"}, Frame{2, "640x1136"}, Frame{3, "640x1136"},
                                           Frame{4, "640x1136"}, Frame{2, "1080x2400"}, Frame{3, "1136x640"}),
                         [](const auto& info) { return e2e::frameName(info.param); });

// The checked-in script's seed still starts the dream on the object its plan draws: played by
// its own header's arguments it ends on the popup after three pictures.
TEST(DreamsScript, TheCheckedInSeedStartsOnThePlannedObject) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const auto& all = act::checkedInScripts();
    auto it = std::find_if(all.begin(), all.end(), [](const auto& s) { return s.file == "dreams_play.txt"; });
    ASSERT_NE(it, all.end());
    const fs::path dir = e2e::makeRunDir("pc_dreams_script_" + std::to_string(getpid()), it->plan().script());
    std::vector<std::string> a;
    std::istringstream words(it->args);
    for (std::string w; words >> w;) a.push_back(w);
    const e2e::GameRun r = e2e::runInDir(dir, a);
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    EXPECT_EQ(r.dump["globals"].value("Complet_Cnt", 0), 3);
    EXPECT_EQ(r.dump.value("running", ""), "Dog_ConnectTheDot");
}

}  // namespace
