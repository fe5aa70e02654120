// Launch to the first frame headless: the game's first update alone (nothing decoded or drawn),
// and to its first frame drawn by the software renderer (the main screen's images decoded); one
// main-screen frame through the software renderer. Each against the 16.7 ms frame budget
// ("budget" = share of one frame's time). The whole process to a drawn frame, windowed too:
// bench/run.sh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/GameApp.h"
#include "core/Globals.h"
#include "core/ScreenFrame.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "host/RecordingHost.h"

namespace {

constexpr double kBudget = 1.0 / 60;

// The folder is made on the first call only; later calls return the cached path, so preparing each
// iteration costs no further file system work here.
std::string dataDir() {
    static std::string d = [] {
        auto p = std::filesystem::temp_directory_path() / "pc-bench-launch";
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return d;
}

// Puts the process back to a state from before launch. The Director is reset first and given its
// frame size last, since a size set before the reset would belong to the old state. Audio and host
// are replaced on each call, so nothing they recorded carries over from one iteration to the next.
void prepare(float W, float H) {
    eng::Director::reset();
    resetGlobals();
    eng::setLogToStderr(false);
    auto* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRoot(PC_ASSETS_PATH);
    files->setWritablePath(dataDir());
    eng::AudioEngine::set(std::make_unique<eng::NullAudio>());
    Host::set(std::make_unique<RecordingHost>());
    eng::Director::getInstance()->setFrameSize(W, H);
}

// Takes the seconds summed over all iterations; kAvgIterations then divides by their number. For
// example 100 iterations totalling 0.5 s give 0.5 / (1/60) = 30, reported as 0.3 of a frame.
void setBudget(benchmark::State& state, double seconds) {
    state.counters["budget"] =
        benchmark::Counter(seconds / kBudget, benchmark::Counter::kAvgIterations);
}

void BM_LaunchToFirstUpdate_NothingDrawn(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        // The preparation is kept out of both measures: the benchmark's timer is paused, and the
        // clock behind the budget counter starts only after it resumes.
        state.PauseTiming();
        prepare(1080, 1920);
        // Emptied in each iteration, or later launches would find the images of the earlier ones.
        eng::TextureCache::getInstance()->clear();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        GameApp* app = nativeAppInit();
        app->applicationDidFinishLaunching();
        eng::HeadlessDriver driver;
        driver.setCanvasMapping(canvasToWorld);
        driver.frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(eng::Director::getInstance()->getRunningScene());
    }
    setBudget(state, total);
    eng::Director::reset();
}
BENCHMARK(BM_LaunchToFirstUpdate_NothingDrawn)->Unit(benchmark::kMillisecond);

void BM_LaunchToFirstDrawnFrameSoftware(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(640, 1136);
        eng::TextureCache::getInstance()->clear();
        state.ResumeTiming();
        // Started before the platform exists, so bringing up SDL and its renderer counts as part
        // of the launch.
        auto t0 = std::chrono::steady_clock::now();
        eng::SdlPlatform platform;
        eng::SdlOptions opt;
        opt.headless = true;
        opt.preloadHeadless = true;   // as a window does
        opt.width = 640;
        opt.height = 1136;
        if (!platform.init(opt)) {
            state.SkipWithError("no SDL software renderer");
            return;
        }
        GameApp* app = nativeAppInit();
        app->applicationDidFinishLaunching();
        eng::HeadlessDriver driver;
        driver.frame();
        eng::DrawList list;
        eng::Director::getInstance()->draw(list);
        platform.renderer()->render(list);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Teardown is left out of the timing. The Director goes first, so that the scene is
        // dropped while the platform it was drawn on is still up.
        state.PauseTiming();
        eng::Director::reset();
        platform.shutdown();
        state.ResumeTiming();
    }
    setBudget(state, total);
}
BENCHMARK(BM_LaunchToFirstDrawnFrameSoftware)->Unit(benchmark::kMillisecond);

// Launches once, outside the loop, and times only update, draw and render of a running screen.
void BM_MainScreenFrameSoftware(benchmark::State& state) {
    prepare(640, 1136);
    eng::SdlPlatform platform;
    eng::SdlOptions opt;
    opt.headless = true;
    opt.width = 640;
    opt.height = 1136;
    if (!platform.init(opt)) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    GameApp* app = nativeAppInit();
    app->applicationDidFinishLaunching();
    eng::HeadlessDriver driver;
    // Moves the game on by one second without rendering, so the first timed iteration is also the
    // first to render the screen.
    driver.advance(1.0);
    eng::DrawList list;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        driver.frame();
        list.clear();
        eng::Director::getInstance()->draw(list);
        platform.renderer()->render(list);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    setBudget(state, total);
    eng::Director::reset();
    platform.shutdown();
}
BENCHMARK(BM_MainScreenFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
