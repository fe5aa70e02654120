#pragma once
// The drawings gallery, reached from the colouring book: every kept drawing as a thumbnail in a
// frame, newest first, three to a column in a box that scrolls sideways. A tap on one goes on
// colouring it (the page being painted is kept first, so nothing is lost); the pencil button or
// the back key return to the colouring book, home to the main screen.
#include <string>
#include <vector>

#include "core/ScreenFrame.h"
#include "core/WindowFit.h"

class UserDrwing : public eng::Layer, public Refits {
    PC_SCREEN(UserDrwing)
public:
    static constexpr int kRows = 3;
    static constexpr float kColumnStep = 290, kFirstColumn = 160;
    static constexpr float kRowY[kRows] = {765, 475, 185};   // in the box, top row first
    static constexpr float kBoxBottom = 30, kBoxHeight = 910;

    ~UserDrwing() override;
    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2&) {}
    void touchEnded(const eng::Vec2&) {}
    void update(float dt) override;
    void refit() override;   // the corner buttons and the box, by the window's edges

    // Goes on colouring a kept drawing: the page being painted goes to the gallery first (unless
    // it is that drawing), then the colouring book opens on it.
    void Open(const std::string& name);
    // The frame of the i-th drawing (newest first) on the canvas, the box scrolled to its start,
    // less the box's bottom (kBoxBottom).
    static eng::Vec2 framePlace(int i);

    eng::Sprite* background = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* homeButton = nullptr;
    eng::Sprite* backButton = nullptr;   // to the colouring book
    eng::ui::ScrollView* box = nullptr;
    std::vector<std::string> names;      // the kept drawings, newest first
    std::vector<eng::ui::Button*> frames;
    std::vector<bool> painted;           // whose thumbnail has been drawn
    eng::Sprite* emptyFrame = nullptr;   // when nothing is kept yet
    bool leaving = false;

private:
    // Draws the thumbnails of the frames that are, or are about to be, in sight.
    void PaintVisible();
    void PaintThumb(int i);
    eng::Sprite* brush_ = nullptr;
    int columns_ = 1;
};
