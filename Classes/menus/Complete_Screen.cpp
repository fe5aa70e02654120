#include "menus/Complete_Screen.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "host/mHelper.h"
#include "core/WindowFit.h"

using namespace eng;

bool Complete_Screen::init() {
    if (!Layer::init()) return false;

    // Effects come back at full volume with every activity, but a switch left off stays off:
    // the sound switch would otherwise show "off" while effects are heard.
    if (EffectsOn) AudioEngine::get()->setEffectsVolume(1.0f);

    homeButton = ui::Button::create("Home.png", "Home.png");
    if (!homeButton) return false;
    refit();   // by the window's corner
    homeButton->setTouchEnabled(true);
    addChild(homeButton, 8);
    homeButton->addClickEventListener([this](Ref*) { OnHomeClicked(); });
    // The popup comes at the activity's end: its pictures are decoded ahead, so that it opens
    // without a stall.
    for (const char* f : {"Black_image.png", "Pop_Rays.png", "Right-Button.png"})
        TextureCache::getInstance()->prefetch(f);
    TextureCache::getInstance()->prefetch(praiseImage());
    // No listeners and no fit scale of its own: it lives inside the activity's scaled layer.
    return true;
}

void Complete_Screen::refit() {
    // By the window's corner, but no further out than the playable column; gone once shown.
    if (shown_) homeButton->setPosition(outOfSight(homeButton, {-5000, -50000}));
    else homeButton->setPosition(55 - playGapX(), winH() - 55 + playGapY());
}

void Complete_Screen::OnHomeClicked() {
    AudioEngine::get()->stopAllEffects();
    pressButton(homeButton);
    OpenKeyBackDialog();
}

void Complete_Screen::handOff(Node* background, float wait) {
    if (!background) return;
    RefPtr<Complete_Screen> held(this);   // lives in the scene; held until the callback ran
    background->runAction(Sequence::create(DelayTime::create(wait),
                                           CallFunc::create([held] { held->ShowComplete(); })));
}

void Complete_Screen::ShowComplete() {
    // One popup per activity: a second call (a late callback) must not stack another overlay.
    if (shown_) return;
    shown_ = true;
    const float W = winW(), H = winH();
    // The level's card on the grid is stamped from now on.
    const int level = getParent() ? levelOfScreen(getParent()->getClassName()) : 0;
    progress::markLevelDone(level ? level : LevelNo);

    // A touch-enabled button over the whole window, margins included: it swallows every
    // touch, so the activity underneath gets none while the popup is shown.
    dimOverlay = ui::Button::create("Black_image.png");
    const Vec2 stretch = coverWindow(dimOverlay);
    dimOverlay->setOpacity(0);
    dimOverlay->setTouchEnabled(true);
    addChild(dimOverlay);

    const Size os = dimOverlay->getContentSize();
    rays = Sprite::create("Pop_Rays.png");
    rays->setPosition(os.width / 2, os.height / 2);
    keepShape(rays, stretch);
    rays->setOpacity(0);
    dimOverlay->addChild(rays);

    nextButton = ui::Button::create("Right-Button.png", "Right-Button.png");
    nextButton->setTouchEnabled(true);
    addChild(nextButton, 8);
    nextButton->addClickEventListener([this](Ref*) { OnNextClicked(); });
    nextButton->setPosition(W / 2, H / 2);
    nextButton->runAction(ScaleTo::create(0.2f, 1.0f));

    // A picture of praise over the button: the child's own puppy, beaming under stars.
    praise = addSprite(this, praiseImage(), W / 2, H / 2 + kPraiseAbove, 7);
    praise->setScale(0);
    runForeverAfter(praise, {EaseBackOut::create(ScaleTo::create(0.35f, 1.0f))}, [] {
        return Sequence::create(EaseSineInOut::create(ScaleTo::create(0.6f, 1.05f)),
                                EaseSineInOut::create(ScaleTo::create(0.6f, 1.0f)));
    });

    dimOverlay->runAction(FadeTo::create(0.2f, 150));
    playEffect("FullScreen.mp3");

    // The overlay's own centre, which is the window's: (W/2, H/2) in the overlay's coordinates
    // would put the burst off centre on an overlay larger than the canvas.
    auto* burst = ParticleSystem::create("Done_Screen.plist");
    burst->setPosition(os.width / 2, os.height / 2);
    keepShape(burst, stretch);
    dimOverlay->addChild(burst);

    rays->runAction(FadeTo::create(0.2f, 255));
    rays->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));

    refit();   // the home button goes
}

void Complete_Screen::OnNextClicked() {
    // One-shot guard: a double tap must open the bonus game once.
    if (nextButton->getOpacity() != 255) return;
    nextButton->setOpacity(254);

    AudioEngine::get()->stopAllEffects();
    nextButton->stopAllActions();
    pressButton(nextButton);
    mHelper::showNativeFullScreenAd();
    replaceWith("Collect_Object");
}

std::string Complete_Screen::praiseImage() {
    return fmt("Pop_Praise_%d.png", std::clamp(Selected_Charater, 1, 4));
}

Complete_Screen* addCompletePopup(Node* activity, int z) {
    Complete_Screen* popup = Complete_Screen::create();
    if (!popup || !activity) return nullptr;
    activity->addChild(popup, z);
    return popup;
}
