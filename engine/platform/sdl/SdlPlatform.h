#pragma once
// The desktop platform on SDL2: a window (or an offscreen software surface when headless),
// the SDL renderer, SDL2_mixer audio, SDL2_ttf text metrics and the input loop.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/render/DrawList.h"

namespace eng {

class AudioEngine;

struct SdlOptions {
    int width = 0, height = 0;   // 0: fit the desktop (about 85 % of its height at 640 : 1136)
    bool headless = false;       // offscreen software renderer, no window, no audio device
    // Decode each screen's images on loader threads while it is built. Always on in a window;
    // headless runs draw only for screenshots, so they decode on first draw unless asked.
    bool preloadHeadless = false;
    std::string title = "Puppy Care";
};

class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();
    // Opens the window or the offscreen surface and installs the renderer and the text measurer.
    bool init(const SdlOptions& opt);
    // The frame size in pixels the game fits itself to.
    Size frameSize() const;
    // A new frame size: a window is resized to it (its resize then reports it, as one by the
    // window manager, F11 or a turned screen does); headless, the frame takes it at once.
    void resize(int w, int h);
    // Told of every change of the frame size in pixels (after the director's frame size).
    void setResizeHandler(std::function<void(int w, int h)> f);
    Renderer* renderer() const;
    // The SDL2_mixer backend; null (after one log line) when there is no audio device.
    static std::unique_ptr<AudioEngine> createAudio();
    // The windowed loop: events -> input, one director frame per vsync'd frame, draw; until the
    // window closes or quit() is called. Background/foreground on minimise, focus loss, restore.
    int run(std::function<void()> onBackground, std::function<void()> onForeground);
    // One frame of that loop, for scripted play in the window: events, the director's frame,
    // drawing, presenting, pacing. False once the window has been closed (the frame then does
    // nothing).
    bool windowFrame(const std::function<void()>& onBackground, const std::function<void()>& onForeground);
    // Told after each windowed frame of its work time in ms: input, update, drawing and the
    // present, without the pacing sleeps.
    void setFrameObserver(std::function<void(double)> f);
    // Whether the last windowed frame presented a picture (nothing changed: none), and when.
    bool lastPresented() const;
    double lastPresentSeconds() const;   // steady clock
    void quit();
    // Draws the director's current frame and writes it as PNG at the frame size.
    bool screenshot(const std::string& path, std::string* why = nullptr);
    void shutdown();
    // A yes/no question in a message box; false when there is no window.
    static bool askYesNo(const std::string& title, const std::string& question);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
