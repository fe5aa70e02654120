#pragma once
// Which parts of a picture opaque drawing already hides, in square tiles, for walking a frame's
// commands from the last to the first: a command lying wholly on hidden tiles would be painted
// over, so it need not be drawn at all. A renderer fills every pixel a sprite covers, so on a
// software GL (llvmpipe) or our own blitter what is hidden costs as much as what is seen.
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Occlusion {
public:
    static constexpr int TILE = 8;   // pixels
    // How far a hidden tile's corner lies inside the quad that hides it, and how far past its
    // box a command may paint, in pixels: a renderer may place a turned copy a pixel off the
    // exact geometry.
    static constexpr float MARGIN = 1.0f;

    // A w x h picture with nothing drawn yet (0 x 0: nothing is ever hidden).
    void reset(int w, int h);
    // Whether a polygon (n corners in order, pixels) lies wholly on hidden tiles, counting only
    // the picture: what lies outside it is never seen. False when it is wholly off the picture.
    bool hidden(const Vec2* poly, int n) const;
    // The same for the pixel box [x0, x1) x [y0, y1).
    bool hidden(float x0, float y0, float x1, float y1) const;
    // An opaque convex quad drawn (corners in order, either way round): the tiles lying wholly
    // inside it are hidden from now on.
    void cover(const Vec2 quad[4]);
    // Whether any tile is hidden yet: until one is, nothing need be tested.
    bool anyHidden() const { return any_; }
    // Hidden tiles, for tests.
    int hiddenTiles() const;

private:
    int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0;
    std::vector<uint8_t> tiles_;
    bool any_ = false;
};

}  // namespace eng
