/*
 * Puts one modal yes/no question over the running scene and turns touches and the back key into a
 * single answer. Showing it creates the layer, stores the callback, builds the pictures and
 * listeners, then attaches it to the scene. A touch remembers the button it began on and counts
 * only if it ends there. Answering removes the layer first and runs the callback afterwards, on
 * yes only. The host's method names are mapped to questions at the end.
 */
#include "host/Ask_Dialog.h"

#include "host/mHelper.h"
#include "core/Navigation.h"
#include "core/WindowFit.h"

using namespace eng;

bool Ask_Dialog::init() { return Layer::init(); }

Ask_Dialog* Ask_Dialog::current() {
    Scene* s = Director::getInstance()->getRunningScene();
    if (!s) return nullptr;
    // Looks at the scene's direct children only, which is where show() attaches a dialog.
    for (Node* c : s->getChildren())
        if (auto* d = dynamic_cast<Ask_Dialog*>(c)) return d;
    return nullptr;
}

Ask_Dialog* Ask_Dialog::show(Question q, std::function<void()> onYes) {
    Director* dir = Director::getInstance();
    Scene* scene = dir->getRunningScene();
    if (!scene || dir->isInTransition() || current()) return nullptr;
    Ask_Dialog* d = createScreen<Ask_Dialog>();
    if (!d) return nullptr;
    d->onYes_ = std::move(onYes);
    d->build(q);
    scene->addChild(d, Z);
    // A drag on the screen below must not stay held under the dialog.
    dir->getEventDispatcher()->cancelActiveTouch();
    return d;
}

void Ask_Dialog::build(Question q) {
    question = q;
    const float W = winW(), H = winH();
    dimmer = Sprite::create("Black_image.png");
    coverWindow(dimmer);
    dimmer->setOpacity(0);
    dimmer->runAction(FadeTo::create(0.15f, 160));
    addChild(dimmer, 0);

    panel = addSprite(this, "Dialog_Panel.png", W / 2, H / 2, 1);
    const Size ps = panel->getContentSize();
    const char* shows = q == Question::Quit ? "Dialog_Quit.png" : q == Question::Leave ? "Dialog_Leave.png"
                                                                                      : "Dialog_Reset.png";
    picture = addSprite(panel, shows, ps.width / 2, ps.height * 0.68f);
    // The cross on the left and the tick on the right, far enough apart for a small finger.
    noButton = addSprite(panel, "Dialog_No.png", ps.width * 0.27f, ps.height * 0.27f);
    yesButton = addSprite(panel, "Dialog_Yes.png", ps.width * 0.73f, ps.height * 0.27f);
    panel->setScale(0.6f);
    panel->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)));

    // Every touch and key stops here while the dialog is up.
    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    auto buttonAt = [this](Touch* t) -> Sprite* {
        for (Sprite* b : {yesButton, noButton}) {
            // The button's box is in the panel's space, so the point is converted there too; this
            // stays right while the panel is still growing from 0.6 to 1.
            const Vec2 p = b->getParent()->convertToNodeSpace(
                Director::getInstance()->convertToGL(t->getLocationInView()));
            if (b->getBoundingBox().containsPoint(p)) return b;
        }
        return nullptr;
    };
    touch->onTouchBegan = [this, buttonAt](Touch* t, Event*) {
        pressed_ = buttonAt(t);
        if (pressed_) pressed_->setScale(0.9f);
        // Claimed even off the buttons, so the swallowing listener keeps the touch from the screen
        // below.
        return true;
    };
    touch->onTouchEnded = [this, buttonAt](Touch* t, Event*) {
        Sprite* was = pressed_;
        pressed_ = nullptr;
        if (!was) return;
        // Back to full size before the hit test: at 0.9 a button 100 wide reaches 45 from its
        // centre, so a finger lifted 47 out would miss.
        was->setScale(1.0f);
        if (buttonAt(t) == was) answer(was == yesButton);
    };
    touch->onTouchCancelled = [this](Touch*, Event*) {
        if (pressed_) pressed_->setScale(1.0f);
        pressed_ = nullptr;
    };
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, this);

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode k, Event* e) {
        // Stopped for every key, so the screen below does not act on it; only BACK answers, with a
        // no.
        e->stopPropagation();
        if (k == KeyCode::BACK) answer(false);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    scaleToFit(this);
}

void Ask_Dialog::answer(bool yes) {
    if (answered_) return;
    answered_ = true;
    playEffect("btn_tap.mp3");
    eng::log("Dialog %s: %s", question == Question::Quit ? "quit" : question == Question::Leave ? "leave" : "reset",
             yes ? "yes" : "no");
    std::function<void()> then = yes ? std::move(onYes_) : nullptr;
    RefPtr<Ask_Dialog> keep(this);   // the answer may run after the dialog left its scene
    // Out of the scene before the callback runs, so current() no longer finds this dialog and the
    // callback may show another.
    removeFromParent();
    if (then) then();
}

// True means the name is one of the two handled here, even when show() declined to open a dialog;
// other names return false.
bool Host::askInGame(const std::string& method) {
    if (method == "exitGame") {
        Ask_Dialog::show(Ask_Dialog::Question::Quit, [] { Host::get()->quitGame(); });
        return true;
    }
    if (method == "openKeyBackDialog") {
        Ask_Dialog::show(Ask_Dialog::Question::Leave, [] {
            // On the next frame, not from inside the handler that answered. Not the back key
            // itself: that now asks this question.
            if (Scene* s = Director::getInstance()->getRunningScene())
                s->scheduleOnce([](float) { leaveActivity(); }, 0, "hostLeave");
        });
        return true;
    }
    return false;
}
