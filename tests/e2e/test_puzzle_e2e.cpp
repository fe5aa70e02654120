// The slide puzzle through the real binary: from the level grid into level 11, the deal read
// back from a dump, solved by the plan's breadth-first search and played as a child's drags,
// to the popup, the bonus round and back to the grid; every puppy on the standard frame, one
// tall and one wide frame, each with its own seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ActivityE2e.h"
#include "plans/PuzzlePlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using e2e::count;
using e2e::field;

struct Frame {
    int puppy;
    std::string screen;
    int seed;
};

std::string name(const Frame& f) { return "p" + std::to_string(f.puppy) + "_" + f.screen + "_s" + std::to_string(f.seed); }

const std::string kIntoLevel = "wait 1.0\n"
                               "tapnode Level_Thumb11.png   # the puzzle's card\n"
                               "wait 1.0\n";

// The tiles in the dump: the puzzle's nodes at z 0 whose tag is the tile number; each must
// stand exactly on a slot centre.
void readDeal(const json& node, act::PuzzleDeal& deal, int& found) {
    const std::string image = node.value("image", "");
    if (image.rfind("Puzzel", 0) == 0 && node.value("z", -1) == 0) {
        const int tile = node.value("tag", 0);
        const float x = node.value("x", 0.0f), y = node.value("y", 0.0f);
        for (int s = 1; s <= 9; ++s)
            if (tile >= 1 && tile <= 9 && std::fabs(act::puzzleSlot(s).x - x) < 1e-3f &&
                std::fabs(act::puzzleSlot(s).y - y) < 1e-3f) {
                deal[(size_t)tile] = s;
                ++found;
            }
    }
    if (node.contains("children"))
        for (const json& c : node["children"]) readDeal(c, deal, found);
}

class PuzzleE2E : public ::testing::TestWithParam<Frame> {};

TEST_P(PuzzleE2E, FromTheGridADealSolvedByDragsThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Frame f = GetParam();
    const std::vector<std::string> args = {"--seed", std::to_string(f.seed), "--screen", f.screen, "--start",
                                           "LevelScreen", "--puppy", std::to_string(f.puppy)};

    // The deal, as the same start gives it.
    const fs::path look = e2e::makeRunDir("pc_puzzle_deal_" + std::to_string(getpid()) + "_" + name(f), kIntoLevel);
    const e2e::GameRun dealt = e2e::runInDir(look, args);
    ASSERT_EQ(dealt.rc, 0) << dealt.err.substr(0, 2000);
    ASSERT_EQ(dealt.dump.value("running", ""), "Dog_Puzzel");
    act::PuzzleDeal deal{};
    int found = 0;
    readDeal(dealt.dump["tree"], deal, found);
    ASSERT_EQ(found, 9) << "every tile on a slot";
    EXPECT_EQ(deal[9], 9) << "the blank starts home";
    const std::vector<int> moves = act::solvePuzzle(deal);
    ASSERT_FALSE(moves.empty()) << "the deal can be solved";

    const std::string script = kIntoLevel + act::puzzlePlaythrough(deal).script() +
                               "wait 2.0\n"
                               "tapnode Right-Button.png   # the popup's next\n"
                               "wait 30\n"
                               "tapnode Pop_Next_Button.png   # the bonus panel's next\n"
                               "wait 1.0\n";
    const fs::path dir = e2e::makeRunDir("pc_puzzle_e2e_" + std::to_string(getpid()) + "_" + name(f), script);
    const e2e::GameRun r = e2e::runInDir(dir, args);
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    const auto scenes = field(r, "scene", "name");
    const std::vector<std::string> want = {"Dog_Puzzel", "Collect_Object", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin(), want.end()) != scenes.end());
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 11);

    // Every drag was a move, none came back, and the picture was won once.
    const auto fx = field(r, "effect", "file");
    EXPECT_EQ(count(fx, "slide_puzzle.mp3"), (int)moves.size());
    EXPECT_EQ(count(fx, "Plz_Sound.mp3"), 0);
    EXPECT_EQ(count(fx, "puzzle_complete.mp3"), 1);
    EXPECT_EQ(count(field(r, "log", "text"), "Com_Count 9"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, PuzzleE2E,
                         ::testing::Values(Frame{1, "640x1136", 3}, Frame{2, "640x1136", 4}, Frame{3, "640x1136", 5},
                                           Frame{4, "640x1136", 6}, Frame{2, "1080x2400", 8},
                                           Frame{3, "1136x640", 9}),
                         [](const auto& info) { return name(info.param); });

// The checked-in script's command solves its seeded deal.
TEST(PuzzleScriptE2E, TheCheckedInScriptSolvesItsSeededDeal) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const fs::path dir = e2e::makeRunDir("pc_puzzle_script_" + std::to_string(getpid()),
                                         act::puzzleScriptPlaythrough().script());
    const e2e::GameRun r = e2e::runInDir(dir, {"--start", "Dog_Puzzel", "--level", "11", "--dream", "4", "--seed", "7"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    EXPECT_EQ(count(field(r, "effect", "file"), "puzzle_complete.mp3"), 1);
    EXPECT_EQ(count(field(r, "effect", "file"), "slide_puzzle.mp3"), (int)act::solvePuzzle(act::kScriptDeal).size());
}

}  // namespace
