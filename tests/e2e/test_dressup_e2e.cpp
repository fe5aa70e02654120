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

#include "ActivityE2e.h"
#include "plans/DressUpPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class DressUpE2E : public ::testing::TestWithParam<e2e::Frame> {};

TEST_P(DressUpE2E, FromTheGridOneItemOfEachCategoryThePopupAndTheBonusRoundBack) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const e2e::Frame f = GetParam();
    const e2e::Fit m = e2e::fitOf(f);
    const std::string script = e2e::fromGridCard(2) +
                               act::dressUpPlaythrough(m.gx, m.gy, m.ygap).script() + e2e::popupBonusAndBack();
    e2e::GameRun r = e2e::playFrame("dress", f, script, {"--start", "LevelScreen"}, 5);
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    e2e::expectBonusAndBack(r, "DressUp", 2);

    // Exactly the six items picked were put on (no drag picked one), each with its chime, and
    // the level ended once with its fanfare.
    std::vector<std::string> taps;
    for (const std::string& t : e2e::field(r, "log", "text"))
        if (t.rfind("tap.....", 0) == 0) taps.push_back(t);
    std::vector<std::string> picks;
    for (int c = 1; c <= 6; ++c) picks.push_back("tap....." + std::to_string(100 * c + act::kDressUpPicks[c]));
    EXPECT_EQ(taps, picks);
    const auto fx = e2e::field(r, "effect", "file");
    EXPECT_EQ(e2e::count(fx, "Complete.mp3"), 6);
    EXPECT_EQ(e2e::count(fx, "FullScreen.mp3"), 1);
    EXPECT_EQ(e2e::count(fx, "View_2.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, DressUpE2E,
                         ::testing::ValuesIn(e2e::activityFrames()), e2e::FrameName());

}  // namespace
