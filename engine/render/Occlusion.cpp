#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Occlusion::reset(int w, int h) {
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    cols_ = (w_ + TILE - 1) / TILE;
    rows_ = (h_ + TILE - 1) / TILE;
    tiles_.assign((size_t)cols_ * (size_t)rows_, 0);
    any_ = false;
}

bool Occlusion::hidden(float x0, float y0, float x1, float y1) const {
    const Vec2 box[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return hidden(box, 4);
}

bool Occlusion::hidden(const Vec2* poly, int n) const {
    if (!any_ || n < 3) return false;
    float minY = poly[0].y, maxY = poly[0].y, minX = poly[0].x, maxX = poly[0].x;
    for (int k = 1; k < n; ++k) {
        minY = std::min(minY, poly[k].y), maxY = std::max(maxY, poly[k].y);
        minX = std::min(minX, poly[k].x), maxX = std::max(maxX, poly[k].x);
    }
    if (maxX <= 0 || maxY <= 0 || minX >= (float)w_ || minY >= (float)h_) return false;
    const int r0 = std::max(0, (int)std::floor((minY - MARGIN) / TILE));
    const int r1 = std::min(rows_ - 1, (int)std::floor((maxY + MARGIN) / TILE));
    for (int r = r0; r <= r1; ++r) {
        // The polygon's reach across this row of tiles (the row and the margin): its extremes
        // lie on its edges, clipped to the row.
        const float y0 = (float)(r * TILE) - MARGIN, y1 = (float)std::min(h_, (r + 1) * TILE) + MARGIN;
        float lo = INFINITY, hi = -INFINITY;
        for (int k = 0; k < n; ++k) {
            const Vec2 &p = poly[k], &q = poly[(k + 1) % n];
            float t0 = 0, t1 = 1;
            const float dy = q.y - p.y;
            if (dy == 0) {
                if (p.y < y0 || p.y > y1) continue;
            } else {
                float ta = (y0 - p.y) / dy, tb = (y1 - p.y) / dy;
                t0 = std::max(t0, std::min(ta, tb));
                t1 = std::min(t1, std::max(ta, tb));
                if (t0 > t1) continue;
            }
            const float xa = p.x + (q.x - p.x) * t0, xb = p.x + (q.x - p.x) * t1;
            lo = std::min({lo, xa, xb});
            hi = std::max({hi, xa, xb});
        }
        if (lo > hi) continue;
        const int c0 = std::max(0, (int)std::floor((lo - MARGIN) / TILE));
        const int c1 = std::min(cols_ - 1, (int)std::floor((hi + MARGIN) / TILE));
        const uint8_t* row = &tiles_[(size_t)r * (size_t)cols_];
        for (int c = c0; c <= c1; ++c)
            if (!row[c]) return false;
    }
    return true;
}

void Occlusion::cover(const Vec2 q[4]) {
    if (tiles_.empty()) return;
    // Edge k as a*x + b*y + c >= 0 inside, scaled so that the value is the distance in pixels.
    float a[4], b[4], c[4];
    float turn = 0;
    for (int k = 0; k < 4; ++k) {
        const Vec2 &p = q[k], &n = q[(k + 1) % 4];
        turn += p.x * n.y - n.x * p.y;
    }
    if (std::fabs(turn) < 1e-3f) return;   // no area
    const float sign = turn > 0 ? 1.f : -1.f;
    float minY = q[0].y, maxY = q[0].y;
    for (int k = 0; k < 4; ++k) {
        const Vec2 &p = q[k], &n = q[(k + 1) % 4];
        float len = std::hypot(n.x - p.x, n.y - p.y);
        if (len < 1e-6f) return;
        a[k] = -(n.y - p.y) * sign / len;
        b[k] = (n.x - p.x) * sign / len;
        c[k] = -(a[k] * p.x + b[k] * p.y);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Convex only (corners in order): the two corners off each edge lie inside it.
    for (int k = 0; k < 4; ++k)
        for (int j : {2, 3}) {
            const Vec2& r = q[(k + j) % 4];
            if (a[k] * r.x + b[k] * r.y + c[k] < 0) return;
        }
    // Where the line at height y lies inside every edge by the margin: [lo, hi].
    auto across = [&](float y, float* lo, float* hi) {
        *lo = -INFINITY, *hi = INFINITY;
        for (int k = 0; k < 4; ++k) {
            const float need = MARGIN - b[k] * y - c[k];   // a * x >= need
            if (a[k] > 1e-6f) *lo = std::max(*lo, need / a[k]);
            else if (a[k] < -1e-6f) *hi = std::min(*hi, need / a[k]);
            else if (need > 0) return false;
        }
        return *lo <= *hi;
    };
    const int r0 = std::max(0, (int)std::floor(minY / TILE)), r1 = std::min(rows_ - 1, (int)(maxY / TILE));
    for (int r = r0; r <= r1; ++r) {
        // Convex: a tile is inside when its four corners are, so when its columns lie inside
        // the quad's reach along its top and its bottom edge. A tile at the picture's edge
        // counts only its pixels inside the picture.
        const float y0 = (float)(r * TILE), y1 = (float)std::min(h_, (r + 1) * TILE);
        float lo0, hi0, lo1, hi1;
        if (!across(y0, &lo0, &hi0) || !across(y1, &lo1, &hi1)) continue;
        const float lo = std::max({lo0, lo1, 0.f}), hi = std::min({hi0, hi1, (float)w_});
        // Columns whose left edge is at lo or right of it, and whose right edge (the picture's
        // at the last) is at hi or left of it.
        const int c0 = std::max(0, (int)std::ceil(lo / TILE));
        int c1 = std::min(cols_ - 1, (int)std::floor(hi / TILE) - 1);
        if (hi >= (float)w_) c1 = cols_ - 1;
        if (c0 > c1) continue;
        std::fill(tiles_.begin() + (long)r * cols_ + c0, tiles_.begin() + (long)r * cols_ + c1 + 1, uint8_t{1});
        any_ = true;
    }
}

int Occlusion::hiddenTiles() const { return (int)std::count(tiles_.begin(), tiles_.end(), 1); }

}  // namespace eng
