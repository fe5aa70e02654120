/*
 * Passes the game's requests to the host application as method names and takes in the host's
 * callbacks. The free functions and mHelper both go through callHost, which asks Host::get() for
 * the current host; while none is set, a RecordingHost is created to log the call and hand it to
 * askInGame. In the other direction, isFileDownloaded makes a story's folder searchable and
 * records it in the settings.
 */
#include "host/mHelper.h"

#include <algorithm>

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

// Replacing the host destroys the previous one, so a pointer kept from an earlier get() must not
// be used afterwards. After a null, the next get() builds a RecordingHost.
void Host::set(std::unique_ptr<Host> h) { hostSlot() = std::move(h); }

bool RecordingHost::isKnownMethod(const std::string& m) {
    return m == "showFullAd" || m == "showLevelCompleteFullAd" || m == "showMoreApps" ||
           m == "exitGame" || m == "openKeyBackDialog";
}

bool RecordingHost::callStaticMethod(const std::string& method) {
    // A full list loses its older half before the new call goes in: 100 entries would shrink to
    // the newest 50. totalCalls is not reduced.
    if (calls.size() >= kMaxCalls) calls.erase(calls.begin(), calls.begin() + (long)(calls.size() / 2));
    calls.push_back(method);
    ++totalCalls;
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
    auto* files = eng::FileUtils::getInstance();
    // Trailing slashes are stripped so that the join has exactly one: "/data/" with n = 3 gives
    // "/data/Story3".
    std::string dir = files->getWritablePath();
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    dir += "/Story" + std::to_string(n);
    // Once: every further entry would make each file look-up search the folder again.
    const auto& paths = files->getSearchPaths();
    if (std::find(paths.begin(), paths.end(), dir + "/") == paths.end() &&
        std::find(paths.begin(), paths.end(), dir) == paths.end())
        files->addSearchPath(dir);
    ud->setBoolForKey("isdownload_Story" + std::to_string(n), true);
    ud->flush();
}
