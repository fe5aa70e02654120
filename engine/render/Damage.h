#pragma once
// What changed on the picture since the last frame, found by comparing the frame's draw list with
// the last one: a command added, removed or changed damages the pixels it covered and covers now;
// a render texture drawn into this frame damages wherever it is shown. Pixels outside every
// damaged rectangle come out the same as they are, so a renderer that keeps its picture between
// frames redraws only the rectangles, and one with nothing damaged need not draw or present.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace eng {

// A rectangle of whole pixels, [x0, x1) x [y0, y1), y down.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

class Damage {
public:
    // Canvas to picture pixels: x * sx, (height - y) * sy.
    struct Mapping {
        float sx = 1, sy = 1, height = 0;
    };
    // How far past the box of its vertices a command may paint, in pixels: SDL places a turned
    // copy up to a pixel off the exact geometry, and truncates sizes.
    static constexpr int MARGIN = 2;
    // More rectangles than this are merged, the closest first; once they cover this share of the
    // picture, it is redrawn whole.
    static constexpr size_t MAX_RECTS = 8;
    static constexpr double WHOLE_SHARE = 0.6;

    // The next frame is drawn whole (the first, a new size, a picture lost or shown elsewhere).
    void invalidate() { valid_ = false; }
    // Compares the list with the last one given and keeps it for the next frame. After it, whole()
    // or rects() say what to redraw of a w x h picture; neither when nothing changed.
    // Only the list's first `count` commands, when given: the part of a frame under what changes
    // most in it, kept as a picture of its own.
    void update(const DrawList& list, const Mapping& m, int w, int h, size_t count = SIZE_MAX);
    bool whole() const { return whole_; }
    bool changed() const { return whole_ || !rects_.empty(); }
    const std::vector<PixelRect>& rects() const { return rects_; }
    // How many of the frame's first commands are as they were, render textures drawn into
    // not counted: their part of the picture is as it was (0 after whatever makes it whole).
    size_t unchangedPrefix() const { return prefix_; }
    // The first command whose own change damages at least BIG_SHARE of the picture (turning rays,
    // a sliding panel); what lies under it may change little. The unchanged prefix when none does,
    // or when commands came or went.
    size_t firstBigChange() const { return firstBig_; }
    static constexpr double BIG_SHARE = 0.5;

    // The pixel box a command may paint, with the margin (not clipped to the picture).
    static PixelRect boxOf(const DrawCmd& c, const Mapping& m);
    static bool same(const DrawCmd& a, const DrawCmd& b);

private:
    PixelRect clipped(const PixelRect& r) const;
    void add(const PixelRect& r);
    void merge();
    std::vector<DrawCmd> last_;
    std::vector<PixelRect> lastBoxes_;
    std::vector<PixelRect> rects_;
    Mapping mapping_;
    Color4B lastClear_{0, 0, 0, 0};
    int w_ = 0, h_ = 0;
    size_t prefix_ = 0, firstBig_ = 0;
    bool valid_ = false, whole_ = true;
};

}  // namespace eng
