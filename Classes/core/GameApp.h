#pragma once
// The application object: the engine calls it when the surface is about to be made, when
// launching has finished and when the app leaves for or returns from the background.
#include <string>

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class GameApp {
public:
    GameApp() = default;
    // The one instance made by the app-init entry; null before it.
    static GameApp* getInstance();

    // The surface the game asks for.
    GLContextAttrs initGLContextAttrs();
    // The launch sequence; true on success.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // The window became W x H pixels (dragged, full screen, a turned phone): the fit is worked
    // out again and every screen the director holds is fitted anew, keeping where the child got
    // to; screens built from then on are built for the new window.
    void applicationScreenSizeChanged(int w, int h);

    // The first screen, a registered screen class (tools start elsewhere; the game on MainScreen).
    std::string startScreen = "MainScreen";
};

// The native app-init entry: one "main" log line, then a fresh GameApp in the process-wide owner
// (an earlier instance is destroyed). Returns the new instance.
GameApp* nativeAppInit();
