#pragma once
// A child's playthrough of the teeth level, built from the level's own numbers: the targets'
// positions, each tool's probe offset, the figure's placement. Coordinates are canvas units (the
// game layer's space); gx, gy are the fit margins of the frame the run uses.
// Shared by the in-process test (executed through the headless driver) and the end-to-end test
// (written out as a script for the binary).
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace teethplan {

struct P {
    float x = 0, y = 0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }

struct Step {
    enum Op { Wait, Down, Move, Up, Shot, Mark } op;
    P p;
    float seconds = 0;
    std::string text;   // screenshot file stem or a phase name
};

constexpr float kFrame = 1.0f / 60;

// The figure layer of the teeth scene: a full-window layer at (52.49, 22.87), scale 0.86 about
// its anchor (0.5, 0.1) of the 640 x 1136 canvas.
inline P figureToCanvas(P l) {
    const P pos{52.49f, 22.87f}, a{0.5f * 640, 0.1f * 1136};
    const float s = 0.86f;
    return {pos.x + a.x + s * (l.x - a.x), pos.y + a.y + s * (l.y - a.y)};
}

class Plan {
public:
    std::vector<Step> steps;

    void wait(float s) { steps.push_back({Step::Wait, {}, s, ""}); }
    void down(P p) { steps.push_back({Step::Down, p, 0, ""}), at_ = p; }
    void up() { steps.push_back({Step::Up, at_, 0, ""}); }
    // One move, delivered on the next frame.
    void move(P p) {
        steps.push_back({Step::Move, p, 0, ""});
        steps.push_back({Step::Wait, {}, kFrame, ""});
        at_ = p;
    }
    void shot(const std::string& stem) { steps.push_back({Step::Shot, {}, 0, stem}); }
    void mark(const std::string& phase) { steps.push_back({Step::Mark, {}, 0, phase}); }
    void tap(P p) {
        down(p);
        wait(kFrame);
        up();
    }
    // A straight finger path, one move a frame.
    void slide(P to, float seconds) {
        const P from = at_;
        int n = std::max(1, (int)std::lround(seconds / kFrame));
        for (int i = 1; i <= n; ++i) {
            float t = (float)i / n;
            move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    // Small circles round a point: a child rubbing one spot.
    void rub(P c, float radius, float seconds) {
        int n = std::max(1, (int)std::lround(seconds / kFrame));
        for (int i = 0; i < n; ++i) {
            float a = i * 0.5f;
            move({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
        }
    }
    // Back and forth across a box: wiping a large area.
    void wipe(P lo, P hi, float seconds) {
        int n = std::max(1, (int)std::lround(seconds / kFrame));
        for (int i = 0; i < n; ++i) {
            float u = std::fabs(std::fmod(i * 0.07f, 2.0f) - 1.0f);
            float v = std::fabs(std::fmod(i * 0.013f, 2.0f) - 1.0f);
            move({lo.x + (hi.x - lo.x) * u, lo.y + (hi.y - lo.y) * v});
        }
    }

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

private:
    P at_;
};

// The whole level, tool by tool, with releases halfway through some wipes.
inline Plan playthrough(float gx = 0, float gy = 0) {
    const float W = 640;
    Plan p;
    auto thumb = [&](float y) { return P{300 - gx, y - gy}; };   // a thumbnail standing in the tray
    // A tool taken from the tray's thumbnail and rubbed on each spot in turn (`probe` is its
    // probe offset); let go and taken again before spot `regrabBefore` (-1: never).
    auto rubSpots = [&](const auto& spots, P probe, float radius, float seconds, int regrabBefore) {
        p.down(thumb(190));
        for (int i = 0; i < (int)std::size(spots); ++i) {
            if (i == regrabBefore) {
                p.up();
                p.wait(0.3f);
                p.down(thumb(190));
            }
            p.slide(spots[i] - probe, 0.25f);
            p.rub(spots[i] - probe, radius, seconds);
        }
        p.up();
    };

    p.mark("closed mouth");
    p.wait(0.6f);
    p.shot("teeth_closed");
    p.tap(figureToCanvas({248.89f, 595.35f}));   // the lips
    p.wait(0.6f);

    p.mark("tool 1: spray, five puffs with a cool-down each");
    p.down(thumb(280));
    const P sprayBox{300.31f + 65, 452.03f + 50};   // middle of the spray target
    p.slide(sprayBox - P{50, 100}, 0.3f);
    p.rub(sprayBox - P{50, 100}, 8, 2.2f);
    p.up();
    p.wait(0.8f);
    p.shot("teeth_open_dirty");

    p.mark("tool 2: toothpaste, a tap");
    p.tap(thumb(190));
    p.wait(2.0f);

    p.mark("tool 3: brush over the mouth dirt, released halfway");
    const P brush{W / 2, 200 - gy};
    const P bo{-80, 0};
    p.down(brush);
    p.slide(P{294.61f, 454.64f} - bo, 0.3f);
    p.wipe(P{140, 360} - bo, P{440, 560} - bo, 2.0f);
    p.up();
    p.wait(0.3f);
    p.down(brush);
    p.slide(P{294.61f, 454.64f} - bo, 0.3f);
    p.wipe(P{140, 360} - bo, P{440, 560} - bo, 2.6f);
    p.up();
    p.wait(0.8f);

    p.mark("tool 4: scraper on the five stains, released after the second");
    const P so{-40, 210};
    const P stains[5] = {{116.39f, 379.31f}, {253.57f, 336.47f}, {480.29f, 380.27f},
                         {480.77f, 561.26f}, {333, 580.03f}};
    rubSpots(stains, so, 6, 1.1f, 2);
    p.wait(0.8f);

    p.mark("tool 5: plucker on the four lumps");
    const P lo{-95, 80};
    const P lumps[4] = {{136.12f, 575.7f}, {87.5f, 564.63f}, {382.58f, 585.81f}, {503.88f, 555.96f}};
    rubSpots(lumps, lo, 4, 0.45f, -1);
    p.wait(3.0f);
    p.shot("teeth_magnifier");

    p.mark("tool 6: tweezers, seven germs to the tray; the first one dropped outside once");
    const P pick{-50, 195}, carry{-200, 155};
    const P germs[7] = {{131.79f, 643.57f}, {375.35f, 764.87f}, {528.43f, 567.03f}, {353.69f, 512.16f},
                        {171.74f, 478.95f}, {403.75f, 410.11f}, {221.32f, 724.44f}};
    const P ring{300, 200 - gy};
    const P drop = P{ring.x - 80 + 37.5f, ring.y - 40 + 35} - carry;   // middle of the drop box
    p.down(thumb(190));
    for (int i = 0; i < 7; ++i) {
        p.move(germs[i] - pick);   // straight onto the germ: no other germ on the way
        p.rub(germs[i] - pick, 3, 0.1f);
        if (i == 0) {   // let go in the middle of the way: the germ goes back
            p.move(P{450, 600});
            p.up();
            p.wait(0.3f);
            p.down(thumb(190));
            p.move(germs[i] - pick);
            p.rub(germs[i] - pick, 3, 0.1f);
        }
        p.move(drop);
        p.rub(drop, 3, 0.1f);
    }
    p.up();
    p.wait(1.6f);

    p.mark("tool 7: tongue cleaner");
    const P to{0, 215};
    const P tongue{294.01f, 411.08f};
    p.down(thumb(190));
    p.slide(tongue - to, 0.25f);
    p.wipe(tongue - to - P{60, 25}, tongue - to + P{60, 25}, 4.6f);
    p.up();
    p.wait(1.0f);

    p.mark("tool 8: electric brush on the five spots, released halfway");
    const P eo{0, 220};
    const P spots[5] = {{338.29f, 322.51f}, {419.16f, 334.06f}, {418.68f, 598.32f},
                        {251.17f, 585.33f}, {173.67f, 593.99f}};
    rubSpots(spots, eo, 5, 2.3f, 3);
    p.wait(0.9f);

    p.mark("tool 9: syringe to the bottle, then a tap on it");
    const P bottle{177.04f, 352.35f};
    p.down(thumb(190));
    p.slide(bottle - P{-120, 120}, 0.3f);
    p.up();
    p.wait(0.5f);
    p.tap({282.93f, 180.51f});
    p.wait(1.2f);

    p.mark("medicine into the tray, plaster onto the tooth");
    p.down({176.56f, 352.83f});
    p.slide(ring, 0.4f);
    p.up();
    p.wait(0.8f);
    p.down({248.28f, 200 - gy});
    p.slide({176.56f, 353.31f}, 0.4f);
    p.up();
    p.wait(0.9f);

    p.mark("tool 10: water spray at the ring");
    const P water{375.35f, 441.4f};
    p.down(thumb(250));
    p.slide(water - P{-30, 140}, 0.3f);
    p.up();
    p.mark("water spraying");
    p.wait(6.0f);

    p.mark("tool 11: towel, released halfway");
    const P towel{W / 2, 250 - gy};
    p.down(towel);
    p.wipe({150, 300}, {500, 800}, 2.0f);
    p.up();
    p.wait(0.3f);
    p.down(towel);
    p.wipe({150, 300}, {500, 800}, 2.6f);
    p.up();
    p.wait(1.5f);
    p.mark("done");
    p.shot("teeth_end");
    return p;
}

}  // namespace teethplan
