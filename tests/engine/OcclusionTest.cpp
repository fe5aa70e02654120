// The tiles opaque drawing hides: only tiles wholly inside a quad (by the margin) count, at any
// turn, the picture's ragged last tiles included; a box or polygon is hidden only on hidden tiles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Occlusion.h"

using namespace eng;

namespace {

constexpr int T = Occlusion::TILE;

struct Quad {
    Vec2 p[4];
};

Quad rect(float x0, float y0, float x1, float y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}; }

Quad turned(float cx, float cy, float half, float deg) {
    Quad q;
    const float a = deg * (float)M_PI / 180, c = std::cos(a), s = std::sin(a);
    const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k = 0; k < 4; ++k)
        q.p[k] = {cx + half * (corner[k][0] * c - corner[k][1] * s), cy + half * (corner[k][0] * s + corner[k][1] * c)};
    return q;
}

TEST(Occlusion, HidesOnlyTilesWhollyInsideByTheMargin) {
    const float m = Occlusion::MARGIN;
    // A picture of 4 x 3 tiles, the last row half a tile tall.
    const int W = 4 * T, H = 5 * T / 2;
    struct Case {
        const char* name;
        Quad q;
        int hidden;
    } cases[] = {
        {"one tile exactly: its edges are not inside by the margin", rect(T, T, 2 * T, 2 * T), 0},
        {"one tile with the margin", rect(T - m, T - m, 2 * T + m, 2 * T + m), 1},
        {"the same, wound the other way", {{{T - m, T - m}, {T - m, 2 * T + m}, {2 * T + m, 2 * T + m}, {2 * T + m, T - m}}}, 1},
        {"past the picture: the short last row counts its own pixels", rect(-5, 1.25f * T, 5 * T, 3.2f * T), 4},
        {"the whole picture and more", rect(-10, -10, 5 * T, 4 * T), 12},
        {"turned by 45 degrees: the tile at its middle and the short one below", turned(1.5f * T, 1.5f * T, 1.25f * T, 45), 2},
        {"no area", rect(T, T, T, 3 * T), 0},
        {"corners out of order (a bow tie)", {{{0, 0}, {(float)W, (float)H}, {(float)W, 0}, {0, (float)H}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Occlusion o;
        o.reset(W, H);
        o.cover(c.q.p);
        EXPECT_EQ(o.hiddenTiles(), c.hidden);
    }
}

TEST(Occlusion, AShapeIsHiddenOnlyWhenEveryTileUnderItIs) {
    Occlusion o;
    o.reset(4 * T, 5 * T / 2);
    o.cover(rect(-1, -1, 2 * T + 1, 2 * T + 1).p);   // the top-left 2 x 2 tiles
    EXPECT_EQ(o.hiddenTiles(), 4);
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        bool hidden;
    } cases[] = {
        {"inside the hidden tiles", 0.25f * T, 0.25f * T, 1.75f * T, 1.75f * T, true},
        {"reaching the next tile within the margin", 0.25f * T, 0.25f * T, 2 * T - 0.5f, 1.25f * T, false},
        {"over the edge of the hidden tiles", 0.25f * T, 0.25f * T, 2.5f * T, 1.25f * T, false},
        {"past the picture's top and left edges", -30, -30, 1.25f * T, 1.25f * T, true},
        {"wholly off the picture (for the caller to skip)", -30, -30, -10, -10, false},
        {"on tiles nothing covered", 2.5f * T, 1.25f * T, 3.75f * T, 2.4f * T, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(o.hidden(c.x0, c.y0, c.x1, c.y1), c.hidden);
    }
    // Hidden in an L (tile 1, 1 open): a triangle in its corner is hidden, its box is not.
    Occlusion l;
    l.reset(4 * T, 5 * T / 2);
    l.cover(rect(-1, -1, 2 * T + 1, T + 1).p);
    l.cover(rect(-1, -1, T + 1, 2 * T + 1).p);
    const Vec2 corner[3] = {{0.1f * T, 0.1f * T}, {1.4f * T, 0.1f * T}, {0.1f * T, 1.4f * T}};
    EXPECT_TRUE(l.hidden(corner, 3));
    EXPECT_FALSE(l.hidden(0.1f * T, 0.1f * T, 1.4f * T, 1.4f * T));
    Occlusion none;   // reset to nothing: a renderer with culling off
    none.reset(0, 0);
    none.cover(rect(-10, -10, 100, 100).p);
    EXPECT_FALSE(none.hidden(4, 4, 8, 8));
}

}  // namespace
