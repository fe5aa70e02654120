#pragma once
// The surgery played by a child, tool by tool, from the level's own numbers: the marks each tool
// is dropped on, the wounds and thorns, the X-ray's bones and screw slots, each tool's probe
// offset. gx, gy are the fit margins of the frame the run uses; what the level places by the
// window's edges stands at most 80 past the canvas (the playable column), at the play gaps.
#include "../ActivityPlan.h"

namespace act {

// The wounds, moved onto the puppy's outline where they reached past it.
inline constexpr Vec2 kSurgeryWounds[4] = {{141.27f, 747.96f}, {383.2f, 584.94f}, {186.51f, 463.8f},
                                           {477.32f, 404.44f}};
inline constexpr Vec2 kSurgeryThornOff{-23, 13};
inline constexpr Vec2 kSurgeryMeterRing{323.83f, 332.24f};
inline constexpr Vec2 kSurgeryHeartRing{316.17f, 432.89f};
inline constexpr Vec2 kSurgerySwellRing{368.38f, 805.19f};
inline constexpr Vec2 kSurgeryInjectionRing{347.35f, 388.03f};
inline constexpr Vec2 kSurgeryInjectionPark{458.94f, 251.83f};
inline constexpr Vec2 kSurgeryRollRing{389.47f, 322.47f};
// The meter stands on its ring by its anchor (0.5, 0.8); it is 164 x 300 with the power button
// at (106.9, 45.83) in it.
inline constexpr Vec2 kSurgeryPowerButton{323.83f - 82 + 106.9f, 332.24f - 0.8f * 300 + 45.83f};
// The X-ray screen's centre: the machine stands at (320, 300), 580 x 460, with the screen at
// (260, 230) in it.
inline constexpr Vec2 kSurgeryXrayScreen{320 - 290 + 260, 300 - 230 + 230};
inline constexpr Vec2 kSurgeryFragments[3] = {{334.14f, 762.18f}, {340.15f, 634.73f}, {330.31f, 700.92f}};
inline constexpr Vec2 kSurgeryNewBone{335.78f, 698.73f};
inline constexpr Vec2 kSurgeryPlate{338.05f, 702.01f};
inline constexpr Vec2 kSurgerySlots[4] = {{336.41f, 779.14f}, {341.33f, 735.93f}, {341.33f, 675.21f},
                                          {341.33f, 624.89f}};
// The probe offsets of the tools (index = tool number) and of the screwdriver.
inline constexpr Vec2 kSurgeryProbe[10] = {{0, 0}, {0, 0}, {0, 0},      {-80, 50}, {80, -90},
                                           {0, 0}, {0, 0}, {0, 0},      {0, 0},    {-100, 140}};
inline constexpr Vec2 kSurgeryDriverProbe{-140, 80};

// Where a fragment is let go over the tray (its centre), and where the thorns are dropped.
inline Vec2 surgeryFragmentDrop(float gx, float gy) { return {223 - gx, 170 - gy}; }
inline Vec2 surgeryThornDrop(float gx, float gy) { return {242.87f - gx, 130.94f - gy}; }

inline float surgeryPlayGap(float margin) { return std::min(margin, 80.0f); }

inline ActivityPlan surgeryPlaythrough(float gx = 0, float gy = 0) {
    gx = surgeryPlayGap(gx), gy = surgeryPlayGap(gy);
    ActivityPlan p;
    const Vec2 tray{250 - gx, 120 - gy};   // where tools 2..5 stand
    const Vec2 middle{320, 120};           // where tools 1, 6, 9 and 8 stand
    auto carry = [&](Vec2 from, Vec2 to, Vec2 probe, float seconds = 0.4f) {
        p.down(from);
        p.slide(ActivityPlan::fingerFor(to, probe), seconds);
        p.wait(0.1f);
        p.up();
    };

    p.mark("start");
    p.wait(1.0f);
    p.shot("surgery_start");

    p.mark("tool 1: the meter on its spot, then its power button");
    carry(middle, kSurgeryMeterRing, kSurgeryProbe[1]);
    p.wait(0.5f);
    p.tap(kSurgeryPowerButton);
    p.wait(0.6f);
    p.shot("surgery_meter");
    p.wait(2.2f);

    p.mark("tool 2: the stethoscope on the chest");
    carry(tray, kSurgeryHeartRing, kSurgeryProbe[2]);
    p.wait(2.4f);

    p.mark("tool 3: the tweezers pull the four thorns into the tray");
    p.down(tray);
    // Nearest the tray first, so that no trip passes over a thorn still to pull.
    for (int k : {2, 3, 1, 0}) {
        p.slide(ActivityPlan::fingerFor(kSurgeryWounds[k] + kSurgeryThornOff, kSurgeryProbe[3]), 0.35f);
        p.slide(ActivityPlan::fingerFor(surgeryThornDrop(gx, gy), kSurgeryProbe[3]), 0.35f);
    }
    p.up();
    p.wait(1.0f);

    p.mark("tool 4: ointment on each wound");
    p.down(tray);
    for (Vec2 w : kSurgeryWounds) p.slide(ActivityPlan::fingerFor(w, kSurgeryProbe[4]), 0.3f);
    p.up();
    p.wait(1.0f);

    p.mark("tool 5: a bandage on each wound, the clock, then the bandages off");
    p.down(tray);
    for (Vec2 w : kSurgeryWounds) p.slide(w, 0.3f);
    p.up();
    p.mark("clock: time passes");
    p.wait(2.0f);
    p.shot("surgery_clock");
    p.wait(3.0f);
    p.mark("bandages off");
    for (Vec2 w : kSurgeryWounds) {
        p.tap(w);
        p.wait(0.1f);
    }
    p.wait(1.5f);

    p.mark("tool 6: the swelling rubbed away");
    p.down(middle);
    p.slide(kSurgerySwellRing, 0.4f);
    p.rub(kSurgerySwellRing, 8, 1.2f);
    p.up();
    p.wait(1.5f);

    p.mark("tool 9: the injection on its spot, then a tap");
    carry(middle, kSurgeryInjectionRing, kSurgeryProbe[9]);
    p.wait(0.3f);
    p.tap(kSurgeryInjectionPark);
    p.wait(2.0f);

    p.mark("tool 7: the X-ray");
    p.tap(kSurgeryXrayScreen);
    p.wait(0.8f);
    p.shot("surgery_xray");
    for (Vec2 f : kSurgeryFragments) {
        p.down(f);
        p.slide(surgeryFragmentDrop(gx, gy), 0.4f);
        p.up();
        p.wait(0.2f);
    }
    p.wait(0.5f);

    p.mark("repair: the new bone, the plate, four screws");
    const Vec2 part{230 - gx, 155 - gy};
    carry(part, kSurgeryNewBone, {0, 0});
    p.wait(0.5f);
    carry(part, kSurgeryPlate, {0, 0});
    p.wait(0.5f);
    // From the lowest slot up: a screw on its way up never passes a free slot first.
    for (int k = 0; k < 4; ++k) {
        carry(k == 1 ? Vec2{230 - gx, 145 - gy} : part, kSurgerySlots[3 - k], {0, 0});
        p.wait(0.5f);
    }
    p.shot("surgery_screws");
    p.mark("repair: the screwdriver drives each screw");
    for (int k = 3; k >= 0; --k) {
        carry(part, kSurgerySlots[k], kSurgeryDriverProbe);
        p.wait(1.0f);
    }
    p.shot("surgery_repaired");
    p.wait(3.0f);

    p.mark("tool 8: the bandage roll");
    carry(middle, kSurgeryRollRing, kSurgeryProbe[8]);
    p.wait(1.2f);
    p.shot("surgery_roll");
    p.wait(2.0f);
    p.mark("done");
    p.shot("surgery_end");
    return p;
}

}  // namespace act
