#pragma once
// Shared set-up for the engine tests: a fresh director per test and frame helpers.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/platform/headless/HeadlessDriver.h"
#include "engine/render/null/NullRenderer.h"

namespace enginetest {

constexpr float kDt = 1.0f / 60;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Director::reset();
        auto a = std::make_unique<eng::NullAudio>();
        audio = a.get();
        eng::AudioEngine::set(std::move(a));
        director()->setFrameSize(640, 1136);
        director()->setDesignResolutionSize(640, 1136);
    }
    void TearDown() override {
        eng::Director::reset();
        eng::AudioEngine::set(nullptr);
        eng::setLogToStderr(true);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop(kDt);
    }
    // A running scene with one plain node child, returned.
    eng::Scene* runScene() {
        eng::Scene* s = eng::Scene::create();
        director()->runWithScene(s);
        return s;
    }
    eng::NullAudio* audio = nullptr;
};

}  // namespace enginetest
