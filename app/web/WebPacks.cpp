#include "WebPacks.h"

#include <emscripten.h>

#include <functional>
#include <string>
#include <utility>

#include "core/Navigation.h"
#include "engine/Engine.h"

namespace {

struct Held {
    std::function<void()> go;
    eng::Scene* from = nullptr;   // the scene that asked
};
Held g_held;
bool g_toldFirstFrame = false;

// clang-format off
EM_JS(int, pc_packs_ready, (const char* screen), {
    return !Module.pcPacks || Module.pcPacks.ready(UTF8ToString(screen)) ? 1 : 0;
});
EM_JS(void, pc_packs_want, (const char* screen), {
    if (Module.pcPacks) Module.pcPacks.want(UTF8ToString(screen));
});
EM_JS(void, pc_packs_unwanted, (), {
    if (Module.pcPacks) Module.pcPacks.unwanted();
});
EM_JS(void, pc_first_frame, (), {
    if (Module.pcFirstFrame) Module.pcFirstFrame();
});
// clang-format on

}  // namespace

// The page: the packs the held screen needs are in.
extern "C" EMSCRIPTEN_KEEPALIVE void pc_packs_arrived() {
    Held h = std::move(g_held);
    g_held = {};
    if (h.go && eng::Director::getInstance()->getRunningScene() == h.from) h.go();
}

void installPackGate() {
    setScreenGate([](const std::string& screen, std::function<void()> go) {
        if (pc_packs_ready(screen.c_str())) return true;
        // The latest wish wins: a second card tapped while the first waits.
        g_held = {std::move(go), eng::Director::getInstance()->getRunningScene()};
        pc_packs_want(screen.c_str());
        return false;
    });
}

void packsEveryFrame() {
    if (!g_toldFirstFrame) {
        g_toldFirstFrame = true;
        pc_first_frame();
    }
    if (g_held.go && eng::Director::getInstance()->getRunningScene() != g_held.from) {
        g_held = {};
        pc_packs_unwanted();
    }
}
