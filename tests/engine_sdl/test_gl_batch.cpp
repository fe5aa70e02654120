// On a GL renderer the project's batches must draw what one SDL_RenderCopyExF per sprite draws.
// Needs a display with GL (ctest runs it under xvfb-run when it is installed); skipped otherwise.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestUtil.h"
#include "engine/Engine.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace eng;

namespace {

// Used for the window and for the design size alike, so one unit in a draw list is one pixel and
// results can be compared pixel by pixel.
constexpr int W = 320, H = 480;

// Opens a real window with a GL renderer and puts the project's renderer on top of it. Tests draw
// through renderer_, take the pixels with read(), and compare them with a second drawing made on
// the same sdl_.
class GlBatchTest : public ::testing::Test {
protected:
    // A skip returns from here at once and the test body does not run, but TearDown still does.
    // Each resource is therefore recorded in its member as soon as it exists, so that a
    // half-finished setup can be undone.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (DISPLAY unset): run under xvfb-run to test GL batching";
        const char* was = std::getenv("SDL_VIDEODRIVER");
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        oldDriver_ = was ? was : "";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X11 video: " << SDL_GetError();
        video_ = true;
        window_ = SDL_CreateWindow("gl batch test", 0, 0, W, H, 0);
        if (!window_) GTEST_SKIP() << "no window: " << SDL_GetError();
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info{};
        // Comparing six characters also accepts names that go on after "opengl", such as the GL ES
        // renderers. The null test comes first, so a failed creation never reaches the name.
        if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
            GTEST_SKIP() << "no GL renderer starts here (" << (sdl_ ? info.name : SDL_GetError()) << ")";
        renderer_ = std::make_unique<SdlRenderer>(sdl_, W, H);
        renderer_->setDesignSize({(float)W, (float)H});
        // read() takes the pixels after render, and SDL does not promise what the back buffer
        // holds once it has been presented.
        renderer_->setPresent(false);
    }
    // Goes from the dependent to what it depends on: textures and the project's renderer first,
    // since they need sdl_ alive, then sdl_, its window and the video subsystem.
    void TearDown() override {
        for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!oldDriver_.empty()) setenv("SDL_VIDEODRIVER", oldDriver_.c_str(), 1);
    }

    // The caller frees the surface. Its format is the one sdltest::pixel reads directly, which
    // spares a conversion for each pixel.
    SDL_Surface* read() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch), 0);
        return s;
    }

    // The same quads, one copy each, as a renderer without batching draws them.
    void drawOneCopyEach(const DrawList& list) {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, list.clearColor.r, list.clearColor.g, list.clearColor.b, 255);
        SDL_RenderClear(sdl_);
        for (const DrawCmd& c : list.cmds) {
            // The command's key is the image's path here, so this suits only lists made of image
            // quads. A fresh texture is loaded for each command, even when the image repeats.
            SDL_Texture* t = IMG_LoadTexture(sdl_, c.key.c_str());
            ASSERT_NE(t, nullptr);
            own_.push_back(t);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(t, c.blend.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            // The first three vertices are the quad's first three corners in the order given to
            // addQuad: lower left, lower right, upper right.
            const Vertex &bl = c.verts[0], &br = c.verts[1], &tr = c.verts[2];
            // The middle of the diagonal is the centre however the quad is turned. H minus y goes
            // from the list's upward y to SDL's downward one.
            float cx = (bl.x + tr.x) / 2, cy = H - (bl.y + tr.y) / 2;
            // Edge lengths give the size before turning, since turning does not change them.
            float w = std::hypot(br.x - bl.x, br.y - bl.y), h = std::hypot(tr.x - br.x, tr.y - br.y);
            // SDL turns clockwise for positive angles, the list's coordinates anticlockwise, hence
            // the minus. A bottom edge pointing straight up gives atan2 = 90 and so an angle of
            // -90.
            double angle = -std::atan2(br.y - bl.y, br.x - bl.x) * 180 / M_PI;
            SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
            // The quads have one colour throughout, so the first vertex speaks for all of them.
            SDL_SetTextureColorMod(t, bl.color.r, bl.color.g, bl.color.b);
            SDL_SetTextureAlphaMod(t, bl.color.a);
            SDL_RenderCopyExF(sdl_, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
    }

    std::string oldDriver_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    // Textures made by drawOneCopyEach, kept until TearDown destroys them.
    std::vector<SDL_Texture*> own_;
};

TEST_F(GlBatchTest, BatchesDrawWhatOneCopyEachDraws) {
    // Soft-edged discs in three colours and sizes, overlapping, turned, some faded, some
    // additive: runs of one texture batch, changes of texture or blend split them, and the order
    // must hold where they overlap.
    std::vector<std::string> images;
    const Uint32 colours[] = {0xFF3060E0u, 0xFFE04020u, 0xFF40C060u};
    const int sizes[] = {40, 96, 160};
    for (int k = 0; k < 3; ++k) {
        int n = sizes[k];
        Uint32 rgb = colours[k] & 0xFFFFFFu;
        images.push_back(sdltest::writePng("disc" + std::to_string(k) + ".png", n, n, [=](int x, int y) {
            // The distance from the disc's centre in units of its radius, measured at the pixel's
            // middle, hence the 0.5.
            float dx = (x + 0.5f - n / 2.f) / (n / 2.f), dy = (y + 0.5f - n / 2.f) / (n / 2.f);
            // Full alpha out to three quarters of the radius, then a straight fall to 0 at the
            // rim: at 0.9 of the radius, 4 * 0.1 = 0.4.
            float a = std::fmin(1.f, std::fmax(0.f, 4 * (1 - std::sqrt(dx * dx + dy * dy))));
            return (Uint32)(a * 255) << 24 | rgb;
        }));
    }
    DrawList list;
    list.clearColor = {20, 20, 30, 255};
    // A fixed seed and a generator written out here give the same scene in each run; the
    // multiplication is meant to wrap at 32 bits.
    uint32_t rng = 7;
    auto rnd = [&](float lo, float hi) {
        rng = rng * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the fraction stays
        // below 1.
        return lo + (hi - lo) * (float)(rng >> 8) / (float)(1u << 24);
    };
    for (int i = 0; i < 120; ++i) {
        // The image changes every five quads: 0 to 4 use the first, 5 to 9 the second, 15 to 19
        // the first again. That makes 24 runs.
        int k = (i / 5) % 3;
        float half = sizes[k] * rnd(0.5f, 1.2f) / 2, a = rnd(0, 6.28f);
        float cx = rnd(0, W), cy = rnd(0, H), ca = std::cos(a), sa = std::sin(a);
        auto at = [&](float x, float y) { return Vec2{cx + x * ca - y * sa, cy + x * sa + y * ca}; };
        // drawOneCopyEach depends on this corner order to recover the size and angle.
        Vec2 corners[4] = {at(-half, -half), at(half, -half), at(half, half), at(-half, half)};
        Color4B col{255, 255, 255, (uint8_t)(i % 4 == 0 ? 160 : 255)};
        list.addQuad(TexKind::Image, images[k], corners, 0, 0, 1, 1, col,
                     i % 11 == 0 ? BlendFunc::ADDITIVE : BlendFunc::ALPHA);
    }

    renderer_->render(list);
    // With one call per run there are 24, and each of the 11 additive quads can split a run into
    // at most two more: 46 at worst, under the limit of 60.
    EXPECT_LT(renderer_->lastDrawCalls(), 120 / 2) << "runs of one texture are drawn as one call";
    // Must be read before drawOneCopyEach, which clears and draws over the same target.
    SDL_Surface* batched = read();
    drawOneCopyEach(list);
    SDL_Surface* copies = read();

    // Edges may round differently between two ways of rasterising a turned quad; the picture
    // must not differ beyond that.
    long far = 0, lit = 0;
    double sum = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            sdltest::RGBA p = sdltest::pixel(batched, x, y), q = sdltest::pixel(copies, x, y);
            // The channel that differs most stands for the pixel, so a shift in one colour is not
            // thinned out by the other two.
            int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            sum += d;
            far += d > 48;
            lit += sdltest::isLit(q);
        }
    EXPECT_GT(lit, W * H / 4) << "the sprites cover the picture";
    EXPECT_LT(sum / (W * H), 1.0) << "mean difference per pixel";
    // The mean alone could hide a small patch that is badly wrong. This allows at most 767 of the
    // 153600 pixels to be more than 48 levels off.
    EXPECT_LT(far, W * H / 200) << "pixels far apart";
    SDL_FreeSurface(batched);
    SDL_FreeSurface(copies);
}

}  // namespace

namespace {

// Images that show any bleeding from their neighbours in a page: opaque to their very edge, in
// colours of their own, drawn shrunk, grown and turned with linear filtering; a label and an
// untextured quad between them.
DrawList atlasScene(const std::vector<std::string>& images, const std::string& font) {
    DrawList list;
    list.clearColor = {20, 20, 30, 255};
    for (int i = 0; i < 24; ++i) {
        const float cx = 30.f + (float)(i % 6) * 52, cy = 40.f + (float)(i / 6) * 100;
        // Quads are 20 to 76 across while the test's images are 16 to 88 wide, so both shrinking
        // and growing occur. Sizes repeat every 5 quads and the four images every 4, so their
        // pairings vary.
        const float half = 10.f + (float)(i % 5) * 7, a = (float)i * 0.4f, ca = std::cos(a), sa = std::sin(a);
        auto at = [&](float x, float y) { return Vec2{cx + x * ca - y * sa, cy + x * sa + y * ca}; };
        const Vec2 corners[4] = {at(-half, -half), at(half, -half), at(half, half), at(-half, half)};
        list.addQuad(TexKind::Image, images[(size_t)i % images.size()], corners, 0, 0, 1, 1, {255, 255, 255, 255});
        if (i % 6 == 2) {
            const Vec2 bar[4] = {{cx - 20, cy + 30}, {cx + 20, cy + 30}, {cx + 20, cy + 36}, {cx - 20, cy + 36}};
            list.addQuad(TexKind::None, "", bar, 0, 0, 1, 1, {250, 220, 40, 200});
        }
    }
    DrawCmd label;
    label.kind = TexKind::Text;
    label.key = font;
    label.text = "Puppy 12";
    label.fontSize = 28;
    // The label's vertices come from a quad built in a scratch list, because addQuad is given no
    // text or font size.
    DrawList one;
    const Vec2 box[4] = {{40, 420}, {200, 420}, {200, 460}, {40, 460}};
    one.addQuad(TexKind::Text, font, box, 0, 0, 1, 1, {255, 255, 255, 255});
    label.verts = one.cmds[0].verts;
    // Placed among the images rather than at the end, so a label with a texture outside the page
    // would split the single call.
    list.cmds.insert(list.cmds.begin() + 10, label);
    return list;
}

}  // namespace

TEST_F(GlBatchTest, AtlasPagesDrawWhatTexturesOfTheirOwnDrawInOneCall) {
    std::vector<std::string> images;
    const Uint32 colours[] = {0xFFE03030u, 0xFF30C040u, 0xFF3050E0u, 0xFFF0F0F0u};
    for (int k = 0; k < 4; ++k) {
        const int n = 16 + 24 * k;
        images.push_back(sdltest::writePng("edge" + std::to_string(k) + ".png", n, n + 8, [&](int x, int y) {
            // Black diagonals every seventh pixel make a small shift in sampling visible, which a
            // plain colour would hide.
            return (x + y) % 7 == 0 ? 0xFF000000u : colours[k];
        }));
    }
    const std::string font = std::string(PC_ASSETS_PATH) + "/Con_txt.ttf";
    const DrawList list = atlasScene(images, font);

    renderer_->render(list);
    ASSERT_EQ(renderer_->textures().atlasPages(), 1u);
    EXPECT_LE(renderer_->lastGeometryCalls(), 1) << "images, label and untextured quads of one page: one call";
    SDL_Surface* packed = read();

    auto own = std::make_unique<SdlRenderer>(sdl_, W, H);
    own->setDesignSize({(float)W, (float)H});
    own->setPresent(false);
    // Set before the first render, so that the images are loaded into textures of their own.
    own->textures().setAtlases(false);
    own->render(list);
    // Neighbouring quads use different images, so without a shared page hardly any of the 29
    // commands can be joined.
    EXPECT_GT(own->lastGeometryCalls(), 20);
    SDL_Surface* apart = read();
    own.reset();

    // A scene change: the images asked for again move into a page of the new screen, the label is
    // made again there, and the old page goes.
    renderer_->releaseUnused();
    for (const std::string& path : images) renderer_->textures().want(path);
    // The list is the same as before, and an unchanged frame is otherwise not drawn again; the
    // target now holds the other renderer's picture.
    renderer_->invalidate();
    renderer_->render(list);
    EXPECT_EQ(renderer_->textures().atlasPages(), 1u) << "the old page went with its last image";
    EXPECT_LE(renderer_->lastGeometryCalls(), 1);
    SDL_Surface* moved = read();

    // Takes the largest difference anywhere instead of a mean, so a single pixel of a neighbour's
    // colour is enough to fail.
    auto worst = [](SDL_Surface* a, SDL_Surface* b) {
        int d = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const sdltest::RGBA p = sdltest::pixel(a, x, y), q = sdltest::pixel(b, x, y);
                d = std::max({d, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        return d;
    };
    // Texture coordinates inside a page round a little otherwise: a step of a few levels at
    // most, never a neighbour's colour.
    EXPECT_LE(worst(packed, apart), 8);
    // Moved texel for texel; their new place rounds the filter's weights a level otherwise at most.
    EXPECT_LE(worst(packed, moved), 1);
    SDL_FreeSurface(packed);
    SDL_FreeSurface(apart);
    SDL_FreeSurface(moved);
}

TEST_F(GlBatchTest, KeptPictureRedrawnWhereItChangedMatchesDrawingWhole) {
    // Frame after frame of things moving, turning, fading, coming and going (a burst ahead of the
    // others), over a backdrop: the kept picture, redrawn only round what changed, against the
    // same frames drawn whole.
    std::vector<std::string> images;
    for (int k = 0; k < 3; ++k) {
        const int n = 30 + 20 * k;
        // The steps never carry from one channel into the next: for k = 2 the sum is 0x80E0C0.
        const Uint32 rgb = 0x2040A0u + 0x305010u * (Uint32)k;
        images.push_back(sdltest::writePng("kept" + std::to_string(k) + ".png", n, n, [=](int x, int y) {
            float dx = (x + 0.5f - n / 2.f) / (n / 2.f), dy = (y + 0.5f - n / 2.f) / (n / 2.f);
            float a = std::fmin(1.f, std::fmax(0.f, 3 * (1 - std::sqrt(dx * dx + dy * dy))));
            return (Uint32)(a * 255) << 24 | rgb;
        }));
    }
    // A gradient gives nearby places different colours, so a patch restored in the wrong place
    // shows. The largest values, 63 * 3 = 189 and 95 * 2 = 190, fit in a byte.
    const std::string back = sdltest::writePng("kept_back.png", 64, 96, [](int x, int y) {
        return 0xFF000000u | (Uint32)(x * 3) << 16 | (Uint32)(y * 2) << 8 | 0x40u;
    });
    auto frame = [&](int f) {
        DrawList l;
        l.clearColor = {10, 20, 30, 255};
        auto quad = [&](const std::string& key, float cx, float cy, float half, float deg, Color4B c) {
            const float a = deg * (float)M_PI / 180, ca = std::cos(a), sa = std::sin(a);
            auto at = [&](float x, float y) { return Vec2{cx + x * ca - y * sa, cy + x * sa + y * ca}; };
            const Vec2 q[4] = {at(-half, -half), at(half, -half), at(half, half), at(-half, half)};
            l.addQuad(key.empty() ? TexKind::None : TexKind::Image, key, q, 0, 0, 1, 1, c);
        };
        const Vec2 full[4] = {{0, 0}, {(float)W, 0}, {(float)W, (float)H}, {0, (float)H}};
        l.addQuad(TexKind::Image, back, full, 0, 0, 1, 1, {255, 255, 255, 255});
        // Present in frames 1, 4 and 7. It comes before the other sprites, so their places in the
        // list shift by one although they themselves may not have changed.
        if (f % 3 == 1) quad(images[2], 60, 400, 30, 0, {255, 255, 255, 255});   // a burst that comes and goes
        quad(images[0], 80.f + (float)f * 9, 120, 25, 0, {255, 255, 255, 255});
        quad(images[1], 200, 300, 40, (float)f * 17, {255, 230, 200, 255});
        // Fades by 20 a frame, down to 95 in frame 8; much longer runs would take the alpha below
        // 0 and wrap it.
        quad("", 250, 80, 30, 0, {200, 40, 40, (uint8_t)(255 - f * 20)});
        quad(images[2], 150, 200, 35, 0, {255, 255, 255, (uint8_t)(f < 5 ? 255 : 120)});
        return l;
    };
    // Shares sdl_ with renderer_ and draws over its output in each frame, so renderer_ cannot rely
    // on the target still holding its last picture.
    auto whole = std::make_unique<SdlRenderer>(sdl_, W, H);
    whole->setDesignSize({(float)W, (float)H});
    whole->setPresent(false);
    whole->setDamageTracking(false);
    for (int f = 0; f < 9; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const DrawList l = frame(f);
        renderer_->render(l);
        SDL_Surface* kept = read();
        whole->render(l);
        SDL_Surface* all = read();
        // The first frame is left out because there is no earlier picture to start from.
        if (f > 0) {
            EXPECT_LT(renderer_->lastRedrawnPixels(), (long long)W * H) << "only round what changed";
        }
        int far = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const sdltest::RGBA p = sdltest::pixel(kept, x, y), q = sdltest::pixel(all, x, y);
                // Up to 2 levels are allowed for rounding; beyond that not one pixel may differ.
                far += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 2;
            }
        EXPECT_EQ(far, 0);
        SDL_FreeSurface(kept);
        SDL_FreeSurface(all);
    }
}
