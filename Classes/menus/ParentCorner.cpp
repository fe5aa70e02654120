/*
 * Turns taps on four tiles and a home button into changes of the saved switches, a reset or a way
 * out. The tiles keep no state of their own: a tap calls the progress setter, then ShowSwitches()
 * picks the pictures from MusicOn and EffectsOn. Once leaving is set, by home or the back key,
 * further taps and back keys are ignored.
 */
#include "menus/ParentCorner.h"

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "core/WindowFit.h"
#include "host/Ask_Dialog.h"
#include "host/mHelper.h"

using namespace eng;

PC_REGISTER_SCREEN(ParentCorner);

bool ParentCorner::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();
    background = addSprite(this, "Level_Bg.png", W / 2, H / 2);
    coverBackground(background);
    homeButton = addSprite(this, "Home.png", 55, H - 55);
    title = addSprite(this, "Parent_Title.png", W / 2, H - 150);
    // Two by two, big enough for a thumb.
    musicTile = addSprite(this, "Parent_Music_On.png", W / 2 - 140, 720);
    effectsTile = addSprite(this, "Parent_Effects_On.png", W / 2 + 140, 720);
    resetTile = addSprite(this, "Parent_Reset.png", W / 2 - 140, 420);
    quitTile = addSprite(this, "Parent_Quit.png", W / 2 + 140, 420);
    ShowSwitches();
    // Needs homeButton and title to exist already, as it moves both.
    refit();
    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

void ParentCorner::refit() {
    homeButton->setPosition(55 - playGapX(), winH() - 55 + playGapY());
    title->setPositionY(winH() - 150 + playGapY());
}

void ParentCorner::ShowSwitches() {
    musicTile->setTexture(MusicOn ? "Parent_Music_On.png" : "Parent_Music_Off.png");
    effectsTile->setTexture(EffectsOn ? "Parent_Effects_On.png" : "Parent_Effects_Off.png");
}

void ParentCorner::touchBegan(const Vec2& p) {
    if (leaving) return;
    if (hitIdle(homeButton, p)) {
        // Set before the change of screen is asked for, so a second tap during the 0.2 s cannot
        // ask again.
        leaving = true;
        pressButton(homeButton);
        replaceWith("MainScreen", 0.2f);
    } else if (hitIdle(musicTile, p)) {
        progress::setMusic(!MusicOn);
        pressButton(musicTile);
        // Comes after the setter, since the picture is chosen from the flag as it stands now.
        ShowSwitches();
    } else if (hitIdle(effectsTile, p)) {
        progress::setEffects(!EffectsOn);
        pressButton(effectsTile);   // heard only when the effects came on
        ShowSwitches();
    } else if (hitIdle(resetTile, p)) {
        pressButton(resetTile);
        // The answer comes later, so the callback holds a counted reference: resetTile is still
        // there to spin even if the screen has been left meanwhile.
        RefPtr<ParentCorner> self(this);
        Ask_Dialog::show(Ask_Dialog::Question::Reset, [self] {
            progress::reset();
            eng::log("Progress reset: no level finished, puppy 1");
            playEffect("Complete.mp3");
            self->resetTile->runAction(RotateBy::create(0.5f, 360));
        });
    } else if (hitIdle(quitTile, p)) {
        pressButton(quitTile);
        ExitPopUp();
    }
}

void ParentCorner::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::BACK || leaving) return;
    leaving = true;
    backKeyTo("MainScreen");
}
