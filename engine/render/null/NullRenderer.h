#pragma once
#include "engine/render/DrawList.h"

namespace eng {

// Keeps the last frame's list so tests can look at what would have been drawn.
class NullRenderer : public Renderer {
public:
    void render(const DrawList& list) override { last = list; ++frames; }
    DrawList last;
    int frames = 0;
};

}  // namespace eng
