// The game's questions drawn by the game: shown over the screen, modal, answered yes only by a
// tap on the tick; the cross, Escape or the back key say no, and Enter says nothing.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "core/WindowFit.h"
#include "host/Ask_Dialog.h"

using eng::KeyCode;
using eng::Vec2;

namespace {

class DialogTest : public ::testing::Test {
protected:
    GameEnv env;
    void TearDown() override { env.tearDown(); }

    // Canvas point of an answer button's centre (it lies on the dialog's panel).
    static Vec2 at(const eng::Node* button) {
        const eng::Rect b = button->getBoundingBox();
        return worldToCanvas(button->getParent()->convertToWorldSpace({b.getMidX(), b.getMidY()}));
    }
    void key(KeyCode k) {
        eng::Director::getInstance()->getEventDispatcher()->keyReleased(k);
        env.driver.frame();
    }
    void tap(const Vec2& p) {
        env.driver.tap(p);
        env.driver.frame();
    }
};

// The host's quit question (asked from the parent corner); the answers by every means, at a
// square window where the dimmer must reach the side margins.
TEST_F(DialogTest, QuitQuestionOnTheMainScreen) {
    env.setUp(1000, 1000);
    env.launch();
    env.driver.advance(1);
    EXPECT_EQ(Ask_Dialog::current(), nullptr);

    struct Case { const char* how; std::function<void(Ask_Dialog*)> answer; int quits; };
    const Case cases[] = {
        {"cross", [&](Ask_Dialog* d) { tap(at(d->noButton)); }, 0},
        {"back key", [&](Ask_Dialog*) { key(KeyCode::BACK); }, 0},
        {"enter, then the cross", [&](Ask_Dialog* d) { key(KeyCode::ENTER); ASSERT_EQ(Ask_Dialog::current(), d); tap(at(d->noButton)); }, 0},
        {"tick", [&](Ask_Dialog* d) { tap(at(d->yesButton)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        env.host->calls.clear();
        env.host->quits = 0;
        ExitPopUp();
        env.driver.frame();
        EXPECT_EQ(env.host->calls, std::vector<std::string>{"exitGame"});
        Ask_Dialog* d = Ask_Dialog::current();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->question, Ask_Dialog::Question::Quit);
        EXPECT_EQ(d->picture->getImageName(), "Dialog_Quit.png");
        const eng::Rect dim = d->dimmer->getBoundingBox();
        EXPECT_TRUE(dim.containsPoint({-mrXMaxGap, 0}));
        EXPECT_TRUE(dim.containsPoint({640 + mrXMaxGap, 1136}));

        // Modal: a second question does not stack on the first, and the play button under the
        // dimmer is dead.
        EXPECT_EQ(Ask_Dialog::show(Ask_Dialog::Question::Leave, nullptr), nullptr);
        tap({170.78f, 170.4f});
        env.driver.advance(0.6);
        EXPECT_EQ(env.runningClass(), "MainScreen");
        ASSERT_EQ(Ask_Dialog::current(), d);

        c.answer(d);
        EXPECT_EQ(Ask_Dialog::current(), nullptr);
        EXPECT_EQ(env.host->quits, c.quits);
        EXPECT_EQ(env.runningClass(), "MainScreen");
    }
}

// A finger that goes down on the tick and slides off it answers nothing.
TEST_F(DialogTest, OnlyATapThatEndsOnAButtonAnswers) {
    env.setUp();
    env.launch();
    env.driver.advance(1);
    ExitPopUp();
    env.driver.frame();
    Ask_Dialog* d = Ask_Dialog::current();
    ASSERT_NE(d, nullptr);
    env.driver.drag(at(d->yesButton), {320, 1000}, 0.2);
    env.driver.frame();
    EXPECT_EQ(Ask_Dialog::current(), d);
    EXPECT_EQ(d->yesButton->getScale(), 1.0f);
    tap({320, 1000});   // the dimmer: nothing
    EXPECT_EQ(Ask_Dialog::current(), d);
    EXPECT_EQ(env.host->quits, 0);
}

// The popup's home button asks to leave the level: the cross stays, the tick is the
// activity's back key (full-screen ad, then the level screen).
TEST_F(DialogTest, LeaveQuestionFromTheActivitysHomeButton) {
    for (Vec2 frame : {Vec2{640, 1136}, Vec2{1136, 640}}) {
        SCOPED_TRACE(frame.x);
        env.setUp(frame.x, frame.y);
        env.launch("TeethClean");
        env.driver.advance(1);
        tap({55 - playGapX(), 1081});
        Ask_Dialog* d = Ask_Dialog::current();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->question, Ask_Dialog::Question::Leave);
        EXPECT_EQ(d->picture->getImageName(), "Dialog_Leave.png");
        tap(at(d->noButton));
        env.driver.advance(0.5);
        EXPECT_EQ(env.runningClass(), "TeethClean");

        tap({55 - playGapX(), 1081});
        d = Ask_Dialog::current();
        ASSERT_NE(d, nullptr);
        tap(at(d->yesButton));
        env.driver.advance(0.2);
        EXPECT_EQ(env.runningClass(), "LevelScreen");
        EXPECT_EQ(env.host->calls,
                  (std::vector<std::string>{"openKeyBackDialog", "openKeyBackDialog", "showFullAd"}));
    }
}

}  // namespace
