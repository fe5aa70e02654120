#pragma once
#include "core/ScreenFrame.h"

// The toy-catching bonus round after every finished activity: drag the box, catch falling toys;
// after twelve resolved toys the "LEVEL COMPLETE" panel offers replay and next.
class Collect_Object : public eng::Layer {
    PC_SCREEN(Collect_Object)
public:
    bool init() override;
    bool touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // One toy just above the top edge, falling.
    void GenerateToys(float dt);
    // Catches the toys that reach the box this frame.
    void CheckBox(float dt);
    // One toy resolved (caught, or fallen out); from the twelfth on it ends the round.
    void SetCnt();

    static constexpr int FIRST_TOY_TAG = 101;
    // The side walls of "Toy_Back.png": its opening is its width less two of them.
    static constexpr float BOX_WALL = 24;
    int toyTag = FIRST_TOY_TAG;   // tag of the next toy
    int moveCnt = 0;              // toys resolved
    bool dragging = false;
    bool roundOver = false;       // the panel was shown

    eng::Sprite *background = nullptr, *boxBack = nullptr, *boxFront = nullptr,
                *catchZone = nullptr, *hand = nullptr, *dimOverlay = nullptr, *panel = nullptr,
                *star = nullptr, *replayButton = nullptr, *nextButton = nullptr;
    eng::Label* panelText = nullptr;
    eng::DrawNode* zoneDebug = nullptr;   // the catching area's outline, while F3 is on

private:
    static constexpr int kPressTag = 0x7a9;   // a button's press pulse
    bool hitShown(eng::Node* button, const eng::Vec2& p) const;
    void press(eng::Node* button, bool withSound);
    // A toy at (x, y) that falls out of the window; one from above starts wholly above it.
    void AddToy(float x, float y, bool fromAbove = false);
    void MoveBoxTo(float x);
    void ShowZoneDebug();
};
