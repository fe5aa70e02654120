#pragma once
// Level 3: the puppy dreams of an object in a thought bubble; a tap on the bubble opens connect
// the dots for that object, and once it is drawn the puppy dreams of the next one.
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class DreamView : public eng::Layer {
    PC_SCREEN(DreamView)
public:
    // The bubble's place; its anchor is its lower-left corner.
    static constexpr float kBubbleX = 328.19f, kBubbleY = 570.4f;

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // Shows the dream of DreamObj in the bubble of the current style and lets it grow in.
    void SetThink();
    // Back from connect the dots: the praise, and the next object after a pause.
    void Complete();

    bool touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // The bubble's image for a style (1, 2) and an object (1..5).
    static std::string thinkImage(int style, int object);

    int style = 1;                 // bubble style: "DogThink1_%d.png" or "DogThink2_%d.png"
    eng::Vec2 lastTouch;

    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* bowl = nullptr;
    eng::Sprite* toy = nullptr;
    eng::Sprite* bubble = nullptr;
    eng::Sprite* hand = nullptr;
};
