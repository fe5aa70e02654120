/*
 * Calls node updates and timed callbacks once a frame. Scheduling appends to two lists, and update
 * walks them in order: updaters first, then timers. While it walks, removals only mark entries;
 * sweep frees the marked ones afterwards, so a callback can add or cancel entries without breaking
 * the loops. Targets are raw pointers that are not kept alive, so a node must drop its entries
 * before it dies.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

namespace {
// Float frame sums drift; a timer due "now" must not slip to the next frame.
constexpr float kEps = 1e-4f;
}

Scheduler::~Scheduler() {
    for (Timer* t : timers_) delete t;
    timers_.clear();
}

void Scheduler::schedule(Func fn, Node* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    // Calling an empty std::function throws, so it is turned away here; a timer already held under
    // the key keeps running.
    if (!fn) return;
    interval = std::max(0.f, interval);
    delay = std::max(0.f, delay);
    for (Timer* t : timers_) {
        // Entries marked removed don't match, so a key cancelled inside a callback gets a new
        // timer.
        if (!t->removed && t->target == target && t->key == key) {
            // Scheduling the same key again restarts it with the new timing.
            t->fn = std::move(fn);
            t->interval = interval;
            t->repeat = repeat;
            t->delay = delay;
            // Without a delay the first call comes after one interval, not at once.
            t->useDelay = delay > 0;
            t->elapsed = 0;
            t->calls = 0;
            t->started = false;
            return;
        }
    }
    Timer* t = new Timer{std::move(fn), target, key, interval, delay, 0, repeat, 0, delay > 0, paused};
    timers_.push_back(t);
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    for (Timer* t : timers_)
        if (t->target == target && t->key == key) t->removed = true;
    // During update the loop may still be reading this very timer, so freeing it waits for the
    // sweep at the end.
    if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    // Every node calls this when it dies; most have nothing scheduled, so skip the sweep then.
    bool marked = false;
    for (Timer* t : timers_)
        if (t->target == target && !t->removed) t->removed = marked = true;
    for (auto& u : updaters_)
        if (u.target == target && !u.removed) u.removed = marked = true;
    if (marked && !updating_) sweep();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    for (Timer* t : timers_)
        if (!t->removed && t->target == target && t->key == key) return true;
    return false;
}

void Scheduler::pauseTarget(const Node* target) {
    for (Timer* t : timers_)
        if (t->target == target) t->paused = true;
    for (auto& u : updaters_)
        if (u.target == target) u.paused = true;
}

void Scheduler::resumeTarget(const Node* target) {
    for (Timer* t : timers_)
        if (t->target == target) t->paused = false;
    for (auto& u : updaters_)
        if (u.target == target) u.paused = false;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    // A second call for the same target keeps the first entry with its place in the order and its
    // paused state.
    for (auto& u : updaters_)
        if (u.target == target && !u.removed) return;
    updaters_.push_back({target, paused});
}

void Scheduler::unscheduleUpdate(const Node* target) {
    for (auto& u : updaters_)
        if (u.target == target) u.removed = true;
    if (!updating_) sweep();
}

void Scheduler::update(float dt) {
    if (updating_) return;
    if (system_) system_(dt);
    updating_ = true;
    // Entries added during this update start next frame.
    size_t nu = updaters_.size();
    for (size_t i = 0; i < nu && i < updaters_.size(); ++i) {
        // Copied because the node's update may add updaters, and a growing vector would leave a
        // reference dangling.
        Updater u = updaters_[i];
        if (u.removed || u.paused || !u.target) continue;
        u.target->update(dt);
    }
    size_t nt = timers_.size();
    for (size_t i = 0; i < nt; ++i) {
        Timer* t = timers_[i];
        if (t->removed || t->paused) continue;
        t->elapsed += dt;
        // A long frame is caught up with several calls, at most 64; what is left stays in elapsed.
        // With interval 0.1 and dt 0.35 the callback gets 0.35, 0.25 and 0.15, and 0.05 is carried
        // over.
        for (int guard = 0; guard < 64 && !t->removed && !t->paused; ++guard) {
            float due = t->started ? t->interval : (t->useDelay ? t->delay : t->interval);
            if (t->elapsed < due - kEps) break;
            float passed = t->elapsed;
            t->elapsed = std::max(0.f, t->elapsed - due);
            if (t->interval <= 0 && t->started) t->elapsed = 0;
            t->started = true;
            ++t->calls;
            // repeat counts the calls after the first: with repeat 2, the third call makes calls 3
            // and is the last.
            bool last = t->repeat != REPEAT_FOREVER && t->calls > t->repeat;
            // Marked before the callback runs, so that scheduling the same key from inside it adds
            // a new timer instead of restarting this finished one.
            if (last) t->removed = true;
            Func fn = t->fn;   // the callback may reschedule this key
            fn(passed);
            if (t->interval <= 0) break;   // every-frame timers run once a frame
        }
    }
    updating_ = false;
    sweep();
}

void Scheduler::sweep() {
    std::vector<Timer*> keep;
    keep.reserve(timers_.size());
    for (Timer* t : timers_) {
        if (t->removed) delete t;
        else keep.push_back(t);
    }
    timers_.swap(keep);
    updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](const Updater& u) { return u.removed; }),
                    updaters_.end());
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (Timer* t : timers_)
        if (!t->removed) ++n;
    return n;
}

}  // namespace eng
