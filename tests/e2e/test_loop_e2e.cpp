// The menus loop through the real binary: launch -> puppy -> level, the bonus round with a box
// steered under the falling toys, its panel's next and replay, and the popup's next button when
// a teeth playthrough script is at hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
using e2e::slurp;

// Runs the game headless with a script; the dump is taken at the end.
GameRun runGame(const std::string& tag, const std::vector<std::string>& args, const std::string& script) {
    const fs::path dir = e2e::makeRunDir("pc_menus_e2e_" + std::to_string(getpid()) + "_" + tag, script);
    return e2e::runInDir(dir, args);
}

std::vector<std::string> field(const GameRun& r, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == ev && e.contains(key) && e[key].is_string())
            out.push_back(e[key].get<std::string>());
    return out;
}
std::vector<std::string> scenes(const GameRun& r) { return field(r, "scene", "name"); }
std::vector<std::string> effects(const GameRun& r) { return field(r, "effect", "file"); }
std::vector<std::string> hostCalls(const GameRun& r) { return field(r, "host", "method"); }
int count(const std::vector<std::string>& v, const std::string& x) {
    return (int)std::count_if(v.begin(), v.end(),
                              [&](const std::string& s) { return s.find(x) != std::string::npos; });
}
// A recorded name or path names `file`.
bool sameName(const std::string& got, const std::string& file) {
    return got == file || (got.size() > file.size() &&
                           got.compare(got.size() - file.size(), file.size(), file) == 0 &&
                           got[got.size() - file.size() - 1] == '/');
}
// Whether `want` appears in `v` in this order (other entries may lie between).
bool inOrder(const std::vector<std::string>& v, const std::vector<std::string>& want) {
    size_t i = 0;
    for (const auto& s : v)
        if (i < want.size() && sameName(s, want[i])) ++i;
    return i == want.size();
}
std::string describe(const GameRun& r) {
    std::string s = "rc=" + std::to_string(r.rc) + " scenes:";
    for (const auto& n : scenes(r)) s += " " + n;
    return s + "\n" + r.err.substr(0, 2000);
}

// Every node of a dump tree with a given tag.
void collectTagged(const json& node, std::map<int, const json*>& out) {
    if (!node.is_object()) return;
    if (node.contains("tag") && node["tag"].is_number_integer()) {
        int tag = node["tag"].get<int>();
        if (tag >= 101 && tag < 200 && node.value("type", "") == "Sprite") out[tag] = &node;
    }
    if (node.contains("children"))
        for (const auto& c : node["children"]) collectTagged(c, out);
}

bool binaryReady() { return fs::exists(PC_BINARY_PATH); }

std::string launchToTeeth() {
    return "wait 1.5\n"
           "tap 170.78 170.4      # play\n"
           "wait 1.6\n"
           "tap 150 338           # puppy 3\n"
           "wait 1.5\n"
           "tap 120 905           # level 1\n"
           "wait 1.0\n";
}
TEST(MenusLoopE2E, FromLaunchPickPuppyThreeAndStartLevelOne) {
    if (!binaryReady()) GTEST_SKIP() << "no game binary";
    const std::string script = launchToTeeth();
    GameRun r = runGame("launch", {"--seed", "5"}, script);
    ASSERT_EQ(r.rc, 0) << describe(r);
    EXPECT_TRUE(inOrder(scenes(r), {"MainScreen", "Character_Selection", "LevelScreen", "TeethClean"}))
        << describe(r);
    EXPECT_EQ(r.dump.value("running", ""), "TeethClean");
    EXPECT_EQ(r.dump["globals"].value("Selected_Charater", 0), 3);
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 1);
    EXPECT_EQ(r.dump["globals"].value("Complet_Cnt", -1), 0);
    auto fx = effects(r);
    EXPECT_TRUE(inOrder(fx, {"Level_Tap.mp3", "puppy_selection.mp3", "btn_tap.mp3", "Level_Tap.mp3",
                             "View_1.mp3"}));
}

// The toys' straight falls, read from two dumps early in the round (before any toy can reach
// the box, so a steered run with the same seed sees the same toys).
struct Fall { int tag; float x, y0, t0, vy; };
std::vector<Fall> readFalls(const json& a, const json& b) {
    std::map<int, const json*> ta, tb;
    collectTagged(a["tree"], ta);
    collectTagged(b["tree"], tb);
    const float t0 = a.value("t", 0.0f), t1 = b.value("t", 0.0f);
    std::vector<Fall> out;
    for (auto& [tag, n] : ta) {
        auto it = tb.find(tag);
        if (it == tb.end() || t1 <= t0) continue;
        float y0 = (*n)["y"].get<float>(), y1 = (*it->second)["y"].get<float>();
        out.push_back({tag, (*n)["x"].get<float>(), y0, t0, (y1 - y0) / (t1 - t0)});
    }
    return out;
}

// Down on the box, a move under each toy a little before it reaches the box, up at the end.
std::string steeringScript(std::vector<Fall> falls, float catchY, float endAt,
                           const std::string& ending) {
    struct Step { float at; float x; };
    std::vector<Step> steps;
    for (const auto& f : falls) {
        if (f.vy >= 0) continue;
        steps.push_back({f.t0 + (catchY - f.y0) / f.vy - 0.25f, f.x});
    }
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    std::ostringstream s;
    float now = 0;
    s << "down 320 180\n";
    now += 1.f / 60;
    for (const auto& st : steps) {
        if (st.at < now + 0.05f) continue;   // too close to the previous one
        s << "wait " << (st.at - now) << "\nmove " << st.x << " 180\n";
        now = st.at + 1.f / 60;
    }
    s << "up " << 320 << " 180\n";
    if (endAt > now) s << "wait " << (endAt - now) << "\n";
    s << ending;
    return s.str();
}

// Two runs with one seed: the first plays `prefix` (which ends by opening the bonus round),
// dumps at once and twice more early in the round; the second plays the same prefix and then
// steers the box under the toys read from the dumps, and finishes with `ending`.
GameRun probeAndSteer(const std::string& tag, const std::vector<std::string>& args,
                      const std::string& prefix, const std::string& ending, int& planned) {
    fs::path probeDir = fs::temp_directory_path() /
                        ("pc_menus_e2e_" + std::to_string(getpid()) + "_dumps_" + tag);
    fs::create_directories(probeDir);
    const std::string d0 = (probeDir / "0.json").string(), a = (probeDir / "a.json").string(),
                      b = (probeDir / "b.json").string();
    GameRun probe = runGame(tag + "_probe", args,
                            prefix + "dump " + d0 + "\nwait 1.5\ndump " + a + "\nwait 0.4\ndump " + b + "\n");
    if (probe.rc != 0) return probe;
    json j0 = json::parse(slurp(d0), nullptr, false), ja = json::parse(slurp(a), nullptr, false),
         jb = json::parse(slurp(b), nullptr, false);
    if (!j0.is_object() || j0.value("running", "") != "Collect_Object") return probe;
    auto falls = readFalls(ja, jb);
    const float start = j0.value("t", 0.0f);
    for (auto& f : falls) f.t0 -= start;   // times from the end of the prefix
    planned = (int)falls.size();
    fs::remove_all(probeDir);
    return runGame(tag, args, prefix + steeringScript(falls, 235, 26, ending));
}

const std::vector<std::string> kBonusArgs = {"--start", "Collect_Object", "--level", "1", "--seed", "11"};

TEST(MenusLoopE2E, BonusRoundCatchesSteeredToysAndNextGoesToTheLevelScreen) {
    if (!binaryReady()) GTEST_SKIP() << "no game binary";
    int planned = 0;
    GameRun r = probeAndSteer("next", kBonusArgs, "", "tap 380 468   # panel next\nwait 0.5\n", planned);
    ASSERT_EQ(r.rc, 0) << describe(r);
    EXPECT_GE(planned, 4);
    auto fx = effects(r);
    EXPECT_GE(count(fx, "Putitem.mp3"), 2) << describe(r);
    EXPECT_GE(count(fx, "Level_Up.mp3"), 1);
    EXPECT_EQ(count(hostCalls(r), "showFullAd"), 1);
    EXPECT_TRUE(inOrder(scenes(r), {"Collect_Object", "LevelScreen"})) << describe(r);
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 1);
    EXPECT_EQ(count(fx, "effect_clap.mp3"), 1);
    EXPECT_GT(count(fx, "btn_tap.mp3"), 0);
}

TEST(MenusLoopE2E, BonusReplayStartsTheSameLevelAgain) {
    if (!binaryReady()) GTEST_SKIP() << "no game binary";
    int planned = 0;
    GameRun r = probeAndSteer("replay", kBonusArgs, "", "tap 260 468   # panel replay\nwait 0.8\n", planned);
    ASSERT_EQ(r.rc, 0) << describe(r);
    EXPECT_EQ(r.dump.value("running", ""), "TeethClean") << describe(r);
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 1);
    EXPECT_EQ(count(hostCalls(r), "showFullAd"), 1);
    auto sc = scenes(r);
    EXPECT_TRUE(inOrder(sc, {"Collect_Object", "TeethClean"}));
    EXPECT_GE(count(effects(r), "View_1.mp3"), 1);
}

// From launch: play, puppy 3, level 1, the whole teeth level, the popup's next, a steered bonus
// round, and then the panel's next (back to the level screen) or its replay (teeth again).
std::string wholeLoopPrefix() {
    return launchToTeeth() + act::teethPlaythrough().script() +
           "wait 2.0\n"
           "tapnode Right-Button.png   # the popup's next\n";
}

TEST(MenusLoopE2E, WholeLoopFromLaunchThroughTeethAndBonusBackToTheLevels) {
    if (!binaryReady()) GTEST_SKIP() << "no game binary";
    int planned = 0;
    GameRun r = probeAndSteer("loop_next", {"--seed", "21"}, wholeLoopPrefix(),
                              "tap 380 468   # panel next\nwait 0.5\n", planned);
    ASSERT_EQ(r.rc, 0) << describe(r);
    EXPECT_GE(planned, 4);
    EXPECT_TRUE(inOrder(scenes(r), {"MainScreen", "Character_Selection", "LevelScreen", "TeethClean",
                                    "Collect_Object", "LevelScreen"}))
        << describe(r);
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("Selected_Charater", 0), 3);
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 1);
    auto hc = hostCalls(r);
    EXPECT_TRUE(inOrder(hc, {"showLevelCompleteFullAd", "showFullAd"}));
    EXPECT_EQ(count(hc, "showLevelCompleteFullAd"), 1);
    auto fx = effects(r);
    EXPECT_TRUE(inOrder(fx, {"View_1.mp3", "FullScreen.mp3", "btn_tap.mp3", "effect_clap.mp3",
                             "goodies.mp3", "Putitem.mp3", "Level_Up.mp3", "btn_tap.mp3"}));
    EXPECT_GE(count(fx, "Putitem.mp3"), 2);
}

TEST(MenusLoopE2E, WholeLoopEndingWithReplayIsBackInTeethCleaning) {
    if (!binaryReady()) GTEST_SKIP() << "no game binary";
    int planned = 0;
    GameRun r = probeAndSteer("loop_replay", {"--seed", "21"}, wholeLoopPrefix(),
                              "tap 260 468   # panel replay\nwait 0.8\n", planned);
    ASSERT_EQ(r.rc, 0) << describe(r);
    EXPECT_TRUE(inOrder(scenes(r), {"TeethClean", "Collect_Object", "TeethClean"})) << describe(r);
    EXPECT_EQ(r.dump.value("running", ""), "TeethClean");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 1);
    EXPECT_EQ(r.dump["globals"].value("Selected_Charater", 0), 3);
    EXPECT_TRUE(inOrder(hostCalls(r), {"showLevelCompleteFullAd", "showFullAd"}));
    EXPECT_EQ(count(effects(r), "View_1.mp3"), 2);
}

}  // namespace
