#pragma once
// The browser platform: a WebGL 2 canvas, pointer, touch and key input, the page hidden or shown
// as background and foreground, and the frame loop on the browser's animation frames.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/render/DrawList.h"

namespace eng {

class WebGLRenderer;

struct WebOptions {
    int width = 640, height = 1136;   // the canvas's drawing buffer at launch
    // The canvas fills the page and its buffer follows the window's size (a resized window, a
    // turned phone); otherwise it keeps its launch size, letterboxed by the page.
    bool fillWindow = false;
    bool smooth = true;               // linear filtering; off for pictures compared with headless
    std::string canvas = "#canvas";
};

class WebPlatform {
public:
    WebPlatform();
    ~WebPlatform();
    // Creates the WebGL 2 context and installs the renderer and the text measurer.
    bool init(const WebOptions& opt);
    Size frameSize() const;
    WebGLRenderer* renderer() const;
    // Starts the frame loop and returns at once; each animation frame runs the director's fixed
    // steps the elapsed time asks for (at most a few), then draws. everyFrame runs after each.
    void run(std::function<void()> onBackground, std::function<void()> onForeground,
             std::function<void()> everyFrame = {});
    void quit();
    // Draws the director's current frame and writes it as PNG at the frame size.
    bool screenshot(const std::string& path);
    // Draws the director's current frame onto the canvas.
    void present();
    // Told of every change of the drawing buffer's size in pixels (after the director's).
    void setResizeHandler(std::function<void(int w, int h)> f);
    void shutdown();

    struct Impl;   // opaque; the page's event callbacks reach it

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
