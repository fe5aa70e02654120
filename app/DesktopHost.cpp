#include "DesktopHost.h"

#include "engine/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"

bool DesktopHost::callStaticMethod(const std::string& method) {
    eng::trace("host", {{"method", method}});
    if (method == "showFullAd" || method == "showLevelCompleteFullAd" || method == "showMoreApps") {
        eng::log("Host: %s (no advertising or store page in this build)", method.c_str());
        return true;
    }
    if (method == "exitGame") {
        if (eng::SdlPlatform::askYesNo("Puppy Care", "Quit the game?") && platform_) platform_->quit();
        return true;
    }
    if (method == "openKeyBackDialog") {
        if (eng::SdlPlatform::askYesNo("Puppy Care", "Leave this level?")) {
            // Delivered on the next frame, not from inside the touch handler that asked.
            if (eng::Scene* s = eng::Director::getInstance()->getRunningScene()) {
                s->scheduleOnce(
                    [](float) {
                        eng::Director::getInstance()->getEventDispatcher()->keyReleased(
                            eng::KeyCode::BACK);
                    },
                    0, "hostBackKey");
            }
        }
        return true;
    }
    return false;
}
