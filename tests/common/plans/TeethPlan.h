#pragma once
// Teeth cleaning played by a child, tool by tool, built from the level's own numbers: the
// targets' positions, each tool's probe offset, the figure's placement. gx, gy are the fit
// margins of the frame the run uses.
#include <iterator>

#include "../ActivityPlan.h"

namespace act {

// The figure layer of the teeth scene: at (52.49, 22.87), scale 0.86 about its anchor (0.5, 0.1).
constexpr LayerPlace kTeethFigure{{52.49f, 22.87f}, {0.5f, 0.1f}, 0.86f};
constexpr Vec2 kTeethLips{248.89f, 595.35f};   // in the figure layer

// The whole level, with releases halfway through some wipes.
inline ActivityPlan teethPlaythrough(float gx = 0, float gy = 0) {
    gx = playGap(gx), gy = playGap(gy);   // the screen places its tray in the playable column
    const float W = kCanvasW;
    ActivityPlan p;
    auto thumb = [&](float y) { return Vec2{300 - gx, y - gy}; };   // a thumbnail standing in the tray
    auto fingerFor = ActivityPlan::fingerFor;

    p.mark("closed mouth");
    p.wait(0.6f);
    p.shot("teeth_closed");
    p.tap(kTeethFigure.toCanvas(kTeethLips));
    p.wait(0.6f);

    p.mark("tool 1: spray, five puffs with a cool-down each");
    p.down(thumb(280));
    const Vec2 sprayBox{300.31f + 65, 452.03f + 50};   // middle of the spray target
    const Vec2 sprayAt = fingerFor(sprayBox, {50, 100});
    p.slide(sprayAt, 0.3f);
    p.rub(sprayAt, 8, 2.2f);
    p.up();
    p.wait(0.8f);
    p.shot("teeth_open_dirty");

    p.mark("tool 2: toothpaste, a tap");
    p.tap(thumb(190));
    p.wait(2.0f);

    p.mark("tool 3: brush over the mouth dirt, released halfway");
    const Vec2 brush{W / 2, 200 - gy};
    const Vec2 bo{-80, 0};
    auto brushWipe = [&](float seconds) {
        p.down(brush);
        p.slide(fingerFor({294.61f, 454.64f}, bo), 0.3f);
        p.wipe(fingerFor({140, 360}, bo), fingerFor({440, 560}, bo), seconds);
        p.up();
    };
    brushWipe(2.0f);
    p.wait(0.3f);
    brushWipe(2.6f);
    p.wait(0.8f);

    p.mark("tool 4: scraper on the five stains, released after the second");
    const Vec2 stains[5] = {{116.39f, 379.31f}, {253.57f, 336.47f}, {480.29f, 380.27f},
                            {480.77f, 561.26f}, {333, 580.03f}};
    p.rubTargets(thumb(190), stains, {-40, 210}, {6, 1.1f}, 2);
    p.wait(0.8f);

    p.mark("tool 5: plucker on the four lumps");
    const Vec2 lumps[4] = {{136.12f, 575.7f}, {87.5f, 564.63f}, {382.58f, 585.81f}, {503.88f, 555.96f}};
    p.rubTargets(thumb(190), lumps, {-95, 80}, {4, 0.45f});
    p.wait(3.0f);
    p.shot("teeth_magnifier");

    p.mark("tool 6: tweezers, seven germs to the tray; the first one dropped outside once");
    const Vec2 pick{-50, 195}, carry{-200, 155};
    const Vec2 germs[7] = {{131.79f, 643.57f}, {375.35f, 764.87f}, {528.43f, 567.03f}, {353.69f, 512.16f},
                           {171.74f, 478.95f}, {403.75f, 410.11f}, {221.32f, 724.44f}};
    const Vec2 ring{300, 200 - gy};
    const Vec2 drop = fingerFor({ring.x - 80 + 37.5f, ring.y - 40 + 35}, carry);   // middle of the drop box
    auto takeGerm = [&](Vec2 germ) {
        p.move(fingerFor(germ, pick));   // straight onto the germ: no other germ on the way
        p.rub(fingerFor(germ, pick), 3, 0.1f);
    };
    p.down(thumb(190));
    for (int i = 0; i < 7; ++i) {
        takeGerm(germs[i]);
        if (i == 0) {   // let go in the middle of the way: the germ goes back
            p.move({450, 600});
            p.up();
            p.wait(0.3f);
            p.down(thumb(190));
            takeGerm(germs[i]);
        }
        p.move(drop);
        p.rub(drop, 3, 0.1f);
    }
    p.up();
    p.wait(1.6f);

    p.mark("tool 7: tongue cleaner");
    const Vec2 tongue = fingerFor({294.01f, 411.08f}, {0, 215});
    p.down(thumb(190));
    p.slide(tongue, 0.25f);
    p.wipe(tongue - Vec2{60, 25}, tongue + Vec2{60, 25}, 4.6f);
    p.up();
    p.wait(1.0f);

    p.mark("tool 8: electric brush on the five spots, released halfway");
    const Vec2 spots[5] = {{338.29f, 322.51f}, {419.16f, 334.06f}, {418.68f, 598.32f},
                           {251.17f, 585.33f}, {173.67f, 593.99f}};
    p.rubTargets(thumb(190), spots, {0, 220}, {5, 2.3f}, 3);
    p.wait(0.9f);

    p.mark("tool 9: syringe to the bottle, then a tap on it");
    p.down(thumb(190));
    p.slide(fingerFor({177.04f, 352.35f}, {-120, 120}), 0.3f);   // the bottle
    p.up();
    p.wait(0.5f);
    p.tap({282.93f, 180.51f});
    p.wait(1.2f);

    p.mark("medicine into the tray, plaster onto the tooth");
    p.down({176.56f, 352.83f});
    p.slide(ring, 0.4f);
    p.up();
    p.wait(1.4f);   // the syringe puts the medicine on, then the plaster comes
    p.down({248.28f, 200 - gy});
    p.slide({176.56f, 353.31f}, 0.4f);
    p.up();
    p.wait(0.9f);

    p.mark("tool 10: water spray at the ring");
    p.down(thumb(250));
    p.slide(fingerFor({375.35f, 441.4f}, {-30, 140}), 0.3f);
    p.up();
    p.mark("water spraying");
    p.wait(6.0f);

    p.mark("tool 11: towel, released halfway");
    const Vec2 towel{W / 2, 250 - gy};
    auto towelWipe = [&](float seconds) {
        p.down(towel);
        p.wipe({150, 300}, {500, 800}, seconds);
        p.up();
    };
    towelWipe(2.0f);
    p.wait(0.3f);
    towelWipe(2.6f);
    p.wait(1.5f);
    p.mark("done");
    p.shot("teeth_end");
    return p;
}

}  // namespace act
