#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <string>
#include <thread>

#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"

namespace eng {

namespace {
constexpr float DESIGN_W = 640, DESIGN_H = 1136;
SDL_Window* g_window = nullptr;   // for askYesNo, which is static

// The name of the GL behind SDL's GL renderers when it draws on the processor (no graphics card:
// Mesa's llvmpipe or softpipe, SwiftShader), else "". Asked of the renderer's own context, current
// right after it is made.
std::string softwareGl(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return "";
    const std::string gl = reinterpret_cast<const char*>(name);
    for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (gl.find(cpu) != std::string::npos) return gl;
    return "";
}
}  // namespace

struct SdlPlatform::Impl {
    SdlOptions opt;
    bool inited = false;
    Uint32 sdlSystems = 0;       // subsystems this platform started
    bool ttf = false, img = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;   // headless output
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlTextMeasurer> measurer;   // reads the renderer's fonts: goes first
    int frameW = 640, frameH = 1136;
    bool quit = false;

    // input
    enum class Source { None, Mouse, Finger } touch = Source::None;
    SDL_FingerID finger = 0;
    bool minimized = false, focused = true, background = false;
    bool fullscreen = false;
    SDL_Rect windowed{0, 0, 0, 0};   // where the window was before F11

    // Full screen that also works without a window manager, which ignores the fullscreen
    // request: the window itself is moved and sized over the display, without borders. The
    // new size reaches the game as any resize does.
    void toggleFullscreen();
    // The frame takes a new size: SDL's logical size (so mouse and finger positions come in
    // the new frame's pixels), the renderer, the director, then the game.
    std::function<void(int, int)> onResize;
    void applyFrameSize(int w, int h);

    // the F3 overlay
    bool overlay = false;
    std::deque<float> frameMs;
    int drawCalls = 0;

    // the windowed loop
    DrawList list;
    std::chrono::steady_clock::time_point deadline{}, presentedAt{};
    std::deque<float> recentWork;   // ms, the last frames' work
    bool looping = false, presented = false;
    bool vsync = false;              // the present is seen to wait for the display
    bool windowSurface = false;      // SDL's software renderer, drawing into the window's surface
    std::vector<SDL_Rect> shown;
    int vsyncRun = 0, vsyncMisses = 0;
    double lastApart = 0;            // ms between the last two presents
    void sleepUntil(std::chrono::steady_clock::time_point t);
    std::function<void(double)> frameObserver;

    void handle(const SDL_Event& e, const std::function<void()>& onBg,
                const std::function<void()>& onFg);
    void updateBackground(const std::function<void()>& onBg, const std::function<void()>& onFg);
    Vec2 mouseView(int x, int y) const { return {(float)x, (float)y}; }
    bool inside(const Vec2& v) const { return v.x >= 0 && v.y >= 0 && v.x < frameW && v.y < frameH; }
    Vec2 clampView(Vec2 v) const {
        return {std::clamp(v.x, 0.f, (float)frameW - 1), std::clamp(v.y, 0.f, (float)frameH - 1)};
    }
    void drawOverlay();
    bool frame(const std::function<void()>& onBg, const std::function<void()>& onFg);
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}
SdlPlatform::~SdlPlatform() { shutdown(); }

Size SdlPlatform::frameSize() const { return {(float)impl_->frameW, (float)impl_->frameH}; }
Renderer* SdlPlatform::renderer() const { return impl_->renderer.get(); }

bool SdlPlatform::init(const SdlOptions& opt) {
    Impl& m = *impl_;
    if (m.inited) return true;
    m.opt = opt;

    if (!opt.headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            logTagged("sdl", "cannot start video: %s", SDL_GetError());
            return false;
        }
        m.sdlSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    }
    // Text and images need no display, so headless works without any video driver.
    if (TTF_Init() != 0) {
        logTagged("sdl", "cannot start SDL_ttf: %s", TTF_GetError());
    } else {
        m.ttf = true;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    m.img = true;

    if (opt.headless) {
        m.frameW = opt.width > 0 ? opt.width : 640;
        m.frameH = opt.height > 0 ? opt.height : 1136;
        m.surface = SDL_CreateRGBSurfaceWithFormat(0, m.frameW, m.frameH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (m.surface) m.sdlRenderer = SDL_CreateSoftwareRenderer(m.surface);
        if (!m.sdlRenderer) {
            logTagged("sdl", "cannot create the offscreen renderer: %s", SDL_GetError());
            shutdown();
            return false;
        }
    } else {
        // Portrait at the canvas aspect, about 85 % of the usable display height.
        int w = opt.width, h = opt.height;
        if (w <= 0 || h <= 0) {
            SDL_Rect usable{0, 0, 1280, 1024};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
            if (w <= 0 && h <= 0) h = std::max(200, (int)std::lround(usable.h * 0.85));
            if (w <= 0) w = std::max(1, (int)std::lround(h * DESIGN_W / DESIGN_H));
            if (h <= 0) h = std::max(1, (int)std::lround(w * DESIGN_H / DESIGN_W));
        }
        m.frameW = w;
        m.frameH = h;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // SDL's software renderer draws into the window's surface. Left to itself, SDL shows that
        // surface through a GL texture, uploaded and drawn whole at each present (on a machine
        // without a graphics card, a software GL's work); the display's own way shows only the
        // rectangles that changed.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        m.window = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
        if (!m.window) {
            logTagged("sdl", "cannot open a window: %s", SDL_GetError());
            shutdown();
            return false;
        }
        m.sdlRenderer = SDL_CreateRenderer(m.window, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!m.sdlRenderer) m.sdlRenderer = SDL_CreateRenderer(m.window, -1, 0);
        // Without a graphics card a GL rasterises on the processor, and sends the whole window at
        // every present: SDL's software renderer draws and shows only what changed, for a tenth
        // of the processor's time. Unless a driver was asked for by name.
        const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (m.sdlRenderer && !(asked && *asked)) {
            if (const std::string gl = softwareGl(m.sdlRenderer); !gl.empty()) {
                SDL_DestroyRenderer(m.sdlRenderer);
                m.sdlRenderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
                if (m.sdlRenderer) logTagged("sdl", "the GL draws on the processor (%s): drawn by SDL's software renderer", gl.c_str());
                else m.sdlRenderer = SDL_CreateRenderer(m.window, -1, 0);
            }
        }
        if (!m.sdlRenderer) {
            logTagged("sdl", "cannot create a renderer: %s", SDL_GetError());
            shutdown();
            return false;
        }
        // Drawn at the frame size; a resize changes both (applyFrameSize).
        SDL_RenderSetLogicalSize(m.sdlRenderer, w, h);
        SDL_RendererInfo info{};
        m.windowSurface = SDL_GetRendererInfo(m.sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        g_window = m.window;
    }

    m.renderer = std::make_unique<SdlRenderer>(m.sdlRenderer, m.frameW, m.frameH);
    // Every frame drawn whole and presented, to compare pictures and costs with the usual way.
    if (const char* full = SDL_getenv("PC_FULL_FRAMES"); full && *full && *full != '0')
        m.renderer->setDamageTracking(false);
    // Every image in a texture of its own, as before atlas pages, to compare pictures and calls.
    if (const char* own = SDL_getenv("PC_NO_ATLASES"); own && *own && *own != '0') m.renderer->textures().setAtlases(false);
    if (m.surface) m.renderer->setOutputSurface(m.surface);
    m.measurer = std::make_unique<SdlTextMeasurer>(&m.renderer->fonts());
    TextMeasurer::set(m.measurer.get());
    if (!opt.headless || opt.preloadHeadless) TextureCache::getInstance()->setPreloader(&m.renderer->textures());
    setActiveRenderer(m.renderer.get());
    Director* d = Director::getInstance();
    d->setFrameSize((float)m.frameW, (float)m.frameH);
    d->setRenderer(m.renderer.get());
    m.inited = true;
    return true;
}

std::unique_ptr<AudioEngine> SdlPlatform::createAudio() { return SdlAudio::open(); }

void SdlPlatform::quit() { impl_->quit = true; }

void SdlPlatform::Impl::applyFrameSize(int w, int h) {
    if (w <= 0 || h <= 0 || (w == frameW && h == frameH)) return;
    frameW = w;
    frameH = h;
    if (window && sdlRenderer) SDL_RenderSetLogicalSize(sdlRenderer, w, h);
    if (renderer) renderer->setFrameSize(w, h);
    // A finger held through the change points somewhere else now: it is let go.
    Director::getInstance()->getEventDispatcher()->cancelActiveTouch();
    touch = Source::None;
    Director::getInstance()->setFrameSize((float)w, (float)h);
    if (onResize) onResize(w, h);
}

void SdlPlatform::resize(int w, int h) {
    Impl& m = *impl_;
    if (!m.inited || w <= 0 || h <= 0) return;
    if (!m.window) {
        m.applyFrameSize(w, h);
        return;
    }
    SDL_SetWindowSize(m.window, w, h);
    // What the window became (a window manager may refuse); its event then changes nothing.
    int got = 0, gotH = 0;
    SDL_GetWindowSize(m.window, &got, &gotH);
    m.applyFrameSize(got, gotH);
}

void SdlPlatform::setResizeHandler(std::function<void(int, int)> f) { impl_->onResize = std::move(f); }

void SdlPlatform::Impl::toggleFullscreen() {
    fullscreen = !fullscreen;
    if (fullscreen) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_Rect display{0, 0, windowed.w, windowed.h};
        const int index = SDL_GetWindowDisplayIndex(window);
        SDL_GetDisplayBounds(index < 0 ? 0 : index, &display);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
    }
}

void SdlPlatform::Impl::updateBackground(const std::function<void()>& onBg,
                                         const std::function<void()>& onFg) {
    bool bg = minimized || !focused;
    if (bg == background) return;
    background = bg;
    if (bg) {
        // A drag in progress must not stay held while the game is away.
        Director::getInstance()->getEventDispatcher()->cancelActiveTouch();
        touch = Source::None;
        if (onBg) onBg();
    } else if (onFg) {
        onFg();
    }
}

void SdlPlatform::Impl::handle(const SDL_Event& e, const std::function<void()>& onBg,
                               const std::function<void()>& onFg) {
    EventDispatcher* disp = Director::getInstance()->getEventDispatcher();
    switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11 && window) {
                toggleFullscreen();
            } else if (e.key.keysym.sym == SDLK_F3) {
                overlay = !overlay;
                frameMs.clear();
                Director::getInstance()->setDisplayStats(overlay);   // screens' own debug outlines
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                disp->keyReleased(KeyCode::BACK);
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                disp->keyReleased(KeyCode::ENTER);
            break;
        // Mouse coordinates arrive already mapped to the logical (launch) size by SDL.
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Vec2 v = mouseView(e.button.x, e.button.y);
            if (touch != Source::None || !inside(v)) break;
            touch = Source::Mouse;
            disp->touchBegan(0, v);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || touch != Source::Mouse) break;
            disp->touchMoved(0, clampView(mouseView(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                touch != Source::Mouse)
                break;
            touch = Source::None;
            disp->touchEnded(0, clampView(mouseView(e.button.x, e.button.y)));
            break;
        // Finger positions are normalised over the logical viewport.
        case SDL_FINGERDOWN: {
            Vec2 v{e.tfinger.x * frameW, e.tfinger.y * frameH};
            if (touch != Source::None || !inside(v)) break;
            touch = Source::Finger;
            finger = e.tfinger.fingerId;
            disp->touchBegan(0, v);
            break;
        }
        case SDL_FINGERMOTION:
            if (touch != Source::Finger || e.tfinger.fingerId != finger) break;
            disp->touchMoved(0, clampView({e.tfinger.x * frameW, e.tfinger.y * frameH}));
            break;
        case SDL_FINGERUP:
            if (touch != Source::Finger || e.tfinger.fingerId != finger) break;
            touch = Source::None;
            disp->touchEnded(0, clampView({e.tfinger.x * frameW, e.tfinger.y * frameH}));
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: renderer->targetsLost(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // Uncovered or shown again: what the window shows may be gone.
                renderer->invalidate();
                break;
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Dragged, maximised, full screen, or the screen turned.
                applyFrameSize(e.window.data1, e.window.data2);
                break;
            }
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimized = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
                default: return;
            }
            updateBackground(onBg, onFg);
            break;
        default: break;
    }
}

namespace {

// A number in seven-segment digits, h pixels tall, its top left at (x, y).
void drawNumber(SDL_Renderer* r, int x, int y, int h, int value) {
    static const unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    std::string digits = std::to_string(std::max(0, value));
    int w = h / 2, t = std::max(1, h / 8), half = h / 2;
    for (char ch : digits) {
        unsigned bits = kSegments[ch - '0'];
        const SDL_Rect seg[7] = {{x, y, w, t},             {x + w - t, y, t, half},
                                 {x + w - t, y + half, t, h - half}, {x, y + h - t, w, t},
                                 {x, y + half, t, h - half},         {x, y, t, half},
                                 {x, y + half - t / 2, w, t}};
        for (int i = 0; i < 7; ++i)
            if (bits & (1u << i)) SDL_RenderFillRect(r, &seg[i]);
        x += w + t * 2;
    }
}

}  // namespace

// Last frames' times as bars, with a line at the 60 Hz budget; red bars missed it. Below, the
// draw calls the renderer made for the last frame.
void SdlPlatform::Impl::drawOverlay() {
    SDL_Renderer* r = sdlRenderer;
    const int x0 = 8, y0 = 8, barW = 3, hgt = 60, digitH = 14;
    const float scale = hgt / 33.3f;   // the box spans two frame budgets
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 160);
    SDL_Rect box{x0 - 4, y0 - 4, (int)frameMs.size() * barW + 8, hgt + digitH + 14};
    if (box.w < 60) box.w = 60;
    SDL_RenderFillRect(r, &box);
    int i = 0;
    for (float ms : frameMs) {
        int bh = std::min(hgt, (int)std::lround(ms * scale));
        if (ms > 17.5f)
            SDL_SetRenderDrawColor(r, 230, 60, 60, 255);
        else
            SDL_SetRenderDrawColor(r, 80, 220, 90, 255);
        SDL_Rect bar{x0 + i * barW, y0 + hgt - bh, barW - 1, bh};
        SDL_RenderFillRect(r, &bar);
        ++i;
    }
    SDL_SetRenderDrawColor(r, 255, 255, 255, 200);
    int ly = y0 + hgt - (int)std::lround(16.7f * scale);
    SDL_RenderDrawLine(r, x0, ly, x0 + std::max(32, (int)frameMs.size() * barW), ly);
    drawNumber(r, x0, y0 + hgt + 6, digitH, drawCalls);
}

// The loop paces itself to a running deadline, the moment each frame is presented, one
// interval after the last. It sleeps first (to the deadline less the time frames have lately
// taken), then takes the input, does the frame's work and presents as the deadline comes: the
// picture is shown on time and as fresh as it can be. Where the driver's vsync really waits,
// the present keeps the time and the deadline follows it.
bool SdlPlatform::Impl::frame(const std::function<void()>& onBg, const std::function<void()>& onFg) {
    using clock = std::chrono::steady_clock;
    using ms = std::chrono::duration<double, std::milli>;
    if (quit) return false;
    Director* d = Director::getInstance();
    const float interval = d->getAnimationInterval();
    const auto step = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(interval));
    if (!looping) {
        looping = true;
        deadline = clock::now();
        renderer->setPresent(false);
    }
    // Wake early enough for the slowest of the last frames, and a little more.
    double lead = 1.5;
    for (float w : recentWork) lead = std::max(lead, (double)w + 1.5);
    lead = std::min(lead, interval * 1000.0 * 0.9);
    sleepUntil(deadline - std::chrono::duration_cast<clock::duration>(ms(lead)));

    const auto start = clock::now();
    SDL_Event e;
    // While away, wait for events instead of spinning (no vsync on a minimised window).
    if (background && SDL_WaitEventTimeout(&e, 100)) handle(e, onBg, onFg);
    while (!quit && SDL_PollEvent(&e)) handle(e, onBg, onFg);
    if (quit) return false;
    d->mainLoop(interval);
    list.clear();
    d->draw(list);
    // The overlay draws over the picture, so the next one is drawn whole.
    if (overlay) renderer->invalidate();
    // SDL's software renderer draws into the window's surface: ours too, only what changed.
    if (windowSurface) renderer->setOutputSurface(SDL_GetWindowSurface(window));
    renderer->render(list);
    drawCalls = renderer->lastDrawCalls();
    presented = renderer->lastChanged() || overlay;
    if (overlay) drawOverlay();
    double work = ms(clock::now() - start).count();   // without any pacing
    recentWork.push_back((float)work);
    while (recentWork.size() > 30) recentWork.pop_front();
    if (presented) {
        if (!vsync) sleepUntil(deadline);
        const auto before = clock::now();
        const std::vector<PixelRect>* parts = overlay || !windowSurface ? nullptr : renderer->lastParts();
        if (parts) {
            // Only the rectangles drawn again go to the display.
            shown.clear();
            for (const PixelRect& p : *parts) shown.push_back({p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
            SDL_UpdateWindowSurfaceRects(window, shown.data(), (int)shown.size());
        } else {
            SDL_RenderPresent(sdlRenderer);
        }
        const auto was = presentedAt;
        presentedAt = clock::now();
        work += ms(presentedAt - before).count();   // a GPU renderer draws as it presents
        // The display's vsync keeps the time when presents wait and then return a steady
        // refresh apart; a present that is only slow (a software GL drawing the frame) returns
        // unevenly, and the loop keeps its own time.
        const bool waited = ms(presentedAt - before).count() > interval * 1000.0 * 0.25;
        const double apart = ms(presentedAt - was).count();
        const bool steady = vsyncRun == 0 || std::abs(apart - lastApart) < 0.5;
        lastApart = apart;
        vsyncRun = waited && steady ? vsyncRun + 1 : 0;
        if (vsyncRun >= 10) vsync = true;
        vsyncMisses = waited ? 0 : vsyncMisses + 1;
        if (vsync && vsyncMisses >= 10) vsync = false;
        if (vsync) deadline = presentedAt;
    }
    if (overlay) {
        frameMs.push_back((float)work);
        while (frameMs.size() > 60) frameMs.pop_front();
    }
    if (frameObserver) frameObserver(work);
    // Every frame advances the game by one interval, so the loop must not outrun it. Fallen far
    // behind (a stall, or the interval changed): the next frame starts afresh.
    deadline += step;
    const auto now = clock::now();
    if (now > deadline + step || deadline > now + step * 2) deadline = now + step;
    return true;
}

void SdlPlatform::Impl::sleepUntil(std::chrono::steady_clock::time_point t) {
    // The kernel's high-resolution sleep: within a fraction of a millisecond, without spinning.
    if (t > std::chrono::steady_clock::now()) std::this_thread::sleep_until(t);
}

int SdlPlatform::run(std::function<void()> onBackground, std::function<void()> onForeground) {
    Impl& m = *impl_;
    if (!m.inited || !m.window) {
        logTagged("sdl", "run() needs a window");
        return 1;
    }
    m.quit = false;
    while (m.frame(onBackground, onForeground)) {
    }
    m.looping = false;
    m.renderer->setPresent(true);
    return 0;
}

bool SdlPlatform::windowFrame(const std::function<void()>& onBackground,
                              const std::function<void()>& onForeground) {
    Impl& m = *impl_;
    if (!m.inited || !m.window) return false;
    return m.frame(onBackground, onForeground);
}

void SdlPlatform::setFrameObserver(std::function<void(double)> f) { impl_->frameObserver = std::move(f); }

bool SdlPlatform::screenshot(const std::string& path, std::string* why) {
    Impl& m = *impl_;
    if (!m.renderer) {
        if (why) *why = "no renderer";
        return false;
    }
    DrawList list;
    Director::getInstance()->draw(list);
    if (m.window) {
        // In a window, the picture drawn as the window's frames draw it: the window's surface
        // (SDL's software renderer) or the texture a GPU renderer keeps it in.
        if (m.windowSurface) m.renderer->setOutputSurface(SDL_GetWindowSurface(m.window));
        m.renderer->render(list);
        if (m.windowSurface || m.renderer->keepsPicture()) return m.renderer->saveScreenshot(path, why);
    }
    if (m.surface && m.surface->w == m.frameW && m.surface->h == m.frameH) {
        // The offscreen surface is the frame: render into it and write it.
        m.renderer->render(list);
        return m.renderer->saveScreenshot(path, why);
    }
    return m.renderer->renderToFile(list, path, why);
}

void SdlPlatform::shutdown() {
    Impl& m = *impl_;
    if (m.measurer && TextMeasurer::get() == m.measurer.get()) TextMeasurer::set(nullptr);
    m.measurer.reset();
    if (m.renderer) {
        if (getActiveRenderer() == m.renderer.get()) setActiveRenderer(nullptr);
        Director* d = Director::getInstance();
        if (d->getRenderer() == m.renderer.get()) d->setRenderer(nullptr);
    }
    m.renderer.reset();
    if (m.sdlRenderer) SDL_DestroyRenderer(m.sdlRenderer);
    m.sdlRenderer = nullptr;
    if (m.surface) SDL_FreeSurface(m.surface);
    m.surface = nullptr;
    if (m.window) {
        if (g_window == m.window) g_window = nullptr;
        SDL_DestroyWindow(m.window);
    }
    m.window = nullptr;
    if (m.ttf) TTF_Quit();
    m.ttf = false;
    if (m.img) IMG_Quit();
    m.img = false;
    if (m.sdlSystems) SDL_QuitSubSystem(m.sdlSystems);
    m.sdlSystems = 0;
    m.inited = false;
}

bool SdlPlatform::askYesNo(const std::string& title, const std::string& question) {
    if (!g_window) return false;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, g_window, title.c_str(), question.c_str(),
                            2, buttons, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) return false;
    return pressed == 1;
}

}  // namespace eng

namespace eng {
bool SdlPlatform::lastPresented() const { return impl_->presented; }
double SdlPlatform::lastPresentSeconds() const {
    return std::chrono::duration<double>(impl_->presentedAt.time_since_epoch()).count();
}
}  // namespace eng
