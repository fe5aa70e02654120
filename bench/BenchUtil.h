#pragma once
// The in-process benchmarks' world: a fresh director at 640 x 1136, null audio, the generated
// assets, fixed globals and seed, and (when asked) the software renderer on a headless SDL.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"

struct BenchWorld {
    eng::SdlPlatform platform;
    eng::HeadlessDriver driver;
    bool ok = false;

    explicit BenchWorld(bool render) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::setLogToStderr(false);
        eng::Director::reset();
        eng::Director::getInstance()->setFrameSize(640, 1136);
        eng::Director::getInstance()->setDesignResolutionSize(640, 1136);
        eng::AudioEngine::set(std::make_unique<eng::NullAudio>());
        eng::FileUtils::getInstance()->setDefaultResourceRoot(PC_ASSETS_PATH);
        resetGlobals();
        eng::randomSeed(9);
        ok = true;
        if (render) {
            eng::SdlOptions o;
            o.width = 640;
            o.height = 1136;
            o.headless = true;
            ok = platform.init(o);
            if (ok) eng::Director::getInstance()->setRenderer(platform.renderer());
        }
    }
    ~BenchWorld() {
        eng::Director::reset();
        platform.shutdown();
    }
    void drawFrame() {
        eng::DrawList list;
        eng::Director::getInstance()->draw(list);
        platform.renderer()->render(list);
    }
};

// Times one frame (and its drawing when `draw`) an iteration; `restart` sets the measured phase
// up before the first frame and again, untimed, every `restartEvery` frames to stay inside it.
template <class Restart>
void timeFrames(benchmark::State& state, BenchWorld& w, int restartEvery, bool draw, Restart restart) {
    restart();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % restartEvery == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        w.driver.frame();
        if (draw) w.drawFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
