#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

// Timers keyed by (target, key). Paused with their target. Safe to (un)schedule from a callback.
class Scheduler {
public:
    using Func = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;
    // repeat: extra calls after the first; delay: wait before the first call.
    void schedule(Func fn, Node* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    void unscheduleAllForTarget(const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // Per-frame update callbacks (Node::update) run before timers, in registration order.
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(const Node* target);
    void update(float dt);
    // Runs first in every update (the director puts the action manager here).
    void setSystemUpdate(Func fn) { system_ = std::move(fn); }
    size_t timerCount() const;

private:
    struct Timer {
        Func fn;
        Node* target;
        std::string key;
        float interval, delay, elapsed = 0;
        unsigned repeat, calls = 0;
        bool useDelay, paused, removed = false;
        bool started = false;
    };
    struct Updater {
        Node* target;
        bool paused, removed = false;
    };
    std::vector<Timer*> timers_;
    std::vector<Updater> updaters_;
    bool updating_ = false;
    Func system_;
    void sweep();
public:
    ~Scheduler();
};

}  // namespace eng
