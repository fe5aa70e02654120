#pragma once
// What every activity's end-to-end test shares: the frames it runs on, the fit margins the
// binary computes for a frame, the way back from the popup through the bonus round to the grid,
// and reading the event log. An activity's test adds its script and its own checks.
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "E2eUtil.h"

namespace e2e {

struct Frame {
    int puppy;
    std::string screen;
};

inline std::string frameName(const Frame& f) { return "p" + std::to_string(f.puppy) + "_" + f.screen; }
inline void PrintTo(const Frame& f, std::ostream* os) { *os << frameName(f); }

// Every puppy on the standard frame, then one tall and one wide frame.
inline std::vector<Frame> activityFrames() {
    return {{1, "640x1136"}, {2, "640x1136"}, {3, "640x1136"}, {4, "640x1136"}, {2, "1080x2400"}, {3, "1136x640"}};
}
struct FrameName {
    template <class Info>
    std::string operator()(const Info& info) const { return frameName(info.param); }
};

// The fit margins the game computes for a frame, read from a dump of a short run.
struct Fit {
    float gx = 0, gy = 0, xgap = 0, ygap = 0;
};
inline Fit fitOf(const Frame& f) {
    const fs::path dir = makeRunDir("pc_fit_" + std::to_string(getpid()) + "_" + frameName(f), "wait 0.1\n");
    GameRun r = runInDir(dir, {"--screen", f.screen, "--start", "LevelScreen"});
    const json& g = r.dump["globals"];
    return {g.value("mrXMaxGap", 0.0f), g.value("mrYMaxGap", 0.0f), g.value("mrXGap", 0.0f), g.value("mrYGap", 0.0f)};
}

// The string values of `key` in every event `ev`, in order.
inline std::vector<std::string> field(const GameRun& r, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : r.events)
        if (e.is_object() && e.value("ev", "") == ev && e.contains(key) && e[key].is_string())
            out.push_back(e[key].get<std::string>());
    return out;
}
inline int count(const std::vector<std::string>& v, const std::string& x) {
    return (int)std::count(v.begin(), v.end(), x);
}

// Script lines: tap level N's card on the grid, and from the popup on through the bonus round
// (which ends by itself after its time) to the grid.
inline std::string fromGridCard(int level) {
    return "wait 1.0\ntapnode Level_Thumb" + std::to_string(level) + ".png   # the level's card\nwait 1.0\n";
}
inline std::string popupBonusAndBack() {
    return "wait 2.0\n"
           "tapnode Right-Button.png   # the popup's next\n"
           "wait 30\n"
           "tapnode Pop_Next_Button.png   # the bonus panel's next\n"
           "wait 1.0\n";
}

// Runs a script for a frame with the extra arguments (the start screen, ...).
inline GameRun playFrame(const std::string& tag, const Frame& f, const std::string& script,
                         const std::vector<std::string>& args, unsigned seed = 3) {
    const fs::path dir = makeRunDir("pc_" + tag + "_e2e_" + std::to_string(getpid()) + "_" + frameName(f), script);
    std::vector<std::string> all = {"--seed", std::to_string(seed), "--screen", f.screen, "--puppy",
                                    std::to_string(f.puppy)};
    all.insert(all.end(), args.begin(), args.end());
    return runInDir(dir, all);
}

// The run went through `scene` (when given), the bonus round and back to the grid, level `level`.
inline void expectBonusAndBack(const GameRun& r, const std::string& scene, int level) {
    const auto scenes = field(r, "scene", "name");
    std::vector<std::string> want = {"Collect_Object", "LevelScreen"};
    if (!scene.empty()) want.insert(want.begin(), scene);
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin(), want.end()) != scenes.end())
        << "scenes: " << r.err.substr(0, 200);
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), level);
}

}  // namespace e2e
