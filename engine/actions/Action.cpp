/*
 * Supplies the default life cycle of an action. startWithTarget binds the node and resets the
 * run's state, step turns frame time into a progress value for update, and stop clears the target.
 * Interval actions finish by elapsed time, instant ones after a single step.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

namespace {
// Frames are 1/60 s in float; sums drift by a few ulps, which must not push an end a frame later.
constexpr float kEps = 1e-4f;
}

Action* Action::reverse() const { return clone(); }
bool Action::isDone() const { return true; }
void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}
void Action::stop() { target_ = nullptr; }
void Action::step(float dt) { update(dt); }
void Action::update(float) {}

FiniteTimeAction* FiniteTimeAction::reverse() const { return clone(); }

bool ActionInterval::initWithDuration(float d) {
    duration_ = std::max(0.f, d);
    elapsed_ = 0;
    exactElapsed_ = 0;
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kEps; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    exactElapsed_ = 0;
    overshoot_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    firstTick_ = false;
    exactElapsed_ += dt;
    elapsed_ = (float)exactElapsed_;
    float t;
    // Uses the same tolerance as isDone, so the step that ends the action also sends exactly 1 to
    // update.
    if (duration_ <= 0 || elapsed_ >= duration_ - kEps) {
        t = 1;
        overshoot_ = (float)std::max(0.0, exactElapsed_ - duration_);
    } else {
        t = std::clamp(elapsed_ / duration_, 0.f, 1.f);
        overshoot_ = 0;
    }
    update(t);
}

ActionInterval* ActionInterval::reverse() const { return clone(); }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Set before update, so the action already counts as done while its effect runs.
    done_ = true;
    update(1);
}

ActionInstant* ActionInstant::reverse() const { return clone(); }

}  // namespace eng
