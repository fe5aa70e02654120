/*
 * Puts up a modal panel that opens when a lock is held until its ring has filled, and then runs a
 * callback. show() stores the callback, builds the children and listeners and adds the gate to the
 * running scene. The touch handlers keep the holding flag, update() turns it into held time on
 * each frame, and reaching kHold calls open(). Both open() and close() set done_, which keeps
 * later frames and touches from acting, and take the gate off the scene.
 */
#include "menus/Grownup_Gate.h"

#include "core/Navigation.h"
#include "core/WindowFit.h"

using namespace eng;

namespace {
// The result is in n's own coordinates, so it may only be compared with positions and boxes of n's
// direct children.
eng::Vec2 inNode(const Node* n, Touch* t) {
    return n->convertToNodeSpace(Director::getInstance()->convertToGL(t->getLocationInView()));
}
}  // namespace

bool Grownup_Gate::init() { return Layer::init(); }

// Looks only at the scene's direct children, which is where show() puts the gate.
Grownup_Gate* Grownup_Gate::current() {
    Scene* s = Director::getInstance()->getRunningScene();
    if (!s) return nullptr;
    for (Node* c : s->getChildren())
        if (auto* g = dynamic_cast<Grownup_Gate*>(c)) return g;
    return nullptr;
}

// Returns null, and never runs onOpen, when no scene is running, a transition is under way or a
// gate is already up. An empty onOpen is replaced by a change to "ParentCorner".
Grownup_Gate* Grownup_Gate::show(std::function<void()> onOpen) {
    Director* dir = Director::getInstance();
    Scene* scene = dir->getRunningScene();
    if (!scene || dir->isInTransition() || current()) return nullptr;
    Grownup_Gate* g = createScreen<Grownup_Gate>();
    if (!g) return nullptr;
    g->onOpen_ = onOpen ? std::move(onOpen) : [] { replaceWith("ParentCorner", 0.2f); };
    g->build();
    scene->addChild(g, Z);
    // A drag on the screen below must not stay held under the gate.
    dir->getEventDispatcher()->cancelActiveTouch();
    eng::log("Grown-up gate: shown");
    return g;
}

void Grownup_Gate::build() {
    const float W = winW(), H = winH();
    dimmer = Sprite::create("Black_image.png");
    coverWindow(dimmer);
    dimmer->setOpacity(0);
    dimmer->runAction(FadeTo::create(0.15f, 170));
    addChild(dimmer, 0);

    panel = addSprite(this, "Dialog_Panel.png", W / 2, H / 2, 1);
    const Size ps = panel->getContentSize();
    picture = addSprite(panel, "Gate_Hold.png", ps.width / 2, ps.height * 0.8f);
    // Shared centre of track, ring and lock, so that the ring fills around the lock. On a panel
    // 500 high it lies at 180, with the picture at 400.
    const Vec2 mid(ps.width / 2, ps.height * 0.36f);
    track = addSprite(panel, "Gate_Track.png", mid);
    track->setScale(0.9f);
    ring = ProgressTimer::create(Sprite::create("Gate_Ring.png"));
    ring->setType(ProgressTimer::Type::Radial);
    ring->setPosition(mid);
    ring->setScale(0.9f);
    ring->setPercentage(0);
    panel->addChild(ring);
    lock = addSprite(panel, "Gate_Lock.png", mid);
    closeButton = addSprite(panel, "Dialog_No.png", ps.width - 24, ps.height - 24);
    closeButton->setScale(0.45f);
    panel->setScale(0.6f);
    panel->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)));

    // Every touch and key stops here while the gate is up.
    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](Touch* t, Event*) {
        if (done_) return true;
        holding = onLock(t);
        // A touch is classed once, where it lands: lock first, then close button, then outside the
        // panel. One that lands elsewhere on the panel sets no flag and does nothing.
        downOnClose_ = !holding && onClose(t);
        downBeside_ = !holding && !downOnClose_ && !onPanel(t);
        if (holding) {
            playEffect("btn_tap.mp3");
            lock->setScale(0.92f);
        }
        return true;
    };
    touch->onTouchMoved = [this](Touch* t, Event*) {
        // Sliding back onto the lock does not resume the hold, because only a new touch sets
        // holding.
        if (holding && !onLock(t)) {   // slid off: start again
            holding = false;
            lock->setScale(1.0f);
        }
    };
    // Closing needs the touch to start and end in the same place: on the close button both times,
    // or off the panel both times. A cancelled touch just lets go of the lock.
    auto lift = [this](Touch* t, bool cancelled) {
        holding = false;
        lock->setScale(1.0f);
        if (cancelled || done_) return;
        if ((downOnClose_ && onClose(t)) || (downBeside_ && !onPanel(t))) close();
        downOnClose_ = downBeside_ = false;
    };
    touch->onTouchEnded = [lift](Touch* t, Event*) { lift(t, false); };
    touch->onTouchCancelled = [lift](Touch* t, Event*) { lift(t, true); };
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, this);

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode k, Event* e) {
        // Stopped for every key, so a back key closes the gate without also acting on the screen
        // below.
        e->stopPropagation();
        if (k == KeyCode::BACK) close();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    scaleToFit(this);
    scheduleUpdate();
}

bool Grownup_Gate::onLock(Touch* t) const {
    const Vec2 p = inNode(panel, t);
    // The radius follows the lock's current scale: a picture 200 wide gives 100 at rest and 92
    // while pressed.
    const float r = lock->getContentSize().width * 0.5f * lock->getScaleX();
    return (p - lock->getPosition()).length() <= r;
}

bool Grownup_Gate::onPanel(Touch* t) const {
    // The panel is a child of the gate, so this test uses the gate's space, while the lock and
    // close button are tested in the panel's.
    const Vec2 p = inNode(this, t);
    return panel->getBoundingBox().containsPoint(p);
}

bool Grownup_Gate::onClose(Touch* t) const {
    return closeButton->getBoundingBox().containsPoint(inNode(panel, t));
}

// Letting go does not clear the progress at once: 0.9 s of holding takes 0.3 s to drain, and a new
// press carries on from what is left. The floor at 0 keeps a long frame from making held negative.
void Grownup_Gate::update(float dt) {
    if (done_) return;
    // Held, the ring fills in kHold seconds; let go, it runs back three times as fast.
    held = holding ? held + dt : std::max(0.f, held - 3 * dt);
    ring->setPercentage(held / kHold * 100);
    if (held >= kHold) open();
}

void Grownup_Gate::open() {
    done_ = true;
    holding = false;
    eng::log("Grown-up gate: open");
    playEffect("Level_Up.mp3");
    // The callback runs last, after the gate has left the scene, so current() no longer finds this
    // gate and the callback could show another.
    std::function<void()> then = std::move(onOpen_);
    RefPtr<Grownup_Gate> keep(this);   // the answer may replace the scene the gate is on
    removeFromParent();
    if (then) then();
}

// Drops out without running onOpen_. The done_ check makes a second close, or one after open(), do
// nothing.
void Grownup_Gate::close() {
    if (done_) return;
    done_ = true;
    playEffect("btn_tap.mp3");
    eng::log("Grown-up gate: closed");
    RefPtr<Grownup_Gate> keep(this);
    removeFromParent();
}
