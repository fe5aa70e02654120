// Pixels of the SDL renderer, drawn offscreen by the software renderer at half the canvas size
// (320 x 568), so the exact-fit mapping is part of every check.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "SdlTestUtil.h"
#include "engine/Engine.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace eng;
using namespace sdltest;

namespace {

constexpr int FW = 320, FH = 568;

// Canvas rect -> expected pixel box at the half-size frame.
Box pxBox(float x, float y, float w, float h) {
    Box b;
    b.x0 = (int)std::lround(x / 2);
    b.x1 = (int)std::lround((x + w) / 2);
    b.y0 = (int)std::lround((1136 - (y + h)) / 2);
    b.y1 = (int)std::lround((1136 - y) / 2);
    return b;
}

void expectBox(const Box& got, const Box& want, int tol = 1) {
    EXPECT_NEAR(got.x0, want.x0, tol);
    EXPECT_NEAR(got.x1, want.x1, tol);
    EXPECT_NEAR(got.y0, want.y0, tol);
    EXPECT_NEAR(got.y1, want.y1, tol);
}

class SdlRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        IMG_Init(IMG_INIT_PNG);
        writeSolidPng("red.png", 40, 20, 0xFFFF0000);
        writeSolidPng("white.png", 40, 40, 0xFFFFFFFF);
        writeSolidPng("green_bar.png", 100, 20, 0xFF00FF00);
        writeSolidPng("blue.png", 8, 8, 0xFF0000FF);
        // Left half red, right half blue: shows flips.
        std::filesystem::copy_file(kFont, tempDir() + "label.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        writePng("halves.png", 40, 20, [](int x, int) { return x < 20 ? 0xFFFF0000u : 0xFF0000FFu; });
    }
    void SetUp() override {
        Director::reset();
        TextureCache::getInstance()->clear();
        FileUtils::getInstance()->setSearchPaths({});
        FileUtils::getInstance()->setDefaultResourceRoot(tempDir());
        FileUtils::getInstance()->purgeCachedEntries();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, FW, FH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<SdlRenderer>(sdl_, FW, FH);
        renderer_->setDesignSize({640, 1136});
        renderer_->setOutputSurface(surface_);
        // These look at how a frame is drawn, so each is drawn whole (test_damage_render.cpp
        // draws only what changed).
        renderer_->setDamageTracking(false);
        measurer_ = std::make_unique<SdlTextMeasurer>(&renderer_->fonts());
        TextMeasurer::set(measurer_.get());
        setActiveRenderer(renderer_.get());
        Director* d = Director::getInstance();
        d->setFrameSize(FW, FH);
        d->setDesignResolutionSize(640, 1136);
        d->setRenderer(renderer_.get());
        scene_ = Scene::create();
        d->runWithScene(scene_);
        d->mainLoop(1.f / 60);
    }
    void TearDown() override {
        TextMeasurer::set(nullptr);
        setActiveRenderer(nullptr);
        Director::reset();
        measurer_.reset();
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    // One director frame, drawn.
    void frame() {
        Director* d = Director::getInstance();
        d->mainLoop(1.f / 60);
        DrawList list;
        d->draw(list);
        renderer_->render(list);
    }
    Scene* scene() { return Director::getInstance()->getRunningScene(); }
    Sprite* addSprite(const std::string& file, float x, float y) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, y);
        scene()->addChild(s);
        return s;
    }
    Box redBox() { return findBox(surface_, isRed); }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextMeasurer> measurer_;
    Scene* scene_ = nullptr;
};

TEST_F(SdlRenderTest, SpriteLandsAtItsPlaceAndSizeUnderEachTransform) {
    struct Case {
        const char* name;
        std::function<void(Sprite*)> setup;
        Box want;
    } cases[] = {
        {"plain", [](Sprite*) {}, pxBox(80, 190, 40, 20)},
        {"anchor 0,0", [](Sprite* s) { s->setAnchorPoint({0, 0}); }, pxBox(100, 200, 40, 20)},
        {"anchor 1,1", [](Sprite* s) { s->setAnchorPoint({1, 1}); }, pxBox(60, 180, 40, 20)},
        {"scale 2", [](Sprite* s) { s->setScale(2); }, pxBox(60, 180, 80, 40)},
        {"rotation 90", [](Sprite* s) { s->setRotation(90); }, pxBox(90, 180, 20, 40)},
        {"tint kept red", [](Sprite* s) { s->setColor({255, 255, 255}); }, pxBox(80, 190, 40, 20)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        c.setup(addSprite("red.png", 100, 200));
        frame();
        Box b = redBox();
        expectBox(b, c.want);
        EXPECT_EQ(findBox(surface_, isLit).count, b.count) << "nothing but the sprite is drawn";
    }
}

TEST_F(SdlRenderTest, RotationIsClockwiseAndTurnsTheImage) {
    // Left half red, right half blue; anchored at its left middle and turned clockwise.
    auto blueish = [](const RGBA& p) { return p.b > 200 && p.r < 50; };
    struct Case { float deg; Box red, blue; } cases[] = {
        {0, pxBox(320, 558, 20, 20), pxBox(340, 558, 20, 20)},      // upright: red on the left
        {90, pxBox(310, 548, 20, 20), pxBox(310, 528, 20, 20)},     // points down, red on top
        {180, pxBox(300, 558, 20, 20), pxBox(280, 558, 20, 20)},    // points left, red on the right
        {-90, pxBox(310, 568, 20, 20), pxBox(310, 588, 20, 20)},    // points up, red below
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.deg);
        scene()->removeAllChildren();
        Sprite* s = addSprite("halves.png", 320, 568);
        s->setAnchorPoint({0, 0.5f});
        s->setRotation(c.deg);
        frame();
        expectBox(redBox(), c.red);
        expectBox(findBox(surface_, blueish), c.blue);
    }
}

TEST_F(SdlRenderTest, TiltedSpriteKeepsItsAreaAndOrientation) {
    // halves.png anchored at its left middle: the red half is the one at the anchor, and the
    // sprite runs from there along its turned x axis (mirrored by a negative x scale).
    auto blueish = [](const RGBA& p) { return p.b > 200 && p.r < 50; };
    struct Case { float deg, scaleX; } cases[] = {{30, 1}, {30, -1}, {-60, 1}, {135, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.deg) + " scaleX " + std::to_string(c.scaleX));
        scene()->removeAllChildren();
        Sprite* s = addSprite("halves.png", 320, 568);
        s->setAnchorPoint({0, 0.5f});
        s->setRotation(c.deg);
        s->setScale(2 * c.scaleX, 2);
        frame();
        Box red = redBox(), blue = findBox(surface_, blueish);
        // 80 x 40 canvas points at half size: 800 pixels, half of each colour.
        EXPECT_NEAR((double)red.count, 400, 50);
        EXPECT_NEAR((double)blue.count, 400, 50);
        // Clockwise turn on screen (y down): direction (cos, sin), reversed by the mirror.
        float rad = c.deg * (float)M_PI / 180;
        float dx = std::cos(rad) * c.scaleX, dy = std::sin(rad) * c.scaleX;
        auto centre = [](const Box& b) { return std::pair<double, double>((b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0); };
        auto [rx, ry] = centre(red);
        auto [bx, by] = centre(blue);
        EXPECT_NEAR(rx, 160 + 10 * dx, 2);
        EXPECT_NEAR(ry, 284 + 10 * dy, 2);
        EXPECT_NEAR(bx, 160 + 30 * dx, 2);
        EXPECT_NEAR(by, 284 + 30 * dy, 2);
    }
}

TEST_F(SdlRenderTest, FlipMirrorsTheImage) {
    Sprite* s = addSprite("halves.png", 320, 568);
    auto blueish = [](const RGBA& p) { return p.b > 200 && p.r < 50; };
    frame();
    EXPECT_LT(redBox().x1, findBox(surface_, blueish).x0 + 1) << "red on the left unflipped";
    s->setFlippedX(true);
    frame();
    EXPECT_GT(redBox().x0 + 1, findBox(surface_, blueish).x1 - 1) << "red on the right flipped";
    expectBox(findBox(surface_, isLit), pxBox(300, 558, 40, 20));
}

TEST_F(SdlRenderTest, TintOpacityAndVisibility) {
    Sprite* s = addSprite("white.png", 320, 568);
    s->setColor({0, 255, 0});
    frame();
    RGBA p = pixel(surface_, 160, 284);
    EXPECT_LT(p.r, 10);
    EXPECT_GT(p.g, 245);
    EXPECT_LT(p.b, 10);

    s->setColor({255, 255, 255});
    s->setOpacity(128);
    frame();
    p = pixel(surface_, 160, 284);
    EXPECT_NEAR(p.r, 128, 3);   // over the black clear colour
    EXPECT_NEAR(p.g, 128, 3);

    s->setOpacity(255);
    s->setVisible(false);
    frame();
    EXPECT_EQ(findBox(surface_, isLit).count, 0);
}

TEST_F(SdlRenderTest, ProgressBarAtHalfFillsHalf) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("green_bar.png"));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(320, 568);
    scene()->addChild(bar);
    frame();
    auto green = [](const RGBA& p) { return p.g > 200 && p.r < 50; };
    expectBox(findBox(surface_, green), pxBox(270, 558, 50, 20));
    bar->setPercentage(100);
    frame();
    expectBox(findBox(surface_, green), pxBox(270, 558, 100, 20));
}

TEST_F(SdlRenderTest, LabelDrawsWithinItsMeasuredBox) {
    Label* l = Label::createWithTTF("Hello", "label.ttf", 40);
    ASSERT_NE(l, nullptr);
    l->setPosition(320, 568);
    scene()->addChild(l);
    TTF_Font* f = renderer_->fonts().get(tempDir() + "label.ttf", 40);
    ASSERT_NE(f, nullptr);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, "Hello", &w, &h);
    EXPECT_EQ(l->getContentSize(), Size((float)w, (float)h)) << "the font's real metrics";
    frame();
    Box lit = findBox(surface_, isLit);
    EXPECT_GT(lit.count, 50);
    Rect bb = l->getBoundingBox();
    Box want = pxBox(bb.getMinX(), bb.getMinY(), bb.size.width, bb.size.height);
    EXPECT_GE(lit.x0, want.x0 - 1);
    EXPECT_LE(lit.x1, want.x1 + 1);
    EXPECT_GE(lit.y0, want.y0 - 1);
    EXPECT_LE(lit.y1, want.y1 + 1);
    EXPECT_EQ(renderer_->textCount(), 1u);
    frame();
    EXPECT_EQ(renderer_->textCount(), 1u) << "the rendered text is cached";
}

TEST_F(SdlRenderTest, MissingImageShowsTheChecker) {
    Sprite* s = Sprite::create("no_such_image.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(320, 568);
    scene()->addChild(s);
    frame();
    auto magenta = [](const RGBA& p) { return p.r > 200 && p.g < 50 && p.b > 200; };
    auto white = [](const RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(findBox(surface_, magenta).count, 20);
    EXPECT_GT(findBox(surface_, white).count, 20);
}

TEST_F(SdlRenderTest, RenderTextureKeepsWhatWasDrawnUntilCleared) {
    RenderTexture* rt = RenderTexture::create(100, 100);
    ASSERT_NE(rt, nullptr);
    rt->setPosition(320, 568);
    scene()->addChild(rt);
    Sprite* brush = Sprite::create("red.png");
    brush->retain();
    brush->setPosition(50, 70);
    rt->begin();
    rt->drawNode(brush);
    rt->end();
    frame();
    Rect bb = rt->getBoundingBox();
    Box want = pxBox(bb.getMinX() + 30, bb.getMinY() + 60, 40, 20);
    expectBox(redBox(), want);
    frame();
    frame();
    expectBox(redBox(), want);   // no new strokes: the target keeps its pixels

    std::string saved = tempDir() + "rt.png";
    ASSERT_TRUE(rt->saveToFile(saved));
    SDL_Surface* img = IMG_Load(saved.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 100);
    EXPECT_EQ(img->h, 100);
    EXPECT_TRUE(isRed(pixel(img, 50, 30))) << "saved top-down: y 70 of 100 is row 30";
    EXPECT_FALSE(isRed(pixel(img, 50, 70)));
    SDL_FreeSurface(img);

    rt->clear();
    frame();
    EXPECT_EQ(redBox().count, 0);
    brush->release();
}

TEST_F(SdlRenderTest, RenderTextureClipRectCutsStrokesAtItsEdge) {
    RenderTexture* rt = RenderTexture::create(100, 100);
    ASSERT_NE(rt, nullptr);
    rt->setPosition(320, 568);
    scene()->addChild(rt);
    rt->clear({255, 255, 255, 0});
    rt->setClipRect(Rect(20, 20, 40, 60));
    Sprite* brush = Sprite::create("red.png");   // 40 x 20, from x 30 to 70 at y 50
    brush->retain();
    brush->setPosition(50, 50);
    rt->drawNode(brush);
    frame();
    const Rect bb = rt->getBoundingBox();
    expectBox(redBox(), pxBox(bb.getMinX() + 30, bb.getMinY() + 40, 30, 20));   // cut at x 60
    // Off again: the next stroke runs its full width.
    rt->clearClipRect();
    brush->setPosition(50, 80);
    rt->drawNode(brush);
    frame();
    expectBox(redBox(), pxBox(bb.getMinX() + 30, bb.getMinY() + 40, 40, 50));
    brush->release();
}

TEST_F(SdlRenderTest, ConsecutiveCommandsOfOneTextureAreBatched) {
    // Flat quads still go to geometry on the software renderer: one call per run of one mode.
    auto rect = [](DrawList& l, float x, BlendFunc b) {
        Vec2 q[4] = {{x, 100}, {x + 40, 100}, {x + 40, 140}, {x, 140}};
        l.addQuad(TexKind::None, "", q, 0, 0, 1, 1, {255, 0, 0, 255}, b);
    };
    DrawList same, mixed;
    for (int i = 0; i < 10; ++i) {
        rect(same, 50.f + i * 50, BlendFunc::ALPHA);
        rect(mixed, 50.f + i * 50, i % 2 ? BlendFunc::ADDITIVE : BlendFunc::ALPHA);
    }
    renderer_->render(same);
    EXPECT_EQ(renderer_->lastGeometryCalls(), 1);
    renderer_->render(mixed);
    EXPECT_EQ(renderer_->lastGeometryCalls(), 10);
    // Upright image rectangles are copies there, one each, with no geometry.
    for (int i = 0; i < 10; ++i) addSprite(i % 2 ? "red.png" : "blue.png", 50 + i * 50, 600);
    frame();
    EXPECT_EQ(renderer_->lastGeometryCalls(), 0);
    EXPECT_EQ(renderer_->lastRectCopies(), 10);
}

TEST_F(SdlRenderTest, AdditiveBlendAddsAndAlphaBlendCovers) {
    Vec2 q[4] = {{0, 0}, {640, 0}, {640, 1136}, {0, 1136}};
    std::string white = FileUtils::getInstance()->fullPathForFilename("white.png");
    for (TexKind kind : {TexKind::None, TexKind::Image})
        for (bool additive : {true, false}) {
            SCOPED_TRACE(std::string(additive ? "additive " : "alpha ") +
                         (kind == TexKind::None ? "flat" : "textured"));
            DrawList list;
            list.addQuad(TexKind::None, "", q, 0, 0, 1, 1, {255, 0, 0, 255});
            list.addQuad(kind, kind == TexKind::None ? "" : white, q, 0, 0, 1, 1, {0, 0, 200, 255},
                         additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA);
            renderer_->render(list);
            RGBA p = pixel(surface_, 10, 10);
            EXPECT_EQ(p.r, additive ? 255 : 0);
            EXPECT_EQ(p.b, 200);
            // Only a change of texture or blend mode splits the batch (the image is a copy).
            EXPECT_EQ(renderer_->lastGeometryCalls() + renderer_->lastRectCopies(),
                      additive || kind != TexKind::None ? 2 : 1);
        }
}

TEST_F(SdlRenderTest, ScreenshotIsTheFrame) {
    addSprite("red.png", 100, 200);
    frame();
    std::string path = tempDir() + "shot.png";
    ASSERT_TRUE(renderer_->saveScreenshot(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, FW);
    EXPECT_EQ(img->h, FH);
    expectBox(findBox(img, isRed), pxBox(80, 190, 40, 20));
    SDL_FreeSurface(img);
}

// A hundred scene changes through the director, each showing images the others do not: the
// renderer must let go of what the old scenes used.
TEST_F(SdlRenderTest, TexturesStayFlatOverManySceneChanges) {
    for (int i = 0; i < 20; ++i)
        writeSolidPng("scene" + std::to_string(i) + ".png", 4, 4, 0xFF000000u | (i * 12 << 16));
    Director* d = Director::getInstance();
    size_t most = 0;
    for (int change = 0; change < 100; ++change) {
        Scene* s = Scene::create();
        for (int k = 0; k < 3; ++k) {
            Sprite* sp = Sprite::create("scene" + std::to_string((change * 3 + k) % 20) + ".png");
            sp->setPosition(100 + k * 100, 500);
            s->addChild(sp);
        }
        d->replaceScene(s);
        for (int f = 0; f < 45; ++f) frame();
        most = std::max(most, renderer_->textureCount());
    }
    EXPECT_LE(most, 9u);
    EXPECT_LE(renderer_->textureCount(), 6u);
}

}  // namespace

namespace {

// Soft-edged art: a disc whose alpha falls off to nothing, over a colour ramp.
Uint32 softDisc(int x, int y) {
    float dx = (x - 19.5f) / 20.f, dy = (y - 19.5f) / 20.f;
    float a = std::clamp(1.3f - std::sqrt(dx * dx + dy * dy) * 1.3f, 0.f, 1.f);
    return (Uint32)(a * 255) << 24 | (Uint32)(x * 6) << 16 | (Uint32)(y * 6) << 8 | 0x40u;
}

struct Case {
    const char* name;
    const char* image;
    float x, y, w, h;   // canvas rect
    Color4B color;
    bool additive;
    bool flipX;
    float turn = 0;   // degrees, clockwise about the centre
};

}  // namespace

// Headless frames blend images into the output surface with our own loops, elsewhere SDL's
// blitters (and scaled copies made once) do it: every way must give SDL's picture.
TEST_F(SdlRenderTest, DirectBlendingMatchesSdlsOwnCopies) {
    writePng("disc.png", 40, 40, softDisc);
    writePng("ramp.png", 40, 40, [](int x, int y) { return 0xFF000000u | (Uint32)(x * 6) << 16 | (Uint32)(y * 6); });
    const Case cases[] = {
        {"soft alpha, 1:1", "disc.png", 100, 100, 80, 80, {255, 255, 255, 255}, false, false},
        {"soft alpha, scaled down", "disc.png", 100, 100, 40, 40, {255, 255, 255, 255}, false, false},
        {"soft alpha, enlarged", "disc.png", 100, 100, 240, 240, {255, 255, 255, 255}, false, false},
        {"tinted and faded", "disc.png", 100, 100, 80, 80, {255, 120, 40, 150}, false, false},
        {"additive", "disc.png", 100, 100, 80, 80, {200, 255, 255, 200}, true, false},
        {"flipped", "disc.png", 100, 100, 80, 80, {255, 255, 255, 255}, false, true},
        {"opaque", "ramp.png", 100, 100, 80, 80, {255, 255, 255, 255}, false, false},
        {"opaque, faded", "ramp.png", 100, 100, 80, 80, {255, 255, 255, 128}, false, false},
        {"over the left and bottom edges", "disc.png", -30, -50, 120, 120, {255, 255, 255, 255}, false, false},
        {"over the right and top edges", "disc.png", 600, 1100, 120, 120, {255, 255, 255, 255}, false, false},
        {"turned", "disc.png", 100, 100, 160, 120, {255, 255, 255, 255}, false, false, 30},
        {"turned, tinted, across an edge", "disc.png", -40, 300, 160, 160, {255, 200, 100, 180}, false, false, 60},
    };
    std::string bg = writePng("bg.png", 40, 40, [](int x, int y) { return 0xFF204080u + (Uint32)((x + y) % 7) * 0x10101; });
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, FW, FH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* otherSdl = SDL_CreateSoftwareRenderer(other);
    {
        SdlRenderer viaSdl(otherSdl, FW, FH);   // no output surface: SDL draws everything
        viaSdl.setDesignSize({640, 1136});
        viaSdl.setDamageTracking(false);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            DrawList list;
            Vec2 full[4] = {{0, 0}, {640, 0}, {640, 1136}, {0, 1136}};
            list.addQuad(TexKind::Image, bg, full, 0, 0, 1, 1, {255, 255, 255, 255});
            Vec2 q[4] = {{c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}, {c.x, c.y + c.h}};
            float cs = std::cos(c.turn * (float)M_PI / 180), sn = std::sin(c.turn * (float)M_PI / 180);
            for (Vec2& p : q) {
                float dx = p.x - (c.x + c.w / 2), dy = p.y - (c.y + c.h / 2);
                p = {c.x + c.w / 2 + dx * cs + dy * sn, c.y + c.h / 2 - dx * sn + dy * cs};
            }
            std::string img = FileUtils::getInstance()->fullPathForFilename(c.image);
            list.addQuad(TexKind::Image, img, q, c.flipX ? 1.f : 0.f, 0, c.flipX ? 0.f : 1.f, 1,
                         c.color, c.additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA);
            // The first frame scales on every copy; from the second, copies scaled once.
            for (int f = 0; f < 3; ++f) {
                SCOPED_TRACE(f == 0 ? "scaling each copy" : "scaled once");
                renderer_->render(list);
                EXPECT_EQ(renderer_->lastDirectCopies(), 2);
                viaSdl.render(list);
                // SDL's scaled blit clips its source in floating point, which moves the sampling
                // of a copy cut by the frame edge by a texel or two; the scaled-once copies and
                // the direct blend both sample as if uncut.
                if (f == 0 && (c.x < 0 || c.x + c.w > 640)) continue;
                EXPECT_EQ(viaSdl.lastDirectCopies(), 0);
                int worst = 0, off = 0;
                for (int y = 0; y < FH; ++y)
                    for (int x = 0; x < FW; ++x) {
                        RGBA a = pixel(surface_, x, y), b = pixel(other, x, y);
                        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                        worst = std::max(worst, d);
                        off += d > 3;   // SDL's blend rounds a little differently
                    }
                if (c.turn != 0) {
                    // SDL turns the image into a temporary picture first, rounding its own way:
                    // samples land up to two texels (of 6 levels on this ramp) apart.
                    EXPECT_LE(worst, 20);
                } else {
                    // Nearest sampling may pick the neighbouring texel along a scaled edge.
                    EXPECT_LE(off, 2 * FW / 10) << "worst difference " << worst;
                }
            }
        }
    }
    SDL_DestroyRenderer(otherSdl);
    SDL_FreeSurface(other);
}

TEST_F(SdlRenderTest, ClearAndOffscreenQuadsDrawNothing) {
    std::string red = FileUtils::getInstance()->fullPathForFilename("red.png");
    DrawList list;
    Vec2 on[4] = {{100, 100}, {140, 100}, {140, 140}, {100, 140}};
    Vec2 off[4] = {{700, 100}, {740, 100}, {740, 140}, {700, 140}};
    list.addQuad(TexKind::Image, red, on, 0, 0, 1, 1, {255, 255, 255, 0});
    list.addQuad(TexKind::Image, red, off, 0, 0, 1, 1, {255, 255, 255, 255});
    list.addQuad(TexKind::Image, red, on, 0, 0, 1, 1, {255, 255, 255, 0}, BlendFunc::ADDITIVE);
    renderer_->render(list);
    EXPECT_EQ(renderer_->lastRectCopies(), 0);
    EXPECT_EQ(renderer_->lastGeometryCalls(), 0);
    EXPECT_EQ(findBox(surface_, isLit).count, 0);

    // A quad wholly past the picture's edge is not even fetched: a scene change need not wait
    // for its image (a list scrolled away). One that reaches one pixel in is drawn.
    const std::string green = writeSolidPng("offscreen_green.png", 8, 8, 0xFF00FF00);
    const size_t before = renderer_->textureCount();
    DrawList past;
    Vec2 beyond[4] = {{641, 500}, {700, 500}, {700, 560}, {641, 560}};
    past.addQuad(TexKind::Image, green, beyond, 0, 0, 1, 1, {255, 255, 255, 255});
    renderer_->render(past);
    EXPECT_EQ(renderer_->textureCount(), before) << "the image of an offscreen quad was loaded";
    const float inside = 640.f - 640.f / FW;   // one pixel in from the right edge
    Vec2 edge[4] = {{inside, 500}, {700, 500}, {700, 560}, {inside, 560}};
    DrawList grazing;
    grazing.addQuad(TexKind::Image, green, edge, 0, 0, 1, 1, {255, 255, 255, 255});
    renderer_->render(grazing);
    EXPECT_EQ(renderer_->textureCount(), before + 1);
    EXPECT_GT(findBox(surface_, isLit).count, 0) << "the edge pixel column was not drawn";
}

// A command wholly under a later opaque image is left out, and the picture is the same: only
// where the image is opaque at full opacity and alpha-blended, in the image's opaque part (not a
// frame's hole), turned or not, and with SDL's own copies too (no output surface).
TEST_F(SdlRenderTest, WhatLaterOpaqueImagesHideIsLeftOutAndThePictureIsTheSame) {
    const std::string disc = writePng("cull_disc.png", 40, 40, softDisc);
    const std::string ramp = writePng("cull_ramp.png", 40, 40, [](int x, int y) { return 0xFF000000u | (Uint32)(x * 6) << 16 | (Uint32)(y * 6); });
    const std::string frameImg = writePng("cull_frame.png", 60, 60, [](int x, int y) {
        return x < 10 || x >= 50 || y < 10 || y >= 50 ? 0xFF30C030u : 0u;   // a hole in the middle
    });
    auto square = [](float cx, float cy, float half, float deg, Vec2 out[4]) {
        const float a = deg * (float)M_PI / 180, c = std::cos(a), s = std::sin(a);
        const float k[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i)
            out[i] = {cx + half * (k[i][0] * c - k[i][1] * s), cy + half * (k[i][0] * s + k[i][1] * c)};
    };
    DrawList list;
    Vec2 q[4];
    square(320, 568, 600, 0, q);
    list.addQuad(TexKind::Image, ramp, q, 0, 0, 1, 1, {255, 255, 255, 255});
    const float spots[4][2] = {{160, 300}, {480, 300}, {160, 800}, {480, 800}};
    for (const auto& p : spots) {   // a disc under each spot, and a two-quad command (particles)
        square(p[0], p[1], 20, 10, q);
        list.addQuad(TexKind::Image, disc, q, 0, 0, 1, 1, {255, 255, 255, 255});
        DrawCmd pair;
        for (float dx : {-30.f, 30.f}) {
            DrawList one;
            square(p[0] + dx, p[1] - 30, 10, 0, q);
            one.addQuad(TexKind::Image, disc, q, 0, 0, 1, 1, {255, 200, 200, 255});
            pair.kind = TexKind::Image;
            pair.key = disc;
            pair.verts.insert(pair.verts.end(), one.cmds[0].verts.begin(), one.cmds[0].verts.end());
        }
        list.add(pair);
    }
    // A big disc whose middle lies under the opaque square but whose soft edge pokes out past
    // it: drawn.
    square(160 + 80 * std::cos((float)M_PI / 6), 300 + 80 * std::sin((float)M_PI / 6), 60, 10, q);
    list.addQuad(TexKind::Image, disc, q, 0, 0, 1, 1, {255, 255, 255, 255});
    // A blob at the left of a clear image, under an opaque square in the middle: the image's
    // right half reaches past the square, yet what it shows is hidden. Mirrored, the blob
    // itself pokes out past the square's right edge (x 420), so it is drawn.
    const std::string blob = writePng("cull_blob.png", 40, 40, [](int x, int y) {
        float d = std::hypot(x + 0.5f - 10, y + 0.5f - 20) / 8;
        return d < 1 ? (Uint32)(255 * (1 - d)) << 24 | 0xE0A020u : 0u;
    });
    Vec2 b1[4] = {{340, 508}, {460, 508}, {460, 628}, {340, 628}};
    list.addQuad(TexKind::Image, blob, b1, 0, 0, 1, 1, {255, 255, 255, 255});
    Vec2 b2[4] = {{320, 508}, {440, 508}, {440, 628}, {320, 628}};
    list.addQuad(TexKind::Image, blob, b2, 1, 0, 0, 1, {255, 255, 255, 255});
    square(320, 568, 100, 0, q);
    list.addQuad(TexKind::Image, ramp, q, 0, 0, 1, 1, {255, 255, 255, 255});
    square(160, 300, 130, 30, q);   // opaque, turned: hides its spot
    list.addQuad(TexKind::Image, ramp, q, 0, 0, 1, 1, {255, 255, 255, 255});
    square(480, 300, 130, 0, q);    // faded: hides nothing
    list.addQuad(TexKind::Image, ramp, q, 0, 0, 1, 1, {255, 255, 255, 200});
    square(160, 800, 130, 0, q);    // additive: hides nothing
    list.addQuad(TexKind::Image, ramp, q, 0, 0, 1, 1, {255, 255, 255, 255}, BlendFunc::ADDITIVE);
    square(480, 800, 130, 0, q);    // its spot shows through the hole
    list.addQuad(TexKind::Image, frameImg, q, 0, 0, 1, 1, {255, 255, 255, 255});

    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, FW, FH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "our own blending" : "SDL's copies");
        renderer_->setOutputSurface(direct ? surface_ : nullptr);
        renderer_->setCulling(false);
        for (int f = 0; f < 3; ++f) renderer_->render(list);   // the same scaled copies both ways
        EXPECT_EQ(renderer_->lastCulled(), 0);
        std::memcpy(other->pixels, surface_->pixels, (size_t)surface_->pitch * FH);
        renderer_->setCulling(true);
        renderer_->render(list);
        EXPECT_EQ(renderer_->lastCulled(), 3) << "the disc and the pair under the turned square, the blob under the middle one";
        long differ = 0;
        for (int y = 0; y < FH; ++y)
            for (int x = 0; x < FW; ++x) {
                RGBA a = pixel(surface_, x, y), b = pixel(other, x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differ, 0);
    }
    SDL_FreeSurface(other);
}

// An image of one colour (a dimmer the size of the window) is kept as one texel and draws the
// same pixels as the image, at its own size and scaled, both ways of drawing.
TEST_F(SdlRenderTest, AnImageOfOneColourIsOneTexelAndDrawsTheSame) {
    const std::string flat = writeSolidPng("flat_dim.png", 960, 1704, 0xC0102040u);
    // The same colour with one texel off: a full-size texture, drawn as it always was.
    const std::string nearly = writePng("nearly_flat_dim.png", 960, 1704, [](int x, int y) {
        return x == 959 && y == 1703 ? 0xC0102041u : 0xC0102040u;
    });
    std::string bg = writePng("flat_bg.png", 40, 40, [](int x, int y) { return 0xFF808080u + (Uint32)((x + y) % 5) * 0x10101; });
    auto draw = [&](const std::string& img, float scale, Color4B col) {
        DrawList list;
        Vec2 full[4] = {{0, 0}, {640, 0}, {640, 1136}, {0, 1136}};
        list.addQuad(TexKind::Image, bg, full, 0, 0, 1, 1, {255, 255, 255, 255});
        const float hw = 480 * scale, hh = 852 * scale;
        Vec2 q[4] = {{320 - hw, 568 - hh}, {320 + hw, 568 - hh}, {320 + hw, 568 + hh}, {320 - hw, 568 + hh}};
        list.addQuad(TexKind::Image, img, q, 0, 0, 1, 1, col);
        for (int f = 0; f < 3; ++f) renderer_->render(list);   // scaled copies of the other made
    };
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, FW, FH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (bool direct : {true, false})
        for (float scale : {1.f, 0.3f})
            for (Color4B col : {Color4B{255, 255, 255, 255}, Color4B{255, 128, 255, 120}}) {
                SCOPED_TRACE(std::string(direct ? "our own blending" : "SDL's copies") + ", scale " + std::to_string(scale) + ", alpha " + std::to_string(col.a));
                renderer_->setOutputSurface(direct ? surface_ : nullptr);
                draw(nearly, scale, col);
                std::memcpy(other->pixels, surface_->pixels, (size_t)surface_->pitch * FH);
                draw(flat, scale, col);
                int worst = 0;
                for (int y = 0; y < FH; ++y)
                    for (int x = 0; x < FW; ++x) {
                        RGBA a = pixel(surface_, x, y), b = pixel(other, x, y);
                        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    }
                EXPECT_LE(worst, 1) << "the one texel off rounds by a level at most";
            }
    SDL_FreeSurface(other);
    renderer_->setOutputSurface(surface_);
}

// Without an output surface (a window, a render target) a size drawn on two frames running is
// scaled once and kept while it is drawn; a size that changes every frame is never kept.
TEST_F(SdlRenderTest, ScaledCopiesAreMadeForSteadySizesAndDropped) {
    renderer_->setOutputSurface(nullptr);
    // Red with one texel a shade off: an image of one colour is one texel, never scaled.
    writePng("red_shaded.png", 40, 20, [](int x, int y) { return x == 0 && y == 0 ? 0xFFF00000u : 0xFFFF0000u; });
    Sprite* s = addSprite("red_shaded.png", 320, 568);
    s->setScale(1.5f);
    frame();
    EXPECT_EQ(renderer_->lastPrescaledCopies(), 0);
    frame();
    EXPECT_EQ(renderer_->lastPrescaledCopies(), 1);
    EXPECT_EQ(renderer_->prescaledCount(), 1u);
    renderer_->setOutputSurface(surface_);
    expectBox(redBox(), pxBox(290, 553, 60, 30));
    renderer_->setOutputSurface(nullptr);

    for (int i = 0; i < 40; ++i) {
        s->setScale(2.f + 0.1f * (float)i);   // two pixels more each frame
        frame();
        EXPECT_EQ(renderer_->lastPrescaledCopies(), 0);
    }
    EXPECT_EQ(renderer_->prescaledCount(), 0u) << "the steady size went once it was no longer drawn";
    EXPECT_LE(renderer_->textureCount(), 4u);
}
