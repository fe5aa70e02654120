#pragma once
// The drawings gallery: the child's saved pictures (UserDrawing_1 to _6, PNG files in the
// writable folder) in frames on the wall, an empty frame where there is none yet, and a home
// button.
#include <string>

#include "core/ScreenFrame.h"

class UserDrwing : public eng::Layer {
    PC_SCREEN(UserDrwing)
public:
    static constexpr int kFrames = 6;

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2&) {}
    void touchEnded(const eng::Vec2&) {}

    // The saved picture k (1..kFrames), "" when there is none.
    static std::string drawingFile(int k);

    eng::Sprite* background = nullptr;
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* frames[kFrames] = {};
    eng::Sprite* drawings[kFrames] = {};   // null for an empty frame
    bool leaving = false;
};
