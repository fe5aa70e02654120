#pragma once
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"

// The completion popup every activity builds with itself and shows when its last task is done.
class Complete_Screen : public eng::Layer, public Refits {
public:
    static Complete_Screen* create() { return createScreen<Complete_Screen>(); }
    const char* getClassName() const override { return "Complete_Screen"; }
    bool init() override;
    // Shows the completion state; a second call does nothing.
    void ShowComplete();
    bool isShown() const { return shown_; }
    // The activity's hand-off after its last tool: on the background, wait, then ShowComplete.
    void handOff(eng::Node* background, float wait = 0.3f);
    // The two buttons' click handlers.
    void OnHomeClicked();
    void OnNextClicked();
    // The home button by the window's corner again, while it is offered.
    void refit() override;
    eng::ui::Button* homeButton = nullptr;
    eng::ui::Button* nextButton = nullptr;
    eng::ui::Button* dimOverlay = nullptr;
    eng::Sprite* rays = nullptr;
    eng::Sprite* praise = nullptr;   // the chosen puppy under stars, over the next button
    static constexpr float kPraiseAbove = 275;   // its centre above the button's
    static std::string praiseImage();

private:
    bool shown_ = false;
};

// Build step of an activity: creates the popup, adds it at z (20 by default) and returns it;
// null when its build failed (the activity's build then fails too).
Complete_Screen* addCompletePopup(eng::Node* activity, int z = 20);
