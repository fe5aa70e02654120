/*
 * Stands in for a real backend by writing each request into `calls` and keeping a simple picture
 * of what would sound: the current music, its pause flag and the ids of unstopped effects.
 * Requests are recorded first, then the picture is updated. `looping_` marks which ids in
 * `playing` are loops, so the two lists must change together, or a loop would be pruned as a
 * one-shot.
 */
#include "engine/audio/null/NullAudio.h"

#include <algorithm>

namespace eng {

namespace {
NullAudio::Call op(const char* name) {
    NullAudio::Call c;
    c.op = name;
    return c;
}
}  // namespace

void NullAudio::record(Call c) {
    // At 4096 calls the oldest 2048 go at once, so the costly shift to the front is rare. Adding
    // them to `droppedCalls` keeps totalCalls() right.
    if (calls.size() >= kMaxCalls) {
        const size_t drop = calls.size() / 2;
        calls.erase(calls.begin(), calls.begin() + (long)drop);
        droppedCalls += drop;
    }
    calls.push_back(std::move(c));
}

std::vector<std::string> NullAudio::effectFiles() const {
    std::vector<std::string> out;
    // Effects whose calls were dropped from the record are not listed.
    for (auto& c : calls)
        if (c.op == "playEffect") out.push_back(c.name);
    return out;
}

void NullAudio::doPlayMusic(const std::string& path, bool loop) {
    Call c;
    c.op = "playMusic";
    c.file = path;
    c.name = requestedFile_;
    c.loop = loop;
    record(c);
    music = path;
    musicPaused = false;
}
void NullAudio::doStopMusic() {
    record(op("stopMusic"));
    music.clear();
}
void NullAudio::doPauseMusic() {
    record(op("pauseMusic"));
    musicPaused = true;
}
void NullAudio::doResumeMusic() {
    record(op("resumeMusic"));
    musicPaused = false;
}
void NullAudio::doMusicVolume(float v) {
    Call c;
    c.op = "musicVolume";
    c.value = v;
    record(c);
}
void NullAudio::doPlayEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                             float gain) {
    Call c;
    c.op = "playEffect";
    c.file = path;
    c.name = requestedFile_;
    c.id = id;
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    record(c);
    playing.push_back(id);
    if (loop) looping_.push_back(id);
    if (playing.size() > kMaxPlaying) {
        // Drop the older half of the one-shot effects; loops play until they are stopped.
        size_t toDrop = playing.size() / 2;
        // `toDrop` is captured by reference, so the copies of the predicate that remove_if may
        // make share one count. With 257 ids it starts at 128, and a loop does not use it up.
        auto oneShot = [&](unsigned e) {
            if (!toDrop || std::find(looping_.begin(), looping_.end(), e) != looping_.end()) return false;
            --toDrop;
            return true;
        };
        playing.erase(std::remove_if(playing.begin(), playing.end(), oneShot), playing.end());
        // Only loops left and still too many: the oldest go.
        if (playing.size() > kMaxPlaying) {
            const size_t over = playing.size() - kMaxPlaying;
            // Must run before the erase below, which removes the very ids read here.
            for (size_t i = 0; i < over; ++i)
                looping_.erase(std::remove(looping_.begin(), looping_.end(), playing[i]), looping_.end());
            playing.erase(playing.begin(), playing.begin() + (long)over);
        }
    }
}
void NullAudio::doStopEffect(unsigned id) {
    Call c;
    c.op = "stopEffect";
    c.id = id;
    record(c);
    playing.erase(std::remove(playing.begin(), playing.end(), id), playing.end());
    looping_.erase(std::remove(looping_.begin(), looping_.end(), id), looping_.end());
}
void NullAudio::doStopAllEffects() {
    record(op("stopAllEffects"));
    playing.clear();
    looping_.clear();
}
// Paused effects stay in `playing`, since they are not stopped.
void NullAudio::doPauseAllEffects() { record(op("pauseAllEffects")); }
void NullAudio::doResumeAllEffects() { record(op("resumeAllEffects")); }
void NullAudio::doEffectsVolume(float v) {
    Call c;
    c.op = "effectsVolume";
    c.value = v;
    record(c);
}

}  // namespace eng
