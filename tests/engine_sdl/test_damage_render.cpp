// Drawing only what changed gives, frame after frame, the very pixels of drawing every frame
// whole: with our own blits into the output surface and with SDL's copies and geometry, over an
// opaque backdrop (which is then never cleared) and over the clear colour. A frame with nothing
// changed draws nothing.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace eng;

namespace {

constexpr int FW = 320, FH = 568;

struct Picture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Picture(bool damage, bool direct) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, FW, FH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<SdlRenderer>(sdl, FW, FH);
        renderer->setDesignSize({640, 1136});
        // Without the output surface, SDL does all the drawing.
        if (direct) renderer->setOutputSurface(surface);
        renderer->setDamageTracking(damage);
    }
    ~Picture() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    int differingPixels(const Picture& o) const {
        int n = 0;
        for (int y = 0; y < FH; ++y) {
            const auto* a = (const uint32_t*)((const uint8_t*)surface->pixels + (size_t)y * surface->pitch);
            const auto* b = (const uint32_t*)((const uint8_t*)o.surface->pixels + (size_t)y * o.surface->pitch);
            for (int x = 0; x < FW; ++x) n += a[x] != b[x];
        }
        return n;
    }
};

std::string asset(const char* name) { return FileUtils::getInstance()->fullPathForFilename(name); }

// A quad of centre (x, y), size w x h, turned by deg.
void sprite(DrawList& l, TexKind kind, const std::string& key, float x, float y, float w, float h, float deg,
            Color4B c, BlendFunc b = BlendFunc::ALPHA) {
    const float a = deg * (float)M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    const float corner[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Vec2 q[4];
    for (int k = 0; k < 4; ++k) {
        const float dx = corner[k][0] * w, dy = corner[k][1] * h;
        q[k] = {x + dx * cs + dy * sn, y - dx * sn + dy * cs};
    }
    l.addQuad(kind, key, q, 0, 0, 1, 1, c, b);
}

// Frame f of a little scene: things moving, turning, fading, changing text, coming and going,
// crossing the picture's edges; from frame 6 on, a still stretch.
DrawList scene(int f, bool backdrop) {
    DrawList l;
    l.clearColor = {30, 60, 90, 255};
    const Color4B plain{255, 255, 255, 255};
    if (backdrop) sprite(l, TexKind::Image, asset("Puzzle_BG.jpg"), 320, 568, 1012, 1428, 0, plain);
    const int t = std::min(f, 6);
    sprite(l, TexKind::Image, asset("Inidication_hand.png"), 150 + t * 3.5f, 300, 120, 140, 0, plain);
    sprite(l, TexKind::Image, asset("Inidication_hand.png"), 420, 700, 150, 170, t * 9.f, {255, 220, 200, 230});
    sprite(l, TexKind::Image, asset("Inidication_hand.png"), 10 - t * 5.f, 900, 200, 180, 0, plain);
    sprite(l, TexKind::None, "", 500, 200, 90, 60, 0, {200, 40, 40, (uint8_t)(255 - t * 30)},
           t % 2 ? BlendFunc::ADDITIVE : BlendFunc::ALPHA);
    if (t != 3) sprite(l, TexKind::Image, asset("Inidication_hand.png"), 300, 1100, 90, 90, 0, plain);
    DrawCmd tri;
    tri.verts = {{100, 500, 0, 0, {0, 200, 0, 180}}, {220 + t * 4.f, 520, 0, 0, {0, 200, 0, 180}},
                 {150, 640, 0, 0, {0, 100, 200, 180}}};
    l.add(tri);
    DrawCmd label;
    label.kind = TexKind::Text;
    label.key = asset("Courier Prime Sans Bold.ttf");
    label.text = std::to_string(10 + t / 2);
    label.fontSize = 27;
    Vec2 q[4] = {{60, 60}, {120, 60}, {120, 100}, {60, 100}};
    DrawList tmp;
    tmp.addQuad(TexKind::Text, label.key, q, 0, 0, 1, 1, {0, 0, 0, 255});
    label.verts = tmp.cmds[0].verts;
    l.add(label);
    return l;
}

TEST(DamageRender, DrawingWhatChangedGivesThePixelsOfDrawingItAll) {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    FileUtils::getInstance()->setSearchPaths({});
    FileUtils::getInstance()->setDefaultResourceRoot(PC_ASSETS_PATH);
    for (bool direct : {true, false})
        for (bool backdrop : {true, false}) {
            SCOPED_TRACE(std::string(direct ? "our own blits" : "SDL's copies") +
                         (backdrop ? ", over a backdrop" : ", over the clear colour"));
            Picture damaged(true, direct), whole(false, direct);
            for (int f = 0; f < 9; ++f) {
                SCOPED_TRACE("frame " + std::to_string(f));
                const DrawList l = scene(f, backdrop);
                damaged.renderer->render(l);
                whole.renderer->render(l);
                ASSERT_EQ(damaged.differingPixels(whole), 0);
                if (f == 0) {
                    EXPECT_EQ(damaged.renderer->lastRedrawnPixels(), (long long)FW * FH);
                } else if (f <= 6) {
                    EXPECT_TRUE(damaged.renderer->lastChanged());
                    // SDL's scaled copies sample otherwise once clipped: drawn whole.
                    if (direct) EXPECT_LT(damaged.renderer->lastRedrawnPixels(), (long long)FW * FH / 2);
                    else EXPECT_EQ(damaged.renderer->lastRedrawnPixels(), (long long)FW * FH);
                } else {
                    EXPECT_FALSE(damaged.renderer->lastChanged()) << "nothing moved";
                    EXPECT_EQ(damaged.renderer->lastRedrawnPixels(), 0);
                    EXPECT_EQ(damaged.renderer->lastDrawCalls(), 0);
                }
                // The backdrop hides all it is drawn over: nothing is cleared under it.
                if (backdrop) EXPECT_EQ(damaged.renderer->lastClearsSkipped() > 0, f <= 6);
                else EXPECT_EQ(damaged.renderer->lastClearsSkipped(), 0);
            }
            // A picture drawn over (an overlay) or lost is drawn whole again.
            damaged.renderer->invalidate();
            damaged.renderer->render(scene(8, backdrop));
            EXPECT_EQ(damaged.renderer->lastRedrawnPixels(), (long long)FW * FH);
        }
}

}  // namespace

namespace {

// A scene under a dimmer with big rays turning over it: every frame is drawn whole, from the
// second on over the picture kept of the part under the rays, which is drawn again only where it
// changes.
DrawList popup(int f, float dogShift) {
    DrawList l;
    const Color4B plain{255, 255, 255, 255};
    sprite(l, TexKind::Image, asset("Puzzle_BG.jpg"), 320, 568, 1012, 1428, 0, plain);
    for (int k = 0; k < 10; ++k)
        sprite(l, TexKind::Image, asset("Inidication_hand.png"), 60.f + 50 * k + (k == 4 ? dogShift : 0.f),
               200.f + 80 * k, 100, 120, k * 10.f, plain);
    sprite(l, TexKind::None, "", 320, 568, 700, 1200, 0, {0, 0, 0, 150});
    sprite(l, TexKind::Image, asset("Inidication_hand.png"), 320, 568, 900, 900, f * 6.f, {255, 255, 200, 255},
           BlendFunc::ADDITIVE);
    return l;
}

}  // namespace

TEST(DamageRender, FramesDrawnWholeStartFromThePictureKeptOfThePartUnderTheirBigChange) {
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    FileUtils::getInstance()->setSearchPaths({});
    FileUtils::getInstance()->setDefaultResourceRoot(PC_ASSETS_PATH);
    Picture damaged(true, true), whole(false, true);
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // The part under the rays still, then one of its pieces moving and resting, twice.
        const DrawList l = popup(f, f < 5 ? 0.f : f < 7 ? 7.f : 14.f);
        damaged.renderer->render(l);
        whole.renderer->render(l);
        ASSERT_EQ(damaged.differingPixels(whole), 0);
        EXPECT_EQ(damaged.renderer->lastRedrawnPixels(), (long long)FW * FH) << "the rays reach all of it";
        // The second frame in a row drawn whole over the same part under the rays keeps its
        // picture, and the frames after start from it, a change under the rays included.
        EXPECT_EQ(damaged.renderer->lastFromSnapshot(), f >= 3);
    }
}
