// The dreams and connect the dots: built headless and played by touches and time; the bubble,
// the dots, the way back to the dream, the third picture's popup, and the scene stack mend.
#include <set>
#include <tuple>

#include "ActivityTest.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/DreamsPlan.h"
#include "play/DreamView.h"
#include "play/Dog_ConnectTheDot.h"

using namespace eng;

namespace {

size_t stackDepth() { return Director::getInstance()->getSceneStack().size(); }

class DreamsTest : public ActivityTest<DreamView> {
protected:
    int first = 1;   // the object the level drew first
    void SetUp() override {
        ActivityTest::SetUp();
        if (t) first = DreamObj;
    }
    act::ActivityPlan playthrough() const override { return act::dreamsPlaythrough(first); }
    Vec2 probe() const override { return {}; }

    Dog_ConnectTheDot* dots() const { return layerOf<Dog_ConnectTheDot>(); }
    // The bubble has grown in and takes a tap.
    void waitForBubble() { run(0.5); }
    void tapBubble() {
        driver.tap(act::bubbleCentre());
        driver.frame();
    }
    // Plays a line round the current picture from dot 1.
    void connectAll(int object) {
        act::ActivityPlan p;
        act::connectDots(p, object);
        act::play(driver, p);
    }
    int effectsLike(const std::string& prefix) const {
        int n = 0;
        for (const auto& f : audio->effectFiles()) n += f.find(prefix) != std::string::npos;
        return n;
    }
};

// Connect the dots run on its own, for the object asked for.
class DotsTest : public GameTest {
protected:
    Dog_ConnectTheDot* d = nullptr;
    void start(int object) {
        DreamObj = object;
        d = runScreen<Dog_ConnectTheDot>();
        ASSERT_NE(d, nullptr);
    }
    Vec2 at(int k) const { return d->dot(k)->getPosition(); }
    void down(Vec2 p) {
        driver.touchDown(p);
        driver.frame();
    }
    void move(Vec2 p) {
        driver.touchMove(p);
        driver.frame();
    }
    void up(Vec2 p = {}) {
        driver.touchUp(p);
        driver.frame();
    }
    // From the current dot on to dot `to`, finger held.
    void drawTo(int to) {
        for (int k = d->current + 1; k <= to; ++k) move(at(k));
    }
};

}  // namespace

// ---- the set at every frame --------------------------------------------------------------------

class DreamsFrameTest : public DreamsTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startAt(std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
};

// The bubble, the hand on it and every dot of every object lie inside the window, and the hand
// points at the bubble it asks to tap.
TEST_P(DreamsFrameTest, TheBubbleAndEveryDotAreInReachAndTheHandPointsAtTheBubble) {
    const Rect win = visibleCanvas();
    waitForBubble();
    const Rect b = t->bubble->getBoundingBox();
    EXPECT_NEAR(b.size.width, act::kBubbleSize.x, 0.5f);
    EXPECT_NEAR(b.size.height, act::kBubbleSize.y, 0.5f);
    EXPECT_TRUE(win.containsPoint({b.getMinX(), b.getMinY()}) && win.containsPoint({b.getMaxX(), b.getMaxY()}));
    ASSERT_TRUE(t->hand->isVisible());
    const Rect h = t->hand->getBoundingBox();
    const Vec2 fingertip{h.getMinX() + h.size.width * 0.15f, h.getMaxY() - h.size.height * 0.1f};
    EXPECT_TRUE(b.containsPoint(fingertip)) << fingertip.x << "," << fingertip.y;
    EXPECT_TRUE(win.containsPoint({h.getMaxX(), h.getMinY()}));

    for (int object = 1; object <= 5; ++object) {
        SCOPED_TRACE(object);
        for (Vec2 p : Dog_ConnectTheDot::dotsOf(object)) EXPECT_TRUE(win.containsPoint(p));
        DreamObj = object;
        auto* s = Dog_ConnectTheDot::createScene();
        ASSERT_NE(s, nullptr);
        Director::getInstance()->replaceScene(s);
        driver.frame();
        auto* c = dots();
        ASSERT_NE(c, nullptr);
        // The faint picture is drawn under its own dots.
        const Rect pic = c->picture->getBoundingBox();
        for (Vec2 p : Dog_ConnectTheDot::dotsOf(object)) EXPECT_TRUE(pic.containsPoint(p));
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, DreamsFrameTest,
                         ::testing::Values(std::make_tuple(640, 1136), std::make_tuple(1080, 2400),
                                           std::make_tuple(1136, 640), std::make_tuple(1536, 2048)));

// ---- the dream -----------------------------------------------------------------------------------

TEST_F(DreamsTest, BuildsTheRoomAndTheBubbleShowsTheDreamOfTheObject) {
    EXPECT_TRUE(played(fmt("View_%d.mp3", LevelNo)));
    EXPECT_EQ(t->background->getImageName(), "DreamView_BG.jpg");
    EXPECT_EQ(t->completeScreen->getLocalZOrder(), 20);
    EXPECT_FALSE(t->completeScreen->isShown());
    EXPECT_EQ(t->bowl->getPosition(), Vec2(163.51f, 60));
    EXPECT_EQ(t->toy->getPosition(), Vec2(490.93f, 60));
    EXPECT_EQ(t->bubble->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(t->bubble->getPosition(), act::kBubbleCorner);
    EXPECT_EQ(t->hand->getLocalZOrder(), 2);
    EXPECT_FALSE(t->hand->isVisible());
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 5);
    EXPECT_TRUE(t->style == 1 || t->style == 2);
    EXPECT_EQ(t->bubble->getImageName(), DreamView::thinkImage(t->style, first));
    EXPECT_EQ(countEffect("Think.mp3"), 1);
    waitForBubble();
    EXPECT_FLOAT_EQ(t->bubble->getScaleX(), 1);
    EXPECT_EQ(t->bubble->getOpacity(), 255);
}

// Each build draws its own first object; after it the objects go up by one and wrap, and the
// bubble style changes every time.
TEST_F(DreamsTest, TheFirstObjectIsRandomAndTheNextOnesAscendAndWrap) {
    std::set<int> firsts;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        randomSeed(seed);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        firsts.insert(DreamObj);
    }
    EXPECT_GT(firsts.size(), 2u);

    for (int from = 1; from <= 5; ++from) {
        DreamObj = from;
        const int style = t->style;
        t->Complete();
        EXPECT_EQ(DreamObj, from % 5 + 1);
        EXPECT_EQ(t->style, 3 - style);
    }
    EXPECT_EQ(DreamObj, 1);
    run(1.6);   // the next bubble shows the object just advanced to
    EXPECT_EQ(t->bubble->getImageName(), DreamView::thinkImage(t->style, DreamObj));
}

// A quick second tap (both in one frame, before the dots are on screen) opens them once.
TEST_F(DreamsTest, ASecondTapBeforeTheDotsAppearIsIgnored) {
    waitForBubble();
    audio->clear();
    events.clear();
    const Vec2 c = act::bubbleCentre();
    driver.touchDown(c);
    driver.touchUp(c);
    driver.touchDown(c);
    driver.touchUp(c);
    driver.frame();
    EXPECT_EQ(countEffect("btn_tap.mp3"), 1);
    int pushes = 0;
    for (const auto& e : eventsOf("scene")) pushes += e.value("op", "") == "push";
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(stackDepth(), 2u);
    ASSERT_NE(dots(), nullptr);
    EXPECT_EQ(dots()->object, first);
}

TEST_F(DreamsTest, ATapOffTheBubbleOrOnAUsedOneDoesNothing) {
    waitForBubble();
    driver.tap({100, 900});
    driver.frame();
    EXPECT_EQ(stackDepth(), 1u);
    t->bubble->setOpacity(254);
    tapBubble();
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_FALSE(played("btn_tap.mp3"));
}

// Pictures 1 and 2 return to the dream, which praises and dreams on; picture 3 opens the popup.
TEST_F(DreamsTest, TheFirstTwoPicturesReturnToTheDreamAndTheThirdOpensThePopup) {
    int object = first;
    for (int n = 1; n <= 3; ++n, object = act::nextDream(object)) {
        SCOPED_TRACE(n);
        waitForBubble();
        tapBubble();
        ASSERT_NE(dots(), nullptr);
        EXPECT_EQ(dots()->object, object);
        EXPECT_EQ(dots()->picture->getImageName(), fmt("Connect_Dot_%d.png", object));
        connectAll(object);
        auto* c = dots();
        EXPECT_EQ(c->background->getOpacity(), 254);
        EXPECT_FALSE(c->touchBegan(c->dot(1)->getPosition()));
        run(1.05);   // ViewDone
        EXPECT_EQ(Complet_Cnt, n);
        EXPECT_EQ(c->picture->getOpacity(), 255);
        EXPECT_EQ(c->current, 0);
        for (int k = 1; k <= c->count; ++k) {
            EXPECT_EQ(c->lineFrom(k), nullptr);
            EXPECT_EQ(c->dot(k)->getScaleX(), 0);
        }
        EXPECT_EQ(effectsLike("Apprication_"), n);
        EXPECT_EQ(countEffect("Effect_Teth.mp3"), n);
        run(1.05);
        if (n < 3) {
            EXPECT_EQ(runningClass(), "DreamView");
            EXPECT_EQ(stackDepth(), 1u);
            EXPECT_EQ(countEffect("Complete.mp3"), n - 1);
            run(0.55);   // Complete: the praise and the next object
            EXPECT_EQ(countEffect("Complete.mp3"), n);
            EXPECT_EQ(DreamObj, act::nextDream(object));
            run(1.55);   // SetThink
            EXPECT_EQ(t->bubble->getImageName(), DreamView::thinkImage(t->style, DreamObj));
            EXPECT_EQ(t->bubble->getOpacity(), 255);
        } else {
            EXPECT_EQ(runningClass(), "Dog_ConnectTheDot");
            EXPECT_TRUE(c->completeScreen->isShown());
            EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
        }
    }
}

// The popup's next button and the back key leave with one scene on the stack: the paused dream
// under the dots does not stay behind.
TEST_F(DreamsTest, LeavingTheDotsUnwindsTheStack) {
    struct Case { const char* how; const char* to; };
    for (const Case& k : {Case{"back", "LevelScreen"}, Case{"popup", "Collect_Object"}}) {
        SCOPED_TRACE(k.how);
        ASSERT_NO_FATAL_FAILURE(startAgain());
        Complet_Cnt = std::string(k.how) == "popup" ? 2 : 0;
        waitForBubble();
        tapBubble();
        ASSERT_EQ(stackDepth(), 2u);
        if (std::string(k.how) == "back") {
            connectAll(DreamObj);   // mid-way through the praise, too
            ASSERT_TRUE(backKeyAnswered(true));
        } else {
            connectAll(DreamObj);
            run(1.1);
            ASSERT_TRUE(dots()->completeScreen->isShown());
            dots()->completeScreen->OnNextClicked();
        }
        driver.frame();
        driver.frame();
        EXPECT_EQ(runningClass(), k.to);
        EXPECT_EQ(stackDepth(), 1u);
        run(2.0);   // nothing of the old scenes runs on
        EXPECT_EQ(runningClass(), k.to);
        EXPECT_EQ(stackDepth(), 1u);
    }
}

// ---- connect the dots ----------------------------------------------------------------------------

TEST_F(DotsTest, EveryObjectHasItsDotsLabelledInOrderAndTheClosingOneHidden) {
    const int counts[6] = {0, 22, 15, 17, 10, 14};
    for (int object = 1; object <= 5; ++object) {
        SCOPED_TRACE(object);
        restart();
        start(object);
        ASSERT_EQ(d->count, counts[object]);
        const auto want = act::dreamDots(object);
        ASSERT_EQ(want.size(), (size_t)d->count);
        for (int k = 1; k <= d->count; ++k) {
            Sprite* s = d->dot(k);
            EXPECT_EQ(s->getImageName(), "Counter.png");
            EXPECT_EQ(s->getLocalZOrder(), 1);
            expectNear(s->getPosition(), want[(size_t)k - 1], 1e-3f, "dot " + std::to_string(k));
            EXPECT_EQ(s->isVisible(), k < d->count);
            ASSERT_EQ(s->getChildren().size(), 1u);
            auto* label = dynamic_cast<Label*>(s->getChildren()[0]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), std::to_string(k));
            EXPECT_EQ(label->getFontFile(), "Courier Prime Sans Bold.ttf");
            EXPECT_EQ(label->getFontSize(), 23);
        }
        expectNear(d->dot(d->count)->getPosition(), d->dot(1)->getPosition(), 1e-6f);
        EXPECT_EQ(d->picture->getImageName(), fmt("Connect_Dot_%d.png", object));
        EXPECT_EQ(d->picture->getOpacity(), 150);
        EXPECT_EQ(d->picture->getPosition(), Vec2(320, 528));
        EXPECT_GT(d->dot(1)->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(d->dot(2)->getNumberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(played("View_3_2.mp3"));
}

// An object number the table does not know draws the first object instead of reading past it.
TEST_F(DotsTest, AnUnknownObjectDrawsTheFirst) {
    for (int bad : {0, 6, -3}) {
        restart();
        start(bad);
        EXPECT_EQ(d->object, 1);
        EXPECT_EQ(d->count, 22);
    }
}

// Only the next dot counts; a line begins only on the current dot; letting go keeps the lines.
TEST_F(DotsTest, OnlyTheNextDotIsReachedAndReleasingKeepsTheLines) {
    start(1);
    down({320, 900});   // away from dot 1: nothing is drawn
    move(at(2));
    EXPECT_FALSE(d->dragging);
    EXPECT_EQ(d->current, 1);
    EXPECT_EQ(d->rubber->getSegmentCount(), 0u);
    up();

    down(at(1));
    EXPECT_TRUE(d->dragging);
    EXPECT_EQ(d->dot(1)->getColor(), Color3B(162, 42, 227));
    EXPECT_EQ(d->rubber->getSegmentCount(), 1u);
    EXPECT_FLOAT_EQ(d->rubberWidth, 10);
    move(at(3));   // past dot 3, not dot 2: nothing
    move(at(5));
    EXPECT_EQ(d->current, 1);
    move(at(2) + Vec2(25.5f, 0));   // just out of reach
    EXPECT_EQ(d->current, 1);
    move(at(2) + Vec2(15, 19));     // within 25
    EXPECT_EQ(d->current, 2);
    ASSERT_NE(d->lineFrom(1), nullptr);
    EXPECT_EQ(d->lineFrom(1)->getSegments()[0].a, at(1));
    EXPECT_EQ(d->lineFrom(1)->getSegments()[0].b, at(2));
    EXPECT_EQ(d->dot(1)->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(d->dot(1)->getScaleX(), 1);
    drawTo(4);
    up();
    EXPECT_FALSE(d->dragging);
    EXPECT_EQ(d->rubber->getSegmentCount(), 0u);
    for (int k = 1; k <= 3; ++k) EXPECT_NE(d->lineFrom(k), nullptr) << k;
    EXPECT_EQ(d->lineFrom(4), nullptr);

    down(at(2));   // an old dot is no place to start again
    move(at(5));
    EXPECT_EQ(d->current, 4);
    up();
    down(at(4));   // the current one is
    move(at(5));
    EXPECT_EQ(d->current, 5);
    for (int k = 1; k <= 4; ++k) EXPECT_NE(d->lineFrom(k), nullptr) << k;
    up();
}

// A child who waits is shown the line from the current dot to the next, once, and the hand
// goes at the next touch; a finished picture asks for nothing.
TEST_F(DotsTest, AWaitingChildIsShownTheNextLine) {
    start(5);
    down(at(1));
    drawTo(3);
    up();
    run(kit::kIdleWait - 0.5);
    EXPECT_FALSE(d->HandHint->isVisible());
    run(0.6);
    ASSERT_TRUE(d->HandHint->isVisible());
    expectNear(d->HandHint->getPosition(), kit::hand::tipAt(d->HandHint, at(3)), 1.0f);
    run(kit::hand::kStartRest + 0.8f);   // the fingertip has gone to the next dot
    expectNear(d->HandHint->getPosition(), kit::hand::tipAt(d->HandHint, at(4)), 1.0f);
    down(at(3));
    EXPECT_FALSE(d->HandHint->isVisible());
    Complet_Cnt = 2;   // the popup opens and the scene stays
    drawTo(d->count);
    up();
    run(kit::kIdleWait + 3);
    ASSERT_EQ(layerOf<Dog_ConnectTheDot>(), d);
    EXPECT_FALSE(d->HandHint->isVisible());
}

// The last visible dot does not finish the picture: the hidden one on top of dot 1 does.
TEST_F(DotsTest, TheInvisibleClosingDotMustBeReached) {
    start(4);
    down(at(1));
    drawTo(d->count - 1);
    up();
    run(2.0);
    EXPECT_NE(d->background->getOpacity(), 254);
    EXPECT_EQ(d->picture->getOpacity(), 150);
    EXPECT_EQ(Complet_Cnt, 0);
    down(at(d->count - 1));
    move(at(1));
    EXPECT_EQ(d->background->getOpacity(), 254);
    EXPECT_FALSE(d->dragging);
    EXPECT_EQ(d->current, d->count);
    move(at(3));   // the finger goes on: nothing more
    up();
    EXPECT_FALSE(d->touchBegan(at(1)));
    run(1.05);
    EXPECT_EQ(d->picture->getOpacity(), 255);
    EXPECT_EQ(Complet_Cnt, 1);
}

// The connect sounds run 1..8 and start again at 1.
TEST_F(DotsTest, TheNinthConnectSoundIsTheFirstAgain) {
    start(1);
    down(at(1));
    drawTo(11);
    up();
    std::vector<std::string> got;
    for (const auto& f : audio->effectFiles())
        if (f.find("Connect_Snd") != std::string::npos) got.push_back(f.substr(f.find("Connect_Snd")));
    const std::vector<std::string> want = {"Connect_Snd1.mp3", "Connect_Snd2.mp3", "Connect_Snd3.mp3",
                                           "Connect_Snd4.mp3", "Connect_Snd5.mp3", "Connect_Snd6.mp3",
                                           "Connect_Snd7.mp3", "Connect_Snd8.mp3", "Connect_Snd1.mp3",
                                           "Connect_Snd2.mp3"};
    EXPECT_EQ(got, want);
}

// Every picture after the second opens the popup while nothing resets the count (a replayed
// level 3 ends after one picture); before it, the picture goes back to the dream below.
TEST_F(DotsTest, TheCountDecidesBetweenTheDreamAndThePopup) {
    for (int before : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(before);
        restart();
        // The dots pushed over a dream, as in the game.
        ASSERT_NE(runScreen<DreamView>(), nullptr);
        Director::getInstance()->pushScene(Dog_ConnectTheDot::createScene());
        driver.frame();
        d = layerOf<Dog_ConnectTheDot>();
        ASSERT_NE(d, nullptr);
        Complet_Cnt = before;
        down(at(1));
        drawTo(d->count);
        up();
        run(1.05);
        EXPECT_EQ(Complet_Cnt, before + 1);
        EXPECT_EQ(d->completeScreen->isShown(), before >= 2);
        run(1.05);
        EXPECT_EQ(runningClass(), before >= 2 ? "Dog_ConnectTheDot" : "DreamView");
    }
}

// Run on its own, a finished first picture leads to the dream scene instead of staying stuck
// on a picture that takes no touch.
TEST_F(DotsTest, AloneItGoesOnToTheDreamRatherThanNowhere) {
    start(2);
    down(at(1));
    drawTo(d->count);
    up();
    run(2.2);
    EXPECT_EQ(runningClass(), "DreamView");
    EXPECT_EQ(stackDepth(), 1u);
}
