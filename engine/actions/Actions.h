/*
 * Declares the concrete actions that change a node at once or over time, and those that arrange or
 * reshape other actions. Plain interval actions prepare in startWithTarget where they need to,
 * then apply a fraction t in update and leave the stepping to their base. Sequence, Spawn, Repeat,
 * RepeatForever and TargetedAction instead override step and isDone and leave update empty, so
 * they advance only when stepped. The eases sit between the two, with inherited stepping and an
 * update of their own. Several By and To pairs share code by inheritance, in either direction.
 */
#pragma once
// Every concrete action. Factories return autoreleased objects, null on bad arguments.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Only pointers to Animation appear below, so a forward declaration is enough and includers are
// spared its header. Code that uses the result of getAnimation must include that header itself.
class Animation;

// ---- instant ---------------------------------------------------------------------------
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
};
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& pos);
    void update(float t) override;
    Place* clone() const override;
    Vec2 pos;
};
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;
    // The function does not keep alive what a lambda captured by reference or raw pointer. Such
    // objects must still exist when the action runs, which inside a sequence can be long after
    // create.
    std::function<void()> fn;
};
class CallFuncN : public ActionInstant {
public:
    // The function takes a node as its argument, so one function can serve many nodes without
    // capturing each of them.
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;
    std::function<void(Node*)> fn;
};
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    // The default is written here and again in create; change both together.
    bool cleanup = true;
};

// ---- interval --------------------------------------------------------------------------
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    // Nothing to apply: the action exists only for its duration, which the inherited stepping
    // counts down.
    void update(float t) override {}
    DelayTime* clone() const override;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float d, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    // A relative move can be turned round without knowing the node's position, which is why
    // reverse sits on the By types. The narrower return type lets a caller keep a MoveBy without a
    // cast.
    MoveBy* reverse() const override;
protected:
    // Protected because MoveTo has no update of its own. MoveBy::update cannot see MoveTo's end_,
    // so whatever MoveTo works out at its start must reach the frames through these fields.
    Vec2 delta_, start_, previous_;
};
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float d, const Vec2& pos);
    // The distance to a fixed end depends on where the node stands when the action begins, so it
    // cannot be settled in create. A clone started elsewhere needs a different distance.
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
private:
    Vec2 end_;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
protected:
    Vec2 delta_, start_, previous_;
    float height_ = 0;
    int jumps_ = 1;
};
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float d, const Vec2& pos, float height, int jumps);
    // As with MoveTo, the end is absolute but the inherited JumpBy::update knows nothing of end_,
    // so the start has to translate it into the base's fields.
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    // One factor for both axes: create(1, 2) becomes create(1, 2, 2).
    static ScaleTo* create(float d, float s) { return create(d, s, s); }
    static ScaleTo* create(float d, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1, deltaX_ = 0, deltaY_ = 0;
};
class ScaleBy : public ScaleTo {
public:
    // Both overloads are declared again because any create in this class hides all those of
    // ScaleTo. Without this one, ScaleBy::create(d, s) would not compile.
    static ScaleBy* create(float d, float s) { return create(d, s, s); }
    static ScaleBy* create(float d, float sx, float sy);
    // ScaleBy adds no fields and no update. It differs from ScaleTo only in what its start makes
    // of the shared fields, so a change to ScaleTo::update changes both.
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
};

class RotateTo : public ActionInterval {
public:
    // Turns the short way round, as 2D engines do.
    static RotateTo* create(float d, float deg);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
private:
    // The short way round means that a turn from 350 to 10 degrees covers 20 degrees forwards, not
    // 340 backwards. The difference therefore depends on the node's angle at the start.
    float dst_ = 0, start_ = 0, diff_ = 0;
};
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float d, float deg);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
private:
    float delta_ = 0, start_ = 0;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float d, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;
protected:
    float startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0, deltaX_ = 0, deltaY_ = 0;
};
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float d, float dx, float dy);
    // Works like ScaleBy: the inherited SkewTo::update does the drawing out over time, and only
    // the start differs.
    void startWithTarget(Node* target) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float d, int opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
protected:
    int to_ = 255, from_ = 255;
};
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);
    // FadeIn and FadeOut inherit both startWithTarget and update from FadeTo. They still need
    // their own clone, or a copy would come back as a plain FadeTo.
    FadeIn* clone() const override;
};
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
private:
    Color3B to_, from_;
};
class TintBy : public ActionInterval {
public:
    // The differences are signed ints, since a channel can also go down, as with -50. TintTo takes
    // uint8_t because its values are final channel levels from 0 to 255.
    static TintBy* create(float d, int dr, int dg, int db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;
private:
    int dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Changes a ProgressTimer's percentage.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float d, float from, float to);
    // There is no startWithTarget here, since both ends are known from create. ProgressTo is given
    // only its end, so it overrides the start and inherits this update.
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
protected:
    float from_ = 0, to_ = 100;
};
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float d, float to);
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override;
};

// Shows the frames of an Animation on a Sprite, delay per frame, its loops.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* anim);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animation* getAnimation() const { return anim_; }
private:
    Animation* anim_ = nullptr;
    // Frame indices start at 0, so -1 cannot be mistaken for one.
    int lastFrame_ = -1;
    std::string original_;
};

// ---- composition -------------------------------------------------------------------------
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Takes typed action pointers of mixed classes and gathers them into a vector, which selects
    // the overload above. A literal nullptr as an end marker does not compile, because T cannot be
    // deduced from it.
    template <class... T>
    static Sequence* create(T*... actions) { return create(std::vector<FiniteTimeAction*>{actions...}); }
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Calling update on a sequence has no effect; progress comes from step alone. The same holds
    // for the other composites below.
    void update(float t) override {}
    bool isDone() const override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
private:
    std::vector<FiniteTimeAction*> actions_;
    // Children run one at a time, so a single index and the two flags describe the whole progress.
    // Spawn, whose children run together, needs a flag for each child instead.
    size_t current_ = 0;
    bool started_ = false;   // whether actions_[current_] has been started
    bool finished_ = false;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... T>
    static Spawn* create(T*... actions) { return create(std::vector<FiniteTimeAction*>{actions...}); }
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override;
    Spawn* clone() const override;
    Spawn* reverse() const override;
private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> done_;
};

class Repeat : public ActionInterval {
public:
    // The count is unsigned, so a negative argument arrives as a huge one: -1 becomes 4294967295
    // with a 32-bit unsigned.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 1, total_ = 0;
    bool innerRunning_ = false;
};

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override {}
    // Code that waits for this action to finish waits for ever, so it has to be ended from
    // outside.
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }
private:
    FiniteTimeAction* inner_ = nullptr;
};

// Runs an action on another node, as one step of this node's sequence.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;
    // The node passed in is the one that runs the surrounding sequence. The inner action is meant
    // for the node given to create, which is kept in forced_.
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override;
    TargetedAction* clone() const override;
private:
    Node* forced_ = nullptr;
    FiniteTimeAction* inner_ = nullptr;
};

// ---- easing ------------------------------------------------------------------------------
// Wraps an interval action and bends its time curve.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Maps linear progress to bent progress. It is const, so a curve depends only on t and on
    // fields such as rate, and keeps no memory from one frame to the next.
    virtual float ease(float t) const = 0;
    ActionInterval* getInner() const { return inner_; }
protected:
    // Protected, as only the concrete eases have a create; this class is abstract and cannot be
    // made by itself.
    bool initWithAction(ActionInterval* inner);
    ActionInterval* inner_ = nullptr;
};

// Each ease made this way needs three definitions: create, ease and clone. Starting, stopping and
// updating stay in ActionEase. The second macro adds one public parameter, whose default serves
// both create and the field. Both macros are undefined after use, so their names do not reach
// includers.
#define ENG_DECLARE_EASE(Name)                                  \
    class Name : public ActionEase {                            \
    public:                                                     \
        static Name* create(ActionInterval* inner);             \
        float ease(float t) const override;                     \
        Name* clone() const override;                           \
    };
// The macro body already ends in a semicolon, so none follows these lines.
ENG_DECLARE_EASE(EaseBackIn)
ENG_DECLARE_EASE(EaseBackOut)
ENG_DECLARE_EASE(EaseBackInOut)
ENG_DECLARE_EASE(EaseSineIn)
ENG_DECLARE_EASE(EaseSineOut)
ENG_DECLARE_EASE(EaseSineInOut)
ENG_DECLARE_EASE(EaseBounceOut)
#undef ENG_DECLARE_EASE

#define ENG_DECLARE_EASE_P(Name, Param, Default)                          \
    class Name : public ActionEase {                                      \
    public:                                                               \
        static Name* create(ActionInterval* inner, float Param = Default); \
        float ease(float t) const override;                               \
        Name* clone() const override;                                     \
        float Param = Default;                                            \
    };
ENG_DECLARE_EASE_P(EaseElasticIn, period, 0.3f)
ENG_DECLARE_EASE_P(EaseElasticOut, period, 0.3f)
ENG_DECLARE_EASE_P(EaseElasticInOut, period, 0.3f)
ENG_DECLARE_EASE_P(EaseIn, rate, 2.0f)
ENG_DECLARE_EASE_P(EaseOut, rate, 2.0f)
ENG_DECLARE_EASE_P(EaseInOut, rate, 2.0f)
#undef ENG_DECLARE_EASE_P

}  // namespace eng
