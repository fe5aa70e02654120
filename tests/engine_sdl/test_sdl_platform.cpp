// The headless platform: no window, no display, a PNG of the director's frame at the frame size.
#include <SDL.h>

#include "SdlTestUtil.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace eng;
using namespace sdltest;

namespace {

// Runs the SDL platform from init to shutdown, first headless and then with a window on the dummy
// driver. The headless cases set a frame size, draw one director frame and compare the saved PNG
// and the text metrics with values worked out separately. The windowed fixture puts a scene with
// listeners into the director. Its tests queue SDL events and call the platform's run(), then
// compare either the log the listeners wrote or the state of the window and overlay. A run ends
// only on a quit, so each test arranges one beforehand.
TEST(SdlPlatformHeadless, ScreenshotAndTextMetricsWithoutADisplay) {
    Director::reset();
    writeSolidPng("plat_red.png", 40, 20, 0xFFFF0000);
    TextureCache::getInstance()->clear();
    // The sprite below is created from a bare file name, so the resource root has to point at the
    // temp directory, and lookups remembered from earlier tests are purged.
    FileUtils::getInstance()->setDefaultResourceRoot(tempDir());
    FileUtils::getInstance()->purgeCachedEntries();
    {
        // The block destroys the platform before the last Director::reset().
        SdlPlatform p;
        SdlOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 568;
        ASSERT_TRUE(p.init(o));
        EXPECT_EQ(p.frameSize(), Size(320, 568));
        EXPECT_EQ(getActiveRenderer(), p.renderer());
        EXPECT_FALSE(SdlPlatform::askYesNo("Quit", "Really?")) << "no window: no";

        // The expected size comes from SDL_ttf directly, with the same font file and point size,
        // so the measurer must report the font's real metrics.
        Size m = TextMeasurer::get()->measure(kFont, 40, "Hello");
        TTF_Font* f = TTF_OpenFont(kFont, 40);
        ASSERT_NE(f, nullptr);
        int w = 0, h = 0;
        TTF_SizeUTF8(f, "Hello", &w, &h);
        TTF_CloseFont(f);
        EXPECT_EQ(m, Size((float)w, (float)h));

        Director* d = Director::getInstance();
        Scene* s = Scene::create();
        Sprite* sp = Sprite::create("plat_red.png");
        sp->setPosition(100, 200);
        s->addChild(sp);
        d->runWithScene(s);
        d->mainLoop(1.f / 60);
        std::string path = tempDir() + "plat_shot.png";
        ASSERT_TRUE(p.screenshot(path));
        SDL_Surface* img = IMG_Load(path.c_str());
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->w, 320);
        EXPECT_EQ(img->h, 568);
        Box b = findBox(img, isRed);
        // The 640 x 1136 canvas is halved into the 320 x 568 frame, and y turns top-down. The 40 x
        // 20 sprite centred on (100, 200) covers x 80 to 120, so pixels 40 to 60, and y 190 to
        // 210, so rows (1136 - 210) / 2 = 463 to (1136 - 190) / 2 = 473.
        EXPECT_NEAR(b.x0, 40, 1);
        EXPECT_NEAR(b.x1, 60, 1);
        EXPECT_NEAR(b.y0, 463, 1);
        EXPECT_NEAR(b.y1, 473, 1);
        SDL_FreeSurface(img);
        p.shutdown();
        EXPECT_EQ(getActiveRenderer(), nullptr);
    }
    Director::reset();
}

TEST(SdlPlatformHeadless, DefaultFrameIsTheCanvas) {
    SdlPlatform p;
    SdlOptions o;
    o.headless = true;
    ASSERT_TRUE(p.init(o));
    EXPECT_EQ(p.frameSize(), Size(640, 1136));
}

}  // namespace

namespace {

// The windowed loop on SDL's dummy video driver: input from queued SDL events reaches the
// director's dispatcher, focus changes reach the app, and quit ends run().
class SdlPlatformWindowed : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        SdlOptions o;
        o.width = 320;
        o.height = 568;
        // The skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // so shutdown() is also called after a failed init.
        if (!p_.init(o)) GTEST_SKIP() << "no video driver";
        Scene* s = Scene::create();
        Director::getInstance()->runWithScene(s);
        Director::getInstance()->mainLoop(1.f / 60);
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](Touch* t, Event*) { log_ += "began " + at(t) + ";"; return true; };
        touch->onTouchMoved = [this](Touch* t, Event*) { log_ += "moved " + at(t) + ";"; };
        touch->onTouchEnded = [this](Touch* t, Event*) { log_ += "ended " + at(t) + ";"; };
        touch->onTouchCancelled = [this](Touch* t, Event*) { log_ += "cancelled;"; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, s);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode k, Event*) {
            if (k == KeyCode::BACK) log_ += "back;";
            if (k == KeyCode::ENTER) log_ += "enter;";
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, s);
    }
    // The listeners capture this fixture, so the director is reset while log_ still exists.
    void TearDown() override {
        p_.shutdown();
        Director::reset();
    }
    // View coordinates are window pixels from the top left, not canvas points: a press at 100,200
    // logs as 100,200 although the canvas is twice as large.
    static std::string at(Touch* t) {
        Vec2 v = t->getLocationInView();
        return std::to_string((int)v.x) + "," + std::to_string((int)v.y);
    }
    // SDL copies the event into its queue, so passing a local is fine.
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    // SDL_Event is a union, so only the member that matches the type is filled in. A nonzero which
    // can mark the event as coming from another source than the plain mouse.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x; e.motion.y = y; e.motion.which = which; e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x; e.button.y = y; e.button.which = which; e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        push(e);
    }
    void window(Uint8 ev) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        push(e);
    }
    // The queue is first in, first out: the quit goes in last, so run() handles everything pushed
    // earlier before it returns.
    int runUntilQueueDrains() {
        SDL_Event q{};
        q.type = SDL_QUIT;
        push(q);
        return p_.run([this] { log_ += "background;"; }, [this] { log_ += "foreground;"; });
    }
    SdlPlatform p_;
    std::string log_;
};

TEST_F(SdlPlatformWindowed, MouseAndKeysBecomeTouchesAndBack) {
    // Pumping first brings the driver's own pending events, such as those from opening the window,
    // into the queue so that the flush can drop them. Flushing alone could let them reach the log
    // later.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    mouse(SDL_MOUSEMOTION, 110, 210);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);   // synthetic, from a finger
    mouse(SDL_MOUSEBUTTONUP, 120, 220);
    SDL_Event k{};
    k.type = SDL_KEYUP;
    k.key.keysym.sym = SDLK_ESCAPE;
    push(k);
    k.key.keysym.sym = SDLK_AC_BACK;
    push(k);
    k.key.keysym.sym = SDLK_RETURN;
    push(k);
    EXPECT_EQ(runUntilQueueDrains(), 0);
    // Nothing is logged for the press at 5,5, and Escape and the AC_BACK key each give one back.
    EXPECT_EQ(log_, "began 100,200;moved 110,210;ended 120,220;back;back;enter;");
}

TEST_F(SdlPlatformWindowed, FocusLossCancelsTheTouchAndGoesToTheBackgroundOnce) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    mouse(SDL_MOUSEBUTTONUP, 50, 60);   // the cancelled touch ends nothing
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    runUntilQueueDrains();
    // Focus loss and minimizing together give one background call, after the touch is cancelled.
    // Restoring and regaining focus likewise give one foreground call.
    EXPECT_EQ(log_, "began 50,60;cancelled;background;foreground;");
}

}  // namespace

namespace {

TEST_F(SdlPlatformWindowed, FramesRunUntilQuitWithTheOverlayAndFullScreenToggled) {
    auto* r = dynamic_cast<SdlRenderer*>(p_.renderer());
    ASSERT_NE(r, nullptr);
    // The window is reached through the SDL renderer that draws into it.
    SDL_Window* win = SDL_RenderGetWindow(r->sdl());
    ASSERT_NE(win, nullptr);
    Director* d = Director::getInstance();
    // Each round presses F3 and F11 once, runs a few frames and reads back the last one shown.
    auto round = [&](int& lit) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (SDL_Keycode key : {SDLK_F3, SDLK_F11}) {
            SDL_Event k{};
            k.type = SDL_KEYDOWN;
            k.key.keysym.sym = key;
            push(k);
        }
        uint64_t before = d->getTotalFrames();
        // The quit comes from a timer inside the loop: 0.1 s at 1/60 s a frame is six frames, the
        // least the check below accepts.
        d->getRunningScene()->scheduleOnce([this](float) { p_.quit(); }, 0.1f, "quit");
        EXPECT_EQ(p_.run(nullptr, nullptr), 0);
        EXPECT_GE(d->getTotalFrames() - before, 6u) << "one director frame per loop, until quit()";
        int w = 0, h = 0;
        // F11 has changed the window during the run, so the size is asked for only now.
        SDL_GetRendererOutputSize(r->sdl(), &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // A failed ASSERT leaves only this lambda, which must return void, so the count goes out
        // through the reference.
        ASSERT_EQ(SDL_RenderReadPixels(r->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0)
            << SDL_GetError();
        // The scene is empty, so any lit pixel comes from the overlay.
        lit = (int)findBox(shot, isLit).count;
        SDL_FreeSurface(shot);
    };
    int lit = 0;
    round(lit);
    EXPECT_TRUE(SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_GT(lit, 0) << "the overlay drew nothing over the empty scene";
    EXPECT_TRUE(d->isDisplayStats()) << "F3 also switches the screens' debug outlines";
    // Without a window manager to honour the request the window itself covers the display.
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win, &ww, &wh);
    EXPECT_EQ(ww, display.w);
    EXPECT_EQ(wh, display.h);
    // The same two keys again switch both off, which must bring back the dark frame and the 320 x
    // 568 window.
    round(lit);
    // The FULLSCREEN bit is also part of FULLSCREEN_DESKTOP, so finding it clear rules out both
    // modes.
    EXPECT_FALSE(SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN);
    EXPECT_EQ(lit, 0) << "the overlay stayed on";
    EXPECT_FALSE(d->isDisplayStats());
    SDL_GetWindowSize(win, &ww, &wh);
    EXPECT_EQ(ww, 320);
    EXPECT_EQ(wh, 568);
    EXPECT_EQ(log_, "");
}

}  // namespace
