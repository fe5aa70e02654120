#include "menus/Collect_Object.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "host/mHelper.h"
#include "core/WindowFit.h"

using namespace eng;

PC_REGISTER_SCREEN(Collect_Object);

bool Collect_Object::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();

    toyTag = FIRST_TOY_TAG;
    playEffect("effect_clap.mp3");
    playEffect("goodies.mp3");

    background = addSprite(this, "Level_Bg.png", W / 2, H / 2, 0);
    coverBackground(background);
    boxBack = addSprite(this, "Toy_Back.png", W / 2, 180, 0);
    // Behind the background: never seen, only the catching area. It spans the box's opening
    // between its side walls, so a toy that visibly drops into the box is caught.
    catchZone = addSprite(this, "Collect_Obj11.png", W / 2, 160, -1);
    const float zoneW = catchZone->getContentSize().width;
    const float opening = boxBack->getContentSize().width - 2 * BOX_WALL;
    catchZone->setScale(zoneW > 0 && opening > 0 ? opening / zoneW : 1.2f, 1.2f);
    // Toys fall in at random from twenty kinds: all of them are decoded ahead, so that none
    // stalls the frame it appears in.
    for (int kind = 1; kind <= 20; ++kind) TextureCache::getInstance()->prefetch(fmt("Collect_Obj%d.png", kind));
    boxFront = addSprite(this, "Toy_Front.png", W / 2, 180, 2);

    // F3 (the engine's statistics switch) outlines the catching area.
    zoneDebug = DrawNode::create();
    addChild(zoneDebug, 30);
    schedule([this](float) { ShowZoneDebug(); }, "ZoneDebug");

    hand = addSprite(this, "Inidication_hand.png", boxFront->getPositionX(),
                     boxFront->getPositionY(), 5);
    hand->setVisible(false);
    // The swing starts after 2 s; stopping the hand's actions before then cancels it too.
    Vec2 handHome = boxFront->getPosition();
    runForeverAfter(hand, {DelayTime::create(2.0f)}, [handHome] {
        return Sequence::create(Place::create(handHome), Show::create(),
                                MoveBy::create(0.8f, Vec2(100, 0)),
                                MoveBy::create(1.6f, Vec2(-200, 0)));
    });

    dimOverlay = addSprite(this, "Black_image.png", W / 2, H / 2, 3);
    coverWindow(dimOverlay);
    dimOverlay->setOpacity(0);

    panel = addSprite(this, "Levl_Popuo.png", W / 2, H / 2, 5);
    panel->setScale(0);
    const Size ps = panel->getContentSize();
    panelText = Label::createWithTTF("LEVEL COMPLETE", "Courier Prime Sans Bold.ttf", 40);
    if (panelText) {
        panelText->setPosition(ps.width / 2, ps.height / 2);
        panelText->setTextColor(Color4B(150, 70, 20, 255));   // white is lost on the light panel
        panel->addChild(panelText);
    }
    star = addSprite(panel, "Pop_Star.png", ps.width / 2, ps.height / 2 + 120, 5);

    replayButton = addSprite(this, "Pop_Replay_Button.png", W / 2 - 60, H / 2 - 100, 5);
    replayButton->setScale(0);
    nextButton = addSprite(this, "Pop_Next_Button.png", W / 2 + 60, H / 2 - 100, 5);
    nextButton->setScale(0);

    moveCnt = 0;

    for (int i = 0; i < 3; ++i) {
        float x = 100 + (W - 200) * random01();
        float y = H - 400 + 400 * random01();
        AddToy(x, y);
    }

    GenerateToys(0);
    schedule([this](float dt) { GenerateToys(dt); }, 1.2f, 10, 1.3f, "GenerateToys");
    schedule([this](float dt) { CheckBox(dt); }, "CheckBox");

    // The bonus round has no back key.
    registerScreenListeners(this, false);
    scaleToFit(this);
    return true;
}

namespace {
// The y at which a toy at x lies wholly above (below) the window, y as for a 640 x 1136 one. It
// turns as it falls: out by its box at 45 degrees, its widest.
float toyOutOfSight(Node* toy, float x, float y, bool above) {
    const Vec2 at = toy->getPosition();
    const float turned = toy->getRotation();
    toy->setPosition(x, y);
    toy->setRotation(45);
    const float out = above ? outAboveY(toy, y) : outBelowY(toy, y);
    toy->setPosition(at);
    toy->setRotation(turned);
    return out;
}
}  // namespace

void Collect_Object::AddToy(float x, float y, bool fromAbove) {
    int kind = int(random32() % 20) + 1;
    Sprite* toy = Sprite::create(fmt("Collect_Obj%d.png", kind));
    toy->setTag(toyTag);
    addChild(toy, 3);
    // A toy that comes in from above waits wholly above the window, a tall one too, and every
    // toy falls until it is wholly below it; fallen, it stays below even if the window grew
    // taller on the way.
    const float bottom = toyOutOfSight(toy, x, -200, false);
    toy->setPosition(x, fromAbove ? toyOutOfSight(toy, x, y, true) : y);
    toy->runAction(RepeatForever::create(RotateBy::create(3.0f, 260)));
    float fall = 7 + 3 * random01();
    toy->runAction(Sequence::create(MoveTo::create(fall, Vec2(x, bottom)), CallFuncN::create([this](Node* t) {
                                        t->setPositionY(std::min(t->getPositionY(),
                                                                 toyOutOfSight(t, t->getPositionX(), -200, false)));
                                        SetCnt();
                                    })));
    eng::log("ToyTag...%d", toyTag);
    ++toyTag;
}

void Collect_Object::GenerateToys(float) {
    const float W = winW(), H = winH();
    float x = 100 + (W - 200) * random01();
    float y = H + 200 * random01();
    AddToy(x, y, true);
}

void Collect_Object::CheckBox(float) {
    const Rect zone = catchZone->getBoundingBox();
    for (int tag = FIRST_TOY_TAG; tag <= toyTag; ++tag) {
        Node* toy = getChildByTag(tag);
        if (!toy) continue;
        // Only from above: a toy that meets the zone from below has already missed the box.
        if (!toy->getBoundingBox().intersectsRect(zone) || toy->getOpacity() != 255 ||
            !(toy->getPositionY() > catchZone->getPositionY()))
            continue;

        playEffect("Putitem.mp3");
        toy->setOpacity(254);
        toy->stopAllActions();   // its fall must not count it a second time
        toy->setScale(0);

        const std::string image = static_cast<Sprite*>(toy)->getImageName();
        Sprite* inBox = Sprite::create(image);
        inBox->setAnchorPoint(Vec2(0.5f, 0));
        const float w = inBox->getContentSize().width;
        const float B = boxBack->getContentSize().width;
        float x = w / 2 + (B - w) * random01();
        float y = 50 + 20 * random01();
        inBox->setPosition(x, y);
        inBox->runAction(JumpBy::create(0.2f, Vec2(0, 0), 20, 1));
        boxBack->addChild(inBox);

        SetCnt();
        if (!isScheduled("CheckBox")) break;   // that catch ended the round
    }
}

void Collect_Object::SetCnt() {
    const int before = moveCnt++;
    eng::log("MoveCnt...%d", moveCnt);
    if (!(before > 10)) return;

    // Toys still on their way call this again when they leave the screen: then only the
    // fanfare sounds again, on the panel, so that the buttons never look busy to a tap.
    auto fanfare = [this] {
        panel->runAction(Sequence::create(DelayTime::create(0.1f), SoundAction::create("Level_Up.mp3", 1.0)));
    };
    if (roundOver) {
        fanfare();
        return;
    }
    roundOver = true;

    hand->stopAllActions();
    hand->setScale(0);
    for (int tag = FIRST_TOY_TAG; tag <= toyTag; ++tag)
        if (Node* toy = getChildByTag(tag)) toy->setVisible(false);

    dragging = false;
    dimOverlay->runAction(FadeTo::create(0.3f, 120));

    dimOverlay->setLocalZOrder(20);
    panel->setLocalZOrder(20);
    replayButton->setLocalZOrder(25);
    nextButton->setLocalZOrder(25);

    unschedule("GenerateToys");
    unschedule("CheckBox");

    fanfare();
    nextButton->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
    replayButton->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
    panel->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
}

// A shown button answers every tap on it, while it pops in too; only its own press pulse, still
// running, keeps a second tap out.
bool Collect_Object::hitShown(Node* button, const Vec2& p) const {
    return button->isVisible() && button->getScale() > 0 && button->getBoundingBox().containsPoint(p) &&
           !button->getActionByTag(kPressTag);
}

void Collect_Object::press(Node* button, bool withSound) {
    if (withSound) playEffect("btn_tap.mp3");
    Action* pulse = tapPulse();
    pulse->setTag(kPressTag);
    button->runAction(pulse);
}

bool Collect_Object::touchBegan(const Vec2& p) {
    if (!roundOver) {
        // The round runs: grab the box.
        if (boxFront->getBoundingBox().containsPoint(p)) {
            hand->stopAllActions();
            hand->setVisible(false);
            dragging = true;
        }
        return true;
    }

    if (hitShown(nextButton, p)) {
        press(nextButton, false);
        mHelper::showFullScreenAd();
        playEffect("btn_tap.mp3");
        replaceWith("LevelScreen");
    } else if (hitShown(replayButton, p)) {
        mHelper::showFullScreenAd();
        press(replayButton, true);
        GotoPlayFromBonus(LevelNo);
    }
    return true;
}

void Collect_Object::ShowZoneDebug() {
    const bool on = Director::getInstance()->isDisplayStats();
    zoneDebug->setVisible(on);
    zoneDebug->clear();
    if (!on) return;
    const Rect z = catchZone->getBoundingBox();
    const Vec2 c[4] = {{z.getMinX(), z.getMinY()}, {z.getMaxX(), z.getMinY()},
                       {z.getMaxX(), z.getMaxY()}, {z.getMinX(), z.getMaxY()}};
    for (int i = 0; i < 4; ++i) zoneDebug->drawSegment(c[i], c[(i + 1) % 4], 2, Color4F(0, 1, 0, 1));
}

void Collect_Object::MoveBoxTo(float x) {
    // The whole box stays inside the picture, and so on the screen at every window shape.
    const float half = std::max(boxBack->getBoundingBox().size.width,
                                boxFront->getBoundingBox().size.width) / 2;
    x = std::clamp(x, half, std::max(half, winW() - half));
    boxBack->setPositionX(x);
    catchZone->setPositionX(x);
    boxFront->setPosition(boxBack->getPosition());
}

void Collect_Object::touchMoved(const Vec2& p) {
    if (dragging) MoveBoxTo(p.x);
}

void Collect_Object::touchEnded(const Vec2& p) {
    if (dragging) {
        MoveBoxTo(p.x);
        dragging = false;
    }
}
