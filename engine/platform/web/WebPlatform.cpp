#include "engine/platform/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/web/WebGLRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"

// clang-format off
// The canvas's box on the page, to map client coordinates to drawing-buffer pixels.
EM_JS(void, pc_canvas_rect, (const char* sel, double* out), {
    var c = document.querySelector(UTF8ToString(sel));
    var r = c ? c.getBoundingClientRect() : {left: 0, top: 0, width: 1, height: 1};
    HEAPF64[(out >> 3) + 0] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width || 1;
    HEAPF64[(out >> 3) + 3] = r.height || 1;
});
// The drawing buffer that fills the window: its CSS size times the device's pixel ratio (at most
// 2, and 4096 pixels a side), and the canvas's CSS box set to the window.
EM_JS(void, pc_window_buffer, (const char* sel, int* out), {
    var dpr = Math.min(window.devicePixelRatio || 1, 2);
    var w = Math.max(1, window.innerWidth), h = Math.max(1, window.innerHeight);
    var c = document.querySelector(UTF8ToString(sel));
    if (c) { c.style.width = w + "px"; c.style.height = h + "px"; }
    HEAP32[(out >> 2) + 0] = Math.max(16, Math.min(4096, Math.round(w * dpr)));
    HEAP32[(out >> 2) + 1] = Math.max(16, Math.min(4096, Math.round(h * dpr)));
});
// clang-format on

namespace eng {

struct WebPlatform::Impl {
    WebOptions opt;
    bool inited = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = 0;
    std::unique_ptr<WebGLRenderer> renderer;
    std::unique_ptr<WebTextMeasurer> measurer;
    std::function<void()> onBg, onFg, everyFrame;
    bool running = false, hidden = false;
    // Away while the page is hidden, or while it asks for the phone to be turned upright.
    bool pageHidden = false, turned = false;
    void updateHidden() { setHidden(pageHidden || turned); }
    double last = 0, acc = 0;
    enum class Source { None, Mouse, Finger } touch = Source::None;
    long finger = 0;
    std::function<void(int, int)> onResize;

    // The buffer takes the window's size: the canvas, the renderer, the director, the game.
    void fitToWindow() {
        int wh[2] = {opt.width, opt.height};
        pc_window_buffer(opt.canvas.c_str(), wh);
        if (wh[0] == opt.width && wh[1] == opt.height) return;
        opt.width = wh[0];
        opt.height = wh[1];
        emscripten_set_canvas_element_size(opt.canvas.c_str(), opt.width, opt.height);
        if (renderer) renderer->setFrameSize(opt.width, opt.height);
        // A finger held through the change points somewhere else now: it is let go.
        Director::getInstance()->getEventDispatcher()->cancelActiveTouch();
        touch = Source::None;
        Director::getInstance()->setFrameSize((float)opt.width, (float)opt.height);
        if (onResize) onResize(opt.width, opt.height);
    }

    Vec2 toView(double clientX, double clientY) const {
        double r[4];
        pc_canvas_rect(opt.canvas.c_str(), r);
        return {(float)((clientX - r[0]) * opt.width / r[2]), (float)((clientY - r[1]) * opt.height / r[3])};
    }
    bool inside(const Vec2& v) const { return v.x >= 0 && v.y >= 0 && v.x < opt.width && v.y < opt.height; }
    Vec2 clampView(Vec2 v) const {
        return {std::clamp(v.x, 0.f, (float)opt.width - 1), std::clamp(v.y, 0.f, (float)opt.height - 1)};
    }
    void setHidden(bool h) {
        if (h == hidden) return;
        hidden = h;
        if (h) {
            // A drag in progress must not stay held while the page is away.
            Director::getInstance()->getEventDispatcher()->cancelActiveTouch();
            touch = Source::None;
            if (onBg) onBg();
        } else {
            last = emscripten_get_now();
            acc = 0;
            if (onFg) onFg();
        }
    }
    void frame();
};

namespace {
WebPlatform::Impl* g_impl = nullptr;   // the callbacks' way back

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    auto& m = *g_impl;
    if (!m.running || m.hidden) return EM_FALSE;
    Vec2 v = m.toView(e->clientX, e->clientY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button != 0 || m.touch != WebPlatform::Impl::Source::None || !m.inside(v)) return EM_FALSE;
            m.touch = WebPlatform::Impl::Source::Mouse;
            dispatcher()->touchBegan(0, v);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (m.touch != WebPlatform::Impl::Source::Mouse) return EM_FALSE;
            dispatcher()->touchMoved(0, m.clampView(v));
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e->button != 0 || m.touch != WebPlatform::Impl::Source::Mouse) return EM_FALSE;
            m.touch = WebPlatform::Impl::Source::None;
            dispatcher()->touchEnded(0, m.clampView(v));
            return EM_TRUE;
    }
    return EM_FALSE;
}

// One finger is tracked at a time, as on the desktop. Touches are handled here, so the
// browser's emulated mouse events after them are cancelled (EM_TRUE).
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    auto& m = *g_impl;
    if (!m.running || m.hidden) return EM_TRUE;
    using S = WebPlatform::Impl::Source;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        Vec2 v = m.toView(t.clientX, t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (m.touch != S::None || !m.inside(v)) continue;
            m.touch = S::Finger;
            m.finger = t.identifier;
            dispatcher()->touchBegan(0, v);
        } else if (m.touch == S::Finger && t.identifier == m.finger) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                dispatcher()->touchMoved(0, m.clampView(v));
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
                m.touch = S::None;
                dispatcher()->touchEnded(0, m.clampView(v));
            } else {
                m.touch = S::None;
                dispatcher()->cancelActiveTouch();
            }
        }
    }
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    auto& m = *g_impl;
    const bool back = !std::strcmp(e->key, "Escape") || !std::strcmp(e->key, "Backspace") ||
                      !std::strcmp(e->key, "BrowserBack");
    const bool enter = !std::strcmp(e->key, "Enter");
    if (!back && !enter) return EM_FALSE;
    // Backspace must not take the page back in the browser's history.
    if (type == EMSCRIPTEN_EVENT_KEYUP && m.running && !m.hidden && !e->repeat)
        dispatcher()->keyReleased(back ? KeyCode::BACK : KeyCode::ENTER);
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    g_impl->pageHidden = e->hidden != 0;
    g_impl->updateHidden();
    return EM_FALSE;
}

EM_BOOL onWindowResize(int, const EmscriptenUiEvent*, void*) {
    g_impl->fitToWindow();
    return EM_FALSE;
}

void loop(void*) { g_impl->frame(); }
}  // namespace

void WebPlatform::Impl::frame() {
    if (!running) return;
    Director* d = Director::getInstance();
    const double interval = d->getAnimationInterval() * 1000.0;
    const double now = emscripten_get_now();
    acc += now - last;
    last = now;
    // Each step is one fixed interval, as on the desktop; a long stall is not caught up.
    if (acc > interval * 4) acc = interval;
    int steps = 0;
    while (acc >= interval * 0.999 && steps < 4) {
        d->mainLoop((float)(interval / 1000.0));
        acc -= interval;
        ++steps;
    }
    if (steps > 0) {
        DrawList list;
        d->draw(list);
        renderer->render(list);
    }
    if (everyFrame) everyFrame();
}

WebPlatform::WebPlatform() : impl_(std::make_unique<Impl>()) {}
WebPlatform::~WebPlatform() { shutdown(); }

Size WebPlatform::frameSize() const { return {(float)impl_->opt.width, (float)impl_->opt.height}; }
WebGLRenderer* WebPlatform::renderer() const { return impl_->renderer.get(); }

bool WebPlatform::init(const WebOptions& opt) {
    Impl& m = *impl_;
    if (m.inited) return true;
    m.opt = opt;
    emscripten_set_canvas_element_size(opt.canvas.c_str(), opt.width, opt.height);
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.preserveDrawingBuffer = EM_TRUE;   // the picture can be read back after it is shown
    m.ctx = emscripten_webgl_create_context(opt.canvas.c_str(), &attrs);
    if (m.ctx <= 0) {
        logTagged("web", "this browser has no WebGL 2");
        return false;
    }
    emscripten_webgl_make_context_current(m.ctx);
    m.renderer = std::make_unique<WebGLRenderer>(opt.width, opt.height, opt.smooth);
    if (!m.renderer->ok()) {
        m.renderer.reset();
        return false;
    }
    m.measurer = std::make_unique<WebTextMeasurer>(&m.renderer->fonts());
    TextMeasurer::set(m.measurer.get());
    setActiveRenderer(m.renderer.get());
    Director* d = Director::getInstance();
    d->setFrameSize((float)opt.width, (float)opt.height);
    d->setRenderer(m.renderer.get());
    g_impl = &m;
    m.inited = true;
    return true;
}

void WebPlatform::run(std::function<void()> onBackground, std::function<void()> onForeground,
                      std::function<void()> everyFrame) {
    Impl& m = *impl_;
    if (!m.inited) return;
    m.onBg = std::move(onBackground);
    m.onFg = std::move(onForeground);
    m.everyFrame = std::move(everyFrame);
    const char* c = m.opt.canvas.c_str();
    emscripten_set_mousedown_callback(c, nullptr, EM_TRUE, onMouse);
    // Moves and the release are followed outside the canvas too, so a drag off its edge ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(c, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(c, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(c, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(c, nullptr, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    if (m.opt.fillWindow) {
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onWindowResize);
        m.fitToWindow();   // the page may have changed while the game loaded
    }
    m.running = true;
    m.last = emscripten_get_now();
    m.acc = Director::getInstance()->getAnimationInterval() * 1000.0;   // the first frame at once
    emscripten_set_main_loop_arg(loop, nullptr, 0, 0);
}

void WebPlatform::quit() {
    impl_->running = false;
    emscripten_cancel_main_loop();
}

}  // namespace eng

// The page covers the game with a picture asking to turn the phone upright (1), or takes it
// away (0): the game waits meanwhile, as in the background.
extern "C" EMSCRIPTEN_KEEPALIVE void pc_web_turned(int away) {
    if (!eng::g_impl) return;
    eng::g_impl->turned = away != 0;
    eng::g_impl->updateHidden();
}

namespace eng {

void WebPlatform::setResizeHandler(std::function<void(int, int)> f) { impl_->onResize = std::move(f); }

void WebPlatform::present() {
    if (!impl_->renderer) return;
    DrawList list;
    Director::getInstance()->draw(list);
    impl_->renderer->render(list);
}

bool WebPlatform::screenshot(const std::string& path) {
    if (!impl_->renderer) return false;
    present();
    return impl_->renderer->saveScreenshot(path);
}

void WebPlatform::shutdown() {
    Impl& m = *impl_;
    if (m.measurer && TextMeasurer::get() == m.measurer.get()) TextMeasurer::set(nullptr);
    m.measurer.reset();
    if (m.renderer) {
        if (getActiveRenderer() == m.renderer.get()) setActiveRenderer(nullptr);
        Director* d = Director::getInstance();
        if (d->getRenderer() == m.renderer.get()) d->setRenderer(nullptr);
    }
    m.renderer.reset();
    if (m.ctx > 0) emscripten_webgl_destroy_context(m.ctx);
    m.ctx = 0;
    if (g_impl == &m) g_impl = nullptr;
    m.inited = false;
}

}  // namespace eng
