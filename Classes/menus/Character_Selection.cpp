/*
 * Shows four puppy thumbnails that pop in one after another and remembers the one that is tapped.
 * init() builds the children and then calls refit(), which needs the next button and the title to
 * exist. A tap on a thumbnail moves the glow, stores the choice and goes on to the level screen;
 * the next button goes there with the choice unchanged. Both paths start a delay on the
 * background, and touchEnded ignores taps while that runs.
 */
#include "menus/Character_Selection.h"

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "core/SoundAction.h"
#include "core/WindowFit.h"

using namespace eng;

PC_REGISTER_SCREEN(Character_Selection);

namespace {
const char* const kPuppyNames[4] = {"Leo", "Rocky", "Duke", "Charlie"};
}

bool Character_Selection::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();

    playEffect("puppy_selection.mp3");

    background = addSprite(this, "Select_Char_BG.jpg", W / 2, H / 2);
    coverBackground(background);
    nextButton = addSprite(this, "Pop_Next_Button.png", W - 75, H - 80);
    title = addSprite(this, "Char_Sel_Title.png", W / 2 - 30, H - 80);
    refit();   // both stand by the window's edges

    // Indexed by puppy number, so entry 0 is only a filler, as in thumbs.
    const Vec2 places[5] = {{}, {150, H / 2 + 180}, {480, H / 2 + 180}, {150, H / 2 - 230},
                            {480, H / 2 - 230}};
    // Running start time in seconds: puppy 1 pops at 0.1 and sounds at 0.32, just as puppy 2 pops,
    // and so on until puppy 4 pops at 0.76 and sounds at 0.98.
    float d = 0.1f;
    for (int n = 1; n <= 4; ++n) {
        Sprite* t = Sprite::create(fmt("Char_Thumb_%d.png", n));
        thumbs[n] = t;
        t->setScale(0);
        t->runAction(Sequence::create(DelayTime::create(d),
                                      EaseBackOut::create(ScaleTo::create(0.3f, 1.0f))));
        addChild(t, 0);

        const Size ts = t->getContentSize();
        Sprite* glow = Sprite::create("Char_Thumb_Glow.png");
        glow->setPosition(ts.width / 2, ts.height / 2);
        glow->setTag(GLOW_TAG);
        glow->setVisible(false);
        t->addChild(glow, -1);
        addSprite(t, fmt("CharNames%d.png", n), 145, 27);
        eng::log("Puppy %d: %s", n, kPuppyNames[n - 1]);

        // Each pop is followed by its sound.
        d += 0.22f;
        t->runAction(
            Sequence::create(DelayTime::create(d), SoundAction::create("Level_Up.mp3", 1.0)));
    }

    SetGlow(Selected_Charater, true);
    for (int n = 1; n <= 4; ++n) thumbs[n]->setPosition(places[n]);

    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

void Character_Selection::refit() {
    // By the window's corner, but no further out than the playable column.
    const float W = winW(), H = winH(), gx = playGapX(), gy = playGapY();
    nextButton->setPosition(W - 75 + gx, H - 80 + gy);
    title->setPosition(W / 2 - 30, H - 80 + gy);
}

void Character_Selection::SetGlow(int puppy, bool on) {
    // Numbers outside 1 to 4 are ignored, so a stored choice out of range lights nothing instead
    // of indexing past thumbs.
    if (puppy < 1 || puppy > 4 || !thumbs[puppy]) return;
    if (Node* glow = thumbs[puppy]->getChildByTag(GLOW_TAG)) glow->setVisible(on);
}

void Character_Selection::GoToLevels() { replaceWith("LevelScreen", 0.2f); }

bool Character_Selection::touchBegan(const Vec2&) {
    return true;
}

void Character_Selection::touchMoved(const Vec2&) {}

void Character_Selection::touchEnded(const Vec2& p) {
    if (background->getNumberOfRunningActions() > 0) return;

    if (nextButton->getBoundingBox().containsPoint(p)) {
        pressButton(nextButton, [this] { GoToLevels(); });
        background->runAction(DelayTime::create(0.6f));
        return;
    }

    for (int n = 1; n <= 4; ++n) {
        if (!thumbs[n]->getBoundingBox().containsPoint(p)) continue;
        playEffect("btn_tap.mp3");
        // The old glow has to go out before rememberPuppy changes Selected_Charater, or the
        // previous thumbnail would stay lit. Tapping the current puppy turns its glow off and on
        // again.
        SetGlow(Selected_Charater, false);
        progress::rememberPuppy(n);   // Selected_Charater, and kept for the next launch
        // The scene change is queued behind the pulse, so the tapped thumbnail finishes its
        // animation first.
        thumbs[n]->runAction(
            Sequence::create(tapPulse(), CallFunc::create([this] { GoToLevels(); })));
        background->runAction(DelayTime::create(0.6f));
        SetGlow(n, true);
        break;   // one scene change per tap
    }
}

void Character_Selection::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::BACK) return;
    backKeyTo("MainScreen");
}
