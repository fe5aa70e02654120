#pragma once
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"

namespace eng {

// An off-screen canvas. begin(); node->visit() calls in between draw into it; end(). The core
// keeps what was drawn as draw commands handed to the backend, which turns them into pixels.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    void begin();
    // Draws a node (with its subtree) into the texture at its current transform relative to
    // this texture's lower-left corner.
    void drawNode(Node* node);
    void end();
    void clear(const Color4B& c = {0, 0, 0, 0});
    // Keeps what is drawn from now on inside a rectangle of the texture (its pixels, origin at
    // the lower left): a stroke that runs past its edge is cut there. Clears are not clipped.
    void setClipRect(const Rect& r);
    void clearClipRect();
    bool hasClipRect() const { return clip_; }
    const Rect& getClipRect() const { return clipRect_; }
    int getId() const { return id_; }
    int getPixelWidth() const { return w_; }
    int getPixelHeight() const { return h_; }
    // Everything drawn since the last clear (tests read it; the null renderer has no pixels).
    size_t getStrokeCount() const { return strokes_; }
    // Pending work for the backend, taken by the next frame's visit.
    std::vector<TargetOp>& pendingOps() { return pending_; }
    bool saveToFile(const std::string& path);   // through the active renderer
    const char* getTypeName() const override { return "RenderTexture"; }
    void visit(DrawList& out, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;
    void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) override;

private:
    int id_ = 0, w_ = 0, h_ = 0;
    bool drawing_ = false;
    bool clip_ = false;
    Rect clipRect_;
    TargetOp newOp() const;
    size_t strokes_ = 0;
    std::vector<TargetOp> pending_;
};

// Lets RenderTexture::saveToFile reach the renderer without depending on a backend.
void setActiveRenderer(Renderer* r);
Renderer* getActiveRenderer();

}  // namespace eng
