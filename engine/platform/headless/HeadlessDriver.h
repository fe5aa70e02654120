#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include "engine/base/Types.h"
#include "engine/render/DrawList.h"

namespace eng {

class Node;

// Fixed-step frames of exactly the director's interval, with input injected in canvas
// coordinates (the game's layer space) and mapped through the screen fit to view pixels.
class HeadlessDriver {
public:
    // canvasToGL maps a canvas point to the director's GL space (the game's layer scale about
    // the centre); identity by default.
    using Mapping = std::function<Vec2(const Vec2&)>;
    void setCanvasMapping(Mapping m) { map_ = std::move(m); }
    Vec2 canvasToView(const Vec2& canvas) const;

    // One frame: queued input is delivered first, then the director's loop runs (through the
    // runner when one is set: a window's frame, or a timed one).
    void frame();
    void setFrameRunner(std::function<void()> run) { runner_ = std::move(run); }
    void advance(double seconds);   // whole frames, rounded to the nearest
    uint64_t frames() const { return frames_; }

    void touchDown(const Vec2& canvas);
    void touchMove(const Vec2& canvas);
    void touchUp(const Vec2& canvas);
    void tap(const Vec2& canvas);   // down, one frame, up
    void drag(const Vec2& from, const Vec2& to, double seconds);
    void backKey();

    // Draws the current frame into a list (for a renderer or a test).
    void drawTo(DrawList& out);

private:
    Mapping map_;
    std::function<void()> runner_;
    uint64_t frames_ = 0;
    struct Pending {
        int kind;   // 0 down, 1 move, 2 up, 3 back
        Vec2 view;
    };
    std::vector<Pending> queue_;   // input waiting for the next frame
};

// The scene graph as JSON, in the dump format of the command line (one node, recursive).
nlohmann::json dumpNode(const Node* node, const std::function<Vec2(const Vec2&)>& worldToCanvas);

}  // namespace eng
