#include "play/DressUp.h"

#include <algorithm>

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Praise.h"
#include "menus/Complete_Screen.h"

using namespace eng;
using ui::TouchEventType;

PC_REGISTER_SCREEN(DressUp);

const char* const DressUp::kItemStems[kCategories + 1] = {
    "", "DressItem_Dress", "DressItem_Cap", "DressItem_Glass", "DressItem_Belt", "DressItem_Bowl", "DressItem_Toy"};

namespace {

// Figure-layer places of the cap (over the crown, between the ears) and the glasses (across
// both eyes); they are children of the figure layer, so they breathe with the puppy.
const Vec2 kCapPos(272, 1168);
const Vec2 kGlassPos(261.5f, 814);
constexpr float kWornScale = 1.65f;
// The list pictures are about 500 units; on a button they show at this scale.
constexpr float kItemPictureScale = 0.2f;
constexpr float kListH = 130, kButtonY = 65;
// Room kept at the right of the lists for the "more" sign.
constexpr float kRightRoom = 50;
// The star trail's flight and the wait before the popup.
constexpr float kTrailTime = 0.3f;

// The width of a list of n buttons, end to end with the same margin at both ends.
float innerWidth(int n) { return DressUp::kFirst * 2 + DressUp::kStep * (n - 1); }

}  // namespace

Vec2 DressUp::shownAt() { return {kListX, 25 - mrYGap}; }
Vec2 DressUp::hiddenAt() { return {kListX, -500 - mrYGap}; }
Vec2 DressUp::barAt() { return {kBarX, 25 - mrYGap + kListH + 10}; }
Vec2 DressUp::toyAt() { return {500, 400 - mrYMaxGap}; }
Vec2 DressUp::bowlAt() { return {112, 392 - mrYMaxGap}; }

bool DressUp::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    const float W = winW(), H = winH();

    background = addSprite(this, "Dress_Up_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;

    figure = buildDogFigure(this, "DressUp");
    Node* F = figure.layer;
    cap = addSprite(F, "Dog_Cap1.png", kCapPos);
    cap->setScale(kWornScale);
    glasses = addSprite(F, "Dog_Glass8.png", kGlassPos);
    glasses->setScale(kWornScale);
    bowl = addSprite(this, "Dog_Bowl1.png", bowlAt(), 1);
    toy = addSprite(this, "Dog_Toy1.png", toyAt(), 1);

    // The panel under the lists reaches down past the window's bottom on tall screens.
    panel = addSprite(this, "Dress_Panel.png", {W / 2, barAt().y + kListH + 6}, 1);
    panel->setAnchorPoint({0.5f, 1});

    // The bar and the lists stay on the panel, which is the canvas's width.
    const float right = W - kRightRoom;
    bar = makeList(kBarX, barAt().y, right - kBarX, kCategories);
    for (int c = 1; c <= kCategories; ++c) {
        ui::Button* b = ui::Button::create("Dress_Thumb.png");
        b->setPosition(kFirst + kStep * (c - 1), kButtonY);
        b->setTag(100 + c);
        b->setSwallowTouches(true);
        const Size bs = b->getContentSize();
        addSprite(b, fmt("Dress_Icn_%d.png", c), {bs.width / 2, bs.height / 2});
        b->addTouchEventListener([this](Ref* r, TouchEventType e) { ThumbSet(r, e); });
        bar->addChild(b);
        thumbs[c] = b;
    }
    for (int c = 1; c <= kCategories; ++c) {
        // Only the open category's list is on the screen at first.
        eng::TextureCache::ShownLater later(c != current);
        const Vec2 at = c == current ? shownAt() : hiddenAt();
        lists[c] = makeList(at.x, at.y, right - kListX, kItems);
        for (int i = 1; i <= kItems; ++i) {
            ui::Button* b = ui::Button::create("DressBtn.png");
            b->setPosition(kFirst + kStep * (i - 1), kButtonY);
            b->setTag(100 * c + i);
            const Size bs = b->getContentSize();
            Sprite* pic = addSprite(b, std::string(kItemStems[c]) + std::to_string(i) + ".png",
                                    {bs.width / 2, bs.height / 2});
            pic->setScale(kItemPictureScale);
            b->addTouchEventListener([this](Ref* r, TouchEventType e) { Select(r, e); });
            lists[c]->addChild(b);
            items[c][i] = b;
        }
    }
    // A sign at the lists' right end: there is more to scroll to.
    nextSign = addSprite(this, "Dress_Next.png", {W - 26, shownAt().y + kListH + 5}, 5);
    // The sign points the way a tap on it scrolls the category bar: back once at the far end.
    schedule([this](float) { nextSign->setFlippedX(barAtRightEnd()); }, "NextSign");
    preview = addSprite(this, "Dress_Preview.png", {W - 80, H - 90}, 5);
    HandHint = addSprite(this, "Inidication_hand.png", {-500, -500}, 15, false);
    idleHint.attach(this, HandHint, [this] { return ShowNextMove(); });

    // The bar and the dress list open scrolled to their far end and slide back: the child sees
    // that they scroll.
    bar->scrollToRight(0);
    lists[current]->scrollToRight(0);
    background->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { ScrollAction(0); })));

    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();
    return true;
}

ui::ScrollView* DressUp::makeList(float x, float y, float width, int buttons) {
    ui::ScrollView* sv = ui::ScrollView::create();
    sv->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    sv->setScrollBarEnabled(false);
    const float inner = innerWidth(buttons);
    sv->setContentSize({std::min(width, inner), kListH});
    sv->setInnerContainerSize({inner, kListH});
    sv->setPosition(x, y);
    addChild(sv, 2);
    return sv;
}

// ---- the category bar --------------------------------------------------------------------------

void DressUp::ThumbSet(Ref* r, TouchEventType e) {
    idleHint.touched();   // the buttons take their touches before the screen hears of them
    auto* button = dynamic_cast<ui::Button*>(r);
    if (e != TouchEventType::ENDED || !button || finished) return;
    const int c = button->getTag() - 100;
    if (c == current || c < 1 || c > kCategories) return;
    playEffect("btn_tap.mp3");
    button->stopAllActions();
    button->setScale(1);
    button->runAction(tapPulse());
    lists[current]->setPosition(hiddenAt());
    current = c;
    lists[c]->setPosition(shownAt());
    lists[c]->scrollToRight(0.02f);
    background->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this, c] { ScrollAction(c); })));
}

void DressUp::ScrollAction(int index) {
    if (index == 0) {
        lists[current]->scrollToLeft(0.22f);
        bar->scrollToLeft(0.2f);
        return;
    }
    if (index >= 1 && index <= kCategories) lists[index]->scrollToLeft(0.22f);
}

// ---- the items ---------------------------------------------------------------------------------

void DressUp::Select(Ref* r, TouchEventType e) {
    idleHint.touched();
    auto* button = dynamic_cast<ui::Button*>(r);
    if (e != TouchEventType::ENDED || !button) return;
    const int tag = button->getTag(), type = tag / 100, item = tag % 100;
    if (type < 1 || type > kCategories || item < 1) return;
    playEffect("btn_tap.mp3");
    button->stopAllActions();
    button->setScale(1);
    button->runAction(tapPulse());
    eng::log("tap.....%d", tag);

    // The trail starts under the finger and ends on what the item goes on.
    const Vec2 from = convertToNodeSpace(button->getTouchEndPosition());
    ParticleSystem* stars = kit::burst(this, "star_tails.plist", from, 10);
    RefPtr<DressUp> self(this);
    stars->runAction(Sequence::create(MoveTo::create(kTrailTime, trailEnd(type)),
                                      CallFunc::create([self, type, item] { self->ChangeItem(type, item); })));
}

Vec2 DressUp::trailEnd(int type) const {
    auto onFigure = [this](const Node* n) {
        return convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
    };
    switch (type) {
        case kDress: return onFigure(figure.dress);
        case kCap: return onFigure(cap);
        case kGlasses: return onFigure(glasses);
        case kBelt: return onFigure(figure.belt);
        case kBowl: return bowl->getPosition();
        default: return toy->getPosition();
    }
}

void DressUp::ChangeItem(int type, int item) {
    if (type < 1 || type > kCategories) return;
    Sprite* lips = figure.lips;
    if (lips && lips->getNumberOfRunningActions() == 0) {
        // The voice waits for the chime below, as every praise in the game does.
        praiseAfterChime(this, fmt("Apprication_%d.mp3", kit::praiseNumber()));
        const int d = figure.puppy;
        const std::string l1 = fmt("Dog%d_Lips1.png", d), l3 = fmt("Dog%d_Lips3.png", d);
        lips->runAction(Animate::create(Animation::create({l1, l3, l3, l3, l1}, 0.3f)));
    }
    used[type] = true;

    playEffect("Complete.mp3");
    auto grow = [](Sprite* s, float to, float seconds) {
        s->stopAllActions();
        s->setScale(0);
        s->runAction(EaseBackOut::create(ScaleTo::create(seconds, to)));
    };
    switch (type) {
        case kDress:
            kit::burst(this, "bl.plist", {winW() / 2, winH() / 2}, 10);
            figure.dress->setTexture(fmt("Dog_Dress_%d.png", item));
            figure.dress->setVisible(true);
            break;
        case kCap:
            kit::burst(this, "bl.plist", trailEnd(kCap), 10);
            cap->setTexture(fmt("Dog_Cap%d.png", item));
            grow(cap, kWornScale, 0.8f);
            break;
        case kGlasses:
            kit::burst(this, "bl.plist", trailEnd(kGlasses), 10);
            glasses->setTexture(fmt("Dog_Glass%d.png", item));
            grow(glasses, kWornScale, 0.8f);
            break;
        case kBelt:
            kit::burst(this, "bl.plist", trailEnd(kBelt), 10);
            figure.belt->setTexture(fmt("Dog_Belt%d.png", item));
            grow(figure.belt, kWornScale, 1.0f);
            break;
        case kBowl:
            bowl->setTexture(fmt("Dog_Bowl%d.png", item));
            kit::burst(this, "bl.plist", bowl->getPosition(), 10);
            grow(bowl, 1, 1.0f);
            break;
        case kToy:
            kit::burst(this, "bl.plist", toy->getPosition(), 10);
            toy->stopAllActions();
            toy->setScale(0);
            toy->setPosition(toyAt());
            toy->setTexture(fmt("Dog_Toy%d.png", item));
            toy->runAction(EaseBackOut::create(ScaleTo::create(1.0f, 1)));
            break;
    }

    if (finished || !std::all_of(used + 1, used + kCategories + 1, [](bool u) { return u; })) return;
    finished = true;
    for (int c = 1; c <= kCategories; ++c) thumbs[c]->setEnabled(false);
    for (int i = 1; i <= kItems; ++i) items[current][i]->setEnabled(false);
    completeScreen->handOff(background, 0.3f);
}

// ---- the idle hint -----------------------------------------------------------------------------

Vec2 DressUp::onCanvas(const Node* n) const {
    return convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
}

bool DressUp::inView(const Node* n) const {
    const Node* view = n->getParent() ? n->getParent()->getParent() : nullptr;
    if (!view) return false;
    const Rect v = view->getBoundingBox();
    const Vec2 p = onCanvas(n);
    const float half = n->getContentSize().width / 2;
    return p.x - half >= v.getMinX() - 1 && p.x + half <= v.getMaxX() + 1;
}

bool DressUp::ShowNextMove() {
    if (finished) return false;
    if (!used[current]) {
        for (int i = 1; i <= kItems; ++i)
            if (inView(items[current][i])) {
                kit::hand::tapOnce(HandHint, onCanvas(items[current][i]));
                return true;
            }
        return false;
    }
    for (int c = 1; c <= kCategories; ++c) {
        if (used[c]) continue;
        if (inView(thumbs[c])) {
            kit::hand::tapOnce(HandHint, onCanvas(thumbs[c]));
        } else {
            // Beyond the bar's view: show the drag that brings it in.
            const Rect v = bar->getBoundingBox();
            const float y = onCanvas(thumbs[c]).y;
            const bool right = onCanvas(thumbs[c]).x > v.getMaxX();
            const Vec2 a(v.getMaxX() - 60, y), b(v.getMinX() + 60, y);
            kit::hand::showOnce(HandHint, right ? a : b, right ? b : a, false);
        }
        return true;
    }
    return false;
}

bool DressUp::barAtRightEnd() const {
    const float farthest = bar->getContentSize().width - bar->getInnerContainer()->getContentSize().width;
    return farthest < 0 && bar->getScrollX() <= farthest + 1;
}

// A tap on the sign shows the rest of the category bar, or its start again from the far end.
void DressUp::ScrollBar() {
    if (finished || bar->isScrolling()) return;
    playEffect("btn_tap.mp3");
    if (barAtRightEnd()) bar->scrollToLeft(0.4f);
    else bar->scrollToRight(0.4f);
}

// ---- frame -------------------------------------------------------------------------------------

void DressUp::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// All play goes through the buttons and the sign; the screen only keeps the point.
void DressUp::touchBegan(const Vec2& p) {
    lastTouch = p;
    signDown = nextSign->getBoundingBox().containsPoint(p);
}
void DressUp::touchMoved(const Vec2& p) { lastTouch = p; }
void DressUp::touchEnded(const Vec2& p) {
    lastTouch = p;
    eng::log("Vec2(%0.2f,%0.2f)", p.x, p.y);
    if (signDown && nextSign->getBoundingBox().containsPoint(p)) ScrollBar();
    signDown = false;
}
