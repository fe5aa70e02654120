// Touch delivery: scene-graph order, swallowing, claimers only, cancels, transitions, buttons.
#include "TestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

class TouchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    // A full-window layer with a listener that records into `log` under `name`.
    Layer* addLayer(const std::string& name, bool claim, bool swallow, int z = 0) {
        Layer* l = Layer::create();
        scene->addChild(l, z);
        auto* lis = EventListenerTouchOneByOne::create();
        lis->setSwallowTouches(swallow);
        // The return value is the claim, which decides whether this listener hears the rest of the
        // touch. The name and claim are captured by value because they are gone by the time a
        // touch arrives.
        lis->onTouchBegan = [this, name, claim](Touch*, Event*) { log.push_back(name + ":began"); return claim; };
        lis->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        lis->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        lis->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(lis, l);
        listeners[name] = lis;
        return l;
    }
    EventDispatcher* ed() { return director()->getEventDispatcher(); }
    Scene* scene = nullptr;
    std::vector<std::string> log;
    // Plain pointers that own nothing. Adding a layer under a used name overwrites its entry, and
    // an entry is good only while the dispatcher still holds the listener.
    std::map<std::string, EventListenerTouchOneByOne*> listeners;
    HeadlessDriver drv;
};

using Log = std::vector<std::string>;

TEST_F(TouchTest, TopmostFirstAndSwallowingStops) {
    struct Case {
        const char* name;
        bool topClaims, topSwallows;
        Log want;
    };
    // Swallowing counts only together with a claim: in the last case top is set to swallow but
    // declines, and the touch still reaches bottom.
    const Case cases[] = {
        {"claimed and swallowed", true, true, {"top:began", "top:ended"}},
        {"claimed, not swallowed", true, false, {"top:began", "bottom:began", "top:ended", "bottom:ended"}},
        {"declined", false, true, {"top:began", "bottom:began", "bottom:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the last round's layers and their listeners away, or they would log into this
        // round too.
        scene->removeAllChildren();
        log.clear();
        addLayer("bottom", true, true);
        addLayer("top", c.topClaims, c.topSwallows);
        drv.tap({100, 100});
        EXPECT_EQ(log, c.want);
    }
}

TEST_F(TouchTest, OrderFollowsZOrderWithoutADrawnFrame) {
    Layer* a = addLayer("a", true, true, 5);
    addLayer("b", true, true, 1);
    drv.tap({1, 1});
    EXPECT_EQ(log, (Log{"a:began", "a:ended"}));
    log.clear();
    a->setLocalZOrder(0);   // now below b; no frame drawn in between
    // Sent straight to the dispatcher rather than through the driver, so the new order has to be
    // picked up by the dispatch itself.
    ed()->touchBegan(0, {1, 1});
    ed()->touchEnded(0, {1, 1});
    EXPECT_EQ(log, (Log{"b:began", "b:ended"}));
}

TEST_F(TouchTest, HiddenLayerStillGetsTouchesButDisabledOrPausedDoesNot) {
    Layer* l = addLayer("layer", true, true);
    // Visibility does not matter to a plain listener. Widgets such as the button make that check
    // themselves.
    l->setVisible(false);
    drv.tap({5, 5});
    EXPECT_EQ(log, (Log{"layer:began", "layer:ended"}));
    log.clear();
    listeners["layer"]->setEnabled(false);
    drv.tap({5, 5});
    EXPECT_TRUE(log.empty());
    listeners["layer"]->setEnabled(true);
    // A second switch, apart from the listener's own: pausing the node silences the listener while
    // it stays enabled.
    l->pause();
    drv.tap({5, 5});
    EXPECT_TRUE(log.empty());
    l->resume();
    drv.tap({5, 5});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchTest, OneFingerAtATimeAndMovesOnlyToClaimers) {
    addLayer("bottom", false, false);
    addLayer("top", true, false);
    ed()->touchBegan(1, {10, 10});
    ed()->touchBegan(2, {20, 20});   // second finger ignored
    ed()->touchMoved(2, {21, 21});
    ed()->touchMoved(1, {11, 11});
    ed()->touchEnded(1, {11, 11});
    // Bottom is asked because top does not swallow, but it declined and so hears no move or end.
    // Nothing of finger 2 appears, not even its move.
    EXPECT_EQ(log, (Log{"top:began", "bottom:began", "top:moved", "top:ended"}));
}

TEST_F(TouchTest, CancelReachesClaimerAndDefaultsToEnd) {
    addLayer("top", true, true);
    ed()->touchBegan(0, {1, 1});
    // Needs no finger id: it ends whatever touch is held.
    ed()->cancelActiveTouch();
    EXPECT_EQ(log, (Log{"top:began", "top:cancelled"}));
    EXPECT_FALSE(ed()->hasActiveTouch());
    // A listener without a cancel handler hears a cancel as its end.
    log.clear();
    listeners["top"]->onTouchCancelled = nullptr;
    ed()->touchBegan(0, {1, 1});
    ed()->touchCancelled(0, {1, 1});
    EXPECT_EQ(log, (Log{"top:began", "top:ended"}));
}

TEST_F(TouchTest, NoTouchDuringATransition) {
    addLayer("old", true, true);
    ed()->touchBegan(0, {1, 1});
    Scene* next = Scene::create();
    // The fade starts inside this call, so the held touch is cancelled at once, without a frame.
    director()->replaceScene(next, 0.2f);
    EXPECT_EQ(log, (Log{"old:began", "old:cancelled"}));   // the held touch is cancelled
    log.clear();
    drv.tap({1, 1});
    EXPECT_TRUE(log.empty());
    // The full length of the fade, 0.2 s at 60 frames a second.
    frames(12);
    EXPECT_FALSE(director()->isInTransition());
}

TEST_F(TouchTest, ListenersMayBeRemovedAndAddedDuringDispatch) {
    Layer* bottom = addLayer("bottom", true, true);
    Layer* top = addLayer("top", false, false);
    listeners["top"]->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("top:began");
        // Removes the layer below (and its listener) and adds a new one mid-dispatch.
        bottom->removeFromParent();
        auto* extra = EventListenerTouchOneByOne::create();
        extra->onTouchBegan = [&](Touch*, Event*) { log.push_back("extra:began"); return false; };
        ed()->addEventListenerWithSceneGraphPriority(extra, top);
        // The listener is removed while its own callback is running, so the dispatch must keep it
        // alive until the return.
        ed()->removeEventListener(listeners["top"]);
        return false;
    };
    drv.tap({1, 1});
    // Bottom was removed before its turn and hears nothing, and the listener added during the
    // dispatch waits for the next touch.
    EXPECT_EQ(log, (Log{"top:began"}));
    log.clear();
    drv.tap({1, 1});
    // There is no end to record, since the new listener declines the touch.
    EXPECT_EQ(log, (Log{"extra:began"}));
}

TEST_F(TouchTest, ButtonClicksOnlyInsideAndWhenShown) {
    Layer* layer = addLayer("layer", true, true);
    auto* b = ui::Button::create("btn.png", "btn_pressed.png");
    b->setPosition(100, 100);   // 64x64 placeholder: 68..132
    b->setPressedActionEnabled(true);
    layer->addChild(b);
    int clicks = 0;
    std::vector<ui::TouchEventType> events;
    b->addClickEventListener([&](Ref*) { ++clicks; });
    b->addTouchEventListener([&](Ref*, ui::TouchEventType t) { events.push_back(t); });

    // Down and up are sent apart, with a frame between, so the pressed look can be checked while
    // the finger is held.
    drv.touchDown({100, 100});
    drv.frame();
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->getImageName(), "btn_pressed.png");
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    drv.touchUp({100, 100});
    drv.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->getImageName(), "btn.png");
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_TRUE(log.empty());   // the button swallowed it from the layer below

    drv.tap({300, 300});   // outside: the layer gets it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.size(), 2u);

    drv.touchDown({100, 100});
    drv.frame();
    drv.touchUp({300, 300});   // released outside: no click
    drv.frame();
    EXPECT_EQ(clicks, 1);

    layer->setVisible(false);   // hidden with an ancestor: ignored
    log.clear();
    drv.tap({100, 100});
    EXPECT_EQ(clicks, 1);
    // The began and the ended went to the layer's own listener, which is called even though the
    // layer is hidden.
    EXPECT_EQ(log.size(), 2u);
    layer->setVisible(true);
    b->setEnabled(false);
    drv.tap({100, 100});
    EXPECT_EQ(clicks, 1);
    b->setEnabled(true);
    drv.tap({100, 100});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(events.front(), ui::TouchEventType::BEGAN);
    EXPECT_EQ(events.back(), ui::TouchEventType::ENDED);
}

TEST_F(TouchTest, ScrollViewDragCancelsButtonPressAndClamps) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    auto* sv = ui::ScrollView::create();
    sv->setContentSize({300, 100});
    // The content is 600 wider than the view, so the scroll position runs from 0 at the left end
    // to -600 at the right.
    sv->setInnerContainerSize({900, 100});
    sv->setPosition(0, 0);
    layer->addChild(sv);
    auto* b = ui::Button::create("b.png");
    b->setPosition(50, 50);
    sv->addChild(b);
    int clicks = 0;
    b->addClickEventListener([&](Ref*) { ++clicks; });

    drv.tap({50, 50});   // a plain tap still clicks
    EXPECT_EQ(clicks, 1);
    // Starts on the button, which takes the press first. Once the finger has moved far enough the
    // scroll view takes the touch over, and the content follows it by the full 200.
    drv.drag({50, 50}, {-150, 50}, 0.2);
    EXPECT_EQ(clicks, 1);   // the drag took the press away
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_NEAR(sv->getScrollX(), -200, 1e-3);
    // From -200, another 800 to the left would give -1000, well past the end.
    drv.drag({250, 50}, {-550, 50}, 0.2);
    EXPECT_NEAR(sv->getScrollX(), -600, 1e-3);   // clamped at the right end
    sv->scrollToLeft(0.5f);
    EXPECT_TRUE(sv->isScrolling());
    // 15 of the 30 frames the scroll takes. An even speed would stand at -300 here.
    frames(15);
    float half = sv->getScrollX();
    EXPECT_GT(half, -300);   // eases out: more than half the way after half the time
    // One frame more than the 15 left, so the scroll has surely ended.
    frames(16);
    EXPECT_NEAR(sv->getScrollX(), 0, 1e-3);
    EXPECT_FALSE(sv->isScrolling());
}

TEST_F(TouchTest, LostUpDoesNotBlockLaterTouches) {
    addLayer("top", true, true);
    ed()->touchBegan(0, {1, 1});
    // A second down with the id of the held touch cancels that touch and begins a new one, while a
    // different finger would be ignored. Without this, a lost up would block input for good.
    ed()->touchBegan(0, {2, 2});   // the same finger again: the first one's up never came
    ed()->touchEnded(0, {2, 2});
    EXPECT_EQ(log, (Log{"top:began", "top:cancelled", "top:began", "top:ended"}));
}

TEST_F(TouchTest, DriverMapsCanvasThroughTheScreenFit) {
    // The scales are 320 / 640 = 0.5 across and 284 / 1136 = 0.25 down, different on purpose so
    // that a mix-up of the axes shows.
    director()->setFrameSize(320, 284);   // half width, quarter height: exact fit stretches
    Layer* l = addLayer("top", true, true);
    Vec2 got;
    listeners["top"]->onTouchBegan = [&](Touch* t, Event*) { got = t->getLocation(); return true; };
    drv.tap({100, 200});
    EXPECT_NEAR(got.x, 100, 1e-3);
    EXPECT_NEAR(got.y, 200, 1e-3);
    // The canvas counts y upwards and the view downwards, so y is flipped before scaling: (1136 -
    // 200) / 4 = 234.
    EXPECT_EQ(drv.canvasToView({100, 200}), Vec2(50, (1136 - 200) / 4.f));
    // The game's own mapping (its layer scale about the centre) is applied first.
    l->setScale(0.5f);
    drv.setCanvasMapping([l](const Vec2& c) { return l->convertToWorldSpace(c); });
    // The centre is the fixed point of the scaling and lands on itself with or without the
    // mapping. The tap at the corner is the one that proves it: layer point 0, 0 is at 160, 284 in
    // the world.
    drv.tap({320, 568});
    EXPECT_NEAR(got.x, 320, 1e-3);
    drv.tap({0, 0});
    EXPECT_NEAR(l->convertToNodeSpace(got).x, 0, 1e-3);
    EXPECT_NEAR(l->convertToNodeSpace(got).y, 0, 1e-3);
}

TEST_F(TouchTest, KeysGoToTheRunningSceneOnly) {
    int got = 0;
    Layer* l = Layer::create();
    scene->addChild(l);
    auto* k = EventListenerKeyboard::create();
    // The comparison adds 1 for the back key and 0 for any other.
    k->onKeyReleased = [&](KeyCode code, Event*) { got += code == KeyCode::BACK; };
    ed()->addEventListenerWithSceneGraphPriority(k, l);
    drv.backKey();
    EXPECT_EQ(got, 1);
    director()->pushScene(Scene::create());
    // A push takes effect at the end of the frame, so the key must not be sent before one has run.
    // The same goes for the pop below.
    frames(1);
    drv.backKey();
    EXPECT_EQ(got, 1);   // the paused scene below hears nothing
    director()->popScene();
    frames(1);
    drv.backKey();
    EXPECT_EQ(got, 2);
}

}  // namespace
