#pragma once
#include <memory>
#include <string>

// The host application: the game calls its static methods by name, with no arguments and no
// answer. A method the host does not know does nothing.
class Host {
public:
    virtual ~Host() = default;
    // Returns whether the host knew the method.
    virtual bool callStaticMethod(const std::string& method) = 0;
    static Host* get();                      // never null
    // Whether the host has a store page to show the maker's other apps on; without one the
    // main screen offers no more-apps button.
    virtual bool hasStorePage() const { return true; }
    static void set(std::unique_ptr<Host> h);

protected:
    // "exitGame" and "openKeyBackDialog" as the game's own picture dialog over the running
    // scene (Ask_Dialog); false for any other method. A yes to the exit question calls
    // quitGame(); a yes to the leave question is the back key, on the next frame.
    bool askInGame(const std::string& method);
    virtual void quitGame() {}
};

class mHelper {
public:
    static void showFullScreenAd();         // "showFullAd"
    static void showNativeFullScreenAd();   // "showLevelCompleteFullAd"
    static void MoreApps();                 // "showMoreApps"
};

// The application object's two operations.
void ExitPopUp();            // "exitGame"
void OpenKeyBackDialog();    // "openKeyBackDialog"

// Native callbacks from the host.
void BannerAdLoaded(float v);
void adBannerSize(int v);
void isFileDownloaded(const std::string& text);
