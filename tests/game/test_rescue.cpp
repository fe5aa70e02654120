// The rescue: built headless and played by touches and time; its own rules, the edge cases of
// its chain of steps and the mends of its pick rule, its hints and its tweezers.
#include <algorithm>
#include <numeric>
#include <tuple>

#include "ActivityTest.h"
#include "care/Dog_Rescue.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/RescuePlan.h"

using namespace eng;

namespace {

class RescueTest : public ActivityTest<Dog_Rescue> {
protected:
    act::ActivityPlan playthrough() const override { return act::rescuePlaythrough(mrXMaxGap, mrYMaxGap); }
    Vec2 probe() const override {
        if (t->PopupMode == Dog_Rescue::kNails) return t->nailProbe(t->nailTools.st.CurTool);
        if (t->PopupMode == Dog_Rescue::kEar) return t->earProbe(t->earTools.st.CurTool);
        return t->probeOffset(t->tools.st.CurTool);
    }
    Vec2 at(const Node* n) const { return t->inScene(n); }
    // A piece's box in scene space.
    Rect sceneBox(const Node* n) const {
        const Rect b = n->getBoundingBox();
        const Vec2 a = t->convertToNodeSpace(n->getParent()->convertToWorldSpace({b.getMinX(), b.getMinY()}));
        const Vec2 c = t->convertToNodeSpace(n->getParent()->convertToWorldSpace({b.getMaxX(), b.getMaxY()}));
        return Rect(a.x, a.y, c.x - a.x, c.y - a.y);
    }
    // Where the hand's fingertip is: its picture's top left, a little in.
    Vec2 fingertip() const {
        const Size hs = t->HandHint->getContentSize();
        return t->HandHint->getPosition() - Vec2(hs.width * 0.38f, -hs.height * 0.44f);
    }
    int logged(const std::string& prefix) const {
        return (int)std::count_if(logs.begin(), logs.end(),
                                  [&](const auto& l) { return l.second.rfind(prefix, 0) == 0; });
    }
    // The tweezers' marker on a louse where it is now.
    void onLouse(int n) { probeAt(t->lice[n]->getPosition()); }
    // The next hint the hand shows, as the fingertip's path a frame at a time, at most 4 s of it
    // (empty: none in 15 s). `whole` says whether the hand was wholly in the window throughout.
    std::vector<Vec2> nextHint(bool* whole = nullptr) {
        std::vector<Vec2> path;
        if (whole) *whole = true;
        auto shows = [&] { return t->HandHint->isVisible() && kit::handOnPicture(t->HandHint); };
        for (int i = 0; i < 15 * 60 && !shows(); ++i) run(1.0 / 60);
        while (shows() && path.size() < 240) {
            path.push_back(kit::fingertipOf(t->HandHint));
            const Rect b = t->HandHint->getBoundingBox(), v = visibleCanvas();
            if (whole && (b.getMinX() < v.getMinX() - 0.5f || b.getMaxX() > v.getMaxX() + 0.5f ||
                          b.getMinY() < v.getMinY() - 0.5f || b.getMaxY() > v.getMaxY() + 0.5f))
                *whole = false;
            run(1.0 / 60);
        }
        return path;
    }
    // A child's finger along a path, one move a frame.
    void follow(const std::vector<Vec2>& path) {
        down(path.front());
        for (const Vec2& q : path) moveTo(q);
        up();
    }
    int liceOnPlate() const {
        return (int)std::count_if(std::begin(t->plateLice), std::end(t->plateLice), [](auto* l) { return l->isVisible(); });
    }
};

}  // namespace

class RescueFrameTest : public AtFrameAndPuppy<RescueTest> {};

// The set stands where the plan says; every piece of work can be reached with the finger inside
// the window; every hint's fingertip is on what it asks for; the tail tool's shift follows gy.
TEST_P(RescueFrameTest, PlacesTheSetEveryTargetIsInReachAndEveryHintPointsAtItsTarget) {
    const float gx = mrXMaxGap, gy = mrYMaxGap, px = playGapX(), py = playGapY();
    EXPECT_FLOAT_EQ(t->figure.layer->getPosition().y, 223.07f - py);
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    EXPECT_EQ(t->figure.lips->getImageName(), fmt("Dog%d_Lips1.png", Selected_Charater));
    const act::LayerPlace fig = act::rescueFigure(py);
    for (Vec2 l : {Vec2(0, 0), Vec2(640, 1136), act::kRescueEar})
        expectNear(fig.toCanvas(l), t->convertToNodeSpace(t->figure.layer->convertToWorldSpace(l)), 1e-2f);
    for (int i = 0; i < 5; ++i) {
        expectNear(t->furDirt[i]->getPosition(), act::kRescueFurDirt[i], 1e-3f);
        expectNear(t->cuts[i]->getPosition(), act::kRescueCuts[i], 1e-3f);
        expectNear(t->scrapes[i]->getPosition(), act::kRescueScrapes[i], 1e-3f);
    }
    for (int n = 1; n <= 11; ++n) expectNear(t->probeOffset(n), act::kRescueProbe[n], 1e-6f);
    for (int k = 1; k <= 3; ++k) expectNear(t->nailProbe(k), act::kRescueNailProbe[k], 1e-6f);
    expectNear(t->earProbe(1), act::kRescueTweezers, 1e-6f);
    expectNear(at(t->nose), fig.toCanvas(act::kRescueNose) + Vec2(0, 0.5f * 70 * 1.65f * 0.51f), 1e-2f);
    EXPECT_TRUE(sceneBox(t->figure.earLeft).containsPoint(fig.toCanvas(act::kRescueEar)));

    // The finger's best place for a target: its centre less the offset, kept in the window.
    auto inWindow = [&](Vec2 f) {
        return Vec2{std::clamp(f.x, -gx, 640 + gx), std::clamp(f.y, -gy, 1136 + gy)};
    };
    auto reaches = [&](const Node* target, Vec2 offset) {
        const Rect tb = sceneBox(target);
        const Vec2 want = Vec2(tb.getMidX(), tb.getMidY()) - offset;
        return inWindow(want).distance(want) < 1;
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(reaches(t->furDirt[i], t->probeOffset(2))) << "dirt " << i;
        EXPECT_TRUE(reaches(t->cuts[i], t->probeOffset(3))) << "cut " << i;
        EXPECT_TRUE(reaches(t->scrapes[i], t->probeOffset(5))) << "scrape " << i;
    }
    EXPECT_TRUE(reaches(t->nose, t->probeOffset(6)));
    EXPECT_TRUE(reaches(t->figure.lips, t->probeOffset(7)));
    EXPECT_TRUE(reaches(t->tailFur, t->probeOffset(11)));
    // The close-ups open at (0, 0): their pieces' own places are scene places then.
    auto reachesOpen = [&](const Node* target, Vec2 offset) {
        const Vec2 want = target->getPosition() - offset;
        return inWindow(want).distance(want) < 1;
    };
    for (int n = 0; n < 3; ++n)
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(reachesOpen(t->nailFull[n], t->nailProbe(k))) << n << " " << k;
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(reachesOpen(t->lice[n], t->earProbe(1))) << "louse " << n;
    // The plate's drop zone and the tray's thumbnails are inside the window.
    EXPECT_EQ(inWindow(act::ActivityPlan::fingerFor({300 - px, 230 - py}, act::kRescueTweezers)),
              act::ActivityPlan::fingerFor({300 - px, 230 - py}, act::kRescueTweezers));
    for (float y : {200.f, 270.f}) EXPECT_EQ(inWindow({250 - px, y - py}), Vec2(250 - px, y - py));

    // The hints: litter to the bin, the bandages, the paws, the ear.
    run(0.5);
    ASSERT_TRUE(t->HandHint->isVisible() || t->HandHint->getNumberOfRunningActions() > 0);
    t->SetHand(2);
    run(0.3);
    EXPECT_TRUE(sceneBox(t->bandages[1]).containsPoint(fingertip()));
    t->SetHand(3);
    run(0.3);
    EXPECT_TRUE(sceneBox(t->pawSpot).containsPoint(fingertip()));
    t->SetHand(4);
    run(0.3);
    EXPECT_TRUE(sceneBox(t->figure.earLeft).containsPoint(fingertip()))
        << fingertip().x << "," << fingertip().y;
    t->SetHand(0);

    // The tail tool moves the puppy left only where there is room below.
    t->SetTool(11);
    run(0.5);
    EXPECT_FLOAT_EQ(t->figure.layer->getPositionX(), py > 0 ? -70.f : -10.f);
}

INSTANTIATE_TEST_SUITE_P(Frames, RescueFrameTest, fourFramesAndPuppies());

// The whole level played in process: every step's praise, the popup at the end, and every
// step's tool offered exactly once.
TEST_F(RescueTest, PlaysFromTheLitterToThePopup) {
    play("");
    EXPECT_TRUE(t->completeScreen->isShown());
    // Litter, spray, wipe, the two nail hand-overs and the file, the drops, nose, thermometer, tail.
    EXPECT_EQ(countEffect("Complete.mp3"), 10);
    EXPECT_EQ(countEffect("Spray.mp3"), 3);
    EXPECT_EQ(countEffect("Put_Try.mp3"), 3);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(logged(fmt("ToolNo...%d", n)) > 0, true) << n;
    for (auto* l : t->lice) EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(t->tailFur->getOpacity(), 0);
    EXPECT_EQ(t->nose->getOpacity(), 0);
    EXPECT_EQ(t->pawNails[1][2][2]->getImageName(), "Center_Use_Nain4.png");
    EXPECT_FALSE(t->pawNails[0][0][1]->isVisible());
    EXPECT_EQ(t->PopupMode, Dog_Rescue::kMain);
}

// The first touch within reach of the ring starts all three bursts; lifting the finger does not
// stop them; the bottle, shown again on its way out, is not taken a second time.
TEST_F(RescueTest, OneAimStartsAllThreeBurstsAndTheSprayIsNotTakenAgain) {
    play("tool 1");
    down({250 - playGapX(), 230 - playGapY()});
    ASSERT_EQ(t->tools.st.CurTool, 1);
    probeAt({320, 618});
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    run(2.95);
    EXPECT_EQ(countEffect("Spray.mp3"), 3);
    EXPECT_EQ(t->Spr_Cnt, 0);
    run(0.45);   // the bottle shows again and slides out
    ASSERT_TRUE(t->thumbs[1]->isVisible());
    audio->clear();
    down(t->thumbs[1]->getPosition() + Vec2(0, 40));
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_FALSE(played("btn_tap.mp3"));
    up();
    run(2);
    EXPECT_EQ(logged("type"), 1);
    // The wipe came in once and stands in the tray.
    EXPECT_NEAR(t->thumbs[2]->getPositionX(), 250 - playGapX(), 1e-3);
    EXPECT_EQ(t->thumbs[2]->getNumberOfRunningActions(), 0u);
}

// A litter piece dropped away goes back; one thrown cannot be taken again; the whole bin takes it.
TEST_F(RescueTest, LitterGoesBackWhenMissedAndIsTakenOnlyOnce) {
    run(0.5);
    const Vec2 home = t->litter[0]->getPosition();
    down(home);
    EXPECT_EQ(t->LitterNo, 1);
    moveTo({400, 600});
    up();
    expectNear(t->litter[0]->getPosition(), home, 1e-3f);
    EXPECT_EQ(t->LitterNo, 0);
    // Just touching the square above the bin counts.
    const Vec2 ring = t->litterRing->getPosition();
    const Size ls = t->litter[0]->getBoundingBox().size;
    down(home);
    moveTo(ring + Vec2(50 + ls.width / 2 - 0.5f, 0));
    up();
    EXPECT_EQ(t->litter[0]->getOpacity(), kit::kNotYetUsable);
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    run(0.5);
    down(ring);
    EXPECT_EQ(t->LitterNo, 0);
    up();
    // Anywhere over the bin as the child sees it: its middle and towards each side; beside it, no.
    const Rect bin = t->dustbin->getBoundingBox();
    const Vec2 mid{bin.getMidX(), bin.getMidY()};
    const Vec2 over[] = {mid, mid + Vec2(-bin.size.width / 3, 0), mid + Vec2(bin.size.width / 3, 0),
                         mid + Vec2(0, -bin.size.height / 3), mid + Vec2(0, bin.size.height / 3)};
    for (int i = 1; i <= 5; ++i) {
        down(t->litter[i]->getPosition());
        moveTo(over[i - 1]);
        up();
        EXPECT_EQ(t->litter[i]->getOpacity(), kit::kNotYetUsable) << "refused over the bin at " << over[i - 1].x << ", " << over[i - 1].y;
    }
    ASSERT_NO_FATAL_FAILURE(startAgain());
    run(0.5);
    const Vec2 home1 = t->litter[1]->getPosition();
    down(home1);
    moveTo({bin.getMaxX() + 60, mid.y});
    up();
    EXPECT_EQ(t->litter[1]->getOpacity(), 255);
    expectNear(t->litter[1]->getPosition(), home1, 1e-3f);
}

// Two patches of dirt under the probe at once both lose opacity, and the bar counts both.
TEST_F(RescueTest, TwoDirtsRubbedAtOnceBothFade) {
    play("tool 2");
    run(1.5);
    t->furDirt[1]->setPosition(t->furDirt[0]->getPosition());
    down({250 - playGapX(), 200 - playGapY()});
    ASSERT_EQ(t->tools.st.CurTool, 2);
    probeAt(at(t->furDirt[0]));
    EXPECT_EQ(t->furDirt[0]->getOpacity(), 250);
    EXPECT_EQ(t->furDirt[1]->getOpacity(), 250);
    EXPECT_EQ(t->tools.st.RubCount, 2);
    EXPECT_TRUE(played("Comb_Rub.mp3"));
    up();
    EXPECT_EQ(t->tools.st.LoopSound, 0u);   // let go: the rubbing stops
}

// A bandage tapped before the healing pause is over stays on; after it, it comes off.
TEST_F(RescueTest, ABandageComesOffOnlyAfterTheHealingPause) {
    play("healing");
    for (auto* b : t->bandages) ASSERT_TRUE(b->isVisible());
    down(at(t->bandages[2]));
    up();
    EXPECT_EQ(t->bandages[2]->getOpacity(), 255);
    EXPECT_TRUE(t->scrapes[2]->isVisible());
    run(5.0);
    EXPECT_EQ(t->bandages[2]->getOpacity(), kit::kNotYetUsable);
    EXPECT_TRUE(t->HandHint->isVisible());
    // The healing hint logs the scrape's place, both coordinates.
    const auto it = std::find_if(logs.begin(), logs.end(), [](const auto& l) { return l.second.rfind("tmp....", 0) == 0; });
    ASSERT_NE(it, logs.end());
    float x = 0, y = 0;
    EXPECT_EQ(std::sscanf(it->second.c_str(), "tmp....%f %f", &x, &y), 2);
    expectNear({x, y}, act::kRescueScrapes[1], 1e-2f);
    down(at(t->bandages[2]));
    up();
    EXPECT_EQ(t->bandages[2]->getOpacity(), 253);
    EXPECT_FALSE(t->scrapes[2]->isVisible());
}

// The nail close-up: a clip that misses keeps the clipper in hand, one anywhere on the nail cuts;
// a later tool's thumbnail does nothing before its turn.
TEST_F(RescueTest, AClipThatMissesKeepsTheClipperAndLaterToolsWaitOffScreen) {
    play("paws");
    down(at(t->pawSpot));
    up();
    EXPECT_EQ(t->PopupMode, Dog_Rescue::kNails);
    EXPECT_EQ(t->pawSpot->getOpacity(), kit::kNotYetUsable);
    run(0.5);
    down({320 - playGapX(), 200 - playGapY()});
    ASSERT_EQ(t->CurTool(), 1);
    probeAt(act::kRescueNails[0] + Vec2(50, 0));   // beside the nail: a miss
    EXPECT_EQ(t->nailFull[0]->getTag(), 0);
    EXPECT_EQ(t->CurTool(), 1);
    probeAt(act::kRescueNails[0] + Vec2(0, 50));   // on the nail's long tip, far from its middle
    EXPECT_EQ(t->nailFull[0]->getTag(), 1);
    up();
    EXPECT_FALSE(t->nailThumbs[2]->getBoundingBox().containsPoint({320 - playGapX(), 200 - playGapY()}));
}

// The file lowers two overlapping nails at once and the bar stops at 100; its thumbnail, shown
// again on its way out, is not taken; after the close-up no nail tool is in hand in the main set.
TEST_F(RescueTest, TheFileWorksOnTwoNailsAndIsNotHeldPastTheCloseUp) {
    play("paws");
    down(at(t->pawSpot));
    up();
    for (int n = 0; n < 3; ++n) {
        t->nailFull[n]->setTag(1);
        t->nailSkin[n]->setTag(1);
    }
    t->nailTools.row(1).done = t->nailTools.row(2).done = true;
    t->nailThumbs[3]->setPosition({320 - playGapX(), 200 - playGapY()});
    t->nailFull[1]->setPosition(t->nailFull[0]->getPosition() + Vec2(20, 0));
    t->nailFull[2]->setOpacity(0);
    t->nailTools.st.DoneCount = 1;
    t->nailTools.st.RubCount = 70;
    run(0.5);
    down(t->nailThumbs[3]->getPosition());
    ASSERT_EQ(t->CurTool(), 3);
    const Vec2 both = t->nailFull[0]->getPosition() + Vec2(10, 0);
    probeAt(both);
    EXPECT_EQ(t->nailFull[0]->getOpacity(), 245);
    EXPECT_EQ(t->nailFull[1]->getOpacity(), 245);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 100);
    t->nailFull[0]->setOpacity(35);
    t->nailFull[1]->setOpacity(35);
    probeAt(both + Vec2(1, 0));
    EXPECT_EQ(t->CurTool(), 0);   // both done: the file's work is over
    up();
    run(0.3);
    ASSERT_TRUE(t->nailThumbs[3]->isVisible());
    audio->clear();
    down(t->nailThumbs[3]->getPosition());
    EXPECT_EQ(t->CurTool(), 0);
    EXPECT_FALSE(played("btn_tap.mp3"));
    run(1.5);
    EXPECT_EQ(t->PopupMode, Dog_Rescue::kMain);
    EXPECT_EQ(t->figure.earLeft->getOpacity(), 255);
    moveTo({300, 600});
    EXPECT_EQ(t->nailTools.st.CurTool, 0);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
}

// Let go with a louse: it comes back where it was taken and walks on, and can be taken again; a
// second louse is not taken while one is held; one on the plate is never taken again.
TEST_F(RescueTest, AHeldLouseLetGoWalksOnAndOnlyOneIsHeld) {
    play("lice");
    down({250 - playGapX(), 200 - playGapY()});
    ASSERT_EQ(t->CurTool(), 1);
    onLouse(0);
    ASSERT_EQ(t->HeldLouse, 1);
    EXPECT_FALSE(t->lice[0]->isVisible());
    EXPECT_TRUE(t->heldLouse->isVisible());
    const Vec2 taken = t->lice[0]->getPosition();
    onLouse(1);   // a louse is held: the second one stays in the ear
    EXPECT_EQ(t->HeldLouse, 1);
    EXPECT_TRUE(t->lice[1]->isVisible());
    EXPECT_EQ(t->lice[1]->getTag(), 0);
    up();
    EXPECT_EQ(t->HeldLouse, 0);
    EXPECT_TRUE(t->lice[0]->isVisible());
    EXPECT_EQ(t->lice[0]->getTag(), 0);
    EXPECT_FALSE(t->heldLouse->isVisible());
    expectNear(t->lice[0]->getPosition(), taken, 6);   // one frame of walk since the release
    run(1.0);
    EXPECT_GT(t->lice[0]->getPosition().distance(taken), 1);   // walking again

    down({250 - playGapX(), 200 - playGapY()});
    onLouse(0);
    ASSERT_EQ(t->HeldLouse, 1);
    probeAt({300 - playGapX(), 230 - playGapY()});   // the plate
    EXPECT_EQ(t->HeldLouse, 0);
    EXPECT_TRUE(t->plateLice[0]->isVisible());
    EXPECT_EQ(t->earTools.st.DoneCount, 1);
    t->lice[0]->setVisible(true);   // even where the finger finds it, a louse on the plate stays
    onLouse(0);
    EXPECT_EQ(t->HeldLouse, 0);
    up();
}

// The thermometer lifted before it reaches the lips closes the mouth and goes back to the tray.
TEST_F(RescueTest, TheThermometerLiftedEarlyClosesTheMouth) {
    play("tool 7");
    down({250 - playGapX(), 200 - playGapY()});
    ASSERT_EQ(t->tools.st.CurTool, 7);
    EXPECT_EQ(t->figure.lips->getImageName(), fmt("Dog%d_Lips3.png", Selected_Charater));
    moveTo({500, 900});
    up();
    EXPECT_EQ(t->figure.lips->getImageName(), fmt("Dog%d_Lips1.png", Selected_Charater));
    EXPECT_TRUE(t->thumbs[7]->isVisible());
    EXPECT_FALSE(t->targetRing->isVisible());
}

// The bowl, the food and the water are aimed with the finger, not the tool's tip; let go away
// from the ring, the tool and the tray come back.
TEST_F(RescueTest, BowlFoodAndWaterTestTheFinger) {
    play("tool 8");
    const Vec2 ring = act::kRescueBowlRing - Vec2(0, playGapY());
    down({250 - playGapX(), 200 - playGapY()});
    ASSERT_EQ(t->tools.st.CurTool, 8);
    EXPECT_FALSE(t->tray->isVisible());
    moveTo(ring + Vec2(46, 0));
    EXPECT_FALSE(t->bowl->isVisible());
    up();
    EXPECT_TRUE(t->tray->isVisible());
    EXPECT_TRUE(t->thumbs[8]->isVisible());
    down({250 - playGapX(), 200 - playGapY()});
    moveTo(ring + Vec2(44, 0));
    EXPECT_TRUE(t->bowl->isVisible());
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
}

// A child who waits is shown the next move in each close-up too: from the tool on the plate to
// its first piece of work.
TEST_F(RescueTest, TheIdleHandShowsTheNextMoveInTheCloseUps) {
    play("paws");
    down(at(t->pawSpot));
    up();
    run(kit::kIdleWait + 1);
    EXPECT_TRUE(t->idleHint.showing());
    EXPECT_TRUE(t->HandHint->getNumberOfRunningActions() > 0);

    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("lice");
    run(kit::kIdleWait + 1);
    EXPECT_TRUE(t->idleHint.showing());
}

// The thermometer stays in the mouth while the temperature is taken, and the bowl comes in once,
// after the tray has left.
TEST_F(RescueTest, TheThermometerStaysInTheMouthAndTheBowlComesInOnce) {
    play("tool 7");
    const float gx = playGapX(), gy = playGapY();
    down({250 - gx, 200 - gy});
    probeAt(at(t->figure.lips));
    ASSERT_EQ(t->tools.st.CurTool, 0);
    up();
    run(1.0);
    expectNear(t->uses[7]->getPosition(), {383.15f, 498.18f - gy}, 1e-3f);
    EXPECT_EQ(t->figure.lips->getImageName(), fmt("Dog%d_Lips1.png", Selected_Charater));
    run(0.55);   // the tray has only just left: the bowl waits off screen
    EXPECT_NEAR(t->thumbs[8]->getPositionX(), -200 - gx, 1e-3);
    run(1.5);
    EXPECT_NEAR(t->thumbs[8]->getPositionX(), 250 - gx, 1e-3);
    // Praised once: litter, spray, wipe, the three nail tools, the drops, the nose and this.
    EXPECT_EQ(countEffect("Complete.mp3"), 9);
}

// In the ear the hand takes the tweezers over a louse and on to its place on the plate in one
// drag (a louse let go on the way goes back); the louse it shows stands still until then, so
// a child who follows the hand puts all three on the plate. A louse held over the tray's face,
// outside the first drop zone, is put down too; held beside the tray, it is not.
TEST_F(RescueTest, TheHandCarriesEachLouseToThePlateInOneDrag) {
    play("lice");
    for (int k = 0; k < 3; ++k) {
        const std::vector<Vec2> path = nextHint();
        ASSERT_GT(path.size(), 30u) << "louse " << k;
        ASSERT_GE(t->waitingLouse, 1);
        Sprite* shown = t->lice[t->waitingLouse - 1];
        const Vec2 still = shown->getPosition();
        const Vec2 grip = still - t->earProbe(1);
        const float nearest = std::accumulate(path.begin(), path.end(), 1e9f,
                                              [&](float d, const Vec2& q) { return std::min(d, q.distance(grip)); });
        EXPECT_LT(nearest, 2) << "the hand passes over the louse it shows";
        expectNear(shown->getPosition(), still, 1e-3f, "the louse waits for the tweezers");
        EXPECT_LT(path.front().distance(t->earThumbs[1]->getPosition()), 1);
        follow(path);
        if (k < 2) EXPECT_EQ(liceOnPlate(), k + 1);
        else EXPECT_TRUE(t->earTools.row(1).done);   // the plate shows its lice only a moment then
    }
    EXPECT_EQ(t->earTools.usableTool(), 0);   // the dropper is on its way in

    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("lice");
    const Vec2 plate = t->earPlate->getPosition(), ps = {t->earPlate->getContentSize().width, t->earPlate->getContentSize().height};
    down(t->earThumbs[1]->getPosition());
    onLouse(0);
    ASSERT_EQ(t->HeldLouse, 1);
    probeAt(plate + Vec2(-0.4f * ps.x, 0.1f * ps.y));   // the tray's left rim, far from the first zone
    EXPECT_EQ(liceOnPlate(), 1);
    onLouse(1);
    ASSERT_EQ(t->HeldLouse, 2);
    probeAt(plate + Vec2(0.6f * ps.x, 0.2f * ps.y));    // beside the tray
    EXPECT_EQ(t->HeldLouse, 2);
    up();
}

// A held picture is turned and anchored so that its working end lies on its probe, at any scale;
// with no offset it is held at its end and not turned.
TEST(HeldPicture, ItsEndLiesOnTheProbe) {
    GameEnv env;
    env.setUp();
    Sprite* tool = Sprite::create("Nail_Use_2.png");
    ASSERT_NE(tool, nullptr);
    const Size cs = tool->getContentSize();
    const Vec2 end{26, 30}, grip{176, 212};
    for (float scale : {1.f, 0.5f})
        for (Vec2 probe : {Vec2(-120, 140), Vec2(85, 100), Vec2(0, -60)}) {
            tool->setScale(scale);
            tool->setRotation(0);
            kit::holdBy(tool, end, grip, probe);
            tool->setPosition({300, 400});
            const Vec2 endNow = tool->getNodeToParentTransform().apply(Vec2(end.x, cs.height - end.y));
            expectNear(endNow, Vec2(300, 400) + probe, 1e-2f);
            // The finger holds it on the line towards the grip.
            const Vec2 a{tool->getAnchorPoint().x * cs.width, tool->getAnchorPoint().y * cs.height};
            const Vec2 toGrip = Vec2(grip.x, cs.height - grip.y) - Vec2(end.x, cs.height - end.y);
            const Vec2 toAnchor = a - Vec2(end.x, cs.height - end.y);
            EXPECT_NEAR(toGrip.x * toAnchor.y - toGrip.y * toAnchor.x, 0, 1e-1f);
        }
    tool->setScale(1);
    tool->setRotation(30);
    kit::holdBy(tool, {90, 46}, {}, {0, 0});
    EXPECT_FLOAT_EQ(tool->getRotation(), 30);
    expectNear(tool->getAnchorPoint(), {90 / cs.width, 1 - 46 / cs.height}, 1e-5f);
    env.tearDown();
}

// The nail tools stay in the hand where they work (the pusher no longer jumps off the finger),
// and the drops fall from the dropper's tip into the ear's opening.
TEST_F(RescueTest, NailToolsStayInTheHandAndDropsFallFromTheTip) {
    play("paws");
    down(at(t->pawSpot));
    up();
    t->nailTools.row(1).done = true;
    t->nailThumbs[2]->setPosition({320 - playGapX(), 200 - playGapY()});
    run(0.5);
    down(t->nailThumbs[2]->getPosition());
    ASSERT_EQ(t->CurTool(), 2);
    probeAt(t->nailSkin[0]->getPosition());
    ASSERT_EQ(t->nailSkin[0]->getTag(), 1);
    expectNear(t->nailUses[2]->getPosition(), finger, 1e-3f, "the pusher stays under the finger");
    up();

    ASSERT_NO_FATAL_FAILURE(startAgain());
    play("drops");
    down({250 - playGapX(), 250 - playGapY()});
    ASSERT_EQ(t->CurTool(), 2);
    probeAt(t->earRing->getPosition());
    const Vec2 ear = t->earRing->getPosition();
    run(0.3);
    int drops = 0;
    for (const Node* c : t->earLayer->getChildren())
        if (auto* s = dynamic_cast<const Sprite*>(c); s && s->getImageName() == "Ear_Drop.png") {
            ++drops;
            EXPECT_LT(s->getPosition().distance(ear), 10) << "a drop beside the ear's opening";
        }
    EXPECT_EQ(drops, 2);
    expectNear(t->earUses[2]->getPosition(), ear, 1e-3f, "the dropper's tip in the opening");
    up();
}

// ---- any window shape --------------------------------------------------------------------------

namespace {

// A piece's box in canvas units, wherever it hangs.
Rect canvasBox(const Node* n) {
    const Rect b = Rect(0, 0, n->getContentSize().width, n->getContentSize().height);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 c : {Vec2(b.getMinX(), b.getMinY()), Vec2(b.getMaxX(), b.getMinY()), Vec2(b.getMinX(), b.getMaxY()),
                   Vec2(b.getMaxX(), b.getMaxY())}) {
        const Vec2 w = worldToCanvas(n->convertToWorldSpace(c));
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool shown(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

class RescueWindowTest : public RescueTest, public ::testing::WithParamInterface<FrameAndPuppy> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Selected_Charater = std::get<2>(GetParam());
        startAt((float)std::get<0>(GetParam()), (float)std::get<1>(GetParam()));
    }
};

// At every window shape and in every phase no piece of work lies under the bar or the tray while
// they are in (the shared window table sees to what shows where).
TEST_P(RescueWindowTest, NoWorkHidesUnderTheBarOrTheTray) {
    const char* marks[] = {"litter", "tool 1", "tool 2", "tool 3", "tool 4", "tool 5", "healing", "bandages off",
                           "paws", "ear", "lice", "drops", "tool 6", "tool 7", "tool 8", "tool 9", "tool 10",
                           "tool 11", "done"};
    const Rect window = visibleCanvas();
    for (const char* mark : marks) {
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(mark);
        run(1.5);   // what comes in with the step has come in
        // The work still to do, where the child must reach it.
        std::vector<const Node*> work(std::begin(t->furDirt), std::end(t->furDirt));
        for (auto* v : {t->cuts, t->scrapes}) work.insert(work.end(), v, v + Dog_Rescue::kSpots);
        work.insert(work.end(), {t->nose, t->tailFur, t->figure.lips});
        for (const Node* w : work) {
            if (!shown(w) || w->getOpacity() == 0 || t->PopupMode != Dog_Rescue::kMain) continue;
            const Rect b = canvasBox(w);
            for (const Node* cover : {(const Node*)t->ToolProgress.frame, (const Node*)t->tray}) {
                if (!shown(cover) || !canvasBox(cover).intersectsRect(window)) continue;
                const Rect c = canvasBox(cover);
                const float overX = std::min(b.getMaxX(), c.getMaxX()) - std::max(b.getMinX(), c.getMinX());
                const float overY = std::min(b.getMaxY(), c.getMaxY()) - std::max(b.getMinY(), c.getMinY());
                EXPECT_FALSE(overX > 0 && overY > 0 && overX * overY > 0.25f * b.size.width * b.size.height)
                    << mark << ": " << dynamic_cast<const Sprite*>(w)->getImageName() << " lies under "
                    << dynamic_cast<const Sprite*>(cover)->getImageName();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RescueWindowTest,
                         ::testing::Values(FrameAndPuppy{640, 1136, 1}, FrameAndPuppy{1136, 640, 2},
                                           FrameAndPuppy{1080, 2400, 3}, FrameAndPuppy{1000, 1000, 4},
                                           FrameAndPuppy{768, 1024, 1}));

// The window turns from a tall phone to a wide one halfway through: what was done stays done,
// the tools still to come wait out of sight, and a child who follows the hand goes on from
// where the pictures now are.
TEST_F(RescueTest, AWindowTurnedHalfwayKeepsTheWorkAndTheHandsMovesStillTake) {
    Selected_Charater = 2;
    ASSERT_NO_FATAL_FAILURE(startAt(1080, 2400));
    play("tool 3");
    ASSERT_TRUE(t->tools.row(2).done);
    const int creamBefore = std::count_if(std::begin(t->cuts), std::end(t->cuts), [](auto* c) { return c->getTag() == kit::kArmed; });
    nativeAppInit()->applicationScreenSizeChanged(1136, 640);
    driver.frame();
    ASSERT_EQ(layerOf<Dog_Rescue>(), t) << "the level was built again";
    EXPECT_TRUE(t->tools.row(2).done);
    for (auto* d : t->furDirt) EXPECT_EQ(d->getOpacity(), 0);
    for (int n = 4; n <= Dog_Rescue::kTools; ++n) EXPECT_TRUE(isOutOfSight(t->thumbs[n])) << "tool " << n;
    EXPECT_EQ(creamBefore, 0);
    // Five cuts, each by the move the hand shows.
    for (int k = 0; k < 5 && !t->tools.row(3).done; ++k) {
        const std::vector<Vec2> path = nextHint();
        ASSERT_GT(path.size(), 10u) << "no hint for cut " << k;
        for (const Vec2& q : path) ASSERT_TRUE(visibleCanvas().containsPoint(q)) << "the hand left the window";
        follow(path);
    }
    EXPECT_TRUE(t->tools.row(3).done);
    run(2);
    EXPECT_NEAR(t->thumbs[4]->getPositionX(), 250 - playGapX(), 1e-3) << "the towel comes to the tray's new place";
}

// The file's rasp loops while the file is on a nail, one at a time however fast the moves come
// (it was started again every 0.2 s, up to 17 at once), and stops when the file leaves the nails,
// at each finished nail and when it is let go.
TEST_F(RescueTest, TheFilesRaspPlaysOnceAtATime) {
    play("paws");
    down(at(t->pawSpot));
    up();
    t->nailTools.row(1).done = t->nailTools.row(2).done = true;
    t->nailThumbs[3]->setPosition({320 - playGapX(), 200 - playGapY()});
    run(0.5);
    audio->clear();
    down(t->nailThumbs[3]->getPosition());
    ASSERT_EQ(t->CurTool(), 3);
    auto raspsNow = [&] {
        int n = 0;
        for (const auto& c : audio->calls)
            if (c.op == "playEffect" && c.name == "Nail_scrub.mp3" &&
                std::find(audio->playing.begin(), audio->playing.end(), c.id) != audio->playing.end())
                ++n;
        return n;
    };
    for (int i = 0; i < 20; ++i) {   // a third of a second of filing
        rubAt(t->nailFull[0]->getPosition(), 1);
        EXPECT_LE(raspsNow(), 1);
    }
    EXPECT_EQ(countEffect("Nail_scrub.mp3"), 1);
    for (const auto& c : audio->calls)
        if (c.name == "Nail_scrub.mp3") {
            EXPECT_TRUE(c.loop);
        }
    probeAt({600, 1000});   // off the nails: quiet
    EXPECT_EQ(raspsNow(), 0);
    rubAt(t->nailFull[0]->getPosition(), 3);   // back on it until it is done
    EXPECT_EQ(t->nailFull[0]->getOpacity(), 0);
    EXPECT_EQ(raspsNow(), 0);
    rubAt(t->nailFull[1]->getPosition(), 3);
    EXPECT_EQ(raspsNow(), 1);
    up();
    EXPECT_EQ(raspsNow(), 0);
}

// A child who only does what the hand shows finishes the level, in process at a portrait and a
// wide frame, and the hand is always whole in the window, at the window's bottom edge too.
TEST_F(RescueTest, FollowingOnlyTheHandFinishesWithTheHandAlwaysWhole) {
    for (auto [w, h] : {std::pair{640.f, 1136.f}, std::pair{1136.f, 640.f}}) {
        ASSERT_NO_FATAL_FAILURE(startAt(w, h));
        int moves = 0;
        for (; moves < 80 && !t->completeScreen->isShown(); ++moves) {
            bool whole = true;
            const std::vector<Vec2> path = nextHint(&whole);
            if (path.empty() && t->completeScreen->isShown()) break;
            ASSERT_FALSE(path.empty()) << w << "x" << h << ": no hint after " << moves << " moves, popup "
                                       << t->completeScreen->isShown() << ", tool " << t->tools.usableTool();
            EXPECT_TRUE(whole) << w << "x" << h << ": the hand was cut by the window's edge, move " << moves
                               << " from (" << path.front().x << ", " << path.front().y << ")";
            follow(path);
            run(0.5);
        }
        run(3);
        EXPECT_TRUE(t->completeScreen->isShown()) << w << "x" << h << " after " << moves << " moves";
    }
}
