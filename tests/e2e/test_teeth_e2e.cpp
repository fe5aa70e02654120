// Teeth cleaning through the real binary: a child's playthrough, generated from the level's own
// numbers, for each puppy, ending with the completion popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "E2eUtil.h"
#include "plans/TeethPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using e2e::GameRun;

// Screenshots go to PC_TEETH_SHOTS when it is set (to look at them), else into the run folder.
// With shots, the four moments (closed mouth, open mouth with dirt, magnifier, end) are saved and
// --screenshot writes the last frame.
GameRun play(int puppy, bool shots = false) {
    // The process id keeps runs going on at the same time apart, and the puppy number keeps this
    // run's folder from being shared with another puppy's in the same process.
    const std::string name = "pc_teeth_e2e_" + std::to_string(getpid()) + "_p" + std::to_string(puppy);
    fs::path shotDir = fs::temp_directory_path() / name;
    // A variable that is set but empty counts as unset, so the shots then stay under the run's
    // name in the temp folder. The comma makes both steps one statement under the if, so the extra
    // folder is created only when the variable names one.
    if (const char* s = std::getenv("PC_TEETH_SHOTS"); s && *s) shotDir = s, fs::create_directories(shotDir);
    // An empty shot folder is handed to the script when shots are off; otherwise the plan gets the
    // folder its pictures go into.
    const fs::path dir = e2e::makeRunDir(name, act::teethPlaythrough().script(shots ? shotDir.string() : ""));
    std::vector<std::string> args = {"--seed", "7", "--start", "TeethClean", "--puppy", std::to_string(puppy)};
    if (shots) args.insert(args.end(), {"--screenshot", (shotDir / "teeth_last_frame.png").string()});
    return e2e::runInDir(dir, args);
}

// Files of the effects started, by name.
std::vector<std::string> effects(const GameRun& r) {
    // Order and repeats are kept, so the result can be counted. The type checks come first because
    // value() throws on JSON that is not an object, and paths are cut to the bare file name the
    // expectations use.
    std::vector<std::string> out;
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == "effect" && e.contains("file") && e["file"].is_string())
            out.push_back(fs::path(e["file"].get<std::string>()).filename().string());
    return out;
}
int count(const std::vector<std::string>& v, const std::string& x) { return (int)std::count(v.begin(), v.end(), x); }

const json* findClass(const json& node, const std::string& cls) { return e2e::findNode(node, "class", cls); }

bool hasVisibleImage(const json& node, const std::string& image) {
    // A hidden node ends the search for its whole subtree, since a visible child of a hidden
    // parent is not on screen. A node without a "visible" entry counts as shown.
    if (!node.is_object() || !node.value("visible", true)) return false;
    // A substring match, so an image given with its folder is found by its file name alone.
    if (node.value("image", "").find(image) != std::string::npos) return true;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (hasVisibleImage(c, image)) return true;
    return false;
}

std::string describe(const GameRun& r) {
    // Only the last 1500 characters of the error output are kept, as the reason for a failed run
    // tends to stand at its end.
    std::string tail = r.err.size() > 1500 ? r.err.substr(r.err.size() - 1500) : r.err;
    return "rc " + std::to_string(r.rc) + " in " + r.dir.string() + "\n" + tail;
}

class TeethE2E : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(TeethE2E, EveryToolPlayedToTheCompletionPopup) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const int puppy = GetParam();
    // Only puppy 1 takes screenshots; the other three play the same script without them.
    GameRun r = play(puppy, puppy == 1);
    ASSERT_EQ(r.rc, 0) << describe(r);
    // Must hold before the reads below: value() throws on a dump that is not an object, which
    // would hide the run's own error output.
    ASSERT_TRUE(r.dump.is_object()) << describe(r);
    EXPECT_EQ(r.dump.value("running", ""), "TeethClean");
    EXPECT_EQ(r.dump["globals"].value("Selected_Charater", 0), puppy);
    if (puppy == 1) {
        const char* env = std::getenv("PC_TEETH_SHOTS");
        // Has to pick the same folder as play(), including the fallback for an empty variable.
        const fs::path shots = env && *env ? fs::path(env) : r.dir;
        // A missing picture counts as 0 bytes, because file_size() throws on a path that does not
        // exist; the test then fails with the picture's name.
        for (const char* f : {"teeth_closed.png", "teeth_open_dirty.png", "teeth_magnifier.png", "teeth_end.png",
                              "teeth_last_frame.png"})
            EXPECT_GT(fs::exists(shots / f) ? fs::file_size(shots / f) : 0, 1000u) << f;
    }

    // The popup is shown: its next button and dim overlay are in the tree.
    const json* popup = findClass(r.dump["tree"], "Complete_Screen");
    ASSERT_NE(popup, nullptr) << describe(r);
    EXPECT_TRUE(hasVisibleImage(*popup, "Right-Button.png")) << "no next button";
    EXPECT_TRUE(hasVisibleImage(*popup, "Black_image.png")) << "no dim overlay";
    EXPECT_TRUE(hasVisibleImage(r.dump["tree"], "Dog" + std::to_string(puppy) + "_Face.png"));

    auto fx = effects(r);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1) << describe(r);
    EXPECT_EQ(count(fx, "View_1.mp3"), 1);
    EXPECT_EQ(count(fx, "open_mouth.mp3"), 1);
    EXPECT_EQ(count(fx, "Tith_spry.mp3"), 5);
    EXPECT_EQ(count(fx, "Teeth_Tool4.mp3"), 4);
    EXPECT_EQ(count(fx, "Teeth_plucker.mp3"), 7);
    EXPECT_EQ(count(fx, "Effect_Teth.mp3"), 10);
    EXPECT_EQ(count(fx, "injection_Push.mp3"), 1);
    for (const char* f : {"sc3_kremica.mp3", "Teeth_Tool2.mp3", "Teeth_Tool3.mp3", "Teeth_jums.mp3",
                          "Teeth_Tongue.mp3", "Teeth_Tool6.mp3", "Spray.mp3", "towel_Aly.mp3", "Complete.mp3"})
        EXPECT_GE(count(fx, f), 1) << f;
    // Every looping tool sound was stopped again.
    std::set<long> loops;
    // Replays the log in order: a looping effect's id goes in when it starts and out when it
    // stops, so what is left at the end was never stopped. Stopping a sound that does not loop
    // erases nothing.
    for (const auto& e : r.events) {
        if (e.value("ev", "") == "effect" && e.value("loop", false)) loops.insert(e.value("id", 0L));
        if (e.value("ev", "") == "effect_stop") loops.erase(e.value("id", 0L));
    }
    EXPECT_TRUE(loops.empty()) << loops.size() << " looping sounds ran on";
    // The popup came after the towel's last wipe.
    double towel = -1, fanfare = -1;
    // Each match overwrites the time before it, so the last towel sound is what counts. A fanfare
    // that never played stays at -1 and fails the comparison.
    for (const auto& e : r.events) {
        if (e.value("ev", "") != "effect") continue;
        std::string f = fs::path(e.value("file", "")).filename().string();
        if (f == "towel_Aly.mp3") towel = e.value("t", 0.0);
        if (f == "FullScreen.mp3") fanfare = e.value("t", 0.0);
    }
    EXPECT_GT(fanfare, towel);
}

INSTANTIATE_TEST_SUITE_P(Puppies, TeethE2E, ::testing::Values(1, 2, 3, 4));

TEST(TeethE2EScript, MarginsOfATallScreenStillReachEveryTarget) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    // 1080 x 2400: gy = 1136 * (r - 1) / 2 with r = 640 * 2400 / (1136 * 1080).
    const float r = 640.f * 2400 / (1136.f * 1080), gy = 1136.f * (r - 1) / 2;
    // Here r is about 1.252, which makes gy about 143. The extra room is all vertical, so the
    // horizontal margin passed to the plan is 0.
    const fs::path dir = e2e::makeRunDir("pc_teeth_e2e_tall_" + std::to_string(getpid()),
                                         act::teethPlaythrough(0, gy).script());
    GameRun run = e2e::runInDir(dir, {"--screen", "1080x2400", "--start", "TeethClean", "--puppy", "2"});
    ASSERT_EQ(run.rc, 0) << run.err;
    const json* popup = findClass(run.dump["tree"], "Complete_Screen");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(hasVisibleImage(*popup, "Right-Button.png"));
}
