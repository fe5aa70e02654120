#include "play/UserDrwing.h"

#include <algorithm>

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "host/mHelper.h"

using namespace eng;

PC_REGISTER_SCREEN(UserDrwing);

std::string UserDrwing::drawingFile(int k) {
    FileUtils* fu = FileUtils::getInstance();
    // A saved file of the child's, not one of the game's assets: its name is built, not listed.
    const std::string path = fu->getWritablePath() + fmt("UserDrawing_%d", k) + ".png";
    return fu->isFileExist(path) ? path : "";
}

bool UserDrwing::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH(), gx = mrXMaxGap, gy = mrYMaxGap;
    background = addSprite(this, "Level_Bg.png", {W / 2, H / 2});
    coverBackground(background);
    addSprite(this, "Gallery_Title.png", {W / 2 + 40, H - 110 + gy});   // clear of the home button
    homeButton = addSprite(this, "Home.png", {70 - gx, H - 70 + gy});
    for (int i = 0; i < kFrames; ++i) {
        const Vec2 at{W / 2 + (i % 2 ? 140.f : -140.f), 760.f - 290.f * (i / 2)};
        frames[i] = addSprite(this, "Gallery_Frame.png", at);
        const std::string file = drawingFile(i + 1);
        if (file.empty()) {
            addSprite(this, "Gallery_Empty.png", at);
            continue;
        }
        // A saved drawing of any size fits inside the frame's mount.
        Sprite* d = addSprite(this, file, at);
        const Size s = d->getContentSize(), f = frames[i]->getContentSize();
        if (s.width > 0 && s.height > 0) d->setScale(std::min((f.width - 50) / s.width, (f.height - 50) / s.height));
        drawings[i] = d;
    }
    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

void UserDrwing::touchBegan(const Vec2& p) {
    if (leaving || !hitIdle(homeButton, p)) return;
    leaving = true;
    pressButton(homeButton, "tap.mp3");
    replaceWith("MainScreen", 0.3f);
}

void UserDrwing::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::BACK) return;
    mHelper::showFullScreenAd();
    backKeyTo("LoadingScreen", "tap.mp3");
}
