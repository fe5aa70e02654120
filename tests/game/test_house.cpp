// The house: built headless and played by touches and time; its own rules, the mends of the
// dustpan, the target ring, the thumbnail hint and the bowl hint, and a child's playthrough on
// four frames with every finger inside the window.
#include <tuple>

#include "ActivityTest.h"
#include "SightCheck.h"
#include "care/HomeMaking.h"
#include "menus/Complete_Screen.h"
#include "plans/HousePlan.h"

using namespace eng;

namespace {

class HouseTest : public ActivityTest<HomeMaking> {
protected:
    act::ActivityPlan playthrough() const override { return act::housePlaythrough(mrXMaxGap, mrYMaxGap); }
    // The play gaps: what stands by the window's edges stands this far past the canvas.
    float gx() const { return act::housePlayGap(mrXMaxGap); }
    float gy() const { return act::housePlayGap(mrYMaxGap); }
    Vec2 probe() const override { return t->Stage == 2 ? t->probeOffset(t->tools.st.CurTool) : Vec2(0, 0); }

    int loopsRunning() const {
        int n = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && c.loop && isPlaying(c.id)) ++n;
        return n;
    }
    bool handShowing() const { return t->HandHint->isVisible() && t->HandHint->getNumberOfRunningActions() > 0; }
    Rect window() const { return Rect(-mrXMaxGap, -mrYMaxGap, 640 + 2 * mrXMaxGap, 1136 + 2 * mrYMaxGap); }
    // Drags a piece from `from` to `to` in a few moves and lets go.
    void drag(Vec2 from, Vec2 to, int moves = 8) {
        down(from);
        for (int i = 1; i <= moves; ++i) moveTo(from + (to - from) * ((float)i / moves));
        up();
    }
};

}  // namespace

// ---- the whole level, on four frames --------------------------------------------------------------

class HouseFrameTest : public AtFrameAndPuppy<HouseTest> {};

// The set stands where the plan says; every finger of the child's play is inside the window; the
// hints point at what they ask for; and the play reaches the popup.
TEST_P(HouseFrameTest, EveryTargetIsReachedInsideTheWindowAndTheHintsPointAtThem) {
    const float gx = this->gx(), gy = this->gy();
    EXPECT_FLOAT_EQ(playGapX(), gx);
    EXPECT_FLOAT_EQ(playGapY(), gy);
    EXPECT_EQ(t->background->getImageName(), "Main_BG.jpg");
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    for (int i = 0; i < 10; ++i) {
        expectNear(t->piles[i]->getPosition(), act::housePile(i, gx, gy), 1e-3f, "pile");
        expectNear(t->leaves[i]->getPosition(), act::houseLeaf(i, gx, gy), 1e-3f, "leaf");
    }
    for (int i = 0; i < 3; ++i) expectNear(t->stains[i]->getPosition(), act::kHouseStains[i], 1e-3f);
    for (int n = 1; n <= 22; ++n) expectNear(t->outlines[n]->getPosition(), act::kHouseOutline[n], 1e-3f);
    for (int n = 1; n <= 25; ++n) EXPECT_FLOAT_EQ(t->thumbs[n]->getPositionY(), act::kHouseThumbY[n]) << n;
    for (int n = 1; n <= 3; ++n) expectNear(t->probeOffset(n), act::kHouseProbe[n], 1e-6f);
    expectNear(t->RingHint->getPosition(), act::houseBinRing(gy), 1e-3f);
    // The tray and the thumbnails share a z: the tray must come first, or it covers them.
    const auto& kids = t->getChildren();
    const auto order = [&](const Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    for (int n = 1; n <= 25; ++n) EXPECT_LT(order(t->tray), order(t->thumbs[n])) << n;

    const act::ActivityPlan plan = playthrough();
    for (const act::Step& s : plan.steps) {
        if (s.op != act::Step::Down && s.op != act::Step::Move) continue;
        ASSERT_TRUE(window().containsPoint(s.p)) << "finger outside the window at " << s.p.x << ", " << s.p.y;
    }

    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("");
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(t->Stage, 3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t->piles[i]->getOpacity(), kit::kNotYetUsable);
    for (auto* s : t->stains) EXPECT_EQ(s->getOpacity(), 0);
    for (int n = 1; n <= 22; ++n) {
        EXPECT_TRUE(t->outlines[n]->isVisible()) << n;
        EXPECT_EQ(t->outlines[n]->getColor(), Color3B::WHITE) << n;
        EXPECT_TRUE(window().containsPoint(t->outlines[n]->getPosition())) << n;
    }

    // The hints, from what is to be moved to where it goes, the fingertip on each: the first pile
    // to the bin's ring, the can and the bags to theirs, the bowl to the puppy.
    auto tip = [&](Vec2 p) { return kit::hand::tipAt(t->HandHint, p); };
    const std::vector<std::tuple<const char*, Vec2, Vec2>> want = {
        {"dust", tip(act::housePile(0, gx, gy)), tip(act::houseBinRing(gy))},
        {"watering can", tip(act::kHouseActionThumb), tip(act::kHouseCanRing)},
        {"food bag", tip(act::kHouseActionThumb), tip(act::kHousePourRing)},
        {"bowl of food", tip(act::kHouseOutline[22]), tip(act::kHouseBowlRing)},
        {"water bottle", tip(act::kHouseActionThumb), tip(act::kHousePourRing)},
        {"bowl of water", tip(act::kHouseOutline[22]), tip(act::kHouseBowlRing)},
    };
    for (auto& [mark, from, to] : want) {
        SCOPED_TRACE(mark);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(mark);
        // One whole stroke: from the first jump back to the start to the next.
        std::vector<Vec2> pts;
        for (int i = 0; i < 180; ++i) {
            run(1.0 / 60);
            if (handShowing()) pts.push_back(t->HandHint->getPosition());
        }
        std::vector<size_t> jumps;
        for (size_t i = 1; i < pts.size(); ++i)
            if (pts[i].distance(pts[i - 1]) > 60) jumps.push_back(i);
        ASSERT_GE(jumps.size(), 2u) << "the hand does not loop";
        expectNear(pts[jumps[0]], from, 1e-2f, "stroke start");
        // Its last frame before the jump back is one step short of the goal.
        expectNear(pts[jumps[1] - 1], to, 12, "stroke end");
        EXPECT_TRUE(window().containsPoint(kit::fingertipOf(t->HandHint)));
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, HouseFrameTest, fourFramesAndPuppies());

class HouseSightTest : public AtFrameAndPuppy<HouseTest> {};

// At every phase and window shape: nothing half shows by the window's edge (what waits is wholly
// out of sight), and no leaf, pile or stain lies under the tool bar while it is in.
TEST_P(HouseSightTest, NothingHalfShowsAtTheEdgeAndNoTargetLiesUnderTheBar) {
    // The background covers the window; the tray is held up by an arm from the window's edge.
    const std::set<const Node*> allowed = {t->background, t->tray, t->completeScreen, t->HandHint};
    auto check = [&](const std::string& phase) {
        for (const std::string& s : sight::halfShownAtRest(t, allowed, [&] { run(1.0 / 60); })) ADD_FAILURE() << phase << ": " << s;
        Sprite* bar = t->ToolProgress.frame;
        if (bar->getNumberOfRunningActions() > 0 || std::fabs(bar->getPositionX() - t->ToolProgress.inX()) > 1) return;
        std::vector<Sprite*> targets(std::begin(t->leaves), std::end(t->leaves));
        targets.insert(targets.end(), std::begin(t->stains), std::end(t->stains));
        for (Sprite* s : targets)
            if (s->isVisible() && s->getOpacity() > 0 && s->getOpacity() != kit::kNotYetUsable) {
                EXPECT_FALSE(s->getBoundingBox().intersectsRect(bar->getBoundingBox())) << phase << ": " << s->getImageName();
            }
    };
    sight::atEveryPhase(driver, playthrough(), check);
    EXPECT_TRUE(t->completeScreen->isShown());
}

INSTANTIATE_TEST_SUITE_P(Shapes, HouseSightTest, sight::windowShapes());

// ---- stage 1: the dust ----------------------------------------------------------------------------------

TEST_F(HouseTest, APileLetGoShortPulsesAgainFromWhereItWasAndAThrownOneHidesTheRing) {
    run(0.5);
    Sprite* pile = t->piles[0];
    const Vec2 home = pile->getPosition();
    down(home);
    EXPECT_EQ(t->MoveNo(), 1);
    EXPECT_TRUE(t->RingHint->isVisible());
    EXPECT_FALSE(t->HandHint->isVisible());
    EXPECT_EQ(pile->getLocalZOrder(), 10);
    moveTo({400, 700});
    up();
    expectNear(pile->getPosition(), home, 1e-3f);
    EXPECT_EQ(pile->getLocalZOrder(), 0);
    EXPECT_FALSE(t->RingHint->isVisible());
    EXPECT_EQ(t->MoveNo(), 0);
    EXPECT_GT(pile->getNumberOfRunningActions(), 0u) << "it pulses again";

    // Into the bin: the ring goes with it, even with the finger still down.
    const Vec2 bin = act::houseBinRing() + Vec2(15, 15);
    down(home);
    moveTo(bin);
    EXPECT_EQ(pile->getOpacity(), kit::kNotYetUsable);
    EXPECT_FALSE(t->RingHint->isVisible());
    EXPECT_EQ(t->DoneCount(), 1);
    EXPECT_EQ(t->MoveNo(), 0);
    up();
    run(0.4);
    EXPECT_FALSE(pile->isVisible());
    down(home);   // a thrown pile is not taken again
    EXPECT_EQ(t->MoveNo(), 0);
    up();

    for (int i = 1; i < 10; ++i) drag(t->piles[i]->getPosition(), bin);
    EXPECT_EQ(t->Stage, 2);
    EXPECT_EQ(t->DoneCount(), 0);
    EXPECT_FALSE(t->RingHint->isVisible()) << "the ring stayed after the tenth pile";
    run(0.6);
    EXPECT_NEAR(t->broom->getPositionX(), 120, 1e-3f);
    EXPECT_NEAR(t->ToolProgress.frame->getPositionX(), t->ToolProgress.inX(), 1e-3f);
    EXPECT_LT(t->dustbin->getPositionX(), -400);
}

// ---- stage 2: broom, dustpan, mop --------------------------------------------------------------------------

TEST_F(HouseTest, TheBroomSweepsEveryLeafInReachAtOnceAndCountsEachOnce) {
    play("broom");
    // Two leaves side by side under one move; a third far away.
    t->leaves[1]->setPosition(300, 300);
    t->leaves[2]->setPosition(320, 300);
    down(t->broom->getPosition());
    EXPECT_EQ(t->MoveNo(), HomeMaking::kBroom);
    EXPECT_GT(t->broom->getNumberOfRunningActions(), 0u) << "the broom wobbles while held";
    probeAt({310, 300});
    EXPECT_EQ(t->DoneCount(), 2);
    EXPECT_EQ(t->leaves[1]->getOpacity(), kit::kNotYetUsable);
    EXPECT_EQ(countEffect("Sleep_tool1.mp3"), 2);
    probeAt({312, 300});   // the same two again: no more
    EXPECT_EQ(t->DoneCount(), 2);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 20);
    up();
    EXPECT_FLOAT_EQ(t->broom->getRotation(), 0);
    EXPECT_EQ(t->broom->getNumberOfRunningActions(), 0u);
}

// Taken by its bristles, the broom stays under the finger (it does not jump up to put its grip
// there) and sweeps with its bristles, where the probe goes with it.
TEST_F(HouseTest, TheBroomTakenByItsBristlesStaysUnderTheFingerAndSweepsWithThem) {
    play("broom");
    const Vec2 at = t->broom->getPosition(), bristles = at + act::kHouseProbe[1];
    down(bristles);
    ASSERT_EQ(t->MoveNo(), HomeMaking::kBroom);
    moveTo(bristles + Vec2(2, 0));
    expectNear(t->broom->getPosition(), at + Vec2(2, 0), 1e-3f, "the broom jumped");
    expectNear(t->HitProbe->getPosition(), bristles + Vec2(2, 0), 1e-3f, "the probe left the bristles");
    const Vec2 leaf = t->leaves[5]->getPosition();
    moveTo(leaf);   // the bristles, under the finger, onto a leaf
    EXPECT_EQ(t->leaves[5]->getOpacity(), kit::kNotYetUsable);
    up();
    expectNear(t->broom->getPosition(), at, 1e-3f, "back where it was taken");
    // Lying again, it is under the hand that points at it next.
    EXPECT_LT(t->broom->getLocalZOrder(), t->HandHint->getLocalZOrder());
}

// Over the bin as the child sees it, not only over its ring: a pile let go on the bin's body goes
// in; the full dustpan empties with its lip anywhere over the bin.
TEST_F(HouseTest, ThePilesAndTheDustpanGoIntoTheBinAnywhereOverIt) {
    run(0.5);
    const Rect bin = t->dustbin->getBoundingBox();
    const Vec2 body(bin.getMidX() - 30, bin.getMinY() + 40);   // low on the body, far from the ring
    drag(t->piles[1]->getPosition(), body);
    EXPECT_EQ(t->piles[1]->getOpacity(), kit::kNotYetUsable);
    drag(t->piles[2]->getPosition(), {bin.getMaxX() + 40, bin.getMidY()});   // beside it: no
    EXPECT_EQ(t->piles[2]->getOpacity(), 255);
    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("dustpan: empty");
    run(0.5);
    ASSERT_EQ(t->dustpan->getTag(), HomeMaking::kPanFull);
    const Vec2 lip(bin.getMidX() - 20, bin.getMidY());
    drag(t->dustpan->getPosition(), act::ActivityPlan::fingerFor(lip, act::kHouseProbe[2]));
    EXPECT_EQ(t->dustpan->getTag(), HomeMaking::kPanEmptied);
}

TEST_F(HouseTest, TheDustpanScoopsOnlyAtTheHeapAndEmptiesOnlyAtTheBinLandingOnScreen) {
    play("dustpan: scoop");
    Sprite* pan = t->dustpan;
    const Vec2 overBin = act::ActivityPlan::fingerFor(act::housePanBinRing(), act::kHouseProbe[2]);
    const Vec2 home = pan->getPosition();
    down(home);
    expectNear(t->RingHint->getPosition(), act::kHouseHeapRing, 1e-3f);
    probeAt(act::housePanBinRing());   // before the scoop the bin is nothing to it
    moveTo(overBin);
    EXPECT_EQ(pan->getTag(), HomeMaking::kPanEmpty);
    up();
    expectNear(pan->getPosition(), home, 1e-3f);
    EXPECT_FALSE(t->RingHint->isVisible());

    down(home);
    moveTo(act::kHouseHeapRing + Vec2(55, 45));
    EXPECT_EQ(pan->getTag(), HomeMaking::kPanFull);
    EXPECT_EQ(t->MoveNo(), 0);
    EXPECT_FALSE(t->RingHint->isVisible());
    up();
    run(0.3);
    // It lands by the heap it scooped, inside the window, not by the parked ring.
    expectNear(pan->getPosition(), act::kHouseHeapRing + Vec2(185 - 70, 130), 1e-2f, "scooped pan");
    EXPECT_TRUE(window().containsPoint(pan->getPosition()));
    for (auto* l : t->panLeaves) EXPECT_TRUE(l->isVisible());
    for (auto* l : t->leaves) EXPECT_FALSE(l->isVisible());

    // Full, the heap is nothing to it; over the bin it empties.
    down(pan->getPosition());
    expectNear(t->RingHint->getPosition(), act::housePanBinRing(), 1e-3f);
    moveTo(act::kHouseHeapRing + Vec2(55, 45));
    EXPECT_EQ(pan->getTag(), HomeMaking::kPanFull);
    moveTo(overBin);
    EXPECT_EQ(pan->getTag(), HomeMaking::kPanEmptied);
    EXPECT_EQ(pan->getOpacity(), kit::kNotYetUsable);
    EXPECT_EQ(t->MoveNo(), 0);
    up();
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 0);
    run(1.2);
    EXPECT_NEAR(t->mop->getPositionX(), 180, 1e-3f);
    down(pan->getPosition());   // an emptied pan is not taken again
    EXPECT_EQ(t->MoveNo(), 0);
    up();
    for (auto* l : t->panLeaves) EXPECT_FALSE(l->isVisible());
}

TEST_F(HouseTest, TheMopTakes118MovesAStainKeepsItsWorkOverAReleaseAndItsSoundFollowsTheStain) {
    play("mop");
    down(t->mop->getPosition());
    for (auto* r : t->stainRings) EXPECT_TRUE(r->isVisible());
    rubAt(act::kHouseStains[0], 50);
    EXPECT_EQ(t->stains[0]->getOpacity(), 255 - 100);
    EXPECT_EQ(loopsRunning(), 1);
    EXPECT_FALSE(t->stainRings[0]->isVisible());
    probeAt({400, 700});
    EXPECT_EQ(loopsRunning(), 0);
    up();
    EXPECT_EQ(t->stains[0]->getOpacity(), 255 - 100);
    EXPECT_EQ(t->tools.st.RubCount, 50);
    for (auto* r : t->stainRings) EXPECT_FALSE(r->isVisible());
    down(t->mop->getPosition());
    EXPECT_TRUE(t->stainRings[0]->isVisible());
    rubAt(act::kHouseStains[0], 67);
    EXPECT_GT(t->stains[0]->getOpacity(), 0) << "done a move early";
    rubAt(act::kHouseStains[0], 1);
    EXPECT_EQ(t->stains[0]->getOpacity(), 0);
    EXPECT_EQ(countEffect("Effect_Teth.mp3"), 1);
    rubAt(act::kHouseStains[1], 118);
    rubAt(act::kHouseStains[2], 118);
    EXPECT_EQ(t->Stage, 3);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 100);
    EXPECT_EQ(t->DoneCount(), 1);
    EXPECT_EQ(loopsRunning(), 0);
    up();
    run(0.8);
    EXPECT_NEAR(t->thumbs[1]->getPositionX(), 320, 1e-3f);
}

// ---- stage 3: the furnishings ---------------------------------------------------------------------------------

TEST_F(HouseTest, AnItemDroppedFarReturnsToTheTrayAndItemsOneToFourShareAThumbnail) {
    play("items");
    const Vec2 th = t->thumbs[1]->getPosition();
    down(th);
    EXPECT_EQ(t->MoveNo(), 1);
    EXPECT_TRUE(t->outlines[1]->isVisible());
    EXPECT_FALSE(t->tray->isVisible());
    moveTo(act::kHouseOutline[1] + Vec2(41, 0));
    EXPECT_FALSE(t->outlines[1]->getColor() == Color3B::WHITE && t->outlines[1]->getNumberOfRunningActions() == 0);
    up();
    EXPECT_FALSE(t->outlines[1]->isVisible());
    EXPECT_TRUE(t->thumbs[1]->isVisible());
    EXPECT_TRUE(t->tray->isVisible());
    expectNear(t->copies[1]->getPosition(), {-500, -500}, 1e-3f);
    down(t->thumbs[2]->getPosition());   // the next one is not to be had yet
    EXPECT_EQ(t->MoveNo(), 0);
    up();

    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        run(0.5);
        EXPECT_EQ(t->thumbs[n]->getImageName(), "Home_MakeThumb_1.png");
        drag(t->thumbs[n]->getPosition(), act::kHouseOutline[n] + Vec2(39, 0));
        EXPECT_TRUE(t->outlines[n]->isVisible());
        EXPECT_EQ(t->outlines[n]->getColor(), Color3B::WHITE);
        EXPECT_EQ(t->DoneCount(), n + 1);
        for (int k = n + 1; k <= 4; ++k) EXPECT_FALSE(t->outlines[k]->isVisible());
    }
    EXPECT_EQ(countEffect("Complete.mp3"), 4 + 1);   // piles, broom, dustpan, mop, then item 4
    EXPECT_TRUE(t->outlines[6]->isFlippedY());
}

// A thumbnail taken while it still comes in gets no hint while it is in the hand; it gets one once
// it is back and standing.
TEST_F(HouseTest, AnActionThumbnailTakenAsItComesInIsNotHintedUntilItIsBack) {
    play("watering can");
    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("items");
    for (int n = 1; n <= 22; ++n) t->outlines[n]->setVisible(true);
    t->items.st.DoneCount = 23;
    for (int n = 1; n <= 22; ++n) t->items.row(n).done = true;
    t->SetThumb(23);
    run(0.17);   // in sight, still coming in
    ASSERT_GT(t->thumbs[23]->getNumberOfRunningActions(), 0u);
    down(t->thumbs[23]->getPosition());
    ASSERT_EQ(t->MoveNo(), 23);
    for (int i = 0; i < 40; ++i) {
        moveTo({500, 700});
        EXPECT_FALSE(t->HandHint->isVisible()) << "a hint during the drag, frame " << i;
    }
    up();
    EXPECT_TRUE(t->thumbs[23]->isVisible());
    run(0.4);
    EXPECT_TRUE(handShowing());
    expectNear(t->thumbs[23]->getPosition(), act::kHouseActionThumb, 1e-3f);
}

// The bowl goes to the puppy only when full, once per filling; its hint waits for it.
TEST_F(HouseTest, TheBowlIsCarriedOnlyWhenFullOnceAFillingAndItsHintWaitsForIt) {
    play("food bag");
    Sprite* b = t->bowl();
    down(b->getPosition());   // empty: it stays
    EXPECT_EQ(t->MoveNo(), 0);
    up();
    drag(act::kHouseActionThumb, act::kHousePourRing);
    bool early = false;
    for (int i = 0; i < 200 && b->getOpacity() != kit::kNotYetUsable; ++i) {
        run(1.0 / 60);
        early = early || handShowing();
    }
    EXPECT_FALSE(early) << "the hand asked for the bowl before it could be carried";
    EXPECT_EQ(b->getTag(), HomeMaking::kWithFood);
    drag(b->getPosition(), act::kHouseBowlRing);
    EXPECT_EQ(b->getOpacity(), 255);
    expectNear(b->getPosition(), act::kHouseBowlRing - Vec2(0, 30), 1e-3f);
    EXPECT_TRUE(t->figure.tongue != nullptr);
    run(3.0);
    expectNear(b->getPosition(), act::kHouseOutline[22], 1e-3f);
    down(b->getPosition());   // eaten up: not again
    EXPECT_EQ(t->MoveNo(), 0);
    up();

    drag(act::kHouseActionThumb, act::kHousePourRing);   // the water bottle
    early = false;
    for (int i = 0; i < 200 && b->getOpacity() != kit::kNotYetUsable; ++i) {
        run(1.0 / 60);
        early = early || handShowing();
    }
    EXPECT_FALSE(early) << "the hand asked for the bowl before it could be carried";
    run(0.7);
    EXPECT_TRUE(handShowing());
    down(b->getPosition());
    EXPECT_EQ(t->MoveNo(), HomeMaking::kBowlWater);
    moveTo({500, 800});
    up();   // let go on the way: back where it stood, still full
    expectNear(b->getPosition(), act::kHouseOutline[22], 1e-3f);
    EXPECT_EQ(b->getOpacity(), kit::kNotYetUsable);
    drag(b->getPosition(), act::kHouseBowlRing);
    EXPECT_FALSE(t->completeScreen->isShown());
    run(3.7);
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_TRUE(played("Water_Drink.mp3"));
}

TEST_F(HouseTest, BackKeyLeavesForTheLevelScreen) {
    play("mop");
    down(t->mop->getPosition());
    rubAt(act::kHouseStains[0], 5);   // a scrubbing sound runs
    audio->clear();
    ASSERT_TRUE(backKeyAnswered(true));
    bool stopAll = false;
    for (auto& c : audio->calls) stopAll |= c.op == "stopAllEffects";
    EXPECT_TRUE(stopAll);
    EXPECT_TRUE(played("btn_tap.mp3"));
    driver.frame();
    EXPECT_EQ(runningClass(), "LevelScreen");
}

// Random fingers at every stage: nothing crashes, and after each release nothing is held and no
// looping sound runs on.
TEST_F(HouseTest, RandomFingersAtEveryStageLeaveNothingHeld) {
    for (const char* stage : {"dust", "broom", "dustpan: scoop", "dustpan: empty", "mop", "items", "watering can",
                              "bowl of food", "bowl of water", "done"}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        randomSeed(11);
        for (int touch = 0; touch < 16; ++touch) {
            down({random01() * 640, random01() * 1136});
            for (int k = 0; k < 10; ++k) moveTo({random01() * 640, random01() * 1136});
            up();
            EXPECT_EQ(t->MoveNo(), 0);
            EXPECT_EQ(loopsRunning(), 0);
        }
    }
}
