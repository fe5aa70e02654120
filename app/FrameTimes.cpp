/*
 * Writes a line for each timed frame through add, fed either by a frame runner that steps and
 * draws the game itself or by the platform's own observer. Open the log before attaching, since
 * attach does nothing otherwise. Both callbacks hold this object, so it must outlive their use.
 */
#include "FrameTimes.h"

#include <chrono>
#include <cstdio>

#include "Session.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"

void FrameTimes::add(double ms) {
    if (!out_.isOpen()) return;
    std::string screen = screenClassOf(eng::Director::getInstance()->getRunningScene());
    char num[32];
    std::snprintf(num, sizeof num, "%.3f ", ms);
    // The first line at once: a launch benchmark watches for it to time the first drawn frame.
    out_.write(num + (screen.empty() ? "-" : screen) + "\n", ++lines_ == 1);
}

void FrameTimes::attach(eng::HeadlessDriver& driver, eng::SdlPlatform* platform) {
    if (!out_.isOpen()) return;
    driver.setFrameRunner([this, platform] {
        auto* d = eng::Director::getInstance();
        auto t0 = std::chrono::steady_clock::now();
        d->mainLoop(d->getAnimationInterval());
        // Without a platform or renderer, only the game's step is timed.
        if (eng::Renderer* r = platform ? platform->renderer() : nullptr) {
            list_.clear();
            d->draw(list_);
            r->render(list_);
        }
        add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    });
}

void FrameTimes::attach(eng::SdlPlatform& platform) {
    if (out_.isOpen()) platform.setFrameObserver([this](double ms) { add(ms); });
}
