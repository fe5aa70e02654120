#pragma once
// Shared fixture of the game tests: a fresh director, globals, recorded audio and the generated
// assets; screens are run headless and driven in canvas coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "host/RecordingHost.h"

// Both coordinates of a point within eps; `what` names it in a failure.
inline void expectNear(const eng::Vec2& a, const eng::Vec2& b, float eps, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

class GameTest : public ::testing::Test {
protected:
    eng::NullAudio* audio = nullptr;
    eng::HeadlessDriver driver;

    void SetUp() override {
        eng::Director::reset();
        resetGlobals();
        eng::setLogToStderr(false);
        auto a = std::make_unique<eng::NullAudio>();
        audio = a.get();
        eng::AudioEngine::set(std::move(a));
        eng::FileUtils::getInstance()->setDefaultResourceRoot(PC_ASSETS_PATH);
        eng::randomSeed(1);
        useFrame(640, 1136);
    }

    void TearDown() override {
        eng::Director::reset();
        eng::AudioEngine::set(nullptr);
        audio = nullptr;
    }

    // A frame size in pixels: the fit values as at launch, and touches mapped through the fit.
    void useFrame(float w, float h) {
        auto* d = eng::Director::getInstance();
        d->setFrameSize(w, h);
        d->setDesignResolutionSize(640, 1136);
        SCREEN_SIZE = eng::Size(w, h);
        FitValues f = computeFit(w, h);
        mrXscale = f.mrXscale, mrYscale = f.mrYscale;
        mrXMaxGap = f.mrXMaxGap, mrYMaxGap = f.mrYMaxGap;
        mrXGap = f.mrXGap, mrYGap = f.mrYGap;
        const float sx = f.mrXscale, sy = f.mrYscale;
        driver.setCanvasMapping([sx, sy](const eng::Vec2& p) {
            const eng::Vec2 c(320, 568);
            return eng::Vec2(c.x + (p.x - c.x) * sx, c.y + (p.y - c.y) * sy);
        });
    }

    // Runs a screen's scene and returns its layer (null when the build failed).
    template <class T>
    T* runScreen() {
        eng::Scene* s = T::createScene();
        if (!s) return nullptr;
        eng::Director::getInstance()->runWithScene(s);
        driver.frame();
        for (eng::Node* c : s->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    void run(double seconds) { driver.advance(seconds); }

    // The running scene's layer of a class, and the class name of its first named layer.
    template <class T>
    T* layerOf() {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* c : s->getChildren())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    std::string runningClass() {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return "";
        for (eng::Node* c : s->getChildren())
            if (*c->getClassName()) return c->getClassName();
        return "";
    }

    // Effect starts of a file (matched by name, whatever folder it was found in).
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
};

// The menu screens' fixture: GameTest with the recording host installed, and finders for the
// host calls and the audio calls.
class MenuScreenTest : public GameTest {
protected:
    RecordingHost* host = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        auto h = std::make_unique<RecordingHost>();
        host = h.get();
        Host::set(std::move(h));
    }
    // A fresh director between the cases of a table.
    void restart() {
        eng::Director::reset();
        useFrame(640, 1136);
    }
    int hostCount(const std::string& m) { return (int)std::count(host->calls.begin(), host->calls.end(), m); }
    // Index of the first audio call of op (and file) at or after `from`, -1 when none.
    int callIndex(const std::string& op, const std::string& file = "", size_t from = 0) {
        for (size_t i = from; i < audio->calls.size(); ++i)
            if (audio->calls[i].op == op && (file.empty() || sameFile(audio->calls[i].file, file)))
                return (int)i;
        return -1;
    }
    int countChildrenShowing(eng::Node* parent, const std::string& image) {
        int n = 0;
        for (eng::Node* c : parent->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(c); s && s->getImageName() == image) ++n;
        return n;
    }
};
