#pragma once
// A headless game for tests: null audio, the recording host, a fresh data folder, the director
// at a chosen frame size, and a driver that takes canvas coordinates.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameApp.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/ScreenFrame.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "host/RecordingHost.h"

namespace apptest {

struct AppEnv {
    eng::NullAudio* audio = nullptr;
    RecordingHost* host = nullptr;
    std::string dir;
    eng::HeadlessDriver driver;
    std::vector<nlohmann::json> events;
    std::vector<std::pair<std::string, std::string>> logs;   // tag, text
    int sink = -1, logObs = -1;

    void setUp(float W = 640, float H = 1136) {
        if (sink >= 0) tearDown();   // a second set-up in one test, at another frame size
        eng::Director::reset();
        resetGlobals();
        eng::setLogToStderr(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "pc-apptest-XXXXXX").string();
        dir = mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp");
        eng::UserDefault::destroyInstance();
        auto* files = eng::FileUtils::getInstance();
        files->setDefaultResourceRoot(PC_ASSETS_PATH);
        files->setWritablePath(dir);
        files->setSearchPaths({});
        auto a = std::make_unique<eng::NullAudio>();
        audio = a.get();
        eng::AudioEngine::set(std::move(a));
        auto h = std::make_unique<RecordingHost>();
        host = h.get();
        Host::set(std::move(h));
        eng::Director::getInstance()->setFrameSize(W, H);
        driver.setCanvasMapping(canvasToWorld);
        sink = eng::addTraceSink([this](const nlohmann::json& e) { events.push_back(e); });
        logObs = eng::addLogObserver(
            [this](const std::string& tag, const std::string& text) { logs.emplace_back(tag, text); });
    }

    // The game's own launch, then its first frame.
    GameApp* launch(const std::string& start = "MainScreen") {
        GameApp* app = nativeAppInit();
        app->startScreen = start;
        app->applicationDidFinishLaunching();
        driver.frame();
        return app;
    }

    void tearDown() {
        eng::removeTraceSink(sink);
        eng::removeLogObserver(logObs);
        sink = logObs = -1;
        events.clear();
        logs.clear();
        eng::Director::reset();
        eng::UserDefault::destroyInstance();
        Host::set(nullptr);
        eng::AudioEngine::set(nullptr);
        std::error_code ec;
        if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
        eng::setLogToStderr(true);
    }

    eng::Node* runningLayer() const {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* c : s->getChildren())
            if (*c->getClassName()) return c;
        return nullptr;
    }
    std::string runningClass() const {
        eng::Node* l = runningLayer();
        return l ? l->getClassName() : "";
    }
    template <class T>
    T* screen() const { return dynamic_cast<T*>(runningLayer()); }

    // Canvas point of a node's box centre (the node is a child of the screen layer).
    static eng::Vec2 centre(const eng::Node* n) {
        eng::Rect b = n->getBoundingBox();
        return {b.getMidX(), b.getMidY()};
    }
    std::vector<nlohmann::json> eventsOf(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.value("ev", "") == ev) out.push_back(e);
        return out;
    }
    // Ops of the audio calls since the last clear.
    std::vector<std::string> audioOps() const {
        std::vector<std::string> ops;
        for (const auto& c : audio->calls) ops.push_back(c.op == "playEffect" ? "play " + c.name : c.op);
        return ops;
    }
};

}  // namespace apptest
