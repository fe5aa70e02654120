// What a screen costs while the child does nothing, and how evenly the window presents. Each
// screen is held still in the window's own loop (paced to 60 Hz) on SDL's GL renderer (llvmpipe
// under Xvfb) and on SDL's software renderer in the window, and headless on the software
// renderer (paced by sleeping): printed, the process's CPU time as a share of one core (the GL's
// rasteriser threads included), the share of frames that drew and presented anything, and, over
// frames presented one after the other, the share of present-to-present intervals within
// 16.7 +- 1 ms, their 1st and 99th percentiles and the worst. Then the window's screens with every
// frame drawn whole and presented: the pacing of the heaviest frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchUtil.h"
#include "core/Navigation.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

enum Mode { GLWindow = 0, SoftwareWindow = 1, Headless = 2 };

void BM_Idle(benchmark::State& state) {
    const Mode mode = (Mode)state.range(0);
    const bool everyFrame = state.range(1) != 0;   // damage tracking off: each frame presented
    const bool window = mode != Headless;
    // GL asked for by name: without a graphics card the game itself would take the software one.
    if (mode == SoftwareWindow) setenv("SDL_RENDER_DRIVER", "software", 1);
    else if (mode == GLWindow) setenv("SDL_RENDER_DRIVER", "opengl", 1);
    else unsetenv("SDL_RENDER_DRIVER");
    const std::string data = (std::filesystem::temp_directory_path() / "pc-bench-idle").string();
    std::filesystem::create_directories(data);
    for (auto _ : state) {
        LaunchedGame game(window, data);
        if (!game.ok) {
            state.SkipWithError(game.why.c_str());
            return;
        }
        if (mode == GLWindow && game.rendererName.rfind("opengl", 0) != 0) {
            state.SkipWithError(("not a GL renderer: " + game.rendererName).c_str());
            return;
        }
        game.renderer->setDamageTracking(!everyFrame);
        game.launch();
        eng::HeadlessDriver driver;
        eng::DrawList list;
        using clock = std::chrono::steady_clock;
        // One frame; true when it presented a picture (headless: when it drew one).
        auto frame = [&] {
            if (window) {
                driver.setFrameRunner([&] { game.platform.windowFrame({}, {}); });
                driver.frame();
                return game.platform.lastPresented();
            }
            const auto t0 = clock::now();
            driver.frame();
            list.clear();
            eng::Director::getInstance()->draw(list);
            game.renderer->render(list);
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
            return game.renderer->lastChanged();
        };
        std::printf("\n%s, renderer \"%s\"%s\n", window ? "window" : "headless", game.rendererName.c_str(),
                    everyFrame ? ", every frame drawn whole and presented" : "");
        std::printf("  %-20s %8s %10s | %8s %8s %8s %8s\n", "screen", "% core", "presented", "in 1 ms", "p1 ms",
                    "p99 ms", "worst");
        std::vector<double> allIntervals;
        for (const char* screen : {"MainScreen", "TeethClean", "Garden_View"}) {
            replaceWith(screen, 0.2f);
            for (int f = 0; f < 90; ++f) frame();   // the fade, and images decoded ahead
            const int frames = 240;
            int presented = 0;
            std::vector<double> intervals;
            double lastPresent = -1;
            const double cpu0 = cpuSeconds();
            const auto wall0 = clock::now();
            for (int f = 0; f < frames; ++f) {
                const bool shown = frame();
                presented += shown;
                if (!window || !shown) {
                    lastPresent = -1;
                    continue;
                }
                const double t = game.platform.lastPresentSeconds();
                if (lastPresent >= 0) intervals.push_back((t - lastPresent) * 1000);
                lastPresent = t;
            }
            const double wall = std::chrono::duration<double>(clock::now() - wall0).count();
            const double core = (cpuSeconds() - cpu0) / wall * 100;
            // Present to present, over frames presented one after the other.
            std::sort(intervals.begin(), intervals.end());
            const auto within = [](const std::vector<double>& v) {
                return v.empty() ? 0.0 : (double)std::count_if(v.begin(), v.end(), [](double ms) {
                    return std::abs(ms - 1000.0 / 60) <= 1.0;
                }) / (double)v.size() * 100;
            };
            std::printf("  %-20s %7.1f%% %9.1f%% |", screen, core, presented * 100.0 / frames);
            if (intervals.empty())
                std::printf(" %8s\n", "-");
            else
                std::printf(" %7.1f%% %8.2f %8.2f %8.2f\n", within(intervals), intervals[intervals.size() / 100],
                            intervals[intervals.size() * 99 / 100], intervals.back());
            if (!everyFrame) state.counters[std::string("core_") + screen] = core;
            allIntervals.insert(allIntervals.end(), intervals.begin(), intervals.end());
        }
        if (!allIntervals.empty())
            state.counters["in_1ms"] = (double)std::count_if(allIntervals.begin(), allIntervals.end(), [](double ms) {
                return std::abs(ms - 1000.0 / 60) <= 1.0;
            }) / (double)allIntervals.size();
        std::fflush(stdout);
    }
}

// Args: renderer (0 GL window, 1 software window, 2 headless), and 1 for every frame whole.
BENCHMARK(BM_Idle)->Args({GLWindow, 0})->Args({SoftwareWindow, 0})->Args({Headless, 0})
    ->Args({GLWindow, 1})->Args({SoftwareWindow, 1})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
