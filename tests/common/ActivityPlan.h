#pragma once
// A child's play of an activity as a list of steps (touches, moves, waits, screenshots and phase
// marks), in canvas units: the game layer's space, origin bottom left. The same plan is played
// in process on the headless driver (the game tests and the benchmarks) and written out as a
// script for the binary (the end-to-end tests and the checked-in scripts). An activity adds its
// plan under plans/; everything here is shared.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "engine/platform/headless/HeadlessDriver.h"

namespace act {

using eng::Vec2;

constexpr float kFrame = 1.0f / 60;
constexpr float kCanvasW = 640, kCanvasH = 1136;

// How far past the canvas's edge what the screens place by the window's edges may stand (the
// game's playable column, kPlayReach): a plan given the fit margins places its taps by these.
constexpr float kPlayReach = 80;
inline float playGap(float margin) { return std::clamp(margin, 0.0f, kPlayReach); }

// Driver frames a wait takes: whole frames, at least one.
inline int waitFrames(float seconds) { return std::max(1, (int)std::lround(seconds * 60)); }

struct Step {
    enum Op { Wait, Down, Move, Up, Shot, Mark } op;
    Vec2 p;
    float seconds = 0;
    std::string text;   // screenshot file stem or a phase name
};

// Where a full-window layer stands in the game layer: its lower-left corner at `pos`, scaled by
// `scale` about its anchor (a fraction of the canvas). Targets inside such a layer (the dog
// figure's lips, a patch of fur) are written in the layer's own units and mapped through it.
struct LayerPlace {
    Vec2 pos;
    Vec2 anchor;
    float scale = 1;

    Vec2 toCanvas(Vec2 l) const {
        const Vec2 a{anchor.x * kCanvasW, anchor.y * kCanvasH};
        return {pos.x + a.x + scale * (l.x - a.x), pos.y + a.y + scale * (l.y - a.y)};
    }
};

// How a tool is rubbed on a target: small circles of `radius` for `seconds`, after a slide of
// `reach` seconds onto it.
struct Rub {
    float radius, seconds;
    float reach = 0.25f;
};

class ActivityPlan {
public:
    std::vector<Step> steps;

    void wait(float s) { steps.push_back({Step::Wait, {}, s, ""}); }
    void down(Vec2 p) { steps.push_back({Step::Down, p, 0, ""}), at_ = p; }
    void up() { steps.push_back({Step::Up, at_, 0, ""}); }
    // One move, delivered on the next frame.
    void move(Vec2 p) {
        steps.push_back({Step::Move, p, 0, ""});
        steps.push_back({Step::Wait, {}, kFrame, ""});
        at_ = p;
    }
    void shot(const std::string& stem) { steps.push_back({Step::Shot, {}, 0, stem}); }
    // A phase name: a comment in the script, a place to stop for an in-process test.
    void mark(const std::string& phase) { steps.push_back({Step::Mark, {}, 0, phase}); }

    void tap(Vec2 p) {
        down(p);
        wait(kFrame);
        up();
    }
    // A straight finger path, one move a frame.
    void slide(Vec2 to, float seconds) {
        const Vec2 from = at_;
        int n = frames(seconds);
        for (int i = 1; i <= n; ++i) {
            float t = (float)i / n;
            move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    // Small circles round a point: a child rubbing one spot.
    void rub(Vec2 c, float radius, float seconds) {
        int n = frames(seconds);
        for (int i = 0; i < n; ++i) {
            float a = i * 0.5f;
            move({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
        }
    }
    // Back and forth across a box: wiping a large area.
    void wipe(Vec2 lo, Vec2 hi, float seconds) {
        int n = frames(seconds);
        for (int i = 0; i < n; ++i) {
            float u = std::fabs(std::fmod(i * 0.07f, 2.0f) - 1.0f);
            float v = std::fabs(std::fmod(i * 0.013f, 2.0f) - 1.0f);
            move({lo.x + (hi.x - lo.x) * u, lo.y + (hi.y - lo.y) * v});
        }
    }

    // A tool whose working point (its probe) sits `probe` away from the finger: the finger goes
    // to the target less the probe.
    static Vec2 fingerFor(Vec2 target, Vec2 probe) { return target - probe; }

    // A tool taken at `pick` and rubbed on each target in turn; let go and taken again before
    // target `regrabBefore` (-1: never), then let go at the end.
    void rubTargets(Vec2 pick, std::span<const Vec2> targets, Vec2 probe, Rub r, int regrabBefore = -1) {
        down(pick);
        for (int i = 0; i < (int)targets.size(); ++i) {
            if (i == regrabBefore) {
                up();
                wait(0.3f);
                down(pick);
            }
            const Vec2 f = fingerFor(targets[i], probe);
            slide(f, r.reach);
            rub(f, r.radius, r.seconds);
        }
        up();
    }

    // The binary's script; screenshots only when a folder for them is given.
    std::string script(const std::string& shotDir = "") const {
        std::string out;
        char buf[160];
        for (const Step& s : steps) {
            switch (s.op) {
                case Step::Wait: std::snprintf(buf, sizeof buf, "wait %.6f\n", s.seconds); break;
                case Step::Down: std::snprintf(buf, sizeof buf, "down %.2f %.2f\n", s.p.x, s.p.y); break;
                case Step::Move: std::snprintf(buf, sizeof buf, "move %.2f %.2f\n", s.p.x, s.p.y); break;
                case Step::Up: std::snprintf(buf, sizeof buf, "up %.2f %.2f\n", s.p.x, s.p.y); break;
                case Step::Shot:
                    if (shotDir.empty()) continue;
                    std::snprintf(buf, sizeof buf, "screenshot %s/%s.png\n", shotDir.c_str(), s.text.c_str());
                    break;
                case Step::Mark: std::snprintf(buf, sizeof buf, "# %s\n", s.text.c_str()); break;
            }
            out += buf;
        }
        return out;
    }

    // Game seconds the plan waits in all, in whole frames as the driver plays them.
    double seconds() const {
        double t = 0;
        for (const Step& s : steps)
            if (s.op == Step::Wait) t += waitFrames(s.seconds) / 60.0;
        return t;
    }

private:
    // Moves of a path: one a frame.
    static int frames(float seconds) { return std::max(1, (int)std::lround(seconds / kFrame)); }

    Vec2 at_;
};

// Steps played on the headless driver one by one: one driver frame per 1/60 s of waiting, with
// onFrame after every frame. Screenshots and marks do nothing here.
struct Player {
    explicit Player(eng::HeadlessDriver& d, std::function<void()> f = {}) : driver(d), onFrame(std::move(f)) {}

    eng::HeadlessDriver& driver;
    std::function<void()> onFrame;
    double seconds = 0;     // game time played
    bool touched = false;   // a finger went down or moved; `finger` is where it was last
    Vec2 finger;

    void operator()(const Step& s) {
        switch (s.op) {
            case Step::Down: finger = s.p, touched = true, driver.touchDown(s.p); break;
            case Step::Move: finger = s.p, touched = true, driver.touchMove(s.p); break;
            case Step::Up: driver.touchUp(s.p); break;
            case Step::Wait: {
                const int n = waitFrames(s.seconds);
                for (int i = 0; i < n; ++i) {
                    driver.frame();
                    if (onFrame) onFrame();
                }
                seconds += n / 60.0;
                break;
            }
            case Step::Shot:
            case Step::Mark: break;
        }
    }
};

struct Played {
    double seconds = 0;
    bool atMark = false;   // stopped before the mark asked for
    bool touched = false;
    Vec2 finger;
};

// Plays the plan up to (not including) the first mark starting with `until` ("" = to the end).
inline Played play(eng::HeadlessDriver& driver, const ActivityPlan& plan, const std::string& until = "",
                   const std::function<void()>& onFrame = {}) {
    Player p{driver, onFrame};
    Played r;
    for (const Step& s : plan.steps) {
        if (s.op == Step::Mark && !until.empty() && s.text.rfind(until, 0) == 0) {
            r.atMark = true;
            break;
        }
        p(s);
    }
    r.seconds = p.seconds, r.touched = p.touched, r.finger = p.finger;
    return r;
}

}  // namespace act
