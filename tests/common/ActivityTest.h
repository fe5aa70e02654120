#pragma once
// The fixture of an activity's unit tests: its screen running in the game world, a finger whose
// every step is followed by one frame (so a test checks between steps), and the activity's
// playthrough played up to a mark. An activity tells it two things: its plan for the current fit
// margins, and the probe offset of the tool in hand.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ActivityPlan.h"
#include "GameTest.h"
#include "core/CareKit.h"
#include "core/Globals.h"

template <class Screen>
class ActivityTest : public GameTest {
protected:
    Screen* t = nullptr;
    eng::Vec2 finger;   // where the finger was last

    virtual act::ActivityPlan playthrough() const = 0;
    virtual eng::Vec2 probe() const = 0;

    void start() {
        t = runScreen<Screen>();
        ASSERT_NE(t, nullptr);
    }
    void SetUp() override {
        GameTest::SetUp();
        start();
    }
    // The same, at another frame size.
    void startAt(float w, float h) {
        useFrame(w, h);
        start();
    }
    // A fresh scene of the activity in place of the running one.
    void startAgain() {
        eng::Director::getInstance()->replaceScene(Screen::createScene());
        driver.frame();
        t = layerOf<Screen>();
        ASSERT_NE(t, nullptr);
    }

    void down(eng::Vec2 p) {
        step({act::Step::Down, p, 0, ""});
        finger = p;
    }
    void moveTo(eng::Vec2 p) {
        step({act::Step::Move, p, 0, ""});
        finger = p;
    }
    void up() { step({act::Step::Up, finger, 0, ""}); }
    // Puts the probe of the held tool on a point.
    void probeAt(eng::Vec2 p) { moveTo(act::ActivityPlan::fingerFor(p, probe())); }
    // Small moves round a probe point, one a frame.
    void rubAt(eng::Vec2 p, int moves) {
        for (int i = 0; i < moves; ++i) probeAt(p + eng::Vec2((i % 2) ? 2.f : -2.f, 0));
    }

    // The fingertip's way through the next move the pointing hand shows on the picture, a point a
    // frame, from its start (one under way is let go by) to where it hides or jumps back to start
    // again; empty when none comes within `limit` seconds.
    std::vector<eng::Vec2> nextHint(const eng::Node* hand, double limit = 10) {
        std::vector<eng::Vec2> way;
        auto shown = [&] { return hand->isVisible() && kit::handOnPicture(hand); };
        bool under = shown();
        eng::Vec2 last = kit::fingertipOf(hand);
        for (int i = 0; i < (int)(limit * 60); ++i) {
            driver.frame();
            const eng::Vec2 tip = kit::fingertipOf(hand);
            const bool jumped = tip.distance(last) > 40;
            last = tip;
            if (!shown()) {
                if (!way.empty()) break;
                under = false;
                continue;
            }
            if (under && !jumped) continue;
            under = false;
            if (jumped && !way.empty()) break;
            way.push_back(tip);
        }
        return way;
    }
    // The finger goes a way, a frame a point, and lets go at its end.
    void dragAlong(const std::vector<eng::Vec2>& way) {
        if (way.empty()) return;
        down(way.front());
        for (const eng::Vec2& p : way) moveTo(p);
        up();
    }

    // Plays the playthrough up to (not including) the first mark starting with `until`
    // ("" = to the end); onFrame runs after every frame.
    void play(const std::string& until, const std::function<void()>& onFrame = {}) {
        const act::Played r = act::play(driver, playthrough(), until, onFrame);
        if (r.touched) finger = r.finger;
        ASSERT_TRUE(until.empty() || r.atMark) << "no mark " << until;
    }

private:
    void step(const act::Step& s) {
        act::Player p(driver);
        p(s);
        p({act::Step::Wait, {}, act::kFrame, ""});
    }
};

// The activity fitted to a frame, played by a puppy: (width, height, puppy).
using FrameAndPuppy = std::tuple<int, int, int>;

// The four frames every activity is played at (portrait, tall, wide, tablet), each by another puppy.
inline auto fourFramesAndPuppies() {
    return ::testing::Values(FrameAndPuppy{640, 1136, 1}, FrameAndPuppy{1080, 2400, 2}, FrameAndPuppy{1136, 640, 3},
                             FrameAndPuppy{1536, 2048, 4});
}

// An activity's fixture started at the frame and with the puppy of its parameter.
template <class Base>
class AtFrameAndPuppy : public Base, public ::testing::WithParamInterface<FrameAndPuppy> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Selected_Charater = std::get<2>(this->GetParam());
        this->startAt((float)std::get<0>(this->GetParam()), (float)std::get<1>(this->GetParam()));
    }
};
