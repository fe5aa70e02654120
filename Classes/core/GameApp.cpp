#include "core/GameApp.h"

#include <memory>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "core/WindowFit.h"
#include "engine/Engine.h"

namespace {
std::unique_ptr<GameApp>& appSlot() {
    static std::unique_ptr<GameApp> app;
    return app;
}

// The fit of the canvas to a screen of `frame` pixels, into the globals and the log.
void applyFit(const eng::Size& frame) {
    SCREEN_SIZE = frame;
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
}
}  // namespace

GameApp* GameApp::getInstance() { return appSlot().get(); }

GameApp* nativeAppInit() {
    eng::logDebug("main", "nativeAppInit: creating the application");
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
    // The canvas every screen is laid out on, and its fit to this screen.
    director->setDesignResolutionSize(kCanvasW, kCanvasH);
    applyFit(frame);
    // The tune plays quietly under everything, unless its switch was left off.
    auto* audio = eng::AudioEngine::get();
    audio->playBackgroundMusic("background_music.mp3", true);
    audio->setBackgroundMusicVolume(MusicOn ? progress::kMusicVolume : 0);
    // The first screen.
    eng::Scene* first = createScreenScene(startScreen);
    if (!first) {
        eng::logTagged("game", "The first screen %s could not be created", startScreen.c_str());
        return true;
    }
    director->runWithScene(first);
    return true;
}

void GameApp::applicationScreenSizeChanged(int w, int h) {
    if (w <= 0 || h <= 0) return;
    auto* director = eng::Director::getInstance();
    director->setFrameSize((float)w, (float)h);
    if (SCREEN_SIZE.width == (float)w && SCREEN_SIZE.height == (float)h) return;
    eng::log("The window is now %d x %d", w, h);
    const eng::Rect before = visibleCanvas();
    applyFit(director->getFrameSize());
    for (eng::Scene* s : director->getAllScenes())
        for (eng::Node* c : std::vector<eng::Node*>(s->getChildren()))
            if (*c->getClassName()) refitScreen(c, before);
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
