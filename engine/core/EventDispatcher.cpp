#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

// Rules:
//  - fixed-priority listeners first (lower priority first), then scene-graph listeners, topmost
//    drawn first (highest visit order);
//  - a listener is asked only when enabled and registered; a scene-graph listener only when its
//    node is running, not paused, and inside the running scene. Visibility is not checked here:
//    a screen's layer listener always gets its touches; buttons apply their own rule;
//  - one touch at a time; a claimed touch's moves, end and cancel go to its claimers only;
//  - during a scene transition no touch and no key reaches anyone.

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(view_); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return createWith<EventListenerTouchOneByOne>(); }
EventListenerKeyboard* EventListenerKeyboard::create() { return createWith<EventListenerKeyboard>(); }

EventDispatcher::~EventDispatcher() {
    for (auto* l : claimed_) l->release();
    claimed_.clear();
    dispatching_ = 0;
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* l, Node* node) {
    if (!l || !node) return;
    if (l->isRegistered()) return;
    l->setAssociatedNode(node);
    l->setFixedPriority(0);
    l->setRegistered(true);
    bool paused = !node->isRunning() || node->isPaused();
    for (auto& e : listeners_)
        if (e.l == l) {   // removed earlier in this dispatch and not swept yet
            e.paused = paused;
            return;
        }
    l->retain();
    listeners_.push_back({l, paused});
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* l, int priority) {
    if (!l || l->isRegistered()) return;
    l->setAssociatedNode(nullptr);
    l->setFixedPriority(priority);
    l->setRegistered(true);
    for (auto& e : listeners_)
        if (e.l == l) {
            e.paused = false;
            return;
        }
    l->retain();
    listeners_.push_back({l, false});
}

void EventDispatcher::removeEventListener(EventListener* l) {
    if (!l) return;
    for (auto& e : listeners_)
        if (e.l == l && l->isRegistered()) {
            l->setRegistered(false);
            break;
        }
    if (!dispatching_) sweep();
}

namespace {
bool inSubtree(const Node* n, const Node* root) {
    for (; n; n = n->getParent())
        if (n == root) return true;
    return false;
}
}  // namespace

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // Called by every dying node; most have no listener, so skip the sweep then.
    bool marked = false;
    for (auto& e : listeners_) {
        Node* n = e.l->getAssociatedNode();
        if (!n || !e.l->isRegistered()) continue;
        if (n == node || (recursive && inSubtree(n, node))) {
            e.l->setRegistered(false);
            marked = true;
        }
    }
    if (marked && !dispatching_) sweep();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto& e : listeners_) {
        Node* n = e.l->isRegistered() ? e.l->getAssociatedNode() : nullptr;   // unregistered: node may be gone
        if (n && (n == node || (recursive && inSubtree(n, node)))) e.paused = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& e : listeners_) {
        Node* n = e.l->isRegistered() ? e.l->getAssociatedNode() : nullptr;
        if (n && (n == node || (recursive && inSubtree(n, node)))) e.paused = false;
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& e : listeners_) e.l->setRegistered(false);
    if (!dispatching_) sweep();
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (auto& e : listeners_)
        if (e.l->isRegistered()) ++n;
    return n;
}

void EventDispatcher::sweep() {
    std::vector<Entry> keep;
    std::vector<EventListener*> gone;
    for (auto& e : listeners_) {
        if (e.l->isRegistered()) keep.push_back(e);
        else gone.push_back(e.l);
    }
    listeners_.swap(keep);
    for (auto* l : gone) {
        l->setAssociatedNode(nullptr);
        l->release();
    }
}

std::vector<EventDispatcher::Entry> EventDispatcher::orderedFor(bool touch) const {
    Scene* running = Director::getInstance()->getRunningScene();
    std::vector<Entry> fixed, graph;
    for (const auto& e : listeners_) {
        EventListener* l = e.l;
        if (!l->isRegistered() || !l->isEnabled()) continue;
        bool isTouch = dynamic_cast<EventListenerTouchOneByOne*>(l) != nullptr;
        bool isKey = dynamic_cast<EventListenerKeyboard*>(l) != nullptr;
        if (touch ? !isTouch : !isKey) continue;
        Node* n = l->getAssociatedNode();
        if (!n) {
            fixed.push_back(e);
            continue;
        }
        if (e.paused || !n->isRunning() || n->isPaused()) continue;
        if (!running || n->getScene() != running) continue;
        graph.push_back(e);
    }
    std::stable_sort(fixed.begin(), fixed.end(), [](const Entry& a, const Entry& b) {
        return a.l->getFixedPriority() < b.l->getFixedPriority();
    });
    std::stable_sort(graph.begin(), graph.end(), [](const Entry& a, const Entry& b) {
        return a.l->getAssociatedNode()->getVisitOrder() > b.l->getAssociatedNode()->getVisitOrder();
    });
    fixed.insert(fixed.end(), graph.begin(), graph.end());
    return fixed;
}

namespace {
bool blocked(bool touchOn) {
    Director* d = Director::getInstance();
    return !touchOn || d->isInTransition();
}
}  // namespace

void EventDispatcher::touchBegan(int id, const Vec2& view) {
    if (blocked(touchOn_)) return;
    if (active_) {
        if (id != touch_.getId()) return;   // one finger at a time
        // The same finger going down again: its up was lost; end the stale touch first.
        cancelActiveTouch();
    }
    // The tree may have changed since the last drawn frame.
    Director::getInstance()->stampVisitOrder();
    touch_.setStart(id, view);
    std::vector<Entry> list = orderedFor(true);
    for (auto& e : list) e.l->retain();
    ++dispatching_;
    for (auto& e : list) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(e.l);
        if (!l->isRegistered() || !l->isEnabled() || !l->onTouchBegan) continue;
        if (Node* n = l->getAssociatedNode())
            if (!n->isRunning() || n->isPaused()) continue;
        Event ev;
        auto fn = l->onTouchBegan;
        bool claimed = fn(&touch_, &ev);
        if (claimed) {
            l->retain();
            claimed_.push_back(l);
            active_ = true;
            if (l->isSwallowTouches()) break;
        }
        if (ev.isStopped()) break;
        if (blocked(touchOn_)) break;   // a callback started a transition
    }
    --dispatching_;
    for (auto& e : list) e.l->release();
    if (!dispatching_) sweep();
}

namespace {
enum class Phase { Moved, Ended, Cancelled };
}

static void deliver(std::vector<EventListenerTouchOneByOne*>& claimed, Touch& touch, Phase phase) {
    std::vector<EventListenerTouchOneByOne*> list = claimed;
    for (auto* l : list) l->retain();
    for (auto* l : list) {
        if (!l->isRegistered()) continue;
        Event ev;
        if (phase == Phase::Moved) {
            if (l->onTouchMoved) { auto fn = l->onTouchMoved; fn(&touch, &ev); }
        } else if (phase == Phase::Ended) {
            if (l->onTouchEnded) { auto fn = l->onTouchEnded; fn(&touch, &ev); }
        } else {
            // A listener without a cancel handler treats a cancel as its end: nothing stays held.
            if (l->onTouchCancelled) { auto fn = l->onTouchCancelled; fn(&touch, &ev); }
            else if (l->onTouchEnded) { auto fn = l->onTouchEnded; fn(&touch, &ev); }
        }
    }
    for (auto* l : list) l->release();
}

void EventDispatcher::touchMoved(int id, const Vec2& view) {
    if (!active_ || id != touch_.getId()) return;
    if (blocked(touchOn_)) {
        cancelActiveTouch();
        return;
    }
    touch_.setView(view);
    ++dispatching_;
    deliver(claimed_, touch_, Phase::Moved);
    --dispatching_;
    if (!dispatching_) sweep();
}

void EventDispatcher::touchEnded(int id, const Vec2& view) {
    if (!active_ || id != touch_.getId()) return;
    if (blocked(touchOn_)) {
        cancelActiveTouch();
        return;
    }
    touch_.setView(view);
    finishTouch(false);
}

void EventDispatcher::touchCancelled(int id, const Vec2& view) {
    if (!active_ || id != touch_.getId()) return;
    touch_.setView(view);
    cancelActiveTouch();
}

void EventDispatcher::cancelActiveTouch() {
    if (active_) finishTouch(true);
}

void EventDispatcher::finishTouch(bool cancelled) {
    std::vector<EventListenerTouchOneByOne*> claimed;
    claimed.swap(claimed_);
    active_ = false;
    ++dispatching_;
    deliver(claimed, touch_, cancelled ? Phase::Cancelled : Phase::Ended);
    --dispatching_;
    for (auto* l : claimed) l->release();
    if (!dispatching_) sweep();
}

void EventDispatcher::keyPressed(KeyCode k) { deliverKey(k, &EventListenerKeyboard::onKeyPressed); }

void EventDispatcher::keyReleased(KeyCode k) { deliverKey(k, &EventListenerKeyboard::onKeyReleased); }

void EventDispatcher::deliverKey(KeyCode k, KeyHandler EventListenerKeyboard::*handler) {
    // A back key during a fade would act on a scene that is already leaving.
    if (Director::getInstance()->isInTransition()) return;
    Director::getInstance()->stampVisitOrder();
    std::vector<Entry> list = orderedFor(false);
    for (auto& e : list) e.l->retain();
    ++dispatching_;
    for (auto& e : list) {
        auto* l = static_cast<EventListenerKeyboard*>(e.l);
        if (!l->isRegistered() || !l->isEnabled() || !(l->*handler)) continue;
        Event ev;
        auto fn = l->*handler;   // a copy: the handler may remove its own listener
        fn(k, &ev);
        if (ev.isStopped()) break;
    }
    --dispatching_;
    for (auto& e : list) e.l->release();
    if (!dispatching_) sweep();
}

}  // namespace eng
