// Every level played by a child who only does what the pointing hand shows, through the binary,
// for every puppy and a tall and a wide frame: it must reach the completion popup.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ActivityE2e.h"
#include "Follower.h"

namespace {

struct Level {
    int number;
    std::string screen;
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.screen; }

const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {1, "TeethClean"}, {2, "DressUp"},    {3, "DreamView"},  {4, "Dog_Salon"},  {5, "Sleep_View"},   {6, "Dog_Eat"},
        {7, "Garden_View"}, {8, "Dog_Rescue"}, {9, "HomeMaking"}, {10, "SurgeryView"}, {11, "Dog_Puzzel"},
        {12, "DrawingView"},
    };
    return all;
}

// Levels whose hand does not yet lead a child to the end; each leaves this list when it does.
const std::set<std::string>& notYetGuided() {
    static const std::set<std::string> s = {
    };
    return s;
}

// Levels whose follow takes a few seconds even under the sanitizers: a tap, a scroll, a slide
// and a stroke between them.
const std::set<std::string>& shortUnderSanitizers() {
    static const std::set<std::string> s = {"DressUp", "Sleep_View", "DreamView", "Dog_Puzzel", "DrawingView"};
    return s;
}

using Param = std::tuple<Level, e2e::Frame>;

class Follower : public ::testing::TestWithParam<Param> {};

}  // namespace

TEST_P(Follower, ReachesTheCompletionPopup) {
    if (!e2e::fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const auto& [level, frame] = GetParam();
    if (notYetGuided().count(level.screen) && !std::getenv("PC_FOLLOW_ALL")) GTEST_SKIP() << "not guided yet";
    // Under the sanitizers the same levels play by their scripts and monkeys; the follower's
    // replays of its own prefix would cost most of the run, so it follows the short ones there.
    if (e2e::kSanitized && (e2e::frameName(frame) != "p1_640x1136" || !shortUnderSanitizers().count(level.screen)))
        GTEST_SKIP() << "the sanitizer build follows the short levels at one frame";
    const std::string name = "pc_follow_" + std::to_string(getpid()) + "_" + level.screen + "_" + e2e::frameName(frame);
    follow::Result r = follow::play(name, {"--seed", "5", "--screen", frame.screen, "--puppy", std::to_string(frame.puppy),
                                           "--start", level.screen, "--level", std::to_string(level.number)});
    std::string moves;
    for (size_t i = 0; i < r.moves.size(); ++i) moves += "  " + std::to_string(i + 1) + ". " + r.moves[i] + "\n";
    if (std::getenv("PC_FOLLOW_LOG")) std::printf("%s %s p%d: %s\n%s", level.screen.c_str(), frame.screen.c_str(), frame.puppy, r.done ? "done" : r.why.c_str(), moves.c_str());
    EXPECT_TRUE(r.done) << level.screen << " at " << frame.screen << ", puppy " << frame.puppy << ": " << r.why
                        << "\nmoves:\n" << moves;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Follower,
                         ::testing::Combine(::testing::ValuesIn(levels()), ::testing::ValuesIn(e2e::activityFrames())),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::get<0>(info.param).screen + "_" + e2e::frameName(std::get<1>(info.param));
                         });

// The window changes shape while a child plays (a phone turned, a window made small): the level
// goes on from where it was, and the hand still leads to its end.
TEST(FollowerResize, ATurnedPhoneMidLevelStillReachesThePopup) {
    if (!e2e::fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    struct Case {
        Level level;
        const char* from;
        const char* to;
    };
    for (const Case& c : {Case{{5, "Sleep_View"}, "1080x2400", "1136 640"}, Case{{2, "DressUp"}, "1136x640", "540 960"}}) {
        SCOPED_TRACE(c.level.screen);
        const std::string name = "pc_follow_resize_" + std::to_string(getpid()) + "_" + c.level.screen;
        follow::Result r = follow::play(name, {"--seed", "5", "--screen", c.from, "--start", c.level.screen, "--level",
                                               std::to_string(c.level.number)},
                                        150, {2, std::string("resize ") + c.to + "\nwait 0.2\n"});
        EXPECT_TRUE(r.done) << r.why;
        EXPECT_NE(r.script.find("resize"), std::string::npos) << "the window never changed";
    }
}
