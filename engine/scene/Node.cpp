/*
 * Keeps a tree of reference-counted nodes and carries transforms, opacity, life cycle calls and
 * draw order through it. A parent retains its children and sorts them lazily, by z and then by
 * arrival number, when getChildren is called. onEnter resumes a node and then its children; onExit
 * pauses the children before the node. Actions, schedules and event listeners are kept by the
 * Director's managers with the node as their target. visit multiplies transforms downwards, calls
 * draw and numbers the nodes in the order reached.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
uint64_t g_arrival = 0;
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// Null when there is no Director. Callers test for that, so nodes can be built and destroyed
// without one.
ActionManager* actionManager() {
    Director* d = Director::instanceIfAny();
    return d ? d->getActionManager() : nullptr;
}
Scheduler* scheduler() {
    Director* d = Director::instanceIfAny();
    return d ? d->getScheduler() : nullptr;
}
EventDispatcher* dispatcher() {
    Director* d = Director::instanceIfAny();
    return d ? d->getEventDispatcher() : nullptr;
}
}  // namespace

uint64_t& Node::visitCounter() {
    static uint64_t counter = 0;
    return counter;
}

Node::Node() {}

Node* Node::create() {
    auto* n = new (std::nothrow) Node();
    if (n && n->init()) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

bool Node::init() { return true; }

// Clears each child's parent_ before releasing it, since a child retained elsewhere outlives this
// node and would keep a dangling pointer. The managers know this node as a target, so its entries
// are removed before the memory goes.
Node::~Node() {
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    if (auto* am = actionManager()) am->removeAllActionsFromTarget(this);
    if (auto* s = scheduler()) s->unscheduleAllForTarget(this);
    if (auto* ed = dispatcher()) ed->removeEventListenersForTarget(this, false);
}

// ---- transform ---------------------------------------------------------------------------

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& a) { anchor_ = a; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}
void Node::setRotation(float deg) { rotation_ = deg; }
void Node::setSkewX(float deg) { skewX_ = deg; }
void Node::setSkewY(float deg) { skewY_ = deg; }
void Node::setContentSize(const Size& s) { contentSize_ = s; }

// The rightmost factor acts first: the anchor moves to the origin, then scale, skew and rotation
// act about it, then t places it. With size 100x50, anchor (0.5, 0.5) and position (200, 100), an
// unscaled, unrotated node has its lower-left corner at (150, 75); with ignoreAnchor_ set, t is
// (250, 125) and the corner is at (200, 100).
AffineTransform Node::getNodeToParentTransform() const {
    Vec2 ap(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    // Clockwise degrees in a y-up space.
    float rad = -rotation_ * kDegToRad;
    float cr = std::cos(rad), sr = std::sin(rad);
    AffineTransform rot{cr, sr, -sr, cr, 0, 0};
    AffineTransform skew{1, std::tan(skewY_ * kDegToRad), std::tan(skewX_ * kDegToRad), 1, 0, 0};
    AffineTransform scale{scaleX_, 0, 0, scaleY_, 0, 0};
    Vec2 t = ignoreAnchor_ ? position_ + ap : position_;
    AffineTransform m = AffineTransform::translation(t.x, t.y) * rot * skew * scale *
                        AffineTransform::translation(-ap.x, -ap.y);
    return m;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform m = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- look ----------------------------------------------------------------------------------

void Node::setOpacity(int o) { opacity_ = (uint8_t)std::clamp(o, 0, 255); }

// Climbs until a parent does not cascade, and takes the parent's flag, not this node's own.
// Opacity 128 under a cascading parent shown at 128 gives 128 * 128 / 255 = 64.
uint8_t Node::getDisplayedOpacity() const {
    int o = opacity_;
    if (parent_ && parent_->isCascadeOpacityEnabled()) o = o * parent_->getDisplayedOpacity() / 255;
    return (uint8_t)o;
}

// ---- tree ------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : INVALID_TAG); }
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG); }

// A child that has a parent must be removed from it first, otherwise the call only logs. The links
// are set before onEnter, so the callbacks see the child in place; under a parent not yet running,
// they wait for the parent's own.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) return;
    if (child->parent_) {
        logTagged("engine", "addChild: node already has a parent; ignored");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZOrder;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    dirtyOrder_ = true;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The exit callbacks and cleanup run while the child is still linked to this node. With cleanup
// false its actions and schedules stay registered, paused by onExit if it was running, and a later
// onEnter resumes them.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    children_.erase(it);
    child->parent_ = nullptr;
    // Released after the frame: a callback of the child may still be on the stack.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back(), true);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Looks at direct children only, in z order, so among equal tags the lowest z, then the earliest
// arrival, is returned.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::sortChildrenIfNeeded() const {
    if (!dirtyOrder_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    dirtyOrder_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

// A changed z also takes a new arrival number. If a, b and c arrived in that order at z 0, moving
// a to 1 and back to 0 leaves the order b, c, a.
void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;   // the same z keeps its place among equals
    localZ_ = z;
    arrival_ = ++g_arrival;
    if (parent_) parent_->dirtyOrder_ = true;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- actions -----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        logTagged("engine", "runAction: null action ignored");
        return nullptr;
    }
    // An action given to a node that is not running starts paused; the resume in onEnter sets it
    // going. schedule and scheduleUpdate pass the same condition.
    if (auto* am = actionManager()) am->addAction(action, this, !running_ || paused_);
    return action;
}
void Node::stopAllActions() {
    if (auto* am = actionManager()) am->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    if (auto* am = actionManager()) am->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    if (auto* am = actionManager()) am->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    if (auto* am = actionManager()) am->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) {
    auto* am = actionManager();
    return am ? am->getActionByTag(tag, this) : nullptr;
}
size_t Node::getNumberOfRunningActions() const {
    auto* am = actionManager();
    return am ? am->getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- schedules ---------------------------------------------------------------------------------

void Node::schedule(const SchedulerFunc& fn, const std::string& key) { schedule(fn, 0, REPEAT_FOREVER, 0, key); }
void Node::schedule(const SchedulerFunc& fn, float interval, const std::string& key) {
    schedule(fn, interval, REPEAT_FOREVER, 0, key);
}
void Node::schedule(const SchedulerFunc& fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    if (auto* s = scheduler()) s->schedule(fn, this, interval, repeat, delay, !running_ || paused_, key);
}
void Node::scheduleOnce(const SchedulerFunc& fn, float delay, const std::string& key) {
    schedule(fn, 0, 0, delay, key);
}
void Node::unschedule(const std::string& key) {
    if (auto* s = scheduler()) s->unschedule(key, this);
}
void Node::unscheduleAllCallbacks() {
    if (auto* s = scheduler()) s->unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    auto* s = scheduler();
    return s && s->isScheduled(key, this);
}
void Node::scheduleUpdate() {
    if (auto* s = scheduler()) s->scheduleUpdate(this, !running_ || paused_);
}
void Node::unscheduleUpdate() {
    if (auto* s = scheduler()) s->unscheduleUpdate(this);
}

void Node::pause() {
    paused_ = true;
    if (auto* am = actionManager()) am->pauseTarget(this);
    if (auto* s = scheduler()) s->pauseTarget(this);
    if (auto* ed = dispatcher()) ed->pauseEventListenersForTarget(this, false);
}

// Called by onEnter too, so a pause made before the node enters does not last beyond entry.
void Node::resume() {
    paused_ = false;
    if (auto* am = actionManager()) am->resumeTarget(this);
    if (auto* s = scheduler()) s->resumeTarget(this);
    if (auto* ed = dispatcher()) ed->resumeEventListenersForTarget(this, false);
}

// ---- life cycle ------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered, so a child that one of them adds here is entered by
    // addChild at once; the !running_ test below keeps one removed and added again from entering
    // twice.
    running_ = true;
    resume();
    // A copy: a child's onEnter may add or remove children.
    std::vector<Node*> kids = getChildren();
    // The extra reference keeps a child alive until its turn, even if a sibling's callback removes
    // it; the parent_ test then skips it.
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this && !c->running_) c->onEnter();
        c->release();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> kids = getChildren();
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
        c->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> kids = getChildren();
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this) c->onExitTransitionDidStart();
        c->release();
    }
}

void Node::onExit() {
    std::vector<Node*> kids = getChildren();
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->parent_ == this && c->running_) c->onExit();
        c->release();
    }
    pause();
    running_ = false;
}

// Covers the whole subtree but leaves event listeners registered; those go in the destructor.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : getChildren()) c->cleanup();
}

// ---- drawing ---------------------------------------------------------------------------------

void Node::visit(DrawList& out, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) {
        // Hidden nodes still get an order: their listeners keep working.
        stampVisitOrder(visitCounter());
        return;
    }
    AffineTransform world = parentToWorld * getNodeToParentTransform();
    uint8_t shown = (uint8_t)(opacity_ * parentOpacity / 255);
    // Without cascading the children start again from 255, whatever the ancestors show.
    uint8_t passDown = cascadeOpacity_ ? shown : 255;
    const auto& kids = getChildren();
    size_t i = 0;
    // Refers to the live list and duplicates nothing, so draw and a child's visit must not add or
    // remove children of this node.
    const auto& copy = kids;
    // When true, this node takes its number after its children's, although its draw call keeps its
    // place.
    bool selfLast = stampsAfterChildren();
    // Children below z 0 come behind the node itself: with children at -1, 0 and 2 the drawing
    // order is -1, this node, 0, 2.
    for (; i < copy.size() && copy[i]->localZ_ < 0; ++i) copy[i]->visit(out, world, passDown);
    if (!selfLast) visitOrder_ = ++visitCounter();
    draw(out, world, shown);
    for (; i < copy.size(); ++i) copy[i]->visit(out, world, passDown);
    if (selfLast) visitOrder_ = ++visitCounter();
}

// Walks in the same order as visit without drawing, so a change to the order in one needs the same
// change in the other. It does not test visible_, so the whole hidden subtree is numbered.
void Node::stampVisitOrder(uint64_t& counter) {
    const auto& kids = getChildren();
    size_t i = 0;
    bool selfLast = stampsAfterChildren();
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->stampVisitOrder(counter);
    if (!selfLast) visitOrder_ = ++counter;
    for (; i < kids.size(); ++i) kids[i]->stampVisitOrder(counter);
    if (selfLast) visitOrder_ = ++counter;
}

}  // namespace eng
