/*
 * Builds a scene with no way onward: init() starts two endless actions, the bar's fill and the
 * paw's walk, and no method touches them afterwards. The two run separately and stay in step only
 * because their timings match.
 */
#include "menus/LoadingScreen.h"

#include "core/WindowFit.h"
#include "core/Navigation.h"

using namespace eng;

PC_REGISTER_SCREEN(LoadingScreen);

bool LoadingScreen::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();
    background = addSprite(this, "Loading_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    frame = addSprite(this, "Loading_Frame.png", {W / 2, H * 0.4f});
    bar = ProgressTimer::create(Sprite::create("Loading_Bar.png"));
    bar->setType(ProgressTimer::Type::Bar);
    // Midpoint x 0 with a change rate of 1 across and 0 up makes the bar grow from its left edge
    // at full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    const Size fs = frame->getContentSize();
    bar->setPosition(fs.width / 2, fs.height / 2);
    frame->addChild(bar);
    // One round lasts 2.0 + 0.3 = 2.3 s, and the paw's round must last as long or the two drift
    // apart.
    bar->runAction(RepeatForever::create(Sequence::create(ProgressFromTo::create(kFillTime, 0, 100), DelayTime::create(0.3f))));
    // The paw rides on the bar's end as it fills.
    const float x0 = W / 2 - fs.width / 2 + 20, x1 = W / 2 + fs.width / 2 - 20, y = H * 0.4f + fs.height / 2 + 40;
    paw = addSprite(this, "Splash_Paw.png", {x0, y});
    paw->setScale(0.45f);
    paw->runAction(RepeatForever::create(Sequence::create(Place::create({x0, y}), MoveTo::create(kFillTime, {x1, y}),
                                                          DelayTime::create(0.3f))));
    addSprite(this, "Loading_Text.png", {W / 2, H * 0.4f - fs.height / 2 - 60});
    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}
