// The salon: built headless and played by touches and time; its own rules and the mends of the
// foam phase and the tray.
#include <tuple>

#include "ActivityTest.h"
#include "care/Dog_Salon.h"
#include "menus/Complete_Screen.h"
#include "plans/SalonPlan.h"

using namespace eng;

namespace {

class SalonTest : public ActivityTest<Dog_Salon> {
protected:
    act::ActivityPlan playthrough() const override { return act::salonPlaythrough(mrXMaxGap, mrYMaxGap); }
    Vec2 probe() const override { return t->probeOffset(t->tools.st.CurTool); }

    // Canvas point of a piece in the figure layer.
    Vec2 onCanvas(const Node* n) const {
        return t->convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    void hold(int n) { down(t->thumbs[n]->getPosition()); }
    int loopsRunning() const {
        int n = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && c.loop && isPlaying(c.id)) ++n;
        return n;
    }
};

}  // namespace

class SalonFrameTest : public AtFrameAndPuppy<SalonTest> {};

// The set stands where the plan says, and every piece of work can be reached with the finger
// inside the window, whatever the frame.
TEST_P(SalonFrameTest, PlacesTheSetAndEveryTargetIsInReach) {
    const float gx = mrXMaxGap, gy = mrYMaxGap;
    EXPECT_EQ(t->background->getImageName(), "Salon_BG.jpg");
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    EXPECT_EQ(t->HandHint->getLocalZOrder(), 10);
    EXPECT_EQ(t->trimHairs[0]->getImageName(), fmt("Salon%d_Trim_Hair1.png", Selected_Charater));
    const act::LayerPlace fig = act::salonFigure(act::playGap(gy));
    for (Vec2 l : {Vec2(0, 0), Vec2(640, 1136), act::kSalonBurrs[2]})
        expectNear(fig.toCanvas(l), t->convertToNodeSpace(t->figure.layer->convertToWorldSpace(l)), 1e-2f);
    for (int i = 0; i < 5; ++i) expectNear(t->trimHairs[i]->getPosition(), act::kSalonTufts[i], 1e-3f);
    for (int i = 0; i < 5; ++i) expectNear(t->burrs[i]->getPosition(), act::kSalonBurrs[i], 1e-3f);
    for (int n = 1; n <= 8; ++n) expectNear(t->probeOffset(n), act::kSalonProbe[n], 1e-6f);

    // The probe's box must meet the target's box with the finger in the window.
    auto reachable = [&](const Node* target, Vec2 offset, float probeScale) {
        const Rect tb = target->getBoundingBox();
        const Vec2 lo = onCanvas(target) - Vec2(tb.size.width, tb.size.height) * (0.26f);
        const Vec2 hi = onCanvas(target) + Vec2(tb.size.width, tb.size.height) * (0.26f);
        const float half = t->HitProbe->getContentSize().width * probeScale * 0.26f;
        // The finger's best place: the target's point nearest to the window, less the offset.
        const Vec2 want = onCanvas(target) - offset;
        const Vec2 finger{std::clamp(want.x, -gx, 640 + gx), std::clamp(want.y, -gy, 1136 + gy)};
        const Vec2 probeAt = finger + offset;
        return probeAt.x + half >= lo.x && probeAt.x - half <= hi.x && probeAt.y + half >= lo.y &&
               probeAt.y - half <= hi.y;
    };
    const std::vector<std::tuple<int, std::vector<Sprite*>, float>> work = {
        {1, {std::begin(t->dirt), std::end(t->dirt)}, 1},
        {2, {std::begin(t->burrs), std::end(t->burrs)}, 1},
        {4, t->foam, 1},
        {5, t->waterDrops, 4},
        {6, {std::begin(t->longHairs), std::end(t->longHairs)}, 1},
        {7, {std::begin(t->trimHairs), std::end(t->trimHairs)}, 1},
        {8, {std::begin(t->combedHairs), std::end(t->combedHairs)}, 1},
    };
    for (const auto& [n, targets, scale] : work)
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_TRUE(reachable(targets[i], t->probeOffset(n), scale)) << "tool " << n << " target " << i;
}

INSTANTIATE_TEST_SUITE_P(Frames, SalonFrameTest, fourFramesAndPuppies());

TEST_F(SalonTest, TheBrushEndsOnTheFifthDirtWithAFullBar) {
    play("tool 2");   // the brush is done: the bar went to 100 on its last step
    for (auto* d : t->dirt) EXPECT_EQ(d->getOpacity(), 0);
    EXPECT_EQ(countEffect("Complete.mp3"), 1);
    EXPECT_EQ(t->offered, 2);
    EXPECT_EQ(loopsRunning(), 0);
    EXPECT_FALSE(t->brushSparkle->isVisible());

    // On its own: four dirts done, the fifth at its last step.
    ASSERT_NO_FATAL_FAILURE(startAgain());
    run(0.5);
    for (int i = 0; i < 4; ++i) t->dirt[i]->setOpacity(0);
    t->dirt[4]->setOpacity(21);
    t->tools.st.DoneCount = 4;
    t->ToolProgress.setPercentage(37);
    hold(1);
    probeAt(onCanvas(t->dirt[4]));
    EXPECT_EQ(t->dirt[4]->getOpacity(), 0);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 100);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
}

TEST_F(SalonTest, ReleasingMidWipeKeepsTheWorkAndTheBrushSoundFollowsTheDirt) {
    run(0.5);
    hold(1);
    EXPECT_TRUE(t->HandHint->isVisible() || t->HandHint->getNumberOfRunningActions() > 0);
    rubAt(onCanvas(t->dirt[0]), 10);
    const int o = t->dirt[0]->getOpacity(), rc = t->tools.st.RubCount;
    EXPECT_LT(o, 255);
    EXPECT_EQ(loopsRunning(), 1);
    probeAt({600, 1100});   // off the fur: the brush falls silent
    EXPECT_EQ(loopsRunning(), 0);
    EXPECT_FALSE(t->brushSparkle->isVisible());
    up();
    EXPECT_EQ(t->dirt[0]->getOpacity(), o);
    EXPECT_EQ(t->tools.st.RubCount, rc);
    EXPECT_TRUE(t->thumbs[1]->isVisible());
    hold(1);
    rubAt(onCanvas(t->dirt[0]), 1);
    EXPECT_EQ(t->dirt[0]->getOpacity(), o - 5);
    up();
}

// A finished tool's thumbnail shows again while it leaves; it is not taken a second time.
TEST_F(SalonTest, AFinishedToolIsNotTakenOnItsWayOut) {
    run(0.5);
    for (int i = 0; i < 4; ++i) t->dirt[i]->setOpacity(0);
    t->dirt[4]->setOpacity(21);
    t->tools.st.DoneCount = 4;
    hold(1);
    probeAt(onCanvas(t->dirt[4]));
    up();
    ASSERT_GT(t->thumbs[1]->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(t->thumbs[1]->isVisible());
    audio->clear();
    down(t->thumbs[1]->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_FALSE(played("btn_tap.mp3"));
    up();
}

TEST_F(SalonTest, TheFoamIsNoToolItsSoundStopsOnReleaseAndItEndsDisarmed) {
    play("foam");
    ASSERT_TRUE(t->foamArmed);
    EXPECT_EQ(t->shampooDrops[1]->getOpacity(), 255);
    const std::vector<Vec2> parked = [&] {
        std::vector<Vec2> v;
        for (int n = 1; n <= 8; ++n) v.push_back(t->uses[n]->getPosition());
        return v;
    }();
    down(onCanvas(t->foam[10]));
    EXPECT_EQ(t->tools.st.CurTool, Dog_Salon::kFoam);
    rubAt(onCanvas(t->foam[10]), 20);
    EXPECT_EQ(t->foam[10]->getTag(), Dog_Salon::kFoamed);
    for (int n = 1; n <= 8; ++n) expectNear(t->uses[n]->getPosition(), parked[(size_t)n - 1], 1e-3f);
    EXPECT_EQ(loopsRunning(), 1);
    up();
    EXPECT_EQ(loopsRunning(), 0) << "the foam's sound ran on after the finger lifted";
    EXPECT_TRUE(t->foamArmed);
    EXPECT_EQ(t->tools.st.CurTool, 0);

    play("tool 4");   // the rest of the foam: it ends, disarmed, and the shower can be taken
    EXPECT_FALSE(t->foamArmed);
    EXPECT_EQ(t->offered, 4);
    run(0.5);
    hold(4);
    EXPECT_EQ(t->tools.st.CurTool, 4);
    up();
}

TEST_F(SalonTest, AfterTheScissorsTheTuftsShowAtOnceAndAfterTheLastToolThePopup) {
    play("tool 7");
    for (auto* h : t->longHairs) EXPECT_EQ(h->getOpacity(), 0);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(t->trimHairs[i]->getOpacity(), 255);
    EXPECT_EQ(t->uses[6]->getImageName(), "Salon_Tool_6.png");
    play("");
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
    EXPECT_EQ(countEffect("Complete.mp3"), 8);
    EXPECT_EQ(loopsRunning(), 0);
    // One past the last tool again: nothing more happens.
    t->SetTool(9);
    EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
}

TEST_F(SalonTest, ATouchWhileTheBackgroundIsBusyDoesNothing) {
    run(0.5);
    t->background->runAction(DelayTime::create(1));
    hold(1);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    run(1.1);
    hold(1);
    EXPECT_EQ(t->tools.st.CurTool, 1);
    up();
}

// Random fingers at every stage: nothing crashes, and after each release no tool is held and no
// looping sound runs on.
TEST_F(SalonTest, RandomFingersAtEveryStageLeaveNothingHeld) {
    for (const char* stage : {"tool 1", "tool 2", "tool 3", "foam", "tool 4", "tool 5", "tool 6", "tool 7",
                              "tool 8", "done"}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        randomSeed(7);
        for (int touch = 0; touch < 20; ++touch) {
            const Vec2 from = touch % 2 ? t->thumbs[1 + touch % 8]->getPosition()
                                        : Vec2(random01() * 640, random01() * 1136);
            down(from);
            for (int k = 0; k < 12; ++k) moveTo({random01() * 640, random01() * 1136});
            up();
            EXPECT_EQ(t->tools.st.CurTool, 0);
            EXPECT_EQ(loopsRunning(), 0);
        }
    }
}

// The drag hint the salon shows with each tool is never cut by the idle hint; once the child has
// let go of the comb without using it, the idle hint shows the comb going to the burr nearest to it.
TEST_F(SalonTest, TheIdleHintWaitsForTheToolsOwnHintThenShowsTheNextMove) {
    play("tool 2");
    run(0.5);
    run(kit::kIdleWait + 1);
    EXPECT_FALSE(t->idleHint.showing()) << "the comb's own drag hint runs";
    hold(2);
    up();
    run(0.3);
    for (int i = 0; i < 60 * 8 && !t->idleHint.showing(); ++i) run(act::kFrame);
    ASSERT_TRUE(t->idleHint.showing());
    run(kit::hand::kStartRest + 1.5f);
    const eng::Vec2 comb = onCanvas(t->thumbs[2]) + t->probeOffset(2);
    int nearest = 0;
    for (int i = 1; i < 5; ++i)
        if (onCanvas(t->burrs[i]).distance(comb) < onCanvas(t->burrs[nearest]).distance(comb)) nearest = i;
    expectNear(t->HandHint->getPosition(),
               kit::hand::tipAt(t->HandHint, onCanvas(t->burrs[nearest]) - t->probeOffset(2)), 1e-2f, "at the nearest burr");
}

// What the hand shows the child is a move that works: the brush from the tray to a dirt patch,
// at the start and after it is let go (never a sweep with nothing in hand); the foam where the
// fur is still dry, somewhere new after each rub.
TEST_F(SalonTest, EveryHintTheSalonShowsIsAMoveThatWorks) {
    run(0.5);
    auto dirtLeft = [&] {
        int n = 0;
        for (auto* d : t->dirt) n += d->getOpacity();
        return n;
    };
    for (int k = 0; k < 2; ++k) {
        const std::vector<Vec2> way = nextHint(t->HandHint, 3);
        ASSERT_FALSE(way.empty()) << "the salon's own hint shows at once";
        EXPECT_LT(way.front().distance(t->thumbs[1]->getPosition()), 1) << "from the brush in the tray";
        const int before = dirtLeft();
        down(way.front());
        for (const Vec2& p : way) moveTo(p);
        rubAt(way.back() + t->probeOffset(1), 40);
        up();
        EXPECT_LT(dirtLeft(), before) << "hint " << k << " led to dirt";
    }
    play("foam");
    ASSERT_TRUE(t->foamArmed);
    const Sprite* firstDry = t->firstDryFoam();
    std::vector<Vec2> way = nextHint(t->HandHint, 3);
    ASSERT_FALSE(way.empty());
    EXPECT_LT(way.front().distance(onCanvas(firstDry)), 1);
    dragAlong(way);
    EXPECT_NE(firstDry->getTag(), Dog_Salon::kDry) << "rubbed in where the hand showed";
    way = nextHint(t->HandHint, 3);
    ASSERT_FALSE(way.empty());
    EXPECT_LT(way.front().distance(onCanvas(t->firstDryFoam())), 1) << "then where the fur is still dry";
}

// The shampoo pours when its nozzle is over the puppy, not when a corner of the bottle's box
// touches the body's.
TEST_F(SalonTest, TheShampooPoursFromItsNozzleOverThePuppy) {
    play("tool 3");
    run(0.5);
    hold(3);
    const Rect body = t->figure.body->getBoundingBox();
    const Vec2 lo = t->convertToNodeSpace(t->figure.layer->convertToWorldSpace({body.getMinX(), body.getMinY()}));
    // The bottle's box reaches over the body's corner, its nozzle not.
    probeAt(lo + Vec2(-20, -20));
    EXPECT_FALSE(t->foamArmed);
    probeAt(onCanvas(t->figure.body));
    EXPECT_TRUE(t->foamArmed);
    EXPECT_TRUE(played("shampoo_drop.mp3"));
    up();
}
