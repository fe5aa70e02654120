/*
 * Runs on a timer started in init(): the title pops in, the paw pulses, and after kShowFor the
 * main screen replaces this one. Touches do nothing; the back key leads to the loading screen
 * instead.
 */
#include "menus/SplashScreen.h"

#include "core/WindowFit.h"
#include "core/Navigation.h"

using namespace eng;

PC_REGISTER_SCREEN(SplashScreen);

bool SplashScreen::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();
    background = addSprite(this, "Splash_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    title = addSprite(this, "Main_Title.png", {W / 2, H * 0.7f});
    // Starts at nothing so that it can grow: after 0.2 s of waiting and 0.5 s of growth it stands
    // full at 0.7 s, well inside the 2.5 s shown.
    title->setScale(0);
    title->runAction(Sequence::create(DelayTime::create(0.2f), EaseBackOut::create(ScaleTo::create(0.5f, 1))));
    paw = addSprite(this, "Splash_Paw.png", {W / 2, H * 0.3f});
    paw->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.4f, 1.1f), ScaleTo::create(0.4f, 1.0f))));
    registerScreenListeners(this);
    scaleToFit(this);
    // The splash shows itself, then gives way with no transition.
    runAction(Sequence::create(DelayTime::create(kShowFor), CallFunc::create([] { replaceWith("MainScreen"); })));
    return true;
}

void SplashScreen::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) backKeyTo("LoadingScreen", "tap.mp3");
}
