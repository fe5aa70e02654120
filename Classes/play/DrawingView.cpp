#include "play/DrawingView.h"

#include <cmath>

#include "core/CareKit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(DrawingView);

namespace {

// The pencils' colours, in the box's order. A few repeat on purpose: the box is as it is.
constexpr Color3B kColours[DrawingView::kPencils] = {
    {255, 0, 91},    {255, 0, 255},   {255, 165, 0},   {255, 255, 0},   {11, 246, 11},   {0, 255, 255},
    {0, 0, 255},     {128, 0, 128},   {255, 192, 203}, {0, 128, 0},     {255, 74, 70},   {255, 215, 0},
    {192, 192, 192}, {255, 0, 180},   {0, 245, 255},   {240, 255, 240}, {121, 64, 68},   {255, 0, 0},
    {0, 0, 0},       {255, 255, 0},   {28, 230, 255},  {255, 52, 255},  {0, 137, 65},    {0, 111, 166},
    {163, 0, 89},    {255, 219, 229}, {122, 73, 0},    {255, 138, 154}, {0, 0, 166},     {99, 255, 172},
    {183, 151, 98},  {0, 77, 67},     {143, 176, 255}, {153, 125, 135}, {90, 0, 7},      {128, 150, 147},
    {254, 255, 230}, {27, 68, 0},     {79, 198, 1},    {59, 93, 255},   {74, 59, 83},    {255, 47, 128},
    {97, 97, 90},    {186, 9, 0},     {107, 121, 0},   {0, 194, 160},   {255, 170, 146}, {255, 144, 201},
    {185, 3, 170},   {209, 97, 0},    {221, 239, 255}, {0, 0, 53},      {123, 79, 75},   {161, 194, 153},
    {48, 0, 24},     {10, 166, 216},  {1, 51, 73},     {0, 132, 111},   {55, 33, 1},     {255, 181, 0},
    {194, 255, 237}, {160, 121, 191}, {204, 7, 68},    {192, 185, 178}, {255, 142, 45},  {255, 197, 2},
    {255, 0, 1},     {142, 45, 91},   {255, 0, 91},    {141, 1, 142},   {46, 84, 34},    {211, 161, 78},
    {135, 89, 167},  {194, 59, 83},   {249, 129, 48},
};

constexpr float kLowered = 0.83f, kRaised = 1.0f, kAtStart = 0.8f;
const char* const kHandKey = "Show_Hand";
const Vec2 kPageAt{323.41f, 630.12f};
// The undo button's look while there is nothing to take away.
constexpr uint8_t kUndoIdle = 120;

// Stamps from `from` towards `to`, `step` units apart (the ends left out), each drawn when it lies
// in the painting area, at (point - origin) * scale in the target.
int stampSegment(RenderTexture* target, Sprite* brush, const Vec2& from, const Vec2& to, const Vec2& origin,
                 float scale, float step) {
    const float t = (from - to).length();
    if (!(t > 1)) return 0;
    int drawn = 0;
    for (float w = 1; w < t; w += step) {
        const Vec2 at = to + (from - to) * (w / t);
        if (!DrawingView::inPaintArea(at)) continue;
        brush->setPosition((at - origin) * scale);
        target->drawNode(brush);
        ++drawn;
    }
    return drawn;
}

}  // namespace

Color3B DrawingView::colour(int k) {
    return k >= 1 && k <= kPencils ? kColours[k - 1] : Color3B::BLACK;
}

bool DrawingView::inPaintArea(const Vec2& p) {
    return p.x >= kAreaLeft && p.x <= kAreaRight && p.y >= kAreaBottom && p.y <= kAreaTop;
}

DrawingView::~DrawingView() {
    if (brush) brush->release();
}

int DrawingView::PaintInto(RenderTexture* target, Sprite* brush, const PaintStroke& s, const Vec2& origin,
                           float scale) {
    if (!target || !brush || s.points.size() < 2 || !(scale > 0)) return 0;
    const float was = brush->getScaleX();
    brush->setScale(scale);
    brush->setColor(colour(s.pencil));
    // A stamp a pixel apart: on a small thumbnail, fewer of them.
    const float step = std::max(1.f, 1 / scale);
    int drawn = 0;
    target->begin();
    for (size_t i = 1; i < s.points.size(); ++i)
        drawn += stampSegment(target, brush, s.points[i - 1], s.points[i], origin, scale, step);
    target->end();
    brush->setScale(was);
    return drawn;
}

bool DrawingView::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    const float W = winW(), H = winH();

    background = addSprite(this, "Level_Bg.png", {W / 2, H / 2});
    coverBackground(background);
    // Built with the scene as every activity's; colouring never ends, so it is never shown.
    completeScreen = addCompletePopup(this, 2);
    if (!completeScreen) return false;

    board = addSprite(this, "color_borad.png", {323.41f, 622});
    pageSprite = Sprite::create("Color_Page_1.png");
    paper = addSprite(this, "Color_Draw.png", kPageAt);
    paper->setContentSize(pageSprite->getContentSize());

    canvas = RenderTexture::create((int)W, (int)H);
    if (!canvas) return false;
    canvas->setPosition(W / 2, H / 2);
    // Transparent white: the soft edges of the strokes fade towards the paper, not to black.
    canvas->clear({255, 255, 255, 0});
    // Its lower-left corner is the layer's: the painting area in layer units is its clip, so a
    // stamp near the edge does not spill over the board.
    canvas->setClipRect({kAreaLeft, kAreaBottom, kAreaRight - kAreaLeft, kAreaTop - kAreaBottom});
    addChild(canvas, 0);

    pageSprite->setPosition(kPageAt);
    addChild(pageSprite, 0);

    trashButton = addSprite(this, "Color_delete_button.png", {124, 915});
    nextButton = addSprite(this, "Color_Page_next.png", {535, 915});
    // Along the popup's home button, by the window's top.
    const float top = H - kTopRowFromTop + playGapY();
    undoButton = addSprite(this, "Color_Undo_button.png", {kUndoX, top});
    galleryButton = addSprite(this, "Color_Gallery_button.png", {kGalleryX, top});
    for (Sprite* b : {trashButton, nextButton, undoButton, galleryButton}) {
        b->setScale(0);
        b->runAction(Sequence::create(DelayTime::create(1), EaseBackOut::create(ScaleTo::create(0.2f, 1))));
    }
    doneButton = addSprite(this, "Color_Done_button.png", {kDoneX, top - 8}, 0, false);

    pencilBox = ui::ScrollView::create();
    pencilBox->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    pencilBox->setScrollBarEnabled(false);
    pencilBox->setInnerContainerSize({kBoxInnerWidth, kBoxHeight});
    addChild(pencilBox, 0);
    pencilCase = addSprite(this, "Pencil_Case.png", {W / 2, 0});
    pencilCase->setAnchorPoint({0.5f, 1});
    placePencilBox();
    for (int k = 1; k <= kPencils; ++k) {
        ui::Button* b = ui::Button::create("PencilBox.png");
        b->setPosition(pencilPlace(k));
        b->setTag(kPencilTag + k);
        b->setPressedActionEnabled(false);
        b->addTouchEventListener([this](Ref* s, ui::TouchEventType e) { PencilTouched(s, e); });
        pencilBox->addChild(b);
        pencils[k] = b;

        const Size bs = b->getContentSize();
        Sprite* c = addSprite(b, "PencilColor.png", {bs.width / 2, bs.height / 2 - kRaise});
        c->setTag(kColourTag);
        c->setScale(kAtStart);
        c->setColor(colour(k));
        const Size cs = c->getContentSize();
        addSprite(c, "Pencil_Top.png", {cs.width / 2, cs.height / 2});
        addSprite(c, "Pencil_Shadow.png", {cs.width / 2, cs.height / 2}, -1);
    }
    raise(selected, true);

    hand = addSprite(this, "Inidication_hand.png", {100, 540}, 0, false);

    brush = Sprite::create("Color_Brush_1.png");
    brush->retain();

    // The page as it was left, paint and all.
    Drawing kept;
    if (book::loadCurrent(kept)) {
        page = kept.page;
        strokes = std::move(kept.strokes);
        from = kept.from;
        pageSprite->setTexture(fmt("Color_Page_%d.png", page));
        Repaint();
    }
    undoButton->setOpacity(strokes.empty() ? kUndoIdle : 255);
    if (!strokes.empty()) {   // with the others
        doneButton->setVisible(true);
        doneButton->setScale(0);
        doneButton->runAction(Sequence::create(DelayTime::create(1), EaseBackOut::create(ScaleTo::create(0.2f, 1))));
    }

    // After the screen's own hint: the first stroke, then "done", whenever the child stalls.
    idleHint.attach(
        this, hand,
        [this] {
            if (finished || leaving) return false;
            if (strokes.empty()) {
                kit::hand::showOnce(hand, kHintFrom, kHintTo, false);
                return true;
            }
            if (!doneButton->isVisible() || doneButton->getNumberOfRunningActions() > 0) return false;
            kit::hand::tapOnce(hand, doneButton->getPosition());
            return true;
        },
        [this] { return (uint64_t)strokes.size() + 1000u * (uint64_t)page + (finished ? 1000000u : 0u); });

    registerScreenListeners(this);
    scaleToFit(this);
    // Once the buttons have popped in; scheduled here only, so it cannot stack.
    scheduleOnce([this](float) { Show_Hand(); }, 1.5f, kHandKey);
    return true;
}

// By the window's bottom edge and across it, within the playable column: on a wide window the
// box would otherwise run out into the strips far from the page. The pencils are drawn to be cut
// by the window's edge; where a tall window shows more below the box, the case's front goes on
// from the box's edge down past the window's, so no pencil is seen cut off in the air.
void DrawingView::placePencilBox() {
    const float gx = playGapX(), gy = playGapY();
    pencilBox->setPosition(-gx, -gy);
    pencilBox->setContentSize({winW() + 2 * gx, kBoxHeight});
    const Size cs = pencilCase->getContentSize();
    const float below = mrYMaxGap - gy;
    pencilCase->setScale(cs.height > 0 && below > cs.height ? below / cs.height : 1);
    pencilCase->setPosition(winW() / 2, -gy);
}

void DrawingView::refit() {
    const float top = winH() - kTopRowFromTop + playGapY();
    undoButton->setPositionY(top);
    galleryButton->setPositionY(top);
    doneButton->setPositionY(top - 8);
    placePencilBox();
}

// ---- pencils -----------------------------------------------------------------------------------

Node* DrawingView::colourPart(int k) const {
    if (k < 1 || k > kPencils || !pencils[k]) return nullptr;
    return pencils[k]->getChildByTag(kColourTag);
}

// Raised: full size at the pencil's middle; lowered: a little smaller and 45 down.
void DrawingView::raise(int k, bool up) {
    Node* c = colourPart(k);
    if (!c) return;
    const Size bs = pencils[k]->getContentSize();
    c->setScale(up ? kRaised : kLowered);
    c->setPosition(bs.width / 2, bs.height / 2 - (up ? 0 : kRaise));
}

void DrawingView::PencilTouched(Ref* sender, ui::TouchEventType type) {
    if (type != ui::TouchEventType::ENDED) return;
    auto* n = dynamic_cast<Node*>(sender);
    if (!n) return;
    const int k = n->getTag() - kPencilTag;
    // Pencil tags only; there are 75 of them, so no tag past the last colour selects anything.
    if (k < 1 || k > kPencils) return;
    SelectPencil(k);
}

void DrawingView::SelectPencil(int k) {
    if (k < 1 || k > kPencils) return;
    raise(selected, false);
    playEffect("Pencile_select.mp3");
    selected = k;
    raise(selected, true);
}

// ---- hint --------------------------------------------------------------------------------------

void DrawingView::Show_Hand() {
    if (hand->getTag() == kHandDone || hand->getNumberOfRunningActions() > 0) return;
    if (selected < 1) return;
    hand->runAction(RepeatForever::create(Sequence::create(Place::create(kHandFrom), Show::create(),
                                                           MoveTo::create(0.65f, kHandTo), DelayTime::create(0.1f),
                                                           MoveTo::create(0.65f, kHandFrom))));
}

void DrawingView::DismissHand() {
    if (hand->getTag() == kHandDone) return;
    hand->setTag(kHandDone);
    unschedule(kHandKey);
    kit::hand::stop(hand);
}

// ---- pages -------------------------------------------------------------------------------------

void DrawingView::ClearPaint() {
    canvas->clear({255, 255, 255, 0});
    stamps = 0;
    strokes.clear();
}

void DrawingView::Repaint() {
    canvas->clear({255, 255, 255, 0});
    stamps = 0;
    for (const PaintStroke& s : strokes) stamps += PaintInto(canvas, brush, s);
}

Drawing DrawingView::CurrentDrawing() const { return {page, strokes, from}; }

void DrawingView::SaveCurrent() { book::saveCurrent(CurrentDrawing()); }

void DrawingView::KeepCopy() {
    if (strokes.empty()) return;
    book::keep(CurrentDrawing());
    from.clear();
}

void DrawingView::ShowButtons() {
    undoButton->setOpacity(strokes.empty() ? kUndoIdle : 255);
    if (strokes.empty()) {
        doneButton->stopAllActions();
        doneButton->setVisible(false);
    } else if (!doneButton->isVisible()) {
        // The first paint on a page: "done" pops in.
        doneButton->setVisible(true);
        doneButton->setScale(0);
        doneButton->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1)));
    }
}

void DrawingView::NextPage() {
    KeepCopy();
    if (page > kPages - 1) page = 0;
    ++page;
    pageSprite->stopAllActions();   // a page still turning goes straight on to this one
    pageSprite->runAction(Sequence::create(FadeTo::create(0.2f, 0),
                                           Animate::create(Animation::create({fmt("Color_Page_%d.png", page)}, 0.01f)),
                                           FadeTo::create(0.2f, 255)));
    ClearPaint();
    SaveCurrent();
    ShowButtons();
}

void DrawingView::Undo() {
    if (strokes.empty()) return;
    strokes.pop_back();
    Repaint();
    SaveCurrent();
    ShowButtons();
}

void DrawingView::Done() {
    if (strokes.empty() || finished) return;
    finished = true;
    DismissHand();
    KeepCopy();
    // Back here later, the child finds the next page, empty.
    book::saveCurrent({page % kPages + 1, {}, ""});
    kit::ToolComplete(this, kPageAt);
    completeScreen->handOff(background, 1.0f);
}

// ---- touches -----------------------------------------------------------------------------------

void DrawingView::touchBegan(const Vec2& p) {
    lastTouch = book::snap(p);
    painting = false;
    if (finished || leaving) return;
    if (hitIdle(trashButton, p)) {
        DismissHand();
        pressButton(trashButton, "coloring_trash.mp3");
        KeepCopy();
        ClearPaint();
        SaveCurrent();
        ShowButtons();
    } else if (hitIdle(nextButton, p)) {
        DismissHand();
        pressButton(nextButton, "coloring_next_picture.mp3");
        NextPage();
    } else if (hitIdle(undoButton, p)) {
        pressButton(undoButton);
        Undo();
    } else if (hitIdle(galleryButton, p)) {
        leaving = true;
        pressButton(galleryButton);
        SaveCurrent();
        replaceWith("UserDrwing", 0.2f);
    } else if (doneButton->isVisible() && hitIdle(doneButton, p)) {
        pressButton(doneButton);
        Done();
    } else {
        // Anywhere else the finger paints when it moves (a tap alone paints nothing).
        painting = true;
        live = {selected, {lastTouch}};
        liveStamps = 0;
    }
}

void DrawingView::touchMoved(const Vec2& p) {
    if (selected < 1 || !painting) return;
    DismissHand();
    const Vec2 at = book::snap(p);
    if (inPaintArea(at)) kit::ensureLoop(brushSound, "Color_Brush.mp3");
    else kit::stopLoop(brushSound);
    liveStamps += Stroke(lastTouch, at);
    live.points.push_back(at);
    lastTouch = at;
}

int DrawingView::Stroke(const Vec2& from, const Vec2& to) {
    brush->setColor(colour(selected));
    canvas->begin();
    const int drawn = stampSegment(canvas, brush, from, to, {}, 1, 1);
    canvas->end();
    stamps += drawn;
    return drawn;
}

// A stroke that laid paint becomes part of the page, saved at once.
void DrawingView::EndStroke() {
    if (!painting) return;
    painting = false;
    if (liveStamps == 0) return;
    strokes.push_back(std::move(live));
    live = {};
    liveStamps = 0;
    SaveCurrent();
    ShowButtons();
}

void DrawingView::touchEnded(const Vec2& p) {
    eng::log("Vec2(%0.2f,%0.2f)", p.x, p.y);
    kit::stopLoop(brushSound);
    EndStroke();
}

// Leaving mid-stroke (the game closed with the finger down) keeps the stroke too.
void DrawingView::onExit() {
    EndStroke();
    Layer::onExit();
}

void DrawingView::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}
