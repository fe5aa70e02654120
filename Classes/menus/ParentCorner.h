#pragma once
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"

// The grown-ups' corner, behind the gate of the main screen: the music and effects switches, a
// fresh start (no level finished, puppy 1; asked with a picture question first) and quitting the
// game (the host's own question). Home or the back key return to the main screen.
class ParentCorner : public eng::Layer, public Refits {
    PC_SCREEN(ParentCorner)
public:
    bool init() override;
    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2&) {}
    void touchEnded(const eng::Vec2&) {}
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    // Each tile's picture after a change of its switch.
    void ShowSwitches();
    void refit() override;   // home and the title, by the window's top

    eng::Sprite* background = nullptr;
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* musicTile = nullptr;
    eng::Sprite* effectsTile = nullptr;
    eng::Sprite* resetTile = nullptr;
    eng::Sprite* quitTile = nullptr;
    bool leaving = false;
};
