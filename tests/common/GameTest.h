#pragma once
// The game tests' world: a fresh director and globals, null audio, the recording host, a fresh
// data folder, the generated assets, the event log and log lines recorded, and a driver that
// takes canvas coordinates. Screens are run alone (`runScreen`, after `useFrame` gives the fit
// as at launch) or through the game's own launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameApp.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/ScreenFrame.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "host/Ask_Dialog.h"
#include "host/RecordingHost.h"

// Both coordinates of a point within eps; `what` names it in a failure.
inline void expectNear(const eng::Vec2& a, const eng::Vec2& b, float eps, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

struct GameEnv {
    eng::NullAudio* audio = nullptr;
    RecordingHost* host = nullptr;
    std::string dir;
    eng::HeadlessDriver driver;
    std::vector<nlohmann::json> events;
    std::vector<std::pair<std::string, std::string>> logs;   // tag, text
    int sink = -1, logObs = -1;

    // The frame size is set as the platform sets it; the fit is left to the launch or `useFrame`.
    void setUp(float W = 640, float H = 1136) {
        if (sink >= 0) tearDown();   // a second set-up in one test, at another frame size
        eng::Director::reset();
        resetGlobals();
        eng::setLogToStderr(false);
        eng::randomSeed(1);
        std::string tmpl = (std::filesystem::temp_directory_path() / "pc-gametest-XXXXXX").string();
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
        audio = nullptr;
        host = nullptr;
        std::error_code ec;
        if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
        eng::setLogToStderr(true);
    }

    // A frame size in pixels with the fit values as at launch, for a screen run without it.
    void useFrame(float w, float h) {
        auto* d = eng::Director::getInstance();
        d->setFrameSize(w, h);
        d->setDesignResolutionSize(640, 1136);
        SCREEN_SIZE = eng::Size(w, h);
        FitValues f = computeFit(w, h);
        mrXscale = f.mrXscale, mrYscale = f.mrYscale;
        mrXMaxGap = f.mrXMaxGap, mrYMaxGap = f.mrYMaxGap;
        mrXGap = f.mrXGap, mrYGap = f.mrYGap;
    }
    // A fresh director between the cases of a table.
    void restart() {
        eng::Director::reset();
        useFrame(640, 1136);
    }

    // The game's own launch, then its first frame.
    GameApp* launch(const std::string& start = "MainScreen") {
        GameApp* app = nativeAppInit();
        app->startScreen = start;
        app->applicationDidFinishLaunching();
        driver.frame();
        return app;
    }
    // Runs a screen's scene and returns its layer (null when the build failed).
    template <class T>
    T* runScreen() {
        eng::Scene* s = T::createScene();
        if (!s) return nullptr;
        eng::Director::getInstance()->runWithScene(s);
        driver.frame();
        return layerOf<T>();
    }
    void run(double seconds) { driver.advance(seconds); }
    // The back key in an activity asks whether to leave: answered here (yes or no) by its
    // buttons' own answer. False when no question came.
    bool backKeyAnswered(bool yes) {
        driver.backKey();
        driver.frame();
        Ask_Dialog* d = Ask_Dialog::current();
        if (!d || d->question != Ask_Dialog::Question::Leave) return false;
        d->answer(yes);
        driver.frame();   // a yes leaves on the next frame
        driver.frame();
        return true;
    }

    // The running scene's layer of a class; its first named layer and that layer's class.
    template <class T>
    T* layerOf() const {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* c : s->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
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

    // Canvas point of a node's box centre (the node is a child of the screen layer).
    static eng::Vec2 centre(const eng::Node* n) {
        eng::Rect b = n->getBoundingBox();
        return {b.getMidX(), b.getMidY()};
    }
    int countChildrenShowing(eng::Node* parent, const std::string& image) const {
        int n = 0;
        for (eng::Node* c : parent->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->getImageName() == image) ++n;
        return n;
    }

    std::vector<nlohmann::json> eventsOf(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.value("ev", "") == ev) out.push_back(e);
        return out;
    }
    int hostCount(const std::string& m) const { return (int)std::count(host->calls.begin(), host->calls.end(), m); }

    // A recorded effect is `file` whatever folder it was found in.
    static bool sameFile(const std::string& recorded, const std::string& file) {
        return recorded.size() >= file.size() &&
               recorded.compare(recorded.size() - file.size(), file.size(), file) == 0 &&
               (recorded.size() == file.size() || recorded[recorded.size() - file.size() - 1] == '/');
    }
    int countEffect(const std::string& file) const {
        int n = 0;
        for (auto& f : audio->effectFiles()) n += sameFile(f, file);
        return n;
    }
    bool played(const std::string& file) const { return countEffect(file) > 0; }
    // Id of the last start of an effect, 0 when never started.
    unsigned lastEffectId(const std::string& file) const {
        unsigned id = 0;
        for (auto& c : audio->calls)
            if (c.op == "playEffect" && sameFile(c.file, file)) id = c.id;
        return id;
    }
    bool isPlaying(unsigned id) const {
        return id && std::find(audio->playing.begin(), audio->playing.end(), id) != audio->playing.end();
    }
    // Index of the first audio call of op (and file) at or after `from`, -1 when none.
    int callIndex(const std::string& op, const std::string& file = "", size_t from = 0) const {
        for (size_t i = from; i < audio->calls.size(); ++i)
            if (audio->calls[i].op == op && (file.empty() || sameFile(audio->calls[i].file, file)))
                return (int)i;
        return -1;
    }
    // Ops of the audio calls since the last clear.
    std::vector<std::string> audioOps() const {
        std::vector<std::string> ops;
        for (const auto& c : audio->calls) ops.push_back(c.op == "playEffect" ? "play " + c.name : c.op);
        return ops;
    }
};

// The usual fixture: the world at 640 x 1136 with its fit, ready for `runScreen`.
class GameTest : public ::testing::Test, public GameEnv {
protected:
    void SetUp() override {
        setUp();
        useFrame(640, 1136);
    }
    void TearDown() override { tearDown(); }
};

