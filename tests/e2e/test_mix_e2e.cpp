// The sound a child hears, through the binary: every level played by its checked-in script, on
// through the popup, the bonus round and back to the level grid, and the menus from the title
// on, mixed by the game's own mixer into a WAV file. No sample clips, and no effect is heard
// more than twice at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "E2eUtil.h"
#include "plans/Scripts.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScripts = fs::path(PC_SOURCE_PATH) / "tests/e2e/scripts";

// After a level's last step: the popup's next button, the whole bonus round, its next button.
const char* const kOnward =
    "\n# onward: the popup, the bonus round, the level grid\n"
    "tapnode Right-Button.png\nwait 24\ntapnode Pop_Next_Button.png\nwait 2.5\n";

struct Route {
    std::string name, script;
    std::vector<std::string> args;
    std::string endsOn = "LevelScreen";
};

// The arguments in a checked-in script's header, after build/puppycare.
std::vector<std::string> headerArgs(const std::string& file) {
    std::istringstream in(file);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;) {
        std::istringstream l(line.substr(1));
        std::string w;
        if (!(l >> w) || w != "build/puppycare") continue;
        while (l >> w) {
            if (w == "--script") {
                l >> w;   // the run folder's copy is used instead
                continue;
            }
            if (w != "--headless") words.push_back(w);
        }
    }
    return words;
}

std::vector<Route> routes() {
    std::vector<Route> all;
    // The title with its music, the puppy choice with its voice over four popping cards, the grid.
    all.push_back({"menus",
                   "wait 1.5\ntapnode Main_Button.png\nwait 4\ntapnode Char_Thumb_3.png\nwait 3\n",
                   {"--start", "MainScreen"}});
    for (const auto& s : act::checkedInScripts()) {
        const std::string file = e2e::slurp(kScripts / s.file);
        // The colouring book is free play: its script ends on a painted page, no popup.
        const bool popup = s.file != "colouring_play.txt";
        all.push_back({fs::path(s.file).stem().string(), popup ? file + kOnward : file, headerArgs(file),
                       popup ? "LevelScreen" : "DrawingView"});
    }
    return all;
}

void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

struct Wav {
    std::vector<int16_t> s;
    bool ok = false;
};
Wav readWav(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Wav w;
    if (b.size() < 44 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 36, 4) != "data") return w;
    w.s.resize((b.size() - 44) / 2);
    for (size_t i = 0; i < w.s.size(); ++i)
        w.s[i] = (int16_t)((unsigned char)b[44 + 2 * i] | ((unsigned char)b[45 + 2 * i] << 8));
    w.ok = true;
    return w;
}

class Mix : public ::testing::TestWithParam<Route> {};

TEST_P(Mix, NoSampleClipsAndNoEffectPilesUp) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Route& r = GetParam();
    const fs::path dir = e2e::makeRunDir("pc_mix_" + std::to_string(getpid()) + "_" + r.name, r.script);
    std::vector<std::string> args = r.args;
    args.insert(args.end(), {"--mix", (dir / "mix.wav").string()});
    const e2e::GameRun run = e2e::runInDir(dir, args);
    ASSERT_EQ(run.rc, 0) << run.err;
    ASSERT_TRUE(run.dump.is_object()) << run.err;
    EXPECT_EQ(run.dump.value("running", ""), r.endsOn) << "the route did not reach its end";

    const auto& mix = run.dump["audio"]["mix"];
    ASSERT_TRUE(mix.is_object()) << "no mix report in the dump";
    EXPECT_LE(mix.value("most_at_once", 99), 2) << mix.value("most_at_once_file", "");
    EXPECT_NEAR(mix.value("seconds", 0.0), run.dump.value("t", 0.0), 0.05) << "the mix kept up with the game";

    const Wav w = readWav(dir / "mix.wav");
    ASSERT_TRUE(w.ok);
    EXPECT_NEAR((double)w.s.size() / 2 / 44100, run.dump.value("t", 0.0), 0.05);
    size_t clipped = 0;
    int loudest = 0;
    for (int16_t s : w.s) {
        clipped += s == 32767 || s == -32768;
        loudest = std::max(loudest, std::abs((int)s));
    }
    EXPECT_EQ(clipped, 0u) << "clipped samples; the sum peaked at " << mix.value("peak_sum", 0.0);
    EXPECT_GT(loudest, 8000) << "hardly a sound was heard";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Mix, ::testing::ValuesIn(routes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
