#pragma once
// The kitchen played by a child: the five foods to the puppy's mouth (the first let go short
// once), the sandwich layer by layer, the soup on the stove, the baked eggs in the oven and the
// fan, each dish fed to the puppy. Built from the level's own numbers; gx is the frame's side
// margin (what waits off screen to the right waits further out on a wide frame).
#include "../ActivityPlan.h"

namespace act {

inline constexpr Vec2 kKitchenFoods[5] = {{321.92f, 167.4f}, {135.64f, 86.53f}, {504.36f, 96.53f},
                                          {504.36f, 266.16f}, {135.64f, 286.16f}};
inline constexpr Vec2 kKitchenMouth{262.72f, 654.16f};
inline constexpr Vec2 kKitchenSilhouettes[7] = {{0, 0},     {185, 395}, {185, 420}, {185, 425},
                                                {185, 430}, {185, 435}, {185, 450}};
// Where the layer thumbnails stand once in (the tray's place).
inline constexpr Vec2 kKitchenLayerThumbs[7] = {{0, 0},     {550, 275}, {555, 255}, {555, 255},
                                                {555, 255}, {555, 360}, {550, 275}};
// The soup: the pan in, the ring on the stove, the jug, the dish's thumbnails, the shakers.
inline constexpr Vec2 kKitchenPanIn{380, 192.75f}, kKitchenStoveRing{230, 480.48f}, kKitchenPanOnStove{160, 480.48f};
inline constexpr Vec2 kKitchenPourAt{396.03f, 658.8f}, kKitchenJug{550, 400};
inline constexpr Vec2 kKitchenIngredient{500, 190}, kKitchenShaker{530, 250};
// The stove's switch: stove at (220, 380), 466 x 332, the switch at (333.15, 56.22) in it.
inline constexpr Vec2 kKitchenSwitch{220 - 233 + 333.15f, 380 - 166 + 56.22f};
// The eggs: the egg on its plate, the ring over the bowl, the jug, salt and spoon, the oven.
inline constexpr Vec2 kKitchenEgg{470, 200}, kKitchenEggRing{230, 560.48f};
inline constexpr Vec2 kKitchenMixRing{367.59f, 583.86f}, kKitchenSpoonRing{280, 440}, kKitchenEggTool{420, 250};
inline constexpr Vec2 kKitchenClosedDoor{270.22f, 488.13f}, kKitchenOpenDoor{272.96f, 255.11f};
// The oven at (320, 500), 586 x 392; its button at (522.94, 85.81) in it.
inline constexpr Vec2 kKitchenOvenButton{320 - 293 + 522.94f, 500 - 196 + 85.81f};
inline constexpr Vec2 kKitchenFanSpot{396.58f, 420};

inline ActivityPlan kitchenPlaythrough(float gx = 0) {
    (void)gx;
    ActivityPlan p;
    auto drag = [&](Vec2 from, Vec2 to, float s = 0.4f) {
        p.down(from);
        p.slide(to, s);
        p.up();
    };
    const Vec2 box30(15, 15), box40(20, 20);   // the middles of the ring's drop squares

    p.mark("start");
    p.wait(1.0f);
    p.shot("kitchen_start");

    p.mark("foods: five to the mouth, the first let go short once");
    drag(kKitchenFoods[0], {400, 500});
    p.wait(0.3f);
    for (const Vec2& f : kKitchenFoods) {
        drag(f, kKitchenMouth);
        p.wait(1.0f);
    }
    p.wait(0.8f);

    p.mark("sandwich dish");
    p.tap({200, 130});
    p.wait(0.6f);
    p.mark("layers: six onto their silhouettes, the first let go short once");
    drag(kKitchenLayerThumbs[1], {400, 700});
    p.wait(0.2f);
    for (int k = 1; k <= 6; ++k) {
        drag(kKitchenLayerThumbs[k], kKitchenSilhouettes[k]);
        p.wait(k == 5 ? 1.5f : 0.7f);
        if (k == 4) p.shot("kitchen_sandwich");
    }
    p.wait(0.5f);
    p.mark("feed the sandwich");
    drag({180, 150}, kKitchenMouth);
    p.wait(2.2f);
    p.mark("next: the soup");
    p.tap({320, 130});
    p.wait(0.8f);

    p.mark("soup: the pan onto the stove");
    drag(kKitchenPanIn, kKitchenStoveRing + box30);
    p.wait(0.3f);
    p.mark("soup: the switch on");
    p.tap(kKitchenSwitch);
    p.wait(0.8f);
    p.mark("soup: water from the jug");
    drag(kKitchenJug, kKitchenPourAt + box30);
    p.wait(1.9f);
    p.mark("soup: four ingredients, salt and pepper");
    for (int n = 3; n <= 6; ++n) {
        drag(kKitchenIngredient, kKitchenStoveRing + box40);
        p.wait(0.8f);
    }
    drag(kKitchenShaker, kKitchenStoveRing + box40);
    p.wait(1.8f);
    drag(kKitchenShaker, kKitchenStoveRing + box40);
    p.wait(1.8f);
    p.mark("soup: stir with the spoon");
    drag(kKitchenShaker, kKitchenStoveRing + box40);
    p.mark("the soup stirs");
    p.wait(1.2f);
    p.shot("kitchen_soup");
    p.wait(2.0f);
    p.mark("soup: the switch off");
    p.tap(kKitchenSwitch);
    p.wait(0.6f);
    p.mark("soup: pour it into the bowl");
    drag(kKitchenPanOnStove, kKitchenPourAt + box30);
    p.wait(4.6f);
    p.mark("feed the soup");
    p.tap({180, 150});
    p.wait(3.2f);
    p.mark("next: the eggs");
    p.tap({320, 130});
    p.wait(0.6f);

    p.mark("eggs: crack the egg into the bowl");
    drag(kKitchenEgg, kKitchenEggRing + box30);
    p.wait(1.3f);
    p.mark("eggs: water, salt, the spoon");
    drag(kKitchenEggTool, kKitchenMixRing + box30);
    p.wait(1.7f);
    drag(kKitchenEggTool, kKitchenMixRing + box30);
    p.wait(1.8f);
    drag(kKitchenEggTool, kKitchenSpoonRing + box30);
    p.wait(3.2f);
    p.mark("oven: open, close, bake, take out");
    p.tap(kKitchenClosedDoor);
    p.wait(0.9f);
    p.tap(kKitchenOpenDoor);
    p.wait(0.4f);
    p.tap(kKitchenOvenButton);
    p.mark("the eggs bake");
    p.wait(1.5f);
    p.shot("kitchen_oven");
    p.wait(2.0f);
    p.tap(kKitchenOvenButton);
    p.wait(1.6f);
    p.mark("fan: cool the eggs");
    p.tap(kKitchenFanSpot);
    p.wait(1.0f);
    p.shot("kitchen_fan");
    p.wait(3.8f);
    p.mark("feed the eggs");
    p.tap({230, 150});
    p.wait(1.0f);
    p.shot("kitchen_eating");
    p.wait(4.5f);
    p.mark("done");
    p.shot("kitchen_end");
    return p;
}

}  // namespace act
