#pragma once
// Level 2: dress the puppy up. A bar of six category buttons switches between six scrolling
// lists of items; a tapped item flies to the puppy on a trail of stars and is put on. Once every
// category has been used, the level is done.
#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class DressUp : public eng::Layer {
    PC_SCREEN(DressUp)
public:
    // Categories are numbered 1..6 everywhere: the tag of a category button is 100 + category,
    // an item button's 100 * category + item.
    enum Category { kDress = 1, kCap, kGlasses, kBelt, kBowl, kToy };
    static constexpr int kCategories = 6;
    static constexpr int kItems = 9;          // items in each list
    static constexpr float kStep = 140;       // button spacing along a list
    static constexpr float kFirst = 60;       // the first button's centre along a list
    static constexpr float kListX = 30, kBarX = 53;
    // The list pictures' file stems ("%s%d.png").
    static const char* const kItemStems[kCategories + 1];

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    void ThumbSet(eng::Ref* button, eng::ui::TouchEventType event);
    void Select(eng::Ref* button, eng::ui::TouchEventType event);
    // 0: the opening reveal of the category bar and the dress list; 1..6: a list shown by its
    // category button.
    void ScrollAction(int index);
    void ChangeItem(int type, int item);
    // The "more" sign's tap: the category bar scrolls to its far end, or back from there.
    void ScrollBar();
    bool barAtRightEnd() const;
    // The idle hint's move: a tap on an item of the shown list while its category is still to
    // use, else on the next category still to use (or a drag along the bar when that button
    // lies beyond the view). False once the level is done.
    bool ShowNextMove();
    // Canvas point of a button in one of the lists, and whether it stands inside its view.
    eng::Vec2 onCanvas(const eng::Node* button) const;
    bool inView(const eng::Node* button) const;

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // Where the current list and the hidden ones stand (lower-left corner).
    static eng::Vec2 shownAt();
    static eng::Vec2 hiddenAt();
    // Where the category bar stands.
    static eng::Vec2 barAt();
    // Where an item of a category flies to now: a fixed point on the figure for what the puppy
    // wears, the bowl and the toy for those two.
    eng::Vec2 trailEnd(int type) const;
    // The toy's place after a change (and at the start).
    static eng::Vec2 toyAt();
    static eng::Vec2 bowlAt();

    // ---- state -------------------------------------------------------------------------------
    int current = kDress;                     // the category whose list is shown
    bool used[kCategories + 1] = {};          // a category's item was put on
    bool finished = false;                    // the popup was asked for
    eng::Vec2 lastTouch;
    bool signDown = false;                    // the touch began on the "more" sign
    kit::IdleHint idleHint;

    // ---- the set -----------------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Sprite* nextSign = nullptr;
    eng::Sprite* preview = nullptr;
    eng::Sprite* cap = nullptr;       // on the figure layer, over the head
    eng::Sprite* glasses = nullptr;   // on the figure layer, over the eyes
    eng::Sprite* bowl = nullptr;      // on the floor beside the puppy
    eng::Sprite* toy = nullptr;
    eng::Sprite* HandHint = nullptr;  // the idle hint's hand
    eng::ui::ScrollView* bar = nullptr;
    eng::ui::Button* thumbs[kCategories + 1] = {};
    eng::ui::ScrollView* lists[kCategories + 1] = {};
    eng::ui::Button* items[kCategories + 1][kItems + 1] = {};

private:
    eng::ui::ScrollView* makeList(float x, float y, float width, int buttons);
};
