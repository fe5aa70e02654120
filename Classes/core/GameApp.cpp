#include "core/GameApp.h"

#include <memory>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "engine/Engine.h"

namespace {
std::unique_ptr<GameApp>& appSlot() {
    static std::unique_ptr<GameApp> app;
    return app;
}
}  // namespace

GameApp* GameApp::getInstance() { return appSlot().get(); }

GameApp* nativeAppInit() {
    eng::logTagged("main", "nativeAppInit: creating the application");
    appSlot().reset();
    appSlot() = std::make_unique<GameApp>();
    return appSlot().get();
}

GLContextAttrs GameApp::initGLContextAttrs() { return GLContextAttrs{}; }

bool GameApp::applicationDidFinishLaunching() {
    auto* director = eng::Director::getInstance();
    auto* files = eng::FileUtils::getInstance();

    // The view is the frame the platform gave the director; without one, the full canvas.
    eng::Size frame = director->getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) {
        director->setFrameSize(kCanvasW, kCanvasH);
        frame = director->getFrameSize();
    }
    // No stats overlay; 60 frames a second.
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);
    // What the game wrote itself comes first; the packaged root stays behind the list.
    files->setSearchPaths({files->getWritablePath()});
    // The canvas every screen is laid out on.
    SCREEN_SIZE = frame;
    director->setDesignResolutionSize(kCanvasW, kCanvasH);
    // The fit of the canvas to this screen.
    const FitValues fit = computeFit(SCREEN_SIZE.width, SCREEN_SIZE.height);
    mrXscale = fit.mrXscale;
    mrYscale = fit.mrYscale;
    mrXMaxGap = fit.mrXMaxGap;
    mrYMaxGap = fit.mrYMaxGap;
    mrXGap = fit.mrXGap;
    mrYGap = fit.mrYGap;
    // The fit goes to the log, for support.
    eng::log("SCREEN_SIZE.width = %f", SCREEN_SIZE.width);
    eng::log("SCREEN_SIZE.height = %f", SCREEN_SIZE.height);
    eng::log("mrXscale = %f", mrXscale);
    eng::log("mrYscale = %f", mrYscale);
    eng::log("mrXMaxGap = %f", mrXMaxGap);
    eng::log("mrXGap = %f", mrXGap);
    eng::log("mrYMaxGap = %f", mrYMaxGap);
    eng::log("mrYGap = %f", mrYGap);
    const bool portrait = SCREEN_SIZE.width <= SCREEN_SIZE.height;
    eng::log("canvas along the shorter side = %d", (int)(portrait ? kCanvasW : kCanvasH));
    eng::log("canvas along the longer side = %d", (int)(portrait ? kCanvasH : kCanvasW));
    // The tune plays quietly under everything.
    auto* audio = eng::AudioEngine::get();
    audio->playBackgroundMusic("background_music.mp3", true);
    audio->setBackgroundMusicVolume(0.055f);
    // The first screen.
    eng::Scene* first = createScreenScene(startScreen);
    if (!first) {
        eng::log("The first screen %s could not be created", startScreen.c_str());
        return true;
    }
    director->runWithScene(first);
    return true;
}

void GameApp::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::get()->pauseBackgroundMusic();
    eng::AudioEngine::get()->pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::get()->resumeBackgroundMusic();
    eng::AudioEngine::get()->resumeAllEffects();
}
