#pragma once
// "sound-lengths.txt", the table of sound lengths the browser build reads beside its assets: a
// path relative to the assets, a tab and its seconds on each line.
#include <map>
#include <string>
#include <vector>

namespace eng {

// The longest sound the game may have: its music is 24 s. A length past it (or infinite, or not
// a number) would hold back whatever waits for the sound's end, the praise voice say, for ever.
constexpr double kMaxSoundSeconds = 600;
bool isSoundLength(double seconds);

// The lengths in `text`; each line whose length is missing, not a number or out of range is left
// out, its line number in `refused` (the length then reads as 0, as for an unknown file).
std::map<std::string, double> parseSoundLengths(const std::string& text, std::vector<int>* refused = nullptr);

}  // namespace eng
