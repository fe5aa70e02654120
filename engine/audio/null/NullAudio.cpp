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

std::vector<std::string> NullAudio::effectFiles() const {
    std::vector<std::string> out;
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
    calls.push_back(c);
    music = path;
    musicPaused = false;
}
void NullAudio::doStopMusic() {
    calls.push_back(op("stopMusic"));
    music.clear();
}
void NullAudio::doPauseMusic() {
    calls.push_back(op("pauseMusic"));
    musicPaused = true;
}
void NullAudio::doResumeMusic() {
    calls.push_back(op("resumeMusic"));
    musicPaused = false;
}
void NullAudio::doMusicVolume(float v) {
    Call c;
    c.op = "musicVolume";
    c.value = v;
    calls.push_back(c);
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
    calls.push_back(c);
    playing.push_back(id);
}
void NullAudio::doStopEffect(unsigned id) {
    Call c;
    c.op = "stopEffect";
    c.id = id;
    calls.push_back(c);
    playing.erase(std::remove(playing.begin(), playing.end(), id), playing.end());
}
void NullAudio::doStopAllEffects() {
    calls.push_back(op("stopAllEffects"));
    playing.clear();
}
void NullAudio::doPauseAllEffects() { calls.push_back(op("pauseAllEffects")); }
void NullAudio::doResumeAllEffects() { calls.push_back(op("resumeAllEffects")); }
void NullAudio::doEffectsVolume(float v) {
    Call c;
    c.op = "effectsVolume";
    c.value = v;
    calls.push_back(c);
}

}  // namespace eng
