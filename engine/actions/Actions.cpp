/*
 * Implements the concrete actions: instant changes, timed property changes, containers that run
 * other actions, and easing wrappers. A property change typically reads the node's state in
 * startWithTarget and sets a value from the progress given to update. Containers override step
 * instead, since they start, step and stop their parts and pass unused frame time along through
 * leftover and overshoot_. Parts are retained on creation and released in the destructor. A
 * callback in a part may stop its container, so the container loops check target_ after each
 * part's step.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Turns the creation reference into an autoreleased one, so a caller that wants to keep the action
// must retain it, as the containers below do with their parts.
template <class T>
T* own(T* p) {
    p->autorelease();
    return p;
}

// Returns the action before it is autoreleased, so that a factory can fill in the remaining fields
// and then pass it to own. A negative duration becomes 0 in initWithDuration.
template <class T>
T* interval(float d) {
    T* p = new T();
    p->initWithDuration(d);
    return p;
}

// Time of a part's step that went past its end; an instant part uses none.
float leftover(FiniteTimeAction* a, float given) {
    // With a step of 0.016 that ran 0.004 past the end of an interval part, the result is 0.004;
    // for an instant part it is the full 0.016, which the next part can still use.
    if (auto* iv = dynamic_cast<ActionInterval*>(a)) return iv->getOvershoot();
    return given;
}

// Picks out the actions that do their work in step rather than update, which ActionEase::update
// must drive differently. An ActionEase is not listed because its own update already forwards to
// its inner action.
bool isComposite(const Action* a) {
    return dynamic_cast<const Sequence*>(a) || dynamic_cast<const Spawn*>(a) ||
           dynamic_cast<const Repeat*>(a) || dynamic_cast<const RepeatForever*>(a) ||
           dynamic_cast<const TargetedAction*>(a);
}

// Rounds first and clamps last, because an eased t can lie outside 0..1 and b may lie outside the
// byte range. From 200 to 300, t = 0.5 gives 250 and t = 1 gives 255 instead of wrapping.
uint8_t lerpByte(int a, int b, float t) { return (uint8_t)std::clamp((int)std::lround(a + (b - a) * t), 0, 255); }
}  // namespace

// ---- instant -----------------------------------------------------------------------------

Show* Show::create() { return own(new Show()); }
void Show::update(float) { if (target_) target_->setVisible(true); }
Show* Show::clone() const { return create(); }

Hide* Hide::create() { return own(new Hide()); }
void Hide::update(float) { if (target_) target_->setVisible(false); }
Hide* Hide::clone() const { return create(); }

ToggleVisibility* ToggleVisibility::create() { return own(new ToggleVisibility()); }
void ToggleVisibility::update(float) { if (target_) target_->setVisible(!target_->isVisible()); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }

Place* Place::create(const Vec2& pos) {
    auto* p = new Place();
    p->pos = pos;
    return own(p);
}
void Place::update(float) { if (target_) target_->setPosition(pos); }
Place* Place::clone() const { return create(pos); }

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* p = new CallFunc();
    p->fn = std::move(fn);
    return own(p);
}
void CallFunc::update(float) {
    if (fn) {
        auto f = fn;   // the callback may stop this action
        f();
    }
}
CallFunc* CallFunc::clone() const { return create(fn); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* p = new CallFuncN();
    p->fn = std::move(fn);
    return own(p);
}
void CallFuncN::update(float) {
    if (fn && target_) {
        // A copy, as in CallFunc: the callable must outlive the call even if the callback drops
        // the last reference to this action.
        auto f = fn;
        f(target_);
    }
}
CallFuncN* CallFuncN::clone() const { return create(fn); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* p = new RemoveSelf();
    p->cleanup = cleanup;
    return own(p);
}
void RemoveSelf::update(float) { if (target_) target_->removeFromParentAndCleanup(cleanup); }
RemoveSelf* RemoveSelf::clone() const { return create(cleanup); }

// ---- interval ----------------------------------------------------------------------------

DelayTime* DelayTime::create(float d) { return own(interval<DelayTime>(d)); }
DelayTime* DelayTime::clone() const { return create(duration_); }

MoveBy* MoveBy::create(float d, const Vec2& delta) {
    auto* p = interval<MoveBy>(d);
    p->delta_ = delta;
    return own(p);
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // previous_ has to match the node's position here, or the first update would take the
    // difference for another mover's work.
    previous_ = start_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (!target_) return;
    // Other movers of the same node add up instead of fighting.
    Vec2 cur = target_->getPosition();
    // Whatever the position changed by since the last update came from elsewhere, so the base
    // moves with it. With start 0 and delta 100, t = 0.5 writes 50; if something else then moves
    // the node to 60, the base becomes 10 and t = 0.6 writes 70.
    start_ += cur - previous_;
    Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    previous_ = p;
}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float d, const Vec2& pos) {
    auto* p = interval<MoveTo>(d);
    p->end_ = pos;
    return own(p);
}
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at start rather than in create, so the move begins wherever the node is by then,
    // for example where the previous part of a sequence left it. From 30 to an end of 100 the
    // delta is 70.
    delta_ = end_ - start_;
}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

JumpBy* JumpBy::create(float d, const Vec2& delta, float height, int jumps) {
    auto* p = interval<JumpBy>(d);
    p->delta_ = delta;
    p->height_ = height;
    // At least one jump, so zero or a negative count still gives an arc.
    p->jumps_ = std::max(1, jumps);
    return own(p);
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = start_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // frac is the position within the current hop, and 4 * frac * (1 - frac) is a parabola that is
    // 0 at both ends and 1 in the middle. With 2 jumps, t = 0.25 gives frac 0.5, the full height
    // of the first hop.
    float frac = std::fmod(t * jumps_, 1.0f);
    // An eased t can exceed 1; without this the node would begin another hop beyond the end.
    if (t >= 1) frac = 0;
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    float x = delta_.x * t;
    Vec2 cur = target_->getPosition();
    // Same correction as in MoveBy::update, so that jumps and moves on one node add up.
    start_ += cur - previous_;
    Vec2 p = start_ + Vec2(x, y);
    target_->setPosition(p);
    previous_ = p;
}
JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float d, const Vec2& pos, float height, int jumps) {
    auto* p = interval<JumpTo>(d);
    p->end_ = pos;
    p->height_ = height;
    p->jumps_ = std::max(1, jumps);
    return own(p);
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}
JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* p = interval<ScaleTo>(d);
    p->endX_ = sx;
    p->endY_ = sy;
    return own(p);
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void ScaleTo::update(float t) {
    if (!target_) return;
    // At exactly 1 the requested scale is set directly, free of rounding from start plus delta.
    // ScaleBy is kept out because its endX_ and endY_ are factors, not final scales.
    if (t == 1 && !dynamic_cast<ScaleBy*>(this)) target_->setScale(endX_, endY_);   // eased values past 1 overshoot
    else target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* p = interval<ScaleBy>(d);
    p->endX_ = sx;
    p->endY_ = sy;
    return own(p);
}
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // Turns the factor into a difference: a start of 2 and a factor of 3 give a delta of 4, which
    // ends at 6.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}
ScaleBy* ScaleBy::clone() const { return create(duration_, endX_, endY_); }
ScaleBy* ScaleBy::reverse() const {
    // The inverse factor undoes the scaling, 2 becoming 0.5. A zero factor has no inverse and
    // stays 0, which avoids the division.
    return create(duration_, endX_ != 0 ? 1 / endX_ : 0, endY_ != 0 ? 1 / endY_ : 0);
}

RotateTo* RotateTo::create(float d, float deg) {
    auto* p = interval<RotateTo>(d);
    p->dst_ = deg;
    return own(p);
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    start_ = std::fmod(start_, 360.f);
    diff_ = dst_ - start_;
    // Chooses the shorter way round. fmod leaves the difference between -360 and 360, and the two
    // tests bring it into -180..180. From 350 to 10 the difference is -340, which becomes 20, so
    // the node turns forward and ends at 370, the same heading as 10.
    diff_ = std::fmod(diff_, 360.f);
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}
RotateTo* RotateTo::clone() const { return create(duration_, dst_); }

RotateBy* RotateBy::create(float d, float deg) {
    auto* p = interval<RotateBy>(d);
    p->delta_ = deg;
    return own(p);
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Neither the start nor delta_ is reduced to one turn, so a delta of 720 makes two full turns.
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}
RotateBy* RotateBy::clone() const { return create(duration_, delta_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

SkewTo* SkewTo::create(float d, float sx, float sy) {
    auto* p = interval<SkewTo>(d);
    p->endX_ = sx;
    p->endY_ = sy;
    return own(p);
}
void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}
void SkewTo::update(float t) {
    if (!target_) return;
    target_->setSkewX(startX_ + deltaX_ * t);
    target_->setSkewY(startY_ + deltaY_ * t);
}
SkewTo* SkewTo::clone() const { return create(duration_, endX_, endY_); }

SkewBy* SkewBy::create(float d, float dx, float dy) {
    auto* p = interval<SkewBy>(d);
    // The change is kept in endX_ and endY_ too, which is where startWithTarget, clone and reverse
    // read it from.
    p->deltaX_ = p->endX_ = dx;
    p->deltaY_ = p->endY_ = dy;
    return own(p);
}
void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
    // Here endX_ and endY_ hold the change itself, so the start is not subtracted as it is in
    // SkewTo.
    deltaX_ = endX_;
    deltaY_ = endY_;
}
SkewBy* SkewBy::clone() const { return create(duration_, endX_, endY_); }
SkewBy* SkewBy::reverse() const { return create(duration_, -endX_, -endY_); }

FadeTo* FadeTo::create(float d, int opacity) {
    auto* p = interval<FadeTo>(d);
    p->to_ = std::clamp(opacity, 0, 255);
    return own(p);
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}
FadeTo* FadeTo::clone() const { return create(duration_, to_); }

FadeIn* FadeIn::create(float d) {
    auto* p = interval<FadeIn>(d);
    p->to_ = 255;
    return own(p);
}
FadeIn* FadeIn::clone() const { return create(duration_); }
FadeOut* FadeOut::create(float d) {
    auto* p = interval<FadeOut>(d);
    p->to_ = 0;
    return own(p);
}
FadeOut* FadeOut::clone() const { return create(duration_); }

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
    auto* p = interval<TintTo>(d);
    p->to_ = {r, g, b};
    return own(p);
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(float t) {
    if (target_) target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}
TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

TintBy* TintBy::create(float d, int dr, int dg, int db) {
    auto* p = interval<TintBy>(d);
    p->dr_ = dr;
    p->dg_ = dg;
    p->db_ = db;
    return own(p);
}
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintBy::update(float t) {
    // The sums are passed on unclamped, so a channel keeps its rate of change and then stays at
    // the limit. From 200 with a change of 100, t = 0.5 gives 250, and 255 is reached at about t =
    // 0.55.
    if (target_)
        target_->setColor({lerpByte(from_.r, from_.r + dr_, t), lerpByte(from_.g, from_.g + dg_, t),
                           lerpByte(from_.b, from_.b + db_, t)});
}
TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }
TintBy* TintBy::reverse() const { return create(duration_, -dr_, -dg_, -db_); }

ProgressFromTo* ProgressFromTo::create(float d, float from, float to) {
    auto* p = interval<ProgressFromTo>(d);
    p->from_ = from;
    p->to_ = to;
    return own(p);
}
void ProgressFromTo::update(float t) {
    // A target that is not a ProgressTimer, or is null, makes the cast fail and the update do
    // nothing.
    if (auto* pt = dynamic_cast<ProgressTimer*>(target_)) pt->setPercentage(from_ + (to_ - from_) * t);
}
ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

ProgressTo* ProgressTo::create(float d, float to) {
    auto* p = interval<ProgressTo>(d);
    p->to_ = to;
    return own(p);
}
void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* pt = dynamic_cast<ProgressTimer*>(target)) from_ = pt->getPercentage();
}
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

Animate* Animate::create(Animation* anim) {
    if (!anim) return nullptr;
    // The duration is read once, here. The Animation itself is shared with clones, so it is
    // retained rather than copied.
    auto* p = interval<Animate>(anim->getDuration());
    p->anim_ = anim;
    anim->retain();
    return own(p);
}
Animate::~Animate() {
    if (anim_) anim_->release();
}
void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No real frame index is -1, so the first update of each run sets a texture even if the
    // previous run ended on that same frame.
    lastFrame_ = -1;
    if (auto* s = dynamic_cast<Sprite*>(target)) original_ = s->getImageName();
}
void Animate::stop() {
    if (anim_ && anim_->getRestoreOriginalFrame())
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setTexture(original_);
    // Has to come last: it clears target_, which the restore above needs.
    ActionInterval::stop();
}
void Animate::update(float t) {
    auto* s = dynamic_cast<Sprite*>(target_);
    if (!s || !anim_ || anim_->getFrames().empty()) return;
    const auto& frames = anim_->getFrames();
    // Progress is spread over the frames of all loops. With 4 frames and 2 loops, t = 0.6 gives
    // index 4, the first frame of the second loop. At t = 1 the index would be 8, so it is held at
    // 7, the last frame. Zero loops or a negative eased t end up at index 0.
    int total = (int)(frames.size() * anim_->getLoops());
    int idx = std::min(total - 1, (int)std::floor(t * total));
    if (idx < 0) idx = 0;
    // Sets the texture just when the index changes, not on each update within one frame's time.
    if (idx != lastFrame_) {
        lastFrame_ = idx;
        s->setTexture(frames[idx % frames.size()]);
    }
}
Animate* Animate::clone() const { return create(anim_); }

// ---- composition ---------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* p = new Sequence();
    float d = 0;
    for (auto* a : actions) {
        // Null entries are skipped, so neither the stored parts nor the summed duration include
        // them.
        if (!a) continue;
        a->retain();
        p->actions_.push_back(a);
        d += a->getDuration();
    }
    p->initWithDuration(d);
    return own(p);
}
Sequence::~Sequence() {
    for (auto* a : actions_) a->release();
}
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No part is started yet. Each one starts in step when its turn comes, so it reads the state
    // its predecessor left behind. An empty sequence is finished at once.
    current_ = 0;
    started_ = false;
    finished_ = actions_.empty();
}
void Sequence::stop() {
    if (started_ && current_ < actions_.size()) {
        // Cleared before the call, so if the part's stop leads back here the part is not stopped
        // twice.
        started_ = false;
        actions_[current_]->stop();
    }
    finished_ = true;
    ActionInterval::stop();
}
void Sequence::step(float dt) {
    elapsed_ += dt;
    if (finished_) return;
    Node* target = target_;
    float left = dt;
    // Runs as many parts as fit into the frame. With a 0.1 s move, a callback and a 0.2 s move, a
    // step of 0.25 finishes the first with 0.15 left, runs the callback, which uses none, and
    // steps the last by 0.15. When a part ends with nothing left, the next still starts and gets a
    // step of 0, so a callback there runs in the same frame.
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_];
        if (!started_) {
            a->startWithTarget(target);
            started_ = true;
        }
        a->step(left);
        // stop has already ended the current part in that case, so going on would stop it again
        // and start the next one on a node the sequence has let go.
        if (finished_ || !target_) return;   // stopped from inside a callback
        if (!a->isDone()) return;
        left = leftover(a, left);
        started_ = false;
        a->stop();
        ++current_;
    }
    finished_ = true;
    // Lets an enclosing container continue with the rest of the frame.
    overshoot_ = left;
}
bool Sequence::isDone() const { return finished_; }
Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> v;
    for (auto* a : actions_) v.push_back(a->clone());
    return create(v);
}
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> v;
    // Both the order and the parts are reversed: A then B becomes reversed B then reversed A. A
    // part without a reverse of its own contributes a clone.
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) v.push_back((*it)->reverse());
    return create(v);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* p = new Spawn();
    float d = 0;
    for (auto* a : actions) {
        if (!a) continue;
        a->retain();
        p->actions_.push_back(a);
        // Parts run side by side, so the longest one sets the duration.
        d = std::max(d, a->getDuration());
    }
    p->initWithDuration(d);
    return own(p);
}
Spawn::~Spawn() {
    for (auto* a : actions_) a->release();
}
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // One flag per part, so that a part that ended early is neither stepped nor stopped again.
    done_.assign(actions_.size(), false);
    for (auto* a : actions_) a->startWithTarget(target);
}
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size() && i < done_.size(); ++i)
        if (!done_[i]) {
            // Marked before the call, so a nested stop passes over this part.
            done_[i] = true;
            actions_[i]->stop();
        }
    ActionInterval::stop();
}
void Spawn::step(float dt) {
    elapsed_ += dt;
    float last = dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        a->step(dt);
        if (!target_) return;
        if (a->isDone()) {
            // The spawn ends with its slowest part, so the smallest remainder counts. If two parts
            // end in a 0.1 s step with 0.06 and 0.02 left, 0.02 is passed on. Parts that ended in
            // earlier frames have no influence.
            last = std::min(last, leftover(a, dt));
            done_[i] = true;
            a->stop();
        } else {
            all = false;
        }
    }
    if (all) overshoot_ = last;
}
bool Spawn::isDone() const {
    // With no parts there are no flags, so an empty spawn is done at once.
    for (bool d : done_)
        if (!d) return false;
    return true;
}
Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> v;
    for (auto* a : actions_) v.push_back(a->clone());
    return create(v);
}
Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> v;
    for (auto* a : actions_) v.push_back(a->reverse());
    return create(v);
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* p = new Repeat();
    p->inner_ = action;
    action->retain();
    p->times_ = times;
    p->initWithDuration(action->getDuration() * times);
    return own(p);
}
Repeat::~Repeat() {
    if (inner_) inner_->release();
}
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    total_ = 0;
    innerRunning_ = false;
    // With zero repeats the inner action is never started, and isDone is true from the beginning.
    if (times_ > 0) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
}
void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    // Makes isDone true after an early stop and ends the loop in step.
    total_ = times_;
    ActionInterval::stop();
}
void Repeat::step(float dt) {
    elapsed_ += dt;
    float left = dt;
    Node* target = target_;
    // Time left by one pass goes into the next. An inner action of zero duration uses none, so all
    // its repeats run within one frame: a callback repeated 3 times is called 3 times in the first
    // step.
    while (total_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target);
            innerRunning_ = true;
        }
        inner_->step(left);
        if (!target_) return;
        if (!inner_->isDone()) return;
        left = leftover(inner_, left);
        innerRunning_ = false;
        inner_->stop();
        ++total_;
        if (total_ < times_ && inner_->getDuration() > 0 && left <= 0) {
            // The next pass starts now, so its first moment belongs to this frame.
            inner_->startWithTarget(target);
            // Tells the next step not to start the inner action again, which would reset it and
            // read its start values anew.
            innerRunning_ = true;
            return;
        }
    }
    overshoot_ = left;
}
bool Repeat::isDone() const { return total_ >= times_; }
Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    auto* p = new RepeatForever();
    p->inner_ = action;
    action->retain();
    p->initWithDuration(0);
    return own(p);
}
RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}
void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}
void RepeatForever::stop() {
    // target_ is null once stopped, so a second stop does not reach the inner action.
    if (target_) inner_->stop();
    ActionInterval::stop();
}
void RepeatForever::step(float dt) {
    elapsed_ += dt;
    Node* target = target_;
    float left = dt;
    // Fits several passes into a long frame: a 0.01 s inner action and a step of 0.035 complete
    // three passes and begin a fourth. The limit of 1000 passes bounds the work for very short
    // actions; time still left then is dropped.
    for (int guard = 0; guard < 1000; ++guard) {
        inner_->step(left);
        if (!target_) return;
        if (!inner_->isDone()) return;
        left = leftover(inner_, left);
        inner_->stop();
        // Restarting makes the inner action read its start values again, so a repeated MoveBy goes
        // on from where the last pass ended.
        inner_->startWithTarget(target);
        // Only instant parts: once a frame, never a hang.
        if (inner_->getDuration() <= 0 || left <= 0) return;
    }
}
RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(inner_->reverse()); }

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return nullptr;
    auto* p = new TargetedAction();
    p->forced_ = target;
    target->retain();
    p->inner_ = action;
    action->retain();
    p->initWithDuration(action->getDuration());
    return own(p);
}
TargetedAction::~TargetedAction() {
    if (inner_) inner_->release();
    if (forced_) forced_->release();
}
void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action works on forced_, whatever node runs this wrapper; target_ still refers to
    // the running node.
    inner_->startWithTarget(forced_);
}
void TargetedAction::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}
void TargetedAction::step(float dt) {
    elapsed_ += dt;
    // The inner action loses its target when stopped, and must not be stepped after that.
    if (!inner_->getTarget()) return;
    inner_->step(dt);
    if (inner_->isDone()) overshoot_ = leftover(inner_, dt);
}
bool TargetedAction::isDone() const { return inner_->isDone(); }
TargetedAction* TargetedAction::clone() const { return create(forced_, inner_->clone()); }

// ---- easing --------------------------------------------------------------------------------

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}
bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    inner->retain();
    // Takes over the inner duration, so ActionInterval::step measures progress here and update
    // passes it on. A null inner action is refused before this, and the factories then return
    // null.
    return initWithDuration(inner->getDuration());
}
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}
void ActionEase::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}
void ActionEase::update(float t) {
    // The end is fixed at 1 whatever the curve gives, so rounding in it cannot leave the inner
    // action short of its goal.
    float e = (t >= 1) ? 1.f : (t <= 0 ? ease(0) : ease(t));
    if (isComposite(inner_)) {
        // Composites are driven by steps: hand them the eased time that passed.
        float want = e * inner_->getDuration();
        // The difference between where the eased clock should be and where the inner action is.
        // For a 2 s sequence at elapsed 1.0, an eased 0.6 asks for 1.2 and steps it by 0.2. Where
        // a curve runs backwards the difference is negative and the composite waits, since steps
        // cannot be undone.
        float d = want - inner_->getElapsed();
        // The last step goes a millisecond past the end, so rounding cannot keep the final part
        // from finishing.
        if (t >= 1) d = std::max(d, inner_->getDuration() - inner_->getElapsed() + 1e-3f);
        if (d > 0) inner_->step(d);
    } else {
        // Plain actions take the eased value directly, and it may lie below 0 or above 1.
        inner_->update(e);
    }
}

// On failure p is deleted directly, as it has not been autoreleased yet. clone also clones the
// inner action, because two wrappers sharing one would overwrite each other's running state.
#define ENG_EASE_FACTORY(Name)                                  \
    Name* Name::create(ActionInterval* inner) {                 \
        auto* p = new Name();                                   \
        if (!p->initWithAction(inner)) {                        \
            delete p;                                           \
            return nullptr;                                     \
        }                                                       \
        return own(p);                                          \
    }                                                           \
    Name* Name::clone() const { return create(inner_->clone()); }
// Param names both the argument and the member field, so the macro argument must match a field of
// the class.
#define ENG_EASE_FACTORY_P(Name, Param)                                 \
    Name* Name::create(ActionInterval* inner, float Param) {            \
        auto* p = new Name();                                           \
        if (!p->initWithAction(inner)) {                                \
            delete p;                                                   \
            return nullptr;                                             \
        }                                                               \
        p->Param = Param;                                               \
        return own(p);                                                  \
    }                                                                   \
    Name* Name::clone() const { return create(inner_->clone(), Param); }

ENG_EASE_FACTORY(EaseBackIn)
ENG_EASE_FACTORY(EaseBackOut)
ENG_EASE_FACTORY(EaseBackInOut)
ENG_EASE_FACTORY(EaseSineIn)
ENG_EASE_FACTORY(EaseSineOut)
ENG_EASE_FACTORY(EaseSineInOut)
ENG_EASE_FACTORY(EaseBounceOut)
ENG_EASE_FACTORY_P(EaseElasticIn, period)
ENG_EASE_FACTORY_P(EaseElasticOut, period)
ENG_EASE_FACTORY_P(EaseElasticInOut, period)
ENG_EASE_FACTORY_P(EaseIn, rate)
ENG_EASE_FACTORY_P(EaseOut, rate)
ENG_EASE_FACTORY_P(EaseInOut, rate)

float EaseBackIn::ease(float t) const {
    const float s = 1.70158f;
    // Negative until t is about 0.63, so the motion first backs away by up to about 10 percent. At
    // t = 0.5 the result is about -0.088.
    return t * t * ((s + 1) * t - s);
}
float EaseBackOut::ease(float t) const {
    const float s = 1.70158f;
    t -= 1;
    // The mirror image of EaseBackIn: it passes the goal and returns, with about 1.088 at t = 0.5.
    return t * t * ((s + 1) * t + s) + 1;
}
float EaseBackInOut::ease(float t) const {
    const float s = 1.70158f * 1.525f;
    t *= 2;
    // Each half of the time runs a curve of half size; both give 0.5 in the middle, so there is no
    // jump.
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}
float EaseSineIn::ease(float t) const { return 1 - std::cos(t * kPi / 2); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1); }
float EaseBounceOut::ease(float t) const {
    // Four parabolas that meet at 1, since 7.5625 is 2.75 squared. The later ones dip to 0.75,
    // 0.9375 and 0.984375, so each bounce is smaller than the one before.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float EaseElasticIn::ease(float t) const {
    // The ends are returned as they are, because the formula only comes close to 0 at the far end
    // of its decay.
    if (t <= 0 || t >= 1) return t;
    float p = period > 0 ? period : 0.3f;
    // A quarter period of phase shift puts the sine at its peak at t = 1, so the curve arrives at
    // 1.
    float s = p / 4;
    t -= 1;
    return -std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
}
float EaseElasticOut::ease(float t) const {
    if (t <= 0 || t >= 1) return t;
    float p = period > 0 ? period : 0.3f;
    // Here the quarter period makes the curve begin at 0: at t = 0 the sine is -1 and the added 1
    // cancels it.
    float s = p / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
float EaseElasticInOut::ease(float t) const {
    if (t <= 0 || t >= 1) return t;
    float p = period > 0 ? period : 0.45f;
    float s = p / 4;
    // Maps the time to -1..1, with the swing growing in the first half and dying out in the
    // second. Both formulas give 0.5 at the middle.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) * 0.5f + 1;
}
float EaseIn::ease(float t) const { return std::pow(t, rate); }
// The inverse of EaseIn's power: at t = 0.5 and rate 2, EaseIn gives 0.25 and this about 0.71. A
// rate of 0 falls back to exponent 1, which is linear, instead of dividing by zero.
float EaseOut::ease(float t) const { return std::pow(t, 1 / (rate != 0 ? rate : 1)); }
float EaseInOut::ease(float t) const {
    t *= 2;
    // Two mirrored power curves joined at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

}  // namespace eng
