// The kitchen: built headless and played by touches and time; its own rules, the mends of the
// bowls, the pan, the shakers and the hints, and the whole level on four frames, played once by
// the plan and once by a child who only follows the pointing hand.
#include <functional>
#include <tuple>

#include "ActivityTest.h"
#include "ArtPixels.h"
#include "care/Dog_Eat.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/KitchenPlan.h"

using namespace eng;

namespace {

class KitchenTest : public ActivityTest<Dog_Eat> {
protected:
    act::ActivityPlan playthrough() const override { return act::kitchenPlaythrough(mrXMaxGap); }
    Vec2 probe() const override { return {0, 0}; }

    Rect window() const { return Rect(-mrXMaxGap, -mrYMaxGap, 640 + 2 * mrXMaxGap, 1136 + 2 * mrYMaxGap); }
    bool handShowing() const { return t->HandHint->isVisible() && t->HandHint->getNumberOfRunningActions() > 0; }
    void drag(Vec2 from, Vec2 to, int moves = 10) {
        down(from);
        for (int i = 1; i <= moves; ++i) moveTo(from + (to - from) * ((float)i / moves));
        up();
    }
    void tap(Vec2 p) {
        down(p);
        up();
    }
    int logCount(const std::string& text) const {
        int n = 0;
        for (auto& [tag, line] : logs) n += line == text;
        return n;
    }
    int loopsRunning() const {
        int n = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && c.loop && isPlaying(c.id)) ++n;
        return n;
    }
};

// What the pointing hand asks for, read from its motion: where it rests first and where it rests
// after moving (a drag), or the one place it stays while it presses (a tap). Fingertip points.
struct Asked {
    bool found = false, tap = false;
    Vec2 from, to;
};

}  // namespace

// ---- the whole level, on four frames --------------------------------------------------------------

class KitchenFrameTest : public AtFrameAndPuppy<KitchenTest> {
protected:
    Vec2 tip(Vec2 handPos) const {
        const Size hs = t->HandHint->getContentSize();
        return handPos - Vec2(hs.width * 0.38f, -hs.height * 0.44f);
    }
    // Waits for the hand (the step's own hint, or the idle hint after six seconds) and reads
    // its move.
    Asked watchHand() {
        Asked a;
        for (int i = 0; i < 9 * 60 && !handShowing(); ++i) run(1.0 / 60);
        if (!handShowing()) return a;
        std::vector<std::pair<bool, Vec2>> seen;   // shown, position
        for (int i = 0; i < 150; ++i) {
            seen.push_back({t->HandHint->isVisible(), t->HandHint->getPosition()});
            run(1.0 / 60);
        }
        // Rests: three frames or more at one place, shown; `afterGap` when hidden just before.
        struct Rest { Vec2 at; bool afterGap; size_t end; };
        std::vector<Rest> rests;
        bool gap = true;
        for (size_t i = 0; i < seen.size();) {
            if (!seen[i].first) { gap = true; ++i; continue; }
            size_t j = i;
            while (j + 1 < seen.size() && seen[j + 1].first && seen[j + 1].second.distance(seen[i].second) < 0.01f) ++j;
            if (j - i >= 2) rests.push_back({seen[i].second, gap, j});
            gap = false;
            i = j + 1;
        }
        if (rests.empty()) return a;
        bool moves = false;
        for (auto& s : seen) moves |= s.first && s.second.distance(rests[0].at) > 2;
        a.found = true;
        if (!moves) {
            a.tap = true;
            a.from = a.to = tip(rests[0].at);
            return a;
        }
        for (size_t k = 0; k + 1 < rests.size(); ++k)
            if (rests[k].afterGap && !rests[k + 1].afterGap) {
                a.from = tip(rests[k].at);
                a.to = tip(rests[k + 1].at);
                return a;
            }
        a.found = false;
        return a;
    }
};

// The plan's fingers stay inside the window and it reaches the popup; what waits off the
// canvas stays out of sight.
TEST_P(KitchenFrameTest, ThePlanIsPlayedInsideTheWindowToThePopupAndWaitingPiecesStayOutOfSight) {
    EXPECT_EQ(t->background->getImageName(), "Eatting_Bg.jpg");
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    for (int i = 0; i < 5; ++i) expectNear(t->foods[i]->getPosition(), act::kKitchenFoods[i], 1e-3f);
    expectNear(t->mouthMark->getPosition(), act::kKitchenMouth, 1e-3f);
    expectNear(t->inScene(t->stoveSwitch) - t->stove->getPosition() + Vec2(220, 380), act::kKitchenSwitch, 1e-2f);
    const Rect seen = visibleCanvas();
    for (Sprite* n : std::initializer_list<Sprite*>{t->tray, t->layerThumbs[1], t->layerThumbs[5], t->stove, t->pan,
                                                t->panFront, t->jugThumb, t->soupDish, t->ingThumbs[3], t->cookBowl,
                                                t->fan, t->oven, t->closedDoor, t->mixBowl, t->eggPlate, t->eggThumb,
                                                t->eggJug, t->sandwichDish, t->soupBowlFront, t->eggBowlFront,
                                                t->sandwich, t->baseDish})
        EXPECT_FALSE(n->getBoundingBox().intersectsRect(seen)) << n->getImageName() << " shows while it waits";

    const act::ActivityPlan plan = playthrough();
    for (const act::Step& s : plan.steps) {
        if (s.op == act::Step::Down || s.op == act::Step::Move) {
            ASSERT_TRUE(window().containsPoint(s.p)) << "finger outside the window at " << s.p.x << ", " << s.p.y;
        }
    }
    play("");
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(t->Dish_No, 3);
    EXPECT_EQ(countEffect("Complete.mp3"), 10);   // five foods, sandwich, stirring, oven, fan, eggs
}

// A child who only does what the hand shows, step after step, finishes the level: every hint
// points at what its step tests, with the finger inside the window.
TEST_P(KitchenFrameTest, FollowingTheHandPlaysTheLevelToThePopup) {
    int steps = 0;
    for (; steps < 70 && !t->completeScreen->isShown(); ++steps) {
        const Asked a = watchHand();
        if (t->completeScreen->isShown()) break;
        ASSERT_TRUE(a.found) << "no hint at step " << steps << ", mode " << t->Make_Mode << ", dish " << t->Dish_No;
        ASSERT_TRUE(window().containsPoint(a.from) && window().containsPoint(a.to)) << "step " << steps;
        if (a.tap) tap(a.to);
        else drag(a.from, a.to, 20);
        run(0.1);
    }
    run(6);
    EXPECT_TRUE(t->completeScreen->isShown()) << "after " << steps << " steps";
    EXPECT_EQ(steps, 38) << "a step was asked for twice";
}

INSTANTIATE_TEST_SUITE_P(Frames, KitchenFrameTest, fourFramesAndPuppies());

// A drop that misses: the hand comes back after the idle wait, every time, and shows the same
// move again, for a sandwich layer, the pan and the egg.
TEST_F(KitchenTest, TheHandComesBackAfterEveryMissedDrop) {
    struct Miss {
        const char* mark;
        std::function<Vec2()> from;
        Vec2 missAt;
    };
    const std::vector<Miss> misses = {
        {"layers", [this] { return t->layerThumbs[1]->getPosition(); }, {600, 1000}},
        {"soup: the pan onto", [this] { return t->pan->getPosition(); }, {620, 150}},
        {"eggs: crack", [this] { return t->eggThumb->getPosition(); }, {600, 1000}},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.mark);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(m.mark);
        run(0.5);
        for (int time = 0; time < 2; ++time) {
            drag(m.from(), m.missAt);
            EXPECT_EQ(t->CurTool(), 0);
            EXPECT_FALSE(t->HandHint->isVisible());
            int frames = 0;
            while (frames < (kit::kIdleWait + 1) * 60 && !t->HandHint->isVisible()) run(1.0 / 60), ++frames;
            EXPECT_TRUE(t->HandHint->isVisible()) << "no hand after miss " << time + 1;
            // It starts on the piece the child must take again.
            EXPECT_LT(kit::fingertipOf(t->HandHint).distance(m.from()), 2) << "miss " << time + 1;
        }
    }
}

// ---- feeding ------------------------------------------------------------------------------------

TEST_F(KitchenTest, AFoodLetGoAwayFromTheMouthGoesBackAndTheFifthEndsTheStageOnce) {
    run(0.5);
    Sprite* f = t->foods[0];
    down(f->getPosition());
    EXPECT_EQ(t->CurTool(), 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(t->figure.lips->getImageName(), "Dog1_Lips3.png");
    EXPECT_TRUE(played("open_mouth.mp3"));
    moveTo({400, 500});
    up();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(t->figure.lips->getImageName(), "Dog1_Lips1.png");
    EXPECT_EQ(t->Thumb_Cnt, 1);
    EXPECT_EQ(t->CurTool(), 0);

    for (int i = 0; i < 5; ++i) {
        drag(t->foods[i]->getPosition(), act::kKitchenMouth);
        EXPECT_EQ(t->Thumb_Cnt, i + 2);
        down(t->foods[i]->getPosition());   // an eaten food is not taken again
        EXPECT_EQ(t->CurTool(), 0);
        up();
    }
    audio->clear();
    run(2);
    EXPECT_EQ(countEffect("Plate_enter.mp3"), 1) << "the stage ended more than once";
    EXPECT_EQ(countEffect("Complete.mp3"), 5) << "every food is praised, the ones eaten quickly too";
    EXPECT_NEAR(t->sandwichDish->getPositionX(), 200, 1e-3f);
    // The dish is tapped once; the second tap is nothing.
    tap({200, 130});
    EXPECT_EQ(t->Make_Mode, Dog_Eat::kSandwich);
    EXPECT_TRUE(t->kitchen->isVisible());
    EXPECT_EQ(t->sandwichDish->getOpacity(), kit::kNotYetUsable);
}

// A bowl tapped twice feeds once: one praise, one popup (eggs) or one next button (soup).
TEST_F(KitchenTest, ABowlTappedTwiceFeedsOnce) {
    for (const char* stage : {"feed the soup", "feed the eggs"}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        const bool eggs = std::string(stage) == "feed the eggs";
        const Vec2 at = eggs ? Vec2(230, 150) : Vec2(180, 150);
        expectNear((eggs ? t->eggBowlFront : t->soupBowlFront)->getPosition(), at, 1e-3f);
        audio->clear();
        tap(at);
        tap(at);
        run(0.25);
        tap(at + Vec2(30, 100));   // where the bowl has gone on its way up
        run(6);
        EXPECT_EQ(countEffect(eggs ? "dog_eat2.mp3" : "Water_Drink.mp3"), 1);
        if (eggs) {
            EXPECT_EQ(countEffect("Complete.mp3"), 1);
            EXPECT_TRUE(t->completeScreen->isShown());
        } else {
            EXPECT_EQ(t->nextButton->getOpacity(), 255);
            // The next button twice: one dish on.
            tap({320, 130});
            tap({320, 130});
            run(0.6);
            EXPECT_EQ(t->Dish_No, 3);
            EXPECT_EQ(t->Make_Mode, Dog_Eat::kEggs);
        }
    }
}

TEST_F(KitchenTest, BackKeyLeavesForTheLevelScreen) {
    play("soup: stir");
    ASSERT_TRUE(backKeyAnswered(true));
    EXPECT_EQ(runningClass(), "LevelScreen");
}

// ---- the sandwich -------------------------------------------------------------------------------

TEST_F(KitchenTest, ALayerCountsOnlyOnItsOwnSilhouetteAndGoesBackWhenLetGo) {
    play("layers");
    Sprite* th = t->layerThumbs[1];
    expectNear(th->getPosition(), act::kKitchenLayerThumbs[1], 1e-3f);
    down(th->getPosition());
    EXPECT_EQ(t->CurTool(), 1);
    EXPECT_TRUE(t->silhouettes[1]->isVisible());
    // Onto the top slice's silhouette, 55 from its own: not placed.
    moveTo(act::kKitchenSilhouettes[6]);
    EXPECT_EQ(t->Thumb_Cnt, 1);
    up();
    EXPECT_TRUE(th->isVisible());
    EXPECT_FALSE(t->silhouettes[1]->isVisible());
    EXPECT_EQ(t->silhouettes[1]->getOpacity(), 190);
    drag(th->getPosition(), act::kKitchenSilhouettes[1] + Vec2(30, 30));   // 42 away: placed
    EXPECT_EQ(t->Thumb_Cnt, 2);
    EXPECT_EQ(t->silhouettes[1]->getColor(), Color3B::WHITE);
    EXPECT_EQ(t->silhouettes[1]->getOpacity(), 255);
    EXPECT_EQ(t->CurTool(), 0);
}

// ---- the soup -----------------------------------------------------------------------------------

TEST_F(KitchenTest, TheSwitchAndThePanTakeTurns) {
    play("soup: the pan onto");
    tap(act::kKitchenSwitch);   // no pan on it yet: the switch is not ready
    EXPECT_EQ(t->stoveSwitch->getTag(), 1);
    drag(act::kKitchenPanIn, act::kKitchenStoveRing + Vec2(15, 15));
    EXPECT_EQ(t->pan->getTag(), 2);
    EXPECT_EQ(t->pan->getOpacity(), kit::kNotYetUsable);
    down(t->pan->getPosition());   // on the stove it stays
    EXPECT_EQ(t->CurTool(), 0);
    up();
    tap(act::kKitchenSwitch);
    EXPECT_EQ(t->stoveSwitch->getTag(), 2);
    tap(act::kKitchenSwitch);   // turning: nothing
    run(1);
    tap(act::kKitchenSwitch);   // on, but not ready until the soup is stirred
    EXPECT_EQ(t->stoveSwitch->getTag(), 2);
    EXPECT_TRUE(t->flame->isVisible());
    EXPECT_NE(t->stoveLoop, 0u);
}

TEST_F(KitchenTest, AnIngredientLetGoOffTheRingGoesBackAndTheShakersLeadToTheNextStep) {
    play("soup: four ingredients");
    Sprite* th = t->ingThumbs[3];
    drag(th->getPosition(), {400, 800});
    EXPECT_TRUE(th->isVisible());
    expectNear(t->ingDrags[3]->getPosition(), {-600, -700}, 1e-3f);
    EXPECT_FALSE(t->RingHint->isVisible());
    drag(th->getPosition(), act::kKitchenStoveRing + Vec2(20, 20));
    EXPECT_TRUE(t->panItems[2]->isVisible());
    run(0.8);
    for (int n = 4; n <= 6; ++n) {
        drag(act::kKitchenIngredient, act::kKitchenStoveRing + Vec2(20, 20));
        run(0.8);
    }
    drag(act::kKitchenShaker, act::kKitchenStoveRing + Vec2(20, 20));   // salt
    run(1.8);
    // The shaker's step leads on to the pepper, not back to the first step of the soup.
    EXPECT_NEAR(t->ingThumbs[Dog_Eat::kPepper]->getPositionX(), 530, 1e-3f);
    EXPECT_EQ(logCount("FoodNo 2 Thumb...1"), 1);
    EXPECT_EQ(logCount("FoodNo 2 Thumb...8"), 1);
}

// The pour's ring shows on the bowl the soup goes into as soon as the pan is taken, and the pan
// let go with its lip over that bowl pours.
TEST_F(KitchenTest, ThePoursRingIsOnTheBowlFromThePickAndTheBowlTakesThePour) {
    play("soup: pour");
    down(act::kKitchenPanOnStove);
    ASSERT_EQ(t->CurTool(), Dog_Eat::kPan);
    EXPECT_TRUE(t->RingHint->isVisible());
    EXPECT_TRUE(t->cookBowl->getBoundingBox().containsPoint(t->RingHint->getPosition())) << "the ring is not on the bowl";
    const Vec2 lipOverBowl = t->cookBowl->getPosition() - t->soup.probeOffset(Dog_Eat::kPan);
    for (int i = 1; i <= 10; ++i) moveTo(act::kKitchenPanOnStove + (lipOverBowl - act::kKitchenPanOnStove) * (i / 10.0f));
    up();
    run(0.5);
    EXPECT_TRUE(t->soup.row(Dog_Eat::kPan).done) << "the pan let go over the bowl did not pour";
    EXPECT_FALSE(t->RingHint->isVisible());
}

// The poured pan hides before the soup goes to the puppy: it is not taken (nor poured) again,
// and a finger held through the change of mode holds nothing in the next.
TEST_F(KitchenTest, ThePouredPanIsNotTakenAgainAndNothingIsHeldIntoFeeding) {
    play("soup: pour");
    drag(act::kKitchenPanOnStove, act::kKitchenPourAt + Vec2(15, 15));
    run(3.55);
    EXPECT_FALSE(t->pan->isVisible());
    down(t->pan->getPosition());
    EXPECT_EQ(t->CurTool(), 0);
    moveTo(act::kKitchenPourAt + Vec2(15, 15));
    run(1);   // the soup goes to the puppy with the finger still down
    EXPECT_EQ(t->Make_Mode, Dog_Eat::kFeeding);
    EXPECT_EQ(t->CurTool(), 0);
    for (kit::Tools* tb : {&t->feed, &t->layers, &t->soup, &t->eggs}) EXPECT_EQ(tb->st.CurTool, 0);
    moveTo({200, 600});
    up();
    EXPECT_EQ(countEffect("Soup_flow.mp3"), 1);
    EXPECT_EQ(logCount("FoodNo 2 Thumb...10"), 1);
    expectNear(t->soupBowlFront->getPosition(), {180, 150}, 1e-3f);
}

// ---- the baked eggs -------------------------------------------------------------------------------

TEST_F(KitchenTest, TheEggWaitsUntilItStandsAndTheOvenControlsWorkOnce) {
    play("next: the eggs");
    tap({320, 130});
    run(0.05);   // the egg still slides in
    down(t->eggThumb->getPosition());
    EXPECT_EQ(t->CurTool(), 0);
    up();
    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("oven");
    tap(act::kKitchenClosedDoor);
    EXPECT_EQ(t->closedDoor->getTag(), 1);
    run(0.9);
    expectNear(t->mixBowl->getPosition(), {280, 495.01f}, 1e-2f);
    tap(act::kKitchenOpenDoor);
    EXPECT_TRUE(t->closedDoor->isVisible());
    tap(act::kKitchenClosedDoor);   // the second time: nothing
    tap(act::kKitchenOpenDoor);
    EXPECT_TRUE(t->closedDoor->isVisible());
    EXPECT_EQ(countEffect("Oven_open.mp3"), 1);
    run(0.4);
    tap(act::kKitchenOvenButton);
    EXPECT_EQ(t->ovenButton->getTag(), 1);
    tap(act::kKitchenOvenButton);   // baking: not yet
    EXPECT_EQ(t->ovenButton->getTag(), 1);
    run(3.5);
    EXPECT_FLOAT_EQ(t->heatMeter->getPercentage(), 100);
    tap(act::kKitchenOvenButton);
    EXPECT_EQ(t->ovenButton->getTag(), 2);
    tap(act::kKitchenOvenButton);   // the third time: nothing
    EXPECT_EQ(t->ovenButton->getTag(), 2);
    run(1.6);
    tap(act::kKitchenFanSpot);
    EXPECT_EQ(loopsRunning(), 1);
    run(5);
    EXPECT_EQ(loopsRunning(), 0);
    expectNear(t->eggBowlFront->getPosition(), {230, 150}, 1e-3f);
    EXPECT_EQ(t->Make_Mode, Dog_Eat::kFeeding);
}

// Random fingers at every stage: nothing crashes, nothing stays held, no loop runs on after the
// stage's own.
TEST_F(KitchenTest, RandomFingersAtEveryStageLeaveNothingHeld) {
    for (const char* stage : {"foods", "layers", "soup: the pan onto", "soup: water", "soup: stir", "eggs: crack",
                              "oven", "fan", "done"}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        randomSeed(5);
        for (int touch = 0; touch < 12; ++touch) {
            down({random01() * 640, random01() * 1136});
            for (int k = 0; k < 8; ++k) moveTo({random01() * 640, random01() * 1136});
            up();
            EXPECT_EQ(t->CurTool(), 0);
        }
        run(8);
    }
}

// ---- what lies in or on something ---------------------------------------------------------------

// What goes in the pan lies in it, wherever it slides; the cracked egg leaves its yolk in the
// bowl; the bowl stands on the oven's rack once put in: read from the pictures as shown.
TEST_F(KitchenTest, WhatGoesInThePanOrBowlLiesInItAndTheBowlStandsOnTheRack) {
    play("soup: stir with the spoon");   // four ingredients, salt and pepper in
    run(0.5);
    for (int d = 2; d <= 7; ++d) {
        Sprite* item = t->panItems[d];
        ASSERT_TRUE(item->isVisible()) << item->getImageName();
        EXPECT_GE(artpx::shareOver(item, t->pan), 0.97) << item->getImageName() << " lies outside the pan";
    }
    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("soup: the switch off");   // stirred: the soup's surface
    EXPECT_GE(artpx::shareOver(t->soupSurface, t->pan), 0.97) << "the soup spills past the pan";

    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("eggs: water");   // the egg cracked
    ASSERT_EQ(t->crackedEgg->getImageName(), "Egg_5.png");
    EXPECT_GE(artpx::shareOver(t->crackedEgg, t->mixBowl), 0.97) << "the egg hangs outside the bowl";
    EXPECT_GE(artpx::shareOver(t->bowlSalt, t->mixBowl), 0.97) << "the pepper lies outside the bowl";

    play("the eggs bake");   // in the oven, the door shut
    // The bowl's lowest opaque point, and straight below it the oven's rack (its light steel).
    float lowest = 1e9f, x = 0;
    for (const Vec2& p : artpx::opaquePoints(t->mixBowl))
        if (p.y < lowest) lowest = p.y, x = p.x;
    float gap = 99;
    for (float d = 0; d <= 8 && gap > 8; d += 0.5f) {
        const Vec2 at = artpx::pixelOf(t->oven, {x, lowest - d});
        const artpx::Art& a = artpx::art(t->oven->getImageName());
        if (artpx::channelAt(a, (int)at.x, (int)at.y, 0) > 180 && artpx::channelAt(a, (int)at.x, (int)at.y, 2) > 180) gap = d;
    }
    EXPECT_LE(gap, 3) << "the bowl floats above the rack";
}
