#pragma once
// Bedtime played by a child, step by step, from the level's own numbers: the bedroom's places,
// the figure layer's places standing and in bed, the spray's probe offset. gx, gy are the fit
// margins of the frame the run uses.
#include "../ActivityPlan.h"

namespace act {

// The figure layer (anchor (0.5, 0.1)): standing after it trotted in, and in bed.
inline LayerPlace bedtimeStanding() { return {{170, -40}, {0.5f, 0.1f}, 0.3f}; }
inline LayerPlace bedtimeInBed() { return {{32, 490}, {0.5f, 0.1f}, 0.42f}; }

inline constexpr Vec2 kBedtimePillow{205, 625};
inline constexpr Vec2 kBedtimeMusicBox{470, 925};
inline constexpr Vec2 kBedtimeLamp{585, 660};
inline constexpr Vec2 kBedtimeBody{399.86f, 291.21f};     // the standing body, in the figure layer
inline constexpr Vec2 kBedtimeBlanket{292.5f, 227.5f};        // the blanket, in the figure layer
inline constexpr Vec2 kBedtimeLyingFace{21.33f, 409.36f}; // the head in bed, in the figure layer
// The spray works at its nozzle (the probe); its mist lands further on, this far from the finger.
inline constexpr Vec2 kBedtimeSprayNozzle{-44, 152};
inline constexpr Vec2 kBedtimeSprayMist{-190, 90};

inline ActivityPlan bedtimePlaythrough(float gx = 0, float gy = 0) {
    gx = playGap(gx), gy = playGap(gy);   // the screen places its tray in the playable column
    (void)gx;
    ActivityPlan p;
    auto thumb = [&](int n) { return Vec2{150, (n == 4 ? 150.f : 125.f) - gy}; };

    p.mark("start");
    p.wait(1.8f);
    p.shot("bedtime_start");

    p.mark("tool 1: the pillow onto the bed");
    p.down(thumb(1));
    p.slide(kBedtimePillow, 0.5f);
    p.wait(kFrame);
    p.up();
    p.wait(1.0f);

    p.mark("lie down: the puppy is tapped and climbs into bed");
    p.tap(bedtimeStanding().toCanvas(kBedtimeBody));
    p.wait(1.8f);
    p.shot("bedtime_in_bed");

    p.mark("tool 2: the blanket drawn over the puppy, let go once");
    const Vec2 blanket = bedtimeInBed().toCanvas(kBedtimeBlanket);
    p.down(thumb(2));
    p.slide(blanket, 0.4f);
    p.wipe(blanket - Vec2(150, 45), blanket + Vec2(150, 45), 0.5f);
    p.up();
    p.wait(0.3f);
    p.down(thumb(2));
    p.slide(blanket, 0.4f);
    p.wipe(blanket - Vec2(150, 45), blanket + Vec2(150, 45), 1.2f);
    p.up();
    p.wait(1.0f);

    p.mark("tool 3: the music box onto the shelf");
    p.down(thumb(3));
    p.slide(kBedtimeMusicBox, 0.6f);
    p.wait(kFrame);
    p.up();
    p.wait(1.0f);
    p.shot("bedtime_lullaby");

    p.mark("tool 4: three puffs of sleepy mist over the puppy's head");
    const Vec2 mist = ActivityPlan::fingerFor(bedtimeInBed().toCanvas(kBedtimeLyingFace), kBedtimeSprayMist);
    p.down(thumb(4));
    p.slide(mist, 0.5f);
    p.rub(mist, 4, 2.0f);
    p.up();
    p.wait(1.0f);

    p.mark("lamp: switched off");
    p.tap(kBedtimeLamp);
    p.wait(1.2f);
    p.shot("bedtime_asleep");
    p.wait(2.0f);
    p.mark("done");
    p.shot("bedtime_end");
    return p;
}

}  // namespace act
