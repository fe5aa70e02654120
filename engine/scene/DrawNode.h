#pragma once
#include <vector>
#include "engine/scene/Node.h"

namespace eng {

// Line segments with a width and colour, in the node's space; round caps so strokes join smoothly.
class DrawNode : public Node {
public:
    static DrawNode* create();
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void clear();
    size_t getSegmentCount() const { return segs_.size(); }
    const char* getTypeName() const override { return "DrawNode"; }
    void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) override;

    struct Segment { Vec2 a, b; float radius; Color4F color; };
    const std::vector<Segment>& getSegments() const { return segs_; }

private:
    std::vector<Segment> segs_;
};

}  // namespace eng
