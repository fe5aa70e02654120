#pragma once
// Where a sprite's opaque pixels show in the scene, and whether one picture lies over, or
// stands against, another: for pieces meant to lie in or on something.
#include <vector>

#include "ArtAlpha.h"

namespace artpx {

// Red, green or blue (k = 0, 1, 2) of a picture's pixel; 0 outside it.
inline int channelAt(const Art& a, int x, int y, int k) {
    if (!a.s || x < 0 || y < 0 || x >= a.s->w || y >= a.s->h) return 0;
    return static_cast<const unsigned char*>(a.s->pixels)[y * a.s->pitch + x * 4 + k];
}

// How opaque a sprite's own picture is at a world point, within `r` pixels of it (not what it
// carries).
inline int ownAlphaAt(const eng::Sprite* s, const eng::Vec2& world, int r = 2) {
    if (!s->isVisible() || s->getOpacity() == 0) return 0;
    const eng::Vec2 p = pixelOf(s, world);
    return art(s->getImageName()).alphaNear(p.x, p.y, r);
}

inline eng::Vec2 worldOf(const eng::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

// The world points a sprite's opaque pixels (alpha 128 or more) show at, one every `step` pixels.
inline std::vector<eng::Vec2> opaquePoints(const eng::Sprite* s, int step = 2) {
    std::vector<eng::Vec2> out;
    const Art& a = art(s->getImageName());
    const eng::Size cs = s->getContentSize();
    if (!a.s || cs.width <= 0 || cs.height <= 0) return out;
    for (int y = 0; y < a.s->h; y += step)
        for (int x = 0; x < a.s->w; x += step)
            if (a.alpha(x, y) >= 128)
                out.push_back(s->convertToWorldSpace({(x + 0.5f) / a.s->w * cs.width, cs.height - (y + 0.5f) / a.s->h * cs.height}));
    return out;
}

// The share (0..1) of a sprite's opaque pixels that lie over the holder's own opaque pixels.
inline double shareOver(const eng::Sprite* piece, const eng::Sprite* holder) {
    const std::vector<eng::Vec2> pts = opaquePoints(piece);
    if (pts.empty()) return 0;
    size_t over = 0;
    for (const eng::Vec2& p : pts) over += ownAlphaAt(holder, p, 0) >= 128;
    return (double)over / (double)pts.size();
}

// Whether some opaque pixel of the piece lies within two pixels of an opaque one of the holder.
inline bool touches(const eng::Sprite* piece, const eng::Sprite* holder) {
    for (const eng::Vec2& p : opaquePoints(piece, 1))
        if (ownAlphaAt(holder, p, 2) >= 128) return true;
    return false;
}

}  // namespace artpx
