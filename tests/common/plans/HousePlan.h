#pragma once
// The house played by a child: ten dust piles into the bin, the broom over every leaf, the
// dustpan to the heap and to the bin, the mop on the three stains, the 22 furnishings onto their
// outlines, the watering can, the food bag, the bowl to the puppy, the water bottle and the bowl
// again. Built from the level's own numbers; gx, gy are the fit margins of the frame the run uses.
// What the level places by the window's edges stands at most 80 past the canvas (the playable
// column), so the positions below take the play gaps: the margins, at most that.
#include "../ActivityPlan.h"

namespace act {

inline float housePlayGap(float margin) { return std::min(margin, 80.0f); }

inline Vec2 housePile(int i, float gx = 0, float gy = 0) {
    const Vec2 p[10] = {{257.09f, 406.63f}, {388.38f, 270.97f},     {396.03f, 98.66f - gy},
                        {396.03f, 409.36f}, {68.92f - gx, 494.7f},  {462.77f, 184},
                        {501.61f, 471.18f}, {516.37f + gx, 337.16f}, {56.89f - gx, 377.64f},
                        {589.13f + gx, 249.09f}};
    return p[i];
}
inline Vec2 houseLeaf(int i, float gx = 0, float gy = 0) {
    const Vec2 p[10] = {{169.34f - gx, 485.2f},  {348.4f, 327.8f},        {504.84f, 395.19f},
                        {352.73f, 470.76f},      {548.64f + gx, 231.53f}, {114.94f, 274.85f},
                        // the eighth leaf just below where the tool bar slides in (568 - 150 - 25 - 8)
                        {510.13f, 109.27f - gy}, {581.37f + gx, 385}, {78.84f - gx, 352.83f},
                        {321.92f, 76.05f - gy}};
    return p[i];
}
inline constexpr Vec2 kHouseStains[3] = {{153.45f, 396.63f}, {573.67f, 372.57f}, {307, 191.1f}};
// Items 1..22: the outlines; 1..25: where each thumbnail starts (its y less gy is where it waits).
inline constexpr Vec2 kHouseOutline[23] = {
    {0, 0},
    {121.68f, 605.06f}, {513.99f, 605.06f}, {77.4f, 473.17f},   {565.49f, 473.17f}, {94.24f, 772.57f},
    {543.35f, 776.42f}, {321.44f, 830.34f}, {321.44f, 705.66f}, {137.08f, 455.84f}, {506.28f, 456.32f},
    {321.92f, 543.45f}, {319.04f, 893.39f}, {322.41f, 321.06f}, {322.41f, 463.06f}, {319.04f, 331.65f},
    {315.19f, 890.5f},  {323.85f, 682.56f}, {114.46f, 833.22f}, {511.1f, 843.33f},  {594.85f, 194.47f},
    {84.62f, 257.52f},  {339.25f, 160}};
inline constexpr float kHouseThumbY[26] = {0,   340, 340, 340, 340, 210, 210, 210, 210, 210, 210, 210, 260,
                                           210, 240, 200, 200, 200, 200, 200, 200, 280, 200, 280, 280, 300};
// The probe offsets of broom, dustpan and mop.
inline constexpr Vec2 kHouseProbe[4] = {{0, 0}, {-40, -320}, {-200, -110}, {-55, -290}};
// The bin's target ring, the heap's ring, the rings of the can and the bags, the puppy's bowl spot.
inline Vec2 houseBinRing(float gy = 0) { return {180, 257 - gy}; }
inline Vec2 housePanBinRing(float gy = 0) { return {260, 257 - gy}; }
inline constexpr Vec2 kHouseHeapRing{440, 400};
inline constexpr Vec2 kHouseCanRing{270, 420}, kHousePourRing{340, 320}, kHouseBowlRing{302.19f, 433.22f};
inline constexpr Vec2 kHouseActionThumb{550, 180};   // where the can and the bags stand
// Where broom, dustpan and mop wait for the child (taken there, by the point they stand on, they
// are held as the finger goes); the dustpan once it has scooped the heap.
inline constexpr Vec2 kHouseBroomAt{120, 350}, kHousePanAt{600, 250}, kHouseMopAt{180, 450};
inline constexpr Vec2 kHouseScoopedPanAt{kHouseHeapRing.x + 185 - 70, kHouseHeapRing.y + 130};
// The figure layer once the puppy has walked in: at (0, 263.07), scale 0.3 about (0.5, 0.1).
inline LayerPlace houseFigure() { return {{0, 263.07f}, {0.5f, 0.1f}, 0.3f}; }

inline ActivityPlan housePlaythrough(float gx = 0, float gy = 0) {
    gx = housePlayGap(gx), gy = housePlayGap(gy);
    ActivityPlan p;
    const Vec2 bin = houseBinRing(gy) + Vec2(15, 15);   // the middle of the bin's drop square
    p.mark("start");
    p.wait(1.0f);
    p.shot("house_start");

    p.mark("dust: ten piles into the bin, the first let go short of it once");
    p.down(housePile(0, gx, gy));
    p.slide({300, 600}, 0.3f);
    p.up();
    p.wait(0.3f);
    for (int i = 0; i < 10; ++i) {
        p.down(housePile(i, gx, gy));
        p.slide(bin, 0.4f);
        p.wait(0.1f);
        p.up();
        p.wait(0.4f);
    }
    p.wait(0.8f);
    p.shot("house_broom");

    p.mark("broom: over every leaf");
    p.down(kHouseBroomAt);
    for (int i = 0; i < 10; ++i) {
        p.slide(ActivityPlan::fingerFor(houseLeaf(i, gx, gy), kHouseProbe[1]), 0.3f);
        p.wait(0.05f);
    }
    p.up();
    p.wait(0.8f);

    p.mark("dustpan: scoop the heap");
    p.down(kHousePanAt);
    p.slide(kHouseHeapRing + Vec2(55, 45), 0.4f);   // the pan's box over the heap's ring
    p.up();
    p.wait(0.6f);
    p.shot("house_scooped");
    p.mark("dustpan: empty it into the bin");
    p.down(kHouseScoopedPanAt);
    p.slide(ActivityPlan::fingerFor(housePanBinRing(gy), kHouseProbe[2]), 0.4f);
    p.up();
    p.wait(1.6f);

    p.mark("mop: scrub the three stains");
    p.down(kHouseMopAt);
    for (const Vec2& s : kHouseStains) {
        const Vec2 f = ActivityPlan::fingerFor(s, kHouseProbe[3]);
        p.slide(f, 0.3f);
        p.rub(f, 3, 2.2f);
    }
    p.up();
    p.wait(1.2f);
    p.shot("house_items");

    p.mark("items: the 22 furnishings onto their outlines, the first let go short once");
    auto thumb = [&](int n) { return Vec2{320 - gx, kHouseThumbY[n] - gy}; };
    p.down(thumb(1));
    p.slide({400, 900}, 0.3f);
    p.up();
    p.wait(0.3f);
    for (int n = 1; n <= 22; ++n) {
        p.down(thumb(n));
        p.slide(kHouseOutline[n], 0.4f);
        p.up();
        p.wait(n == 15 ? 1.8f : n == 22 ? 1.3f : 0.5f);
        if (n == 15) p.shot("house_puppy");
    }
    p.shot("house_furnished");

    p.mark("watering can over the plant");
    p.down(kHouseActionThumb);
    p.slide(kHouseCanRing, 0.4f);
    p.up();
    p.mark("the can pours");
    p.wait(2.3f);

    p.mark("food bag over the bowl");
    p.down(kHouseActionThumb);
    p.slide(kHousePourRing, 0.4f);
    p.up();
    p.wait(3.4f);   // the bowl is full and the bag has gone

    p.mark("bowl of food to the puppy");
    p.down(kHouseOutline[22]);
    p.slide(kHouseBowlRing, 0.4f);
    p.up();
    p.mark("the puppy eats");
    p.wait(0.8f);
    p.shot("house_eating");
    p.wait(2.4f);

    p.mark("water bottle over the bowl");
    p.down(kHouseActionThumb);
    p.slide(kHousePourRing, 0.4f);
    p.up();
    p.wait(3.2f);

    p.mark("bowl of water to the puppy");
    p.down(kHouseOutline[22]);
    p.slide(kHouseBowlRing, 0.4f);
    p.up();
    p.wait(4.2f);
    p.mark("done");
    p.shot("house_end");
    return p;
}

}  // namespace act
