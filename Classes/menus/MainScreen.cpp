#include "menus/MainScreen.h"

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "host/mHelper.h"
#include "menus/Grownup_Gate.h"
#include "core/WindowFit.h"

using namespace eng;

PC_REGISTER_SCREEN(MainScreen);

namespace {
// One jump in place and a settle from the enlarged entry scale.
void entrance(Node* n) {
    n->runAction(JumpBy::create(0.3f, Vec2(0, 0), 40, 1));
    n->runAction(ScaleTo::create(0.4f, 1.0f));
}
}  // namespace

bool MainScreen::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();

    background = addSprite(this, "Main_BG.jpg", W / 2, H / 2);
    coverBackground(background);
    soundButton = addSprite(this, isSoundOnOff ? "Sound_Off.png" : "Sound_On.png", 48, 1084);
    moreAppsButton = addSprite(this, "More_Apps.png", 591, 1084);
    // A host without a store page has no other apps to show: no button that does nothing. The
    // grown-ups' padlock takes the corner then, or stands beside the button.
    moreAppsButton->setVisible(Host::get()->hasStorePage());
    parentButton = addSprite(this, "Parent_Button.png", 591, 1084);

    playButton = addSprite(this, "Main_Button.png", 170.78f, 170.4f, 5);
    playButton->setScale(1.45f);
    entrance(playButton);
    runForeverAfter(playButton, {DelayTime::create(0.7f)}, [] {
        auto* grow = Spawn::create(EaseElasticInOut::create(ScaleTo::create(0.5f, 1.2f), 0.3f),
                                   RotateBy::create(0.5f, 360));
        auto* settle = EaseElasticIn::create(ScaleTo::create(0.5f, 1.0f), 0.3f);
        return Sequence::create(grow, settle, DelayTime::create(0.3f));
    });

    fountain = addSprite(this, "Fountain_Water1.png", 37.44f, 558.37f);
    fountain->setScale(0.47f);
    Animation* water = Animation::create({"Fountain_Water1.png", "Fountain_Water2.png",
                                          "Fountain_Water3.png", "Fountain_Water4.png"},
                                         0.2f);
    fountain->runAction(RepeatForever::create(Animate::create(water)));

    kennelBack = addSprite(this, "Puppy_House_Back.png", 430.23f, 469.32f);
    playEffect("Title.mp3");

    puppy = buildDogFigure(this, "MainScreen");
    if (puppy.face) {
        const float d = 0.5f + 0.5f * random01();
        puppy.face->runAction(Sequence::create(DelayTime::create(d), RotateBy::create(0.2f, -5),
                                               RotateBy::create(0.2f, 5), RotateBy::create(0.2f, 5),
                                               RotateTo::create(0.2f, 0)));
    }

    kennelFront = addSprite(this, "Main_Puppy_House_Front.png", 430.23f, 469.32f);
    flowerPot = addSprite(this, "Main_Flower_Pot.png", 575.6f, 173.77f);
    foodBowl = addSprite(this, "Main_Food_Bowl.png", 380.65f, 191.58f);
    boneToy = addSprite(this, "Main_Bone_Toy.png", 151.52f, 315.77f);
    toy = addSprite(this, "Main_Toy1.png", 384.02f, 42.84f);

    title = addSprite(this, "Main_Title.png", 321.44f, 818.3f);
    refit();   // what stands by the window's edges
    title->setAnchorPoint(Vec2(0.5f, 0.2f));
    title->setScale(1.4f);
    entrance(title);
    title->runAction(RepeatForever::create(Sequence::create(
        SkewTo::create(0.3f, 0, -5), SkewTo::create(0.3f, 0, 5), SkewTo::create(0.3f, 0, 0))));

    ApplySound();

    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

void MainScreen::refit() {
    // By the window's corners, but no further out than the playable column.
    const float gx = playGapX(), gy = playGapY();
    soundButton->setPosition(48 - gx, 1084 + gy);
    moreAppsButton->setPosition(591 + gx, 1084 + gy);
    parentButton->setPosition((moreAppsButton->isVisible() ? 491 : 591) + gx, 1084 + gy);
    title->setPositionY(818.3f + gy);
}

void MainScreen::ApplySound() {
    soundButton->setTexture(isSoundOnOff ? "Sound_Off.png" : "Sound_On.png");
    progress::applySound();
}

void MainScreen::GotoCharacter() { replaceWith("Character_Selection", 0.3f); }

bool MainScreen::touchBegan(const Vec2& p) {
    // The play button reacts once per visit: its opacity drops to 254 on the first tap.
    if (playButton->getBoundingBox().containsPoint(p) && playButton->getOpacity() == 255) {
        playButton->stopAllActions();
        playButton->setRotation(0);
        playButton->setOpacity(254);
        pressButton(playButton, "Level_Tap.mp3");
        scheduleOnce([this](float) { GotoCharacter(); }, 0.4f, "GotoCharacter");
    } else if (hitIdle(soundButton, p)) {
        pressButton(soundButton);
        // One switch for both here; the parent corner has one for each.
        progress::setAllSound(isSoundOnOff);
        ApplySound();
    } else if (moreAppsButton->isVisible() && hitIdle(moreAppsButton, p)) {
        pressButton(moreAppsButton);
        mHelper::MoreApps();
    } else if (title->getBoundingBox().containsPoint(p) &&
               title->getNumberOfRunningActions() == 1) {
        // Only the endless skew runs: the replay's own sequence keeps a second tap out.
        playEffect("Title.mp3");
        title->setScale(1.4f);
        title->runAction(JumpBy::create(0.3f, Vec2(0, 0), 40, 1));
        title->runAction(Sequence::create(ScaleTo::create(0.4f, 1.0f), DelayTime::create(1.5f)));
    } else if (hitIdle(parentButton, p)) {
        pressButton(parentButton);
        Grownup_Gate::show();
    }
    return true;
}

void MainScreen::touchMoved(const Vec2&) {}

void MainScreen::touchEnded(const Vec2& p) {
    eng::log("Fountain position: %f, %f", fountain->getPositionX(), fountain->getPositionY());
}

void MainScreen::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::BACK) return;
    // Not the quit question at once: a child's back key would close the game. The grown-ups'
    // gate leads to quitting (and the host's own question) through the parent corner.
    backKeySound("tap.mp3");
    Grownup_Gate::show();
}
