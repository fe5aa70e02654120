#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/DrawList.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

// Owns the frame: input already queued by the platform is delivered, then the scheduler (which
// drives actions) runs, then the autorelease pool drains. draw() fills a DrawList for a backend.
class Director {
public:
    static Director* getInstance();
    // Tears everything down and makes a fresh director (tests, and the end of main()).
    static void reset();
    // The director if one exists (no creation); for code that may run during tear-down.
    static Director* instanceIfAny();

    // ---- resolution ------------------------------------------------------------------------
    // The exact-fit policy: the design canvas is stretched independently in x and y over the frame.
    void setFrameSize(float w, float h);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float w, float h);
    Size getDesignResolutionSize() const { return design_; }
    Size getWinSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    Size getVisibleSize() const { return design_; }
    // View pixels (y down) <-> GL design coordinates (y up).
    Vec2 convertToGL(const Vec2& view) const;
    Vec2 convertToUI(const Vec2& gl) const;

    // ---- time --------------------------------------------------------------------------------
    void setAnimationInterval(float s) { interval_ = s; }
    float getAnimationInterval() const { return interval_; }
    // Game time: the sum of the dt of every frame that ran.
    double getTotalTime() const { return totalTime_; }
    uint64_t getTotalFrames() const { return frames_; }
    // Wall time since the running frame's update began (0 before the first): what the renderer
    // has left of the frame for work it can spread, such as making decoded images into textures.
    double msIntoFrame() const;
    // The frame loop: stopped by the app going to the background.
    void stopAnimation() { stopped_ = true; }
    void startAnimation() { stopped_ = false; }
    bool isAnimationStopped() const { return stopped_; }
    void setDisplayStats(bool on) { stats_ = on; }
    bool isDisplayStats() const { return stats_; }

    // ---- scenes --------------------------------------------------------------------------------
    void runWithScene(Scene* s);
    // fade > 0: a fade through `color` over that many seconds (half out, half in).
    void replaceScene(Scene* s, float fade = 0, Color3B color = Color3B::WHITE);
    void pushScene(Scene* s);
    void popScene();
    // Pops every scene above the bottom one of the stack (counting pushes and pops still to be
    // applied); the bottom one runs again. Nothing happens when only one scene is left.
    void popToRootScene();
    // Scenes on the stack once the changes asked for in this frame are applied.
    size_t stackDepthAfterPending() const;
    Scene* getRunningScene() const;
    const std::vector<Scene*>& getSceneStack() const { return stack_; }
    // Every scene the director holds: the stack, bottom first, then one a fade brings in and
    // those waiting to be shown, each once.
    std::vector<Scene*> getAllScenes() const;
    bool isInTransition() const { return transition_.active; }

    // ---- the frame ----------------------------------------------------------------------------
    // One frame of dt seconds (does nothing while the loop is stopped).
    void mainLoop(float dt);
    // Fills a draw list with the current picture (running scene and transition overlay).
    void draw(DrawList& out);
    // Draw order numbers for touch priority are stamped by draw(); this stamps without drawing.
    void stampVisitOrder();
    void end();   // removes every scene
    // Called after each frame's scene change so backends can drop unused textures.
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* getRenderer() const { return renderer_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actions_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }

    ~Director();

private:
    Director();
    void setNextScene();
    Size frame_{640, 1136}, design_{640, 1136};
    float interval_ = 1.f / 60;
    double totalTime_ = 0;
    uint64_t frames_ = 0;
    std::chrono::steady_clock::time_point frameStart_{};
    bool stopped_ = false, stats_ = false;
    std::vector<Scene*> stack_;   // retained
    enum class NextOp { None, Replace, Push, Pop };
    struct Transition {
        bool active = false;
        Scene* out = nullptr;     // retained
        Scene* in = nullptr;      // retained
        float duration = 0, elapsed = 0;
        Color3B color;
        bool swapped = false;
    } transition_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    void finishTransition();
    void startTransition(Scene* s, float fade, Color3B color);
    void swapTransition();
    // Scene changes requested without a transition, applied in order at the end of the frame.
    std::vector<std::pair<NextOp, Scene*>> pending_;   // retained
    void enterScene(Scene* s);
    void exitScene(Scene* s, bool cleanup);
    void keepCoveredImages();
};

}  // namespace eng
