// puppycare in a browser: the same game and assets, and the same scripted play as the desktop's
// --headless runs, driven from the page address (web/shell.js turns it into these options).
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "../DesktopHost.h"
#include "../EventLog.h"
#include "../Options.h"
#include "../Script.h"
#include "../Session.h"
#include "WebPacks.h"
#include "core/GameApp.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "engine/Engine.h"
#include "engine/audio/web/WebAudio.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/render/web/WebGLRenderer.h"
#include "host/RecordingHost.h"

namespace {

eng::WebPlatform g_platform;
EventLog g_events;
GameApp* g_app = nullptr;
uint64_t g_savedKept = 0;   // files saved when the browser's storage last took the folder
int g_frames = 0;
std::string g_dump;

// clang-format off
EM_JS(void, pc_persist, (), {
    if (Module.pcPersisting) { Module.pcPersistAgain = true; return; }
    Module.pcPersisting = true;
    FS.syncfs(false, function(err) {
        Module.pcPersisting = false;
        if (err) console.warn("[web] cannot keep the settings and drawings: " + err);
        else Module.pcPersisted = (Module.pcPersisted || 0) + 1;
        if (Module.pcPersistAgain) { Module.pcPersistAgain = false; _pc_persist_again(); }
    });
});
EM_JS(void, pc_finished, (int rc, const char* error), {
    if (Module.pcFinished) Module.pcFinished(rc, UTF8ToString(error));
});
// The page keeps the latest events (Module.pcEvents), for the browser test and for a look in the
// console.
EM_JS(void, pc_event, (const char* json), {
    var a = Module.pcEvents || (Module.pcEvents = []);
    a.push(JSON.parse(UTF8ToString(json)));
    if (a.length > 2000) a.splice(0, a.length - 2000);
});
EM_JS(void, pc_goodbye, (), {
    if (Module.pcGoodbye) Module.pcGoodbye();
});
// clang-format on

// The settings and the drawings reach the browser's storage once something new was saved.
void persistIfChanged() {
    const uint64_t now = eng::filesSaved();
    if (now == g_savedKept) return;
    g_savedKept = now;
    pc_persist();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pc_persist_again() { pc_persist(); }

// The running game as the desktop's --dump writes it, for the browser test and a look in the
// console (JSON text; valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* pc_dump() {
    g_dump = dumpGame().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return g_dump.c_str();
}

// The frame cost in the browser, measured as the desktop's frame benchmark measures it: n frames
// of one fixed step, drawing and rendering each, the GPU finished; milliseconds a frame. The
// page's own share of it, ms a frame, is then read with pc_bench_split: 0 the update, 1 the draw
// list, 2 the WebGL calls (without waiting for the rasteriser), 3 frames that drew anything;
// and of the frame with the most draw calls, 4 its draw calls and 5 its texture switches.
namespace {
constexpr int kSplits = 6;
double g_split[kSplits] = {};
}

extern "C" EMSCRIPTEN_KEEPALIVE double pc_bench_frames(int n) {
    auto* r = g_platform.renderer();
    if (!r || n <= 0) return -1;
    eng::Director* d = eng::Director::getInstance();
    eng::DrawList list;
    double split[4] = {0, 0, 0, 0};
    int calls = 0, switches = 0;
    const double t0 = emscripten_get_now();
    for (int i = 0; i < n; ++i) {
        const double a = emscripten_get_now();
        d->mainLoop(d->getAnimationInterval());
        const double b = emscripten_get_now();
        list.clear();
        d->draw(list);
        const double c = emscripten_get_now();
        r->render(list);
        split[0] += b - a, split[1] += c - b, split[2] += emscripten_get_now() - c;
        split[3] += r->lastChanged();
        if (r->lastDrawCalls() > calls) calls = r->lastDrawCalls(), switches = r->lastTextureSwitches();
        // Reading a pixel waits for the frame to be drawn (finish alone may return early).
        unsigned char px[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    }
    for (int k = 0; k < 4; ++k) g_split[k] = split[k] / n;
    g_split[4] = calls, g_split[5] = switches;
    return (emscripten_get_now() - t0) / n;
}

extern "C" EMSCRIPTEN_KEEPALIVE double pc_bench_split(int k) { return k >= 0 && k < kSplits ? g_split[k] : -1; }

int main(int argc, char** argv) {
    // The page address becomes these options (pre.js): the desktop's table and limits, so that
    // no address can ask for more than a terminal may.
    Options o;
    o.dataDir = "/data";
    o.assets = "/assets";
    CLI::App cli{"Puppy Care in a browser"};
    addSharedOptions(cli, o);
    bool fillWindow = false;
    cli.add_flag("--fill-window", fillWindow, "The canvas fills the page and follows the window's size");
    cli.add_flag("--verbose", o.verbose, "Also show the game's own progress messages (the address's ?debug)");
    std::string bad;
    try {
        cli.parse(argc, argv);
        bad = checkOptions(o);
    } catch (const CLI::ParseError& e) {
        bad = parseErrorLine(e);
    }
    if (!bad.empty()) {
        std::cerr << "puppycare: " << bad << "\n";
        pc_finished(2, bad.c_str());
        return 2;
    }
    eng::setLogVerbose(o.verbose);
    const bool scripted = !o.script.empty() || o.seconds > 0;
    const int w = o.frameW, h = o.frameH;

    Script script;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        std::string err;
        if (!in || !parseScript(in, "script", script, err)) {
            std::cerr << (in ? err : "cannot read the script") << "\n";
            pc_finished(2, err.c_str());
            return 2;
        }
    }
    if (!o.events.empty() && !g_events.open(o.events))
        std::cerr << "puppycare: cannot write " << o.events << ": " << g_events.error() << "\n";

    eng::randomSeed(o.seedGiven ? o.seed : (scripted ? 0 : (uint64_t)emscripten_get_now() ^ 0x9e3779b97f4a7c15ULL));
    auto* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRoot(o.assets);
    files->setWritablePath(o.dataDir);

    eng::WebOptions wo;
    wo.width = w;
    wo.height = h;
    wo.smooth = !scripted;   // a scripted picture is compared with the desktop's nearest sampling
    wo.fillWindow = fillWindow && !scripted;
    if (!g_platform.init(wo)) {
        pc_finished(1, "no WebGL 2");
        return 1;
    }
    eng::AudioEngine::set(std::make_unique<eng::WebAudio>());
    if (scripted) Host::set(std::make_unique<RecordingHost>());
    else Host::set(std::make_unique<DesktopHost>([] {
        g_platform.quit();
        pc_goodbye();
    }));
    // What the family left last time (the puppy, the sound switches); the page's options then win.
    progress::restore();
    if (o.level) LevelNo = o.level;
    if (o.puppy) Selected_Charater = o.puppy;
    if (o.dream) DreamObj = o.dream;

    installPackGate();
    g_app = nativeAppInit();
    g_app->startScreen = o.start;
    g_app->initGLContextAttrs();
    g_app->applicationDidFinishLaunching();

    if (scripted) {
        // As a headless desktop run: fixed frames, all at once, then the last frame is shown.
        Session session(g_app, [](const std::string& path, std::string*) { return g_platform.screenshot(path); });
        session.driver().frame();
        std::string err;
        int rc = 0;
        if (!session.run(script, err)) {
            std::cerr << err << "\n";
            rc = 2;
        } else if (o.seconds > 0) {
            session.runSeconds(o.seconds);
        }
        if (rc == 0 && !o.screenshot.empty() && !g_platform.screenshot(o.screenshot)) rc = 1;
        else g_platform.present();
        if (!o.dump.empty() && !writeJsonFile(o.dump, dumpGame()) && rc == 0) rc = 1;
        if (!g_events.close() && rc == 0) rc = 1;
        pc_finished(rc, err.c_str());
        return rc;
    }

    eng::addTraceSink([](const nlohmann::json& ev) {
        pc_event(ev.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    });
    g_savedKept = eng::filesSaved();
    // A resized window or a turned phone fits the game to the page again.
    g_platform.setResizeHandler([](int w, int h) { g_app->applicationScreenSizeChanged(w, h); });
    g_platform.run([] { g_app->applicationDidEnterBackground(); pc_persist(); },
                   [] { g_app->applicationWillEnterForeground(); },
                   [] {
                       packsEveryFrame();
                       if (++g_frames % 30 == 0) persistIfChanged();
                   });
    return 0;
}
