/*
 * Owns the stack of scenes and drives each frame: scheduler, fade, queued scene changes, then the
 * autorelease pool. Plain changes wait in pending_, each holding a reference to its scene, until
 * setNextScene applies them at the end of mainLoop or just before a fade starts. A fade begins at
 * once, swaps the scenes on the stack at its midpoint and ends at its full duration. The stack,
 * the queue and the transition each hold references of their own, so every hand-over between them
 * must keep the counts balanced.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Trace.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
Director* g_director = nullptr;

// The screen class shown by a scene: its first child that names itself.
std::string sceneName(const Scene* s) {
    if (!s) return "";
    for (Node* c : s->getChildren()) {
        const char* n = c->getClassName();
        if (n && *n) return n;
    }
    return "";
}

// Tells the preloader of every image a subtree shows.
void wantImages(const Node* n, ImagePreloader* p) {
    const Sprite* sprite = dynamic_cast<const Sprite*>(n);
    if (auto* bar = dynamic_cast<const ProgressTimer*>(n)) sprite = bar->getSprite();
    if (sprite)
        if (const TextureInfo* t = sprite->getTextureInfo(); t && !t->missing && !t->fullPath.empty())
            p->want(t->fullPath);
    for (const Node* c : n->getChildren()) wantImages(c, p);
}

void traceScene(const char* op, Scene* s, float fade) {
    trace("scene", {{"op", op},
                    {"name", sceneName(s)},
                    {"transition", fade > 0 ? "fade" : "none"},
                    {"duration", fade > 0 ? fade : 0.f}});
}
}  // namespace

Director* Director::getInstance() {
    if (!g_director) {
        g_director = new Director();
        // The clock stays registered after reset, so it looks g_director up on each call instead
        // of keeping a pointer.
        setTraceClock([] { return g_director ? (double)g_director->getTotalTime() : 0.0; });
    }
    return g_director;
}

Director* Director::instanceIfAny() { return g_director; }

void Director::reset() {
    if (g_director) {
        // The pointer is nulled only after the delete, so nodes that call getInstance while they
        // die get this director and not a new one.
        delete g_director;
        g_director = nullptr;
    }
    AutoreleasePool::instance().clear();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()) {
    ActionManager* am = actions_.get();
    scheduler_->setSystemUpdate([am](float dt) { am->update(dt); });
}

Director::~Director() {
    end();
    // Frees what the scenes left in the pool while the actions, dispatcher and scheduler all still
    // exist.
    AutoreleasePool::instance().clear();
    dispatcher_->removeAllEventListeners();
    // Order matters: nodes released by the action manager call back into the scheduler and the
    // dispatcher, which therefore go last; unique_ptr::reset nulls the getter before deleting.
    actions_.reset();
    // Destroying the actions may have autoreleased more objects; they must go before the
    // dispatcher and scheduler do.
    AutoreleasePool::instance().clear();
    dispatcher_.reset();
    scheduler_.reset();
}

// ---- resolution --------------------------------------------------------------------------

void Director::setFrameSize(float w, float h) {
    // A size of zero or less is ignored and the last one kept, because the conversions below
    // divide by it.
    if (w > 0 && h > 0) frame_ = {w, h};
}
void Director::setDesignResolutionSize(float w, float h) {
    if (w > 0 && h > 0) design_ = {w, h};
}
Vec2 Director::convertToGL(const Vec2& v) const {
    // Scales from window to design units and flips the y axis. With an 800x600 design in a
    // 1600x1200 frame, (400, 300) becomes (200, 450), and convertToUI turns that back.
    float sx = design_.width / frame_.width, sy = design_.height / frame_.height;
    return {v.x * sx, design_.height - v.y * sy};
}
Vec2 Director::convertToUI(const Vec2& gl) const {
    float sx = frame_.width / design_.width, sy = frame_.height / design_.height;
    return {gl.x * sx, (design_.height - gl.y) * sy};
}

// ---- scenes --------------------------------------------------------------------------------

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back(); }

std::vector<Scene*> Director::getAllScenes() const {
    std::vector<Scene*> all;
    auto add = [&](Scene* s) {
        // The duplicate check is needed because a scene can be in two places: after the midpoint
        // of a fade the incoming one is both on the stack and in transition_.
        if (s && std::find(all.begin(), all.end(), s) == all.end()) all.push_back(s);
    };
    for (Scene* s : stack_) add(s);
    if (transition_.active) add(transition_.in);
    for (const auto& p : pending_) add(p.second);
    return all;
}

void Director::enterScene(Scene* s) {
    s->onEnter();
    s->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* s, bool cleanup) {
    s->onExitTransitionDidStart();
    s->onExit();
    // Cleanup is skipped for a scene that is merely covered, since a later pop enters it again.
    if (cleanup) s->cleanup();
}

void Director::runWithScene(Scene* s) {
    if (!s) return;
    // Only the first scene starts immediately; with one already there, the call becomes a plain
    // replacement.
    if (!stack_.empty()) {
        replaceScene(s);
        return;
    }
    traceScene("run", s, 0);
    s->retain();
    stack_.push_back(s);
    enterScene(s);
}

void Director::replaceScene(Scene* s, float fade, Color3B color) {
    if (!s) return;
    if (stack_.empty() && pending_.empty() && !transition_.active) {
        runWithScene(s);
        return;
    }
    traceScene("replace", s, fade);
    // A fade takes effect during this call, while a plain replacement waits in the queue so that
    // the running scene is not changed under its own callback.
    if (fade > 0) {
        startTransition(s, fade, color);
        return;
    }
    s->retain();
    pending_.push_back({NextOp::Replace, s});
}

void Director::pushScene(Scene* s) {
    if (!s) return;
    traceScene("push", s, 0);
    s->retain();
    pending_.push_back({NextOp::Push, s});
}

// Replays the queue on a bare count, under the same rules as setNextScene, so that pops can be
// judged before they happen. With one scene on the stack, a queued push makes 2 and a queued pop
// brings it back to 1; a pop never goes below the last scene.
size_t Director::stackDepthAfterPending() const {
    size_t depth = stack_.size();
    for (auto& p : pending_) {
        if (p.first == NextOp::Push) ++depth;
        if (p.first == NextOp::Pop && depth > 1) --depth;
        if (p.first == NextOp::Replace && depth == 0) ++depth;
    }
    return depth;
}

void Director::popToRootScene() {
    size_t depth = stackDepthAfterPending();
    if (depth <= 1) return;
    Scene* root = !stack_.empty() ? stack_.front() : nullptr;
    if (!root)
        for (auto& p : pending_)
            if (p.second && p.first != NextOp::Pop) {
                root = p.second;
                break;
            }
    traceScene("pop", root, 0);
    // Queues one pop for each scene above the root: a depth of 3 gives two.
    for (; depth > 1; --depth) pending_.push_back({NextOp::Pop, nullptr});
}

void Director::popScene() {
    size_t depth = stackDepthAfterPending();
    if (depth <= 1) {
        logTagged("engine", "popScene: no scene below the running one; ignored");
        return;
    }
    traceScene("pop", stack_.size() >= 2 ? stack_[stack_.size() - 2] : nullptr, 0);
    pending_.push_back({NextOp::Pop, nullptr});
}

void Director::startTransition(Scene* s, float fade, Color3B color) {
    // Only one fade can run, so an unfinished one is brought to its end first, including its swap.
    if (transition_.active) finishTransition();
    // Earlier plain changes of this frame happen first.
    setNextScene();
    if (stack_.empty()) {
        s->retain();
        stack_.push_back(s);
        enterScene(s);
        return;
    }
    dispatcher_->cancelActiveTouch();
    transition_ = Transition();
    transition_.active = true;
    transition_.out = stack_.back();
    // The transition holds its own reference to both scenes, because the swap gives up the stack's
    // reference to the outgoing one before the fade is over.
    transition_.out->retain();
    transition_.in = s;
    s->retain();
    transition_.duration = fade;
    transition_.color = color;
    transition_.out->onExitTransitionDidStart();
    // The incoming scene runs from the start of the fade (it is drawn from its midpoint), so its
    // timed steps count from the moment the change was asked for.
    s->onEnter();
}

void Director::swapTransition() {
    if (!transition_.active || transition_.swapped) return;
    transition_.swapped = true;
    Scene* out = transition_.out;
    Scene* in = transition_.in;
    auto it = std::find(stack_.begin(), stack_.end(), out);
    // The outgoing scene is replaced where it stands, leaving the scenes below untouched; if it is
    // no longer on the stack, the incoming one goes on top.
    if (it != stack_.end()) {
        out->onExit();
        out->cleanup();
        *it = in;
        in->retain();
        out->autorelease();   // the stack's reference, dropped after the frame
    } else {
        in->retain();
        stack_.push_back(in);
    }
}

void Director::finishTransition() {
    if (!transition_.active) return;
    // Does nothing when the midpoint has passed; a fade cut short before it still gets its swap
    // here.
    swapTransition();
    Scene* in = transition_.in;
    Scene* out = transition_.out;
    // Cleared before the callback, so a scene that asks for another fade there finds none active.
    // The local pointers still serve the releases below.
    transition_.active = false;
    transition_.in = transition_.out = nullptr;
    in->onEnterTransitionDidFinish();
    in->release();
    out->release();
    // Must come before releaseUnused, so the covered scenes' images are asked for before unused
    // ones are dropped.
    keepCoveredImages();
    if (renderer_) renderer_->releaseUnused();
}

void Director::setNextScene() {
    if (pending_.empty()) return;
    std::vector<std::pair<NextOp, Scene*>> ops;
    // Taken out first: a change requested by a scene's callbacks goes into the emptied queue and
    // waits for the next call, instead of altering the list being walked.
    ops.swap(pending_);
    // Puts the incoming scene on the stack, so that the queued changes act on it and not on the
    // one fading out.
    if (transition_.active) finishTransition();
    dispatcher_->cancelActiveTouch();
    for (auto& [op, s] : ops) {
        switch (op) {
            case NextOp::Replace:
                if (!stack_.empty()) {
                    Scene* old = stack_.back();
                    exitScene(old, true);
                    stack_.back() = s;   // takes the pending reference
                    old->autorelease();   // after the frame: a callback of it may be running
                } else {
                    stack_.push_back(s);
                }
                enterScene(s);
                break;
            case NextOp::Push:
                if (!stack_.empty()) exitScene(stack_.back(), false);
                // The queue's reference passes to the stack, so there is no further retain.
                stack_.push_back(s);
                enterScene(s);
                break;
            case NextOp::Pop:
                if (stack_.size() >= 2) {
                    Scene* old = stack_.back();
                    stack_.pop_back();
                    exitScene(old, true);
                    old->autorelease();   // after the frame: a callback of it may be running
                    enterScene(stack_.back());
                }
                break;
            case NextOp::None:
                break;
        }
    }
    keepCoveredImages();
    if (renderer_) renderer_->releaseUnused();
}

// A scene under the running one shows again the moment that one is popped: its images are kept
// through each change meanwhile, or they would go while it is covered and the pop would decode
// them all on its frame.
void Director::keepCoveredImages() {
    ImagePreloader* p = TextureCache::getInstance()->preloader();
    if (!p) return;
    // The top scene is left out as it is the one showing. The test adds to i because size() - 1
    // would wrap round on an empty stack.
    for (size_t i = 0; i + 1 < stack_.size(); ++i) wantImages(stack_[i], p);
}

// ---- the frame -------------------------------------------------------------------------------

double Director::msIntoFrame() const {
    // A default time point means that no frame has started yet.
    if (frameStart_ == std::chrono::steady_clock::time_point{}) return 0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count();
}

void Director::mainLoop(float dt) {
    if (stopped_) return;
    frameStart_ = std::chrono::steady_clock::now();
    totalTime_ += dt;
    ++frames_;
    scheduler_->update(dt);   // actions first, then update() callbacks and timers
    if (transition_.active) {
        transition_.elapsed += dt;
        // The small tolerance absorbs rounding in the summed steps, which could otherwise delay
        // the change by a frame. A 1 second fade swaps at 0.5 and finishes at 1; one long step can
        // do both here, in that order.
        if (!transition_.swapped && transition_.elapsed >= transition_.duration / 2 - 1e-4f) swapTransition();
        if (transition_.active && transition_.elapsed >= transition_.duration - 1e-4f) finishTransition();
    }
    setNextScene();
    // Comes last, so scenes dropped in this frame are freed once their callbacks have returned.
    AutoreleasePool::instance().clear();
}

void Director::stampVisitOrder() {
    if (Scene* s = getRunningScene()) s->stampVisitOrder(Node::visitCounter());
}

void Director::draw(DrawList& out) {
    out.clear();
    if (Scene* s = getRunningScene()) s->visit(out, AffineTransform::IDENTITY, 255);
    if (transition_.active && transition_.duration > 0) {
        float half = transition_.duration / 2;
        // Cover rises to the midpoint and falls after it. With a duration of 1, both 0.25 before
        // the swap and 0.75 after it give 0.5, an alpha of 128.
        float a = transition_.swapped ? 1 - (transition_.elapsed - half) / half : transition_.elapsed / half;
        a = std::clamp(a, 0.f, 1.f);
        auto c = AffineTransform::IDENTITY.corners(Rect(Vec2::ZERO, design_));
        Color3B col = transition_.color;
        out.addQuad(TexKind::None, "", c.data(), 0, 0, 1, 1, {col.r, col.g, col.b, (uint8_t)std::lround(a * 255)});
    }
}

void Director::end() {
    // A fade not yet at its midpoint has already told the outgoing scene it is leaving, and has
    // started the incoming one, which is not yet on the stack.
    Scene* leaving = transition_.active && !transition_.swapped ? transition_.out : nullptr;
    if (transition_.active) {
        transition_.active = false;
        // Before the swap the incoming scene is entered but not on the stack, so the loop below
        // would miss it. After the swap that loop handles it.
        if (Scene* in = transition_.in; in && !transition_.swapped && in->isRunning()) {
            in->onExit();
            in->cleanup();
        }
        if (transition_.in) transition_.in->release();
        if (transition_.out) transition_.out->release();
        transition_.in = transition_.out = nullptr;
    }
    for (auto& [op, s] : pending_)
        if (s) s->release();
    pending_.clear();
    if (dispatcher_) dispatcher_->cancelActiveTouch();
    while (!stack_.empty()) {
        Scene* s = stack_.back();
        stack_.pop_back();
        // Scenes covered by a push have already exited and need only their cleanup.
        if (s->isRunning()) {
            if (s != leaving) s->onExitTransitionDidStart();
            s->onExit();
        }
        s->cleanup();
        s->release();
    }
}

}  // namespace eng
