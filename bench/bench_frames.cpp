// Frames around scene changes, as a player sees them: the game launched, then a tour of every
// screen (each activity from the level grid), each entered with the game's 0.2 s fade and held 1.5 s; every frame updated, drawn and
// presented, paced to 60 Hz so that the loader threads get the wall time a real fade gives them.
// Two renderers: SDL's software renderer headless (drawing every frame into its surface) and the
// game's window with SDL's OpenGL renderer (skipped without a display: run under Xvfb).
//
// Each with images decoded ahead (the game) and decoded in the frame that first draws them (as it
// was before). Printed: per screen, the median, 99th percentile and worst frame of its first second and of
// the whole hold, in ms of work (pacing sleeps excluded), its worst frame after the first, and on
// its busiest frame the draw calls and texture switches. Counters: worst_change_ms (the worst
// frame of any first second) and over_budget (frames over 16.7 ms in those seconds).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchUtil.h"
#include "core/Navigation.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kFirstSecond = 60, kHold = 90, kAfterFade = 15;

struct Stats {
    double median = 0, p99 = 0, max = 0;
};

Stats stats(std::vector<double> v) {
    Stats s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, (size_t)(v.size() * 0.99))];
    s.max = v.back();
    return s;
}

void BM_SceneChanges(benchmark::State& state, bool window) {
    const bool preload = state.range(0) != 0;
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / "pc-bench-frames";
    fs::create_directories(data);
    // GL asked for by name: without a graphics card the game itself would take the software one.
    if (window) setenv("SDL_RENDER_DRIVER", "opengl", 1);
    for (auto _ : state) {
        LaunchedGame game(window, data.string());
        if (!game.ok) {
            state.SkipWithError(game.why.c_str());
            return;
        }
        eng::SdlPlatform& platform = game.platform;
        // Without: every image decoded in the frame that first draws it, as before preloading.
        if (!preload) eng::TextureCache::getInstance()->setPreloader(nullptr);
        eng::SdlRenderer* renderer = game.renderer;
        if (window && game.rendererName.rfind("opengl", 0) != 0) {
            state.SkipWithError(("not a GL renderer: " + game.rendererName).c_str());
            return;
        }
        game.launch();

        eng::HeadlessDriver driver;
        eng::DrawList list;
        double lastMs = 0;
        platform.setFrameObserver([&](double ms) { lastMs = ms; });
        using clock = std::chrono::steady_clock;
        auto frame = [&] {
            if (window) {
                driver.setFrameRunner([&] { platform.windowFrame({}, {}); });
                driver.frame();   // paced by the window's loop
                return lastMs;
            }
            auto t0 = clock::now();
            driver.frame();
            list.clear();
            eng::Director::getInstance()->draw(list);
            renderer->render(list);
            double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
            if (ms < kBudgetMs)
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kBudgetMs - ms));
            return ms;
        };

        std::printf("\n%s renderer \"%s\", %s: frame work in ms (first second after the change | whole %.1f s)\n",
                    window ? "window," : "headless,", game.rendererName.c_str(),
                    preload ? "images decoded ahead" : "images decoded on first draw (as before)", kHold / 60.0);
        std::printf("  %-20s %8s %8s %8s | %8s %8s %8s %9s | %6s %8s\n", "screen", "median", "p99", "max",
                    "median", "p99", "max", "after 1st", "calls", "switches");
        double worst = 0;
        int over = 0;
        // Launch first (its first frames), then every screen from the one before.
        // then the menus, every activity from the level grid, and back to the start.
        std::vector<std::string> tour = {"MainScreen", "Character_Selection"};
        for (const std::string& n : screenNames())
            if (n != "MainScreen" && n != "Character_Selection" && n != "LevelScreen") {
                tour.push_back("LevelScreen");
                tour.push_back(n);
            }
        tour.push_back("MainScreen");
        const bool trace = std::getenv("PC_BENCH_TRACE") != nullptr;
        for (size_t i = 0; i < tour.size(); ++i) {
            // The change is asked for inside a frame (a tap's), so the build counts in it.
            double buildMs = 0;
            if (i > 0) {
                auto t0 = clock::now();
                replaceWith(tour[i], 0.2f);
                buildMs = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
            }
            std::vector<double> first, all;
            // The new screen's first frame (the fade's midpoint) builds and shows it; after it,
            // the worst frame.
            double afterFirst = 0;
            eng::Scene* was = eng::Director::getInstance()->getRunningScene();
            bool shown = false;
            int calls = 0, switches = 0;   // on the frame with the most draw calls
            for (int f = 0; f < kHold; ++f) {
                auto before = renderer->textures().counters();
                size_t texts = renderer->textCount(), count = renderer->textureCount();
                double ms = frame() + (f == 0 ? buildMs : 0);
                if (trace && ms > kBudgetMs) {
                    auto after = renderer->textures().counters();
                    std::printf("    %s frame %d: %.2f ms (build %.2f) adopted %llu late %llu texts +%d textures %+d calls %d\n",
                                tour[i].c_str(), f, ms, f == 0 ? buildMs : 0.0,
                                (unsigned long long)(after.ahead - before.ahead),
                                (unsigned long long)(after.late - before.late),
                                (int)(renderer->textCount() - texts),
                                (int)renderer->textureCount() - (int)count, renderer->lastDrawCalls());
                }
                all.push_back(ms);
                if (f < kFirstSecond) first.push_back(ms);
                if (shown) afterFirst = std::max(afterFirst, ms);
                shown = shown || i == 0 || eng::Director::getInstance()->getRunningScene() != was;
                // Once the fade is over: before, the screen left is drawn.
                if (f >= kAfterFade && renderer->lastDrawCalls() > calls)
                    calls = renderer->lastDrawCalls(), switches = renderer->lastTextureSwitches();
            }
            Stats a = stats(first), b = stats(all);
            worst = std::max(worst, a.max);
            for (double ms : first) over += ms > kBudgetMs;
            std::string label = (i == 0 ? "launch: " : "") + tour[i];
            std::printf("  %-20s %8.2f %8.2f %8.2f | %8.2f %8.2f %8.2f %9.2f | %6d %8d\n", label.c_str(), a.median,
                        a.p99, a.max, b.median, b.p99, b.max, afterFirst, calls, switches);
        }
        auto c = renderer->textures().counters();
        std::printf("  images decoded ahead %llu, late %llu, on a frame %llu\n",
                    (unsigned long long)c.ahead, (unsigned long long)c.late, (unsigned long long)c.misses);
        std::fflush(stdout);
        state.counters["worst_change_ms"] = worst;
        state.counters["over_budget"] = over;
    }
}

void BM_SceneChangesSoftware(benchmark::State& state) { BM_SceneChanges(state, false); }
void BM_SceneChangesGLWindow(benchmark::State& state) { BM_SceneChanges(state, true); }
// Arg: 0 images decoded on first draw, 1 decoded ahead.
BENCHMARK(BM_SceneChangesSoftware)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SceneChangesGLWindow)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
