#pragma once
// The loading screen: a paw walks along while a bar fills, over and over; nothing leaves it,
// and its back key does nothing.
#include "core/ScreenFrame.h"

class LoadingScreen : public eng::Layer {
    PC_SCREEN(LoadingScreen)
public:
    static constexpr float kFillTime = 2.0f;   // one run of the bar

    bool init() override;
    void onKeyReleased(eng::KeyCode, eng::Event*) {}
    void touchBegan(const eng::Vec2&) {}
    void touchMoved(const eng::Vec2&) {}
    void touchEnded(const eng::Vec2&) {}

    eng::Sprite* background = nullptr;
    eng::Sprite* frame = nullptr;
    eng::ProgressTimer* bar = nullptr;
    eng::Sprite* paw = nullptr;
};
