#pragma once
// The garden played by a child, step by step, built from the level's own numbers: the tufts'
// rows, the leaves, the tools' working points, the fence's boards and slots, the fountain's parts
// and the pipe pieces with the taps each needs. gx, gy are the fit margins of the frame the run
// uses and xgap the lesser x margin the later rows of tufts keep to; the garden keeps to the
// playable column, so no more than its reach (the game's kPlayReach, 80) of them counts.
#include <algorithm>
#include <vector>

#include "../ActivityPlan.h"

namespace act {

inline constexpr Vec2 kGardenMowerProbe{-150, -160};
inline constexpr Vec2 kGardenHammerProbe{-65, 145};
// The blower blows to its left, or to its right once it has been turned at the right edge.
inline constexpr Vec2 kGardenBlowLeft{-170, -10}, kGardenBlowRight{170, -10};
inline constexpr int kGardenCutOn[11] = {6, 9, 13, 16, 20, 23, 27, 30, 34, 37, 41};
inline constexpr Vec2 kGardenBrokenBoards[4] = {{291.59f, 609.61f}, {268.72f, 504.91f}, {353.3f, 512.13f},
                                                {368.94f, 628.26f}};
inline constexpr Vec2 kGardenNewBoards[2] = {{276.45f, 564.57f}, {352.57f, 564.57f}};
// The board thumbnails and the tray nails once their tray has come in.
inline constexpr Vec2 kGardenBoardThumbs[2] = {{413.36f, 326.12f}, {312.27f, 359.21f}};
inline constexpr Vec2 kGardenTrayNails[4] = {{335, 335}, {255, 335}, {430, 335}, {335, 275}};
inline constexpr Vec2 kGardenSlots[4] = {{269.87f, 513.5f}, {269.87f, 603.5f}, {349, 513.5f}, {349, 603.5f}};
inline constexpr Vec2 kGardenFountainParts[4] = {{321.64f, 430}, {321.64f, 539.36f}, {321.64f, 705.11f},
                                                 {321.64f, 733.55f}};
// Turning pieces 2..10: where they stand and the fewest taps that turn each right.
inline constexpr Vec2 kGardenPipes[9] = {{160, 710}, {320, 870}, {480, 390}, {480, 550}, {160, 390},
                                         {480, 230}, {160, 230}, {480, 1030}, {480, 870}};
inline constexpr int kGardenPipeTaps[9] = {3, 3, 1, 1, 2, 3, 1, 3, 1};
inline constexpr Vec2 kGardenValve{320, 1030};

// The margins as the garden uses them: no further out than the playable column.
struct GardenGaps {
    float gx, gy, xgap;
};
inline GardenGaps gardenGaps(float gx, float gy, float xgap) {
    constexpr float reach = 80;
    gx = std::min(gx, reach);
    return {gx, std::min(gy, reach), std::min(xgap, gx)};
}

inline Vec2 gardenTuft(int n, float gx, float gy, float xgap) {
    const GardenGaps g = gardenGaps(gx, gy, xgap);
    gx = g.gx, gy = g.gy, xgap = g.xgap;
    const int row = (n - 1) / 5, col = (n - 1) % 5;
    const float x0 = row == 0 ? 55 - gx : (row % 2 ? 100 : 55) - xgap;
    return {x0 + 125.0f * col, 20 - gy + 70.0f * row};
}

// What the blower clears: cut grass k then leaf k, as the centre of each picture.
inline std::vector<Vec2> gardenLitter(float gx, float gy, float xgap) {
    gy = gardenGaps(gx, gy, xgap).gy;
    const Vec2 leaves[11] = {{123.08f, 625 - gy}, {381.54f, 524.7f - gy}, {609.23f, 247.78f}, {155.22f, 344.87f},
                             {474.53f, 351.71f},  {100.52f, 195.13f},     {434.19f, 183.5f},  {605.36f, 113.76f},
                             {601.03f, 586.92f - gy}, {103.25f, 476.84f}, {610, 367.44f}};
    std::vector<Vec2> out;
    for (int k = 0; k < 11; ++k) {
        out.push_back(gardenTuft(kGardenCutOn[k], gx, gy, xgap) + Vec2{0, 20});
        out.push_back(leaves[k]);
    }
    return out;
}

inline ActivityPlan gardenPlaythrough(float gx = 0, float gy = 0, float xgap = 0) {
    const GardenGaps g = gardenGaps(gx, gy, xgap);
    gx = g.gx, gy = g.gy, xgap = g.xgap;
    ActivityPlan p;
    const float W = 640;
    p.mark("start");
    p.wait(1.0f);
    p.shot("garden_start");

    p.mark("mowing: the mower along every row of tufts, let go once halfway");
    p.down({W / 2, 300});
    Vec2 at{W / 2, 300};
    for (int row = 0; row < 10; ++row) {
        if (row == 5) {   // the mower stays where it was let go
            p.up();
            p.wait(0.3f);
            p.down(at);
        }
        const Vec2 first = gardenTuft(row * 5 + 1, gx, gy, xgap), last = gardenTuft(row * 5 + 5, gx, gy, xgap);
        const float y = first.y + 45;
        // The probe reaches 90 either side; the finger stays inside the window.
        const Vec2 a = ActivityPlan::fingerFor({first.x, y}, kGardenMowerProbe);
        Vec2 b = ActivityPlan::fingerFor({last.x, y}, kGardenMowerProbe);
        if (b.x > W + gx - 5) b.x = W + gx - 5;
        p.slide(a, 0.2f);
        p.slide(b, 0.5f);
        at = b;
    }
    p.up();
    p.wait(1.0f);
    p.shot("garden_mown");

    p.mark("blowing: the left-hand litter, then the blower turned at the right edge for the rest");
    p.down({W / 2, 300 - gy});
    const std::vector<Vec2> litter = gardenLitter(gx, gy, xgap);
    for (const Vec2& q : litter) {
        if (q.x >= 400) continue;
        const Vec2 f = ActivityPlan::fingerFor(q, kGardenBlowLeft);
        p.slide(f, 0.15f);
        p.rub(f, 3, 0.1f);
    }
    p.slide({W + gx - 10, 600}, 0.3f);
    p.wait(0.1f);
    for (const Vec2& q : litter) {
        if (q.x < 400) continue;
        const Vec2 f = ActivityPlan::fingerFor(q, kGardenBlowRight);
        p.slide(f, 0.15f);
        p.rub(f, 3, 0.1f);
    }
    p.up();
    p.wait(0.8f);
    p.shot("garden_clean");

    p.mark("fence: open the close-up and take the four broken boards away");
    p.tap({426, 700 - gy});
    p.wait(0.5f);
    p.shot("garden_fence_open");
    for (const Vec2& b : kGardenBrokenBoards) {
        p.tap(b);
        p.wait(0.15f);
    }
    p.wait(0.5f);

    p.mark("boards: the two new boards onto their places");
    for (int i = 0; i < 2; ++i) {
        p.down(kGardenBoardThumbs[i]);
        p.slide(kGardenNewBoards[i], 0.4f);
        p.wait(0.1f);
        p.up();
        p.wait(0.2f);
    }
    p.wait(0.6f);

    p.mark("nails: four nails from the tray into the slots");
    for (int i = 0; i < 4; ++i) {
        p.down(kGardenTrayNails[i]);
        p.slide(kGardenSlots[i], 0.4f);
        p.wait(0.1f);
        p.up();
        p.wait(0.2f);
    }
    p.wait(0.5f);
    p.shot("garden_nails");

    p.mark("hammer: every nail struck");
    for (int i = 0; i < 4; ++i) {
        p.down({W / 2, 300 - gy});   // the hammer by its grip
        p.slide(ActivityPlan::fingerFor(kGardenSlots[i], kGardenHammerProbe), 0.4f);
        p.wait(0.1f);
        p.up();
        p.wait(i < 3 ? 1.0f : 0.3f);
    }
    p.shot("garden_hammer");
    p.wait(3.6f);

    p.mark("fountain: the four parts into place");
    p.shot("garden_fence_done");
    for (int k = 0; k < 4; ++k) {
        p.down({304.6f - gx, 215.65f});
        p.slide(kGardenFountainParts[k], 0.4f);
        p.wait(0.1f);
        p.up();
        p.wait(0.9f);
    }
    p.shot("garden_fountain");

    p.mark("pipes: open the close-up and turn every piece right");
    p.tap(kGardenFountainParts[3]);
    p.wait(0.4f);
    for (int i = 0; i < 9; ++i)
        for (int n = 0; n < kGardenPipeTaps[i]; ++n) {
            p.tap(kGardenPipes[i]);
            p.wait(0.2f);
        }
    p.wait(0.3f);
    p.shot("garden_pipes");

    p.mark("valve: the water runs and the fountain plays");
    p.tap(kGardenValve);
    p.wait(0.5f);
    p.shot("garden_water");
    p.wait(4.0f);
    p.mark("done");
    p.shot("garden_end");
    return p;
}

}  // namespace act
