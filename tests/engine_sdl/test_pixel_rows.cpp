// The software renderer's pixel rows on plain buffers, against SDL's own blitters drawing the
// same image into the same background. Scaling samples pixel centres: output i of n over m source
// pixels takes floor((2i + 1) m / 2n). SDL's scaled blit steps in 16.16 fixed point and drifts
// from that by a texel here and there, so SDL is given the image already scaled that way and
// blends it unscaled.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "SdlTestUtil.h"
#include "engine/render/sdl/PixelRows.h"

using namespace eng;
using namespace sdltest;

namespace {

// Soft-edged art (alpha falling off to nothing over a colour ramp) and an opaque ramp.
Uint32 softDisc(int x, int y) {
    float dx = (x - 19.5f) / 20.f, dy = (y - 19.5f) / 20.f;
    float a = std::clamp(1.3f - std::sqrt(dx * dx + dy * dy) * 1.3f, 0.f, 1.f);
    return (Uint32)(a * 255) << 24 | (Uint32)(x * 6) << 16 | (Uint32)(y * 6) << 8 | 0x40u;
}
Uint32 ramp(int x, int y) { return 0xFF000000u | (Uint32)(x * 6) << 16 | (Uint32)(y * 6); }
Uint32 background(int x, int y) { return 0xFF204080u + (Uint32)((x + y) % 7) * 0x10101; }

// The picture is the middle 100 x 100 of a 200 x 200 surface: SDL draws into the whole surface
// unclipped, our rows into the middle only, so clipping is checked against an unclipped copy.
constexpr int BIG = 200, OFF = 50, PIC = 100;

pixels::Canvas middle(SDL_Surface* s) {
    return {(Uint8*)s->pixels + OFF * s->pitch + OFF * 4, s->pitch, PIC, PIC};
}

int centre(int i, int m, int n) { return (int)((2 * (int64_t)i + 1) * m / (2 * (int64_t)n)); }

// src of s scaled to w x h by centre sampling, mirrored as asked.
SDL_Surface* scaled(SDL_Surface* s, SDL_Rect src, int w, int h, bool flipX, bool flipY) {
    return makeSurface(w, h, [&](int i, int j) {
        int x = centre(i, src.w, w), y = centre(j, src.h, h);
        if (flipX) x = src.w - 1 - x;
        if (flipY) y = src.h - 1 - y;
        return ((Uint32*)((Uint8*)s->pixels + (src.y + y) * s->pitch))[src.x + x];
    });
}

struct Diff {
    int worst = 0, off = 0;
};

// Differences inside the picture, and whether anything outside it changed.
Diff compare(SDL_Surface* ours, SDL_Surface* sdls, bool* outsideTouched) {
    Diff d;
    *outsideTouched = false;
    for (int y = 0; y < BIG; ++y)
        for (int x = 0; x < BIG; ++x) {
            RGBA a = pixel(ours, x, y);
            bool inside = x >= OFF && x < OFF + PIC && y >= OFF && y < OFF + PIC;
            if (!inside) {
                Uint32 bg = background(x, y);
                *outsideTouched |= a.r != int((bg >> 16) & 255) || a.b != int(bg & 255);
                continue;
            }
            RGBA b = pixel(sdls, x, y);
            int m = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            d.worst = std::max(d.worst, m);
            d.off += m > 3;   // SDL's blend rounds a little differently
        }
    return d;
}

TEST(PixelRows, RectanglesMatchSdlsBlit) {
    struct Case {
        const char* name;
        Uint32 (*art)(int, int);
        int x, y, w, h;   // in picture pixels
        bool flipX, flipY;
        Color4B tint;
        pixels::Mode mode;
    } cases[] = {
        {"1:1", softDisc, 30, 30, 40, 40, false, false, {255, 255, 255, 255}, pixels::Mode::Blend},
        {"shrunk", softDisc, 30, 30, 17, 23, false, false, {255, 255, 255, 255}, pixels::Mode::Blend},
        {"enlarged", softDisc, 10, 10, 83, 77, false, false, {255, 255, 255, 255}, pixels::Mode::Blend},
        {"tinted and faded", softDisc, 30, 30, 40, 40, false, false, {255, 120, 40, 150}, pixels::Mode::Blend},
        {"additive", softDisc, 20, 20, 60, 60, false, false, {200, 255, 255, 200}, pixels::Mode::Add},
        {"mirrored both ways", softDisc, 25, 25, 50, 50, true, true, {255, 255, 255, 255}, pixels::Mode::Blend},
        {"opaque copy", ramp, 30, 30, 55, 35, false, false, {255, 255, 255, 255}, pixels::Mode::Copy},
        {"opaque, faded", ramp, 30, 30, 40, 40, false, false, {255, 255, 255, 128}, pixels::Mode::Blend},
        {"over the top left", softDisc, -30, -20, 80, 80, false, false, {255, 255, 255, 255}, pixels::Mode::Blend},
        {"over the bottom right, mirrored", softDisc, 70, 60, 70, 90, true, false, {255, 255, 255, 255}, pixels::Mode::Blend},
        {"off the picture", softDisc, 120, 10, 40, 40, false, false, {255, 255, 255, 255}, pixels::Mode::Blend},
    };
    pixels::Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* src = makeSurface(40, 40, c.art);
        SDL_Surface* ours = makeSurface(BIG, BIG, background);
        SDL_Surface* sdls = makeSurface(BIG, BIG, background);

        pixels::Rect dst{c.x, c.y, c.w, c.h};
        EXPECT_EQ(pixels::overlaps(dst, PIC, PIC), c.x < PIC && c.y < PIC && c.x + c.w > 0 && c.y + c.h > 0);
        pixels::blitRect({src->pixels, src->pitch, src->w, src->h}, {0, 0, 40, 40}, dst, c.flipX,
                         c.flipY, pixels::tintOf(c.tint), c.mode, middle(ours), scratch);

        SDL_Surface* from = scaled(src, {0, 0, 40, 40}, c.w, c.h, c.flipX, c.flipY);
        SDL_SetSurfaceBlendMode(from, c.mode == pixels::Mode::Copy  ? SDL_BLENDMODE_NONE
                                      : c.mode == pixels::Mode::Add ? SDL_BLENDMODE_ADD
                                                                    : SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(from, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetSurfaceAlphaMod(from, c.tint.a);
        SDL_Rect to{OFF + c.x, OFF + c.y, c.w, c.h};
        ASSERT_EQ(SDL_BlitSurface(from, nullptr, sdls, &to), 0) << SDL_GetError();

        bool outside = false;
        Diff d = compare(ours, sdls, &outside);
        EXPECT_FALSE(outside) << "drew outside the picture";
        EXPECT_EQ(d.off, 0) << "worst difference " << d.worst;
        for (SDL_Surface* s : {src, ours, sdls, from}) SDL_FreeSurface(s);
    }
}

TEST(PixelRows, ScaledCopySamplesPixelCentres) {
    SDL_Surface* src = makeSurface(40, 40, ramp);
    pixels::Scratch scratch;
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "mirrored" : "upright");
        SDL_Surface* ours = makeSurface(63, 29, [](int, int) { return 0u; });
        pixels::scaleRect({src->pixels, src->pitch, src->w, src->h}, {5, 8, 30, 20}, 63, 29, flip,
                          flip, (uint32_t*)ours->pixels, scratch);
        SDL_Surface* want = scaled(src, {5, 8, 30, 20}, 63, 29, flip, flip);
        int off = 0;
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 63; ++x) {
                RGBA a = pixel(ours, x, y), b = pixel(want, x, y);
                off += a.r != b.r || a.b != b.b || a.a != b.a;
            }
        EXPECT_EQ(off, 0);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(want);
    }
    SDL_FreeSurface(src);
}

// A turned image against SDL's software renderer turning the same copy.
TEST(PixelRows, TurnedImagesMatchSdlsRotatedCopy) {
    struct Case { const char* name; float angle; Color4B tint; bool add; } cases[] = {
        {"30 degrees", 30, {255, 255, 255, 255}, false},
        {"120 degrees, tinted, additive", 120, {255, 200, 100, 180}, true},
    };
    pixels::Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* src = makeSurface(40, 40, softDisc);
        SDL_Surface* ours = makeSurface(BIG, BIG, background);
        SDL_Surface* sdls = makeSurface(BIG, BIG, background);
        // A 80 x 60 copy about (OFF + 50, OFF + 40); its left top corner turned clockwise.
        float w = 80, h = 60, cx = OFF + 50, cy = OFF + 40;
        float cs = std::cos(c.angle * (float)M_PI / 180), sn = std::sin(c.angle * (float)M_PI / 180);
        float px = cx + (-w / 2) * cs - (-h / 2) * sn, py = cy + (-w / 2) * sn + (-h / 2) * cs;
        pixels::Parallelogram q{px - OFF, py - OFF, w * cs, w * sn, -h * sn, h * cs,
                                0, 40, 0, 0, 0, 40};
        pixels::TiltedPlan plan;
        ASSERT_TRUE(pixels::planTilted(q, PIC, PIC, &plan));
        pixels::blitTilted(plan, {src->pixels, src->pitch, 40, 40}, pixels::tintOf(c.tint), c.add,
                           middle(ours), scratch);

        SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdls);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
        SDL_SetTextureBlendMode(t, c.add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
        SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
        SDL_RenderCopyExF(r, t, nullptr, &dst, c.angle, nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(r);
        bool outside = false;
        Diff d = compare(ours, sdls, &outside);
        EXPECT_FALSE(outside);
        // SDL turns the image into a temporary picture first, rounding its own way: samples
        // land up to two texels (of 6 levels on this ramp) apart.
        EXPECT_LE(d.worst, 20);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        for (SDL_Surface* s : {src, ours, sdls}) SDL_FreeSurface(s);
    }
    pixels::TiltedPlan plan;
    EXPECT_FALSE(pixels::planTilted({150, 20, 30, 10, -10, 30}, PIC, PIC, &plan)) << "off the picture";
    EXPECT_FALSE(pixels::planTilted({20, 20, 30, 10, 60, 20}, PIC, PIC, &plan)) << "no area";
}

// The outline a GPU draws in place of an image's rectangle: every point a linear filter could
// take a visible texel's colour from (within a texel of it) lies inside, and it only comes when
// it spares a good share of the rectangle.
TEST(PixelRows, OutlineHoldsEveryVisibleTexelWithItsMargin) {
    struct Case {
        const char* name;
        int w, h;
        Uint32 (*f)(int, int);
        bool expectOutline;
    };
    const Case cases[] = {
        {"soft disc", 40, 40, [](int x, int y) { return softDisc(x, y); }, true},
        {"one texel off centre", 64, 48, [](int x, int y) { return x == 40 && y == 7 ? 0x80FFFFFFu : 0u; }, true},
        {"a diagonal stroke", 60, 60, [](int x, int y) { return std::abs(x - y) < 3 ? 0xFF000000u : 0u; }, true},
        {"visible to its corners", 32, 32, [](int x, int y) { return (x + y) % 2 ? 0x01000000u : 0u; }, false},
        {"nothing visible", 16, 16, [](int, int) { return 0u; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = makeSurface(c.w, c.h, c.f);
        float o[16];
        int n = pixels::visibleOutline({s->pixels, s->pitch, s->w, s->h}, o);
        EXPECT_EQ(n > 0, c.expectOutline);
        if (n > 0) {
            ASSERT_GE(n, 3);
            ASSERT_LE(n, 8);
            // Convex and in order: every corner on the same side of every edge.
            auto inside = [&](float px, float py) {
                int sign = 0;
                for (int k = 0; k < n; ++k) {
                    int j = (k + 1) % n;
                    float cross = (o[2 * j] - o[2 * k]) * (py - o[2 * k + 1]) - (o[2 * j + 1] - o[2 * k + 1]) * (px - o[2 * k]);
                    if (std::fabs(cross) < 1e-3f) continue;
                    int sg = cross > 0 ? 1 : -1;
                    if (sign && sg != sign) return false;
                    sign = sg;
                }
                return true;
            };
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    if ((pixel(s, x, y).a) == 0) continue;
                    // The texel's centre +- one texel, clipped to the image.
                    float x0 = std::max(0.f, x - 0.5f), x1 = std::min((float)c.w, x + 1.5f);
                    float y0 = std::max(0.f, y - 0.5f), y1 = std::min((float)c.h, y + 1.5f);
                    ASSERT_TRUE(inside(x0, y0) && inside(x1, y0) && inside(x0, y1) && inside(x1, y1))
                        << "texel " << x << "," << y << " is cut off";
                }
            for (int k = 0; k < n; ++k) {
                EXPECT_GE(o[2 * k], 0.f);
                EXPECT_LE(o[2 * k], (float)c.w);
                EXPECT_GE(o[2 * k + 1], 0.f);
                EXPECT_LE(o[2 * k + 1], (float)c.h);
            }
        }
        SDL_FreeSurface(s);
    }
}

// What an image surely hides when drawn over others: a rectangle of opaque texels, a texel in
// from any other, and the largest one.
TEST(PixelRows, OpaqueCoreIsTheLargestOpaqueRectangleLessAMargin) {
    struct Case {
        const char* name;
        int w, h;
        Uint32 (*f)(int, int);
        pixels::Rect want;
    };
    const Case cases[] = {
        {"opaque", 12, 10, [](int, int) { return 0xFF102030u; }, {1, 1, 10, 8}},
        {"an opaque block in transparency", 30, 20,
         [](int x, int y) { return x >= 5 && x < 25 && y >= 4 && y < 14 ? 0xFFFFFFFFu : 0x80FFFFFFu; }, {6, 5, 18, 8}},
        {"an L: its long leg", 20, 20,
         [](int x, int y) { return x < 6 || y >= 16 ? 0xFF000000u : 0u; }, {1, 1, 4, 18}},
        {"nearly opaque everywhere", 16, 16, [](int, int) { return 0xFE000000u; }, {0, 0, 0, 0}},
        {"too thin to keep", 20, 20, [](int x, int) { return x == 3 || x == 4 ? 0xFF000000u : 0u; }, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = makeSurface(c.w, c.h, c.f);
        pixels::Rect r = pixels::opaqueCore({s->pixels, s->pitch, s->w, s->h});
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.w, c.want.w);
        EXPECT_EQ(r.h, c.want.h);
        SDL_FreeSurface(s);
    }
    // A soft disc: every texel within a texel of the core is opaque.
    SDL_Surface* s = makeSurface(40, 40, softDisc);
    pixels::Rect r = pixels::opaqueCore({s->pixels, s->pitch, s->w, s->h});
    ASSERT_GT(r.w, 0);
    for (int y = r.y - 1; y <= r.y + r.h; ++y)
        for (int x = r.x - 1; x <= r.x + r.w; ++x) ASSERT_EQ(pixel(s, x, y).a, 255) << x << "," << y;
    SDL_FreeSurface(s);
}

}  // namespace

TEST(PixelRows, OneTexelStretchedComesOutAsAnyImageOfThatColour) {
    // A dimmer is one texel stretched over the picture; its own loop must give the pixels the
    // general one gives the same colour from an image of two texels.
    struct Case {
        const char* name;
        Uint32 texel;
        Color4B tint;
        pixels::Mode mode;
        int x, y, w, h;
    } cases[] = {
        {"black dimmer", 0xFF000000u, {255, 255, 255, 150}, pixels::Mode::Blend, -20, -30, 150, 170},
        {"tinted, half clear", 0x80E06040u, {200, 180, 255, 230}, pixels::Mode::Blend, 13, 7, 61, 45},
        {"solid", 0xFF3070A0u, {255, 255, 255, 255}, pixels::Mode::Blend, 3, 5, 37, 11},
        {"clear", 0x00FFFFFFu, {255, 255, 255, 255}, pixels::Mode::Blend, 0, 0, 100, 100},
        {"additive glow", 0xC0FFD070u, {255, 255, 255, 180}, pixels::Mode::Add, 40, 20, 67, 53},
    };
    pixels::Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* two = makeSurface(2, 1, [&](int, int) { return c.texel; });
        SDL_Surface* one = makeSurface(BIG, BIG, background);
        SDL_Surface* general = makeSurface(BIG, BIG, background);
        const pixels::Rect dst{c.x, c.y, c.w, c.h};
        const pixels::Image img{two->pixels, two->pitch, 2, 1};
        pixels::blitRect(img, {1, 0, 1, 1}, dst, false, false, pixels::tintOf(c.tint), c.mode, middle(one), scratch);
        pixels::blitRect(img, {0, 0, 2, 1}, dst, false, false, pixels::tintOf(c.tint), c.mode, middle(general), scratch);
        int differ = 0;
        for (int y = 0; y < BIG; ++y)
            for (int x = 0; x < BIG; ++x) {
                const RGBA a = pixel(one, x, y), b = pixel(general, x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            }
        EXPECT_EQ(differ, 0);
        for (SDL_Surface* s : {two, one, general}) SDL_FreeSurface(s);
    }
}
