#pragma once
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"

// The title screen: the garden, the kennel with puppy 1, the title, play, sound, more apps and
// the padlock of the grown-ups' corner.
class MainScreen : public eng::Layer, public Refits {
    PC_SCREEN(MainScreen)
public:
    bool init() override;
    bool touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    // The buttons and the title by the window's edges again.
    void refit() override;

    eng::Sprite* background = nullptr;
    eng::Sprite* soundButton = nullptr;
    eng::Sprite* moreAppsButton = nullptr;   // hidden where the host has no store page
    eng::Sprite* parentButton = nullptr;     // the grown-ups' gate
    eng::Sprite* playButton = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* fountain = nullptr;
    eng::Sprite* kennelBack = nullptr;
    eng::Sprite* kennelFront = nullptr;
    eng::Sprite* flowerPot = nullptr;
    eng::Sprite* foodBowl = nullptr;
    eng::Sprite* boneToy = nullptr;
    eng::Sprite* toy = nullptr;
    DogFigure puppy;   // puppy.layer is the holder

private:
    // Shows the switch's image and sets both volumes from isSoundOnOff.
    void ApplySound();
    void GotoCharacter();
};
