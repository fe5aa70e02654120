#pragma once
// Timed actions. Time rules: an action's step receives the frame's dt; a sequence hands the
// unused part of a frame to its next action, so a callback runs in the frame where its time is
// reached, instant actions run in the same frame as the action before them, and a repeated
// sequence of instant actions runs once per frame rather than hanging it.
#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    virtual Action* clone() const = 0;
    virtual Action* reverse() const;        // default: a clone
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed; a sequence calls it on each part as its slot ends.
    virtual void stop();
    virtual void step(float dt);
    // t in 0..1 for interval actions.
    virtual void update(float t);
    Node* getTarget() const { return target_; }
    void setTarget(Node* t) { target_ = t; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    float getElapsed() const { return elapsed_; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;
    // Time of this action's step that went past its end (for sequences).
    float getOvershoot() const { return overshoot_; }

protected:
    float elapsed_ = 0;
    double exactElapsed_ = 0;   // float sums of 1/60 drift over long actions
    float overshoot_ = 0;
    bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    bool done_ = false;
};

}  // namespace eng
