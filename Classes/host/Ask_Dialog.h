#pragma once
// The game's questions (quit the game? leave this level? forget the progress?) drawn by the game
// itself: a picture of what is asked, a big tick and a big cross, over a dimmer. No words, so a
// child who cannot read yet can answer. Only a tap on the tick says yes: a key never does, so a
// child on a keyboard cannot answer by accident; the cross, Escape or the back key say no.
#include <functional>

#include "core/ScreenFrame.h"

class Ask_Dialog : public eng::Layer {
public:
    enum class Question { Quit, Leave, Reset };
    // Shows the question on top of the running scene. Null, and nothing shown, when no scene
    // runs, a fade is under way, or a dialog is already up (that one stays the only one).
    static Ask_Dialog* show(Question q, std::function<void()> onYes);
    // The dialog on the running scene, or null.
    static Ask_Dialog* current();
    const char* getClassName() const override { return "Ask_Dialog"; }
    bool init() override;
    // Closes the dialog; a yes then runs the answer given to show(). Only the first answer counts.
    void answer(bool yes);

    Question question = Question::Quit;
    eng::Sprite *dimmer = nullptr, *panel = nullptr, *picture = nullptr, *yesButton = nullptr,
                *noButton = nullptr;
    static constexpr int Z = 1000;   // above everything a screen adds to its scene

private:
    void build(Question q);
    eng::Sprite* pressed_ = nullptr;   // the answer button the finger went down on
    std::function<void()> onYes_;
    bool answered_ = false;
};
