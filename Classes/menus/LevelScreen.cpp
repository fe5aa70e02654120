#include "menus/LevelScreen.h"

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "core/SoundAction.h"
#include "core/WindowFit.h"

using namespace eng;

PC_REGISTER_SCREEN(LevelScreen);

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();

    Complet_Cnt = 0;

    background = addSprite(this, "Level_Bg.png", W / 2, H / 2);
    coverBackground(background);
    homeButton = addSprite(this, "Home.png", 55, H - 55);
    charButton = addSprite(this, "Char_Change.png", W - 55, H - 55);
    refit();   // both stand by the window's corners
    const Size cs = charButton->getContentSize();
    charButtonAnim = addSprite(charButton, "Char_Change1.png", cs.width / 2, cs.height / 2);
    Animation* anim = Animation::create(
        {"Char_Change1.png", "Char_Change2.png", "Char_Change3.png", "Char_Change4.png"}, 0.35f);
    charButtonAnim->runAction(RepeatForever::create(Animate::create(anim)));

    // Three to a row, laid out from each thumbnail's own size; row sounds ride on the last of
    // each row.
    float x = 120, y = 905, d = 0.1f;
    for (int n = 1; n <= 12; ++n) {
        Sprite* t = Sprite::create(fmt("Level_Thumb%d.png", n));
        thumbs[n] = t;
        t->setPosition(x, y);
        addChild(t, 0);
        t->setScale(0);
        t->runAction(Sequence::create(DelayTime::create(d),
                                      EaseBackOut::create(ScaleTo::create(0.3f, 1.0f))));

        const Size ts = t->getContentSize();
        Sprite* text = Sprite::create(fmt("Level_Text%d.png", n));
        text->setPosition(ts.width * 0.5f, ts.height - text->getContentSize().height);
        text->setAnchorPoint(Vec2(0.5f, 0));
        t->addChild(text);
        // A finished level wears a big star sticker in its bottom right corner, clear of its name.
        if (progress::isLevelDone(n)) addSprite(t, "Level_Done.png", ts.width - 44, 46, 1)->setTag(kDoneTag);

        if (n % 3 != 0) {
            x = x + ts.width + 13;
        } else {
            t->runAction(
                Sequence::create(DelayTime::create(d), SoundAction::create("Level_Up.mp3", 1.0)));
            d = d + 0.22f;
            x = 120;
            y = y - ts.height - 10;
        }
        eng::log("Pos[%d] x = %f, y = %f", n, t->getPositionX(), t->getPositionY());
    }

    // The levels not offered here go out of sight and out of reach.
    for (int n = 1; n <= 12; ++n) {
        if (onLevelScreen(n)) continue;
        thumbs[n]->setScale(0);
        thumbs[n]->setVisible(false);
        thumbs[n]->setPosition(10000, 10000);
    }
    // Close the gaps they leave.
    thumbs[9]->setPosition(320, 391);
    thumbs[11]->setPosition(520, 391);
    thumbs[12]->setPosition(120, 134);

    HandHint = addSprite(this, "Inidication_hand.png", {-500, -500}, 10, false);
    idleHint.attach(this, HandHint, [this] {
        const int n = nextLevelCard();
        if (n < 1 || background->getNumberOfRunningActions() > 0) return false;
        kit::hand::tapOnce(HandHint, thumbs[n]->getPosition());
        return true;
    });
    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

void LevelScreen::refit() {
    // By the window's corners, but no further out than the playable column.
    const float W = winW(), H = winH(), gx = playGapX(), gy = playGapY();
    homeButton->setPosition(55 - gx, H - 55 + gy);
    charButton->setPosition(W - 55 + gx, H - 55 + gy);
}

bool LevelScreen::touchBegan(const Vec2&) {
    return true;
}

void LevelScreen::touchMoved(const Vec2&) {}

void LevelScreen::touchEnded(const Vec2& p) {
    if (background->getNumberOfRunningActions() > 0) return;

    if (charButton->getBoundingBox().containsPoint(p)) {
        pressButton(charButton);
        replaceWith("Character_Selection", 0.2f);
        // and on: the same point is tested against the rest
    }
    if (homeButton->getBoundingBox().containsPoint(p)) {
        pressButton(homeButton);
        replaceWith("MainScreen", 0.2f);
        return;
    }
    for (int n = 1; n <= 12; ++n) {
        if (!thumbs[n]->getBoundingBox().containsPoint(p)) continue;
        pressButton(thumbs[n], "Level_Tap.mp3");
        background->runAction(Sequence::create(DelayTime::create(0.2f),
                                               CallFunc::create([n] { GotoPlayFromLevelScreen(n); }),
                                               DelayTime::create(1.0f)));
    }
}

void LevelScreen::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::BACK) return;
    backKeyTo("Character_Selection");
}
