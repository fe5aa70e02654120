// What a family expects, through the real binary: what was chosen and finished is there at the
// next launch on the same data folder, and no child's play, however wild, quits the game or
// opens the parent corner; only a grown-up's hold does (test_dialog_e2e.cpp plays that one).
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "E2eUtil.h"

namespace {

using namespace e2e;

const json* findImage(const json& node, const std::string& image) { return findNode(node, "image", image); }
bool hasChildShowing(const json& node, const std::string& image) {
    if (node.contains("children"))
        for (const json& c : node["children"])
            if (c.value("image", "") == image && c.value("visible", false)) return true;
    return false;
}

// Play a level, quit, start again: the puppy chosen, the card stamped and the sound switched off
// are all there, on each screen that shows them.
TEST(FamilyE2e, ThePuppyTheStampAndTheMuteHoldAcrossLaunches) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const fs::path dir = makeRunDir("pc_family_kept_" + std::to_string(getpid()),
                                    "wait 1.0\n"
                                    "tap 48 1084            # the sound switch: off\n"
                                    "wait 0.5\n"
                                    "tapnode Main_Button.png\n"
                                    "wait 1.5\n"
                                    "tapnode Char_Thumb_3.png\n"
                                    "wait 1.5\n"
                                    "tapnode Level_Thumb12.png\n"
                                    "wait 1.6\n"
                                    "down 150 700\nslide 450 700 0.5\nup 450 700\n"
                                    "wait 0.5\n"
                                    "tapnode Color_Done_button.png\n"
                                    "wait 2.0\n");
    GameRun r = runInDir(dir, {});
    ASSERT_EQ(r.rc, 0) << r.err;
    ASSERT_NE(findImage(r.dump["tree"], "Right-Button.png"), nullptr) << "the popup did not show";

    // The next launch.
    std::ofstream(dir / "script.txt") << "wait 1.0\n"
                                         "dump " << (dir / "main.json").string() << "\n"
                                         "tapnode Main_Button.png\n"
                                         "wait 1.5\n"
                                         "dump " << (dir / "puppies.json").string() << "\n"
                                         "tapnode Pop_Next_Button.png\n"
                                         "wait 1.5\n";
    r = runInDir(dir, {});
    ASSERT_EQ(r.rc, 0) << r.err;
    const json main = json::parse(slurp(dir / "main.json"), nullptr, false);
    EXPECT_NE(findImage(main["tree"], "Sound_Off.png"), nullptr);
    EXPECT_EQ(main["audio"].value("music_volume", -1.0), 0.0);
    EXPECT_EQ(main["audio"].value("effects_volume", -1.0), 0.0);
    const json puppies = json::parse(slurp(dir / "puppies.json"), nullptr, false);
    EXPECT_EQ(puppies["globals"].value("Selected_Charater", 0), 3);
    for (int n = 1; n <= 4; ++n) {
        const json* thumb = findImage(puppies["tree"], "Char_Thumb_" + std::to_string(n) + ".png");
        ASSERT_NE(thumb, nullptr) << n;
        EXPECT_EQ(hasChildShowing(*thumb, "Char_Thumb_Glow.png"), n == 3) << "the glow on puppy " << n;
    }
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    for (int n : {1, 2, 11, 12}) {
        const json* card = findImage(r.dump["tree"], "Level_Thumb" + std::to_string(n) + ".png");
        ASSERT_NE(card, nullptr) << n;
        EXPECT_EQ(hasChildShowing(*card, "Level_Done.png"), n == 12) << "the stamp on level " << n;
    }
}

struct MonkeyRun {
    std::string screen;
    int level;
};
void PrintTo(const MonkeyRun& m, std::ostream* os) { *os << m.screen; }

class ChildMonkey : public ::testing::TestWithParam<MonkeyRun> {};

// 200,000 taps, drags, back keys and pauses (20,000 in the sanitizer build): the game never quits, never opens the parent
// corner, and (from the main screen) does meet the gate and the leave question on the way.
TEST_P(ChildMonkey, NeverQuitsNorOpensTheParentCorner) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const MonkeyRun& m = GetParam();
    const fs::path dir = makeRunDir("pc_family_monkey_" + std::to_string(getpid()) + "_" + m.screen, "");
    const long events = kSanitized ? 20000 : 200000;
    std::vector<std::string> args = {"--seed", std::to_string(11 + m.level), "--start", m.screen, "--monkey", std::to_string(events)};
    if (m.level) args.insert(args.end(), {"--level", std::to_string(m.level)});
    const GameRun r = runInDir(dir, args);
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    int gates = 0, leaves = 0, quits = 0, opened = 0, corner = 0;
    std::ifstream in(dir / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
        gates += line.find("\"Grown-up gate: shown\"") != std::string::npos;
        opened += line.find("\"Grown-up gate: open\"") != std::string::npos;
        leaves += line.find("\"Dialog leave: ") != std::string::npos;
        quits += line.find("\"Quit: the game would close here\"") != std::string::npos ||
                 line.find("\"method\":\"exitGame\"") != std::string::npos;
        corner += line.find("\"name\":\"ParentCorner\"") != std::string::npos;
    }
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(corner, 0);
    if (m.screen == "MainScreen") EXPECT_GT(gates, events / 20000) << "the monkey never met the gate: the test proved little";
    else EXPECT_GT(leaves, events / 20000) << "the monkey never met the leave question";
}

INSTANTIATE_TEST_SUITE_P(
    MainScreenAndEveryLevel, ChildMonkey,
    ::testing::Values(MonkeyRun{"MainScreen", 0}, MonkeyRun{"TeethClean", 1}, MonkeyRun{"DressUp", 2},
                      MonkeyRun{"DreamView", 3}, MonkeyRun{"Dog_Salon", 4}, MonkeyRun{"Sleep_View", 5},
                      MonkeyRun{"Dog_Eat", 6}, MonkeyRun{"Garden_View", 7}, MonkeyRun{"Dog_Rescue", 8},
                      MonkeyRun{"HomeMaking", 9}, MonkeyRun{"SurgeryView", 10}, MonkeyRun{"Dog_Puzzel", 11},
                      MonkeyRun{"DrawingView", 12}),
    [](const auto& info) { return info.param.screen; });

}  // namespace
