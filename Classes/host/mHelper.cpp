#include "host/mHelper.h"

#include "engine/Engine.h"
#include "host/RecordingHost.h"

namespace {
std::unique_ptr<Host>& hostSlot() {
    static std::unique_ptr<Host> h;
    return h;
}

void callHost(const char* method) { Host::get()->callStaticMethod(method); }
}  // namespace

Host* Host::get() {
    auto& h = hostSlot();
    if (!h) h = std::make_unique<RecordingHost>();
    return h.get();
}

void Host::set(std::unique_ptr<Host> h) { hostSlot() = std::move(h); }

bool RecordingHost::isKnownMethod(const std::string& m) {
    return m == "showFullAd" || m == "showLevelCompleteFullAd" || m == "showMoreApps" ||
           m == "exitGame" || m == "openKeyBackDialog";
}

bool RecordingHost::callStaticMethod(const std::string& method) {
    calls.push_back(method);
    eng::trace("host", {{"method", method}});
    askInGame(method);
    return isKnownMethod(method);
}

void RecordingHost::quitGame() {
    ++quits;
    eng::log("Quit: the game would close here");
}

void mHelper::showFullScreenAd() { callHost("showFullAd"); }
void mHelper::showNativeFullScreenAd() { callHost("showLevelCompleteFullAd"); }
void mHelper::MoreApps() { callHost("showMoreApps"); }

void ExitPopUp() { callHost("exitGame"); }
void OpenKeyBackDialog() { callHost("openKeyBackDialog"); }

void BannerAdLoaded(float v) { eng::log("Banner Ad Loaded %f", v); }

void adBannerSize(int) {}

void isFileDownloaded(const std::string& text) {
    if (text != "true") {
        eng::log("It Not works! isFileDownloaded");
        return;
    }
    auto* ud = eng::UserDefault::getInstance();
    // An integer from the settings: "Story<n>" cannot name anything outside the writable folder.
    int n = ud->getIntegerForKey("Current_Download", 0);
    std::string dir = eng::FileUtils::getInstance()->getWritablePath();
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    eng::FileUtils::getInstance()->addSearchPath(dir + "/Story" + std::to_string(n));
    ud->setBoolForKey("isdownload_Story" + std::to_string(n), true);
    ud->flush();
}
