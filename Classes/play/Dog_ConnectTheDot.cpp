/*
 * Lets a finger trace a picture's outline from dot to dot in number order. touchBegan() starts a
 * drag on the current dot, touchMoved() stretches a rubber line and calls reach() near the next
 * dot, and reach() leaves a fixed line and moves current on. At the last dot the background's
 * opacity becomes the finished mark, and ViewDone() follows a second later to celebrate and leave.
 * Complet_Cnt, shared with other screens, decides between going back and the completion popup.
 */
#include "play/Dog_ConnectTheDot.h"

#include "core/CareKit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(Dog_ConnectTheDot);

namespace {

// Each table is a closed outline in drawing order: its last point repeats its first, so the
// closing line needs no special case. These 22 points give 21 lines. A new table must close the
// same way, because init() hides the last dot.
const Vec2 kDots1[] = {{431.04f, 548.3f},  {515.83f, 485.95f}, {508.17f, 406.08f}, {523.49f, 349.19f},
                       {440.34f, 296.13f}, {306.32f, 291.76f}, {191.45f, 309.26f}, {119.25f, 355.76f},
                       {109.4f, 429.06f},  {137.85f, 508.37f}, {211.14f, 554.87f}, {289.37f, 553.77f},
                       {184.89f, 603.55f}, {148.79f, 689.98f}, {220.99f, 758.36f}, {318.36f, 773.67f},
                       {429.95f, 750.7f},  {481.37f, 686.7f},  {441.43f, 633.09f}, {402.6f, 580.58f},
                       {348.44f, 547.21f}, {431.04f, 548.3f}};
const Vec2 kDots2[] = {{44.31f, 563.07f},  {84.79f, 632.54f},  {125.26f, 695.45f}, {268.58f, 694.9f},
                       {322.73f, 734.83f}, {384.55f, 704.75f}, {498.87f, 703.65f}, {588.03f, 559.24f},
                       {583.11f, 409.91f}, {532.79f, 339.35f}, {489.57f, 374.36f}, {141.67f, 372.17f},
                       {112.68f, 326.77f}, {66.19f, 382.01f},  {44.31f, 563.07f}};
const Vec2 kDots3[] = {{69.47f, 415.38f},  {112.14f, 466.25f}, {158.09f, 484.85f}, {109.4f, 559.79f},
                       {109.4f, 662.08f},  {187.08f, 592.61f}, {201.3f, 642.39f},  {282.26f, 669.19f},
                       {379.62f, 667.0f},  {446.36f, 586.59f}, {472.07f, 523.69f}, {558.49f, 495.24f},
                       {528.41f, 422.49f}, {416.82f, 388.58f}, {309.06f, 368.34f}, {170.67f, 363.96f},
                       {69.47f, 415.38f}};
const Vec2 kDots4[] = {{146.05f, 314.19f}, {150.97f, 536.27f}, {165.74f, 631.45f}, {320.0f, 785.71f},
                       {467.14f, 652.78f}, {496.14f, 555.96f}, {476.99f, 435.62f}, {481.91f, 311.45f},
                       {324.38f, 290.66f}, {146.05f, 314.19f}};
const Vec2 kDots5[] = {{67.83f, 499.07f},  {95.73f, 590.42f},  {149.88f, 659.89f}, {248.89f, 693.26f},
                       {328.2f, 679.04f},  {410.26f, 688.34f}, {518.56f, 656.06f}, {568.89f, 561.98f},
                       {560.68f, 454.77f}, {478.63f, 390.77f}, {349.54f, 364.51f}, {211.14f, 359.59f},
                       {123.08f, 422.49f}, {67.83f, 499.07f}};

const Color3B kReached(162, 42, 227);
const Color4F kBlue(0, 0, 1, 1);
// Opacity 254 looks the same as 255 to the eye, so the background can carry the finished state;
// touchBegan() and showNextLine() both test for it.
constexpr int kFinished = 254;

// A line of a given width: the engine's segments take half the width.
void line(DrawNode* n, const Vec2& a, const Vec2& b, float width) { n->drawSegment(a, b, width / 2, kBlue); }

}  // namespace

// The span carries each table's length, which differs by object: 22 points for 1, 10 for 4. An
// unknown number gives an empty span.
std::span<const Vec2> Dog_ConnectTheDot::dotsOf(int object) {
    switch (object) {
        case 1: return kDots1;
        case 2: return kDots2;
        case 3: return kDots3;
        case 4: return kDots4;
        case 5: return kDots5;
        default: return {};
    }
}

bool Dog_ConnectTheDot::init() {
    if (!Layer::init()) return false;
    playEffect("View_3_2.mp3");
    const float W = winW(), H = winH();

    background = addSprite(this, "Dot_connecting_BG.jpg", {W / 2, H / 2});
    // Stretch against a 640 x 1136 canvas, or 1136 x 640 when the window is wider than tall. At
    // 640 x 1136 it is (1, 1).
    const Vec2 fill = W <= H ? Vec2(W / 640, H / 1136) : Vec2(W / 1136, H / 640);
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;
    // An object out of range would index no table: the first one is drawn instead.
    object = DreamObj >= 1 && DreamObj <= kObjects ? DreamObj : 1;
    picture = addSprite(this, fmt("Connect_Dot_%d.png", object), {W / 2, H / 2 - 40});
    picture->setScale(fill.x, fill.y);
    // Faint while the dots are being joined; ViewDone() brings it to full strength.
    picture->setOpacity(150);
    rubber = DrawNode::create();
    addChild(rubber);

    const auto pts = dotsOf(object);
    count = (int)pts.size();
    for (int k = 1; k <= count; ++k) {
        Sprite* d = addSprite(this, "Counter.png", pts[(size_t)k - 1], 1);
        const Size s = d->getContentSize();
        Label* n = Label::createWithTTF(fmt("%d", k), "Courier Prime Sans Bold.ttf", 23);
        n->setPosition(s.width / 2, s.height / 2 - 5);
        n->setTextColor(Color4B(0, 0, 0, 255));
        d->addChild(n);
        dots.push_back(d);
    }
    // The last dot lies exactly on dot 1 and would cover its number, as 22 over 1 for the first
    // object. Hidden, it still serves as the target of the closing line.
    if (count > 0) dots.back()->setVisible(false);
    // Dots are counted from 1, like their labels, so dot k sits at dots[k - 1].
    current = 1;
    soundCounter = 1;
    if (count > 0) pulse(dots.front());
    HandHint = addSprite(this, "Inidication_hand.png", {-500, -500}, 2, false);
    idleHint.attach(this, HandHint, [this] { return showNextLine(); });

    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

// Null when no kept line starts at dot k, as the cast of a missing child is null too.
DrawNode* Dog_ConnectTheDot::lineFrom(int k) const { return dynamic_cast<DrawNode*>(getChildByTag(k + kLineTag)); }

void Dog_ConnectTheDot::pulse(Sprite* d) {
    d->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f))));
}

void Dog_ConnectTheDot::drawRubber(const Vec2& to) {
    // A DrawNode keeps what was drawn before, so without this each move would add another line to
    // a fan.
    rubber->clear();
    rubberWidth = kDragWidth;
    line(rubber, dot(current)->getPosition(), to, rubberWidth);
}

// The line still to draw from the current dot, once, for a child who has stopped.
bool Dog_ConnectTheDot::showNextLine() {
    Sprite* from = dot(current);
    Sprite* to = dot(current + 1);
    // No hint without a next dot, during a drag, or in the second between the last dot and
    // ViewDone().
    if (!from || !to || dragging || background->getOpacity() == kFinished) return false;
    kit::hand::showOnce(HandHint, from->getPosition(), to->getPosition(), false);
    return true;
}

bool Dog_ConnectTheDot::touchBegan(const Vec2& p) {
    lastTouch = p;
    if (background->getOpacity() == kFinished) return false;
    Sprite* d = dot(current);
    if (d && d->getBoundingBox().containsPoint(p)) {
        playEffect("btn_tap.mp3");
        d->setColor(kReached);
        drawRubber(p);
        dragging = true;
    }
    // A touch that misses the current dot is still taken, but starts no drag, so its moves draw
    // nothing.
    return true;
}

void Dog_ConnectTheDot::touchMoved(const Vec2& p) {
    lastTouch = p;
    if (!dragging || !dot(current)) return;
    drawRubber(p);
    Sprite* next = dot(current + 1);
    // Measured from the next dot's centre, not its box. A move reaches one dot at most, and only
    // the next in order counts; passing over later dots does nothing.
    if (next && next->getPosition().distance(p) <= kReach) reach();
}

// The finger came to the next dot: the line from the current one stays, the next one leads.
void Dog_ConnectTheDot::reach() {
    Sprite* from = dot(current);
    Sprite* next = dot(current + 1);
    next->setColor(kReached);
    next->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), EaseBackOut::create(ScaleTo::create(0.2f, 1.0f))));
    // The sounds go round from 1 to 8: after the eighth the counter is 9 and returns to 1.
    if (soundCounter > 8) soundCounter = 1;
    playEffect(fmt("Connect_Snd%d.mp3", soundCounter));
    ++soundCounter;
    rubber->clear();
    DrawNode* kept = DrawNode::create();
    // Tagged by the dot it starts from, so lineFrom() can find it and ViewDone() can remove it.
    // The line from dot 3 has tag kLineTag + 3.
    addChild(kept, 0, current + kLineTag);
    line(kept, from->getPosition(), next->getPosition(), kDragWidth);
    from->stopAllActions();
    // The pulse may have been stopped part way, at up to 1.2, so the size is put back by hand.
    from->setScale(1.0f);
    ++current;
    // With 10 points this holds after the ninth line, when current has gone from 1 to 10. Until
    // then dragging stays true, so one stroke can run through many dots.
    if (current == count) {
        // Marked at once rather than in ViewDone(), so no new drag can begin during the second of
        // waiting.
        background->setOpacity(kFinished);
        dragging = false;
        scheduleOnce([this](float) { ViewDone(); }, 1.0f, "ViewDone");
    } else {
        pulse(next);
    }
}

void Dog_ConnectTheDot::touchEnded(const Vec2& p) {
    lastTouch = p;
    if (!dragging) return;
    // Lifting drops only the loose line. Kept lines and current stay, so the child goes on from
    // the same dot.
    rubber->clear();
    dragging = false;
}

void Dog_ConnectTheDot::ViewDone() {
    rubber->clear();
    current = 0;
    picture->setOpacity(255);
    playEffect(fmt("Apprication_%d.mp3", kit::praiseNumber()));
    playEffect("Effect_Teth.mp3");
    kit::burst(this, "Tith_Done.plist", picture->getPosition());
    // The picture may be stretched unevenly, so the bounce multiplies its own scales and returns
    // to them, not to 1.
    const float sx = picture->getScaleX(), sy = picture->getScaleY();
    picture->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f * sx, 1.1f * sy),
                                        EaseBackIn::create(ScaleTo::create(0.22f, sx, sy))));
    for (int tag = kLineTag + 1; tag <= count + kLineTag; ++tag)
        while (Node* l = getChildByTag(tag)) l->removeFromParent();
    // Shrunk out of sight rather than removed, so the pointers in dots stay valid.
    for (Sprite* d : dots) d->setScale(0);

    // The count before this picture decides: 0 or 1 goes back after a second, while 2, the third
    // completion, shows the popup.
    const int c = Complet_Cnt;
    ++Complet_Cnt;
    if (c < 2) {
        scheduleOnce([](float) {
            // Pushed over the dream scene, as in the game: back to it. Run on its own there is
            // nothing below, so the dream scene comes in its place rather than nothing at all.
            Director* d = Director::getInstance();
            if (d->stackDepthAfterPending() > 1) d->popScene();
            else replaceWith("DreamView");
        }, 1.0f, "Back");
    } else {
        completeScreen->ShowComplete();
    }
}

void Dog_ConnectTheDot::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}
