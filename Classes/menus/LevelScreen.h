#pragma once
#include "core/CareKit.h"
#include "core/ScreenFrame.h"

// The grid of activities: ten level thumbnails (those played to the end stamped with a star), a
// home button and a character button.
class LevelScreen : public eng::Layer, public Refits {
    PC_SCREEN(LevelScreen)
public:
    bool init() override;
    bool touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    // The corner buttons by the window's edges again.
    void refit() override;

    eng::Sprite* background = nullptr;   // also the busy guard
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* charButton = nullptr;
    eng::Sprite* charButtonAnim = nullptr;
    eng::Sprite* thumbs[13] = {};        // by level, 1..12
    static constexpr int kDoneTag = 7;   // the stamp on a finished level's thumbnail
    eng::Sprite* HandHint = nullptr;     // the idle hint's hand on the next card
    kit::IdleHint idleHint;
};
