#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

// Targets are retained while they have actions, so a node that runs an action and is dropped by
// everyone else lives until the action ends or is stopped.

ActionManager::~ActionManager() {
    updating_ = false;
    removeAllActions();
    sweep();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e;
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) {
        e = new Element();
        e->target = target;
        e->paused = paused;
        target->retain();
        byTarget_[target] = e;
        order_.push_back(e);
    } else {
        e = it->second;
        if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end() ||
            std::find(e->added.begin(), e->added.end(), action) != e->added.end()) {
            logTagged("engine", "runAction: the action already runs on this node; ignored");
            return;
        }
    }
    action->retain();
    if (updating_) e->added.push_back(action);
    else e->actions.push_back(action);
    action->startWithTarget(target);
}

namespace {
// Stops and drops one entry; the slot becomes null and is swept later.
void drop(Action*& slot) {
    Action* a = slot;
    slot = nullptr;
    a->stop();
    a->release();
}
}  // namespace

void ActionManager::removeAllActions() {
    std::vector<Element*> all = order_;
    for (Element* e : all)
        if (e->target) removeAllActionsFromTarget(e->target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Element* e = it->second;
    // stop() of one action may touch the lists; walk by index.
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i]) drop(e->actions[i]);
    for (size_t i = 0; i < e->added.size(); ++i)
        if (e->added[i]) drop(e->added[i]);
    if (!updating_) sweep(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* e : order_) {
        for (auto* list : {&e->actions, &e->added})
            for (auto& slot : *list)
                if (slot == action) {
                    const Node* target = e->target;
                    drop(slot);
                    if (!updating_) sweep(target);
                    return;
                }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Element* e = it->second;
    for (auto* list : {&e->actions, &e->added})
        for (auto& slot : *list)
            if (slot && slot->getTag() == tag) {
                drop(slot);
                if (!updating_) sweep(target);
                return;
            }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Element* e = it->second;
    for (auto* list : {&e->actions, &e->added})
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] && (*list)[i]->getTag() == tag) drop((*list)[i]);
    if (!updating_) sweep(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (auto* list : {&it->second->actions, &it->second->added})
        for (Action* a : *list)
            if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return 0;
    size_t n = 0;
    for (auto* list : {&it->second->actions, &it->second->added})
        for (Action* a : *list)
            if (a) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) it->second->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) it->second->paused = false;
}

void ActionManager::update(float dt) {
    if (updating_) return;   // no nested frames
    updating_ = true;
    size_t n = order_.size();
    for (size_t i = 0; i < n && i < order_.size(); ++i) {
        Element* e = order_[i];
        if (e->paused || !e->target) continue;
        for (size_t j = 0; j < e->actions.size(); ++j) {
            if (e->paused) break;   // paused by a callback of an earlier action
            Action* a = e->actions[j];
            if (!a) continue;
            a->retain();
            a->step(dt);
            if (j < e->actions.size() && e->actions[j] == a && a->isDone()) drop(e->actions[j]);
            a->release();
        }
    }
    updating_ = false;
    sweep();
}

// Drops the removed slots and takes in what was added while updating; true when the element
// has actions left.
bool ActionManager::compact(Element* e) {
    auto& acts = e->actions;
    acts.erase(std::remove(acts.begin(), acts.end(), nullptr), acts.end());
    for (Action* a : e->added)
        if (a) acts.push_back(a);
    e->added.clear();
    return !acts.empty();
}

void ActionManager::sweep() {
    std::vector<Node*> toRelease;
    std::vector<Element*> keep;
    keep.reserve(order_.size());
    for (Element* e : order_) {
        if (compact(e)) {
            keep.push_back(e);
        } else {
            byTarget_.erase(e->target);
            toRelease.push_back(e->target);
            delete e;
        }
    }
    order_.swap(keep);
    // Last: releasing a target may destroy it, which calls back into this manager.
    for (Node* t : toRelease) t->release();
}

// One target's entries, outside a frame: a scene's teardown removes its nodes' actions one node
// at a time, and sweeping every target each time made that quadratic.
void ActionManager::sweep(const Node* target) {
    // Looked up again: stop() may have swept it already (a callback that ended its own node).
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Element* e = it->second;
    if (compact(e)) return;
    Node* node = e->target;
    byTarget_.erase(it);
    order_.erase(std::find(order_.begin(), order_.end(), e));
    delete e;
    node->release();   // last: it may destroy the node, which calls back into this manager
}

size_t ActionManager::totalActions() const {
    size_t n = 0;
    for (Element* e : order_) n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

}  // namespace eng
