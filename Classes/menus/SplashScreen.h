#pragma once
// The splash: the game's title over the puppy's garden for a moment, then the main screen.
#include "core/ScreenFrame.h"

class SplashScreen : public eng::Layer {
    PC_SCREEN(SplashScreen)
public:
    static constexpr float kShowFor = 2.5f;   // seconds before the main screen

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    void touchBegan(const eng::Vec2&) {}
    void touchMoved(const eng::Vec2&) {}
    void touchEnded(const eng::Vec2&) {}

    eng::Sprite* background = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* paw = nullptr;
};
