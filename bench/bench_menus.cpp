// The menus' heaviest frames on the software renderer: the bonus round with all fifteen toys
// falling, the level grid while it pops; and the scripted menus loop through the binary as a
// multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "BenchUtil.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "host/RecordingHost.h"
#include "menus/Collect_Object.h"
#include "menus/LevelScreen.h"

using namespace eng;

namespace {

// The menus call the host (ads), so a recording one stands in.
struct World : BenchWorld {
    World() : BenchWorld(true) { Host::set(std::make_unique<RecordingHost>()); }
};

// A bonus round with every toy of the round in the air at once.
Collect_Object* startBonusAllFalling(World& w) {
    Director::getInstance()->replaceScene(Collect_Object::createScene());
    w.driver.frame();
    auto* g = dynamic_cast<Collect_Object*>(Director::getInstance()->getRunningScene()->getChildren()[0]);
    g->unschedule("GenerateToys");
    while (g->toyTag < Collect_Object::FIRST_TOY_TAG + 15) g->GenerateToys(0);
    w.driver.advance(1.0);
    return g;
}

void BM_BonusFrame_AllToysFalling(benchmark::State& state) {
    World w;
    if (!w.ok) { state.SkipWithError("no SDL platform"); return; }
    Director::getInstance()->runWithScene(Scene::create());
    // Restarted before the toys land.
    timeFrames(state, w, 240, state.range(0) != 0, [&] { startBonusAllFalling(w); });
}
// Arg 0: the game's update alone; arg 1: update and software drawing.
BENCHMARK(BM_BonusFrame_AllToysFalling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void startGrid(World& w) {
    Director::getInstance()->replaceScene(LevelScreen::createScene());
    w.driver.frame();
    w.driver.advance(0.25);   // rows one and two popping
}

void BM_LevelGridFrame_Popping(benchmark::State& state) {
    World w;
    if (!w.ok) { state.SkipWithError("no SDL platform"); return; }
    Director::getInstance()->runWithScene(Scene::create());
    // Restarted to keep it in its popping second.
    timeFrames(state, w, 40, state.range(0) != 0, [&] { startGrid(w); });
}
BENCHMARK(BM_LevelGridFrame_Popping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The scripted loop through the real binary: level screen -> level 1 -> back, then a whole
// bonus round with its panel's next. Reports game seconds per wall second.
void BM_MenusLoopHeadless(benchmark::State& state) {
    namespace fs = std::filesystem;
    const char* env = std::getenv("PC_BINARY");
    fs::path binary = env ? fs::path(env) : fs::path(PC_ASSETS_PATH).parent_path() / "puppycare";
    if (!fs::exists(binary)) { state.SkipWithError("no game binary (set PC_BINARY)"); return; }
    fs::path dir = fs::temp_directory_path() / ("pc_bench_menus_" + std::to_string(getpid()));
    fs::create_directories(dir / "data");
    {
        std::ofstream(dir / "levels.txt") << "wait 1.3\ntap 120 905\nwait 1.0\nback\nwait 1.0\n";
        std::ofstream(dir / "bonus.txt") << "down 320 180\nmove 200 180\nwait 5\nmove 440 180\n"
                                            "wait 5\nup 440 180\nwait 16\ntap 380 468\nwait 0.5\n";
    }
    const double gameSeconds = (1.3 + 1.0 / 60 + 1.0 + 1.0) + (5 + 5 + 16 + 0.5 + 5.0 / 60);
    double wall = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::string base = "'" + binary.string() + "' --headless --data-dir '" + (dir / "data").string() + "'";
        int a = std::system((base + " --start LevelScreen --script '" + (dir / "levels.txt").string() +
                             "' > /dev/null 2>&1").c_str());
        int b = std::system((base + " --start Collect_Object --seed 3 --script '" +
                             (dir / "bonus.txt").string() + "' > /dev/null 2>&1").c_str());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (a != 0 || b != 0) { state.SkipWithError("the game run failed"); break; }
    }
    if (wall > 0) state.counters["x_realtime"] = gameSeconds * state.iterations() / wall;
    fs::remove_all(dir);
}
BENCHMARK(BM_MenusLoopHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
