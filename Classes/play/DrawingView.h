#pragma once
// Level 12: a colouring book. The child picks one of 75 pencils from a scrolling box and paints
// with the finger under the outline page; the trash clears the paint, the next button turns to
// the next of ten pages, the undo button takes the last stroke away. The page is saved after every
// stroke and comes back after leaving or quitting; the trash and "next" first keep a copy in the
// gallery, reached by its button. "Done" keeps the page too, praises it and shows the popup.
#include "core/CareKit.h"
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"
#include "play/DrawingBook.h"

class Complete_Screen;

class DrawingView : public eng::Layer, public Refits {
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
    // The buttons above the board: undo, the gallery and "done" (y from the window's top).
    static constexpr float kUndoX = 180, kGalleryX = 300, kDoneX = 560, kTopRowFromTop = 62;
    // The idle hint's first stroke, fingertip from and to, over the page.
    static inline const eng::Vec2 kHintFrom{170, 720}, kHintTo{470, 560};

    // Colour of pencil k (1..75).
    static eng::Color3B colour(int k);
    static bool inPaintArea(const eng::Vec2& p);
    // Where pencil k stands in the box's inner container.
    static eng::Vec2 pencilPlace(int k) { return {kPencilX0 + kPencilStep * (float)(k - 1), kPencilY}; }
    // Paints a stroke into a target whose pixel (0, 0) is the layer point `origin`, at `scale`
    // pixels a unit (the screen's canvas: origin 0, scale 1; a gallery thumbnail: smaller), with
    // the brush of the screen or a thumbnail. Returns the stamps drawn.
    static int PaintInto(eng::RenderTexture* target, eng::Sprite* brush, const PaintStroke& s,
                         const eng::Vec2& origin = {}, float scale = 1);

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
    // The last stroke away, the page painted again without it.
    void Undo();
    // "Done": the page is kept, praised, and the completion popup follows.
    void Done();
    // A copy of the page in the gallery, when it has paint.
    void KeepCopy();
    // The page as the files keep it, and its save.
    Drawing CurrentDrawing() const;
    void SaveCurrent();
    // Paints the kept strokes again into the emptied canvas.
    void Repaint();
    void onExit() override;
    void refit() override;   // the top row and the pencil box, by the window's edges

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
    std::vector<PaintStroke> strokes;   // the page's strokes, oldest first
    std::string from;            // the gallery drawing this page goes on with, "" for a new one
    PaintStroke live;            // the stroke the finger is drawing
    int liveStamps = 0;
    bool painting = false;       // the finger's touch paints (it did not begin on a button)
    bool finished = false;       // "done" was tapped: the popup is on its way
    bool leaving = false;        // the gallery opens

    // ---- the set -----------------------------------------------------------------------------
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* board = nullptr;
    eng::Sprite* paper = nullptr;
    eng::RenderTexture* canvas = nullptr;   // the paint, under the page
    eng::Sprite* pageSprite = nullptr;
    eng::Sprite* trashButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* undoButton = nullptr;
    eng::Sprite* galleryButton = nullptr;
    eng::Sprite* doneButton = nullptr;      // pops in once the page has paint
    eng::ui::ScrollView* pencilBox = nullptr;
    eng::Sprite* pencilCase = nullptr;      // under the box, reaching below the window
    eng::ui::Button* pencils[kPencils + 1] = {};   // 1..75
    eng::Sprite* hand = nullptr;
    eng::Sprite* brush = nullptr;           // the stamp, kept out of the scene
    kit::IdleHint idleHint;                 // the first stroke, then "done"

private:
    eng::Node* colourPart(int k) const;
    void raise(int k, bool up);
    void EndStroke();
    void ShowButtons();   // "done" and undo as the page's paint allows
    void placePencilBox();
};
