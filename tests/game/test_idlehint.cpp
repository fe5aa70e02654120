// The pointing hand's one rule, on a small screen of the kit's own: a rag that wipes two spots
// and a bowl dropped on a mat. The hand comes back after every kind of stall and never stands
// off the picture.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "core/CareKit.h"
#include "core/SceneBuild.h"
#include "core/WindowFit.h"

using namespace eng;

namespace {

class HintScreen : public Layer {
public:
    PC_SCREEN(HintScreen)
    kit::Tools tools;
    kit::IdleHint idleHint;
    Sprite* HandHint = nullptr;
    Sprite* spots[2] = {};
    Sprite* mat = nullptr;
    Sprite* brush = nullptr;   // carried: it lies on the floor and is taken where it lies
    Sprite* stain = nullptr;
    bool dropped = false;

    bool init() override {
        if (!Layer::init()) return false;
        addSprite(this, "Teeth_BG.jpg", {320, 568});
        spots[0] = addSprite(this, "Teeth_Dirt_2_1.png", {200, 600});
        spots[1] = addSprite(this, "Teeth_Dirt_2_2.png", {450, 700});
        mat = addSprite(this, "Teeth_Dirt_6_1.png", {320, 400});
        HandHint = addSprite(this, "Inidication_hand.png", {-300, -300}, 10, false);
        tools.scene = this;
        tools.holder = addSprite(this, "Teeth_Hand.png", {kit::offLeft(-300), 60});
        tools.probe = kit::makeHitProbe(this, {-300, -280});
        tools.bar = kit::makeToolProgress(this);
        tools.tray = {300, 260, 0.3f};
        tools.setTool = [this](int n) { tools.offer(n); };
        tools.rows.resize(4);
        kit::ToolRow& rag = tools.row(1);
        rag.thumb = addSprite(this, "Tith_Tool_4.png", {kit::offLeft(-300), 190});
        rag.use = addSprite(this, "Tith_ToolUse_4.png", kit::kUsePark);
        rag.targets = {spots[0], spots[1]};
        rag.step = 5;
        kit::ToolRow& bowl = tools.row(2);
        bowl.thumb = addSprite(this, "Tith_Tool_5.png", {kit::offLeft(-300), 190});
        bowl.use = addSprite(this, "Tith_ToolUse_5.png", kit::kUsePark);
        bowl.rub = [] {};
        bowl.hintAt = [this] { return mat->getPosition(); };
        bowl.onRelease = [this] {
            if (tools.probeMeets(mat)) {
                dropped = true;
                tools.finish(2);
            }
        };
        stain = addSprite(this, "Teeth_Dirt_2_3.png", {200, 300});
        brush = addSprite(this, "Tith_Tool_6.png", {450, 250});
        kit::ToolRow& carried = tools.row(3);
        carried.thumb = brush;
        carried.use = brush;
        carried.carried = true;
        carried.keepGrab = true;
        carried.probe = {0, -40};
        carried.targets = {stain};
        carried.step = 5;
        idleHint.attach(this, HandHint, [this] { return tools.showNextMove(HandHint); },
                        [this] { return tools.progressMark(); });
        registerScreenListeners(this, false);
        tools.offer(1);
        return true;
    }
    void touchBegan(const Vec2& p) {
        kit::hand::stop(HandHint);
        tools.pick(p);
    }
    void touchMoved(const Vec2& p) { tools.drag(p); }
    void touchEnded(const Vec2&) { tools.release(); }
};

class IdleHintTest : public GameTest {
protected:
    HintScreen* s = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        s = runScreen<HintScreen>();
        ASSERT_NE(s, nullptr);
        run(0.5);
    }
    // Seconds until the hand shows, up to `limit`; -1 when it never does.
    double untilShown(double limit = 12) {
        for (int i = 0; i < (int)(limit * 60); ++i) {
            if (s->HandHint->isVisible()) return i / 60.0;
            run(1.0 / 60);
        }
        return -1;
    }
    Vec2 thumbAt(int n) const { return s->tools.row(n).thumb->getPosition(); }
};

}  // namespace

TEST_F(IdleHintTest, ComesAfterTheWaitAndAgainAfterEveryKindOfStall) {
    // Untouched: after the wait (half a second of it went by in the set-up).
    EXPECT_NEAR(untilShown(), kit::kIdleWait - 0.5, 0.1);
    ASSERT_TRUE(s->idleHint.showing());
    // A new touch hides it; a partial rub, then let go: it comes back a wait later.
    driver.touchDown(thumbAt(1));
    driver.frame();
    EXPECT_FALSE(s->HandHint->isVisible());
    const Vec2 onSpot = s->spots[0]->getPosition() - s->tools.probeOffset(1);
    driver.touchMove(onSpot);
    driver.frame();
    for (int i = 0; i < 5; ++i) {
        driver.touchMove(onSpot + Vec2(i % 2 ? 4.f : -4.f, 0));
        driver.frame();
    }
    driver.touchUp(onSpot);
    driver.frame();
    ASSERT_GT(s->spots[0]->getOpacity(), 0) << "only partly wiped";
    ASSERT_LT(s->spots[0]->getOpacity(), 255);
    EXPECT_NEAR(untilShown(), kit::kIdleWait, 0.2);
    // Taps that change nothing do not put it off for ever: only the one that hid it counts.
    run(3);
    for (int i = 0; i < 4; ++i) {
        driver.tap({600, 1000});
        run(1);
    }
    EXPECT_GE(untilShown(), 0) << "idle taps keep the hand away";
}

TEST_F(IdleHintTest, ComesBackAfterARefusedDropAndLeadsToWhereTheDropIsTaken) {
    s->tools.finish(1);
    run(1);
    ASSERT_EQ(s->tools.usableTool(), 2);
    // Dropped beside the mat: refused, and the hand shows the way again.
    driver.drag(thumbAt(2), {600, 1000}, 0.3);
    ASSERT_FALSE(s->dropped);
    ASSERT_GE(untilShown(), 0);
    // Where the hand's fingertip goes, the drop is taken.
    Vec2 start = kit::fingertipOf(s->HandHint), end = start;
    for (int i = 0; i < 120 && s->HandHint->isVisible(); ++i) {
        run(1.0 / 60);
        if (s->HandHint->getNumberOfRunningActions() && s->HandHint->isVisible()) end = kit::fingertipOf(s->HandHint);
    }
    EXPECT_LT(start.distance(thumbAt(2)), 1);
    driver.drag(start, end, 0.5);
    EXPECT_TRUE(s->dropped);
}

// A carried piece taken off its middle stays under the finger as it was taken, and its probe goes
// with it; the hint's move, from the piece to the target less the probe, still wipes.
TEST_F(IdleHintTest, ACarriedPieceKeepsItsGripAndTheHintsMoveStillWorks) {
    s->tools.finish(1);
    s->tools.finish(2);
    run(1.5);   // offered: it slides to the tray's place and stands
    ASSERT_EQ(s->tools.usableTool(), 3);
    const Vec2 at = s->brush->getPosition(), grip(25, -15);
    driver.touchDown(at + grip);
    driver.frame();
    driver.touchMove(at + grip + Vec2(1, 0));
    driver.frame();
    expectNear(s->brush->getPosition(), at + Vec2(1, 0), 1e-3f, "no jump at the pick");
    expectNear(s->tools.probe->getPosition(), s->brush->getPosition() + Vec2(0, -40), 1e-3f, "probe with the piece");
    driver.touchUp(at + grip);
    driver.frame();
    ASSERT_GE(untilShown(), 0);
    std::vector<Vec2> path;
    for (int i = 0; i < 180 && s->HandHint->isVisible(); ++i) {
        path.push_back(kit::fingertipOf(s->HandHint));
        run(1.0 / 60);
    }
    ASSERT_GT(path.size(), 10u);
    EXPECT_LT(path.front().distance(s->brush->getPosition()), 2);
    driver.touchDown(path.front());
    driver.frame();
    for (const Vec2& p : path) {
        driver.touchMove(p);
        driver.frame();
    }
    driver.touchUp(path.back());
    driver.frame();
    EXPECT_LT(s->stain->getOpacity(), 255) << "the hinted move did not reach the stain";
}

// A use image that keeps the grip starts where its thumbnail stood, not under the finger, and
// its probe goes with it.
TEST_F(IdleHintTest, AUseImageThatKeepsTheGripStartsWhereItsThumbnailStood) {
    kit::ToolRow& rag = s->tools.row(1);
    rag.keepGrab = true;
    rag.probe = {10, 20};
    run(1);
    const Vec2 stood = thumbAt(1), grip(25, -15);
    driver.touchDown(stood + grip);
    driver.frame();
    ASSERT_EQ(s->tools.st.CurTool, 1);
    expectNear(rag.use->getPosition(), stood, 1e-3f, "it jumped to the finger");
    driver.touchMove(stood + grip + Vec2(30, 40));
    driver.frame();
    expectNear(rag.use->getPosition(), stood + Vec2(30, 40), 1e-3f, "it left the finger's grip");
    expectNear(s->tools.probe->getPosition(), rag.use->getPosition() + rag.probe, 1e-3f, "probe with the picture");
    driver.touchUp(stood + grip);
    driver.frame();
}

// A move through a waypoint: the fingertip goes by each point in turn.
TEST_F(IdleHintTest, APathShowsEveryPointInTurn) {
    const std::vector<Vec2> pts = {{300, 200}, {150, 800}, {450, 300}};
    kit::hand::showPath(s->HandHint, pts, false);
    size_t next = 0;
    for (int i = 0; i < 240 && next < pts.size(); ++i) {
        if (s->HandHint->isVisible() && kit::fingertipOf(s->HandHint).distance(pts[next]) < 3) ++next;
        run(1.0 / 60);
    }
    EXPECT_EQ(next, pts.size());
    run(2);
    EXPECT_FALSE(s->HandHint->isVisible());
}

TEST_F(IdleHintTest, TakesOverWhenTheScreensOwnHintEndsOrParksTheHand) {
    // The screen's own hint runs on the picture: the rule waits.
    kit::hand::dragDemo(s->HandHint, {300, 300}, {400, 600});
    run(kit::kIdleWait + 2);
    EXPECT_FALSE(s->idleHint.showing());
    // Parked off the picture, still running: never seen, and the rule takes over.
    kit::hand::tapAsk(s->HandHint);
    s->HandHint->setPosition(-536, -447);
    for (int i = 0; i < 60; ++i) {
        run(1.0 / 60);
        EXPECT_FALSE(s->HandHint->isVisible()) << "shown off the picture";
    }
    EXPECT_GE(untilShown(kit::kOwnHintGone + kit::kIdleWait + 1), 0);
    EXPECT_TRUE(s->idleHint.showing());
    EXPECT_TRUE(kit::handOnPicture(s->HandHint));
}

// Pointing at something by the right edge, the hand turns round, and by the bottom edge (a tray
// there) it turns over and points down, so that none of it is cut off, its fingertip still on the
// point; back in the middle it turns back.
TEST_F(IdleHintTest, TurnsRoundOrOverByTheEdgesWithItsFingertipInPlace) {
    struct Edge {
        Vec2 byTheEdge, middle;
        std::function<bool(const Rect&)> inside;
        std::function<bool(const Sprite*)> turned;
    };
    const Rect v = visibleCanvas();
    const Edge edges[] = {
        {{620, 500}, {320, 500}, [&](const Rect& b) { return b.getMaxX() <= v.getMaxX() + 0.5f; },
         [](const Sprite* h) { return h->isFlippedX(); }},
        {{320, 60}, {320, 600}, [&](const Rect& b) { return b.getMinY() >= v.getMinY() - 0.5f; },
         [](const Sprite* h) { return h->isFlippedY(); }},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(testing::Message() << "pointing at (" << e.byTheEdge.x << ", " << e.byTheEdge.y << ")");
        kit::hand::dragDemo(s->HandHint, kit::hand::tipAt(s->HandHint, e.middle), kit::hand::tipAt(s->HandHint, e.byTheEdge));
        bool turned = false;
        for (int i = 0; i < 90; ++i) {
            run(1.0 / 60);
            if (!s->HandHint->isVisible()) continue;
            EXPECT_TRUE(e.inside(s->HandHint->getBoundingBox())) << "cut by the edge at frame " << i;
            turned = turned || e.turned(s->HandHint);
        }
        EXPECT_TRUE(turned);
        EXPECT_LT(kit::fingertipOf(s->HandHint).distance(e.byTheEdge), 1.5f);
        kit::hand::dragDemo(s->HandHint, kit::hand::tipAt(s->HandHint, e.byTheEdge), kit::hand::tipAt(s->HandHint, e.middle));
        run(0.75);   // the move has just reached the middle
        EXPECT_FALSE(e.turned(s->HandHint));
        EXPECT_LT(kit::fingertipOf(s->HandHint).distance(e.middle), 1.5f);
        kit::hand::stop(s->HandHint);
    }
}

TEST_F(IdleHintTest, NeverShowsOffThePictureAtAnyWindowShape) {
    for (auto [w, h] : {std::pair{1136.f, 640.f}, std::pair{1080.f, 2400.f}}) {
        setUp(w, h);
        useFrame(w, h);
        s = runScreen<HintScreen>();
        ASSERT_NE(s, nullptr);
        // A hint aimed far outside: the hand stays hidden wherever the motion takes it.
        kit::hand::dragDemo(s->HandHint, {-900, 300}, {-900, 900});
        for (int i = 0; i < 120; ++i) {
            run(1.0 / 60);
            if (s->HandHint->isVisible()) {
                EXPECT_TRUE(kit::handOnPicture(s->HandHint)) << w << "x" << h;
            }
        }
        kit::hand::stop(s->HandHint);
        ASSERT_GE(untilShown(kit::kOwnHintGone + kit::kIdleWait + 1), 0);
        for (int i = 0; i < 90; ++i) {
            run(1.0 / 60);
            if (s->HandHint->isVisible()) {
                EXPECT_TRUE(kit::handOnPicture(s->HandHint)) << w << "x" << h;
            }
        }
    }
}

// The tool bar's slides: one that starts while another is under way replaces it, so the bar ends
// where the last one sends it (moves stack: two at once left the salon's bar as a sliver at the
// window's edge); a slide out that calls the next tool still calls it.
TEST_F(IdleHintTest, TheBarEndsWhereItsLastSlideSendsIt) {
    const kit::ToolProgress& bar = s->tools.bar;
    run(1);
    ASSERT_NEAR(bar.frame->getPositionX(), bar.inX(), 1e-3f);
    bar.slideOut(0.1f, 0.1f);
    bar.slideIn(0.15f, 0.15f);
    run(0.5);
    EXPECT_NEAR(bar.frame->getPositionX(), bar.inX(), 1e-3f);
    bool called = false;
    bar.slideOut(0.1f, 0.1f, [&] {
        called = true;
        bar.slideIn(0.15f, 0.15f);
    });
    run(0.5);
    EXPECT_TRUE(called);
    EXPECT_NEAR(bar.frame->getPositionX(), bar.inX(), 1e-3f);
}

// A hinted drop ends where it is let go: no rub that would take the hand past it (off the window's
// bottom edge, by a tray there).
TEST_F(IdleHintTest, AHintedDropEndsWithoutARub) {
    s->tools.finish(1);
    run(1);
    const Vec2 via{200, 800}, to{450, 300};
    s->tools.row(2).hintPath = [&] { return std::vector<Vec2>{via, to}; };
    s->tools.row(2).hintRub = false;
    ASSERT_GE(untilShown(), 0);
    bool arrived = false, strayed = false;
    for (int i = 0; i < 300 && s->HandHint->isVisible(); ++i) {
        run(1.0 / 60);
        if (!s->HandHint->isVisible()) break;
        const float d = kit::fingertipOf(s->HandHint).distance(to);
        arrived = arrived || d < 1;
        strayed = strayed || (arrived && d > 1);
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(strayed) << "it rubbed past the drop";
}


// A target worn down by many strokes: each stroke the hand asks for goes over another part of it
// (its middle, then its left, then its right), so no hint is asked for again unchanged.
TEST_F(IdleHintTest, AStrokeByStrokeTargetIsSweptAcross) {
    kit::ToolRow& rag = s->tools.row(1);
    rag.hintSweep = true;
    Sprite* spot = s->spots[0];
    const float w = spot->getContentSize().width;
    auto endOfHint = [&] {
        EXPECT_TRUE(s->tools.showNextMove(s->HandHint));
        Vec2 end;   // where it last shows: the rub comes back to the stroke's end and waits there
        for (int i = 0; i < 300 && s->HandHint->getNumberOfRunningActions(); ++i) {
            run(1.0 / 60);
            if (s->HandHint->isVisible()) end = kit::fingertipOf(s->HandHint);
        }
        return end;
    };
    run(1);
    std::vector<float> xs;
    for (int k = 0; k < 4; ++k) xs.push_back(endOfHint().x);
    const float step = std::max(0.3f * w, 30.0f);
    EXPECT_NEAR(xs[1], xs[0] - step, 1) << "then its left";
    EXPECT_NEAR(xs[2], xs[0] + step, 1) << "then its right";
    EXPECT_NEAR(xs[3], xs[0], 1) << "and again";
}
