#include "FrameTimes.h"

#include <chrono>

#include "Session.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"

FrameTimes::~FrameTimes() {
    if (f_) std::fclose(f_);
}

bool FrameTimes::open(const std::string& path) {
    f_ = std::fopen(path.c_str(), "w");
    return f_ != nullptr;
}

void FrameTimes::add(double ms) {
    if (!f_) return;
    std::string screen = screenClassOf(eng::Director::getInstance()->getRunningScene());
    std::fprintf(f_, "%.3f %s\n", ms, screen.empty() ? "-" : screen.c_str());
    // The first line at once: a launch benchmark watches for it to time the first drawn frame.
    if (++lines_ == 1) std::fflush(f_);
}

void FrameTimes::attach(eng::HeadlessDriver& driver, eng::SdlPlatform* platform) {
    if (!f_) return;
    driver.setFrameRunner([this, platform] {
        auto* d = eng::Director::getInstance();
        auto t0 = std::chrono::steady_clock::now();
        d->mainLoop(d->getAnimationInterval());
        if (eng::Renderer* r = platform ? platform->renderer() : nullptr) {
            list_.clear();
            d->draw(list_);
            r->render(list_);
        }
        add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    });
}

void FrameTimes::attach(eng::SdlPlatform& platform) {
    if (f_) platform.setFrameObserver([this](double ms) { add(ms); });
}
