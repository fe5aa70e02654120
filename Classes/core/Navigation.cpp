/*
 * Turns a level number or a screen name into a scene change, using a table of factories that the
 * screens fill during static initialisation. Both level tables pass through gotoLevel, which ends
 * in replaceWith; there the gate is asked, the new scene is built and only then is the director's
 * stack touched. The leaving helpers play their sound first and then take the same path.
 */
#include "core/Navigation.h"

#include <map>

#include "core/Globals.h"
#include "core/ScreenFrame.h"
#include "host/mHelper.h"

namespace {
// Function-local so that registrars in other files' static initialisers find it built.
std::map<std::string, SceneFactory>& registry() {
    static std::map<std::string, SceneFactory> r;
    return r;
}

ScreenGate& screenGate() {
    static ScreenGate g;
    return g;
}

// Level n sits at index n - 1. levelOfScreen searches the same array backwards from name to
// number, so the order matters to both.
const char* const kLevelScenes[12] = {"TeethClean", "DressUp",   "DreamView",   "Dog_Salon",
                                      "Sleep_View", "Dog_Eat",   "Garden_View", "Dog_Rescue",
                                      "HomeMaking", "SurgeryView", "Dog_Puzzel", "DrawingView"};

// Both tables: LevelNo first, then the scene, when the table lists it and it exists.
bool gotoLevel(int level, bool listed) {
    // Set before replaceWith, so a scene built inside that call already sees the new level. It
    // stays set even when the change is refused.
    LevelNo = level;
    if (!listed) return false;
    std::string name = levelSceneName(level);
    if (name.empty()) return false;
    if (!replaceWith(name, 0.2f)) return false;
    LastLevelBegun = level;
    return true;
}
}  // namespace

void registerScreen(const std::string& name, SceneFactory f) {
    if (f) registry()[name] = f;
}

SceneFactory findScreen(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& [name, f] : registry()) names.push_back(name);
    return names;   // std::map keeps them sorted
}

eng::Scene* createScreenScene(const std::string& name) {
    SceneFactory f = findScreen(name);
    if (!f) return nullptr;
    eng::Scene* s = f();
    if (!s) eng::logTagged("game", "The screen %s could not be built", name.c_str());
    return s;
}

std::string levelSceneName(int level) {
    if (level < 1 || level > 12) return "";
    return kLevelScenes[level - 1];
}

bool onLevelScreen(int level) { return level != 8 && level != 10; }

int nextLevelCard() {
    for (int i = 1; i <= 12; ++i) {
        // The remainder wraps the search: after level 7 the first try is (7 + 1 - 1) % 12 + 1 = 8,
        // which the level screen skips, so 9 comes next; after 12 it is 1. The twelfth try is the
        // last begun level itself.
        const int level = (LastLevelBegun + i - 1) % 12 + 1;
        if (onLevelScreen(level) && findScreen(levelSceneName(level))) return level;
    }
    return 0;
}

bool GotoPlayFromLevelScreen(int level) { return gotoLevel(level, onLevelScreen(level)); }

bool GotoPlayFromBonus(int level) { return gotoLevel(level, level != 12); }

void setScreenGate(ScreenGate gate) { screenGate() = std::move(gate); }

bool replaceWith(const std::string& screen, float fade) {
    // The gate hears only of registered screens. Its callback enters here again, so the gate is
    // asked a second time and must then return true for the change to happen.
    if (screenGate() && findScreen(screen) &&
        !screenGate()(screen, [screen, fade] { replaceWith(screen, fade); }))
        return true;
    // Built before the stack is unwound, so a failed build leaves the running scene in place.
    eng::Scene* s = createScreenScene(screen);
    if (!s) {
        if (!findScreen(screen)) eng::logTagged("game", "No screen named %s", screen.c_str());
        return false;
    }
    // A scene paused under the running one (the dream under connect the dots) would stay on
    // the stack for good, one more each visit: the stack unwinds to one scene first.
    eng::Director* d = eng::Director::getInstance();
    d->popToRootScene();
    d->replaceScene(s, fade, eng::Color3B::WHITE);
    return true;
}

void backKeySound(const std::string& sound) {
    eng::AudioEngine::get()->stopAllEffects();
    playEffect(sound);
}

void backKeyTo(const std::string& screen, const std::string& sound) {
    backKeySound(sound);
    replaceWith(screen);
}

void activityBackKey() {
    backKeySound();
    OpenKeyBackDialog();
}

void leaveActivity() {
    mHelper::showFullScreenAd();
    backKeyTo("LevelScreen");
}

int levelOfScreen(const std::string& screen) {
    // The dots screen is not in kLevelScenes, so the search below would give 0 for it.
    if (screen == "Dog_ConnectTheDot") return 3;
    for (int level = 1; level <= 12; ++level)
        if (screen == kLevelScenes[level - 1]) return level;
    return 0;
}
