// Scheduled callbacks: interval, repeat and delay counts, pausing, self-unscheduling.
#include "TestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }
    Node* node = nullptr;
};

TEST_F(SchedulerTest, CallCounts) {
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first, so 10 gives 11 calls and 0 gives one.
        unsigned repeat;
        float delay;
        int framesRun;
        int calls;
        // Frames are numbered from 1.
        int firstFrame;
    };
    // A delay stands in for the first interval and is not added to it: 0.5 s gives frame 30, then
    // 36 and 42. With 1.0 s and an interval of 0.25 s the calls fall on frames 60, 75 and 90, the
    // last one run.
    const Case cases[] = {
        {"every frame", 0, Node::REPEAT_FOREVER, 0, 30, 30, 1},
        {"every 0.1 s", 0.1f, Node::REPEAT_FOREVER, 0, 60, 10, 6},
        {"repeat 10 = 11 calls", 0.1f, 10, 0, 300, 11, 6},
        {"repeat 0 = once", 0.1f, 0, 0, 300, 1, 6},
        {"delay first", 0.1f, 2, 0.5f, 300, 3, 30},
        {"delay, then every 0.25", 0.25f, Node::REPEAT_FOREVER, 1.0f, 90, 3, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        int first = -1;
        int frame = 0;
        // The callback holds references to this round's locals, so it must be unscheduled before
        // the round ends.
        node->schedule([&](float) {
            if (first < 0) first = frame;
            ++calls;
        }, c.interval, c.repeat, c.delay, "k");
        for (frame = 1; frame <= c.framesRun; ++frame) frames(1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(first, c.firstFrame);
        node->unschedule("k");
    }
}

TEST_F(SchedulerTest, OnceAfterDelayAndUpdate) {
    int once = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    EXPECT_TRUE(node->isScheduled("once"));
    frames(29);
    EXPECT_EQ(once, 0);
    frames(1);
    EXPECT_EQ(once, 1);
    frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    int a = 0, b = 0;
    // Scheduled first, this runs first and removes "b" in frame 1 before its turn. In frame 3 it
    // removes itself and still goes on to the next line, so a running callback must outlive its
    // own removal.
    node->schedule([&](float) {
        if (++a == 3) node->unschedule("a");
        node->unschedule("b");
    }, 0, "a");
    node->schedule([&](float) { ++b; }, 0, "b");
    frames(10);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    // Rescheduling the same key from its own callback restarts it.
    int c = 0;
    node->schedule([&](float) {
        ++c;
        if (c < 3) node->scheduleOnce([&](float) { ++c; }, 0.1f, "c");
    }, 0, 0, 0.1f, "c");
    frames(60);
    EXPECT_EQ(c, 2);   // the first call, then the one-shot it scheduled under the same key
}

TEST_F(SchedulerTest, PausedWithItsNodeAndGoneWithCleanup) {
    int n = 0;
    node->schedule([&](float) { ++n; }, 0, "k");
    frames(5);
    node->pause();
    frames(5);
    EXPECT_EQ(n, 5);
    node->resume();
    frames(5);
    EXPECT_EQ(n, 10);
    node->removeFromParent();
    frames(5);
    EXPECT_EQ(n, 10);
    // Removal from the parent drops the timer for good, where pause only held it.
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

}  // namespace
