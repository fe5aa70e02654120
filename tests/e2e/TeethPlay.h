#pragma once
// Playing a teeth plan in process on the headless driver, as the in-process tests and the
// benchmarks do (the end-to-end tests write the same plan out as a script instead).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "TeethPlan.h"
#include "engine/platform/headless/HeadlessDriver.h"

namespace teethplan {

struct Played {
    double seconds = 0;     // game time played
    bool atMark = false;    // stopped before the mark asked for
    bool touched = false;   // a finger went down or moved; `finger` is where it was last
    P finger;
};

// Plays the plan up to (not including) the first mark starting with `until` ("" = to the end),
// one driver frame per 1/60 s of waiting; onFrame runs after every frame.
inline Played play(eng::HeadlessDriver& driver, const Plan& plan, const std::string& until = "",
                   const std::function<void()>& onFrame = {}) {
    Played r;
    for (const Step& s : plan.steps) {
        switch (s.op) {
            case Step::Mark:
                if (!until.empty() && s.text.rfind(until, 0) == 0) {
                    r.atMark = true;
                    return r;
                }
                break;
            case Step::Down: r.finger = s.p, r.touched = true, driver.touchDown({s.p.x, s.p.y}); break;
            case Step::Move: r.finger = s.p, r.touched = true, driver.touchMove({s.p.x, s.p.y}); break;
            case Step::Up: driver.touchUp({s.p.x, s.p.y}); break;
            case Step::Wait: {
                int frames = std::max(1, (int)std::lround(s.seconds * 60));
                for (int i = 0; i < frames; ++i) {
                    driver.frame();
                    if (onFrame) onFrame();
                }
                r.seconds += frames / 60.0;
                break;
            }
            case Step::Shot: break;
        }
    }
    return r;
}

}  // namespace teethplan
