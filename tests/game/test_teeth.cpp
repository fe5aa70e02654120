// Teeth cleaning, and the care kit through it: built headless, played by touches and time.
#include <map>
#include <set>

#include "ActivityTest.h"
#include "care/TeethClean.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/TeethPlan.h"

using namespace eng;

namespace {

// What the harness needs of the teeth screen is here and nowhere else in it.
class TeethTest : public ActivityTest<TeethClean> {
protected:
    // The plan is built with the current mrXMaxGap and mrYMaxGap, so the played touches land in
    // the same places as the screen's own layout, which shifts by the same gaps.
    act::ActivityPlan playthrough() const override { return act::teethPlaythrough(mrXMaxGap, mrYMaxGap); }
    // The offset is looked up for the tool held at the moment of asking. A test therefore has to
    // pick a tool before it aims a probe, and has to aim again after changing tools.
    Vec2 probe() const override { return t->probeOffset(t->tools.st.CurTool); }

    // The lips' position is in the figure layer's space, which has its own offset and scale. Going
    // through world space and back gives the point in the screen's space, where the touches are
    // made.
    Vec2 lips() const {
        return t->convertToNodeSpace(t->figure.layer->convertToWorldSpace(t->figure.lips->getPosition()));
    }
    // Presses on the thumbnail and leaves the finger down, so the caller must end with up(). The
    // pick fails while the thumbnail is still sliding, which is why several tests assert CurTool
    // right after it.
    void hold(int n) { down(t->thumbs[n]->getPosition()); }

    // Looping effects started and never stopped.
    int loopsRunning() const {
        // Judges by the id each call got, not by the file name. When a sound is stopped and
        // started again, as the brush does, the old and the new loop are told apart.
        int n = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && c.loop && isPlaying(c.id)) ++n;
        return n;
    }
};

}  // namespace

// ---- the set ------------------------------------------------------------------------------------

class TeethBuildTest : public TeethTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Calls GameTest::SetUp directly and then starts at the size given by the parameter, so that
    // the gaps and scales read in the test body belong to that window.
    void SetUp() override {
        GameTest::SetUp();
        startAt(GetParam().first, GetParam().second);
    }
};

// Positions are in canvas units of 640 by 1136 whatever the window is. What differs between
// windows is held in the gaps and the scale, so one set of expectations serves the three frames.
TEST_P(TeethBuildTest, BuildsTheSetAsListed) {
    const float W = 640, H = 1136, gx = mrXMaxGap, gy = mrYMaxGap;
    // This must be an ASSERT: calling front() on an empty list is undefined, and the test has to
    // stop before that.
    ASSERT_FALSE(audio->effectFiles().empty());
    EXPECT_TRUE(sameFile(audio->effectFiles().front(), "View_1.mp3"));
    EXPECT_FLOAT_EQ(t->getScaleX(), mrXscale);
    EXPECT_FLOAT_EQ(t->getScaleY(), mrYscale);

    ASSERT_NE(t->completeScreen, nullptr);
    EXPECT_EQ(t->completeScreen->getParent(), t);
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    EXPECT_FALSE(t->completeScreen->isShown());
    EXPECT_EQ(t->background->getImageName(), "Teeth_BG.jpg");
    expectNear(t->figure.layer->getPosition(), {52.49f, 22.87f}, 1e-3f);
    // The plan's figure placement and lips are the scene's.
    expectNear(t->figure.lips->getPosition(), act::kTeethLips, 1e-2f, "lips");
    // Comparing two opposite corners as well as the lips catches a wrong scale, which could cancel
    // out against a wrong offset if a single point were checked.
    for (Vec2 l : {Vec2(0, 0), Vec2(W, H), act::kTeethLips})
        expectNear(act::kTeethFigure.toCanvas(l),
                   t->convertToNodeSpace(t->figure.layer->convertToWorldSpace(l)), 1e-2f, "figure point");

    // Every tool waits wholly out of sight on its side, on a wide or tall window too, at the
    // height it comes in at (by the bottom edge, in the playable column).
    const float py = act::playGap(gy);
    // Heights are written for the playable column and lowered by py. If py were 40, for example,
    // thumbnail 1 would wait at 240 and thumbnail 2 at 150.
    const std::map<int, float> thumbY = {{1, 280 - py}, {2, 190 - py}, {3, 300 - py}, {4, 190 - py},
                                         {9, 190 - py}, {10, 250 - py}, {11, 250 - py}};
    for (auto& [n, y] : thumbY) {
        EXPECT_TRUE(isOutOfSight(t->thumbs[n])) << "thumbnail " << n;
        EXPECT_NEAR(t->thumbs[n]->getPositionY(), y, 1e-3f) << "thumbnail " << n;
        // Comparing two booleans checks both directions: thumbnail 3 must wait beyond the right
        // edge, and the others listed must not.
        EXPECT_EQ(t->thumbs[n]->getPositionX() > W, n == 3) << "thumbnail " << n << " waits on its side";
    }
    for (int n = 1; n <= 11; ++n) EXPECT_TRUE(isOutOfSight(t->uses[n])) << "use " << n;
    EXPECT_TRUE(isOutOfSight(t->holder));
    EXPECT_TRUE(isOutOfSight(t->plasterInHand));
    // Opacity 254 looks the same as 255 to the eye but serves as a state: the brush is refused
    // while it has this value and accepted at 255.
    EXPECT_EQ(t->thumbs[3]->getOpacity(), 254);
    EXPECT_EQ(t->thumbs[11]->getLocalZOrder(), 4);
    expectNear(t->thumbs[3]->getAnchorPoint(), {0.3f, 0.5f}, 1e-6f);
    // The strip starts with no width and reaches scale 1 when the paste has been squeezed on. As a
    // child of thumbnail 3 it travels with the brush.
    EXPECT_FLOAT_EQ(t->pasteStrip->getScaleX(), 0);
    EXPECT_EQ(t->pasteStrip->getParent(), t->thumbs[3]);
    expectNear(t->uses[5]->getAnchorPoint(), {0.65f, 0.45f}, 1e-6f);
    EXPECT_FLOAT_EQ(t->uses[6]->getRotation(), 40);
    EXPECT_EQ(t->uses[11]->getLocalZOrder(), 3);
    EXPECT_EQ(t->brushHead->getParent(), t->uses[8]);
    EXPECT_EQ(t->brushHead->getLocalZOrder(), -1);
    EXPECT_EQ(t->uses[1]->getImageName(), "Tith_Tool_1.png");

    EXPECT_EQ(t->HitProbe->getLocalZOrder(), -1);
    expectNear(t->HitProbe->getPosition(), {-300, -280}, 1e-3f);
    EXPECT_EQ(t->RingHint->getLocalZOrder(), 5);
    EXPECT_FALSE(t->RingHint->isVisible());
    EXPECT_FALSE(t->Dimmer->isVisible());
    EXPECT_EQ(t->Dimmer->getOpacity(), 190);
    expectNear(t->Dimmer->getPosition(), {W / 2, H / 2}, 1e-3f);
    expectNear(t->magnifier->getPosition(), {-45, -10}, 1e-3f);   // with its view, at every frame
    EXPECT_EQ(t->screenWater->getOpacity(), 0);
    EXPECT_EQ(t->mouthWater->getOpacity(), 0);

    const auto& tp = t->ToolProgress;
    EXPECT_EQ(tp.frame->getLocalZOrder(), 2);
    expectNear(tp.frame->getPosition(), {W - tp.frame->getContentSize().width + gx + 100, H / 2}, 1e-3f);
    EXPECT_EQ(tp.bar->getType(), ProgressTimer::Type::Bar);
    // A midpoint with y at 0 and a change rate of (0, 1) makes the bar grow upwards from its lower
    // edge at full width.
    expectNear(tp.bar->getMidpoint(), {0.5f, 0}, 1e-6f);
    expectNear(tp.bar->getBarChangeRate(), {0, 1}, 1e-6f);
    EXPECT_EQ(tp.bar->getPercentage(), 0);

    // The hand asks for a tap on the lips.
    run(0.3);
    // The hand is placed by its centre, half its size right of and below the lips, so its upper
    // left corner touches them. A hand of 100 by 80 would have its centre 50 to the right and 40
    // down.
    const Size hs = t->HandHint->getContentSize();
    EXPECT_TRUE(t->HandHint->isVisible());
    expectNear(t->HandHint->getPosition(), lips() + Vec2(hs.width / 2, -hs.height / 2), 1e-2f);
    run(0.1);
    // The tapping hand is squeezed in height alone, so the x scale has to stay exactly 1 while y
    // is caught below its rest value.
    EXPECT_LT(t->HandHint->getScaleY(), 0.99f);
    EXPECT_FLOAT_EQ(t->HandHint->getScaleX(), 1);
    // The germs wobble while hidden.
    run(1.5);
    // One skewed germ is enough here, because a wobble passes through zero and some germs may be
    // upright at the moment of the check.
    int skewed = 0;
    for (auto* g : t->germs) skewed += (g->getSkewX() != 0 || g->getSkewY() != 0);
    EXPECT_GT(skewed, 0);
    for (auto* g : t->germs) EXPECT_FALSE(g->isVisible());
}

// The first size is the canvas itself, with a height to width ratio of 1.775. The second is taller
// at about 2.22 and the third wider at about 1.33, so both kinds of leftover margin are covered.
INSTANTIATE_TEST_SUITE_P(Frames, TeethBuildTest,
                         ::testing::Values(std::make_pair(640, 1136), std::make_pair(1080, 2400),
                                           std::make_pair(1536, 2048)));

// ---- opening the mouth --------------------------------------------------------------------------

TEST_F(TeethTest, LipsTappedTwiceOpenTheMouthOnce) {
    // The first tap does everything in one frame: the sound, the tag 5 on the lips, the mouth's
    // parts and the end of the hand's actions. The thumbnail then needs up to half a second to
    // slide in.
    driver.tap(lips());
    driver.frame();
    EXPECT_EQ(countEffect("open_mouth.mp3"), 1);
    EXPECT_EQ(t->figure.lips->getTag(), 5);
    EXPECT_TRUE(t->mouth->isVisible());
    EXPECT_TRUE(t->mouthDirt->isVisible());
    EXPECT_TRUE(t->medicine->isVisible());
    for (auto* s : t->stains) EXPECT_TRUE(s->isVisible());
    for (auto* s : t->lumps) EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(t->HandHint->isVisible());
    EXPECT_EQ(t->HandHint->getNumberOfRunningActions(), 0u);
    run(0.5);
    EXPECT_NEAR(t->thumbs[1]->getPositionX(), 300 - mrXMaxGap, 1e-3f);
    // The second tap comes when the first slide is over. If the lips still answered, a new slide
    // would show up as running actions on thumbnail 1 or the holder.
    driver.tap(lips());
    driver.frame();
    EXPECT_EQ(countEffect("open_mouth.mp3"), 1);
    EXPECT_EQ(t->thumbs[1]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(t->holder->getNumberOfRunningActions(), 0u);
}

// ---- picking ------------------------------------------------------------------------------------

TEST_F(TeethTest, ASlidingThumbnailCannotBePickedAStandingOneCan) {
    // At 0.15 s the slide is still going, and a running action on the thumbnail is what blocks the
    // pick. After a further 0.3 s it stands still and the same press works.
    driver.tap(lips());
    run(0.15);
    ASSERT_GT(t->thumbs[1]->getNumberOfRunningActions(), 0u);
    audio->clear();
    down(t->thumbs[1]->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_FALSE(played("btn_tap.mp3"));
    up();
    run(0.3);
    ASSERT_EQ(t->thumbs[1]->getNumberOfRunningActions(), 0u);
    const Vec2 home = t->thumbs[1]->getPosition();
    // Pressing 5 units off the centre separates two values that would otherwise coincide: the tool
    // in use jumps to the finger, while home keeps the thumbnail's resting place.
    down(home + Vec2(5, 5));
    EXPECT_EQ(t->tools.st.CurTool, 1);
    EXPECT_TRUE(played("btn_tap.mp3"));
    EXPECT_FALSE(t->thumbs[1]->isVisible());
    expectNear(t->uses[1]->getPosition(), home + Vec2(5, 5), 1e-3f);
    expectNear(t->tools.st.home, home, 1e-3f);
    up();
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_TRUE(t->thumbs[1]->isVisible());
    expectNear(t->uses[1]->getPosition(), {-300, -300}, 1e-3f);
}

// Tools 2 and 3 share a stage: the brush stands in view beside the paste but stays locked until
// the paste has run. The test follows opacity 254, a refused pick, the squeeze, opacity 255 and an
// accepted pick.
TEST_F(TeethTest, TheBrushWaitsAtOpacity254UntilThePasteIsOn) {
    play("tool 2");
    run(0.5);
    Sprite* brush = t->thumbs[3];
    ASSERT_EQ(brush->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(brush->getPositionX(), 640 - 150 + mrXMaxGap, 1e-3f);
    EXPECT_EQ(brush->getOpacity(), 254);
    down(brush->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, 0) << "the brush was taken before the paste";
    up();

    audio->clear();
    // The paste is a tap and not a drag, so CurTool stays 0 although its sound plays and its
    // animation runs.
    driver.tap(t->thumbs[2]->getPosition());
    driver.frame();
    EXPECT_TRUE(played("sc3_kremica.mp3"));
    EXPECT_EQ(t->tools.st.CurTool, 0);
    // The waits follow the sequence: after 1.1 s the strip is at full width and the chime has
    // played, and 0.6 s later the brush is unlocked at the middle and the paste tube has dropped
    // out below.
    run(1.1);
    EXPECT_FLOAT_EQ(t->pasteStrip->getScaleX(), 1);
    EXPECT_TRUE(played("Complete.mp3"));
    run(0.6);
    EXPECT_EQ(brush->getOpacity(), 255);
    expectNear(brush->getPosition(), {320, 200 - mrYMaxGap}, 1e-3f);
    EXPECT_LT(t->uses[2]->getPositionY(), -250);
    down(brush->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, 3);
    up();
}

// ---- rubbing ------------------------------------------------------------------------------------

TEST_F(TeethTest, BrushWipeKeepsItsWorkOverReleasesAndItsSoundFollowsTheProbe) {
    play("tool 3");
    const Vec2 dirt = t->mouthDirt->getPosition();
    hold(3);
    ASSERT_EQ(t->tools.st.CurTool, 3);
    // Each step on the dirt is one rub that takes 1 off the opacity, and the bar is worked out
    // from the rubs before it. The first rub therefore gives opacity 254 and a bar of 0 * 100 /
    // 235 = 0.
    probeAt(dirt);
    EXPECT_EQ(t->mouthDirt->getOpacity(), 254);
    EXPECT_EQ(t->ToolProgress.percentage(), 0) << "the first step reads 0";
    EXPECT_EQ(t->tools.st.RubCount, 1);
    const unsigned loop1 = t->tools.st.LoopSound;
    EXPECT_NE(loop1, 0u);
    EXPECT_TRUE(isPlaying(loop1));
    EXPECT_EQ(lastEffectId("Teeth_Tool2.mp3"), loop1);

    // With the first rub this makes 60. Returning to the dirt further down counts as one more,
    // hence the 61 after the release.
    rubAt(dirt, 59);
    EXPECT_EQ(t->tools.st.RubCount, 60);
    // Off the dirt: the sound stops at once; back on: it starts again.
    probeAt({600, 1000});
    EXPECT_EQ(t->tools.st.LoopSound, 0u);
    EXPECT_FALSE(isPlaying(loop1));
    EXPECT_EQ(t->tools.st.RubCount, 60);
    probeAt(dirt);
    EXPECT_NE(t->tools.st.LoopSound, 0u);
    EXPECT_NE(t->tools.st.LoopSound, loop1);
    const unsigned loop2 = t->tools.st.LoopSound;

    up();   // let go halfway
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_FALSE(isPlaying(loop2));
    EXPECT_EQ(t->tools.st.LoopSound, 0u);
    // After 61 rubs the opacity is 255 - 61 = 194 and the bar is 60 * 100 / 235, which is 25 in
    // integer division. Both must outlast the release and the idle second that follows.
    const int opacity = t->mouthDirt->getOpacity(), rubs = t->tools.st.RubCount;
    const float bar = t->ToolProgress.percentage();
    EXPECT_EQ(opacity, 255 - 61);
    EXPECT_EQ(rubs, 61);
    EXPECT_EQ(bar, 60 * 100 / 235);
    EXPECT_TRUE(t->thumbs[3]->isVisible());
    run(1.0);
    EXPECT_EQ(t->mouthDirt->getOpacity(), opacity);
    EXPECT_EQ(t->ToolProgress.percentage(), bar);

    hold(3);
    probeAt(dirt);
    EXPECT_EQ(t->mouthDirt->getOpacity(), opacity - 1);
    EXPECT_EQ(t->ToolProgress.percentage(), rubs * 100 / 235);
    float before = -1;
    int steps = 0;
    // The cap of 400 steps keeps a brush that does not finish from hanging the test. About 174
    // further rubs are due, so the cap is not reached in a good run.
    while (t->tools.st.CurTool == 3 && steps < 400) {
        before = t->ToolProgress.percentage();
        rubAt(dirt, 1);
        ++steps;
    }
    EXPECT_EQ(t->tools.st.CurTool, 0);
    // Integer division gives 234 * 100 / 235 = 99, so 100 appears only with the finishing step.
    // One unit per rub would leave the dirt at about 20 there, which is why the end has to clear
    // it to 0 itself.
    EXPECT_EQ(before, 99) << "just before the end";
    EXPECT_EQ(t->ToolProgress.percentage(), 100);
    EXPECT_EQ(t->mouthDirt->getOpacity(), 0);
    EXPECT_EQ(t->tools.st.RubCount, 0);
    // Checked before the finger is lifted: finishing the tool has to stop its loop, without
    // waiting for the release.
    EXPECT_EQ(loopsRunning(), 0);
    up();
}

// A cancelled touch brings no release, so it has to do the same tidying: stop the loop, park the
// tool, show the thumbnail, hide the rings and bring the eyes back to rest. The work done on the
// stain is kept.
TEST_F(TeethTest, ACancelledTouchPutsTheToolBackAndSilencesIt) {
    play("tool 4");
    hold(4);
    ASSERT_EQ(t->tools.st.CurTool, 4);
    // Unlike the brush, whose loop starts and stops with the probe on the dirt, this loop starts
    // with the pick. A cancel must therefore silence it even if nothing was rubbed.
    EXPECT_NE(t->tools.st.LoopSound, 0u) << "the scraper sounds from the pick";
    rubAt(t->stains[0]->getPosition(), 5);
    const int opacity = t->stains[0]->getOpacity();
    EXPECT_LT(opacity, 255);
    Director::getInstance()->getEventDispatcher()->cancelActiveTouch();
    driver.frame();
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_EQ(t->tools.st.LoopSound, 0u);
    EXPECT_EQ(loopsRunning(), 0);
    EXPECT_TRUE(t->thumbs[4]->isVisible());
    expectNear(t->uses[4]->getPosition(), {-300, -300}, 1e-3f);
    for (auto* r : t->ringsA) EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(t->stains[0]->getOpacity(), opacity);
    expectNear(t->figure.eyeLeft->getPosition(), t->figure.EyeRest[0], 1e-4f);
}

TEST_F(TeethTest, PraiseIsAlwaysOneOfNineVoicesWithItsSparkle) {
    std::set<int> seen;
    // Fixed seeds make the 2000 draws the same on each run. That is enough for a fair choice among
    // nine to show them all, while the two ASSERTs catch a number outside 1 to 9 at once.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        randomSeed(seed);
        for (int i = 0; i < 50; ++i) {
            int n = kit::praiseNumber();
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 9);
            seen.insert(n);
        }
    }
    EXPECT_EQ(seen.size(), 9u);

    audio->clear();
    const size_t kids = t->getChildrenCount();
    // Called directly, with no tool held, so the one new child and the one sound can come from
    // nothing but the praise itself.
    t->ToolComplete({400, 450});
    // The chime first; the voice once it is over, so the two never play over each other.
    auto fx = audio->effectFiles();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_TRUE(sameFile(fx[0], "Complete.mp3"));
    ASSERT_EQ(t->getChildrenCount(), kids + 1);

    ParticleSystem* bl = nullptr;
    for (Node* c : t->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(c); p && p->getFileName().find("bl.plist") != std::string::npos)
            bl = p;
    ASSERT_NE(bl, nullptr);
    EXPECT_EQ(bl->getLocalZOrder(), 10);
    expectNear(bl->getPosition(), {400, 450}, 1e-3f);
    // This wait has to outlast the chime, since the voice is not in the log before then. A shorter
    // wait would leave one entry and stop at the size check below.
    run(1.5);
    fx = audio->effectFiles();
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_NE(fx[1].find("Apprication_"), std::string::npos);
}

// ---- teeth's own edge cases ------------------------------------------------------------------------

TEST_F(TeethTest, SprayEndsOnTheFifthPuffAndKeepsItsCoolDown) {
    driver.tap(lips());
    run(0.5);
    hold(1);
    const Vec2 box(300.31f + 65, 452.03f + 50);
    probeAt(box);
    EXPECT_EQ(countEffect("Tith_spry.mp3"), 1);
    // Five puffs fill the bar, so each is worth 20.
    EXPECT_EQ(t->ToolProgress.percentage(), 20);
    rubAt(box, 10);   // inside the 0.3 s cool-down
    EXPECT_EQ(countEffect("Tith_spry.mp3"), 1);
    // Ten steps stay within the cool-down and twenty go beyond it, which is how the second puff
    // comes without the finger leaving the mouth.
    rubAt(box, 10);
    EXPECT_EQ(countEffect("Tith_spry.mp3"), 2);
    for (int i = 0; i < 200 && countEffect("Tith_spry.mp3") < 5; ++i) rubAt(box, 1);
    EXPECT_EQ(t->tools.st.CurTool, 0) << "the fifth spray ends the tool";
    EXPECT_EQ(t->tools.st.DoneCount, 0);
    EXPECT_EQ(t->ToolProgress.percentage(), 100);
    expectNear(t->uses[1]->getPosition(), {-500, -400}, 1e-3f);
    // The finger is still down and 100 steps last far longer than the cool-down. What prevents a
    // sixth puff here is the end of the tool, not the timer.
    rubAt(box, 100);
    EXPECT_EQ(countEffect("Tith_spry.mp3"), 5) << "no sixth spray";
    up();
    EXPECT_FALSE(t->thumbs[1]->isVisible() && t->thumbs[1]->getPositionX() > -300) << "tool 1 has left";
}

TEST_F(TeethTest, PluckerTakesEachLumpExactlyOnce) {
    play("tool 5");
    hold(5);
    ASSERT_EQ(t->tools.st.CurTool, 5);
    for (auto* r : t->ringsB) EXPECT_TRUE(r->isVisible());
    Sprite* lump = t->lumps[2];
    const Vec2 at = lump->getPosition();
    // Eleven rubs take 5 each, so the lump stands at 255 - 55 = 200. The twelfth plucks it: it
    // plays the sound, counts the lump and leaves the opacity at 185.
    rubAt(at, 11);
    EXPECT_EQ(lump->getOpacity(), 200);
    EXPECT_FALSE(t->ringsB[2]->isVisible());
    EXPECT_EQ(countEffect("Teeth_Tool4.mp3"), 0);
    rubAt(at, 1);
    EXPECT_EQ(countEffect("Teeth_Tool4.mp3"), 1);
    EXPECT_EQ(lump->getOpacity(), 185);
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    // For this tool RubCount goes back to 255 for the next lump, where the brush ends at 0. Code
    // that shares the counter must not assume one resting value.
    EXPECT_EQ(t->tools.st.RubCount, 255);
    // Forty more rubs would be enough for three further plucks, so a lump still taking rubs while
    // it shrinks would be counted again.
    for (int i = 0; i < 40; ++i) probeAt(at);   // rub on where it was
    run(0.4);
    EXPECT_EQ(countEffect("Teeth_Tool4.mp3"), 1);
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    EXPECT_NEAR(lump->getScaleX(), 0, 1e-4f);
    up();
    for (auto* r : t->ringsB) EXPECT_FALSE(r->isVisible()) << "rings hide on release";
    hold(5);
    // Picking the tool up again shows rings for the lumps that are left, so the plucked one must
    // be skipped rather than the whole set turned on.
    EXPECT_FALSE(t->ringsB[2]->isVisible()) << "a plucked lump gets no ring";
    EXPECT_TRUE(t->ringsB[3]->isVisible());
    up();
}

TEST_F(TeethTest, AGermDroppedOutsideGoesBackAndOneInTheBoxCounts) {
    play("tool 6");
    EXPECT_TRUE(t->Dimmer->isVisible());
    EXPECT_TRUE(t->magnifier->isVisible());
    hold(6);
    ASSERT_EQ(t->tools.st.CurTool, 6);
    Sprite* germ = t->germs[3];
    // Catching a germ hides its sprite and hangs a child with tag 10 on the tweezers, which also
    // get tag 5 and turn from 40 degrees to 0. A release outside the tray has to undo each of
    // these.
    probeAt(germ->getPosition());
    EXPECT_TRUE(played("Teeth_jums.mp3"));
    EXPECT_FALSE(germ->isVisible());
    EXPECT_EQ(t->uses[6]->getTag(), 5);
    EXPECT_FLOAT_EQ(t->uses[6]->getRotation(), 0);
    ASSERT_NE(t->uses[6]->getChildByTag(10), nullptr);
    EXPECT_TRUE(t->RingHint->isVisible());
    expectNear(t->RingHint->getPosition(), {300, 200 - mrYMaxGap}, 1e-3f);
    moveTo({450, 600});
    up();
    EXPECT_TRUE(germ->isVisible());
    EXPECT_EQ(t->uses[6]->getTag(), 0);
    EXPECT_FLOAT_EQ(t->uses[6]->getRotation(), 40);
    EXPECT_EQ(t->uses[6]->getChildByTag(10), nullptr);
    EXPECT_EQ(t->tools.st.DoneCount, 0);
    EXPECT_FALSE(t->RingHint->isVisible());

    hold(6);
    probeAt(germ->getPosition());
    const Vec2 r = t->RingHint->getPosition();
    // Works out as 43 left of the ring's centre and 5 below it, so the drop is tested off centre.
    // It counts during the move, while the finger is still down.
    probeAt({r.x - 80 + 37, r.y - 40 + 35});
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    EXPECT_TRUE(played("Teeth_plucker.mp3"));
    EXPECT_EQ(t->uses[6]->getTag(), 0);
    EXPECT_EQ(t->uses[6]->getChildByTag(10), nullptr);
    // The germ changes owner here: the child with tag 10 leaves the tweezers and one appears on
    // the holder, so it can later slide away with the tray.
    EXPECT_NE(t->holder->getChildByTag(10), nullptr);
    EXPECT_EQ(t->ToolProgress.percentage(), 100 / 7);
    EXPECT_FALSE(germ->isVisible());
    up();
    EXPECT_FALSE(germ->isVisible()) << "a dropped germ stays in the tray";
}

TEST_F(TeethTest, SyringeMedicineAndPlasterSteps) {
    play("tool 9");
    const float gy = mrYMaxGap;
    // The medicine cannot be taken before the syringe has pushed it.
    down(t->medicine->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    hold(9);
    ASSERT_EQ(t->tools.st.CurTool, 9);
    EXPECT_TRUE(t->RingHint->isVisible());
    // Reaching the bottle ends the hold without a release: CurTool falls to 0, the syringe settles
    // at a fixed spot and tag 5 marks it as waiting for a tap.
    probeAt(t->bottle->getPosition() + Vec2(10, 10));
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_EQ(t->uses[9]->getTag(), 5);
    expectNear(t->uses[9]->getPosition(), {282.93f, 180.51f}, 1e-3f);
    EXPECT_FALSE(t->RingHint->isVisible());
    int bandaid = 0;
    // One of three sounds is chosen at random, so the counts are added up and the sum must be 1.
    for (int k = 1; k <= 3; ++k) bandaid += countEffect(fmt("remove_bandaid%d.mp3", k));
    EXPECT_EQ(bandaid, 1);
    up();
    // The release that follows the docking must not be treated as letting the tool go, or the
    // syringe would jump back to the tray.
    expectNear(t->uses[9]->getPosition(), {282.93f, 180.51f}, 1e-3f);
    run(0.3);
    EXPECT_TRUE(t->HandHint->isVisible());

    audio->clear();
    driver.tap({282.93f, 180.51f});
    driver.frame();
    // The push clears the tag straight away. That makes the second tap below harmless, although
    // the syringe is still in the same place.
    EXPECT_EQ(t->uses[9]->getTag(), 0);
    EXPECT_FALSE(t->HandHint->isVisible());
    EXPECT_TRUE(played("btn_tap.mp3"));
    EXPECT_TRUE(played("injection_Push.mp3"));
    driver.tap({282.93f, 180.51f});   // a second tap is not a second push
    driver.frame();
    EXPECT_EQ(countEffect("injection_Push.mp3"), 1);
    run(0.7);
    EXPECT_EQ(t->medicine->getOpacity(), 254);
    EXPECT_TRUE(played("Complete.mp3"));
    // With the 0.7 s before it this makes 1.9 s since the push, just past the 1.72 s at which the
    // sound is cut.
    run(1.2);
    EXPECT_FALSE(isPlaying(lastEffectId("injection_Push.mp3"))) << "cut after 1.72 s";
    // Filled, the syringe waits beside the bottle; the sore is still bare.
    expectNear(t->uses[9]->getPosition(), Vec2(282.93f, 180.51f) + Vec2(45, -45), 1e-3f);
    EXPECT_FALSE(t->medicineOnSore->isVisible());

    // Let go of the medicine short of the ring: it goes back onto the bottle.
    const Vec2 ring = t->RingHint->getPosition();
    expectNear(ring, {300, 200 - gy}, 1e-3f);
    down(t->medicine->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, TeethClean::kMedicine);
    EXPECT_TRUE(t->RingHint->isVisible());
    EXPECT_EQ(t->medicine->getLocalZOrder(), 10);
    moveTo({450, 700});
    up();
    expectNear(t->medicine->getPosition(), t->bottle->getPosition(), 1e-3f);
    EXPECT_FALSE(t->RingHint->isVisible());
    down(t->medicine->getPosition());
    // The point is 20 off the ring's centre on both axes. The medicine is taken on the move
    // itself, so CurTool is already 0 before up().
    moveTo(ring + Vec2(20, 20));
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    // With the bottle away the syringe's tip goes onto the sore and pushes the medicine on;
    // only then does the plaster come.
    run(0.3);
    // The syringe's centre lies 120 right of and 120 below the place its tip touches, so the tip
    // is at the picture's upper left. The expected position is that offset added to a point near
    // the middle of the sore.
    const Vec2 sore = t->medicineOnSore->getPosition() + Vec2(-5, 8);
    expectNear(t->uses[9]->getPosition(), sore + Vec2(120, -120), 1e-3f);
    EXPECT_TRUE(t->medicineOnSore->isVisible());
    // The plaster must not have reached its place yet, because the syringe is still at work on the
    // sore.
    EXPECT_NE(t->plasterInHand->getPositionX(), 248.28f);
    run(0.9);
    EXPECT_EQ(t->medicineOnSore->getOpacity(), 255);
    EXPECT_LT(t->uses[9]->getPositionY(), -250) << "the empty syringe has left";
    EXPECT_NEAR(t->medicine->getPositionX(), -400, 1e-3f);
    EXPECT_NEAR(t->plasterInHand->getPositionX(), 248.28f, 1e-3f);

    // The plaster: a miss returns it, a hit puts it on and brings the water spray.
    down(t->plasterInHand->getPosition());
    EXPECT_EQ(t->tools.st.CurTool, TeethClean::kPlaster);
    // The bottle's sprite is shown again while the plaster is held and hidden on a miss. Its box
    // is what a later test uses as the outline of the sore.
    EXPECT_TRUE(t->bottle->isVisible());
    moveTo({500, 700});
    up();
    expectNear(t->plasterInHand->getPosition(), {248.28f, 200 - gy}, 1e-3f);
    EXPECT_FALSE(t->bottle->isVisible());
    audio->clear();
    down(t->plasterInHand->getPosition());
    moveTo(t->plasterPiece->getPosition() + Vec2(10, -10));
    EXPECT_TRUE(t->plasterPiece->isVisible());
    expectNear(t->plasterInHand->getPosition(), {-900, -800}, 1e-3f);
    EXPECT_TRUE(played("Complete.mp3"));
    up();
    // As with the syringe, the release after a successful drop must leave the piece parked and not
    // return it to its waiting place.
    expectNear(t->plasterInHand->getPosition(), {-900, -800}, 1e-3f);
    run(0.7);
    EXPECT_NEAR(t->thumbs[10]->getPositionX(), 300 - mrXMaxGap, 1e-3f);
}

TEST_F(TeethTest, BackKeyLeavesForTheLevelScreenRule) {
    audio->clear();
    // An ASSERT, since the sounds and the change of screen below mean nothing if the key was not
    // answered.
    ASSERT_TRUE(backKeyAnswered(true));
    bool stopAll = false;
    for (auto& c : audio->calls) stopAll |= c.op == "stopAllEffects";
    EXPECT_TRUE(stopAll);
    EXPECT_TRUE(played("btn_tap.mp3"));
    driver.frame();
    EXPECT_EQ(runningClass(), "LevelScreen");
}

// ---- the whole level ----------------------------------------------------------------------------

class TeethPlayTest : public AtFrameAndPuppy<TeethTest> {};

TEST_P(TeethPlayTest, AChildPlaysEveryToolToThePopup) {
    // A thumbnail comes in only once the one before it has left.
    std::map<int, float> parked;
    // The starting x values are copied before play begins. A thumbnail counts as arriving from the
    // first moment its x differs from this copy, and an exact comparison is fine because nothing
    // has been calculated in between.
    for (int n = 1; n <= 11; ++n) parked[n] = t->thumbs[n]->getPositionX();
    std::map<int, bool> arrived;
    std::vector<std::string> order;
    bool magnifierSeen = false;
    std::set<int> leftInSight;
    play("", [&] {
        // These are the tools whose predecessor by number must have left to the left, at -300 or
        // beyond. Tool 3 is not among them: it waits on the right and comes in together with tool
        // 2.
        for (int n : {2, 5, 6, 7, 8, 9, 10}) {
            if (arrived[n] || t->thumbs[n]->getPositionX() == parked[n]) continue;
            arrived[n] = true;
            Sprite* prev = t->thumbs[n - 1];
            EXPECT_EQ(prev->getNumberOfRunningActions(), 0u) << "tool " << n << " came in during a slide-out";
            EXPECT_LE(prev->getPositionX(), -300.f) << "tool " << n;
            order.push_back(std::to_string(n));
        }
        // Remembered across the whole run, because the view and the dimming are up together for a
        // part of the level and a check at the end would miss them.
        magnifierSeen |= t->magnifierView->isVisible() && t->Dimmer->isVisible();
        // A finished tool that has stopped moving is out of the window, however wide.
        for (int n = 1; n <= 11; ++n) {
            Sprite* th = t->thumbs[n];
            if (t->tools.row(n).done && th->isVisible() && th->getNumberOfRunningActions() == 0 &&
                th->getBoundingBox().intersectsRect(visibleCanvas()))
                leftInSight.insert(n);
        }
    });
    // Reading the first element of the set is fine although it is normally empty: gtest evaluates
    // the streamed message only when the expectation fails, and then the set has an element.
    EXPECT_TRUE(leftInSight.empty()) << "tool " << *leftInSight.begin() << " stayed in sight";
    EXPECT_EQ(order.size(), 7u);
    EXPECT_TRUE(magnifierSeen);
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_TRUE(played("FullScreen.mp3"));
    EXPECT_EQ(loopsRunning(), 0) << "a looping tool sound ran on";
    EXPECT_EQ(t->tools.st.CurTool, 0);
    for (const char* fx : {"Tith_spry.mp3", "sc3_kremica.mp3", "Teeth_Tool2.mp3", "Teeth_Tool3.mp3",
                           "Teeth_Tool4.mp3", "Teeth_jums.mp3", "Teeth_plucker.mp3", "Teeth_Tongue.mp3",
                           "Teeth_Tool6.mp3", "Effect_Teth.mp3", "injection_Push.mp3", "Spray.mp3",
                           "towel_Aly.mp3"})
        EXPECT_TRUE(played(fx)) << fx;
    // The counts are exact to catch repeats as well as omissions: five puffs, four lumps plucked
    // and seven germs dropped.
    EXPECT_EQ(countEffect("Tith_spry.mp3"), 5);
    EXPECT_EQ(countEffect("Teeth_Tool4.mp3"), 4);
    EXPECT_EQ(countEffect("Teeth_plucker.mp3"), 7);
    EXPECT_EQ(countEffect("Effect_Teth.mp3"), 10);
    EXPECT_EQ(countEffect("Spray.mp3"), 5);
    EXPECT_EQ(t->screenWater->getOpacity(), 0);
    EXPECT_EQ(t->holder->getChildByTag(10), nullptr) << "the germs left with tool 7";
    EXPECT_EQ(t->mouthDirt->getOpacity(), 0);
    EXPECT_EQ(t->tongueDirt->getOpacity(), 0);
    for (auto* s : t->stains) EXPECT_EQ(s->getOpacity(), 0);
    for (auto* s : t->spots) EXPECT_EQ(s->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(FramesAndPuppies, TeethPlayTest, fourFramesAndPuppies());

// Random fingers at every stage: nothing crashes, and after each release no tool is held and no
// looping sound runs on.
TEST_F(TeethTest, RandomFingersAtEveryStageLeaveNothingHeld) {
    for (const char* stage : {"tool 1", "tool 3", "tool 4", "tool 5", "tool 6", "tool 8", "tool 9",
                              "medicine", "tool 10", "tool 11"}) {
        SCOPED_TRACE(stage);
        // A fatal failure inside a helper returns from that helper only. The wrapper ends the test
        // here, so no stage is played on a screen that failed to start.
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        // Seeding again for each stage makes its fingers independent of the stages before it, so
        // one failing stage can be rerun alone with the same touches.
        randomSeed(42);
        for (int touch = 0; touch < 25; ++touch) {
            // Half the touches start on a thumbnail, as a child would.
            Vec2 p(random01() * 640, random01() * 1136);
            // The random point is drawn even when it is replaced, and the thumbnail's number runs
            // from 1 to 11. Some of these thumbnails are parked or hidden, which is a case worth
            // touching too.
            if (touch % 2 == 0) p = t->thumbs[1 + random32() % 11]->getPosition();
            down(p);
            const int moves = (int)(random32() % 60);
            for (int i = 0; i < moves; ++i) moveTo(finger + Vec2(random01() * 60 - 30, random01() * 60 - 30));
            up();
            ASSERT_EQ(t->tools.st.CurTool, 0);
            ASSERT_EQ(loopsRunning(), 0);
            // About a third of the touches are followed by a pause that lets slides move on. The
            // others strike while those actions are still running.
            if (random32() % 3 == 0) run(0.3);
        }
    }
}

// ---- the idle hint -------------------------------------------------------------------------------

// A child who waits is shown the next move once: from the tool in the tray to where the finger
// must take it; a touch hides it, and it comes again after another wait.
TEST_F(TeethTest, AnIdleChildIsShownTheNextMoveAndATouchHidesIt) {
    run(0.5);
    down(lips());
    up();
    run(0.5);   // the spray stands in the tray
    ASSERT_FALSE(t->HandHint->isVisible());
    // With the half second above, this stops about 0.7 s short of the full wait, where the hint
    // must still be hidden. The loop below then steps frame by frame to catch its first
    // appearance.
    run(kit::kIdleWait - 1.2);
    EXPECT_FALSE(t->idleHint.showing());
    for (int i = 0; i < 120 && !t->HandHint->isVisible(); ++i) run(act::kFrame);
    ASSERT_TRUE(t->idleHint.showing());
    run(act::kFrame);
    expectNear(t->HandHint->getPosition(), kit::hand::tipAt(t->HandHint, t->thumbs[1]->getPosition()), 1e-2f,
               "starts on the spray");
    run(kit::hand::kStartRest + 1.5f);   // moved and rubbing where the spray's nozzle reaches the mouth
    // The hand shows where the finger goes, not the nozzle. The probe offset of tool 1 is
    // therefore taken off the mouth's position, so that following the hand brings the nozzle to
    // the mouth.
    expectNear(t->HandHint->getPosition(),
               kit::hand::tipAt(t->HandHint, t->mouth->getPosition() - t->probeOffset(1)), 1e-2f, "ends at the mouth");

    // A touch on an empty corner is enough: it picks nothing, yet it hides the hand and restarts
    // the wait. The two runs after it check half a second before and half a second after that
    // wait.
    down({600, 1100});
    up();
    EXPECT_FALSE(t->HandHint->isVisible());
    EXPECT_EQ(t->HandHint->getNumberOfRunningActions(), 0u);
    run(kit::kIdleWait - 0.5);
    EXPECT_FALSE(t->idleHint.showing());
    run(1);
    EXPECT_TRUE(t->idleHint.showing());
}

// ---- what the hand shows, and drops where the child sees the target ---------------------------------

TEST_F(TeethTest, EachGermTheHandShowsIsTakenAndCarriedToTheTray) {
    play("tool 6");
    run(0.5);
    for (int k = 1; k <= 7; ++k) {
        // The hint's path is read from the moving hand and then followed by the finger. A path
        // that looks right but does not end in a drop fails at the count for that germ.
        const std::vector<Vec2> way = nextHint(t->HandHint);
        ASSERT_FALSE(way.empty()) << "no hint for germ " << k;
        EXPECT_LT(way.front().distance(t->thumbs[6]->getPosition()), 1) << "from the tweezers in the tray";
        dragAlong(way);
        EXPECT_EQ(countEffect("Teeth_plucker.mp3"), k) << "germ " << k << " is dropped in the tray";
        EXPECT_EQ(t->uses[6]->getChildByTag(10), nullptr);
    }
    EXPECT_TRUE(t->tools.row(6).done);
}

TEST_F(TeethTest, DropsAreTakenWhereTheChildSeesTheTray) {
    play("tool 6");
    run(0.5);
    const Rect basin = t->trayBasin();
    // The carried germ's position is in the tweezers' space, so it is converted to the screen's.
    // With nothing carried the answer is (-1, -1).
    auto heldGerm = [&] {
        const Node* g = t->uses[6]->getChildByTag(10);
        return g ? t->convertToNodeSpace(t->uses[6]->convertToWorldSpace(g->getPosition())) : Vec2(-1, -1);
    };
    // The germ shown over the middle of the basin, far from the ring's box: taken.
    hold(6);
    probeAt(t->germs[0]->getPosition());
    ASSERT_EQ(t->uses[6]->getTag(), kit::kArmed);
    const Vec2 middle(basin.getMidX() + 100, basin.getMidY() - 20);
    // The germ rides at a fixed offset from the finger, so the finger moves by the distance the
    // germ still has to go. With the germ at (300, 400) and the goal at (350, 220) that is (50,
    // -180).
    moveTo(finger + (middle - heldGerm()));
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    up();
    // Beside the tray: kept, and let go it goes back.
    hold(6);
    probeAt(t->germs[1]->getPosition());
    ASSERT_EQ(t->uses[6]->getTag(), kit::kArmed);
    // Aims 60 to the right of the basin and 150 above it. The count stays at 1, and the release
    // puts the germ back in the mouth.
    moveTo(finger + (Vec2(basin.getMaxX() + 60, basin.getMaxY() + 150) - heldGerm()));
    EXPECT_EQ(t->tools.st.DoneCount, 1);
    up();
    EXPECT_TRUE(t->germs[1]->isVisible());
}

TEST_F(TeethTest, TheMedicineAndThePlasterStayWhereTheyAreHeldAndDropWhereTheyLook) {
    play("medicine");
    run(0.2);
    // At this opacity the medicine is picked up a few lines below, whereas the brush is refused at
    // 254. The value has to be read together with the sprite that carries it.
    ASSERT_EQ(t->medicine->getOpacity(), kit::kNotYetUsable);
    // Taken by its corner: it does not jump under the finger.
    const Vec2 at = t->medicine->getPosition(), corner = at + Vec2(40, -50);
    down(corner);
    ASSERT_EQ(t->tools.st.CurTool, TeethClean::kMedicine);
    moveTo(corner + Vec2(5, 5));
    expectNear(t->medicine->getPosition(), at + Vec2(5, 5), 1e-3f, "moves with the finger");
    // Over the basin, away from the ring: taken into the tray.
    const Rect basin = t->trayBasin();
    // Adding the grip offset puts the medicine's centre, not the finger, at the chosen spot 40
    // inside the basin's left edge.
    moveTo(Vec2(basin.getMinX() + 40, basin.getMidY()) + (corner - at));
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    // Time for the syringe to treat the sore and leave and for the plaster to slide in. Its
    // position is read afterwards as the place to grab it.
    run(1.4);
    // The plaster, let go over the sore's outline away from its middle: put on.
    const Vec2 p0 = t->plasterInHand->getPosition();
    down(p0 + Vec2(-30, 20));
    ASSERT_EQ(t->tools.st.CurTool, TeethClean::kPlaster);
    const Rect sore = t->bottle->getBoundingBox();
    // The offset of (-30, 20) is the grip from the press above, so the plaster's centre comes 15
    // inside the upper left corner of the box. It is put on before the release.
    moveTo(Vec2(sore.getMinX() + 15, sore.getMaxY() - 15) + Vec2(-30, 20));
    EXPECT_TRUE(t->plasterPiece->isVisible());
    up();
}

// Every germ, those on the magnifier's rim too, is taken with the tweezers' tips on it (the probe
// is where the picture's tips are), at every frame; let go, it goes back to its place.
class TeethGermFrameTest : public AtFrameAndPuppy<TeethTest> {};

TEST_P(TeethGermFrameTest, EveryGermIsTakenWithTheTipsOnIt) {
    play("tool 6");
    run(0.5);
    for (int i = 0; i < 7; ++i) {
        Sprite* g = t->germs[i];
        hold(6);
        ASSERT_EQ(t->tools.st.CurTool, 6);
        probeAt(g->getPosition());
        EXPECT_FALSE(g->isVisible()) << "germ " << i + 1 << " at (" << g->getPositionX() << ", " << g->getPositionY() << ")";
        // heldGerm counts from 1 while the germs array counts from 0, hence the i + 1. It tells
        // which germ was caught, which a hidden sprite alone would not prove.
        EXPECT_EQ(t->heldGerm, i + 1) << "germ " << i + 1 << ": the one under the tips, not one on the way";
        // Letting go over the mouth returns the germ, so the next round starts again with the full
        // seven and does not depend on this one.
        up();
        EXPECT_TRUE(g->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(FramesAndPuppies, TeethGermFrameTest, fourFramesAndPuppies());
