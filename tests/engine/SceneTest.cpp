// The scene stack: replace (plain and fading), push/pop with pausing, events, and releases.
#include "TestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

// A screen layer that records its life-cycle calls.
class Screen : public Layer {
public:
    // The name and the log are kept as plain pointers, so the name should be a literal and the log
    // must outlive the screen. The fixture's own log does, since screens are released in its
    // TearDown.
    static Screen* create(const char* name, std::vector<std::string>* log) {
        auto* s = new Screen();
        s->init();
        s->name_ = name;
        s->log_ = log;
        s->autorelease();
        return s;
    }
    // The scenes in these tests get no name of their own, so the "A" or "B" in a scene's trace
    // event comes from this answer.
    const char* getClassName() const override { return name_; }
    // Like the three overrides below, this calls the base first and logs after it, so an entry
    // means the engine's own work for that step is done.
    void onEnter() override {
        Layer::onEnter();
        log_->push_back(std::string(name_) + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        log_->push_back(std::string(name_) + ":entered");
    }
    void onExitTransitionDidStart() override {
        Layer::onExitTransitionDidStart();
        log_->push_back(std::string(name_) + ":leaving");
    }
    void onExit() override {
        Layer::onExit();
        log_->push_back(std::string(name_) + ":exit");
    }

private:
    const char* name_ = "";
    std::vector<std::string>* log_ = nullptr;
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Added after the base set-up, which resets the director. Only scene events are kept, so
        // the tests can check exact counts. The sink captures this and must be removed before the
        // fixture goes.
        sink = addTraceSink([this](const nlohmann::json& e) {
            if (e["ev"] == "scene") events.push_back(e);
        });
    }
    void TearDown() override {
        // Removed before the base resets the director, so nothing traced during the reset reaches
        // this fixture.
        removeTraceSink(sink);
        EngineTest::TearDown();
    }
    // The screen is the scene's first child, which is why the tests reach it as getChildren()[0].
    Scene* make(const char* name) {
        Scene* s = Scene::create();
        s->addChild(Screen::create(name, &log));
        return s;
    }
    int sink = 0;
    std::vector<nlohmann::json> events;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(SceneTest, PlainReplaceSwapsAtTheEndOfTheFrame) {
    director()->runWithScene(make("A"));
    EXPECT_EQ(log, (Log{"A:enter", "A:entered"}));
    log.clear();
    Scene* b = make("B");
    director()->replaceScene(b);
    // The call only files the request: until the frame ends, the old scene is still the running
    // one.
    EXPECT_NE(director()->getRunningScene(), b);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(log, (Log{"A:leaving", "A:exit", "B:enter", "B:entered"}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["op"], "run");
    EXPECT_EQ(events[0]["name"], "A");
    EXPECT_EQ(events[1]["op"], "replace");
    EXPECT_EQ(events[1]["name"], "B");
    EXPECT_EQ(events[1]["transition"], "none");
    // A replace takes the place of the top scene, so the stack does not grow.
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}

TEST_F(SceneTest, FadeSwapsHalfwayAndFinishesAtTheEnd) {
    director()->runWithScene(make("A"));
    log.clear();
    Scene* b = make("B");
    // At 60 frames a second 0.2 s is 12 frames: the swap falls on frame 6 and the end on frame 12.
    // The frame counts below add up to these, 3 + 2 + 1 and then 5 + 1.
    director()->replaceScene(b, 0.2f);
    // Unlike a plain replace, a fade begins inside the call, before any frame has run.
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_EQ(log, (Log{"A:leaving", "B:enter"}));   // B runs from the start, unseen
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["transition"], "fade");
    EXPECT_NEAR(events[1]["duration"].get<double>(), 0.2, 1e-6);
    DrawList dl;
    frames(3);
    // Three frames are 0.05 s, halfway up the overlay's rise. It is drawn over the scenes, so its
    // command is the last in the list.
    director()->draw(dl);
    ASSERT_FALSE(dl.cmds.empty());
    uint8_t a1 = dl.cmds.back().verts[0].color.a;   // the white overlay rises
    EXPECT_GT(a1, 0);
    EXPECT_EQ(dl.cmds.back().verts[0].color, Color4B(255, 255, 255, a1));
    frames(2);
    EXPECT_NE(director()->getRunningScene(), b);
    frames(1);   // 0.1 s: the swap
    EXPECT_EQ(director()->getRunningScene(), b);
    // The swap only takes A off. B entered when the fade began and is not entered again, and its
    // "entered" waits for the end.
    EXPECT_EQ(log, (Log{"A:leaving", "B:enter", "A:exit"}));
    frames(5);
    EXPECT_TRUE(director()->isInTransition());
    frames(1);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(log.back(), "B:entered");
    // The list still holds the commands of the earlier draw, so the empty check also needs draw to
    // start it afresh.
    director()->draw(dl);
    EXPECT_TRUE(dl.cmds.empty());   // B draws nothing; no overlay left
}

TEST_F(SceneTest, PushPausesTheSceneBelowAndPopResumesIt) {
    Scene* a = make("A");
    director()->runWithScene(a);
    Node* below = a->getChildren()[0];
    // 60 units in one second is one unit a frame, so a pause of 30 frames would show up clearly if
    // the move went on.
    below->runAction(MoveBy::create(1, {60, 0}));
    int ticks = 0;
    below->schedule([&](float) { ++ticks; }, 0, "tick");
    frames(10);
    EXPECT_EQ(ticks, 10);
    log.clear();
    director()->pushScene(make("C"));
    frames(1);
    EXPECT_EQ(director()->getSceneStack().size(), 2u);
    EXPECT_EQ(log, (Log{"A:leaving", "A:exit", "C:enter", "C:entered"}));
    // Read after the frame that pushed C, as A may still have run in that frame before the swap.
    float x = below->getPositionX();
    int t = ticks;
    frames(30);
    EXPECT_EQ(below->getPositionX(), x);
    EXPECT_EQ(ticks, t);
    // Replacing the pushed scene leaves the paused one below in the stack.
    director()->replaceScene(make("D"));
    frames(1);
    EXPECT_EQ(director()->getSceneStack().size(), 2u);
    EXPECT_EQ(director()->getSceneStack()[0], a);
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    frames(5);
    // The same action and timer go on from where they stopped: neither was removed by the push.
    EXPECT_GT(below->getPositionX(), x);
    EXPECT_GT(ticks, t);
    std::vector<std::string> ops;
    for (auto& e : events) ops.push_back(e["op"].get<std::string>() + ":" + e["name"].get<std::string>());
    // A pop is traced under the scene that comes back, not the one that leaves.
    EXPECT_EQ(ops, (Log{"run:A", "push:C", "replace:D", "pop:A"}));
    // Popping the last scene is refused rather than leaving nothing on screen.
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
}

// Popping to the root counts the pushes still to come, releases every scene above the bottom
// one, and a replace asked for after it in the same frame leaves a stack of one.
TEST_F(SceneTest, PopToRootUnwindsToTheBottomScene) {
    Scene* a = make("A");
    director()->runWithScene(a);
    director()->pushScene(make("B"));
    frames(1);
    // Taken with A and B on the stack; once B is released with its screen, the count must fall
    // below it.
    int64_t base = Ref::liveCount();
    director()->pushScene(make("C"));   // still pending
    // From C down to A is two steps. Counting just the two scenes already stacked would give one
    // step and stop at B.
    director()->popToRootScene();
    frames(1);
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_LT(Ref::liveCount(), base);
    director()->popToRootScene();   // one scene left: nothing to do
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);

    director()->pushScene(make("D"));
    frames(1);
    log.clear();
    director()->popToRootScene();
    director()->replaceScene(make("E"));
    frames(1);
    ASSERT_EQ(director()->getSceneStack().size(), 1u);
    // Both requests are carried out in the order they were made, so A comes on stage in full and
    // leaves again before E enters.
    EXPECT_EQ(log, (Log{"D:leaving", "D:exit", "A:enter", "A:entered", "A:leaving", "A:exit", "E:enter",
                        "E:entered"}));
}

TEST_F(SceneTest, ReplacedSceneIsReleasedWithItsTree) {
    director()->runWithScene(make("A"));
    frames(1);
    int64_t base = Ref::liveCount();
    for (int round = 0; round < 3; ++round) {
        Scene* s = make("B");
        Node* layer = s->getChildren()[0];
        // A repeating action and a timer without a repeat limit never end by themselves, so the
        // zero counts at the end show that removing the scene dropped them.
        for (int i = 0; i < 20; ++i) {
            Sprite* sp = Sprite::create("x.png");
            layer->addChild(sp);
            sp->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.1f, {1, 0}), CallFunc::create([] {}))));
            sp->schedule([](float) {}, 0.1f, "k");
        }
        auto* lis = EventListenerTouchOneByOne::create();
        lis->onTouchBegan = [](Touch*, Event*) { return true; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(lis, layer);
        // The middle round fades and the others swap plainly. The 20 frames that follow outlast
        // the 12 of the fade.
        director()->replaceScene(s, round == 1 ? 0.2f : 0);
        frames(20);
    }
    // Ends on a scene built like the first one, so the live count can be compared with base
    // exactly.
    director()->replaceScene(make("A"));
    frames(2);
    EXPECT_EQ(Ref::liveCount(), base);
    EXPECT_EQ(director()->getActionManager()->totalActions(), 0u);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount(), 0u);
}

TEST_F(SceneTest, EndDuringAFadeExitsEachSceneOnce) {
    struct Case { int frames; Log want; };
    // Before the midpoint A is on stage (it already got "leaving") and B runs unseen; after
    // it, only B.
    for (const Case& c : {Case{2, {"A:leaving", "B:enter", "B:exit", "A:exit"}},
                          Case{8, {"A:leaving", "B:enter", "A:exit", "B:leaving", "B:exit"}}}) {
        SCOPED_TRACE(c.frames);
        // Each round starts again on the same director, so end() must leave it ready for another
        // run.
        director()->runWithScene(make("A"));
        log.clear();
        director()->replaceScene(make("B"), 0.2f);
        frames(c.frames);
        director()->end();
        EXPECT_EQ(log, c.want);
        EXPECT_FALSE(director()->isInTransition());
        EXPECT_TRUE(director()->getSceneStack().empty());
    }
}

// A screen's timed steps count from the start of the fade that brings it in, whatever its
// length: the selection screen's first sound, 0.32 s after its build, is heard at frame 20.
TEST_F(SceneTest, IncomingTimedStepsCountFromTheStartOfTheFade) {
    for (float fade : {0.2f, 0.3f, 1.0f}) {
        SCOPED_TRACE(fade);
        director()->runWithScene(make("A"));
        Scene* b = make("B");
        // If the step never fires, this value keeps the difference below far from the expected
        // time.
        double firedAt = -1;
        b->getChildren()[0]->runAction(Sequence::create(
            DelayTime::create(0.32f), CallFunc::create([&] { firedAt = director()->getTotalTime(); })));
        int ticks = 0;
        b->getChildren()[0]->schedule([&](float) { ++ticks; }, 0, "tick");
        const double start = director()->getTotalTime();
        director()->replaceScene(b, fade);
        frames(20);
        // 0.32 s is 19.2 frames, so the step fires on frame 20, at 0.333 s.
        EXPECT_NEAR(firedAt - start, 20.0 / 60, 1e-4);
        EXPECT_EQ(ticks, 20);
        // The swaps are due at 0.1, 0.15 and 0.5 s. At 0.333 s B is on stage for the first two
        // fades, but under the longest it has run its step while still unseen.
        EXPECT_EQ(director()->getRunningScene() == b, fade / 2 <= 20.0f / 60);
        // Makes 90 frames in all, 1.5 s, which is past the end of the longest fade.
        frames(70);
        director()->end();
    }
}

TEST_F(SceneTest, CallbackMayReplaceTheScene) {
    Scene* a = make("A");
    director()->runWithScene(a);
    a->getChildren()[0]->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] {
        director()->replaceScene(make("B"));
    }), CallFunc::create([this] { log.push_back("after"); })));
    frames(10);
    // Wrapped in a string because getClassName returns a char pointer, and EXPECT_EQ would compare
    // addresses.
    EXPECT_EQ(std::string(director()->getRunningScene()->getChildren()[0]->getClassName()), "B");
    // The rest of the old scene's sequence ran in the frame, before the swap.
    EXPECT_NE(std::find(log.begin(), log.end(), "after"), log.end());
}

}  // namespace
