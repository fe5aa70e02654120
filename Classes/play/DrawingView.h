#pragma once
// Level 12: a colouring book. The child picks one of 75 pencils from a scrolling box and paints
// with the finger under the outline page; the trash clears the paint, the next button turns to
// the next of ten pages. Free play: it ends with the back key.
#include "core/ScreenFrame.h"

class Complete_Screen;

class DrawingView : public eng::Layer {
    PC_SCREEN(DrawingView)
public:
    static constexpr int kPencils = 75;
    static constexpr int kPages = 10;
    static constexpr int kPencilTag = 100;   // pencil k carries tag 100 + k
    static constexpr int kColourTag = 5;     // the tinted part of a pencil
    static constexpr int kHandDone = 5;      // the hand's tag once the hint is dismissed
    // Where the finger paints, in the layer's units (bounds included).
    static constexpr float kAreaLeft = 75, kAreaRight = 568, kAreaBottom = 330, kAreaTop = 930;
    // The pencils' row in the box: 50 from each end, 86 apart.
    static constexpr float kPencilX0 = 50, kPencilStep = 86, kPencilY = 90;
    static constexpr float kBoxInnerWidth = kPencilX0 + kPencilStep * (kPencils - 1) + kPencilX0;
    static constexpr float kBoxHeight = 230;
    // The raised pencil's colour part stands this much higher than a lowered one.
    static constexpr float kRaise = 45;
    // The hint's stroke across the page.
    static inline const eng::Vec2 kHandFrom{112.26f, 669.5f}, kHandTo{476.72f, 432.31f};

    // Colour of pencil k (1..75).
    static eng::Color3B colour(int k);
    static bool inPaintArea(const eng::Vec2& p);
    // Where pencil k stands in the box's inner container.
    static eng::Vec2 pencilPlace(int k) { return {kPencilX0 + kPencilStep * (float)(k - 1), kPencilY}; }

    ~DrawingView() override;
    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // The hint: a painting stroke over the page, for ever; nothing while it runs or once it was
    // dismissed.
    void Show_Hand();
    // The first touch on the trash, the next button or the page ends the hint for good.
    void DismissHand();
    // A pencil's button reports a touch; only a release on a pencil tag selects it.
    void PencilTouched(eng::Ref* sender, eng::ui::TouchEventType type);
    void SelectPencil(int k);
    void ClearPaint();
    void NextPage();

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // Stamps of the selected colour from `from` towards `to`, one unit apart, each drawn when it
    // lies in the painting area; returns how many were drawn.
    int Stroke(const eng::Vec2& from, const eng::Vec2& to);

    // ---- state -------------------------------------------------------------------------------
    int selected = 1;            // the selected pencil, 1..75
    int page = 1;                // the page shown, 1..10
    unsigned brushSound = 0;     // the looping brush effect, 0 when silent
    eng::Vec2 lastTouch;         // the finger's previous place, for the stroke
    int stamps = 0;              // stamps drawn since the last clear

    // ---- the set -----------------------------------------------------------------------------
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* board = nullptr;
    eng::Sprite* paper = nullptr;
    eng::RenderTexture* canvas = nullptr;   // the paint, under the page
    eng::Sprite* pageSprite = nullptr;
    eng::Sprite* trashButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::ui::ScrollView* pencilBox = nullptr;
    eng::ui::Button* pencils[kPencils + 1] = {};   // 1..75
    eng::Sprite* hand = nullptr;
    eng::Sprite* brush = nullptr;           // the stamp, kept out of the scene

private:
    eng::Node* colourPart(int k) const;
    void raise(int k, bool up);
};
