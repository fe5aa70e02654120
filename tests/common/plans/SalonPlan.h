#pragma once
// The salon played by a child, tool by tool, built from the level's own numbers: the fur pieces'
// places in the figure layer, each tool's probe offset, the figure's placement. gx, gy are the
// fit margins of the frame the run uses.
#include <iterator>
#include <vector>

#include "../ActivityPlan.h"

namespace act {

// The figure layer of the salon: at (-10, 213.07 - gy), scale 0.52 about its anchor (0.5, 0.1).
inline LayerPlace salonFigure(float gy = 0) { return {{-10, 213.07f - gy}, {0.5f, 0.1f}, 0.52f}; }

// Figure-layer places of the pieces each tool works on.
inline constexpr Vec2 kSalonTufts[5] = {{333.97f, 240.25f}, {-74.18f, 884.03f}, {628.51f, 863},
                                        {282.42f, 784.1f}, {610, 255}};
inline constexpr Vec2 kSalonLongHair[4] = {{349.75f, 246.56f}, {-45.78f, 872.46f}, {614.84f, 845.11f},
                                           {262.44f, 803.03f}};
inline constexpr Vec2 kSalonBurrs[5] = {{110, 300}, {260, 120}, {470, 440}, {200, 470}, {520, 250}};

// The probe offsets of the eight tools (the shampoo's is its nozzle).
inline constexpr Vec2 kSalonProbe[9] = {{0, 0},    {0, 40},   {-190, 0}, {-45, 98}, {0, 0},
                                        {-100, 85}, {0, 100}, {0, 180}, {-90, 60}};

inline ActivityPlan salonPlaythrough(float gx = 0, float gy = 0) {
    gx = playGap(gx), gy = playGap(gy);   // the screen places its tray in the playable column
    (void)gx;
    ActivityPlan p;
    const LayerPlace fig = salonFigure(gy);
    auto thumb = [&](float y) { return Vec2{210, y - gy}; };   // a thumbnail standing in the tray
    auto onFur = [&](std::span<const Vec2> pts) {
        std::vector<Vec2> out;
        for (Vec2 q : pts) out.push_back(fig.toCanvas(q));
        return out;
    };
    // Scrubbing the fur all over, row by row: the body and the head (figure-layer boxes).
    auto scrubFur = [&](float rowGap, float speed) {
        for (auto [lo, hi] : {std::pair<Vec2, Vec2>{{90, 70}, {750, 510}}, {{10, 590}, {530, 1070}}}) {
            bool right = true;
            for (float y = lo.y; y <= hi.y; y += rowGap) {
                const Vec2 a = fig.toCanvas({right ? lo.x : hi.x, y}), b = fig.toCanvas({right ? hi.x : lo.x, y});
                p.slide(a, 0.1f);
                p.slide(b, (b - a).length() / speed / 60);
                right = !right;
            }
        }
    };

    p.mark("start");
    p.wait(1.0f);
    p.shot("salon_start");

    p.mark("tool 1: brush on the five dirt patches, let go after the second");
    p.rubTargets(thumb(100), onFur(kSalonTufts), kSalonProbe[1], {5, 1.1f}, 2);
    p.wait(0.8f);

    p.mark("tool 2: comb out the five burrs");
    p.rubTargets(thumb(100), onFur(kSalonBurrs), kSalonProbe[2], {5, 1.1f});
    p.wait(0.8f);

    p.mark("tool 3: shampoo poured over the back");
    p.down(thumb(200));
    p.slide(fig.toCanvas({400, 291.21f}), 0.4f);
    p.wait(0.3f);
    p.up();
    p.wait(0.8f);
    p.shot("salon_shampoo");

    p.mark("foam: rubbed in all over, let go once halfway");
    p.down(fig.toCanvas({90, 70}));
    scrubFur(60, 2.5f);
    p.up();
    p.wait(0.3f);
    p.down(fig.toCanvas({90, 70}));
    scrubFur(60, 2.5f);
    p.up();
    p.wait(0.8f);
    p.shot("salon_foam");

    p.mark("tool 4: shower rinses the foam off");
    p.down(thumb(150));
    scrubFur(60, 3.0f);
    p.up();
    p.wait(0.8f);
    p.shot("salon_wet");

    p.mark("tool 5: dryer over the wet fur");
    p.down(thumb(150));
    for (auto [lo, hi] : {std::pair<Vec2, Vec2>{{0, 40}, {760, 520}}, {{0, 620}, {560, 1080}}})
        for (float y = lo.y; y <= hi.y; y += 145)
            for (float x = lo.x; x <= hi.x; x += 145) {
                const Vec2 f = ActivityPlan::fingerFor(fig.toCanvas({x, y}), kSalonProbe[5]);
                p.slide(f, 0.1f);
                p.rub(f, 4, 0.3f);
            }
    p.up();
    p.wait(0.8f);

    p.mark("tool 6: scissors cut the long hair");
    p.rubTargets(thumb(100), onFur(kSalonLongHair), kSalonProbe[6], {5, 1.0f});
    p.wait(0.8f);
    p.shot("salon_cut");

    p.mark("tool 7: trimmer on the five tufts");
    p.rubTargets(thumb(100), onFur(kSalonTufts), kSalonProbe[7], {5, 1.1f});
    p.wait(0.8f);

    p.mark("tool 8: finishing brush on the tangles");
    p.rubTargets(thumb(100), onFur(kSalonTufts), kSalonProbe[8], {5, 1.1f});
    p.wait(1.5f);
    p.mark("done");
    p.shot("salon_end");
    return p;
}

}  // namespace act
