// The surgery: built headless and played by touches and time; its tools' own rules, the X-ray
// and the mends of the power button, the bandages, the tweezers' drop, the X-ray drags and the
// popup at the end.
#include <tuple>

#include "ActivityTest.h"
#include "SightCheck.h"
#include "care/SurgeryView.h"
#include "menus/Complete_Screen.h"
#include "plans/SurgeryPlan.h"

using namespace eng;

namespace {

class SurgeryTest : public ActivityTest<SurgeryView> {
protected:
    act::ActivityPlan playthrough() const override { return act::surgeryPlaythrough(mrXMaxGap, mrYMaxGap); }
    Vec2 probe() const override { return t->probeOffset(t->tools.st.CurTool); }

    void hold(int n) { down(t->thumbs[n]->getPosition()); }
    // Plays on from the mark reached last up to the next mark starting with `until` ("" = to the
    // end): play() starts from the beginning each time.
    void playOn(const std::string& until) {
        const act::ActivityPlan plan = playthrough();
        act::Player p(driver);
        bool on = reached.empty();
        for (const act::Step& s : plan.steps) {
            if (s.op == act::Step::Mark) {
                if (!on && s.text == reached) on = true;
                else if (on && !until.empty() && s.text.rfind(until, 0) == 0) {
                    reached = s.text;
                    if (p.touched) finger = p.finger;
                    return;
                }
            }
            if (on) p(s);
        }
        if (p.touched) finger = p.finger;
        ASSERT_TRUE(until.empty()) << "no mark " << until;
    }
    std::string reached;
    void tap(Vec2 p) {
        down(p);
        up();
    }
    // Where the hand's fingertip is.
    Vec2 tip() const { return t->HandHint->getPosition() + Vec2(-0.38f * 100, 0.44f * 120); }
    Rect sceneBox(const Node* n) const {
        const Rect b = n->getBoundingBox();
        const Vec2 a = t->convertToNodeSpace(n->getParent()->convertToWorldSpace({b.getMinX(), b.getMinY()}));
        const Vec2 c = t->convertToNodeSpace(n->getParent()->convertToWorldSpace({b.getMaxX(), b.getMaxY()}));
        return Rect(a.x, a.y, c.x - a.x, c.y - a.y);
    }
    void expectTipOn(const Node* n, const char* what) {
        EXPECT_TRUE(t->HandHint->isVisible()) << what;
        EXPECT_TRUE(sceneBox(n).containsPoint(tip())) << what << ": tip at " << tip().x << "," << tip().y;
    }
};

}  // namespace

class SurgeryFrameTest : public AtFrameAndPuppy<SurgeryTest> {};

// Played through at each frame: every finger of the plan stays inside the window, every hint's
// fingertip is on what it asks for, every target counts, and the popup follows the last tool.
TEST_P(SurgeryFrameTest, EveryTargetIsReachedInsideTheWindowAndTheHintsPointAtTheirWork) {
    const float gx = mrXMaxGap, gy = mrYMaxGap;
    EXPECT_FLOAT_EQ(act::surgeryPlayGap(gx), playGapX());
    EXPECT_FLOAT_EQ(act::surgeryPlayGap(gy), playGapY());
    for (const act::Step& s : playthrough().steps) {
        if (s.op != act::Step::Down && s.op != act::Step::Move) continue;
        ASSERT_TRUE(s.p.x >= -gx && s.p.x <= 640 + gx && s.p.y >= -gy && s.p.y <= 1136 + gy)
            << "finger outside the window at " << s.p.x << "," << s.p.y;
    }
    for (int h = 1; h <= SurgeryView::kRepairParts; ++h)   // all wait out of sight
        EXPECT_TRUE(isOutOfSight(t->repairThumbs[h])) << "repair part " << h;
    run(0.3);   // tool 1 in; the others wait out of sight
    for (int n = 2; n <= SurgeryView::kTools; ++n) EXPECT_TRUE(isOutOfSight(t->thumbs[n])) << "tool " << n;

    playOn("tool 3");
    EXPECT_EQ(t->meterDisplay->getString(), "98");
    playOn("tool 4");
    for (auto* th : t->thorns) EXPECT_FALSE(th->isVisible());
    playOn("bandages off");
    expectTipOn(t->bandages[0], "the first bandage still on");
    playOn("tool 9");
    EXPECT_EQ(t->swelling->getOpacity(), 0);
    playOn("tool 7");
    expectTipOn(t->xrayScreen, "the X-ray screen");
    playOn("repair");
    EXPECT_EQ(t->Xray_Mode, 2);
    for (int k = 2; k <= 4; ++k) EXPECT_LT(t->bones[k]->getPositionX(), 0) << "fragment " << k;
    EXPECT_EQ(countEffect("Hemar_Tap.mp3"), 3);
    playOn("repair: the screwdriver");
    for (auto* s : t->slots) EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(t->bones[5]->isVisible() && t->plate->isVisible());
    playOn("tool 8");
    EXPECT_EQ(t->Xray_Mode, 0);
    EXPECT_EQ(t->Tool_No, 8);
    playOn("");
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(countEffect("Complete.mp3"), 10);   // nine tools and the bandages off
    for (auto* s : t->strips) EXPECT_FLOAT_EQ(s->getScaleX(), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, SurgeryFrameTest, fourFramesAndPuppies());

class SurgerySightTest : public AtFrameAndPuppy<SurgeryTest> {};

// At every phase and window shape nothing half shows by the window's edge: what waits is wholly
// out of sight.
TEST_P(SurgerySightTest, NothingHalfShowsAtTheEdge) {
    // The background and the dimmer cover the window; the tray is held up by an arm from its edge.
    const std::set<const Node*> allowed = {t->background, t->Dimmer, t->tray, t->completeScreen, t->HandHint};
    auto check = [&](const std::string& phase) {
        for (const std::string& s : sight::halfShownAtRest(t, allowed, [&] { run(1.0 / 60); })) ADD_FAILURE() << phase << ": " << s;
    };
    sight::atEveryPhase(driver, playthrough(), check);
    EXPECT_TRUE(t->completeScreen->isShown());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SurgerySightTest, sight::windowShapes());

// A second tap on the power button while the count runs neither restarts nor stalls it.
TEST_F(SurgeryTest, ThePowerButtonTakesOneTapAndTheCountEndsAt98) {
    play("tool 1");
    tap(act::kSurgeryPowerButton);   // before the meter is placed: nothing
    EXPECT_FALSE(played("BP_Check.mp3"));
    run(0.5);
    hold(1);
    probeAt(act::kSurgeryMeterRing);
    up();
    ASSERT_EQ(t->uses[1]->getTag(), kit::kArmed);
    expectTipOn(t->powerButton, "the power button");
    tap(act::kSurgeryPowerButton);
    EXPECT_FALSE(t->powerButton->isVisible());
    run(0.5);
    tap(act::kSurgeryPowerButton);   // the double tap
    run(0.3);
    tap(act::kSurgeryPowerButton);
    run(2.0);
    EXPECT_EQ(countEffect("BP_Check.mp3"), 4);
    EXPECT_EQ(t->meterDisplay->getString(), "98");
    EXPECT_EQ(t->powerButton->getTag(), 99);
    EXPECT_EQ(countEffect("Complete.mp3"), 1);
    EXPECT_EQ(t->Tool_No, 2);
}

// The stethoscope stays right of x = 220 and needs the finger's point on the ring.
TEST_F(SurgeryTest, TheStethoscopeStaysRightOf220AndDropsOnlyOnTheRing) {
    play("tool 2");
    hold(2);
    moveTo({400, 500});
    moveTo({100, 600});
    EXPECT_FLOAT_EQ(t->uses[2]->getPositionX(), 400);
    EXPECT_FLOAT_EQ(t->uses[2]->getPositionY(), 600);
    moveTo(act::kSurgeryHeartRing + Vec2(35, 0));
    EXPECT_EQ(t->tools.st.CurTool, 2);
    moveTo(act::kSurgeryHeartRing + Vec2(20, 0));
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    run(1.0);
    EXPECT_TRUE(played("Heartbeat_Check.mp3"));
}

// Thorns: one let go before the tray goes back to the puppy and can be pulled again; one in the
// tray stays there when the tweezers are let go; the drop box is centred on the ring.
TEST_F(SurgeryTest, ThornsLetGoReturnAndTheTrayBoxIsCentredOnTheRing) {
    play("tool 3");
    const Vec2 thorn1 = act::kSurgeryWounds[0] + act::kSurgeryThornOff;
    const Vec2 drop = act::surgeryThornDrop(0, 0);
    hold(3);
    probeAt(thorn1);
    EXPECT_FALSE(t->thorns[0]->isVisible());
    EXPECT_EQ(t->Thorn_Held, 1);
    up();
    EXPECT_TRUE(t->thorns[0]->isVisible()) << "a thorn let go goes back";
    EXPECT_FALSE(t->heldThorn->isVisible());
    EXPECT_TRUE(t->thumbs[3]->isVisible());
    hold(3);
    probeAt(thorn1);
    ASSERT_EQ(t->Thorn_Held, 1);
    probeAt(drop + Vec2(50, 50));   // the old corner-based box would take it here
    EXPECT_EQ(t->tools.st.DoneCount, 0);
    probeAt(drop - Vec2(35, 35));   // and not here
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    EXPECT_EQ(t->Thorn_Held, 0);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 25);
    up();
    EXPECT_FALSE(t->thorns[0]->isVisible());
    EXPECT_EQ(countChildrenShowing(t->tray, "Dog_Spike.png"), 1);
}

// Bandages: the thumbnail stays while they go on; the last cannot come off at once, nor while
// the clock runs; after it they come off one by one.
TEST_F(SurgeryTest, BandagesComeOffOnlyAfterTheClock) {
    play("tool 5");
    hold(5);
    for (int k = 0; k < 3; ++k) {
        probeAt(act::kSurgeryWounds[k]);
        EXPECT_TRUE(t->thumbs[5]->isVisible());
    }
    up();
    EXPECT_EQ(t->tools.st.DoneCount, 3);
    hold(5);
    probeAt(act::kSurgeryWounds[3]);
    ASSERT_TRUE(t->Bandage_On);
    up();
    tap(act::kSurgeryWounds[3]);   // within 0.2 s of putting it on
    EXPECT_TRUE(t->bandages[3]->isVisible());
    run(2.0);
    tap(act::kSurgeryWounds[2]);   // the clock runs
    EXPECT_TRUE(t->bandages[2]->isVisible());
    run(3.0);
    ASSERT_EQ(t->Dimmer->getOpacity(), 0);
    for (int k = 0; k < 4; ++k) {
        tap(act::kSurgeryWounds[k]);
        EXPECT_FALSE(t->bandages[k]->isVisible()) << k;
    }
    EXPECT_FALSE(t->Bandage_On);
    EXPECT_EQ(t->Tool_No, 6);
}

// The swelling fades in 47 moves over the ring; moves beside it do nothing; the bar is whole.
TEST_F(SurgeryTest, TheSwellingFadesOnlyOverTheRing) {
    play("tool 6");
    hold(6);
    rubAt(act::kSurgerySwellRing + Vec2(0, 80), 10);
    EXPECT_EQ(t->swelling->getOpacity(), 255);
    rubAt(act::kSurgerySwellRing, 3);
    EXPECT_EQ(t->swelling->getOpacity(), 240);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 2);   // 3 * 100 / 115
    rubAt(act::kSurgerySwellRing, 43);
    EXPECT_EQ(t->Tool_No, 6);
    rubAt(act::kSurgerySwellRing, 1);
    EXPECT_EQ(t->swelling->getOpacity(), 0);
    EXPECT_EQ(t->Tool_No, 9);
    up();
}

// The X-ray screen takes no tap before the injection, nor after it has opened; fragments and
// parts move only while held; screws fill free slots in order; a driven slot is not driven again.
TEST_F(SurgeryTest, TheXrayOpensOnceAndOnlyHeldPiecesMove) {
    playOn("tool 6");
    tap(act::kSurgeryXrayScreen);
    EXPECT_EQ(t->Xray_Mode, 0);
    playOn("tool 7");
    tap(act::kSurgeryXrayScreen);
    ASSERT_EQ(t->Xray_Mode, 1);
    run(0.6);
    EXPECT_EQ(t->Dimmer->getOpacity(), 150);
    // A move over the tray with nothing held adds nothing.
    down({600, 1000});
    moveTo(act::surgeryFragmentDrop(0, 0));
    up();
    EXPECT_EQ(t->tray->getChildrenCount(), 0u);
    // A fragment counts only when the finger's point enters the rectangle.
    down(act::kSurgeryFragments[0]);
    moveTo(act::surgeryFragmentDrop(0, 0) + Vec2(0, 60));
    EXPECT_EQ(t->tools.st.DoneCount, 0);
    up();
    expectNear(t->bones[2]->getPosition(), act::kSurgeryFragments[0], 1e-3f, "back in place");
    playOn("repair");
    ASSERT_EQ(t->Xray_Mode, 2);
    EXPECT_EQ(t->xrayScreen->getOpacity(), kit::kNotYetUsable);
    tap(act::kSurgeryXrayScreen);
    EXPECT_EQ(t->Xray_Mode, 2);
    down({600, 1000});
    moveTo(act::kSurgeryNewBone);
    up();
    EXPECT_FALSE(t->bones[5]->isVisible());

    playOn("repair: the screwdriver");
    for (auto* s : t->slots) EXPECT_TRUE(s->isVisible());
    run(0.5);
    down(t->repairThumbs[7]->getPosition());
    moveTo(act::kSurgerySlots[2]);   // the finger on the slot: the tip is elsewhere
    up();
    EXPECT_EQ(t->tools.st.DoneCount, 0) << "the driver works at its own offset";
    down(t->repairThumbs[7]->getPosition());
    moveTo(act::kSurgerySlots[2] - act::kSurgeryDriverProbe);
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    EXPECT_EQ(t->Xray_Item, 0);
    up();
    run(1.0);
    EXPECT_TRUE(t->driven[2]->isVisible());
    EXPECT_FALSE(t->slots[2]->isVisible());
    down(t->repairThumbs[7]->getPosition());
    moveTo(act::kSurgerySlots[2] - act::kSurgeryDriverProbe);
    EXPECT_EQ(t->tools.st.DoneCount, 1) << "a driven slot is driven again";
    up();
}

// A screw goes into the free hole nearest where it is let go: carried up past the lowest hole to
// the top one, it fills the top one.
TEST_F(SurgeryTest, AScrewGoesIntoTheFreeHoleNearestWhereItIsLetGo) {
    play("repair");
    for (int h = 1; h <= 2; ++h) {
        down(t->repairThumbs[h]->getPosition());
        moveTo(t->repairTarget(h));
        up();
        run(0.5);
    }
    auto screw = [&](int h, Vec2 to) {
        const Vec2 from = t->repairThumbs[h]->getPosition();
        down(from);
        for (int i = 1; i <= 20; ++i) moveTo(from + (to - from) * (i / 20.0f));
        EXPECT_EQ(t->Xray_Item, h) << "placed on the way";
        up();
        run(0.5);
    };
    screw(3, act::kSurgerySlots[0]);
    EXPECT_TRUE(t->slots[0]->isVisible());
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(t->slots[k]->isVisible()) << k;
    // Within reach of holes 1 and 2, nearer 1, but 1 is taken: hole 2.
    screw(4, act::kSurgerySlots[0] + (act::kSurgerySlots[1] - act::kSurgerySlots[0]) * 0.4f);
    EXPECT_TRUE(t->slots[1]->isVisible());
    // Let go beside the plate: back to its thumbnail.
    screw(5, act::kSurgerySlots[2] + Vec2(60, 0));
    EXPECT_FALSE(t->slots[2]->isVisible());
    EXPECT_TRUE(t->repairThumbs[5]->isVisible());
    EXPECT_EQ(t->Xray_Item, 0);
}

// The level ends: the popup comes once, 0.3 s after the roll's praise.
TEST_F(SurgeryTest, ThePopupFollowsTheRoll) {
    play("tool 8");
    hold(8);
    probeAt(act::kSurgeryRollRing);
    up();
    run(2.0);
    EXPECT_FALSE(t->completeScreen->isShown());
    run(0.6);
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
}

// Random fingers at every stage: nothing crashes and after each release no tool is held.
TEST_F(SurgeryTest, RandomFingersAtEveryStageLeaveNothingHeld) {
    for (const char* stage : {"tool 1", "tool 3", "tool 5", "bandages off", "tool 6", "tool 7", "repair", "tool 8",
                              "done"}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        randomSeed(7);
        for (int touch = 0; touch < 15; ++touch) {
            const Vec2 from = touch % 2 ? t->thumbs[t->Tool_No >= 1 && t->Tool_No <= 9 ? t->Tool_No : 1]->getPosition()
                                        : Vec2(random01() * 640, random01() * 1136);
            down(from);
            for (int k = 0; k < 10; ++k) moveTo({random01() * 640, random01() * 1136});
            up();
            EXPECT_EQ(t->tools.st.CurTool, 0);
            EXPECT_EQ(t->Xray_Item, 0);
        }
    }
}

// A child who waits is shown the next move: the ointment from its thumbnail to the first wound
// (less its working offset); in the repair, the new bone to its place.
TEST_F(SurgeryTest, TheIdleHintShowsTheNextMove) {
    playOn("tool 4");
    run(0.5);
    for (int i = 0; i < 60 * 8 && !t->idleHint.showing(); ++i) run(act::kFrame);
    ASSERT_TRUE(t->idleHint.showing());
    run(kit::hand::kStartRest + 0.85f);
    expectNear(tip(), act::kSurgeryWounds[0] - act::kSurgeryProbe[4], 1.0f, "at the first wound");

    playOn("repair");
    ASSERT_EQ(t->Xray_Mode, 2);
    for (int i = 0; i < 60 * 8 && !t->idleHint.showing(); ++i) run(act::kFrame);
    ASSERT_TRUE(t->idleHint.showing());
    run(kit::hand::kStartRest + 0.85f);
    expectNear(tip(), act::kSurgeryNewBone, 1.0f, "the new bone to its place");
}
