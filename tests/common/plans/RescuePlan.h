#pragma once
// The rescue played by a child, step by step, built from the level's own numbers: the litter
// and the bin, the spots on the puppy in the figure layer, each tool's probe offset, the nails
// and the lice of the two close-ups. gx, gy are the fit margins of the frame the run uses; the
// whole set keeps to the playable column within them (rescuePlayGap).
#include <algorithm>
#include <vector>

#include "../ActivityPlan.h"

namespace act {

// The figure layer of the rescue: at (-10, 223.07 - gy), scale 0.51 about its anchor (0.5, 0.1);
// gy is the playable column's margin.
inline LayerPlace rescueFigure(float gy = 0, float shift = 0) {
    return {{-10 + shift, 223.07f - gy}, {0.5f, 0.1f}, 0.51f};
}

inline constexpr Vec2 kRescueLitter[6] = {{361.4f, 118}, {586.19f, 180.99f}, {573.67f, 291.7f},
                                          {92.8f, 458.25f},  {517.35f, 118}, {440, 178}};
// Figure-layer places.
inline constexpr Vec2 kRescueFurDirt[5] = {{585, 935}, {515.51f, 599.46f}, {-84.06f, 978.68f},
                                           {162.63f, 201.92f}, {623.84f, 198.0f}};
inline constexpr Vec2 kRescueScrapes[5] = {{173.36f, 1062.38f}, {550, 815}, {353.55f, 319.61f},
                                           {-72, 800}, {629.2f, 37.15f}};
inline constexpr Vec2 kRescueCuts[5] = {{324.59f, 1007.45f}, {560.55f, 362.77f}, {31.78f, 145.69f},
                                        {410.4f, 124.77f}, {-50, 690}};
inline constexpr Vec2 kRescuePawSpot{320, -30};
// The left ear's box centre: anchor (0.9, 0.9) at (141.13, 1125.94), 230 x 380 drawn at 1.45.
inline constexpr Vec2 kRescueEar{141.13f - 0.4f * 230 * 1.45f, 1125.94f - 0.4f * 380 * 1.45f};
// The nose drop's box centre (anchor (0.5, 1), 70 high at 1.65), the lips, the tail fur.
inline constexpr Vec2 kRescueNose{268.82f, 664.84f - 0.5f * 70 * 1.65f};
inline constexpr Vec2 kRescueLips{248.89f, 595.35f};
inline constexpr Vec2 kRescueTailFur{700, 280};
// Close-ups (canvas units): the three nails, where the lice start their walks.
inline constexpr Vec2 kRescueNails[3] = {{194.37f, 452.95f}, {310.37f, 448.62f}, {438.41f, 441.88f}};
inline constexpr Vec2 kRescueLice[3] = {{131.09f, 485.16f}, {261.76f, 731.18f}, {442.74f, 555.48f}};

// The set keeps to the playable column: at most 80 past the canvas.
inline float rescuePlayGap(float g) { return std::clamp(g, 0.f, 80.f); }

// Probe offsets, scene units: the main tools 1..11, the nail tools, the tweezers.
inline constexpr Vec2 kRescueProbe[12] = {{0, 0},   {-40, 190}, {0, 0},  {-40, 130}, {0, 0},  {0, 0},
                                          {0, 0},   {-95, 80},  {0, 0},  {0, 0},     {0, 0},  {85, 100}};
inline constexpr Vec2 kRescueNailProbe[4] = {{0, 0}, {-145, 170}, {-120, 140}, {-100, 100}};
inline constexpr Vec2 kRescueTweezers{-70, 50};
// The bowl on the floor (less gy), and the rings to put it down and to pour into it.
inline constexpr Vec2 kRescueBowl{480, 240.52f};
inline constexpr Vec2 kRescueBowlRing{480, 270.52f};
inline constexpr Vec2 kRescuePourRing{368.81f, 392.78f};

inline ActivityPlan rescuePlaythrough(float gx = 0, float gy = 0) {
    ActivityPlan p;
    const float px = rescuePlayGap(gx), py = rescuePlayGap(gy);
    const LayerPlace fig = rescueFigure(py);
    auto thumb = [&](float y) { return Vec2{250 - px, y - py}; };   // a thumbnail standing in the tray
    auto onFig = [&](Vec2 q) { return fig.toCanvas(q); };
    // A drag from a thumbnail that puts the tool's probe on each target in turn.
    auto workOn = [&](Vec2 pick, std::vector<Vec2> targets, Vec2 probe, float seconds) {
        p.down(pick);
        for (Vec2 t : targets) {
            const Vec2 f = ActivityPlan::fingerFor(t, probe);
            p.slide(f, 0.25f);
            p.rub(f, 4, seconds);
        }
        p.up();
    };
    auto each = [&](const Vec2* pts, int n) {
        std::vector<Vec2> out;
        for (int i = 0; i < n; ++i) out.push_back(onFig(pts[i]));
        return out;
    };

    p.mark("start");
    p.wait(0.6f);
    p.shot("rescue_start");

    p.mark("litter: six pieces into the bin, one let go on the way");
    const Vec2 bin{155 - px, 315 - py};
    p.down(kRescueLitter[0] - Vec2(0, py));
    p.slide({420, 500}, 0.2f);
    p.up();   // dropped away from the bin: it goes back
    p.wait(0.2f);
    for (Vec2 l : kRescueLitter) {
        p.down(l - Vec2(0, py));
        p.slide(bin, 0.3f);
        p.up();
        p.wait(0.35f);
    }
    p.wait(1.5f);

    p.mark("tool 1: the spray aimed once, three bursts");
    p.down(thumb(230));
    p.slide(ActivityPlan::fingerFor({320, 618}, kRescueProbe[1]), 0.4f);
    p.wait(0.1f);
    p.up();
    p.wait(1.6f);
    p.shot("rescue_spray");
    p.wait(3.6f);

    p.mark("tool 2: wipe the five patches of dirt");
    workOn(thumb(200), each(kRescueFurDirt, 5), kRescueProbe[2], 1.0f);
    p.wait(1.7f);

    p.mark("tool 3: cream on the five cuts");
    workOn(thumb(220), each(kRescueCuts, 5), kRescueProbe[3], 0.1f);
    p.wait(1.7f);
    p.shot("rescue_cream");

    p.mark("tool 4: the towel over cream and cuts");
    workOn(thumb(200), each(kRescueCuts, 5), kRescueProbe[4], 0.95f);
    p.wait(1.7f);

    p.mark("tool 5: a bandage on each scrape");
    // Up from the tray, then across: a straight line could pass over another scrape first.
    for (Vec2 s : kRescueScrapes) {
        const Vec2 to = onFig(s);
        p.down(thumb(200));
        p.slide({250 - px, to.y}, 0.2f);
        p.slide(to, 0.2f);
        p.up();
        p.wait(0.2f);
    }
    p.mark("healing");
    p.wait(2.0f);
    p.shot("rescue_healing");
    p.wait(3.0f);

    p.mark("bandages off");
    for (Vec2 s : kRescueScrapes) {
        p.tap(onFig(s));
        p.wait(0.3f);
    }
    p.wait(0.5f);

    p.mark("paws: the nail close-up");
    p.tap(onFig(kRescuePawSpot));
    p.wait(0.6f);
    p.mark("nail tools");
    // Each nail tool: on every nail, a pause for the snip, then a little nudge there again.
    auto nails = [&](int k, float rubSeconds) {
        p.down({320 - px, 200 - py});
        for (Vec2 n : kRescueNails) {
            const Vec2 f = ActivityPlan::fingerFor(n, kRescueNailProbe[k]);
            p.slide(f, 0.3f);
            p.rub(f, 3, rubSeconds);
            if (k < 3) {
                p.wait(0.5f);
                p.rub(f, 3, 0.1f);
            }
        }
        p.up();
    };
    nails(1, 0.1f);
    p.wait(1.3f);
    p.shot("rescue_nails");
    nails(2, 0.1f);
    p.wait(1.3f);
    nails(3, 0.6f);
    p.wait(2.2f);

    p.mark("ear: the ear close-up");
    p.tap(onFig(kRescueEar));
    p.wait(0.6f);
    p.mark("lice: each taken where its walk comes round, then onto the plate");
    p.down(thumb(200));
    const Vec2 plate = ActivityPlan::fingerFor({300 - px, 230 - py}, kRescueTweezers);
    // Louse 3 before louse 2: the way from the plate to louse 2 crosses louse 3's walk.
    for (int n : {0, 2, 1}) {
        const Vec2 l = kRescueLice[n];
        const Vec2 f = ActivityPlan::fingerFor(l, kRescueTweezers);
        p.slide(f, 0.3f);
        p.rub(f, 3, 4.4f);
        p.slide(plate, 0.4f);
        p.rub(plate, 3, 0.1f);
    }
    p.up();
    p.wait(1.0f);
    p.shot("rescue_ear");
    p.mark("drops in the ear");
    p.down(thumb(250));
    p.slide({350, 680}, 0.4f);
    p.up();
    p.wait(4.4f);

    p.mark("tool 6: wipe the runny nose");
    workOn(thumb(230), {onFig(kRescueNose)}, kRescueProbe[6], 1.3f);
    p.wait(1.8f);

    p.mark("tool 7: the thermometer in the mouth");
    p.down(thumb(200));
    p.slide(ActivityPlan::fingerFor(onFig(kRescueLips), kRescueProbe[7]), 0.5f);
    p.up();
    p.wait(3.0f);

    p.mark("tool 8: the bowl");
    p.down(thumb(200));
    p.slide(kRescueBowlRing - Vec2(0, py), 0.4f);
    p.up();
    p.wait(1.6f);

    p.mark("tool 9: food");
    p.down(thumb(270));
    p.slide(kRescuePourRing - Vec2(0, py), 0.4f);
    p.up();
    p.wait(4.0f);
    p.shot("rescue_food");
    p.wait(3.4f);

    p.mark("tool 10: water");
    p.down(thumb(250));
    p.slide(kRescuePourRing - Vec2(0, py), 0.4f);
    p.up();
    p.wait(8.3f);

    p.mark("tool 11: trim the tail fur");
    const LayerPlace shifted = rescueFigure(py, py > 0 ? -60 : 0);
    workOn(thumb(200), {shifted.toCanvas(kRescueTailFur)}, kRescueProbe[11], 2.3f);
    p.wait(2.5f);
    p.mark("done");
    p.shot("rescue_end");
    return p;
}

}  // namespace act
