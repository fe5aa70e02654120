/*
 * Traces every host call, ends the three advertising and store ones in a log line, and passes the
 * rest on to askInGame.
 */
#include "DesktopHost.h"

#include "engine/Engine.h"

bool DesktopHost::callStaticMethod(const std::string& method) {
    eng::trace("host", {{"method", method}});
    if (method == "showFullAd" || method == "showLevelCompleteFullAd" || method == "showMoreApps") {
        eng::logDebug("host", "%s (no advertising or store page in this build)", method.c_str());
        return true;
    }
    return askInGame(method);
}

void DesktopHost::quitGame() {
    if (quit_) quit_();
}
