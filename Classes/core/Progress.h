#pragma once
// What the game keeps between launches, in the settings store (every change written at once,
// atomically): the chosen puppy, the levels finished and the two sound switches. The rest of
// the game's state lives for the process only (core/Globals).
#include <string>

namespace progress {

// The music's volume while its switch is on.
inline constexpr float kMusicVolume = 0.055f;

// Reads what was kept into Selected_Charater, MusicOn, EffectsOn and isSoundOnOff; a value the
// game cannot use (a puppy 9) gives the default.
void restore();
// The puppy the child chose, kept for the next launch.
void rememberPuppy(int puppy);
// Level 1..12 was played to its completion popup.
void markLevelDone(int level);
bool isLevelDone(int level);
// The switches: kept, then the volumes follow.
void setMusic(bool on);
void setEffects(bool on);
// The main screen's one switch: music and effects together.
void setAllSound(bool on);
// The volumes as the switches say: music kMusicVolume or 0, effects 1 or 0.
void applySound();
// A parent's fresh start: no level finished and puppy 1 again. The sound switches and the
// child's drawings stay.
void reset();

}  // namespace progress
