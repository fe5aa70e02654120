#pragma once
// The software renderer's own pixel loops: ARGB8888 images blended into an ARGB8888 picture,
// with the arithmetic of SDL's blend modes, on plain buffers. The renderer locks the textures and
// hands their pixels here; nothing in this unit knows of SDL's renderer.
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

namespace eng::pixels {

// A tint multiplies the source (r, g, b, a in 0..255); plain is no tint at all.
struct Tint {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool plain = true;
};
Tint tintOf(Color4B c);

// Copy: the source's pixels as they are (an opaque image without tint).
//   Blend: rgb = s.rgb * s.a + d.rgb * (1 - s.a), a = s.a + d.a * (1 - s.a)
//   Add:   rgb = min(1, d.rgb + s.rgb * s.a),      a = d.a
enum class Mode { Copy, Blend, Add };

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// An image to read (pitch in bytes) and a picture to draw into.
struct Image {
    const void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
};
struct Canvas {
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    // Drawing touches only [clipX0, clipX1) x [clipY0, clipY1) of it (a damaged rectangle).
    int clipX0 = 0, clipY0 = 0, clipX1 = 1 << 30, clipY1 = 1 << 30;
};

// Buffers kept between calls so that a frame's blits allocate nothing.
struct Scratch {
    std::vector<uint32_t> xmap, row, xbase, xrel;
};

// Every pixel's alpha is 255.
bool allOpaque(const Image& img);
// Every pixel the same (a flat backdrop or dimmer): one texel can stand for the image.
bool uniform(const Image& img);
// The convex outline, at most eight corners in texel units (x, y pairs, in order), of an image's
// visible texels (alpha > 0) with a texel's margin, so that linear filtering samples only
// transparency outside it. 0 when it would not spare much of the image's rectangle, or the image
// has no visible texel.
int visibleOutline(const Image& img, float out[16]);

// The largest upright rectangle of fully opaque texels, less a texel each side so that linear
// filtering inside it reads only opaque texels: what an image drawn over others surely hides.
// Empty (w = 0) when there is none.
Rect opaqueCore(const Image& img);

// Whether the pixel box dst overlaps a w x h picture at all.
bool overlaps(const Rect& dst, int w, int h);

// src of img drawn into the pixel box dst (clipped to the canvas) with nearest sampling of pixel
// centres, mirrored as asked, tinted and blended by mode.
void blitRect(const Image& img, const Rect& src, const Rect& dst, bool flipX, bool flipY, Tint t,
              Mode mode, const Canvas& out, Scratch& s);

// src of img scaled (nearest, sampling pixel centres) and mirrored into w x h pixels at out.
void scaleRect(const Image& img, const Rect& src, int w, int h, bool flipX, bool flipY,
               uint32_t* out, Scratch& s);

// A parallelogram in picture pixels: corner (px, py) and the edges e and f from it, with the
// texel coordinates at the corner and their change along each edge.
struct Parallelogram {
    float px = 0, py = 0, ex = 0, ey = 0, fx = 0, fy = 0;
    float u0 = 0, du_e = 0, du_f = 0, v0 = 0, dv_e = 0, dv_f = 0;
};

// What blitTilted draws: the pixel box it covers and the inverse map to the parallelogram's s, t.
struct TiltedPlan {
    Parallelogram q;
    float sdx = 0, sdy = 0, tdx = 0, tdy = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// False when the parallelogram covers nothing of a w x h picture (off it, or no area).
bool planTilted(const Parallelogram& q, int w, int h, TiltedPlan* plan);
// Each pixel whose centre lies inside samples its nearest texel of img (w x h texels).
void blitTilted(const TiltedPlan& p, const Image& img, Tint t, bool add, const Canvas& out,
                Scratch& s);

}  // namespace eng::pixels
