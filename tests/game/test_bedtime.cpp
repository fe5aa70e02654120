// Bedtime: built headless and played by touches and time; each step, the reach of every step
// and its hint on four frames, and the puppy's own steps between the tools.
#include <map>
#include <tuple>

#include "ActivityTest.h"
#include "care/Sleep_View.h"
#include "menus/Complete_Screen.h"
#include "plans/BedtimePlan.h"

using namespace eng;

namespace {

class BedtimeTest : public ActivityTest<Sleep_View> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LevelNo = 5;
        start();
    }
    act::ActivityPlan playthrough() const override { return act::bedtimePlaythrough(mrXMaxGap, mrYMaxGap); }
    // Where the held tool works: the spray's mist lands past its nozzle.
    Vec2 probe() const override {
        return t->tools.st.CurTool == 4 ? act::kBedtimeSprayMist : t->probeOffset(t->tools.st.CurTool);
    }

    void hold(int n) { down(t->thumbs[n]->getPosition()); }
    int loopsRunning() const {
        int n = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && c.loop && isPlaying(c.id)) ++n;
        return n;
    }
    // The fingertip of the pointing hand.
    Vec2 tip() const {
        const Size s = t->HandHint->getContentSize();
        return t->HandHint->getPosition() + Vec2(-s.width * 0.38f, s.height * 0.44f);
    }
};

}  // namespace

class BedtimeFrameTest : public BedtimeTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LevelNo = 5;
        Selected_Charater = 3;   // the bedtime puppy is always the first one
        startAt(std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
};

// The whole evening with a pause at every step: each hint's fingertip comes to rest where the
// step is done, inside the window, and the child's touches there (the plan's) reach every piece.
TEST_P(BedtimeFrameTest, EveryStepIsInReachAndItsHintPointsAtIt) {
    const float gx = mrXMaxGap, gy = mrYMaxGap;
    EXPECT_EQ(t->figure.face->getImageName(), "Dog1_Face.png");
    EXPECT_EQ(t->figure.body->getImageName(), "Dog1_Body.png");
    expectNear(Sleep_View::standPlace(), act::bedtimeStanding().pos, 1e-3f);
    expectNear(Sleep_View::bedPlace(), act::bedtimeInBed().pos, 1e-3f);
    EXPECT_FLOAT_EQ(Sleep_View::kBedScale, act::bedtimeInBed().scale);
    expectNear(t->pillow->getPosition(), act::kBedtimePillow, 1e-3f);
    expectNear(t->musicBox->getPosition(), act::kBedtimeMusicBox, 1e-3f);
    expectNear(t->blanket->getPosition(), act::kBedtimeBlanket, 1e-3f);
    expectNear(t->probeOffset(4), act::kBedtimeSprayNozzle, 1e-6f);

    // Where each step's hint must end: the spot less the probe, or the spot tapped.
    const std::map<Sleep_View::Phase, Vec2> want = {
        {Sleep_View::kPillow, act::kBedtimePillow},
        {Sleep_View::kLieDown, act::bedtimeStanding().toCanvas(act::kBedtimeBody)},
        {Sleep_View::kBlanket, act::bedtimeInBed().toCanvas(act::kBedtimeBlanket)},
        {Sleep_View::kMusic, act::kBedtimeMusicBox},
        {Sleep_View::kSpray, act::bedtimeInBed().toCanvas(act::kBedtimeLyingFace) - act::kBedtimeSprayMist},
        {Sleep_View::kLamp, t->lamp->getPosition() + Vec2(0, 60)},
    };
    std::map<Sleep_View::Phase, std::vector<Vec2>> seen;
    act::ActivityPlan plan;
    for (const act::Step& s : playthrough().steps) {
        plan.steps.push_back(s);
        if (s.op == act::Step::Mark) plan.wait(2.5f);   // time for the hint to show its move
    }
    act::play(driver, plan, "", [&] {
        if (t->HandHint->isVisible() && t->tools.st.CurTool == 0) seen[t->phase].push_back(tip());
    });
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(countEffect("Complete.mp3"), 6);

    for (const auto& [phase, at] : want) {
        SCOPED_TRACE(phase);
        EXPECT_TRUE(at.x >= -gx && at.x <= 640 + gx && at.y >= -gy && at.y <= 1136 + gy) << "out of the window";
        const auto& tips = seen[phase];
        ASSERT_FALSE(tips.empty()) << "no hint";
        float best = 1e9f;
        for (const Vec2& p : tips) {
            best = std::min(best, p.distance(at));
            EXPECT_TRUE(p.x >= -gx && p.x <= 640 + gx && p.y >= -gy && p.y <= 1136 + gy);
        }
        EXPECT_LT(best, 1.0f) << "the hint stops short of its spot";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, BedtimeFrameTest,
                         ::testing::Values(std::make_tuple(640, 1136), std::make_tuple(1080, 2400),
                                           std::make_tuple(1136, 640), std::make_tuple(1536, 2048)));

TEST_F(BedtimeTest, ThePuppyTrotsInWhileNothingCanBeTakenThenThePillowComes) {
    EXPECT_TRUE(played("View_5.mp3"));
    EXPECT_EQ(t->phase, Sleep_View::kIntro);
    run(0.6);
    down(t->thumbs[1]->getPosition());   // the pillow has not come yet
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    run(1.2);
    expectNear(t->figure.layer->getPosition(), Sleep_View::standPlace(), 1e-3f);
    EXPECT_EQ(t->phase, Sleep_View::kPillow);
    hold(1);
    EXPECT_EQ(t->tools.st.CurTool, 1);
    up();
}

TEST_F(BedtimeTest, APillowLetGoOffTheBedGoesBackAndOneOnItStays) {
    play("tool 1");
    hold(1);
    moveTo({400, 300});
    up();
    EXPECT_EQ(t->pillow->getOpacity(), 0);
    EXPECT_TRUE(t->thumbs[1]->isVisible());
    EXPECT_EQ(t->phase, Sleep_View::kPillow);
    // Carried across the bed and let go beside it: still not put down.
    hold(1);
    moveTo(act::kBedtimePillow);
    moveTo({560, 300});
    up();
    EXPECT_EQ(t->pillow->getOpacity(), 0);
    hold(1);
    moveTo(act::kBedtimePillow);
    EXPECT_EQ(t->pillow->getOpacity(), 0) << "put down when let go";
    up();
    EXPECT_EQ(t->pillow->getOpacity(), 255);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_EQ(countEffect("Complete.mp3"), 1);
    run(1.0);
    EXPECT_EQ(t->phase, Sleep_View::kLieDown);
    EXPECT_EQ(t->offered, 0) << "no tool before the puppy is in bed";
}

TEST_F(BedtimeTest, ThePuppyLiesDownOnlyWhenItIsTapped) {
    play("lie down");
    const Vec2 body = act::bedtimeStanding().toCanvas(act::kBedtimeBody);
    down({100, 1000});   // the wall
    up();
    hold(2);             // the blanket is not there yet
    up();
    EXPECT_EQ(t->phase, Sleep_View::kLieDown);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    down(body);
    up();
    run(1.3);
    EXPECT_EQ(t->phase, Sleep_View::kBlanket);
    EXPECT_TRUE(t->figure.sleepBody->isVisible());
    for (Sprite* s : {t->figure.tail, t->figure.body, t->figure.legBack, t->figure.paw, t->figure.handRight,
                      t->figure.handLeft})
        EXPECT_FALSE(s->isVisible());
    expectNear(t->figure.face->getPosition(), act::kBedtimeLyingFace, 1e-3f);
    expectNear(t->figure.layer->getPosition(), Sleep_View::bedPlace(), 1e-3f);
    EXPECT_EQ(t->offered, 2);
    EXPECT_EQ(countEffect("Complete.mp3"), 2);
}

TEST_F(BedtimeTest, TheBlanketKeepsItsWorkOnReleaseAndItsSoundFollowsIt) {
    play("tool 2");
    const Vec2 blanket = act::bedtimeInBed().toCanvas(act::kBedtimeBlanket);
    hold(2);
    for (int i = 0; i < 10; ++i) moveTo(blanket + Vec2(i % 2 ? 20.f : -20.f, 0));
    const int o = t->blanket->getOpacity();
    EXPECT_EQ(o, 50);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 50 * 100 / 255);
    EXPECT_EQ(loopsRunning(), 1);
    moveTo({400, 1050});   // off the bed: quiet
    EXPECT_EQ(loopsRunning(), 0);
    moveTo(blanket);
    EXPECT_EQ(loopsRunning(), 1);
    up();
    EXPECT_EQ(loopsRunning(), 0);
    EXPECT_EQ(t->blanket->getOpacity(), o + 5);
    hold(2);
    for (int i = 0; i < 60 && t->tools.st.CurTool; ++i) moveTo(blanket + Vec2(i % 2 ? 20.f : -20.f, 0));
    EXPECT_EQ(t->blanket->getOpacity(), 255);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 100);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    up();
    EXPECT_EQ(loopsRunning(), 0);
}

TEST_F(BedtimeTest, TheMusicBoxPlaysTheLullabyOnceItIsOnTheShelf) {
    play("tool 3");
    hold(3);
    moveTo({300, 930});   // beside the shelf
    EXPECT_FALSE(played("Sleep_Lullaby.mp3"));
    moveTo(act::kBedtimeMusicBox);
    up();
    EXPECT_EQ(countEffect("Sleep_Lullaby.mp3"), 1);
    EXPECT_EQ(t->musicBox->getOpacity(), 255);
    run(1.0);
    EXPECT_GT(countChildrenShowing(t, "Sleep_Note.png"), 0);
    EXPECT_EQ(t->offered, 4);
}

// Held still over the head, the bottle puffs once per squeeze, not once per frame.
TEST_F(BedtimeTest, TheSprayPuffsThreeTimesWithAPauseBetween) {
    play("tool 4");
    const Vec2 face = act::bedtimeInBed().toCanvas(act::kBedtimeLyingFace);
    hold(4);
    rubAt(face, 12);   // 0.2 s
    EXPECT_EQ(t->puffs, 1);
    EXPECT_EQ(countEffect("Spray.mp3"), 1);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 33);
    up();
    hold(4);
    rubAt(face, 60);
    EXPECT_EQ(t->puffs, 3);
    EXPECT_EQ(countEffect("Spray.mp3"), 3);
    EXPECT_EQ(t->tools.st.CurTool, 0);
    EXPECT_FLOAT_EQ(t->ToolProgress.percentage(), 100);
    up();
    run(1.0);
    EXPECT_EQ(t->phase, Sleep_View::kLamp);
}

TEST_F(BedtimeTest, TheLampSendsThePuppyToSleepAndThenThePopupComes) {
    play("lamp");
    down({320, 300});   // the floor: nothing
    up();
    EXPECT_EQ(t->phase, Sleep_View::kLamp);
    down(act::kBedtimeLamp);
    up();
    EXPECT_EQ(t->phase, Sleep_View::kAsleep);
    EXPECT_EQ(t->lamp->getImageName(), "Sleep_Lamp_Off.png");
    EXPECT_FALSE(t->lampGlow->isVisible());
    run(1.5);
    EXPECT_TRUE(t->figure.blink->isVisible()) << "the eyes stay closed";
    EXPECT_FLOAT_EQ(t->curtains[0]->getScaleX(), 1);
    EXPECT_FALSE(t->completeScreen->isShown());
    run(1.5);
    EXPECT_TRUE(t->completeScreen->isShown());
    EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
    down(act::kBedtimeLamp);   // once more: nothing new
    up();
    run(3);
    EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
    EXPECT_EQ(countEffect("Complete.mp3"), 6);
}

TEST_F(BedtimeTest, TheBackKeyLeavesForTheLevelScreenWithAnAd) {
    play("tool 2");
    ASSERT_TRUE(backKeyAnswered(true));
    run(0.1);
    EXPECT_EQ(runningClass(), "LevelScreen");
    EXPECT_EQ(hostCount("showFullAd"), 1);
    EXPECT_TRUE(played("btn_tap.mp3"));
}

// Random fingers at every step: nothing crashes, and after each release no tool is held and no
// looping sound runs on.
TEST_F(BedtimeTest, RandomFingersAtEveryStepLeaveNothingHeld) {
    for (const char* stage : {"tool 1", "lie down", "tool 2", "tool 3", "tool 4", "lamp", "done"}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        play(stage);
        randomSeed(5);
        for (int touch = 0; touch < 16; ++touch) {
            const Vec2 from = touch % 2 ? t->thumbs[1 + touch % 4]->getPosition()
                                        : Vec2(random01() * 640, random01() * 1136);
            down(from);
            for (int k = 0; k < 10; ++k) moveTo({random01() * 640, random01() * 1136});
            up();
            EXPECT_EQ(t->tools.st.CurTool, 0);
            EXPECT_EQ(loopsRunning(), 0);
        }
    }
}

// The mist counts where the child sees it land on the head, also away from its middle; beside
// the head it does not.
TEST_F(BedtimeTest, TheMistCountsAnywhereOnTheFaceAndNotBesideIt) {
    play("tool 4");
    const Rect face = t->sceneBox(t->figure.face);
    const Vec2 mid(face.getMidX(), face.getMidY());
    hold(4);
    rubAt(Vec2(mid.x - face.size.width * 0.3f, mid.y + face.size.height * 0.25f), 4);   // an ear's root
    EXPECT_EQ(t->puffs, 1);
    run(0.6);
    rubAt(Vec2(face.getMinX() - 60, mid.y), 4);
    EXPECT_EQ(t->puffs, 1) << "beside the head";
    up();
}
