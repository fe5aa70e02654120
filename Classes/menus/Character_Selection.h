#pragma once
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"

// The child picks one of the four puppies; the choice goes to Selected_Charater.
class Character_Selection : public eng::Layer, public Refits {
    PC_SCREEN(Character_Selection)
public:
    bool init() override;
    bool touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    // The next button and the title by the window's edges again.
    void refit() override;

    static constexpr int GLOW_TAG = 5;
    eng::Sprite* background = nullptr;   // also the busy guard
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* thumbs[5] = {};         // by puppy, 1..4

private:
    void SetGlow(int puppy, bool on);
    void GoToLevels();
};
