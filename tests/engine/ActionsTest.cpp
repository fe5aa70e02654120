// Action timing: when things end, which frame a callback lands in, and stop() bookkeeping.
#include <cmath>

#include "TestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

// Gives each test a fresh node on a running scene. Tests start actions on it and step time with
// frames(), so durations turn into frame counts at 60 frames a second: 0.25 s is 15 frames.
class ActionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    // The first frame (1-based) at which `pred` holds, or -1 within `limit` frames.
    template <class F>
    int frameWhen(F pred, int limit = 600) {
        // The predicate is asked only after a frame has run, so a condition that already holds
        // before the call gives 1, not 0.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (pred()) return i;
        }
        return -1;
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// Counts starts and stops, and remembers the last time value it was given.
class Probe : public ActionInterval {
public:
    // Any of the pointers may be null, and that value is then not recorded. What they point to
    // belongs to the test and must outlive the action.
    static Probe* create(float d, int* starts, int* stops, float* lastT = nullptr) {
        auto* p = new Probe();
        p->initWithDuration(d);
        p->starts_ = starts;
        p->stops_ = stops;
        p->lastT_ = lastT;
        p->autorelease();
        return p;
    }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        if (starts_) ++*starts_;
    }
    // Counts a part that ran to its end and one that was cut short alike, so a test can tell that
    // each part is stopped exactly once.
    void stop() override {
        if (stops_) ++*stops_;
        ActionInterval::stop();
    }
    void update(float t) override {
        if (lastT_) *lastT_ = t;
    }
    // The copy shares the counters of its source, so starts and stops of both add up in the same
    // totals.
    Probe* clone() const override { return create(duration_, starts_, stops_, lastT_); }

private:
    int *starts_ = nullptr, *stops_ = nullptr;
    float* lastT_ = nullptr;
};

// The action is made by a function, so it comes into being only when its case runs rather than
// when the table is built.
struct DurationCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    int frames;   // frames of 1/60 s until the node has no action left
};

TEST_F(ActionsTest, IntervalActionsEndOnTheExpectedFrame) {
    // Expected frames are seconds times 60: a spawn lasts as long as its longest part, and three
    // rounds of 0.1 s take 18 frames. Something with no length still needs one frame to finish.
    // The 60 s delay would miss frame 3600 if rounding errors piled up.
    const DurationCase cases[] = {
        {"MoveBy 0.5", [] { return MoveBy::create(0.5f, {10, 0}); }, 30},
        {"DelayTime 1", [] { return DelayTime::create(1.0f); }, 60},
        {"zero duration", [] { return MoveBy::create(0, {1, 0}); }, 1},
        {"sequence 0.25+0.25", [] { return Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f)); }, 30},
        {"spawn max(0.5,1)", [] { return Spawn::create(MoveBy::create(0.5f, {1, 0}), ScaleTo::create(1.0f, 2)); }, 60},
        {"repeat 3 x 0.1", [] { return Repeat::create(DelayTime::create(0.1f), 3); }, 18},
        {"eased 0.5", [] { return EaseBackOut::create(MoveBy::create(0.5f, {1, 0})); }, 30},
        {"instants only", [] { return Sequence::create(Show::create(), Hide::create()); }, 1},
        {"targeted 0.2", [this] { return TargetedAction::create(scene, DelayTime::create(0.2f)); }, 12},
        {"long delay, no drift", [] { return DelayTime::create(60); }, 3600},
        {"sequence of 2.5 s parts", [] { return Sequence::create(DelayTime::create(2.5f), MoveBy::create(2.5f, {1, 1})); }, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what a failed case may have left running, which would otherwise spoil the count
        // of the next one.
        node->stopAllActions();
        node->runAction(c.make());
        // The limit is raised to 5000 because the longest case needs 3600 frames, beyond the
        // default of 600. The targeted action is counted on the node that runs it, not on the
        // scene it acts on.
        EXPECT_EQ(frameWhen([&] { return node->getNumberOfRunningActions() == 0; }, 5000), c.frames);
    }
}

TEST_F(ActionsTest, EndValuesAreExact) {
    node->setPosition(1, 2);
    node->runAction(MoveTo::create(0.3f, {100, -50}));
    node->runAction(RotateBy::create(0.3f, 90));
    node->runAction(ScaleTo::create(0.3f, 0.8f));
    node->runAction(FadeTo::create(0.3f, 10));
    // 0.3 s is 18 frames, so this is the frame in which all four actions end. The position is
    // compared without tolerance: the last step has to land on the target itself.
    frames(18);
    EXPECT_EQ(node->getPosition(), Vec2(100, -50));
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_FLOAT_EQ(node->getScale(), 0.8f);
    EXPECT_EQ(node->getOpacity(), 10);
    // By-actions stack: two MoveBys at once add up.
    node->runAction(MoveBy::create(0.2f, {10, 0}));
    // Both moves run over the same 12 frames from (100, -50), and each must add its own step to
    // what the other has done, giving (110, -40).
    node->runAction(MoveBy::create(0.2f, {0, 10}));
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -40, 1e-3);
}

TEST_F(ActionsTest, SequenceCallbacksLandInTheirFrame) {
    std::vector<std::pair<std::string, uint64_t>> log;
    // Each callback logs its label with the director's frame number, so the order and the frame
    // are checked together.
    auto mark = [&](const char* what) {
        return CallFunc::create([&log, what] { log.push_back({what, Director::getInstance()->getTotalFrames()}); });
    };
    node->runAction(Sequence::create(mark("start"), DelayTime::create(0.25f), mark("a"), mark("a2"),
                                     MoveBy::create(0.25f, {5, 0}), mark("b"), DelayTime::create(0.01f), mark("c")));
    frames(40);
    // 0.25 s is 15 frames, and both callbacks after it run in that frame. The last delay ends at
    // 0.51 s, which is 30.6 frames, so "c" waits for frame 31.
    std::vector<std::pair<std::string, uint64_t>> want = {{"start", 1}, {"a", 15}, {"a2", 15}, {"b", 30}, {"c", 31}};
    EXPECT_EQ(log, want);
}

TEST_F(ActionsTest, LeftoverTimeCarriesIntoTheNextPart) {
    // 0.01 s delays are shorter than a frame: several finish in one frame, but the time is kept.
    int calls = 0;
    std::vector<FiniteTimeAction*> parts;
    for (int i = 0; i < 10; ++i) {
        parts.push_back(DelayTime::create(0.01f));
        parts.push_back(CallFunc::create([&] { ++calls; }));
    }
    node->runAction(Sequence::create(parts));
    frames(1);
    EXPECT_EQ(calls, 1);   // 1/60 s covers one 0.01 s delay and part of the next
    // If the rest of a frame were dropped whenever a delay ended, each delay would cost a whole
    // frame, and six frames would give 6 calls instead of 10.
    frames(5);
    EXPECT_EQ(calls, 10);  // 0.1 s in total: six frames
}

TEST_F(ActionsTest, SequenceAndRepeatStopEachPartAsItsSlotEnds) {
    int starts = 0, stops = 0;
    // Both probes share the counters. At frame 12 the first ends and the second starts in the same
    // frame, hence two starts but one stop.
    node->runAction(Sequence::create(Probe::create(0.2f, &starts, &stops), Probe::create(0.2f, &starts, &stops)));
    frames(12);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 1);
    frames(3);
    node->stopAllActions();   // cuts the second part at once
    EXPECT_EQ(stops, 2);
    // Long enough for the second part to have ended by itself, so a stop that came twice would
    // show up here.
    frames(30);
    EXPECT_EQ(stops, 2);

    starts = stops = 0;
    node->runAction(Repeat::create(Probe::create(0.1f, &starts, &stops), 3));
    frames(18);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    starts = stops = 0;
    // Parts of a spawn stop on their own time: the 0.1 s probe at frame 6, the other at frame 18,
    // without the short one being stopped again.
    node->runAction(Spawn::create(Probe::create(0.1f, &starts, &stops), Probe::create(0.3f, &starts, &stops)));
    frames(6);
    EXPECT_EQ(stops, 1);
    frames(12);
    EXPECT_EQ(stops, 2);
}

TEST_F(ActionsTest, RepeatForeverOfInstantsRunsOncePerFrame) {
    int calls = 0;
    // A loop made only of instants takes no time, so it has to give way after one round per frame;
    // otherwise the first frame would never end.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), Show::create())));
    frames(10);
    EXPECT_EQ(calls, 10);
    int ticks = 0;
    node->stopAllActions();
    // 0.1 s is 6 frames, so 60 frames hold 10 rounds. Time lost between rounds would make the last
    // tick late.
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; }))));
    frames(60);
    EXPECT_EQ(ticks, 10);
}

TEST_F(ActionsTest, EasingsEndExactlyAtOne) {
    const std::pair<const char*, std::function<ActionInterval*(ActionInterval*)>> eases[] = {
        {"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }},
        {"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }},
        {"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }},
        {"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }},
        {"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }},
        {"SineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }},
        {"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }},
        {"ElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.4f); }},
        {"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }},
        {"ElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.3f); }},
        {"In", [](ActionInterval* a) { return EaseIn::create(a, 3); }},
        {"Out", [](ActionInterval* a) { return EaseOut::create(a, 3); }},
        {"InOut", [](ActionInterval* a) { return EaseInOut::create(a, 2); }},
    };
    for (auto& [name, make] : eases) {
        SCOPED_TRACE(name);
        // Starts below the range of normal progress, so the check after 15 frames shows that the
        // easing passes updates on to the action inside it.
        float t = -1;
        int starts = 0, stops = 0;
        node->runAction(make(Probe::create(0.5f, &starts, &stops, &t)));
        frames(15);
        EXPECT_GT(t, -1);
        frames(15);
        // Compared exactly, although the curve itself is only held to 1e-5 at its end: the inner
        // action must be given precisely 1, or its end value would be slightly off.
        EXPECT_EQ(t, 1.0f);
        EXPECT_EQ(stops, 1);
        // The curve itself: 0 at 0 and 1 at 1.
        auto* e = static_cast<ActionEase*>(make(DelayTime::create(1)));
        EXPECT_NEAR(e->ease(0), 0, 1e-6);
        EXPECT_NEAR(e->ease(1), 1, 1e-5);
    }
    EXPECT_LT(EaseBackIn::create(DelayTime::create(1))->ease(0.2f), 0);     // pulls back first
    EXPECT_GT(EaseBackOut::create(DelayTime::create(1))->ease(0.8f), 1);    // overshoots
    EXPECT_NEAR(EaseSineOut::create(DelayTime::create(1))->ease(0.5f), std::sin(3.14159265f / 4), 1e-6);
}

TEST_F(ActionsTest, CallbackMayRemoveItsOwnNode) {
    int after = 0;
    Sprite* s = Sprite::create();
    scene->addChild(s);
    // Taken while the sprite is alive but before its actions are made, so the count can only come
    // out lower if the sprite has gone and its actions have not leaked.
    int64_t live = Ref::liveCount();
    s->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    // A second, endless action on the same sprite, so the removal has to end more than the
    // sequence it is called from.
    s->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    frames(6);   // removed in this frame and released after it: s is gone now
    EXPECT_EQ(scene->getChildrenCount(), 1u);   // only the fixture's node is left
    EXPECT_EQ(after, 0);   // cleanup stopped the rest of the sequence
    EXPECT_LT(Ref::liveCount(), live);
    // A callback stopping every action of its node, mid sequence.
    int later = 0;
    // The second callback would run in the same frame, so the sequence has to notice that it was
    // stopped while its first part was still running.
    node->runAction(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++later; })));
    frames(2);
    EXPECT_EQ(later, 0);
}

// Outside a frame (a scene torn down, a tool put away) one node's actions go at once: the
// others keep running in their order, the node is let go, and a stop() that ends the rest of
// its own node's actions is safe.
TEST_F(ActionsTest, RemovingOneNodesActionsOutsideAFrame) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 5; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(MoveBy::create(1, {60, 0}));
        nodes.push_back(n);
    }
    // Read while the action runs, so it includes the manager's own hold on the node. That hold
    // must be dropped at once, without waiting for a frame.
    const uint32_t held = nodes[2]->getReferenceCount();
    nodes[2]->stopAllActions();
    EXPECT_EQ(nodes[2]->getReferenceCount(), held - 1) << "the manager still holds the node";
    EXPECT_EQ(nodes[2]->getNumberOfRunningActions(), 0u);
    Action* tagged = MoveBy::create(1, {0, 60});
    tagged->setTag(7);
    nodes[4]->runAction(tagged);
    nodes[4]->stopActionByTag(7);
    // The first move never had a tag set, so looking up INVALID_TAG finds it. With the tagged one
    // already stopped, node 4 is left without actions and stays at 0.
    nodes[4]->stopAction(nodes[4]->getActionByTag(Action::INVALID_TAG));
    frames(30);
    // 60 units a second for half a second is 30. Nodes on both sides of the stopped ones are
    // checked, so a skipped or doubled update would show.
    for (int i : {0, 1, 3}) EXPECT_NEAR(nodes[i]->getPositionX(), 30, 1e-3f) << i;
    EXPECT_EQ(nodes[2]->getPositionX(), 0);
    EXPECT_EQ(nodes[4]->getPositionX(), 0);

    // A node removed with several actions running: cleanup stops them all, outside a frame.
    int stops = 0;
    // This node's first move is still half way, so four actions are running when it is removed. It
    // is not used again afterwards.
    Node* n = nodes[0];
    n->runAction(Sequence::create(DelayTime::create(5), CallFunc::create([] {})));
    Probe* p = Probe::create(5, nullptr, &stops);
    n->runAction(p);
    n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    n->removeFromParent();
    EXPECT_EQ(stops, 1);
    frames(2);
    // Two more frames at one unit each take the remaining nodes from 30 to 32.
    for (int i : {1, 3}) EXPECT_NEAR(nodes[i]->getPositionX(), 32, 1e-3f) << i;
}

TEST_F(ActionsTest, PausedNodeKeepsItsActionsWaiting) {
    // Moves 2 units a frame: 30 after the first 15 frames, no change during the 30 paused ones,
    // and the last 30 after the node resumes.
    node->runAction(MoveBy::create(0.5f, {60, 0}));
    frames(15);
    node->pause();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    node->resume();
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    // Actions run on a node off the stage wait until it enters.
    Node* off = Node::create();
    off->runAction(MoveBy::create(0.1f, {6, 0}));
    frames(10);
    EXPECT_EQ(off->getPositionX(), 0);
    // Entering the scene starts the waiting move from its beginning, so the full 6 frames are
    // needed from here.
    scene->addChild(off);
    frames(6);
    EXPECT_NEAR(off->getPositionX(), 6, 1e-4);
}

TEST_F(ActionsTest, ReverseAndCloneAndTags) {
    node->setPosition(0, 0);
    auto* m = MoveBy::create(0.1f, {10, 4});
    // Neither part is m itself: the clone moves by (10, 4) and the reverse takes it back, so after
    // 12 frames the node is where it began.
    node->runAction(Sequence::create(m->clone(), m->reverse()));
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
    auto* tagged = RepeatForever::create(RotateBy::create(1, 10));
    tagged->setTag(7);
    node->runAction(tagged);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // Wrapping a missing action gives null instead of an action that would fail later when it
    // runs.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr), nullptr);
}

TEST_F(ActionsTest, EasedScaleOvershootsThenLands) {
    float peak = 0;
    node->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 2)));
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // The highest scale is kept frame by frame, because the overshoot is over by the last
        // frame, when the scale must be exactly 2.
        peak = std::max(peak, node->getScale());
    }
    EXPECT_GT(peak, 2.05f);
    EXPECT_EQ(node->getScale(), 2.0f);
}

TEST_F(ActionsTest, AnimateJumpAndTint) {
    Sprite* sp = Sprite::create("f0.png");
    scene->addChild(sp);
    // Three pictures of 0.1 s shown twice make 0.6 s, or 36 frames. With restoring on, the sprite
    // goes back to f0.png at the end, which is the seventh entry expected below.
    Animation* anim = Animation::create({"f1.png", "f2.png", "f3.png"}, 0.1f, 2);
    anim->setRestoreOriginalFrame(true);
    std::vector<std::string> shown;
    sp->runAction(Animate::create(anim));
    for (int i = 0; i < 36; ++i) {
        frames(1);
        // Logs a picture only when it differs from the last one, so six frames of the same picture
        // make one entry.
        if (shown.empty() || shown.back() != sp->getImageName()) shown.push_back(sp->getImageName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f3.png", "f1.png", "f2.png", "f3.png", "f0.png"}));
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    node->setPosition(0, 0);
    node->runAction(JumpBy::create(0.5f, {100, 0}, 50, 2));
    float top = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        top = std::max(top, node->getPositionY());
    }
    // Each of the two hops lasts 15 frames, so its top falls between two frames and the highest
    // sampled value is a little under 50.
    EXPECT_NEAR(top, 50, 1.5);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);

    node->setColor({0, 0, 0});
    node->runAction(TintTo::create(0.2f, 255, 128, 10));
    frames(12);
    EXPECT_EQ(node->getColor(), Color3B(255, 128, 10));
}

TEST_F(ActionsTest, RotateToTakesTheShortWay) {
    // From 350 to 10 is 20 degrees forward but 340 back.
    node->setRotation(350);
    node->runAction(RotateTo::create(0.1f, 10));
    frames(3);
    float mid = node->getRotation();
    EXPECT_GT(mid, 350 - 360);   // turning forward through 0, not back through 180
    frames(3);
    // Adding 360 before the remainder makes 10 and 370 compare alike, so the test does not depend
    // on how a full turn is stored.
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360), 10, 1e-3);
}

}  // namespace
