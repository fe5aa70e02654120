/*
 * Runs a repeating round around one thought bubble. SetThink shows the picture for the current
 * object and style, touchEnded answers a tap by shrinking the bubble and pushing the dot-joining
 * scene, and Complete praises, picks the next picture and schedules SetThink again. The bubble's
 * opacity doubles as the state that says whether a tap counts, so a fade on the bubble would
 * disturb the round.
 */
#include "play/DreamView.h"

#include "core/CareKit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(DreamView);

namespace {
// The bubble takes a tap only at exactly this opacity; 254 while its drawing is on.
constexpr int kTappable = 255, kDrawing = 254;

// Forever a squeeze to (1, 0.8) and back: the hand tapping on the bubble.
ActionInterval* tapping() {
    return Sequence::create(ScaleTo::create(0.2f, 1, 0.8f), ScaleTo::create(0.2f, 1, 1));
}
}  // namespace

// Any style but 2 falls back to the first set: (2, 3) gives "DogThink2_3.png", (1, 3)
// "DogThink1_3.png".
std::string DreamView::thinkImage(int s, int object) {
    return fmt(s == 2 ? "DogThink2_%d.png" : "DogThink1_%d.png", object);
}

bool DreamView::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    const float W = winW(), H = winH();

    background = addSprite(this, "DreamView_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;
    figure = buildDogFigure(this, "DreamView");
    bowl = addSprite(this, "DreamView_Bowl.png", {163.51f, 60});
    toy = addSprite(this, "DreamView_Toy.png", {490.93f, 60});

    DreamObj = (int)(random32() % 5) + 1;
    style = (int)(random32() % 2) + 1;
    eng::log("Type....%d", style);

    bubble = addSprite(this, "DogThink1_1.png", {kBubbleX, kBubbleY});
    bubble->setAnchorPoint({0, 0});
    bubble->setScale(0);
    hand = addSprite(this, "Inidication_hand.png", {0, 0}, 2, false);
    const Size b = bubble->getContentSize(), h = hand->getContentSize();
    // The bubble is placed by its lower-left corner, so half its size is added to reach its
    // middle; the half-hand offsets then put the hand's upper-left corner there.
    hand->setPosition(kBubbleX + b.width / 2 + h.width / 2, kBubbleY - h.height / 2 + b.height / 2);
    runForeverAfter(hand, {DelayTime::create(0.2f), Show::create()}, tapping);
    SetThink();

    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();
    return true;
}

void DreamView::SetThink() {
    // Both callers leave the bubble at scale 0, so it grows from nothing; from here taps count
    // again.
    bubble->setOpacity(kTappable);
    bubble->setTexture(thinkImage(style, DreamObj));
    playEffect("Think.mp3");
    bubble->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
}

void DreamView::Complete() {
    kit::burst(this, "bl.plist", {winW() / 2, winH() / 2}, 2);
    playEffect("Complete.mp3");
    // Steps through 1..5 and wraps: 4 gives 5, 5 gives 1.
    DreamObj = DreamObj % 5 + 1;
    style = style == 1 ? 2 : 1;
    scheduleOnce([this](float) { SetThink(); }, 1.5f, "SetThink");
    // The bubble is full after 1.5 + 0.3 = 1.8 s, so the hand returns only once there is something
    // to tap.
    runForeverAfter(hand, {DelayTime::create(2.5f), Show::create()}, tapping);
}

void DreamView::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

bool DreamView::touchBegan(const Vec2& p) {
    lastTouch = p;
    return true;
}

void DreamView::touchMoved(const Vec2& p) { lastTouch = p; }

void DreamView::touchEnded(const Vec2& p) {
    lastTouch = p;
    eng::log("Vec2(%0.2f,%0.2f)", p.x, p.y);
    if (!bubble->getBoundingBox().containsPoint(p) || bubble->getOpacity() != kTappable) return;
    playEffect("btn_tap.mp3");
    // Blocks a second tap, which would push another scene, until SetThink restores the opacity.
    bubble->setOpacity(kDrawing);
    kit::hand::stop(hand);
    // The shrink takes 0.6 s and SetThink comes 0.5 + 1.5 = 2 s after the tap in this scene's
    // time, so the two scalings don't overlap.
    bubble->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1.0f),
                                       ScaleTo::create(0.2f, 0.0f)));
    if (Scene* dots = createScreenScene("Dog_ConnectTheDot")) Director::getInstance()->pushScene(dots);
    // This scene is paused while the dots are on top, so this runs 0.5 s after it is back.
    scheduleOnce([this](float) { Complete(); }, 0.5f, "Complete");
}
