// A frame's own work split as the browser's benchmark splits it (tests/web/bench_web.js): the
// update, the draw list and the drawing, ms a frame, on the software renderer headless, for the
// main screen and three levels one second after they start (the frames the browser times).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "BenchUtil.h"
#include "core/Navigation.h"

namespace {

void BM_FrameSplit(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "pc-bench-split").string();
    std::filesystem::create_directories(data);
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : state) {
        std::printf("\n  %-20s %8s %10s %8s %9s\n", "screen", "update", "draw list", "render", "drawn");
        for (const char* screen : {"MainScreen", "TeethClean", "Garden_View", "Dog_Rescue"}) {
            LaunchedGame game(false, data);
            if (!game.ok) {
                state.SkipWithError(game.why.c_str());
                return;
            }
            game.launch();
            eng::HeadlessDriver driver;
            eng::DrawList list;
            eng::Director* d = eng::Director::getInstance();
            if (std::string(screen) != "MainScreen") replaceWith(screen);
            for (int f = 0; f < 60; ++f) {   // a second, as the page waits one
                driver.frame();
                list.clear();
                d->draw(list);
                game.renderer->render(list);
            }
            const int n = 300;
            double update = 0, draw = 0, render = 0;
            int drawn = 0;
            for (int f = 0; f < n; ++f) {
                const auto a = clock::now();
                d->mainLoop(d->getAnimationInterval());
                const auto b = clock::now();
                list.clear();
                d->draw(list);
                const auto c = clock::now();
                game.renderer->render(list);
                update += ms(b - a), draw += ms(c - b), render += ms(clock::now() - c);
                drawn += game.renderer->lastChanged();
            }
            std::printf("  %-20s %8.3f %10.3f %8.3f %8.0f%%\n", screen, update / n, draw / n, render / n,
                        drawn * 100.0 / n);
            state.counters[std::string(screen) + "_update_drawlist_ms"] = (update + draw) / n;
        }
        std::fflush(stdout);
    }
}
BENCHMARK(BM_FrameSplit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
