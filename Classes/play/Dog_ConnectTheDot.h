#pragma once
// Connect the dots, pushed over the dream scene: the child drags a line from dot to dot round
// the outline of the dreamed object (DreamObj) until it is closed.
#include <span>
#include <vector>

#include "core/CareKit.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class Dog_ConnectTheDot : public eng::Layer {
    PC_SCREEN(Dog_ConnectTheDot)
public:
    static constexpr int kObjects = 5;
    static constexpr int kLineTag = 100;        // a connecting line from dot k has tag k + 100
    static constexpr float kReach = 25;         // how near the finger must come to the next dot
    static constexpr float kRubberWidth = 7, kDragWidth = 10;

    // The dots of an object (1..5), in order; the last lies on the first and closes the outline.
    static std::span<const eng::Vec2> dotsOf(int object);

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // The outline is closed: the picture lights up, then back to the dream or the popup.
    void ViewDone();

    bool touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // The sprite of dot k, 1-based.
    eng::Sprite* dot(int k) const { return k >= 1 && k <= count ? dots[(size_t)k - 1] : nullptr; }
    // The connecting line drawn from dot k to k + 1, null when none.
    eng::DrawNode* lineFrom(int k) const;

    int object = 1;            // the object drawn (DreamObj when it is built)
    int count = 0;             // dots of the object
    int current = 1;           // the dot the line starts from; 0 once the picture is done
    bool dragging = false;
    int soundCounter = 1;      // the next "Connect_Snd%d.mp3", 1..8
    float rubberWidth = kRubberWidth;
    eng::Vec2 lastTouch;

    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;   // opacity 254: the picture is finished, touches refused
    eng::Sprite* picture = nullptr;
    eng::DrawNode* rubber = nullptr;     // from the current dot to the finger
    std::vector<eng::Sprite*> dots;
    eng::Sprite* HandHint = nullptr;     // shows the next line to a child who waits
    kit::IdleHint idleHint;

private:
    void pulse(eng::Sprite* d);
    void drawRubber(const eng::Vec2& to);
    void reach();
    bool showNextLine();
};
