#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace eng {
namespace ui {

namespace {
EventDispatcher* dispatcher() {
    Director* d = Director::instanceIfAny();
    return d ? d->getEventDispatcher() : nullptr;
}
constexpr float kPressedZoom = 1.1f;
constexpr float kDragCancel = 10.f;   // points a drag must travel before it scrolls

// Unregisters and drops a widget's own listener (if any).
void dropListener(EventListenerTouchOneByOne*& l) {
    if (!l) return;
    if (auto* ed = dispatcher()) ed->removeEventListener(l);
    l->release();
    l = nullptr;
}
}  // namespace

// ---- Button ------------------------------------------------------------------------------

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* b = new (std::nothrow) Button();
    if (b && b->init(normal, pressed, disabled)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!Sprite::initWithFile(normal)) return false;
    normal_ = normal;
    pressedImg_ = pressed;
    disabled_ = disabled;
    touchEnabled_ = true;
    return true;
}

Button::~Button() { dropListener(listener_); }

void Button::refreshImage() {
    const std::string* want = &normal_;
    if (!enabled_ && !disabled_.empty()) want = &disabled_;
    else if (pressed_ && !pressedImg_.empty()) want = &pressedImg_;
    if (*want != image_) setTexture(*want);
}

bool Button::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Button::hitTest(const Vec2& world) const {
    Vec2 p = parent_ ? parent_->convertToNodeSpace(world) : world;
    return getBoundingBox().containsPoint(p);
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    if (!on && pressed_) cancelPress();
    refreshImage();
}

void Button::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

void Button::setTouchEnabled(bool on) {
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    if (!on) {
        if (pressed_) cancelPress();
        dropListener(listener_);
    } else if (running_) {
        registerListener();
    }
}

void Button::fireTouch(TouchEventType type) {
    if (!touch_) return;
    auto fn = touch_;   // a copy: the handler may replace itself
    fn(this, type);
}

void Button::cancelPress() {
    if (!pressed_) return;
    pressed_ = false;
    cancelled_ = true;
    if (zoom_) setScale(baseScaleX_, baseScaleY_);
    refreshImage();
    fireTouch(TouchEventType::CANCELED);
}

void Button::onEnter() {
    Sprite::onEnter();
    registerListener();
}

void Button::registerListener() {
    if (!touchEnabled_ || listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        if (!enabled_ || !isShownInTree() || !hitTest(t->getLocation())) return false;
        retain();
        pressed_ = true;
        cancelled_ = false;
        baseScaleX_ = scaleX_;
        baseScaleY_ = scaleY_;
        if (zoom_) setScale(baseScaleX_ * kPressedZoom, baseScaleY_ * kPressedZoom);
        refreshImage();
        fireTouch(TouchEventType::BEGAN);
        release();
        return true;
    };
    listener_->onTouchMoved = [this](Touch* t, Event*) {
        if (cancelled_) return;
        retain();
        bool inside = hitTest(t->getLocation());
        if (inside != pressed_) {
            pressed_ = inside;
            if (zoom_) {
                float k = inside ? kPressedZoom : 1.f;
                setScale(baseScaleX_ * k, baseScaleY_ * k);
            }
            refreshImage();
        }
        fireTouch(TouchEventType::MOVED);
        release();
    };
    listener_->onTouchEnded = [this](Touch* t, Event*) {
        if (cancelled_) {
            cancelled_ = false;
            return;
        }
        retain();
        if (zoom_) setScale(baseScaleX_, baseScaleY_);
        bool inside = hitTest(t->getLocation());
        pressed_ = false;
        refreshImage();
        if (inside) {
            fireTouch(TouchEventType::ENDED);
            if (click_) {
                auto fn = click_;
                fn(this);
            }
        } else {
            fireTouch(TouchEventType::CANCELED);
        }
        release();
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        if (cancelled_) {
            cancelled_ = false;
            return;
        }
        retain();
        cancelPress();
        cancelled_ = false;
        release();
    };
    if (auto* ed = dispatcher()) ed->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Button::onExit() {
    if (pressed_) {
        pressed_ = false;
        if (zoom_) setScale(baseScaleX_, baseScaleY_);
        refreshImage();
    }
    dropListener(listener_);
    Sprite::onExit();
}

// ---- ScrollView --------------------------------------------------------------------------

ScrollView* ScrollView::create() {
    auto* s = new (std::nothrow) ScrollView();
    if (s && s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool ScrollView::init() {
    if (!Node::init()) return false;
    inner_ = Node::create();
    Node::addChild(inner_, 0, INVALID_TAG);
    return true;
}

ScrollView::~ScrollView() { dropListener(listener_); }

void ScrollView::setInnerContainerSize(const Size& s) {
    inner_->setContentSize(s);
    clampInner();
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }

float ScrollView::getScrollX() const { return inner_->getPositionX(); }

void ScrollView::clampInner() {
    float minX = std::min(0.f, contentSize_.width - inner_->getContentSize().width);
    inner_->setPositionX(std::clamp(inner_->getPositionX(), minX, 0.f));
}

void ScrollView::scrollToLeft(float seconds, bool) { scrollTo(0, seconds); }

void ScrollView::scrollToRight(float seconds, bool) {
    scrollTo(std::min(0.f, contentSize_.width - inner_->getContentSize().width), seconds);
}

// Eases the inner container's x to `x`; update() moves it.
void ScrollView::scrollTo(float x, float seconds) {
    autoFrom_ = inner_->getPositionX();
    autoTo_ = x;
    autoTime_ = std::max(0.f, seconds);
    autoElapsed_ = 0;
    autoScroll_ = true;
    scrolling_ = true;
    if (autoTime_ <= 0) update(0);
}

void ScrollView::update(float dt) {
    if (!autoScroll_) return;
    autoElapsed_ += dt;
    float t = autoTime_ > 0 ? std::min(1.f, autoElapsed_ / autoTime_) : 1.f;
    float e = 1 - (1 - t) * (1 - t) * (1 - t);   // ease out
    inner_->setPositionX(autoFrom_ + (autoTo_ - autoFrom_) * e);
    if (t >= 1) {
        autoScroll_ = false;
        scrolling_ = dragging_;
    }
}

namespace {
void cancelButtonsIn(Node* n) {
    for (Node* c : n->getChildren()) {
        if (auto* b = dynamic_cast<Button*>(c)) b->cancelPress();
        cancelButtonsIn(c);
    }
}
}  // namespace

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    // Not swallowing: the buttons inside get the same touch; a real drag then takes it from them.
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        Vec2 p = parent_ ? parent_->convertToNodeSpace(t->getLocation()) : t->getLocation();
        if (!getBoundingBox().containsPoint(p)) return false;
        startTouch_ = convertToNodeSpace(t->getLocation());
        startX_ = inner_->getPositionX();
        dragging_ = false;
        autoScroll_ = false;
        return true;
    };
    listener_->onTouchMoved = [this](Touch* t, Event*) {
        Vec2 p = convertToNodeSpace(t->getLocation());
        float dx = p.x - startTouch_.x;
        if (!dragging_ && std::fabs(dx) > kDragCancel) {
            dragging_ = true;
            scrolling_ = true;
            cancelButtonsIn(inner_);
        }
        if (dragging_) {
            inner_->setPositionX(startX_ + dx);
            clampInner();
        }
    };
    auto end = [this](Touch*, Event*) {
        dragging_ = false;
        scrolling_ = autoScroll_;
    };
    listener_->onTouchEnded = end;
    listener_->onTouchCancelled = end;
    if (auto* ed = dispatcher()) ed->addEventListenerWithSceneGraphPriority(listener_, this);
}

void ScrollView::onExit() {
    dropListener(listener_);
    dragging_ = false;
    Node::onExit();
}

}  // namespace ui
}  // namespace eng
