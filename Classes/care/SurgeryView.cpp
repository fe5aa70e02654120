/*
 * Runs a dog-surgery screen as a chain of drag and tap steps, with Tool_No naming the step now
 * allowed and moving through 1, 2, 3, 4, 5, 6, 9, 7, 8. buildSet must run before buildTools,
 * because the tool table's rows hold the sprites made there plus callbacks for picking, working
 * and finishing. A row's rub callback tests HitProbe against a target and calls tools.finish, and
 * timed actions then bring in the next tool. While Xray_Mode is 1 or 2, touches bypass the table:
 * first three fragments go to the tray, then seven parts rebuild the bone. RingHint, DoneCount and
 * RubCount are shared, so a step has to leave them ready for the next.
 */
#include "care/SurgeryView.h"

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "menus/Complete_Screen.h"

using namespace eng;
using kit::kArmed;

PC_REGISTER_SCREEN(SurgeryView);

namespace {

// The wounds, each moved onto the puppy where it reached past its outline (by (45, 0), (-9, 6),
// (6, -3) and (-21, 0)): a wound, its ointment and its plaster lie on the fur.
const Vec2 kWounds[4] = {{141.27f, 747.96f}, {383.2f, 584.94f}, {186.51f, 463.8f}, {477.32f, 404.44f}};
// Added to a wound's position to place its thorn: the first thorn stands at (118.27, 760.96). The
// tweezers measure their distance from this point, not from the wound.
const Vec2 kThornOff(-23, 13);
const Vec2 kMeterRing(323.83f, 332.24f);
const Vec2 kHeartRing(316.17f, 432.89f);
const Vec2 kSwellRing(368.38f, 805.19f);
// The bandage wraps the leg 5 higher, on it rather than on the floor below it.
const Vec2 kRollRing(389.47f, 322.47f);
const Vec2 kInjectionRing(347.35f, 388.03f);
const Vec2 kInjectionPark(458.94f, 251.83f);
// Parking places lie outside the canvas, so a parked sprite can stay visible and still be neither
// seen nor touched.
const Vec2 kUsePark(-600, -500);
const Vec2 kReleasePark(-500, -500);
const Vec2 kGone(-500, -600);
// The fixed edge of each strip, alternately its right and its left one, matching the anchors set
// in buildSet. The first equals kRollRing, where the roll starts.
const Vec2 kStrips[4] = {{389.47f, 322.47f}, {284.44f, 345.99f}, {393.85f, 372.24f}, {291.55f, 388.11f}};
// Entry 0 belongs to bones[1], since the bones are counted from 1.
const Vec2 kBones[5] = {{329.76f, 644.58f}, {334.14f, 762.18f}, {340.15f, 634.73f}, {330.31f, 700.92f},
                        {335.78f, 698.73f}};
const Vec2 kPlate(338.05f, 702.01f);
// Shared by the loose screws (slots) and the driven ones, so a driven screw appears exactly where
// the loose one stood.
const Vec2 kSlots[4] = {{336.41f, 779.14f}, {341.33f, 735.93f}, {341.33f, 675.21f}, {341.33f, 624.89f}};
constexpr float kReach = 30;      // a drop counts this close to its mark
constexpr float kThornReach = 20;
// The readings shown run from 95 to 98; 99 only ends the count and is never displayed.
constexpr int kPressureStart = 95, kPressureEnd = 99;

}  // namespace

bool SurgeryView::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    buildSet();
    buildTools();
    // The first tool comes in by itself; the rest follow through SetTool.
    thumbs[1]->runAction(Sequence::create(kit::moveToX(thumbs[1], winW() / 2, 0.2f),
                                          CallFunc::create([this] { SetHand(1); })));
    idleHint.attach(this, HandHint, [this] { return nextMove(); }, [this] { return tools.progressMark(); });
    registerScreenListeners(this);
    scaleToFit(this);
    // Runs after the set is built and scaled, so what it records about the eyes belongs to the
    // finished layout.
    figure.recordEyeRest();
    return true;
}

// ---- the set -------------------------------------------------------------------------------------

void SurgeryView::buildSet() {
    // Nodes added later at the same z order draw on top, so the order of creation below is also
    // the stacking: wounds, thorns, ointment, bandages, then the tools. Moving a block changes
    // what covers what.
    const float W = winW(), H = winH();
    // What the child plays with stands by the canvas, however wide or tall the window.
    const float gy = playGapY();

    background = addSprite(this, "Surgery_BG.jpg", {W / 2, H / 2});
    coverBackground(background);   // the whole window, never stretched out of shape
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return;

    figure = buildDogFigure(this, "SurgeryView");
    swelling = addSprite(figure.layer, "Head_Swelling.png", {442.67f, 998.53f});
    swelling->setScale(1.5f);
    HitProbe = kit::makeHitProbe(this, {-700, -600}, -1);
    HitProbe->setVisible(false);   // only its box counts; never seen in a wide window's margin
    tray = addSprite(this, "PlateinHand.png", {-210, 50 - gy});
    tray->setScale(0.7f);
    tray->setPositionX(kit::offLeft(tray, -210));
    for (int k = 0; k < 4; ++k) wounds[k] = addSprite(this, "Dog_Scar.png", kWounds[k]);
    for (int k = 0; k < 4; ++k) {
        thorns[k] = addSprite(this, "Dog_Spike.png", kWounds[k] + kThornOff);
        addSprite(thorns[k], "Dog_SpikeShadow.png", {25, 0}, -1);
    }
    for (int k = 0; k < 4; ++k) {
        // Scale 0 hides the ointment until its tool reaches the wound; the tag, set to kArmed
        // then, is what the ointment step, its hint and its rings check.
        blobs[k] = addSprite(this, "Srgy_Tool4_1.png", kWounds[k]);
        blobs[k]->setScale(0);
        blobs[k]->setTag(0);
    }
    for (int k = 0; k < 4; ++k) bandages[k] = addSprite(this, "Srgy_Tool5.png", kWounds[k], 0, false);
    // The single large target ring. It starts on the meter's place and is moved from step to step,
    // and several steps read their target from its position rather than from a constant.
    RingHint = kit::makeRing(this, kMeterRing, 5);
    for (int n = 1; n <= kTools; ++n)
        thumbs[n] = addSprite(this, fmt("Srgy_Thumb%d.png", n), {-300, 120});
    for (int n = 1; n <= kTools; ++n) uses[n] = addSprite(this, fmt("Srgy_Tool%d.png", n), kUsePark, 3);
    for (int n : {6, 8}) {
        Sprite* shadow = Sprite::create(fmt("Srgy_Thumb%d_shadow.png", n));
        shadow->setPosition(thumbs[n]->getContentSize().width / 2, shadow->getContentSize().height / 2 - 15);
        thumbs[n]->addChild(shadow, -1);
    }
    // The reference is needed: a plain pointer variable would leave the array itself unset.
    for (auto*& r : rings) r = kit::makeRing(this, kUsePark, 5);
    // The arm and the held thorn are children of the tweezers at order -1, so both move with the
    // tool and are drawn behind its front half. The thorn is added after the arm and therefore
    // lies over it, between the two halves.
    tweezerArm = addSprite(uses[3], "Srgy_Tool3_1.png", {201.28f, 7.77f}, -1);
    tweezerArm->setAnchorPoint({1, 0});
    tweezerArm->setRotation(-12);
    heldThorn = addSprite(uses[3], "Dog_Spike.png", {17.48f, 118.26f}, -1, false);
    heldThorn->setRotation(180);
    // A child of the machine's thumbnail, so its box and position are in the thumbnail's space and
    // touches must be converted before testing. Its opacity also serves as state: 255 means it can
    // be tapped.
    xrayScreen = addSprite(thumbs[7], "Srgy_Tool7.png", {thumbs[7]->getContentSize().width / 2 - 30, 230});
    xrayScreen->setOpacity(0);
    // Each strip grows away from its anchored edge when its x scale goes from 0 to 1: right to
    // left for the first and third, left to right for the others, as the roll passes.
    const Vec2 stripAnchor[4] = {{1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0.5f}};
    for (int k = 0; k < 4; ++k) {
        strips[k] = addSprite(this, fmt("Bandageroll%d.png", k + 1), kStrips[k]);
        strips[k]->setAnchorPoint(stripAnchor[k]);
        strips[k]->setScale(0, 1);
    }
    auto display = [](Node* parent) {
        Label* l = Label::createWithTTF("00", "Con_txt.ttf", 40);
        l->setPosition(80, 80);
        l->setRotation(-6);
        parent->addChild(l);
        return l;
    };
    thumbDisplay = display(thumbs[1]);
    meterDisplay = display(uses[1]);
    powerButton = addSprite(uses[1], "power_button_off.png", {106.9f, 45.83f});
    // The button's tag is the pressure counter's store: pressPower sets it to the first reading
    // and setBg raises it.
    powerButton->setTag(0);
    uses[1]->setAnchorPoint({0.5f, 0.8f});
    uses[2]->setAnchorPoint({0.1f, 0.6f});
    // Held where the finger takes them, so that the nozzle and the needle's tip lie on the probe.
    uses[4]->setAnchorPoint({0.267f, 0.52f});
    uses[9]->setAnchorPoint({0.54f, 0.4f});

    Dimmer = kit::makeDimmer(this, 0);
    // Kept visible at opacity 0, so that later steps only need to fade it. Opacity 0 is also the
    // sign that the bandages may be taken off.
    Dimmer->setOpacity(0);
    Dimmer->setVisible(true);
    // The clock and, through buildXraySet, the X-ray pictures are created after the dimmer, so at
    // an equal z order they stand above the darkening while the puppy and its wounds stay below
    // it.
    clock = addSprite(this, "sug_Clock.png", {W / 2, H / 2}, 0, false);
    const Size cs = clock->getContentSize();
    const Vec2 mid(cs.width / 2, cs.height / 2);
    clockHour = addSprite(clock, "sug_Clock1.png", mid);
    clockHour->setAnchorPoint({0, 0.5f});
    clockMinute = addSprite(clock, "sug_Clock2.png", mid - Vec2(0, 5));
    clockMinute->setAnchorPoint({0.5f, 0});
    addSprite(clock, "sug_Clock3.png", mid);
    buildXraySet();
    ToolProgress = kit::makeToolProgress(this, 2);
    HandHint = addSprite(this, "Inidication_hand.png", {-150, -300}, 6, false);
    // Parked once whole (the X-ray screen and the shadows count in their size).
    for (int n = 1; n <= kTools; ++n) {
        thumbs[n]->setPositionX(kit::offLeft(thumbs[n], -300));
        kit::park(uses[n], kUsePark);
    }
}

void SurgeryView::buildXraySet() {
    const float W = winW(), H = winH(), gy = playGapY();
    xrayFrame = addSprite(this, "XrayFrame.png", {W / 2 + 30, H / 2}, 0, false);
    // bones[1] to bones[4] show the broken leg, 2 to 4 being the loose fragments. bones[5] is the
    // new bone and stays hidden until the repair places it.
    for (int k = 1; k <= 5; ++k) bones[k] = addSprite(this, fmt("Bone_%d.png", k), kBones[k - 1], 0, false);
    plate = addSprite(this, "Bone5_Use2.png", kPlate, 0, false);
    for (int k = 0; k < 4; ++k) slots[k] = addSprite(this, "Bone5_Use3.png", kSlots[k], 0, false);
    for (int k = 0; k < 4; ++k) driven[k] = addSprite(this, "Bone5_Use5.png", kSlots[k], 0, false);
    for (int h = 1; h <= kRepairParts; ++h) {
        // Maps the seven parts to four pictures: 1 the bone, 2 the plate, 3 to 6 the same screw, 7
        // the screwdriver. Part 5, for example, uses Bone5_Thumb3.png.
        const int d = h == 1 ? 1 : h == 2 ? 2 : h <= 6 ? 3 : 4;
        // Every waiting part stands out of sight by the window's margin, the fourth a little lower.
        const float y = (h == 4 ? 145 : 155) - gy;
        repairThumbs[h] = addSprite(this, fmt("Bone5_Thumb%d.png", d), {-230, y}, 3);
        repairThumbs[h]->setPositionX(kit::offLeft(repairThumbs[h], -230));
    }
    // Index 0 is only a filler, so that the index equals the part number used in repairThumbs and
    // Xray_Item.
    const char* drags[kRepairParts + 1] = {"", "Bone_5.png", "Bone5_Use2.png", "Bone5_Use3.png", "Bone5_Thumb3.png",
                                           "Bone5_Thumb3.png", "Bone5_Thumb3.png", "Bone5_Use4.png"};
    for (int h = 1; h <= kRepairParts; ++h)
    for (int h = 1; h <= kRepairParts; ++h) {
        repairDrags[h] = addSprite(this, drags[h], {-230, h <= 3 ? -155.f : 155.f}, 3);
        kit::park(repairDrags[h], repairDrags[h]->getPosition());
    }
}

// ---- the tool table --------------------------------------------------------------------------------

void SurgeryView::buildTools() {
    tools.scene = this;
    tools.holder = tray;
    tools.probe = HitProbe;
    tools.bar = ToolProgress;
    tools.setTool = [this](int n) { SetTool(n); };
    // One row more than there are tools, because rows are addressed from 1. The size must be
    // settled before the references below are taken, since a later resize could leave them
    // dangling.
    tools.rows.resize(kTools + 1);
    for (int n = 1; n <= kTools; ++n) {
        kit::ToolRow& r = tools.row(n);
        r.thumb = thumbs[n];
        r.use = uses[n];
        r.withBar = false;
        r.releasePark = kReleasePark;
        // Only the current step's tool can be picked up, and none during the X-ray. The other
        // thumbnails need no hiding of their own.
        r.pickable = [this, n] { return n == Tool_No && Xray_Mode == 0; };
        r.onRelease = [this] {
            // Thorn_Held is the thorn's index plus 1, so that 0 can mean an empty pair of
            // tweezers.
            if (Thorn_Held >= 1 && Thorn_Held <= 4) {   // a thorn let go returns to its place
                thorns[Thorn_Held - 1]->setVisible(true);
                heldThorn->setVisible(false);
                Thorn_Held = 0;
            }
            for (auto* ring : rings) kit::hideRing(ring);
            kit::hideRing(RingHint);
        };
    }
    // Builds an onPick callback for tools with one fixed target. The position is captured by
    // value, because the reference parameter is gone by the time the callback runs.
    auto pickRing = [this](const Vec2& at) {
        return [this, at] {
            kit::hand::stop(HandHint);
            RingHint->setPosition(at);
            kit::showRing(RingHint);
        };
    };

    kit::ToolRow& t1 = tools.row(1);   // the meter: on its spot, then its power button
    t1.onPick = [this] {
        kit::hand::stop(HandHint);
        kit::showRing(RingHint);
    };
    t1.rub = [this] { placeMeter(); };
    t1.hintAt = [] { return kMeterRing; };
    t1.finish = [this] {
        // The position is saved now because the meter has slid off the bottom by the time the
        // praise appears: it leaves from 0.5 to 0.7 s and the praise comes at 1 s.
        const Vec2 at = uses[1]->getPosition();
        background->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this, at] {
                                                   Complete(at);
                                                   SetTool(0);
                                               })));
        uses[1]->runAction(Sequence::create(DelayTime::create(0.5f), kit::moveToY(uses[1], kit::offBelow(uses[1], -300), 0.2f)));
        // Raised at once, so that the SetTool call a second later already reads 2; its argument is
        // ignored.
        ++Tool_No;
    };

    kit::ToolRow& t2 = tools.row(2);   // the stethoscope listens to the heart
    // Shows the ring wherever it stands, which is right for the stethoscope only because
    // placeMeter has already moved it to kHeartRing.
    t2.onPick = t1.onPick;
    t2.rub = [this] { placeStethoscope(); };
    t2.hintAt = [] { return kHeartRing; };
    t2.finish = [this] {
        kit::hideRing(RingHint);
        uses[2]->setPosition(RingHint->getPosition());
        playEffect("Putitem.mp3");
        // The stethoscope is gone at 0.95 s and the tray leaves from 1.6 to 1.8 s; only then does
        // SetTool bring the tray back together with the tweezers.
        uses[2]->runAction(Sequence::create(DelayTime::create(0.8f), kit::moveToY(uses[2], kit::offBelow(uses[2], -400), 0.15f),
                                            CallFunc::create([this] { Complete(kHeartRing); })));
        uses[2]->runAction(Sequence::create(SoundAction::create("Heartbeat_Check.mp3", 0.3),
                                            SoundAction::create("Heartbeat_Check.mp3", 0.3)));
        ++Tool_No;
        tray->runAction(Sequence::create(DelayTime::create(1.6f), kit::moveToX(tray, kit::offLeft(tray, -200), 0.2f),
                                         CallFunc::create([this] { SetTool(0); })));
    };

    kit::ToolRow& t3 = tools.row(3);   // the tweezers pull four thorns into the tray
    // The working tip's offset from the finger. Hints subtract it: for the first thorn at (118.27,
    // 760.96) the finger has to be at (198.27, 710.96).
    t3.probe = {-80, 50};
    t3.onPick = [this] {
        kit::hand::stop(HandHint);
        for (int k = 0; k < 4; ++k) {
            // The tweezers may be picked up several times, so rings go only to the thorns still on
            // the puppy.
            if (!thorns[k]->isVisible()) continue;
            rings[k]->setPosition(thorns[k]->getPosition());
            kit::showRing(rings[k]);
        }
    };
    t3.rub = [this] { tweezers(); };
    t3.hintAt = [this] {
        for (auto* th : thorns)
            if (th->isVisible()) return th->getPosition();
        return RingHint->getPosition();
    };
    t3.finish = [this] {
        kit::park(uses[3], kReleasePark);
        Complete({winW() / 2, winH() / 2});
        ++Tool_No;
        thumbs[3]->setVisible(true);
        thumbs[3]->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(thumbs[3], kit::offLeft(thumbs[3], -300), 0.2f)));
        ToolProgress.slideOut(0.2f, 0.1f);   // wholly out of sight at any window shape
        // The pulled thorns are children of the tray and ride out with it; they are removed only
        // when it is out of sight, just before SetTool brings the tray back empty.
        tray->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(tray, kit::offLeft(tray, -220), 0.2f),
                                         CallFunc::create([this] {
                                             ClearTry();
                                             SetTool(0);
                                         })));
    };

    kit::ToolRow& t4 = tools.row(4);   // the ointment on each wound
    t4.probe = {80, -90};
    t4.onPick = [this] {
        kit::hand::stop(HandHint);
        for (int k = 0; k < 4; ++k) {
            if (blobs[k]->getTag() == kArmed) continue;
            rings[k]->setPosition(wounds[k]->getPosition());
            kit::showRing(rings[k]);
        }
    };
    t4.rub = [this] { ointment(); };
    t4.hintAt = [this] {
        for (int k = 0; k < 4; ++k)
            if (blobs[k]->getTag() != kArmed) return wounds[k]->getPosition();
        return wounds[0]->getPosition();
    };
    t4.finish = [this] {
        ToolProgress.slideOut(0.2f, 0.1f);
        kit::park(uses[4], kReleasePark);
        Complete({winW() / 2, winH() / 2});
        // Must change before the tray's slide ends, since SetTool at that point looks up Tool_No
        // to choose the next thumbnail.
        ++Tool_No;
        thumbs[4]->setVisible(true);
        thumbs[4]->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(thumbs[4], kit::offLeft(thumbs[4], -300), 0.2f)));
        tray->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(tray, kit::offLeft(tray, -220), 0.2f),
                                         CallFunc::create([this] { SetTool(0); })));
    };

    kit::ToolRow& t5 = tools.row(5);   // a bandage on each wound; the thumbnail stays for the next
    t5.onPick = [this] {
        kit::hand::stop(HandHint);
        for (int k = 0; k < 4; ++k) {
            if (bandages[k]->isVisible()) continue;
            rings[k]->setPosition(blobs[k]->getPosition());
            kit::showRing(rings[k]);
        }
        thumbs[5]->setVisible(true);
    };
    t5.rub = [this] { bandage(); };
    t5.hintAt = [this] {
        for (int k = 0; k < 4; ++k)
            if (!bandages[k]->isVisible()) return wounds[k]->getPosition();
        return wounds[0]->getPosition();
    };
    t5.finish = [this] {
        const float W = winW(), H = winH();
        tray->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(tray, kit::offLeft(tray, -220), 0.2f)));
        // Dark from 0.3 s to 4.3 s, then back to opacity 0 at about 4.5 s, which is when
        // touchEnded starts to accept the removal of bandages.
        Dimmer->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.1f, 140), DelayTime::create(4),
                                           CallFunc::create([this, W, H] { Complete({W / 2, H / 2}); }),
                                           FadeTo::create(0.2f, 0)));
        ToolProgress.slideOut(0.2f, 0.2f);
        // Time passes on the clock while the bandages do their work.
        clock->runAction(Sequence::create(DelayTime::create(0.25f), Show::create(), DelayTime::create(4),
                                          Hide::create(), CallFunc::create([this] { SetHand(14); })));
        clockMinute->runAction(Sequence::create(DelayTime::create(0.3f), RotateBy::create(4, 360)));
        clockHour->runAction(Sequence::create(DelayTime::create(0.3f), RotateBy::create(2, 360), RotateBy::create(2, 360)));
        clock->runAction(Sequence::create(DelayTime::create(0.25f), SoundAction::create("Time_Clock.mp3", 2.0),
                                          SoundAction::create("Time_Clock.mp3", 2.0)));
        // Under the cover of the bandages the wound is hidden at once and the ointment fades, so
        // healed fur shows when a bandage comes off.
        for (int k = 0; k < 4; ++k) {
            blobs[k]->runAction(Sequence::create(DelayTime::create(0.4f), FadeTo::create(0.5f, 0)));
            wounds[k]->setVisible(false);
            bandages[k]->runAction(Sequence::create(DelayTime::create(1.3f), CallFuncN::create([](Node* b) {
                                                        // This opacity is a mark as well as a look:
                                                        // removeBandage and the idle hint accept only
                                                        // bandages that carry it.
                                                        b->setOpacity(kit::kNotYetUsable);
                                                    })));
        }
        kit::park(thumbs[5], kGone);
        // Set at once, while the dimmer is still at 0 for another 0.2 s. In that gap the opacity
        // mark, which comes at 1.3 s, is what keeps a fresh bandage on. Tool_No stays 5 until the
        // last bandage is removed.
        Bandage_On = true;
    };

    kit::ToolRow& t6 = tools.row(6);   // the swelling tool rubs the bump on the head away
    t6.onPick = [this, at = pickRing(kSwellRing)] {
        at();
        thumbs[6]->setVisible(true);
    };
    t6.rub = [this] { rubSwelling(); };
    t6.hintAt = [] { return kSwellRing; };
    t6.finish = [this] {
        const float W = winW();
        kit::hideRing(RingHint);
        // Clears the remaining trace; rubSwelling stops at 20, and its test for 0 then refuses
        // further rubbing.
        swelling->setOpacity(0);
        kit::park(thumbs[6], kGone);
        kit::park(uses[6], kGone);
        Complete(swelling->getPosition());
        ToolProgress.frame->runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] {
                                                           ToolProgress.setPercentage(0);
                                                           tools.st.RubCount = 0;
                                                       }),
                                                       kit::moveToX(ToolProgress.frame, ToolProgress.outX(), 0.2f)));
        // The injection comes before the X-ray, so the count jumps from 6 to 9; placeInjection
        // later sets 7, and XrayDone sets 8.
        Tool_No = 9;
        thumbs[9]->runAction(Sequence::create(DelayTime::create(1.05f), MoveTo::create(0.2f, {W / 2, 120})));
    };

    kit::ToolRow& t9 = tools.row(9);   // the injection: on its spot, then a tap gives it
    t9.probe = {-100, 140};
    t9.onPick = pickRing(kInjectionRing);
    t9.rub = [this] { placeInjection(); };
    t9.hintAt = [] { return kInjectionRing; };
    t9.finish = [this] {
        const float W = winW();
        kit::hand::stop(HandHint);
        HandHint->setScale(1);
        playEffect("btn_tap.mp3");
        // Replaces the kArmed tag, which touchBegan and nextMove read as a syringe waiting for its
        // push.
        uses[9]->setTag(1);
        playEffect("injection_Push.mp3");
        auto* anim = Animation::create({"Srgy_Tool9.png", "Srgy_Tool9_2.png", "Srgy_Tool9_3.png"}, 0.2f);
        uses[9]->runAction(Sequence::create(Animate::create(anim),
                                            CallFunc::create([this] { Complete(RingHint->getPosition()); }),
                                            kit::moveToY(uses[9], kit::offBelow(uses[9], -250), 0.2f), Hide::create()));
        // The machine arrives at 1.3 s and its screen starts to light at 1.4 s. The screen reaches
        // 255, and so accepts a tap, only at 1.6 s.
        thumbs[7]->runAction(Sequence::create(DelayTime::create(1.1f), MoveTo::create(0.2f, {W / 2, 300})));
        xrayScreen->runAction(Sequence::create(DelayTime::create(1.4f), FadeTo::create(0.2f, 255),
                                               CallFunc::create([this] { SetHand(12); })));
    };

    kit::ToolRow& t7 = tools.row(7);   // the X-ray machine: a tap on its screen starts it
    // The machine is never dragged: the pick is undone by keeping the thumbnail, parking the use
    // picture and clearing CurTool. The tap itself is handled in touchEnded.
    t7.onPick = [this] {
        thumbs[7]->setVisible(true);
        kit::park(uses[7], {-900, -900});
        tools.st.CurTool = 0;
    };

    kit::ToolRow& t8 = tools.row(8);   // the bandage roll wraps the leg
    t8.onPick = pickRing(kRollRing);
    t8.rub = [this] { placeRoll(); };
    t8.hintAt = [] { return kRollRing; };
    t8.finish = [this] {
        kit::hideRing(RingHint);
        Sprite* u = uses[8];
        u->setPosition(RingHint->getPosition());
        for (int k = 0; k < 4; ++k)
            strips[k]->runAction(Sequence::create(DelayTime::create(0.45f * k), ScaleTo::create(0.35f, 1, 1)));
        // Each pass takes 0.35 s across and 0.1 s up, 0.45 s in all, the same spacing as the
        // strips' start delays, so a strip unrolls just as the roll crosses it. Sideways moves of
        // -120 and 120 cancel out, and four rises of 15 take the roll from y 322.47 to 382.47.
        // Change one timing and the other must follow.
        std::vector<FiniteTimeAction*> wrap;
        for (int i = 0; i < 4; ++i) {
            wrap.push_back(MoveBy::create(0.35f, {i % 2 ? 120.f : -120.f, 0}));
            wrap.push_back(MoveBy::create(0.1f, {0, 15}));
        }
        wrap.push_back(MoveTo::create(0.2f, outOfSight(u, {-400, -500})));
        wrap.push_back(CallFunc::create([this] {
            Complete(strips[1]->getPosition() + Vec2(50, 0));
            // The last step: the popup follows the praise.
            if (completeAsked) return;
            // Latched before the hand-off, so the popup is asked for once even if this step were
            // to finish again.
            completeAsked = true;
            completeScreen->handOff(background, 0.3f);
        }));
        u->runAction(Sequence::create(wrap));
    };
}

// ---- sequence and hints ------------------------------------------------------------------------------

void SurgeryView::SetTool(int) {
    const float gx = playGapX(), gy = playGapY();
    // The step comes from Tool_No, not from the argument, so callers must update Tool_No first. A
    // number outside the table is ignored.
    if (Tool_No < 1 || Tool_No > kTools) return;
    Sprite* th = thumbs[Tool_No];
    const int n = Tool_No;
    // SetHand runs only after the thumbnail has arrived, because its drag demonstration reads the
    // thumbnail's position as the starting point.
    th->runAction(Sequence::create(MoveTo::create(0.25f, {250 - gx, 120 - gy}), CallFunc::create([this, n] { SetHand(n); })));
    tray->runAction(kit::moveToX(tray, 200 - gx, 0.25f));
}

void SurgeryView::tapHint(const Vec2& at) {
    HandHint->setPosition(kit::hand::tipAt(HandHint, at));
    HandHint->setVisible(true);
    // Repeats until kit::hand::stop is called and squeezes the height to 0.8, so the hand may be
    // stopped half pressed. SetHand therefore resets the scale to 1 before each new hint.
    HandHint->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 1, 0.8f), ScaleTo::create(0.2f, 1, 1))));
}

void SurgeryView::dragHint(const Vec2& from, const Vec2& to) {
    kit::hand::dragDemo(HandHint, kit::hand::tipAt(HandHint, from), kit::hand::tipAt(HandHint, to), 0.1f, 0.5f, 0.1f,
                        0.5f);
}

void SurgeryView::SetHand(int n) {
    kit::hand::stop(HandHint);
    HandHint->setScale(1);
    eng::log("No...%d", n);
    // Each hint puts the fingertip where the finger must go, so the move it shows always works.
    switch (n) {
        case 1:
        // The ring must already stand on this tool's target. Subtracting the probe's offset gives
        // the finger's position that brings the probe onto the ring.
        case 2: dragHint(thumbs[n]->getPosition(), RingHint->getPosition() - tools.probeOffset(n)); break;
        case 3:
        case 4:
        case 5:
            // Thorns, ointment and bandages each fill the bar in four steps of 25, so the bar and
            // RubCount must start from zero for each of them.
            ToolProgress.setPercentage(0);
            tools.st.RubCount = 0;
            ToolProgress.slideIn(0.15f, 0.15f);
            break;
        case 10: tapHint(inScene(powerButton)); break;
        case 11: tapHint(plungerAt()); break;
        case 12: tapHint(inScene(xrayScreen)); break;
        case 13:
            for (int k = 2; k <= 4; ++k)   // the first fragment still in the picture
                if (bones[k]->isVisible() && visibleCanvas().containsPoint(bones[k]->getPosition())) {
                    dragHint(bones[k]->getPosition(), RingHint->getPosition());
                    break;
                }
            break;
        case 14:
            for (auto* b : bandages)
                if (b->isVisible()) {
                    tapHint(b->getPosition());
                    break;
                }
            break;
        default: break;
    }
}

void SurgeryView::Complete(const Vec2& p) { kit::ToolComplete(this, p); }

// Empties the tray of the thorns or bone fragments dropped into it, so callers run it while the
// tray is out of sight.
void SurgeryView::ClearTry() { tray->removeAllChildren(); }

Vec2 SurgeryView::inScene(const Node* n) const {
    // Goes through world space, because the node may sit in a parent with its own position, scale
    // or rotation. The result can be compared with touches and used for the hand.
    return convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
}

Rect SurgeryView::ringBox() const {
    // A square of 40 centred on the ring, for steps that test the probe's box for contact instead
    // of measuring a distance.
    const Vec2 r = RingHint->getPosition();
    return Rect(r.x - 20, r.y - 20, 40, 40);
}

// The rectangle over the tray where a fragment is let go, moved with the tray by the margins.
Rect SurgeryView::fragmentDrop() const { return Rect(148 - playGapX(), 140 - playGapY(), 150, 60); }

Vec2 SurgeryView::repairTarget(int h) const {
    // Gives the position the finger should reach with part h: the new bone, the plate, the first
    // hole still empty for a screw, or a point beside the next undriven screw for the screwdriver.
    if (h == 1) return bones[5]->getPosition();
    if (h == 2) return plate->getPosition();
    if (h >= 3 && h <= 6) {
        for (auto* s : slots)
            if (!s->isVisible()) return s->getPosition();
        return slots[0]->getPosition();
    }
    for (int k = 0; k < 4; ++k)   // the screwdriver, over the first screw still to drive
        if (slots[k]->isVisible() && !driven[k]->isVisible()) return slots[k]->getPosition() - Vec2(-140, 80);
    return slots[0]->getPosition();
}

// The idle hint: the one move the child is asked for now.
bool SurgeryView::nextMove() {
    using namespace kit::hand;
    // Returns false when there is nothing to suggest, as while something is held. The states below
    // are tested before the general tool hint, because in several of them Tool_No alone does not
    // tell what to do.
    if (tools.holding() || Xray_Item != 0) return false;
    if (Xray_Mode == 1) {
        for (int k = 2; k <= 4; ++k)
            if (bones[k]->isVisible() && bones[k]->getPositionX() > 0) {
                const Rect d = fragmentDrop();
                showOnce(HandHint, bones[k]->getPosition(), {d.getMidX(), d.getMidY()}, false);
                return true;
            }
        return false;
    }
    if (Xray_Mode == 2) {
        for (int h = 1; h <= kRepairParts; ++h) {
            Sprite* th = repairThumbs[h];
            // Parts that wait their turn are visible but stand beyond the canvas edge, so
            // visibility is not enough: the part must be inside the canvas and at rest.
            if (!th->isVisible() || th->getNumberOfRunningActions() > 0 || !visibleCanvas().containsPoint(th->getPosition())) continue;
            showOnce(HandHint, th->getPosition(), repairTarget(h), false);
            return true;
        }
        return false;
    }
    if (Tool_No == 1 && uses[1]->getTag() == kArmed) {
        // After the press the button is hidden and the count is running, so there is nothing to
        // point at until the next tool comes.
        if (!powerButton->isVisible()) return false;
        tapOnce(HandHint, inScene(powerButton));
        return true;
    }
    if (uses[9]->getTag() == kArmed) {
        tapOnce(HandHint, plungerAt());
        return true;
    }
    if (xrayScreen->getOpacity() == 255 && thumbs[7]->getNumberOfRunningActions() == 0) {
        tapOnce(HandHint, inScene(xrayScreen));
        return true;
    }
    if (Bandage_On) {
        // Tool_No is still 5 here, so without this branch the hint would offer the bandage tool
        // again. Until the dimmer is back at 0 no tap would count, so none is shown.
        if (Dimmer->getOpacity() != 0) return false;
        for (auto* b : bandages)
            if (b->isVisible() && b->getOpacity() == kit::kNotYetUsable) {
                tapOnce(HandHint, b->getPosition());
                return true;
            }
        return false;
    }
    // Tool 7 is worked by a tap on its screen, which is hinted above, so it gets no drag hint.
    if (!tools.isTool(Tool_No) || Tool_No == 7) return false;
    const kit::ToolRow& r = tools.row(Tool_No);
    Sprite* th = thumbs[Tool_No];
    if (r.done || !th->isVisible() || th->getNumberOfRunningActions() > 0 || !visibleCanvas().containsPoint(th->getPosition()) ||
        !r.hintAt)
        return false;
    const Vec2 probe = tools.probeOffset(Tool_No);
    if (Tool_No == 3) {   // a thorn is let go if the finger lifts: up to it and on to the tray in one
        showPath(HandHint, {th->getPosition(), r.hintAt() - probe, thornDrop() - probe}, false);
        return true;
    }
    showOnce(HandHint, th->getPosition(), r.hintAt() - probe, Tool_No == 6);
    return true;
}

// Where a pulled thorn is dropped over the tray. Both the ring shown in tweezers and the end of
// the idle hint's path use it, and the margins keep it with the tray in wide or tall windows.
Vec2 SurgeryView::thornDrop() const { return {242.87f - playGapX(), 130.94f - playGapY()}; }

Vec2 SurgeryView::plungerAt() const {
    // The thumb rest of the syringe, at the picture's lower right, where a finger pushes.
    const Size cs = uses[9]->getContentSize();
    // Measured from the anchor, as that is what the node's position refers to. With the anchor at
    // (0.54, 0.4) the point lies 0.32 of the width to the right and 0.26 of the height below it.
    return inScene(uses[9]) + Vec2((0.86f - uses[9]->getAnchorPoint().x) * cs.width,
                                   (0.14f - uses[9]->getAnchorPoint().y) * cs.height);
}

void SurgeryView::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// ---- touches -----------------------------------------------------------------------------------------

void SurgeryView::touchBegan(const Vec2& p) {
    if (Xray_Mode == 1 || Xray_Mode == 2) {
        xrayBegan(p);
        return;
    }
    // A touch on the syringe never reaches tools.pick; it does something only when the syringe is
    // placed and waiting for its push.
    if (uses[9]->getBoundingBox().containsPoint(p)) {
        if (uses[9]->getTag() == kArmed) giveInjection();
        return;
    }
    tools.pick(p);
}

void SurgeryView::touchMoved(const Vec2& p) {
    if (Xray_Mode == 1 || Xray_Mode == 2) {
        xrayMoved(p);
        return;
    }
    Eyerotation(figure.toFigure(p, this));
    if (!tools.holding()) return;
    // The stethoscope keeps clear of the tray: it follows the finger's x only right of 220.
    if (tools.st.CurTool == 2 && p.x <= 220) {
        tools.drag({uses[2]->getPositionX(), p.y});
        return;
    }
    tools.drag(p);
}

void SurgeryView::touchEnded(const Vec2& p) {
    if (Xray_Mode == 1 || Xray_Mode == 2) {
        xrayEnded();
        return;
    }
    Stopeyerotion();
    if (tools.holding()) tools.release();
    // The power button, once, and only on the placed meter.
    if (Tool_No == 1 && uses[1]->getTag() == kArmed && powerButton->isVisible() &&
        powerButton->getBoundingBox().containsPoint(uses[1]->convertToNodeSpace(convertToWorldSpace(p))))
        pressPower();
    // Both conditions matter: Bandage_On limits this to the waiting phase, and the dimmer's
    // opacity holds it back while the clock is shown.
    if (Bandage_On && Dimmer->getOpacity() == 0) removeBandage(p);
    // The point is converted into the thumbnail's space because the screen is its child. Opacity
    // exactly 255 is the ready mark, which startXray takes away on opening.
    if (xrayScreen->getOpacity() == 255 && thumbs[7]->isVisible() &&
        xrayScreen->getBoundingBox().containsPoint(thumbs[7]->convertToNodeSpace(convertToWorldSpace(p))))
        startXray();
}

// ---- the tools' own steps --------------------------------------------------------------------------------

void SurgeryView::placeMeter() {
    // The probe must come within 30 of the ring; otherwise nothing changes and the drag goes on.
    if (HitProbe->getPosition().distance(RingHint->getPosition()) > kReach) return;
    uses[1]->setTag(kArmed);
    uses[1]->setPosition(RingHint->getPosition());
    kit::hideRing(RingHint);
    // The hand points to the power button, not to the ring, so the ring can be moved on right
    // after it to serve the stethoscope.
    SetHand(10);
    RingHint->setPosition(kHeartRing);
    ++tools.st.DoneCount;   // placed: a step of its own, before the button
    tools.st.CurTool = 0;
}

void SurgeryView::pressPower() {
    kit::hand::stop(HandHint);
    // Hiding the button makes the press single: touchEnded requires it to be visible, so a second
    // tap cannot restart the count.
    powerButton->setVisible(false);
    powerButton->setTag(kPressureStart);
    playEffect("Putitem.mp3");
    // Four calls of setBg are needed, the first plus three repeats: they show 95, 96, 97 and 98,
    // and the fourth raises the tag to 99, which finishes the tool.
    schedule([this](float) { setBg(); }, 0.24f, 3, 0.24f, "bp");
}

void SurgeryView::setBg() {
    playEffect("BP_Check.mp3");
    const int v = powerButton->getTag();
    meterDisplay->setString(fmt("%d", v));
    powerButton->setTag(v + 1);
    eng::log("Bp_Btn->%d", v + 1);
    if (v + 1 == kPressureEnd) tools.finish(1);
}

void SurgeryView::placeStethoscope() {
    if (HitProbe->getPosition().distance(RingHint->getPosition()) > kReach) return;
    tools.finish(2);
}

void SurgeryView::tweezers() {
    int& DoneCount = tools.st.DoneCount;
    // Works in two phases within one drag: with nothing held it looks for a thorn within 20 of the
    // probe, and with one held it waits for the ring over the tray. A finger lifted in between
    // puts the thorn back through onRelease.
    if (Thorn_Held == 0) {
        for (int k = 0; k < 4; ++k) {
            if (!thorns[k]->isVisible() || HitProbe->getPosition().distance(thorns[k]->getPosition()) > kThornReach)
                continue;
            playEffect("Teeth_plucker.mp3");
            kit::hideRing(rings[k]);
            thorns[k]->setVisible(false);
            Thorn_Held = k + 1;
            heldThorn->setVisible(true);
            RingHint->setPosition(thornDrop());
            kit::showRing(RingHint);
            return;
        }
        return;
    }
    if (!heldThorn->isVisible() || !tools.probeMeets(ringBox())) return;
    playEffect("Putitem.mp3");
    ++tools.st.RubCount;
    ToolProgress.setPercentage((float)(tools.st.RubCount * 25));
    kit::hideRing(RingHint);
    // Added as a child of the tray at a random x from 270 to 380, so the thorns spread out, travel
    // with the tray and are removed by ClearTry.
    Sprite* s = addSprite(tray, "Dog_Spike.png", {270 + random01() * 110, 340});
    s->runAction(JumpBy::create(0.1f, {0, 0}, 15, 1));
    heldThorn->setVisible(false);
    ++DoneCount;
    Thorn_Held = 0;
    if (DoneCount > 3) tools.finish(3);
}

void SurgeryView::ointment() {
    for (int k = 0; k < 4; ++k) {
        // The tag check keeps a treated wound from counting again while the finger is still moving
        // over it.
        if (HitProbe->getPosition().distance(wounds[k]->getPosition()) > kReach || blobs[k]->getTag() == kArmed)
            continue;
        playEffect("sc3_kremica.mp3");
        kit::hideRing(rings[k]);
        ++tools.st.RubCount;
        ToolProgress.setPercentage((float)(tools.st.RubCount * 25));
        uses[4]->setScale(0.9f);
        uses[4]->runAction(ScaleTo::create(0.1f, 1));
        blobs[k]->setTag(kArmed);
        blobs[k]->runAction(ScaleTo::create(0.1f, 1));
        if (++tools.st.DoneCount == 4) {
            tools.finish(4);
            return;
        }
    }
}

void SurgeryView::bandage() {
    for (int k = 0; k < 4; ++k) {
        if (bandages[k]->isVisible() || HitProbe->getPosition().distance(wounds[k]->getPosition()) > kReach) continue;
        ++tools.st.RubCount;
        ToolProgress.setPercentage((float)(tools.st.RubCount * 25));
        kit::hideRing(rings[k]);
        playEffect(fmt("remove_bandaid%d.mp3", (int)(random32() % 3) + 1));
        playEffect("Bendeg.mp3");
        bandages[k]->setVisible(true);
        bandages[k]->setScale(0.8f);
        bandages[k]->runAction(ScaleTo::create(0.1f, 1));
        // One call lays one bandage and sends the tool to its park, so four wounds take four
        // bandages and the fourth finishes the step.
        kit::park(uses[5], kReleasePark);
        if (++tools.st.DoneCount > 3) tools.finish(5);
        return;
    }
}

void SurgeryView::removeBandage(const Vec2& p) {
    const float W = winW();
    for (auto* b : bandages) {
        // Only once the clock has run: a bandage just put on stays on.
        if (!b->isVisible() || b->getOpacity() != kit::kNotYetUsable || !b->getBoundingBox().containsPoint(p)) continue;
        playEffect("Bendeg.mp3");
        kit::hand::stop(HandHint);
        b->setVisible(false);
        ++tools.st.DoneCount;
    }
    // A touch that hits no bandage ends here too. The count has to start from 0 in this phase for
    // the next step to wait until all four bandages are off.
    if (tools.st.DoneCount < 4) return;
    Bandage_On = false;
    tools.st.DoneCount = 0;
    Complete({W / 2, winH() / 2});
    Tool_No = 6;
    // Stops a slide still pending on the bar, which would otherwise compete with the slide in
    // below.
    ToolProgress.frame->stopAllActions();
    ToolProgress.setPercentage(0);
    tools.st.RubCount = 0;
    ToolProgress.slideIn(0.15f, 0.15f);
    thumbs[6]->runAction(Sequence::create(DelayTime::create(1.05f), MoveTo::create(0.2f, {W / 2, 120})));
}

void SurgeryView::rubSwelling() {
    // The test for 0 comes before the subtraction: once the swelling is gone, taking 5 more would
    // go below the opacity range.
    if (swelling->getOpacity() == 0 || !tools.probeMeets(ringBox())) return;
    swelling->setOpacity(swelling->getOpacity() - 5);
    ++tools.st.RubCount;
    ToolProgress.setPercentage((float)kit::rubPercent(tools.st.RubCount, 115));
    // From full opacity 255, losing 5 per rub, it takes 47 rubs to get to 20, the first value not
    // above 24.
    if (swelling->getOpacity() <= 24) tools.finish(6);
}

void SurgeryView::placeInjection() {
    if (HitProbe->getPosition().distance(RingHint->getPosition()) > kReach) return;
    uses[9]->setPosition(kInjectionPark);
    uses[9]->setTag(kArmed);
    kit::hideRing(RingHint);
    // Set before the push, so the syringe no longer counts as a tool to pick up. The X-ray machine
    // is still off screen at this point and comes in only from tool 9's finish.
    Tool_No = 7;
    SetHand(11);
    ++tools.st.DoneCount;   // placed: a step of its own, before the push
    tools.st.CurTool = 0;
}

void SurgeryView::giveInjection() { tools.finish(9); }

void SurgeryView::placeRoll() {
    if (HitProbe->getPosition().distance(RingHint->getPosition()) > kReach) return;
    tools.finish(8);
}

// ---- the X-ray ---------------------------------------------------------------------------------------------

void SurgeryView::startXray() {
    const float gx = playGapX();
    kit::hand::stop(HandHint);
    xrayScreen->setOpacity(kit::kNotYetUsable);   // it opens once
    thumbs[7]->runAction(Sequence::create(ScaleTo::create(0.2f, 1.2f), Hide::create()));
    Dimmer->runAction(Sequence::create(DelayTime::create(0.2f), CallFuncN::create([](Node* d) { d->setOpacity(150); })));
    xrayFrame->runAction(Sequence::create(DelayTime::create(0.2f), Show::create()));
    for (int k = 1; k <= 4; ++k) bones[k]->runAction(Sequence::create(DelayTime::create(0.2f), Show::create()));
    // The dimmer covers what is below it, so the tray is lifted above the darkening and the ring
    // above the tray.
    tray->setLocalZOrder(Dimmer->getLocalZOrder() + 1);
    RingHint->setLocalZOrder(Dimmer->getLocalZOrder() + 2);
    // Puts the ring inside fragmentDrop. Without margins the tray's y is 50, so the ring stands at
    // (250, 160), within the rectangle from (148, 140) to (298, 200).
    RingHint->setPosition(250 - gx, tray->getPositionY() + 110);
    tray->runAction(Sequence::create(kit::moveToX(tray, 200 - gx, 0.1f), DelayTime::create(0.3f),
                                     CallFunc::create([this] { SetHand(13); })));
    // Counts the fragments from here, so a remainder from the earlier steps must not carry over.
    tools.st.DoneCount = 0;
    Xray_Mode = 1;
    eng::log("SmallXry...");
}

void SurgeryView::xrayBegan(const Vec2& p) {
    if (Xray_Mode == 1) {
        for (int k = 2; k <= 4; ++k) {
            Sprite* b = bones[k];
            if (!b->isVisible() || !b->getBoundingBox().containsPoint(p)) continue;
            playEffect("btn_tap.mp3");
            kit::showRing(RingHint);
            Xray_Item = k;
            kit::hand::stop(HandHint);
            // Kept so that xrayEnded can put the fragment back if it is let go before reaching the
            // tray.
            startPos = b->getPosition();
            b->setLocalZOrder(6);
            return;
        }
        return;
    }
    for (int h = 1; h <= kRepairParts; ++h) {
        Sprite* th = repairThumbs[h];
        if (!th->isVisible() || !th->getBoundingBox().containsPoint(p)) continue;
        playEffect("btn_tap.mp3");
        kit::hand::stop(HandHint);
        Xray_Item = h;
        // The small picture in the tray gives way to the drag picture under the finger; xrayEnded
        // shows it again if the part is not placed.
        th->setVisible(false);
        repairDrags[h]->setPosition(p);
        return;
    }
}

void SurgeryView::xrayMoved(const Vec2& p) {
    // Nothing is held: nothing moves (and no fragment is counted twice).
    if (Xray_Item == 0) return;
    const float gx = playGapX();
    int& DoneCount = tools.st.DoneCount;
    if (Xray_Mode == 1) {
        if (Xray_Item < 2 || Xray_Item > 4) return;
        Sprite* b = bones[Xray_Item];
        b->setPosition(p);
        // The fragment counts as soon as the finger enters the rectangle, without waiting for the
        // lift.
        if (!fragmentDrop().containsPoint(p)) return;
        playEffect("Hemar_Tap.mp3");
        kit::hideRing(RingHint);
        // A new picture is put into the tray and the original is parked, so the copy can leave
        // with the tray while bones[] keeps its sprite.
        Sprite* s = addSprite(tray, fmt("Bone_%d.png", Xray_Item), {270 + random01() * 110, 340});
        s->runAction(JumpBy::create(0.1f, {0, 0}, 15, 1));
        kit::park(b, {-600, -500});
        ++DoneCount;
        Xray_Item = 0;
        if (DoneCount < 3) return;
        // From here the count is for driven screws. repairPlaced does not touch it, so it is still
        // 0 when the screwdriver arrives.
        DoneCount = 0;
        Xray_Mode = 2;
        trayDip();
        Sprite* first = repairThumbs[1];
        first->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(first, 230 - gx, 0.2f)));
        return;
    }
    const int h = Xray_Item;
    Sprite* d = repairDrags[h];
    d->setPosition(p);
    if (h <= 2) {
        // The new bone and the plate snap in during the move: the hidden sprite at the target is
        // shown and the dragged one is parked.
        Sprite* target = h == 1 ? bones[5] : plate;
        if (d->getPosition().distance(target->getPosition()) > kReach) return;
        target->setVisible(true);
        repairPlaced(h);
        return;
    }
    // A screw goes in where it is let go (touch end): on its way up it would pass free holes.
    if (h <= 6) return;
    // The screwdriver works at its tip, down and left of the finger, on the screw nearest it.
    HitProbe->setPosition(p + Vec2(-140, 80));
    // A screw being driven stays visible, with its driven picture still hidden, for 0.6 s. Its
    // running action is what tells it apart from a free one during that time.
    const int k = nearestSlot(HitProbe->getPosition(), [this](int k) {
        return slots[k]->isVisible() && !driven[k]->isVisible() && slots[k]->getNumberOfRunningActions() == 0;
    });
    if (k >= 0) {
        Sprite* s = slots[k];
        Sprite* th = repairThumbs[7];
        // Snaps the picture beside the screw by nearly the probe's offset. A finger at (476.41,
        // 699.14) puts the probe on the first screw at (336.41, 779.14).
        d->setPosition(s->getPositionX() + 140, s->getPositionY() - 75);
        // The screwdriver turns for 0.6 s and flies back in 0.2 s, so it arrives just when its
        // tray picture is shown again at 0.8 s and can be picked up for the next screw.
        d->runAction(Sequence::create(DelayTime::create(0.6f), MoveTo::create(0.2f, th->getPosition()),
                                      Place::create({-500, -500})));
        driven[k]->runAction(Sequence::create(DelayTime::create(0.6f), Show::create()));
        s->runAction(Sequence::create(DelayTime::create(0.6f), Hide::create()));
        ++DoneCount;
        Xray_Item = 0;
        if (DoneCount < 4) {
            th->runAction(Sequence::create(DelayTime::create(0.8f), Show::create()));
            return;
        }
        const float W = winW(), H = winH();
        th->runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([this, W, H] { Complete({W / 2, H / 2}); }),
                                       kit::moveToX(th, kit::offLeft(th, -250), 0.2f)));
        tray->runAction(Sequence::create(DelayTime::create(0.8f), kit::moveToX(tray, kit::offLeft(tray, -250), 0.2f)));
        // Leaves time for the tray and the screwdriver, which are out of sight at 1 s, before the
        // X-ray is taken down.
        scheduleOnce([this](float) { XrayDone(); }, 1.5f, "xray_done");
    }
}

int SurgeryView::nearestSlot(const Vec2& p, const std::function<bool(int)>& free) const {
    // Returns the index of the nearest slot accepted by the filter within kReach, or -1. Nearest
    // matters because the first two slots are only about 43.5 apart: a point midway is within 30
    // of both, so taking the first match could pick the wrong one.
    int best = -1;
    float bestD = kReach;
    for (int k = 0; k < 4; ++k) {
        const float d = slots[k]->getPosition().distance(p);
        if (free(k) && d <= bestD) best = k, bestD = d;
    }
    return best;
}

void SurgeryView::repairPlaced(int h) {
    const float gx = playGapX();
    kit::park(repairDrags[h], kGone);
    kit::park(repairThumbs[h], kGone);
    trayDip();
    // The parts arrive strictly one after another, since placing one is what brings in the next;
    // after the fourth screw, part 6, the screwdriver follows.
    if (h < kRepairParts) {
        Sprite* next = repairThumbs[h + 1];
        next->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(next, 230 - gx, 0.2f)));
    }
    Xray_Item = 0;
}

void SurgeryView::trayDip() {
    // Out in 0.1 s, emptied out of sight, back in 0.2 s. The next part starts after 0.1 s and also
    // takes 0.2 s, so it comes in together with the tray.
    tray->runAction(Sequence::create(kit::moveToX(tray, kit::offLeft(tray, -200), 0.1f), CallFunc::create([this] { ClearTry(); }),
                                     kit::moveToX(tray, 200 - playGapX(), 0.2f)));
}

void SurgeryView::xrayEnded() {
    // A piece that was placed during the move has already cleared Xray_Item, so the lift that
    // follows does nothing.
    if (Xray_Item == 0) return;
    int k = -1;
    if (Xray_Mode == 1) {
        kit::hideRing(RingHint);
        if (Xray_Item >= 2 && Xray_Item <= 4) {
            // Undoes the pick of a fragment that never reached the tray: back to its remembered
            // place and down from the raised order 6.
            bones[Xray_Item]->setPosition(startPos);
            bones[Xray_Item]->setLocalZOrder(1);
        }
    } else if (Xray_Item >= 3 && Xray_Item <= 6 &&
               (k = nearestSlot(repairDrags[Xray_Item]->getPosition(), [this](int k) { return !slots[k]->isVisible(); })) >= 0) {
        // Showing the screw also marks the hole as taken, since the search above accepts only
        // holes whose screw is hidden. Each screw thus fills one hole, and four fill them all.
        slots[k]->setVisible(true);   // the free hole nearest where the screw is let go
        repairPlaced(Xray_Item);
    } else if (Xray_Item >= 1 && Xray_Item <= kRepairParts) {
        // Reached by the bone, the plate, the screwdriver or a screw let go away from a free hole:
        // the drag picture is parked and the tray picture returns for another try.
        kit::park(repairDrags[Xray_Item], {-900, -400});
        repairThumbs[Xray_Item]->setVisible(true);
    }
    Xray_Item = 0;
}

void SurgeryView::XrayDone() {
    const float W = winW();
    for (int k = 1; k <= 5; ++k) bones[k]->setVisible(false);
    plate->setVisible(false);
    for (auto* s : slots) s->setVisible(false);
    for (auto* s : driven) s->setVisible(false);
    xrayFrame->setVisible(false);
    Dimmer->setVisible(false);
    // Gives the touches back to the tool table, whose rows refuse a pick while this is not 0.
    Xray_Mode = 0;
    tools.row(7).done = true;
    Sprite* th = thumbs[7];
    // Earlier actions are dropped and the scale is reset below, because startXray enlarged the
    // thumbnail to 1.2 and hid it; it now returns only to show the new picture.
    th->stopAllActions();
    th->setPosition(kit::offLeft(th, -350), 300);
    xrayScreen->setOpacity(0);
    xrayScreen->setTexture("Srgy_Tool7_1.png");
    th->setVisible(true);
    th->setScale(1);
    // Fades to 254, not 255, so the screen is never taken for one waiting to be tapped and the
    // X-ray cannot be opened again.
    xrayScreen->runAction(Sequence::create(DelayTime::create(0.3f), FadeTo::create(0.2f, 254), DelayTime::create(0.8f),
                                           FadeTo::create(0.2f, 0)));
    th->runAction(Sequence::create(MoveTo::create(0.2f, {W / 2, 300}), DelayTime::create(1),
                                   MoveTo::create(0.2f, {kit::offLeft(th, -300), 300})));
    Tool_No = 8;
    // The roll waits until the machine has shown its picture and left, about 1.4 s in all, as both
    // use the middle of the window.
    thumbs[8]->runAction(Sequence::create(DelayTime::create(1.8f), MoveTo::create(0.2f, {W / 2, 120})));
}
