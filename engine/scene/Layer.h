#pragma once
#include "engine/scene/Node.h"

namespace eng {

// A full-window node: content size = window size, anchor (0.5, 0.5), positioned by its lower-left
// corner (it ignores the anchor for its position) while scale and rotation pivot about the anchor.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getTypeName() const override { return "Layer"; }
};

// A layer filled with one colour (used by transitions and tests).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& c);
    bool initWithColor(const Color4B& c);
    const char* getTypeName() const override { return "LayerColor"; }
    void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) override;
};

}  // namespace eng
