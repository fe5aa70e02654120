#pragma once
// Screens by class name, the two level tables and the scene changes between screens.
#include <functional>
#include <string>
#include <vector>

namespace eng { class Scene; }

using SceneFactory = eng::Scene* (*)();
// Each screen's source file registers itself: PC_REGISTER_SCREEN(TeethClean).
void registerScreen(const std::string& name, SceneFactory f);
SceneFactory findScreen(const std::string& name);
std::vector<std::string> screenNames();   // sorted
// Creates a registered screen's scene; null when unknown or its build failed.
eng::Scene* createScreenScene(const std::string& name);

struct ScreenRegistrar {
    ScreenRegistrar(const char* name, SceneFactory f) { registerScreen(name, f); }
};
#define PC_REGISTER_SCREEN(Class) \
    static ScreenRegistrar pc_registrar_##Class(#Class, &Class::createScene)

// The scene class of a level in the game (1 TeethClean ... 12 DrawingView), "" outside 1..12.
std::string levelSceneName(int level);
// Level tables: store LevelNo, then, when the table lists the level and its screen exists,
// replace the running scene with a 0.2 s fade through white. Return whether a scene change began.
bool GotoPlayFromLevelScreen(int level);   // lists every level but 8 and 10
// Whether the level screen offers the level: every one but 8 and 10.
bool onLevelScreen(int level);
bool GotoPlayFromBonus(int level);         // lists every level but 12
// The card the level screen's idle hint points at: the first level it offers, with a screen,
// after the last level begun (level 1's card before any), wrapping round; 0 when none.
int nextLevelCard();

// Scene changes by name (fade in seconds, 0 = none). Unknown names change nothing. Scenes paused
// below the running one are popped first, so the new screen is the only one on the stack.
// A screen the gate holds back (its pictures still on their way) counts as a change begun.
bool replaceWith(const std::string& screen, float fade = 0);
// Asked before every scene change by name: true lets it go on now; false holds it back, and the
// gate calls `go` once the screen can be built (the browser fetches each level's files while the
// child plays). Without a gate every screen is ready.
using ScreenGate = std::function<bool(const std::string& screen, std::function<void()> go)>;
void setScreenGate(ScreenGate gate);
// A back key's sound: every effect stops, then this one plays.
void backKeySound(const std::string& sound = "btn_tap.mp3");
// A back key that leaves: its sound, then the screen at once.
void backKeyTo(const std::string& screen, const std::string& sound = "btn_tap.mp3");
// The back key of every activity: every effect stops (a looping brush must not run on under the
// question) and the host is asked the same picture question as the popup's home button
// (OpenKeyBackDialog); only a yes leaves, with leaveActivity.
void activityBackKey();
// Leaving an activity: full-screen ad, stop all effects, "btn_tap.mp3", level screen at once.
void leaveActivity();
// The level a screen belongs to (connect the dots to the dreams' 3); 0 for a screen of none.
int levelOfScreen(const std::string& screen);
