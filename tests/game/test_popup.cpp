// The completion popup inside a small stand-in activity: mute, one popup per activity, the
// one-shot next button, the touch shield, the back key and the home button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "GameTest.h"
#include "host/RecordingHost.h"
#include "menus/Complete_Screen.h"

using namespace eng;

namespace {

// An activity as the care scenes build one: its own swallowing listener, a tool button below
// the popup, the popup at z 20 and the activity back key.
class PopupTestActivity : public Layer {
    PC_SCREEN(PopupTestActivity)
public:
    bool init() override {
        if (!Layer::init()) return false;
        tool = ui::Button::create("Color_Brush_1.png");
        tool->setPosition(320, 300);
        tool->setTouchEnabled(true);
        tool->addClickEventListener([this](Ref*) { ++toolClicks; });
        addChild(tool, 5);
        popup = addCompletePopup(this);
        if (!popup) return false;
        registerScreenListeners(this);
        scaleToFit(this);
        return true;
    }
    bool touchBegan(const Vec2&) { ++touches; return true; }
    void touchMoved(const Vec2&) {}
    void touchEnded(const Vec2&) {}
    void onKeyReleased(KeyCode k, Event*) {
        if (k != KeyCode::BACK) return;
        ++backs;
        activityBackKey();
    }
    ui::Button* tool = nullptr;
    Complete_Screen* popup = nullptr;
    int touches = 0, toolClicks = 0;
    static inline int backs = 0;   // outlives the activity, which the back key releases
};

class PopupTest : public GameTest {
protected:
    PopupTestActivity* startActivity() {
        Director::getInstance()->runWithScene(PopupTestActivity::createScene());
        driver.frame();
        return activity();
    }
    PopupTestActivity* activity() { return layerOf<PopupTestActivity>(); }
};


TEST_F(PopupTest, EffectsVolumeOnEntryFollowsTheMuteSwitch) {
    struct Case { bool muted; float expected; };
    for (Case c : {Case{true, 0.0f}, Case{false, 1.0f}}) {
        SCOPED_TRACE(c.muted ? "muted" : "sound on");
        isSoundOnOff = c.muted;
        MusicOn = EffectsOn = !c.muted;
        AudioEngine::get()->setBackgroundMusicVolume(c.muted ? 0.0f : 0.055f);
        AudioEngine::get()->setEffectsVolume(0.0f);
        auto* act = PopupTestActivity::create();
        ASSERT_NE(act, nullptr);
        EXPECT_FLOAT_EQ(AudioEngine::get()->getEffectsVolume(), c.expected);
        EXPECT_FLOAT_EQ(AudioEngine::get()->getBackgroundMusicVolume(), c.muted ? 0.0f : 0.055f);
        EXPECT_EQ(isSoundOnOff, c.muted);
        EXPECT_EQ(act->popup->getParent(), act);
        EXPECT_EQ(act->popup->getLocalZOrder(), 20);
    }
    EXPECT_EQ(addCompletePopup(nullptr), nullptr);
}

TEST_F(PopupTest, ShowCompleteBuildsThePopupOnceAndNextOpensTheBonusGameOnce) {
    auto* act = startActivity();
    ASSERT_NE(act, nullptr);
    Complete_Screen* p = act->popup;
    EXPECT_EQ(p->homeButton->getPosition(), Vec2(55, 1136 - 55));
    audio->clear();

    p->ShowComplete();
    p->ShowComplete();   // a late second call
    EXPECT_EQ(countChildrenShowing(p, "Right-Button.png"), 1);
    EXPECT_EQ(countChildrenShowing(p, "Black_image.png"), 1);
    EXPECT_EQ(countEffect("FullScreen.mp3"), 1);
    EXPECT_EQ(p->homeButton->getPosition(), Vec2(-5000, -50000));
    ASSERT_NE(p->rays, nullptr);
    EXPECT_EQ(p->rays->getParent(), p->dimOverlay);
    EXPECT_EQ(p->nextButton->getPosition(), Vec2(320, 568));
    // The burst and the rays stand in the middle of the screen, whatever the overlay's size.
    for (Node* c : p->dimOverlay->getChildren()) {
        Vec2 at = p->dimOverlay->convertToWorldSpace(c->getPosition());
        EXPECT_NEAR(at.x, 320, 0.01) << c->getTypeName();
        EXPECT_NEAR(at.y, 568, 0.01) << c->getTypeName();
    }
    EXPECT_EQ(p->dimOverlay->getChildrenCount(), 2u);
    EXPECT_EQ(p->nextButton->getLocalZOrder(), 8);

    driver.advance(0.5);
    EXPECT_EQ(p->dimOverlay->getOpacity(), 150);
    EXPECT_EQ(p->rays->getOpacity(), 255);
    float r1 = p->rays->getRotation();
    driver.advance(1.0);
    EXPECT_NEAR(std::fmod(p->rays->getRotation() - r1 + 720.f, 360.f), 90.f, 2.f);   // 360° per 4 s

    // Two taps in the same frame: the one-shot guard lets one through.
    audio->clear();
    driver.touchDown({320, 568});
    driver.touchUp({320, 568});
    driver.touchDown({320, 568});
    driver.touchUp({320, 568});
    driver.frame();
    EXPECT_EQ(hostCount("showLevelCompleteFullAd"), 1);
    EXPECT_EQ(countEffect("btn_tap.mp3"), 1);
    int stopAll = callIndex("stopAllEffects");
    ASSERT_GE(stopAll, 0);
    EXPECT_GT(callIndex("playEffect", "btn_tap.mp3"), stopAll);
    driver.advance(0.1);
    EXPECT_EQ(runningClass(), "Collect_Object");
    EXPECT_EQ(hostCount("showLevelCompleteFullAd"), 1);
}

// At every window shape the shield reaches the window's edges: a 960 x 1704 overlay left the
// side margins open at 1000 x 1000 and the top and bottom ones on a very tall window. The rays
// and the burst stay round and in the middle.
TEST_F(PopupTest, WhileShownTouchesReachNeitherTheActivityNorItsTools) {
    struct Frame { float w, h; };
    for (Frame f : {Frame{640, 1136}, Frame{1000, 1000}, Frame{1136, 640}, Frame{400, 1200}}) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        restart();
        useFrame(f.w, f.h);
        auto* act = startActivity();
        ASSERT_NE(act, nullptr);
        // Before: the tool and the activity take their touches.
        driver.tap({320, 300});
        driver.tap({500, 800});
        driver.frame();
        EXPECT_EQ(act->toolClicks, 1);
        EXPECT_EQ(act->touches, 1);

        Complete_Screen* p = act->popup;
        p->ShowComplete();
        driver.advance(0.3);
        const float gx = mrXMaxGap, gy = mrYMaxGap, L = -gx + 1, R = 639 + gx, B = -gy + 1, T = 1135 + gy;
        EXPECT_TRUE(p->dimOverlay->getBoundingBox().containsPoint({L - 0.5f, B - 0.5f}));
        EXPECT_TRUE(p->dimOverlay->getBoundingBox().containsPoint({R + 0.5f, T + 0.5f}));
        for (Vec2 q : {Vec2{320, 300}, Vec2{500, 800}, Vec2{10, 10}, Vec2{630, 1126}, Vec2{55, 1081},
                       Vec2{L, B}, Vec2{R, B}, Vec2{L, T}, Vec2{R, T}, Vec2{L, 568}, Vec2{R, 568},
                       Vec2{320, B}, Vec2{320, T}}) {
            driver.tap(q);
            driver.drag(q, q + Vec2(40, 40), 0.2);
        }
        driver.frame();
        EXPECT_EQ(act->toolClicks, 1);
        EXPECT_EQ(act->touches, 1);
        EXPECT_EQ(hostCount("openKeyBackDialog"), 0);   // the home button is gone
        EXPECT_EQ(runningClass(), "PopupTestActivity");

        for (Node* c : p->dimOverlay->getChildren()) {
            expectNear(p->convertToNodeSpace(p->dimOverlay->convertToWorldSpace(c->getPosition())),
                       {320, 568}, 0.05f, c->getTypeName());
            EXPECT_FLOAT_EQ(c->getScaleX() * p->dimOverlay->getScaleX(), 1) << c->getTypeName();
            EXPECT_FLOAT_EQ(c->getScaleY() * p->dimOverlay->getScaleY(), 1) << c->getTypeName();
        }
    }
}

TEST_F(PopupTest, BackKeyStillLeavesTheActivityWhileShown) {
    auto* act = startActivity();
    ASSERT_NE(act, nullptr);
    act->popup->ShowComplete();
    driver.advance(0.3);
    PopupTestActivity::backs = 0;
    ASSERT_TRUE(backKeyAnswered(true));
    EXPECT_EQ(PopupTestActivity::backs, 1);
    EXPECT_EQ(hostCount("showFullAd"), 1);
    driver.advance(0.1);
    EXPECT_EQ(runningClass(), "LevelScreen");
}

TEST_F(PopupTest, HomeButtonAsksForTheBackDialogBeforeTheEnd) {
    auto* act = startActivity();
    ASSERT_NE(act, nullptr);
    audio->clear();
    driver.tap({55, 1081});
    driver.frame();
    EXPECT_EQ(host->calls, std::vector<std::string>{"openKeyBackDialog"});
    int stopAll = callIndex("stopAllEffects");
    ASSERT_GE(stopAll, 0);
    EXPECT_GT(callIndex("playEffect", "btn_tap.mp3"), stopAll);
    EXPECT_GT(act->popup->homeButton->getNumberOfRunningActions(), 0u);   // tap pulse
    EXPECT_EQ(act->touches, 0);   // the button swallowed it
    EXPECT_EQ(runningClass(), "PopupTestActivity");
}

}  // namespace
