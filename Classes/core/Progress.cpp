/*
 * Carries the chosen puppy and the sound switches between the settings store and the globals,
 * while finished levels are read from the store each time. A sound setter changes its global,
 * recomputes the mute flag, writes the store and last sets the volumes. restore fills the globals
 * only, so the volumes follow at the next applySound.
 */
#include "core/Progress.h"

#include "core/Globals.h"
#include "core/SceneBuild.h"
#include "engine/Engine.h"

namespace progress {

namespace {
// Saved values are found under these exact strings; changing one makes restore fall back to its
// default.
const char* const kPuppyKey = "Selected_Charater";
const char* const kMusicKey = "Music_On";
const char* const kEffectsKey = "Effects_On";
std::string levelKey(int level) { return fmt("Level_Done_%d", level); }

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

void syncMute() { isSoundOnOff = !MusicOn && !EffectsOn; }
}  // namespace

void restore() {
    const int puppy = store()->getIntegerForKey(kPuppyKey, 1);
    Selected_Charater = puppy >= 1 && puppy <= 4 ? puppy : 1;
    MusicOn = store()->getBoolForKey(kMusicKey, true);
    EffectsOn = store()->getBoolForKey(kEffectsKey, true);
    syncMute();
}

void rememberPuppy(int puppy) {
    if (puppy < 1 || puppy > 4) return;
    Selected_Charater = puppy;
    // The fallback 0 is no valid puppy, so with nothing stored even puppy 1 gets written, while
    // choosing the stored puppy again writes nothing.
    if (store()->getIntegerForKey(kPuppyKey, 0) != puppy) store()->setIntegerForKey(kPuppyKey, puppy);
}

void markLevelDone(int level) {
    if (level < 1 || level > 12 || isLevelDone(level)) return;
    store()->setBoolForKey(levelKey(level), true);
}

bool isLevelDone(int level) { return level >= 1 && level <= 12 && store()->getBoolForKey(levelKey(level), false); }

void applySound() {
    auto* audio = eng::AudioEngine::get();
    audio->setBackgroundMusicVolume(MusicOn ? kMusicVolume : 0);
    audio->setEffectsVolume(EffectsOn ? 1.0f : 0);
}

void setMusic(bool on) {
    MusicOn = on;
    syncMute();
    store()->setBoolForKey(kMusicKey, on);
    applySound();
}

void setEffects(bool on) {
    EffectsOn = on;
    syncMute();
    store()->setBoolForKey(kEffectsKey, on);
    applySound();
}

void setAllSound(bool on) {
    MusicOn = EffectsOn = on;
    syncMute();
    store()->setBoolForKey(kMusicKey, on);
    store()->setBoolForKey(kEffectsKey, on);
    applySound();
}

void reset() {
    // Only levels marked done are written back, so untouched ones cause no store writes.
    for (int level = 1; level <= 12; ++level)
        if (isLevelDone(level)) store()->setBoolForKey(levelKey(level), false);
    Selected_Charater = 1;
    store()->setIntegerForKey(kPuppyKey, 1);
}

}  // namespace progress
