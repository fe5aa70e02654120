#pragma once
// The in-process benchmarks' world: a fresh director at 640 x 1136, null audio, the generated
// assets, fixed globals and seed, and (when asked) the software renderer on a headless SDL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "../tests/common/ActivityPlan.h"
#include "core/GameApp.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "host/RecordingHost.h"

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

// ---- an activity's benchmarks: its scene build, its frames at a mark of its plan, its whole
// playthrough -----------------------------------------------------------------------------------

using PlanFn = std::function<act::ActivityPlan()>;

// A world that plays a fresh scene of the activity by its scripted child up to a mark.
template <class Screen>
struct ActivityBench : BenchWorld {
    PlanFn plan;
    int level;
    ActivityBench(bool render, PlanFn p, int lvl) : BenchWorld(render), plan(std::move(p)), level(lvl) {
        if (level) LevelNo = level;
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        driver.frame();
    }
    // The game seconds played to the mark ("" = to the end).
    double playTo(const std::string& mark) {
        eng::Director::getInstance()->replaceScene(Screen::createScene());
        driver.frame();
        return act::play(driver, plan(), mark).seconds;
    }
};

template <class Screen>
void benchBuild(benchmark::State& state, int level = 0) {
    ActivityBench<Screen> w(false, {}, level);
    for (auto _ : state) {
        eng::Scene* s = Screen::createScene();
        benchmark::DoNotOptimize(s);
        eng::AutoreleasePool::instance().clear();
    }
}

// One frame drawn on the software renderer, `after` seconds past the plan's mark.
template <class Screen>
void benchFrame(benchmark::State& state, PlanFn plan, const std::string& mark, double after, int level = 0) {
    ActivityBench<Screen> w(true, std::move(plan), level);
    if (!w.ok) {
        state.SkipWithError("no SDL platform");
        return;
    }
    timeFrames(state, w, 90, true, [&] {
        w.playTo(mark);
        w.driver.advance(after);
    });
}

// The whole level, scripted, headless (no picture is made, as in the binary's --headless runs);
// x_realtime = game seconds per wall second.
template <class Screen>
void benchPlaythrough(benchmark::State& state, PlanFn plan, int level = 0) {
    ActivityBench<Screen> w(false, std::move(plan), level);
    double game = 0, wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        game += w.playTo("");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
}

// `work` timed on the activity's screen once its scripted child has played up to a mark.
template <class Screen, class Work>
void benchAtMark(benchmark::State& state, PlanFn plan, int level, const std::string& mark, Work work) {
    ActivityBench<Screen> w(false, std::move(plan), level);
    w.playTo(mark);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    auto* t = scene && !scene->getChildren().empty() ? dynamic_cast<Screen*>(scene->getChildren().front()) : nullptr;
    if (!t) {
        state.SkipWithError("no screen");
        return;
    }
    for (auto _ : state) work(t);
}

// The whole game launched on the SDL platform, as the binary launches it: in a window (the SDL
// renderer of SDL_RENDER_DRIVER, else SDL's choice) or headless on the software renderer, images
// decoded ahead, null audio and a recording host. ok is false (and why says why) when it cannot.
struct LaunchedGame {
    eng::SdlPlatform platform;
    eng::SdlRenderer* renderer = nullptr;
    std::string rendererName, why;
    bool ok = false;

    LaunchedGame(bool window, const std::string& dataDir) {
        eng::setLogToStderr(false);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (window && !std::getenv("DISPLAY")) {
            why = "no display (run under Xvfb)";
            return;
        }
        if (window) setenv("SDL_VIDEODRIVER", "x11", 1);
        eng::Director::reset();
        resetGlobals();
        eng::TextureCache::getInstance()->clear();
        auto* files = eng::FileUtils::getInstance();
        files->setDefaultResourceRoot(PC_ASSETS_PATH);
        files->setWritablePath(dataDir);
        eng::AudioEngine::set(std::make_unique<eng::NullAudio>());
        Host::set(std::make_unique<RecordingHost>());
        eng::SdlOptions opt;
        opt.width = 640;
        opt.height = 1136;
        opt.headless = !window;
        opt.preloadHeadless = true;   // as a window does
        if (!platform.init(opt)) {
            why = "the SDL platform did not start";
            return;
        }
        renderer = dynamic_cast<eng::SdlRenderer*>(platform.renderer());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer->sdl(), &info);
        rendererName = info.name;
        ok = true;
    }
    void launch() {
        Selected_Charater = 2;
        LevelNo = 1;
        GameApp* app = nativeAppInit();
        app->applicationDidFinishLaunching();
    }
    ~LaunchedGame() {
        eng::Director::reset();
        Host::set(nullptr);
        eng::AudioEngine::set(nullptr);
        platform.shutdown();
    }
};
